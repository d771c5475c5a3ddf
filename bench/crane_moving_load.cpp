// The sample crane girder: its moving load (three wheels on 10 m, the
// train run both ways) through its export.
#include <benchmark/benchmark.h>

#include <string>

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

// The sample girder's check, and its design over the H shapes of the KS
// table, through their exports.
namespace {
void BM_CraneGirderCheck(benchmark::State& state) {
    DGNKR_USCG in = vox::samples::CraneGirder();
    DGNKR_USCG_RES r;
    bool ok = false;
    for (auto _ : state) benchmark::DoNotOptimize(Steel_CraneGirder_Check(&in, &r, sizeof in, sizeof r, &ok));
}
BENCHMARK(BM_CraneGirderCheck)->Unit(benchmark::kMicrosecond);

void BM_CraneGirderDesign(benchmark::State& state) {
    const DGNKR_USCG sample = vox::samples::CraneGirderDesign();
    state.SetLabel(std::to_string(sample.option.sectionListA.sections.GetSize()) + " candidates");
    DGNKR_USCG_RES r;
    bool ok = false;
    for (auto _ : state) {
        DGNKR_USCG in = sample;
        benchmark::DoNotOptimize(Steel_CraneGirder_Design(&in, &r, sizeof in, sizeof r, &ok));
    }
}
BENCHMARK(BM_CraneGirderDesign)->Unit(benchmark::kMillisecond);
}  // namespace
