#include "host/dgnbase/dgn_math.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>
#include <numbers>

bool T_POINT3D::IsSame(const T_POINT3D& o, double tol) const {
    return std::fabs(x - o.x) <= tol && std::fabs(y - o.y) <= tol && std::fabs(z - o.z) <= tol;
}

double T_LINE_G::GetLineLength() const { return CDgnMathFunc::mathDistanceToPoint(start, end); }

bool T_LINE_G::IsSameLine(const T_LINE_G& o, double tol, bool directional) const {
    if (start.IsSame(o.start, tol) && end.IsSame(o.end, tol)) return true;
    return !directional && start.IsSame(o.end, tol) && end.IsSame(o.start, tol);
}

double CDgnMathFunc::Get_pi() { return std::numbers::pi; }
double CDgnMathFunc::Get_trang() { return 180.0 / Get_pi(); }
double CDgnMathFunc::Get_trrad() { return Get_pi() / 180.0; }
double CDgnMathFunc::GetAngle(double x1, double y1, double x2, double y2, bool radian) {
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0.0 && dy == 0.0) return 0.0;
    double a = std::atan2(dy, dx);
    if (a < 0.0) a += 2.0 * Get_pi();
    // atan2 of a tiny negative dy rounds up to 2 pi itself.
    if (a >= 2.0 * Get_pi()) a = 0.0;
    return radian ? a : a * Get_trang();
}
double CDgnMathFunc::mathSin(double rad) { return std::sin(rad); }
double CDgnMathFunc::mathCot(double rad) {
    const double s = std::sin(rad);
    return s == 0.0 ? 0.0 : std::cos(rad) / s;
}

double CDgnMathFunc::mathLength(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }
double CDgnMathFunc::mathLength(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
double CDgnMathFunc::mathLength(double x1, double y1, double z1, double x2, double y2, double z2) {
    return mathLength(x2 - x1, y2 - y1, z2 - z1);
}
double CDgnMathFunc::mathLength(const T_POINT3D& p) { return mathLength(p.x, p.y, p.z); }
double CDgnMathFunc::mathDistanceToPoint(const T_POINT3D& a, const T_POINT3D& b) {
    return mathLength(a.x, a.y, a.z, b.x, b.y, b.z);
}

double CDgnMathFunc::mathDistanceToLine(const T_POINT3D& s, const T_POINT3D& e, const T_POINT3D& p, bool segment) {
    const double dx = e.x - s.x, dy = e.y - s.y, dz = e.z - s.z;
    const double len2 = dx * dx + dy * dy + dz * dz;
    if (len2 <= 0.0) return mathDistanceToPoint(s, p);
    double t = ((p.x - s.x) * dx + (p.y - s.y) * dy + (p.z - s.z) * dz) / len2;
    if (segment) t = std::clamp(t, 0.0, 1.0);
    return mathLength(s.x + t * dx - p.x, s.y + t * dy - p.y, s.z + t * dz - p.z);
}

bool CDgnMathFunc::mathIsPointOfLine2D(const T_POINT3D& s, const T_POINT3D& e, const T_POINT3D& p, bool includeEnds,
                                       double tol) {
    const double dx = e.x - s.x, dy = e.y - s.y;
    const double len = std::hypot(dx, dy);
    const double ds = std::hypot(p.x - s.x, p.y - s.y);
    const double de = std::hypot(p.x - e.x, p.y - e.y);
    if (ds <= tol || de <= tol) return includeEnds;
    if (len <= tol) return false;
    const double t = ((p.x - s.x) * dx + (p.y - s.y) * dy) / (len * len);
    if (t < 0.0 || t > 1.0) return false;
    const double dist = std::fabs((p.x - s.x) * dy - (p.y - s.y) * dx) / len;
    return dist <= tol;
}

T_POINT3D CDgnMathFunc::mathRotateZ(const T_POINT3D& p, double angleDeg) {
    const double a = angleDeg / Get_trang();
    const double c = std::cos(a), s = std::sin(a);
    return T_POINT3D(c * p.x - s * p.y, s * p.x + c * p.y, p.z);
}

void CDgnMathFunc::mathRotateZ(T_POINT3D& p, double angleDeg, const T_POINT3D& centre) {
    T_POINT3D r = mathRotateZ(T_POINT3D(p.x - centre.x, p.y - centre.y, p.z), angleDeg);
    p.Set(r.x + centre.x, r.y + centre.y, r.z);
}

double CDgnMathFunc::mathNormalize(double& x, double& y, double& z) {
    const double len = mathLength(x, y, z);
    if (len > 0.0) {
        x /= len;
        y /= len;
        z /= len;
    }
    return len;
}

bool CDgnMathFunc::mathPLCrossPoint(const T_POINT3D& a, const T_POINT3D& b, const T_POINT3D& p0, const T_POINT3D& n,
                                    T_POINT3D& out) {
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double den = n.x * dx + n.y * dy + n.z * dz;
    const double scale = mathLength(n) * mathLength(dx, dy, dz);
    if (scale <= 0.0 || std::fabs(den) <= 1e-12 * scale) return false;
    const double t = (n.x * (p0.x - a.x) + n.y * (p0.y - a.y) + n.z * (p0.z - a.z)) / den;
    out.Set(a.x + t * dx, a.y + t * dy, a.z + t * dz);
    return true;
}

bool CDgnMathFunc::mathOffsetOfPolyline(int n, const dgn::def::TPOINT2D* in, double dist, dgn::def::TPOINT2D* out) {
    if (n < 3 || !in || !out || !std::isfinite(dist)) return false;
    double area2 = 0.0;
    for (int i = 0; i < n; ++i) {
        const auto& p = in[i];
        const auto& q = in[(i + 1) % n];
        area2 += p.x * q.y - q.x * p.y;
    }
    if (!(std::fabs(area2) > 0.0)) return false;
    // Outward normal of an edge: right of the direction for a CCW polygon.
    const double orient = area2 > 0.0 ? 1.0 : -1.0;
    std::vector<double> nx(n), ny(n);
    for (int i = 0; i < n; ++i) {
        const auto& p = in[i];
        const auto& q = in[(i + 1) % n];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        if (!(len > 0.0)) return false;
        nx[i] = orient * (q.y - p.y) / len;
        ny[i] = -orient * (q.x - p.x) / len;
    }
    std::vector<dgn::def::TPOINT2D> res(n);
    for (int i = 0; i < n; ++i) {
        const int prev = (i + n - 1) % n;
        // The offset vertex lies on both offset edges: along the bisector at
        // dist / cos(half the turn).
        double bx = nx[prev] + nx[i], by = ny[prev] + ny[i];
        const double c = 1.0 + nx[prev] * nx[i] + ny[prev] * ny[i];  // 2 cos^2(half)
        if (c < 1e-12) return false;                                 // edge folds back on itself
        res[i].x = in[i].x + dist * bx / c;
        res[i].y = in[i].y + dist * by / c;
    }
    double newArea2 = 0.0;
    for (int i = 0; i < n; ++i) newArea2 += res[i].x * res[(i + 1) % n].y - res[(i + 1) % n].x * res[i].y;
    if (newArea2 * area2 <= 0.0) return false;
    if (dist < 0.0) {
        // An inward offset must keep every edge's direction.
        for (int i = 0; i < n; ++i) {
            const auto& p = in[i];
            const auto& q = in[(i + 1) % n];
            const auto& a = res[i];
            const auto& b = res[(i + 1) % n];
            if ((q.x - p.x) * (b.x - a.x) + (q.y - p.y) * (b.y - a.y) <= 0.0) return false;
        }
    }
    std::copy(res.begin(), res.end(), out);
    return true;
}

bool CDgnMathFunc::mathPolyCentroid(int n, const double* xs, const double* ys, double& cx, double& cy, double& area) {
    if (n < 3 || !xs || !ys) return false;
    double a2 = 0.0, sx = 0.0, sy = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double c = xs[i] * ys[j] - xs[j] * ys[i];
        a2 += c;
        sx += (xs[i] + xs[j]) * c;
        sy += (ys[i] + ys[j]) * c;
    }
    if (!(std::fabs(a2) > 0.0)) return false;
    area = 0.5 * a2;
    cx = sx / (3.0 * a2);
    cy = sy / (3.0 * a2);
    return true;
}

bool dgn_math_lib::intersect_line_line_3d(const T_POINT3D& a1, const T_POINT3D& a2, const T_POINT3D& b1,
                                          const T_POINT3D& b2, T_POINT3D& x, double tol) {
    const double ux = a2.x - a1.x, uy = a2.y - a1.y, uz = a2.z - a1.z;
    const double vx = b2.x - b1.x, vy = b2.y - b1.y, vz = b2.z - b1.z;
    const double wx = a1.x - b1.x, wy = a1.y - b1.y, wz = a1.z - b1.z;
    const double a = ux * ux + uy * uy + uz * uz;
    const double b = ux * vx + uy * vy + uz * vz;
    const double c = vx * vx + vy * vy + vz * vz;
    const double d = ux * wx + uy * wy + uz * wz;
    const double e = vx * wx + vy * wy + vz * wz;
    const double den = a * c - b * b;
    if (a <= 0.0 || c <= 0.0 || den <= 1e-12 * a * c) return false;
    double s = (b * e - c * d) / den;
    double t = (a * e - b * d) / den;
    const double la = std::sqrt(a), lb = std::sqrt(c);
    if (s < -tol / la || s > 1.0 + tol / la || t < -tol / lb || t > 1.0 + tol / lb) return false;
    s = std::clamp(s, 0.0, 1.0);
    t = std::clamp(t, 0.0, 1.0);
    const T_POINT3D pa(a1.x + s * ux, a1.y + s * uy, a1.z + s * uz);
    const T_POINT3D pb(b1.x + t * vx, b1.y + t * vy, b1.z + t * vz);
    if (CDgnMathFunc::mathDistanceToPoint(pa, pb) > tol) return false;
    x.Set(0.5 * (pa.x + pb.x), 0.5 * (pa.y + pb.y), 0.5 * (pa.z + pb.z));
    return true;
}

void CQSortD::QSortDbl(double* values, int n) {
    if (values && n > 1) std::sort(values, values + n);
}
void CQSortD::QSortInt(int* values, int n) {
    if (values && n > 1) std::sort(values, values + n);
}
void CQSortD::QSortDblWithIndex(double* keys, int* index, int n) {
    if (!keys || !index || n < 2) return;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    std::vector<double> k(n);
    std::vector<int> ix(n);
    for (int i = 0; i < n; ++i) {
        k[i] = keys[order[i]];
        ix[i] = index[order[i]];
    }
    std::copy(k.begin(), k.end(), keys);
    std::copy(ix.begin(), ix.end(), index);
}
