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
    const Mat3 Rt = R.transpose();
    for (int a = 0; a < nb; ++a)
        for (int b = 0; b < nb; ++b) {
            const Mat3 block = Rt * K.template block<3, 3>(3 * a, 3 * b) * R;
            K.template block<3, 3>(3 * a, 3 * b) = block;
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
