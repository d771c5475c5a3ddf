#pragma once
// Mesh of a column base plate for its plate model: element edges follow the
// column outline (and an H column's web), the rib and wing plates, the plate
// edge and a polygon through the rib tips; every anchor bolt is a node.
// Coordinates in mm about the column centre, x along the plate width.
#include <array>
#include <cstdint>

#include "records/base_plate_records.h"
#include "records/host/rec_layout_records.h"
#include "vox_dgncalc_kr/framework/plate_mesher.h"

// The feature lists of a mesh, kept by the calculation beside the mesh.
struct BASEPLATE_MESH_LISTS {
    CArray<T_LINE_G> columnLines;
    CArray<T_LINE_G> ribLines;
    CArray<T_LINE_G> wingLines;
    CArray<T_POINT3D> boltPoints;
    CArray<T_LINE_G> outlineLines;

    std::array<const CArray<T_LINE_G>*, 4> LineLists() const {
        return {&columnLines, &ribLines, &wingLines, &outlineLines};
    }
    std::array<const CArray<T_POINT3D>*, 1> PointLists() const { return {&boltPoints}; }
};

class CDgnCalc_KR_AutoMesh_VUsbp : public CDgnCalc_KR_PlateMesherOf<DGNKR_USBP, BASEPLATE_MESH_LISTS> {
public:
    // Takes the input, its shape and the divisions of a pipe column's
    // outline (a multiple of its rib count) and of a circular plate's edge.
    bool SetInput(const DGNKR_USBP& in) override;
    // A pipe's outline of many divisions shrinks the size (and so meets the
    // element bound sooner).
    double CalcMeshSize() override;
    bool MakeBoundary() override;

    bool MakeColumnLines();
    void MakeHColumnLines(double h, double b);
    bool MakePipeColumnLines(double r);
    T_POINT3D FindNearestColumnPoint(double x, double y) const;
    void AdjustRibsToHColumn(CArray<DGN_RIBPLATE_D>& ribs) const;
    bool MakeRibTipLines();
    static void SortPointsByAngle(CArray<T_POINT3D>& points);

    int32_t Divisions() const { return divisions; }
    int32_t PlateDivisions() const { return plateDivisions; }
    // Angle of (x, y) about the origin in degrees, 0 to 360.
    static double AngleDeg(double x, double y);

private:
    int32_t divisions = 24;
    int32_t plateDivisions = 48;
    bool isPipe = false;
};
