// The FRP strengthening exports: the beam check with 20 force entries in
// all-forces mode and its design, the confined column check with 20 entries
// and its design, and the slab check.
#include <benchmark/benchmark.h>

#include "include/vox_dgncalc_kr.h"
#include "records/frp_beam_records.h"
#include "records/frp_column_slab_records.h"
#include "samples/rc_frp_samples.h"

namespace {

void FillBeam20(DGNKR_UFBE& in) {
    vox::samples::FillFrpBeam(in);
    in.sect.forceMode = 1;
    for (int i = 1; i <= 20; ++i) {
        const double t = i / 20.0;
        // Every fourth entry a hogging moment within the existing top steel.
        const double sign = i % 4 == 0 ? -0.5 : 1.0;
        in.sect.forces.Add(
            vox::samples::FrpForce(60e6 + 20e6 * t, 40e6 + 20e6 * t, sign * (120e6 + 90e6 * t), (80 + 100 * t) * 1e3));
    }
}

void FillColumn20(DGNKR_UFCO& in) {
    vox::samples::FillFrpColumn(in);
    in.allForces = true;
    for (int i = 1; i <= 20; ++i) {
        const double t = i / 20.0;
        in.forces.Add(vox::samples::FrpColumnForce((1000 + 2500 * t) * 1e3, (20 + 60 * (1 - t)) * 1e6,
                                                   (10 + 40 * t) * 1e6, 60e3, 40e3));
    }
}

template <class In, class Res, int32_t (*Fn)(void*, void*, uint64_t, uint64_t, bool*)>
void Run(benchmark::State& state, const In& sample, bool design) {
    Res res;
    bool ok = false;
    for (auto _ : state) {
        In in = sample;
        int32_t r = Fn(&in, &res, sizeof in, sizeof res, &ok);
        benchmark::DoNotOptimize(r);
    }
    (void)design;
}

void BM_RFM_Beam_Check_20Forces(benchmark::State& state) {
    DGNKR_UFBE in;
    FillBeam20(in);
    Run<DGNKR_UFBE, DGNKR_UFBE_RES, RC_RFM_Beam_Check>(state, in, false);
}
void BM_RFM_Beam_Design_20Forces(benchmark::State& state) {
    DGNKR_UFBE in;
    FillBeam20(in);
    in.preference.rebar.enlarge = true;
    Run<DGNKR_UFBE, DGNKR_UFBE_RES, RC_RFM_Beam_Design>(state, in, true);
}
void BM_RFM_Column_Check_20Forces(benchmark::State& state) {
    DGNKR_UFCO in;
    FillColumn20(in);
    Run<DGNKR_UFCO, DGNKR_UFCO_RES, RC_RFM_Column_Check>(state, in, false);
}
void BM_RFM_Column_Design_20Forces(benchmark::State& state) {
    DGNKR_UFCO in;
    FillColumn20(in);
    in.plies = 1;
    Run<DGNKR_UFCO, DGNKR_UFCO_RES, RC_RFM_Column_Design>(state, in, true);
}
void BM_RFM_Slab_Check(benchmark::State& state) {
    DGNKR_UFSL_INP in;
    vox::samples::FillFrpSlab(in);
    Run<DGNKR_UFSL_INP, DGNKR_UFBE_RES, RC_RFM_Slab_Check>(state, in, false);
}

}  // namespace

BENCHMARK(BM_RFM_Beam_Check_20Forces)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RFM_Beam_Design_20Forces)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RFM_Column_Check_20Forces)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RFM_Column_Design_20Forces)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RFM_Slab_Check)->Unit(benchmark::kMicrosecond);
