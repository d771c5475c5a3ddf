// The P-M section record of the general-section column and its 3-D P-M
// check through the embedded RC column's engine.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/calcbase/code_rules/rc_compression.h"
#include "host/calcbase/code_rules/ratio.h"
#include "host/dgnbase/dgnbase_tool.h"
#include "records/column_pm_records.h"
#include "vox_dgncalc_kr/rc/gen_column/gen_column.h"

using dgn::calcbase::kZeroTolerance;

namespace rc = dgn::calcbase::rc;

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
    DGNKR_URSW_PMCV_INP& s = sect_;
    s.Initialize();
    s.dgnCode = codeId_;
    s.reduceRebar = true;
    s.stressStrain = 1;
    s.angleCount = 50;
    s.pointCount = 24;
    s.sliceCount = 6;
    s.toolTolerance[0] = 0.1;
    s.toolTolerance[1] = 0.01;
    s.toolTolerance[2] = 0.01;
    s.toolSwitch = false;
    s.toolNumber = 30;
    s.ecu = 0.003;
    s.pmFactor1 = 0.85;
    s.pmFactor2 = 0.85;
    s.cover = 100.0;
    s.shapeName = CString(u"VOX");
    Calc_SectProperty();
    // The engine takes the section from the origin of its smallest x and y
    // when bars are given; the working input keeps its own coordinates.
    double x0 = 0.0, y0 = 0.0;
    const auto& pts = in_.column.points;
    const auto& bars = in_.column.mainBars;
    if (!pts.IsEmpty() && !bars.IsEmpty()) {
        x0 = pts[0].v[0];
        y0 = pts[0].v[1];
        for (const auto& p : pts) {
            x0 = std::min<double>(x0, p.v[0]);
            y0 = std::min<double>(y0, p.v[1]);
        }
        for (const auto& b : bars) {
            x0 = std::min<double>(x0, b.x);
            y0 = std::min<double>(y0, b.y);
        }
        if (std::fabs(x0) < kZeroTolerance && std::fabs(y0) < kZeroTolerance) x0 = y0 = 0.0;
    }
    for (int64_t i = 0; i <= pts.GetSize() && !pts.IsEmpty(); ++i) {
        const auto& p = pts[i == pts.GetSize() ? 0 : i];
        T_POINT2D q;
        q.x = p.v[0] - x0;
        q.y = p.v[1] - y0;
        s.polygon.Add(q);
        DGNKR_GSEC_VERTEX v;
        v.x = q.x;
        v.y = q.y;
        s.vertices.Add(v);
    }
    for (const auto& b : bars) {
        DGNRCS_URGC_RBAR_UNIT u;
        u.x = b.x - x0;
        u.y = b.y - y0;
        u.area = b.bar.area;
        u.dia = b.bar.dia;
        s.bars.Add(u);
    }
    s.ag = ag_;
    s.cx = xc_ - x0;
    s.cy = yc_ - y0;
    Ag = ag_;
    s.fck = fck_;
    s.fy = fy_;
    s.fyt = fyt_;
    s.fckFactor = 1.0;
    s.fyFactor = 1.0;
    s.fytFactor = 1.0;
    s.ec = Ec;
    s.es = es_;
}

void CDgnCalc_KR_VURGC_USD::CheckPM() {
    _TULO_RC_COL_FORCE_KR force;
    force.flag1 = true;
    force.kind = 1;
    force.flag2 = false;
    force.P = Pu;
    force.Mx = std::fabs(Mux) < kZeroTolerance ? 0.0 : Mux;
    force.My = std::fabs(Muy) < kZeroTolerance ? 0.0 : Muy;
    force.M = CalcSRSS(force.Mx, force.My);
    force.V = Vu;
    force.Vx = Vux;
    force.Vy = Vuy;
    force.reserved = 0.0;
    MakePMSectData();
    _TULO_RC_COL_CHK_RES_KR local;
    const rc::SteelRatioLimits rhoLimits = rc::ColumnSteelRatioLimits(codeId_);
    rhoMax_ = rhoLimits.max;
    rhoMin_ = rhoLimits.min;
    const bool ran = column_.Execute_Chk(true, sect_, force, local, true);
    const int64_t nPoints = local.curve.points.GetSize();
    // A section the engine could not evaluate has no curve: its zero
    // strengths must fail the check, never pass it.
    pmFailed_ = !ran || nPoints < 2 || !(local.phiPnmax > 0.0);
    if (nPoints >= 2) {
        res_->pnCurve2 = local.curve.points[1].Pn;
        res_->pnCurve2x08 = 0.8 * local.curve.points[1].Pn;
        res_->pnCurveLast = local.curve.points[nPoints - 1].Pn;
    }
    as_ = local.as;
    rho_ = local.rho;
    res_->as = as_;
    res_->rho = rho_;
    res_->ag = dgn::calcbase::SafeDivide(as_, rho_);
    res_->rhoMin = rhoMin_;
    res_->rhoMax = rhoMax_;
    res_->ex = std::fabs(dgn::calcbase::SafeDivide(Muy, Pu, 254000.0 / std::sqrt(2.0)));
    res_->ey = std::fabs(dgn::calcbase::SafeDivide(Mux, Pu, 254000.0 / std::sqrt(2.0)));
    res_->e = CalcSRSS(res_->ex, res_->ey);
    res_->phi = local.phi;
    res_->phiPn = local.phiPn;
    res_->phiMn = local.phiMn;
    res_->phiMnx = local.phiMnx;
    res_->phiMny = local.phiMny;
    if (pmFailed_) {
        res_->ratioP = res_->ratioM = res_->ratioMx = res_->ratioMy = dgn::calcbase::kNoRatio;
    } else {
        res_->ratioP = dgn::calcbase::Ratio(force.P, local.phiPn);
        res_->ratioM = dgn::calcbase::Ratio(force.M, local.phiMn);
        res_->ratioMx = dgn::calcbase::Ratio(force.Mx, local.phiMnx);
        res_->ratioMy = dgn::calcbase::Ratio(force.My, local.phiMny);
    }
    res_->ratioPM = std::max<double>(res_->ratioP, res_->ratioM);
    WritePMState(local);
    WritePMCurve(force, local);
}

// The state of the 3-D check at the load and its bar rows into the result.
void CDgnCalc_KR_VURGC_USD::WritePMState(const _TULO_RC_COL_CHK_RES_KR& local) {
    const _TULO_RC_COL_SECT_CHK& sv = local.state3D;
    const double beta1 = Get_Beta1(codeId_, fck_);
    const double cc = sv.Cc;
    const double d[18] = {sv.Pn,
                          sv.Mnx,
                          sv.Mny,
                          CalcSRSS(sv.Mnx, sv.Mny),
                          beta1,
                          sv.c,
                          beta1 * sv.c,
                          sv.Ac,
                          dgn::calcbase::SafeDivide(sv.CcMy, cc),
                          dgn::calcbase::SafeDivide(sv.CcMx, cc),
                          cc,
                          sv.CcMx,
                          sv.CcMy,
                          CalcSRSS(sv.CcMx, sv.CcMy),
                          sv.Ps,
                          sv.PsMx,
                          sv.PsMy,
                          CalcSRSS(sv.PsMx, sv.PsMy)};
    for (int i = 0; i < 18; ++i) res_->pmData[i] = d[i];
    // Bar rows: depth, strain, stress, area, force, y, 0, x, 0 (x and y
    // about the centroid).
    res_->capacities.RemoveAll();
    for (const auto& b : local.state3D.bars) {
        DGNKR_URGC_REBAR_CAPACITY row;
        const double r[9] = {b.depth, b.strain, b.stress, b.area, b.force, b.y, 0.0, b.x, 0.0};
        for (int i = 0; i < 9; ++i) row.v[i] = r[i];
        res_->capacities.Add(row);
    }
    res_->epsT = local.epsT;
    res_->epsY = dgn::calcbase::SafeDivide(fy_, es_);
    res_->epsTLimit = fy_ - 400.0 < kZeroTolerance ? 0.005 : 2.5 * dgn::calcbase::SafeDivide(fy_, es_);
    res_->phiStrain = local.phi;
    loadAngle_ = local.curve.angle;
    res_->loadAngle = loadAngle_ * 180.0 / std::numbers::pi;
}

// The P-M block of the result: the load, the strengths at its angle and the
// curve points after the first.
void CDgnCalc_KR_VURGC_USD::WritePMCurve(const _TULO_RC_COL_FORCE_KR& force, const _TULO_RC_COL_CHK_RES_KR& local) {
    const _TULO_RC_COL_SECT_CHK& sv = local.state3D;
    const int64_t nPoints = local.curve.points.GetSize();
    DGNRCS_COLUMN_PM& pm = res_->pmCurve;
    pm.Initialize();
    pm.filled = 1;
    const double pv[18] = {force.P,
                           force.M,
                           local.phiPn,
                           local.phiMn,
                           local.phiMnx,
                           local.phiMny,
                           local.phiPnmax,
                           local.phi,
                           CalcSRSS(local.phiMnx, local.phiMny),
                           0.0,
                           sv.Pn,
                           CalcSRSS(sv.Mnx, sv.Mny),
                           sv.c,
                           0.0,
                           res_->loadAngle,
                           1.0,
                           1.0,
                           1.0};
    for (int i = 0; i < 18; ++i) pm.pmValues[i] = pv[i];
    pm.curve.InitHashTable(25);
    for (int64_t i = 1; i < nPoints; ++i) {
        const _TULO_RC_KR_PM_UNIT& p = local.curve.points[i];
        DGNRCS_PMCURVE_UNIT u;
        u.phi = p.phi;
        u.c = p.c;
        u.Pn = p.Pn;
        u.Mn = CalcSRSS(p.Mnx, p.Mny);
        u.Mnx = p.Mnx;
        u.Mny = p.Mny;
        pm.curve.SetAt(static_cast<int32_t>(i - 1), u);
    }
}
