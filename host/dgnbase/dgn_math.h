#pragma once
// Mathematics of the design base library: constants, distances, rotations,
// crossings, polygon offsets, and the sorts.
#include <cstdint>

#include "host/dgnbase/dgn_geom.h"
#include "host/def/dgn_def_types.h"
#include "platform/host_export.h"

class HOST_API CDgnMathFunc {
public:
    static double Get_pi();
    static double Get_trang();  // degrees per radian
    static double Get_trrad();  // radians per degree
    // Sine and cotangent of an angle in radians; the cotangent of an angle
    // whose sine is 0 is 0 (no finite value).
    static double mathSin(double rad);
    static double mathCot(double rad);

    // Direction of the vector from (x1, y1) to (x2, y2), counter-clockwise
    // from +x, in [0, 2 pi) radians (radian true) or [0, 360) degrees; 0 for
    // points that coincide.
    static double GetAngle(double x1, double y1, double x2, double y2, bool radian);
    static double mathLength(double x, double y, double z);
    static double mathLength(double x1, double y1, double x2, double y2);
    static double mathLength(double x1, double y1, double z1, double x2, double y2, double z2);
    static double mathLength(const T_POINT3D& p);
    static double mathDistanceToPoint(const T_POINT3D& a, const T_POINT3D& b);
    // Distance of p from the segment s-e (from the infinite line when
    // segment is false). A zero-length segment measures to its point.
    static double mathDistanceToLine(const T_POINT3D& s, const T_POINT3D& e, const T_POINT3D& p, bool segment = true);
    // Whether p lies on the segment s-e in the x-y plane, within tol; with
    // includeEnds false the two end points do not count.
    static bool mathIsPointOfLine2D(const T_POINT3D& s, const T_POINT3D& e, const T_POINT3D& p, bool includeEnds,
                                    double tol = 1e-7);
    // p turned about the z axis through the origin by angleDeg degrees.
    static T_POINT3D mathRotateZ(const T_POINT3D& p, double angleDeg);
    static void mathRotateZ(T_POINT3D& p, double angleDeg, const T_POINT3D& centre);
    // Scales (x, y, z) to unit length and returns the former length; a zero
    // vector stays zero.
    static double mathNormalize(double& x, double& y, double& z);
    // Crossing of the line through a and b with the plane through p0 with
    // normal n; false when the line is parallel to the plane.
    static bool mathPLCrossPoint(const T_POINT3D& a, const T_POINT3D& b, const T_POINT3D& p0, const T_POINT3D& n,
                                 T_POINT3D& out);
    // Offsets the closed polygon of n vertices by dist (positive outward,
    // negative inward, whatever the vertex order) into out (n vertices).
    // False for fewer than 3 vertices, a zero area, a zero-length edge, or an
    // inward offset that turns the polygon inside out.
    static bool mathOffsetOfPolyline(int n, const dgn::def::TPOINT2D* in, double dist, dgn::def::TPOINT2D* out);
    // Area and centroid of the closed polygon (area signed, positive when
    // counter-clockwise); false for fewer than 3 vertices or a zero area.
    static bool mathPolyCentroid(int n, const double* xs, const double* ys, double& cx, double& cy, double& area);
};

namespace dgn_math_lib {
// Crossing point of the segments a1-a2 and b1-b2 in space, within tol:
// false when they are parallel (collinear overlaps included) or pass by.
HOST_API bool intersect_line_line_3d(const T_POINT3D& a1, const T_POINT3D& a2, const T_POINT3D& b1, const T_POINT3D& b2,
                                     T_POINT3D& x, double tol = 1e-7);
}  // namespace dgn_math_lib

class HOST_API CQSortD {
public:
    static void QSortDbl(double* values, int n);
    static void QSortInt(int* values, int n);
    // Sorts keys ascending and moves index[] along with them (stable).
    static void QSortDblWithIndex(double* keys, int* index, int n);
};
