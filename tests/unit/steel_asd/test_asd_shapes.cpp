// Every shape of the section database through the check: compression with
// biaxial bending and shear, and tension with bending; and the web limit's
// regimes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "asd_probe.h"
#include "host/calcbase/steel/steel_section_tool.h"
#include "records/steel_asd_records.h"
#include "samples/steel_asd_samples.h"
#include "vox_dgncalc_kr/steel/member_asd/member_asd.h"
#include "support/code_ids.h"

namespace {

struct ShapeCase {
    const char* name;
    const char16_t* shape;
    double dims[6];
};

const ShapeCase kShapes[] = {
    {"angle", u"L", {100, 100, 10, 10, 0, 0}},
    {"channel", u"C", {200, 80, 7.5, 11, 0, 0}},
    {"H", u"H", {300, 150, 6.5, 9, 0, 0}},
    {"tee", u"T", {150, 200, 10, 15, 0, 0}},
    {"box", u"B", {300, 300, 10, 10, 0, 0}},
    {"pipe", u"P", {318.5, 6.9, 0, 0, 0, 0}},
    {"round bar", u"SR", {40, 0, 0, 0, 0, 0}},  // 40 mm: the first thickness band
    {"flat bar", u"SB", {100, 20, 0, 0, 0, 0}},
    {"double angle", u"2L", {100, 100, 10, 10, 10, 0}},
    {"double channel", u"2C", {200, 80, 7.5, 11, 0, 0}},
};

class AsdShapes : public ::testing::TestWithParam<ShapeCase> {};

void Load(DGNKR_USSG& in, const ShapeCase& c, double P) {
    vox::samples::MakeSteelAsdMember(in);
    in.section.Initialize();
    in.section.shape = c.shape;
    in.section.name = u"";
    for (int i = 0; i < 6; ++i) in.section.dim[i] = c.dims[i];
    in.lb = 1500;
    in.forces[0].f[DGNSTL_FORCE::kP] = P;
    in.forces[0].f[DGNSTL_FORCE::kMx] = 2.0e6;
    in.forces[0].f[DGNSTL_FORCE::kMy] = 0.5e6;
    in.forces[0].f[DGNSTL_FORCE::kV1] = 2.0e3;
    in.forces[0].f[DGNSTL_FORCE::kV2] = 5.0e3;
}

TEST_P(AsdShapes, CompressionAndTensionWithBendingGiveFiniteRatios) {
    const ShapeCase& c = GetParam();
    for (double P : {20.0e3, -20.0e3}) {
        SCOPED_TRACE(P);
        DGNKR_USSG in;
        Load(in, c, P);
        DGNKR_USSG_RES_ASD res;
        CDgnCalc_KR_StlSG_ASD calc(ids::STEEL_ASD);
        ASSERT_TRUE(calc.CHK_MEMBER(in, res));
        EXPECT_DOUBLE_EQ(res.Fy, 235.0);
        EXPECT_GT(res.prop.v[dgn::calcbase::steel::kPropA], 0.0);
        const double axial = P > 0 ? res.ratioComp : res.ratioTens;
        EXPECT_GT(axial, 0.0);
        EXPECT_TRUE(std::isfinite(res.ratioComb));
        EXPECT_GT(res.ratioComb, 0.0);
        // No allowable above 0.75 Fy, none of the shapes' rules below 0.01 Fy.
        for (double F : {res.Fbx_c, res.Fbx_t}) {
            EXPECT_LE(F, 0.75 * 235.0 + 1e-9);
            EXPECT_GE(F, 0.01 * 235.0 - 1e-9);
        }
        if (P > 0) {
            EXPECT_GT(res.Fa, 0.0);
            EXPECT_LE(res.Fa, 0.6 * 235.0 + 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AsdShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p) n += *p == ' ' ? '_' : *p;
                             return n;
                         });

}  // namespace

using namespace asd_test;

// Table B5.1 web limits: none in pure tension; 1680 / sqrt(Fy) with bending
// and no axial stress; 1680 (1 - 3.74 fa/Fy) / sqrt(Fy) up to fa/Fy = 0.16
// (still at 0.16), 675 / sqrt(Fy) above; 660 / sqrt(Fy) in uniform
// compression. Fy = 256 MPa so that fa/Fy = 0.16 is exact.
TEST(SteelAsdWebLimit, Regimes) {
    const double Fy = 256.0, rFy = 16.0;
    struct Case {
        double P, Mx, faFy, w;
        int32_t kind;
    };
    AsdProbe p;
    p.Material(Fy);
    p.HShape(300, 300, 10, 15);
    p.Calc_WidthThickLimits();
    for (const Case c : {Case{-1.0e5, 0.0, 0.0, 0.0, -1}, Case{0.0, 1.0e7, 0.0, 1680.0 / rFy, 1},
                         Case{1.0e5, 1.0e7, 0.16, 1680.0 * (1 - 3.74 * 0.16) / rFy, 2},
                         Case{1.0e5, 1.0e7, 0.2, 675.0 / rFy, 2}, Case{1.0e5, 0.0, 0.0, 660.0 / rFy, 0}}) {
        p.res.Initialize();
        p.Forces(c.P, c.Mx);
        p.V().fa = c.P > 0 ? -c.faFy * Fy : 0.0;
        const double w = p.Get_WebLimit();
        EXPECT_NEAR(w, c.w, 1e-9) << c.P;
        if (c.kind >= 0) {
            EXPECT_EQ(p.res.webLimitCase, c.kind);
            EXPECT_NEAR(p.res.webLimitFaFy, c.faFy, 1e-12);
        } else {
            EXPECT_EQ(p.res.webLimit, 0.0);  // nothing recorded
        }
    }
}
