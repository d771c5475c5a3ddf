// The allowable-stress exports: sizes, the design-code dispatch and input
// refused before any step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "include/vox_dgncalc_kr.h"
#include "records/steel_asd_records.h"
#include "records/steel_member_records.h"
#include "support/message_capture.h"
#include "support/code_ids.h"

namespace {

void WithCode(DGNKR_USSG& in, int32_t code) {
    in.option.codes[kOptionSteel].id = code;
    DGNSTL_FORCE f;
    f.f[DGNSTL_FORCE::kP] = 1.0e5;
    in.forces.Add(f);
    in.factors.Add(DGNKR_USSG_FACTOR{1.0, 1.0, 1.0});
}

using Export = int32_t (*)(void*, void*, uint64_t, uint64_t, bool*);

}  // namespace

TEST(SteelAsdExport, SizeMismatchLeavesTheResultAndShowsTheMessage) {
    for (Export fn : {&Steel_BeamColumn_CHK_ASD, &Steel_BeamColumn_DGN_ASD}) {
        MessageCapture capture;
        DGNKR_USSG in;
        WithCode(in, ids::STEEL_ASD);
        DGNKR_USSG_RES_ASD res;
        res.ratioComb = 7.0;
        bool ok = true;
        EXPECT_EQ(fn(&in, &res, sizeof in, sizeof res - 8, &ok), 1);
        EXPECT_FALSE(ok);
        EXPECT_EQ(res.ratioComb, 7.0);
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0], "호환되지 않는 버전의 설계 모듈입니다");
    }
}

// A limit-state id is answered 0 without a message, and an id of no steel
// edition is refused (0, with a message: a success of a reset result would
// read as a member that passes); neither calculates, the result stays reset.
TEST(SteelAsdExport, DispatchByDesignCode) {
    struct Case {
        int32_t code;
        int32_t answer;
    };
    // 99 and 0 are ids of no code.
    for (Export fn : {&Steel_BeamColumn_CHK_ASD, &Steel_BeamColumn_DGN_ASD}) {
        for (const Case c : {Case{ids::KSSC2009, 0}, Case{ids::KSSC2016, 0}, Case{ids::KDS41_31_2019, 0},
                             Case{ids::KDS14_31_2019, 0}, Case{99, 0}, Case{0, 0}}) {
            MessageCapture capture;
            DGNKR_USSG in;
            WithCode(in, c.code);
            in.option.sectionListA.sections.Add(DGNSTL_SECTION{});
            DGNKR_USSG_RES_ASD res;
            res.ratioComb = 7.0;
            res.trials.Add(DGNKR_USSG_RES_DESIGN{});
            bool ok = false;
            EXPECT_EQ(fn(&in, &res, sizeof in, sizeof res, &ok), c.answer) << c.code;
            EXPECT_TRUE(ok);
            EXPECT_EQ(res.ratioComb, 0.0);
            EXPECT_EQ(res.trials.GetSize(), 0);
            EXPECT_EQ(capture.messages.size(), c.code == 99 || c.code == 0 ? 1u : 0u) << c.code;
        }
    }
}

TEST(SteelAsdExport, InputRefusedBeforeAnyStep) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        void (*spoil)(DGNKR_USSG&, double);
        double value;
        const char* message;
    };
    const Case cases[] = {
        {"no force case", [](DGNKR_USSG& in, double) { in.forces.RemoveAll(); }, 0,
         "Input refused: the member has no force case with its factor case."},
        {"no factor case", [](DGNKR_USSG& in, double) { in.factors.RemoveAll(); }, 0,
         "Input refused: the member has no force case with its factor case."},
        {"force not finite", [](DGNKR_USSG& in, double x) { in.forces[0].f[DGNSTL_FORCE::kMx] = x; }, nan,
         "Input refused: moment Mx (N mm) = nan; admitted -1e+15 to 1e+15."},
        {"moment along the member not finite", [](DGNKR_USSG& in, double x) { in.forces[0].m[DGNSTL_FORCE::kMB] = x; },
         inf, "Input refused: mid-point moment MB for Cb (N mm) = inf; admitted -1e+15 to 1e+15."},
        {"force beyond any member", [](DGNKR_USSG& in, double x) { in.forces[0].f[DGNSTL_FORCE::kP] = x; }, 1e308,
         "Input refused: axial force P (N) = 1e+308; admitted -1e+15 to 1e+15."},
        {"factor not finite", [](DGNKR_USSG& in, double x) { in.factors[0].cmx = x; }, nan,
         "Input refused: moment factor Cmx = nan; admitted 0 to 100."},
        {"length not finite", [](DGNKR_USSG& in, double x) { in.lb = x; }, inf,
         "Input refused: lateral unbraced length Lb (mm) = inf; admitted -100000 to 100000."},
        {"negative length", [](DGNKR_USSG& in, double x) { in.lx = x; }, -1.0,
         "Input refused: unbraced length Lx (mm) = -1; admitted 0 to 100000."},
        {"negative K", [](DGNKR_USSG& in, double x) { in.ky = x; }, -1.0,
         "Input refused: effective-length factor Ky = -1; admitted 0 to 100."},
        {"negative dimension", [](DGNKR_USSG& in, double x) { in.section.dim[2] = x; }, -5.0,
         "Input refused: web thickness tw (mm) = -5; admitted 0 to 100000."},
        {"dimension not finite", [](DGNKR_USSG& in, double x) { in.section.dim[0] = x; }, nan,
         "Input refused: section depth H or diameter D (mm) = nan; admitted 0 to 100000."},
    };
    for (Export fn : {&Steel_BeamColumn_CHK_ASD, &Steel_BeamColumn_DGN_ASD}) {
        for (const Case& c : cases) {
            MessageCapture capture;
            DGNKR_USSG in;
            WithCode(in, ids::STEEL_ASD);
            in.section.dim[0] = 300;
            c.spoil(in, c.value);
            DGNKR_USSG_RES_ASD res;
            bool ok = false;
            EXPECT_EQ(fn(&in, &res, sizeof in, sizeof res, &ok), 0) << c.what;
            EXPECT_TRUE(ok);
            EXPECT_EQ(res.govCase, 0);
            EXPECT_EQ(res.Fy, 0.0) << c.what;
            ASSERT_EQ(capture.messages.size(), 1u) << c.what;
            EXPECT_EQ(capture.messages[0], c.message);
        }
    }
}
