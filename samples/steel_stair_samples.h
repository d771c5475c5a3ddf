#pragma once
// Valid steel stair inputs under KDS 14 31 10 (id 42), SS275 throughout: a
// flight of run 3000 mm rising 1800 mm (story 3600 mm) between a 1200 mm
// lower and upper landing, 1200 mm wide; flight and landings dead 1.5 kN/m2,
// live 4.0 kN/m2; treads 250 mm deep of a 6 mm plate with one 40 mm bend;
// landing plate 6 mm on joists at 600 mm.
#include <cstdint>

#include "records/steel_special_records.h"

namespace vox::samples {

// Layout 0: the stringers carry the treads and the landings; the landing
// beams carry the stringers. C 200x80x7.5/11 stringers, H 150x75x5/7
// landing beams, C 100x50x5/7.5 joists (braced), pinned ends.
DGNKR_USST SteelStairLayout0();
// Layout 1: flight beams H 150x75x5/7 carry the treads onto the landing
// beams H 200x100x5.5/8, whose reactions the stringers carry.
DGNKR_USST SteelStairLayout1();
// The layout's stair with `count` KS H shapes (the table's order, repeated
// as needed) as the candidates of each of the four beams.
DGNKR_USST SteelStairDesign(int32_t layout, int32_t count = 20);

}  // namespace vox::samples
