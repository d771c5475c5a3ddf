// The allowable-stress member on the host's steel data: the sample through
// the export, the governing-case search, failed loads and the design.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "host/calcbase/steel/steel_section_tool.h"
#include "include/vox_dgncalc_kr.h"
#include "records/steel_asd_records.h"
#include "samples/steel_asd_samples.h"
#include "asd_probe.h"
#include "support/message_capture.h"
#include "vox_dgncalc_kr/steel/member_asd/member_asd.h"
#include "support/code_ids.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Every double of the record in front of the trial list is finite.
bool AllFinite(const DGNKR_USSG_RES_ASD& r) {
    const auto* p = reinterpret_cast<const unsigned char*>(&r);
    for (size_t off = 8; off + 8 <= offsetof(DGNKR_USSG_RES_ASD, trials); off += 8) {
        if (off == offsetof(DGNKR_USSG_RES_ASD, compSlenderOk) || off == offsetof(DGNKR_USSG_RES_ASD, ftbConsidered) ||
            off == offsetof(DGNKR_USSG_RES_ASD, lambdaERaised) || off == offsetof(DGNKR_USSG_RES_ASD, tensSlenderOk) ||
            off == offsetof(DGNKR_USSG_RES_ASD, isHMajor) || off == offsetof(DGNKR_USSG_RES_ASD, reducedIx) ||
            off == offsetof(DGNKR_USSG_RES_ASD, webCaseMinor) || off == offsetof(DGNKR_USSG_RES_ASD, code1) ||
            off == offsetof(DGNKR_USSG_RES_ASD, code3) || off == offsetof(DGNKR_USSG_RES_ASD, unused1856) ||
            off == offsetof(DGNKR_USSG_RES_ASD, majorSym) || off == offsetof(DGNKR_USSG_RES_ASD, webLimitCase) ||
            (off >= 296 && off < 416 && (off - 296) % 40 == 32) ||
            (off >= 416 && off < 704 && (off - 416) % 144 == 136) ||
            (off >= 704 && off < 768 && (off - 704) % 32 == 24))
            continue;  // ints and flags
        double x;
        std::memcpy(&x, p + off, sizeof x);
        if (!std::isfinite(x)) return false;
    }
    return true;
}

}  // namespace

// H 400x200x8/13 (KS D 3502: A = 84.12 cm2, iy = 4.54 cm) of SS400 (Fy 235
// MPa up to 40 mm), E 210 000 MPa for id 20. KL/r = 3000 / 45.5 = 66.0
// about y governs; Cc = sqrt(2 pi^2 E / Fy) = 132.8, p = 0.497, Fa = Fy (1 -
// p^2/2) / (5/3 + 3p/8 - p^3/8) = 112.0 MPa; fa = 300 kN / 8412 = 35.7 MPa.
TEST(SteelAsdMember, SampleThroughTheExport) {
    MessageCapture capture;
    DGNKR_USSG in;
    vox::samples::MakeSteelAsdMember(in);
    DGNKR_USSG_RES_ASD res;
    bool ok = false;
    ASSERT_EQ(Steel_BeamColumn_CHK_ASD(&in, &res, sizeof in, sizeof res, &ok), 1);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_DOUBLE_EQ(res.Fy, 235.0);
    const double A = res.prop.v[dgn::calcbase::steel::kPropA];
    EXPECT_NEAR(A, 8412.0, 5.0);
    const double ry = res.prop.v[dgn::calcbase::steel::kPropRy];
    EXPECT_NEAR(ry, 45.4, 0.2);
    EXPECT_NEAR(res.compSlender, 3000.0 / ry, 1e-9);
    const double cc = std::sqrt(2 * kPi * kPi * 210000.0 / 235.0);
    EXPECT_NEAR(res.Cc, cc, 1e-9);
    const double p = res.compSlender / cc;
    EXPECT_NEAR(res.Fa, 235.0 * (1 - p * p / 2) / (5.0 / 3 + 3 * p / 8 - p * p * p / 8), 1e-9);
    EXPECT_NEAR(res.Fa, 112.0, 0.3);
    EXPECT_NEAR(res.fa, -300.0e3 / A, 1e-9);
    // A compact rolled H (bf/2tf = 7.7, 171 / sqrt(235) = 11.2) braced at Lb
    // = 3 m, beyond Lc = 76 bf / sqrt(Fy) = 200 x 200 / 15.33 = 2609 mm: the
    // lateral-torsional rule.
    EXPECT_NEAR(res.Lc, 200.0 * 200.0 / std::sqrt(235.0), 1.0);
    EXPECT_GT(res.F3, 0.0);
    EXPECT_LE(res.Fbx_c, 0.6 * 235.0 + 1e-9);
    // fa / Fa > 0.15: H1-1 and H1-2.
    EXPECT_GT(res.ratioComp, 0.15);
    EXPECT_GT(res.comb1, 0.0);
    EXPECT_GT(res.comb2, 0.0);
    EXPECT_DOUBLE_EQ(res.ratioComb, std::max(res.comb1, res.comb2));
    EXPECT_GT(res.ratioVz, 0.0);
    EXPECT_EQ(res.trials.GetSize(), 0);
    EXPECT_TRUE(AllFinite(res));
    // The tension fields stay 0 in a compression case.
    EXPECT_EQ(res.tensSlenderLimit, 0.0);
}

// The case's six forces and five moments, and the section's properties,
// reach the rules by their places in the records. H 400x200x8/13 (KS D 3502:
// A = 84.12 cm2, Ix = 23 700 cm4, Iy = 1 740 cm4, ix = 16.8 cm, iy = 4.54
// cm); centroid at mid-width and mid-depth; shear areas 2 B tf = 5 200 mm2
// along the flanges and H tw = 3 200 mm2 along the web.
TEST(SteelAsdMember, CaseAndSectionValuesReachTheRulesByPlace) {
    DGNKR_USSG in;
    vox::samples::MakeSteelAsdMember(in);
    DGNSTL_FORCE& f = in.forces[0];
    const double forces[6] = {1.0e5, 2.0e6, 3.0e6, 4.0e3, 5.0e3, 6.0e5};
    for (int k = 0; k < 6; ++k) f.f[k] = forces[k];
    for (int k = 0; k < 5; ++k) f.m[k] = 1.0e6 * (k + 1);
    asd_test::AsdProbe probe;
    ASSERT_TRUE(probe.Set_CaseData(in, 0));
    const ASD_WORKING_VALUES& v = probe.V();
    EXPECT_EQ(v.P, 1.0e5);
    EXPECT_EQ(v.Mx, 2.0e6);
    EXPECT_EQ(v.My, 3.0e6);
    EXPECT_EQ(v.Vy, 4.0e3);  // V1, along the flanges
    EXPECT_EQ(v.Vz, 5.0e3);  // V2, along the web
    EXPECT_EQ(v.T, 6.0e5);
    EXPECT_EQ(v.M[0], 1.0e6);  // M1
    EXPECT_EQ(v.M[4], 5.0e6);  // M2
    EXPECT_NEAR(v.A, 8412.0, 5.0);
    EXPECT_NEAR(v.Ix, 237.0e6, 1.0e6);
    EXPECT_NEAR(v.Iy, 17.4e6, 0.1e6);
    EXPECT_NEAR(v.rx, 168.0, 0.5);
    EXPECT_NEAR(v.ry, 45.4, 0.2);
    EXPECT_NEAR(v.cy, 100.0, 1e-9);
    EXPECT_NEAR(v.cz, 200.0, 1e-9);
    EXPECT_NEAR(v.Avy, 2 * 200.0 * 13.0, 1e-6);
    EXPECT_NEAR(v.Avz, 400.0 * 8.0, 1e-6);
    // Cw = Iy h0^2 / 4 with h0 = H - tf = 387 mm; the shear centre on the
    // centroid of a doubly symmetric shape.
    EXPECT_NEAR(v.Cw, v.Iy * 387.0 * 387.0 / 4.0, 0.01 * v.Cw);
    EXPECT_NEAR(v.x0, 0.0, 1e-6);
    EXPECT_NEAR(v.y0, 0.0, 1e-6);
}

TEST(SteelAsdMember, GoverningCaseSearch) {
    struct Case {
        const char* what;
        int32_t forces, factors;
        bool search;
        int32_t marked;  // -1: all from 1 up
        int32_t expected;
    };
    for (const Case c : {Case{"all marked, rising forces", 4, 4, true, -1, 3},
                         Case{"only case 2 marked", 4, 4, true, 2, 2}, Case{"no case marked", 4, 4, true, 0, 0},
                         Case{"more forces than factors", 4, 2, true, -1, 1}, Case{"search off", 4, 4, false, -1, 0}}) {
        DGNKR_USSG in;
        vox::samples::MakeSteelAsdMember(in, c.forces);
        in.allCases = c.search;
        for (int32_t i = 1; i < c.forces; ++i) in.forces[i].use = c.marked < 0 || c.marked == i;
        while (in.factors.GetSize() > c.factors) in.factors.RemoveAt(in.factors.GetSize() - 1);
        DGNKR_USSG_RES_ASD res;
        CDgnCalc_KR_StlSG_ASD calc(ids::STEEL_ASD);
        ASSERT_TRUE(calc.CHK_MEMBER(in, res)) << c.what;
        EXPECT_EQ(res.govCase, c.expected) << c.what;
        const double P = in.forces[c.expected].f[DGNSTL_FORCE::kP];
        EXPECT_NEAR(res.fa, -P / res.prop.v[dgn::calcbase::steel::kPropA], 1e-9) << c.what;
    }
    // A tension case examined in the search leaves nothing in the record of
    // a governing compression case.
    {
        DGNKR_USSG in;
        vox::samples::MakeSteelAsdMember(in, 3);
        in.forces[1].f[DGNSTL_FORCE::kP] = -1.0e5;
        DGNKR_USSG_RES_ASD res;
        CDgnCalc_KR_StlSG_ASD calc(ids::STEEL_ASD);
        ASSERT_TRUE(calc.CHK_MEMBER(in, res));
        EXPECT_EQ(res.govCase, 2);
        EXPECT_EQ(res.tensSlenderLimit, 0.0);
        EXPECT_EQ(res.ratioTens, 0.0);
    }
    // Two marked cases with equal forces: the earlier stays governing.
    DGNKR_USSG in;
    vox::samples::MakeSteelAsdMember(in, 3);
    in.forces[2] = in.forces[1];
    DGNKR_USSG_RES_ASD res;
    CDgnCalc_KR_StlSG_ASD calc(ids::STEEL_ASD);
    ASSERT_TRUE(calc.CHK_MEMBER(in, res));
    EXPECT_EQ(res.govCase, 1);
}

// A case whose material or section cannot be found is no check: false, with
// the lookup's message or ours, and a reset result.
TEST(SteelAsdMember, FailedLoadIsReported) {
    {
        MessageCapture capture;
        DGNKR_USSG in;
        vox::samples::MakeSteelAsdMember(in);
        in.matlName = u"XX999";
        DGNKR_USSG_RES_ASD res;
        bool ok = false;
        EXPECT_EQ(Steel_BeamColumn_CHK_ASD(&in, &res, sizeof in, sizeof res, &ok), 0);
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0], "[Error] Unknown steel material: XX999");
        EXPECT_EQ(res.Fy, 0.0);
        EXPECT_EQ(res.ratioComb, 0.0);
    }
    {
        MessageCapture capture;
        DGNKR_USSG in;
        vox::samples::MakeSteelAsdMember(in);
        in.section.name = u"H 123x45x6/7";
        DGNKR_USSG_RES_ASD res;
        bool ok = false;
        EXPECT_EQ(Steel_BeamColumn_CHK_ASD(&in, &res, sizeof in, sizeof res, &ok), 0);
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0], "The section properties of the steel member cannot be computed.");
        EXPECT_EQ(res.prop.v[dgn::calcbase::steel::kPropA], 0.0);
    }
}

// The angle's product of inertia by the check's own rule equals the section
// tool's.
TEST(SteelAsdMember, AngleProductOfInertiaMatchesTheSectionTool) {
    DGNSTL_SECTION s;
    s.shape = u"L";
    s.dim[0] = 150;
    s.dim[1] = 90;
    s.dim[2] = 12;
    s.dim[3] = 12;
    DGNSTL_PROPERTY p{};
    CDgnCalcBase_Tool_STL tool;
    ASSERT_TRUE(tool.CalcSectProperty(s, ids::STEEL_ASD, p, CString(u"KS")));
    const double ixy = CDgnCalcBase_Steel_ASD::Calc_Ryz(0, 150, 90, 12, 12, p.v[1], p.v[2]);
    EXPECT_NEAR(ixy, static_cast<double>(p.v[33]), 1e-6 * std::fabs(ixy));
    EXPECT_NE(ixy, 0.0);
}

TEST(SteelAsdMember, DesignPicksTheLightestPassingSection) {
    DGNKR_USSG in;
    vox::samples::MakeSteelAsdMember(in);
    vox::samples::AddSteelAsdCandidates(in);
    DGNKR_USSG_RES_ASD res;
    bool ok = false;
    ASSERT_EQ(Steel_BeamColumn_DGN_ASD(&in, &res, sizeof in, sizeof res, &ok), 1);
    ASSERT_EQ(res.trials.GetSize(), 3);
    // Rising area: H 300x150, H 400x200, H 500x200.
    EXPECT_EQ(res.trials[0].section.name, CString(u"H 300x150x6.5/9"));
    EXPECT_EQ(res.trials[1].section.name, CString(u"H 400x200x8/13"));
    EXPECT_EQ(res.trials[2].section.name, CString(u"H 500x200x10/16"));
    int32_t chosen = -1, marks = 0;
    for (int32_t i = 0; i < 3; ++i) {
        const auto& t = res.trials[i];
        const bool pass = t.ratioAxial <= 1 && t.ratioBend <= 1 && t.ratioShear <= 1 && t.ratioComb <= 1;
        if (chosen < 0 && pass) chosen = i;
        marks += t.chosen ? 1 : 0;
        EXPECT_GT(t.weight, 0.0);
        EXPECT_NEAR(t.ratioBend, std::max(t.ratioBendX, t.ratioBendY), 1e-15);
    }
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(res.trials[chosen].chosen);
    EXPECT_EQ(in.section.name, res.trials[chosen].section.name);
    // The record holds the chosen section's own check.
    EXPECT_NEAR(res.ratioComb, res.trials[chosen].ratioComb, 1e-12);
    // Weight per length: 7.85 t/m3 x g x A.
    EXPECT_NEAR(res.trials[chosen].weight, 7.85e-9 * 9806.65 * res.prop.v[dgn::calcbase::steel::kPropA], 1e-9);

    // No candidate passes: the largest is chosen, written back and marked.
    DGNKR_USSG heavy;
    vox::samples::MakeSteelAsdMember(heavy);
    vox::samples::AddSteelAsdCandidates(heavy);
    heavy.forces[0].f[DGNSTL_FORCE::kP] = 5.0e6;
    DGNKR_USSG_RES_ASD hres;
    ASSERT_EQ(Steel_BeamColumn_DGN_ASD(&heavy, &hres, sizeof heavy, sizeof hres, &ok), 1);
    ASSERT_EQ(hres.trials.GetSize(), 3);
    EXPECT_TRUE(hres.trials[2].chosen);
    EXPECT_EQ(heavy.section.name, CString(u"H 500x200x10/16"));
    EXPECT_GT(hres.ratioComb, 1.0);

    // A list selector other than 0 or 1, or an empty list: no design, the
    // section stays.
    DGNKR_USSG none;
    vox::samples::MakeSteelAsdMember(none);
    vox::samples::AddSteelAsdCandidates(none);
    none.seisMemberRole = 2;
    DGNKR_USSG_RES_ASD nres;
    EXPECT_EQ(Steel_BeamColumn_DGN_ASD(&none, &nres, sizeof none, sizeof nres, &ok), 0);
    EXPECT_EQ(none.section.name, CString(u"H 400x200x8/13"));
}
