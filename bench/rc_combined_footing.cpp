// RC_CombFoot_CalcForce of two spread footings, each with ten selected
// combinations: two footing checks, the beam model built, solved and read.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "records/footing_records.h"
#include "samples/rc_combined_footing_samples.h"

namespace {

void BM_RC_CombFoot_CalcForce(benchmark::State& state) {
    DGNKR_URFG in = vox::samples::CombinedSpreadFootings();
    vox::samples::AddFootingCombinations(in.unit1.footing, 10);
    vox::samples::AddFootingCombinations(in.unit2.footing, 10);
    DGNKR_URFG_RES res;
    bool ok = false;
    for (auto _ : state) benchmark::DoNotOptimize(RC_CombFoot_CalcForce(&in, &res, sizeof in, sizeof res, &ok));
    if (!ok || res.beamForces.GetSize() != 1) state.SkipWithError("the combined footing did not run");
}
BENCHMARK(BM_RC_CombFoot_CalcForce)->Unit(benchmark::kMicrosecond);

}  // namespace
