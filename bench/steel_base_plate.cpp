// The base plate's check on its own plate model, both models: H 250 on a
// 400 x 500 x 20 plate (about 1,100 elements; the spring model has a
// one-way spring at every node). One case, and ten cases each on its own
// model (FemPerCase, the mesh made once).
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "samples/steel_base_plate_samples.h"

namespace {

void Run(benchmark::State& state, const DGNKR_USBP& in) {
    DGNKR_USBP work = in;
    DGNKR_USBP_RES res;
    bool ok = false;
    for (auto _ : state) {
        const int32_t r = Steel_BasePlate_Check(&work, &res, sizeof work, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
}

void BM_BasePlateLoadModelOneCase(benchmark::State& state) { Run(state, vox::samples::BasePlateDemo(0)); }
void BM_BasePlateSpringModelOneCase(benchmark::State& state) { Run(state, vox::samples::BasePlateDemo(1)); }
void BM_BasePlateSpringModelTenCases(benchmark::State& state) { Run(state, vox::samples::BasePlateDemoCases(1, true)); }
BENCHMARK(BM_BasePlateLoadModelOneCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasePlateSpringModelOneCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasePlateSpringModelTenCases)->Unit(benchmark::kMillisecond);

}  // namespace
