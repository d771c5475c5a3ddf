// The design of the laminates of the FRP beam: widths in steps, plies, the
// ply limit, all-forces mode, and the re-check of what it writes back.
#include <gtest/gtest.h>

#include <cmath>

#include "include/vox_dgncalc_kr.h"
#include "samples/rc_frp_samples.h"
#include "support/message_capture.h"

namespace {

int32_t Check(DGNKR_UFBE& in, DGNKR_UFBE_RES& res) {
    bool ok = false;
    return RC_RFM_Beam_Check(&in, &res, sizeof in, sizeof res, &ok);
}
int32_t Design(DGNKR_UFBE& in, DGNKR_UFBE_RES& res) {
    bool ok = false;
    return RC_RFM_Beam_Design(&in, &res, sizeof in, sizeof res, &ok);
}

// The sample beam with only the soffit used and a moment its existing
// strength does not carry (phi Mn 201.2 kNm).
void Demanding(DGNKR_UFBE& in, double mu) {
    vox::samples::FillFrpBeam(in);
    in.frp.parts[1].used = false;
    in.sect.forces[0] = vox::samples::FrpForce(80e6, 60e6, mu, 100e3);
}

TEST(FrpBeamDesign, WidthFirstWidensInStepsThenItsCheckReproducesIt) {
    DGNKR_UFBE in;
    Demanding(in, 235e6);
    in.preference.rebar.enlarge = true;  // width first, steps of 50 (the default)
    DGNKR_UFBE_RES res;
    ASSERT_EQ(Design(in, res), 1);
    const DGNKR_UFBE_FRP_PART& soffit = in.frp.parts[0];
    EXPECT_EQ(soffit.plies, 1);
    EXPECT_DOUBLE_EQ(std::fmod(soffit.width, 50.0), 0.0);
    EXPECT_LE(soffit.width, 300.0);
    EXPECT_LE(res.flexPos.ratio, 1.0);
    DGNKR_UFBE_RES again;
    ASSERT_EQ(Check(in, again), 1);
    EXPECT_DOUBLE_EQ(again.flexPos.ratio, res.flexPos.ratio);
    // One step narrower does not carry the moment: the design stopped at the first that does.
    DGNKR_UFBE narrower = in;
    narrower.frp.parts[0].width = soffit.width - 50.0;
    DGNKR_UFBE_RES r;
    ASSERT_EQ(Check(narrower, r), 1);
    EXPECT_GT(r.flexPos.ratio, 1.0);
}

TEST(FrpBeamDesign, WithoutWidthFirstPliesAreAdded) {
    DGNKR_UFBE in;
    Demanding(in, 215e6);
    DGNKR_UFBE_RES res;
    ASSERT_EQ(Design(in, res), 1);
    EXPECT_DOUBLE_EQ(in.frp.parts[0].width, 50.0);  // min(step, b)
    EXPECT_GT(in.frp.parts[0].plies, 1);
    EXPECT_LE(res.flexPos.ratio, 1.0);
}

TEST(FrpBeamDesign, APlyLimitThatCannotCarryTheMomentSaysSo) {
    DGNKR_UFBE in;
    Demanding(in, 400e6);
    in.preference.rebar.layerLimit = true;
    in.preference.rebar.SetMaxLayers(3);
    MessageCapture capture;
    DGNKR_UFBE_RES res;
    ASSERT_EQ(Design(in, res), 1);
    EXPECT_EQ(in.frp.parts[0].plies, 3);
    EXPECT_GT(res.flexPos.ratio, 1.0);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0],
              "No FRP laminate of up to 3 plies meets the targets of the beam; the largest tried is written back.");
}

TEST(FrpBeamDesign, AllForcesKeepsOnlyTheGoverningEntries) {
    DGNKR_UFBE in;
    Demanding(in, 150e6);
    in.frp.parts[1].used = true;  // U-wraps
    in.sect.forceMode = 1;
    using vox::samples::FrpForce;
    in.sect.forces.Add(FrpForce(50e6, 40e6, 120e6, 100e3));
    in.sect.forces.Add(FrpForce(80e6, 60e6, 210e6, 120e3));  // positive
    in.sect.forces.Add(FrpForce(40e6, 30e6, -90e6, 80e3));   // negative
    in.sect.forces.Add(FrpForce(10e6, 10e6, 20e6, 300e3));   // shear
    in.sect.forces.Add(FrpForce(30e6, 20e6, 60e6, 90e3));
    DGNKR_UFBE_RES res;
    ASSERT_EQ(Design(in, res), 1);
    const bool expected[6] = {true, false, true, true, true, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<bool>(in.sect.forces[i].selected), expected[i]) << i;
    DGNKR_UFBE_RES again;
    ASSERT_EQ(Check(in, again), 1);
    EXPECT_DOUBLE_EQ(again.flexPos.ratio, res.flexPos.ratio);
    EXPECT_DOUBLE_EQ(again.ratioVFrp, res.ratioVFrp);
    EXPECT_LE(res.flexPos.ratio, 1.0);
    EXPECT_LE(res.ratioVFrp, 1.0);
}

}  // namespace
