#pragma once
// What the base plate's and the embed plate's meshers share: the run of the
// planar mesher at the plate's own element size over the feature lines and
// points the member makes, refused beyond the element bound, the estimate
// over the plate's extent, the feature lists handed to the mesher, and the
// line pieces both plates draw. Each member's mesher supplies its input
// set-up, its size rule and its features.
#include <cstdint>
#include <span>

#include "platform/afx.h"
#include "records/host/rec_layout_records.h"
#include "records/head_records.h"
#include "vox_dgncalc_kr/framework/automesh.h"

class CDgnCalc_KR_PlateMesher : public CDgnCalc_KR_AutoMesh {
public:
    ~CDgnCalc_KR_PlateMesher() override = default;

    // The element size of the plate's mesh.
    virtual double CalcMeshSize() = 0;
    // The feature lists of the plate, made anew.
    virtual bool MakeBoundary() = 0;
    // The feature lists as the mesher's input lines and points.
    virtual void CollectMeshInput() = 0;

    // The mesher's estimate of the plate's elements at size s, over the
    // extent the member's input set.
    int64_t EstimateElements(double s) {
        return circularPlate ? CalcElementCount(1, extentA / 2.0, 0.0, s) : CalcElementCount(0, extentA, extentB, s);
    }
    // A size whose estimate gives more elements is refused.
    void SetMaxElements(int64_t n) { maxElements = n; }
    const CArray<T_LINE_G>& MeshLines() const { return meshLines; }

protected:
    CDgnCalc_KR_PlateMesher() { InitMeshArgument(args); }

    // The mesh at CalcMeshSize: refused for a size that is not positive and
    // finite or an estimate beyond the bound; the boundary made once the
    // size is set, its points made unique, the lines split at them, the mesh
    // and its boundary nodes merged. True with at least 3 nodes and 1
    // element.
    bool MeshAtPlateSize(CArray<T_MESH_NODE_D>& nodes, CArray<T_MESH_ELEM_D>& elems);
    // The load model's moments do not depend on the plate's stiffness: it is
    // meshed by the thinnest plate of the option's list (6 without a list),
    // so that a design that varies the thickness keeps one mesh; the spring
    // model by the plate's own thickness.
    static double MeshThickness(int32_t modelMode, const CArray<double>& listed, double own);
    // The plate a wide and b long, or a circle of diameter a (b = a).
    void SetPlateExtent(double a, double b, bool circle) {
        extentA = a;
        extentB = b;
        circularPlate = circle;
    }
    // The shape name of the section on the plate, which the member's size
    // rule and features go by.
    void SetShape(const DGNSTL_SECTION& section);
    // Every line of the lists in turn split into the mesher's input lines,
    // every point of the point lists its fixed points.
    void CollectFrom(std::span<const CArray<T_LINE_G>* const> lines, std::span<const CArray<T_POINT3D>* const> points);

    AUTOMESH_ARGUMENTS args;
    CArray<T_LINE_G> meshLines;
    CArray<T_POINT3D> meshPoints;
    CString shapeName;
    double extentA = 0.0;
    double extentB = 0.0;
    bool circularPlate = false;
    int64_t maxElements = INT64_MAX;
};

// A plate's mesher on the member's input `In`, keeping the plate's feature
// lists `L` beside the mesh; `L` names its line lists and its point lists
// in the order the mesher takes them (LineLists, PointLists).
template <class In, class L>
class CDgnCalc_KR_PlateMesherOf : public CDgnCalc_KR_PlateMesher {
public:
    // Takes the input and what the mesher derives from it; false when the
    // plate cannot be meshed.
    virtual bool SetInput(const In& in) = 0;
    // True with at least 3 nodes and 1 element.
    bool GenerateMesh(const In& in, CArray<T_MESH_NODE_D>& nodes, CArray<T_MESH_ELEM_D>& elems) {
        return SetInput(in) && MeshAtPlateSize(nodes, elems);
    }
    bool CopyMeshLists(L& target) const {
        target = lists;
        return true;
    }
    void ClearMeshLists() { lists = L{}; }
    const L& Lists() const { return lists; }
    void CollectMeshInput() override {
        const auto lines = lists.LineLists();
        const auto points = lists.PointLists();
        CollectFrom(lines, points);
    }

protected:
    In input;
    L lists;
};

namespace vox::plate_mesh {

void AddLine(CArray<T_LINE_G>& lines, double x1, double y1, double x2, double y2);
// An H section's outer flange faces and its web on the plate, h deep and b
// wide about the origin: the flanges split at the web, so that the web line
// meets them at nodes.
void AddHSectionLines(CArray<T_LINE_G>& lines, double h, double b);
// Each rib plate as the line from its start to its end.
void AddRibLines(CArray<T_LINE_G>& lines, const CArray<DGN_RIBPLATE_D>& ribs);
// Each (x, y) of a layout as a point of the plate.
template <class P>
void AddPlanPoints(CArray<T_POINT3D>& points, const CArray<P>& plan) {
    for (const P& p : plan) points.Add(T_POINT3D(p.x, p.y, 0.0));
}

}  // namespace vox::plate_mesh
