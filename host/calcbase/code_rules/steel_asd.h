#pragma once
// Allowable bending stresses of steel members by the allowable-stress
// editions: the clauses the members share. The edition (design-code id,
// through the steel edition map) comes first; N, mm and MPa. The editions
// follow AISC ASD 1989 chapters F and G, with the ksi constants in the MPa
// forms the Korean allowable-stress editions print.
#include <cstdint>

#include "platform/host_export.h"

namespace dgn::calcbase::steel {

// Allowable bending stress of a member with noncompact flanges (F1-3 rolled,
// F1-4 built-up), MPa:
//   Fb = (0.79 - 0.00076 (bf/2tf) sqrt(Fy)) Fy          rolled
//   Fb = (0.79 - 0.00076 (bf/2tf) sqrt(Fy / kc)) Fy     built-up
// (0.002 ksi^-1/2 of the ksi form is 0.00076 MPa^-1/2). 0 for Fy that is not
// positive or a built-up flange with kc not positive.
HOST_API double AsdNoncompactFlangeFb(int32_t code, double fy, double bOverT, bool rolled, double kc) noexcept;

// Allowable stress of the compression flange by its area against lateral
// buckling (F1-8), MPa: Fb = 83000 Cb Af / (d Lb); 0 when d Lb is 0.
HOST_API double AsdFlangeAreaFb(int32_t code, double cb, double af, double d, double lb) noexcept;

// Slenderness limits l/rT of the lateral buckling of the compression flange
// (F1.3): below `inelastic` 0.60 Fy holds; between it and `elastic` F1-6,
// above F1-7.
struct AsdLtbLimits {
    double inelastic = 0.0;  // sqrt(702000 Cb / Fy)
    double elastic = 0.0;    // sqrt(3510000 Cb / Fy)
};
HOST_API AsdLtbLimits AsdLateralBucklingLimits(int32_t code, double cb, double fy) noexcept;

// Allowable stress by the lateral buckling of the compression flange with
// the compressed third of the web (F1-6, F1-7), MPa, for l/rT beyond the
// inelastic limit:
//   l/rT <= elastic limit: Fb = (2/3 - Fy (l/rT)^2 / (10530000 Cb)) Fy
//   above:                 Fb = 1170000 Cb / (l/rT)^2
HOST_API double AsdLateralBucklingFb(int32_t code, double lOverRt, double elasticLimit, double cb, double fy) noexcept;

// Largest web slenderness h/tw of a plate girder (G1), 14000 / sqrt(Fy (Fy +
// 16.5)) ksi: 96000 / sqrt(Fy (Fy + 16.5 k)) MPa with k the ksi-to-MPa
// factor 6.894757; 0 when the product is not positive.
HOST_API double AsdPlateGirderWebLimit(int32_t code, double fy, double k) noexcept;

// Web slenderness h/tw beyond which a member is a plate girder whose
// allowable bending stress is reduced (G2): 2550 / sqrt(Fy) (970 / sqrt(Fy)
// ksi); 0 for Fy that is not positive.
HOST_API double AsdPlateGirderThreshold(int32_t code, double fy) noexcept;

// Reduction of the allowable bending stress of a plate girder (G2-1):
//   R = 1 - 0.0005 (Aw / Af) (h/tw - 1996 / sqrt(Fb)) <= 1
// (760 / sqrt(Fb) ksi); the offset is 0 for Fb that is not positive.
HOST_API double AsdPlateGirderReduction(int32_t code, double awOverAf, double hOverTw, double fb) noexcept;

}  // namespace dgn::calcbase::steel
