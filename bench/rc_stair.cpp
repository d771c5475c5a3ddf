// RC_Stair_Check on the longitudinal stair with two landings and the
// simple-mode lists on, and RC_Stair_Design of it from 150 mm.
#include <benchmark/benchmark.h>

#include <memory>

#include "include/vox_dgncalc_kr.h"
#include "records/rc_stair_records.h"
#include "samples/rc_stair_samples.h"

namespace {

void BM_RC_Stair_Check(benchmark::State& state) {
    auto in = std::make_unique<DGNKR_URST>();
    vox::samples::FillStairSample(*in);
    in->option.kind = 1;  // the simple-mode lists
    auto res = std::make_unique<DGNKR_URST_RES>();
    bool ok = false;
    for (auto _ : state) {
        int32_t r = RC_Stair_Check(in.get(), res.get(), sizeof(DGNKR_URST), sizeof(DGNKR_URST_RES), &ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RC_Stair_Check)->Unit(benchmark::kMicrosecond);

void BM_RC_Stair_Design(benchmark::State& state) {
    auto start = std::make_unique<DGNKR_URST>();
    vox::samples::FillStairDesignStart(*start);
    auto in = std::make_unique<DGNKR_URST>();
    auto res = std::make_unique<DGNKR_URST_RES>();
    bool ok = false;
    for (auto _ : state) {
        state.PauseTiming();
        *in = *start;
        state.ResumeTiming();
        int32_t r = RC_Stair_Design(in.get(), res.get(), sizeof(DGNKR_URST), sizeof(DGNKR_URST_RES), &ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RC_Stair_Design)->Unit(benchmark::kMicrosecond);

}  // namespace
