// The steel stair design through its export: the beams chosen by the
// engine's design, the plates stepped through the plate list, and the
// written-back stair re-checked to the same ratios.
#include <gtest/gtest.h>

#include <string>

#include "include/vox_dgncalc_kr.h"
#include "samples/steel_stair_samples.h"
#include "support/message_capture.h"

namespace {

int32_t Design(DGNKR_USST& in, DGNKR_USST_RES& r) {
    bool sizes = false;
    return Steel_Stair_Design(&in, &r, sizeof in, sizeof r, &sizes);
}
int32_t Check(DGNKR_USST& in, DGNKR_USST_RES& r) {
    bool sizes = false;
    return Steel_Stair_Check(&in, &r, sizeof in, sizeof r, &sizes);
}

void ExpectSameChecks(const DGNKR_USST_RES& a, const DGNKR_USST_RES& b) {
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(a.checks[i].checked, b.checks[i].checked) << i;
        EXPECT_NEAR(a.checks[i].ratioM, b.checks[i].ratioM, 1e-9) << i;
        EXPECT_NEAR(a.checks[i].ratioV, b.checks[i].ratioV, 1e-9) << i;
        EXPECT_NEAR(a.checks[i].ratio, b.checks[i].ratio, 1e-9) << i;
        EXPECT_NEAR(a.checks[i].phiMn, b.checks[i].phiMn, 1e-6 * (1 + a.checks[i].phiMn)) << i;
    }
}

TEST(SteelStairDesign, DesignedStairReChecksToItsRatios) {
    for (int layout : {0, 1}) {
        DGNKR_USST in = vox::samples::SteelStairDesign(layout);
        const DGNKR_USST given = in;
        DGNKR_USST_RES r;
        ASSERT_EQ(Design(in, r), 1) << layout;
        for (int i = 0; i < 4; ++i) {
            const bool designed = i != 2 || layout == 1;
            if (designed) {
                EXPECT_EQ(std::u16string(in.members[i].section.shape.View()), u"H") << i;
                EXPECT_LE(r.checks[i].ratio, 1.0) << i;
                EXPECT_LE(r.checks[i].ratioV, 1.0) << i;
            } else {
                // Layout 0 has no flight beam: its entry is written back as given.
                EXPECT_EQ(std::u16string(in.members[i].section.name.View()),
                          std::u16string(given.members[i].section.name.View()));
                EXPECT_FALSE(r.checks[i].checked);
            }
        }
        // The first standard plate already passes (ratios near 0.2): 6 mm.
        EXPECT_EQ(in.treadThk, 6.0);
        EXPECT_EQ(in.landPlateThk, 6.0);
        DGNKR_USST_RES again;
        ASSERT_EQ(Check(in, again), 1);
        ExpectSameChecks(r, again);
    }
}

// The first plate within its limits is kept even when the input held a
// thicker one; the plates of a stair without landings are the tread's only.
TEST(SteelStairDesign, PlatesStartFromTheListsFirst) {
    DGNKR_USST in = vox::samples::SteelStairDesign(0);
    in.landLen1 = in.landLen2 = 0.0;
    in.treadThk = 25.0;
    in.landPlateThk = 12.0;
    DGNKR_USST_RES r;
    ASSERT_EQ(Design(in, r), 1);
    EXPECT_EQ(in.treadThk, 6.0);
    EXPECT_EQ(in.landPlateThk, 12.0);  // no landing: not designed, written back unchanged
    EXPECT_FALSE(r.checks[3].checked);
    EXPECT_FALSE(r.checks[5].checked);
}

// A load the thin plates cannot carry: the tread steps up the list. With
// the iteration limit 1 the loop checks the first plate and two thicker ones
// (6, 8, 9 mm) and writes back the last one checked, whose ratios stand in
// the result; with the list {6, 8} it ends at 8 mm. Both say so.
TEST(SteelStairDesign, PlateLoopEndsOnTheLastPlateItChecked) {
    DGNKR_USST in = vox::samples::SteelStairDesign(1);
    in.stairLive = 0.6;  // 600 kN/m2
    in.option.values[0] = 1;
    DGNKR_USST_RES r;
    MessageCapture cap;
    ASSERT_EQ(Design(in, r), 1);
    EXPECT_EQ(in.treadThk, 9.0);
    EXPECT_GT(r.checks[4].ratioM, 1.0);
    ASSERT_FALSE(cap.messages.empty());
    EXPECT_EQ(cap.messages.back(),
              "[Warning] Steel stair design: no plate thickness tried keeps the tread below its ratio limits; the "
              "last one tried is written back with its ratios.");
    DGNKR_USST_RES again;
    ASSERT_EQ(Check(in, again), 1);
    EXPECT_NEAR(again.checks[4].ratioM, r.checks[4].ratioM, 1e-12);

    in = vox::samples::SteelStairDesign(1);
    in.stairLive = 0.6;
    in.option.sectionListA.plateThk.Add(8.0);
    in.option.sectionListA.plateThk.Add(6.0);
    ASSERT_EQ(Design(in, r), 1);
    EXPECT_EQ(in.treadThk, 8.0);
    EXPECT_EQ(in.landPlateThk, 6.0);  // the landing's own load is light
    ASSERT_EQ(Check(in, again), 1);
    EXPECT_NEAR(again.checks[4].ratioM, r.checks[4].ratioM, 1e-12);
}

// A ratio equal to its limit is no pass: with the flexural limit set to the
// first plate's own ratio, the next plate is taken.
TEST(SteelStairDesign, RatioEqualToItsLimitStepsOn) {
    DGNKR_USST in = vox::samples::SteelStairDesign(0);
    DGNKR_USST_RES r;
    DGNKR_USST probe = in;
    ASSERT_EQ(Design(probe, r), 1);
    ASSERT_EQ(probe.treadThk, 6.0);
    in.option.targetRatio[kOptionSteel].enabled = true;
    for (int k = 1; k <= 4; ++k) in.option.targetRatio[kOptionSteel].ratio[k] = 1.0;
    in.option.targetRatio[kOptionSteel].ratio[2] = r.checks[4].ratioM;
    ASSERT_EQ(Design(in, r), 1);
    EXPECT_EQ(in.treadThk, 8.0);
}

TEST(SteelStairDesign, FailedDesignLeavesTheInput) {
    DGNKR_USST in = vox::samples::SteelStairDesign(0);
    in.candidates[1].RemoveAll();  // the landing beam has nothing to choose from
    const DGNKR_USST given = in;
    DGNKR_USST_RES r;
    MessageCapture cap;
    EXPECT_EQ(Design(in, r), 0);
    EXPECT_EQ(std::u16string(in.members[0].section.name.View()), std::u16string(given.members[0].section.name.View()));
    EXPECT_EQ(in.treadThk, given.treadThk);
    ASSERT_FALSE(cap.messages.empty());
}

}  // namespace
