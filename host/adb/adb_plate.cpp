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

// Covariant transverse shear strains e_r, e_s at a point (rows), on all six
// freedoms of a node (W = 6 NN) or on its bending freedoms w rx ry alone
// (W = 3 NN), the others being zero.
template <int NN, int W = 6 * NN>
void CovariantShear(const Shape& s, Eigen::Matrix<double, 1, W>& er, Eigen::Matrix<double, 1, W>& es) {
    constexpr int kStride = W / NN, kW = W == 6 * NN ? 2 : 0;
    er.setZero();
    es.setZero();
    const double xr = s.J(0, 0), yr = s.J(0, 1), xs = s.J(1, 0), ys = s.J(1, 1);
    for (int i = 0; i < NN; ++i) {
        // beta_x = ry, beta_y = -rx
        er(kStride * i + kW) += s.dr[i];
        er(kStride * i + kW + 2) += s.N[i] * xr;
        er(kStride * i + kW + 1) -= s.N[i] * yr;
        es(kStride * i + kW) += s.ds[i];
        es(kStride * i + kW + 2) += s.N[i] * xs;
        es(kStride * i + kW + 1) -= s.N[i] * ys;
    }
}

template <int NN, int W = 6 * NN>
struct PlateTying {
    // quad: e_xi at (0,-1), (0,1); e_eta at (-1,0), (1,0). tri: e_r(1), e_s(2), c row
    Eigen::Matrix<double, 1, W> a, b, c, d;
};

template <int NN>
void PlateShapeN(const Plate& pl, double r, double s, Shape& sh) {
    if constexpr (NN == 4) QuadShape(pl, r, s, sh);
    else TriShape(pl, r, s, sh);
}

template <int NN, int W = 6 * NN>
PlateTying<NN, W> Tying(const Plate& pl) {
    using Row = Eigen::Matrix<double, 1, W>;
    PlateTying<NN, W> t;
    Shape s;
    Row er, es;
    if constexpr (NN == 4) {
        QuadShape(pl, 0, -1, s);
        CovariantShear<NN, W>(s, er, es);
        t.a = er;
        QuadShape(pl, 0, 1, s);
        CovariantShear<NN, W>(s, er, es);
        t.b = er;
        QuadShape(pl, -1, 0, s);
        CovariantShear<NN, W>(s, er, es);
        t.c = es;
        QuadShape(pl, 1, 0, s);
        CovariantShear<NN, W>(s, er, es);
        t.d = es;
    } else {
        TriShape(pl, 0.5, 0, s);
        CovariantShear<NN, W>(s, er, es);
        Row er1 = er;
        TriShape(pl, 0, 0.5, s);
        CovariantShear<NN, W>(s, er, es);
        Row es2 = es;
        TriShape(pl, 0.5, 0.5, s);
        CovariantShear<NN, W>(s, er, es);
        t.a = er1;
        t.b = es2;
        t.c = es2 - er1 - es + er;  // constant tangential strain along the third edge
        t.d.setZero();
    }
    return t;
}

// Cartesian transverse shear strains at (r, s) from the assumed field.
template <int NN, int W>
Eigen::Matrix<double, 2, W> AssumedShear(const PlateTying<NN, W>& t, const Shape& s, double r, double sc) {
    Eigen::Matrix<double, 2, W> e;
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

enum class PlateFault { kNone, kDistorted, kNoArea };

// The element's stiffness in its own axes into the leading 6 NN square of
// `K`. Each part works on its own freedoms only: membrane u v, bending and
// shear w rx ry, drilling u v rz. The strain rows are not formed at full
// width: each entry is the sum of the products that the rows' pattern (and
// that of the material matrices) leaves, in the order of the full products,
// which gives the same numbers as those products; only the product of the
// shear rows is formed, on the bending freedoms.
template <int NN>
PlateFault BuildPlateStiffness(Plate& pl, Mat24& K) {
    constexpr int kM = 2 * NN, kB = 3 * NN;
    const Eigen::Matrix3d Dm = MembraneD(pl), Db = BendingD(pl);
    const double Ds = ShearD(pl), gd = kDrilling * pl.G * pl.t;
    const PlateTying<NN, kB> ty = Tying<NN, kB>(pl);
    Eigen::Matrix<double, kM, kM> Km = Eigen::Matrix<double, kM, kM>::Zero();
    Eigen::Matrix<double, kB, kB> Kb = Eigen::Matrix<double, kB, kB>::Zero(), Kd = Kb;
    Eigen::Matrix<double, kM, 4> Kci = Eigen::Matrix<double, kM, 4>::Zero();
    Eigen::Matrix4d Kii = Eigen::Matrix4d::Zero();
    Shape s0;
    if constexpr (NN == 4) QuadShape(pl, 0, 0, s0);
    double area = 0;
    const GaussPoint* pts = NN == 4 ? kQuadPoints : kTriPoints;
    for (int g = 0; g < NN; ++g) {
        const GaussPoint& gp = pts[g];
        Shape s;
        PlateShapeN<NN>(pl, gp.r, gp.s, s);
        if (!(s.det > 0)) return PlateFault::kDistorted;
        const double dA = s.det * gp.w;
        area += dA;
        const double* Nx = s.Nx;
        const double* Ny = s.Ny;

        // Membrane: rows (Nx, 0, Ny) for u, (0, Ny, Nx) for v; t = bm' Dm dA
        // by its columns.
        const double m00 = Dm(0, 0) * dA, m01 = Dm(0, 1) * dA, m10 = Dm(1, 0) * dA, m11 = Dm(1, 1) * dA,
                     m22 = Dm(2, 2) * dA;
        double tm0[kM], tm1[kM], tm2[kM];
        for (int i = 0; i < NN; ++i) {
            tm0[2 * i] = Nx[i] * m00;
            tm1[2 * i] = Nx[i] * m01;
            tm2[2 * i] = Ny[i] * m22;
            tm0[2 * i + 1] = Ny[i] * m10;
            tm1[2 * i + 1] = Ny[i] * m11;
            tm2[2 * i + 1] = Nx[i] * m22;
        }
        for (int j = 0; j < NN; ++j) {
            double* cu = &Km(0, 2 * j);
            double* cv = &Km(0, 2 * j + 1);
            for (int i = 0; i < kM; ++i) {
                cu[i] += tm0[i] * Nx[j] + tm2[i] * Ny[j];
                cv[i] += tm1[i] * Ny[j] + tm2[i] * Nx[j];
            }
        }

        // Bending: rows (0, -Ny, -Nx) for rx, (Nx, 0, Ny) for ry, none for
        // w; t = bb' Db dA. The shear is added after the bending part.
        const double b00 = Db(0, 0) * dA, b01 = Db(0, 1) * dA, b10 = Db(1, 0) * dA, b11 = Db(1, 1) * dA,
                     b22 = Db(2, 2) * dA;
        double tb0[kB] = {}, tb1[kB] = {}, tb2[kB] = {};
        for (int i = 0; i < NN; ++i) {
            tb0[3 * i + 1] = -Ny[i] * b10;
            tb1[3 * i + 1] = -Ny[i] * b11;
            tb2[3 * i + 1] = -Nx[i] * b22;
            tb0[3 * i + 2] = Nx[i] * b00;
            tb1[3 * i + 2] = Nx[i] * b01;
            tb2[3 * i + 2] = Ny[i] * b22;
        }
        const Eigen::Matrix<double, 2, kB> bs = AssumedShear<NN, kB>(ty, s, gp.r, gp.s);
        double bs0[kB], bs1[kB];
        for (int i = 0; i < kB; ++i) bs0[i] = bs(0, i), bs1[i] = bs(1, i);
        const double sA = Ds * dA;
        for (int j = 0; j < kB; ++j) {
            double* col = &Kb(0, j);
            const double s0 = bs0[j], s1 = bs1[j];
            const int nj = j / 3;
            switch (j % 3) {
            case 0:
                for (int i = 0; i < kB; ++i) col[i] += (bs0[i] * s0 + bs1[i] * s1) * sA;
                break;
            case 1: {
                const double x = -Ny[nj], y = -Nx[nj];
                for (int i = 0; i < kB; ++i)
                    col[i] = (col[i] + (tb1[i] * x + tb2[i] * y)) + (bs0[i] * s0 + bs1[i] * s1) * sA;
                break;
            }
            default: {
                const double x = Nx[nj], y = Ny[nj];
                for (int i = 0; i < kB; ++i)
                    col[i] = (col[i] + (tb0[i] * x + tb2[i] * y)) + (bs0[i] * s0 + bs1[i] * s1) * sA;
                break;
            }
            }
        }

        // Drilling: row (Ny / 2, -Nx / 2, N).
        const double gA = gd * dA;
        double bd[kB], bdA[kB];
        for (int i = 0; i < NN; ++i) {
            bd[3 * i] = 0.5 * Ny[i];
            bd[3 * i + 1] = -0.5 * Nx[i];
            bd[3 * i + 2] = s.N[i];
        }
        for (int i = 0; i < kB; ++i) bdA[i] = bd[i] * gA;
        for (int j = 0; j < kB; ++j) {
            double* col = &Kd(0, j);
            for (int i = 0; i < kB; ++i) col[i] += bd[j] * bdA[i];
        }

        if constexpr (NN == 4) {
            const Eigen::Matrix<double, 3, 4> Bi = QuadIncB(s0, gp.r, gp.s, s);
            for (int q = 0; q < 4; ++q) {
                double* col = &Kci(0, q);
                for (int i = 0; i < kM; ++i) col[i] += tm0[i] * Bi(0, q) + tm1[i] * Bi(1, q) + tm2[i] * Bi(2, q);
            }
            double ti0[4], ti1[4], ti2[4];
            for (int q = 0; q < 4; ++q) {
                ti0[q] = Bi(0, q) * m00 + Bi(1, q) * m10;
                ti1[q] = Bi(0, q) * m01 + Bi(1, q) * m11;
                ti2[q] = Bi(2, q) * m22;
            }
            for (int q = 0; q < 4; ++q)
                for (int p = 0; p < 4; ++p) Kii(p, q) += ti0[p] * Bi(0, q) + ti1[p] * Bi(1, q) + ti2[p] * Bi(2, q);
        }
    }
    if (!(area > 0)) return PlateFault::kNoArea;
    if constexpr (NN == 4) {
        Eigen::Matrix4d KiiInv = Kii.inverse();
        pl.Ginc = -KiiInv * Kci.transpose();
        Km.noalias() -= Kci * KiiInv * Kci.transpose();
    }
    // Into the element's freedoms, the parts in the order membrane, bending,
    // drilling (the drilling entries on u v added to the membrane's).
    K.setZero();
    for (int j = 0; j < NN; ++j)
        for (int c = 0; c < 6; ++c) {
            double* col = &K(0, 6 * j + c);
            switch (c) {
            case 0:
            case 1:
                for (int i = 0; i < NN; ++i) {
                    col[6 * i] += Km(2 * i, 2 * j + c);
                    col[6 * i + 1] += Km(2 * i + 1, 2 * j + c);
                    col[6 * i] += Kd(3 * i, 3 * j + c);
                    col[6 * i + 1] += Kd(3 * i + 1, 3 * j + c);
                    col[6 * i + 5] += Kd(3 * i + 2, 3 * j + c);
                }
                break;
            case 5:
                for (int i = 0; i < NN; ++i) {
                    col[6 * i] += Kd(3 * i, 3 * j + 2);
                    col[6 * i + 1] += Kd(3 * i + 1, 3 * j + 2);
                    col[6 * i + 5] += Kd(3 * i + 2, 3 * j + 2);
                }
                break;
            default:
                for (int i = 0; i < NN; ++i) {
                    col[6 * i + 2] += Kb(3 * i, 3 * j + c - 2);
                    col[6 * i + 3] += Kb(3 * i + 1, 3 * j + c - 2);
                    col[6 * i + 4] += Kb(3 * i + 2, 3 * j + c - 2);
                }
                break;
            }
        }
    return PlateFault::kNone;
}

PlateFault BuildPlateStiffnessCached(Plate& pl, Mat24& K, PlateStiffnessCache& cache) {
    const PlateStiffnessCache::Key key = PlateStiffnessCache::MakeKey(pl);
    auto it = cache.entries.find(key);
    if (it != cache.entries.end()) {
        K = it->second.K;
        pl.Ginc = it->second.Ginc;
        return PlateFault::kNone;
    }
    const PlateFault fault = pl.nn == 4 ? BuildPlateStiffness<4>(pl, K) : BuildPlateStiffness<3>(pl, K);
    if (fault == PlateFault::kNone && cache.entries.size() < PlateStiffnessCache::kMaxEntries)
        cache.entries.emplace(key, PlateStiffnessCache::Entry{K, pl.Ginc});
    return fault;
}

std::string PlateName(UINT number) { return "plate " + std::to_string(number); }

}  // namespace

bool BuildPlate(Model& m, UINT number, const T_ELEMD_D& e, const Assembly& a, Plate& pl, Mat24& K,
                PlateStiffnessCache& cache) {
    pl.number = number;
    pl.nn = e.nodes[3] == 0 ? 3 : 4;
    Vec3 p[4];
    for (int i = 0; i < pl.nn; ++i) {
        pl.nodes[i] = a.NodeIndex(e.nodes[i]);
        p[i] = a.xyz[static_cast<size_t>(pl.nodes[i])];
    }
    if (!PlateAxes(p, pl.nn, pl.R)) return Fail(m, PlateName(number) + " has no area");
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
        return Fail(m, PlateName(number) + " has no valid thickness");
    pl.E = mat.E;
    pl.nu = mat.nu;
    pl.G = mat.G;
    pl.weight = mat.weight;
    pl.t = th->second.data1.thickIn;
    switch (BuildPlateStiffnessCached(pl, K, cache)) {
    case PlateFault::kDistorted: return Fail(m, PlateName(number) + " is distorted");
    case PlateFault::kNoArea: return Fail(m, PlateName(number) + " has no area");
    case PlateFault::kNone: break;
    }
    return true;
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
