#include "host/calcbase/rc/wall.h"

#include <algorithm>
#include <cmath>

#include "host/calcbase/code_rules/rc_editions.h"
#include "host/calcbase/code_rules/rc_materials.h"
#include "host/calcbase/code_rules/rc_slenderness.h"

namespace rc = dgn::calcbase::rc;

CDgnCalcBase_RC_Wall_USD::CDgnCalcBase_RC_Wall_USD(int32_t code) : CDgnCalcBaseRC(code) {}
CDgnCalcBase_RC_Wall_USD::~CDgnCalcBase_RC_Wall_USD() = default;

double CDgnCalcBase_RC_Wall_USD::GetMomentMagnifyFactorMax(int32_t code) const noexcept {
    return rc::MomentMagnifierLimit(code);
}

void CDgnCalcBase_RC_Wall_USD::ModifyCmByCode(int32_t code, double& cm) const noexcept { cm = rc::ColumnCm(code, cm); }

double CDgnCalcBase_RC_Wall_USD::NextThickness(double t, double step, bool ladder) noexcept {
    if (!ladder) return t + step;
    if (t > 200.0 && t < 250.0 - dgn::calcbase::kZeroTolerance) return 250.0;
    if (t >= 250.0 - dgn::calcbase::kZeroTolerance) {
        const double whole = std::floor(t + dgn::calcbase::kZeroTolerance);
        if (std::fmod(whole, 50.0) < dgn::calcbase::kZeroTolerance &&
            std::fabs(t - whole) < dgn::calcbase::kZeroTolerance)
            return t + std::max(50.0, step);
        return std::ceil(t / 50.0) * 50.0;
    }
    return t + step;
}
