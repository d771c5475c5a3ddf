// Design of the basement wall: thicknesses from shear, the bars of the six
// blocks and the shear bars of every story, then a full check of what is
// written back.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/calcbase/dgncodefactortool.h"
#include "host/calcbase/input_refusal.h"
#include "platform/afx.h"
#include "vox_dgncalc_kr/rc/basement_wall/dgncalc_kr_rcs_basewall_usd.h"

namespace {
constexpr double kTol = 1e-7;

std::vector<double> ToVector(const CArray<double>& a) { return {a.GetData(), a.GetData() + a.GetSize()}; }

CArray<CString> Names(const CArray<DgnDesignBarSize>& sizes) {
    CArray<CString> out;
    for (INT_PTR i = 0; i < sizes.GetSize(); ++i) out.Add(sizes[i].name);
    return out;
}

// The spacings not above `limit`; the narrowest of the list when none is.
void NarrowSpacings(CArray<double>& list, double limit) {
    CArray<double> kept;
    double narrowest = 0.0;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        if (list[i] <= limit + kTol) kept.Add(list[i]);
        if (i == 0 || list[i] < narrowest) narrowest = list[i];
    }
    if (kept.GetSize() == 0 && list.GetSize() > 0) kept.Add(narrowest);
    list.Copy(kept);
}

// Name, area and spacing of a slab set from its bar record.
void TakeBar(DGNRCS_REBAR_SLAB& set, const DGNRCS_REBAR& bar) {
    set.name = bar.name;
    set.area = bar.area;
    set.space = bar.space;
    set.bar1 = bar;
    set.bar2 = bar;
}
}  // namespace

// The thickness the story's shear asks for: dreq = 6 V / (min(sqrt(fck), 8.4)
// phi_v) per unit width (a fifth with shear bars), t = (D/2 + cover + dreq) /
// target on the thickness step, within 200 mm (on the step), the maximum and
// half the story height.
bool CDgnCalc_KR_RCS_BaseWall_USD::Design_Thickness() {
    if (!settings_.thicknessDesign) return true;
    const INT_PTR n = input_.stories.GetSize();
    if (n == 0) return false;
    const double W = UnitLength(), step = settings_.thicknessStep;
    const double dmax = settings_.bars.IsEmpty() ? 0.0 : settings_.bars[settings_.bars.GetSize() - 1].dia;
    for (int pass = 0; pass < (n >= 2 ? 2 : 1); ++pass) {
        if (!AnalyzeForDesign() || !CheckStoriesShear(true, result_->stories3)) return false;
        for (INT_PTR i = 0; i < n; ++i) {
            DGNKR_URBW_STORY& s = input_.stories[i];
            double v = 0.0;
            for (int k = 0; k < 4; ++k) v = std::max(v, std::fabs(result_->stories3[i].sections[k].values64[2]));
            double dreq = Calc_Thickness_From_Shear(factors_.Shear(), fck_, 1.0, v / W);
            if (settings_.shearBarsOn) dreq /= 5.0;
            double t = GetMultiple((dmax / 2 + cover_ + dreq) / settings_.targetShear, step);
            if (settings_.maxThicknessOn) t = std::min(t, settings_.maxThickness);
            t = std::max(t, GetMultiple(200.0, step));
            t = std::min(t, s.value8 / 2.0);
            s.value16 = t;
        }
        Set_MaterialData();
    }
    return true;
}

// Shear-bar records: off; when shear bars may be designed, the first shear
// bar at the widest spacings of lists A (along) and B (across) within d / 2.
void CDgnCalc_KR_RCS_BaseWall_USD::Set_InitialShearBar() {
    for (INT_PTR i = 0; i < input_.stories.GetSize(); ++i)
        for (DGNKR_URBW_STORY_ITEM& item : input_.stories[i].items) {
            item.Initialize();
            if (!settings_.ties.IsEmpty()) Get_RebarInfo(item.bar, settings_.ties[0].name, 0.0);
            item.value1 = settings_.spacingsA.IsEmpty() ? 0.0 : static_cast<double>(settings_.spacingsA[0]);
            item.value2 = settings_.spacingsB.IsEmpty() ? 0.0 : static_cast<double>(settings_.spacingsB[0]);
        }
}

// The first bar at the first spacing of its list (A vertical, B horizontal),
// raised until its two faces carry the least steel; no additional sets.
void CDgnCalc_KR_RCS_BaseWall_USD::Set_InitialRebar() {
    if (settings_.bars.IsEmpty()) return;
    const double W = UnitLength();
    const CArray<CString> sizes = Names(settings_.bars);
    for (INT_PTR i = 0; i < input_.stories.GetSize(); ++i) {
        DGNKR_URBW_STORY& s = input_.stories[i];
        const double asMin = W * GetRhoMin(fy_, Code()) * s.value16;
        for (int b = 0; b < 6; ++b) {
            const std::vector<double> spaces = ToVector(b < 3 ? settings_.spacingsA : settings_.spacingsB);
            DGNRCS_REBAR bar;
            bar.Initialize();
            Get_RebarInfo(bar, settings_.bars[0].name, spaces.empty() ? 200.0 : spaces[0]);
            for (int32_t k = 0; k < settings_.iterationLimit && 2.0 * W * bar.area / bar.space <= asMin; ++k)
                if (!Get_Rebar_Next(bar, sizes, spaces, false)) break;
            s.bars[b].Initialize();
            TakeBar(s.bars[b].slabBars1, bar);
        }
    }
}

// One step of a block's continuing set through the bar and spacing lists.
bool CDgnCalc_KR_RCS_BaseWall_USD::NextBlockBars(DGNKR_URBW_REBAR& block, bool horizontal) {
    DGNRCS_REBAR bar = block.slabBars1.bar1;
    if (bar.name.IsEmpty() && !settings_.bars.IsEmpty()) Get_RebarInfo(bar, settings_.bars[0].name, 0.0);
    bar.space = block.slabBars1.space;
    if (!Get_Rebar_Next(bar, Names(settings_.bars), ToVector(horizontal ? settings_.spacingsB : settings_.spacingsA),
                        false))
        return false;
    TakeBar(block.slabBars1, bar);
    return true;
}

// Switches a record on, or steps its bar along the span, within d / 2.
bool CDgnCalc_KR_RCS_BaseWall_USD::NextShearBars(DGNKR_URBW_STORY_ITEM& item, double t, double d) {
    if (!settings_.shearBarsOn || settings_.ties.IsEmpty()) return false;
    std::vector<double> along;
    for (INT_PTR i = 0; i < settings_.spacingsA.GetSize(); ++i)
        if (settings_.spacingsA[i] <= d / 2.0 + kTol) along.push_back(settings_.spacingsA[i]);
    if (along.empty()) along.push_back(d / 2.0);
    if (!item.flag) {
        if (shearFromThickness_ && t < thresholdThickness_ - kTol) return false;
        item.flag = true;
        item.value1 = along[0];
        return true;
    }
    DGNRCS_REBAR bar = item.bar;
    bar.space = item.value1;
    if (!Get_Rebar_Next(bar, Names(settings_.ties), along, false)) return false;
    const double across = item.value2;
    item.bar = bar;
    item.value1 = bar.space;
    item.value2 = across;
    return true;
}

// Advances the bars of every section of the story beyond the moment target;
// false when one of them has no further step.
bool CDgnCalc_KR_RCS_BaseWall_USD::Redesign_StoryRebar(DGNKR_URBW_STORY& story, const DGNKR_URBW_RES_STORY& r,
                                                       bool first, bool last) {
    const double target = settings_.targetMoment;
    auto over = [&](int k) { return std::fabs(r.sections[k].values0[6]) > target; };
    bool ok = true;
    std::vector<int> blocks;
    if (over(0)) blocks.push_back(0);
    if (over(1)) blocks.push_back(1);
    if (over(5)) {
        if (IsMomentPatternNormal(r, true, first, last)) blocks.push_back(2);
        else blocks.push_back(std::fabs(r.sections[0].values0[0]) > std::fabs(r.sections[1].values0[0]) ? 0 : 1);
    }
    if (IsTwoWay()) {
        if (over(2)) blocks.push_back(3);
        if (over(3)) blocks.push_back(5);
        if (over(4)) blocks.push_back(4);
    }
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    for (int b : blocks) ok = NextBlockBars(story.bars[b], b >= 3) && ok;
    if (story.flag24) {
        for (int b : {1, 2}) story.bars[b] = story.bars[0];
        for (int b : {4, 5}) story.bars[b] = story.bars[3];
    }
    return ok;
}

bool CDgnCalc_KR_RCS_BaseWall_USD::Redesign_ShearBar() {
    bool ok = true;
    const double target = settings_.targetShear;
    for (INT_PTR i = 0; i < input_.stories.GetSize(); ++i) {
        DGNKR_URBW_STORY& s = input_.stories[i];
        const DGNKR_URBW_RES_STORY& r = result_->stories3[i];
        double dh = std::max(GetMaxBarDia(s.bars[3]), GetMaxBarDia(s.bars[5]));
        double dv = std::max(GetMaxBarDia(s.bars[0]), GetMaxBarDia(s.bars[1]));
        const double d = s.value16 - cover_ - dh - dv / 2.0;
        for (int k = 0; k < (IsTwoWay() ? 4 : 2); ++k)
            if (std::fabs(r.sections[k].values64[8]) > target) ok = NextShearBars(s.items[k], s.value16, d) && ok;
    }
    return ok;
}

bool CDgnCalc_KR_RCS_BaseWall_USD::HasFailureFlag() const {
    for (INT_PTR i = 0; i < result_->stories3.GetSize(); ++i)
        for (int k = 0; k < 6; ++k) {
            if (!IsTwoWay() && (k == 2 || k == 3 || k == 4)) continue;
            const DGNKR_URBW_RES_SECT& s = result_->stories3[i].sections[k];
            if (s.flag56 || s.flag136) return true;
        }
    return false;
}

// Thickens every story on any failure flag (and a story whose bars have no
// further step): false when the switch is off or a story met the maximum.
bool CDgnCalc_KR_RCS_BaseWall_USD::RaiseThickness(bool barPath) {
    if (!settings_.thicknessDesign) return false;
    bool result = true;
    const bool failed = HasFailureFlag();
    for (INT_PTR i = 0; i < input_.stories.GetSize(); ++i) {
        DGNKR_URBW_STORY& s = input_.stories[i];
        const DGNKR_URBW_RES_STORY& r = result_->stories3[i];
        bool stuck = false;
        if (barPath) {
            DGNKR_URBW_STORY copy = s;
            const INT_PTR n = input_.stories.GetSize();
            stuck =
                GetStoryMaxMomentRatio(r) > settings_.targetMoment && !Redesign_StoryRebar(copy, r, i == 0, i == n - 1);
        } else {
            double sr = 0.0;
            for (int k = 0; k < (IsTwoWay() ? 4 : 2); ++k) sr = std::max(sr, std::fabs(r.sections[k].values64[8]));
            stuck = sr > settings_.targetShear;
        }
        if (!stuck && !failed) continue;
        double t = s.value16 + settings_.thicknessStep;
        if (settings_.maxThicknessOn && t > settings_.maxThickness + kTol) {
            t = settings_.maxThickness;
            result = false;
        }
        if (std::fabs(t - s.value16) < kTol) result = false;
        s.value16 = t;
    }
    Set_MaterialData();
    return result;
}

double CDgnCalc_KR_RCS_BaseWall_USD::GetStoryMaxMomentRatio(const DGNKR_URBW_RES_STORY& r) const {
    double m = 0.0;
    for (int k : {0, 5, 1, 2, 4, 3})
        if (k == 0 || k == 5 || k == 1 || IsTwoWay()) m = std::max(m, std::fabs(r.sections[k].values0[6]));
    return m;
}

// The forces depend on the thicknesses and supports only: the model is solved
// again only after a thickness changed.
bool CDgnCalc_KR_RCS_BaseWall_USD::AnalyzeIfThicker() {
    std::vector<double> t;
    for (INT_PTR i = 0; i < input_.stories.GetSize(); ++i) t.push_back(input_.stories[i].value16);
    if (analysed_ && t == analysedThicknesses_) return true;
    if (!AnalyzeForDesign()) return false;
    analysed_ = true;
    analysedThicknesses_ = t;
    return true;
}

// Bars first, thickness when the bars run out; false when the moment check
// cannot run. `changed` reports a thickness raised.
bool CDgnCalc_KR_RCS_BaseWall_USD::DesignBars(bool& changed) {
    changed = false;
    for (int32_t pass = 0; pass < settings_.iterationLimit; ++pass) {
        if (!AnalyzeIfThicker()) return false;
        if (!CheckStoriesShear(true, result_->stories3) || !CheckStoriesMoment(result_->stories3)) return false;
        if (GetMaxShearRatio(result_->stories3, IsTwoWay()) > settings_.targetShear || HasFailureFlag()) {
            if (!Redesign_ShearBar() || HasFailureFlag()) {
                if (!RaiseThickness(false)) return true;
                changed = true;
            }
            continue;
        }
        if (GetMaxMomentRatio(result_->stories3, IsTwoWay()) <= settings_.targetMoment) return true;
        bool advanced = true;
        const INT_PTR n = input_.stories.GetSize();
        for (INT_PTR i = 0; i < n; ++i)
            if (GetStoryMaxMomentRatio(result_->stories3[i]) > settings_.targetMoment)
                advanced = Redesign_StoryRebar(input_.stories[i], result_->stories3[i], i == 0, i == n - 1) && advanced;
        Set_MaterialData();
        if (!advanced) {
            if (!RaiseThickness(true)) return true;
            changed = true;
        }
    }
    return true;
}

// The design may end: every ratio within its target, or no thickness left.
bool CDgnCalc_KR_RCS_BaseWall_USD::FinishDesignStep() {
    if (!AnalyzeIfThicker()) return true;
    if (!CheckStoriesMoment(result_->stories3) || !CheckStoriesShear(true, result_->stories3)) return true;
    return GetMaxMomentRatio(result_->stories3, IsTwoWay()) <= settings_.targetMoment &&
           GetMaxShearRatio(result_->stories3, IsTwoWay()) <= settings_.targetShear && !HasFailureFlag();
}

bool CDgnCalc_KR_RCS_BaseWall_USD::DGN_MEMBER(DGNKR_URBW& in, DGNKR_URBW_RES* res) {
    if (!res) return false;
    result_ = res;
    result_->Initialize();
    if (!IsSoundBaseWallInput(in)) return false;
    Load(in);
    Set_DesignData(106, CString(), 0);
    if (!IsSoundBaseWallDesign(settings_)) return false;
    // Crack control bounds the bar spacing in the strip and the plate alike.
    if (crack_) {
        DGNRCS_CRACK_RES crack;
        CalcCrackSpace(crack);
        if (crack.sAllow > kTol) {
            NarrowSpacings(settings_.spacingsA, crack.sAllow);
            NarrowSpacings(settings_.spacingsB, crack.sAllow);
        }
    }
    if (!CalcEarthPressure()) return false;
    analysed_ = false;
    if (!Design_Thickness()) return false;
    Set_InitialShearBar();
    Set_InitialRebar();
    Set_MaterialData();
    bool changed = true;
    for (int32_t cycle = 0; cycle < settings_.iterationLimit && changed; ++cycle) {
        if (!DesignBars(changed)) break;
        if (!changed && !FinishDesignStep()) changed = RaiseThickness(true);
    }
    // The full check of the arrangement to be written back.
    DGNKR_URBW trial = input_;
    result_->Initialize();
    Load(trial);
    if (!CalcEarthPressure() || !AnalyzeAndCheck()) return false;
    const bool passes = GetMaxMomentRatio(result_->stories3, IsTwoWay()) <= settings_.targetMoment + 1e-9 &&
                        GetMaxShearRatio(result_->stories3, IsTwoWay()) <= settings_.targetShear + 1e-9 &&
                        !HasFailureFlag();
    if (!passes) {
        AfxMessageBox(
            CString(u"Basement wall design: no thickness and bars within the lists and the thickness "
                    u"limit meet the target ratios; the input is left as it was and the result holds the "
                    u"check of the last arrangement."));
        return false;
    }
    for (INT_PTR i = 0; i < in.stories.GetSize() && i < input_.stories.GetSize(); ++i) {
        DGNKR_URBW_STORY& dst = in.stories[i];
        const DGNKR_URBW_STORY& src = input_.stories[i];
        dst.value16 = src.value16;
        dst.flag24 = src.flag24;
        for (int b = 0; b < 6; ++b) dst.bars[b] = src.bars[b];
        for (int k = 0; k < 4; ++k) dst.items[k] = src.items[k];
    }
    return true;
}
