#pragma once
// Sample concrete-filled tube columns, N and mm, code 212 (KBC 2016): SM490
// (Fy 325 up to 40 mm), fck 30, Ec 8500 34^(1/3), kL 4000 about both axes.
// The box 400 x 400 x 12 is compact; the round tube D 500 t 5 (D/t = 100)
// is noncompact. Entry 0 is the design force entry, 1 and 2 load cases.
#include "records/filled_tube_records.h"

namespace vox::samples {

DGNKR_UCFT CftBox();
DGNKR_UCFT CftRound();

}  // namespace vox::samples
