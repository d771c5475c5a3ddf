// Fuzz entries of the crane girder's moving load: spoilt records.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_table.h"
#include "include/vox_dgncalc_kr.h"
#include "samples/crane_samples.h"

namespace vox::fuzz {

std::vector<FuzzExport> CraneEntries() {
    return {
        Entry<DGN_MOVING_INP, DGN_MOVING_RES>("CalcMovingLoad", CalcMovingLoad, 20000,
                                              {[] { return vox::samples::CraneMovingLoad(); },
                                               [] {
                                                   DGN_MOVING_INP in = vox::samples::CraneMovingLoad();
                                                   in.movingOption = true;
                                                   in.wheels[1].values[1] = 40e3;
                                                   return in;
                                               }}),
    };
}

}  // namespace vox::fuzz
