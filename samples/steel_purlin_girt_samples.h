#pragma once
// Valid purlin and girt inputs: a rolled channel purlin C 150x75x6.5/10
// (KS table, by name) of SS275 on a 10 degree roof, and a cold-formed lipped
// channel girt C 200x75x20x2.3 of SSC275; both span 6 m, loads given as
// area loads (N/mm2), KDS 41 10 15 wind factors (load code 5).
#include "records/steel_special_records.h"

namespace vox::samples {

// Purlin: spacing 1.2 m, dead 0.3 kN/m2, roof live 1.0 kN/m2, snow 0.5 kN/m2,
// wind +0.8 / -1.2 kN/m2, Lb 1.5 m under positive moment (the sheeting holds
// the top flange between clips) and 6 m under negative, deflection L/200.
DGNKR_USPG PurlinRolled();
// Girt: spacing 1.5 m, wall dead 0.2 kN/m2, wind +0.8 / -1.0 kN/m2, Lb 3 m,
// deflection L/150.
DGNKR_USPG GirtColdFormed();
// The rolled purlin with the KS channels C 100x50 to C 200x90 as candidates,
// in no order of area.
DGNKR_USPG PurlinRolledDesign();

}  // namespace vox::samples
