// RC_Slablist_Check on 5 strips x 10 bar pairs x 10 spacings, and
// RC_Beamlist_Check on a 500 x 900 section of D22 in four layers of eight
// under rule 1 (196 moment checks and 40 shear checks).
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "records/beam_list_records.h"
#include "records/corbel_slablist_records.h"
#include "samples/rc_list_samples.h"

namespace {

void BM_RC_Slablist_Check(benchmark::State& state) {
    DGNKR_URSL in;
    vox::samples::FillSlabListSample(in);
    in.thickList.RemoveAll();
    for (double h : {150.0, 200.0, 250.0, 300.0, 350.0}) in.thickList.Add(DGNKR_URSL_THICK_INFO{h, 20.0});
    in.bars.candidateCount = 10;
    in.bars.spacings.RemoveAll();
    for (double s : {100.0, 125.0, 150.0, 175.0, 200.0, 225.0, 250.0, 275.0, 300.0, 350.0}) in.bars.spacings.Add(s);
    DGNKR_URSL_RES res;
    bool ok = false;
    for (auto _ : state) {
        int32_t r = RC_Slablist_Check(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RC_Slablist_Check)->Unit(benchmark::kMillisecond);

void BM_RC_Beamlist_Check(benchmark::State& state) {
    DGNKR_URBL in;
    vox::samples::FillBeamListSample(in);
    in.width = 500;
    in.height = 900;
    in.layerCount = 4;
    in.barsPerLayer = 8;
    in.compBarMode = 1;
    DGNKR_URBL_RES res;
    bool ok = false;
    for (auto _ : state) {
        int32_t r = RC_Beamlist_Check(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RC_Beamlist_Check)->Unit(benchmark::kMillisecond);

}  // namespace
