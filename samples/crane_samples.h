#pragma once
// The sample crane runway girder's moving load, N and mm: H 808x302x16/30
// (rolled, r 28) on a 10 m simple span, three wheels at 0, 1000 and 1500 mm
// of 100 kN live load each, impact 1.2, lateral 0.1, longitudinal 0.15, the
// load factors 1.2 and 1.6 of design code 42.
#include "records/host/rec_calc_records.h"

namespace vox::samples {

DGN_MOVING_INP CraneMovingLoad();

}  // namespace vox::samples
