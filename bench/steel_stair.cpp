// Steel_Stair_Check of the sample stair in layout 1 with both landings (one
// frame solve), and Steel_Stair_Design of the same stair over 20 KS H shapes
// a beam.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "records/steel_special_records.h"
#include "samples/steel_stair_samples.h"

namespace {

void BM_SteelStairCheckLayout1(benchmark::State& state) {
    DGNKR_USST in = vox::samples::SteelStairLayout1();
    DGNKR_USST_RES res;
    bool ok = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Steel_Stair_Check(&in, &res, sizeof in, sizeof res, &ok));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SteelStairCheckLayout1)->Unit(benchmark::kMillisecond);

void BM_SteelStairDesign20(benchmark::State& state) {
    const DGNKR_USST base = vox::samples::SteelStairDesign(1, 20);
    DGNKR_USST_RES res;
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        DGNKR_USST in = base;  // the design writes its choice back
        state.ResumeTiming();
        benchmark::DoNotOptimize(Steel_Stair_Design(&in, &res, sizeof in, sizeof res, &ok));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SteelStairDesign20)->Unit(benchmark::kMillisecond);

}  // namespace
