#pragma once
// Basement-wall samples, N and mm: a wall of three stories of 3.5 m, 300 mm
// thick (fck 27 MPa, SD400 bars, cover 50 mm to the outer bars), against the
// layered backfill of the earth-pressure samples, the ground at the wall top;
// pinned at the top, fixed at the foundation, the floors pinned; vertical
// bars D16 at 200 and horizontal bars D13 at 200 on the soil face.
#include <cstdint>

#include "records/basewall_records.h"

namespace vox::samples {

// modelKind 0 strip, 1 plate supported on all four edges, 2 plate on its
// story levels only; the plate wall is `length` long.
void FillBaseWallSample(DGNKR_URBW& in, int32_t code, int32_t modelKind = 0, double length = 6000.0);
// The design's start: every story 200 thick with D13 at 300, thickness design
// on up to 600 mm in steps of 50 mm.
void FillBaseWallDesignStart(DGNKR_URBW& in, int32_t code, int32_t modelKind = 0, double length = 6000.0);
// One story of height h and thickness t with the sample's bars.
DGNKR_URBW_STORY BaseWallStory(double h, double t);

}  // namespace vox::samples
