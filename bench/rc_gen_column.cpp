// The general-section column: the check of the L-shaped sample under ten
// compared load cases, and a design from its sample bars.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "samples/rc_gen_column_samples.h"

namespace {

void BM_RcGenColumnCheck10Cases(benchmark::State& state) {
    DGNKR_URGC in;
    vox::samples::FillRcGenColumnBench(in);
    DGNKR_URGC_RES res;
    bool ok = false;
    for (auto _ : state) {
        const int32_t rc = RC_GenColm_Check(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(rc);
    }
}
BENCHMARK(BM_RcGenColumnCheck10Cases)->Unit(benchmark::kMillisecond);

void BM_RcGenColumnDesign(benchmark::State& state) {
    DGNKR_URGC start;
    vox::samples::FillRcGenColumnL(start);
    vox::samples::AddRcGenColumnForce(start, 3500e3, 250e6, 120e6, 250e3, 200e3);
    DGNKR_URGC_RES res;
    bool ok = false;
    for (auto _ : state) {
        DGNKR_URGC in = start;
        const int32_t rc = RC_GenColm_Design(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(rc);
    }
}
BENCHMARK(BM_RcGenColumnDesign)->Unit(benchmark::kMillisecond);

}  // namespace
