#pragma once
// Sample base plates: an H 250 x 250 x 9 x 14 column on a 400 x 500 x 20
// SS275 plate (x along the 400 width), four M24 SS400 anchors 50 mm in from
// the corners at (+-150, +-200), fck 24 MPa, KDS 14 31 10 (42).
#include <cstdint>

#include "records/base_plate_records.h"

namespace vox::samples {

DGNSTL_FORCE BasePlateForce(double p, double mx, double my, double vx = 0.0, double vy = 0.0);
// `mode` 0 the load model, 1 the spring model; one pressing force case of
// 500 kN.
DGNKR_USBP BasePlateDemo(int32_t mode);
// The same with a case list (entry 0 the list's placeholder): pressing and
// lifting cases with moments about both axes and shears, every case
// selected; FemPerCase runs the full model for each.
DGNKR_USBP BasePlateDemoCases(int32_t mode, bool femPerCase);

}  // namespace vox::samples
