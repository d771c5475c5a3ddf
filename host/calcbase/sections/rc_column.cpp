#include "host/calcbase/sections/rc_column.h"

#include <cmath>
#include <numbers>

#include "host/calcbase/code_rules/rc_editions.h"
#include "host/calcbase/code_rules/rc_materials.h"
#include "host/calcbase/code_rules/rc_strength_reduction.h"
#include "host/calcbase/code_rules/rc_detailing.h"
#include "host/calcbase/code_rules/rc_shear_axial.h"
#include "host/calcbase/code_rules/rc_slenderness.h"

namespace rc = dgn::calcbase::rc;

namespace {
constexpr double kHalfPi = std::numbers::pi / 2.0;
}

CDgnCalcBase_RC_Column_Base_USD_LSD::CDgnCalcBase_RC_Column_Base_USD_LSD(int32_t code) : CDgnCalcBaseRC(code) {}
CDgnCalcBase_RC_Column_Base_USD_LSD::~CDgnCalcBase_RC_Column_Base_USD_LSD() = default;

void CDgnCalcBase_RC_Column_Base_USD_LSD::Make_RCC_RESULT1(double, double, double, double, double, double) {}

double CDgnCalcBase_RC_Column_Base_USD_LSD::Get_Eccn(double emax, double e0) {
    if (Pu == 0.0) return Mu == 0.0 ? e0 / 100.0 : emax;
    if (Pu > 0.0) return std::fmin(emax, std::fabs(Mu) / Pu);
    return std::fmax(-emax, std::fabs(Mu) / Pu);
}

double CDgnCalcBase_RC_Column_Base_USD_LSD::Calc_cb_USD(int32_t kind, double d) {
    if (!rc::IsKnownCode(GetDgnCode())) return 0.0;
    double strain = 0.0;
    if (kind == 1) strain = (fyEngine - 400.0 < dgn::calcbase::kZeroTolerance) ? 0.004 : 2.0 * epsY;
    else if (kind == 2) strain = -epsY;
    else if (kind == 3) strain = epsY;
    const double den = ecu + strain;
    return std::fabs(den) < dgn::calcbase::kZeroTolerance ? 0.0 : ecu / den * d;
}

double CDgnCalcBase_RC_Column_Base_USD_LSD::Get_Rota() {
    if (Is_Ang00()) return 0.0;
    if (Is_Ang90()) return kHalfPi;
    return neutralAngle;
}
bool CDgnCalcBase_RC_Column_Base_USD_LSD::Is_Ang00() { return std::fabs(neutralAngle) < 1e-7; }
bool CDgnCalcBase_RC_Column_Base_USD_LSD::Is_Ang90() { return std::fabs(neutralAngle - kHalfPi) < 1e-7; }

double CDgnCalcBase_RC_Column_Base_USD_LSD::GetMomentMagnifyFactorMax(int32_t code) const {
    return rc::MomentMagnifierLimit(code);
}
void CDgnCalcBase_RC_Column_Base_USD_LSD::ModifyCmByCode(int32_t code, double& cm) const {
    cm = rc::ColumnCm(code, cm);
}
double CDgnCalcBase_RC_Column_Base_USD_LSD::Get_ClearRebarGap_Column(int32_t code, double dia) const {
    return rc::ColumnBarClearSpacing(code, dia);
}
double CDgnCalcBase_RC_Column_Base_USD_LSD::GetClearRebarSpaceForColumn(int32_t code, double dia, int32_t, bool) const {
    return rc::ColumnBarClearSpacing(code, dia);
}
double CDgnCalcBase_RC_Column_Base_USD_LSD::GetSpliceRatio_Column(int32_t spliceType) const {
    return rc::ColumnSpliceRatio(spliceType);
}
double CDgnCalcBase_RC_Column_Base_USD_LSD::Get_ColumnVcStress(int32_t code, double fck, double lam, double n,
                                                               double ag) const {
    return rc::ShearStressWithAxial(code, fck, lam, n, ag);
}
double CDgnCalcBase_RC_Column_Base_USD_LSD::Get_PhiCompression_Column(int32_t code, bool spiral) const {
    return rc::ColumnPhiCompression(code, spiral);
}
double CDgnCalcBase_RC_Column_Base_USD_LSD::CalcSRSS(double a, double b) { return std::sqrt(a * a + b * b); }
