// Walking vibration of the floor the beam carries (AISC Design Guide 11, as
// the composite editions' commentaries cite it): the beam and the girder
// panel modes, their combination and the tolerance acceleration.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/calcbase/code_rules/composite_beam.h"
#include "host/calcbase/input_refusal.h"
#include "host/calcbase/ratio.h"
#include "vox_dgncalc_kr/composite/composite_beam/dgncalc_kr_srccb_lsd.h"

namespace cb = dgn::calcbase::composite_beam;
using dgn::calcbase::Ratio;
using dgn::calcbase::SafeDivide;

double CDgnCalc_KR_SRCCB_LSD::GetAccelerationLimit(double fn) const {
    return cb::AccelerationLimit(static_cast<uint32_t>(in_.occupancy), fn);
}

double CDgnCalc_KR_SRCCB_LSD::Get_Po() const { return cb::WalkingForce(static_cast<uint32_t>(in_.occupancy)); }

bool CDgnCalc_KR_SRCCB_LSD::CheckVibrationBeam() {
    DGNKR_UCCB_RES& r = *res_;
    const double g = Get_g(0), l = span_;
    const double sj = in_.bothSides ? spacing_ : spacing_ / 2.0;
    const double bv = std::min(sj, 0.4 * l);
    At(r, 4096) = sj, At(r, 4104) = 0.4 * l, At(r, 4112) = bv;
    const double nd = SafeDivide(es_, 1.35 * ConnectorEc());
    const double yj = CalcElasticNeutralAxis(nd, bv, d_, beamProp_);
    const double ij = CalcTransformedInertia(nd, bv, d_, yj, beamProp_);
    At(r, 4120) = nd, At(r, 4128) = yj, At(r, 4136) = ij;
    const double wj = (in_.liveFraction * in_.areaLoads[1] + in_.areaLoads[2] + At(r, 248)) * sj;
    // A floor without weight has no frequency and no panel weight to rate.
    if (!(wj > 0.0) || !(ij > 0.0))
        return dgn::calcbase::Refuse(
            "the floor carries no weight for the vibration check (live share, added dead "
            "load and slab weight are all 0)");
    const double dj = 5.0 * wj * std::pow(l, 4) / (384.0 * es_ * ij);
    At(r, 4144) = wj, At(r, 4152) = dj, At(r, 4160) = cb::NaturalFrequency(g, dj);
    const double de = tc_ + hr_ / 2.0, ds = std::pow(de, 3) / (12.0 * nd), dJ = ij / sj;
    const double cj = in_.bothSides ? 2.0 : 1.0;
    At(r, 4168) = de, At(r, 4176) = ds, At(r, 4184) = dJ, At(r, 4192) = cj;
    const double bj = cj * std::pow(ds / dJ, 0.25) * l, bjLim = 2.0 * l;
    At(r, 4200) = bj, At(r, 4208) = bjLim, At(r, 4216) = std::min(bj, bjLim);
    At(r, 4224) = 1.5 * (wj / sj) * At(r, 4216) * l;
    return true;
}

void CDgnCalc_KR_SRCCB_LSD::CheckVibrationGirder() {
    if (!in_.hasGirder) return;
    DGNKR_UCCB_RES& r = *res_;
    const double g = Get_g(0), l = span_, lg = in_.girderSpan;
    const double bg = std::min(0.4 * lg, l);
    At(r, 4232) = 0.4 * lg, At(r, 4240) = l, At(r, 4248) = bg;
    const double nd = At(r, 4120);
    const double yg = CalcElasticNeutralAxis(nd, bg, gD_, girderProp_);
    const double ig = CalcTransformedInertia(nd, bg, gD_, yg, girderProp_);
    At(r, 4256) = nd, At(r, 4264) = yg, At(r, 4272) = ig;
    const double wg = At(r, 4144) * l / spacing_;
    const double dg = 5.0 * wg * std::pow(lg, 4) / (384.0 * es_ * ig);
    At(r, 4280) = wg, At(r, 4288) = dg, At(r, 4296) = cb::NaturalFrequency(g, dg);
    // The girder kind is 8 bytes read whole: any bit set is a rigid connection.
    uint64_t kind = 0;
    std::memcpy(&kind, &in_.girderKind, sizeof kind);
    const double dG = ig / l, cg = kind != 0 ? 1.8 : 1.6;
    At(r, 4320) = dG, At(r, 4328) = cg;
    const double bG = cg * std::pow(At(r, 4184) / dG, 0.25) * lg;
    At(r, 4336) = bG, At(r, 4344) = 2.0 * lg, At(r, 4352) = std::min(bG, 2.0 * lg);
    At(r, 4360) = (wg / l) * At(r, 4352) * lg;
}

bool CDgnCalc_KR_SRCCB_LSD::CheckVibration() {
    if (!CheckVibrationBeam()) return false;
    CheckVibrationGirder();
    DGNKR_UCCB_RES& r = *res_;
    const double dj = At(r, 4152), bj = At(r, 4216);
    const double dg = std::min(1.0, SafeDivide(in_.girderSpan, bj)) * At(r, 4288);
    At(r, 4368) = dg;
    const double fn = cb::NaturalFrequency(Get_g(0), dj + dg);
    At(r, 4376) = fn, At(r, 4384) = fn;
    const double w = dj / (dj + dg) * At(r, 4224) + dg / (dj + dg) * At(r, 4360);
    const double beta = in_.damping;
    At(r, 4400) = w, At(r, 4408) = beta, At(r, 4416) = beta * w;
    const double po = Get_Po();
    At(r, 4424) = po;
    At(r, 4432) = cb::PeakAcceleration(po, fn, beta, w);
    At(r, 4440) = GetAccelerationLimit(fn);
    At(r, 4448) = Ratio(At(r, 4432), At(r, 4440));
    return true;
}
