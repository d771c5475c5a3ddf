// The composite beam check of the sample and its design over 30 candidates,
// each through its export.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "samples/composite_beam_samples.h"

namespace {
void BM_CompositeBeamCheck(benchmark::State& state) {
    DGNKR_UCCB in = vox::samples::CompositeBeamSample();
    DGNKR_UCCB_RES r;
    bool ok = false;
    for (auto _ : state) benchmark::DoNotOptimize(SRC_CompositeBeam_Check(&in, &r, sizeof in, sizeof r, &ok));
}
BENCHMARK(BM_CompositeBeamCheck);

void BM_CompositeBeamDesign30(benchmark::State& state) {
    const DGNKR_UCCB start = vox::samples::CompositeBeamDesignSample(30);
    DGNKR_UCCB_RES r;
    bool ok = false;
    for (auto _ : state) {
        DGNKR_UCCB in = start;
        benchmark::DoNotOptimize(SRC_CompositeBeam_Design(&in, &r, sizeof in, sizeof r, &ok));
    }
}
BENCHMARK(BM_CompositeBeamDesign30);
}  // namespace
