#include "host/calcbase/code_rules/load_combination.h"

#include <cmath>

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

int64_t GoverningLoadIndex(const double* factored, int64_t n) noexcept {
    int64_t best = 0;
    double magnitude = 0.0;
    for (int64_t i = 0; i < n; ++i) {
        const double a = std::fabs(factored[i]);
        if (a > magnitude) magnitude = a, best = i;
    }
    return best;
}

}  // namespace dgn::calcbase::loads
