// The two editions' shear checks of a tie zone: concrete and ties, steel and
// ties, and (2016) the steel alone, with the tie rules; the steel section's
// shear strength by the limit-state beam-column under the steel code of the
// composite code.
#include <algorithm>
#include <cmath>

#include "host/calcbase/code_rules/composite_src.h"
#include "host/calcbase/ratio.h"
#include "host/calcbase/steel_section_tool.h"
#include "platform/afx.h"
#include "records/dgn_ids.h"
#include "records/steel_member_records.h"
#include "vox_dgncalc_kr/composite/src_column/dgncalc_kr_srcco_lsd.h"
#include "vox_dgncalc_kr/steel/member/dgncalc_kr_steel_beamcolumn_lsd.h"

namespace {
using dgn::calcbase::Ratio;
using dgn::calcbase::SafeDivide;
namespace src = dgn::calcbase::src;
}  // namespace

CDgnCalc_KR_SRCCO_LSD09::CDgnCalc_KR_SRCCO_LSD09() : CDgnCalc_KR_SRCCO_LSD(dgn_ids::DGNCODE_SRC_KSSC_LSD09) {}
CDgnCalc_KR_SRCCO_LSD09::~CDgnCalc_KR_SRCCO_LSD09() = default;
CDgnCalc_KR_SRCCO_LSD16::CDgnCalc_KR_SRCCO_LSD16() : CDgnCalc_KR_SRCCO_LSD(dgn_ids::DGNCODE_SRC_KSSC_LSD16) {}
CDgnCalc_KR_SRCCO_LSD16::~CDgnCalc_KR_SRCCO_LSD16() = default;

bool CDgnCalc_KR_SRCCO_LSD::Check_ShearZone(int) { return false; }
double CDgnCalc_KR_SRCCO_LSD::Get_TieSpaceMax(double& limit, int) const {
    limit = 0.0;
    return 0.0;
}
bool CDgnCalc_KR_SRCCO_LSD09::Check_ShearZone(int zone) { return CheckShearZoneBy(zone, true); }
bool CDgnCalc_KR_SRCCO_LSD16::Check_ShearZone(int zone) { return CheckShearZoneBy(zone, false); }

double CDgnCalc_KR_SRCCO_LSD09::Get_TieSpaceMax(double& limit, int) const {
    const auto r =
        src::TieSpacingMaxRule(GetDgnCode(), barDia_, tie_[0].dia, tie_[0].dia, 0.0, std::min(b_, h_), fySteel_);
    limit = r.limit;
    return r.smax;
}

double CDgnCalc_KR_SRCCO_LSD16::Get_TieSpaceMax(double& limit, int zone) const {
    const double d13 = CDgnRebarTool::Get_RebarDia(CString(u"D13"));
    const auto r = src::TieSpacingMaxRule(GetDgnCode(), barDia_, tie_[0].dia, tie_[zone & 1].dia, d13, std::min(b_, h_),
                                          fySteelGiven_);
    limit = r.limit;
    return r.smax;
}

void CDgnCalc_KR_SRCCO_LSD::Calc_Vc(double& vcx, double& vcy, double& area) const {
    const double k = std::sqrt(fck_) / 6.0;
    area = 0.0;
    if (kind_ == 1) {
        area = 0.8 * b_ * b_;
        vcx = vcy = k * area;
    } else {
        vcy = k * b_ * (h_ - dPrime_);
        vcx = k * h_ * (b_ - dPrime_);
    }
    if (vcx < 1e-7) vcx = 0.0;
    if (vcy < 1e-7) vcy = 0.0;
}

void CDgnCalc_KR_SRCCO_LSD::Calc_Vs(double& vsx, double& vsy, bool zone1) const {
    const Tie& t = tie_[zone1 ? 1 : 0];
    if (kind_ == 1) {
        vsx = vsy = SafeDivide(2.0 * t.area * fyt_ * 0.8 * b_, t.space);
    } else {
        vsx = SafeDivide(2.0 * t.area * fyt_ * (b_ - dPrime_), t.space);
        vsy = SafeDivide(2.0 * t.area * fyt_ * (h_ - dPrime_), t.space);
    }
}

int CDgnCalc_KR_SRCCO_LSD::Design_TieSpacing_Rect(double d, double bw, double vc, double vu, double& s, double& avs,
                                                  double smax, bool zone1) const {
    const Tie& t = tie_[zone1 ? 1 : 0];
    const double av = 2.0 * t.area;
    const double minAvs = std::max(0.35 * bw / fyt_, 0.0625 * std::sqrt(fck_) * bw / fyt_);
    const double s1 = std::min(smax, std::min(d / 2.0, 600.0));
    int tooSmall = 0;
    const double u = std::fabs(vu);
    if (u > vc) {
        const double vs = std::fabs(u - vc) / Get_PhiShear();
        avs = std::max(minAvs, SafeDivide(vs, fyt_ * d));
        s = SafeDivide(av, avs);
        if (vs <= std::sqrt(fck_) * bw * d / 3.0) s = std::min(s, s1);
        else if (vs <= 2.0 * std::sqrt(fck_) * bw * d / 3.0)
            s = std::min(s, std::min(smax, std::min(d / 2.0, 600.0) / 2.0));
        else tooSmall = 1;
    } else {
        avs = minAvs;
        s = std::min(s1, SafeDivide(av, minAvs));
    }
    if (t.space <= 0.0) {
        s = std::floor(s / 10.0) * 10.0;
    } else {
        s = t.space;
        avs = av / s;
    }
    return tooSmall;
}

int CDgnCalc_KR_SRCCO_LSD::Design_TieSpacing_Circle(double vu, double d, double area, double vc, double& avs, double& s,
                                                    double smax, bool zone1) const {
    const Tie& t = tie_[zone1 ? 1 : 0];
    const double av = 2.0 * t.area;
    const double bw = std::sqrt(area);
    const double minAvs = std::max(0.35 * bw / fyt_, 0.0625 * std::sqrt(fck_) * bw / fyt_);
    const double s1 = std::min(smax, std::min(d / 2.0, 600.0));
    int tooSmall = 0;
    const double u = std::fabs(vu);
    if (u > vc) {
        const double vs = std::fabs(u - vc) / Get_PhiShear();
        avs = SafeDivide(vs, fyt_ * d);
        s = SafeDivide(av, avs, s1);
        if (vs <= std::sqrt(fck_) * area / 3.0) s = std::min(s, s1);
        else if (vs <= 2.0 * std::sqrt(fck_) * area / 3.0)
            s = std::min(s, std::min(smax, std::min(d / 2.0, 600.0) / 2.0));
        else tooSmall = 1;
    } else {
        avs = minAvs;
        s = std::min(s1, SafeDivide(av, minAvs));
    }
    if (t.space <= 0.0) {
        s = std::floor(s / 10.0) * 10.0;
    } else {
        s = t.space;
        avs = av / s;
    }
    return tooSmall;
}

bool CDgnCalc_KR_SRCCO_LSD::CheckShearZoneBy(int zone, bool y2009) {
    const Tie& t = tie_[zone & 1];
    const size_t detail = 64 * static_cast<size_t>(zone & 1);
    const auto area = src::TieAreaRule(GetDgnCode(), t.area, t.space);
    PutFlag(280 + detail, area.applies);
    if (area.applies) {
        PutFlag(281 + detail, area.passes);
        Put(288 + detail, area.limit);
        Put(296 + detail, area.value);
    }
    const auto dia = src::TieDiameterRule(GetDgnCode(), t.dia, std::max(b_, h_));
    PutFlag(304 + detail, true);
    PutFlag(305 + detail, dia.passes);
    Put(312 + detail, t.dia);
    Put(320 + detail, dia.lower);
    Put(328 + detail, dia.upper);
    Put(336 + detail, dia.required);
    tieRulesPass_[zone & 1] = (!area.applies || area.passes) && dia.passes;

    double vc[2] = {0, 0}, vt[2] = {0, 0}, vs[2] = {0, 0}, effArea = 0, phiSt = 0;
    Calc_Vc(vc[0], vc[1], effArea);
    Calc_Vs(vt[0], vt[1], zone == 1);
    Calc_SteelShear(vs[0], vs[1], phiSt);
    // Both zones carry the combination's shears.
    const double demand[2] = {std::fabs(vux_), std::fabs(vuy_)};
    const double vu[2] = {vux_, vuy_};
    double limit = 0.0;
    const double smax = Get_TieSpaceMax(limit, zone);
    const size_t block = zone == 1 ? 1560 : 1344;
    double phiVn[2] = {0, 0}, factor[2] = {0, 0}, ratio[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        double sc = 0, ss = 0, sa = 0;
        int kind = 0;
        if (y2009) {
            const double phiS = std::min(Get_PhiSteel(), phiSt);
            sc = (vt[i] + vc[i]) * Get_PhiShear();
            ss = (vt[i] + vs[i]) * phiS;
            phiVn[i] = std::max(sc, ss);
            kind = ss > sc ? 2 : 0;
            factor[i] = ss > sc ? phiS : Get_PhiShear();
        } else {
            sc = (vt[i] + vc[i]) * 0.75;
            ss = (vt[i] + vs[i]) * 0.75;
            sa = phiSt * vs[i];
            phiVn[i] = std::max({sc, ss, sa});
            kind = ss > sc ? 2 : 0;
            factor[i] = 0.75;
            if (sa > sc && sa > ss) {
                kind = 1;
                factor[i] = phiSt;
            }
        }
        ratio[i] = Ratio(demand[i], phiVn[i]);
        double s = 0, avs = 0;
        if (kind_ == 1) {
            Design_TieSpacing_Circle(vu[i], 0.8 * h_, effArea, phiVn[i], avs, s, smax, zone == 1);
        } else if (i == 0) {
            Design_TieSpacing_Rect(b_ - dPrime_, h_, phiVn[i], vu[i], s, avs, smax, zone == 1);
        } else {
            Design_TieSpacing_Rect(h_ - dPrime_, b_, phiVn[i], vu[i], s, avs, smax, zone == 1);
        }
        const size_t axis = block + 24 + 96 * static_cast<size_t>(i);
        Put(axis + 0, avs);
        Put(axis + 8, t.space);
        Put(axis + 16, smax);
        Put(axis + 24, limit);
        Put(axis + 32, sc);
        Put(axis + 40, ss);
        Put(axis + 48, y2009 ? 0.0 : sa);
        Put(axis + 56, y2009 ? 0.0 : factor[i]);
        Put(axis + 64, phiSt);
        Put(axis + 72, phiVn[i]);
        Put(axis + 80, ratio[i]);
        PutInt(axis + 92, kind);
        shearRatio_[zone & 1][i] = ratio[i];
        tieSpaceOk_[zone & 1][i] = t.space <= smax + 1e-7;
    }
    const int gov = ratio[1] > ratio[0] ? 1 : 0;
    govShearAxis_[zone & 1] = gov + 1;
    Put(block + 0, factor[gov]);
    Put(block + 8, phiVn[gov]);
    Put(block + 16, kind_ == 1 ? std::hypot(ratio[0], ratio[1]) : ratio[gov]);
    return true;
}

bool CDgnCalc_KR_SRCCO_LSD::MakeSteelInput(DGNKR_USSG& steel) const {
    steel.Initialize();
    steel.option = in_.option;
    unsigned int steelCode = 0;
    GetSteelDgnCode(inputCode_, steelCode);
    steel.option.codes[kOptionSteel].id = static_cast<int32_t>(steelCode);
    steel.option.codes[kOptionSteel].name = dgn_ids::SteelCodeName(static_cast<int32_t>(steelCode));
    steel.preference = in_.preference;
    steel.matlName = in_.steelMatlName;
    steel.section = in_.steelSection;
    steel.lx = lx_;
    steel.ly = ly_;
    steel.kx = kx_;
    steel.ky = ky_;
    // The larger braced length; the column's larger unbraced length when none is given.
    const double lb = std::max(in_.lb1, in_.lb2);
    steel.lb = lb > 0.0 ? lb : std::max(lx_, ly_);
    DGNSTL_FORCE f;
    f.use = true;
    auto atLeastOne = [](double v) { return std::fabs(v) < 1.0 - 1e-7 ? 1.0 : v; };
    f.f[0] = 0.0;
    f.f[1] = atLeastOne(mux_);
    f.f[2] = atLeastOne(muy_);
    f.f[3] = atLeastOne(vux_);
    f.f[4] = atLeastOne(vuy_);
    steel.forces.Add(f);
    DGNKR_USSG_FACTOR k;
    k.cmx = 0.6;
    k.cmy = 0.6;
    k.cb = 1.0;
    steel.factors.Add(k);
    steel.seisMemberRole = 0;
    steel.seisCheck = false;
    steel.seisOption = false;
    steel.seisSystem = 2;
    steel.cbUnity = false;
    steel.userProp = prop_;
    return true;
}

bool CDgnCalc_KR_SRCCO_LSD::Calc_SteelShear(double& vs1, double& vs2, double& phi) const {
    vs1 = vs2 = phi = 0.0;
    if (steelShearKnown_) {
        vs1 = steelShear_[0];
        vs2 = steelShear_[1];
        phi = steelShear_[2];
        return steelShearRan_;
    }
    DGNKR_USSG steel;
    MakeSteelInput(steel);
    CDgnCalc_KR_Steel_BeamColumn_LSD member;
    DGNKR_USSG_RES res;
    res.Initialize();
    const bool ran = member.CHK_MEMBER(steel, res);
    if (ran) {
        vs1 = res.shearX.values64[4];
        vs2 = res.shearY.values64[4];
        phi = res.phiShearY;
    } else {
        AfxMessageBox(
            u"[Warning] The steel section's shear strength could not be computed; the SRC shear check "
            u"counts the concrete and the ties only.");
    }
    // The steel shear strengths depend on the section and material only.
    steelShear_[0] = vs1;
    steelShear_[1] = vs2;
    steelShear_[2] = phi;
    steelShearRan_ = ran;
    steelShearKnown_ = true;
    return ran;
}
