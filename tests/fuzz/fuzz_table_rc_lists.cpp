// Fuzz entries of the member lists and the corbel: spoilt samples of the
// slab list, the beam list and the corbel check and design.
#include <functional>
#include <vector>

#include "fuzz/fuzz_table.h"
#include "include/vox_dgncalc_kr.h"
#include "samples/rc_list_samples.h"

namespace vox::fuzz {
namespace {

template <int32_t Code>
DGNKR_URSL SlabList() {
    DGNKR_URSL in;
    vox::samples::FillSlabListSample(in, Code);
    return in;
}

DGNKR_URSL SlabListSpacingCheck() {
    DGNKR_URSL in = SlabList<132>();
    in.switches.sw[dgn_switch::kSlabListSpacingByMatl] = true;
    in.sameCover = true;
    return in;
}

template <int32_t Code, int32_t Mode>
DGNKR_URBL BeamList() {
    DGNKR_URBL in;
    vox::samples::FillBeamListSample(in, Code);
    in.compBarMode = Mode;
    in.compBarRatio = 0.5;
    return in;
}

DGNKR_URBL BeamListByWidth() {
    DGNKR_URBL in = BeamList<124, 1>();
    in.barsPerLayerByWidth = true;
    in.barGapByCode = true;
    in.switches.sw[dgn_switch::kBeamListStirrupSearch] = true;
    return in;
}

}  // namespace

std::vector<FuzzExport> RcListAndCorbelEntries() {
    return {
        Entry<DGNKR_URSL, DGNKR_URSL_RES>("RC_Slablist_Check", RC_Slablist_Check, 2000,
                                          {SlabList<121>, SlabList<134>, SlabListSpacingCheck}),
        Entry<DGNKR_URBL, DGNKR_URBL_RES>("RC_Beamlist_Check", RC_Beamlist_Check, 300,
                                          {BeamList<121, 0>, BeamList<132, 2>, BeamListByWidth}),
    };
}

}  // namespace vox::fuzz
