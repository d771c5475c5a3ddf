#pragma once
// Mesh of an embed plate for its plate model: element edges follow the
// attachment (an H column's flanges and web, or the one line of an
// attachment given by its sizes), the rib plates and the plate edge; every
// stud and anchor bar is a node. The geometry is the layout tool's.
// Coordinates in mm about the attachment's centre.
#include <array>
#include <cstdint>

#include "records/embed_plate_records.h"
#include "records/host/rec_layout_records.h"
#include "vox_dgncalc_kr/framework/plate_mesher.h"

// The feature lists of a mesh, kept by the calculation beside the mesh.
struct EMBEDPLATE_MESH_LISTS {
    CArray<T_LINE_G> beamLines;
    CArray<T_LINE_G> ribLines;
    CArray<T_POINT3D> barPoints;
    CArray<T_POINT3D> studPoints;
    CArray<T_LINE_G> outlineLines;

    std::array<const CArray<T_LINE_G>*, 3> LineLists() const { return {&beamLines, &ribLines, &outlineLines}; }
    std::array<const CArray<T_POINT3D>*, 2> PointLists() const { return {&barPoints, &studPoints}; }
};

// GenerateMesh fails for an attachment kind other than 0 and 1, a layout the
// layout tool refuses, a mesh that would exceed the element bound or a failed
// mesher.
class CDgnCalc_KR_AutoMesh_VUsep : public CDgnCalc_KR_PlateMesherOf<DGNKR_USEP, EMBEDPLATE_MESH_LISTS> {
public:
    // Takes the input and its layout; false when the layout is refused.
    bool SetInput(const DGNKR_USEP& in) override;
    // s = min(min(W, L) / 30, 5 t), t the plate in the spring model and the
    // option's thinnest listed plate (6 without a list) in the load model;
    // beyond 1600 elements the size grows to keep about 1600.
    double CalcMeshSize() override;
    bool MakeBoundary() override;

    bool MakeMemberLines();
    void MakeHMemberLines(double h, double b);

    const EMBEDPLATE_INFO& Layout() const { return layout; }

private:
    EMBEDPLATE_INFO layout;
};
