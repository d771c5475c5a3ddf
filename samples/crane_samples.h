#pragma once
// The sample crane runway girder's moving load, N and mm: H 808x302x16/30
// (rolled, r 28) on a 10 m simple span, three wheels at 0, 1000 and 1500 mm
// of 100 kN live load each, impact 1.2, lateral 0.1, longitudinal 0.15, the
// load factors 1.2 and 1.6 of design code 42.
#include "records/host/rec_calc_records.h"
#include "records/steel_special_records.h"

namespace vox::samples {

DGN_MOVING_INP CraneMovingLoad();

// The sample girder itself: the same section (rolled, SS275 of the KS
// tables) and wheels, KDS 14 31 10 (id 42), bearing length 60 mm, 2 000 000
// stress-range cycles, deflection limits L/1000 (vertical) and L/600
// (lateral, checked), no stiffeners given.
DGNKR_USCG CraneGirder();
// The girder of a lighter crane set up for a design: wheels of 50 kN live
// load, and the H shapes of the KS table whose depth is at least `minDepth`
// (mm) as candidates (the option's first list, in the table's order).
DGNKR_USCG CraneGirderDesign(double minDepth = 0.0);

}  // namespace vox::samples
