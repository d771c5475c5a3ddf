#pragma once
// A column base plate the tests start from: H 250 x 250 x 9 x 14 on a
// 400 x 500 x 20 SS275 plate (x along the 400 width), four M24 anchors 50 mm
// in from the corners at (+-150, +-200), fck 24 MPa, KDS 14 31 10 (42).
#include "records/base_plate_records.h"

namespace base_plate_test {

inline DGNSTL_FORCE Force(double p, double mx, double my, double vx = 0.0, double vy = 0.0) {
    DGNSTL_FORCE f;
    f.use = true;
    f.f[0] = p;
    f.f[1] = mx;
    f.f[2] = my;
    f.f[3] = vx;
    f.f[4] = vy;
    return f;
}

inline DGNKR_USBP PlateH(int32_t mode = 0) {
    DGNKR_USBP in;
    in.option.codes[kOptionSteel].id = 42;
    in.option.codes[kOptionRC].id = 134;
    in.option.sectionListA.matlStd = u"KS";
    in.option.sectionListA.sectStd = u"KS";
    in.plateMatlName = u"SS275";
    in.stiffMatlName = u"SS275";
    in.anchorGrade = u"SS400";
    in.val1744 = 24.0;  // fck
    in.section.shape = u"H";
    in.section.kindB = 2;
    const double dims[] = {250, 250, 9, 14, 250, 14, 16};
    for (int i = 0; i < 7; ++i) in.section.dim[i] = dims[i];
    in.int1956 = 0;  // rectangular
    in.plateDims[0] = 400.0;
    in.plateDims[1] = 500.0;
    in.plateThk = 20.0;
    in.anchors.anchorSize = u"M24";
    in.anchors.anchorLenRatio = 25.0;
    in.anchors.anchorDist[0] = in.anchors.anchorDist[1] = 50.0;
    in.int2328 = mode;
    in.forces.Add(Force(500000.0, 0.0, 0.0));
    return in;
}

}  // namespace base_plate_test
