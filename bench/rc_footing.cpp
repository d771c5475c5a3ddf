// RC_Foundation_Check over 20 selected combinations of the eccentric spread
// footing (some of them in partial contact), and RC_Foundation_Design of
// that footing and of the four-pile cap. The engine's Run1 of 100 blocks and
// 8 bars is bench/cracked_section.cpp.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "records/footing_records.h"
#include "samples/rc_footing_samples.h"

namespace {

DGNKR_UFDN TwentyCombinations() {
    DGNKR_UFDN f = vox::samples::EccentricSpreadFooting();
    f.serviceCombs.RemoveAll();
    f.factoredCombs.RemoveAll();
    f.serviceCombs.Add(vox::samples::FootingComb(0.0, 0.0, 0.0, false));
    f.factoredCombs.Add(vox::samples::FootingComb(0.0, 0.0, 0.0, false));
    for (int i = 0; i < 10; ++i) {
        // My from 100 to 550 kN m on 1.2 MN: e up to 460 mm > B1/6 = 433 mm.
        const double my = (1.0 + 0.5 * i) * 1e8;
        f.serviceCombs.Add(vox::samples::FootingComb(1.2e6, 0.5e8, my));
        f.factoredCombs.Add(vox::samples::FootingComb(1.6e6, 0.7e8, 1.4 * my));
    }
    return f;
}

void BM_RC_Foundation_Check(benchmark::State& state) {
    DGNKR_UFDN in = TwentyCombinations();
    DGNKR_UFDN_RES res;
    bool ok = false;
    for (auto _ : state) benchmark::DoNotOptimize(RC_Foundation_Check(&in, &res, sizeof in, sizeof res, &ok));
}
BENCHMARK(BM_RC_Foundation_Check);

template <DGNKR_UFDN (*Sample)()>
void BM_RC_Foundation_Design(benchmark::State& state) {
    DGNKR_UFDN start = Sample();
    vox::samples::EnableFootingDimensionDesign(start);
    DGNKR_UFDN_RES res;
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        DGNKR_UFDN in = start;
        state.ResumeTiming();
        benchmark::DoNotOptimize(RC_Foundation_Design(&in, &res, sizeof in, sizeof res, &ok));
    }
}
BENCHMARK(BM_RC_Foundation_Design<vox::samples::EccentricSpreadFooting>)->Name("BM_RC_Foundation_Design/spread");
BENCHMARK(BM_RC_Foundation_Design<vox::samples::PileCap4>)->Name("BM_RC_Foundation_Design/pile_cap");

}  // namespace
