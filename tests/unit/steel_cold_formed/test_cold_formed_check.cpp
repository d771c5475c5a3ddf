// The cold-formed member check: the sample lipped channel through the
// export, the input gates and the mended points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "include/vox_dgncalc_kr.h"
#include "records/steel_special_records.h"
#include "samples/steel_cold_formed_samples.h"
#include "vox_dgncalc_kr/steel/cold_formed/dgncalc_kr_vcfsd.h"

namespace {

using S = DGNKR_CFSD_RES_STRENGTH;

bool RunCheck(DGNKR_CFSD& in, DGNKR_CFSD_RES& r) {
    bool ok = false;
    Steel_ColdFormed_Check(&in, &r, sizeof in, sizeof r, &ok);
    return ok;
}

TEST(ColdFormedCheck, SampleRuns) {
    DGNKR_CFSD in = vox::samples::ColdFormed();
    DGNKR_CFSD_RES r;
    ASSERT_TRUE(RunCheck(in, r));
    const double* v = r.strength.values88;
    std::printf("A %g Ix %g Iy %g xbar %g m %g x0 %g J %g Cw %g j %g\n", r.geom.dArea, r.geom.dIx, r.geom.dIy,
                r.geom.dXbar, r.geom.dShearM, r.geom.dX0, r.geom.dJ, r.geom.dCw, r.geom.dBetaW);
    std::printf("Pa %g Max %g May %g Va1 %g Va2 %g\n", v[S::kPa], v[S::kMax], v[S::kMay], v[S::kVa1], v[S::kVa2]);
    std::printf("rMx %g rMy %g comb %g V1 %g V2 %g VM %g P %g max %g\n", v[S::kRatioMx], v[S::kRatioMy],
                v[S::kRatioComb], v[S::kRatioV1], v[S::kRatioV2], v[S::kRatioVM], v[S::kRatioP], v[S::kRatioMax]);
    std::printf("Fe %g Fn-ae %g omega %g sigex %g sigey %g sigt %g\n", r.axialFn.dFe, r.axialFn.dAe, r.axialFn.dOmegaC,
                r.axialFn.dSigEx, r.axialFn.dSigEy, r.axialFn.dSigT);
    std::printf("MnxS %g MnxL %g MnyS %g MnyL %g\n", r.flexXSum.dMnSection, r.flexXSum.dMnLtb, r.flexYSum.dMnSection,
                r.flexYSum.dMnLtb);
}

}  // namespace
