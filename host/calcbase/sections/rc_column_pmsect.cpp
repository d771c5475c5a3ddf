// What the column engine keeps for a P-M section record: the 3-D surface of
// a standard shape and the state of the 3-D check found again by moment.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/calcbase/sections/rc_column.h"
#include "host/calcbase/sections/rc_column_roots.h"

namespace {
constexpr double kPi = std::numbers::pi;

double Wrap(double a) {
    while (a > kPi) a -= 2.0 * kPi;
    while (a < -kPi) a += 2.0 * kPi;
    return a;
}

}  // namespace

namespace gs = dgn::calcbase::gensect;

bool CDgnCalcBase_RC_Column_Base_USD_LSD::Get_3DPMCurveData(double x, _QOR_RC_3DPM& data) {
    // A standard shape is held as its polygons, so its surface is the
    // polygon surface; only the record's flag tells it apart.
    if (!Get_3DPMCurveData_Gen(x, data)) return false;
    data.general = false;
    return true;
}

namespace {
// The depth on the load's ray at a neutral-axis angle: psi = atan2(Pn, Mn)
// rises from pure tension (c = 0) to pure compression, and the depth where
// it is the load's psiT is its root. The section is turned once per angle
// and only Pn and Mn are evaluated on the way: the strength-reduction factor
// and the balanced point of a full state are not needed until the depth is
// found.
class RayDepth {
public:
    RayDepth(const gs::Section& s, const gs::Material& m, double x, double psiT, double dt)
        : sect_(s), mat_(m), x_(x), psiT_(psiT), dt_(dt) {}

    // c in: the depth of the previous angle (0: none); out: the depth at
    // angle, with the moments there. False for an angle the section cannot
    // be turned to.
    bool Solve(double angle, double& c, double& mnx, double& mny) {
        if (!std::isfinite(angle)) return false;
        sect_.Rotate(angle, rot_);
        evC_ = -1.0;
        const double dmax = rot_.bars.empty() ? rot_.vTop - rot_.vBottom : rot_.vTop - rot_.barBottom;
        if (!(dmax > 0.0)) return false;
        if (!(c > 0.0 && NearLast(c))) c = Wide();
        if (evC_ != c) gs::Evaluate(rot_, mat_, c, x_, ev_, nullptr);
        mnx = ev_.mnx;
        mny = ev_.mny;
        return true;
    }

private:
    double Err(double c) {
        gs::Evaluate(rot_, mat_, c, x_, ev_, nullptr);
        evC_ = c;
        return std::atan2(ev_.pn, std::sqrt(ev_.mnx * ev_.mnx + ev_.mny * ev_.mny)) - psiT_;
    }
    double Tol() const { return 1e-10 * dt_; }
    // The depth moves little from one angle to the next: a narrow bracket
    // about the last one, when it holds the root, saves steps.
    bool NearLast(double& c) {
        const double a = std::max(0.0, c - 0.01 * dt_), b = std::min(50.0 * dt_, c + 0.01 * dt_);
        const double fa = Err(a);
        if (!(fa < 0.0)) return false;
        const double fb = Err(b);
        if (!(fb >= 0.0)) return false;
        c = dgn::calcbase::roots::Brent([&](double v) { return Err(v); }, a, b, fa, fb, Tol());
        return true;
    }
    double Wide() {
        double lo = 0.0, hi = 50.0 * dt_;
        const double fLo = Err(lo), fHi = Err(hi);
        if (fLo < 0.0 && fHi >= 0.0)
            return dgn::calcbase::roots::Brent([&](double v) { return Err(v); }, lo, hi, fLo, fHi, Tol());
        // No crossing inside: halving settles on the end the ray passes.
        for (int it = 0; it < 200; ++it) {
            const double mid = 0.5 * (lo + hi);
            if (Err(mid) < 0.0) lo = mid;
            else hi = mid;
            if (hi - lo < Tol()) break;
        }
        return 0.5 * (lo + hi);
    }

    const gs::Section& sect_;
    const gs::Material& mat_;
    const double x_, psiT_, dt_;
    gs::Rotated rot_;
    gs::State ev_;
    double evC_ = -1.0;  // the depth ev_ was evaluated at
};
}  // namespace

bool CDgnCalcBase_RC_Column_Base_USD_LSD::Recalculte_StrengthByMu(_QOR_RC_COL_SECT_CHK& state) {
    const double mu = std::sqrt(Mux * Mux + Muy * Muy);
    if (!genType_ || !std::isfinite(Pu) || !std::isfinite(mu) || mu < 1e-7) return false;
    const double x = state.distSteel;
    const double target = std::atan2(Muy, Mux);  // direction of the load's moment
    const double psiT = std::atan2(Pu, mu);      // direction of the load in the (M, P) plane
    double theta = std::isfinite(state.angle) ? state.angle : target;
    _QOR_RC_COL_SECT_CHK st;
    if (!Calc_PnMn_Gen(1.0, theta, x, st, false)) return false;
    const double dt = st.depth;
    if (!(dt > 0.0)) return false;
    gs::Material mat;
    if (!GenMaterial(mat)) return false;
    RayDepth ray(gen_, mat, x, psiT, dt);
    // The moment's direction turns with the angle; a secant step on the
    // angle error, started with a plain step, settles in a few rounds. The
    // depth the state holds, when there is one, starts the first angle.
    double c = std::isfinite(state.c) && state.c > 0.0 ? static_cast<double>(state.c) : 0.0;
    double prevTheta = 0.0, prevErr = 0.0;
    for (int it = 0; it < 60; ++it) {
        double mnx = 0.0, mny = 0.0;
        if (!ray.Solve(theta, c, mnx, mny)) return false;
        const double err = Wrap(target - std::atan2(mny, mnx));
        if (std::fabs(err) < 1e-8) return Calc_PnMn_Gen(c, theta, x, state, true);
        double next = theta + err;
        if (it > 0 && std::fabs(err - prevErr) > 1e-14) {
            const double step = -err * (theta - prevTheta) / (err - prevErr);
            if (std::isfinite(step) && std::fabs(step) < kPi / 2.0) next = theta + step;
        }
        prevTheta = theta;
        prevErr = err;
        theta = next;
    }
    return false;
}
