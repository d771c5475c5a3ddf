#pragma once
// Sample inputs of the RC stair (DGNKR_URST). Bars from the rebar database.
// N, mm, MPa; loads N/mm2.
#include <cstdint>

#include "records/rc_stair_records.h"

namespace vox::samples {

// Slab bars of one size at a spacing for all three bars of a part.
void SetStairPartBars(DGNKR_URST_PART& part, const char16_t* name, double spacing);

// A longitudinal stair: a 1200 mm lower landing on a "Semi" support of
// fixity 0.5, a flight of 2700 mm run and 1650 mm height, a 1200 mm upper
// landing on a pin; 180 mm thick, cover 30, 1200 wide; fck 24, fy 400; dead
// loads 7 kN/m2 (flight) and 6 kN/m2 (landings), live 5 kN/m2; D13 at 150
// main bars, D10 at 250 distribution bars; KDS 14 20 (2021), code 132.
void FillStairSample(DGNKR_URST& in, int32_t code = 132);

// The same stair as a transverse model (landing beam across the width,
// flight between the landings).
void FillStairTransverseSample(DGNKR_URST& in, int32_t code = 132);

// The longitudinal stair for the design: 150 mm thick, its thickness
// designed in 10 mm steps, the bars from D10 at 300.
void FillStairDesignStart(DGNKR_URST& in, int32_t code = 132);

}  // namespace vox::samples
