#include "host/calcbase/code_rules/rc_load_combination.h"

#include <cmath>

#include "host/calcbase/code_rules/rc_foundation.h"

namespace dgn::calcbase::rc {

GravityCombination FactoredGravityLoad(int32_t code, double dead, double live) noexcept {
    GravityCombination g;
    const double deadAlone = 1.4 * dead;
    if (live > 0.0) {
        const FootingLoadFactors f = FootingLoadFactorsOf(code, true);
        const double withLive = f.dead * dead + f.live * live;
        g.deadAloneGoverns = deadAlone > withLive;
        g.wu = std::fabs(g.deadAloneGoverns ? deadAlone : withLive);
    } else {
        g.wu = std::fabs(deadAlone);
    }
    return g;
}

}  // namespace dgn::calcbase::rc
