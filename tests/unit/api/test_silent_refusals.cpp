// Refusals that used to come without a word: ids outside their vocabulary and
// design lists with nothing in them. Each says what it refused, once a call.
#include <gtest/gtest.h>

#include "include/vox_dgncalc_kr.h"
#include "records/steel_asd_records.h"
#include "samples/rc_flat_slab_samples.h"
#include "samples/rc_slab_samples.h"
#include "samples/steel_asd_samples.h"
#include "samples/steel_member_samples.h"
#include "support/message_capture.h"

namespace {

template <class In, class Res, class Export>
void ExpectRefusal(Export run, In& in, const char* text) {
    Res res;
    bool ok = false;
    MessageCapture box;
    EXPECT_EQ(run(&in, &res, sizeof in, sizeof res, &ok), 0);
    EXPECT_TRUE(ok);
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0], text);
}

TEST(SilentRefusals, UnknownKindsAreNamed) {
    DGNKR_SLAB slab = vox::samples::RcSlabInteriorPanel();
    slab.slabType = 7;  // 0 one-way, 1 two-way, 2 neither
    ExpectRefusal<DGNKR_SLAB, DGNKR_SLAB_RES>(RC_Slab_Check, slab,
                                              "Input refused: slab type = 7 is not one this calculation knows.");
    DGNKR_URFS flat = vox::samples::RcFlatSlabInterior();
    flat.position = 9;  // interior, edge or corner column
    ExpectRefusal<DGNKR_URFS, DGNKR_URFS_RES>(
        RC_FlatSlab_CHK, flat,
        "Input refused: column position in the flat slab = 9 is not one this calculation knows.");
}

TEST(SilentRefusals, AnEmptySectionListIsNamed) {
    const char* text = "Input refused: the design's section list for the member's seismic role is empty.";
    DGNKR_USSG lsd;
    vox::samples::SteelBeamColumnDesign(lsd);
    lsd.option.sectionListA.sections.RemoveAll();
    ExpectRefusal<DGNKR_USSG, DGNKR_USSG_RES>(Steel_BeamColumn_Design, lsd, text);
    DGNKR_USSG asd;
    vox::samples::MakeSteelAsdMember(asd);
    vox::samples::AddSteelAsdCandidates(asd);
    asd.option.sectionListA.sections.RemoveAll();
    ExpectRefusal<DGNKR_USSG, DGNKR_USSG_RES_ASD>(Steel_BeamColumn_DGN_ASD, asd, text);
}

}  // namespace
