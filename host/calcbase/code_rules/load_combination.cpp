#include "host/calcbase/code_rules/load_combination.h"

namespace dgn::calcbase::loads {

WindCombinationFactors LimitStateWindFactors(int32_t loadCode) noexcept {
    if (!IsKnownLoadCode(loadCode)) return {};
    if (loadCode == 5) return {0.5, 1.0, 0.65};  // KDS 41 10 15 2.3
    return {0.65, 1.3, 1.0};                     // KBC 0305.3.1
}

double ServiceWindFactor(int32_t loadCode) noexcept {
    if (!IsKnownLoadCode(loadCode)) return 0.0;
    return loadCode == 5 ? 0.65 : 1.0;
}

}  // namespace dgn::calcbase::loads
