// The composite stage: connector strength and the degree of composite
// action, the plastic moment of the composite section, and the deflections
// with the lower-bound and effective moments of inertia.
#include <algorithm>
#include <cmath>

#include "host/calcbase/code_rules/composite_beam.h"
#include "host/calcbase/input_refusal.h"
#include "host/calcbase/ratio.h"
#include "vox_dgncalc_kr/composite/composite_beam/dgncalc_kr_srccb_lsd.h"
#include "vox_dgncalc_kr/framework/dgncalc_kr_rcs_tool.h"

namespace cb = dgn::calcbase::composite_beam;
using dgn::calcbase::Ratio;
using dgn::calcbase::SafeDivide;

namespace {
constexpr double kEps = 1e-7;
// How many connectors stand in a shear span a at spacing s: floor(a / s),
// held to what a count holds.
int32_t ConnectorsIn(double a, double s) {
    if (!(s > 0.0) || !(a > 0.0)) return 0;
    return static_cast<int32_t>(std::min(std::floor(a / s + kEps), 1.0e6));
}
}  // namespace

double CDgnCalc_KR_SRCCB_LSD::Get_Rg() const { return cb::StudGroupFactor(deck_, in_.studsPerRib); }

double CDgnCalc_KR_SRCCB_LSD::Get_Rp(double* eMid) const {
    cb::Edition e{};
    cb::EditionOf(code_, e);
    const cb::StudPosition p =
        cb::StudPositionFactor(e, deck_, in_.ribOrientation, in_.deckDims[2], in_.deckDims[3], studDia_);
    if (eMid) *eMid = p.eMid;
    return p.rp;
}

double CDgnCalc_KR_SRCCB_LSD::ConnectorEc() const { return At(*res_, connector_ == 1 ? 3544 : 3384); }

double CDgnCalc_KR_SRCCB_LSD::SumQn() const { return At(*res_, connector_ == 1 ? 3616 : 3504); }

// The force the connectors of one shear span carry into the slab, and the
// degree of composite action (base 3472 for studs, 3584 for channels).
void CDgnCalc_KR_SRCCB_LSD::WriteCompositeForce(int base, double sumQn) {
    DGNKR_UCCB_RES& r = *res_;
    const double ac = tc_ * At(r, 216), cc = 0.85 * fck_ * ac, ts = beamProp_.v[0] * fy_;
    At(r, base) = tc_;
    At(r, base + 8) = ac;
    At(r, base + 16) = cc;
    At(r, base + 24) = ts;
    At(r, base + 32) = sumQn;
    At(r, base + 40) = std::min(cc, ts);
    At(r, base + 48) = std::min(1.0, SafeDivide(sumQn, std::min(cc, ts)));
}

bool CDgnCalc_KR_SRCCB_LSD::CalcStudStrength() {
    if (connector_ != 0) return true;
    DGNKR_UCCB_RES& r = *res_;
    const double ec = CDgnCalc_KR_RCS_Tool::Calc_Ec(code_, fck_);
    double eMid = 0.0;
    const double rg = Get_Rg(), rp = Get_Rp(&eMid);
    const cb::StudStrength s = cb::StudStrengthOf(studDia_, fck_, ec, studFu_, rg, rp);
    At(r, 3368) = fck_, At(r, 3376) = studFu_, At(r, 3384) = ec;
    At(r, 3392) = s.asa, At(r, 3400) = s.concrete, At(r, 3408) = s.steel;
    At(r, 3416) = rg, At(r, 3424) = rp, At(r, 3432) = eMid, At(r, 3440) = s.qn;
    const double x = At(r, 3448), a = std::min(x, span_ - x);
    At(r, 3456) = a;
    r.int3464 = ConnectorsIn(a, in_.studValues[0]) * in_.studsPerRib;
    WriteCompositeForce(3472, r.int3464 * s.qn);
    return true;
}

bool CDgnCalc_KR_SRCCB_LSD::CalcChannelStrength() {
    DGNKR_UCCB_RES& r = *res_;
    const double ec = CDgnCalc_KR_RCS_Tool::Calc_Ec(code_, fck_);
    const double qn = cb::ChannelStrength(chTf_, chTw_, in_.channelLength, fck_, ec);
    At(r, 3528) = fck_, At(r, 3536) = studFu_, At(r, 3544) = ec, At(r, 3552) = qn;
    const double x = At(r, 3560), a = std::min(x, span_ - x);
    At(r, 3568) = a;
    r.int3576 = ConnectorsIn(a, in_.channelSpacing);
    WriteCompositeForce(3584, r.int3576 * qn);
    r.int3640 = 1;
    return true;
}

bool CDgnCalc_KR_SRCCB_LSD::CalcPlasticMoment() {
    DGNKR_UCCB_RES& r = *res_;
    const double cc = At(r, connector_ == 1 ? 3600 : 3488);
    // Partial composite action enters as the share of the slab width whose
    // concrete the connectors can load.
    const double rho = std::min(1.0, SafeDivide(SumQn(), cc));
    At(r, 3792) = rho;
    At(r, 3784) = rho * At(r, 216);
    if (!plastic_) return false;
    plastic_->ResetData();
    plastic_->SetData(fck_, fy_);
    plastic_->SetData(At(r, 3784), tc_, hr_);
    plastic_->SetData(d_, bf_, tw_, tf_, r_);
    plastic_->SetPropW(beamProp_);
    if (!plastic_->CalcSection())
        return dgn::calcbase::Refuse("the composite section has no plastic stress distribution");
    plastic_->GetResultCT(At(r, 3808), At(r, 3816), At(r, 3824), At(r, 3832));
    plastic_->GetResultMn(At(r, 3840), At(r, 3848), At(r, 3856), At(r, 3864));
    At(r, 3800) = 0.9;
    At(r, 3872) = 0.9 * At(r, 3864);
    At(r, 3880) = Ratio(r.stage2.value0, At(r, 3872));
    return true;
}

double CDgnCalc_KR_SRCCB_LSD::CalcElasticNeutralAxis(double n, double b, double d, const DGNSTL_PROPERTY& p) const {
    return cb::ElasticNeutralAxis(n, b, tc_, hr_, d, p.v[0]);
}

double CDgnCalc_KR_SRCCB_LSD::CalcTransformedInertia(double n, double b, double d, double ybar,
                                                     const DGNSTL_PROPERTY& p) const {
    return cb::TransformedInertia(n, b, tc_, hr_, d, ybar, p.v[0], p.v[3]);
}

bool CDgnCalc_KR_SRCCB_LSD::CheckDeflection() {
    DGNKR_UCCB_RES& r = *res_;
    const double a = beamProp_.v[0], ix = beamProp_.v[3], sumQn = SumQn();
    const cb::LowerBound lb = cb::LowerBoundInertia(sumQn, fy_, a, ix, At(r, 3840), At(r, 3856));
    At(r, 4032) = lb.yEna, At(r, 4040) = lb.iLb;
    const double n = SafeDivide(es_, ConnectorEc()), be = At(r, 216);
    const double ybar = CalcElasticNeutralAxis(n, be, d_, beamProp_);
    const double itr = CalcTransformedInertia(n, be, d_, ybar, beamProp_);
    At(r, 3952) = n, At(r, 3960) = be, At(r, 3968) = ybar, At(r, 3976) = itr;
    double i = 0.0;
    if (At(r, connector_ == 1 ? 3632 : 3520) + kEps > 1.0) {
        SetFlag(r, 3992, false);
        i = 0.75 * itr;
        At(r, 4000) = i;
    } else {
        SetFlag(r, 3992, true);
        const double cf = std::min(At(r, connector_ == 1 ? 3600 : 3488), At(r, connector_ == 1 ? 3608 : 3496));
        const double x = std::min(1.0, SafeDivide(sumQn, cf));
        const double ieff = cb::EffectiveInertia(ix, itr, x);
        i = 0.75 * ieff;
        At(r, 4008) = x, At(r, 4016) = ieff, At(r, 4024) = i;
    }
    // Two estimates of the service stiffness the commentary allows; the
    // larger stands.
    const double id = std::max(lb.iLb, i);
    At(r, 3984) = id;
    if (!SolveSimpleBeam(id)) return false;
    const double dsd = beam_->GetSerStageD(0.0, 1.0, 0.0), dll = beam_->GetSerStageD(0.0, 0.0, 1.0);
    const double limL = span_ / in_.liveDivisor, limT = span_ / in_.totalDivisor;
    const double dd = in_.shored ? beam_->GetConStageD(1.0, 0.0) : At(r, 3312);
    At(r, 4048) = dsd, At(r, 4056) = dll, At(r, 4064) = limL;
    At(r, 4072) = dd + dsd + dll, At(r, 4080) = limT;
    SetFlag(r, 4088, limL + kEps > dll);
    SetFlag(r, 4089, limT + kEps > At(r, 4072));
    return true;
}
