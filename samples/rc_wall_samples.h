#pragma once
// Valid shear-wall inputs: a straight wall with its combinations, for the
// check and the design.
#include <cstdint>

#include "records/shear_wall_records.h"

namespace vox::samples {

// A bar record of a size name at a spacing (diameter and area from the rebar
// database).
DGNRCS_REBAR WallBar(const char16_t* name, double spacing);

// One combination: P (compression positive), M1 in plane, M2 out of plane,
// the in-plane shear V and the axial force and moment for shear.
void WallForce(DGNKR_URSW& w, const char16_t* name, double p, double m1, double m2, double v, double nu, double mv);

// A straight wall lw x t (mm), fck 24, fy = fys = 400, Es 200000, cover 40
// to the bar centre, D13 vertical and D10 horizontal at 200 on both faces,
// height 3000 braced (k 1), slenderness off. No combination yet.
DGNKR_URSW ShearWall(int32_t code, double lw, double t);

// The benchmark and demo wall: 3000 x 250 with `combinations` combinations
// (entry 0 and the all-combinations search over the rest).
DGNKR_URSW ShearWallCombinations(int32_t code, int combinations);

// A curved wall: ShearWall(code, lw, t) laid on an arc of centre-line radius
// R (lw is the centre line's length), its length along y through the
// origin and the arc's centre on the negative x axis, as the 16-chord
// polygon of the section maker; the curved-wall block's engine settings as
// the general-section column runs them (block model, 36 angles, 25 points,
// 6 slices). One combination P 1500 kN, M1 1500 kN m, V 400 kN.
DGNKR_URSW CurvedShearWall(int32_t code, double lw, double t, double radius);

}  // namespace vox::samples
