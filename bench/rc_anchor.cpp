// RC_AnchorBolt_Check of a 3 x 2 group of M20 at 200 near an edge under ten
// load cases (the plate meshed once, each case solved on it), and
// RC_AnchorBolt_Design from one anchor (samples/rc_anchor_samples).
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "records/anchor_records.h"
#include "samples/rc_anchor_samples.h"

namespace {

void BM_RC_AnchorBolt_Check_3x2_TenCases(benchmark::State& state) {
    DGNKR_VURAB in = vox::samples::RcAnchorGroup(132, 3, 2, 200.0, 200.0);
    for (int k = 0; k < 10; ++k)
        in.forces.Add(vox::samples::RcAnchorCase(-40e3 - 10e3 * k, 1e6 * k, 2e6, 10e3 + 2e3 * k, 5e3, 1e6));
    DGNKR_VURAB_RES res;
    bool ok = false;
    for (auto _ : state) {
        const int32_t r = RC_AnchorBolt_Check(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(res.combinedRatio.get());
    }
}

void BM_RC_AnchorBolt_Design_FromOneAnchor(benchmark::State& state) {
    const DGNKR_VURAB start = vox::samples::RcAnchorLayoutStart(132);
    DGNKR_VURAB_RES res;
    bool ok = false;
    for (auto _ : state) {
        DGNKR_VURAB in = start;
        const int32_t r = RC_AnchorBolt_Design(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(res.combinedRatio.get());
    }
}

}  // namespace

BENCHMARK(BM_RC_AnchorBolt_Check_3x2_TenCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RC_AnchorBolt_Design_FromOneAnchor)->Unit(benchmark::kMillisecond);
