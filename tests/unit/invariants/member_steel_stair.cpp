// The steel stair in the invariant suite: both layouts designed and
// re-checked through the check export, thicker plates, and the stair turned
// end for end (the landings swapped; both ends fixed, so the supports turn
// with it), which changes no force.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "include/vox_dgncalc_kr.h"
#include "records/steel_special_records.h"
#include "samples/steel_stair_samples.h"
#include "tests/unit/invariants/invariant_registry.h"

namespace {

const std::map<inv::Invariant, std::string> kKnownFaults = {};

using Ad = inv::Adapter<DGNKR_USST, DGNKR_USST_RES>;

const char* const kMember[6] = {"stringer", "landing beam", "flight beam", "joist", "tread", "landing plate"};

inv::Values Ratios(const DGNKR_USST_RES& r) {
    inv::Values v;
    for (int i = 0; i < 6; ++i) {
        v.push_back({std::string(kMember[i]) + " M", r.checks[i].ratioM});
        v.push_back({std::string(kMember[i]) + " V", r.checks[i].ratioV});
        v.push_back({std::string(kMember[i]) + " combined", r.checks[i].ratio});
    }
    return v;
}
inv::Values Strengths(const DGNKR_USST_RES& r) {
    inv::Values v;
    for (int i = 0; i < 6; ++i) v.push_back({std::string(kMember[i]) + " phiMn", r.checks[i].phiMn});
    return v;
}

const inv::Registrar kRegister{[] {
    for (int layout : {0, 1}) {
        Ad a;
        a.name = layout == 0 ? "SteelStairLayout0" : "SteelStairLayout1";
        a.sample = [layout](DGNKR_USST& in) {
            in = vox::samples::SteelStairDesign(layout);
            in.landLen2 = 1500.0;
            in.fixBottom = in.fixTop = 1;
        };
        a.check = inv::ByExport<DGNKR_USST, DGNKR_USST_RES>(&Steel_Stair_Check);
        a.design = inv::ByExport<DGNKR_USST, DGNKR_USST_RES>(&Steel_Stair_Design);
        a.ratios = Ratios;
        a.strengths = Strengths;
        a.strengthen = [](DGNKR_USST& in) {
            in.treadThk = 9.0;
            in.landPlateThk = 9.0;
        };
        a.mirror = [](DGNKR_USST& in) { std::swap(in.landLen1, in.landLen2); };
        a.mirrorWhy = "the turned stringer is solved on other nodes; only round-off differs";
        a.mirrorTol = 1e-7;
        a.knownFaults = kKnownFaults;
        inv::Register(a);
    }
}};

}  // namespace
