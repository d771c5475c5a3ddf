#pragma once
// Sample inputs of the corbel (DGNKR_URCB). Bars from the rebar database.
// N, mm, MPa.
#include <cstdint>

#include "records/corbel_slablist_records.h"

namespace vox::samples {

// A corbel 300 wide, 450 deep, cover 40 to the main bars (d 410), projecting
// 350, under Vu 300 kN and Nuc 60 kN at a = 150 on a 200 x 150 plate; fck 27,
// fy 400, mu 1.4; 4-D19 main bars and 3 D10 hoops; KCI 2012 (code 124).
void FillCorbelSample(DGNKR_URCB& in, int32_t code = 124);

// The same loads on a 200 x 200 start with 2-D13 and 2 D10 hoops, for the
// design: the section may grow in 50 mm steps (up to 800 x 1000), main bars
// D13 to D29, hoops D10 to D16.
void FillCorbelDesignStart(DGNKR_URCB& in, int32_t code = 124);

}  // namespace vox::samples
