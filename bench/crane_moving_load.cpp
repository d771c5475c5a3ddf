// The moving load of the sample crane girder (three wheels on 10 m, the
// train run both ways) through its export.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "samples/crane_samples.h"

namespace {
void BM_CalcMovingLoad(benchmark::State& state) {
    DGN_MOVING_INP in = vox::samples::CraneMovingLoad();
    in.movingOption = true;
    DGN_MOVING_RES r;
    bool ok = false;
    for (auto _ : state) benchmark::DoNotOptimize(CalcMovingLoad(&in, &r, sizeof in, sizeof r, &ok));
}
BENCHMARK(BM_CalcMovingLoad);
}  // namespace
