#pragma once
// Valid general-section column inputs for the demo, the benchmarks and the
// tests: a rectangle and an L-shaped section.
#include <cstdint>

#include "records/gen_column_records.h"

namespace vox::samples {

struct RcGenColumnSample {
    int32_t code = 124;
    double fck = 24, fy = 400, fyt = 400;
    double cover = 40;  // clear cover to the ties
    double lu = 3000, k = 1.0;
    const char16_t* bar = u"D22";
    double barDia = 22.2, barArea = 387.1;
    const char16_t* tie = u"D10";
    double tieDia = 9.53, tieArea = 71.33, tieSpace = 300;
};

// A b x h rectangle from the origin with 2 (nb + nh) - 4 bars, nb along each
// face of length b and nh along each face of length h, their centres `inset`
// from the faces. No force entry.
void FillRcGenColumnRect(DGNKR_URGC& in, double b = 400, double h = 400, int32_t nb = 3, int32_t nh = 3,
                         double inset = 60, const RcGenColumnSample& s = RcGenColumnSample());
// An L of 600 x 600 with legs 300 thick (the corner at the origin, the legs
// along +x and +y) and 8 bars 60 from the faces. No force entry.
void FillRcGenColumnL(DGNKR_URGC& in, const RcGenColumnSample& s = RcGenColumnSample());
// Appends a force entry with its factors (the same axial force for both
// shears).
void AddRcGenColumnForce(DGNKR_URGC& in, double pu, double mux, double muy, double vux = 0, double vuy = 0,
                         double cmx = 1.0, double cmy = 1.0, double betad = 0.0, const char16_t* name = u"LCB1");
// The benchmark's column: the L section with 10 load cases compared.
void FillRcGenColumnBench(DGNKR_URGC& in);

}  // namespace vox::samples
