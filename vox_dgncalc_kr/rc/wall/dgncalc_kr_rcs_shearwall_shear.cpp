// Slenderness and moment magnification of a braced wall, in-plane shear with
// the minimum bars and spacings by shear level, and boundary elements.
#include <algorithm>
#include <cmath>

#include "host/calcbase/rc_code_rules.h"
#include "host/calcbase/ratio.h"
#include "vox_dgncalc_kr/rc/wall/dgncalc_kr_rcs_shearwall_usd.h"
#include "vox_dgncalc_kr/rc/wall/dgncalc_kr_wall_input.h"

namespace rc = dgn::calcbase::rc;
using rc::kZero;

namespace {
// The wall rules of KCI 2007 and 2012 and KDS 14 20 (2016): the editions
// before the 2021 ratios.
bool Before2021(int32_t code) {
    const rc::Edition e = rc::EditionOf(code);
    return e == rc::Edition::KCI2007 || e == rc::Edition::KCI2012 || e == rc::Edition::KDS2016;
}

constexpr double kPi = 3.14159265358979323846;
}  // namespace

// ---- slenderness -------------------------------------------------------------

void CDgnCalc_KR_RCS_ShearWall_USD::CheckSlenderness() {
    const double dmaxF = GetMomentMagnifyFactorMax(code_);
    delta1Computed_ = delta2Computed_ = false;
    if (!work_.slenderness || work_.skipSlenderness || curved_) {
        delta1_ = delta2_ = 1;
        res_->delta1 = res_->delta2 = 1;
        res_->deltaMax1 = res_->deltaMax2 = dmaxF;
        res_->delta1Ok = res_->delta2Ok = true;
        res_->mu1 = mu1_;
        res_->mu2 = mu2_;
        res_->mu = mu_;
        return;
    }
    if (IsWallCode(code_)) PreparePMSection(1);
    delta1_ = delta2_ = 1;
    if (pu_ >= 0) {
        const double rr1 = std::min((cm1_ - 0.6) / 0.4, 1.0), rr2 = std::min((cm2_ - 0.6) / 0.4, 1.0);
        const double lim1 = std::min(34.0 - 12.0 * rr1, 40.0), lim2 = std::min(34.0 - 12.0 * rr2, 40.0);
        const double s1 = k1_ * lu1_ / r1_, s2 = k2_ * lu2_ / r2_;
        slender1_ = s1 / lim1;
        slender2_ = s2 / lim2;
        res_->slender1.value0 = r1_;
        res_->slender1.endMomentRatio = rr1;
        res_->slender1.slenderRatio = s1;
        res_->slender1.limit = lim1;
        res_->slender1.exceeds = slender1_ > 1;
        res_->slender2.value0 = r2_;
        res_->slender2.endMomentRatio = rr2;
        res_->slender2.slenderRatio = s2;
        res_->slender2.limit = lim2;
        res_->slender2.exceeds = slender2_ > 1;
        if (slender1_ >= 1) CalcMagnifier(1, CalcEI(1));
        if (slender2_ >= 1) CalcMagnifier(2, CalcEI(2));
        const double e1 = 15.0 + 0.03 * lw_, e2 = 15.0 + 0.03 * t_;
        res_->emin1 = e1;
        res_->puEmin1 = std::fabs(pu_ * e1);
        res_->emin2 = e2;
        res_->puEmin2 = std::fabs(pu_ * e2);
        double mc1 = mu1_, mc2 = mu2_;
        if (slender1_ >= 1) mc1 = std::max(std::fabs(pu_ * e1), std::fabs(mu1_));
        if (slender2_ >= 1) mc2 = std::max(std::fabs(pu_ * e2), std::fabs(mu2_));
        mu1_ = mc1 * delta1_;
        mu2_ = mc2 * delta2_;
        mu_ = std::hypot(mu1_, mu2_);
    }
    if (!twoDir_) {
        mu_ = mu1_;
        vu_ = v2_;
        mu2_ = 0;
        v1_ = 0;
    }
    res_->delta1 = std::max(delta1Computed_ ? delta1_ : 0.0, 1.0);
    res_->delta1Ok = !(res_->delta1 - dmaxF > 1e-7);
    if (twoDir_) {
        res_->delta2 = std::max(delta2Computed_ ? delta2_ : 0.0, 1.0);
        res_->delta2Ok = !(res_->delta2 - dmaxF > 1e-7);
    } else {
        res_->delta2 = 1;
        res_->delta2Ok = true;
    }
    res_->deltaMax1 = res_->deltaMax2 = dmaxF;
    res_->mu1 = mu1_;
    res_->mu2 = mu2_;
    res_->mu = mu_;
}

double CDgnCalc_KR_RCS_ShearWall_USD::CalcEI(int direction) {
    double bd = betaD_;
    LimitFactorByCode(code_, bd);
    double ise = 0;
    if (IsWallCode(code_))
        for (const auto& [number, b] : bars_) {
            const double arm = direction == 1 ? b.y : b.x;
            ise += kPi * std::pow(b.dia, 4) / 64.0 + b.area * arm * arm;
        }
    const double ig = direction == 1 ? lw_ * lw_ * lw_ * t_ / 12.0 : t_ * t_ * t_ * lw_ / 12.0;
    (direction == 1 ? ig1_ : ig2_) = ig;
    // EI = (0.2 Ec Ig + Es Ise) / (1 + beta d) (KCI 2007 and later, KDS 14 20 20).
    const double ei = IsWallCode(code_) ? (0.2 * ec_ * ig + es_ * ise) / (1.0 + bd) : 0.0;
    res_->ec = ec_;
    if (direction == 1) {
        res_->ig1 = ig;
        res_->ise1 = ise;
        res_->ei1 = ei;
    } else {
        res_->ig2 = ig;
        res_->ise2 = ise;
        res_->ei2 = ei;
    }
    return ei;
}

void CDgnCalc_KR_RCS_ShearWall_USD::CalcMagnifier(int direction, double ei) {
    const double klu = direction == 1 ? k1_ * lu1_ : k2_ * lu2_;
    const double pc = klu > 0 ? kPi * kPi * ei / (klu * klu) : 0.0;
    const double pcUsed = IsWallCode(code_) ? 0.75 * pc : 0.0;
    double cm = direction == 1 ? cm1_ : cm2_;
    CalcCm(direction, cm);
    const double dmaxF = GetMomentMagnifyFactorMax(code_);
    const double denom = 1.0 - (pcUsed > 0 ? pu_ / pcUsed : 1e300);
    double delta = denom > 0 ? cm / denom : -1.0;
    if (delta < 0) delta = dgn::calcbase::kNoRatio;
    else if (delta < 1) delta = 1;
    if (delta > dmaxF) delta = dgn::calcbase::kNoRatio;
    if (direction == 1) {
        res_->pc1 = pc;
        delta1_ = delta;
        delta1Computed_ = true;
    } else {
        res_->pc2 = pc;
        delta2_ = delta;
        delta2Computed_ = true;
    }
}

bool CDgnCalc_KR_RCS_ShearWall_USD::CalcCm(int direction, double& cm) const {
    const double m1 = direction == 1 ? m1Small_ : m2Small_;
    const double m2 = direction == 1 ? m1Large_ : m2Large_;
    const bool single = CDgnCalcBase_Tool::IsSingleCurve(m1, 0, 0, 0, m2, true);
    if (cm > 0) return single;
    if (std::fabs(m2) < kZero) cm = 1.0;
    else cm = single ? 0.6 + 0.4 * std::fabs(m1 / m2) : 0.6 - 0.4 * std::fabs(m1 / m2);
    ModifyCmByCode(code_, cm);
    return single;
}

// ---- shear and minimum reinforcement ----------------------------------------------

double CDgnCalc_KR_RCS_ShearWall_USD::MinRatioShear(double) const {
    // 0.0025 of the gross section for the shear bars of walls (the wall
    // provisions of KCI 2007 to 2012 and KDS 14 20 22). For bars above 400 MPa
    // under the 2021 edition the ratio is kept at 0.0025 as well, the
    // conservative reading where no lower value is stated.
    return 0.0025;
}

double CDgnCalc_KR_RCS_ShearWall_USD::MinRatioVertical(double fy, double db) const {
    if (Before2021(code_)) return (fy - 400.0 >= -kZero && db - 15.9 <= kZero) ? 0.0012 : 0.0015;
    if (rc::EditionOf(code_) == rc::Edition::KDS2021) return MinRatioShear(fy);
    return 0.0025;
}

double CDgnCalc_KR_RCS_ShearWall_USD::MinRatioHorizontal(double fy, double db) const {
    if (Before2021(code_)) return (fy - 400.0 >= -kZero && db - 15.9 <= kZero) ? 0.002 : 0.0025;
    if (rc::EditionOf(code_) == rc::Edition::KDS2021) return MinRatioShear(fy);
    return 0.0025;
}

double CDgnCalc_KR_RCS_ShearWall_USD::MaxFysShear() const {
    if (Before2021(code_)) return 500.0;
    if (rc::EditionOf(code_) == rc::Edition::KDS2021) return 600.0;
    return 400.0;
}

void CDgnCalc_KR_RCS_ShearWall_USD::CheckShear() {
    const double vu = v2_;
    const double mu = mv_;
    const double n = layers_ > 0 ? 1.0 : 2.0;
    const double k = layers_ > 0 ? 2.0 : 4.0;
    if (!curved_) rho_ = (static_cast<double>(pairs_) * ae_ + static_cast<double>(nPerFace_) * av_) * k / (t_ * lw_);
    const double rhoV = rho_;
    const double fckSaved = fck_;
    const double fysSaved = fys_;
    const bool known = IsWallCode(code_);
    // sqrt(fck) is held to 8.4 MPa in shear (KDS 14 20 22).
    const double fck = known ? std::min(fck_, 70.56) : 0.0;
    const double fys = std::min(fys_, MaxFysShear());
    const double sq = lambda_ * std::sqrt(fck);

    const double d = 0.8 * lw_;
    const double vnMax = 5.0 / 6.0 * sq * t_ * d;
    const double phiVnMax = 0.75 * vnMax;
    const bool exceeded = vu > phiVnMax;

    // Vc of walls (the wall rules of KDS 14 20 22): the lesser of the two, from the axial
    // force Nu (compression positive) and, where Mu/Vu - lw/2 > 0, the moment.
    double vc1 = nu_ * d / (4.0 * lw_) + 0.28 * sq * t_ * d;
    double vc2 = 0;
    bool hasVc2 = false;
    if (std::fabs(vu) >= kZero) {
        const double e = std::fabs(mu / vu) - lw_ / 2.0;
        if (e > 0) {
            vc2 = (0.05 * sq + lw_ * (0.1 * sq + 0.2 * nu_ / (lw_ * t_)) / e) * t_ * d;
            hasVc2 = true;
        }
    }
    double vc = std::max(vc1, 0.0);
    if (hasVc2) vc = std::min(vc, std::max(vc2, 0.0));
    vc = std::max(0.0, vc);
    double phiVc = std::min(phiVnMax, 0.75 * vc);
    if (slabPart_) vc1 = vc2 = vc = phiVc = 0;

    const bool highShear = std::fabs(vu) > sq * t_ * lw_ / 12.0;
    double rvMin = 0, rhMin = 0, svMax = 0, shMax = 0;
    const bool seismicHigh = seismic_ && highShear;
    if (seismicHigh) {
        rvMin = MinRatioShear(fy_);
        rhMin = MinRatioShear(fys);
        svMax = shMax = 450;
    }
    double vCap = 450, hCap = known ? 450.0 : 400.0;
    if (limit150_) {
        hCap = std::min(hCap, 150.0);
        vCap = 150;
    }
    double vs = 0;
    const double shReport = std::min({lw_ / 5.0, hCap, 3.0 * t_});
    if (std::fabs(vu) <= phiVc / 2.0) {
        if (!seismicHigh) {
            rvMin = MinRatioVertical(fy_, dv_);
            rhMin = MinRatioHorizontal(fys, dh_);
            svMax = std::min(vCap, 3.0 * t_);
            shMax = std::min(hCap, 3.0 * t_);
        }
    } else if (std::fabs(vu) <= phiVc) {
        rvMin = MinRatioShear(fy_);
        rhMin = MinRatioShear(fys);
        svMax = std::min({lw_ / 3.0, vCap, 3.0 * t_});
        shMax = std::min({lw_ / 5.0, hCap, 3.0 * t_});
    } else {
        svMax = std::min({lw_ / 3.0, vCap, 3.0 * t_});
        if (std::fabs(vu) <= phiVnMax) {
            shMax = shReport;
            vs = (vu - 0.75 * vc) / 0.75;
        } else {
            shMax = 1.0;
            vs = (phiVnMax - 0.75 * vc) / 0.75;
        }
        const double r0 = MinRatioShear(fys);
        rhMin = std::max(r0, hw_ > 0 ? vs * hw_ / (0.8 * lw_ * fys) / (hw_ * t_) : 0.0);
        // rho v need not exceed the rho h this shear asks for (KCI 2012
        // 11.9.9.4, KDS 14 20 22 walls): a squat wall (hw / lw < 0.5) would
        // otherwise need more vertical than horizontal steel.
        rvMin = std::max(r0, std::min(rhMin, r0 + 0.5 * (2.5 - hw_ / lw_) * (rhMin - r0)));
    }
    double vsDemand = 0;
    if (std::fabs(vu) > phiVnMax) vsDemand = (phiVnMax - phiVc) / 0.75;
    else if (std::fabs(vu) > phiVc) vsDemand = (std::fabs(vu) - phiVc) / 0.75;

    const bool small = std::fabs(shMax) < 1.0;
    double s;
    if (shGiven_ <= 0) {
        s = vsDemand != 0 ? n * ah_ * fys * 0.8 * lw_ / vsDemand : shMax;
        if (small || s < 1.0) s = 1.0;
        else s = std::min(s, shMax);
        if (rhMin > 0) s = std::min(s, n * ah_ / (t_ * rhMin));
        s = std::max(shLower_, std::floor(s / 10.0) * 10.0);
        if (s <= 0) s = 1.0;
    } else {
        s = small ? shMax : shGiven_;
    }
    sh_ = s;
    const double rhoH = ah_ / s * n / t_;

    if (seismic_) {
        const double r = lw_ < kZero ? 0.0 : work_.value2696 / lw_;
        double ac;
        if (r - 1.5 < kZero) {
            ac = 0.25;
            res_->seismicCase = 0;
        } else if (r - 2.0 > -kZero) {
            ac = 1.0 / 6.0;
            res_->seismicCase = 1;
        } else {
            ac = 0.25 - (r - 1.5) / 6.0;
            res_->seismicCase = 2;
        }
        const double acv = lw_ * t_;
        // rho t is the horizontal steel's: its own fy (KDS 14 20 80, walls:
        // Vn = Acv (alpha c lambda sqrt fck + rho t fy)), held to the shear bars' limit.
        const double vn = (ac * sq + rhoH * fys) * acv;
        res_->alphaC = ac;
        res_->acv = acv;
        res_->rhoHSeismic = rhoH;
        res_->vnSeismic = vn;
        res_->phiVnSeismic = 0.75 * vn;
        res_->seismicExceeded = vu > 0.75 * vn;
    }

    const double kv = known ? 5.0 / 6.0 : 0.0;
    double ahUsed = ah_;
    if (slabPart_) {
        const DGNKR_SLAB_RES& sr = res_->slabRes;
        const double r =
            std::max({static_cast<double>(sr.strips[0].flexRatio), static_cast<double>(sr.strips[1].flexRatio),
                      static_cast<double>(sr.strips[2].flexRatio)});
        ahUsed = std::max(0.0, ah_ - ah_ * r);
    }
    const double sUsed = small ? (shGiven_ > 0 ? shGiven_ : s) : s;
    const double phiVs = std::min(0.75 * kv * sq * t_ * d - phiVc, n * ahUsed * 0.75 * fys * d / sUsed);
    const double phiVn = phiVs + phiVc;
    double capped = phiVn;
    if (seismic_) capped = std::min(phiVn, static_cast<double>(res_->phiVnSeismic));

    const double avUse = av_;
    const double svLim =
        rvMin > 0 ? std::min(std::floor(std::min(svMax, n * avUse / (t_ * rvMin)) / 10.0) * 10.0, svMax) : svMax;
    const double shLim = small ? std::min(s, shMax) : (shMax == 1.0 ? shReport : shMax);

    // A wall with no shear capacity cannot be rated: 99.99.
    const double ratio = dgn::calcbase::Ratio(vu, capped);

    rhoVMin_ = rvMin;
    rhoHMin_ = rhMin;
    svMax_ = svLim;
    shMax_ = shLim;
    res_->vu = vu;
    res_->phiV = 0.75;
    res_->phiVc = phiVc;
    res_->phiVs = phiVs;
    res_->phiVn = phiVn;
    res_->phiVnCapped = capped;
    res_->shearRatio = ratio;
    res_->d = d;
    res_->vnMax = vnMax;
    res_->phiVnMax = phiVnMax;
    res_->vnMaxExceeded = exceeded;
    res_->vc1 = vc1;
    res_->vc2 = vc2;
    res_->vc = vc;
    res_->rhoVMin = rvMin;
    res_->rhoHMin = rhMin;
    res_->rhoV = rhoV;
    res_->rhoH = rhoH;
    res_->vertSpacingLimit = svLim;
    res_->horzSpacingLimit = shLim;
    fck_ = fckSaved;
    fys_ = fysSaved;
}

bool CDgnCalc_KR_RCS_ShearWall_USD::VerticalBarsFail() const { return rhoVMin_ > res_->rhoV || sv_ > svMax_; }

bool CDgnCalc_KR_RCS_ShearWall_USD::HorizontalBarsFail() const { return rhoHMin_ > res_->rhoH || sh_ > shMax_; }

// ---- boundary elements ---------------------------------------------------------------

double CDgnCalc_KR_RCS_ShearWall_USD::DepthAtAxial(double p) const {
    // A curved wall's curve is the engine's; the straight wall's own has
    // kCurvePoints points.
    const bool engine = curved_;
    const size_t n = engine ? std::min(curvedPn_.size(), curvedC_.size()) : static_cast<size_t>(kCurvePoints);
    const double* pn = engine ? curvedPn_.data() : curveIn_.pn.data();
    const double* cc = engine ? curvedC_.data() : curveIn_.c.data();
    if (p > po_) return lw_;
    if (n < 2 || p < pn[n - 1]) return 0.0;
    // The points run from pure compression to pure tension, so the bracket
    // of P lies between two neighbouring points.
    for (size_t i = 0; i + 1 < n; ++i) {
        const double hi = std::min(pn[i], po_), lo = std::min(pn[i + 1], po_);
        if (p <= hi && p >= lo) {
            if (std::fabs(hi - lo) < kZero) return cc[i + 1];
            return cc[i + 1] + (p - lo) / (hi - lo) * (cc[i] - cc[i + 1]);
        }
    }
    return 0.0;
}

void CDgnCalc_KR_RCS_ShearWall_USD::CheckBoundary() {
    res_->boundaryCase = -1;
    if (!seismic_ || (pairs_ == 0 && nPerFace_ == 0)) return;
    const double fyt = fyHoop_ < kZero ? fy_ : fyHoop_;
    const double rhoLim = 2.8 / fyt;
    const double c = DepthAtAxial(work_.value2704);
    const double lb = std::max(c - 0.1 * lw_, c / 2.0);
    const double db = (layout_ != 1 && pairs_ > 0) ? de_ : dv_;
    const double bc = t_ - 2.0 * coverT_ + db + dh_;
    const double bl = lb - 2.0 * coverL_ + db + dh_;
    const double nl = std::max(std::floor(bl / 350.0), 0.0), nt = std::max(std::floor(bc / 350.0), 0.0);
    int32_t kase = 0;
    double spacingLimit = 0, ashL = 0, ashT = 0, rhoB = 0, barArea = 0, barSpacing = 0, inner = 0, count = 0;
    uint32_t reqL = 0, reqT = 0;
    if (specialBoundary_) {
        kase = 1;
        // Ash = 0.09 s bc fck / fyt per direction of the core (special
        // boundary elements, KDS 14 20 80).
        ashL = 0.09 * shoop_ * bl * fck_ / fyt;
        ashT = 0.09 * shoop_ * bc * fck_ / fyt;
        if (ahoop_ > 0) {
            reqL = static_cast<uint32_t>(std::max(0, rc::ToCount(ashL / ahoop_))) + 1u;
            reqT = static_cast<uint32_t>(std::max(0, rc::ToCount(ashT / ahoop_))) + 1u;
        }
        const double m = rc::IsFrom2012(code_) ? 1.0 / 3.0 : 0.25;
        spacingLimit = std::min(m * std::min(t_, lb), 6.0 * db);
        spacingLimit = std::min(spacingLimit, 150.0);
        spacingLimit = std::min(spacingLimit, 100.0 + std::max(350.0 - bc, 0.0) / 3.0);
    } else {
        if (layout_ == 1 || pairs_ == 0) {
            rhoB = sv_ > 0 ? 2.0 * av_ / (t_ * sv_) : 0.0;
            barArea = av_;
            barSpacing = sv_;
        } else {
            const double ne = static_cast<double>(ne_);
            inner = (ne / 2.0 - 1.0) * se_;
            const double len = 2.0 * coverL_ + inner;
            rhoB = len > 0 ? ne * ae_ / (len * t_) : 0.0;
            count = ne;
            barArea = ae_;
            barSpacing = se_;
        }
        if (rhoB > rhoLim) {
            spacingLimit = 200;
            kase = 2;
        }
    }
    res_->boundaryCase = kase;
    res_->legsAlongReq = reqL;
    res_->legsAlong = static_cast<uint32_t>(rc::ToCount(nl)) + 2u;
    res_->legsAcrossReq = reqT;
    res_->legsAcross = static_cast<uint32_t>(rc::ToCount(nt)) + 2u;
    res_->bC = c;
    res_->bLw = lw_;
    res_->bLb = lb;
    res_->bSpacingLimit = spacingLimit;
    res_->bHoopSpacing = shoop_;
    res_->bCoreAlong = bl;
    res_->bCoreAcross = bc;
    res_->bAshAlong = ashL;
    res_->bAshAcross = ashT;
    res_->bRho = rhoB;
    res_->bRhoLimit = rhoLim;
    res_->bHorzArea = ah_;
    res_->bLegSpacing = 350.0;
    res_->bEndCount = count;
    res_->bCover = coverL_;
    res_->bInnerLength = inner;
    res_->bBarArea = barArea;
    res_->bThickness = t_;
    res_->bBarSpacing = barSpacing;
}
