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

// ---- allowable stresses ------------------------------------------------------------
// Fractions of Fy (F1-1 and F2-1 compact sections; F1-5, F2-2 and D1 the
// other members and net tension on the gross section).
inline constexpr double kAsdCompactFb = 0.66;       // F1-1: compact about the major axis
inline constexpr double kAsdMinorCompactFb = 0.75;  // F2-1: compact about the minor axis, solid bars, boxes
inline constexpr double kAsdFb = 0.60;              // F1-5, F2-2, D1: the other members, tension

// ---- width-thickness limits and local buckling (Table B5.1, Appendix B5) -----------
// The limits in their MPa forms (65 / sqrt(Fy) ksi = 171 / sqrt(Fy) MPa, and
// so on); the Qs ranges of Appendix B5 are scaled by the stress factor k of
// the edition (sqrt(k) on the square-root limits).
struct AsdWidthThicknessLimits {
    double compactFlange = 0;     // 171 / sqrt(Fy): compact flanges, F1.1
    double angleLeg = 0;          // 200 / sqrt(Fy): angles and double-angle struts
    double noncompactFlange = 0;  // 250 / sqrt(Fy): noncompact rolled flanges
    double teeStem = 0;           // 330 / sqrt(Fy): stems of tees
    double qsAngleLeg = 0;        // 155 sqrt(k) / sqrt(Fy): end of the straight Qs line, B5.2a
    double qsTeeStem = 0;         // 176 sqrt(k) / sqrt(Fy): B5.2d
    double boxCompact = 0;        // 500 / sqrt(Fy): box flanges, compact
    double qsFlange = 0;          // 195 sqrt(k) / sqrt(Fy): B5.2c
    double boxNoncompact = 0;     // 620 / sqrt(Fy): box flanges, noncompact
    double uniformWeb = 0;        // 660 / sqrt(Fy): webs in uniform compression
    double shearWeb = 0;          // 1000 / sqrt(Fy): F4 shear buckling (380 / sqrt(Fy) ksi)
    double circularTube = 0;      // 23000 / Fy: circular tubes (3300 / Fy ksi)
    double circularTubeMax = 0;   // 13000 k / Fy: Appendix B6
    double builtUpFlange = 0;     // 250 / sqrt(Fy / kc): noncompact built-up flanges, note c
};
// All zero for Fy that is not positive; the built-up limit also for kc not
// positive.
HOST_API AsdWidthThicknessLimits AsdWidthThicknessLimitsOf(int32_t code, double fy, double k, double kc) noexcept;

// Qs of unstiffened elements (Appendix B5.2), at most 1:
//   angles (B5.2a), b/t < 155 sqrt(k)/sqrt(Fy): 1.34 - 0.00447 (b/t) sqrt(Fy/k); above 15500 k / (Fy (b/t)^2)
//   rolled flanges (B5.2c), b/t < 195 sqrt(k)/sqrt(Fy): 1.293 - 0.00309 (b/t) sqrt(Fy/k); above 26200 k / (Fy (b/t)^2)
//   built-up flanges (B5.2c with kc): 1 up to 250 / sqrt(Fy/kc); to 520 / sqrt(Fy/kc):
//     1.293 - 0.00309 (b/t) sqrt(Fy/(kc k)); above 26200 kc k / (Fy (b/t)^2)
//   tee stems (B5.2d): 1 up to 330 / sqrt(Fy); to 176 sqrt(k)/sqrt(Fy):
//     1.908 - 0.00715 (d/t) sqrt(Fy/k); above 20000 k / (Fy (d/t)^2)
// 1 for Fy or k that is not positive.
HOST_API double AsdQsAngle(int32_t code, double bOverT, double fy, double k) noexcept;
HOST_API double AsdQsRolledFlange(int32_t code, double bOverT, double fy, double k) noexcept;
struct AsdBuiltUpQs {
    double qs = 1.0;
    double lower = 0.0;  // 250 / sqrt(Fy/kc)
    double upper = 0.0;  // 520 / sqrt(Fy/kc)
};
HOST_API AsdBuiltUpQs AsdQsBuiltUpFlange(int32_t code, double bOverT, double fy, double k, double kc) noexcept;
HOST_API double AsdQsTeeStem(int32_t code, double dOverT, double fy, double k) noexcept;

// Effective width of a stiffened element in compression (Appendix B5.3),
// mm: be = 253 t sqrt(k) / sqrt(f) (1 - c sqrt(k) / ((b/t) sqrt(f))), with c
// 44.3 for the flanges of square and rectangular sections and 50.3 for other
// stiffened elements (MPa forms of 50.3 and 57.2 over 253). The whole width b
// without a compressive stress f or a ratio b/t.
HOST_API double AsdEffectiveWidth(int32_t code, double b, double t, double bOverT, double f, double c,
                                  double k) noexcept;

// Web depth-thickness limit in combined flexure and axial compression
// (Table B5.1): 1680 / sqrt(Fy) (1 - 3.74 fa/Fy) up to fa/Fy = 0.16, 675 /
// sqrt(Fy) above (640 and 257 ksi forms). 0 for Fy that is not positive.
HOST_API double AsdWebFlexureCompressionLimit(int32_t code, double faOverFy, double fy) noexcept;

// Allowable compression of a circular tube beyond its compact limit
// (Appendix B6), MPa: Fa = 662 k / (D/t) + 0.40 Fy (662 / (D/t) + 0.40 Fy
// in ksi, k the stress factor); 0 for D/t not positive.
HOST_API double AsdTubeLocalBucklingFa(int32_t code, double dOverT, double fy, double k) noexcept;

}  // namespace dgn::calcbase::steel
