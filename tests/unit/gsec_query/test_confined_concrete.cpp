// The confined core and cover of a column by hand geometry, directly and
// through the export.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "host/dgnbase/dgnbase_tool.h"
#include "include/vox_dgncalc_kr.h"
#include "samples/gsec_query_samples.h"
#include "tests/support/message_capture.h"

namespace {
double Area(const DGN_GSEC_POLYGON& p) {
    double a = 0;
    const int64_t n = p.vertices.GetSize();
    for (int64_t i = 0; i < n; ++i) {
        const DGN_GSEC_VERTEX& q = p.vertices[i];
        const DGN_GSEC_VERTEX& r = p.vertices[(i + 1) % n];
        a += q.x * r.y - r.x * q.y;
    }
    return a / 2;
}
double Sum(const CArray<DGN_GSEC_POLYGON>& list) {
    double a = 0;
    for (int64_t i = 0; i < list.GetSize(); ++i) a += Area(list[i]);
    return a;
}
}  // namespace

TEST(ConfinedConcrete, RectangleCoreInsideTheTieCentreline) {
    // 400 x 600, cover 40 to the ties, ties D10: the core is (400 - 90) x
    // (600 - 90) = 310 x 510, the cover the rest of 240000.
    CDgnBase_Tool tool;
    CArray<DGN_GSEC_POLYGON> core, cover;
    DGN_GSEC_REBAR_COLUMN bars;
    ASSERT_TRUE(
        tool.Get_ConfinedConcretePolygonData_Column(vox::samples::GsecRectShape(400, 600), bars, core, cover, 40, 10));
    ASSERT_EQ(core.GetSize(), 1);
    ASSERT_EQ(cover.GetSize(), 4);
    EXPECT_NEAR(Area(core[0]), 310.0 * 510.0, 1e-6);
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(std::fabs(core[0].vertices[i].x), 155, 1e-9);
        EXPECT_NEAR(std::fabs(core[0].vertices[i].y), 255, 1e-9);
        EXPECT_GT(Area(cover[i]), 0.0);
    }
    EXPECT_NEAR(Area(core[0]) + Sum(cover), 240000.0, 1e-6);
    // The long faces' cover: a trapezoid (600 + 510) / 2 x 45.
    EXPECT_NEAR(Area(cover[1]), (600.0 + 510.0) / 2 * 45, 1e-6);
}

TEST(ConfinedConcrete, HollowSectionIsTiedAtBothFaces) {
    // Box 600 x 600 with walls 150 (by name): the core runs from 45 inside
    // the outer face to 45 outside the opening: 510^2 - 390^2; the core and
    // cover make up 600^2 - 300^2.
    DGN_GSEC_SHAPE_D shape;
    shape.shapeName = CString(u"B");
    shape.shapeValues[0] = 600;
    shape.shapeValues[1] = 600;
    shape.shapeValues[2] = 150;
    shape.shapeValues[3] = 150;
    CDgnBase_Tool tool;
    CArray<DGN_GSEC_POLYGON> core, cover;
    ASSERT_TRUE(tool.Get_ConfinedConcretePolygonData_Column(shape, DGN_GSEC_REBAR_COLUMN{}, core, cover, 40, 10));
    ASSERT_EQ(core.GetSize(), 2);
    EXPECT_NEAR(Area(core[0]), 510.0 * 510.0, 1e-6);
    EXPECT_NEAR(Area(core[1]), -390.0 * 390.0, 1e-6);  // an opening runs clockwise
    EXPECT_EQ(cover.GetSize(), 8);
    EXPECT_NEAR(Sum(core) + Sum(cover), 600.0 * 600.0 - 300.0 * 300.0, 1e-6);
    // Walls 150 cannot hold two tie lines 75 from each face.
    EXPECT_FALSE(tool.Get_ConfinedConcretePolygonData_Column(shape, DGN_GSEC_REBAR_COLUMN{}, core, cover, 70, 10));
    EXPECT_EQ(core.GetSize(), 0);
    EXPECT_EQ(cover.GetSize(), 0);
}

TEST(ConfinedConcrete, LShapeAndRefusedInput) {
    // L of legs 600 x 200 (area 200000): tie line 50 inside every face.
    DGN_GSEC_SHAPE_D shape;
    const CArray<T_POINT2D> l = vox::samples::LOutline(600, 200);
    for (int64_t i = 0; i < l.GetSize(); ++i) {
        DGN_GSEC_VERTEX v;
        v.x = l[i].x;
        v.y = l[i].y;
        shape.vertices.Add(v);
    }
    CDgnBase_Tool tool;
    CArray<DGN_GSEC_POLYGON> core, cover;
    ASSERT_TRUE(tool.Get_ConfinedConcretePolygonData_Column(shape, DGN_GSEC_REBAR_COLUMN{}, core, cover, 45, 10));
    // Core: the L of legs 500 from (50, 50), 100 thick: 500 x 100 + 400 x 100.
    EXPECT_NEAR(Sum(core), 90000.0, 1e-6);
    EXPECT_NEAR(Sum(core) + Sum(cover), 200000.0, 1e-6);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(tool.Get_ConfinedConcretePolygonData_Column(shape, DGN_GSEC_REBAR_COLUMN{}, core, cover, nan, 10));
    EXPECT_FALSE(tool.Get_ConfinedConcretePolygonData_Column(shape, DGN_GSEC_REBAR_COLUMN{}, core, cover, -5, 10));
    EXPECT_FALSE(tool.Get_ConfinedConcretePolygonData_Column(shape, DGN_GSEC_REBAR_COLUMN{}, core, cover, 95, 10));
    EXPECT_FALSE(
        tool.Get_ConfinedConcretePolygonData_Column(DGN_GSEC_SHAPE_D{}, DGN_GSEC_REBAR_COLUMN{}, core, cover, 40, 10));
    EXPECT_EQ(core.GetSize() + cover.GetSize(), 0);
    // No cover: the core is the section.
    ASSERT_TRUE(tool.Get_ConfinedConcretePolygonData_Column(shape, DGN_GSEC_REBAR_COLUMN{}, core, cover, 0, 0));
    EXPECT_NEAR(Sum(core), 200000.0, 1e-6);
    EXPECT_EQ(cover.GetSize(), 0);
}

TEST(ConfinedConcreteExport, FamilyBAndTheThreeSizes) {
    DGN_GSEC_SHAPE_D shape = vox::samples::GsecRectShape(400, 600);
    DGN_GSEC_REBAR_COLUMN bars;
    CArray<DGN_GSEC_POLYGON> core, cover;
    bool ok = false;
    EXPECT_EQ(GCalc_ConfinedConcretePolygonData_Column(&shape, &bars, &core, &cover, 40, 10, 1188, 116, 40, &ok), 1);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(Sum(core), 310.0 * 510.0, 1e-6);
    EXPECT_EQ(GCalc_ConfinedConcretePolygonData_Column(&shape, &bars, &core, &cover, 250, 10, 1188, 116, 40, &ok), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(core.GetSize(), 0);
    EXPECT_EQ(GCalc_ConfinedConcretePolygonData_Column(
                  &shape, &bars, &core, &cover, std::numeric_limits<double>::quiet_NaN(), 10, 1188, 116, 40, &ok),
              0);

    MessageCapture cap;
    for (const auto& sizes : {std::array<uint64_t, 3>{1180, 116, 40}, std::array<uint64_t, 3>{1188, 120, 40},
                              std::array<uint64_t, 3>{1188, 116, 16}}) {
        ok = true;
        EXPECT_EQ(GCalc_ConfinedConcretePolygonData_Column(&shape, &bars, &core, &cover, 40, 10, sizes[0], sizes[1],
                                                           sizes[2], &ok),
                  0);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(cap.messages.size(), 3u);
}
