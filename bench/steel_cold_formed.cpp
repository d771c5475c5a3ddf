// Steel_ColdFormed_Check of the sample lipped channel under P, Mx and My
// (every strength step, the minor-axis iteration included), and
// Steel_ColdFormed_Design over 30 lipped channels (H 100 to 300, t 1.6 to
// 4.5), each checked, then the chosen one again. On the development machine
// (Release, one core, machine shared): the check about 16 us, the design
// about 0.47 ms.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "samples/steel_cold_formed_samples.h"

namespace {

DGNKR_CFSD ThirtyCandidates() {
    DGNKR_CFSD in = vox::samples::ColdFormed();
    const double depths[] = {100, 125, 150, 175, 200, 250};
    const double thicknesses[] = {1.6, 2.0, 2.3, 3.2, 4.5};
    for (double h : depths)
        for (double t : thicknesses) in.option.sectionListA.sections.Add(vox::samples::ColdFormedChannel(h, 75, 20, t));
    return in;
}

void BM_Steel_ColdFormed_Check(benchmark::State& state) {
    DGNKR_CFSD in = vox::samples::ColdFormed();
    DGNKR_CFSD_RES res;
    bool ok = false;
    for (auto _ : state) {
        int32_t r = Steel_ColdFormed_Check(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Steel_ColdFormed_Check)->Unit(benchmark::kMicrosecond);

void BM_Steel_ColdFormed_Design(benchmark::State& state) {
    const DGNKR_CFSD start = ThirtyCandidates();
    DGNKR_CFSD_RES res;
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        DGNKR_CFSD in = start;
        state.ResumeTiming();
        int32_t r = Steel_ColdFormed_Design(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Steel_ColdFormed_Design)->Unit(benchmark::kMillisecond);

}  // namespace
