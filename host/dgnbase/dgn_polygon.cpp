// Plane polygons of the design base library: section properties, and the
// mitred offset of an outline.
#include "host/dgnbase/dgn_polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dgn::polygon {
namespace {

using Pt = Point;

bool Finite(double v) { return std::isfinite(v); }

// Area, first and second moments of one polygon about the origin (signed by
// its orientation).
struct Moments {
    double a = 0, sx = 0, sy = 0, xx = 0, yy = 0, xy = 0;
};
Moments RingMoments(const std::vector<Point>& p, double ox, double oy) {
    Moments m;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const double x0 = p[i].x - ox, y0 = p[i].y - oy;
        const double x1 = p[(i + 1) % n].x - ox, y1 = p[(i + 1) % n].y - oy;
        const double k = x0 * y1 - x1 * y0;
        m.a += k / 2.0;
        m.sx += (x0 + x1) * k / 6.0;  // integral of x
        m.sy += (y0 + y1) * k / 6.0;  // integral of y
        m.xx += (x0 * x0 + x0 * x1 + x1 * x1) * k / 12.0;
        m.yy += (y0 * y0 + y0 * y1 + y1 * y1) * k / 12.0;
        m.xy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * k / 24.0;
    }
    return m;
}

double Cross(const Pt& a, const Pt& b) { return a.x * b.y - a.y * b.x; }
double Dot(const Pt& a, const Pt& b) { return a.x * b.x + a.y * b.y; }
Pt Sub(const Pt& a, const Pt& b) { return {a.x - b.x, a.y - b.y}; }
double Len(const Pt& a) { return std::hypot(a.x, a.y); }

double SignedArea2(const std::vector<Pt>& p) {
    double a = 0.0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
    return a;
}

double Extent(const std::vector<Pt>& p) {
    double e = 0.0;
    for (const Pt& q : p) e = std::max({e, std::fabs(q.x), std::fabs(q.y)});
    for (size_t i = 1; i < p.size(); ++i) e = std::max(e, Len(Sub(p[i], p[0])));
    return e;
}

// The distinct vertices of a closed list (consecutive repeats and the
// closing repeat dropped). False for a non-finite value or too many vertices.
bool Distinct(const CArray<T_POINT2D>& in, std::vector<Point>& out, bool& closedRepeat) {
    out.clear();
    closedRepeat = false;
    const int64_t n = in.GetSize();
    if (n > kMaxVertices) return false;
    for (int64_t i = 0; i < n; ++i)
        if (!std::isfinite(in[i].x) || !std::isfinite(in[i].y)) return false;
    std::vector<Pt> raw;
    for (int64_t i = 0; i < n; ++i) raw.push_back({in[i].x, in[i].y});
    const double tol = 1e-9 * std::max(1.0, Extent(raw));
    for (const Pt& q : raw)
        if (out.empty() || Len(Sub(q, out.back())) > tol) out.push_back(q);
    if (out.size() > 1 && Len(Sub(out.front(), out.back())) <= tol) {
        out.pop_back();
        closedRepeat = true;
    }
    return true;
}

// Whether segments ab and cd share a point (touching included).
bool SegmentsMeet(const Pt& a, const Pt& b, const Pt& c, const Pt& d, double tol) {
    const auto side = [tol](const Pt& p, const Pt& q, const Pt& r) {
        const double v = Cross(Sub(q, p), Sub(r, p));
        const double scale = std::max(Len(Sub(q, p)), 1e-300);
        if (std::fabs(v) / scale <= tol) return 0;
        return v > 0.0 ? 1 : -1;
    };
    const auto within = [tol](const Pt& p, const Pt& q, const Pt& r) {
        return std::min(p.x, q.x) - tol <= r.x && r.x <= std::max(p.x, q.x) + tol && std::min(p.y, q.y) - tol <= r.y &&
               r.y <= std::max(p.y, q.y) + tol;
    };
    const int o1 = side(a, b, c), o2 = side(a, b, d), o3 = side(c, d, a), o4 = side(c, d, b);
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;
    if (o1 == 0 && within(a, b, c)) return true;
    if (o2 == 0 && within(a, b, d)) return true;
    if (o3 == 0 && within(c, d, a)) return true;
    if (o4 == 0 && within(c, d, b)) return true;
    return false;
}

// No two faces that are not neighbours meet.
bool IsSimple(const std::vector<Pt>& p, double tol) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (SegmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n], tol)) return false;
        }
    return true;
}

// A usable polygon: three or more vertices, an area, no spike, no crossing.
bool IsSound(const std::vector<Pt>& p) {
    if (p.size() < 3) return false;
    const double ext = Extent(p);
    if (!(ext > 0.0) || !std::isfinite(ext)) return false;
    if (!(std::fabs(SignedArea2(p)) > 1e-12 * ext * ext)) return false;
    return IsSimple(p, 1e-9 * ext);
}

// The polygon with every face moved `d` inward, mitred. False for a spike or
// a collapse (a face that vanishes or turns, faces that cross, the area
// changing sign).
bool Offset(const std::vector<Pt>& p, double d, std::vector<Pt>& out) {
    const size_t n = p.size();
    const double sgn = SignedArea2(p) > 0.0 ? 1.0 : -1.0;
    std::vector<Pt> normal(n);
    for (size_t i = 0; i < n; ++i) {
        const Pt t = Sub(p[(i + 1) % n], p[i]);
        const double l = Len(t);
        normal[i] = {-sgn * t.y / l, sgn * t.x / l};  // inward: left of an anticlockwise face
    }
    out.assign(n, Pt{});
    for (size_t i = 0; i < n; ++i) {
        const Pt& n1 = normal[(i + n - 1) % n];
        const Pt& n2 = normal[i];
        const double denom = 1.0 + Dot(n1, n2);
        if (denom < 1e-9) return false;  // the face turns straight back
        // The point at distance d from both moved faces: (n1 + n2) / (1 + n1.n2)
        // has unit projection on each normal.
        out[i] = {p[i].x + d * (n1.x + n2.x) / denom, p[i].y + d * (n1.y + n2.y) / denom};
        if (!std::isfinite(out[i].x) || !std::isfinite(out[i].y)) return false;
    }
    if (d == 0.0) return true;
    const double ext = std::max(Extent(p), Extent(out));
    const double tol = 1e-9 * ext;
    for (size_t i = 0; i < n; ++i) {
        const Pt t0 = Sub(p[(i + 1) % n], p[i]);
        const Pt t1 = Sub(out[(i + 1) % n], out[i]);
        if (!(Dot(t0, t1) > tol * Len(t0))) return false;  // the face vanished or turned round
    }
    if (SignedArea2(out) * sgn <= 1e-12 * ext * ext) return false;
    return IsSimple(out, tol);
}

}  // namespace

bool PolygonProps(const std::vector<Point>& outer, const std::vector<std::vector<Point>>& openings, Props& out) {
    out = Props{};
    if (outer.size() < 3) return false;
    for (const Point& p : outer)
        if (!Finite(p.x) || !Finite(p.y)) return false;
    for (const auto& h : openings) {
        if (h.size() < 3) return false;
        for (const Point& p : h)
            if (!Finite(p.x) || !Finite(p.y)) return false;
    }
    const double ox = outer[0].x, oy = outer[0].y;
    auto add = [&](const std::vector<Point>& ring, double sign, Moments& tot) {
        Moments m = RingMoments(ring, ox, oy);
        const double f = (m.a >= 0.0 ? 1.0 : -1.0) * sign;
        tot.a += f * m.a, tot.sx += f * m.sx, tot.sy += f * m.sy;
        tot.xx += f * m.xx, tot.yy += f * m.yy, tot.xy += f * m.xy;
    };
    Moments t;
    add(outer, 1.0, t);
    for (const auto& h : openings) add(h, -1.0, t);
    if (!(t.a > 1e-9)) return false;
    const double cx = t.sx / t.a, cy = t.sy / t.a;
    out.area = t.a;
    out.cx = cx + ox;
    out.cy = cy + oy;
    out.ixx = t.yy - t.a * cy * cy;  // about the x axis: integral of y^2
    out.iyy = t.xx - t.a * cx * cx;
    out.ixy = t.xy - t.a * cx * cy;
    return true;
}

bool DistinctVertices(const CArray<T_POINT2D>& in, std::vector<Point>& out, bool& closedRepeat) {
    return Distinct(in, out, closedRepeat);
}

bool IsSoundPolygon(const std::vector<Point>& p) { return IsSound(p); }

bool OffsetInward(const std::vector<Point>& p, double d, std::vector<Point>& out) { return Offset(p, d, out); }

bool OffsetPolygon(CArray<T_POINT2D>& polygon, double offset) {
    if (!std::isfinite(offset)) return false;
    bool repeat = false;
    std::vector<Pt> p, moved;
    if (!Distinct(polygon, p, repeat) || !IsSoundPolygon(p)) return false;
    if (!OffsetInward(p, offset, moved)) return false;
    const int64_t n = static_cast<int64_t>(moved.size());
    polygon.SetSize(repeat ? n + 1 : n);
    for (int64_t i = 0; i < n; ++i) {
        polygon[i].x = moved[static_cast<size_t>(i)].x;
        polygon[i].y = moved[static_cast<size_t>(i)].y;
    }
    if (repeat) polygon[n] = polygon[0];
    return true;
}

double CalcPolyArea(const std::vector<Point>& p) {
    const size_t n = p.size();
    if (n < 3) return 0.0;
    double a2 = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Point& u = p[i];
        const Point& v = p[(i + 1) % n];
        a2 += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a2) / 2.0;
}

namespace {
// Sutherland-Hodgman against one half-plane: keeps the points with
// s * (coordinate - c) >= 0 of the x (axis 0) or y (axis 1) coordinate.
std::vector<Point> ClipHalf(const std::vector<Point>& p, int axis, double c, double s) {
    std::vector<Point> out;
    const size_t n = p.size();
    if (n == 0) return out;
    auto side = [&](const Point& q) { return s * ((axis == 0 ? q.x : q.y) - c); };
    for (size_t i = 0; i < n; ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % n];
        const double sa = side(a), sb = side(b);
        if (sa >= 0.0) out.push_back(a);
        if ((sa >= 0.0) != (sb >= 0.0)) {
            const double t = sa / (sa - sb);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return out;
}
}  // namespace

void SubtractPolygon(const std::vector<Point>& convex, double x0, double x1, double y0, double y1,
                     std::vector<std::vector<Point>>& out) {
    out.clear();
    auto keep = [&out](std::vector<Point> piece) {
        if (CalcPolyArea(piece) > 0.0) out.push_back(std::move(piece));
    };
    keep(ClipHalf(convex, 0, x0, -1.0));
    keep(ClipHalf(convex, 0, x1, 1.0));
    const std::vector<Point> band = ClipHalf(ClipHalf(convex, 0, x0, 1.0), 0, x1, -1.0);
    keep(ClipHalf(band, 1, y0, -1.0));
    keep(ClipHalf(band, 1, y1, 1.0));
}

}  // namespace dgn::polygon
