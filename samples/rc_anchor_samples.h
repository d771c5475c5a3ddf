#pragma once
// Sample inputs of the concrete-anchor check and layout design (DGNKR_VURAB).
#include <cstdint>

#include "records/anchor_records.h"

namespace vox::samples {

// Cast-in headed anchors M20 (SS275: fya 265, futa 410, Ase 245 mm2, head
// 34 mm) at hef 200 in cracked fck 24 concrete 600 deep; phi 0.75 / 0.65
// steel, 0.70 concrete. nx x ny anchors at spacing s, the +x edge at edgeX,
// the other edges at 600; the plate 50 beyond the anchors. No load case.
DGNKR_VURAB RcAnchorGroup(int32_t code, uint32_t nx, uint32_t ny, double s, double edgeX);
// A load case: P (tension negative), Mx, My, Vx, Vy, Mz (N, N mm).
DGNSTL_FORCE RcAnchorCase(double p, double mx, double my, double vx, double vy, double mz);
// The 2 x 2 group at 200 with the +x edge at hef under tension, shear and
// torsion (one case).
DGNKR_VURAB RcAnchorGroup2x2(int32_t code);
// One M20 anchor to start a layout design: spacings and end spacings 150,
// every edge at 300 (15 da), 1500 mm available each way (edges included).
DGNKR_VURAB RcAnchorLayoutStart(int32_t code);

}  // namespace vox::samples
