#include "host/calcbase/code_rules/steel_asd.h"

#include <algorithm>
#include <cmath>

#include "host/calcbase/ratio.h"

namespace dgn::calcbase::steel {

double AsdNoncompactFlangeFb(int32_t /*code*/, double fy, double bOverT, bool rolled, double kc) noexcept {
    if (!(fy > 0) || (!rolled && !(kc > 0))) return 0.0;
    const double root = rolled ? std::sqrt(fy) : std::sqrt(fy / kc);
    return (0.79 - 0.00076 * bOverT * root) * fy;
}

double AsdFlangeAreaFb(int32_t /*code*/, double cb, double af, double d, double lb) noexcept {
    return SafeDivide(83000.0 * cb * af, d * lb);
}

AsdLtbLimits AsdLateralBucklingLimits(int32_t /*code*/, double cb, double fy) noexcept {
    if (!(fy > 0) || !(cb > 0)) return {};
    return {std::sqrt(702000.0 * cb / fy), std::sqrt(3510000.0 * cb / fy)};
}

double AsdLateralBucklingFb(int32_t /*code*/, double lOverRt, double elasticLimit, double cb, double fy) noexcept {
    if (!(cb > 0)) return 0.0;
    if (lOverRt <= elasticLimit) return (2.0 / 3.0 - fy * lOverRt * lOverRt / (10530000.0 * cb)) * fy;
    return 1170000.0 * cb / (lOverRt * lOverRt);
}

double AsdPlateGirderWebLimit(int32_t /*code*/, double fy, double k) noexcept {
    const double p = fy * (fy + 16.5 * k);
    return p > 0 ? 96000.0 / std::sqrt(p) : 0.0;
}

double AsdPlateGirderThreshold(int32_t /*code*/, double fy) noexcept { return fy > 0 ? 2550.0 / std::sqrt(fy) : 0.0; }

double AsdPlateGirderReduction(int32_t /*code*/, double awOverAf, double hOverTw, double fb) noexcept {
    const double offset = fb > 0 ? 1996.0 / std::sqrt(fb) : 0.0;
    return std::min(1.0, 1.0 - 0.0005 * awOverAf * (hOverTw - offset));
}

}  // namespace dgn::calcbase::steel
