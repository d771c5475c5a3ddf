// The embed-plate check entry: set-up, the split of the cases by the sign of
// P, the governing case, the re-check of bearing and the stud detailing.
#include "vox_dgncalc_kr/steel/embed_plate/embed_plate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/calcbase/code_rules/steel_embed_plate.h"
#include "host/calcbase/settings/input_refusal.h"
#include "host/calcbase/code_rules/ratio.h"
#include "host/calcbase/steel/steel_material_db.h"
#include "host/dgnbase/dgnbase_tool.h"
#include "vox_dgncalc_kr/framework/plate_on_anchors.h"
#include "vox_dgncalc_kr/steel/member_shear/member_shear.h"

using dgn::calcbase::kZeroTolerance;

namespace st = dgn::calcbase::steel;
namespace pl = vox::plate_on_anchors;
using dgn::calcbase::Ratio;
using dgn::calcbase::Refuse;

CDgnCalc_KR_STLEP_LSD::CDgnCalc_KR_STLEP_LSD() : layoutTool_(std::make_unique<CDgnCalc_KR_Layout_Tool>()) {}

CDgnCalc_KR_STLEP_LSD::~CDgnCalc_KR_STLEP_LSD() { CloseProgressDialog(); }

bool CDgnCalc_KR_STLEP_LSD::CheckInputData() const {
    switch (input_.plate.plateKind) {
    case 0:
        return std::fabs(input_.plate.plateDims[1]) >= kZeroTolerance &&
               std::fabs(input_.plate.plateDims[2]) >= kZeroTolerance;
    case 1: {
        const DGNSTL_SECTION& s = input_.plate.section;
        if (CDgnBase_Tool::ShapeKey(s.shape) != u"H") return false;
        double d[5] = {};
        GetSectionSize(s, d[0], d[1], d[2], d[3], d[4]);
        for (int i = 0; i < 4; ++i)
            if (!(std::fabs(d[i]) >= kZeroTolerance)) return false;
        return true;
    }
    default: return false;
    }
}

void CDgnCalc_KR_STLEP_LSD::ResetWorkData() {
    lists_ = EMBEDPLATE_MESH_LISTS{};
    nodeFlags_.clear();
    beamLineNodes_.clear();
    ResetPlateWork();
    columnFy_ = studFy_ = studFu_ = barFy_ = 0;
    modelMode_ = barCount_ = studCount_ = attachKind_ = 0;
    layout_.Initialize();
    studForces_.clear();
}

bool CDgnCalc_KR_STLEP_LSD::SetDesignForce(const DGNSTL_FORCE& f) {
    p_ = pl::P(f);
    if (attachKind_ == 0) {
        // An attachment given by its sizes brings its shear with a lever arm.
        mx_ = (input_.plate.plateDims[0] + input_.plate.plateDims[3]) * pl::Vy(f);
        my_ = vx_ = 0.0;
        vy_ = pl::Vy(f);
    } else {
        mx_ = pl::Mx(f);
        my_ = pl::My(f);
        vx_ = pl::Vx(f);
        vy_ = pl::Vy(f);
    }
    v_ = std::hypot(vy_, vx_);
    pZero_ = std::fabs(p_) < kZeroTolerance;
    mxZero_ = std::fabs(mx_) < kZeroTolerance;
    myZero_ = std::fabs(my_) < kZeroTolerance;
    return true;
}

bool CDgnCalc_KR_STLEP_LSD::SetMaterialAndLayout(bool layoutOnly) {
    sibling_ = input_.option.kind == 3;
    code_ = input_.DgnCode();
    modelMode_ = input_.modelMode;
    isLoadModel_ = modelMode_ == 0;
    attachKind_ = input_.plate.plateKind;
    Assign(column_, input_.plate.section);
    if (!layoutOnly) CalcSectProperty(column_, code_, property_, input_.option.sectionListA.sectStd);
    GetSectionSize(column_, h_, b_, tw_, tf_, r_);
    if (!layoutTool_->CreateEmbedPlate(input_, layout_))
        return Refuse("the layout tool refuses the embed plate's stud grid");
    barCount_ = static_cast<int32_t>(layout_.anchorBars.GetSize());
    studCount_ = static_cast<int32_t>(layout_.studs.GetSize());
    fck_ = input_.fck;
    barFy_ = input_.barFy;
    if (layoutOnly) return true;
    const CString& standard = input_.option.sectionListA.matlStd;
    T_DGN_MATL_STEEL m;
    // The material tables say themselves what they lack.
    auto grade = [&](const CString& name, double t, const char*) {
        return GetMatlData(m, standard, DGNSTL_MATERIAL{name}, t, code_, 7, true);
    };
    if (!grade(input_.plateMatlName, std::max(tw_, tf_), "the attachment's steel grade is not in the tables"))
        return false;
    columnFy_ = m.fy;
    if (attachKind_ == 1 && input_.plate.UseRib() && (input_.plate.RibSide1() || input_.plate.RibSide2())) {
        if (!grade(input_.ribMatlName, input_.plate.RibThk(), "the rib plates' steel grade is not in the tables"))
            return false;
        ribFy_ = m.fy;
    }
    if (!grade(input_.embedMatlName, input_.plate.PlateThk(), "the embed plate's steel grade is not in the tables"))
        return false;
    plateFy_ = m.fy;
    es_ = m.E;
    if (!grade(input_.studGrade, input_.plate.StudDia(), "the studs' steel grade is not in the tables")) return false;
    studFy_ = m.fy;
    studFu_ = m.fu;
    DGNKR_USEP_RES& r = *result_;
    r.ColumnFy() = columnFy_;
    r.PlateFy() = plateFy_;
    r.RibFy() = ribFy_;
    r.StudFy() = studFy_;
    r.ColumnEs() = r.PlateEs() = r.RibEs() = m.E;
    return true;
}

bool CDgnCalc_KR_STLEP_LSD::SetForceFromMemberStrength() {
    if (!input_.useMemberStrength) return true;
    input_.allCases = false;
    input_.useFem = false;
    CDgnKR_MSCalc_LSD calc;
    calc.SetMaterialValues(columnFy_, es_);
    calc.SetSection(column_, property_);
    DGNKR_MEMBER_STRENGTH block{};
    if (!calc.CalcShearStrength(&block))
        return Refuse("the member strength is asked of an attachment that is neither an H section nor a pipe");
    CDgnKR_MSCalc_LSD::ApplyPercentFactor(&block, input_.memberStrengthPct);
    result_->studRes.memberStrength = block;
    DGNSTL_FORCE& f = input_.forces[0];
    f = DGNSTL_FORCE{};
    if (attachKind_ == 1) f.f[1] = block.phiMp;
    f.f[4] = -block.phiVn;
    return true;
}

// ---- the check entry ------------------------------------------------------------------

bool CDgnCalc_KR_STLEP_LSD::CHK_MEMBER(const DGNKR_USEP& input, DGNKR_USEP_RES* result) {
    auto taken = [this] { return CheckInputData() || Refuse("the attachment's sizes or H section are missing"); };
    if (!BeginEntry(
            input, result, kMemberKind, [this] { ResetWorkData(); }, IsSoundInput, taken))
        return false;
    if (!SetMaterialAndLayout(false) || !SetForceFromMemberStrength() || !SetDesignForce(input_.forces[0]))
        return false;
    if (input_.allCases && input_.useFem) {
        if (!RunCase(true, true) || !CheckDetailing()) return false;
        return layoutTool_->CreateEmbedPlate(input_, result_->layoutInfo);
    }
    signs_ = pl::SignsOfCases(input_.forces, input_.allCases);
    if (!signs_.Any()) return Refuse("no force case is selected for the embed plate");
    savedForces_.Copy(input_.forces);
    auto restart = [&] {
        ResetWorkData();
        result_->Initialize();
        return SetMaterialAndLayout(false) && SetDesignForce(input_.forces[0]);
    };
    auto run = [&] { return RunCase(true, true); };
    auto ratio = [&](const DGNKR_USEP_RES& r) { return GetGoverningRatio(r); };
    if (!pl::RunCasesBySign(input_.forces, savedForces_, signs_, *result_, restart, run, ratio)) return false;
    auto take = [](DGNKR_USEP_RES& kept, const DGNKR_USEP_RES& now) {
        kept.studRes.hasBearing = now.studRes.hasBearing;
        kept.studRes.bearing = now.studRes.bearing;
        kept.bearingCase = now.govCase;
    };
    if (!pl::RecheckBearing(input_.forces, savedForces_, input_.allCases, result_->studRes.hasBearing, *result_,
                            restart, run, take) ||
        !CheckDetailing())
        return false;
    return layoutTool_->CreateEmbedPlate(input_, result_->layoutInfo);
}

bool CDgnCalc_KR_STLEP_LSD::CheckDetailing() {
    const st::EmbedStudGrid g{input_.Spacing(0), input_.Spacing(1), input_.Spacing(2), input_.OffsetX(),
                              input_.OffsetY()};
    const st::EmbedStudDetailing d = st::EmbedStudDetails(code_, g, input_.plate.StudDia(), input_.plate.PlateThk());
    auto put = [](DGNKR_USEP_DETAIL& ref, const st::EmbedDetailItem& item) {
        ref.value = item.value;
        ref.required = item.required;
        ref.ratio = item.ratio;
        ref.ok = item.ok;
    };
    put(result_->studRes.detailEdge, d.edge);
    put(result_->studRes.detailDiameter, d.diameter);
    put(result_->studRes.detailSpacing, d.spacing);
    return true;
}

double CDgnCalc_KR_STLEP_LSD::GetGoverningRatio(const DGNKR_USEP_RES& cr) const {
    DGNKR_USEP_RES& r = const_cast<DGNKR_USEP_RES&>(cr);
    const double studs = Ratio(r.studRes.studShear.interaction, r.studRes.studShear.interactionLimit);
    return std::max({r.studRes.bearing.ratio, r.studRes.plateRatio, r.studRes.barShear.ratio,
                     r.studRes.barTension.ratio, studs, std::max(0.0, r.studRes.ribFlexRatio),
                     r.studRes.ribShearRatio});
}

// ---- cases ----------------------------------------------------------------------------------

bool CDgnCalc_KR_STLEP_LSD::RunCase(bool findGoverning, bool mesh) {
    return isLoadModel_ ? RunCaseLoadModel(findGoverning, mesh) : RunCaseSpringModel(findGoverning, mesh);
}

bool CDgnCalc_KR_STLEP_LSD::SelectGoverningCase(DGNSTL_FORCE& out) {
    const int64_t n = input_.forces.GetSize();
    if (n == 0) return false;
    if (!input_.allCases || n == 1) {
        out = input_.forces[0];
        result_->govCase = 0;
        return true;
    }
    cases_.SetShown(input_.showProgress || input_.useFem);
    int32_t index = 0;
    if (input_.useFem) {
        if (!RunCasesWithProgress(out, index)) return false;
        result_->govCase = index;
        return true;
    }
    if (!SetMaterialAndLayout(true) || !SetDesignForce(input_.forces[0])) return false;
    // Entry 0 stands in for the list when the cases are given: only the
    // cases themselves are searched, and the first selected one stands when
    // every ratio is 0.
    out = input_.forces[0];
    double best = -1.0;
    for (int64_t i = 1; i < n; ++i) {
        if (!input_.forces[i].use) continue;
        result_->Initialize();
        SetDesignForce(input_.forces[i]);
        if (!CheckAnchorsForCase()) return false;
        const double r = GetGoverningRatio(*result_);
        if (r > best) {
            best = r;
            out = input_.forces[i];
            index = static_cast<int32_t>(i);
        }
    }
    result_->Initialize();
    result_->govCase = index;
    return true;
}

bool CDgnCalc_KR_STLEP_LSD::RunCasesWithProgress(DGNSTL_FORCE& out, int32_t& index) {
    index = 0;
    if (input_.forces.IsEmpty()) return false;
    if (!SetMaterialAndLayout(true) || !SetDesignForce(input_.forces[0])) return false;
    cases_.SetMemberPlace(static_cast<uint32_t>(input_.progressIndex), static_cast<uint32_t>(input_.progressCount));
    auto run = [&](int64_t i, bool mesh) {
        result_->Initialize();
        SetDesignForce(input_.forces[i]);
        return RunCase(false, mesh);
    };
    auto keep = [&] {
        governing_ = std::move(*result_);
        hasGoverning_ = true;
    };
    return cases_.Run(
        input_.forces, out, index, run, [&] { return GetGoverningRatio(*result_); }, {}, keep);
}

void CDgnCalc_KR_STLEP_LSD::UpdateProgress(uint32_t stage) { cases_.Update(stage, input_.forces); }

void CDgnCalc_KR_STLEP_LSD::CloseProgressDialog() { cases_.Close(); }
