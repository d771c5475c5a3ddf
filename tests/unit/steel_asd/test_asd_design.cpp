// The allowable-stress design judges every candidate under every case the
// check judges, and tells when nothing in the list passes.
#include <gtest/gtest.h>

#include "include/vox_dgncalc_kr.h"
#include "records/steel_asd_records.h"
#include "samples/steel_asd_samples.h"
#include "support/message_capture.h"

namespace {
// Case 1 bends about the major axis (braced, Lb 0), case 2 compresses over
// Ly = 6 m about the minor axis.
DGNKR_USSG TwoCaseAsdMember(double p, double mx) {
    DGNKR_USSG in;
    vox::samples::MakeSteelAsdMember(in, 3);
    in.lb = 0;
    in.ly = 6000;
    for (int c = 1; c <= 2; ++c) {
        for (int k = 0; k < 6; ++k) in.forces[c].f[k] = 0;
        for (int k = 0; k < 5; ++k) in.forces[c].m[k] = 0;
    }
    in.forces[1].f[DGNSTL_FORCE::kMx] = mx;
    for (int k = 0; k < 5; ++k) in.forces[1].m[k] = mx;
    in.forces[2].f[DGNSTL_FORCE::kP] = p;
    in.seisMemberRole = 0;
    for (const char16_t* name : {u"H 488x300x11/18", u"H 600x200x11/17", u"H 390x300x10/16"}) {
        DGNSTL_SECTION s;
        s.shape = u"H";
        s.name = name;
        s.kindA = 1;
        s.kindB = 2;
        in.option.sectionListA.sections.Add(s);
    }
    return in;
}

DGNKR_USSG_RES_ASD Recheck(const DGNKR_USSG& designed) {
    DGNKR_USSG in = designed;
    DGNKR_USSG_RES_ASD res;
    bool ok = false;
    EXPECT_EQ(Steel_BeamColumn_CHK_ASD(&in, &res, sizeof in, sizeof res, &ok), 1);
    return res;
}
}  // namespace

// Under Mx 380 kN m (case 1) and P 1000 kN (case 2): the start section
// H 400x200 is governed by case 1 (2.07 against 1.92); H 600x200 passes
// case 1 (0.947) and fails case 2 (1.461), H 390x300 fails case 1 (1.235),
// H 488x300 passes both (0.843, 0.614). Judged under the start section's
// case alone, H 600x200 was written back.
TEST(SteelAsdDesign, EveryCandidateIsJudgedUnderEveryMarkedCase) {
    DGNKR_USSG in = TwoCaseAsdMember(1000e3, 380e6);
    DGNKR_USSG_RES_ASD res;
    bool ok = false;
    MessageCapture box;
    ASSERT_EQ(Steel_BeamColumn_DGN_ASD(&in, &res, sizeof in, sizeof res, &ok), 1);
    EXPECT_TRUE(box.messages.empty());
    EXPECT_EQ(in.section.name, CString(u"H 488x300x11/18"));
    ASSERT_EQ(res.trials.GetSize(), 3);
    EXPECT_EQ(res.trials[0].section.name, CString(u"H 600x200x11/17"));
    EXPECT_NEAR(res.trials[0].ratioComb, 1.4613, 1e-3);  // case 2 governs it
    EXPECT_TRUE(res.trials[2].chosen);
    const DGNKR_USSG_RES_ASD again = Recheck(in);
    EXPECT_EQ(again.govCase, res.govCase);
    EXPECT_DOUBLE_EQ(again.ratioComb, res.ratioComb);
    EXPECT_DOUBLE_EQ(again.ratioComp, res.ratioComp);
}

TEST(SteelAsdDesign, NothingPassesSaysSoAndReportsTheRecheck) {
    DGNKR_USSG in = TwoCaseAsdMember(1e8, 1e11);
    DGNKR_USSG_RES_ASD res;
    bool ok = false;
    MessageCapture box;
    ASSERT_EQ(Steel_BeamColumn_DGN_ASD(&in, &res, sizeof in, sizeof res, &ok), 1);
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0],
              "[Warning] Steel member design: no section of the candidate list passes; the largest is written "
              "back with its ratios.");
    EXPECT_EQ(in.section.name, CString(u"H 488x300x11/18"));
    EXPECT_GT(res.ratioComb, 1.0);
    const DGNKR_USSG_RES_ASD again = Recheck(in);
    EXPECT_EQ(again.govCase, res.govCase);
    EXPECT_DOUBLE_EQ(again.ratioComb, res.ratioComb);
    EXPECT_DOUBLE_EQ(again.ratioComp, res.ratioComp);
}
