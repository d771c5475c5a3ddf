// The RC tool and the section conversion into the column engine's records.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/calcbase/bars/dgnrebartool.h"
#include "vox_dgncalc_kr/framework/rcs_convert.h"
#include "vox_dgncalc_kr/framework/rcs_tool.h"
#include "support/code_ids.h"

namespace {

TEST(RcsTool, ConcreteModulusByCodeId) {
    struct Case {
        int code;
        double fck, ec;
    } cases[] = {
        {ids::KCI2012, 50, 8500 * std::cbrt(55.0)},     // 32 325.1 MPa; df = 4 + (50 - 40)/10 = 5
        {ids::KCI2012, 24, 8500 * std::cbrt(28.0)},     // df = 4 up to 40
        {ids::KDS41_2019, 70, 8500 * std::cbrt(76.0)},  // df = 6 from 60
        {ids::KDS41_SRC_2019, 60, 8500 * std::cbrt(66.0)},
        {ids::KCI2007, 24, 8500 * std::cbrt(32.0)},  // KCI 2007: fck + 8
        {ids::KSSC2009, 30, 8500 * std::cbrt(38.0)},
        {ids::KCI2003, 30, 4700 * std::sqrt(30.0)},  // KCI 2003 up to 30 MPa
        {ids::KCI2003, 30.000001, 3300 * std::sqrt(30.000001) + 7700},
        {ids::KCI2003, 40, 3300 * std::sqrt(40.0) + 7700},
        {135, 24, 0.0},  // ids of no design code
        {ids::STEEL_ASD, 24, 0.0},
        {225, 24, 0.0},
        {ids::AIK_SRC2K, 24, 0.0},
        {ids::KCI2012, 0.0, 0.0},
        {ids::KCI2012, -10.0, 0.0},
        {ids::KCI2003, std::nan(""), 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CDgnCalc_KR_RCS_Tool::Calc_Ec(c.code, c.fck), c.ec, 1e-9) << c.code << " " << c.fck;
    EXPECT_NEAR(CDgnCalc_KR_RCS_Tool::Calc_Ec(ids::KCI2012, 50), 32325.1, 0.05);
}

TEST(RcsTool, AnchorBoltTables) {
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_BoltDia(u"M20"), 20.0);
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_BoltDia(u"\u00f836"), 36.0);
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_BoltDia(u"m20"), 0.0) << "sizes compare exactly";
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_BoltDia(u"M18"), 0.0);
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_AnchorHeadSize(u"M24"), 44.0);
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_AnchorHeadSize(u"\u00f880"), 140.0);
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_AnchorHeadSize(u"M"), 0.0);
    struct Grade {
        const char16_t* name;
        double dia, fnt, fnv;
    } grades[] = {
        {u"SS400", 20, 300, 160},
        {u"ss400", 20, 300, 160},
        {u"SM490", 24, 367.5, 196},
        {u"KS-B-1016-4.6", 20, 300, 160},
        {u"KS-B-1016-6.8", 20, 450, 240},
        {u"KS-B-1016-8.8", 16.0, 600, 320},
        {u"KS-B-1016-8.8", 16.1, 622.5, 332},
        {u"SS275", 20, 0, 0},
    };
    for (const Grade& g : grades) {
        EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_AncBoltFnt(g.name, g.dia), g.fnt) << CString(g.name).ToUtf8();
        EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_AncBoltFnv(g.name, g.dia), g.fnv) << CString(g.name).ToUtf8();
    }
}

TEST(RcsTool, ColumnBarCountAndCover) {
    int32_t nx = -1, ny = -1;
    const double sq[] = {600, 600, 0, 0};
    // 2 x (floor((600 - 80) / 50) - 2) = 16 per direction.
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_ColumnBarCount(0, sq, 40, nx, ny), 32);
    EXPECT_EQ(nx, 16);
    EXPECT_EQ(ny, 16);
    const double rect[] = {400, 800};
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_ColumnBarCount(0, rect, 50, nx, ny), 8 + 24);  // floor(300/50), floor(700/50)
    const double circle[] = {900};
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_ColumnBarCount(1, circle, 40, nx, ny), 8);
    EXPECT_EQ(nx, 8);
    EXPECT_EQ(ny, 0);
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_ColumnBarCount(5, sq, 40, nx, ny), 0);
    EXPECT_EQ(nx + ny, 0);
    const double small[] = {150, 150};  // 2 x (floor(70/50) - 2) would be -2
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_ColumnBarCount(0, small, 40, nx, ny), 0);
    const double d4[] = {500, 500, 80, 60};
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_Cover(0, d4, 0.0), 30.0);
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_Cover(17, d4, 0.0), 30.0);
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_Cover(1, d4, 0.0), 0.0);
    EXPECT_EQ(CDgnCalc_KR_RCS_Tool::Get_Cover(0, d4, 45.0), 45.0);
}

TEST(RcsTool, RegularSectionValues) {
    CDgnCalc_KR_RCS_Tool tool;
    double v[7] = {};
    const double sb[] = {600, 300};
    ASSERT_TRUE(tool.Calc_SectRegular(u"SB", sb, v));
    EXPECT_DOUBLE_EQ(v[0], 180000.0);
    EXPECT_DOUBLE_EQ(v[1], 150000.0);
    EXPECT_DOUBLE_EQ(v[4], 300.0 * 600 * 600 * 600 / 12);
    EXPECT_DOUBLE_EQ(v[5], 600.0 * 300 * 300 * 300 / 12);
    double keep[7] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(tool.Calc_SectRegular(u"XX", sb, keep));
    EXPECT_EQ(keep[6], 7.0);
}

TEST(RcsTool, BarsPerLayerAndRebarData) {
    CDgnCalc_KR_RCS_Tool tool;
    CArray<uint32_t> c;
    tool.Get_RebarNoPerLayer_Beam(9, 4, c, false);
    EXPECT_EQ((std::vector<uint32_t>(c.begin(), c.end())), (std::vector<uint32_t>{4, 4, 1}));
    tool.Get_RebarNoPerLayer_Beam(9, 4, c, true);
    EXPECT_EQ((std::vector<uint32_t>(c.begin(), c.end())), (std::vector<uint32_t>{4, 3, 2}));
    tool.Get_RebarNoPerLayer_Beam(8, 4, c, true);
    EXPECT_EQ((std::vector<uint32_t>(c.begin(), c.end())), (std::vector<uint32_t>{4, 4}));
    tool.Get_RebarNoPerLayer_Beam(5, 0, c, true);
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_EQ(CDgnRebarTool::Get_RebarDia(u"D22"), 22.2);
    EXPECT_EQ(CDgnRebarTool::Get_RebarDia(u"SD25"), 25.4);
    EXPECT_EQ(CDgnRebarTool::Get_RebarArea(u"HD13"), 126.7);
    EXPECT_EQ(CDgnRebarTool::Get_RebarDia(u"D16@200"), 15.9);
    EXPECT_EQ(CDgnRebarTool::Get_RebarDia(u"D23"), 0.0);
    EXPECT_EQ(CDgnRebarTool::Get_RebarDia(u"M20"), 0.0);
}

TEST(RcsTool, ColumnSectionData) {
    CDgnCalc_KR_RCS_Tool tool;
    _QOR_RC_CONC conc;
    const double rect[9] = {400, 600};
    ASSERT_TRUE(tool.Get_ColConcrete(0, rect, conc));
    EXPECT_EQ(conc.outer.GetSize(), 4);
    EXPECT_DOUBLE_EQ(conc.area, 240000.0);
    const double circ[9] = {500};
    ASSERT_TRUE(tool.Get_ColConcrete(1, circ, conc));
    EXPECT_EQ(conc.outer.GetSize(), 72);
    _QOR_RC_RBAR bars;
    ASSERT_TRUE(tool.Get_ColRebar(0, rect, 50, bars));
    ASSERT_EQ(bars.bars.GetSize(), 4);
    EXPECT_DOUBLE_EQ(bars.v[0], 50.0);
    EXPECT_DOUBLE_EQ(std::fabs(bars.bars[0].v[0]), 150.0);
    EXPECT_DOUBLE_EQ(std::fabs(bars.bars[0].v[1]), 250.0);
    EXPECT_FALSE(tool.Get_ColRebar(0, rect, 250, bars)) << "a cover that consumes the section";
    CArray<dgn::def::TPOINT2D> outline;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {600.0, 0.0}, {600.0, 400.0}, {0.0, 400.0}}) outline.Add({x, y});
    ASSERT_TRUE(tool.Get_ColRebar_General(outline, 60, bars));
    ASSERT_EQ(bars.bars.GetSize(), 4);
    EXPECT_DOUBLE_EQ(bars.bars[0].v[0], 60.0);
    EXPECT_DOUBLE_EQ(bars.bars[2].v[1], 340.0);
    EXPECT_FALSE(tool.Get_ColRebar_General(outline, 250, bars));

    CArray<_QOR_RC_RBAR_UNIT> list;
    _QOR_RC_RBAR_UNIT u;
    u.v[0] = 10;
    u.v[1] = 20;
    u.v[2] = 387.1;
    u.v[3] = 22.2;
    list.Add(u);
    list.Add(u);
    DGNKR_RBAR_LAYER_MAP map;
    tool.Make_ColRebarLayer(list, map);
    ASSERT_EQ(map.GetCount(), 2);
    DGNKR_RBAR_LAYER l;
    ASSERT_TRUE(map.Lookup(1, l));
    EXPECT_EQ(l.x, 10.0);
    EXPECT_EQ(l.factor, 1.0);
    EXPECT_EQ(l.v[0], 0.0);
    EXPECT_EQ(l.v[1], 387.1);
    EXPECT_EQ(l.v[2], 22.2);
    EXPECT_EQ(l.i16, 0);
    EXPECT_TRUE(l.name.IsEmpty());
}

TEST(RcsConvert, GeneralSectionWithoutStaleOpenings) {
    CDgnCalc_KR_RCS_Convert conv;
    DGN_GSEC_DATA sec;
    auto V = [](double x, double y) {
        DGN_GSEC_VERTEX v;
        v.x = x;
        v.y = y;
        return v;
    };
    for (auto [x, y] : {std::pair{0.0, 0.0}, {600.0, 0.0}, {600.0, 600.0}}) sec.outer.Add(V(x, y));
    DGN_GSEC_POLYGON hole;
    hole.vertices.Add(V(100, 100));
    hole.vertices.Add(V(200, 100));
    hole.vertices.Add(V(150, 200));
    sec.openings.Add(hole);
    _QOR_RC_CON_POLY_DATA out;
    ASSERT_TRUE(conv.Convert_GenSection(sec, out));
    ASSERT_EQ(out.outer.GetSize(), 3);
    ASSERT_EQ(out.openings.GetSize(), 1);
    EXPECT_EQ(out.openings[0][2].y, 200.0);
    sec.openings.RemoveAll();
    ASSERT_TRUE(conv.Convert_GenSection(sec, out));
    EXPECT_EQ(out.openings.GetSize(), 0);
    EXPECT_EQ(out.outer[1].x, 600.0);

    _QOR_RC_COL_SECT_CHK from, to;
    from.type = 3;
    from.distSteel = 9.5;
    _QOR_RC_COL_RBAR_RES r;
    r.force = 4.0;
    from.bars.Add(r);
    to.bars.Add(r);
    to.bars.Add(r);
    ASSERT_TRUE(conv.Convert_Section(from, to));
    EXPECT_EQ(to.type, 3);
    EXPECT_EQ(to.distSteel, 9.5);
    ASSERT_EQ(to.bars.GetSize(), 1);
    EXPECT_EQ(to.bars[0].force, 4.0);

    // Each bar value reaches the program's copy at its own name.
    _QOR_RC_COL_SECT_CHK withBar;
    _TULO_RC_COL_SECT_CHK barCopy;
    _QOR_RC_COL_RBAR_RES bar;
    double next = 1.0;
    ForEachBarValue([&next](double& v) { v = next++; }, bar);
    withBar.bars.Add(bar);
    ASSERT_TRUE(conv.Convert_Section(withBar, barCopy));
    ASSERT_EQ(barCopy.bars.GetSize(), 1);
    const _TULO_RC_COL_RBAR_RES& got = barCopy.bars[0];
    EXPECT_EQ(got.x, 1.0);
    EXPECT_EQ(got.y, 2.0);
    EXPECT_EQ(got.depth, 3.0);
    EXPECT_EQ(got.strain, 4.0);
    EXPECT_EQ(got.stress, 5.0);
    EXPECT_EQ(got.area, 6.0);
    EXPECT_EQ(got.force, 7.0);

    // Every value reaches the program's copy at its own name: a value the
    // copy's walk left out would read 0 there.
    _QOR_RC_COL_SECT_CHK st;
    _TULO_RC_COL_SECT_CHK copy;
    double _QOR_RC_COL_SECT_CHK::*const lib[] = {
        &_QOR_RC_COL_SECT_CHK::angle, &_QOR_RC_COL_SECT_CHK::c,        &_QOR_RC_COL_SECT_CHK::phi,
        &_QOR_RC_COL_SECT_CHK::Pn,    &_QOR_RC_COL_SECT_CHK::Mnx,      &_QOR_RC_COL_SECT_CHK::Mny,
        &_QOR_RC_COL_SECT_CHK::epsT,  &_QOR_RC_COL_SECT_CHK::Mn,       &_QOR_RC_COL_SECT_CHK::Cc,
        &_QOR_RC_COL_SECT_CHK::CcMx,  &_QOR_RC_COL_SECT_CHK::CcMy,     &_QOR_RC_COL_SECT_CHK::Ps,
        &_QOR_RC_COL_SECT_CHK::PsMx,  &_QOR_RC_COL_SECT_CHK::PsMy,     &_QOR_RC_COL_SECT_CHK::Ac,
        &_QOR_RC_COL_SECT_CHK::depth, &_QOR_RC_COL_SECT_CHK::barDepth, &_QOR_RC_COL_SECT_CHK::distSteel};
    double _TULO_RC_COL_SECT_CHK::*const own[] = {
        &_TULO_RC_COL_SECT_CHK::angle, &_TULO_RC_COL_SECT_CHK::c,        &_TULO_RC_COL_SECT_CHK::phi,
        &_TULO_RC_COL_SECT_CHK::Pn,    &_TULO_RC_COL_SECT_CHK::Mnx,      &_TULO_RC_COL_SECT_CHK::Mny,
        &_TULO_RC_COL_SECT_CHK::epsT,  &_TULO_RC_COL_SECT_CHK::Mn,       &_TULO_RC_COL_SECT_CHK::Cc,
        &_TULO_RC_COL_SECT_CHK::CcMx,  &_TULO_RC_COL_SECT_CHK::CcMy,     &_TULO_RC_COL_SECT_CHK::Ps,
        &_TULO_RC_COL_SECT_CHK::PsMx,  &_TULO_RC_COL_SECT_CHK::PsMy,     &_TULO_RC_COL_SECT_CHK::Ac,
        &_TULO_RC_COL_SECT_CHK::depth, &_TULO_RC_COL_SECT_CHK::barDepth, &_TULO_RC_COL_SECT_CHK::distSteel};
    for (size_t i = 0; i < std::size(lib); ++i) st.*lib[i] = 10.0 + static_cast<double>(i);
    ASSERT_TRUE(conv.Convert_Section(st, copy));
    for (size_t i = 0; i < std::size(own); ++i) EXPECT_EQ(copy.*own[i], 10.0 + static_cast<double>(i)) << i;

    _QOR_RC_RBAR rb, rt;
    rb.v[2] = 22.2;
    rb.reserved[0] = 5.0;
    _QOR_RC_RBAR_UNIT bu;
    bu.v[5] = 200000;
    rb.bars.Add(bu);
    rt.reserved[1] = 8.0;
    ASSERT_TRUE(conv.Convert_Rebar(rb, rt));
    EXPECT_EQ(rt.v[2], 22.2);
    EXPECT_EQ(rt.reserved[0], 0.0);
    EXPECT_EQ(rt.reserved[1], 0.0);
    EXPECT_EQ(rt.bars[0].v[5], 200000.0);
    double f[6] = {1, 2, 3, 4, 5, 6}, g[6];
    EXPECT_TRUE(conv.Copy_Force(f, g));
    EXPECT_EQ(g[5], 6.0);
}

TEST(CalcBaseTool, SingleCurvature) {
    EXPECT_TRUE(CDgnCalcBase_Tool::IsSingleCurve(100, 0, 0, 0, 50, false));
    EXPECT_FALSE(CDgnCalcBase_Tool::IsSingleCurve(100, 0, 0, 0, -50, false));
    EXPECT_TRUE(CDgnCalcBase_Tool::IsSingleCurve(100, 0, 0, 0, 0, false));
    EXPECT_FALSE(CDgnCalcBase_Tool::IsSingleCurve(100, 50, -10, 50, 100, true));
    EXPECT_TRUE(CDgnCalcBase_Tool::IsSingleCurve(100, 50, 0, 50, 100, true));
}

}  // namespace
