#pragma once
// A valid cold-formed member: a lipped channel C 200 x 75 x 20 x 2.3 (inside
// bend radius 2.3 mm) of SSC275, KDS 41 31 00 (41) for the material, as a
// beam-column: P = -20 kN (compression), Mx = 4 kN m, My = 0.4 kN m (lips
// in compression), V1 = 1 kN, V2 = 10 kN; Lx = 3 m, Ly = 1.5 m, K = 1,
// Cb = 1, Cm and CTF 0.85.
#include "records/steel_special_records.h"

namespace vox::samples {

DGNKR_CFSD ColdFormed();
// A lipped channel of the sample's family, H x B x D x t with R = t.
DGNSTL_SECTION ColdFormedChannel(double h, double b, double d, double t);
// The sample with ten candidate channels (C 100 to C 250, t 1.6 to 4.5) in
// the option's section list, in no order of area.
DGNKR_CFSD ColdFormedDesign();

}  // namespace vox::samples
