// Demo case: the corbel. The check of a 300 x 450 corbel under Vu 300 kN and
// Nuc 60 kN, then a design of the same loads from a 200 x 200 start.
#include <cstdio>

#include "demo/demo_cases.h"
#include "records/corbel_slablist_records.h"
#include "samples/rc_corbel_samples.h"

namespace demo {
namespace {

void PrintCorbel(const DGNKR_URCB& in, const DGNKR_URCB_RES& r) {
    std::printf("  b %.0f x h %.0f mm, a/d %.3f, plate %.0f x %.0f, main %d-%s, hoops %d %s\n", double(in.width),
                double(in.depth), double(r.avd), double(in.plateWidth), double(in.plateLength),
                int(in.bars.mainBar.count), in.bars.mainBar.name.ToUtf8().c_str(), int(in.bars.tieBar.count),
                in.bars.tieBar.name.ToUtf8().c_str());
    std::printf(
        "  bearing %.3f  (Af + An)/As %.3f  shear Vu/phiVn %.3f (phiVn %.1f kN)  As %.3f (req %.1f mm2)  "
        "Ah %.3f (req %.1f mm2, hoops at %.1f mm)\n",
        double(r.bearingRatio), double(r.flexRatio), double(r.shearRatio), double(r.phiVn) / 1e3, double(r.asRatio),
        double(r.asReq), double(r.ahRatio), double(r.ahReq), double(r.tieSpacing));
}

}  // namespace

void DemoCorbel(void* module) {
    Section("RC corbel: Vu 300 kN, Nuc 60 kN at a = 150, fck 27, fy 400, mu 1.4, KCI 2012");
    auto check = VOX_FIND_EXPORT(module, RC_Corbel_Check);
    auto design = VOX_FIND_EXPORT(module, RC_Corbel_Design);
    if (!check || !design) return;
    DGNKR_URCB in;
    vox::samples::FillCorbelSample(in);
    DGNKR_URCB_RES res;
    bool ok = false;
    int32_t r = check(&in, &res, sizeof in, sizeof res, &ok);
    std::printf("  RC_Corbel_Check -> return %d, success flag %s\n", r, ok ? "true" : "false");
    if (r == 1 && ok) PrintCorbel(in, res);
    vox::samples::FillCorbelDesignStart(in);
    r = design(&in, &res, sizeof in, sizeof res, &ok);
    std::printf("  RC_Corbel_Design from 200 x 200 -> return %d, success flag %s\n", r, ok ? "true" : "false");
    if (r == 1 && ok) PrintCorbel(in, res);
}

}  // namespace demo
