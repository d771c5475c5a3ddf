#pragma once
// Sample inputs of the footing and pile cap (DGNKR_UFDN): the demo, the
// benchmarks, the fuzzer and the tests build from these. N, mm, MPa.
#include <cstdint>

#include "records/footing_records.h"

namespace vox::samples {

// A load combination of the footing's lists.
DGNKR_UFDN_LOAD_COMB FootingComb(double p, double mx, double my, bool selected = true);

// A spread footing B1 x B2 (x, y), h 600, cover 75 to the bar centre, column
// 500 x 500, fck 24, fy 400, gamma_c 24.5 kN/m3, D19 at 200 both ways, qa
// 0.3 MPa, KDS 14 20 : 2021 (code 134); one service (P 1 MN) and one
// factored (Pu 1.4 MN) combination without moments, no self weight.
DGNKR_UFDN SpreadFooting(double b1 = 2500.0, double b2 = 2500.0);
// The demo's eccentric spread footing: 2600 x 2200, h 700, P 1.2 MN with Mx
// 150 kNm and My 300 kNm in service (Pu 1.7 MN, 210 and 420 kNm), self
// weight and 1 m of soil counted; the second combinations are the governing
// ones of a scan over three.
DGNKR_UFDN EccentricSpreadFooting();
// A pile cap of four piles of 400 at +-600 (cap 2000 x 2000, h 900, edge
// 400), column 600 x 600, Ra 1 MN, Ta 0.3 MN; P 2 MN, My 480 kNm in service.
DGNKR_UFDN PileCap4();
// The input of a design: the sample with the dimension design switched on.
void EnableFootingDimensionDesign(DGNKR_UFDN& f);

}  // namespace vox::samples
