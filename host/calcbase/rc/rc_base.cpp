#include "host/calcbase/rc/rc_base.h"

#include <algorithm>
#include <cmath>

#include "host/calcbase/code_rules/rc_detailing.h"
#include "host/calcbase/code_rules/rc_flexure.h"
#include "host/calcbase/code_rules/ratio.h"
#include "host/calcbase/code_rules/rc_editions.h"
#include "host/calcbase/code_rules/rc_materials.h"
#include "host/calcbase/code_rules/rc_strength_reduction.h"
#include "host/calcbase/code_rules/rc_deflection.h"
#include "host/calcbase/code_rules/rc_shear.h"

namespace rc = dgn::calcbase::rc;
using dgn::calcbase::kZeroTolerance;

rc::StressBlock rc::StressBlockOf(const DGNRCS_STRESS_STRAIN_PARAM& p) noexcept {
    rc::StressBlock m;
    m.type = p.type;
    m.epsCu = p.epsCu;
    m.k1 = p.k1;
    m.beta1 = p.beta1;
    m.k2 = p.k2;
    m.alpha = p.alpha;
    m.betaC = p.betaC;
    return m;
}

CDgnCalcBaseRC::CDgnCalcBaseRC(int32_t code) : IDgnCalcBase(code) {}
CDgnCalcBaseRC::~CDgnCalcBaseRC() = default;

bool CDgnCalcBaseRC::Calc_Sect_HeightWidth(double area, double ratio, double& b, double& h) {
    if (!(area > kZeroTolerance) || !(ratio > kZeroTolerance)) return false;
    b = std::sqrt(area / ratio);
    h = ratio * b;
    return true;
}

double CDgnCalcBaseRC::GetConcDgnStrength(int32_t, double fck) { return fck; }

double CDgnCalcBaseRC::GetEs(int32_t code, double, const DGNRCS_MATERIAL& m) const {
    return m.es > 0.0 ? static_cast<double>(m.es) : rc::ElasticModulusRebar(code);
}
double CDgnCalcBaseRC::GetFy(int32_t, double dia, const DGNRCS_MATERIAL& m) const {
    if (!m.fyByDia) return m.fy;
    return dia - 12.7 < kZeroTolerance ? m.fys : m.fy;
}
double CDgnCalcBaseRC::Get_MaxFy_Rebar(int32_t code, double fy) const { return rc::MaxFyFlexure(code, fy); }
double CDgnCalcBaseRC::Get_MaxFck_Shear(int32_t code, double fck) const { return rc::MaxFckShear(code, fck); }
double CDgnCalcBaseRC::Get_MaxFys_Shear(int32_t code, double fys, bool w) const {
    return rc::MaxFysShear(code, fys, w);
}
double CDgnCalcBaseRC::Get_ElasticModulus_Rebar(int32_t code) const { return rc::ElasticModulusRebar(code); }
double CDgnCalcBaseRC::Get_UltimateStrain_Concrete(int32_t code, double fck) const {
    return rc::UltimateStrain(code, fck);
}
double CDgnCalcBaseRC::Get_Beta1(int32_t code, double fck) const { return rc::Beta1(code, fck); }
bool CDgnCalcBaseRC::IsCodeSupportStressStrainRelation(int32_t code) const {
    return rc::SupportsStressStrainRelation(code);
}

bool CDgnCalcBaseRC::GetStressStrainParam(int32_t code, double fck, int32_t model,
                                          DGNRCS_STRESS_STRAIN_PARAM& out) const {
    rc::StressBlock m = rc::ConcreteModel(code, fck, model);
    out.type = m.type;
    out.epsCu = m.epsCu;
    out.k1 = m.k1;
    out.beta1 = m.beta1;
    out.k2 = m.k2;
    out.alpha = m.alpha;
    out.betaC = m.betaC;
    return true;
}

double CDgnCalcBaseRC::Get_Strain_Minimum(int32_t code, double fy, double es) const {
    double e = rc::MinFlexuralStrain(code, fy);
    if (e > 0) return e;
    return es > kZeroTolerance ? fy / es : 0.0;
}

double CDgnCalcBaseRC::GetSpliceRatio(int32_t arrangeType) const noexcept {
    if (arrangeType == 1) return 1.0;
    if (arrangeType == 2) return 2.0;
    return 0.0;
}

double CDgnCalcBaseRC::Get_Phi_Bending(int32_t code) const { return rc::PhiBending(code); }
double CDgnCalcBaseRC::Get_Phi_Shear(int32_t code) const { return rc::PhiShear(code); }
double CDgnCalcBaseRC::Get_Phi_Tension(int32_t code) const { return rc::PhiTension(code); }

DGNRCS_SRFACTOR CDgnCalcBaseRC::GetDefaultSRFactor(int32_t code) const {
    DGNRCS_SRFACTOR f{};
    f.phi[0] = rc::PhiBending(code);
    f.phi[1] = rc::PhiTension(code);
    f.phi[2] = rc::PhiCompression(code, true);
    f.phi[3] = rc::PhiCompression(code, false);
    f.phi[4] = rc::PhiShear(code);  // torsion takes the shear factor in every edition
    f.phi[DGNRCS_SRFACTOR::kShear] = rc::PhiShear(code);
    f.phi[DGNRCS_SRFACTOR::kBearing] = rc::PhiBearing(code);
    return f;
}

double CDgnCalcBaseRC::Get_Phi(int32_t code, int32_t kind, double, double, double fck, double fy, double c, double dt,
                               double& epsT) const {
    if (c < kZeroTolerance) {
        epsT = 0.0;
        return rc::PhiBending(code);
    }
    epsT = rc::UltimateStrain(code, fck) * (dt - c) / c;
    return rc::PhiByStrain(code, fy, epsT, kind == 2);
}

double CDgnCalcBaseRC::Get_Phi(int32_t code, int32_t kind, double fy, double epsT) const {
    return rc::PhiByStrain(code, fy, epsT, kind == 2);
}

double CDgnCalcBaseRC::GetphiFRP(int32_t code, double fy, double epsS) const {
    return rc::PhiByStrain(code, fy, epsS, false);
}

double CDgnCalcBaseRC::Get_TotalRebarArea(const RebarList& bars) const {
    double a = 0;
    for (int64_t i = 0; i < bars.GetSize(); ++i) a += bars[i].count * bars[i].area;
    return a;
}

double CDgnCalcBaseRC::Get_RebarRho_Balanced(int32_t code, double fck, double fy) const {
    return rc::RhoBalanced(code, fck, fy);
}
double CDgnCalcBaseRC::Get_RebarRho_Max(int32_t code, double rhoBal, bool seismic, double fck, double fy) const {
    return rc::RhoMax(code, rhoBal, seismic, fck, fy);
}
double CDgnCalcBaseRC::Get_RebarRho_Min(int32_t code, double fck, double fy, double) const {
    return rc::RhoMin(code, fck, fy);
}
bool CDgnCalcBaseRC::IsCodeCalcRhoMinByMcr(int32_t code) const { return rc::RhoMinByMcr(code); }
double CDgnCalcBaseRC::Calc_RebarRho_Required_RectSection(int32_t code, double fck, double fy, double b, double d,
                                                          double mu, double phi) const {
    return rc::RhoRequiredRect(code, fck, fy, b, d, mu, phi);
}

double CDgnCalcBaseRC::SearchNeutralAxisRectSingleType(int32_t code, const DGNRCS_STRESS_STRAIN_PARAM& m, double fck,
                                                       double fy, double b, double d, double as) const {
    return rc::NeutralAxisRect(rc::StressBlockOf(m), fck, fy, rc::ElasticModulusRebar(code), b, d, as, 0.0, 0.0);
}
double CDgnCalcBaseRC::SearchNeutralAxisRectDoubleType(int32_t code, const DGNRCS_STRESS_STRAIN_PARAM& m, double fck,
                                                       double fy, double b, double d, double as, double as2, double d2,
                                                       double) const {
    return rc::NeutralAxisRect(rc::StressBlockOf(m), fck, fy, rc::ElasticModulusRebar(code), b, d, as, as2, d2);
}

double CDgnCalcBaseRC::Get_EffectiveDepth(int32_t, const RebarList& bars, double h, double cover, bool tension) const {
    double a = 0, ay = 0;
    for (int64_t i = 0; i < bars.GetSize(); ++i) {
        double ai = bars[i].count * bars[i].area;
        a += ai;
        ay += ai * bars[i].dist;
    }
    double y = a > kZeroTolerance ? ay / a : (bars.GetSize() > 0 ? static_cast<double>(bars[0].dist) : cover);
    return tension ? h - y : y;
}

double CDgnCalcBaseRC::Calc_Vc(int32_t code, double fck, double b, double d, double lambda) const {
    return rc::Vc(code, fck, b, d, lambda);
}
double CDgnCalcBaseRC::Calc_phiVc(int32_t code, double fck, double b, double d, double lambda) const {
    return rc::PhiShear(code) * rc::Vc(code, fck, b, d, lambda);
}
double CDgnCalcBaseRC::Calc_Vsmax(int32_t code, double fck, double b, double d, double lambda) const {
    return rc::VsMax(code, fck, b, d, lambda);
}
double CDgnCalcBaseRC::Calc_phiVs_Max(int32_t code, double fck, double b, double d, double lambda) const {
    return rc::PhiShear(code) * rc::VsMax(code, fck, b, d, lambda);
}
double CDgnCalcBaseRC::Calc_phiVs_Rect(int32_t code, bool over, double fck, double fys, double b, double d,
                                       int32_t legs, double legArea, double s, bool limit, double lambda) const {
    if (s < kZeroTolerance || legs <= 0) return 0.0;
    double phiVs = rc::PhiShear(code) * legs * legArea * fys * d / s;
    if (limit || over) phiVs = std::min(phiVs, Calc_phiVs_Max(code, fck, b, d, lambda));
    return phiVs;
}
double CDgnCalcBaseRC::Get_MinReBarArea_Shear(int32_t code, double fck, double fys, double b, double lambda) const {
    return rc::AvMinPerLength(code, fck, fys, b, lambda);
}
double CDgnCalcBaseRC::Get_MaxSpace_Stirrup(int32_t code, double db, double ds, double d, bool dense) const {
    return rc::MaxStirrupSpacing(code, db, ds, d, dense);
}
bool CDgnCalcBaseRC::IsDenseZoneBeam(int32_t code, int32_t zone, double h, double length, bool seismic,
                                     int32_t frameType) const {
    return rc::DenseZoneBeam(code, zone, h, length, seismic, frameType);
}
bool CDgnCalcBaseRC::IsDenseZoneBeamByAltRule(int32_t code, int32_t zone, bool seismic, int32_t frameType) const {
    return rc::DenseZoneBeamAlt(code, zone, seismic, frameType);
}

bool CDgnCalcBaseRC::CalcSpaceByCrack(int32_t code, double cc, double fy, int32_t exposure,
                                      DGNRCS_CRACK_RES& out) const {
    return CalcSpaceByCrack(code, cc, fy, exposure, 25.4, out);
}

bool CDgnCalcBaseRC::CalcSpaceByCrack(int32_t code, double cc, double fy, int32_t exposure, double db,
                                      DGNRCS_CRACK_RES& out) const {
    rc::CrackSpacing s = rc::CrackControlSpacing(code, cc, fy, exposure, db);
    out.cc = s.cc;
    out.fs = s.fs;
    out.kcr = s.kcr;
    out.crackV1 = s.v1;
    out.crackV2 = s.v2;
    out.sAllow = s.sAllow;
    out.ratio = s.exposure;
    return true;
}

bool CDgnCalcBaseRC::CheckSpaceByMatl(const DGN_BARSPACE_MATL_INP& in, DGN_BARSPACE_MATL_RES& out) const {
    out.Initialize();
    const double db = in.mainBar.dia;
    const double space = in.mainBar.space;
    // Without a bar diameter, or with values that are not numbers, there is
    // nothing to check against.
    if (!std::isfinite(db) || !std::isfinite(space) || !(db > kZeroTolerance)) return false;
    bool applies = false, narrowest = false;
    CheckCodeForSpaceByMatl(in.dgnCode, in.fy, applies, narrowest);
    const double clear = space - db;
    // KCI 2003..2012 5.3.1(1), KDS 14 20 50 4.2.2(1): clear spacing at least
    // 25 mm and db.
    const double need = rc::MinClearSpacing(in.dgnCode, db);
    out.applies = applies;
    out.space = space;
    out.clear = clear;
    out.minClear = need;
    out.dia = db;
    out.minSpace = need + db;
    out.ratio = dgn::calcbase::Ratio(need, clear > kZeroTolerance ? clear : 0.0);
    // A single bar (no spacing given) has no pair to keep apart.
    out.ok = !applies || space < kZeroTolerance || clear - need > -kZeroTolerance;
    // The stirrups of a filled stirrup entry, at their own spacing, against the
    // same least clear spacing for their diameter (set without a stirrup).
    const DGNRCS_REBAR& st = in.stirrup;
    const bool stirrupGiven = in.hasStirrup && std::isfinite(st.dia) && std::isfinite(st.space) &&
                              st.dia > kZeroTolerance && st.space > kZeroTolerance;
    out.stirrupOk =
        !applies || !stirrupGiven || st.space - st.dia - rc::MinClearSpacing(in.dgnCode, st.dia) > -kZeroTolerance;
    return true;
}

bool CDgnCalcBaseRC::CheckCodeForSpaceByMatl(int32_t, double, bool& applies, bool& narrowest) const {
    // The least clear spacing holds under every edition for every grade; no
    // edition asks for the narrowest transverse spacing by grade.
    applies = true;
    narrowest = false;
    return true;
}

double CDgnCalcBaseRC::CalcIe(int32_t code, double mcr, double ma, double ig, double icr, double& crackedShare) const {
    return rc::EffectiveInertia(code, mcr, ma, ig, icr, &crackedShare);
}
double CDgnCalcBaseRC::CalcDelta(int32_t, double coef, double m, double span, double ec, double ie) const {
    return rc::DeflectionOf(coef, m, span, ec, ie);
}

// ---- beam bases ---------------------------------------------------------------

CDgnCalcBase_RC_Beam_Base_USD_LSD::CDgnCalcBase_RC_Beam_Base_USD_LSD(int32_t code) : CDgnCalcBaseRC(code) {}
CDgnCalcBase_RC_Beam_Base_USD_LSD::~CDgnCalcBase_RC_Beam_Base_USD_LSD() = default;

double CDgnCalcBase_RC_Beam_Base_USD_LSD::Design_Mn(int32_t code, double fck, double fy, double b, double d,
                                                    double mu) {
    return rc::RhoRequiredRect(code, fck, fy, b, d, mu, rc::PhiBending(code)) * b * d;
}

double CDgnCalcBase_RC_Beam_Base_USD_LSD::Check_Mn(int32_t code, double fck, double fy, double b, double d, double as,
                                                   double mu, double& ratio) {
    ratio = 0;
    const rc::SingleLayerFlexure st = rc::RectSingleLayerStrength(code, fck, fy, b, d, as);
    double phiMn = rc::PhiByStrain(code, fy, st.et, false) * st.mn;
    ratio = dgn::calcbase::Ratio(mu, phiMn);
    return phiMn;
}

double CDgnCalcBase_RC_Beam_Base_USD_LSD::Check_Shear(int32_t code, double fck, double fys, double b, double d,
                                                      int32_t legs, double legArea, double s, double vu, double lambda,
                                                      double& ratio) {
    double phiVn = Calc_phiVc(code, fck, b, d, lambda) +
                   Calc_phiVs_Rect(code, false, fck, fys, b, d, legs, legArea, s, true, lambda);
    ratio = dgn::calcbase::Ratio(vu, phiVn);
    return phiVn;
}

double CDgnCalcBase_RC_Beam_Base_USD_LSD::Check_Crack(int32_t code, double cc, double fy, int32_t exposure) {
    return rc::CrackControlSpacing(code, cc, fy, exposure).sAllow;
}

double CDgnCalcBase_RC_Beam_Base_USD_LSD::Get_RbarAstChk(const RebarList& bars) { return Get_TotalRebarArea(bars); }

CDgnCalcBase_RC_Beam_USD::CDgnCalcBase_RC_Beam_USD(int32_t code) : CDgnCalcBase_RC_Beam_Base_USD_LSD(code) {}
CDgnCalcBase_RC_Beam_USD::~CDgnCalcBase_RC_Beam_USD() = default;

int32_t CDgnCalcBase_RC_Beam_USD::Get_MaxBarNoPerLayer(int32_t code, double width, double dia,
                                                       int32_t arrangeType) const {
    return rc::MaxBarsPerLayer(code, width, dia, arrangeType);
}
double CDgnCalcBase_RC_Beam_USD::Get_ClearRebarGap_Beam(int32_t code, double dia, bool byAggregate) const {
    return rc::BeamBarClearSpacing(code, dia, byAggregate ? rc::kAssumedMaxAggregate : 0.0);
}

double CDgnCalcBase_RC_Beam_USD::Get_LayerSpace_Beam(int32_t code, double dia) const {
    return rc::LayerSpacing(code, dia);
}
int32_t CDgnCalcBase_RC_Beam_USD::Get_RebarNo(const RebarList& bars) const {
    int32_t n = 0;
    for (int64_t i = 0; i < bars.GetSize(); ++i) n += bars[i].count;
    return n;
}
