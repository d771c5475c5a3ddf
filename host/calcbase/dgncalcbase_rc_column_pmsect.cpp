// What the column engine keeps for a P-M section record: the 3-D surface of
// a standard shape and the state of the 3-D check found again by moment.
#include <cmath>

#include "host/calcbase/dgncalcbase_rc_column.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

double Wrap(double a) {
    while (a > kPi) a -= 2.0 * kPi;
    while (a < -kPi) a += 2.0 * kPi;
    return a;
}
}  // namespace

bool CDgnCalcBase_RC_Column_Base_USD_LSD::Get_3DPMCurveData(double x, _QOR_RC_3DPM& data) {
    // A standard shape is held as its polygons, so its surface is the
    // polygon surface; only the record's flag tells it apart.
    if (!Get_3DPMCurveData_Gen(x, data)) return false;
    data.general = false;
    return true;
}

bool CDgnCalcBase_RC_Column_Base_USD_LSD::Recalculte_StrengthByMu(_QOR_RC_COL_SECT_CHK& state) {
    const double mu = std::sqrt(Mux * Mux + Muy * Muy);
    if (!genType_ || !std::isfinite(Pu) || !std::isfinite(mu) || mu < 1e-7) return false;
    const double x = state.v[17];
    const double target = std::atan2(Muy, Mux);  // direction of the load's moment
    const double psiT = std::atan2(Pu, mu);      // direction of the load in the (M, P) plane
    double theta = std::isfinite(state.v[0]) ? state.v[0] : target;
    _QOR_RC_COL_SECT_CHK st;
    if (!Calc_PnMn_Gen(1.0, theta, x, st, false)) return false;
    const double dt = st.v[15];
    if (!(dt > 0.0)) return false;
    // For a fixed angle, psi = atan2(Pn, Mn) rises from pure tension (c = 0)
    // to pure compression; the depth on the load's ray is found by bisection.
    auto depthOnRay = [&](double angle, double& c, _QOR_RC_COL_SECT_CHK& out) {
        double lo = 0.0, hi = 50.0 * dt;
        for (int it = 0; it < 200; ++it) {
            const double mid = 0.5 * (lo + hi);
            if (!Calc_PnMn_Gen(mid, angle, x, out, false)) return false;
            const double psi = std::atan2(out.v[3], out.v[7]);
            if (psi < psiT) lo = mid;
            else hi = mid;
            if (hi - lo < 1e-10 * dt) break;
        }
        c = 0.5 * (lo + hi);
        return Calc_PnMn_Gen(c, angle, x, out, false);
    };
    // The moment's direction turns with the angle; a secant step on the
    // angle error, started with a plain step, settles in a few rounds.
    double c = 0.0, prevTheta = 0.0, prevErr = 0.0;
    for (int it = 0; it < 60; ++it) {
        if (!depthOnRay(theta, c, st)) return false;
        const double err = Wrap(target - std::atan2(st.v[5], st.v[4]));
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
