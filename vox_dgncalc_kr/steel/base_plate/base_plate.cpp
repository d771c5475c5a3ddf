#include "vox_dgncalc_kr/steel/base_plate/base_plate.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "host/calcbase/settings/input_refusal.h"
#include "host/calcbase/code_rules/ratio.h"
#include "host/calcbase/steel/steel_material_db.h"
#include "host/dgnbase/dgnbase_tool.h"
#include "vox_dgncalc_kr/framework/input_limits.h"
#include "vox_dgncalc_kr/framework/plate_on_anchors.h"
#include "vox_dgncalc_kr/steel/base_plate/anchored_section.h"

using dgn::calcbase::kZeroTolerance;

namespace pl = vox::plate_on_anchors;

using dgn::calcbase::Refuse;

CDgnCalc_KR_Steel_BasePlate_LSD::CDgnCalc_KR_Steel_BasePlate_LSD()
    : layout_(std::make_unique<CDgnCalc_KR_Layout_Tool>()) {}

CDgnCalc_KR_Steel_BasePlate_LSD::~CDgnCalc_KR_Steel_BasePlate_LSD() { CloseProgressDialog(); }

bool CDgnCalc_KR_Steel_BasePlate_LSD::IsColumnShapeSupported(const CString& shape) {
    const std::u16string key = CDgnBase_Tool::ShapeKey(shape);
    return key == u"H" || key == u"B" || key == u"P" || key == u"L" || key == u"C";
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::CheckColumnSectionSize(const DGNSTL_SECTION& section) {
    CDgnBase_Tool tool;
    double s[5] = {};
    GetSectionSize(section, s[0], s[1], s[2], s[3], s[4]);
    int needed = 0;
    switch (tool.Get_SectShapeIndex(section.shape)) {
    case 0: needed = 3; break;
    case 1:
    case 2:
    case 4: needed = 4; break;
    case 5: needed = 2; break;
    default: return false;
    }
    for (int i = 0; i < needed; ++i)
        if (!(std::fabs(s[i]) >= kZeroTolerance)) return false;
    return true;
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::IsValidInput(const DGNKR_USBP& in) {
    namespace lim = vox::limits;
    if (!lim::Finite("base-plate input", in)) return false;
    if (!IsColumnShapeSupported(in.section.shape))
        return Refuse("the column section's shape is none of H, B, P, L and C");
    if (!IsSoundSection(in.section)) return false;
    if (!CheckColumnSectionSize(in.section)) return Refuse("a size the column section's shape needs is zero");
    if (in.modelMode != 0 && in.modelMode != 1) return dgn::calcbase::RefuseId("base-plate model mode", in.modelMode);
    if (in.anchors.checkKind != 0 && in.anchors.checkKind != 1)
        return dgn::calcbase::RefuseId("anchor check kind", in.anchors.checkKind);
    if ((in.plateShape == 1)) {
        if (!lim::MemberSize("plate diameter D (mm)", in.PlateDia())) return false;
    } else if (!lim::MemberSize("plate width B (mm)", in.PlateWidth()) ||
               !lim::MemberSize("plate length N (mm)", in.PlateLength())) {
        return false;
    }
    if (!lim::Within("plate thickness t (mm)", in.plateThk, 1.0, lim::kMaxLength)) return false;
    if (!lim::Fck("concrete fck (MPa)", in.fck)) return false;
    if (in.hasSupport && (!lim::Length("pedestal width (mm)", in.SupportWidth()) ||
                          !lim::Length("pedestal length (mm)", in.SupportLength()) ||
                          !lim::Length("pedestal diameter (mm)", in.SupportDia())))
        return false;
    // A pedestal in use has the sizes of its shape: the design limits the
    // plate to them.
    if (in.hasSupport && ((in.supportShape == 1) ? !lim::MemberSize("pedestal diameter (mm)", in.SupportDia())
                                                 : !lim::MemberSize("pedestal width (mm)", in.SupportWidth()) ||
                                                       !lim::MemberSize("pedestal length (mm)", in.SupportLength())))
        return false;
    if (in.stiff2 && (!lim::MemberSize("rib plate height (mm)", in.RibHeight()) ||
                      !lim::Within("rib plate thickness (mm)", in.RibThk(), 1.0, lim::kMaxLength)))
        return false;
    if (in.stiff1 && (!lim::MemberSize("wing plate height (mm)", in.stiff1Height) ||
                      !lim::Within("wing plate thickness (mm)", in.stiff1Thk, 1.0, lim::kMaxLength)))
        return false;
    if (!lim::Count("force cases", in.forces.GetSize())) return false;
    if (in.forces.IsEmpty()) return Refuse("the base plate has no force case to check");
    for (const DGNSTL_FORCE& f : in.forces)
        if (!IsSoundForce(f)) return false;
    // Each case run on its own model costs a solve: the list is bounded so
    // that a call ends within seconds.
    if (in.allCases) {
        int64_t selected = 0;
        for (int64_t i = 1; i < in.forces.GetSize(); ++i) selected += in.forces[i].use ? 1 : 0;
        if (!lim::Count("force cases run each on its own plate model", selected, kMaxModelCases)) return false;
    }
    return true;
}

void CDgnCalc_KR_Steel_BasePlate_LSD::ResetWorkData() {
    lists_ = BASEPLATE_MESH_LISTS{};
    nodeFlags_.clear();
    wingLineNodes_.clear();
    columnLineNodes_.clear();
    ResetPlateWork();
    shapeIndex_ = 0;
    isPipe_ = openShape_ = isCircularPlate_ = false;
    mz_ = t_ = wingFy_ = 0;
    boltCount_ = anchorKind_ = 0;
    sectionBars_ = false;
    sectionNodes_.RemoveAll();
    sectionElems_.RemoveAll();
    modelRodForces_.clear();
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::SetDesignForce(const DGNSTL_FORCE& f) {
    p_ = pl::P(f);
    mx_ = pl::Mx(f);
    my_ = pl::My(f);
    vx_ = pl::Vx(f);
    vy_ = pl::Vy(f);
    mz_ = f.f[5];
    v_ = std::hypot(vx_, vy_);
    pZero_ = std::fabs(p_) < kZeroTolerance;
    mxZero_ = std::fabs(mx_) < kZeroTolerance;
    myZero_ = std::fabs(my_) < kZeroTolerance;
    // The section's rod forces belong to the force they were found for.
    sectionBars_ = false;
    return true;
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::SetMaterialAndLayout(const DGNSTL_FORCE& force, bool keep) {
    sibling_ = input_.option.kind == 3;
    code_ = input_.DgnCode();
    isLoadModel_ = input_.modelMode == 0;
    Assign(column_, input_.section);
    if (!keep) CalcSectProperty(column_, code_, property_, input_.option.sectionListA.sectStd);
    SetDesignForce(force);
    CDgnBase_Tool tool;
    shapeIndex_ = tool.Get_SectShapeIndex(column_.shape);
    isPipe_ = shapeIndex_ == 5;
    isCircularPlate_ = (input_.plateShape == 1);
    double s[5] = {};
    GetSectionSize(column_, s[0], s[1], s[2], s[3], s[4]);
    switch (shapeIndex_) {
    case 0:  // angle: depth, width, leg thickness
        h_ = s[0], b_ = s[1], t_ = s[2], tw_ = tf_ = s[2];
        openShape_ = true;
        break;
    case 1:
    case 2:
    case 4:
        h_ = s[0], b_ = s[1], tw_ = s[2], tf_ = s[3], r_ = s[4];
        openShape_ = shapeIndex_ == 1;
        break;
    case 5:  // pipe: diameter, wall thickness
        h_ = b_ = s[0], t_ = s[1], tw_ = tf_ = s[1];
        openShape_ = false;
        break;
    default: break;
    }
    CArray<BOLT_COORDINATE> bolts;
    layout_->CreateCoordinate_AnchorBolt(input_, bolts);
    boltCount_ = static_cast<int32_t>(bolts.GetSize());
    anchorKind_ = input_.anchors.checkKind;
    fck_ = input_.fck;
    if (keep) return true;
    const CString& standard = input_.option.sectionListA.matlStd;
    T_DGN_MATL_STEEL m;
    if (input_.stiff2 || input_.stiff1) {
        if (!GetMatlData(m, standard, DGNSTL_MATERIAL{input_.stiffMatlName},
                         input_.stiff2 ? input_.RibThk() : input_.stiff1Thk, code_, 7, true))
            return false;
        ribFy_ = m.fy;
        if (input_.stiff1 &&
            !GetMatlData(m, standard, DGNSTL_MATERIAL{input_.stiffMatlName}, input_.stiff1Thk, code_, 7, true))
            return false;
        wingFy_ = m.fy;
    }
    if (!GetMatlData(m, standard, DGNSTL_MATERIAL{input_.plateMatlName}, input_.plateThk, code_, 7, true)) return false;
    plateFy_ = m.fy;
    es_ = m.E;
    result_->plateFy = plateFy_;
    result_->plateEs = es_;
    return true;
}

// ---- the check entry and its cases ---------------------------------------------------

bool CDgnCalc_KR_Steel_BasePlate_LSD::CHK_MEMBER(const DGNKR_USBP& input, DGNKR_USBP_RES* result) {
    if (!BeginEntry(
            input, result, kMemberKind, [this] { ResetWorkData(); }, IsValidInput, [] { return true; }))
        return false;
    // The sizing rules that the sibling edition's stub sections follow use
    // the option's size step.
    settings_ = DgnBasePlateDesignSettings::Read(&input_.option, &input_.preference);
    if (!SetMaterialAndLayout(input_.forces[0], false)) return false;
    if (input_.useFem) return RunCase(true, true);

    signs_ = pl::SignsOfCases(input_.forces, input_.allCases);
    if (!signs_.Any()) return Refuse("no force case is selected for the base plate");
    savedForces_.Copy(input_.forces);
    auto restart = [&] {
        ResetWorkData();
        result_->Initialize();
        return SetMaterialAndLayout(input_.forces[0], false);
    };
    auto run = [&] { return RunCase(true, true); };
    auto ratio = [&](const DGNKR_USBP_RES& r) { return GetGoverningRatio(r); };
    if (!pl::RunCasesBySign(input_.forces, savedForces_, signs_, *result_, restart, run, ratio)) return false;
    return pl::RecheckBearing(input_.forces, savedForces_, input_.allCases, result_->hasBearing, *result_, restart, run,
                              [](DGNKR_USBP_RES& kept, const DGNKR_USBP_RES& now) {
                                  kept.hasBearing = now.hasBearing;
                                  kept.bearing = now.bearing;
                                  kept.bearingCase = now.govCase;
                              });
}

double CDgnCalc_KR_Steel_BasePlate_LSD::GetGoverningRatio(const DGNKR_USBP_RES& cr) const {
    DGNKR_USBP_RES& r = const_cast<DGNKR_USBP_RES&>(cr);
    double g = 0.0;
    for (double v : {r.memberCheck1.flexureRatio, r.memberCheck1.shearRatio, r.memberCheck2.flexureRatio,
                     r.memberCheck2.shearRatio, r.plateRatio, r.bearing.ratio, r.tension.ratio})
        g = std::max(g, v);
    if (anchorKind_ == 0) g = std::max({g, r.anchorCheck.shearRatio, r.anchorCheck.combRatio});
    // The concrete anchor's own verdicts: its tension, its shear and its
    // interaction over the interaction's limit.
    if (anchorKind_ == 1)
        g = std::max({g, r.anchorRes.tension.TensionRatio(), r.anchorRes.shear.ShearRatio(),
                      dgn::calcbase::Ratio(r.anchorRes.combinedRatio, r.anchorRes.limit)});
    return g;
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::RunCase(bool prepare, bool mesh) {
    return input_.modelMode == 0 ? RunCaseLoadModel(prepare, mesh) : RunCaseSpringModel(prepare, mesh);
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::SelectGoverningCase(DGNSTL_FORCE& out) {
    const int64_t n = input_.forces.GetSize();
    if (n == 0) return false;
    if (!input_.allCases) {
        out = input_.forces[0];
        result_->govCase = 0;
        return true;
    }
    cases_.SetShown(input_.showProgress || input_.useFem);
    // Every selected case runs on its own model, with or without the
    // per-case switch: no estimate without the model ranks the cases
    // safely. The rigid-plate bearing and anchors leave out the plate's
    // bending, ribs and wings, and the model's ratio over that estimate
    // ranges from 5.9 to 11.8 over the sample's cases, so a case ranked low
    // may govern on its model.
    int32_t index = 0;
    if (!RunCasesWithProgress(out, index)) return false;
    result_->govCase = index;
    return true;
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::RunCasesWithProgress(DGNSTL_FORCE& out, int32_t& index) {
    return RunCasesWithProgress(input_.forces, out, index);
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::RunCasesWithProgress(const CArray<DGNSTL_FORCE>& forces, DGNSTL_FORCE& out,
                                                           int32_t& index) {
    index = 0;
    if (forces.IsEmpty()) return false;
    if (!SetMaterialAndLayout(input_.forces[0], true)) return false;
    cases_.SetMemberPlace(static_cast<uint32_t>(input_.progressIndex), static_cast<uint32_t>(input_.progressCount));
    auto run = [&](int64_t i, bool mesh) {
        result_->Initialize();
        SetDesignForce(forces[i]);
        return RunCase(false, mesh);
    };
    // A lifted plate without anchors ends the search: no case can pass.
    auto keep = [&] {
        governing_ = std::move(*result_);
        hasGoverning_ = true;
    };
    return cases_.Run(
        forces, out, index, run, [&] { return GetGoverningRatio(*result_); },
        [&] { return static_cast<bool>(result_->anchorRequired); }, keep);
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::TakeGoverningResult() {
    // As a run of the governing case on its own model would leave it: the
    // case's own result under the selection's governing index, the anchors
    // required when the loop's last case or the case itself requires them.
    const int32_t gov = result_->govCase;
    const bool required = result_->anchorRequired || governing_.anchorRequired;
    *result_ = std::move(governing_);
    governing_ = DGNKR_USBP_RES();  // its lists freed
    result_->govCase = gov;
    result_->anchorRequired = required;
    return true;
}

void CDgnCalc_KR_Steel_BasePlate_LSD::UpdateProgress(uint32_t stage) { cases_.Update(stage, input_.forces); }

void CDgnCalc_KR_Steel_BasePlate_LSD::CloseProgressDialog() { cases_.Close(); }

bool CDgnCalc_KR_Steel_BasePlate_LSD::CheckAnchorsForCase() {
    double smax = 0, smin = 0;
    if (!CalcRigidPlateStress(smax, smin)) return false;
    CArray<BOLT_COORDINATE> bolts;
    layout_->CreateCoordinate_AnchorBolt(input_, bolts);
    double t = 0.0;
    if (!CalcAnchorTension(p_, mx_, my_, bolts, t)) return false;
    const auto bearing = CalcBearingStrength(smax > 0.0 ? smax : 0.0);
    if (smax > 0.0) {
        result_->hasBearing = true;
        result_->bearing.stressMax = smax;
        result_->bearing.ratio = bearing.ratio;
    }
    return CheckAnchorBolts(v_, t, static_cast<int32_t>(bolts.GetSize()));
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::RunCaseLoadModel(bool prepare, bool mesh) {
    return RunCaseAndCheck(false, prepare, mesh);
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::RunCaseSpringModel(bool prepare, bool mesh) {
    return RunCaseAndCheck(true, prepare, mesh);
}

bool CDgnCalc_KR_Steel_BasePlate_LSD::RunCaseAndCheck(bool spring, bool prepare, bool mesh) {
    if (prepare) {
        DGNSTL_FORCE force;
        hasGoverning_ = false;
        if (!SelectGoverningCase(force)) return false;
        if (hasGoverning_) return TakeGoverningResult();
        if (!SetMaterialAndLayout(force, false)) return false;
    }
    auto gate = [&] {
        double smax = 0, smin = 0;
        return CalcRigidPlateStress(smax, smin);
    };
    auto makeMesh = [&](bool always) { return !(always || meshElems_.IsEmpty()) || GenerateMesh(); };
    auto model = [&] {
        inModelRun_ = true;
        const bool ok = RunCaseModel(spring) && CheckPlateAndAnchors();
        inModelRun_ = false;
        return ok;
    };
    return pl::RunCaseOnModel(
        spring, mesh, gate, makeMesh, model, [&](uint32_t stage) { UpdateProgress(stage); }, 0, 4);
}
