// Flat shell element: membrane with incompatible modes (quads; constant strain
// for triangles), MITC4 / MITC3 plate bending with transverse shear and a
// small drilling stiffness; its resultants and consistent pressure loads.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "host/adb/adb_solver_parts.h"

namespace adb {
namespace {

struct Shape {
    double N[4], dr[4], ds[4];  // shape functions and their derivatives in r/s (xi/eta)
    Eigen::Matrix2d J;          // [[x_r, y_r], [x_s, y_s]]
    double det;
    double Nx[4], Ny[4];
};

void QuadShape(const Plate& pl, double xi, double eta, Shape& s) {
    static const double xn[4] = {-1, 1, 1, -1}, en[4] = {-1, -1, 1, 1};
    s.J.setZero();
    for (int i = 0; i < 4; ++i) {
        s.N[i] = 0.25 * (1 + xi * xn[i]) * (1 + eta * en[i]);
        s.dr[i] = 0.25 * xn[i] * (1 + eta * en[i]);
        s.ds[i] = 0.25 * en[i] * (1 + xi * xn[i]);
        s.J(0, 0) += s.dr[i] * pl.x[i];
        s.J(0, 1) += s.dr[i] * pl.y[i];
        s.J(1, 0) += s.ds[i] * pl.x[i];
        s.J(1, 1) += s.ds[i] * pl.y[i];
    }
    s.det = s.J.determinant();
    Eigen::Matrix2d Ji = s.J.inverse();
    for (int i = 0; i < 4; ++i) {
        s.Nx[i] = Ji(0, 0) * s.dr[i] + Ji(0, 1) * s.ds[i];
        s.Ny[i] = Ji(1, 0) * s.dr[i] + Ji(1, 1) * s.ds[i];
    }
}

void TriShape(const Plate& pl, double r, double sc, Shape& s) {
    s.N[0] = 1 - r - sc;
    s.N[1] = r;
    s.N[2] = sc;
    s.N[3] = 0;
    const double dr[3] = {-1, 1, 0}, ds[3] = {-1, 0, 1};
    s.J << pl.x[1] - pl.x[0], pl.y[1] - pl.y[0], pl.x[2] - pl.x[0], pl.y[2] - pl.y[0];
    s.det = s.J.determinant();
    Eigen::Matrix2d Ji = s.J.inverse();
    for (int i = 0; i < 3; ++i) {
        s.dr[i] = dr[i];
        s.ds[i] = ds[i];
        s.Nx[i] = Ji(0, 0) * dr[i] + Ji(0, 1) * ds[i];
        s.Ny[i] = Ji(1, 0) * dr[i] + Ji(1, 1) * ds[i];
    }
    s.dr[3] = s.ds[3] = s.Nx[3] = s.Ny[3] = 0;
}

template <int NN>
using RowN = Eigen::Matrix<double, 1, 6 * NN>;
template <int NN>
using B3 = Eigen::Matrix<double, 3, 6 * NN>;
template <int NN>
using B2 = Eigen::Matrix<double, 2, 6 * NN>;
template <int NN>
using KN = Eigen::Matrix<double, 6 * NN, 6 * NN>;

// Covariant transverse shear strains e_r, e_s at a point (rows).
template <int NN>
void CovariantShear(const Shape& s, RowN<NN>& er, RowN<NN>& es) {
    er.setZero();
    es.setZero();
    const double xr = s.J(0, 0), yr = s.J(0, 1), xs = s.J(1, 0), ys = s.J(1, 1);
    for (int i = 0; i < NN; ++i) {
        // beta_x = ry, beta_y = -rx
        er(6 * i + 2) += s.dr[i];
        er(6 * i + 4) += s.N[i] * xr;
        er(6 * i + 3) -= s.N[i] * yr;
        es(6 * i + 2) += s.ds[i];
        es(6 * i + 4) += s.N[i] * xs;
        es(6 * i + 3) -= s.N[i] * ys;
    }
}

template <int NN>
struct PlateTying {
    RowN<NN> a, b, c, d;  // quad: e_xi at (0,-1), (0,1); e_eta at (-1,0), (1,0). tri: e_r(1), e_s(2), c row
};

template <int NN>
void PlateShapeN(const Plate& pl, double r, double s, Shape& sh) {
    if constexpr (NN == 4) QuadShape(pl, r, s, sh);
    else TriShape(pl, r, s, sh);
}

template <int NN>
PlateTying<NN> Tying(const Plate& pl) {
    PlateTying<NN> t;
    Shape s;
    RowN<NN> er, es;
    if constexpr (NN == 4) {
        QuadShape(pl, 0, -1, s);
        CovariantShear<NN>(s, er, es);
        t.a = er;
        QuadShape(pl, 0, 1, s);
        CovariantShear<NN>(s, er, es);
        t.b = er;
        QuadShape(pl, -1, 0, s);
        CovariantShear<NN>(s, er, es);
        t.c = es;
        QuadShape(pl, 1, 0, s);
        CovariantShear<NN>(s, er, es);
        t.d = es;
    } else {
        TriShape(pl, 0.5, 0, s);
        CovariantShear<NN>(s, er, es);
        RowN<NN> er1 = er;
        TriShape(pl, 0, 0.5, s);
        CovariantShear<NN>(s, er, es);
        RowN<NN> es2 = es;
        TriShape(pl, 0.5, 0.5, s);
        CovariantShear<NN>(s, er, es);
        t.a = er1;
        t.b = es2;
        t.c = es2 - er1 - es + er;  // constant tangential strain along the third edge
        t.d.setZero();
    }
    return t;
}

// Cartesian transverse shear strains at (r, s) from the assumed field.
template <int NN>
B2<NN> AssumedShear(const PlateTying<NN>& t, const Shape& s, double r, double sc) {
    B2<NN> e;
    if constexpr (NN == 4) {
        e.row(0) = 0.5 * (1 - sc) * t.a + 0.5 * (1 + sc) * t.b;
        e.row(1) = 0.5 * (1 - r) * t.c + 0.5 * (1 + r) * t.d;
    } else {
        e.row(0) = t.a + sc * t.c;
        e.row(1) = t.b - r * t.c;
    }
    return s.J.inverse() * e;
}

template <int NN>
B3<NN> BendingB(const Shape& s) {
    B3<NN> B = B3<NN>::Zero();
    for (int i = 0; i < NN; ++i) {
        B(0, 6 * i + 4) = s.Nx[i];
        B(1, 6 * i + 3) = -s.Ny[i];
        B(2, 6 * i + 4) = s.Ny[i];
        B(2, 6 * i + 3) = -s.Nx[i];
    }
    return B;
}

template <int NN>
B3<NN> MembraneB(const Shape& s) {
    B3<NN> B = B3<NN>::Zero();
    for (int i = 0; i < NN; ++i) {
        B(0, 6 * i) = s.Nx[i];
        B(1, 6 * i + 1) = s.Ny[i];
        B(2, 6 * i) = s.Ny[i];
        B(2, 6 * i + 1) = s.Nx[i];
    }
    return B;
}

Eigen::Matrix3d MembraneD(const Plate& pl) {
    Eigen::Matrix3d D;
    double c = pl.E * pl.t / (1 - pl.nu * pl.nu);
    D << c, c * pl.nu, 0, c * pl.nu, c, 0, 0, 0, c * (1 - pl.nu) / 2;
    return D;
}
Eigen::Matrix3d BendingD(const Plate& pl) {
    Eigen::Matrix3d D;
    double c = pl.E * pl.t * pl.t * pl.t / (12 * (1 - pl.nu * pl.nu));
    D << c, c * pl.nu, 0, c * pl.nu, c, 0, 0, 0, c * (1 - pl.nu) / 2;
    return D;
}
double ShearD(const Plate& pl) { return 5.0 / 6.0 * pl.G * pl.t; }

// Incompatible membrane modes 1 - xi^2, 1 - eta^2 of a quad, with the centre
// Jacobian so that the element passes the patch test.
Eigen::Matrix<double, 3, 4> QuadIncB(const Shape& s0, double xi, double eta, const Shape& s) {
    Eigen::Matrix2d J0i = s0.J.inverse();
    double scale = s0.det / s.det;
    Eigen::Vector2d d1 = J0i * Eigen::Vector2d(-2 * xi, 0), d2 = J0i * Eigen::Vector2d(0, -2 * eta);
    Eigen::Matrix<double, 3, 4> B = Eigen::Matrix<double, 3, 4>::Zero();
    B(0, 0) = d1(0);
    B(0, 1) = d2(0);
    B(1, 2) = d1(1);
    B(1, 3) = d2(1);
    B(2, 0) = d1(1);
    B(2, 1) = d2(1);
    B(2, 2) = d1(0);
    B(2, 3) = d2(0);
    return scale * B;
}

// Drilling: theta_z against the in-plane rotation (v,x - u,y) / 2.
template <int NN>
RowN<NN> DrillRow(const Shape& s) {
    RowN<NN> g = RowN<NN>::Zero();
    for (int i = 0; i < NN; ++i) {
        g(6 * i + 5) = s.N[i];
        g(6 * i + 1) = -0.5 * s.Nx[i];
        g(6 * i) = 0.5 * s.Ny[i];
    }
    return g;
}

struct GaussPoint {
    double r, s, w;
};
const GaussPoint kQuadPoints[4] = {{-0.5773502691896258, -0.5773502691896258, 1},
                                   {0.5773502691896258, -0.5773502691896258, 1},
                                   {0.5773502691896258, 0.5773502691896258, 1},
                                   {-0.5773502691896258, 0.5773502691896258, 1}};
const GaussPoint kTriPoints[3] = {
    {1.0 / 6, 1.0 / 6, 1.0 / 6}, {2.0 / 3, 1.0 / 6, 1.0 / 6}, {1.0 / 6, 2.0 / 3, 1.0 / 6}};

void PlateShape(const Plate& pl, double r, double s, Shape& sh) {
    if (pl.nn == 4) QuadShape(pl, r, s, sh);
    else TriShape(pl, r, s, sh);
}

template <int NN>
bool BuildPlateStiffness(Model& m, Plate& pl, const std::string& name) {
    KN<NN> K = KN<NN>::Zero();
    const Eigen::Matrix3d Dm = MembraneD(pl), Db = BendingD(pl);
    const double Ds = ShearD(pl), gd = kDrilling * pl.G * pl.t;
    const PlateTying<NN> ty = Tying<NN>(pl);
    std::array<int, 2 * NN> memDofs;
    std::array<int, 3 * NN> bendDofs, drillDofs;
    for (int i = 0; i < NN; ++i) {
        memDofs[2 * i] = 6 * i;
        memDofs[2 * i + 1] = 6 * i + 1;
        for (int k = 0; k < 3; ++k) bendDofs[3 * i + k] = 6 * i + 2 + k;
        drillDofs[3 * i] = 6 * i;
        drillDofs[3 * i + 1] = 6 * i + 1;
        drillDofs[3 * i + 2] = 6 * i + 5;
    }
    Eigen::Matrix<double, 2 * NN, 2 * NN> Km = Eigen::Matrix<double, 2 * NN, 2 * NN>::Zero();
    Eigen::Matrix<double, 3 * NN, 3 *NN> Kb = Eigen::Matrix<double, 3 * NN, 3 * NN>::Zero(), Kd = Kb;
    Eigen::Matrix<double, 2 * NN, 4> Kci = Eigen::Matrix<double, 2 * NN, 4>::Zero();
    Eigen::Matrix4d Kii = Eigen::Matrix4d::Zero();
    Shape s0;
    if constexpr (NN == 4) QuadShape(pl, 0, 0, s0);
    double area = 0;
    const GaussPoint* pts = NN == 4 ? kQuadPoints : kTriPoints;
    for (int g = 0; g < NN; ++g) {
        const GaussPoint& gp = pts[g];
        Shape s;
        PlateShapeN<NN>(pl, gp.r, gp.s, s);
        if (!(s.det > 0)) return Fail(m, name + " is distorted");
        const double dA = s.det * gp.w;
        area += dA;
        // Each part works on its own freedoms only: membrane u v, bending
        // w rx ry, drilling u v rz.
        const B3<NN> Bm = MembraneB<NN>(s), Bb = BendingB<NN>(s);
        const B2<NN> Bs = AssumedShear<NN>(ty, s, gp.r, gp.s);
        const RowN<NN> dr = DrillRow<NN>(s);
        const Eigen::Matrix<double, 3, 2 * NN> bm = Bm(Eigen::all, memDofs);
        const Eigen::Matrix<double, 3, 3 * NN> bb = Bb(Eigen::all, bendDofs);
        const Eigen::Matrix<double, 2, 3 * NN> bs = Bs(Eigen::all, bendDofs);
        const Eigen::Matrix<double, 1, 3 * NN> bd = dr(Eigen::all, drillDofs);
        Km.noalias() += bm.transpose() * (Dm * dA) * bm;
        Kb.noalias() += bb.transpose() * (Db * dA) * bb + bs.transpose() * (Ds * dA) * bs;
        Kd.noalias() += bd.transpose() * (gd * dA) * bd;
        if constexpr (NN == 4) {
            const Eigen::Matrix<double, 3, 4> Bi = QuadIncB(s0, gp.r, gp.s, s);
            Kci.noalias() += bm.transpose() * (Dm * dA) * Bi;
            Kii.noalias() += Bi.transpose() * (Dm * dA) * Bi;
        }
    }
    if (!(area > 0)) return Fail(m, name + " has no area");
    if constexpr (NN == 4) {
        Eigen::Matrix4d KiiInv = Kii.inverse();
        pl.Ginc = -KiiInv * Kci.transpose();
        Km.noalias() -= Kci * KiiInv * Kci.transpose();
    }
    K(memDofs, memDofs) += Km;
    K(bendDofs, bendDofs) += Kb;
    K(drillDofs, drillDofs) += Kd;
    pl.K = K;
    return true;
}

bool BuildPlateStiffnessCached(Model& m, Plate& pl, const std::string& name, PlateStiffnessCache& cache) {
    const PlateStiffnessCache::Key key = PlateStiffnessCache::MakeKey(pl);
    auto it = cache.entries.find(key);
    if (it != cache.entries.end()) {
        pl.K = it->second.K;
        pl.Ginc = it->second.Ginc;
        return true;
    }
    const bool ok = pl.nn == 4 ? BuildPlateStiffness<4>(m, pl, name) : BuildPlateStiffness<3>(m, pl, name);
    if (ok && cache.entries.size() < PlateStiffnessCache::kMaxEntries)
        cache.entries.emplace(key, PlateStiffnessCache::Entry{pl.K, pl.Ginc});
    return ok;
}

}  // namespace

bool BuildPlate(Model& m, UINT number, const T_ELEMD_D& e, const std::vector<Vec3>& xyz,
                const std::map<UINT, int>& index, Plate& pl, PlateStiffnessCache& cache) {
    pl.number = number;
    pl.nn = e.nodes[3] == 0 ? 3 : 4;
    Vec3 p[4];
    for (int i = 0; i < pl.nn; ++i) {
        pl.nodes[i] = index.at(e.nodes[i]);
        p[i] = xyz[pl.nodes[i]];
    }
    const std::string name = "plate " + std::to_string(number);
    if (!PlateAxes(p, pl.nn, pl.R)) return Fail(m, name + " has no area");
    Vec3 c = Vec3::Zero();
    for (int i = 0; i < pl.nn; ++i) c += p[i] / pl.nn;
    for (int i = 0; i < pl.nn; ++i) {
        Vec3 l = pl.R * (p[i] - c);
        pl.x[i] = l.x();
        pl.y[i] = l.y();
    }
    Material mat;
    if (!GetMaterial(m, e.material, mat)) return false;
    auto th = m.thik.find(static_cast<UINT>(e.property));
    if (e.property <= 0 || th == m.thik.end() || !(th->second.data1.thickIn > 0))
        return Fail(m, name + " has no valid thickness");
    pl.E = mat.E;
    pl.nu = mat.nu;
    pl.G = mat.G;
    pl.weight = mat.weight;
    pl.t = th->second.data1.thickIn;
    return BuildPlateStiffnessCached(m, pl, name, cache);
}

namespace {

// Resultants at the corners (then the centre) in the plate axes; with
// `cornerForcesOnly` the membrane forces and moments at the corners alone.
// Principal values are left to the reader: they are not linear in the load
// factor it applies.
template <int NN>
void PlateForcesN(const Plate& pl, const double* ulx, PlateResult& out, bool cornerForcesOnly) {
    const Eigen::Matrix<double, 6 * NN, 1> ul = Eigen::Map<const Eigen::Matrix<double, 6 * NN, 1>>(ulx);
    out.corners = NN;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.axes[r][c] = pl.R(r, c);
    static const double qr[5] = {-1, 1, 1, -1, 0}, qs[5] = {-1, -1, 1, 1, 0};
    static const double tr[4] = {0, 1, 0, 1.0 / 3}, ts[4] = {0, 0, 1, 1.0 / 3};
    const Eigen::Matrix3d Dm = MembraneD(pl), Db = BendingD(pl);
    const double Ds = ShearD(pl);
    std::optional<PlateTying<NN>> ty;
    if (!cornerForcesOnly) ty.emplace(Tying<NN>(pl));
    Eigen::Vector4d a = Eigen::Vector4d::Zero();
    Shape s0;
    if constexpr (NN == 4) {
        Eigen::Matrix<double, 8, 1> um;
        for (int i = 0; i < 4; ++i) um(2 * i) = ul(6 * i), um(2 * i + 1) = ul(6 * i + 1);
        a = pl.Ginc * um;
        QuadShape(pl, 0, 0, s0);
    }
    const int points = cornerForcesOnly ? NN : NN + 1;
    for (int k = 0; k < points; ++k) {
        const double r = NN == 4 ? qr[k] : tr[k], s = NN == 4 ? qs[k] : ts[k];
        const int slot = (NN == 3 && k == 3) ? 4 : k;
        Shape sh;
        PlateShapeN<NN>(pl, r, s, sh);
        Eigen::Vector3d eps = MembraneB<NN>(sh) * ul;
        if constexpr (NN == 4) eps += QuadIncB(s0, r, s, sh) * a;
        Eigen::Vector3d N = Dm * eps;
        Eigen::Vector3d M = -(Db * (BendingB<NN>(sh) * ul));
        double* v = out.values[slot];
        v[0] = N(0);
        v[1] = N(1);
        v[2] = N(2);
        v[6] = M(0);
        v[7] = M(1);
        v[8] = M(2);
        if (cornerForcesOnly) continue;
        Eigen::Vector2d Q = -Ds * (AssumedShear<NN>(*ty, sh, r, s) * ul);
        v[12] = Q(0);
        v[13] = Q(1);
    }
}

}  // namespace

void PlateForces(const Plate& pl, const double* ul, PlateResult& out, bool cornerForcesOnly) {
    if (pl.nn == 4) PlateForcesN<4>(pl, ul, out, cornerForcesOnly);
    else PlateForcesN<3>(pl, ul, out, cornerForcesOnly);
}

// Consistent nodal forces of a corner-pressure field (global), per unit
// pressure direction `dir` (global unit vector).
void PlatePressure(const Plate& pl, const double* corner, const Vec3& dir, std::vector<Vec3>& f) {
    f.assign(pl.nn, Vec3::Zero());
    std::vector<GaussPoint> pts;
    if (pl.nn == 4) {
        const double g[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)}, w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) pts.push_back({g[i], g[j], w[i] * w[j]});
    } else {
        pts.assign(kTriPoints, kTriPoints + 3);
    }
    for (const GaussPoint& gp : pts) {
        Shape s;
        PlateShape(pl, gp.r, gp.s, s);
        double p = 0;
        for (int i = 0; i < pl.nn; ++i) p += s.N[i] * corner[i];
        for (int i = 0; i < pl.nn; ++i) f[i] += s.N[i] * p * s.det * gp.w * dir;
    }
}

}  // namespace adb
