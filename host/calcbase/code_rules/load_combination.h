#pragma once
// Wind factors of the factored and the service load combinations of the
// Korean load codes, by the load-code id of the option record: 2 KBC 2009,
// 3 and 4 KBC 2016, 5 KDS 41 10 15 (2019/2021). The wind load of KBC is a
// service-level load (1.3 W in the strength combinations), that of KDS 41 10
// 15 a strength-level load (1.0 W, 0.65 W at service). The purlins and girts
// and the stairs combine their own loads with them.
#include <cstdint>

#include "platform/host_export.h"

namespace dgn::calcbase::loads {

// The load codes a combination is built for.
constexpr bool IsKnownLoadCode(int32_t loadCode) noexcept { return loadCode >= 2 && loadCode <= 5; }

struct WindCombinationFactors {
    double withRoofLoad = 0.0;  // wind as companion of 1.6 L or 1.6 S (strength)
    double principal = 0.0;     // wind as the principal load (strength)
    double service = 0.0;       // wind in a service combination
};

// KBC 2009 / 2016 0305.3.1: 1.2D + 1.6(Lr or S) + 0.65W, 1.2D + 1.3W + ...,
// 0.9D + 1.3W; service 1.0W. KDS 41 10 15 2.3: 0.5W, 1.0W, 1.0W; service
// 0.65W. {0, 0, 0} for an unknown load code.
HOST_API WindCombinationFactors LimitStateWindFactors(int32_t loadCode) noexcept;

// Allowable-stress combinations (AISI S100 A4.1.2 with the Korean loads):
// the service wind factor v, 1.0 for KBC and 0.65 for KDS 41 10 15 (its wind
// is strength-level); 0 for an unknown load code.
HOST_API double ServiceWindFactor(int32_t loadCode) noexcept;
// The one-third increase of allowable stress with wind: loads x 1/1.33.
inline constexpr double kWindAllowance = 1.0 / 1.33;

// ---- gravity combinations of floors and stairs ---------------------------
// A factored combination of dead and live load: U = dead D + live L.
struct GravityFactors {
    double dead = 0.0;
    double live = 0.0;
};
// The strength combinations of a member under dead and live load alone
// (KBC 2016 0305.3.1 (1), (2); KDS 41 10 15 2.3.1 (1), (2); the same in every
// Korean load code): U = 1.4 D, then U = 1.2 D + 1.6 L.
inline constexpr GravityFactors kGravityCombinations[2] = {{1.4, 0.0}, {1.2, 1.6}};
// The factored load of a combination, N/mm2 (or the unit of D and L).
constexpr double FactoredGravityLoad(const GravityFactors& f, double dead, double live) noexcept {
    return f.dead * dead + f.live * live;
}
// Which of n factored loads governs: the largest magnitude, the first of
// equal magnitudes (a later one wins only when strictly larger); 0 for n < 1.
HOST_API int64_t GoverningLoadIndex(const double* factored, int64_t n) noexcept;

}  // namespace dgn::calcbase::loads
