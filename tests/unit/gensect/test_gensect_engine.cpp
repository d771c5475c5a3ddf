// The general-section engine against hand calculations: an L-shaped and a
// hollow section, the parabola-rectangle against a fine strip sum, the
// surface's symmetry and the ray crossings.
#include <numbers>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "records/dgn_ids.h"
#include "tests/unit/gensect/gensect_fixture.h"

using namespace gsec_test;
namespace rc = dgn::calcbase::rc;

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kFck = 30, kFy = 400, kEs = 200000;
const int32_t kCode = dgn_ids::DGNCODE_KCI_USD12;

double Bisect(const std::function<double(double)>& f, double lo, double hi) {
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        if ((f(mid) > 0) == (f(hi) > 0)) hi = mid;
        else lo = mid;
    }
    return (lo + hi) / 2;
}

double Fs(double c, double depth) { return std::clamp(0.003 * (c - depth) / c * kEs, -kFy, kFy); }
// A bar inside the block (depth below a = beta1 c) displaces the block's
// 0.85 fck: its net stress.
double FsNet(double c, double depth, double a) { return Fs(c, depth) - (depth < a ? 0.85 * kFck : 0.0); }

// L: legs 600 long and 200 thick, corner at the origin; three bars of 500 mm2
// at (50, 50), (550, 50), (50, 550). Area 200000, centroid (220, 220).
struct LSection : ::testing::Test {
    CDgnCalcBase_RC_Column_Base_USD_LSD eng{kCode};
    const double b1 = rc::Beta1(kCode, kFck);
    void SetUp() override {
        ASSERT_TRUE(eng.Set_GenSection(Shape(u"L", {600, 600, 200, 200}),
                                       Bars({{50, 50, 500}, {550, 50, 500}, {50, 550, 500}}), kFck, kFy, kEs));
    }
    // Compression at the top (theta = 0): the block in the vertical leg while
    // a <= 400, then the whole width 600 below y = 200.
    void Concrete(double c, double& cc, double& mx, double& my) const {
        const double a = std::min(b1 * c, 600.0), s = 0.85 * kFck;
        const double a1 = std::min(a, 400.0), a2 = std::max(a - 400.0, 0.0);
        const double f1 = s * 200 * a1, f2 = s * 600 * a2;
        cc = f1 + f2;
        mx = f1 * (600 - a1 / 2 - 220) + f2 * (200 - a2 / 2 - 220);
        my = f1 * (100 - 220) + f2 * (300 - 220);
    }
    void Hand(double c, double& p, double& mx, double& my) const {
        double cc, cmx, cmy;
        Concrete(c, cc, cmx, cmy);
        const double a = std::min(b1 * c, 600.0);
        const double f1 = 500 * FsNet(c, 550, a), f2 = 500 * FsNet(c, 550, a), f3 = 500 * FsNet(c, 50, a);
        p = cc + f1 + f2 + f3;
        mx = cmx + (f1 + f2) * (50 - 220) + f3 * (550 - 220);
        my = cmy + f1 * (50 - 220) + f2 * (550 - 220) + f3 * (50 - 220);
    }
};
}  // namespace

TEST_F(LSection, PropertiesOfThePolygon) {
    CDgnBase_Tool tool;
    CArray<DGN_GSEC_POLYGON> outer, inner;
    double d[8] = {600, 600, 200, 200};
    ASSERT_TRUE(tool.Get_SectionPolygonData(u"L", d, outer, inner, 0, 0, 0, false, 1));
    double a, cx, cy, ixx, iyy, ixy;
    ASSERT_TRUE(tool.Calc_SectGeneral(outer[0].vertices, inner, a, cx, cy, ixx, iyy, ixy));
    EXPECT_NEAR(a, 200000, 1e-6);
    EXPECT_NEAR(cx, 220, 1e-9);
    EXPECT_NEAR(cy, 220, 1e-9);
    // Ixx: 600 x 200 about y = 100 and 200 x 400 about y = 400, moved to 220.
    const double ixxHand =
        600 * 200.0 * 200 * 200 / 12 + 120000 * 120.0 * 120 + 200 * 400.0 * 400 * 400 / 12 + 80000 * 180.0 * 180;
    EXPECT_NEAR(ixx, ixxHand, 1e-6 * ixxHand);
    EXPECT_NEAR(iyy, ixxHand, 1e-6 * ixxHand);
    // Ixy: 120000 (300 - 220)(100 - 220) + 80000 (100 - 220)(400 - 220).
    EXPECT_NEAR(ixy, 120000 * 80.0 * -120 + 80000 * -120.0 * 180, 1e-3);
    EXPECT_EQ(eng.Get_GenAg(), 200000);
    EXPECT_EQ(eng.Get_RbarFixDgnArea(), 1500);
}

TEST_F(LSection, UniaxialPointsByHand) {
    _QOR_RC_PM curve;
    _QOR_RC_COL_SECT_CHK bal, comp;
    ASSERT_TRUE(eng.Get_PMCurve_Gen(0.0, curve, bal, comp, 0.0, true));
    // Pure compression: 0.85 fck (Ag - Ast) + fy Ast, with the bars' excess
    // force (fy - 0.85 fck) As acting about the centroid.
    const double p0 = 0.85 * kFck * (200000 - 1500) + kFy * 1500;
    const double m0 = (kFy - 0.85 * kFck) * 500 * (-170 - 170 + 330);
    EXPECT_NEAR(curve.P0, p0, 1e-9 * p0);
    EXPECT_NEAR(curve.points[0].Pn, p0, 1e-9 * p0);
    EXPECT_NEAR(curve.points[0].Mnx, m0, 1e-6);
    EXPECT_NEAR(comp.Pn, p0, 1e-9 * p0);
    // Pure tension: -fy Ast, the bars' moment about the centroid.
    EXPECT_NEAR(curve.points[24].Pn, -kFy * 1500, 1e-9);
    EXPECT_NEAR(curve.points[24].Mnx, -kFy * 500 * (-170 - 170 + 330), 1e-6);
    // Balanced: deepest bar 550 below the top: cb = 0.003 / 0.005 x 550.
    const double cb = 330;
    EXPECT_NEAR(curve.cb, cb, 1e-9);
    double p, mx, my;
    Hand(cb, p, mx, my);
    EXPECT_NEAR(bal.Pn, p, 1e-9 * p0);
    EXPECT_NEAR(bal.Mnx, mx, 1e-9 * std::fabs(mx));
    EXPECT_NEAR(bal.Mny, my, 1e-9 * std::fabs(my));
    EXPECT_NEAR(curve.Pb, p, 1e-9 * p0);
    // The deepest bars just at yield: net tensile strain fy / Es.
    EXPECT_NEAR(bal.epsT, 0.002, 1e-12);
    // Pure bending: the depth where P = 0 by hand, and the state there.
    const double c0 = Bisect(
        [&](double c) {
            double pp, a, b;
            Hand(c, pp, a, b);
            return pp;
        },
        1.0, 600.0);
    Hand(c0, p, mx, my);
    _QOR_RC_COL_SECT_CHK st;
    ASSERT_TRUE(eng.Calc_PnMn_Gen(c0, 0.0, 0.0, st, true));
    EXPECT_NEAR(st.Pn, 0.0, 1e-6 * p0);
    EXPECT_NEAR(st.Mnx, mx, 1e-9 * std::fabs(mx));
    EXPECT_NEAR(st.Mny, my, 1e-9 * std::fabs(my));
    EXPECT_EQ(st.bars.GetSize(), 3);
    // Every curve point at theta = 0 matches the hand sum at its depth.
    for (int j = 1; j < 24; ++j) {
        Hand(curve.points[j].c, p, mx, my);
        EXPECT_NEAR(curve.points[j].Pn, p, 1e-9 * p0) << j;
        EXPECT_NEAR(curve.points[j].Mnx, mx, 1e-6 * std::fabs(m0) + 1e-9 * std::fabs(mx)) << j;
    }
}

TEST_F(LSection, MirrorSymmetryAboutTheDiagonal) {
    // The L and its bars are symmetric about y = x: the state at angle theta
    // mirrors the state at pi/2 - theta with Mnx and Mny exchanged.
    for (double th : {0.0, 0.3, kPi / 4, 2.0}) {
        for (double c : {80.0, 250.0, 500.0}) {
            _QOR_RC_COL_SECT_CHK a, b;
            ASSERT_TRUE(eng.Calc_PnMn_Gen(c, th, 0.0, a, false));
            ASSERT_TRUE(eng.Calc_PnMn_Gen(c, kPi / 2 - th, 0.0, b, false));
            EXPECT_NEAR(a.Pn, b.Pn, 1e-6 * std::fabs(a.Pn) + 1e-3);
            EXPECT_NEAR(a.Mnx, b.Mny, 1e-6 * std::fabs(a.Mnx) + 1e-3);
            EXPECT_NEAR(a.Mny, b.Mnx, 1e-6 * std::fabs(a.Mny) + 1e-3);
        }
    }
}

TEST_F(LSection, RayCrossingLandsOnTheSurfaceWithRatioOne) {
    _QOR_RC_3DPM data;
    ASSERT_TRUE(eng.Get_3DPMCurveData_Gen(0.0, data));
    ASSERT_EQ(data.curves.GetSize(), 50);
    ASSERT_EQ(data.curves[0].points.GetSize(), 25);
    struct Load {
        double p, mx, my;
    };
    for (const Load& l : {Load{1.0e6, 1.0e8, -5.0e7}, Load{-2.0e5, -3.0e7, 8.0e7}, Load{3.0e6, 0, 0}}) {
        eng.Set_PMForce(l.p, l.mx, l.my);
        double phi, ppn, pmx, pmy, ratio;
        _QOR_RC_PM curve;
        _QOR_RC_COL_SECT_CHK s1, s2;
        ASSERT_TRUE(eng.Check_PnMn_Gen(data, phi, ppn, pmx, pmy, ratio, curve, s1, &s2, false));
        const double pn = s2.Pn, mnx = s2.Mnx, mny = s2.Mny;
        // The strength lies on the load's ray.
        EXPECT_NEAR(pn * ratio, l.p, 1e-9 * std::fabs(l.p) + 1e-3);
        EXPECT_NEAR(mnx * ratio, l.mx, 1e-9 * std::fabs(l.mx) + 1e-3);
        EXPECT_NEAR(phi * pn, ppn, 1e-9 * std::fabs(ppn) + 1e-6);
        EXPECT_GE(phi, 0.65 - 1e-12);
        EXPECT_LE(phi, 0.85 + 1e-12);
        // The strength point taken as the load lies on the surface: ratio 1.
        eng.Set_PMForce(pn, mnx, mny);
        double phi2, ppn2, pmx2, pmy2, ratio2;
        ASSERT_TRUE(eng.Check_PnMn_Gen(data, phi2, ppn2, pmx2, pmy2, ratio2, curve, s1, &s2, false));
        EXPECT_NEAR(ratio2, 1.0, 1e-9);
        EXPECT_NEAR(s2.Pn, pn, 1e-9 * std::fabs(pn) + 1e-3);
        EXPECT_NEAR(s2.Mnx, mnx, 1e-9 * std::fabs(mnx) + 1e-3);
        EXPECT_NEAR(s2.Mny, mny, 1e-9 * std::fabs(mny) + 1e-3);
    }
    // The exact state at the crossing's depth and angle is near the
    // surface's (a faceted surface between exact points).
    eng.Set_PMForce(1.0e6, 1.0e8, -5.0e7);
    double phi, ppn, pmx, pmy, ratio;
    _QOR_RC_PM curve;
    _QOR_RC_COL_SECT_CHK s1, s2;
    ASSERT_TRUE(eng.Check_PnMn_Gen(data, phi, ppn, pmx, pmy, ratio, curve, s1, &s2, true));
    EXPECT_NEAR(s1.Pn, s2.Pn, 0.03 * data.p0);
    EXPECT_EQ(curve.points.GetSize(), 25);
    // A zero load crosses nothing.
    eng.Set_PMForce(0.0, 0.0, 0.0);
    EXPECT_FALSE(eng.Check_PnMn_Gen(data, phi, ppn, pmx, pmy, ratio, curve, s1, &s2, false));
    EXPECT_EQ(ratio, 0.0);
    EXPECT_EQ(ppn, 0.0);
}

TEST_F(LSection, TwoDimensionalCrossingOfACurve) {
    _QOR_RC_PM curve;
    _QOR_RC_COL_SECT_CHK bal, comp;
    ASSERT_TRUE(eng.Get_PMCurve_Gen(0.0, curve, bal, comp, 0.0, true));
    // Load on the ray through point 8 at half its size: the crossing is point 8.
    const _QOR_RC_PM_UNIT& u = curve.points[8];
    double pn, mnx, mny, phi, t, c1, c2;
    ASSERT_TRUE(eng.Get_CrossPmcvUnitAtArPmcvUnit(u.Pn / 2, u.Mnx / 2, u.Mny / 2, pn, mnx, mny, phi, t, c1, c2,
                                                  curve.points, 0.0));
    EXPECT_NEAR(pn, u.Pn, 1e-9 * std::fabs(u.Pn));
    EXPECT_NEAR(mnx, u.Mnx, 1e-9 * std::fabs(u.Mnx));
    EXPECT_NEAR(phi, u.phi, 1e-9);
    EXPECT_TRUE((std::fabs(c1 - u.c) < 1e-9 && t < 1e-9) || (std::fabs(c2 - u.c) < 1e-9 && t > 1 - 1e-9));
    // The state between the bracketing depths interpolates linearly.
    _QOR_RC_COL_SECT_CHK a, b, m;
    ASSERT_TRUE(eng.Calc_PnMn_Gen(200, 0.0, 0.0, a, true));
    ASSERT_TRUE(eng.Calc_PnMn_Gen(300, 0.0, 0.0, b, true));
    CDgnCalcBase_RC_Column_Base_USD_LSD::Interpolate_Res(0.25, m, a, b);
    EXPECT_NEAR(m.c, 225, 1e-12);
    EXPECT_NEAR(m.Pn, 0.75 * a.Pn + 0.25 * b.Pn, 1e-6);
    for (double _QOR_RC_COL_SECT_CHK::*v : {&_QOR_RC_COL_SECT_CHK::epsT, &_QOR_RC_COL_SECT_CHK::Cc,
                                            &_QOR_RC_COL_SECT_CHK::Ac, &_QOR_RC_COL_SECT_CHK::barDepth})
        EXPECT_NEAR(m.*v, 0.75 * a.*v + 0.25 * b.*v, 1e-9 * std::fabs(a.*v) + 1e-12);
    EXPECT_EQ(m.bars.GetSize(), 3);
    // phi Pn,max: tied 0.65 x 0.80 x P0.
    EXPECT_NEAR(eng.Get_PhiPnmax(curve, true), 0.65 * 0.8 * curve.P0, 1e-6);
}

namespace {
// Box 600 x 600 with walls 150 (opening 300 x 300); eight bars of 800 mm2 at
// the corners and mid-sides 70 mm in.
struct Hollow : ::testing::Test {
    CDgnCalcBase_RC_Column_Base_USD_LSD eng{kCode};
    const double b1 = rc::Beta1(kCode, kFck);
    void SetUp() override {
        std::vector<XYA> bars;
        for (double x : {-230.0, 0.0, 230.0})
            for (double y : {-230.0, 0.0, 230.0})
                if (x != 0.0 || y != 0.0) bars.push_back({x, y, 800});
        ASSERT_TRUE(eng.Set_GenSection(Shape(u"B", {600, 600, 150, 150}), Bars(bars), kFck, kFy, kEs));
    }
    // theta = 0: the top flange 600 x 150, then the two webs 150 wide, then
    // the bottom flange.
    void Hand(double c, double& p, double& mx) const {
        const double a = std::min(b1 * c, 600.0), s = 0.85 * kFck;
        const double a1 = std::min(a, 150.0), a2 = std::clamp(a - 150.0, 0.0, 300.0), a3 = std::max(a - 450.0, 0.0);
        const double f1 = s * 600 * a1, f2 = s * 300 * a2, f3 = s * 600 * a3;
        p = f1 + f2 + f3;
        mx = f1 * (300 - a1 / 2) + f2 * (150 - a2 / 2) + f3 * (-150 - a3 / 2);
        for (double y : {230.0, 0.0, -230.0}) {
            const double n = y == 0.0 ? 2 : 3;
            const double f = n * 800 * FsNet(c, 300 - y, a);
            p += f;
            mx += f * y;
        }
    }
};
}  // namespace

TEST_F(Hollow, UniaxialPointsByHand) {
    _QOR_RC_PM curve;
    _QOR_RC_COL_SECT_CHK bal, comp;
    ASSERT_TRUE(eng.Get_PMCurve_Gen(0.0, curve, bal, comp, 0.0, true));
    EXPECT_NEAR(eng.Get_GenAg(), 270000, 1e-6);
    const double p0 = 0.85 * kFck * (270000 - 6400) + kFy * 6400;
    EXPECT_NEAR(curve.points[0].Pn, p0, 1e-9 * p0);
    EXPECT_NEAR(curve.points[0].Mn, 0.0, 1e-3);
    EXPECT_NEAR(curve.points[24].Pn, -kFy * 6400, 1e-6);
    EXPECT_NEAR(curve.points[24].Mn, 0.0, 1e-3);
    // Balanced: cb = 0.6 x 530 = 318, a = beta1 cb reaches into the webs.
    EXPECT_NEAR(curve.cb, 318, 1e-9);
    double p, mx;
    Hand(318, p, mx);
    ASSERT_GT(b1 * 318, 150.0);
    EXPECT_NEAR(bal.Pn, p, 1e-9 * p0);
    EXPECT_NEAR(bal.Mnx, mx, 1e-9 * mx);
    EXPECT_NEAR(bal.Mny, 0.0, 1e-3);
    // The compressed area: the flange and two web strips.
    EXPECT_NEAR(bal.Ac, 600 * 150 + 300 * (b1 * 318 - 150), 1e-6);
    // Pure bending by hand.
    const double c0 = Bisect(
        [&](double c) {
            double pp, m;
            Hand(c, pp, m);
            return pp;
        },
        1.0, 700.0);
    Hand(c0, p, mx);
    _QOR_RC_COL_SECT_CHK st;
    ASSERT_TRUE(eng.Calc_PnMn_Gen(c0, 0.0, 0.0, st, false));
    EXPECT_NEAR(st.Pn, 0.0, 1e-6 * p0);
    EXPECT_NEAR(st.Mnx, mx, 1e-9 * mx);
}

TEST_F(Hollow, SurfaceIsSymmetric) {
    _QOR_RC_3DPM data;
    ASSERT_TRUE(eng.Get_3DPMCurveData_Gen(0.0, data));
    // Doubly symmetric: the curve at theta + pi is the curve at theta with the
    // moments negated; at pi/2 - theta with the moments exchanged.
    for (int i = 0; i < 25; ++i)
        for (int j = 0; j < 25; ++j) {
            const _QOR_RC_PM_UNIT& a = data.curves[i].points[j];
            const _QOR_RC_PM_UNIT& b = data.curves[i + 25].points[j];
            EXPECT_NEAR(a.Pn, b.Pn, 1e-6 * data.p0);
            EXPECT_NEAR(a.Mnx, -b.Mnx, 1e-6 * std::fabs(a.Mn) + 1e-3);
            EXPECT_NEAR(a.Mny, -b.Mny, 1e-6 * std::fabs(a.Mn) + 1e-3);
        }
    _QOR_RC_COL_SECT_CHK a, b;
    ASSERT_TRUE(eng.Calc_PnMn_Gen(300, 0.4, 0.0, a, false));
    ASSERT_TRUE(eng.Calc_PnMn_Gen(300, kPi / 2 - 0.4, 0.0, b, false));
    EXPECT_NEAR(a.Pn, b.Pn, 1e-6 * std::fabs(a.Pn));
    EXPECT_NEAR(a.Mnx, b.Mny, 1e-6 * std::fabs(a.Mnx));
}

TEST(GenSectParabola, ClosedFormMatchesAFineStripSum) {
    // KDS 2021 parabola-rectangle (fck 60: exponent below 2) on the L at an
    // oblique angle, against a fine grid of the same curve.
    const int32_t code = dgn_ids::DGNCODE_KDS41_RC_2021;
    const double fck = 60;
    CDgnCalcBase_RC_Column_Base_USD_LSD eng(code);
    eng.SetTypeStressStrain(2);
    const auto poly = Shape(u"L", {600, 600, 200, 200});
    ASSERT_TRUE(eng.Set_GenSection(poly, Bars({}), fck, kFy, kEs));
    const rc::StressBlock m = rc::ConcreteModel(code, fck, 2);
    ASSERT_EQ(m.type, 1);
    ASSERT_LT(m.n, 2.0);
    const double th = 0.37, c = 260.0;
    _QOR_RC_COL_SECT_CHK st;
    ASSERT_TRUE(eng.Calc_PnMn_Gen(c, th, 0.0, st, false));
    // Strip sum: v = x sin + y cos about the centroid (220, 220).
    const double s = std::sin(th), co = std::cos(th);
    auto inside = [](double x, double y) { return x >= 0 && y >= 0 && x <= 600 && y <= 600 && (x <= 200 || y <= 200); };
    double vTop = -1e9;
    for (auto [x, y] : {std::pair{0.0, 600.0}, {200.0, 600.0}, {600.0, 200.0}, {600.0, 0.0}, {0.0, 0.0}})
        vTop = std::max(vTop, (x - 220) * s + (y - 220) * co);
    double P = 0, Mx = 0, My = 0;
    const int n = 1500;  // strips of 0.4 mm, the legs' edges on strip edges
    const double h = 600.0 / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x = (i + 0.5) * h, y = (j + 0.5) * h;
            if (!inside(x, y)) continue;
            const double v = (x - 220) * s + (y - 220) * co;
            // The edition's curve runs to its own ultimate strain (KDS 14 20
            // 20 (2021) Table 4.1-1: 0.0031 at 60 MPa), not to 0.003.
            const double eps = m.epsCu * (v - (vTop - c)) / c;
            const double sig = rc::ConcreteStress(m, fck, eps);
            P += sig * h * h;
            Mx += sig * h * h * (y - 220);
            My += sig * h * h * (x - 220);
        }
    EXPECT_NEAR(st.Pn, P, 2e-4 * P);
    EXPECT_NEAR(st.Mnx, Mx, 2e-4 * std::fabs(Mx));
    EXPECT_NEAR(st.Mny, My, 2e-4 * std::fabs(My));
}

TEST(GenSectInput, BadSectionsAndValuesAreRefused) {
    CDgnCalcBase_RC_Column_Base_USD_LSD eng(kCode);
    const double nan = std::nan("");
    const auto bars = Bars({{0, 0, 100}});
    EXPECT_FALSE(eng.Set_GenSection(Poly({{0, 0}, {1, 0}}), bars, kFck, kFy, kEs));
    EXPECT_FALSE(eng.Set_GenSection(Poly({{0, 0}, {1, 0}, {2, 0}}), bars, kFck, kFy, kEs));  // no area
    EXPECT_FALSE(eng.Set_GenSection(Poly({{0, 0}, {nan, 0}, {0, 1}}), bars, kFck, kFy, kEs));
    EXPECT_FALSE(eng.Set_GenSection(Shape(u"SB", {400, 400}), bars, nan, kFy, kEs));
    EXPECT_FALSE(eng.Set_GenSection(Shape(u"SB", {400, 400}), bars, kFck, 0.0, kEs));
    EXPECT_FALSE(eng.Set_GenSection(Shape(u"SB", {400, 400}), Bars({{0, 0, -5}}), kFck, kFy, kEs));
    EXPECT_FALSE(eng.IsGenType());
    _QOR_RC_COL_SECT_CHK st;
    _QOR_RC_3DPM data;
    EXPECT_FALSE(eng.Calc_PnMn_Gen(100, 0, 0, st, false));  // no section
    EXPECT_FALSE(eng.Get_3DPMCurveData_Gen(0.0, data));
    ASSERT_TRUE(eng.Set_GenSection(Shape(u"SB", {400, 400}), bars, kFck, kFy, kEs));
    EXPECT_FALSE(eng.Calc_PnMn_Gen(nan, 0, 0, st, false));
    EXPECT_FALSE(eng.Calc_PnMn_Gen(100, 0, -1.0, st, false));
    EXPECT_EQ(st.type, 1);
    EXPECT_FALSE(eng.Get_3DPMCurveData_Gen(std::numeric_limits<double>::infinity(), data));
    EXPECT_FALSE(data.valid);
    // An unknown design code gives no strengths.
    CDgnCalcBase_RC_Column_Base_USD_LSD unknown(999);
    ASSERT_TRUE(unknown.Set_GenSection(Shape(u"SB", {400, 400}), bars, kFck, kFy, kEs));
    EXPECT_FALSE(unknown.Get_3DPMCurveData_Gen(0.0, data));
    // Polygons of shapes that do not close.
    CDgnBase_Tool tool;
    CArray<DGN_GSEC_POLYGON> o, i;
    double box[8] = {600, 600, 300, 150};
    EXPECT_FALSE(tool.Get_SectionPolygonData(u"B", box, o, i, 0, 0, 0, false, 1));
    EXPECT_FALSE(tool.Get_SectionPolygonData(u"X", box, o, i, 0, 0, 0, false, 1));
    // A circle side count from outside is bounded (a huge one would hang).
    double circle[8] = {600};
    EXPECT_TRUE(tool.Get_SectionPolygonData(u"SR", circle, o, i, 1024, 0, 0, false, 1));
    EXPECT_FALSE(tool.Get_SectionPolygonData(u"SR", circle, o, i, 1300000000, 0, 0, false, 1));
}

TEST(GenSectDistributed, SteelPerLengthAddsToTheBars) {
    // Two bars each carrying 300 mm of distributed-bar length: x = 1 mm2/mm
    // adds 300 mm2 to each.
    CDgnCalcBase_RC_Column_Base_USD_LSD eng(kCode);
    ASSERT_TRUE(
        eng.Set_GenSection(Shape(u"SB", {400, 400}), Bars({{0, 140, 100, 300}, {0, -140, 100, 300}}), kFck, kFy, kEs));
    EXPECT_EQ(eng.Get_RbarLenDgn(), 600);
    EXPECT_EQ(eng.Get_RbarFixDgnArea(), 200);
    _QOR_RC_COL_SECT_CHK st;
    ASSERT_TRUE(eng.Calc_PnMn_Gen(-1, 0.0, 1.0, st, false));
    EXPECT_NEAR(st.Pn, 0.85 * kFck * (160000 - 800) + kFy * 800, 1e-6);
    _QOR_RC_3DPM data;
    ASSERT_TRUE(eng.Get_3DPMCurveData_Gen(1.0, data));
    EXPECT_NEAR(data.curves[7].points[24].Pn, -kFy * 800, 1e-6);
    EXPECT_EQ(data.x, 1.0);
}

TEST(GenSectRotate, RotatedSectionRecord) {
    const auto poly = Shape(u"SB", {600, 300});
    const auto bars = Bars({{100, 200, 500}});
    _QOR_RC_COL_ROTATE_SECT r;
    ASSERT_TRUE(CDgnCalcBase_Section_Tool::Get_RotateSectData(2, 0, 0, 4, 6, poly, bars, r, false));
    ASSERT_EQ(r.angles.GetSize(), 4);
    EXPECT_EQ(r.sliceCount, 6);
    // At pi/2 the compressed face is +x: v = x.
    EXPECT_NEAR(r.angles[1].vTop, 150, 1e-9);
    EXPECT_NEAR(r.angles[1].vBottom, -150, 1e-9);
    EXPECT_NEAR(r.angles[1].bars[0].v, 100, 1e-9);
    EXPECT_NEAR(r.angles[2].bars[0].v, -200, 1e-9);
    const auto moved = Bars({{-100, 0, 500}});
    ASSERT_TRUE(CDgnCalcBase_Section_Tool::Get_RotateSectData_RbarOnly(0, 0, moved, r));
    EXPECT_NEAR(r.angles[1].bars[0].v, -100, 1e-9);
    EXPECT_NEAR(r.angles[1].vTop, 150, 1e-9);
    _QOR_RC_COL_ROTATE_SECT empty;
    EXPECT_FALSE(CDgnCalcBase_Section_Tool::Get_RotateSectData_RbarOnly(0, 0, moved, empty));
    EXPECT_FALSE(CDgnCalcBase_Section_Tool::Get_RotateSectData(2, 0, 0, 0, 6, poly, bars, r, false));
}

TEST(GenSectCurve, AdjustKeepsPnFalling) {
    CArray<_QOR_RC_PM_UNIT> pts;
    for (double p : {100.0, 80.0, 81.0, 50.0, 50.5, -10.0}) {
        _QOR_RC_PM_UNIT u;
        u.Pn = p;
        pts.Add(u);
    }
    CDgnCalcBase_RC_Column_Base_USD_LSD::Adjust_PMCurve(pts);
    const double want[6] = {100, 80, 80, 50, 50, -10};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pts[i].Pn, want[i]);
}
