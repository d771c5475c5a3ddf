// Fuzz entries of the members strengthened with FRP: spoilt beam, column and
// slab inputs through their check and design exports.
#include <vector>

#include "fuzz/fuzz_table.h"
#include "include/vox_dgncalc_kr.h"
#include "records/frp_beam_records.h"
#include "samples/rc_frp_samples.h"

namespace vox::fuzz {
namespace {

DGNKR_UFBE FrpBeamSoffit() {
    DGNKR_UFBE in;
    vox::samples::FillFrpBeam(in);
    return in;
}

// Every position used, a negative force and all-forces mode.
DGNKR_UFBE FrpBeamAllPositions() {
    DGNKR_UFBE in;
    vox::samples::FillFrpBeam(in, 132);
    for (int i = 2; i < 6; ++i) in.frp.parts[i] = DGNKR_UFBE_FRP_PART{true, {}, 100.0, 1, {}};
    in.sect.section.hf = 150.0;
    in.sect.forceMode = 1;
    in.sect.forces.Add(vox::samples::FrpForce(60e6, 40e6, -150e6, 120e3));
    in.sect.forces.Add(vox::samples::FrpForce(60e6, 40e6, 160e6, 180e3));
    return in;
}

}  // namespace

std::vector<FuzzExport> FrpEntries() {
    return {
        Entry<DGNKR_UFBE, DGNKR_UFBE_RES>("RC_RFM_Beam_Check", RC_RFM_Beam_Check, 5000,
                                          {FrpBeamSoffit, FrpBeamAllPositions}),
    };
}

}  // namespace vox::fuzz
