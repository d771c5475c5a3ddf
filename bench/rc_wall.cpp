// Shear wall: the check of a 3000 x 250 wall over 20 combinations, and the
// design from a thin start.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "samples/rc_wall_samples.h"

static void BM_RcShearWallCheck(benchmark::State& state) {
    DGNKR_URSW in = vox::samples::ShearWallCombinations(131, 20);
    DGNKR_URSW_RES res;
    bool ok = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RC_ShearWall_Check(&in, &res, sizeof in, sizeof res, &ok));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RcShearWallCheck)->Unit(benchmark::kMicrosecond);

static void BM_RcShearWallDesignThinStart(benchmark::State& state) {
    const DGNKR_URSW start = [] {
        DGNKR_URSW w = vox::samples::ShearWallCombinations(131, 20);
        w.thickness = 150.0;
        w.preference.rebar.enlarge = true;
        return w;
    }();
    DGNKR_URSW_RES res;
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        DGNKR_URSW in = start;
        state.ResumeTiming();
        benchmark::DoNotOptimize(RC_ShearWall_Design(&in, &res, sizeof in, sizeof res, &ok));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RcShearWallDesignThinStart)->Unit(benchmark::kMillisecond);

// Curved wall (3000 x 250 on R 6 m, one combination): the check with a fresh
// curved-wall record (the rotated section and the 3-D surface built) and
// with the record of an earlier call (both taken from the cache).
static void BM_RcCurvedWallCheckColdCache(benchmark::State& state) {
    DGNKR_URSW in = vox::samples::CurvedShearWall(124, 3000.0, 250.0, 6000.0);
    DGNKR_URSW_RES res;
    bool ok = false;
    for (auto _ : state) {
        DGNKR_URSW_CURV record;
        benchmark::DoNotOptimize(
            RC_CuvredShearWall_Check(&in, &res, &record, sizeof in, sizeof res, sizeof record, &ok));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RcCurvedWallCheckColdCache)->Unit(benchmark::kMicrosecond);

static void BM_RcCurvedWallCheckWarmCache(benchmark::State& state) {
    DGNKR_URSW in = vox::samples::CurvedShearWall(124, 3000.0, 250.0, 6000.0);
    DGNKR_URSW_RES res;
    DGNKR_URSW_CURV record;
    bool ok = false;
    RC_CuvredShearWall_Check(&in, &res, &record, sizeof in, sizeof res, sizeof record, &ok);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RC_CuvredShearWall_Check(&in, &res, &record, sizeof in, sizeof res, sizeof record, &ok));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RcCurvedWallCheckWarmCache)->Unit(benchmark::kMicrosecond);
