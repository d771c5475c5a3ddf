#pragma once
// Plane polygons of the design base library: the section properties of an
// outline with openings, and a polygon whose faces are moved parallel to
// themselves. The section tools here, and the calculation base's section
// engine and bar tools above, all measure polygons with these.
#include <cstdint>
#include <vector>

#include "platform/carray.h"
#include "platform/host_export.h"
#include "records/host/rec_base_records.h"

namespace dgn::polygon {

struct Point {
    double x = 0.0, y = 0.0;
};

// Area, centroid and second moments about the centroid of polygons (the
// outline and its openings; either orientation).
struct Props {
    double area = 0.0, cx = 0.0, cy = 0.0, ixx = 0.0, iyy = 0.0, ixy = 0.0;
};
// False, `out` zero, for a ring of fewer than three vertices, a non-finite
// vertex or no net area. ixx is about the x axis (the integral of y^2).
HOST_API bool PolygonProps(const std::vector<Point>& outer, const std::vector<std::vector<Point>>& openings,
                           Props& out);

// Outlines of more vertices are refused by the offset.
constexpr int32_t kMaxVertices = 4096;

// The distinct vertices of a closed list: consecutive repeats and the closing
// repeat dropped (closedRepeat says whether there was one). False for a
// non-finite value or more than kMaxVertices vertices.
HOST_API bool DistinctVertices(const CArray<T_POINT2D>& in, std::vector<Point>& out, bool& closedRepeat);
// A usable polygon: three or more vertices, an area, no spike, no two faces
// that are not neighbours meeting.
HOST_API bool IsSoundPolygon(const std::vector<Point>& p);
// The polygon with every face moved `d` inward (negative: outward), mitred;
// the vertices keep their order. False for a face that turns straight back,
// or an offset that collapses the polygon (a face that vanishes or turns
// round, moved faces that cross, the area changing sign).
HOST_API bool OffsetInward(const std::vector<Point>& p, double d, std::vector<Point>& out);
// The same on a host vertex list, in place: either orientation, a repeated
// closing vertex allowed and kept. False, the list unchanged, for what
// DistinctVertices, IsSoundPolygon or OffsetInward refuse.
HOST_API bool OffsetPolygon(CArray<T_POINT2D>& polygon, double offset);

// The area of a polygon (either orientation; a repeated closing vertex does
// not count), 0 for fewer than three vertices.
HOST_API double CalcPolyArea(const std::vector<Point>& p);
// The parts of a convex polygon outside the rectangle x0..x1, y0..y1: the
// pieces left of x0, right of x1, and, between them, below y0 and above y1,
// each the polygon clipped by half-planes (so the pieces are convex and do
// not overlap; their areas add to the polygon less its clip). Empty pieces
// are left out.
HOST_API void SubtractPolygon(const std::vector<Point>& convex, double x0, double x1, double y0, double y1,
                              std::vector<std::vector<Point>>& out);

}  // namespace dgn::polygon
