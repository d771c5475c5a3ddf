#include "vox_dgncalc_kr/steel/base_plate/automesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vox_dgncalc_kr/framework/layout_tool.h"
#include "vox_dgncalc_kr/framework/steel_tool.h"
#include "host/calcbase/code_rules/ratio.h"

using dgn::calcbase::kZeroTolerance;
using vox::plate_mesh::AddLine;

namespace {

bool SamePoint(const T_POINT3D& a, const T_POINT3D& b) {
    return std::fabs(a.x - b.x) < kZeroTolerance && std::fabs(a.y - b.y) < kZeroTolerance &&
           std::fabs(a.z - b.z) < kZeroTolerance;
}
}  // namespace

double CDgnCalc_KR_AutoMesh_VUsbp::AngleDeg(double x, double y) {
    double a = std::atan2(y, x) * 180.0 / std::numbers::pi;
    if (a < 0.0) a += 360.0;
    if (a >= 360.0 - 1e-9) a = 0.0;
    return a;
}

bool CDgnCalc_KR_AutoMesh_VUsbp::SetInput(const DGNKR_USBP& in) {
    input = in;
    SetShape(in.section);
    isPipe = shapeName == CString(u"P");
    if (in.plateShape == 1) SetPlateExtent(in.PlateDia(), in.PlateDia(), true);
    else SetPlateExtent(in.PlateWidth(), in.PlateLength(), false);
    // Ribs around a pipe sit between equal arcs of the column outline: the
    // outline's divisions are a multiple of the rib count.
    const int32_t ring = in.AnchorRing();
    divisions = (isPipe && in.stiff2 && ring >= 1) ? ((24 + ring - 1) / ring) * ring : 24;
    plateDivisions = 2 * divisions;
    return true;
}

double CDgnCalc_KR_AutoMesh_VUsbp::CalcMeshSize() {
    const double a = extentA, b = extentB;
    const double t = MeshThickness(input.modelMode, input.option.sectionListA.plateThk, input.plateThk);
    double s = std::min(a, b) / 30.0;
    if (shapeName == CString(u"L") || shapeName == CString(u"C")) s = std::min(a / 20.0, b / 30.0);
    s = std::min(s, 5.0 * t);
    AdjustMeshSize(EstimateElements(s), s);
    if (isPipe) s = std::min(s, 2.0 * std::numbers::pi * (input.section.dim[0] / 2.0) / divisions);
    if (circularPlate) s = std::min(s, 2.0 * std::numbers::pi * (input.PlateDia() / 2.0) / plateDivisions);
    return s;
}

bool CDgnCalc_KR_AutoMesh_VUsbp::MakeBoundary() {
    ClearMeshLists();
    if (!MakeColumnLines()) return false;
    CDgnCalc_KR_Layout_Tool layout;
    if (input.stiff2) {
        CArray<DGN_RIBPLATE_D> ribs;
        if (layout.CreateRibPlate(input, ribs)) {
            if (shapeName == CString(u"H")) AdjustRibsToHColumn(ribs);
            vox::plate_mesh::AddRibLines(lists.ribLines, ribs);
        }
    }
    CArray<BOLT_COORDINATE> bolts;
    layout.CreateCoordinate_AnchorBolt(input, bolts);
    vox::plate_mesh::AddPlanPoints(lists.boltPoints, bolts);
    const bool edge = circularPlate ? AddCircleLines(lists.outlineLines, input.PlateDia() / 2.0, plateDivisions)
                                    : AddRectLines(lists.outlineLines, input.PlateWidth(), input.PlateLength());
    if (!edge) return false;
    return MakeRibTipLines();
}

bool CDgnCalc_KR_AutoMesh_VUsbp::MakeColumnLines() {
    const double d1 = input.section.dim[0], d2 = input.section.dim[1];
    const bool wing = input.stiff1;
    if (shapeName == CString(u"H")) {
        MakeHColumnLines(d1, d2);
        return true;
    }
    if (shapeName == CString(u"B")) {
        if (!AddRectLines(lists.columnLines, d2, d1)) return false;
        if (wing && input.wingAlongX) AddLine(lists.wingLines, -d2 / 2.0, 0.0, d2 / 2.0, 0.0);
        if (wing && input.wingAlongY) AddLine(lists.wingLines, 0.0, -d1 / 2.0, 0.0, d1 / 2.0);
        return true;
    }
    if (shapeName == CString(u"P")) return MakePipeColumnLines(d1 / 2.0);
    if (shapeName == CString(u"L")) {
        AddLine(lists.columnLines, -d2 / 2.0, d1 / 2.0, d2 / 2.0, d1 / 2.0);
        AddLine(lists.columnLines, -d2 / 2.0, -d1 / 2.0, -d2 / 2.0, d1 / 2.0);
        return true;
    }
    if (shapeName == CString(u"C")) {
        AddLine(lists.columnLines, -d2 / 2.0, d1 / 2.0, d2 / 2.0, d1 / 2.0);
        AddLine(lists.columnLines, -d2 / 2.0, -d1 / 2.0, d2 / 2.0, -d1 / 2.0);
        AddLine(lists.columnLines, -d2 / 2.0, -d1 / 2.0, -d2 / 2.0, d1 / 2.0);
        return true;
    }
    return false;
}

void CDgnCalc_KR_AutoMesh_VUsbp::MakeHColumnLines(double h, double b) {
    vox::plate_mesh::AddHSectionLines(lists.columnLines, h, b);
    if (input.stiff1) {
        AddLine(lists.wingLines, -b / 2.0, -h / 2.0, -b / 2.0, h / 2.0);
        AddLine(lists.wingLines, b / 2.0, -h / 2.0, b / 2.0, h / 2.0);
    }
}

bool CDgnCalc_KR_AutoMesh_VUsbp::MakePipeColumnLines(double r) {
    const int n = (divisions + 3) / 4;
    for (int q = 0; q < 4; ++q)
        if (!AddArcLines(lists.columnLines, 90.0 * q, 90.0 * (q + 1), r, n)) return false;
    if (input.stiff1) {
        if (input.wingAlongX) {
            const T_POINT3D a = FindNearestColumnPoint(-r, 0.0), b = FindNearestColumnPoint(r, 0.0);
            AddLine(lists.wingLines, a.x, a.y, b.x, b.y);
        }
        if (input.wingAlongY) {
            const T_POINT3D a = FindNearestColumnPoint(0.0, -r), b = FindNearestColumnPoint(0.0, r);
            AddLine(lists.wingLines, a.x, a.y, b.x, b.y);
        }
    }
    return true;
}

T_POINT3D CDgnCalc_KR_AutoMesh_VUsbp::FindNearestColumnPoint(double x, double y) const {
    T_POINT3D best(x, y, 0.0);
    double dist = -1.0;
    for (const T_LINE_G& l : lists.columnLines)
        for (const T_POINT3D& p : {l.start, l.end}) {
            const double d = std::hypot(p.x - x, p.y - y);
            if (dist < 0.0 || d < dist) {
                dist = d;
                best = p;
            }
        }
    return best;
}

void CDgnCalc_KR_AutoMesh_VUsbp::AdjustRibsToHColumn(CArray<DGN_RIBPLATE_D>& ribs) const {
    double h = 0, b = 0, tw = 0, tf = 0, r = 0;
    CDgnCalc_KR_Steel_Tool::GetSectionSize(input.section, h, b, tw, tf, r);
    for (DGN_RIBPLATE_D& rib : ribs) {
        const double angle = AngleDeg(rib.endX - rib.startX, rib.endY - rib.startY);
        const bool alongPlusX = std::fabs(angle) < kZeroTolerance,
                   alongMinusX = std::fabs(angle - 180.0) < kZeroTolerance;
        if (!alongPlusX && !alongMinusX) continue;
        const double y = rib.startY;
        if (y < -h / 2.0 || y > h / 2.0) continue;
        if (y > tf - h / 2.0 && y < h / 2.0 - tf) {
            // A rib on the web line starts at the web's centre line, where
            // the model's web beam lies, unless wing plates take that place.
            if (!input.stiff1) rib.startX += alongPlusX ? -tw / 2.0 : tw / 2.0;
        } else if (y >= h / 2.0 - tf) {
            rib.startY = rib.endY = h / 2.0;
        } else {
            rib.startY = rib.endY = -h / 2.0;
        }
    }
}

bool CDgnCalc_KR_AutoMesh_VUsbp::MakeRibTipLines() {
    const double d1 = input.section.dim[0], d2 = input.section.dim[1];
    const bool rect = !circularPlate;
    if (shapeName == CString(u"H") && rect &&
        (std::fabs(d1 - input.PlateLength()) < kZeroTolerance || std::fabs(d2 - input.PlateWidth()) < kZeroTolerance))
        return true;
    if (shapeName == CString(u"B") && input.stiff1 && (input.wingAlongX || input.wingAlongY)) return true;
    CDgnCalc_KR_Layout_Tool layout;
    CArray<DGN_RIBPLATE_D> ribs;
    layout.CreateRibPlate(input, ribs);
    if (shapeName == CString(u"H")) AdjustRibsToHColumn(ribs);
    if (ribs.GetSize() < 2) return true;
    CArray<T_POINT3D> points;
    for (const DGN_RIBPLATE_D& r : ribs) points.Add(T_POINT3D(r.endX, r.endY, 0.0));
    if ((shapeName == CString(u"H") || shapeName == CString(u"B")) && rect) {
        const double g = input.RibEdgeGap();
        const double w = input.PlateWidth() - 2.0 * g, l = input.PlateLength() - 2.0 * g;
        if (w > d2 && l > d1) {
            const T_POINT3D corners[4] = {
                {w / 2, l / 2, 0}, {-w / 2, l / 2, 0}, {-w / 2, -l / 2, 0}, {w / 2, -l / 2, 0}};
            for (const T_POINT3D& c : corners) {
                bool found = false;
                for (const T_POINT3D& p : points) found = found || SamePoint(p, c);
                if (!found) points.Add(c);
            }
        }
    }
    SortPointsByAngle(points);
    const int64_t n = points.GetSize();
    for (int64_t i = 0; i < n; ++i) {
        const T_POINT3D& a = points[i];
        const T_POINT3D& b = points[(i + 1) % n];
        AddLine(lists.outlineLines, a.x, a.y, b.x, b.y);
    }
    return true;
}

void CDgnCalc_KR_AutoMesh_VUsbp::SortPointsByAngle(CArray<T_POINT3D>& points) {
    std::vector<T_POINT3D> v(points.begin(), points.end());
    std::stable_sort(v.begin(), v.end(),
                     [](const T_POINT3D& a, const T_POINT3D& b) { return AngleDeg(a.x, a.y) < AngleDeg(b.x, b.y); });
    points.RemoveAll();
    for (const T_POINT3D& p : v) points.Add(p);
}
