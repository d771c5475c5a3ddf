// The 3-D P-M tool on the surface of a 600 x 600 section with 16 D25 bars
// built by the general-section engine: the conversion, loads placed on the
// surface, the inside flag at the boundary, pure axial loads, seams, the
// direction curves, and the answers to data it cannot walk.
#include <array>
#include <numbers>
#include <cmath>
#include <limits>

#include "host/calcbase/sections/3dpm_tool.h"
#include "records/dgn_ids.h"
#include "tests/unit/gensect/gensect_fixture.h"

using namespace gsec_test;

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Tool3DPM : ::testing::Test {
    CDgnCalcBase_RC_Column_Base_USD_LSD eng{dgn_ids::DGNCODE_KCI_USD12};
    _QOR_RC_3DPM surf;
    _QOR_3DPM_DATA design, nominal;
    CDgnCalcBase_3DPM_Tool tool;
    void SetUp() override {
        ASSERT_TRUE(eng.Set_GenSection(Shape(u"SB", {600, 600}), Bars600x16(), 30, 400, 200000));
        ASSERT_TRUE(eng.Get_3DPMCurveData_Gen(0.0, surf));
        ASSERT_TRUE(tool.Get_ConvertToPMTool(1, surf, design));
        ASSERT_TRUE(tool.Get_ConvertToPMTool(2, surf, nominal));
    }
    const _QOR_PMCV_DATA_UNIT& Vertex(const _QOR_3DPM_DATA& d, int64_t i, int64_t j) const {
        return d.polys[i].points[j];
    }
    // The point's forces as a load.
    static std::array<double, 3> Load(const _QOR_PMCV_DATA_UNIT& u) { return {u.P, u.Mx, u.My}; }
    struct Hit {
        bool ok = false, inside = false;
        double pn = 0, mnx = 0, mny = 0, c = 0, angle = 0, phi = 0;
        int32_t dir = -1;
    };
    Hit Cross(const _QOR_3DPM_DATA& d, double p, double mx, double my) const {
        Hit h;
        h.ok = tool.Get_PmcvUnitAt3DPmcvData(d, p, mx, my, h.pn, h.mnx, h.mny, h.c, h.inside, h.dir, h.angle, h.phi);
        return h;
    }
};
}  // namespace

TEST_F(Tool3DPM, ConvertsEachCurveInBothForms) {
    ASSERT_EQ(design.polys.GetSize(), 50);
    EXPECT_EQ(design.head, 1);
    EXPECT_EQ(design.form, 1);
    EXPECT_EQ(nominal.form, 2);
    for (int64_t i : {0, 7, 49}) {
        const _QOR_RC_PM& cv = surf.curves[i];
        ASSERT_EQ(design.polys[i].points.GetSize(), 25);
        EXPECT_EQ(design.polys[i].angle, cv.angle);
        for (int64_t j : {0, 5, 12, 24}) {
            const _QOR_RC_PM_UNIT& u = cv.points[j];
            const _QOR_PMCV_DATA_UNIT& dn = Vertex(design, i, j);
            const _QOR_PMCV_DATA_UNIT& nn = Vertex(nominal, i, j);
            EXPECT_DOUBLE_EQ(dn.P, u.phi * u.Pn);
            EXPECT_DOUBLE_EQ(dn.Mx, u.phi * u.Mnx);
            EXPECT_DOUBLE_EQ(dn.My, u.phi * u.Mny);
            EXPECT_DOUBLE_EQ(dn.c, u.c);
            EXPECT_DOUBLE_EQ(dn.phi, u.phi);
            EXPECT_DOUBLE_EQ(nn.P, u.Pn);
            EXPECT_DOUBLE_EQ(nn.Mx, u.Mnx);
        }
        // Balanced point: Pb, Mbx, Mby of the curve, times phi at balance.
        EXPECT_DOUBLE_EQ(design.polys[i].balance.P, cv.phiB * cv.Pb);
        EXPECT_DOUBLE_EQ(design.polys[i].balance.Mx, cv.phiB * cv.Mbx);
        EXPECT_DOUBLE_EQ(nominal.polys[i].balance.My, cv.Mby);
    }
    // Pure compression of the design form: phi 0.65 (tied) x P0, P0 = 0.85
    // fck (Ag - Ast) + fy Ast with Ast = 16 x 506.7.
    const double ast = 16 * 506.7, p0 = 0.85 * 30 * (360000 - ast) + 400 * ast;
    EXPECT_NEAR(Vertex(design, 0, 0).P, 0.65 * p0, 1e-6 * p0);
}

TEST_F(Tool3DPM, RefusesWhatItCannotConvert) {
    _QOR_3DPM_DATA out;
    EXPECT_FALSE(tool.Get_ConvertToPMTool(0, surf, out));
    EXPECT_FALSE(tool.Get_ConvertToPMTool(3, surf, out));
    _QOR_RC_3DPM bad = surf;
    bad.valid = false;
    EXPECT_FALSE(tool.Get_ConvertToPMTool(1, bad, out));
    bad = surf;
    bad.curves[3].points[4].Pn = kNaN;
    EXPECT_FALSE(tool.Get_ConvertToPMTool(1, bad, out));
    bad = surf;
    bad.curves[3].points.SetSize(24);
    EXPECT_FALSE(tool.Get_ConvertToPMTool(1, bad, out));
    bad = surf;
    std::swap(bad.curves[3].angle, bad.curves[4].angle);  // angles out of order
    EXPECT_FALSE(tool.Get_ConvertToPMTool(1, bad, out));
    bad = surf;
    bad.curves.SetSize(2);
    EXPECT_FALSE(tool.Get_ConvertToPMTool(1, bad, out));
    EXPECT_EQ(out.polys.GetSize(), 0);
    EXPECT_EQ(out.form, 0);
}

// Every vertex of the grid taken as the load returns itself, inside; a
// little beyond it is outside with the same strength, a little short inside.
TEST_F(Tool3DPM, LoadOnTheSurfaceReturnsItself) {
    for (const _QOR_3DPM_DATA* d : {&design, &nominal})
        for (int64_t i = 0; i < 50; i += 3)
            for (int64_t j = 1; j < 24; j += 2) {
                const _QOR_PMCV_DATA_UNIT& v = Vertex(*d, i, j);
                SCOPED_TRACE(::testing::Message() << "curve " << i << " point " << j);
                const Hit h = Cross(*d, v.P, v.Mx, v.My);
                ASSERT_TRUE(h.ok);
                const double scale = std::fabs(v.P) + std::hypot(v.Mx, v.My) / 300;
                EXPECT_NEAR(h.pn, v.P, 1e-9 * scale);
                EXPECT_NEAR(h.mnx, v.Mx, 1e-9 * scale * 300);
                EXPECT_NEAR(h.mny, v.My, 1e-9 * scale * 300);
                EXPECT_NEAR(h.c, v.c, 1e-6 * v.c);
                EXPECT_NEAR(h.phi, v.phi, 1e-9);
                EXPECT_TRUE(h.inside);
                const Hit out = Cross(*d, 1.0001 * v.P, 1.0001 * v.Mx, 1.0001 * v.My);
                EXPECT_FALSE(out.inside);
                EXPECT_NEAR(out.pn, h.pn, 1e-9 * scale);
                EXPECT_TRUE(Cross(*d, 0.9999 * v.P, 0.9999 * v.Mx, 0.9999 * v.My).inside);
            }
}

// Points inside a face and along a curve (the seam between two bands).
TEST_F(Tool3DPM, LoadOnAFaceAndOnASeam) {
    for (int64_t i : {0, 11, 30, 49}) {
        const int64_t k = (i + 1) % 50;
        for (int64_t j : {2, 9, 15, 21}) {
            const _QOR_PMCV_DATA_UNIT &va = Vertex(design, i, j), &ve = Vertex(design, i, j + 1);
            const std::array<double, 3> a = Load(va), b = Load(Vertex(design, k, j + 1)), e = Load(ve);
            double face[3], seam[3];
            for (int q = 0; q < 3; ++q) {
                face[q] = 0.5 * a[q] + 0.3 * b[q] + 0.2 * e[q];  // in the triangle a, b, e of the band
                seam[q] = 0.35 * a[q] + 0.65 * e[q];             // on curve i between points j and j + 1
            }
            for (const double* ld : {face, seam}) {
                const Hit h = Cross(design, ld[0], ld[1], ld[2]);
                ASSERT_TRUE(h.ok);
                const double s = std::fabs(ld[0]) + std::hypot(ld[1], ld[2]) / 300;
                EXPECT_NEAR(h.pn, ld[0], 1e-9 * s);
                EXPECT_NEAR(h.mnx, ld[1], 1e-9 * s * 300);
                EXPECT_TRUE(h.inside);
            }
            const Hit h = Cross(design, seam[0], seam[1], seam[2]);
            EXPECT_NEAR(h.angle, design.polys[i].angle, 1e-9);
            EXPECT_NEAR(h.c, 0.35 * va.c + 0.65 * ve.c, 1e-6 * va.c);
        }
    }
}

TEST_F(Tool3DPM, PureAxialLoads) {
    // Symmetric bars: every curve starts at (phi P0, 0, 0) and ends at
    // (0.85 x -fy Ast, 0, 0).
    const double top = Vertex(design, 0, 0).P, bottom = Vertex(design, 0, 24).P;
    EXPECT_NEAR(bottom, -0.85 * 400 * 16 * 506.7, 1e-6);
    Hit h = Cross(design, 1.0e6, 0, 0);
    ASSERT_TRUE(h.ok);
    EXPECT_NEAR(h.pn, top, 1e-9 * top);
    EXPECT_NEAR(h.mnx, 0, 1e-9);
    EXPECT_TRUE(h.inside);
    EXPECT_FALSE(Cross(design, 1.01 * top, 0, 0).inside);
    h = Cross(design, -1.0e6, 0, 0);
    ASSERT_TRUE(h.ok);
    EXPECT_NEAR(h.pn, bottom, 1e-9 * -bottom);
    EXPECT_TRUE(h.inside);
    EXPECT_FALSE(Cross(design, 1.01 * bottom, 0, 0).inside);
}

// The section's symmetry: moment about x alone is read at theta = 0, about
// y alone near pi / 2 (90 degrees), with the same strength.
TEST_F(Tool3DPM, DirectionsOfTheCrossing) {
    const Hit hx = Cross(design, 2.0e6, 4.0e8, 0);
    const Hit hy = Cross(design, 2.0e6, 0, 4.0e8);
    ASSERT_TRUE(hx.ok && hy.ok);
    EXPECT_NEAR(CDgnCalcBase_3DPM_Tool::Get_RotationGlobalAngle(hx.angle), 0.0, 1e-6);
    EXPECT_EQ(hx.dir, 0);
    EXPECT_NEAR(CDgnCalcBase_3DPM_Tool::Get_RotationGlobalAngle(hy.angle), 90.0, 3.6);  // half a step
    EXPECT_TRUE(hy.dir == 12 || hy.dir == 13);
    // Between two curves the faces are chords of the surface: a little
    // short of the exact strength, never beyond it.
    EXPECT_NEAR(hy.pn, hx.pn, 1e-2 * hx.pn);
    EXPECT_LE(hy.pn, hx.pn);
    EXPECT_NEAR(hy.mny, hx.mnx, 1e-2 * hx.mnx);
    // Compression at -y (theta = pi) for a negative Mx.
    const Hit hm = Cross(design, 2.0e6, -4.0e8, 0);
    EXPECT_NEAR(hm.angle, kPi, 1e-6);
    EXPECT_EQ(hm.dir, 25);
}

// The same triangulation as the engine's own crossing: the nominal form
// gives the engine's strength on rays in every direction.
TEST_F(Tool3DPM, AgreesWithTheEngineCrossing) {
    for (int k = 0; k < 24; ++k) {
        const double a = 0.37 + 2 * kPi * k / 24, p = 4.0e6 * std::sin(1.3 * k) + 1.0e6;
        const double mx = 3.0e8 * std::cos(a), my = 3.0e8 * std::sin(a);
        eng.Set_PMForce(p, mx, my);
        double phi, phiPn, phiMnx, phiMny, ratio;
        _QOR_RC_PM curve;
        _QOR_RC_COL_SECT_CHK s1, s2;
        ASSERT_TRUE(eng.Check_PnMn_Gen(surf, phi, phiPn, phiMnx, phiMny, ratio, curve, s1, &s2, false));
        const Hit h = Cross(nominal, p, mx, my);
        ASSERT_TRUE(h.ok);
        EXPECT_NEAR(h.pn, s2.Pn, 1e-7 * std::fabs(s2.Pn) + 1e-3);
        EXPECT_NEAR(h.mnx, s2.Mnx, 1e-7 * std::fabs(s2.Mnx) + 1e-3);
        EXPECT_NEAR(h.angle, s2.angle, 1e-7);
        EXPECT_EQ(h.inside, ratio <= 1.0);
    }
}

TEST_F(Tool3DPM, CurveOfADirection) {
    _QOR_PMCV_DATA_POLY poly;
    _QOR_PMCV_DATA_UNIT bal;
    ASSERT_TRUE(tool.Get_PmcvDataToDirID(design, 7, design.polys[7].angle, poly, bal));
    ASSERT_EQ(poly.points.GetSize(), 25);
    const _QOR_PMCV_DATA_UNIT &got = poly.points[10], &want = Vertex(design, 7, 10);
    EXPECT_TRUE(got.P == want.P && got.Mx == want.Mx && got.My == want.My && got.c == want.c && got.phi == want.phi &&
                got.M == want.M);
    EXPECT_EQ(bal.Mx, design.polys[7].balance.Mx);
    EXPECT_EQ(poly.points[0].P, Vertex(design, 0, 0).P);  // P0 first
    // A quarter of the way to the next curve: the blend point by point.
    const double a = design.polys[7].angle + 0.25 * (design.polys[8].angle - design.polys[7].angle);
    ASSERT_TRUE(tool.Get_PmcvDataToDirID(design, 7, a, poly, bal));
    EXPECT_NEAR(poly.points[10].Mx, 0.75 * Vertex(design, 7, 10).Mx + 0.25 * Vertex(design, 8, 10).Mx, 1e-3);
    EXPECT_NEAR(bal.My, 0.75 * design.polys[7].balance.My + 0.25 * design.polys[8].balance.My, 1e-3);
    // The last band closes the turn: just short of 2 pi is the first curve.
    ASSERT_TRUE(tool.Get_PmcvDataToDirID(design, 49, 2 * kPi - 1e-9, poly, bal));
    EXPECT_EQ(poly.points[10].Mx, Vertex(design, 0, 10).Mx);
    EXPECT_FALSE(tool.Get_PmcvDataToDirID(design, 50, 0.0, poly, bal));
    EXPECT_FALSE(tool.Get_PmcvDataToDirID(design, -1, 0.0, poly, bal));
    EXPECT_FALSE(tool.Get_PmcvDataToDirID(design, 0, kNaN, poly, bal));
    EXPECT_EQ(poly.points.GetSize(), 0);
}

TEST_F(Tool3DPM, AnswersFalseForWhatItCannotWalk) {
    _QOR_3DPM_DATA empty;
    EXPECT_FALSE(Cross(empty, 1e6, 1e8, 0).ok);
    _QOR_3DPM_DATA unconverted = design;
    unconverted.form = 0;
    EXPECT_FALSE(Cross(unconverted, 1e6, 1e8, 0).ok);
    const Hit zero = Cross(design, 0, 0, 0);
    EXPECT_FALSE(zero.ok);
    EXPECT_EQ(zero.pn, 0);
    EXPECT_FALSE(zero.inside);
    EXPECT_FALSE(Cross(design, 0.05, 0.05, 0).ok);  // within the zero-load tolerance 0.1
    EXPECT_TRUE(Cross(design, 0.5, 0, 0).ok);
    EXPECT_FALSE(Cross(design, kNaN, 1e8, 0).ok);
    EXPECT_FALSE(Cross(design, 1e6, std::numeric_limits<double>::infinity(), 0).ok);
    _QOR_3DPM_DATA broken = design;
    broken.polys[5].points.SetSize(3);
    EXPECT_FALSE(Cross(broken, 1e6, 1e8, 0).ok);
}

TEST(Tool3DPMAngles, DegreesInOneTurnAndTolerances) {
    EXPECT_DOUBLE_EQ(CDgnCalcBase_3DPM_Tool::Get_RotationGlobalAngle(kPi / 2), 90.0);
    EXPECT_DOUBLE_EQ(CDgnCalcBase_3DPM_Tool::Get_RotationGlobalAngle(-kPi / 2), 270.0);
    EXPECT_DOUBLE_EQ(CDgnCalcBase_3DPM_Tool::Get_RotationGlobalAngle(2 * kPi), 0.0);
    EXPECT_DOUBLE_EQ(CDgnCalcBase_3DPM_Tool::Get_RotationGlobalAngle(kNaN), 0.0);
    CDgnCalcBase_3DPM_Tool t;
    t.Set_Tolerance(1.0, -1.0, kNaN);
    EXPECT_EQ(t.Get_Tolerance(1), 1.0);
    EXPECT_EQ(t.Get_Tolerance(2), 0.01);
    EXPECT_EQ(t.Get_Tolerance(3), 0.01);
    EXPECT_EQ(t.Get_Tolerance(0), 0.0);
}

// An L section with three bars: no symmetry, the curves' common end points
// carry the bars' moment, so a pure axial ray passes beside them.
TEST(Tool3DPMUnsymmetric, LoadsOnTheSurfaceAndAxialRays) {
    CDgnCalcBase_RC_Column_Base_USD_LSD eng{dgn_ids::DGNCODE_KCI_USD12};
    ASSERT_TRUE(eng.Set_GenSection(Shape(u"L", {600, 600, 200, 200}),
                                   Bars({{50, 50, 500}, {550, 50, 500}, {50, 550, 500}}), 30, 400, 200000));
    _QOR_RC_3DPM surf;
    ASSERT_TRUE(eng.Get_3DPMCurveData_Gen(0.0, surf));
    CDgnCalcBase_3DPM_Tool tool;
    _QOR_3DPM_DATA d;
    ASSERT_TRUE(tool.Get_ConvertToPMTool(1, surf, d));
    ASSERT_GT(std::hypot(d.polys[0].points[0].Mx, d.polys[0].points[0].My), 1e3);
    double pn, mnx, mny, c, ang;
    bool in;
    int32_t dir;
    for (int64_t i = 0; i < 50; i += 7)
        for (int64_t j = 1; j < 24; j += 4) {
            const _QOR_PMCV_DATA_UNIT& v = d.polys[i].points[j];
            ASSERT_TRUE(tool.Get_PmcvUnitAt3DPmcvData(d, v.P, v.Mx, v.My, pn, mnx, mny, c, in, dir, ang));
            const double s = std::fabs(v.P) + std::hypot(v.Mx, v.My) / 300;
            EXPECT_NEAR(pn, v.P, 1e-9 * s);
            EXPECT_NEAR(mny, v.My, 1e-9 * s * 300);
            EXPECT_TRUE(in);
        }
    for (double p : {1.0e6, -1.0e5}) {
        ASSERT_TRUE(tool.Get_PmcvUnitAt3DPmcvData(d, p, 0, 0, pn, mnx, mny, c, in, dir, ang));
        EXPECT_TRUE(in);
        EXPECT_EQ(mnx, 0.0);
        EXPECT_EQ(mny, 0.0);
        // Beside the pure-compression and pure-tension ends, never beyond them.
        EXPECT_LT(std::fabs(pn), std::fabs(p > 0 ? d.polys[0].points[0].P : d.polys[0].points[24].P));
        EXPECT_GT(std::fabs(pn), std::fabs(p));
    }
}
