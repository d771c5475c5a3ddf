#include "samples/crane_samples.h"

#include "host/calcbase/code_rules/steel_materials.h"

namespace vox::samples {

DGN_MOVING_INP CraneMovingLoad() {
    DGN_MOVING_INP in;
    in.dgnCode = 42;
    in.span = 10000.0;
    in.es = 205000.0;
    in.unitWeight = dgn::calcbase::steel::kDensity * 9806.65;
    in.loadFactor1 = 1.2;
    in.loadFactor2 = 1.6;
    in.section.shape = u"H";
    const double dims[] = {808, 302, 16, 30, 302, 30, 28};
    for (int i = 0; i < 7; ++i) in.section.dim[i] = dims[i];
    in.section.kindB = 2;
    for (double x : {0.0, 1000.0, 1500.0}) {
        DGN_MOVING_WHEEL w;
        w.values[0] = x;
        w.values[2] = 100e3;
        in.wheels.Add(w);
    }
    in.impact = 1.2;
    in.lateralRatio = 0.1;
    in.longRatio = 0.15;
    return in;
}

}  // namespace vox::samples
