// RC_BaseWall_Check of the sample wall (three stories of 3.5 m, 300 mm) as a
// strip and as a plate 30 m long supported on all four edges (automatic
// element size 350 mm, about 3 000 nodes), both with the seismic case; and
// RC_BaseWall_Design of the strip from 200 mm.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "records/basewall_records.h"
#include "samples/rc_basewall_samples.h"

namespace {

void Check(benchmark::State& state, int32_t kind) {
    DGNKR_URBW in;
    vox::samples::FillBaseWallSample(in, 134, kind, 30000.0);
    in.soil.seismic = true;
    DGNKR_URBW_RES res;
    bool ok = false;
    for (auto _ : state) {
        int32_t r = RC_BaseWall_Check(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
    state.counters["nodes"] = static_cast<double>(res.anal1.nodes.GetSize());
}

void BM_RC_BaseWall_Check_Strip(benchmark::State& state) { Check(state, 0); }
BENCHMARK(BM_RC_BaseWall_Check_Strip)->Unit(benchmark::kMillisecond);

void BM_RC_BaseWall_Check_Plate(benchmark::State& state) { Check(state, 1); }
BENCHMARK(BM_RC_BaseWall_Check_Plate)->Unit(benchmark::kMillisecond);

void BM_RC_BaseWall_Design_Strip(benchmark::State& state) {
    DGNKR_URBW start;
    vox::samples::FillBaseWallDesignStart(start, 134);
    start.soil.seismic = true;
    DGNKR_URBW_RES res;
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        DGNKR_URBW in = start;
        state.ResumeTiming();
        int32_t r = RC_BaseWall_Design(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RC_BaseWall_Design_Strip)->Unit(benchmark::kMillisecond);

}  // namespace
