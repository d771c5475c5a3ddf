// The meshed P-M column: construction, the working copy and combination
// lists, the governing combination, the bar layout and the P-M step through
// the work record.
#include "vox_dgncalc_kr/rc/column_meshed/column_meshed.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "host/calcbase/settings/design_flag_saver.h"
#include "vox_dgncalc_kr/rc/column/column.h"
#include "vox_dgncalc_kr/rc/column/column_tool.h"
#include "host/calcbase/code_rules/ratio.h"

using dgn::calcbase::kZeroTolerance;

namespace {

void CopyBarEntry(const DGNKR_URCO_PMWORK_ENTRY72& s, DGNKR_URCO_RES_REBAR_CAPACITY& t) {
    // The result's bar rows put y and x behind the force, each beside its
    // moment, as the column's own P-M step writes them.
    const double row[9] = {s.depth, s.strain, s.stress, s.area, s.force, s.y, s.momentX, s.x, s.momentY};
    for (int k = 0; k < 9; ++k) t.v[k] = row[k];
}
}  // namespace

CDgnCalc_KR_RcsCO_USD::CDgnCalc_KR_RcsCO_USD(int32_t code) : CDgnCalcBase_RC_Column_Base_USD_LSD(code) {
    m_BarInfo.Initialize();
    Set_ProductType(1);
    m_Input.Initialize();
    m_pResult = nullptr;
    m_nDgnCode = 0;
    m_nShape = 0;
    m_BarInfo.Initialize();
    m_nAddBar = 0;
}

CDgnCalc_KR_RcsCO_USD::~CDgnCalc_KR_RcsCO_USD() { m_BarInfo.Initialize(); }

// ---- shared values -------------------------------------------------------------------

double CDgnCalc_KR_RcsCO_USD::Get_Ag() const {
    if (IsRect()) return m_Input.dimA * m_Input.dimB;
    if (IsCircle()) return std::numbers::pi * m_Input.dimA * m_Input.dimA / 4.0;
    return 0.0;
}

double CDgnCalc_KR_RcsCO_USD::MinDim() const {
    if (IsRect()) return std::min<double>(m_Input.dimA, m_Input.dimB);
    if (IsCircle()) return m_Input.dimA;
    return 0.0;
}

double CDgnCalc_KR_RcsCO_USD::MaxDim() const {
    if (IsRect()) return std::max<double>(m_Input.dimA, m_Input.dimB);
    if (IsCircle()) return m_Input.dimA;
    return 0.0;
}

namespace {
bool FourCornerCase(const DGNKR_URCO& in, bool rect) {
    if (!rect || in.mainBars.IsEmpty()) return false;
    const DGNKR_URCO_MAINBAR& g = in.mainBars[0];
    return g.hasBar2 && g.bar2.area >= kZeroTolerance && g.count1 == 4;
}
}  // namespace

double CDgnCalc_KR_RcsCO_USD::Get_Db() const {
    if (m_Input.barLayout.usePositions) return m_Input.barLayout.bar.dia;
    if (m_Input.mainBars.IsEmpty()) return 0.0;
    const DGNKR_URCO_MAINBAR& g = m_Input.mainBars[0];
    return FourCornerCase(m_Input, IsRect()) ? static_cast<double>(g.bar2.dia) : static_cast<double>(g.bar.dia);
}

double CDgnCalc_KR_RcsCO_USD::Get_Dc() const {
    if (m_Input.barLayout.usePositions) return m_Input.barLayout.bar.dist;
    if (m_Input.mainBars.IsEmpty()) return 0.0;
    const DGNKR_URCO_MAINBAR& g = m_Input.mainBars[0];
    double dc = g.cover;
    if (FourCornerCase(m_Input, IsRect())) dc += (g.bar2.dia - g.bar.dia) / 2.0;
    return dc;
}

double CDgnCalc_KR_RcsCO_USD::Get_MainFy() {
    double fy = m_Input.material.fy;
    if (m_Input.material.fyByDia && !m_Input.mainBars.IsEmpty()) {
        const int32_t least = IsRect() ? 4 : 6;
        double d = m_Input.mainBars[0].bar.dia;
        for (int64_t i = 1; i < std::min<int64_t>(3, m_Input.mainBars.GetSize()); ++i)
            if (m_Input.mainBars[i].count1 >= least) d = std::min<double>(d, m_Input.mainBars[i].bar.dia);
        fy = GetFy(m_nDgnCode, d, m_Input.material);
    }
    return Get_MaxFy_Rebar(m_nDgnCode, fy);
}

double CDgnCalc_KR_RcsCO_USD::Get_TieFy(bool capped) {
    double fyt = m_Input.material.fys;
    if (m_Input.material.fyByDia) fyt = GetFy(m_nDgnCode, m_Input.ties.tie1.dia, m_Input.material);
    return capped ? Get_MaxFys_Shear(m_nDgnCode, fyt, false) : fyt;
}

// ---- set-up ----------------------------------------------------------------------------

void CDgnCalc_KR_RcsCO_USD::SetInputData(const DGNKR_URCO& input, DGNKR_URCO_RES* result) {
    m_pResult = result;
    m_pResult->Initialize();
    if (&input != &m_Input) m_Input = input;
    Set_Option(m_Input.option, 0);
    Set_Preference(m_Input.preference);
    ds_ = DgnColumnDesignSettings::Read(&m_Input.option, &m_Input.preference);
    m_nDgnCode = m_Input.option.codes[kOptionRC].id;
    m_nShape = m_Input.sectKind;
    m_BarInfo.Initialize();
    const int64_t n = std::min(m_Input.forces.GetSize(), m_Input.factors.GetSize());
    m_Input.loadCombs.RemoveAll();
    m_Input.loadCombs.SetSize(n);
    for (int64_t i = 0; i < n; ++i) {
        DGNKR_URCO_LCOM& c = m_Input.loadCombs[i];
        c.force = m_Input.forces[i];
        c.cmX = m_Input.factors[i].cmX;
        c.cmY = m_Input.factors[i].cmY;
        c.ratio3 = m_Input.factors[i].ratio3;
    }
}

// ---- check ---------------------------------------------------------------------------------

bool CDgnCalc_KR_RcsCO_USD::RunSteps(const DGNKR_URCO_LCOM& comb) {
    if (!Calc_MinEccentricity(comb) || !Calc_Slenderness(comb) || !Calc_DesignMoment(comb) || !Check_RebarRatio(comb))
        return false;
    DGNKR_URCO_PMWORK work;
    work.Initialize();
    const bool ok = Make_PMWorkData(comb, work) && Check_Shear(comb, work);
    work.DestroyLists();
    if (!ok) return false;
    Check_BarSpaceByMatl(m_Input.mainBars, m_pResult->checks);
    if (m_Input.seismic) {
        Check_SeismicSection();
        Check_Confinement();
    }
    return true;
}

bool CDgnCalc_KR_RcsCO_USD::CHK_MEMBER(const DGNKR_URCO& input, DGNKR_URCO_RES* result) {
    if (!result) return false;
    // The design-mode flag is the caller's: it goes back on every way out.
    CDesignFlagSaver keepMode(GetDesignModeFlag());
    SetDesignMode(false);
    SetInputData(input, result);
    DGNKR_URCO_LCOM gov;
    return SearchGoverningComb(gov) && RunSteps(gov);
}

bool CDgnCalc_KR_RcsCO_USD::SearchGoverningComb(DGNKR_URCO_LCOM& gov) {
    const int64_t n = m_Input.loadCombs.GetSize();
    if (n == 0) return false;
    if (!m_Input.allForces) {
        SetGoverningComb(gov, 0, 0, 0);
        return true;
    }
    double best[3] = {-1.0, -1.0, -1.0};
    int32_t idx[3] = {0, 0, 0};
    for (int64_t i = 1; i < n; ++i) {
        const DGNKR_URCO_LCOM c = m_Input.loadCombs[i];
        if (!c.force.selected || !CheckLoadComb(c)) continue;
        const double r[3] = {m_pResult->PMRatio(), m_pResult->ShearRatioX(), m_pResult->ShearRatioY()};
        for (int k = 0; k < 3; ++k)
            if (r[k] > best[k]) {
                best[k] = r[k];
                idx[k] = static_cast<int32_t>(i);
            }
    }
    SetGoverningComb(gov, idx[0], idx[1], idx[2]);
    return true;
}

void CDgnCalc_KR_RcsCO_USD::SetGoverningComb(DGNKR_URCO_LCOM& gov, int32_t iPM, int32_t iVX, int32_t iVY) {
    const DGNKR_URCO_FORCE& pm = m_Input.forces[iPM];
    DGNKR_URCO_FORCE f;
    CDgnCalc_KR_RCS_Column_USD::CombineForces(m_Input.forces, m_Input.allForces, iPM, iVX, iVY, f);
    f.selected = pm.selected;
    const DGNKR_URCO_FACTOR fac = m_Input.factors[iPM];
    m_pResult->govPM = iPM;
    m_pResult->govVX = iVX;
    m_pResult->govVY = iVY;
    m_pResult->govForce = f;
    m_pResult->govFactor = fac;
    gov.force = f;
    gov.cmX = fac.cmX;
    gov.cmY = fac.cmY;
    gov.ratio3 = fac.ratio3;
    m_Input.forces[0] = f;
    m_Input.factors[0] = fac;
    m_Input.loadCombs[0] = gov;
}

bool CDgnCalc_KR_RcsCO_USD::CheckLoadComb(const DGNKR_URCO_LCOM& comb) {
    m_pResult->Initialize();
    return RunSteps(comb);
}

// ---- bar layout and the P-M step -----------------------------------------------------------

bool CDgnCalc_KR_RcsCO_USD::Make_BarInfo(bool force) {
    if (!force && m_BarInfo.mainBars.GetSize() > 0) return true;
    VURCO_INFO info;
    CDgnCalc_KR_ColumnTool::MakeBarInfoInput(info, m_Input);
    CDgnCalc_KR_ColumnTool tool;
    const bool ok = tool.GetBarInfo(&m_BarInfo, info);
    return ok && m_BarInfo.mainBars.GetSize() > 0;
}

bool CDgnCalc_KR_RcsCO_USD::Make_PMWorkData(const DGNKR_URCO_LCOM& comb, DGNKR_URCO_PMWORK& work) {
    if (!Make_BarInfo(false)) return false;
    work.flags[0] = true;
    work.flags[1] = false;
    work.value3 = 0.0;
    work.int1 = 0;
    work.spiral = IsSpiral();
    work.shape = m_nShape;
    if (IsRect()) {
        work.b = m_Input.dimA;
        work.h = m_Input.dimB;
    } else if (IsCircle()) {
        work.d = m_Input.dimA;
    }
    if (m_BarInfo.mainBars.GetSize() == 0) return false;
    const double area = m_Input.mainBars.IsEmpty() ? 0.0 : static_cast<double>(m_Input.mainBars[0].bar.area);
    for (int64_t i = 0; i < m_BarInfo.mainBars.GetSize(); ++i) {
        const COLUMN_MBAR& mb = m_BarInfo.mainBars[i];
        DGNKR_URCO_VERTEX v;
        v.kind = 0;
        v.pos = {mb.x, mb.y};
        v.dia = mb.dia;
        v.area = area;
        v.fy = m_Input.material.fy;
        v.es = m_Input.material.es;
        work.bars.push_back(v);
    }
    const DGNRCS_MATERIAL& m = m_Input.material;
    const double mat[6] = {m.fck, m.fy, m.fy, m.ec, m.es, m.es};
    std::copy(mat, mat + 6, work.material);
    work.loads.push_back({comb.force.pu, m_pResult->mDesignX, m_pResult->mDesignY});
    return Read_PMResult(work);
}

// The middle point of the curve (the balanced region) with its bars.
void CDgnCalc_KR_RcsCO_USD::Read_PMMidPoint(const DGNKR_URCO_PMWORK_CURVEPT& mid) {
    using namespace urco_res;
    auto& v = m_pResult->strength3.values;
    v[kPb] = mid.Pn;
    v[kMbx] = mid.Mnx;
    v[kMby] = mid.Mny;
    v[kMb] = mid.Mn;
    v[kBeta1] = mid.beta1;
    v[kCb] = mid.c;
    v[kA] = mid.a;
    v[kAc] = mid.Ac;
    v[kXbar] = mid.xbar;
    v[kYbar] = mid.ybar;
    v[kCc] = mid.Cc;
    v[kCcYbar] = mid.CcYbar;
    v[kCcXbar] = mid.CcXbar;
    v[kCcM] = mid.CcM;
    auto& tail = m_pResult->strength3.tail;
    tail[0] = mid.Ps;
    tail[1] = mid.Msx;
    tail[2] = mid.Msy;
    tail[3] = mid.Ms;
    m_pResult->strength3.capacities.RemoveAll();
    for (const auto& b : mid.bars) {
        DGNKR_URCO_RES_REBAR_CAPACITY c;
        CopyBarEntry(b, c);
        m_pResult->strength3.capacities.Add(c);
    }
}

// The strengths at the load point, phi by the strain of the extreme bar.
void CDgnCalc_KR_RcsCO_USD::Read_PMStrengths(const DGNKR_URCO_PMWORK_LOADRES& r, const DGNKR_URCO_PMWORK_LOAD& lp) {
    DGNKR_URCO_RES& res = *m_pResult;
    const double phi = r.phi;
    using namespace urco_res;
    auto& s = res.strength1.values;
    s[kPhi] = phi;
    s[kPhiPn] = phi * r.Pn;
    s[kPhiMn] = phi * r.Mn;
    s[kPhiMnx] = phi * r.Mnx;
    s[kPhiMny] = phi * r.Mny;
    s[kRatio] = std::max(r.ratioP, r.ratioM);
    s[kPn] = r.Pn;
    s[kMnx] = r.Mnx;
    s[kMny] = r.Mny;
    s[kMn] = r.Mn;
    s[kPu] = lp.p;
    s[kMu] = CalcSRSS(lp.mx, lp.my);
    s[kMux] = lp.mx;
    s[kMuy] = lp.my;
    s[kRatioP] = r.ratioP;
    s[kRatioM] = r.ratioM;
    s[kRatioMx] = r.ratioMx;
    s[kRatioMy] = r.ratioMy;
    // The state at the load fills the places the column's own step writes.
    const double state[10] = {r.beta1, r.c, r.a, r.Ac, r.xbar, r.ybar, r.Cc, r.CcYbar, r.CcXbar, r.CcM};
    for (int k = 0; k < 10; ++k) s[kFinal + k] = state[k];
    auto& tail = res.strength1.tail;
    tail[0] = r.Ps;
    tail[1] = r.Msx;
    tail[2] = r.Msy;
    tail[3] = r.Ms;
    res.strength1.capacities.RemoveAll();
    for (const auto& b : r.bars) {
        DGNKR_URCO_RES_REBAR_CAPACITY c;
        CopyBarEntry(b, c);
        res.strength1.capacities.Add(c);
    }
}

// The curve record the host draws: its head and the 25 points.
void CDgnCalc_KR_RcsCO_USD::Write_PMCurveRecord(const DGNKR_URCO_PMWORK_LOADRES& r, const DGNKR_URCO_PMWORK_LOAD& lp) {
    const double phi = r.phi;
    const DGNKR_URCO_PMWORK_CURVEPT& mid = r.curve[12];
    DGNRCS_COLUMN_PM& pm = m_pResult->pmCurve;
    pm.Initialize();
    pm.filled = 1;
    const double head[18] = {lp.p,
                             CalcSRSS(lp.mx, lp.my),
                             phi * r.Pn,
                             phi * r.Mn,
                             phi * r.Mnx,
                             phi * r.Mny,
                             r.value352,
                             0.0,
                             0.0,
                             0.0,
                             mid.Pn,
                             mid.Mn,
                             r.value8,
                             0.0,
                             r.neutralAxisAngle,
                             1.0,
                             1.0,
                             1.0};
    for (int k = 0; k < 18; ++k) pm.pmValues[k] = head[k];
    pm.curve.InitHashTable(25);
    for (int32_t k = 0; k < 25; ++k) {
        const DGNKR_URCO_PMWORK_CURVEPT& c = r.curve[static_cast<size_t>(k)];
        DGNRCS_PMCURVE_UNIT u;
        u.phi = c.phi;
        u.c = c.c;
        u.Pn = c.Pn;
        u.Mn = c.Mn;
        u.Mnx = c.Mnx;
        u.Mny = c.Mny;
        pm.curve.SetAt(k, u);
    }
}

bool CDgnCalc_KR_RcsCO_USD::Read_PMResult(const DGNKR_URCO_PMWORK& work) {
    if (work.loads.empty() || work.results.empty() || work.results[0].curve.size() != 25) return false;
    const DGNKR_URCO_PMWORK_LOADRES& r = work.results[0];
    const DGNKR_URCO_PMWORK_LOAD& lp = work.loads[0];
    DGNKR_URCO_RES& res = *m_pResult;
    // axial limits
    const double po = r.curve[0].Pn;
    res.biaxKept[0] = po;
    res.biaxKept[1] = po * (IsSpiral() ? 0.85 : 0.8);
    res.biaxKept[2] = r.curve[24].Pn;
    // eccentricities of the load point
    const bool noP = std::fabs(lp.p) < kZeroTolerance;
    res.biaxComp1 = noP ? 0.0 : lp.my / lp.p;
    res.biaxComp2 = noP ? 0.0 : lp.mx / lp.p;
    res.biaxResultant = CalcSRSS(res.biaxComp1, res.biaxComp2);
    res.targetAngle = r.targetAngle;
    res.neutralAxisAngle = r.neutralAxisAngle;
    Read_PMMidPoint(r.curve[12]);
    // strain limits
    const double fy = Get_MainFy();
    const double es = GetEs(m_nDgnCode, Get_Db(), m_Input.material);
    const double yieldStrain = std::fabs(es) < kZeroTolerance ? 0.0 : fy / es;
    res.phiStrain[urco_res::kEpsT] = r.epsT;
    res.phiStrain[urco_res::kEpsY] = yieldStrain;
    res.phiStrain[urco_res::kEpsTLimit] = fy > 400.0 ? 2.5 * yieldStrain : 0.005;
    res.phiStrain[urco_res::kStrainPhi] = r.phi;
    Read_PMStrengths(r, lp);
    Write_PMCurveRecord(r, lp);
    return true;
}
