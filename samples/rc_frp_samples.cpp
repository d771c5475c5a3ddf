#include "samples/rc_frp_samples.h"

#include <cmath>

#include "samples/rc_beam_samples.h"

namespace vox::samples {

namespace {
void CarbonSheet(DGNKR_UFBE_FRP& f) {
    f.exposure = 0;
    f.frpName = CString(u"CFRP sheet");
    f.fiberType = 0;
    f.ffuStar = 3790.0;
    f.efuStar = 0.0167;
    f.ef = 227000.0;
    f.tf = 0.165;
}
}  // namespace

DGNKR_UFBE_FORCE1 FrpForce(double mDead, double mLive, double mu, double vu, bool used) {
    DGNKR_UFBE_FORCE1 f;
    f.selected = used;
    f.name = CString(u"LC");
    f.mDead = mDead;
    f.mLive = mLive;
    f.mu = mu;
    f.vu = vu;
    return f;
}

void SetFrpPositions(DGNKR_UFBE& in) {
    in.frp.parts.RemoveAll();
    for (int i = 0; i < 6; ++i) in.frp.parts.Add(DGNKR_UFBE_FRP_PART{});
}

void FillFrpBeam(DGNKR_UFBE& in, int32_t code) {
    in.Initialize();
    in.option.codes[kOptionFRP].id = code;
    DGNKR_UFBE_SECT& s = in.sect;
    s.material.fck = 30.0;
    s.material.fy = 400.0;
    s.material.fys = 400.0;
    s.material.ec = 4700.0 * std::sqrt(30.0);
    s.material.es = 200000.0;
    s.section.b = 300.0;
    s.section.h = 600.0;
    s.section.coverTop = 60.0;
    s.section.coverBot = 60.0;
    s.barDiaFirstEntry = true;
    s.topBars.Add(RcBar(u"D22", 2, 60.0));
    s.botBars.Add(RcBar(u"D22", 3, 60.0));
    s.stirrup = RcBar(u"D10", 2, 0.0, 200.0);
    s.forces.Add(FrpForce(80e6, 60e6, 192e6, 150e3));
    CarbonSheet(in.frp);
    in.frp.wrapScheme = 0;
    in.frp.wf = 100.0;
    in.frp.sf = 200.0;
    SetFrpPositions(in);
    in.frp.parts[0] = DGNKR_UFBE_FRP_PART{true, {}, 250.0, 1, {}};
    in.frp.parts[1] = DGNKR_UFBE_FRP_PART{true, {}, 600.0, 1, {}};
}

}  // namespace vox::samples
