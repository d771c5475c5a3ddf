// Units, materials, section properties and math of the design base.
#include <gtest/gtest.h>

#include <cmath>

#include "host/dgnbase/dgn_math.h"
#include "host/dgnbase/dgn_matl.h"
#include "host/dgnbase/dgn_unit.h"
#include "host/dgnbase/dgnbase_tool.h"

namespace {

T_DGN_UNIT_INDEX Units(int32_t force, int32_t length) {
    T_DGN_UNIT_INDEX u;
    u.force = force;
    u.length = length;
    return u;
}

TEST(Units, DefaultSystemIsNewtonMillimetre) {
    const T_DGN_UNIT_INDEX u;
    EXPECT_EQ(u.force, dgn_unit::kForceN);
    EXPECT_EQ(u.length, dgn_unit::kLengthMm);
    EXPECT_EQ(u.heat, 0);
    EXPECT_EQ(u.temperature, 2);
    int32_t raw[6];
    std::memcpy(raw, &u, sizeof raw);
    EXPECT_EQ((std::vector<int32_t>(raw, raw + 6)), (std::vector<int32_t>{1, 1, 0, 2, 0, 0}));
}

TEST(Units, MetricFactorsAreExactPowersOfTen) {
    CDgnBaseUnit u;
    using namespace dgn_unit;
    const auto Nmm = Units(kForceN, kLengthMm), kNm = Units(kForceKN, kLengthM), Ncm = Units(kForceN, kLengthCm);
    struct Case {
        int kind;
        double factor;  // N, mm -> kN, m
    } cases[] = {{kLength, 1e3},    {kForce, 1e3},    {kMoment, 1e6},      {kArea, 1e6},
                 {kVolume, 1e9},    {kInertia, 1e12}, {kStress, 1e-3},     {kUnitWeight, 1e-6},
                 {kLineForce, 1.0}, {kNone, 1.0},     {kMemberLength, 1e3}};
    for (const Case& c : cases) {
        EXPECT_EQ(u.Change_Factor(Nmm, kNm, c.kind), c.factor) << c.kind;
        EXPECT_EQ(u.Change_Factor(kNm, Nmm, c.kind), 1.0 / c.factor) << c.kind;
    }
    EXPECT_EQ(u.Change_Factor(Nmm, Ncm, kArea), 100.0);
    // 25 MPa in kN/m2: 25 / 1e-3 = 25000.
    EXPECT_EQ(25.0 / u.Change_Factor(Nmm, kNm, kStress), 25000.0);
    EXPECT_EQ(u.Change_Factor(Nmm, Nmm, kMoment), 1.0);
}

TEST(Units, ImperialAndGravityUnits) {
    CDgnBaseUnit u;
    using namespace dgn_unit;
    const auto Nmm = Units(kForceN, kLengthMm), kipIn = Units(kForceKips, kLengthIn),
               tonfM = Units(kForceTonf, kLengthM);
    EXPECT_DOUBLE_EQ(u.Change_Factor(Nmm, kipIn, kLength), 25.4);
    EXPECT_DOUBLE_EQ(u.Change_Factor(Nmm, kipIn, kForce), 4448.2216152605);
    // 1 ksi = 6.894757 MPa: 65 ksi / factor(kip-in -> N-mm) = 448.2 MPa.
    EXPECT_NEAR(65.0 / u.Change_Factor(kipIn, Nmm, kStress), 448.159, 1e-3);
    EXPECT_NEAR(1.0 / u.Change_Factor(tonfM, Nmm, kMoment), 9806.65 * 1000.0, 1e-6);
    EXPECT_NEAR(u.ConvertSrcUnitData2TgtUnit(kCodeN, kCodeMm, kCodeKips, kCodeIn, kStress, 344.7379), 50.0, 1e-4);
    // Unknown kinds and indices leave values alone rather than scaling them.
    EXPECT_EQ(u.Change_Factor(Nmm, kipIn, 999), 1.0);
    EXPECT_EQ(u.Change_Factor(Units(17, 1), Nmm, kForce), 1.0);
}

TEST(Materials, ConcreteModulusByStandardAndGravity) {
    // KDS 14 20 10 4.3.3: 8500 (fck + 4)^(1/3) for fck 24.
    EXPECT_NEAR(CDgnMatlDB::Get_Ec(u"KDS 14 20 : 2021", u"C24"), 8500.0 * std::cbrt(28.0), 1e-9);
    EXPECT_NEAR(CDgnMatlDB::Get_Ec(u"KS", u"C50"), 8500.0 * std::cbrt(55.0), 1e-9);
    EXPECT_NEAR(CDgnMatlDB::Get_Ec(u"KCI-USD07", u"24"), 8500.0 * std::cbrt(32.0), 1e-9);
    EXPECT_NEAR(CDgnMatlDB::Get_Ec(u"KCI_USD03", u"C27"), 4700.0 * std::sqrt(27.0), 1e-9);
    EXPECT_NEAR(CDgnMatlDB::Get_Ec(u"KCI-USD03", u"C40"), 3300.0 * std::sqrt(40.0) + 7700.0, 1e-9);
    EXPECT_EQ(CDgnMatlDB::Get_Ec(u"ACI318", u"C24"), 0.0);
    EXPECT_EQ(CDgnMatlDB::Get_Ec(u"KS", u"C"), 0.0);
    EXPECT_EQ(CDgnMatlDB::Get_Wc(u"KS", u"C24"), 2.4e-5);
    EXPECT_EQ(CDgnMatlCommon::Get_g(), 9806.65);
}

TEST(Materials, LocalModelConcreteOfTheTables) {
    CDgnMatlDB db;
    ASSERT_TRUE(db.InitMatlDB());
    const CString code = CDgnMatlDB::GetMatlCodeName(2002);
    EXPECT_EQ(code, CString(u"KCI-2007"));
    EXPECT_TRUE(CDgnMatlDB::GetMatlCodeName(2001).IsEmpty());
    T_DGN_MATL_CONCRETE c;
    ASSERT_TRUE(db.GetConcreteMatlData(code, u"KCI-2007", u"C30", c, false));
    // KCI 2007 3.4.3: Ec = 8500 (30 + 8)^(1/3) = 28 576.8 MPa.
    EXPECT_NEAR(c.elasticity, 28576.8, 0.1);
    EXPECT_EQ(c.poisson, 0.167);
    EXPECT_EQ(c.thermal, 1.0e-5);
    EXPECT_EQ(c.weight, 2.4e-5);
    EXPECT_NEAR(c.mass, 2.4e-5 / 9806.65, 1e-20);
    EXPECT_EQ(c.fck, 30.0);
    // An unknown code name or a grade without strength finds nothing and clears the answer.
    EXPECT_FALSE(db.GetConcreteMatlData(u"ACI", u"KCI-2007", u"C30", c, false));
    EXPECT_EQ(c.elasticity, 0.0);
    EXPECT_FALSE(db.GetConcreteMatlData(code, u"KCI-2007", u"C", c, false));
    EXPECT_FALSE(db.GetConcreteMatlData(code, u"ACI318", u"C30", c, false));
}

TEST(Sections, RegularSectionsAgainstHandValues) {
    CDgnBase_Tool tool;
    DGN_SECT_STIFFNESS s;
    const double sb[] = {500, 300};
    ASSERT_TRUE(tool.Calc_SectRegular(u"SB", sb, s, u""));
    EXPECT_DOUBLE_EQ(s.area, 150000.0);
    EXPECT_DOUBLE_EQ(s.asy, 125000.0);
    EXPECT_DOUBLE_EQ(s.iyy, 300.0 * 500 * 500 * 500 / 12);
    EXPECT_DOUBLE_EQ(s.izz, 500.0 * 300 * 300 * 300 / 12);
    // Torsion of a rectangle, Roark: (16/3 - 3.36 s/l (1 - s^4/(12 l^4))) s^3 l, s = 150, l = 250.
    EXPECT_NEAR(s.ixx, (16.0 / 3 - 3.36 * 0.6 * (1 - std::pow(0.6, 4) / 12)) * std::pow(150.0, 3) * 250, 1e-3);
    const double sq[] = {100, 100};
    ASSERT_TRUE(tool.Calc_SectRegular(u"SB", sq, s, u""));
    EXPECT_DOUBLE_EQ(s.ixx, 2.25 * std::pow(50.0, 4));
    const double pipe[] = {500, 10};
    ASSERT_TRUE(tool.Calc_SectRegular(u"P", pipe, s, u""));
    EXPECT_NEAR(s.area, M_PI / 4 * (500.0 * 500 - 480.0 * 480), 1e-6);
    const double h[] = {400, 200, 8, 13};
    ASSERT_TRUE(tool.Calc_SectRegular(u"H", h, s, u""));
    EXPECT_DOUBLE_EQ(s.area, 2 * 200 * 13 + 374 * 8.0);  // 8192 mm2 without fillets
    EXPECT_NEAR(s.iyy, (200 * std::pow(400.0, 3) - 192 * std::pow(374.0, 3)) / 12, 1e-3);
    const double bad[] = {0, 300};
    s.area = 7;
    EXPECT_FALSE(tool.Calc_SectRegular(u"SB", bad, s, u""));
    EXPECT_FALSE(tool.Calc_SectRegular(u"sb", sb, s, u""));
    const double thick[] = {100, 60};
    EXPECT_FALSE(tool.Calc_SectRegular(u"P", thick, s, u""));
    EXPECT_EQ(s.area, 7.0) << "output untouched on failure";
}

TEST(MathFunc, DistancesCrossingsAndOffsets) {
    const T_POINT3D a(0, 0), b(10, 0);
    EXPECT_DOUBLE_EQ(CDgnMathFunc::mathDistanceToLine(a, b, T_POINT3D(5, 3)), 3.0);
    EXPECT_DOUBLE_EQ(CDgnMathFunc::mathDistanceToLine(a, b, T_POINT3D(13, 4)), 5.0);
    EXPECT_DOUBLE_EQ(CDgnMathFunc::mathDistanceToLine(a, b, T_POINT3D(13, 4), false), 4.0);
    EXPECT_TRUE(CDgnMathFunc::mathIsPointOfLine2D(a, b, T_POINT3D(4, 0), false));
    EXPECT_FALSE(CDgnMathFunc::mathIsPointOfLine2D(a, b, T_POINT3D(10, 0), false));
    EXPECT_TRUE(CDgnMathFunc::mathIsPointOfLine2D(a, b, T_POINT3D(10, 0), true));
    EXPECT_FALSE(CDgnMathFunc::mathIsPointOfLine2D(a, b, T_POINT3D(11, 0), true));
    T_POINT3D x;
    EXPECT_TRUE(dgn_math_lib::intersect_line_line_3d(a, b, T_POINT3D(3, -1), T_POINT3D(3, 1), x));
    EXPECT_DOUBLE_EQ(x.x, 3.0);
    EXPECT_FALSE(dgn_math_lib::intersect_line_line_3d(a, b, T_POINT3D(3, 1), T_POINT3D(3, 2), x));
    EXPECT_FALSE(dgn_math_lib::intersect_line_line_3d(a, b, T_POINT3D(2, 0), T_POINT3D(5, 0), x)) << "collinear";
    const T_POINT3D r = CDgnMathFunc::mathRotateZ(T_POINT3D(0, 10), 90.0);
    EXPECT_NEAR(r.x, -10.0, 1e-12);
    EXPECT_NEAR(r.y, 0.0, 1e-12);
    T_POINT3D cross;
    EXPECT_TRUE(CDgnMathFunc::mathPLCrossPoint(T_POINT3D(1, 1, -5), T_POINT3D(1, 1, 5), T_POINT3D(0, 0, 2),
                                               T_POINT3D(0, 0, 1), cross));
    EXPECT_DOUBLE_EQ(cross.z, 2.0);
    // A 600 x 400 outline offset inward by 50, in either vertex order.
    dgn::def::TPOINT2D rect[] = {{-300, -200}, {300, -200}, {300, 200}, {-300, 200}};
    dgn::def::TPOINT2D out[4];
    ASSERT_TRUE(CDgnMathFunc::mathOffsetOfPolyline(4, rect, -50, out));
    EXPECT_NEAR(out[0].x, -250, 1e-9);
    EXPECT_NEAR(out[0].y, -150, 1e-9);
    std::swap(rect[1], rect[3]);
    ASSERT_TRUE(CDgnMathFunc::mathOffsetOfPolyline(4, rect, -50, out));
    EXPECT_NEAR(out[1].x, -250, 1e-9);
    EXPECT_NEAR(out[1].y, 150, 1e-9);
    EXPECT_FALSE(CDgnMathFunc::mathOffsetOfPolyline(4, rect, -250, out)) << "turns inside out";
    EXPECT_FALSE(CDgnMathFunc::mathOffsetOfPolyline(2, rect, -5, out));
    double keys[] = {3, 1, 2, 1};
    int idx[] = {0, 1, 2, 3};
    CQSortD::QSortDblWithIndex(keys, idx, 4);
    EXPECT_EQ((std::vector<int>(idx, idx + 4)), (std::vector<int>{1, 3, 2, 0}));
}

}  // namespace
