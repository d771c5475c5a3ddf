// Element axes and the pieces common to the beam and plate elements.
#include <cmath>
#include <string>

#include "host/adb/adb_solver_parts.h"

namespace adb {

bool GetMaterial(Model& m, int32_t number, Material& out) {
    auto it = m.matl.find(static_cast<UINT>(number));
    if (number <= 0 || it == m.matl.end()) return Fail(m, "element with an unknown material " + std::to_string(number));
    const T_MATLD_DATA& d = it->second.data1;
    if (!(d.elasticity > 0) || !(d.poisson > -1.0 && d.poisson < 0.5))
        return Fail(m, "material " + std::to_string(number) + " has no valid elastic modulus or Poisson's ratio");
    out.E = d.elasticity;
    out.nu = d.poisson;
    out.G = d.elasticity / (2.0 * (1.0 + d.poisson));
    out.weight = d.weight;
    return true;
}

// Element axes as rows x, y, z. Beams: x along the member; z in the vertical
// plane through x, pointing up; for a vertical member y is global Y.
Mat3 BeamAxes(const Vec3& a, const Vec3& b) {
    Vec3 ex = (b - a).normalized();
    Vec3 ez = Vec3::UnitZ() - ex.z() * ex;
    Mat3 r;
    if (ez.norm() < 1e-6) {
        ez = ex.cross(Vec3::UnitY()).normalized();
    } else {
        ez.normalize();
    }
    Vec3 ey = ez.cross(ex);
    r.row(0) = ex;
    r.row(1) = ey;
    r.row(2) = ez;
    return r;
}

// Plates: x along the first edge, z by the node order (right hand).
bool PlateAxes(const Vec3* p, int n, Mat3& r) {
    Vec3 normal = n == 4 ? (p[2] - p[0]).cross(p[3] - p[1]) : (p[1] - p[0]).cross(p[2] - p[0]);
    if (normal.norm() <= 0) return false;
    Vec3 ez = normal.normalized();
    Vec3 ex = (p[1] - p[0]) - (p[1] - p[0]).dot(ez) * ez;
    if (ex.norm() <= 0) return false;
    ex.normalize();
    r.row(0) = ex;
    r.row(1) = ez.cross(ex);
    r.row(2) = ez;
    return true;
}

Eigen::Matrix<double, 6, 6> Block6(const Mat3& R) {
    Eigen::Matrix<double, 6, 6> T = Eigen::Matrix<double, 6, 6>::Zero();
    T.block<3, 3>(0, 0) = R;
    T.block<3, 3>(3, 3) = R;
    return T;
}

namespace {

// T' K T on the leading n square of K, in place: each 3 x 3 block of the
// result is made from the same block alone.
template <class M>
void RotateInPlace(M& K, int n, const Mat3& R) {
    if (R == Mat3::Identity()) return;
    const int nb = n / 3;
    // Axes that only turn some of the global ones round (a plate facing -z)
    // change signs alone: the same numbers as the products, without them.
    const Vec3 d = R.diagonal();
    if (R == Mat3(d.asDiagonal()) && d.cwiseAbs() == Vec3::Ones()) {
        double sign[24];
        for (int k = 0; k < n; ++k) sign[k] = d(k % 3);
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r) K(r, c) = K(r, c) * (sign[c] * sign[r]);
        return;
    }
    // Each entry of R' B and of (R' B) R summed as the small products do,
    // the first term to the sum of the other two.
    const double r00 = R(0, 0), r01 = R(0, 1), r02 = R(0, 2), r10 = R(1, 0), r11 = R(1, 1), r12 = R(1, 2),
                 r20 = R(2, 0), r21 = R(2, 1), r22 = R(2, 2);
    for (int a = 0; a < nb; ++a)
        for (int b = 0; b < nb; ++b) {
            double* c0 = &K(3 * a, 3 * b);
            double* c1 = &K(3 * a, 3 * b + 1);
            double* c2 = &K(3 * a, 3 * b + 2);
            // t = R' B, by rows i: t_ij = R_0i B_0j + (R_1i B_1j + R_2i B_2j)
            const double t00 = r00 * c0[0] + (r10 * c0[1] + r20 * c0[2]);
            const double t01 = r00 * c1[0] + (r10 * c1[1] + r20 * c1[2]);
            const double t02 = r00 * c2[0] + (r10 * c2[1] + r20 * c2[2]);
            const double t10 = r01 * c0[0] + (r11 * c0[1] + r21 * c0[2]);
            const double t11 = r01 * c1[0] + (r11 * c1[1] + r21 * c1[2]);
            const double t12 = r01 * c2[0] + (r11 * c2[1] + r21 * c2[2]);
            const double t20 = r02 * c0[0] + (r12 * c0[1] + r22 * c0[2]);
            const double t21 = r02 * c1[0] + (r12 * c1[1] + r22 * c1[2]);
            const double t22 = r02 * c2[0] + (r12 * c2[1] + r22 * c2[2]);
            c0[0] = t00 * r00 + (t01 * r10 + t02 * r20);
            c0[1] = t10 * r00 + (t11 * r10 + t12 * r20);
            c0[2] = t20 * r00 + (t21 * r10 + t22 * r20);
            c1[0] = t00 * r01 + (t01 * r11 + t02 * r21);
            c1[1] = t10 * r01 + (t11 * r11 + t12 * r21);
            c1[2] = t20 * r01 + (t21 * r11 + t22 * r21);
            c2[0] = t00 * r02 + (t01 * r12 + t02 * r22);
            c2[1] = t10 * r02 + (t11 * r12 + t12 * r22);
            c2[2] = t20 * r02 + (t21 * r12 + t22 * r22);
        }
}

}  // namespace

void RotateToGlobal(Mat12& K, const Mat3& R) { RotateInPlace(K, 12, R); }
void RotateToGlobal(Mat24& K, int n, const Mat3& R) { RotateInPlace(K, n, R); }

Vec3 DirectionVector(int code, const Mat3& R) {
    if (code >= 1 && code <= 3) return R.row(code - 1).transpose();
    Vec3 g = Vec3::Zero();
    if (code >= 4 && code <= 6) g(code - 4) = 1;
    return g;
}

}  // namespace adb
