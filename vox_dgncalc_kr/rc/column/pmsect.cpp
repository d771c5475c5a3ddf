// The column engine's 3-D P-M check of a section record: the general-section
// column and the walls describe their section in a DGNKR_URSW_PMCV_INP and
// check one force at a time against its 3-D P-M surface here.
#include <cmath>

#include "host/calcbase/settings/input_refusal.h"
#include "host/calcbase/sections/3dpm_tool.h"
#include "host/calcbase/code_rules/ratio.h"
#include "host/dgnbase/dgnbase_tool.h"
#include "host/dgnbase/profiler.h"
#include "records/column_pm_records.h"
#include "records/shear_wall_records.h"
#include "vox_dgncalc_kr/framework/rcs_convert.h"
#include "vox_dgncalc_kr/framework/rcs_tool.h"
#include "vox_dgncalc_kr/framework/input_limits.h"
#include "vox_dgncalc_kr/rc/column/column.h"

namespace {

constexpr double kKeyTolerance = dgn::calcbase::kZeroTolerance;  // two curve keys this close are one curve
// A state whose direction atan(Pn / Mn) is this close to the load's lies on
// its ray (the exact search closes it to about 1e-10).
constexpr double kOnRay = 1e-6;
constexpr double kSameAngle = 1e-12;   // rad
constexpr int32_t kMaxPMAngles = 720;  // one curve per half degree
constexpr int32_t kMaxPMPoints = 1001;
constexpr double kDefaultRefBarDia = 20.0;  // mm, the bar a standard shape's cover is measured to

bool Finite(double v) { return std::isfinite(v); }

// Shapes whose concrete and bars the column tools make directly (kind 0 a
// rectangle, 1 a circle); other standard shapes go through their polygons.
int32_t ColumnToolKind(int32_t steelIndex) {
    if (steelIndex == 7) return 0;  // "SB"
    if (steelIndex == 6) return 1;  // "SR"
    return -1;
}

// Dimensions in the column tools' order: a rectangle is B (along x), H.
void ColumnToolDims(int32_t kind, const double* own, double* out) {
    for (int i = 0; i < 9; ++i) out[i] = 0.0;
    if (kind == 0) {
        out[0] = own[1];
        out[1] = own[0];
    } else if (kind == 1) {
        out[0] = own[0];
    }
}

// The record's bar units as the engine's bars (x, y, area, diameter).
void BarsOfRecord(const DGNKR_URSW_PMCV_INP& s, _QOR_RC_RBAR& out) {
    CDgnCalc_KR_RCS_Tool tool;
    DGNKR_RBAR_LAYER_MAP layers;
    tool.Make_ColRebarLayer(s.bars, layers);
    out.Initialize();
    for (int32_t key = 0; key < static_cast<int32_t>(layers.GetCount()); ++key) {
        DGNKR_RBAR_LAYER l;
        if (!layers.Lookup(key, l)) continue;
        _QOR_RC_RBAR_UNIT u;
        u.v[0] = l.x;
        u.v[1] = l.y;
        u.v[2] = l.v[1];
        u.v[3] = l.v[2];
        // Every bar of the record takes an equal share of the distributed
        // bars: the distributed steel x of a steel ratio is the area added to
        // each bar (the length they are spread over is the bar count).
        u.v[4] = l.factor;
        out.bars.Add(u);
    }
}

bool RecordIsFinite(const DGNKR_URSW_PMCV_INP& s) {
    const double values[] = {s.toolTolerance[0],
                             s.toolTolerance[1],
                             s.toolTolerance[2],
                             s.ecu,
                             s.pmFactor1,
                             s.pmFactor2,
                             s.cover,
                             s.ag,
                             s.cx,
                             s.cy,
                             s.fck,
                             s.fy,
                             s.fyt,
                             s.ec,
                             s.es,
                             s.fckFactor,
                             s.fyFactor,
                             s.fytFactor};
    for (double v : values)
        if (!Finite(v)) return false;
    for (int i = 0; i < 8; ++i)
        if (!Finite(s.dims[i])) return false;
    for (const auto& p : s.vertices)
        if (!Finite(p.x) || !Finite(p.y)) return false;
    for (const auto& poly : s.openings)
        for (const auto& p : poly.vertices)
            if (!Finite(p.x) || !Finite(p.y)) return false;
    for (const auto& b : s.bars)
        if (!Finite(b.x) || !Finite(b.y) || !Finite(b.area) || !Finite(b.dia) || b.area < 0.0) return false;
    return true;
}

// Whether a rotated section already holds these bars turned about (cx, cy):
// at the angle 0 a turned bar is the bar itself about that point, exactly,
// so turning them again would give the same section.
bool BarsAlreadyTurned(const _QOR_RC_COL_ROTATE_SECT& r, double cx, double cy, const _QOR_RC_RBAR& bars) {
    if (r.angles.IsEmpty() || r.angles[0].angle != 0.0 || r.cx != cx || r.cy != cy) return false;
    const int64_t n = bars.bars.GetSize();
    for (const auto& a : r.angles)
        if (a.bars.GetSize() != n) return false;
    const auto& turned = r.angles[0].bars;
    for (int64_t i = 0; i < n; ++i) {
        const auto& b = bars.bars[i].v;
        const auto& t = turned[i];
        if (t.u != b[0] - cx || t.v != b[1] - cy || t.area != b[2] || t.length != b[4]) return false;
    }
    return true;
}

// A compressive load whose ray runs between the P axis and the curve's
// pure-compression point (smaller eccentricity than that point's).
bool RayAboveFirstPoint(double p, double mx, double my, const _QOR_RC_PM_UNIT& first) {
    const double p0 = first.Pn, m0 = first.Mn;
    return p > 0.0 && p0 > 0.0 && std::sqrt(mx * mx + my * my) * p0 < m0 * p;
}

bool SameVertices(const CArray<_QOR_RC_GSEC_VERTEX>& a, const CArray<_QOR_RC_GSEC_VERTEX>& b) {
    if (a.GetSize() != b.GetSize()) return false;
    for (int64_t i = 0; i < a.GetSize(); ++i)
        if (!(a[i].x == b[i].x && a[i].y == b[i].y)) return false;
    return true;
}

bool SamePolygons(const _QOR_RC_CON_POLY_DATA& a, const _QOR_RC_CON_POLY_DATA& b) {
    if (!SameVertices(a.outer, b.outer) || a.openings.GetSize() != b.openings.GetSize()) return false;
    for (int64_t k = 0; k < a.openings.GetSize(); ++k)
        if (!SameVertices(a.openings[k], b.openings[k])) return false;
    return true;
}

bool SameBars(const _QOR_RC_RBAR& a, const _QOR_RC_RBAR& b) {
    for (int i = 0; i < 3; ++i)
        if (!(a.v[i] == b.v[i])) return false;
    for (int i = 0; i < 5; ++i)
        if (!(a.reserved[i] == b.reserved[i])) return false;
    if (a.bars.GetSize() != b.bars.GetSize()) return false;
    for (int64_t k = 0; k < a.bars.GetSize(); ++k)
        for (int i = 0; i < 6; ++i)
            if (!(a.bars[k].v[i] == b.bars[k].v[i])) return false;
    return true;
}

}  // namespace

void CDgnCalc_KR_RCS_Column_USD::RotateSection(int32_t mode, int32_t angles, int32_t slices,
                                               const _QOR_RC_CON_POLY_DATA& polygons, const _QOR_RC_RBAR& bars) {
    RotatedFrom& f = rotatedFrom_;
    if (f.valid && f.mode == mode && f.angles == angles && f.slices == slices && f.cx == pmCx_ && f.cy == pmCy_ &&
        SamePolygons(f.polygons, polygons) && SameBars(f.bars, bars))
        return;
    f.valid = CDgnCalcBase_Section_Tool::Get_RotateSectData(mode, pmCx_, pmCy_, angles, slices, polygons, bars,
                                                            rotSect_, false);
    if (!f.valid) return;
    f.mode = mode;
    f.angles = angles;
    f.slices = slices;
    f.cx = pmCx_;
    f.cy = pmCy_;
    f.polygons = polygons;
    f.bars = bars;
}

bool CDgnCalc_KR_RCS_Column_USD::Set_PMSectData(DGNKR_URSW_PMCV_INP& s, bool rotate) {
    // Counts beyond what a surface needs would only exhaust memory.
    if (!RecordIsFinite(s) || s.angleCount < 1 || s.angleCount > kMaxPMAngles || s.sliceCount < 0 ||
        s.sliceCount > vox::limits::kMaxCount || s.pointCount < 0 || s.pointCount > kMaxPMPoints ||
        s.bars.GetSize() > vox::limits::kMaxCount)
        return false;
    CDgnBase_Tool base;
    const int32_t steelIndex = base.Get_SectShapeIndex(s.shapeName);
    // A name that is no standard shape ("VOX") is the polygon section.
    pmShape_ = steelIndex < 0 ? kPolygonShape : steelIndex;
    for (int i = 0; i < 8; ++i) pmDims_[i] = s.dims[i];
    Ag = s.ag;
    pmCx_ = s.cx;
    pmCy_ = s.cy;
    pmFck_ = s.fck * s.fckFactor;
    pmFy_ = s.fy * s.fyFactor;
    pmFyt_ = s.fyt * s.fytFactor;
    pmEc_ = s.ec;
    pmEs_ = s.es;
    Ec = pmEc_;
    if (s.ecu > 0.0) ecu = s.ecu;
    pmFactor1_ = s.pmFactor1;
    pmFactor2_ = s.pmFactor2;

    SetHoopType(1);
    SetDgnClass(0);
    const double fixed[7] = {0.85, 0.85, 0.7, 0.65, 0.75, 1.0, 1.0};
    for (int i = 0; i < 7; ++i) pmFixed_[i] = fixed[i];

    Set_PMCounts(s.angleCount, s.pointCount);
    Set_SliceCount(s.sliceCount);
    Set_PMTolerance(s.toolTolerance[0], s.toolTolerance[1], s.toolTolerance[2]);
    Set_PMToolOption(s.toolSwitch, s.toolNumber);
    SetReduceRebar(s.reduceRebar);
    if (s.stressStrain == 0) SetTypeStressStrain(4);
    else if (s.stressStrain == 1) SetTypeStressStrain(2);
    const bool block3 = GetTypeStressStrain() == 3;

    if (!(Get_RefBarDia() > 0.0)) Set_RefBarDia(kDefaultRefBarDia);
    const double barCentre = 0.5 * Get_RefBarDia() + s.cover;

    if (IsPMGeneral()) return Set_PMSectGeneral(s, rotate, block3);
    return Set_PMSectStandard(s, steelIndex, barCentre, block3);
}

bool CDgnCalc_KR_RCS_Column_USD::Set_PMSectGeneral(DGNKR_URSW_PMCV_INP& s, bool rotate, bool block3) {
    CDgnCalc_KR_RCS_Tool tool;
    _QOR_RC_CON_POLY_DATA polygons;
    _QOR_RC_RBAR bars;
    DGN_GSEC_DATA gd;
    for (const auto& p : s.vertices) gd.outer.Add(DGN_GSEC_VERTEX{p.x, p.y});
    gd.openings.SetSize(s.openings.GetSize());
    for (int64_t k = 0; k < s.openings.GetSize(); ++k)
        for (const auto& p : s.openings[k].vertices) gd.openings[k].vertices.Add(DGN_GSEC_VERTEX{p.x, p.y});
    if (!tool.Convert_GenSection(gd, polygons)) return false;
    BarsOfRecord(s, bars);
    // The engine integrates the polygons itself; a section it cannot
    // take (no area, no strength) cannot be checked.
    if (!Set_GenSection(polygons, bars, pmFck_, pmFy_, pmEs_))
        return dgn::calcbase::Refuse(
            "the column section's outline encloses no area, or its strengths are not positive");
    if (block3) {
        RotateSection(1, s.angleCount, s.sliceCount, polygons, bars);
    } else if (rotate) {
        RotateSection(2, s.angleCount, s.sliceCount, polygons, bars);
        if (curvedWall_) {
            curvedWall_->sectionReady = true;
            curvedWall_->rotatedSection = rotSect_;
        }
    } else {
        rotatedFrom_.valid = false;
        if (curvedWall_) rotSect_ = curvedWall_->rotatedSection;
        if (!BarsAlreadyTurned(rotSect_, pmCx_, pmCy_, bars))
            CDgnCalcBase_Section_Tool::Get_RotateSectData_RbarOnly(pmCx_, pmCy_, bars, rotSect_);
    }
    Set_SliceCount(rotSect_.sliceCount);
    return true;
}

bool CDgnCalc_KR_RCS_Column_USD::Set_PMSectStandard(DGNKR_URSW_PMCV_INP& s, int32_t steelIndex, double barCentre,
                                                    bool block3) {
    CDgnCalc_KR_RCS_Tool tool;
    CDgnBase_Tool base;
    _QOR_RC_CON_POLY_DATA polygons;
    _QOR_RC_RBAR bars;

    const int32_t kind = ColumnToolKind(steelIndex);
    double toolDims[9];
    ColumnToolDims(kind, pmDims_, toolDims);
    _QOR_RC_RBAR layout;
    if (block3 && kind >= 0) {
        // The block on a rectangle or circle: concrete and bars from the
        // column tools, no rotated section.
        _QOR_RC_CONC conc;
        if (!tool.Get_ColConcrete(kind, toolDims, conc) || !tool.Get_ColRebar(kind, toolDims, barCentre, layout))
            return false;
        polygons.outer.Copy(conc.outer);
        polygons.openings.Copy(conc.openings);
    } else {
        CArray<DGN_GSEC_POLYGON> outer, inner;
        if (!base.Get_SectionPolygonData(s.shapeName, pmDims_, outer, inner, 0, 0.0, 0.0, false, 1)) return false;
        if (outer.GetSize() != 1) return false;
        CDgnCalc_KR_RCS_Convert conv;
        if (!conv.Convert_GenSection2(outer[0].vertices, inner, polygons)) return false;
        bool laid = false;
        if (kind >= 0) {
            laid = tool.Get_ColRebar(kind, toolDims, barCentre, layout);
        } else {
            CArray<dgn::def::TPOINT2D> outline;
            for (const auto& p : outer[0].vertices) outline.Add(dgn::def::TPOINT2D{p.x, p.y});
            laid = tool.Get_ColRebar_General(outline, barCentre, layout);
        }
        if (!laid) return false;
    }
    // The record's own bars are the section's bars; the tools' layout, whose
    // bars carry no area, stands only where the record gives none.
    if (s.bars.GetSize() > 0) BarsOfRecord(s, bars);
    else bars = layout;
    if (!Set_GenSection(polygons, bars, pmFck_, pmFy_, pmEs_)) return false;
    if (block3 && kind >= 0) return true;
    RotateSection(block3 ? 1 : 2, s.angleCount, s.sliceCount, polygons, bars);
    Set_SliceCount(rotSect_.sliceCount);
    pmShape_ = kPolygonShape;
    return true;
}

const _QOR_RC_3DPM* CDgnCalc_KR_RCS_Column_USD::PMSurfaceOfSection(bool general, bool buildCurve, _QOR_RC_3DPM& built) {
    if (!general) {
        if (buildCurve) Get_3DPMCurveData(0.0, built);
        return &built;
    }
    // The cached entry itself when the record holds one (read, not copied).
    const _QOR_RC_3DPM* surface = &built;
    if (curvedWall_)
        for (const auto& e : curvedWall_->curves)
            if (std::fabs(e.key - Get_CurveKey()) < kKeyTolerance && e.valid) surface = &e.pm3d;
    if (surface != &built) return surface;
    if (!curvedWall_) {
        // The engine keeps the last surface it built: the cases of one
        // section are checked against one surface.
        bool made = false;
        const _QOR_RC_3DPM* kept = Surface3D_Gen(0.0, made);
        if (!kept) {
            built.Initialize();
            return &built;
        }
        if (made) {
            ++pmSurfaceBuilds_;
            // The tool's form of the surface, made when it is built; the
            // engine's own crossing reads the surface itself, and the tool's
            // answer is not needed.
            CDgnCalcBase_3DPM_Tool pmTool;
            _QOR_3DPM_DATA data;
            pmTool.Get_ConvertToPMTool(CDgnCalcBase_3DPM_Tool::kDesignForm, *kept, data);
        }
        return kept;
    }
    Get_3DPMCurveData_Gen(0.0, built);
    ++pmSurfaceBuilds_;
    if (curvedWall_) {
        DGNKR_URSW_CURV_PM entry;
        entry.key = Get_CurveKey();
        entry.valid = true;
        entry.pm3d = built;
        int64_t slot = -1;
        for (int64_t i = 0; i < curvedWall_->curves.GetSize(); ++i)
            if (std::fabs(curvedWall_->curves[i].key - Get_CurveKey()) < kKeyTolerance) {
                slot = i;
                break;
            }
        if (slot < 0) curvedWall_->curves.Add(entry);
        else curvedWall_->curves[slot] = entry;
    }
    // The tool's form of the surface, made when it is built; the engine's own
    // crossing reads the surface itself, and the tool's answer is not needed.
    CDgnCalcBase_3DPM_Tool pmTool;
    _QOR_3DPM_DATA data;
    pmTool.Get_ConvertToPMTool(CDgnCalcBase_3DPM_Tool::kDesignForm, built, data);
    return &built;
}

void CDgnCalc_KR_RCS_Column_USD::StrengthOnLoadRay(const _QOR_RC_3DPM& surface, _TULO_RC_COL_CHK_RES_KR& result,
                                                   _QOR_RC_PM& curve, _QOR_RC_COL_SECT_CHK& atLoad,
                                                   _QOR_RC_COL_SECT_CHK& state3D) {
    double phi = 0.0, phiPn = 0.0, phiMnx = 0.0, phiMny = 0.0, spare = 0.0;
    _QOR_RC_COL_SECT_CHK s2, balanced, spareState;
    const bool checked =
        Check_PnMn_Gen(surface, phi, phiPn, phiMnx, phiMny, spare, curve, state3D, &s2, false, &balanced, &spareState);
    result.phi = phi;
    result.phiPn = phiPn;
    result.phiMnx = phiMnx;
    result.phiMny = phiMny;
    double angle = s2.angle;

    // The check has built the curve at the load's angle already; it is built
    // again only when the check found none or for other distributed steel.
    if (checked && surface.x == 0.0) state3D = balanced;
    else Get_PMCurve_Gen(angle, curve, state3D, spareState, 0.0, true);
    Adjust_PMCurve(curve.points);

    double pn = 0.0, mnx = 0.0, mny = 0.0, phiX = 0.0, t = 0.0, c1 = 0.0, c2 = 0.0;
    // A ray that misses leaves the depths 0, which are no state of the load.
    const bool crossed =
        Get_CrossPmcvUnitAtArPmcvUnit(Pu, Mux, Muy, pn, mnx, mny, phiX, t, c1, c2, curve.points, angle);

    // The exact state on the load's ray, from the crossing's angle and depth:
    // the neutral-axis angle whose moment points along the load's and the
    // depth at which Pn / Mn is the load's. Its strength is the design
    // strength and the state at the load is that state itself, in
    // equilibrium at its depth, so that a rectangle entered as a polygon
    // gets the RC column's own strength; the surface and the curve between
    // their points are chords, short of it by up to a few per cent.
    bool exact = false;
    if (crossed) {
        _QOR_RC_COL_SECT_CHK seed;
        seed.angle = angle;
        seed.c = c1 + t * (c2 - c1);
        seed.distSteel = surface.x;
        const double psiLoad = std::atan2(Pu, std::sqrt(Mux * Mux + Muy * Muy));
        exact = Recalculte_StrengthByMu(seed) && std::fabs(std::atan2(seed.Pn, seed.Mn) - psiLoad) < kOnRay;
        if (exact) {
            phiX = seed.phi;
            result.phi = phiX;
            result.phiPn = phiX * seed.Pn;
            result.phiMnx = phiX * seed.Mnx;
            result.phiMny = phiX * seed.Mny;
            atLoad = seed;
            state3D = seed;
            if (std::fabs(seed.angle - angle) > kSameAngle) {
                // The curve reported is the one at the state's angle.
                angle = seed.angle;
                Get_PMCurve_Gen(angle, curve, balanced, spareState, 0.0, true);
                Adjust_PMCurve(curve.points);
            }
        }
    }

    // Pn,max holds whatever the crossing gives: a tied column's design axial
    // strength may not exceed 0.80 phi P0 (KDS 14 20 20 4.1.2(7)).
    const bool haveCurve = curve.points.GetSize() >= 2;
    const double phiPnmax = haveCurve ? Get_PhiPnmax(curve, true) : 0.0;
    result.phiPnmax = phiPnmax;
    if (!exact) StrengthByCurvePoints(crossed, angle, pn, mnx, mny, phiX, t, c1, c2, curve, result, atLoad);
    if (phiPnmax > 0.0 && result.phiPn > phiPnmax) {
        const double scale = std::fabs(result.phiPn) < 1e-7 ? 0.0 : phiPnmax / result.phiPn;
        result.phiPn *= scale;
        result.phiMnx *= scale;
        result.phiMny *= scale;
    }
    if (!exact) Recalculte_StrengthByMu(state3D);
}

void CDgnCalc_KR_RCS_Column_USD::StrengthByCurvePoints(bool crossed, double angle, double pn, double mnx, double mny,
                                                       double phiX, double t, double c1, double c2,
                                                       const _QOR_RC_PM& curve, _TULO_RC_COL_CHK_RES_KR& result,
                                                       _QOR_RC_COL_SECT_CHK& atLoad) {
    // The first point of a curve is pure compression; its depth is shown as
    // the depth of the whole section, which as a depth is another state.
    auto stateDepth = [&](double c) { return curve.points.GetSize() > 0 && c == curve.points[0].c ? -1.0 : c; };
    _QOR_RC_COL_SECT_CHK s3, s4;
    if (crossed && Calc_PnMn_Gen(stateDepth(c1), angle, 0.0, s3, true) &&
        Calc_PnMn_Gen(stateDepth(c2), angle, 0.0, s4, true)) {
        // A load without moment: the crossing itself, on the load's ray, and
        // the states at the bracketing depths, interpolated.
        Interpolate_Res(t, atLoad, s3, s4);
        result.phiPn = pn * phiX;
        result.phiMnx = mnx * phiX;
        result.phiMny = mny * phiX;
        if (std::fabs(result.phi) < 1e-7) result.phi = phiX;
    } else if (curve.points.GetSize() >= 2 && RayAboveFirstPoint(Pu, Mux, Muy, curve.points[0])) {
        // Bars off the centroid give the pure-compression point a moment, so
        // a load of smaller eccentricity passes between it and the P axis and
        // misses the curve. Its strength lies on the Pn,max plateau well
        // below that point: phi Pn,max on the load's ray.
        const double k = result.phiPnmax / Pu;
        result.phiPn = result.phiPnmax;
        result.phiMnx = k * Mux;
        result.phiMny = k * Muy;
        if (std::fabs(result.phi) < 1e-7) result.phi = curve.points[0].phi;
        Calc_PnMn_Gen(-1.0, angle, 0.0, atLoad, true);
    }
}

bool CDgnCalc_KR_RCS_Column_USD::Execute_Chk(bool buildCurve, DGNKR_URSW_PMCV_INP& section,
                                             _TULO_RC_COL_FORCE_KR& force, _TULO_RC_COL_CHK_RES_KR& result,
                                             bool rotate) {
    CProfileSample scope("CDgnCalc_KR_RCS_Column_USD::Execute_Chk");
    Set_CurveMode(false);
    {
        const double f[7] = {force.P, force.M, force.V, force.Mx, force.My, force.Vx, force.Vy};
        for (double v : f)
            if (!Finite(v)) return false;
    }
    if (!Set_PMSectData(section, rotate)) return false;
    Set_PnmaxFactor(0.8);

    const double ag = Ag;
    const double as = Get_RbarAsChk();
    const double rhoMax = Get_MaxBarRatio();
    const double rhoMin = Get_MinBarRatio();
    _QOR_RC_3DPM built;
    const _QOR_RC_3DPM* surface = PMSurfaceOfSection(IsPMGeneral(), buildCurve, built);

    result.Initialize();
    Pu = force.P;
    Mu = force.M;
    Vu = force.V;
    Mux = force.Mx;
    Muy = force.My;
    Vux = force.Vx;
    Vuy = force.Vy;
    SetSpecialEQ(false);
    SetSeismicTypeLcom(0);

    _QOR_RC_PM curve;
    _QOR_RC_COL_SECT_CHK atLoad, state3D;
    StrengthOnLoadRay(*surface, result, curve, atLoad, state3D);

    result.phiMn = std::sqrt(result.phiMnx * result.phiMnx + result.phiMny * result.phiMny);
    // A strength of 0 is a section the engine could not evaluate: with a
    // load on it the ratio is the no-result 99.99, never a passing 0. No
    // load gives 0 whatever the strengths.
    result.ratioP = dgn::calcbase::Ratio(Pu, result.phiPn);
    result.ratioM = dgn::calcbase::Ratio(force.M, result.phiMn);

    // A zero area is refused by the section set-up; guarded all the same.
    const double rho = dgn::calcbase::SafeDivide(as, ag);
    CDgnCalc_KR_RCS_Convert conv;
    result.epsT = atLoad.epsT;
    conv.Convert_SectChk(atLoad, result.stateAtLoad);
    result.as = as;
    result.rhoState = rho < rhoMin ? 1 : (rho > rhoMax ? 2 : 0);
    result.rho = rho;
    result.rhoMin = rhoMin;
    result.rhoMax = rhoMax;
    result.done1 = result.done2 = true;
    conv.Convert_PMCurve(curve, result.curve);
    conv.Convert_SectChk(state3D, result.state3D);
    return true;
}
