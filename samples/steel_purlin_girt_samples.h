#pragma once
// Valid purlin and girt inputs: a rolled channel purlin C 150x75x6.5/10
// (KS table, by name) of SS275 on a 10 degree roof, and a cold-formed lipped
// channel girt C 200x75x20x2.3 of SSC275; both span 6 m, loads given as
// area loads (N/mm2), KDS 41 10 15 wind factors (load code 5).
#include "records/load_records.h"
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

// The generators' inputs into the member's wind and snow blocks (the wind
// area is the member's own and is not copied).
void SetWindInput(DGNKR_USPG& in, const DGNKR_CLAD_WIND& wind);
void SetSnowInput(DGNKR_USPG& in, const DGNKR_SNOW& snow);
// The rolled purlin with its snow and wind from the generators: the sample
// roof's snow (Sg 0.5 kN/m2, Cb 0.7) on the 10 degree roof, and the sample
// building's wind on the roof's interior zone 1 at 18 m.
DGNKR_USPG PurlinRolledGenerated();
// The cold-formed girt with the sample building's wall wind (zone 4).
DGNKR_USPG GirtColdFormedGenerated();

}  // namespace vox::samples
