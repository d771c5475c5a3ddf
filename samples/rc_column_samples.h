#pragma once
// Valid RC column inputs for the demo, the benchmarks and the tests.
#include <cstdint>

#include "records/rc_column_records.h"

namespace vox::samples {

struct RcColumnSample {
    int32_t code = 124;
    int32_t shape = 0;        // 0 rectangle, 1 circle
    double b = 400, h = 400;  // width along x (the diameter of a circle), depth along y
    int32_t bars = 8, perFace = 3;
    const char16_t* bar = u"D22";
    double barDia = 22.2, barArea = 387.1;
    double cover = 60;  // face to bar centres
    double fck = 24, fy = 400, fyt = 400;
    double lu = 3000, k = 1.0;
    const char16_t* tie = u"D10";
    double tieDia = 9.53, tieArea = 71.33, tieSpace = 300;
};

// The column these values describe, with no force entry.
void FillRcColumn(DGNKR_URCO& in, const RcColumnSample& colSample = RcColumnSample());
// Appends a force entry with its factors (the same axial force for both
// shears).
// One force entry (Pu with both shears, 'selected', same Pu) and its
// factors appended to a column's lists.
void AddColumnForce(CArray<DGNKR_URCO_FORCE>& forces, CArray<DGNKR_URCO_FACTOR>& factors, double pu, double mux,
                    double muy, double vux, double vuy, double cmx, double cmy, double betad, const char16_t* name);
void AddRcColumnForce(DGNKR_URCO& in, double pu, double mux, double muy, double vux = 0, double vuy = 0,
                      double cmx = 1.0, double cmy = 1.0, double betad = 0.0, const char16_t* name = u"LCB1");
// The benchmark's column: 600 x 600, 12-D25, 20 load cases compared.
void FillRcColumnBench(DGNKR_URCO& in);

}  // namespace vox::samples
