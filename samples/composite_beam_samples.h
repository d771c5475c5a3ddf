#pragma once
// Sample composite beams, N and mm, code 212 (KBC 2016): H 500x200x10/16 of
// SS400 spanning 10 m at 3 m centres under a 150 mm slab (fck 24) on the deck
// DPL-50x200x60x74x1.6, slab on both sides, one 19 mm stud per rib at 200
// (height 120), unshored; live load 4 kPa, added dead 1 kPa, construction
// live 1.5 kPa and two added-dead point loads of 2 kN at the third points;
// deflection limits 40 mm, L/360, L/240; the floor vibration with a 10 m
// girder H 594x302x14/23, 10 % of the live load, damping 0.03, offices.
#include "records/composite_beam_records.h"

namespace vox::samples {

DGNKR_UCCB CompositeBeamSample();
// The same beam offered the option's candidate sections (count of them,
// smallest first in the list as written) and the stud table 13, 16, 19, 22.
DGNKR_UCCB CompositeBeamDesignSample(int count);

}  // namespace vox::samples
