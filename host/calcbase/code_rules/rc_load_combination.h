#pragma once
// The strength load combination of the dead and the live load of the Korean
// concrete codes by design-code id, for members that carry gravity loads
// alone (stairs, slabs on beams).
#include <cstdint>

#include "platform/host_export.h"

namespace dgn::calcbase::rc {

struct GravityCombination {
    double wu = 0.0;                // the governing factored load, the unit of D and L
    bool deadAloneGoverns = false;  // 1.4 D exceeds the combination with the live load
};

// KCI 2003 3.3.2: U = 1.4 D + 1.7 L (which 1.4 D never exceeds while L > 0).
// KCI 2007 and 2012 3.3.2, KDS 14 20 10 4.2.2 (KDS 41 10 15): U = max(1.2 D +
// 1.6 L, 1.4 D). The factors are those of rc::FootingLoadFactorsOf. Without a
// live load (L <= 0) U = 1.4 D and the flag stays clear; the flag is set only
// when 1.4 D is strictly larger. wu is the magnitude of U.
HOST_API GravityCombination FactoredGravityLoad(int32_t code, double dead, double live) noexcept;

}  // namespace dgn::calcbase::rc
