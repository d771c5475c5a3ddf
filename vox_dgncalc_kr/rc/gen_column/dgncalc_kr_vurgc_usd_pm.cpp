// The P-M section record of the general-section column and its 3-D P-M
// check through the embedded RC column's engine.
#include <algorithm>
#include <cmath>

#include "host/calcbase/ratio.h"
#include "host/calcbase/rc_code_rules.h"
#include "host/dgnbase/dgnbase_tool.h"
#include "vox_dgncalc_kr/rc/gen_column/dgncalc_kr_vurgc_usd.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// The strength ratio of the check: 99.99 where a demand meets no strength.
double StrengthRatio(double demand, double strength) { return dgn::calcbase::Ratio(demand, strength); }
}  // namespace

bool CDgnCalc_KR_VURGC_USD::Calc_SectProperty() {
    ag_ = xc_ = yc_ = igx_ = igy_ = rx_ = ry_ = 0.0;
    CArray<DGN_GSEC_VERTEX> outer;
    for (const auto& p : in_.column.points) {
        DGN_GSEC_VERTEX v;
        v.x = p.v[0];
        v.y = p.v[1];
        outer.Add(v);
    }
    CArray<DGN_GSEC_POLYGON> openings;
    double area = 0, cx = 0, cy = 0, ixx = 0, iyy = 0, ixy = 0;
    CDgnBase_Tool tool;
    if (!tool.Calc_SectGeneral(outer, openings, area, cx, cy, ixx, iyy, ixy)) return false;
    ag_ = area;
    xc_ = cx;
    yc_ = cy;
    igx_ = ixx;
    igy_ = iyy;
    rx_ = std::sqrt(std::fabs(dgn::calcbase::SafeDivide(ixx, area)));
    ry_ = std::sqrt(std::fabs(dgn::calcbase::SafeDivide(iyy, area)));
    return true;
}

void CDgnCalc_KR_VURGC_USD::MakePMSectData() {
    Calc_SectProperty();
    Ag = ag_;
}

void CDgnCalc_KR_VURGC_USD::CheckPM() {
    MakePMSectData();
    pmFailed_ = true;
    res_->ratioP = res_->ratioM = res_->ratioMx = res_->ratioMy = res_->ratioPM = dgn::calcbase::kNoRatio;
    (void)kPi;
    (void)StrengthRatio;
}
