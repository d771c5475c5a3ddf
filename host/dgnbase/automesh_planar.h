#pragma once
// Planar mesher of the design base library: meshes the area bounded by line
// segments in the x-y plane into quadrilateral-dominant elements.
//
// The segments may form an outer boundary, closed inner loops and open or
// closed interior lines; they are split where they cross or touch. Every
// segment end and every fixed point inside the area becomes a node, and
// element edges run along every segment. The area is triangulated
// (constrained Delaunay with quality refinement to the requested size; near
// features far smaller than the size, such as a narrow slit, a small chamfer
// or step or two close fixed points, the elements grade down so that no
// angle falls below about 20 degrees, except where input lines themselves
// meet at less than 60 degrees) and
// pairs of triangles are recombined into quadrilaterals where the pair forms
// a well-shaped convex quadrilateral.
#include <cstdint>
#include <cstring>
#include <utility>

#include "host/dgnbase/dgn_geom.h"
#include "platform/carray.h"
#include "platform/host_export.h"

// Mesher settings, a 192-byte record read by offset. The mesher reads the
// element size (double at 128) and the element shape (int32 at 76: 1 for
// triangles only, any other value for quadrilateral-dominant); the other
// bytes are carried for the callers.
struct AUTOMESH_ARGUMENTS {
    unsigned char raw[192];

    AUTOMESH_ARGUMENTS() { std::memset(raw, 0, sizeof raw); }
    template <class T>
    T Get(size_t offset) const {
        T v;
        std::memcpy(&v, raw + offset, sizeof v);
        return v;
    }
    template <class T>
    void Set(size_t offset, T v) {
        std::memcpy(raw + offset, &v, sizeof v);
    }
    double MeshSize() const { return Get<double>(128); }
    int32_t ElementShape() const { return Get<int32_t>(76); }
};
static_assert(sizeof(AUTOMESH_ARGUMENTS) == 192);

// A point list that the mesher allocates for its caller; the caller deletes
// it through the virtual destructor.
class HOST_API CDgnPointList {
public:
    virtual ~CDgnPointList();
    CArray<T_POINT3D> points;
};

class HOST_API CAutoMesh_PlanarArea {
public:
    // Fill rules for the fourth argument of AutoMesh_PlanarArea.
    enum { kFillEvenOdd = 0, kFillAllRegions = 1 };

    CAutoMesh_PlanarArea();
    virtual ~CAutoMesh_PlanarArea();

    // Meshes the area. fillRule kFillAllRegions meshes every region enclosed
    // by the lines (inner loops divide the area); kFillEvenOdd leaves out the
    // regions inside an even number of loops (holes). option is reserved (0).
    // Outputs beside the mesh: regionOfElem (the nesting depth of each
    // element's region), sizeUsed (the element size), elemAreas (area of each
    // element) and boundaryPoints (one allocated list: the nodes on lines).
    // Returns 0 for an all-quadrilateral mesh, 1 when triangles remain, 2 for
    // a triangles-only mesh asked for, and -1 when the area cannot be meshed
    // (no enclosed area, a non-positive or non-finite size, or a size that
    // would need an unreasonable number of elements).
    int AutoMesh_PlanarArea(const CArray<T_LINE_G>& lines, const CArray<T_POINT3D>& fixedPoints,
                            AUTOMESH_ARGUMENTS& args, int fillRule, int option, CArray<int>& regionOfElem,
                            double& sizeUsed, CArray<double>& elemAreas, CArray<CDgnPointList*>& boundaryPoints);

    const CArray<T_MESH_NODE_D>& GetNodes() const { return nodes_; }
    const CArray<T_MESH_ELEM_D>& GetElements() const { return elems_; }
    // Hands the mesh to the caller without copying an element's node list;
    // the mesher is left empty.
    void TakeMesh(CArray<T_MESH_NODE_D>& nodes, CArray<T_MESH_ELEM_D>& elems) {
        nodes = std::move(nodes_);
        elems = std::move(elems_);
    }

private:
    CArray<T_MESH_NODE_D> nodes_;
    CArray<T_MESH_ELEM_D> elems_;
};
