// The curved wall's section: read from the input's curved-wall block, its
// vertical bars placed along the arc, checked through the column engine's
// 3-D P-M check, and rebuilt when a design step changes the thickness.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/calcbase/code_rules/ratio.h"
#include "host/calcbase/code_rules/rc_editions.h"
#include "host/calcbase/code_rules/rc_materials.h"
#include "host/calcbase/sections/sectdata_maker.h"
#include "records/record_reals.h"
#include "vox_dgncalc_kr/rc/wall/wall.h"
#include "vox_dgncalc_kr/rc/wall/input.h"

namespace rc = dgn::calcbase::rc;
using dgn::calcbase::kZeroTolerance;

namespace {
DGNRCS_PMCURVE_UNIT ToCurveUnit(const _TULO_RC_KR_PM_UNIT& p) {
    DGNRCS_PMCURVE_UNIT u;
    u.phi = p.phi;
    u.c = p.c;
    u.Pn = p.Pn;
    u.Mn = p.Mn;
    u.Mnx = p.Mnx;
    u.Mny = p.Mny;
    return u;
}

// Area and centroid of a closed polygon (shoelace); false for a degenerate one.
bool PolygonProperties(const CArray<T_POINT2D>& p, double& area, double& cx, double& cy) {
    double a = 0, sx = 0, sy = 0;
    const int64_t n = p.GetSize();
    for (int64_t i = 0; i < n; ++i) {
        const T_POINT2D& u = p[i];
        const T_POINT2D& v = p[(i + 1) % n];
        const double cr = u.x * v.y - v.x * u.y;
        a += cr;
        sx += (u.x + v.x) * cr;
        sy += (u.y + v.y) * cr;
    }
    if (std::fabs(a) < kZeroTolerance) return false;
    area = std::fabs(a) / 2.0;
    cx = sx / (3.0 * a);
    cy = sy / (3.0 * a);
    return true;
}

double Perimeter(const CArray<DGNKR_GSEC_VERTEX>& p) {
    double l = 0;
    for (int64_t i = 0; i < p.GetSize(); ++i) {
        const DGNKR_GSEC_VERTEX& u = p[i];
        const DGNKR_GSEC_VERTEX& v = p[(i + 1) % p.GetSize()];
        l += std::hypot(v.x - u.x, v.y - u.y);
    }
    return l;
}

// The state the wall reports: the one at the load, or the 3-D state when
// the engine left the first without bars.
const _TULO_RC_COL_SECT_CHK& GoverningState(const _TULO_RC_COL_CHK_RES_KR& r) {
    return (r.stateAtLoad.bars.IsEmpty() && !r.state3D.bars.IsEmpty()) ? r.state3D : r.stateAtLoad;
}
}  // namespace

void CDgnCalc_KR_RCS_ShearWall_USD::ReadCurvedSection(const DGNKR_URGC_SECT& s) {
    DGNKR_URSW_PMCV_INP& p = pmSection_;
    p.Initialize();
    p.dgnCode = code_;
    p.reduceRebar = s.sectFlag2;
    p.stressStrain = s.sectInt2;
    // Counts and tolerances a host leaves at zero take the values the
    // general-section column runs the engine with.
    p.angleCount = s.sectInt3 > 0 ? static_cast<int32_t>(s.sectInt3) : 50;
    p.pointCount = s.sectInt4 > 0 ? static_cast<int32_t>(s.sectInt4) : 25;
    p.sliceCount = s.sectInt5 > 0 ? static_cast<int32_t>(s.sectInt5) : 6;
    const double tol[3] = {s.sectValue1, s.sectValue2, s.sectValue3};
    const double tolDefault[3] = {0.1, 0.01, 0.01};
    for (int k = 0; k < 3; ++k) p.toolTolerance[k] = tol[k] > 0 ? tol[k] : tolDefault[k];
    p.toolSwitch = s.sectFlag3;
    p.toolNumber = s.sectInt6 > 0 ? static_cast<int32_t>(s.sectInt6) : 30;
    p.ecu = s.sectValue4 > 0 ? static_cast<double>(s.sectValue4) : rc::UltimateStrain(code_, fck_);
    p.pmFactor1 = s.sectValue5 > 0 ? static_cast<double>(s.sectValue5) : 0.85;
    p.pmFactor2 = s.sectValue6 > 0 ? static_cast<double>(s.sectValue6) : 0.85;
    p.cover = s.sectValue7;
    p.shapeName = s.shapeName;
    for (int k = 0; k < 8; ++k) p.dims[k] = s.shapeValues[k];
    const CArray<DGNKR_GSEC_VERTEX>& outline = s.outline.vertices;
    p.polygon.SetSize(outline.GetSize());
    p.vertices.SetSize(outline.GetSize());
    for (int64_t i = 0; i < outline.GetSize(); ++i) {
        p.polygon[i] = T_POINT2D{outline[i].x, outline[i].y};
        p.vertices[i] = outline[i];
    }
    p.openings.SetSize(s.openings.GetSize());
    for (int64_t i = 0; i < s.openings.GetSize(); ++i) p.openings[i].vertices.Copy(s.openings[i].vertices);
    p.bars.Copy(s.barUnits);
    p.ag = s.geomValues[0];
    p.cx = s.geomValues[1];
    p.cy = s.geomValues[2];
    p.radius = s.geomValues[3];
    double a = 0, cx = 0, cy = 0;
    if (!(p.ag > 0) && PolygonProperties(p.polygon, a, cx, cy)) {
        p.ag = a;
        p.cx = cx;
        p.cy = cy;
    }
    // Materials: the block's, or the wall's own where the block gives none.
    const double m[5] = {s.tailValues[0], s.tailValues[1], s.tailValues[2], s.tailValues[3], s.tailValues[4]};
    p.fck = m[0] > 0 ? m[0] : fck_;
    p.fy = m[1] > 0 ? m[1] : fy_;
    p.fyt = m[2] > 0 ? m[2] : fys_;
    p.ec = m[3] > 0 ? m[3] : ec_;
    p.es = m[4] > 0 ? m[4] : es_;
    p.fckFactor = s.tailValues[5] > 0 ? static_cast<double>(s.tailValues[5]) : 1.0;
    p.fyFactor = s.tailValues[6] > 0 ? static_cast<double>(s.tailValues[6]) : 1.0;
    p.fytFactor = s.tailValues[7] > 0 ? static_cast<double>(s.tailValues[7]) : 1.0;
}

void CDgnCalc_KR_RCS_ShearWall_USD::WriteCurvedSection(DGNKR_URGC_SECT& s) const {
    const DGNKR_URSW_PMCV_INP& p = pmSection_;
    s.outline.vertices.SetSize(p.polygon.GetSize());
    for (int64_t i = 0; i < p.polygon.GetSize(); ++i)
        s.outline.vertices[i] = DGNKR_GSEC_VERTEX{p.polygon[i].x, p.polygon[i].y};
    s.barUnits.Copy(p.bars);
    s.geomValues[0] = p.ag;
    s.geomValues[1] = p.cx;
    s.geomValues[2] = p.cy;
    s.geomValues[3] = p.radius;
}

bool CDgnCalc_KR_RCS_ShearWall_USD::RebuildCurvedSection(double t, bool writeBack) {
    rebuildSection_ = true;
    CArray<T_POINT2D> polygon;
    polygon.Copy(pmSection_.polygon);
    if (!CDgnCalcBase_SectData_Maker::Get_CurveWallPoly(polygon, t, pmSection_.radius, 0.0, 16)) return false;
    pmSection_.polygon.Copy(polygon);
    pmSection_.vertices.SetSize(polygon.GetSize());
    for (int64_t i = 0; i < polygon.GetSize(); ++i)
        pmSection_.vertices[i] = DGNKR_GSEC_VERTEX{polygon[i].x, polygon[i].y};
    double a = 0, cx = 0, cy = 0;
    if (PolygonProperties(polygon, a, cx, cy)) {
        pmSection_.ag = a;
        pmSection_.cx = cx;
        pmSection_.cy = cy;
    }
    // The host's cache holds the rotated section and the surfaces of the old
    // thickness under the same keys: they no longer describe this wall.
    if (curvedRecord_) curvedRecord_->Initialize();
    if (writeBack) WriteCurvedSection(work_.section);
    return true;
}

double CDgnCalc_KR_RCS_ShearWall_USD::CurvedKey(double s) const {
    // The spacing alone would hand a design that changes the bar at one
    // spacing the surface of the bar before: the bar's area rides in the
    // millionths (the engine matches keys within 1e-7).
    return s + 1e-6 * av_;
}

bool CDgnCalc_KR_RCS_ShearWall_USD::CurvedRecordFits() const {
    if (!curvedRecord_ || !curvedRecord_->sectionReady) return true;
    const _QOR_RC_COL_ROTATE_SECT& r = curvedRecord_->rotatedSection;
    if (r.angles.IsEmpty() || r.angleCount != pmSection_.angleCount) return false;
    // Turned about this centroid, and of this outline: the length of its
    // edges does not change with the angle.
    const double scale = std::max(1.0, std::sqrt(std::max(0.0, static_cast<double>(pmSection_.ag))));
    if (std::fabs(r.cx - pmSection_.cx) > 1e-6 * scale || std::fabs(r.cy - pmSection_.cy) > 1e-6 * scale) return false;
    double edges = 0;
    for (const _QOR_RC_ROTATE_EDGE& e : r.angles[0].edges) edges += std::hypot(e.u2 - e.u1, e.v2 - e.v1);
    double outline = Perimeter(pmSection_.vertices);
    for (const DGNKR_GSEC_POLYGON& o : pmSection_.openings) outline += Perimeter(o.vertices);
    return std::fabs(edges - outline) <= 1e-6 * std::max(1.0, outline);
}

bool CDgnCalc_KR_RCS_ShearWall_USD::CurvedRecordFinite(double key) const {
    if (!curvedRecord_) return true;
    if (curvedRecord_->sectionReady && !AllRealsFinite(curvedRecord_->rotatedSection)) return false;
    // The engine takes the surface whose key lies within 1e-7 of its own.
    for (const DGNKR_URSW_CURV_PM& e : curvedRecord_->curves)
        if (std::fabs(e.key - key) <= 1e-7 && !AllRealsFinite(e)) return false;
    return true;
}

int32_t CDgnCalc_KR_RCS_ShearWall_USD::CurvedLayers() const { return layers_ > 0 ? 1 : 2; }

int64_t CDgnCalc_KR_RCS_ShearWall_USD::PlaceCurvedBars(double s) {
    // The vertical bars along the arc, in the section and in the working copy.
    CArray<T_POINT2D> points;
    CDgnCalcBase_SectData_Maker::Get_CurveWallRebarPoints(pmSection_.polygon, s, coverL_, pmSection_.radius, 0.0,
                                                          points, CurvedLayers());
    const int64_t n = points.GetSize();
    pmSection_.bars.SetSize(n);
    work_.section.barUnits.SetSize(n);
    for (int64_t i = 0; i < n; ++i) {
        const DGNRCS_URGC_RBAR_UNIT u{points[i].x, points[i].y, av_, dv_};
        pmSection_.bars[i] = u;
        work_.section.barUnits[i] = u;
    }

    return n;
}

void CDgnCalc_KR_RCS_ShearWall_USD::StoreCurvedDirection(const _TULO_RC_COL_CHK_RES_KR& r,
                                                         const _TULO_RC_COL_SECT_CHK& st) {
    // 6. Direction results.
    const double angleDeg = st.angle * 180.0 / std::numbers::pi;
    DirResult& dr = dir_[0];
    dr.phi = r.phi;
    dr.c = st.c;
    dr.angle = angleDeg;
    dr.phiPnMax = r.phiPnmax;
    dr.phiPn = r.phiPn;
    dr.phiMn = r.phiMn;
    dr.phiMnRes = r.phiMn;
    dr.delta1 = dr.delta2 = 1.0;
    dr.axialRatio = IsWallCode(code_) && pmSection_.ag > 0 ? std::max(pu_, 0.0) / (fck_ * pmSection_.ag) : 0.0;
    if (twoDir_) dir_[1] = dr;
    c_ = st.c;
    angle_ = st.angle;

    // 7. Section summary.
    const CArray<_TULO_RC_KR_PM_UNIT>& pts = r.curve.points;
    // The boundary check reads the depth at its axial force on this curve:
    // without it every compression below Po would give c = 0 and no element.
    curvedPn_.clear();
    curvedC_.clear();
    for (int64_t i = 0; i < pts.GetSize(); ++i) {
        curvedPn_.push_back(pts[i].Pn);
        curvedC_.push_back(pts[i].c);
    }
    po_ = pts.IsEmpty() ? 0.0 : pts[0].Pn;
    pnMax_ = 0.8 * po_;
    pt_ = pts.IsEmpty() ? 0.0 : pts[pts.GetSize() - 1].Pn;
    rho_ = r.rho;
    ast_ = r.as;
    res_->ag = rho_ > 0 ? ast_ / rho_ : static_cast<double>(pmSection_.ag);
    res_->ast = ast_;
    res_->rho = rho_;
    res_->rhoMax = rhoMax_;
    res_->po = po_;
    res_->pnMax = pnMax_;
    res_->pt = pt_;
}

DGNKR_URSW_RES_PM CDgnCalc_KR_RCS_ShearWall_USD::CurvedPMBlock(const _TULO_RC_COL_CHK_RES_KR& r,
                                                               const _TULO_RC_COL_SECT_CHK& st, double m, double m1,
                                                               double m2, bool ok) {
    // 8. The 23 values. The engine's ratios are taken again by the one ratio
    // rule: a section it could not evaluate has no strength and fails with
    // 99.99, where "0 for a zero strength" would let it pass.
    DGNKR_URSW_RES_PM blk{};
    blk.phi = r.phi;
    blk.phiPn = r.phiPn;
    blk.phiMn = r.phiMn;
    blk.phiMn1 = r.phiMnx;
    blk.phiMn2 = r.phiMny;
    blk.pu = pu_;
    blk.mu = m;
    blk.mu1 = m1;
    blk.mu2 = m2;
    blk.ratioP = dgn::calcbase::Ratio(pu_, r.phiPn);
    blk.ratioM = dgn::calcbase::Ratio(m, r.phiMn);
    blk.ratioM1 = std::fabs(r.phiMnx) < kZeroTolerance ? 0.0 : std::fabs(m1 / r.phiMnx);
    blk.ratioM2 = std::fabs(r.phiMny) < kZeroTolerance ? 0.0 : std::fabs(m2 / r.phiMny);
    blk.ratio = ok ? std::max<double>(blk.ratioP, blk.ratioM) : dgn::calcbase::kNoRatio;
    if (!ok) blk.ratioP = blk.ratioM = dgn::calcbase::kNoRatio;
    blk.c = 0.0;
    blk.a = 0.0;
    // The bars' resultant about the centroid; the concrete takes the rest
    // of the governing point's Pn and Mn.
    double fb = 0, mbx = 0, mby = 0;
    for (int64_t i = 0; i < st.bars.GetSize(); ++i) {
        const auto& b = st.bars[i];
        fb += b.force;
        mbx += b.force * (b.y - pmSection_.cy);
        mby += b.force * (b.x - pmSection_.cx);
    }
    const double mnx = st.Mnx, mny = st.Mny;
    blk.pn = st.Pn;
    blk.mn = std::hypot(mnx, mny);
    blk.cc = st.Pn - fb;
    blk.ccMoment = std::hypot(mnx - mbx, mny - mby);
    blk.pnMax = pnMax_;
    blk.barForce = fb;
    blk.barMoment = std::hypot(mbx, mby);
    res_->pm1 = blk;
    if (twoDir_) res_->pm2 = blk;

    return blk;
}

double CDgnCalc_KR_RCS_ShearWall_USD::CurvedBalancedPoint(const _TULO_RC_COL_CHK_RES_KR& r,
                                                          const _TULO_RC_COL_SECT_CHK& st) {
    const CArray<_TULO_RC_KR_PM_UNIT>& pts = r.curve.points;
    // 9. Balanced point: on the curve at the load's angle, where the extreme
    // tension bar yields as the concrete reaches its ultimate strain,
    // cb = ecu / (ecu + ey) dt with dt that bar's depth. The curve's points
    // run from pure compression (largest c) to pure tension (c = 0); the
    // point is read between the two that bracket cb. (The point of the
    // largest moment lies near it but is not it: its Pb can be several per
    // cent off.) Without bars the largest moment stands in.
    DGNKR_URSW_RES::ResetPart(res_->part1);
    beta1_ = rc::Beta1(code_, fck_);
    epsY_ = es_ > 0 ? fy_ / es_ : 0.0;
    double dtBar = 0.0;
    for (int64_t i = 0; i < st.bars.GetSize(); ++i) dtBar = std::max(dtBar, st.bars[i].depth);
    const double ecu = pmSection_.ecu > 0 ? static_cast<double>(pmSection_.ecu) : rc::UltimateStrain(code_, fck_);
    const double cbBar = dtBar > 0 && ecu + epsY_ > 0 ? ecu / (ecu + epsY_) * dtBar : 0.0;
    bool haveBal = false;
    _TULO_RC_KR_PM_UNIT balPoint;
    for (int64_t i = 0; cbBar > 0 && i + 1 < pts.GetSize() && !haveBal; ++i) {
        const _TULO_RC_KR_PM_UNIT& hi = pts[i];
        const _TULO_RC_KR_PM_UNIT& lo = pts[i + 1];
        if (cbBar <= hi.c && cbBar >= lo.c) {
            const double w = hi.c - lo.c > kZeroTolerance ? (cbBar - lo.c) / (hi.c - lo.c) : 1.0;
            balPoint = Lerp(lo, hi, w);
            balPoint.c = cbBar;
            haveBal = true;
        }
    }
    if (!haveBal)
        for (int64_t i = 0; i < pts.GetSize(); ++i)
            if (!haveBal || pts[i].Mn > balPoint.Mn) {
                balPoint = pts[i];
                haveBal = true;
            }
    const _TULO_RC_KR_PM_UNIT* bal = haveBal ? &balPoint : nullptr;
    if (bal) {
        res_->part1.pn = bal->Pn;
        res_->part1.mn1 = bal->Mnx;
        res_->part1.mn2 = bal->Mny;
        res_->part1.mn = bal->Mn;
        res_->part1.beta1 = beta1_;
        res_->part1.c = bal->c;
    }
    for (int64_t i = 0; i < st.bars.GetSize(); ++i) {
        const auto& b = st.bars[i];
        DGNKR_URSW_RES_REBAR_CAPACITY row;
        row.label.Format(u"%4s", u"Ver.");
        row.position = b.depth;
        row.strain = b.strain;
        row.stress = b.stress;
        row.area = b.area;
        row.force = b.force;
        res_->part1.capacities.Add(row);
    }
    if (twoDir_) res_->part2 = res_->part1;

    return bal ? bal->Mn : 0.0;
}

void CDgnCalc_KR_RCS_ShearWall_USD::CurvedStrainAndCurve(const _TULO_RC_COL_CHK_RES_KR& r,
                                                         const _TULO_RC_COL_SECT_CHK& st, double m, double mn,
                                                         double mb) {
    const CArray<_TULO_RC_KR_PM_UNIT>& pts = r.curve.points;
    const double angleDeg = st.angle * 180.0 / std::numbers::pi;
    // 10. Strain block.
    res_->strain1.epsT = r.epsT;
    res_->strain1.epsY = epsY_;
    res_->strain1.epsTLim = fy_ - 400.0 < kZeroTolerance ? 0.005 : 2.5 * epsY_;
    res_->strain1.phi = r.phi;

    // 11. Column-check record with the engine's curve.
    DGNRCS_COLUMN_PM& col = res_->pmCurve1;
    col.Initialize();
    col.filled = 1;
    // In the straight wall's places: the governing point's c, Pn and Mn at
    // 7 to 9, the balanced moment at 13, the angle at 14.
    const double vals[18] = {pu_, m,   r.phiPn, r.phiMn, r.phiMnx, r.phiMny, r.phiPnmax, st.c, st.Pn,
                             mn,  0.0, 0.0,     0.0,     mb,       angleDeg, 1.0,        1.0,  1.0};
    for (int k = 0; k < 18; ++k) col.pmValues[k] = vals[k];
    for (int64_t i = 0; i < pts.GetSize(); ++i) {
        DGNRCS_PMCURVE_UNIT u = ToCurveUnit(pts[i]);
        col.curve.SetAt(static_cast<int32_t>(i), u);
    }
    if (twoDir_) {
        res_->pmCurve2.Initialize();
        res_->pmCurve2.filled = 1;
        for (int k = 0; k < 18; ++k) res_->pmCurve2.pmValues[k] = vals[k];
        for (int64_t i = 0; i < pts.GetSize(); ++i) {
            DGNRCS_PMCURVE_UNIT u = ToCurveUnit(pts[i]);
            res_->pmCurve2.curve.SetAt(static_cast<int32_t>(i), u);
        }
    }
}

void CDgnCalc_KR_RCS_ShearWall_USD::CheckCurvedPM(double s, int64_t& n) {
    // 1. The force case. The signs of the governing record's moments are
    // kept: an arc is not symmetric about its chord, so the side in
    // compression matters.
    const double m1 = std::fabs(mu1_) < kZeroTolerance ? 0.0 : std::copysign(mu1_, force_.m1.get());
    const double m2 = (!twoDir_ || std::fabs(mu2_) < kZeroTolerance) ? 0.0 : std::copysign(mu2_, force_.m2.get());
    _TULO_RC_COL_FORCE_KR f;
    f.flag1 = true;
    f.kind = 1;
    f.flag2 = false;
    f.P = pu_;
    f.M = std::hypot(m1, m2);
    f.V = vu_;
    f.Mx = m1;
    f.My = m2;
    f.Vx = v1_;
    f.Vy = v2_;
    f.reserved = 0.0;

    // 2-3. The vertical bars along the arc, in the section and in the working copy.
    n = PlaceCurvedBars(s);

    // 4-5. The engine's 3-D check.
    // A record whose rotated section is not of this wall (a host that kept it
    // for a wall it has changed since) holds nothing this check may use: it
    // is rebuilt; so is one whose entries this check would read (the rotated
    // section, the surface of its key) hold a value that is no number.
    if (curvedRecord_ && (!CurvedRecordFits() || !CurvedRecordFinite(CurvedKey(s)))) curvedRecord_->Initialize();
    engineRes_.Initialize();
    column_.Set_MaxBarRatio(rhoMax_);
    column_.Set_MinBarRatio(MinRatioVertical(fys_, dv_));
    column_.Set_CurveKey(CurvedKey(s));
    // A section the engine has not rotated yet in this run is rotated first,
    // whatever the flag says: reusing nothing would check an empty section.
    const bool rotate =
        curvedRecord_ ? (rebuildSection_ || !curvedRecord_->sectionReady) : (rebuildSection_ || !engineSectionBuilt_);
    const bool ok = n > 0 && column_.Execute_Chk(true, pmSection_, f, engineRes_, rotate);
    rebuildSection_ = false;
    if (ok) engineSectionBuilt_ = true;
    const _TULO_RC_COL_CHK_RES_KR& r = engineRes_;
    const _TULO_RC_COL_SECT_CHK& st = GoverningState(r);

    StoreCurvedDirection(r, st);
    const DGNKR_URSW_RES_PM blk = CurvedPMBlock(r, st, f.M, m1, m2, ok);
    const double mb = CurvedBalancedPoint(r, st);
    CurvedStrainAndCurve(r, st, f.M, blk.mn, mb);
    mu_ = f.M;
}
