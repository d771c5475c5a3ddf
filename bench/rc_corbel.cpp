// RC_Corbel_Check on a 300 x 450 corbel (Vu 300 kN, Nuc 60 kN, 4-D19, 3 D10
// hoops) and RC_Corbel_Design of the same loads from a 200 x 200 start.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "records/corbel_slablist_records.h"
#include "samples/rc_corbel_samples.h"

namespace {

void BM_RC_Corbel_Check(benchmark::State& state) {
    DGNKR_URCB in;
    vox::samples::FillCorbelSample(in);
    DGNKR_URCB_RES res;
    bool ok = false;
    for (auto _ : state) {
        int32_t r = RC_Corbel_Check(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RC_Corbel_Check)->Unit(benchmark::kMicrosecond);

void BM_RC_Corbel_Design(benchmark::State& state) {
    DGNKR_URCB start;
    vox::samples::FillCorbelDesignStart(start);
    DGNKR_URCB_RES res;
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        DGNKR_URCB in = start;
        state.ResumeTiming();
        int32_t r = RC_Corbel_Design(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RC_Corbel_Design)->Unit(benchmark::kMicrosecond);

}  // namespace
