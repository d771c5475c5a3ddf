#pragma once
// Strengthening of RC members with externally bonded FRP (ACI 440.2R-17, SI
// units): design material values, debonding, the strain-compatibility terms
// of a strengthened flexural section, service and creep-rupture limits, the
// shear contribution of bonded sheets, confinement of columns by jackets and
// the development length of a laminate. The guide does not depend on the
// Korean edition; the rules that do (the ultimate strain, phi) stay in the
// RC chapters. N, mm, MPa.
#include <cstdint>

#include "platform/host_export.h"

namespace dgn::calcbase::frp {

// Fibre types and exposure conditions of the input records.
enum FibreType : int32_t { kCarbon = 0, kGlass = 1, kAramid = 2 };
enum Exposure : int32_t { kInterior = 0, kExterior = 1, kAggressive = 2 };

// Reduction factors the guide fixes (the equation numbers of ACI 440.2R-17).
inline constexpr double kPsiFlexure = 0.85;           // 10.2.10, FRP term of Mn
inline constexpr double kPsiShear = 0.85;             // 11.4: U-wraps and two sides, kept for every wrap
inline constexpr double kPsiConfinement = 0.95;       // 12.1, f'cc
inline constexpr double kPsiShearWrapped = 0.95;      // 11.4: complete wrap of a column
inline constexpr double kPhiShear = 0.75;             // 11.4, with the shear strength of the member
inline constexpr double kShearStrainLimit = 0.004;    // 11.4.1.2 (kept for every wrap)
inline constexpr double kKappaVLimit = 0.75;          // 11.4.1.2
inline constexpr double kKappaEpsilon = 0.55;         // 12.1: efficiency of the jacket strain
inline constexpr double kConfinedStrainLimit = 0.01;  // 12.1.1: epsilon_ccu
inline constexpr double kMinConfinementRatio = 0.08;  // 12.1: fl / f'c
inline constexpr double kMaxConfinedSide = 900.0;     // 12.1.1 (mm)
inline constexpr double kMaxConfinedAspect = 2.0;     // 12.1.1
inline constexpr double kSteelServiceLimit = 0.8;     // 10.2.8.1: fs,s <= 0.8 fy
inline constexpr double kConfinementFactor = 3.3;     // 12.1: f'cc = f'c + psi_f 3.3 kappa_a fl

// Environmental reduction factor C_E (Table 9.4): interior, exterior and
// aggressive exposure for carbon, glass and aramid fibres. An unknown fibre
// takes the glass value of its exposure (the lowest); an unknown exposure
// 0.5 (below every value of the table).
HOST_API double EnvReductionFactor(int32_t exposure, int32_t fibre) noexcept;

// Design rupture strength and strain f_fu = C_E f*_fu, eps_fu = C_E eps*_fu
// (Eq. 9.4a, 9.4b); the modulus as given, or f_fu / eps_fu when given as 0
// (0 without a strain).
struct DesignMaterial {
    double ce = 0, ffu = 0, efu = 0, ef = 0;
};
HOST_API DesignMaterial DesignMaterialOf(int32_t exposure, int32_t fibre, double ffuStar, double efuStar,
                                         double ef) noexcept;

// Debonding strain eps_fd = 0.41 sqrt(f'c / (n E_f t_f)) <= 0.9 eps_fu
// (Eq. 10.1.1, SI); the root term 0 when n E_f t_f is zero.
struct DebondingStrain {
    double rootTerm = 0, limit = 0, efd = 0;
};
HOST_API DebondingStrain DebondingStrainOf(double fck, double plies, double ef, double tf, double efu) noexcept;

// Equivalent stress block of the concrete at an extreme-fibre strain eps_c
// below crushing (Eq. 10.2.10i to 10.2.10k): eps'c = 1.7 f'c / E_c,
// beta1 = (4 eps'c - eps_c) / (6 eps'c - 2 eps_c), used at most 1.0,
// alpha1 = (3 eps'c eps_c - eps_c^2) / (3 beta1 eps'c^2); each 0 where its
// denominator vanishes.
struct StressBlock {
    double epsC0 = 0, beta1Raw = 0, beta1 = 0, alpha1 = 0;
};
HOST_API StressBlock StressBlockOf(double fck, double ec, double epsC) noexcept;

// Cracked elastic section of steel and FRP under service load (10.2.8.2):
// k = sqrt((rs + rf)^2 + 2 (rs + rf df / d)) - (rs + rf), rs = rho_s Es/Ec,
// rf = rho_f Ef/Ec.
HOST_API double ServiceNeutralAxisFactor(double rhoS, double es, double rhoF, double ef, double ec, double d,
                                         double df) noexcept;
// Steel stress at service (Eq. 10.2.8.2a): ms the service moment, ebi the
// substrate strain; 0 when the denominator vanishes.
struct ServiceSection {
    double as = 0, es = 0, d = 0;   // tension steel
    double af = 0, ef = 0, df = 0;  // FRP
    double kd = 0;
};
HOST_API double ServiceSteelStress(const ServiceSection& s, double ms, double ebi) noexcept;
// FRP stress at service (Eq. 10.2.8.2b): fs,s (Ef/Es) (y - kd)/(d - kd) - ebi Ef.
HOST_API double ServiceFrpStress(double fss, double ef, double es, double y, double kd, double d, double ebi) noexcept;
// Creep-rupture stress limit as a share of f_fu (Table 10.2.9): carbon 0.55,
// aramid 0.30, glass and any other fibre 0.20.
HOST_API double CreepRuptureFactor(int32_t fibre) noexcept;

// Strengthening limit (Eq. 9.2): the unstrengthened member must carry
// 1.1 S_DL + 0.75 S_LL.
HOST_API double StrengtheningLimitDemand(double dead, double live) noexcept;

// Shear of bonded sheets (11.4.1.2, 11.4): bond-reduced effective strain and
// V_f = A_fv f_fe d_fv / s_f of vertical strips, A_fv = 2 n t_f w_f.
// scheme 0 U-wrap, 1 two sides, other complete wrap. k2 is floored at 0: a
// sheet shorter than its bond length adds nothing, it never takes strength.
struct ShearFrp {
    double le = 0, k1 = 0, k2 = 0, kvRaw = 0, kv = 0, kvEfu = 0, efe = 0;
    double afv = 0, ffe = 0, vf = 0, phiPsiVf = 0;
};
struct ShearSheet {
    int32_t scheme = 0;
    double plies = 0, tf = 0, ef = 0, efu = 0;
    double wf = 0, sf = 0, dfv = 0;
    double fck = 0, lambda = 1.0;
};
HOST_API ShearFrp ShearContribution(const ShearSheet& s) noexcept;

// Development length of a laminate l_df = sqrt(n E_f t_f / sqrt(f'c))
// (Eq. 14.1.3, SI; mm).
HOST_API double DevelopmentLength(double plies, double ef, double tf, double fck) noexcept;

// ---- confinement of columns (12.1, 12.1.1) ---------------------------------
// Effective jacket strain: kappa_eps eps_fu, with a moment at most 0.004.
HOST_API double ConfinementStrain(double efu, bool pureCompression) noexcept;
// Confining pressure fl = 2 E_f n t_f eps_fe / D (Eq. 12.1c), D the diameter
// or the diagonal of a rectangle.
HOST_API double ConfiningPressure(double ef, double plies, double tf, double efe, double diameter) noexcept;
// Shape factors of a rectangle (Eq. 12.1.1a to 12.1.1c), b the smaller and
// h the larger side, rc the corner radius; a circle is 1, 1 (area ratio
// still given).
struct ShapeFactors {
    double aeAc = 0, kappaA = 0, kappaB = 0;
};
HOST_API ShapeFactors ShapeFactorsOf(bool circular, double b, double h, double rc, double ag, double rhoG) noexcept;
// Confined strength and ultimate strain (Eq. 12.1a, 12.1.1d):
// f'cc = f'c + psi_f 3.3 kappa_a fl; eps_ccu = eps'c (1.5 + 12 kappa_b (fl/f'c)
// (eps_fe / eps'c)^0.45), uncapped and capped at 0.01.
struct ConfinedConcrete {
    double fcc = 0, epsC0 = 0, epsCcu = 0, epsCcuUsed = 0;
    bool strainWithin = false;
};
HOST_API ConfinedConcrete ConfinedConcreteOf(double fck, double ec, double fl, double efe,
                                             const ShapeFactors& s) noexcept;
// Where the guide lets the confinement count: sides up to 900 mm and an
// aspect up to 2 for a rectangle, fl / f'c at least 0.08.
HOST_API bool ConfinementCounts(bool circular, double bMin, double bMax, double flOverFc) noexcept;
// Column shear wrap: eps_fe = min(0.004, 0.75 eps_fu) (11.4.1.1, complete wrap).
HOST_API double ColumnWrapStrain(double efu) noexcept;

}  // namespace dgn::calcbase::frp
