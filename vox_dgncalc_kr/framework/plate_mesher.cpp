#include "vox_dgncalc_kr/framework/plate_mesher.h"

#include <cmath>

#include "host/dgnbase/dgnbase_tool.h"

bool CDgnCalc_KR_PlateMesher::MeshAtPlateSize(CArray<T_MESH_NODE_D>& nodes, CArray<T_MESH_ELEM_D>& elems) {
    const double s = CalcMeshSize();
    if (!(s > 0.0) || !std::isfinite(s)) return false;
    if (EstimateElements(s) > maxElements) return false;
    // The mesher's points and lines meet to a small part of the element.
    SetTolerance(s / 100000.0);
    SetMeshArgument(args, s);
    if (!MakeBoundary()) return false;
    CollectMeshInput();
    if (!RemoveDuplicatePoints(meshPoints) || !SplitLinesAtPoints(meshLines, meshPoints) ||
        !RunAutoMesh(args, meshLines, meshPoints, nodes, elems) ||
        !MergeBoundaryNodes(meshLines, meshPoints, nodes, elems))
        return false;
    return nodes.GetSize() >= 3 && elems.GetSize() >= 1;
}

double CDgnCalc_KR_PlateMesher::MeshThickness(int32_t modelMode, const CArray<double>& listed, double own) {
    if (modelMode != 0) return own;
    return listed.IsEmpty() ? 6.0 : listed[0];
}

void CDgnCalc_KR_PlateMesher::SetShape(const DGNSTL_SECTION& section) {
    shapeName = CString(CDgnBase_Tool::ShapeKey(section.shape).c_str());
}

void CDgnCalc_KR_PlateMesher::CollectFrom(std::span<const CArray<T_LINE_G>* const> lines,
                                          std::span<const CArray<T_POINT3D>* const> points) {
    meshLines.RemoveAll();
    for (const CArray<T_LINE_G>* list : lines)
        for (const T_LINE_G& l : *list) SplitLines(meshLines, l);
    meshPoints.RemoveAll();
    for (const CArray<T_POINT3D>* list : points) meshPoints.Append(*list);
}

namespace vox::plate_mesh {

void AddLine(CArray<T_LINE_G>& lines, double x1, double y1, double x2, double y2) {
    lines.Add(T_LINE_G(T_POINT3D(x1, y1, 0.0), T_POINT3D(x2, y2, 0.0)));
}

void AddRibLines(CArray<T_LINE_G>& lines, const CArray<DGN_RIBPLATE_D>& ribs) {
    for (const DGN_RIBPLATE_D& r : ribs) AddLine(lines, r.startX, r.startY, r.endX, r.endY);
}

void AddHSectionLines(CArray<T_LINE_G>& lines, double h, double b) {
    AddLine(lines, -b / 2.0, h / 2.0, 0.0, h / 2.0);
    AddLine(lines, 0.0, h / 2.0, b / 2.0, h / 2.0);
    AddLine(lines, -b / 2.0, -h / 2.0, 0.0, -h / 2.0);
    AddLine(lines, 0.0, -h / 2.0, b / 2.0, -h / 2.0);
    AddLine(lines, 0.0, -h / 2.0, 0.0, h / 2.0);
}

}  // namespace vox::plate_mesh
