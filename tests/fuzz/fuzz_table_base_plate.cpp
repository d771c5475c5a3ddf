// Fuzz entries of the column base plate: the check from the sample H plate
// in the load model, an angle column's plate in the spring model and a case
// list, spoilt. A full check meshes and solves a plate model, so the entry
// runs few cases.
#include <vector>

#include "fuzz/fuzz_table.h"
#include "include/vox_dgncalc_kr.h"
#include "records/base_plate_records.h"
#include "samples/steel_base_plate_samples.h"

namespace vox::fuzz {
namespace {
DGNKR_USBP BasePlateLoad() { return vox::samples::BasePlateDemo(0); }
DGNKR_USBP BasePlateAngleSprings() {
    DGNKR_USBP in = vox::samples::BasePlateDemo(1);
    in.section.shape = u"L";
    in.section.kindB = 0;
    for (int i = 0; i < 9; ++i) in.section.dim[i] = 0.0;
    in.section.dim[0] = in.section.dim[1] = 150.0;
    in.section.dim[2] = 12.0;
    in.plateDims[0] = 300.0;
    in.plateDims[1] = 300.0;
    in.anchors.anchorCounts[0] = in.anchors.anchorCounts[1] = 2;
    in.forces[0] = vox::samples::BasePlateForce(-50000.0, 5.0e6, 0.0, 10000.0, 0.0);
    return in;
}
DGNKR_USBP BasePlateCaseList() { return vox::samples::BasePlateDemoCases(0, false); }
}  // namespace

std::vector<FuzzExport> BasePlateEntries() {
    return {
        Entry<DGNKR_USBP, DGNKR_USBP_RES>("Steel_BasePlate_Check", Steel_BasePlate_Check, 6,
                                          {BasePlateLoad, BasePlateAngleSprings, BasePlateCaseList}),
    };
}

}  // namespace vox::fuzz
