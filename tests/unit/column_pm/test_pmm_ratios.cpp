// The 3-D surfaces of a section for a list of steel ratios (Make_PMCurve)
// and the P-M-M check of load points against them (Calc_PMM_Gen).
#include <gtest/gtest.h>

#include <numbers>
#include <cmath>
#include <limits>
#include <vector>

#include "host/calcbase/sections/3dpm_tool.h"
#include "records/column_pmm_records.h"
#include "unit/column_pm/pm_section_fixture.h"
#include "vox_dgncalc_kr/rc/column/column.h"

namespace {

using namespace pm_test;
constexpr int32_t kCode = dgn_ids::DGNCODE_KCI_USD12;
constexpr double kAg = 600.0 * 600.0;

// 600 x 600, twelve bars of area a on a ring 230 mm from the centre lines
// (four corners and two between on each face). a = 450 gives As = 5400,
// rho0 = 5400 / 360000 = 0.015.
DGNKR_URSW_PMCV_INP Section(double a, std::vector<double> ratios = {}) {
    DGNKR_URSW_PMCV_INP s;
    FillMaterials(s, 30.0, 400.0);
    PolygonRect(s, 600.0, 600.0);
    const double e = 230.0, m = 230.0 / 3.0;
    AddBars(s, {{-e, -e, a},
                {e, -e, a},
                {e, e, a},
                {-e, e, a},
                {-m, -e, a},
                {m, -e, a},
                {-m, e, a},
                {m, e, a},
                {-e, -m, a},
                {-e, m, a},
                {e, -m, a},
                {e, m, a}});
    for (double r : ratios) s.steelRatios.Add(r);
    return s;
}

std::vector<double> Ratios(const DGNKR_URSW_PMCV& c) {
    std::vector<double> v;
    for (double r : c.ratios) v.push_back(r);
    return v;
}

// phi P0 of the design surface: 0.65 (tied) x (0.85 fck (Ag - As) + fy As).
double PhiP0(double as) { return 0.65 * (0.85 * 30.0 * (kAg - as) + 400.0 * as); }

TEST(MakePMCurve, CleansTheRatioListAsWorkedOut) {
    // {0.03, 0, 0.01, 1.2} with rho0 = 0.015: sorted {0, 0.01, 0.03, 1.2};
    // 0 and 1.2 dropped, 0.01 raised to rho0: {0.015, 0.03}.
    DGNKR_URSW_PMCV_INP s = Section(450.0, {0.03, 0.0, 0.01, 1.2});
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    DGNKR_URSW_PMCV curves;
    curves.ratios.Add(0.5);  // emptied first
    ASSERT_TRUE(col.Make_PMCurve(s, curves, true));
    EXPECT_EQ(Ratios(curves), (std::vector<double>{0.015, 0.03}));
    ASSERT_EQ(curves.curves.GetSize(), 2);
    EXPECT_EQ(s.steelRatios.GetSize(), 4) << "the section's own list is not touched";
    // x = (Ag r - Afix) / L with L = 12 bars of one share each: 0 and
    // (10800 - 5400) / 12 = 450 mm2 added to each bar.
    for (int64_t i = 0; i < 2; ++i) {
        const _QOR_3DPM_DATA& d = curves.curves[i];
        EXPECT_EQ(d.head, 1);
        EXPECT_EQ(d.form, CDgnCalcBase_3DPM_Tool::kDesignForm);
        ASSERT_EQ(d.polys.GetSize(), 48);
        EXPECT_EQ(d.polys[0].points.GetSize(), 25);
        EXPECT_NEAR(d.polys[7].x, i == 0 ? 0.0 : 450.0, 1e-9);
        EXPECT_NEAR(d.polys[7].points[0].P, PhiP0(i == 0 ? 5400.0 : 10800.0), 1e-6 * PhiP0(5400.0));
    }
}

TEST(MakePMCurve, EdgesOfTheRatioList) {
    struct Case {
        const char* name;
        std::vector<double> in, out;
    };
    const Case cases[] = {
        {"all at or below rho0", {0.01, 0.015, 0.002}, {0.015, 0.015, 0.015}},
        {"empty", {}, {}},
        {"1.0 dropped, 0.9999 kept", {1.0, 0.9999}, {0.9999}},
        {"negative and not finite dropped", {-0.02, std::numeric_limits<double>::quiet_NaN(), 0.02}, {0.02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGNKR_URSW_PMCV_INP s = Section(450.0, c.in);
        CDgnCalc_KR_RCS_Column_USD col(kCode);
        DGNKR_URSW_PMCV curves;
        ASSERT_TRUE(col.Make_PMCurve(s, curves, true));
        EXPECT_EQ(Ratios(curves), c.out);
        ASSERT_EQ(curves.curves.GetSize(), static_cast<int64_t>(c.out.size()));
        for (int64_t i = 0; i < curves.curves.GetSize(); ++i)
            if (c.out[static_cast<size_t>(i)] == 0.015) {
                EXPECT_EQ(curves.curves[i].polys[0].x, 0.0);
            }
    }
}

TEST(MakePMCurve, SectionsItCannotBuild) {
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    DGNKR_URSW_PMCV curves;
    DGNKR_URSW_PMCV_INP noBars = Section(450.0, {0.02});
    noBars.bars.RemoveAll();  // no length to spread distributed bars over
    EXPECT_FALSE(col.Make_PMCurve(noBars, curves, true));
    DGNKR_URSW_PMCV_INP bad = Section(450.0, {0.02});
    bad.fck = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(col.Make_PMCurve(bad, curves, true));
    EXPECT_EQ(curves.curves.GetSize(), 0);
}

// Surfaces at {0.01, 0.02, 0.03, 0.04} of the section with rho0 = 0.01
// (twelve bars of 300 mm2), checked by a fresh column as the curved wall does.
struct PMMCheck : ::testing::Test {
    DGNKR_URSW_PMCV_INP section = Section(300.0, {0.01, 0.02, 0.03, 0.04});
    DGNKR_URSW_PMCV curves;
    CDgnCalcBase_3DPM_Tool tool;
    void SetUp() override {
        CDgnCalc_KR_RCS_Column_USD maker(kCode);
        ASSERT_TRUE(maker.Make_PMCurve(section, curves, true));
        ASSERT_EQ(curves.curves.GetSize(), 4);
    }
    // k of the load's ray on surface i: the strength is k times the load.
    double K(int64_t i, double p, double mx, double my) const {
        double pn, mnx, mny, c, ang;
        bool in;
        int32_t dir;
        EXPECT_TRUE(tool.Get_PmcvUnitAt3DPmcvData(curves.curves[i], p, mx, my, pn, mnx, mny, c, in, dir, ang));
        return pn / p;
    }
    bool Run(std::vector<_DGNCALC_KR_PMM> loads, CArray<_DGNCALC_KR_PMM_RES>& res, bool detail = false,
             bool checkEach = false, double rhoMin = 0.01) {
        CDgnCalc_KR_RCS_Column_USD col(kCode);
        col.Set_MinBarRatio(rhoMin);
        _TULO_RC_COL_SECT_DGN_IN_KR in;
        for (const auto& l : loads) in.loads.Add(l);
        in.curves = &curves;
        in.section = &section;
        return col.Calc_PMM_Gen(in, res, detail, checkEach);
    }
};

// The load's direction of the cases below: compression with moments about
// both axes.
constexpr double kP = 2.0e6, kMx = 4.0e8, kMy = 1.5e8;

TEST_F(PMMCheck, InsideTheSmallestRatio) {
    const double k0 = K(0, kP, kMx, kMy);
    ASSERT_GT(k0, 1.2);
    CArray<_DGNCALC_KR_PMM_RES> res;
    ASSERT_TRUE(Run({{kP, kMx, kMy}}, res));
    ASSERT_EQ(res.GetSize(), 1);
    EXPECT_EQ(res[0].state, 1);
    EXPECT_DOUBLE_EQ(res[0].rho, 0.01);
    EXPECT_NEAR(res[0].Pn, k0 * kP, 1e-6 * kP);
    EXPECT_NEAR(res[0].Mny, k0 * kMy, 1e-6 * kMy);
    EXPECT_EQ(res[0].P, kP);
    EXPECT_GE(res[0].angle, 0.0);
    EXPECT_LT(res[0].angle, 90.0);
    EXPECT_FALSE(res[0].detailed);
    // A minimum above the smallest ratio: the load carried there needs only
    // the minimum, read between the two ratios around it.
    ASSERT_TRUE(Run({{kP, kMx, kMy}}, res, false, false, 0.015));
    EXPECT_NEAR(res[0].rho, 0.015, 1e-12);
}

TEST_F(PMMCheck, InterpolatedBetweenTwoRatiosByHand) {
    // On the ray d = (kP, kMx, kMy) the surfaces of 0.02 and 0.03 reach k2 d
    // and k3 d. The load m d with m = 0.7 k2 + 0.3 k3 lies between them:
    // t = (m - k2) / (k3 - k2) = 0.3, rho = 0.7 x 0.02 + 0.3 x 0.03 = 0.023,
    // and the interpolated strength, on the same ray, is the load itself.
    const double k2 = K(1, kP, kMx, kMy), k3 = K(2, kP, kMx, kMy);
    ASSERT_LT(k2, k3);
    const double m = 0.7 * k2 + 0.3 * k3;
    CArray<_DGNCALC_KR_PMM_RES> res;
    ASSERT_TRUE(Run({{m * kP, m * kMx, m * kMy}}, res));
    EXPECT_EQ(res[0].state, 2);
    EXPECT_NEAR(res[0].rho, 0.023, 1e-9);
    EXPECT_NEAR(res[0].Pn, m * kP, 1e-6 * kP);
    EXPECT_NEAR(res[0].Mnx, m * kMx, 1e-6 * kMx);
}

TEST_F(PMMCheck, OutsideEverySurfaceFails) {
    const double k4 = K(3, kP, kMx, kMy);
    CArray<_DGNCALC_KR_PMM_RES> res;
    ASSERT_TRUE(Run({{1.5 * k4 * kP, 1.5 * k4 * kMx, 1.5 * k4 * kMy}}, res));
    EXPECT_EQ(res[0].state, 3);
    EXPECT_DOUBLE_EQ(res[0].rho, 0.04) << "the largest ratio, never one extrapolated past it";
    EXPECT_NEAR(res[0].Pn, k4 * kP, 1e-6 * kP) << "the strength of the largest ratio on the ray";
    // With the real-section check of each candidate alike.
    ASSERT_TRUE(Run({{1.5 * k4 * kP, 1.5 * k4 * kMx, 1.5 * k4 * kMy}}, res, true, true));
    EXPECT_EQ(res[0].state, 3);
    EXPECT_DOUBLE_EQ(res[0].rho, 0.04);
}

TEST_F(PMMCheck, TheCapOnPhiPnTurnsANearAxialLoadOutside) {
    // P = 0.9 phi P0 of the smallest ratio (phi P0 = 0.65 (0.85 30 356400 +
    // 400 3600) = 6843330 N, P = 6158997 N) lies within its surface but above
    // its cap 0.8 phi P0 = 5474664 N, and below the cap of 0.02, 0.8 x 0.65
    // (0.85 30 352800 + 400 7200) = 6175728 N: read between 0.01 and 0.02,
    // the strength never above the cap of the ratio found.
    const double p = 0.9 * PhiP0(3600.0);
    ASSERT_GT(K(0, p, 1.0e6, 0.0), 1.0);
    CArray<_DGNCALC_KR_PMM_RES> res;
    ASSERT_TRUE(Run({{p, 1.0e6, 0.0}}, res));
    EXPECT_NE(res[0].state, 1);
    EXPECT_GT(res[0].rho, 0.01);
    EXPECT_LE(res[0].Pn, 0.8 * PhiP0(kAg * res[0].rho) + 1.0);
}

TEST_F(PMMCheck, EachLoadPointStartsAfresh) {
    const double k2 = K(1, kP, kMx, kMy), k3 = K(2, kP, kMx, kMy);
    const double m = 0.5 * (k2 + k3);
    const std::vector<_DGNCALC_KR_PMM> loads = {
        {m * kP, m * kMx, m * kMy}, {-3.0e5, 1.0e8, -2.0e8}, {0.6 * kP, -kMx, 0.0}, {4.0 * kP, 3 * kMx, 3 * kMy}};
    CArray<_DGNCALC_KR_PMM_RES> all;
    ASSERT_TRUE(Run(loads, all));
    ASSERT_EQ(all.GetSize(), 4);
    for (size_t i = 0; i < loads.size(); ++i) {
        CArray<_DGNCALC_KR_PMM_RES> one;
        ASSERT_TRUE(Run({loads[i]}, one));
        SCOPED_TRACE(i);
        EXPECT_EQ(all[static_cast<int64_t>(i)].state, one[0].state);
        EXPECT_EQ(all[static_cast<int64_t>(i)].rho, one[0].rho);
        EXPECT_EQ(all[static_cast<int64_t>(i)].Pn, one[0].Pn);
    }
}

TEST_F(PMMCheck, DescendingRatiosAreSortedWithTheirSurfaces) {
    const double k2 = K(1, kP, kMx, kMy), k3 = K(2, kP, kMx, kMy);
    const double m = 0.7 * k2 + 0.3 * k3;
    CArray<_DGNCALC_KR_PMM_RES> ascending, descending;
    ASSERT_TRUE(Run({{m * kP, m * kMx, m * kMy}}, ascending));
    DGNKR_URSW_PMCV reversed;
    for (int64_t i = 3; i >= 0; --i) {
        reversed.ratios.Add(curves.ratios[i]);
        reversed.curves.Add(curves.curves[i]);
    }
    curves = reversed;
    ASSERT_TRUE(Run({{m * kP, m * kMx, m * kMy}}, descending));
    EXPECT_EQ(Ratios(curves), (std::vector<double>{0.01, 0.02, 0.03, 0.04})) << "sorted in the caller's record";
    EXPECT_NEAR(curves.curves[1].polys[0].x, (0.02 * kAg - 3600.0) / 12.0, 1e-9) << "each surface with its ratio";
    EXPECT_EQ(descending[0].state, ascending[0].state);
    EXPECT_DOUBLE_EQ(descending[0].rho, ascending[0].rho);
}

TEST_F(PMMCheck, InputItRefuses) {
    CArray<_DGNCALC_KR_PMM_RES> res;
    curves.ratios.Add(0.05);  // five ratios, four surfaces
    EXPECT_FALSE(Run({{kP, kMx, kMy}}, res));
    EXPECT_EQ(res.GetSize(), 0);
    curves.ratios.RemoveAt(4);
    EXPECT_FALSE(Run({{std::numeric_limits<double>::quiet_NaN(), kMx, kMy}}, res));
    EXPECT_EQ(res.GetSize(), 0);
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    _TULO_RC_COL_SECT_DGN_IN_KR in;  // no curve record
    in.loads.Add({kP, kMx, kMy});
    EXPECT_FALSE(col.Calc_PMM_Gen(in, res, false, false));
    EXPECT_EQ(res.GetSize(), 0);
}

TEST_F(PMMCheck, ZeroLoadAndSurfacesThatCannotBeRead) {
    CArray<_DGNCALC_KR_PMM_RES> res;
    ASSERT_TRUE(Run({{0.0, 0.0, 0.0}}, res));
    EXPECT_EQ(res[0].state, 0) << "nothing to carry";
    EXPECT_DOUBLE_EQ(res[0].rho, 0.01);
    EXPECT_EQ(res[0].Pn, 0.0);
    // Surfaces the tool cannot read: a real load is not shown carried.
    for (auto& d : curves.curves) d.Initialize();
    ASSERT_TRUE(Run({{kP, kMx, kMy}}, res));
    EXPECT_EQ(res[0].state, 3);
    EXPECT_DOUBLE_EQ(res[0].rho, 0.04);
}

TEST_F(PMMCheck, RealSectionDetails) {
    const double k2 = K(1, kP, kMx, kMy), k3 = K(2, kP, kMx, kMy);
    const double m = 0.7 * k2 + 0.3 * k3;
    CArray<_DGNCALC_KR_PMM_RES> res;
    ASSERT_TRUE(Run({{m * kP, m * kMx, m * kMy}, {kP, kMx, kMy}}, res, true, false));
    for (int64_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(res[i].detailed);
        EXPECT_NEAR(res[i].detail.rhoActual, res[i].rho, 1e-12);
        EXPECT_EQ(res[i].detail.range, 2);
        EXPECT_EQ(res[i].detail.curve.points.GetSize(), 25);
        EXPECT_EQ(res[i].detail.state.type, 0);
        EXPECT_NEAR(res[i].detail.state.angle, res[i].angle * std::numbers::pi / 180.0, 1e-12);
        EXPECT_FALSE(res[i].detail.state.bars.IsEmpty());
    }
    // Checking each candidate on the real section takes listed ratios only:
    // the load between 0.02 and 0.03 needs 0.03.
    ASSERT_TRUE(Run({{m * kP, m * kMx, m * kMy}}, res, true, true));
    EXPECT_EQ(res[0].state, 1);
    EXPECT_DOUBLE_EQ(res[0].rho, 0.03);
    EXPECT_TRUE(res[0].detailed);
    // The strength point crosses the real section's design curve on the ray.
    EXPECT_GE(res[0].Pn, m * kP);
    // A real section weaker than the surfaces (fck 20 against 30) refutes
    // the candidates the surfaces accept: a larger listed ratio, or none.
    section.fck = 20.0;
    ASSERT_TRUE(Run({{0.98 * k2 * kP, 0.98 * k2 * kMx, 0.98 * k2 * kMy}}, res, false, true));
    EXPECT_GT(res[0].rho, 0.02);
    EXPECT_TRUE(res[0].state == 1 || res[0].state == 3);
    EXPECT_TRUE(res[0].state != 3 || !res[0].detailed) << "nothing of a refuted candidate kept";
    section.fck = 30.0;
    // Without a section record there are no details.
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    _TULO_RC_COL_SECT_DGN_IN_KR in;
    in.loads.Add({kP, kMx, kMy});
    in.curves = &curves;
    ASSERT_TRUE(col.Calc_PMM_Gen(in, res, true, false));
    EXPECT_FALSE(res[0].detailed);
}

}  // namespace

namespace {
TEST(PMMRecords, ResetOfAnAnswerAndOfTheList) {
    _DGNCALC_KR_PMM_RES r;
    r.c = 1;
    r.rho = 0.02;
    r.spacing = 200;
    r.state = 2;
    r.detailed = true;
    r.detail.rhoActual = 0.02;
    r.detail.range = 2;
    r.detail.state.type = 0;
    r.detail.state.Pn = 5.0;
    r.detail.state.bars.SetSize(3);
    r.detail.curve.P0 = 7.0;
    r.detail.curve.points.SetSize(25);
    CArray<_DGNCALC_KR_PMM_RES> list;
    list.Add(r);
    r.Initialize();
    EXPECT_EQ(r.c, 0.0);
    EXPECT_EQ(r.rho, 0.0);
    EXPECT_EQ(r.spacing, 0.0);
    EXPECT_EQ(r.state, 0);
    EXPECT_FALSE(r.detailed);
    EXPECT_EQ(r.detail.range, 0);
    EXPECT_EQ(r.detail.state.type, 1) << "a section state resets to 1, not evaluated";
    EXPECT_EQ(r.detail.state.Pn, 0.0);
    EXPECT_TRUE(r.detail.state.bars.IsEmpty());
    EXPECT_EQ(r.detail.curve.P0, 0.0);
    EXPECT_TRUE(r.detail.curve.points.IsEmpty());
    EXPECT_EQ(list[0].detail.curve.points.GetSize(), 25) << "copies are deep";
    ResetPMMResults(list);
    EXPECT_EQ(list.GetSize(), 0);
}
}  // namespace
