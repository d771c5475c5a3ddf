// The P-M-M check of a general section against a list of steel ratios (the
// smallest ratio whose 3-D surface carries each load point), its passes on
// the real section, and the 3-D surfaces of a section for a ratio list.
//
// Surfaces are in the 3-D P-M tool's design form: a factored load is
// compared with phi Pn, phi Mn, and the Pn,max factor caps phi Pn at
// factor x phi P0 (KDS 14 20 20 4.1.2(7): phi Pn,max = 0.80 phi P0 for a
// tied member).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "host/calcbase/sections/3dpm_tool.h"
#include "host/calcbase/code_rules/ratio.h"
#include "records/column_pmm_records.h"
#include "vox_dgncalc_kr/rc/column/column.h"

using dgn::calcbase::SafeDivide;

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kListMatch = dgn::calcbase::kZeroTolerance;  // a ratio this close to a listed one is that one
constexpr double kOnSurface = 1e-9;                           // the tool's margin of a load on the surface
constexpr int32_t kNoneFound = 0, kCarried = 1, kInterpolated = 2, kNotCarried = 3;

bool Finite(double v) { return std::isfinite(v); }

double ToRadians(double deg) { return deg * kPi / 180.0; }

// Exchange sort of the ratios, each ratio's surface moving with it.
void SortRatios(DGNKR_URSW_PMCV& curves) {
    const int64_t n = curves.ratios.GetSize();
    for (int64_t i = 0; i < n; ++i)
        for (int64_t j = i + 1; j < n; ++j)
            if (curves.ratios[i] > curves.ratios[j]) {
                std::swap(curves.ratios[i], curves.ratios[j]);
                if (j < curves.curves.GetSize()) std::swap(curves.curves[i], curves.curves[j]);
            }
}

// One ratio's answer for a load point: the strength point on the load's
// ray, k times the load, and whether it carries the load.
struct Candidate {
    bool ok = false;
    bool inside = false;
    double ratio = 0.0;
    double pn = 0.0, mnx = 0.0, mny = 0.0, k = 0.0;
    double c = 0.0, angle = 0.0;  // radians
};

// The design points of a nominal curve (phi times Pn, Mn, Mnx, Mny), to meet
// a factored load.
CArray<_QOR_RC_PM_UNIT> DesignPoints(const _QOR_RC_PM& curve) {
    CArray<_QOR_RC_PM_UNIT> pts(curve.points);
    for (int64_t j = 0; j < pts.GetSize(); ++j) {
        _QOR_RC_PM_UNIT& u = pts[j];
        u.Pn *= u.phi;
        u.Mn *= u.phi;
        u.Mnx *= u.phi;
        u.Mny *= u.phi;
    }
    return pts;
}

// Where rho lies against the ascending list: 1 below the first, 2 within,
// 3 above the last (0 for an empty list).
int32_t RangeOf(const CArray<double>& ratios, double rho) {
    const int64_t n = ratios.GetSize();
    if (n == 0) return 0;
    if (rho < ratios[0] - kListMatch) return 1;
    if (rho > ratios[n - 1] + kListMatch) return 3;
    return 2;
}

// A ratio snapped to a listed one within kListMatch and limited to the
// largest listed ratio.
double SnapToList(const CArray<double>& ratios, double rho) {
    const int64_t n = ratios.GetSize();
    for (int64_t i = 0; i < n; ++i)
        if (std::fabs(ratios[i] - rho) < kListMatch) return ratios[i];
    return n > 0 ? std::min(rho, ratios[n - 1]) : rho;
}
}  // namespace

namespace {
// One ratio's strength point for a load, capped at factor x phi P0 of the
// curve in the load's direction; the cap moves the point down its ray.
bool EvaluateRatio(const CDgnCalcBase_3DPM_Tool& tool, const DGNKR_URSW_PMCV& curves, int64_t j, double factor,
                   double p, double mx, double my, Candidate& out) {
    out = Candidate{};
    double pn = 0.0, mnx = 0.0, mny = 0.0, c = 0.0, angle = 0.0;
    bool inside = false;
    int32_t dir = 0;
    if (!tool.Get_PmcvUnitAt3DPmcvData(curves.curves[j], p, mx, my, pn, mnx, mny, c, inside, dir, angle)) return false;
    _QOR_PMCV_DATA_POLY poly;
    _QOR_PMCV_DATA_UNIT bal;
    tool.Get_PmcvDataToDirID(curves.curves[j], dir, angle, poly, bal);
    const double cap = poly.points.IsEmpty() ? 0.0 : poly.points[0].P * factor;
    // pn and the moments are k times the load, exactly as the tool made them.
    double k = p != 0.0 ? pn / p : SafeDivide(std::hypot(mnx, mny), std::hypot(mx, my));
    if (pn > cap && pn > 0.0) {
        const double f = SafeDivide(cap, pn);
        pn = cap;
        mnx *= f;
        mny *= f;
        k *= f;
    }
    out.ok = true;
    out.inside = inside && k >= 1.0 - kOnSurface;
    out.ratio = curves.ratios[j];
    out.pn = pn;
    out.mnx = mnx;
    out.mny = mny;
    out.k = k;
    out.c = c;
    out.angle = angle;
    return true;
}

void Take(_DGNCALC_KR_PMM_RES& r, const Candidate& cd, double rho, int32_t state) {
    r.Pn = cd.pn;
    r.Mnx = cd.mnx;
    r.Mny = cd.mny;
    r.rho = rho;
    r.state = state;
    r.c = cd.c;
    r.angle = CDgnCalcBase_3DPM_Tool::Get_RotationGlobalAngle(cd.angle);
}

// Along the ray the load sits at k = 1, the previous ratio's strength at
// prev.k < 1 and this one's at cd.k >= 1; the required ratio is read between
// them. (The same share as the distances in the plane of P / P0 and |M| /
// |Mb|, the three points being on one ray.) A previous ratio below the
// minimum that already carried the load needs only the minimum.
void TakeInterpolated(_DGNCALC_KR_PMM_RES& r, const Candidate& prev, const Candidate& cd, double rhoMin) {
    double t = prev.inside ? SafeDivide(rhoMin - prev.ratio, cd.ratio - prev.ratio, 1.0)
                           : SafeDivide(1.0 - prev.k, cd.k - prev.k, 1.0);
    t = std::clamp(t, 0.0, 1.0);
    Candidate mix = cd;
    mix.pn = t * cd.pn + (1.0 - t) * prev.pn;
    mix.mnx = t * cd.mnx + (1.0 - t) * prev.mnx;
    mix.mny = t * cd.mny + (1.0 - t) * prev.mny;
    Take(r, mix, (1.0 - t) * prev.ratio + t * cd.ratio, kInterpolated);
}
}  // namespace

_DGNCALC_KR_PMM_RES CDgnCalc_KR_RCS_Column_USD::PMM_OneLoad(_TULO_RC_COL_SECT_DGN_IN_KR& input,
                                                            const CDgnCalcBase_3DPM_Tool& tool, double p, double mx,
                                                            double my, bool checkEach) {
    const DGNKR_URSW_PMCV& curves = *input.curves;
    const int64_t n = curves.ratios.GetSize();
    const double rhoMin = Get_MinBarRatio();
    _DGNCALC_KR_PMM_RES r;
    r.P = p;
    r.Mx = mx;
    r.My = my;
    // Each load point starts afresh: nothing of another point's walk.
    Candidate prev;
    for (int64_t j = 0; j < n; ++j) {
        if (curves.ratios[j] < rhoMin && j + 1 < n - 1 && curves.ratios[j + 1] < rhoMin) continue;
        Candidate cd;
        if (!EvaluateRatio(tool, curves, j, input.pnmaxFactor, p, mx, my, cd)) continue;
        const bool last = j == n - 1;
        if (cd.inside && cd.ratio >= rhoMin) {
            if (checkEach) {
                Take(r, cd, cd.ratio, kCarried);
                if (last || Check_PMM_RealSect(input, r)) return r;
                // The real section does not carry it: on to the next ratio,
                // nothing of the refuted candidate kept.
                cd.inside = false;
                r.detail.Initialize();
                r.detailed = false;
            } else if (!prev.ok) {
                Take(r, cd, cd.ratio, kCarried);
                return r;
            } else {
                TakeInterpolated(r, prev, cd, rhoMin);
                return r;
            }
        }
        if (last) {
            // A ratio below the minimum that carries the load is met by the
            // minimum; otherwise even the largest ratio does not carry it.
            if (cd.inside) Take(r, cd, rhoMin, kCarried);
            else Take(r, cd, cd.ratio, kNotCarried);
            return r;
        }
        prev = cd;
    }
    if (prev.ok) {
        // The largest ratio could not be evaluated; the last that could did
        // not carry the load.
        Take(r, prev, curves.ratios[n - 1], kNotCarried);
        return r;
    }
    const bool zero = std::fabs(p) <= tool.Get_Tolerance(1) && std::hypot(mx, my) <= tool.Get_Tolerance(1);
    // The zero load needs nothing; a load that no surface could answer is
    // not shown carried.
    r.state = zero ? kNoneFound : kNotCarried;
    r.rho = zero ? 0.0 : curves.ratios[n - 1];
    return r;
}

bool CDgnCalc_KR_RCS_Column_USD::Calc_PMM_Gen(_TULO_RC_COL_SECT_DGN_IN_KR& input, CArray<_DGNCALC_KR_PMM_RES>& results,
                                              bool detail, bool checkEach) {
    Set_CurveMode(true);
    if (input.section == nullptr) detail = false;
    CDgnCalcBase_3DPM_Tool tool;
    tool.Set_Tolerance(Get_PMTolerance1(), Get_PMTolerance2(), Get_PMTolerance3());
    ResetPMMResults(results);
    if (input.curves == nullptr || !Finite(input.pnmaxFactor) || input.pnmaxFactor < 0.0) return false;
    Set_PnmaxFactor(input.pnmaxFactor);
    DGNKR_URSW_PMCV& curves = *input.curves;
    const int64_t n = curves.ratios.GetSize();
    if (n != curves.curves.GetSize() || n == 0) return false;
    for (int64_t j = 0; j < n; ++j)
        if (!Finite(curves.ratios[j])) return false;
    for (int64_t i = 0; i < input.loads.GetSize(); ++i) {
        const _DGNCALC_KR_PMM& l = input.loads[i];
        if (!Finite(l.P) || !Finite(l.Mx) || !Finite(l.My)) return false;
    }
    SortRatios(curves);
    const double rhoMin = Get_MinBarRatio();
    results.SetSize(input.loads.GetSize());
    for (int64_t i = 0; i < input.loads.GetSize(); ++i) {
        const _DGNCALC_KR_PMM& l = input.loads[i];
        _DGNCALC_KR_PMM_RES r = PMM_OneLoad(input, tool, l.P, l.Mx, l.My, checkEach);
        if (!(r.rho > rhoMin)) r.rho = rhoMin;
        results[i] = r;
    }
    if (detail) return Update_PMM_RealSect(input, results, checkEach);
    return true;
}

bool CDgnCalc_KR_RCS_Column_USD::SetUpRealSect(const _TULO_RC_COL_SECT_DGN_IN_KR& input, double& ag, double& len,
                                               double& afix) {
    if (input.section == nullptr || !Set_PMSectData(*input.section, true)) return false;
    ag = Ag;
    len = Get_RbarLenDgn();
    afix = Get_RbarFixDgnArea();
    if (Is_CurveMode() && !(len > 0.0)) return false;
    if (!(ag > 0.0) || !Finite(len) || !Finite(afix)) return false;
    const double x5 = SafeDivide(0.05 * ag, len);
    _QOR_RC_COL_SECT_CHK ref;
    if (!Calc_PnMn_Gen(-1.0, 0.0, x5, ref, false) || !(ref.Pn > 0.0)) return false;
    return Calc_PnMn_Gen(0.5, 0.0, x5, ref, false) && ref.Mn > 0.0;
}

bool CDgnCalc_KR_RCS_Column_USD::Check_PMM_RealSect(_TULO_RC_COL_SECT_DGN_IN_KR& input, _DGNCALC_KR_PMM_RES& result) {
    double ag = 0.0, len = 0.0, afix = 0.0;
    if (!SetUpRealSect(input, ag, len, afix)) return false;

    result.detail.Initialize();
    result.detailed = false;
    double rho = result.rho;
    const CArray<double>* list = input.curves ? &input.curves->ratios : nullptr;
    if (Is_CurveMode() && list) rho = SnapToList(*list, rho);
    const double x = len > 0.0 ? std::max(0.0, (rho * ag - afix) / len) : 0.0;
    const double angle = ToRadians(result.angle);
    _QOR_RC_COL_SECT_CHK state, bal, comp;
    _QOR_RC_PM curve;
    if (!Calc_PnMn_Gen(result.c, angle, x, state, false) || !Get_PMCurve_Gen(angle, curve, bal, comp, 0.0, true, x)) {
        result.detail.range = 0;
        return true;
    }
    result.detail.rhoActual = SafeDivide(len * x + afix, ag);
    result.detail.range = list ? RangeOf(*list, result.detail.rhoActual) : 0;
    double pn = 0.0, mnx = 0.0, mny = 0.0;
    const bool crossed =
        Get_CrossPmcvUnitAtArPmcvUnit(result.P, result.Mx, result.My, pn, mnx, mny, DesignPoints(curve));
    result.Pn = pn;
    result.Mnx = mnx;
    result.Mny = mny;
    result.detail.state = state;
    result.detail.curve = curve;
    result.detailed = true;
    // A ray that misses the real curve is not carried by it.
    if (!crossed) return false;
    const double checks[3][2] = {{result.P, pn}, {result.Mx, mnx}, {result.My, mny}};
    for (const auto& ck : checks)
        if (std::fabs(ck[1]) > 0.0 && std::fabs(ck[0] / ck[1]) > 1.0 + kOnSurface) return false;
    return true;
}

bool CDgnCalc_KR_RCS_Column_USD::Update_PMM_RealSect(_TULO_RC_COL_SECT_DGN_IN_KR& input,
                                                     CArray<_DGNCALC_KR_PMM_RES>& results, bool checkEach) {
    double ag = 0.0, len = 0.0, afix = 0.0;
    if (!SetUpRealSect(input, ag, len, afix)) return false;
    if (results.GetSize() != input.loads.GetSize()) return false;
    const CArray<double>* list = input.curves ? &input.curves->ratios : nullptr;

    for (int64_t i = 0; i < results.GetSize(); ++i) {
        _DGNCALC_KR_PMM_RES r = results[i];
        r.detail.Initialize();
        r.detailed = false;
        double rho = r.rho;
        if (checkEach && Is_CurveMode() && list) rho = SnapToList(*list, rho);
        const double x = len > 0.0 ? std::max(0.0, (rho * ag - afix) / len) : 0.0;
        double cap = 0.0;
        if (!checkEach && Is_CurveMode()) {
            _QOR_RC_COL_SECT_CHK pure;
            if (Calc_PnMn_Gen(-1.0, 0.0, x, pure, false)) cap = Get_PnmaxFactor() * pure.Pn;
        }
        const double angle = ToRadians(r.angle);
        _QOR_RC_COL_SECT_CHK state, bal, comp;
        _QOR_RC_PM curve;
        if (Calc_PnMn_Gen(r.c, angle, x, state, true) && Get_PMCurve_Gen(angle, curve, bal, comp, cap, true, x)) {
            r.detail.rhoActual = SafeDivide(len * x + afix, ag);
            r.detail.range = list ? RangeOf(*list, r.detail.rhoActual) : 0;
            if (checkEach) {
                double pn = 0.0, mnx = 0.0, mny = 0.0;
                if (Get_CrossPmcvUnitAtArPmcvUnit(r.P, r.Mx, r.My, pn, mnx, mny, DesignPoints(curve))) {
                    r.Pn = pn;
                    r.Mnx = mnx;
                    r.Mny = mny;
                }
            }
            r.detail.state = state;
            r.detail.curve = curve;
            r.detailed = true;
        }
        results[i] = r;
    }
    return true;
}

bool CDgnCalc_KR_RCS_Column_USD::Make_PMCurve(DGNKR_URSW_PMCV_INP& section, DGNKR_URSW_PMCV& curves, bool mode) {
    Set_CurveMode(mode);
    if (!Set_PMSectData(section, true)) return false;
    curves.Initialize();
    const double ag = Ag, len = Get_RbarLenDgn(), afix = Get_RbarFixDgnArea();
    if (len == 0.0 || ag == 0.0) return false;
    if (!Finite(ag) || !Finite(len) || !Finite(afix) || ag < 0.0 || len < 0.0 || afix < 0.0) return false;
    const double rho0 = afix / ag;

    CArray<double> ratios(section.steelRatios);
    for (int64_t i = 0; i < ratios.GetSize(); ++i)
        for (int64_t j = i + 1; j < ratios.GetSize(); ++j)
            if (ratios[i] > ratios[j]) std::swap(ratios[i], ratios[j]);
    for (int64_t i = ratios.GetSize() - 1; i >= 0; --i) {
        const double r = ratios[i];
        if (!Finite(r) || r <= 0.0 || r >= 1.0) ratios.RemoveAt(i);
        else if (r <= rho0) ratios[i] = rho0;
    }

    CDgnCalcBase_3DPM_Tool tool;
    tool.Set_Tolerance(Get_PMTolerance1(), Get_PMTolerance2(), Get_PMTolerance3());
    const bool general = IsGenType();
    const int32_t model = GetTypeStressStrain();
    curves.ratios.SetSize(ratios.GetSize());
    curves.curves.SetSize(ratios.GetSize());
    for (int64_t i = 0; i < ratios.GetSize(); ++i) {
        const double r = ratios[i];
        const double x = std::max(0.0, (ag * r - afix) / len);
        _QOR_RC_3DPM pm3d;
        const bool built = !general && model == 3 ? Get_3DPMCurveData(x, pm3d) : Get_3DPMCurveData_Gen(x, pm3d);
        if (!built) {
            // Only the entries filled so far stay: a ratio with no surface is
            // not left for the check to read.
            curves.ratios.SetSize(i);
            curves.curves.SetSize(i);
            return false;
        }
        _QOR_3DPM_DATA data;
        tool.Get_ConvertToPMTool(CDgnCalcBase_3DPM_Tool::kDesignForm, pm3d, data);
        curves.curves[i] = std::move(data);
        curves.ratios[i] = r;
    }
    return true;
}
