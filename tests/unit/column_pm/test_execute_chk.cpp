// The column engine's 3-D P-M check of a section record.
#include <gtest/gtest.h>

#include <cmath>

#include "unit/column_pm/pm_section_fixture.h"
#include "vox_dgncalc_kr/rc/column/column.h"

namespace {

using namespace pm_test;
constexpr int32_t kCode = dgn_ids::DGNCODE_KCI_USD12;

// 400 x 400, four 500 mm2 bars at 60 mm from the faces: As = 2000, rho =
// 2000 / 160000 = 0.0125.
DGNKR_URSW_PMCV_INP Square() {
    DGNKR_URSW_PMCV_INP s;
    FillMaterials(s, 27.0, 400.0);
    PolygonRect(s, 400.0, 400.0);
    AddBars(s, {{-140, -140, 500}, {140, -140, 500}, {140, 140, 500}, {-140, 140, 500}});
    return s;
}

bool RunCheck(CDgnCalc_KR_RCS_Column_USD& col, DGNKR_URSW_PMCV_INP& s, _TULO_RC_COL_FORCE_KR f,
              _TULO_RC_COL_CHK_RES_KR& r) {
    return col.Execute_Chk(true, s, f, r, true);
}

TEST(ExecuteChk, LoadAtTheStrengthPointHasRatioOne) {
    // Uniaxial, biaxial and tension-side loads: the strength found on the
    // ray, given back as the load, lies on the surface.
    const double loads[][3] = {{1.0e6, 1.0e8, 0.0}, {5.0e5, 8.0e7, 6.0e7}, {-2.0e5, 3.0e7, 1.0e7}, {2.0e6, 0, 4.0e7}};
    for (const auto& l : loads) {
        SCOPED_TRACE(testing::Message() << "P " << l[0] << " Mx " << l[1] << " My " << l[2]);
        CDgnCalc_KR_RCS_Column_USD col(kCode);
        DGNKR_URSW_PMCV_INP s = Square();
        _TULO_RC_COL_CHK_RES_KR r;
        ASSERT_TRUE(RunCheck(col, s, Force(l[0], l[1], l[2]), r));
        ASSERT_GT(r.phiMn, 0.0);
        _TULO_RC_COL_CHK_RES_KR again;
        CDgnCalc_KR_RCS_Column_USD col2(kCode);
        ASSERT_TRUE(RunCheck(col2, s, Force(r.phiPn, r.phiMnx, r.phiMny), again));
        EXPECT_NEAR(again.ratioP, 1.0, 1e-6);
        EXPECT_NEAR(again.ratioM, 1.0, 1e-6);
        // The ratio of the first load is |load| / |strength| on the ray.
        EXPECT_NEAR(r.ratioM, std::hypot(l[1], l[2]) / r.phiMn, 1e-12);
        if (std::fabs(l[0]) > 0) {
            EXPECT_NEAR(r.ratioP, r.ratioM, 1e-6 * r.ratioM) << "one ray: both ratios agree";
        }
    }
}

TEST(ExecuteChk, DesignAxialStrengthIsCappedAtPhiPnmax) {
    // P0 = 0.85 fck (Ag - Ast) + fy Ast = 0.85 27 158000 + 400 2000 = 4426100 N;
    // phi Pn,max = 0.65 x 0.8 x P0 = 2301572 N (tied: phi KCI 3.3.3, Pn,max KCI 6.3.5).
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    DGNKR_URSW_PMCV_INP s = Square();
    _TULO_RC_COL_CHK_RES_KR r;
    ASSERT_TRUE(RunCheck(col, s, Force(3.0e6, 3.0e6, 1.5e6), r));  // e = 1.1 mm: near pure compression
    EXPECT_NEAR(r.phiPnmax, 2301572.0, 1.0);
    EXPECT_NEAR(r.phiPn, r.phiPnmax, 1e-6);
    // The moments shrink with Pn: the strength stays on the load's ray.
    EXPECT_NEAR(r.phiMnx / r.phiPn, 1.0, 1e-6);
    EXPECT_NEAR(r.phiMny / r.phiPn, 0.5, 1e-6);
    EXPECT_NEAR(r.ratioP, 3.0e6 / 2301572.0, 1e-6);
    EXPECT_DOUBLE_EQ(col.Get_PnmaxFactor(), 0.8);
}

// The L of the general-section column's sample: 600 x 600, legs 300, eight
// 387.1 mm2 bars 60 from the faces. Ag = 270000 with its centroid at (250,
// 250); the bars' centroid is at (255, 255), 5 mm off.
DGNKR_URSW_PMCV_INP LSection() {
    DGNKR_URSW_PMCV_INP s;
    FillMaterials(s, 24.0, 400.0);
    s.shapeName = u"VOX";
    for (auto [x, y] :
         {std::pair{0.0, 0.0}, {600.0, 0.0}, {600.0, 300.0}, {300.0, 300.0}, {300.0, 600.0}, {0.0, 600.0}}) {
        DGNKR_GSEC_VERTEX v;
        v.x = x;
        v.y = y;
        s.vertices.Add(v);
    }
    s.ag = 270000.0;
    s.cx = s.cy = 250.0;
    AddBars(s, {{60, 60, 387.1},
                {300, 60, 387.1},
                {540, 60, 387.1},
                {540, 240, 387.1},
                {240, 240, 387.1},
                {240, 540, 387.1},
                {60, 540, 387.1},
                {60, 300, 387.1}});
    return s;
}

TEST(ExecuteChk, NearlyConcentricLoadOnBarsOffTheCentroidIsHeldToPhiPnmax) {
    // P0 = 0.85 fck (Ag - Ast) + fy Ast, Ast = 8 x 387.1 = 3096.8:
    // 0.85 x 24 x 266903.2 + 400 x 3096.8 = 6683545.3 N; phi Pn,max = 0.80 x
    // 0.65 x P0 = 3475443.5 N (tied: KCI 2012 6.3.5, KDS 14 20 20 4.1.2(7)). The bars' excess
    // force (fy - 0.85 fck) Ast at 5 mm gives the pure-compression point a
    // moment, so these rays pass between it and the P axis.
    const double ast = 8 * 387.1, p0 = 0.85 * 24 * (270000.0 - ast) + 400 * ast, cap = 0.8 * 0.65 * p0;
    const double loads[][3] = {{3.0e6, 0.0, 0.0}, {3.0e6, 1.0e6, 1.0e6}, {3.0e6, -1.0e6, 2.0e6}, {4.0e6, 0.0, 5.0e5}};
    for (const auto& l : loads) {
        SCOPED_TRACE(testing::Message() << "P " << l[0] << " Mx " << l[1] << " My " << l[2]);
        CDgnCalc_KR_RCS_Column_USD col(kCode);
        DGNKR_URSW_PMCV_INP s = LSection();
        _TULO_RC_COL_CHK_RES_KR r;
        ASSERT_TRUE(RunCheck(col, s, Force(l[0], l[1], l[2]), r));
        ASSERT_GT(r.curve.points.GetSize(), 1);
        EXPECT_NEAR(r.curve.P0, p0, 1e-6 * p0);
        EXPECT_NEAR(r.phiPnmax, cap, 1e-6 * cap);
        EXPECT_NEAR(r.phiPn, cap, 1e-6 * cap);
        EXPECT_NEAR(r.phi, 0.65, 1e-12);
        // On the load's ray: the moments in proportion.
        EXPECT_NEAR(r.phiMnx, cap * l[1] / l[0], 1e-6 * cap);
        EXPECT_NEAR(r.phiMny, cap * l[2] / l[0], 1e-6 * cap);
        EXPECT_NEAR(r.ratioP, l[0] / cap, 1e-6);
        if (l[1] != 0.0 || l[2] != 0.0) {
            EXPECT_NEAR(r.ratioM, r.ratioP, 1e-6 * r.ratioP);
        } else {
            EXPECT_EQ(r.ratioM, 0.0);
        }
        EXPECT_EQ(r.stateAtLoad.type, 2) << "pure compression";
        EXPECT_EQ(r.epsT, 0.0);
    }
    // A load of larger eccentricity crosses the curve below the plateau:
    // no cap, and Pn,max is still reported.
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    DGNKR_URSW_PMCV_INP s = LSection();
    _TULO_RC_COL_CHK_RES_KR r;
    ASSERT_TRUE(RunCheck(col, s, Force(1.0e6, 2.0e8, 0.0), r));
    EXPECT_NEAR(r.phiPnmax, cap, 1e-6 * cap);
    EXPECT_GT(r.phiPn, 0.0);
    EXPECT_LT(r.phiPn, cap);
    EXPECT_NEAR(r.phiMnx / r.phiPn, 200.0, 1e-6);
}

TEST(ExecuteChk, PureAxialLoads) {
    // Compression: phi Pn = phi Pn,max = 2301572 N (above); no moment, so
    // ratio M is 0. Tension: phi Pt = 0.85 x fy As = 0.85 x 400 x 2000 =
    // 680000 N (tension-controlled, KCI 3.3.3).
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    DGNKR_URSW_PMCV_INP s = Square();
    _TULO_RC_COL_CHK_RES_KR r;
    ASSERT_TRUE(RunCheck(col, s, Force(1.0e6, 0.0, 0.0), r));
    EXPECT_NEAR(r.phiPn, 2301572.0, 1.0);
    EXPECT_NEAR(r.ratioP, 1.0e6 / 2301572.0, 1e-6);
    EXPECT_EQ(r.ratioM, 0.0);
    EXPECT_EQ(r.stateAtLoad.type, 2) << "pure compression";
    ASSERT_TRUE(RunCheck(col, s, Force(-5.0e5, 0.0, 0.0), r));
    EXPECT_NEAR(r.phi, 0.85, 1e-12);
    EXPECT_NEAR(r.phiPn, -680000.0, 1e-6);
    EXPECT_NEAR(r.ratioP, 5.0e5 / 680000.0, 1e-9);
}

TEST(ExecuteChk, SteelRatioStateAtAndBeyondTheLimits) {
    struct Case {
        double rhoMin, rhoMax;
        int32_t state;
    } cases[] = {{0.0125, 0.08, 0}, {0.01, 0.0125, 0}, {0.013, 0.08, 1}, {0.01, 0.012, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "min " << c.rhoMin << " max " << c.rhoMax);
        CDgnCalc_KR_RCS_Column_USD col(kCode);
        col.Set_MinBarRatio(c.rhoMin);
        col.Set_MaxBarRatio(c.rhoMax);
        DGNKR_URSW_PMCV_INP s = Square();
        _TULO_RC_COL_CHK_RES_KR r;
        ASSERT_TRUE(RunCheck(col, s, Force(1.0e6, 5.0e7, 0.0), r));
        EXPECT_EQ(r.rhoState, c.state);
        EXPECT_DOUBLE_EQ(r.rho, 0.0125);
        EXPECT_DOUBLE_EQ(r.as, 2000.0);
        EXPECT_DOUBLE_EQ(r.rhoMin, c.rhoMin);
        EXPECT_DOUBLE_EQ(r.rhoMax, c.rhoMax);
    }
}

TEST(ExecuteChk, ZeroForcesGiveZeroRatios) {
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    DGNKR_URSW_PMCV_INP s = Square();
    _TULO_RC_COL_CHK_RES_KR r;
    ASSERT_TRUE(RunCheck(col, s, Force(0.0, 0.0, 0.0), r));
    EXPECT_EQ(r.ratioP, 0.0);
    EXPECT_EQ(r.ratioM, 0.0);
    EXPECT_TRUE(r.done1 && r.done2);
}

TEST(ExecuteChk, SectionTheEngineCannotTakeLeavesTheResultUntouched) {
    struct Bad {
        const char* what;
        void (*spoil)(DGNKR_URSW_PMCV_INP&);
    } bad[] = {
        {"two vertices", [](DGNKR_URSW_PMCV_INP& s) { s.vertices.SetSize(2); }},
        {"no concrete strength", [](DGNKR_URSW_PMCV_INP& s) { s.fck = 0.0; }},
        {"NaN dimension", [](DGNKR_URSW_PMCV_INP& s) { s.dims[0] = std::nan(""); }},
        {"infinite bar", [](DGNKR_URSW_PMCV_INP& s) { s.bars[1].x = INFINITY; }},
        {"no angles", [](DGNKR_URSW_PMCV_INP& s) { s.angleCount = 0; }},
        {"angles beyond any surface", [](DGNKR_URSW_PMCV_INP& s) { s.angleCount = 2000000000; }},
        {"negative point count", [](DGNKR_URSW_PMCV_INP& s) { s.pointCount = -3; }},
        {"standard shape that does not close",
         [](DGNKR_URSW_PMCV_INP& s) {
             s.shapeName = u"B";
             s.dims[0] = 400, s.dims[1] = 400, s.dims[2] = 250, s.dims[3] = 250;
         }},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        CDgnCalc_KR_RCS_Column_USD col(kCode);
        DGNKR_URSW_PMCV_INP s = Square();
        b.spoil(s);
        _TULO_RC_COL_CHK_RES_KR r;
        r.phi = 123.0;
        r.ratioP = 7.0;
        r.curve.points.SetSize(3);
        EXPECT_FALSE(RunCheck(col, s, Force(1.0e6, 1.0e8, 0.0), r));
        EXPECT_EQ(r.phi, 123.0);
        EXPECT_EQ(r.ratioP, 7.0);
        EXPECT_EQ(r.curve.points.GetSize(), 3);
    }
    // A non-finite force is refused the same way.
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    DGNKR_URSW_PMCV_INP s = Square();
    _TULO_RC_COL_CHK_RES_KR r;
    r.phi = 123.0;
    EXPECT_FALSE(RunCheck(col, s, Force(1.0e6, std::nan(""), 0.0), r));
    EXPECT_EQ(r.phi, 123.0);
}

TEST(ExecuteChk, SectionTheEngineCannotEvaluateFails) {
    // An id the edition map does not know leaves every strength 0: a load
    // on it must not pass with a ratio of 0.
    CDgnCalc_KR_RCS_Column_USD col(0);
    DGNKR_URSW_PMCV_INP s = Square();
    _TULO_RC_COL_CHK_RES_KR r;
    ASSERT_TRUE(RunCheck(col, s, Force(1.0e6, 1.0e8, 0.0), r));
    EXPECT_EQ(r.phiPn, 0.0);
    EXPECT_EQ(r.phiMn, 0.0);
    EXPECT_EQ(r.ratioP, 99.99);
    EXPECT_EQ(r.ratioM, 99.99);
    _TULO_RC_COL_CHK_RES_KR none;
    ASSERT_TRUE(RunCheck(col, s, Force(0.0, 0.0, 0.0), none));
    EXPECT_EQ(none.ratioP, 0.0) << "no load, no ratio";
}

TEST(ExecuteChk, StandardRectangleAgreesWithItsPolygon) {
    // "SB" (H, B) goes through its polygon; the same bars give the same check.
    DGNKR_URSW_PMCV_INP poly = Square();
    DGNKR_URSW_PMCV_INP sb = Square();
    sb.shapeName = u"SB";
    sb.vertices.RemoveAll();
    sb.dims[0] = 400.0;
    sb.dims[1] = 400.0;
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "block" : "parabola-rectangle");
        poly.stressStrain = sb.stressStrain = mode;
        CDgnCalc_KR_RCS_Column_USD a(kCode), b(kCode);
        _TULO_RC_COL_CHK_RES_KR ra, rb;
        ASSERT_TRUE(RunCheck(a, poly, Force(8.0e5, 6.0e7, 2.0e7), ra));
        ASSERT_TRUE(RunCheck(b, sb, Force(8.0e5, 6.0e7, 2.0e7), rb));
        EXPECT_EQ(b.PMShapeIndex(), CDgnCalc_KR_RCS_Column_USD::kPolygonShape);
        EXPECT_NEAR(rb.phiPn, ra.phiPn, 1e-6 * ra.phiPn);
        EXPECT_NEAR(rb.phiMn, ra.phiMn, 1e-6 * ra.phiMn);
        EXPECT_DOUBLE_EQ(rb.as, ra.as);
    }
    // Selector 2 keeps the engine's own model, the block of model 3: the
    // rectangle then comes from the column tools and stays a standard shape,
    // with the same strengths as the block on its polygon.
    poly.stressStrain = 0;
    sb.stressStrain = 2;
    CDgnCalc_KR_RCS_Column_USD a(kCode), b(kCode);
    _TULO_RC_COL_CHK_RES_KR ra, rb;
    ASSERT_TRUE(RunCheck(a, poly, Force(8.0e5, 6.0e7, 2.0e7), ra));
    ASSERT_TRUE(RunCheck(b, sb, Force(8.0e5, 6.0e7, 2.0e7), rb));
    EXPECT_FALSE(b.IsPMGeneral());
    EXPECT_EQ(b.GetTypeStressStrain(), 3);
    EXPECT_NEAR(rb.phiPn, ra.phiPn, 1e-6 * ra.phiPn);
    EXPECT_NEAR(rb.phiMn, ra.phiMn, 1e-6 * ra.phiMn);
}

TEST(ExecuteChk, HollowPolygonAgreesWithTheStandardBox) {
    // A 400 x 400 box with 100 mm walls: the polygon with its opening and
    // the standard "B" (H, B, tw, tf) give one section. Hand check of the
    // axial cap: Ag = 400^2 - 200^2 = 120000; P0 = 0.85 27 (120000 - 2000) +
    // 400 2000 = 3508100 N; phi Pn,max = 0.65 0.8 P0 = 1824212 N.
    DGNKR_URSW_PMCV_INP poly = Square();
    DGNKR_GSEC_POLYGON hole;
    for (auto [x, y] : {std::pair{-100.0, -100.0}, {-100.0, 100.0}, {100.0, 100.0}, {100.0, -100.0}}) {
        DGNKR_GSEC_VERTEX v;
        v.x = x;
        v.y = y;
        hole.vertices.Add(v);
    }
    poly.openings.Add(hole);
    poly.ag = 120000.0;
    DGNKR_URSW_PMCV_INP box = poly;
    box.shapeName = u"B";
    box.vertices.RemoveAll();
    DGNKR_GSEC_POLYGON::ResetArray(box.openings);
    box.dims[0] = box.dims[1] = 400.0;
    box.dims[2] = box.dims[3] = 100.0;
    CDgnCalc_KR_RCS_Column_USD a(kCode), b(kCode);
    _TULO_RC_COL_CHK_RES_KR ra, rb;
    ASSERT_TRUE(RunCheck(a, poly, Force(6.0e5, 4.0e7, 3.0e7), ra));
    ASSERT_TRUE(RunCheck(b, box, Force(6.0e5, 4.0e7, 3.0e7), rb));
    EXPECT_NEAR(ra.phiPnmax, 1824212.0, 1.0);
    EXPECT_NEAR(rb.phiPnmax, ra.phiPnmax, 1e-6);
    EXPECT_NEAR(rb.phiMn, ra.phiMn, 1e-6 * ra.phiMn);
    EXPECT_NEAR(ra.rho, 2000.0 / 120000.0, 1e-12);
}

TEST(ExecuteChk, StateOfTheCheckIsOnTheLoadRay) {
    // 300 x 600 with six bars, biaxial load: the state recalculated by
    // moment has its moment along the load's and Pn / Mn = Pu / Mu.
    DGNKR_URSW_PMCV_INP s;
    FillMaterials(s, 30.0, 500.0);
    PolygonRect(s, 300.0, 600.0);
    AddBars(s, {{-90, -240, 387}, {90, -240, 387}, {-90, 0, 387}, {90, 0, 387}, {-90, 240, 387}, {90, 240, 387}});
    CDgnCalc_KR_RCS_Column_USD col(kCode);
    _TULO_RC_COL_CHK_RES_KR r;
    const double pu = 9.0e5, mx = 1.5e8, my = 4.0e7;
    ASSERT_TRUE(RunCheck(col, s, Force(pu, mx, my), r));
    const auto& v = r.state3D;
    EXPECT_EQ(r.state3D.type, 0);
    EXPECT_NEAR(std::atan2(v.Mny, v.Mnx), std::atan2(my, mx), 1e-6);
    EXPECT_NEAR(v.Pn / v.Mn, pu / std::hypot(mx, my), 1e-6);
    EXPECT_EQ(r.state3D.bars.GetSize(), 6) << "bar details of the state";
    // The P-M curve copy: the first three values and every point.
    EXPECT_EQ(r.curve.points.GetSize(), 25);
    EXPECT_GT(r.curve.P0, 0.0);
    EXPECT_EQ(r.curve.cb, 0.0);
    EXPECT_EQ(r.stateAtLoad.type, 0);
}

}  // namespace
