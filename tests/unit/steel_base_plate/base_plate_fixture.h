#pragma once
// The tests start from the sample base plate (samples/steel_base_plate_samples.h).
#include "samples/steel_base_plate_samples.h"

namespace base_plate_test {

inline DGNSTL_FORCE Force(double p, double mx, double my, double vx = 0.0, double vy = 0.0) {
    return vox::samples::BasePlateForce(p, mx, my, vx, vy);
}
inline DGNKR_USBP PlateH(int32_t mode = 0) { return vox::samples::BasePlateDemo(mode); }

}  // namespace base_plate_test
