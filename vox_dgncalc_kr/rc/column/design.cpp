// The column design: the design driver, the section sizing, the main-bar
// arrangement rules and the optimum bar-size search.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "host/calcbase/code_rules/rc_compression.h"
#include "host/calcbase/code_rules/rc_detailing.h"
#include "host/calcbase/code_rules/rc_walls.h"
#include "host/calcbase/settings/design_flag_saver.h"
#include "host/calcbase/code_rules/rc_editions.h"
#include "host/calcbase/settings/input_refusal.h"
#include "host/calcbase/code_rules/ratio.h"
#include "vox_dgncalc_kr/framework/input_limits.h"
#include "vox_dgncalc_kr/rc/column/column.h"

namespace rc = dgn::calcbase::rc;

namespace {
// Every count the design derives from a real, clamped far below INT_MAX (no
// column holds a million bars), so that the arithmetic on it (n + 1, 2 n)
// cannot overflow: a start from a force of 1e15 N asked for INT_MAX bars.
constexpr int32_t kMaxDerivedCount = 1000000;
int32_t ToCount(double v) noexcept { return std::clamp(rc::ToCount(v), -kMaxDerivedCount, kMaxDerivedCount); }
constexpr int32_t kMemberColumn = 103;
// No design proposes a side above the shared largest design section: without
// the user's limits a column that a magnifier or a load drives ever larger
// (an effective length factor of 10 000, a force of 1e12 kN) would grow step
// by step, and every trial would cost more, far past any column that can be
// built.
constexpr double kMaxDesignSide = vox::limits::kMaxDesignSection;

// The largest spacing of the list that is not above the limit, else the
// limit itself: a designed spacing never exceeds what the code allows.
double FitSpacing(double limit, const CArray<double>& list) {
    double best = -1.0;
    for (int64_t i = 0; i < list.GetSize(); ++i)
        if (list[i] <= limit + 1e-7 && list[i] > best) best = list[i];
    return best > 0.0 ? std::min(best, limit) : limit;
}

// Bars of centre distance `spacing` that fit on half a circle of diameter
// `diameter` (the chord of each gap is the spacing); 0 when none fits.
int32_t HalfCircleBarCount(double spacing, double diameter) {
    const double arg = spacing / diameter;
    return arg > 0.0 && arg < 1.0 ? ToCount(std::floor(std::numbers::pi / (2.0 * std::asin(arg)))) : 0;
}
}  // namespace

double CDgnCalc_KR_RCS_Column_USD::PMRatioOfTrial() const {
    const auto& v = res_->strength1.values;
    return std::max({static_cast<double>(v[14]), static_cast<double>(v[15]), static_cast<double>(v[16]),
                     static_cast<double>(v[17])});
}

bool CDgnCalc_KR_RCS_Column_USD::IsOverMaxBarRatio() {
    double limit = res_->mainBarRatioLimits[1];
    if (ds_.userRhoMaxOn)
        limit = std::max(static_cast<double>(res_->mainBarRatioLimits[0]), std::min(ds_.userRhoMax, limit));
    return res_->mainBarRatio[0] > limit;
}

bool CDgnCalc_KR_RCS_Column_USD::IsMagnifierExceeded() {
    const rc::Edition e = rc::EditionOf(codeId_);
    if (e != rc::Edition::KCI2012 && e != rc::Edition::KDS2016 && e != rc::Edition::KDS2021) return false;
    return !res_->magX.withinLimit || !res_->magY.withinLimit;
}

bool CDgnCalc_KR_RCS_Column_USD::IsShearSectionExceeded() {
    const double vcx = res_->shearX[0], vcy = res_->shearY[0];
    if (shapeCode_ == 0) return std::fabs(Vux) > 5.0 * vcx || std::fabs(Vuy) > 5.0 * vcy;
    return Vu > 5.0 * vcx || Vu > 5.0 * vcy;
}

// ---- geometry of the bar arrangements -------------------------------------------------

int32_t CDgnCalc_KR_RCS_Column_USD::GetMaxBarCountOnLength(double length, const CString& name) {
    if (!(length > 0.0)) return 2;
    const double d = CDgnRebarTool::Get_RebarDia(name);
    if (!(d > 0.0)) return 2;
    const double g = Get_ClearRebarGap_Column(codeId_, d), s = GetSpliceRatio_Column(spliceType_);
    // The smallest n with n d (1 + s) + (n - 1) g > L + d.
    const int32_t n = ToCount(std::floor((length + d + g) / (d * (1.0 + s) + g))) + 1;
    int32_t ans = std::max(n - 1, 2);
    if (shapeCode_ == 1 && ans % 2 != 0) --ans;
    return std::max(ans, 2);
}

double CDgnCalc_KR_RCS_Column_USD::GetLengthForBarCount(int32_t n, double d, double g) {
    const int32_t m = std::max(shapeCode_ == 1 ? n : n / 2, 2);
    const double len = (1.0 + GetSpliceRatio_Column(spliceType_)) * m * d + (m - 1) * g;
    return shapeCode_ == 1 ? len / std::numbers::pi : len;
}

double CDgnCalc_KR_RCS_Column_USD::GetRequiredLength(int32_t n, double g, double d, double f) {
    return (n - 1) * g + 2.0 * cover_ + n * d * f - d;
}

bool CDgnCalc_KR_RCS_Column_USD::ArrangeRectBars(double g, double d, double f, int32_t& total, int32_t& nB, int32_t& nH,
                                                 double& needB, double& needH) {
    const int32_t t = std::max(total, 4);
    if (in_.asWall) {
        nB = 2;
        nH = (t + 1) / 2;
    } else if (t % 4 == 0) {
        nB = nH = t / 4 + 1;
    } else if (std::fabs(Mux) >= std::fabs(Muy)) {
        nB = (t + 3) / 4 + 1;
        nH = t / 4 + 1;
    } else {
        nB = t / 4 + 1;
        nH = (t + 3) / 4 + 1;
    }
    needB = GetRequiredLength(nB, g, d, f);
    needH = GetRequiredLength(nH, g, d, f);
    for (int guard = 0; needB > b_ && nB >= 3 && guard < 10000; ++guard) {
        --nB;
        if (h_ >= nH * g + 2 * cover_ + (nH + 1) * d * f - d) ++nH;
        needB = GetRequiredLength(nB, g, d, f);
        needH = GetRequiredLength(nH, g, d, f);
    }
    for (int guard = 0; needH > h_ && nH >= 3 && guard < 10000; ++guard) {
        --nH;
        if (!in_.asWall && b_ >= nB * g + 2 * cover_ + (nB + 1) * d * f - d) ++nB;
        needB = GetRequiredLength(nB, g, d, f);
        needH = GetRequiredLength(nH, g, d, f);
    }
    total = 2 * (nB + nH) - 4;
    return total >= 4 && nB >= 2 && nH >= 2;
}

bool CDgnCalc_KR_RCS_Column_USD::IsSpaceByMatlRequired() {
    bool applies = false, narrowest = false;
    CheckCodeForSpaceByMatl(codeId_, fy_, applies, narrowest);
    return applies && narrowest;
}

void CDgnCalc_KR_RCS_Column_USD::ReduceBarsForSpaceByMatl(DGNKR_URCO_MAINBAR& e) {
    if (!in_.switches.sw[dgn_switch::kColumnSpacingByMatl] || in_.asWall || !IsSpaceByMatlRequired()) return;
    for (int32_t it = 0; it <= ds_.iterationLimit; ++it) {
        CArray<DGNKR_URCO_MAINBAR> one;
        one.Add(e);
        DGNKR_URCO_RES_CHECK scratch[4];
        if (!CheckBarSpaceByMatl(one, scratch)) return;
        const bool xOk = scratch[0].ok && scratch[2].ok, yOk = scratch[1].ok && scratch[3].ok;
        if (xOk && yOk) return;
        if (shapeCode_ == 0) {
            if (e.count1 >= 5) {
                if (!xOk) e.count1 = e.count1 - 2;
                if (!yOk && e.count2 > 2) {
                    e.count2 = e.count2 - 1;
                    e.count1 = e.count1 - 2;
                }
            } else {
                e.count1 = 4;
                return;
            }
        } else {
            if (e.count1 >= 7) e.count1 = e.count1 - 2;
            else {
                e.count1 = 6;
                return;
            }
        }
    }
}

bool CDgnCalc_KR_RCS_Column_USD::ApplyMainBar(DGNKR_URCO_MAINBAR& e) {
    const double keep = e.bar.space;
    if (!Get_RebarInfo(e.bar, e.bar.name, keep)) return false;
    const double c = mainBars_.IsEmpty() ? static_cast<double>(e.cover) : static_cast<double>(mainBars_[0].cover);
    e.cover = c;
    e.bar.dist = c;
    e.hasBar2 = false;
    mainBars_.RemoveAll();
    mainBars_.Add(e);
    firstBar_ = e;
    chosenCount_ = e.count1;
    chosenPerFace_ = e.count2;
    chosenName_ = e.bar.name;
    chosenArea_ = e.count1 * e.bar.area;
    in_.mainBars = mainBars_;
    return true;
}

// ---- the first arrangements --------------------------------------------------------------

// A starting count the layouts can take: even and at least 4 on a
// rectangle, at least 6 on a circle, never below the count asked for.
int32_t CDgnCalc_KR_RCS_Column_USD::RoundedStartBarCount(int32_t n) const {
    int32_t allowed = n;
    if (shapeCode_ == 0) {
        if (allowed <= 4) allowed = 4;
        if (allowed % 2 != 0) --allowed;
    } else if (allowed <= 6) {
        allowed = 6;
    }
    if (allowed < n) allowed += 2;
    return allowed;
}

// n bars of diameter d with clear gap g and cover c laid out on the section:
// the rectangle's faces, or the circle as far as its perimeter holds them.
void CDgnCalc_KR_RCS_Column_USD::ArrangeStartBars(DGNKR_URCO_MAINBAR& e, int32_t n, double g, double d, double c) {
    const double s = GetSpliceRatio_Column(spliceType_);
    if (shapeCode_ == 0) {
        int32_t t = n, nB = 2, nH = 2;
        double nb, nh;
        ArrangeRectBars(g, d, 1.0 + s, t, nB, nH, nb, nh);
        e.count1 = t;
        e.count2 = nH;
    } else {
        e.count1 = std::max(6, std::min(2 * HalfCircleBarCount(d * (1.0 + s) + g, b_ - 2 * c), n));
        e.count2 = 2;
    }
}

void CDgnCalc_KR_RCS_Column_USD::SetInitDataRebar() {
    const DgnDesignBarSize& first = ds_.mainBars[0];
    const double d = first.dia, ab = CDgnRebarTool::Get_RebarArea(first.name);
    const double g = GetClearRebarSpaceForColumn(codeId_, d, 0, true);
    double rho = ds_.start2Percent ? 0.02 : 0.01;
    if (in_.asWall) rho = rc::WallLowShearVerticalMinimum(codeId_, fyt_, d);
    if (piloti_) rho = 0.015;
    const double area = Pu > 0.0 ? Ag * rho : std::fabs(Pu / allowPM_) / (0.8 * fy_);
    int32_t n = ToCount(area / ab) + 1;
    if (piloti_ && n <= 8) n = 8;
    DGNKR_URCO_MAINBAR e = mainBars_.IsEmpty() ? DGNKR_URCO_MAINBAR{} : mainBars_[0];
    e.bar.name = first.name;
    e.hasBar2 = false;
    DGNKR_URCO_MAINBAR big = e;
    const double c = e.cover;
    if (shapeCode_ == 0) {
        const int32_t nB = GetMaxBarCountOnLength(b_ - 2 * c, first.name);
        const int32_t nH = GetMaxBarCountOnLength(h_ - 2 * c, first.name);
        big.count1 = 2 * nH + (nB > 2 ? 2 * nB - 4 : 0);
        big.count2 = nH;
    } else {
        big.count1 = GetMaxBarCountOnLength(std::numbers::pi * (b_ - 2 * c), first.name);
        big.count2 = 2;
    }
    ReduceBarsForSpaceByMatl(big);
    n = std::min(n, static_cast<int32_t>(big.count1));
    n = RoundedStartBarCount(n);
    ArrangeStartBars(e, n, g, d, c);
    ReduceBarsForSpaceByMatl(e);
    ApplyMainBar(e);
    workBar_ = firstBar_;
}

void CDgnCalc_KR_RCS_Column_USD::ResetMainBarByMinRatio() {
    const DgnDesignBarSize& first = ds_.mainBars[0];
    const double d = first.dia, ab = CDgnRebarTool::Get_RebarArea(first.name);
    const double g = GetClearRebarSpaceForColumn(codeId_, d, 0, true);
    const double area = Pu > 0.0 ? Ag * rhoMin_ : std::fabs(Pu / allowPM_) / (0.8 * fy_);
    int32_t n = ToCount(std::ceil(area / ab));
    n = RoundedStartBarCount(n);
    if (rhoMin_ > dgn::calcbase::SafeDivide(n * ab, Ag)) n += shapeCode_ == 0 ? 2 : 1;
    DGNKR_URCO_MAINBAR e = mainBars_.IsEmpty() ? DGNKR_URCO_MAINBAR{} : mainBars_[0];
    e.bar.name = first.name;
    ArrangeStartBars(e, n, g, d, e.cover);
    ApplyMainBar(e);
    workBar_ = firstBar_;
}

// ---- stepping the bars ---------------------------------------------------------------------

bool CDgnCalc_KR_RCS_Column_USD::IncreaseMainBar() {
    const int32_t t = workBar_.count1 + barIncrement_;
    if (shapeCode_ == 0) return IncreaseMainBar_Rect(t, 0);
    if (shapeCode_ == 1) return IncreaseMainBar_Circle(t, 0);
    return true;
}

namespace {
int32_t CandidateIndex(const DgnColumnDesignSettings& ds, const CString& name) {
    for (int64_t i = 0; i < ds.mainBars.GetSize(); ++i)
        if (ds.mainBars[i].name.CompareNoCase(name) == 0) return static_cast<int32_t>(i);
    return -1;
}
}  // namespace

bool CDgnCalc_KR_RCS_Column_USD::IncreaseMainBar_Rect(int32_t total, int32_t depth) {
    DGNKR_URCO_MAINBAR& e = workBar_;
    const double ab = e.bar.area;
    const int32_t nH0 = e.count2;
    int32_t nB = total >= 2 * nH0 ? (total - 2 * nH0) / 2 + 2 : 2;
    int32_t nBmax = in_.asWall ? 2 : GetMaxBarCountOnLength(b_ - 2 * e.cover, e.bar.name);
    int32_t nHmax = GetMaxBarCountOnLength(h_ - 2 * e.cover, e.bar.name);
    DGNKR_URCO_MAINBAR big = e;
    big.count1 = 2 * nHmax + (nBmax > 2 ? 2 * nBmax - 4 : 0);
    big.count2 = nHmax;
    ReduceBarsForSpaceByMatl(big);
    nHmax = big.count2;
    nBmax = big.count1 >= 2 * nHmax ? (big.count1 - 2 * nHmax) / 2 + 2 : 2;
    int32_t nH = nH0;
    bool answer;
    if (std::fabs(Mux) > std::fabs(Muy)) {
        ++nB;
        answer = nB <= nBmax;
        if (!answer) {
            nH = nH0 + 1;
            answer = nH <= nHmax;
        }
    } else {
        nH = nH0 + 1;
        answer = nH <= nHmax;
        if (!answer) {
            ++nB;
            answer = nB <= nBmax;
        }
    }
    const int32_t nB2 = std::min(nB, nBmax), nH2 = std::min(nH, nHmax);
    const int32_t t = 2 * nH2 + (nB2 > 2 ? 2 * nB2 - 4 : 0);
    // The ratio test sees the bars the step adds.
    if (t * ab / Ag > rhoMax_) return false;
    if (t == e.count1 && !(nB2 == nBmax && nH2 == nHmax)) return false;
    e.count1 = t;
    e.count2 = nH2;
    ApplyMainBar(e);
    workBar_ = firstBar_;
    if (nB2 == nBmax && nH2 == nHmax) {
        const int32_t k = CandidateIndex(ds_, workBar_.bar.name);
        if (k < 0 || k + 1 >= ds_.mainBars.GetSize() || depth > ds_.mainBars.GetSize()) return false;
        const double area = t * ab;
        DGNKR_URCO_MAINBAR next = workBar_;
        next.bar.name = ds_.mainBars[k + 1].name;
        const double ab2 = CDgnRebarTool::Get_RebarArea(next.bar.name);
        if (!(ab2 > 0.0)) return false;
        const DGNKR_URCO_MAINBAR before = workBar_;
        workBar_ = next;
        workBar_.bar.area = ab2;
        const int32_t t2 = 2 * (ToCount(area / ab2) / 2);  // the even count at or below
        if (IncreaseMainBar_Rect(std::max(t2, 4), depth + 1)) return true;
        workBar_ = before;
        ApplyMainBar(workBar_);
        workBar_ = firstBar_;
        return answer;
    }
    return answer;
}

bool CDgnCalc_KR_RCS_Column_USD::IncreaseMainBar_Circle(int32_t total, int32_t depth) {
    DGNKR_URCO_MAINBAR& e = workBar_;
    const double ab = e.bar.area;
    DGNKR_URCO_MAINBAR big = e;
    big.count1 = GetMaxBarCountOnLength(std::numbers::pi * (b_ - 2 * e.cover), e.bar.name);
    big.count2 = 2;
    ReduceBarsForSpaceByMatl(big);
    const int32_t nmax = big.count1;
    const bool answer = total <= nmax;
    const int32_t t = std::max(6, std::min(total, nmax));
    if (t * ab / Ag > rhoMax_) return false;
    if (t == e.count1 && t != nmax) return false;
    e.count1 = t;
    e.count2 = 2;
    ApplyMainBar(e);
    workBar_ = firstBar_;
    if (t == nmax) {
        const int32_t k = CandidateIndex(ds_, workBar_.bar.name);
        if (k < 0 || k + 1 >= ds_.mainBars.GetSize() || depth > ds_.mainBars.GetSize()) return false;
        const double area = t * ab;
        const DGNKR_URCO_MAINBAR before = workBar_;
        workBar_.bar.name = ds_.mainBars[k + 1].name;
        const double ab2 = CDgnRebarTool::Get_RebarArea(workBar_.bar.name);
        if (!(ab2 > 0.0)) {
            workBar_ = before;
            return false;
        }
        workBar_.bar.area = ab2;
        if (IncreaseMainBar_Circle(ToCount(std::floor(area / ab2)), depth + 1)) return true;
        workBar_ = before;
        ApplyMainBar(workBar_);
        workBar_ = firstBar_;
        return answer;
    }
    return answer;
}

// ---- section sizing ---------------------------------------------------------------------------

void CDgnCalc_KR_RCS_Column_USD::SetInitDataSection() {
    if (!ds_.resize) return;
    const DgnDesignBarSize& first = ds_.mainBars[0];
    const double d = first.dia, ab = CDgnRebarTool::Get_RebarArea(first.name);
    const double g = GetClearRebarSpaceForColumn(codeId_, d, 0, true);
    const double p = Pu / allowPM_;
    const bool rect = shapeCode_ == 0;
    auto allowedCount = [&](int32_t n) {
        int32_t a = n;
        if (rect) {
            if (a <= 4) a = 4;
            if (a % 2 != 0) --a;
        } else if (a <= 6) {
            a = 6;
        }
        if (a < n) a += 2;
        return a;
    };
    double s = 0.0, byStrength = 0.0;
    if (Pu > 0.0) {
        const double rho = ds_.start2Percent ? 0.02 : 0.01;
        const double phi = Get_PhiCompression();
        const double areq = phi * p / ((1.0 - rho) * 0.68 * fc_ + rho * fy_);
        s = rect ? std::sqrt(areq) : std::sqrt(4.0 * areq / std::numbers::pi);
        byStrength = s;
        const int32_t n = allowedCount(ToCount(areq * rho / ab) + 1);
        s = std::max(s, GetLengthForBarCount(n, d, g));
    } else {
        const double t = Is2007Group() ? 0.85 : 0.0;
        const int32_t n = allowedCount(ToCount(std::fabs(p) * t / (0.8 * fy_) / ab) + 1);
        s = GetLengthForBarCount(n, d, g);
    }
    if (piloti_ && s <= 300.0) s = 300.0;
    const double c = workBar_.cover > 0.0 ? static_cast<double>(workBar_.cover)
                                          : (mainBars_.IsEmpty() ? 0.0 : static_cast<double>(mainBars_[0].cover));
    const double size = GetMultiple(s + 2.0 * c, sizeStep_);
    strengthSide_ = byStrength > 0.0 ? GetMultiple(byStrength + 2.0 * c, sizeStep_) : 0.0;
    double nb = size, nh = size;
    if (ds_.widthLimit && nb > ds_.maxWidth) nb = ds_.maxWidth;
    if (ds_.depthLimit && nh > ds_.maxDepth) nh = ds_.maxDepth;
    nb = std::min(nb, kMaxDesignSide);
    nh = std::min(nh, kMaxDesignSide);
    if (ds_.widthFixed) nb = in_.dimA;
    if (ds_.depthFixed && rect) nh = in_.dimB;
    if (!rect) nh = nb;
    b_ = nb;
    h_ = nh;
    in_.dimA = b_;
    in_.dimB = h_;
    if (ds_.square) in_.dimA = in_.dimB = std::max(b_, h_);
    startSide_ = std::max<double>(in_.dimA, in_.dimB);
}

bool CDgnCalc_KR_RCS_Column_USD::IncreaseSection() {
    if (!ds_.resize || in_.forces.IsEmpty()) return false;
    const double keepB = in_.dimA, keepH = in_.dimB;
    const double mx = std::fabs(in_.forces[0].mux), my = std::fabs(in_.forces[0].muy);
    const bool zx = mx < 1e-7, zy = my < 1e-7;
    const double st = sizeStep_;
    double nb = b_, nh = h_;
    bool answer = true;
    if (zx && zy) {
        nb += st;
        nh += st;
    } else if (!zx && !zy) {
        if (my > mx) {
            nb += 2 * st;
            nh += st;
        } else {
            nb += st;
            nh += 2 * st;
        }
    } else if (shapeCode_ != 0) {
        nb = nh = nb + st;
        if (ds_.widthLimit && nb > ds_.maxWidth) return false;
    } else if (zx) {
        nb += st;
        if (ds_.widthLimit && nb > ds_.maxWidth) nh += st;
    } else {
        nh += st;
        if (ds_.depthLimit && nh > ds_.maxDepth) nb += st;
    }
    if (ds_.widthLimit && nb > ds_.maxWidth) {
        if (ds_.depthLimit && nh > ds_.maxDepth) answer = false;
        nb = ds_.maxWidth;
    }
    if (ds_.depthLimit && nh > ds_.maxDepth) nh = ds_.maxDepth;
    if (shapeCode_ != 0) nh = nb;
    in_.dimA = GetMultiple(nb, st);
    in_.dimB = GetMultiple(nh, st);
    if (ds_.widthFixed && ds_.depthFixed) {
        in_.dimA = keepB;
        in_.dimB = keepH;
        return false;
    }
    if (ds_.widthFixed) {
        in_.dimA = keepB;
        if (ds_.depthLimit && !(in_.dimB < ds_.maxDepth - 1e-7)) {
            h_ = ds_.maxDepth;
            answer = false;
        }
    } else if (ds_.depthFixed) {
        in_.dimB = keepH;
        if (ds_.widthLimit && !(in_.dimA < ds_.maxWidth - 1e-7)) {
            b_ = ds_.maxWidth;
            answer = false;
        }
    }
    if (ds_.square) {
        double m = std::max<double>(in_.dimA, in_.dimB);
        if (ds_.widthLimit) m = std::min(m, ds_.maxWidth);
        if (ds_.depthLimit) m = std::min(m, ds_.maxDepth);
        in_.dimA = in_.dimB = m;
    }
    // A section that did not grow is no step, nor one beyond the largest
    // side a design proposes.
    if (in_.dimA <= keepB + 1e-7 && in_.dimB <= keepH + 1e-7) return false;
    if (std::max<double>(in_.dimA, in_.dimB) > kMaxDesignSide) {
        in_.dimA = keepB;
        in_.dimB = keepH;
        return false;
    }
    b_ = in_.dimA;
    h_ = shapeCode_ == 0 ? static_cast<double>(in_.dimB) : static_cast<double>(in_.dimA);
    Ag = Calc_Ag();
    return answer;
}

// ---- the loops ---------------------------------------------------------------------------------

bool CDgnCalc_KR_RCS_Column_USD::DesignMainBar() {
    Set_DesignData(kMemberColumn, CString(), 0);
    bool enlarged = false;
    int32_t count = 0;
    InitWorkData();
    if (!SetSectionData(in_)) return false;
    for (int32_t guard = 0; guard < 4 * ds_.iterationLimit + 8; ++guard) {
        if (in_.forces.IsEmpty() || in_.factors.IsEmpty()) return false;
        SetLoadCase(in_.forces[0], in_.factors[0]);
        if (!ApplyMainBar(workBar_)) return enlarged;
        workBar_ = firstBar_;
        SetMainBarLayout(firstBar_);
        if (!SpendTrial()) return enlarged;
        CheckSlenderness();
        ANALYSIS_RCCOLM_ROTA();
        bool counted = true;
        if (IsOverMaxBarRatio() || IsMagnifierExceeded()) {
            if (IncreaseSection()) {
                ResetMainBarByMinRatio();
                enlarged = true;
            } else if (IncreaseMainBar()) {
                counted = false;
            } else {
                return enlarged;
            }
        } else {
            if (allowPM_ > PMRatioOfTrial()) return enlarged;
            if (!IncreaseMainBar()) {
                if (!IncreaseSection()) return enlarged;
                ResetMainBarByMinRatio();
                enlarged = true;
            }
        }
        if (counted && count++ > ds_.iterationLimit) return enlarged;
        InitWorkData();
        if (!SetSectionData(in_)) return false;
    }
    return enlarged;
}

bool CDgnCalc_KR_RCS_Column_USD::DesignColumn() {
    SetInitDataSection();
    // The first tie: the largest spacing the detailing allows, on the list.
    InitWorkData();
    if (!SetSectionData(in_)) return false;
    if (!SetLoadCase(in_.forces[0], in_.factors[0])) return false;
    double basic, s0, capL, capP;
    const double sMax = (kind_ >= 1 && kind_ <= 6) ? Calc_TieSpaceMax(basic, s0, capL, capP) : 0.0;
    double s = FitSpacing(sMax, ds_.tieSpacings);
    const bool byMatl = in_.switches.sw[dgn_switch::kColumnSpacingByMatl] && IsSpaceByMatlRequired();
    if (byMatl) s = std::min(s, ds_.tieSpacings[ds_.tieSpacings.GetSize() - 1]);
    if (!Get_RebarInfo(in_.ties.tie1, ds_.ties[0].name, s)) return false;
    in_.ties.tie2 = in_.ties.tie1;
    if (byMatl) {
        in_.crossTie.present = false;
        in_.ties.legs1 = in_.ties.legs2 = 2;
    }
    SetInitDataRebar();
    CArray<CString> tieNames;
    for (int64_t i = 0; i < ds_.ties.GetSize(); ++i) tieNames.Add(ds_.ties[i].name);
    std::vector<double> tieSpaces;
    for (int64_t i = 0; i < ds_.tieSpacings.GetSize(); ++i) tieSpaces.push_back(ds_.tieSpacings[i]);
    bool stop = false;
    for (int32_t pass = 0; !stop; ++pass) {
        bool tieEnlarged = false;
        const bool barEnlarged = DesignMainBar();
        if (!barEnlarged) {
            Set_DesignData(kMemberColumn, in_.ties.tie1.name, 0);
            for (int32_t step = 0; step <= ds_.iterationLimit && SpendTrial(); ++step) {
                SetMaterialStrength(in_);
                tieArea_ = in_.ties.tie1.area;
                tieDia_ = in_.ties.tie1.dia;
                CheckShear();
                if (ds_.targetShear > res_->shearSummary[2]) break;
                if (IsShearSectionExceeded()) {
                    if (!IncreaseSection()) break;
                    tieEnlarged = true;
                    continue;
                }
                if (!Get_Rebar_Next(in_.ties.tie1, tieNames, tieSpaces, false)) {
                    if (!in_.barSearchFlag) break;
                    if (!IncreaseSection()) break;
                    tieEnlarged = true;
                }
                in_.ties.tie2 = in_.ties.tie1;
                InitWorkData();
                if (!SetSectionData(in_)) {
                    stop = true;
                    break;
                }
                SetLoadCase(in_.forces[0], in_.factors[0]);
                SetMainBarLayout(firstBar_);
                RC_COLM_Rebar(false);
                CheckSlenderness();
                ANALYSIS_RCCOLM_ROTA();
            }
            if (tieEnlarged) {
                Set_DesignData(kMemberColumn, CString(), 0);
                InitWorkData();
                if (SetSectionData(in_)) {
                    SetLoadCase(in_.forces[0], in_.factors[0]);
                    ResetMainBarByMinRatio();
                }
            }
        }
        if (stop || trials_ >= kMaxDesignTrials) break;
        if (!(barEnlarged || tieEnlarged) || pass + 1 > ds_.iterationLimit) break;
    }
    return DesignFinalCheck();
}

double CDgnCalc_KR_RCS_Column_USD::FinalTieSpacing() {
    double s = std::min(static_cast<double>(res_->shearSummary[4]), static_cast<double>(res_->shearDetail[7]));
    if (!(s > 0.0)) s = std::max<double>(res_->shearSummary[5], 0.0);
    s = FitSpacing(s, ds_.tieSpacings);
    return s;
}

bool CDgnCalc_KR_RCS_Column_USD::DesignFinalCheck() {
    if (in_.mainBars.IsEmpty()) return false;
    DGNKR_URCO_MAINBAR& e = in_.mainBars[0];
    if (!chosenName_.IsEmpty()) Get_RebarInfo(e.bar, chosenName_, 0.0);
    e.count1 = chosenCount_;
    e.count2 = chosenPerFace_;
    // The spacing the last shear check asked for, on the list and within the
    // code's limit.
    double s = FinalTieSpacing();
    if (in_.switches.sw[dgn_switch::kColumnSpacingByMatl])
        s = std::min({s, static_cast<double>(in_.ties.tie1.space), static_cast<double>(in_.ties.tie2.space)});
    if (s > 0.0) {
        in_.ties.tie1.space = s;
        in_.ties.tie2.space = s;
    }
    InitWorkData();
    if (!SetSectionData(in_)) return false;
    if (!SetLoadCase(in_.forces[0], in_.factors[0])) return false;
    res_->Initialize();
    MakeGoverningForceRecord();
    CheckSlenderness();
    ANALYSIS_RCCOLM_ROTA();
    tieSpacing_ = in_.ties.tie1.space;
    CheckShear();
    CheckBarSpaceByMatl(mainBars_, res_->checks);
    if (seismic_) {
        CheckSeismicDimension();
        CheckConfinement();
    }
    CheckPiloti(in_);
    return true;
}

void CDgnCalc_KR_RCS_Column_USD::MakeGoverningForceRecord() {
    res_->govPM = govIdx_[0];
    res_->govVX = govIdx_[1];
    res_->govVY = govIdx_[2];
    res_->govForce = in_.forces[0];
    res_->govFactor = in_.factors[0];
}

void CDgnCalc_KR_RCS_Column_USD::ApplyChosenBar(DGNKR_URCO& t) {
    t.dimA = b_;
    t.dimB = h_;
    t.mainBars.RemoveAll();
    t.mainBars.SetSize(4);
    DGNKR_URCO_MAINBAR& e = t.mainBars[0];
    e.count1 = chosenCount_;
    e.count2 = chosenPerFace_;
    if (!chosenName_.IsEmpty()) {
        Get_RebarInfo(e.bar, chosenName_, 0.0);
        e.cover = cover_;
        e.bar.dist = cover_;
    }
    e.hasBar2 = false;
    e.bar2.name.Empty();
    // The ties chosen, and nothing else of the caller's tie records.
    auto chosenTie = [](DGNRCS_REBAR& to, const DGNRCS_REBAR& from) {
        to.name = from.name;
        to.dia = from.dia;
        to.area = from.area;
        to.space = from.space;
    };
    chosenTie(t.ties.tie1, in_.ties.tie1);
    chosenTie(t.ties.tie2, in_.ties.tie2);
    t.ties.sameTies = true;
    t.crossTie.present = in_.crossTie.present;
    t.ties.legs1 = in_.ties.legs1;
    t.ties.legs2 = in_.ties.legs2;
}

// The candidate lists the design steps through: none empty, every bar known
// to the bar table, every spacing a length.
bool CDgnCalc_KR_RCS_Column_USD::SoundDesignLists() const {
    using dgn::calcbase::Refuse;
    if (ds_.mainBars.IsEmpty() || ds_.ties.IsEmpty() || ds_.tieSpacings.IsEmpty())
        return Refuse("a design list (main bars, ties or tie spacings) is empty");
    for (int64_t i = 0; i < ds_.mainBars.GetSize(); ++i)
        if (!(CDgnRebarTool::Get_RebarArea(ds_.mainBars[i].name) > 0.0))
            return Refuse("a main bar of the design list is not in the bar table");
    for (int64_t i = 0; i < ds_.ties.GetSize(); ++i)
        if (!(CDgnRebarTool::Get_RebarArea(ds_.ties[i].name) > 0.0))
            return Refuse("a tie of the design list is not in the bar table");
    for (int64_t i = 0; i < ds_.tieSpacings.GetSize(); ++i)
        if (!vox::limits::Within("tie spacing of the design list (mm)", ds_.tieSpacings[i], 1.0,
                                 vox::limits::kMaxLength))
            return false;
    return true;
}

bool CDgnCalc_KR_RCS_Column_USD::DGN_MEMBER(DGNKR_URCO& input, DGNKR_URCO_RES* result) {
    if (!result) return false;
    CDesignFlagSaver keepMode(GetDesignModeFlag());
    SetDesignMode(true);
    res_ = result;
    ResetResult();
    const DGNKR_URCO entry = input;
    startSide_ = strengthSide_ = 0.0;
    in_ = input;
    if (!ValidateInput(in_)) return false;
    // Without an edition there is no strength reduction factor to design to.
    if (!rc::IsKnownCode(in_.option.codes[kOptionRC].id))
        return dgn::calcbase::RefuseId("RC design code", in_.option.codes[kOptionRC].id);
    Set_Option(in_.option, 0);
    Set_Preference(in_.preference);
    // The trials look their bars up in the same table as the final check.
    AssignOptionRebarData();
    Set_DesignData(kMemberColumn, CString(), 0);
    ds_ = hasOverride_ ? settingsOverride_ : DgnColumnDesignSettings::Read(&in_.option, &in_.preference);
    if (!SoundDesignLists()) return false;
    // Bars given by positions stand at fixed points of the given section with
    // their own bar: a resized section would leave them outside the concrete
    // (or behind too little cover) and lower the steel ratio of bars the
    // design cannot add to. The section stays; the design sets the ties.
    if (in_.barLayout.usePositions) ds_.resize = false;
    ds_.iterationLimit = std::clamp(ds_.iterationLimit, 1, 1000);
    if (!std::isfinite(ds_.sizeStep) || ds_.sizeStep < 1.0) ds_.sizeStep = 50.0;
    InitWorkData();
    if (!SetSectionData(in_)) return false;
    DGNKR_URCO_FORCE gov;
    DGNKR_URCO_FACTOR fac;
    if (!SelectGoverningLoadComb(gov, fac)) return false;
    govIdx_[0] = res_->govPM;
    govIdx_[1] = res_->govVX;
    govIdx_[2] = res_->govVY;
    // The comparison is done: entry 0 holds the governing case from here on.
    if (in_.allForces) in_.forces[0].samePu = true;  // the compared cases' shears took Pu
    in_.allForces = false;
    if (!SetLoadCase(in_.forces[0], in_.factors[0])) return false;
    barIncrement_ = 2;
    sizeStep_ = ds_.sizeStep;
    allowPM_ = Pu > 0.0 ? ds_.targetPMCompression : ds_.targetPMTension;
    if (!(allowPM_ > 0.0)) allowPM_ = 1.0;
    workBar_ = in_.mainBars[0];
    chosenName_ = workBar_.bar.name;
    chosenCount_ = workBar_.count1;
    chosenPerFace_ = workBar_.count2;
    if (!ds_.start2Percent && ds_.allSizes) {
        DesignOptimumMainBar();
        DGNKR_URCO_MAINBAR& e = in_.mainBars[0];
        Get_RebarInfo(e.bar, chosenName_, 0.0);
        e.count1 = chosenCount_;
        e.count2 = chosenPerFace_;
        InitWorkData();
        if (SetSectionData(in_) && SetLoadCase(in_.forces[0], in_.factors[0])) {
            tieSpacing_ = 0.0;
            CheckShear();
            const double s = FinalTieSpacing();
            if (s > 0.0) in_.ties.tie1.space = in_.ties.tie2.space = s;
        }
        DesignFinalCheck();
    } else {
        DesignColumn();
    }
    ApplyChosenBar(input);
    // The result is the check of what the caller gets back, so that a check
    // of the written-back input reproduces it.
    meshedInDesign_ = true;
    CHK_MEMBER(input, res_);
    meshedInDesign_ = false;
    if (stepBackTrial_) return true;
    StepBackSection(entry, input);
    ReportDesignVerdict();
    RunMeshedPMCheck(true);
    return true;
}

// The section search steps up from an estimate until a trial passes, and its
// bars, ties and trial budget may carry it well past the section that
// suffices (a column under a heavy load ended at the largest side with a
// fraction of the minimum bars). After a design that passes with a section
// grown beyond its start, the design runs again with the largest side held
// to a smaller value of the step grid, halving the interval between the
// start and the grown side; the smallest held side whose design passes is
// written back, with its check.
void CDgnCalc_KR_RCS_Column_USD::StepBackSection(const DGNKR_URCO& entry, DGNKR_URCO& input) {
    const double step = sizeStep_, grown = std::max<double>(input.dimA, input.dimB);
    if (!ds_.resize || ds_.widthFixed || ds_.depthFixed || !(startSide_ > 0.0)) return;
    // The start holds the least bars of the first size around its faces: it
    // may lie well above the side the strength asks for.
    const bool grew = grown > startSide_ + step + 1e-7, byBars = startSide_ > strengthSide_ + step + 1e-7;
    if (!(grew || byBars) || !WrittenBackPasses()) return;
    double lo = std::max(0.0, std::min(startSide_, strengthSide_) - step), hi = grown;
    DGNKR_URCO best = input;
    bool found = false;
    for (int k = 0; k < 16 && hi - lo > step + 1e-7; ++k) {
        const double mid = lo + step * std::floor((hi - lo) / step / 2.0);
        if (!(mid > lo + 1e-7 && mid < hi - 1e-7)) break;
        DgnColumnDesignSettings held = ds_;
        held.widthLimit = held.depthLimit = true;
        held.maxWidth = ds_.widthLimit ? std::min(ds_.maxWidth, mid) : mid;
        held.maxDepth = ds_.depthLimit ? std::min(ds_.maxDepth, mid) : mid;
        CDgnCalc_KR_RCS_Column_USD trial(codeId_);
        trial.OverrideDesignSettings(held);
        trial.stepBackTrial_ = true;
        DGNKR_URCO tried = entry;
        DGNKR_URCO_RES checked;
        if (trial.DGN_MEMBER(tried, &checked) && trial.WrittenBackPasses() &&
            std::max<double>(tried.dimA, tried.dimB) < grown - 1e-7) {
            hi = mid;
            best = tried;
            found = true;
        } else {
            lo = mid;
        }
    }
    if (!found) return;
    input = best;
    meshedInDesign_ = true;
    CHK_MEMBER(input, res_);
    meshedInDesign_ = false;
}

bool CDgnCalc_KR_RCS_Column_USD::WrittenBackPasses() {
    return !(PMRatioOfTrial() > allowPM_) && !(res_->shearSummary[2] > ds_.targetShear) && !IsOverMaxBarRatio() &&
           !IsMagnifierExceeded() && !res_->tieSpacingExceeded && !res_->shearSpacingExceeded;
}

// The design answers true whatever it found (the caller's record carries the
// check of what was written back); when that check fails, the message says
// that nothing in the lists passed, with the ratios of the re-check.
void CDgnCalc_KR_RCS_Column_USD::ReportDesignVerdict() {
    if (WrittenBackPasses()) return;
    char text[360];
    // At the largest side a design proposes the message names that bound.
    const bool atBound = ds_.resize && std::max<double>(in_.dimA, in_.dimB) + sizeStep_ > kMaxDesignSide + 1e-7;
    if (atBound)
        std::snprintf(text, sizeof text,
                      "RC column design: no arrangement of the bar, tie and section lists with sides up to %.0f mm "
                      "(the largest section a design proposes) passes; the last one is written back (P-M ratio "
                      "%.3f, shear ratio %.3f, steel ratio %.4f).",
                      kMaxDesignSide, PMRatioOfTrial(), static_cast<double>(res_->shearSummary[2]),
                      static_cast<double>(res_->mainBarRatio[0]));
    else
        std::snprintf(text, sizeof text,
                      "RC column design: no arrangement of the bar, tie and section lists passes; the last one is "
                      "written back (P-M ratio %.3f, shear ratio %.3f, steel ratio %.4f).",
                      PMRatioOfTrial(), static_cast<double>(res_->shearSummary[2]),
                      static_cast<double>(res_->mainBarRatio[0]));
    AfxMessageBox(CString::FromUtf8(text));
}

// ---- the optimum bar-size search ------------------------------------------------------------

int32_t CDgnCalc_KR_RCS_Column_USD::EstimateBarPairs(int32_t n, double ab, double ratio, double k) {
    if (ratio < 1.0) return n;
    const double rho = 2.0 * n * ab / Ag;
    double a = 1.0;
    if (rho < 0.01) a = 1.5 - 25 * rho;
    else if (rho < 0.02) a = 1.375 - 12.5 * rho;
    else if (rho < 0.05) a = 1.208 - 4.16 * rho;
    const double q = Pu > 0.0 ? 1.1 : 2.5;
    const double x = std::min(99.99, std::sqrt(((ratio - 1.0) / q + 1.0) / k));
    double g;
    if (x < 1.02) g = std::pow(x, 3.5);
    else if (x < 1.05) g = 1.02 * std::pow(x, 3);
    else if (x < 1.1) g = 1.05 * std::pow(x, 2.5);
    else if (x < 1.17) g = 1.1 * x * x;
    else if (x < 1.25) g = 1.17 * std::pow(x, 1.5);
    else if (x < 1.4) g = 1.25 * std::pow(x, 1.2);
    else g = 1.4 * x;
    return std::abs(ToCount(std::floor(n * g * a)));
}

bool CDgnCalc_KR_RCS_Column_USD::GetNextBarPairs(double ratio, double rhoMax, double d, double ab, int32_t& p) {
    if (ratio <= 1.0) return true;
    const int32_t p0 = p;
    p = EstimateBarPairs(p0, ab, ratio, 1.0);
    if (p == p0) p = p0 + 1;
    if (p > 2 * p0) p = 2 * p0;
    const int32_t pr = ToCount(std::floor(Ag * rhoMax / (2.0 * ab)));
    p = std::min(p, pr);
    bool answer = p0 < pr;
    const double f = 1.0 + GetSpliceRatio_Column(spliceType_);
    const double sc = rc::ColumnBarClearSpacing(codeId_, d);
    const double sp = sc + f * d;
    int32_t cnt = 0;
    if (kind_ == 1 || kind_ == 2) {
        cnt = ToCount(std::floor((b_ - 2 * cover_ - (f - 1) * d) / sp)) +
              ToCount(std::floor((h_ - 2 * cover_ - (f - 1) * d) / sp));
        if (cnt < 2) answer = false;
    } else if (kind_ >= 3 && kind_ <= 6) {
        cnt = HalfCircleBarCount(sp, b_);
        if (cnt < 3) answer = false;
    }
    p = std::min(p, cnt);
    if (p0 >= cnt) return false;
    return answer;
}

// The strength ratio of the trial: the largest of axial force and moments.
double CDgnCalc_KR_RCS_Column_USD::OptimumTrialRatio() const {
    using dgn::calcbase::Ratio;
    return std::max({Ratio(Pu, sPhiPn_), Ratio(Mu, sPhiMn_), Ratio(Mux, sPhiMnx_), Ratio(Muy, sPhiMny_)});
}

// A passing trial scores its spare strength; a failing one 1e7 times its
// excess, so that any pass ranks before every failure.
void CDgnCalc_KR_RCS_Column_USD::OptimumCandidate::Record(const CString& bar, int32_t t, int32_t nf, double as,
                                                          double r) {
    const double sco = r >= 1.0 ? std::fabs(r - 1.0) * 1e7 : std::fabs(r - 1.0);
    if (any && !(sco < score)) return;
    any = true;
    name = bar;
    total = t;
    perFace = nf;
    area = as;
    score = sco;
}

// One trial of the search: the arrangement into the section, the P-M run.
bool CDgnCalc_KR_RCS_Column_USD::RunOptimumTrial(const CString& name, double dc, int32_t total, int32_t perFace) {
    if (!SpendTrial()) return false;
    DGNKR_URCO_MAINBAR e;
    e.Initialize();
    Get_RebarInfo(e.bar, name, 0.0);
    e.cover = dc;
    e.bar.dist = dc;
    e.count1 = total;
    e.count2 = perFace;
    mainBars_.RemoveAll();
    mainBars_.Add(e);
    firstBar_ = e;
    SetMainBarLayout(e);
    ANALYSIS_RCCOLM_ROTA();
    return true;
}

// Pairs of bars added to a rectangle until it passes, the steel ratio or
// the faces are full, or the iteration limit is reached.
void CDgnCalc_KR_RCS_Column_USD::SearchOptimumRect(const CString& name, double ab, double d, double dc, double rho0,
                                                   OptimumCandidate& bs) {
    const double f = 1.0 + GetSpliceRatio_Column(spliceType_);
    const double sc = rc::ColumnBarClearSpacing(codeId_, d);
    int32_t p = std::max(2, ToCount(std::ceil(Ag * rho0 / (2 * ab))));
    double needB = 0, needH = 0;
    for (int32_t step = 0; b_ >= needB && h_ >= needH; ++step) {
        int32_t t = 2 * p, nB = 2, nH = 2;
        const bool valid = ArrangeRectBars(sc, d, f, t, nB, nH, needB, needH);
        const double as = t * ab, rho = as / Ag;
        if (rho > rhoMax_ || (step > 0 && !valid)) break;
        if (!RunOptimumTrial(name, dc, t, nH)) break;
        const double r = OptimumTrialRatio();
        bs.Record(name, t, nH, as, r);
        if (needB > b_ || needH > h_ || r < 1.0) break;
        if (!GetNextBarPairs(r, rhoMax_, d, ab, p)) break;
        if (step > ds_.iterationLimit || rhoMax_ < rho) break;
    }
}

// The same round a circle: the bar count is bounded by the chord the clear
// spacing leaves.
void CDgnCalc_KR_RCS_Column_USD::SearchOptimumCircle(const CString& name, double ab, double d, double dc, double rho0,
                                                     OptimumCandidate& bs) {
    const double f = 1.0 + GetSpliceRatio_Column(spliceType_);
    const double sc = rc::ColumnBarClearSpacing(codeId_, d);
    int32_t p = std::max(3, ToCount(std::ceil(Ag * rho0 / (2 * ab))));
    double chord = b_, need = 0.0;
    for (int32_t step = 0; chord >= need; ++step) {
        const int32_t t = 2 * p;
        need = f * d + sc;
        const double r2 = 2.0 * (b_ / 2 - dc);
        const int32_t nmax = 2 * HalfCircleBarCount(need, r2);
        chord = r2 * std::sin(std::numbers::pi / t);
        const int32_t t2 = std::min(nmax, t);
        const double as = t2 * ab, rho = as / Ag;
        if (rho > rhoMax_ || (step > 0 && t2 < 6) || t2 < 3) break;
        if (!RunOptimumTrial(name, dc, t2, 2)) break;
        const double r = OptimumTrialRatio();
        bs.Record(name, t2, 0, as, r);
        if (need > chord || r < 1.0) break;
        if (!GetNextBarPairs(r, rhoMax_, d, ab, p)) break;
        if (step > ds_.iterationLimit || rhoMax_ < rho) break;
    }
}

// The candidate kept: the least steel among the passing sizes; without a
// pass, the size that failed least.
int CDgnCalc_KR_RCS_Column_USD::ChooseOptimum(const std::vector<OptimumCandidate>& best) {
    int chosen = -1;
    double leastArea = 0, leastScore = 0;
    bool passSeen = false, first = true;
    for (size_t i = 0; i < best.size(); ++i) {
        const OptimumCandidate& bs = best[i];
        if (!bs.any) continue;
        const bool pass = bs.score < 1.0;
        if (first) {
            first = false;
            chosen = static_cast<int>(i);
            leastArea = bs.area * 1.0000001;
            leastScore = bs.score * 1.0000001;
            passSeen = pass;
            continue;
        }
        if (pass && !passSeen) {
            chosen = static_cast<int>(i);
            leastArea = bs.area;
            leastScore = bs.score;
            passSeen = true;
        } else if (passSeen) {
            if (pass && bs.area < leastArea) {
                chosen = static_cast<int>(i);
                leastArea = bs.area;
                leastScore = bs.score;
            }
        } else if (bs.score < leastScore) {
            chosen = static_cast<int>(i);
            leastScore = bs.score;
            leastArea = bs.area * 1000;
        }
    }
    return chosen;
}

void CDgnCalc_KR_RCS_Column_USD::DesignOptimumMainBar() {
    std::vector<OptimumCandidate> best(static_cast<size_t>(ds_.mainBars.GetSize()));
    const double rho0 = Is2007Group() ? rc::ColumnSteelRatioLimits(codeId_).min : 0.0;
    if (mainBars_.IsEmpty()) return;
    const double dc = mainBars_[0].cover;
    for (size_t ci = 0; ci < best.size(); ++ci) {
        const CString name = ds_.mainBars[static_cast<int64_t>(ci)].name;
        const double ab = CDgnRebarTool::Get_RebarArea(name), d = CDgnRebarTool::Get_RebarDia(name);
        if (!(ab > 0.0) || !(d > 0.0) || rhoMax_ < 0.0) continue;
        if (kind_ == 1 || kind_ == 2) SearchOptimumRect(name, ab, d, dc, rho0, best[ci]);
        else if (kind_ >= 3 && kind_ <= 6) SearchOptimumCircle(name, ab, d, dc, rho0, best[ci]);
    }
    const int chosen = ChooseOptimum(best);
    if (chosen >= 0) {
        const OptimumCandidate& bs = best[static_cast<size_t>(chosen)];
        chosenName_ = bs.name;
        chosenCount_ = bs.total;
        chosenPerFace_ = kind_ <= 2 ? bs.perFace : 2;
        chosenArea_ = bs.area;
    }
}
