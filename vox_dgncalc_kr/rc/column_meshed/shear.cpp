// The meshed P-M column's shear in both directions, the capacity design
// shears of seismic frames, the tie and spiral spacing limits, the rounding
// of spacings to the preferred list and the bar spacing by material.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/calcbase/code_rules/ratio.h"
#include "host/calcbase/code_rules/rc_slenderness.h"
#include "host/calcbase/code_rules/rc_editions.h"
#include "host/calcbase/code_rules/rc_detailing.h"
#include "host/calcbase/code_rules/rc_shear.h"
#include "vox_dgncalc_kr/rc/column_meshed/column_meshed.h"

using dgn::calcbase::kZeroTolerance;

namespace rc = dgn::calcbase::rc;

bool CDgnCalc_KR_RcsCO_USD::Check_Shear(const DGNKR_URCO_LCOM& comb, DGNKR_URCO_PMWORK& work) {
    double vux = 0.0, vuy = 0.0;
    Calc_SeismicShear(comb, work, vux, vuy);
    const bool same = m_Input.allForces || comb.force.samePu;
    const double pu = comb.force.pu;
    const double nx = same ? pu : static_cast<double>(comb.force.puVx);
    const double ny = same ? pu : static_cast<double>(comb.force.puVy);
    ShearOut ox, oy;
    if (IsRect()) {
        Check_ShearDir(0, m_Input.dimB, m_Input.dimA, pu, nx, vux, ox);
        Check_ShearDir(1, m_Input.dimA, m_Input.dimB, pu, ny, vuy, oy);
    } else {
        Check_ShearDir(2, m_Input.dimA, m_Input.dimA, pu, nx, vux, ox);
        Check_ShearDir(2, m_Input.dimA, m_Input.dimA, pu, ny, vuy, oy);
    }
    DGNKR_URCO_RES& r = *m_pResult;
    // x block: 1256 to 1296, 1304 to 1360 and 1368; y block: 1416 to 1456,
    // 1464 to 1520 and 1528.
    r.shearSummary[3] = ox.avs;
    r.shearSummary[4] = ox.s;
    r.shearSummary[5] = ox.zoneLimit;
    r.shearSummary[6] = ox.sReq;
    r.shearSummary[7] = ox.sRaw;
    r.shearHalvedX = ox.halved != 0;
    r.shearX[0] = ox.phiVc;
    r.shearX[1] = ox.phiVs;
    r.shearX[2] = ox.phiVn;
    r.shearX[4] = ox.ratio;
    r.shearXFlag = ox.dense != 0;
    r.shearDetail[0] = ox.generalRounded;
    r.shearDetail[6] = oy.avs;
    r.shearDetail[7] = oy.s;
    r.shearDetail[8] = oy.zoneLimit;
    r.shearDetail[9] = oy.sReq;
    r.shearDetail[10] = oy.sRaw;
    r.shearDetailFlag = oy.halved != 0;
    r.shearY[0] = oy.phiVc;
    r.shearY[1] = oy.phiVs;
    r.shearY[2] = oy.phiVn;
    r.shearY[4] = oy.ratio;
    r.shearYFlag = oy.dense != 0;
    r.tieSpacing[0] = oy.generalRounded;
    r.shearSummary[0] = rc::IsKnownCode(m_nDgnCode) && rc::EditionOf(m_nDgnCode) != rc::Edition::KCI2003 ? 0.75 : 0.0;
    const bool xGoverns = ox.ratio > oy.ratio;
    r.shearSummary[1] = xGoverns ? ox.phiVn : oy.phiVn;
    r.shearSummary[2] = IsCircle() ? CalcSRSS(ox.ratio, oy.ratio) : (xGoverns ? ox.ratio : oy.ratio);
    return true;
}

bool CDgnCalc_KR_RcsCO_USD::Calc_SeismicShear(const DGNKR_URCO_LCOM& comb, DGNKR_URCO_PMWORK& work, double& vux,
                                              double& vuy) {
    vux = comb.force.vux;
    vuy = comb.force.vuy;
    if (!m_Input.seismic) return true;
    const bool same = m_Input.allForces || comb.force.samePu;
    const double p1 = same ? static_cast<double>(comb.force.pu) : static_cast<double>(comb.force.puVx);
    const double p2 = same ? static_cast<double>(comb.force.pu) : static_cast<double>(comb.force.puVy);
    const double rx = rc::EndMomentRatioFromCm(comb.cmX), ry = rc::EndMomentRatioFromCm(comb.cmY);
    const double mux = comb.force.mux, muy = comb.force.muy;
    const double mx1 = Get_MomentCapacity(p1, rx * mux, 0.0, work, 1);
    const double mx2 = Get_MomentCapacity(p2, mux, 0.0, work, 1);
    const double my1 = Get_MomentCapacity(p1, 0.0, ry * muy, work, 0);
    const double my2 = Get_MomentCapacity(p2, 0.0, muy, work, 0);
    const double vex = m_Input.lnX < kZeroTolerance ? 0.0 : (my1 + my2) / m_Input.lnX;
    const double vey = m_Input.lnY < kZeroTolerance ? 0.0 : (mx1 + mx2) / m_Input.lnY;
    const int32_t type = m_Input.frameType;
    auto pick = [type](double vu, double ve) {
        double v;
        if (type == 2) v = std::fabs(vu) - std::fabs(ve) > kZeroTolerance ? vu : ve;
        else v = std::fabs(vu) - std::fabs(ve) < -kZeroTolerance ? vu : ve;
        return std::fabs(vu) - std::fabs(v) > kZeroTolerance ? vu : v;
    };
    vux = pick(vux, vex);
    vuy = pick(vuy, vey);
    if (type == 0) {
        m_pResult->InitializeRebarBlock();
    } else if (type == 1 || type == 2) {
        const double part[14] = {mx1, mx1, mx2, mx2, vex, vex, vex, my1, my1, my2, my2, vey, vey, vey};
        for (int k = 0; k < 14; ++k) m_pResult->rebar.barValues[(type - 1) * 14 + k] = part[k];
    }
    return true;
}

double CDgnCalc_KR_RcsCO_USD::Get_MomentCapacity(double p, double mx, double my, DGNKR_URCO_PMWORK& work,
                                                 int32_t kind) {
    if (work.meshEntries.size() < 2) return 0.0;
    work.loads.assign(1, DGNKR_URCO_PMWORK_LOAD{p, mx, my});
    if (work.outputFlag != 1 || work.results.empty()) return 0.0;
    return kind == 1 ? work.results.back().Mny : work.results.back().Mnx;
}

bool CDgnCalc_KR_RcsCO_USD::Check_ShearDir(int32_t dir, double width, double depth, double pu, double n, double vu,
                                           ShearOut& out) {
    double zone = 0.0, general = 0.0;
    if (IsSpiral()) Get_SpiralSpace(zone, general);
    else Get_TieSpaceLimit(zone, general);
    out.dense = m_pResult->shearXFlag ? 1 : 0;
    const double dc = Get_Dc();
    double d = depth - dc, bw = width;
    if (dir == 2) {
        const double dd = m_Input.dimA;
        const rc::Edition ed = rc::EditionOf(m_nDgnCode);
        if (ed != rc::Edition::Unknown && ed != rc::Edition::KCI2003) {
            bw = dd;
            d = 0.8 * dd;
        } else {
            // The circle less the segment beyond the outermost bar line.
            const double rr = dd / 2.0;
            const double theta = rr < kZeroTolerance ? 0.0 : std::acos(std::clamp((rr - dc) / rr, -1.0, 1.0));
            const double a = std::numbers::pi * dd * dd / 4.0 - theta * rr * rr + rr * std::sin(theta) * (rr - dc);
            bw = d = std::sqrt(std::max(0.0, a));
        }
    }
    Calc_ShearRebar(dir, bw, d, pu, n, vu, zone, out);
    if (std::fabs(vu) > out.phiVc / 2.0) general = std::min({general, d / 2.0, 600.0});
    const double phiVn = out.phiVc + out.phiVs;
    if (std::fabs(phiVn) < kZeroTolerance) out.ratio = std::fabs(vu) >= kZeroTolerance ? dgn::calcbase::kNoRatio : 0.0;
    else out.ratio = std::fabs(vu / phiVn);
    out.phiVn = phiVn;
    out.zoneLimit = zone;
    out.generalRounded = Round_SpaceToList(general, 1);
    return true;
}

void CDgnCalc_KR_RcsCO_USD::CountCrossLegs(int32_t& xConst, int32_t& yConst) {
    xConst = yConst = 0;
    if (!m_Input.crossTie.present || !IsRect() || !Make_BarInfo(false)) return;
    for (int64_t i = 0; i < m_BarInfo.tieBars.GetSize(); ++i) {
        const COLUMN_TBAR& t = m_BarInfo.tieBars[i];
        if (std::fabs(t.x1 - t.x2) < kZeroTolerance) ++xConst;
        if (std::fabs(t.y1 - t.y2) < kZeroTolerance) ++yConst;
    }
}

// KDS 14 20 22 4.2.1(2), 4.3.2 and 4.3.3: Vc = (1/6)(1 + Nu/(14 Ag)) lambda
// sqrt(fck) bw d, the least shear bars, and s <= d/2 and 600 mm (halved
// when Vs passes sqrt(fck) bw d / 3).
void CDgnCalc_KR_RcsCO_USD::Calc_ShearRebar(int32_t dir, double bw, double d, double pu, double n, double vu,
                                            double zone, ShearOut& out) {
    int32_t xConst = 0, yConst = 0;
    CountCrossLegs(xConst, yConst);
    const int32_t cross = dir == 0 ? yConst : dir == 1 ? xConst : 0;
    const double fck = Get_ShearFck(), fyt = Get_TieFy(true);
    const double lam = std::min(1.0, GetLambda(m_Input.material));
    const double ag = Get_Ag();
    double k = 1.0 / 6.0;
    if (std::fabs(pu) >= kZeroTolerance && ag >= kZeroTolerance)
        k = n > 0.0 ? (1.0 + n / (14.0 * ag)) / 6.0 : (1.0 + n / (3.5 * ag)) / 6.0;
    const double root = std::sqrt(std::max(0.0, fck));
    const double vc = std::max(0.0, lam * k * root * bw * d);
    const rc::Edition ed = rc::EditionOf(m_nDgnCode);
    const bool from2007 = ed != rc::Edition::Unknown && ed != rc::Edition::KCI2003;
    const double phi = from2007 ? 0.75 : 0.0;
    out.phiVc = phi * vc;
    double avsMin = fyt < kZeroTolerance ? 0.0 : 0.35 * bw / fyt;
    if (from2007 && fyt >= kZeroTolerance) avsMin = std::max(avsMin, 0.0625 * lam * root * bw / fyt);
    const double smax = std::min(d / 2.0, 600.0);
    const double av = Get_TieArea(2, cross);
    const double a = std::fabs(vu);
    bool tooSmall = false;
    double s = 0.0, avs = 0.0, sReq = 0.0;
    if (a < out.phiVc / 2.0 + kZeroTolerance) {
        s = zone;
    } else if (a < out.phiVc + kZeroTolerance) {
        avs = avsMin;
        sReq = avs < kZeroTolerance ? 0.0 : av / avs;
        s = std::min({zone, smax, sReq});
    } else {
        // Without a shear factor the section is taken as too small outright.
        const double vs = phi < kZeroTolerance ? HUGE_VAL : (a - out.phiVc) / phi;
        avs = std::max(avsMin,
                       (fyt < kZeroTolerance || d < kZeroTolerance || phi < kZeroTolerance) ? 0.0 : vs / (fyt * d));
        sReq = avs < kZeroTolerance ? 0.0 : av / avs;
        const double vLim = lam * root * bw * d / 3.0;
        double limit;
        if (vs <= vLim) {
            limit = std::min(zone, smax);
        } else if (vs <= 2.0 * vLim) {
            limit = std::min(zone, smax / 2.0);
            out.halved = 1;
        } else {
            limit = 1.0;
            tooSmall = true;
        }
        s = std::min(sReq, limit);
    }
    out.sRaw = s;
    const double given = m_Input.ties.tie1.space;
    if (IsDesignMode()) {
        s = std::floor(s / 10.0) * 10.0;
    } else {
        s = given;
        avs = given < kZeroTolerance ? 0.0 : av / given;
    }
    double sUse = s;
    if (tooSmall) sUse = IsDesignMode() ? sReq : given;
    const double vsCap = phi * (2.0 / 3.0) * lam * root * bw * d;
    out.phiVs = sUse < kZeroTolerance ? 0.0 : std::min(vsCap, fyt * av * phi * d / sUse);
    if (tooSmall) s = 0.001;
    out.avs = avs;
    out.s = s;
    out.sReq = sReq;
}

double CDgnCalc_KR_RcsCO_USD::Get_TieArea(int32_t legs, int32_t crossLegs) {
    double a = legs * m_Input.ties.tie1.area;
    if (crossLegs > 0) {
        double fyc = m_Input.crossTie.fy;
        if (m_Input.material.fyByDia) fyc = GetFy(m_nDgnCode, m_Input.crossTie.bar.dia, m_Input.material);
        fyc = Get_MaxFys_Shear(m_nDgnCode, fyc, true);
        const double fyt = Get_TieFy(true);
        a += crossLegs * m_Input.crossTie.bar.area * (fyt < kZeroTolerance ? 0.0 : fyc / fyt);
    }
    return a;
}

bool CDgnCalc_KR_RcsCO_USD::Is_DenseZone() {
    // The end regions of the column (KDS 14 20 80 4.5.4): the RC column's rule.
    return rc::ColumnEndRegion(m_nDgnCode, m_Input.seismic);
}

// KDS 14 20 50 4.4.2(2): ties at most 16 db, 48 dt and the least dimension;
// the end regions of seismic frames KDS 14 20 80 4.4.2 (intermediate) and
// 4.5.4(3) (special, s0 = 100 + (350 - hx)/3).
void CDgnCalc_KR_RcsCO_USD::Get_TieSpaceLimit(double& zone, double& general) {
    m_pResult->shearXFlag = false;
    m_pResult->shearYFlag = false;
    const double db = Get_Db(), dt = m_Input.ties.tie1.dia;
    general = std::min({16.0 * db, 48.0 * dt, MinDim()});
    if (m_Input.piloti) general = std::min(general, 150.0);
    zone = general;
    if (Is_DenseZone()) {
        m_pResult->shearXFlag = true;
        m_pResult->shearYFlag = true;
        zone = std::min(general / 2.0, 300.0);
        if (m_Input.seismic && m_Input.frameType == 1) {
            zone = std::min({MaxDim() / 2.0, 8.0 * db, 24.0 * dt, 300.0});
        } else if (m_Input.seismic && m_Input.frameType == 2) {
            double hx = 0.0;
            if (IsRect() && !m_Input.mainBars.IsEmpty()) {
                const DGNKR_URCO_MAINBAR& g = m_Input.mainBars[0];
                const int32_t n = g.count1, nh = g.count2;
                const int32_t nb = 2 * nh < n ? std::max(2, (n - 2 * nh) / 2 + 2) : 2;
                const int32_t ny = std::max<int32_t>(2, 2 * nh < n ? nh : n / 2);
                const double c = g.cover, d1 = g.bar.dia;
                const double gx = (m_Input.dimA - 2 * c) / (nb - 1) - d1;
                const double gy = (m_Input.dimB - 2 * c) / (ny - 1) - d1;
                hx = std::max(gx <= 150.0 ? 2 * gx : gx, gy <= 150.0 ? 2 * gy : gy);
            }
            zone = std::min({100.0 + std::max(0.0, (350.0 - hx) / 3.0), MaxDim() / 4.0, 6.0 * db, 150.0});
        }
    }
    if (m_Input.piloti) zone = std::min(zone, 150.0);
}

// KDS 14 20 50 4.4.1: rho_s = 0.45 (Ag/Ach - 1) fck/fyt, and 0.12 fck/fyt in
// special frames (KDS 14 20 80 4.5.4(1)); the clear pitch 25 to 75 mm.
void CDgnCalc_KR_RcsCO_USD::Get_SpiralSpace(double& zone, double& general) {
    const double dcore = MinDim() - 2.0 * Get_Dc();
    const double ach = std::numbers::pi * dcore * dcore / 4.0;
    const double fck = Get_ShearFck(), fyt = Get_TieFy(true);
    const double f = fyt < kZeroTolerance ? 0.0 : fck / fyt;
    double rho = 0.45 * (ach < kZeroTolerance ? 0.0 : Get_Ag() / ach - 1.0) * f;
    if (m_Input.seismic && m_Input.frameType == 2 && std::fabs(fyt) >= kZeroTolerance && Is_DenseZone())
        rho = std::max(rho, 0.12 * f);
    const double dsp = m_Input.ties.tie1.dia;
    double pitch =
        (rho < kZeroTolerance || dcore < kZeroTolerance) ? dsp + 75.0 : std::numbers::pi * dsp * dsp / (rho * dcore);
    pitch = std::clamp(pitch, dsp + 25.0, dsp + 75.0);
    if (m_Input.piloti) pitch = std::min(pitch, 150.0);
    zone = general = pitch;
}

double CDgnCalc_KR_RcsCO_USD::Round_SpaceToList(double s, int32_t list) const {
    const DGNVOX_DGN_OPTION& o = m_Input.option;
    const CArray<double>& l = list == 0 ? o.valueListA : o.valueListC;
    if (!o.userSpacingsOn || l.IsEmpty()) return s;
    if (s < l[0]) return l[0];
    if (s > l[l.GetSize() - 1]) return l[l.GetSize() - 1];
    double best = l[0];
    for (int64_t i = 0; i < l.GetSize(); ++i) {
        if (std::fabs(l[i] - s) < kZeroTolerance) return s;
        if (l[i] < s) best = std::max(best, static_cast<double>(l[i]));
    }
    return best;
}

bool CDgnCalc_KR_RcsCO_USD::Is_SpaceByMatlCode() {
    bool a = false, b = false;
    CheckCodeForSpaceByMatl(m_nDgnCode, Get_MainFy(), a, b);
    return a && b;
}

bool CDgnCalc_KR_RcsCO_USD::Check_BarSpaceByMatl(const CArray<DGNKR_URCO_MAINBAR>& bars, DGNKR_URCO_RES_CHECK* out) {
    for (int k = 0; k < 4; ++k) out[k] = DGNKR_URCO_RES_CHECK{};
    if (!m_Input.switches.sw[8]) return true;
    if (bars.IsEmpty()) return false;
    const DGNKR_URCO_MAINBAR& g = bars[0];
    const int32_t n = g.count1, nh = g.count2;
    int32_t nx = 2, ny = 2;
    if (IsRect()) {
        if (2 * nh < n) {
            nx = std::max(2, (n - 2 * nh) / 2 + 2);
            ny = std::max(2, static_cast<int32_t>(nh));
        } else {
            ny = std::max(2, n / 2);
        }
    }
    const DGNRCS_REBAR& t1 = m_Input.ties.tie1;
    const DGNRCS_REBAR& t2 = m_Input.ties.tie2;
    const double c1 = std::max(0.0, g.cover - (g.bar.dia / 2.0 + t1.dia));
    const double c2 = std::max(0.0, g.cover - (g.bar.dia / 2.0 + t2.dia));
    double sx = g.bar.dia, sy = g.bar.dia;
    if (IsRect()) {
        sx = Divide(m_Input.dimA - 2 * g.cover, nx - 1);
        sy = Divide(m_Input.dimB - 2 * g.cover, std::max(ny, 2) - 1);
    } else if (IsCircle()) {
        // The centre spacing round the bar circle: its circumference over n.
        sx = sy = Divide(std::numbers::pi * (m_Input.dimA - 2 * g.cover), n);
    }
    DGNRCS_REBAR firstTie = t1;
    if (!m_Input.ties.sameTies) {
        firstTie = t2;
        firstTie.space = t2.space / 2.0;
    }
    int32_t xConst = 0, yConst = 0;
    CountCrossLegs(xConst, yConst);
    struct Run {
        double c, s;
        int32_t count;
        const DGNRCS_REBAR* tie;
        int32_t legs;
    };
    const Run runs[4] = {{c1, sx, nx, &firstTie, xConst},
                         {c1, sy, ny, &firstTie, yConst},
                         {c2, sx, nx, &t2, xConst},
                         {c2, sy, ny, &t2, yConst}};
    for (int k = 0; k < 4; ++k) {
        DGN_BARSPACE_MATL_INP q;
        q.Initialize();
        q.dgnCode = m_nDgnCode;
        q.hasStirrup = true;
        q.fy = m_Input.material.fy;
        q.fys = m_Input.material.fys;
        q.cover = runs[k].c;
        q.mainBar = g.bar;
        q.mainBar.count = runs[k].count;
        q.mainBar.space = runs[k].s;
        q.stirrup = *runs[k].tie;
        q.stirrup.count = 2;
        if (m_Input.crossTie.present) {
            q.hasCrossTie = true;
            q.pad170 = 0;
            q.crossTieFy = m_Input.crossTie.fy;
            q.crossTie = m_Input.crossTie.bar;
            q.crossTie.count = runs[k].legs;
        }
        if (!CheckSpaceByMatl(q, out[k])) return false;
    }
    return true;
}
