#pragma once
// The sample roof of the snow calculation, N and mm: Sg 0.5 kN/m2 (0.0005
// N/mm2), Cb 0.7, Ce 1.0, a heated roof (Ct 1.0), importance "2", a gable
// (shape 0) of 15 degrees, no surcharge asked.
#include "records/load_records.h"

namespace vox::samples {

DGNKR_SNOW SnowRoof();

}  // namespace vox::samples
