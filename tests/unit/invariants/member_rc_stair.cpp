// The RC stair in the invariant suite: its design re-checked through the
// check export, and a stair with closer bars, whose ratios may not grow.
#include "include/vox_dgncalc_kr.h"
#include "records/rc_stair_records.h"
#include "samples/rc_stair_samples.h"
#include "tests/unit/invariants/invariant_registry.h"

namespace {

using Ad = inv::Adapter<DGNKR_URST, DGNKR_URST_RES>;

// The flight positions the longitudinal frame checks.
inv::Values Ratios(const DGNKR_URST_RES& r) {
    inv::Values v;
    const char* pos[3] = {"start", "middle", "end"};
    for (int k = 0; k < 3; ++k) {
        const DGNKR_SLAB_RES_STRIP& s = r.sections[3 + k];
        v.push_back({std::string("moment ") + pos[k], s.flexRatio});
        v.push_back({std::string("shear ") + pos[k], s.shearRatio});
    }
    return v;
}

inv::Values Strengths(const DGNKR_URST_RES& r) {
    return {{"phi Mn middle", r.sections[4].phiMn}, {"phi Vc start", r.sections[3].phiVc}};
}

const inv::Registrar kRegister{[] {
    Ad a;
    a.name = "RcStair";
    a.sample = [](DGNKR_URST& in) { vox::samples::FillStairSample(in); };
    a.check = inv::ByExport<DGNKR_URST, DGNKR_URST_RES>(&RC_Stair_Check);
    a.ratios = Ratios;
    a.strengths = Strengths;
    // D13 at 150 -> D13 at 100 everywhere (the frame's forces do not depend
    // on the bars).
    a.strengthen = [](DGNKR_URST& in) {
        for (DGNKR_URST_PART* p : {&in.partLower, &in.partFlight, &in.partUpper})
            vox::samples::SetStairPartBars(*p, u"D13", 100.0);
    };
    inv::Register(a);

    Ad d;
    d.name = "RcStairDesign";
    d.sample = [](DGNKR_URST& in) { vox::samples::FillStairDesignStart(in); };
    d.check = inv::ByExport<DGNKR_URST, DGNKR_URST_RES>(&RC_Stair_Check);
    d.design = inv::ByExport<DGNKR_URST, DGNKR_URST_RES>(&RC_Stair_Design);
    d.ratios = Ratios;
    d.strengths = Strengths;
    inv::Register(d);
}};

}  // namespace
