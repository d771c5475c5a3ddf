// The corbel in the invariant suite: its design re-checked, and a corbel
// with more main bars and hoops, whose ratios may not grow.
#include "include/vox_dgncalc_kr.h"
#include "records/corbel_slablist_records.h"
#include "samples/rc_corbel_samples.h"
#include "tests/unit/invariants/invariant_registry.h"

namespace {

using Ad = inv::Adapter<DGNKR_URCB, DGNKR_URCB_RES>;

inv::Values Ratios(const DGNKR_URCB_RES& r) {
    return {{"bearing", r.bearingRatio},
            {"(Af + An) / As", r.flexRatio},
            {"shear friction", r.shearRatio},
            {"As", r.asRatio},
            {"Ah", r.ahRatio}};
}

inv::Values Strengths(const DGNKR_URCB_RES& r) { return {{"phi Vn", r.phiVn}, {"As", r.asProv}, {"Ah", r.ahProv}}; }

const inv::Registrar kRegister{[] {
    Ad a;
    a.name = "RcCorbel";
    a.sample = [](DGNKR_URCB& in) { vox::samples::FillCorbelSample(in); };
    a.check = inv::ByExport<DGNKR_URCB, DGNKR_URCB_RES>(&RC_Corbel_Check);
    a.ratios = Ratios;
    a.strengths = Strengths;
    // 4-D19 -> 5-D19, 3 -> 4 hoops.
    a.strengthen = [](DGNKR_URCB& in) {
        in.bars.mainBar.count = 5;
        in.bars.tieBar.count = 4;
    };
    inv::Register(a);

    Ad d;
    d.name = "RcCorbelDesign";
    d.sample = [](DGNKR_URCB& in) { vox::samples::FillCorbelDesignStart(in); };
    d.check = inv::ByExport<DGNKR_URCB, DGNKR_URCB_RES>(&RC_Corbel_Check);
    d.design = inv::ByExport<DGNKR_URCB, DGNKR_URCB_RES>(&RC_Corbel_Design);
    d.ratios = Ratios;
    d.strengths = Strengths;
    inv::Register(d);
}};

}  // namespace
