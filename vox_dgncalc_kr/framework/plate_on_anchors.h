#pragma once
// The core the base plate and the embed plate share: a steel plate on
// concrete held by anchors (the base plate's rods, the embed plate's studs
// and bars), loaded through what stands on it (a column stub, an
// attachment). Each member supplies what differs: its anchors, its mesh
// lines, its result blocks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/calcbase/code_rules/ratio.h"
#include "host/calcbase/code_rules/steel_base_plate.h"
#include "host/dgnbase/dgn_asd_engine.h"
#include "platform/carray.h"
#include "records/base_plate_records.h"
#include "records/head_records.h"
#include "records/host/fes_records.h"
#include "vox_dgncalc_kr/framework/automesh.h"
#include "vox_dgncalc_kr/framework/plate_analysis.h"
#include "vox_dgncalc_kr/framework/steel_design.h"
#include "vox_dgncalc_kr/framework/steel_tool.h"

namespace vox::plate_on_anchors {

// A force entry's components on a plate: P positive presses the plate onto
// the concrete, Mx is resisted by forces that vary with y, My by forces that
// vary with x, then the shears Vx and Vy.
inline double P(const DGNSTL_FORCE& f) { return f.f[0]; }
inline double Mx(const DGNSTL_FORCE& f) { return f.f[1]; }
inline double My(const DGNSTL_FORCE& f) { return f.f[2]; }
inline double Vx(const DGNSTL_FORCE& f) { return f.f[3]; }
inline double Vy(const DGNSTL_FORCE& f) { return f.f[4]; }

// ---- the driver by load sign ----------------------------------------------------------
// A plate that some cases press and others lift is checked twice, once on
// each group: the pressing cases find the bearing, the lifting ones the
// anchors' tension. A case that neither presses nor lifts goes with the
// lifting ones: its moment alone lifts part of the plate.
struct CaseSigns {
    bool compression = false, uplift = false;
    bool Both() const { return compression && uplift; }
    bool Any() const { return compression || uplift; }
};
// The signs of the selected entries 1 .. n-1 with `allCases`, else of entry 0.
CaseSigns SignsOfCases(const CArray<DGNSTL_FORCE>& forces, bool allCases);
// With cases of both signs, selects in `forces` the entries `saved` selects
// that press (`compression`) or do not; false when none is left. With one
// sign only, true and nothing changes.
bool SelectCasesBySign(CArray<DGNSTL_FORCE>& forces, const CArray<DGNSTL_FORCE>& saved, CaseSigns signs,
                       bool compression);

// Runs the check on the pressing cases, then (with both signs) from a fresh
// start on the lifting ones, and keeps the result of the larger governing
// ratio; on equal ratios the lifting one stays, as it carries the anchors'
// tensions the pressing one lacks. `restart` resets the work data and the
// result; `run` checks the selected cases into `result`.
template <class Res, class Restart, class Run, class Ratio>
bool RunCasesBySign(CArray<DGNSTL_FORCE>& forces, const CArray<DGNSTL_FORCE>& saved, CaseSigns signs, Res& result,
                    Restart&& restart, Run&& run, Ratio&& ratio) {
    if (!SelectCasesBySign(forces, saved, signs, true) || !run()) return false;
    if (!signs.Both()) return true;
    const Res pressing = result;
    const double r = ratio(pressing);
    if (!restart() || !SelectCasesBySign(forces, saved, signs, false) || !run()) return false;
    if (r > ratio(result)) result = pressing;
    return true;
}

// One case on its plate model: the spring model only where the rigid plate
// has the area and inertia it needs (`gate`); the mesh made when asked or
// missing (`makeMesh`); then the model and its checks (`model`), the
// progress shown at stage `meshed` before and `done` after.
template <class Gate, class Mesh, class Model, class Progress>
bool RunCaseOnModel(bool spring, bool mesh, Gate&& gate, Mesh&& makeMesh, Model&& model, Progress&& progress,
                    uint32_t meshed, uint32_t done) {
    if (spring && !gate()) return false;
    if (!makeMesh(mesh)) return false;
    progress(meshed);
    if (!model()) return false;
    progress(done);
    return true;
}

// The bearing re-check: when a lifting case governs and its model found no
// bearing, the pressing cases of the caller's selection (`saved`, which the
// sign split may have cleared) are checked for bearing alone. Selects them
// in `forces` and returns how many; 0 when the re-check does not apply.
int64_t SelectBearingRecheck(CArray<DGNSTL_FORCE>& forces, const CArray<DGNSTL_FORCE>& saved, bool allCases,
                             bool hasBearing, int32_t govCase);
// The reactions of the nodes that do not lift in `kept` taken from `now`.
void MergeBearingReactions(DGNKR_PLATE_FEM& kept, const DGNKR_PLATE_FEM& now);

// The re-check itself: `restart` and `run` as above; `take` copies the
// bearing blocks of the re-check into the kept result, whose other checks
// stand.
template <class Res, class Restart, class Run, class Take>
bool RecheckBearing(CArray<DGNSTL_FORCE>& forces, const CArray<DGNSTL_FORCE>& saved, bool allCases, bool hasBearing,
                    Res& result, Restart&& restart, Run&& run, Take&& take) {
    if (SelectBearingRecheck(forces, saved, allCases, hasBearing, result.govCase) == 0) return true;
    Res kept = result;
    if (!restart() || !run()) return false;
    MergeBearingReactions(kept.fem, result.fem);
    take(kept, static_cast<const Res&>(result));
    result = kept;
    return true;
}

// ---- the plate model ----------------------------------------------------------------
// An anchor's elastic force under the rigid plate: P / n + Mx y / Σy² +
// My x / Σx² (each quotient guarded), tension only (negative; compression
// goes into the concrete).
double ElasticAnchorForce(double p, double mx, double my, double x, double y, int64_t n, double sumX2, double sumY2);
// The point load of an anchor's tension on node i (0-based) of the load
// model; none below 1e-7.
void AddAnchorTension(CArray<DGNFES_POINT_LOAD>& loads, int64_t i, double force);
// The spring model's supports: the concrete under a node a compression-only
// spring of its tributary area times fck (none where the area cannot be
// found), an anchor a tension-only spring of its area times its strength.
void SetConcreteSpring(DGNFES_NODE& node, const std::vector<int64_t>& elems, const CArray<T_MESH_ELEM_D>& mesh,
                       const CArray<T_MESH_NODE_D>& nodes, double fck);
void SetAnchorSpring(DGNFES_NODE& node, double area, double strength);
// The spring model's start: the nodes (1-based) of concrete where the rigid
// plate does not press (plate_model::ElasticCornerPressures not positive).
// The springs settle where the plate bears, and the rigid plate's bearing is
// the start nearest to it; the anchors (`isAnchor(i)`) start holding, which
// settles in fewer steps than their rigid-plate tension does.
template <class IsAnchor>
std::vector<UINT> RigidPlateIdleNodes(const CArray<T_MESH_NODE_D>& nodes, IsAnchor&& isAnchor, double p, double mx,
                                      double my, double a, double ix, double iy) {
    std::vector<UINT> idle;
    for (int64_t i = 0; i < nodes.GetSize(); ++i) {
        if (isAnchor(i)) continue;
        const double x = nodes[i].x, y = nodes[i].y;
        DGNFES_PLATE at{};
        plate_model::ElasticCornerPressures(at, 1, &x, &y, p, mx, my, a, ix, iy);
        if (!(at.pressure[0] > 0.0)) idle.push_back(static_cast<UINT>(i + 1));
    }
    return idle;
}
// The springs' reactions as bearing pressures: each concrete spring's
// reaction over its tributary area.
void SpringReactionsToPressures(DGNKR_PLATE_FEM& fem, const CArray<DGNFES_NODE>& nodes);
// The anchor nodes shown as the spring supports they are.
template <class Flags, class IsAnchor>
void MarkAnchorNodes(DGNKR_PLATE_FEM& fem, const std::vector<Flags>& flags, IsAnchor&& anchor) {
    for (int64_t k = 0; k < fem.femNodes.GetSize() && k < static_cast<int64_t>(flags.size()); ++k)
        if (anchor(flags[static_cast<size_t>(k)])) {
            fem.femNodes[k].isSupport = true;
            fem.femNodes[k].supportKind = 5;
        }
}

// The load model's bearing at its nodes: the pressure at each element
// corner that presses, as the reaction fz of the corner's node (of nodes
// 1..nn); true when any corner presses, with the largest and smallest such
// pressure.
bool CornerPressuresToReactions(DGNKR_PLATE_FEM& fem, const CArray<DGNFES_PLATE>& plates, int64_t nn, double& hi,
                                double& lo);
// The bearing block's extremes from them (0 where none presses), over unit
// areas: the pressures stand for the forces.
void SetBearingExtremes(DGNKR_PLATE_BEARING& b, bool any, double hi, double lo);

// The bearing strength of the concrete under the plate into the result's
// bearing block.
void TakeBearingStrength(DGNKR_PLATE_BEARING& b, const dgn::calcbase::steel::BearingStrength& s);

// The lines the load model holds the plate on, shown in the result as beams
// (section 1, material 2) of their segments; with `forces` an empty force
// entry per beam beside them.
void AddLinesToResult(DGNKR_PLATE_FEM& fem, const std::vector<PLATE_LINE_D>& lines, bool forces);

// The cracked no-tension section of the plate: one concrete block per mesh
// element (a square of its area at its centroid); false without elements or
// for one without area. The member adds its anchors as tension-only bars.
bool LoadCrackedConcrete(dgn::lib::CDgnASDEngine& engine, const CArray<T_MESH_NODE_D>& nodes,
                         const CArray<T_MESH_ELEM_D>& elems);
// The section under (p, mx, my); nothing to solve without a force.
bool SolveCrackedSection(dgn::lib::CDgnASDEngine& engine, double p, double mx, double my, bool noForce);
// The force of the section's bar at (x, y), tension only; 0 where none is.
double CrackedBarForce(const dgn::lib::CDgnASDEngine& engine, double x, double y);

// ---- results and the column stub ---------------------------------------------------
// Each plate element's mean moments over its corners, mxx and myy, as
// take(element, m1, m2), for the elements that have forces.
template <class Take>
void ForEachMeanPlateMoment(const DGNKR_PLATE_FEM& f, Take&& take) {
    const int64_t n = std::min(f.plateForces.GetSize(), f.femPlates.GetSize());
    for (int64_t e = 0; e < n; ++e) {
        const DGNFES_PLATE_FORCE& pf = f.plateForces[e];
        const int corners = f.femPlates[e].isTriangle ? 3 : 4;
        double m1 = 0, m2 = 0;
        for (int c = 0; c < corners; ++c) {
            m1 += pf.mxx[c];
            m2 += pf.myy[c];
        }
        take(e, m1 / corners, m2 / corners);
    }
}

// A rib or wing line's nodes as distances d from its first node and the
// load model's reactions r at them (0 for a node without one); false for a
// line of fewer than two nodes.
bool LineReactions(const PLATE_LINE_D& line, const CArray<T_MESH_NODE_D>& nodes, const DGNKR_PLATE_FEM& f,
                   std::vector<double>& d, std::vector<double>& r);
// A rib as a cantilever from its first node under the reactions r at
// distances d: V_j = sum_{k>=j} r_k, M_j = sum_{k>=j} r_k (d_k - d_j).
bool CantileverLineForces(const std::vector<double>& d, const std::vector<double>& r, std::vector<double>& m,
                          std::vector<double>& v);
// A line's segments as beams of the result (`section`, `material`), each
// with its shear and moment at eight stations, linear between the values at
// its nodes; false unless m and v have a value per node of two or more.
bool AddLineForcesToResult(DGNKR_PLATE_FEM& f, const std::vector<int64_t>& nodes, uint32_t section, uint32_t material,
                           const std::vector<double>& m, const std::vector<double>& v);

// Every segment of the lines in the order of the line beams: the line, the
// segment's two nodes (0-based) and the beam's index.
template <class F>
void ForEachLineSegment(const std::vector<PLATE_LINE_D>& lines, F&& take) {
    int64_t element = 0;
    for (const PLATE_LINE_D& l : lines)
        for (size_t s = 0; s + 1 < l.nodes.size(); ++s) take(l, l.nodes[s], l.nodes[s + 1], element++);
}

// The column's force on an H section's stub, A and Ix its area and major
// inertia, h deep, b wide, tw and tf its web and flanges.
struct HStubForce {
    double a = 0, ix = 0, h = 0, b = 0, tw = 0, tf = 0;
    double p = 0, mx = 0, my = 0;
    bool pZero = true, mxZero = true, myZero = true;
};
enum StubLoadList { kStubAxial = 0, kStubFirstMoment = 1, kStubSecondMoment = 2 };
// The H section's share of the force along its lines (kind 0 the flanges
// along x, kind 1 the web along y): P by the areas of flanges and web; Mx
// shared by the flanges and the web in the ratio of their second moments,
// the flange lines on the outer faces (y = +-H/2) with the lever H, the
// web's linear load with the couple G H^2 / 6, so that the loads give the
// column's Mx, no more; My on the two flanges as half-flange linear loads of
// tip value 3 My / B^2, which give My whole. The linear parts run across the
// section, pressing where the moment compresses. add(list, i, j, wi, wj,
// element) takes each segment's load.
template <class Add>
void AddHStubLoads(const std::vector<PLATE_LINE_D>& lines, const CArray<T_MESH_NODE_D>& nodes, const HStubForce& c,
                   Add&& add) {
    using dgn::calcbase::SafeDivide;
    const double hw = c.h - 2.0 * c.tf, aw = hw * c.tw, iw = c.tw * hw * hw * hw / 12.0,
                 iff = c.tf * c.b * c.b * c.b / 12.0;
    const double qf = -SafeDivide((c.a - aw) * c.p, 2.0 * c.a * c.b), qw = -SafeDivide(aw * c.p, c.a * c.h);
    const double fx = SafeDivide((c.ix - iw) * c.mx, c.ix * c.h * c.b);
    const double gx = SafeDivide(6.0 * iw * c.mx, c.ix * c.h * c.h);
    const double gy = SafeDivide((c.b / 2.0) * (c.my / 2.0) * c.tf, iff);
    ForEachLineSegment(lines, [&](const PLATE_LINE_D& l, int64_t i, int64_t j, int64_t e) {
        const T_MESH_NODE_D& s = nodes[l.start < 0 ? i : l.start];
        const T_MESH_NODE_D &ni = nodes[i], &nj = nodes[j];
        if (l.kind == 0) {
            if (!c.pZero) add(kStubAxial, i, j, qf, qf, e);
            if (!c.mxZero) add(kStubFirstMoment, i, j, s.y > 0.0 ? -fx : fx, s.y > 0.0 ? -fx : fx, e);
            if (!c.myZero)
                add(kStubSecondMoment, i, j, -gy * SafeDivide(ni.x, c.b / 2.0), -gy * SafeDivide(nj.x, c.b / 2.0), e);
        } else if (l.kind == 1) {
            if (!c.pZero) add(kStubAxial, i, j, qw, qw, e);
            if (!c.mxZero)
                add(kStubFirstMoment, i, j, -gx * SafeDivide(ni.y, c.h / 2.0), -gx * SafeDivide(nj.y, c.h / 2.0), e);
        }
    });
}

// A plate-on-anchors member, a steel design, and the state it keeps for its
// plate model and its case: the input `In` and the result `Res` it writes,
// the column or attachment standing on the plate, the mesh, the model
// records (with `PointLists` point-load lists), the model's runner
// `Analysis`, the cracked-section engine and the working values of the
// case. The member adds what its anchors and lines need.
template <class In, class Res, class Analysis, int PointLists>
class CDgnCalc_KR_PlateOnAnchors : public CDgnCalc_KR_Steel_Tool, public CDgnCalc_KR_Steel_Design {
public:
    // At most this many cases each on its own model in one call, and this
    // many plate elements in one model (about 0.1 s and 0.5 s a solve).
    static constexpr int64_t kMaxModelCases = 30;
    static constexpr int64_t kMaxElements = 6000;

    // Access for tests.
    In& Input() { return input_; }
    Res* Result() { return result_; }
    void SetResult(Res* r) { result_ = r; }
    const CArray<T_MESH_NODE_D>& MeshNodes() const { return meshNodes_; }
    const CArray<T_MESH_ELEM_D>& MeshElems() const { return meshElems_; }
    const CArray<DGNFES_NODE>& FesNodes() const { return fesNodes_; }
    const CArray<DGNFES_PLATE>& FesPlates() const { return fesPlates_; }
    const CArray<DGNFES_SECT>& FesSects() const { return fesSects_; }
    const CArray<DGNFES_BEAM>& FesBeams() const { return fesBeams_; }
    const CArray<DGNFES_BEAM_LOAD>& BeamLoads(int list) const { return beamLoads_[list]; }
    const CArray<DGNFES_POINT_LOAD>& PointLoads(int list) const { return pointLoads_[list]; }
    bool UsesSectionEngine() const { return useSectionEngine_; }

protected:
    Res* result_ = nullptr;
    In input_;
    DGNSTL_SECTION column_;
    DGNSTL_PROPERTY property_{};
    // Each case has a runner of its own; the stiffness orderings outlive them.
    std::unique_ptr<Analysis> analysis_;
    std::shared_ptr<adb::OrderingCache> orderings_ = adb::MakeOrderingCache();
    PLATE_FEM_MODEL fem_;
    std::unique_ptr<dgn::lib::CDgnASDEngine> engine_ = std::make_unique<dgn::lib::CDgnASDEngine>();

    // Mesh, and the lines of the rib plates on it.
    CArray<T_MESH_NODE_D> meshNodes_;
    CArray<T_MESH_ELEM_D> meshElems_;
    std::vector<PLATE_LINE_D> ribLineNodes_;

    // Model records.
    CArray<DGNFES_NODE> fesNodes_;
    CArray<DGNFES_SECT> fesSects_;
    CArray<DGNFES_PLATE> fesPlates_;
    CArray<DGNFES_BEAM> fesBeams_;
    CArray<DGNFES_BEAM_RELEASE> fesReleases_;
    CArray<DGNFES_BEAM_LOAD> beamLoads_[3];
    CArray<DGNFES_POINT_LOAD> pointLoads_[PointLists];

    // Working values of the case: its forces, the section's sizes and the
    // materials.
    int32_t code_ = 0;
    bool isLoadModel_ = true, sibling_ = false, useSectionEngine_ = false;
    double p_ = 0, mx_ = 0, my_ = 0, vx_ = 0, vy_ = 0, v_ = 0;
    bool pZero_ = true, mxZero_ = true, myZero_ = true;
    double h_ = 0, b_ = 0, tw_ = 0, tf_ = 0, r_ = 0;
    double plateFy_ = 0, ribFy_ = 0, es_ = 0, fck_ = 0;
    CaseSigns signs_;
    // The governing case's result of the case loop, kept when it ran, and
    // the caller's selection of cases the sign split changes.
    Res governing_;
    bool hasGoverning_ = false;
    CArray<DGNSTL_FORCE> savedForces_;
    // The design's best trial.
    In bestInput_;
    Res bestResult_;

    // The core's state of a case back to its start, as every entry and
    // every fresh start of the case loop needs it; the member resets what
    // it keeps beside.
    void ResetPlateWork() {
        column_.Initialize();
        property_ = DGNSTL_PROPERTY{};
        fem_.Reset();
        meshNodes_.RemoveAll();
        meshElems_.RemoveAll();
        ribLineNodes_.clear();
        fesNodes_.RemoveAll();
        fesSects_.RemoveAll();
        fesPlates_.RemoveAll();
        fesBeams_.RemoveAll();
        fesReleases_.RemoveAll();
        for (auto& l : beamLoads_) l.RemoveAll();
        for (auto& l : pointLoads_) l.RemoveAll();
        code_ = 0;
        isLoadModel_ = true;
        sibling_ = useSectionEngine_ = false;
        p_ = mx_ = my_ = vx_ = vy_ = v_ = 0;
        pZero_ = mxZero_ = myZero_ = true;
        h_ = b_ = tw_ = tf_ = r_ = 0;
        plateFy_ = ribFy_ = es_ = fck_ = 0;
    }

    // The start every check and design entry shares: the result taken and
    // reset with the member's work data (`reset`), the input taken once
    // `sound` accepts it (the old one stays on a refusal), the member's own
    // start on it (`taken`), then the caller's options, preferences and the
    // member kind.
    template <class Reset, class Sound, class Taken>
    bool BeginEntry(const In& input, Res* result, int32_t memberKind, Reset&& reset, Sound&& sound, Taken&& taken) {
        if (!result) return false;
        result_ = result;
        result_->Initialize();
        reset();
        if (!sound(input)) return false;
        input_ = input;
        if (!taken()) return false;
        Set_Option(input_.option, 1);
        Set_Preference(input_.preference);
        Set_DesignData(memberKind, CString(), 0);
        return true;
    }
};

}  // namespace vox::plate_on_anchors
