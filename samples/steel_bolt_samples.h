#pragma once
// Valid bolted-splice inputs: an H 600x200x11/17 (r 22) in SS275 with SS275
// splice plates, F10T M20 bolts with a slip coefficient of 0.5, KDS 14 31 10
// (42), slip-critical:
//  - BoltSpliceMoment(): kind 0, 6 web bolts on 9 mm plates, 8 flange bolts
//    on 12 mm plates; case M 150 kN.m, V 200 kN.
//  - BoltSpliceAxial(): kind 1, the same with P 300 kN.
//  - BoltShearTab(): kind 2, 4 web bolts on one 9 mm plate each side, the
//    shear's eccentricity taken; V 150 kN.
//  - BoltSpliceSearch(): BoltSpliceMoment with the governing-case search
//    over three further cases.
#include "records/bolt_connection_records.h"

namespace vox::samples {

DGNKR_USBC BoltSpliceMoment();
DGNKR_USBC BoltSpliceAxial();
DGNKR_USBC BoltShearTab();
DGNKR_USBC BoltSpliceSearch();
// A load case of the splice: P, Mx and Vy (N, N.mm).
DGNSTL_FORCE BoltForce(double p, double m, double v);

}  // namespace vox::samples
