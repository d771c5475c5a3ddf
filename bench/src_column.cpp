// SRC_Column_Check on the demo column (H 400x400x13x21 in 700 x 700, 12-D25)
// with 20 combinations, all checked, and SRC_Column_Design from a 400 x 400
// start with 30 candidate steel sections.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "samples/src_column_samples.h"

namespace {

void BM_SrcColumnCheck(benchmark::State& state) {
    DGNKR_UCCO in;
    vox::samples::SrcColumnBench(in);
    DGNKR_UCCO_RES res;
    bool ok = false;
    for (auto _ : state) {
        int32_t rc = SRC_Column_Check(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(rc);
    }
    state.counters["checks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SrcColumnCheck)->Unit(benchmark::kMicrosecond);

void BM_SrcColumnDesign(benchmark::State& state) {
    DGNKR_UCCO start;
    vox::samples::SrcColumnDesignStart(start);
    DGNKR_UCCO_RES res;
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        DGNKR_UCCO in = start;
        state.ResumeTiming();
        int32_t rc = SRC_Column_Design(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(rc);
    }
}
BENCHMARK(BM_SrcColumnDesign)->Unit(benchmark::kMillisecond);

}  // namespace
