// The test environment, the meshed P-M column's entries and P-M step, and the
// RC column running it under the test switch without a trace in its records.
#include <cmath>
#include <cstring>
#include <vector>

#include "include/vox_dgncalc_kr.h"
#include "records/record_reals.h"
#include "tests/unit/rc_column_meshed/meshed_fixture.h"

namespace {
using meshed_test::Meshed;
using meshed_test::MeshedSwitch;
using vox::samples::AddRcColumnForce;
using vox::samples::FillRcColumn;
using vox::samples::RcColumnSample;

TEST(TestEnv, AnswersOnlyTheValueSet) {
    CTestEnvMgr::ClearAllTestEnv();
    EXPECT_FALSE(CTestEnvMgr::IsTestEnvST("RunMeshedPMCurve", "yes"));
    CTestEnvMgr::SetTestEnvST("RunMeshedPMCurve", "no");
    EXPECT_FALSE(CTestEnvMgr::IsTestEnvST("RunMeshedPMCurve", "yes"));
    CTestEnvMgr::SetTestEnvST("RunMeshedPMCurve", "yes");
    EXPECT_TRUE(CTestEnvMgr::IsTestEnvST("RunMeshedPMCurve", "yes"));
    EXPECT_FALSE(CTestEnvMgr::IsTestEnvST("RunMeshedPMCurve", "YES"));
    EXPECT_FALSE(CTestEnvMgr::IsTestEnvST(nullptr, "yes"));
    CTestEnvMgr::ClearTestEnvST("RunMeshedPMCurve");
    EXPECT_FALSE(CTestEnvMgr::IsTestEnvST("RunMeshedPMCurve", "yes"));
}

// ---- combinations and entries -----------------------------------------------------

TEST(MeshedCheck, ForceWithoutFactorGivesNoCombination) {
    Meshed m;
    AddRcColumnForce(m.in, 1000e3, 100e6, 30e6);
    m.in.factors.RemoveAll();
    EXPECT_FALSE(m.calc.CHK_MEMBER(m.in, &m.res));
    EXPECT_EQ(m.calc.WorkInput().loadCombs.GetSize(), 0);
    DGNKR_URCO design = m.in;
    EXPECT_FALSE(m.calc.DGN_MEMBER(design, &m.res));
    // the design-mode flag comes back on the early way out too
    EXPECT_FALSE(m.calc.IsDesignMode());
}

TEST(MeshedCheck, WithoutAnEngineTheCheckStopsAtThePMStep) {
    Meshed m;
    AddRcColumnForce(m.in, 1000e3, 5e6, 0, 0, 0, 1.0, 1.0, 0.0, u"LC1");
    m.calc.SetDesignModeForSteps(true);
    EXPECT_FALSE(m.calc.CHK_MEMBER(m.in, &m.res));
    // the design-mode flag comes back whatever the outcome
    EXPECT_TRUE(m.calc.IsDesignMode());
    // the steps before the P-M step stand in the result
    EXPECT_DOUBLE_EQ(m.res.eMinX, 27.0);
    EXPECT_DOUBLE_EQ(m.res.mDesignX, 1000e3 * 27.0);
    EXPECT_NEAR(m.res.mainBarRatio[0], 8 * 387.1 / 160000.0, 1e-12);
    EXPECT_EQ(m.res.govPM, 0);
    EXPECT_EQ(m.res.govForce.name, u"LC1");
    EXPECT_EQ(m.res.PMRatio(), 0.0);
}

TEST(MeshedCheck, MixedGoverningCasesAreNamedComb) {
    Meshed m;
    AddRcColumnForce(m.in, 0, 0, 0, 0, 0, 1.0, 1.0, 0.0, u"SLOT");
    AddRcColumnForce(m.in, 1000e3, 5e6, 0, 0, 0, 1.0, 1.0, 0.0, u"A");
    AddRcColumnForce(m.in, 900e3, 5e6, 0, 0, 0, 1.0, 1.0, 0.0, u"B");
    auto& c = m.Ready();
    DGNKR_URCO_LCOM gov;
    c.SetGoverningComb(gov, 1, 2, 1);
    EXPECT_EQ(gov.force.name, u"Comb.");
    EXPECT_EQ(gov.force.desc, u"PM:A / VX:B / VY:A");
    EXPECT_DOUBLE_EQ(gov.force.pu, 1000e3);
    // entry 0 of the three lists is the governing slot
    EXPECT_EQ(c.WorkInput().forces[0].name, u"Comb.");
    EXPECT_EQ(c.WorkInput().loadCombs[0].force.desc, u"PM:A / VX:B / VY:A");
    c.SetGoverningComb(gov, 2, 2, 2);
    EXPECT_EQ(gov.force.name, u"B");
}

TEST(MeshedCheck, WorkRecordCarriesTheSectionBarsAndLoad) {
    RcColumnSample s;
    s.shape = 1;
    s.b = s.h = 500;
    s.bars = 8;
    Meshed m(s);
    AddRcColumnForce(m.in, 1000e3, 5e6, 0);
    auto& c = m.Ready();
    const auto comb = Meshed::Comb(1000e3, 5e6, 0);
    c.Calc_MinEccentricity(comb);
    c.Calc_Slenderness(comb);
    c.Calc_DesignMoment(comb);
    DGNKR_URCO_PMWORK w;
    EXPECT_FALSE(c.Make_PMWorkData(comb, w));  // no engine answered
    EXPECT_EQ(w.shape, 1);
    EXPECT_DOUBLE_EQ(w.d, 500.0);
    EXPECT_DOUBLE_EQ(w.b, 0.0);
    EXPECT_DOUBLE_EQ(w.h, 0.0);
    ASSERT_EQ(w.bars.size(), 8u);
    for (const auto& b : w.bars) {
        EXPECT_DOUBLE_EQ(b.area, 387.1);
        // on the bar circle of radius 250 - 60
        EXPECT_NEAR(std::hypot(b.pos.x, b.pos.y), 190.0, 1e-6);
    }
    ASSERT_EQ(w.loads.size(), 1u);
    EXPECT_DOUBLE_EQ(w.loads[0].p, 1000e3);
    EXPECT_DOUBLE_EQ(w.loads[0].mx, m.res.mDesignX);
    EXPECT_TRUE(w.flags[0] && !w.flags[1] && w.flags[2] && w.flags[3]);
}

TEST(MeshedRecords, ResetReleasesListsAndSetsFlags) {
    DGNKR_URCO_PMWORK w;
    w.shape = 3;
    w.bars.resize(5);
    w.results.resize(2);
    w.results[0].curve.resize(25);
    w.flags[0] = false;
    w.outputFlag = 1;
    w.Initialize();
    EXPECT_EQ(w.shape, 0);
    EXPECT_EQ(w.bars.capacity(), 0u);
    EXPECT_EQ(w.results.capacity(), 0u);
    EXPECT_TRUE(w.flags[0] && !w.flags[1] && w.flags[2] && w.flags[3]);
    EXPECT_EQ(w.outputFlag, 0);
}

// An engine's answer as the P-M step reads it: 25 curve points, the axial
// strength falling from point to point, and one bar of 500 mm2 at (100, 50)
// carrying 200 kN.
DGNKR_URCO_PMWORK EngineAnswer(size_t points) {
    DGNKR_URCO_PMWORK w;
    w.loads.push_back({1000e3, 100e6, 50e6});
    DGNKR_URCO_PMWORK_LOADRES r;
    for (size_t i = 0; i < points; ++i) {
        const double n = static_cast<double>(i);
        DGNKR_URCO_PMWORK_CURVEPT p;
        p.phi = 0.65 + 0.01 * n;
        p.c = 600.0 - 20.0 * n;
        p.Pn = 5000e3 - 250e3 * n;
        p.Mnx = 10e6 * n;
        p.Mny = 5e6 * n;
        p.Mn = 11e6 * n;
        p.beta1 = 0.85;
        p.a = 0.85 * p.c;
        p.Ps = 100e3 * n;
        p.Ms = 7e6 * n;
        r.curve.push_back(p);
    }
    r.phi = 0.65;
    r.Pn = 3000e3;
    r.Mn = 200e6;
    r.Mnx = 180e6;
    r.Mny = 90e6;
    r.ratioP = 0.4;
    r.ratioM = 0.6;
    r.beta1 = 0.85;
    r.c = 250.0;
    r.CcM = 1.5e8;
    r.Ms = 3e7;
    DGNKR_URCO_PMWORK_ENTRY72 bar;
    bar.depth = 150.0;
    bar.strain = 0.001;
    bar.stress = 200.0;
    bar.area = 500.0;
    bar.force = 200e3;
    bar.x = 100.0;
    bar.y = 50.0;
    bar.momentX = bar.force * bar.y;
    bar.momentY = bar.force * bar.x;
    r.bars.push_back(bar);
    w.results.push_back(r);
    w.outputFlag = 1;
    return w;
}

TEST(MeshedCheck, EngineAnswerIsCopiedIntoTheResult) {
    Meshed m;
    auto& c = m.Ready();
    ASSERT_TRUE(c.Read_PMResult(EngineAnswer(25)));
    EXPECT_DOUBLE_EQ(m.res.biaxKept[0], 5000e3);
    EXPECT_DOUBLE_EQ(m.res.biaxKept[1], 0.8 * 5000e3);  // tied
    EXPECT_DOUBLE_EQ(m.res.biaxKept[2], 5000e3 - 24 * 250e3);
    EXPECT_DOUBLE_EQ(m.res.biaxComp1, 50.0);   // My / P
    EXPECT_DOUBLE_EQ(m.res.biaxComp2, 100.0);  // Mx / P
    using namespace urco_res;
    // the load point: phi times the nominal strengths, the final state
    const auto& s = m.res.strength1.values;
    EXPECT_DOUBLE_EQ(s[kPhiPn], 0.65 * 3000e3);
    EXPECT_DOUBLE_EQ(s[kPhiMnx], 0.65 * 180e6);
    EXPECT_DOUBLE_EQ(s[kMny], 90e6);
    EXPECT_DOUBLE_EQ(m.res.PMRatio(), 0.6);
    EXPECT_DOUBLE_EQ(s[kFinal], 0.85);       // beta1
    EXPECT_DOUBLE_EQ(s[kFinal + 1], 250.0);  // c
    EXPECT_DOUBLE_EQ(s[kFinal + 9], 1.5e8);  // the concrete's resultant moment
    EXPECT_DOUBLE_EQ(m.res.strength1.tail[3], 3e7);
    // the bar row: y and x behind the force, each before its moment
    ASSERT_EQ(m.res.strength1.capacities.GetSize(), 1);
    const auto& cap = m.res.strength1.capacities[0];
    const double row[9] = {150.0, 0.001, 200.0, 500.0, 200e3, 50.0, 200e3 * 50.0, 100.0, 200e3 * 100.0};
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(cap.v[k], row[k]) << k;
    // the middle point (12) is the balanced block
    const auto& b = m.res.strength3.values;
    EXPECT_DOUBLE_EQ(b[kPb], 5000e3 - 12 * 250e3);
    EXPECT_DOUBLE_EQ(b[kMbx], 120e6);
    EXPECT_DOUBLE_EQ(b[kMby], 60e6);
    EXPECT_DOUBLE_EQ(b[kMb], 132e6);
    EXPECT_DOUBLE_EQ(b[kCb], 600.0 - 240.0);
    EXPECT_DOUBLE_EQ(b[kA], 0.85 * 360.0);
    EXPECT_DOUBLE_EQ(m.res.strength3.tail[0], 1.2e6);
    EXPECT_DOUBLE_EQ(m.res.strength3.tail[3], 84e6);
    // the curve record: the 25 points as phi, c, Pn, Mn, Mnx, Mny
    EXPECT_EQ(m.res.pmCurve.filled, 1);
    ASSERT_EQ(m.res.pmCurve.curve.GetCount(), 25);
    DGNRCS_PMCURVE_UNIT u;
    ASSERT_TRUE(m.res.pmCurve.curve.Lookup(24, u));
    EXPECT_DOUBLE_EQ(u.phi, 0.89);
    EXPECT_DOUBLE_EQ(u.c, 120.0);
    EXPECT_DOUBLE_EQ(u.Pn, 5000e3 - 24 * 250e3);
    EXPECT_DOUBLE_EQ(u.Mn, 264e6);
    EXPECT_DOUBLE_EQ(u.Mnx, 240e6);
    EXPECT_DOUBLE_EQ(u.Mny, 120e6);
    // fy = 400: the tension-controlled limit 0.005
    EXPECT_DOUBLE_EQ(m.res.phiStrain[kEpsTLimit], 0.005);
}

TEST(MeshedCheck, CurveOf24Or26PointsIsRejected) {
    Meshed m;
    auto& c = m.Ready();
    EXPECT_FALSE(c.Read_PMResult(EngineAnswer(24)));
    EXPECT_FALSE(c.Read_PMResult(EngineAnswer(26)));
    EXPECT_FALSE(c.Read_PMResult(DGNKR_URCO_PMWORK()));
}

TEST(MeshedCheck, HighGradeStrainLimit) {
    RcColumnSample s;
    s.fy = 500;
    Meshed m(s);
    auto& c = m.Ready();
    ASSERT_TRUE(c.Read_PMResult(EngineAnswer(25)));
    EXPECT_NEAR(m.res.phiStrain[2], 2.5 * 500.0 / 200000.0, 1e-15);
}

TEST(MeshedDesign, WithoutAnEngineWritesBackTheStartingSection) {
    Meshed m;
    AddRcColumnForce(m.in, 3000e3, 100e6, 50e6, 50e3, 30e3);
    m.in.barSearchFlag = true;
    DGNKR_URCO design = m.in;
    EXPECT_TRUE(m.calc.DGN_MEMBER(design, &m.res));
    EXPECT_FALSE(m.calc.IsDesignMode());
    EXPECT_EQ(design.mainBars.GetSize(), 4);
    EXPECT_GE(design.mainBars[0].count1, 4);
    EXPECT_TRUE(design.ties.sameTies);
    EXPECT_TRUE(std::isfinite(design.dimA) && design.dimA > 0.0);
}

// ---- the RC column under the switch ------------------------------------------------

// Everything of a result but the heap handles of its texts, lists and map:
// every real (lists and map entries included) and the remaining bytes.
std::vector<unsigned char> Fingerprint(const DGNKR_URCO_RES& r) {
    std::vector<unsigned char> out(sizeof r);
    std::memcpy(out.data(), &r, sizeof r);
    const auto base = reinterpret_cast<const unsigned char*>(&r);
    auto zero = [&](const void* field, size_t n) {
        const size_t at = static_cast<size_t>(static_cast<const unsigned char*>(field) - base);
        std::memset(out.data() + at, 0, n);
    };
    zero(&r.strength3.capacities, 40);
    zero(&r.strength1.capacities, 40);
    zero(&r.strength2.capacities, 40);
    zero(&r.pmCurve.text1, 24);
    zero(&r.pmCurve.curve, 56);
    zero(&r.govForce.name, 16);
    zero(&r.text2906[0], 24);
    struct Collect {
        std::vector<unsigned char>* out;
        void operator()(double v) {
            unsigned char b[8];
            std::memcpy(b, &v, 8);
            out->insert(out->end(), b, b + 8);
        }
    } f{&out};
    VisitReals(r, f);
    return out;
}

std::vector<double> RealsOf(const DGNKR_URCO& in) {
    std::vector<double> v;
    struct Collect {
        std::vector<double>* v;
        void operator()(double x) { v->push_back(x); }
    } f{&v};
    VisitReals(in, f);
    return v;
}

void FillMeshedCase(DGNKR_URCO& in) {
    FillRcColumn(in);
    in.allForces = true;
    AddRcColumnForce(in, 0, 0, 0, 0, 0, 1, 1, 0, u"GOV");
    AddRcColumnForce(in, 1500e3, 120e6, 40e6, 60e3, 40e3, 0.8, 1.0, 0.3, u"LC1");
    AddRcColumnForce(in, 900e3, 60e6, 90e6, 30e3, 70e3, 1.0, 0.7, 0.3, u"LC2");
}

TEST(MeshedHook, ColumnCheckIsTheSameUnderTheSwitch) {
    DGNKR_URCO in;
    FillMeshedCase(in);
    DGNKR_URCO_RES plain, switched;
    bool ok1 = false, ok2 = false;
    EXPECT_EQ(RC_Column_Check(&in, &plain, sizeof in, sizeof plain, &ok1), 1);
    std::vector<unsigned char> before(sizeof in);
    std::memcpy(before.data(), &in, sizeof in);
    {
        MeshedSwitch on;
        EXPECT_EQ(RC_Column_Check(&in, &switched, sizeof in, sizeof switched, &ok2), 1);
    }
    EXPECT_TRUE(ok1 && ok2);
    EXPECT_EQ(std::memcmp(before.data(), &in, sizeof in), 0);  // the caller's input, byte for byte
    EXPECT_EQ(Fingerprint(plain), Fingerprint(switched));
    EXPECT_EQ(plain.govForce.name, switched.govForce.name);
    EXPECT_GT(plain.PMRatio(), 0.0);
}

TEST(MeshedHook, ColumnDesignIsTheSameUnderTheSwitch) {
    DGNKR_URCO a, b;
    FillMeshedCase(a);
    FillMeshedCase(b);
    DGNKR_URCO_RES ra, rb;
    bool oka = false, okb = false;
    const int32_t ansA = RC_Column_Design(&a, &ra, sizeof a, sizeof ra, &oka);
    int32_t ansB = 0;
    {
        MeshedSwitch on;
        ansB = RC_Column_Design(&b, &rb, sizeof b, sizeof rb, &okb);
    }
    EXPECT_EQ(ansA, ansB);
    EXPECT_EQ(oka, okb);
    EXPECT_EQ(RealsOf(a), RealsOf(b));
    EXPECT_EQ(a.mainBars[0].bar.name, b.mainBars[0].bar.name);
    EXPECT_EQ(a.ties.tie1.name, b.ties.tie1.name);
    EXPECT_EQ(a.mainBars[0].count1, b.mainBars[0].count1);
    EXPECT_EQ(Fingerprint(ra), Fingerprint(rb));
}

}  // namespace
