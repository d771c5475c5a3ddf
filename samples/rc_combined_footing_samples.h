#pragma once
// Sample inputs of the combined footing (DGNKR_URFG): two footings of
// samples/rc_footing_samples.h joined by a 600 x 1000 foundation beam along X.
// N, mm, MPa.
#include "records/footing_records.h"

namespace vox::samples {

// Two spread footings 2500 x 2500 (SpreadFooting: Pu 1.4 MN, no moment) at
// x = 0 and x = span, both present, KDS 14 20 : 2021 (code 134).
DGNKR_URFG CombinedSpreadFootings(double span = 6000.0);
// The spread footing at x = 0 and the four-pile cap of PileCap4 at x = span.
DGNKR_URFG CombinedSpreadAndPileCap(double span = 6000.0);
// The same unit given `count` service and factored combinations, every one
// selected, of P 0.6 to 1.2 MN (factored 1.4 times) with moments up to 150
// kN m: a run that searches its governing combination.
void AddFootingCombinations(DGNKR_UFDN& f, int count);

}  // namespace vox::samples
