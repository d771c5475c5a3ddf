// The check: loads, combinations, the engine of the section's family for
// every strength combination, deflection, and the governing values.
#include <cmath>

#include "host/calcbase/input_refusal.h"
#include "vox_dgncalc_kr/steel/cold_formed/dgncalc_kr_vcfsd.h"
#include "vox_dgncalc_kr/steel/member/dgncalc_kr_steel_beamcolumn_lsd.h"
#include "vox_dgncalc_kr/steel/purlin_girt/dgncalc_kr_stlpg_lsd.h"

using S = DGNKR_CFSD_RES_STRENGTH;

bool CDgnCalc_KR_STLPG_LSD::CHK_MEMBER(const DGNKR_USPG& input, DGNKR_USPG_RES& result) {
    pResult_ = &result;
    result.Initialize();
    InitializeDesignData();
    in_ = input;
    if (!IsValidSection(in_.section.shape)) {
        return dgn::calcbase::Refuse("the section shape has no purlin or girt rules");
    }
    if (!IsSoundInput(in_)) return false;
    Set_Option(in_.option, 1);
    Set_Preference(in_.preference);
    if (!Set_MemberData(in_)) return false;
    if (!Calc_DesignLoad()) return false;
    if (!Set_LoadComb()) return false;
    if (!Calc_MemberLoad()) return false;
    if (!in_.flag1928) Calc_MemberForce();
    if (!(coldFormed_ ? Check_ColdFormed() : Check_HotRolled())) return false;
    if (!in_.flag1928) Check_Deflection();
    return Set_Result();
}

bool CDgnCalc_KR_STLPG_LSD::Run_BeamColumnCheck(const DGNKR_USPG_RES_CHCK& entry, DGNKR_USSG_RES& out) {
    DGNKR_USSG m;
    m.Initialize();
    m.option = in_.option;
    m.preference.prefA = in_.preference.prefA;
    m.preference.prefB = in_.preference.prefB;
    m.preference.rebar = in_.preference.rebar;
    m.matlName = in_.matlName;
    m.section = in_.section;
    DGNSTL_FORCE f;
    const double* v = entry.values224;
    f.f[0] = 0.0, f.f[1] = v[0], f.f[2] = v[1], f.f[3] = v[4], f.f[4] = v[5], f.f[5] = 0.0;
    m.forces.Add(f);
    DGNKR_USSG_FACTOR k;
    k.cmx = k.cmy = 0.85, k.cb = 1.0;
    m.factors.Add(k);
    m.kx = m.ky = 1.0;
    m.lx = m.ly = span_;
    m.lb = UnbracedLength(v[0]);
    m.seisMemberRole = 0, m.seisCheck = false, m.flag2013 = false, m.seisOption = false;
    m.seisSystem = 2, m.cbUnity = false;
    m.userProp = prop_;
    CDgnCalc_KR_Steel_BeamColumn_LSD engine;
    return engine.CHK_MEMBER(m, out);
}

void CDgnCalc_KR_STLPG_LSD::Get_StrengthResult(DGNKR_USPG_RES_CHCK& e, const DGNKR_USSG_RES& r) {
    double* v = e.values224;  // M, M, phiMn, phiMn, V, V, phiVn, phiVn, ratios ..
    const double phiB = r.flexure.phiBending;
    v[2] = phiB * r.flexure.localX.values368[0];
    v[3] = phiB * r.flexure.localY.values368[0];
    v[6] = 0.9 * r.shearX.values64[4];
    v[7] = r.phiShearY * r.shearY.values64[4];
    v[8] = std::fabs(r.RatioBendX());
    v[9] = std::fabs(r.RatioBendY());
    v[10] = std::fabs(r.ratioComb);
    v[11] = std::fabs(r.shearX.ratio);
    v[12] = std::fabs(r.shearY.ratio);
    v[13] = std::max({v[10], v[11], v[12]});
    e.flag336 = v[13] <= 1.0;
}

void CDgnCalc_KR_STLPG_LSD::Get_WidthThickness(DGNKR_USPG_RES_CHCK& e, const DGNKR_USSG_RES& r) {
    const auto& x = r.flexure.localX;  // lpf, lrf, lpf', lpw, lrw, lpw'
    e.values160[0] = x.flag96 ? x.values0[5] : x.values0[3];
    e.values160[1] = x.values0[4];
    e.values160[2] = r.slender[2];
    e.flag184 = e.values160[2] <= e.values160[1];
    e.values192[0] = x.flag56 ? x.values0[2] : x.values0[0];
    e.values192[1] = x.values0[1];
    e.values192[2] = r.slender[1];
    e.flag216 = e.values192[2] <= e.values192[1];
}

bool CDgnCalc_KR_STLPG_LSD::Check_HotRolled() {
    DGNKR_USSG_RES r;
    for (int64_t i = 0; i < pResult_->checks.GetSize(); ++i) {
        DGNKR_USPG_RES_CHCK& e = pResult_->checks[i];
        if (e.windPress.int0 != 0) continue;
        if (!Run_BeamColumnCheck(e, r)) return false;
        Get_StrengthResult(e, r);
        Get_WidthThickness(e, r);
    }
    return true;
}

bool CDgnCalc_KR_STLPG_LSD::Run_ColdFormedCheck(const DGNKR_USPG_RES_CHCK& entry, DGNKR_CFSD_RES& out) {
    out.Initialize();
    DGNKR_CFSD c;
    c.option = in_.option;
    c.preference.prefA = in_.preference.prefA;
    c.preference.prefB = in_.preference.prefB;
    c.preference.rebar = in_.preference.rebar;
    c.matlName = in_.matlName;
    c.section = in_.section;
    c.memberCount = 1;
    c.builtUpKind = u"";
    c.usage = 2;
    c.cbFlag = false;
    // Weak-axis buckling over the whole span: no sag rods are assumed.
    c.length = c.ly = span_;
    const double* v = entry.values224;
    c.lx = UnbracedLength(v[0]);
    c.kx = c.ky = 1.0;
    c.force = DGNSTL_FORCE{};
    c.force.f[1] = v[0], c.force.f[2] = v[1], c.force.f[3] = v[4], c.force.f[4] = v[5];
    c.coef = 0.85, c.ctf = 0.85, c.cb = 1.0;
    // The cold-formed kind works in N and mm as this member does: no unit
    // conversion is needed.
    CDgnCalc_KR_VCFSD engine;
    return engine.CHK_MEMBER(c, &out);
}

bool CDgnCalc_KR_STLPG_LSD::Check_ColdFormed() {
    DGNKR_CFSD_RES r;
    bool any = false;
    for (int64_t i = 0; i < pResult_->checks.GetSize(); ++i) {
        DGNKR_USPG_RES_CHCK& e = pResult_->checks[i];
        if (e.windPress.int0 != 0) continue;
        if (!Run_ColdFormedCheck(e, r)) return false;
        e.strength = r.strength;
        any = true;
    }
    if (any) pResult_->values280[0] = r.dEs, pResult_->values280[1] = r.dFy, pResult_->values280[2] = r.dMatlValue;
    return true;
}

void CDgnCalc_KR_STLPG_LSD::Get_WidthThicknessSummary() {
    auto& checks = pResult_->checks;
    DGNKR_USPG_RES_CHCK& g = pResult_->govCheck;
    const DGNKR_USPG_RES_CHCK& first = checks[0];
    for (int k = 0; k < 3; ++k) g.values160[k] = first.values160[k], g.values192[k] = first.values192[k];
    g.flag184 = first.flag184, g.flag216 = first.flag216;
    auto given = [](const double* p) {
        return std::fabs(p[0]) >= 1e-7 && std::fabs(p[1]) >= 1e-7 && std::fabs(p[2]) >= 1e-7;
    };
    for (int64_t i = 0; i < checks.GetSize(); ++i) {
        if (given(checks[i].values160)) {
            for (int k = 0; k < 3; ++k) g.values160[k] = checks[i].values160[k];
            g.flag184 = checks[i].flag184;
            break;
        }
    }
    for (int64_t i = 0; i < checks.GetSize(); ++i) {
        if (given(checks[i].values192)) {
            for (int k = 0; k < 3; ++k) g.values192[k] = checks[i].values192[k];
            g.flag216 = checks[i].flag216;
            break;
        }
    }
}

namespace {
void TakeDeflection(DGNKR_USPG_RES_CHCK& g, const DGNKR_USPG_RES_CHCK& e) {
    if (e.values344[3] > g.values344[3]) {
        for (int k = 0; k < 4; ++k) g.values344[k] = e.values344[k];
        if (e.values344[3] > 1.0) g.flag376 = false;
    }
}
}  // namespace

bool CDgnCalc_KR_STLPG_LSD::Get_GoverningHotRolled(int64_t& index) {
    DGNKR_USPG_RES_CHCK& g = pResult_->govCheck;
    g.flag336 = true, g.flag376 = true;
    index = 0;
    for (int64_t i = 0; i < pResult_->checks.GetSize(); ++i) {
        const DGNKR_USPG_RES_CHCK& e = pResult_->checks[i];
        if (e.windPress.int0 == 1) {
            TakeDeflection(g, e);
        } else if (e.values224[13] > g.values224[13]) {
            index = i;
            for (int k = 0; k < 14; ++k) g.values224[k] = e.values224[k];
            if (e.values224[13] > 1.0) g.flag336 = false;
        }
    }
    return true;
}

bool CDgnCalc_KR_STLPG_LSD::Get_GoverningColdFormed(int64_t& index) {
    if (pResult_->checks.GetSize() == 0) return false;
    DGNKR_USPG_RES_CHCK& g = pResult_->govCheck;
    g.strength.flag80 = true, g.strength.flag240 = true, g.flag376 = true;
    index = 0;
    // Every strength entry counts, whatever its width-thickness result: the
    // slender element is reported through bWtOk, not by freezing strengths.
    for (int64_t i = 0; i < pResult_->checks.GetSize(); ++i) {
        const DGNKR_USPG_RES_CHCK& e = pResult_->checks[i];
        if (e.windPress.int0 == 1) {
            TakeDeflection(g, e);
            continue;
        }
        if (e.strength.values0[S::kWtRatio] > g.strength.values0[S::kWtRatio]) {
            for (int k = 0; k < 10; ++k) g.strength.values0[k] = e.strength.values0[k];
        }
        if (e.strength.values0[S::kWtRatio] > 1.0 || !e.strength.flag80) g.strength.flag80 = false;
        if (e.strength.values88[S::kRatioMax] > g.strength.values88[S::kRatioMax]) {
            index = i;
            for (int k = 0; k < 19; ++k) g.strength.values88[k] = e.strength.values88[k];
        }
        if (!e.strength.flag240 || e.strength.values88[S::kRatioMax] > 1.0) g.strength.flag240 = false;
    }
    return true;
}

bool CDgnCalc_KR_STLPG_LSD::Set_Result() {
    auto& checks = pResult_->checks;
    if (checks.GetSize() == 0) return dgn::calcbase::Refuse("no load combination to check");
    int64_t index = 0;
    if (coldFormed_) {
        if (!Get_GoverningColdFormed(index)) return false;
        if (!Run_ColdFormedCheck(checks[index], pResult_->cfRes)) return false;
    } else {
        Get_WidthThicknessSummary();
        Get_GoverningHotRolled(index);
        if (!Run_BeamColumnCheck(checks[index], pResult_->memberRes)) return false;
    }
    pResult_->int1488 = static_cast<int32_t>(index);
    pResult_->govCheck.windPress.int0 = checks[index].windPress.int0;
    pResult_->govCheck.windPress.value8 = checks[index].windPress.value8;
    pResult_->govCheck.windPress.text16 = checks[index].windPress.text16;
    for (int k = 0; k < 14; ++k) pResult_->govCheck.windPress.values24[k] = checks[index].windPress.values24[k];
    return true;
}
