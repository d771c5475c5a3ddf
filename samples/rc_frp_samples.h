#pragma once
// Sample inputs of the members strengthened with FRP: a beam with a soffit
// laminate and U-wraps, a circular column with a confining jacket, a slab
// with soffit strips. The laminate is a carbon sheet of f*fu 3790 MPa,
// e*fu 0.0167, Ef 227 000 MPa and 0.165 mm plies, interior exposure. N, mm.
#include <cstdint>

#include "records/frp_beam_records.h"
#include "records/frp_column_slab_records.h"

namespace vox::samples {

// A 300 x 600 beam under KCI 2012 (code 124): 3-D22 at the bottom, 2-D22 on
// top, covers 60 to the bar centres, D10 stirrups at 200, fck 30, fy 400,
// Ec 4700 sqrt(30); one force M_DL 80 kNm, M_LL 60 kNm, Mu 192 kNm,
// Vu 150 kN. FRP: a soffit laminate 250 wide of one ply and U-wraps of one
// ply 600 high, 100 wide at 200.
void FillFrpBeam(DGNKR_UFBE& in, int32_t code = 124);
// The beam's laminate fields without any position used (the six entries).
void SetFrpPositions(DGNKR_UFBE& in);
// A force entry.
DGNKR_UFBE_FORCE1 FrpForce(double mDead, double mLive, double mu, double vu, bool used = true);

// A circular column D 500 under KCI 2012 (code 124): 8-D22 at 60 from the
// face to the bar centres, D10 ties at 300, fck 30, fy 400, Ec 4700 sqrt(30),
// 3000 mm high; one force Pu 3000 kN (no moment). A jacket of three plies of
// the carbon sheet; no shear wrap.
void FillFrpColumn(DGNKR_UFCO& in, int32_t code = 124);
// The same as a 400 x 600 rectangle with corner radius 25 and 10-D22.
void FillFrpColumnRect(DGNKR_UFCO& in, double b = 400.0, double h = 600.0);
// A force entry of the FRP column.
DGNKR_UFCO_RCS_FORC1 FrpColumnForce(double pu, double mux, double muy, double vux = 0.0, double vuy = 0.0);

// A 200 mm slab under KCI 2012 (code 124): D13 at 200 both faces in the
// strip direction, D10 at 200 across, cover 20, fck 30, fy 400; one force
// per metre M_DL 15 kNm, M_LL 10 kNm, Mu 34 kNm. Bottom strips of the carbon
// sheet 100 wide at 500, one ply; no top strips.
void FillFrpSlab(DGNKR_UFSL_INP& in, int32_t code = 124);
// A slab force entry (per unit width).
DGNKR_UFSL_FORCE FrpSlabForce(double mDead, double mLive, double mu, bool used = true);

}  // namespace vox::samples
