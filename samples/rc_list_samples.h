#pragma once
// Sample inputs of the member lists: the slab list (DGNKR_URSL) and the beam
// list (DGNKR_URBL). Bars come from the rebar database. N, mm, MPa.
#include <cstdint>

#include "records/beam_list_records.h"
#include "records/corbel_slablist_records.h"

namespace vox::samples {

// Strips of 150, 200 and 250 mm with 20 mm clear cover, fck 24, fy 400,
// pairs from D10 (up to six), the spacings 100, 125, 150, 200, 250 and 300,
// under design-code id `code`.
void FillSlabListSample(DGNKR_URSL& in, int32_t code = 121);

// A 400 x 600 section with 40 mm cover to the bar centres, fck 24, fy 400,
// D22 main bars in two layers of four (user values), a 25 mm layer gap,
// two legs of D10 stirrups, no compression-bar rule (0), under `code`.
void FillBeamListSample(DGNKR_URBL& in, int32_t code = 121);

}  // namespace vox::samples
