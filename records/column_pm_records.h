#pragma once
// Records of the column engine's 3-D P-M check of a section record: the
// design force, the result, and the program's copies of the engine's P-M
// curve and section state. Internal to the program (no host reads them).
#include <cstddef>
#include <cstdint>

#include "platform/afx.h"
#include "platform/packed.h"
#include "records/host/qor_records.h"

#pragma pack(push, 1)
// The design force of one check (compression positive; N, mm). The three
// leading fields are the callers' and are not read by the check.
struct _TULO_RC_COL_FORCE_KR {
    vox::pbool flag1 = true;   // 0
    vox::pint32 kind = 1;      // 1
    vox::pbool flag2 = false;  // 5
    vox::pdouble P;            // 6: Pu
    vox::pdouble M;            // 14: sqrt(Mx^2 + My^2)
    vox::pdouble V;            // 22: sqrt(Vx^2 + Vy^2)
    vox::pdouble Mx;           // 30
    vox::pdouble My;           // 38
    vox::pdouble Vx;           // 46
    vox::pdouble Vy;           // 54
    vox::pdouble reserved;     // 62
};
#pragma pack(pop)
static_assert(sizeof(_TULO_RC_COL_FORCE_KR) == 70 && offsetof(_TULO_RC_COL_FORCE_KR, P) == 6 &&
              offsetof(_TULO_RC_COL_FORCE_KR, Vy) == 54);

// One point of a P-M curve: the program's copy holds the library's point
// field for field (phi, c, Pn, Mn, Mnx, Mny), so it is that record.
using _TULO_RC_KR_PM_UNIT = _QOR_RC_PM_UNIT;

// The point a fraction w of the way from lo to hi, every value alike.
inline _TULO_RC_KR_PM_UNIT Lerp(const _TULO_RC_KR_PM_UNIT& lo, const _TULO_RC_KR_PM_UNIT& hi, double w) {
    _TULO_RC_KR_PM_UNIT p;
    p.phi = lo.phi + w * (hi.phi - lo.phi);
    p.c = lo.c + w * (hi.c - lo.c);
    p.Pn = lo.Pn + w * (hi.Pn - lo.Pn);
    p.Mn = lo.Mn + w * (hi.Mn - lo.Mn);
    p.Mnx = lo.Mnx + w * (hi.Mnx - lo.Mnx);
    p.Mny = lo.Mny + w * (hi.Mny - lo.Mny);
    return p;
}

// A P-M curve: the head of the library's curve, of which the copy fills the
// angle, P0 and Pt and leaves the balanced values 0, and the points from pure
// compression to pure tension.
struct _TULO_RC_KR_PM {
    double angle = 0.0;      // 0: neutral-axis angle, radians
    double P0 = 0.0;         // 8: pure-compression strength
    double Pt = 0.0;         // 16: pure-tension strength
    double cb = 0.0;         // 24: balanced depth
    double Pb = 0.0;         // 32: balanced axial strength
    double Mbx = 0.0;        // 40
    double Mby = 0.0;        // 48
    double phiB = 0.0;       // 56: phi at the balanced point
    double distSteel = 0.0;  // 64: distributed steel per length the curve was built with
    CArray<_TULO_RC_KR_PM_UNIT> points;
    void Initialize() {
        angle = P0 = Pt = cb = Pb = Mbx = Mby = phiB = distSteel = 0.0;
        points.RemoveAll();
    }
};
static_assert(sizeof(_TULO_RC_KR_PM) == 112 && offsetof(_TULO_RC_KR_PM, points) == 72);
static_assert(offsetof(_TULO_RC_KR_PM, P0) == 8 && offsetof(_TULO_RC_KR_PM, Pt) == 16 &&
              offsetof(_TULO_RC_KR_PM, cb) == 24 && offsetof(_TULO_RC_KR_PM, Pb) == 32 &&
              offsetof(_TULO_RC_KR_PM, Mbx) == 40 && offsetof(_TULO_RC_KR_PM, Mby) == 48 &&
              offsetof(_TULO_RC_KR_PM, phiB) == 56 && offsetof(_TULO_RC_KR_PM, distSteel) == 64);

// One bar of a section state: x, y, depth, strain, stress, area, force.
struct _TULO_RC_COL_RBAR_RES {
    double x = 0.0;       // 0: about the centroid, in the neutral axis's axes
    double y = 0.0;       // 8
    double depth = 0.0;   // 16: from the compressed face
    double strain = 0.0;  // 24: compression positive
    double stress = 0.0;  // 32
    double area = 0.0;    // 40: with the distributed steel it stands for
    double force = 0.0;   // 48: less the concrete it displaces
};
static_assert(sizeof(_TULO_RC_COL_RBAR_RES) == 56 && offsetof(_TULO_RC_COL_RBAR_RES, depth) == 16 &&
              offsetof(_TULO_RC_COL_RBAR_RES, area) == 40 && offsetof(_TULO_RC_COL_RBAR_RES, force) == 48);

// A section state: the program's copy of the library's, value for value
// and named alike (ForEachStateValue walks both), with its bar results.
struct _TULO_RC_COL_SECT_CHK {
    int32_t type = 1;  // 0
    uint8_t pad4[4] = {};
    double angle = 0.0;                  // 8: neutral-axis angle, radians
    double c = 0.0;                      // 16: neutral-axis depth (< 0 pure compression)
    double phi = 0.0;                    // 24: strength-reduction factor
    double Pn = 0.0;                     // 32
    double Mnx = 0.0;                    // 40
    double Mny = 0.0;                    // 48
    double epsT = 0.0;                   // 56: net tensile strain of the extreme bar
    double Mn = 0.0;                     // 64: sqrt(Mnx^2 + Mny^2)
    double Cc = 0.0;                     // 72: concrete force
    double CcMx = 0.0;                   // 80
    double CcMy = 0.0;                   // 88
    double Ps = 0.0;                     // 96: bar force
    double PsMx = 0.0;                   // 104
    double PsMy = 0.0;                   // 112
    double Ac = 0.0;                     // 120: compressed concrete area
    double depth = 0.0;                  // 128: depth of the concrete across the neutral axis
    double barDepth = 0.0;               // 136: depth of the extreme bar from the compressed face
    double distSteel = 0.0;              // 144: distributed steel per length the state was evaluated with
    CArray<_TULO_RC_COL_RBAR_RES> bars;  // 152
    void Initialize() {
        type = 1;
        angle = c = phi = Pn = Mnx = Mny = epsT = Mn = Cc = CcMx = CcMy = Ps = PsMx = PsMy = Ac = depth = barDepth =
            distSteel = 0.0;
        bars.RemoveAll();
    }
};
static_assert(sizeof(_TULO_RC_COL_SECT_CHK) == 192 && offsetof(_TULO_RC_COL_SECT_CHK, angle) == 8 &&
              offsetof(_TULO_RC_COL_SECT_CHK, c) == 16 && offsetof(_TULO_RC_COL_SECT_CHK, phi) == 24 &&
              offsetof(_TULO_RC_COL_SECT_CHK, Pn) == 32 && offsetof(_TULO_RC_COL_SECT_CHK, Mnx) == 40 &&
              offsetof(_TULO_RC_COL_SECT_CHK, Mny) == 48 && offsetof(_TULO_RC_COL_SECT_CHK, epsT) == 56 &&
              offsetof(_TULO_RC_COL_SECT_CHK, Mn) == 64 && offsetof(_TULO_RC_COL_SECT_CHK, Cc) == 72 &&
              offsetof(_TULO_RC_COL_SECT_CHK, CcMy) == 88 && offsetof(_TULO_RC_COL_SECT_CHK, Ps) == 96 &&
              offsetof(_TULO_RC_COL_SECT_CHK, PsMy) == 112 && offsetof(_TULO_RC_COL_SECT_CHK, Ac) == 120 &&
              offsetof(_TULO_RC_COL_SECT_CHK, depth) == 128 && offsetof(_TULO_RC_COL_SECT_CHK, barDepth) == 136 &&
              offsetof(_TULO_RC_COL_SECT_CHK, distSteel) == 144 && offsetof(_TULO_RC_COL_SECT_CHK, bars) == 152);

// Result of one 3-D P-M check of a section.
struct _TULO_RC_COL_CHK_RES_KR {
    bool flag = false;
    double phi = 0.0;    // at the load point
    double phiPn = 0.0;  // on the load ray
    double phiMn = 0.0;  // sqrt(phiMnx^2 + phiMny^2)
    double phiMnx = 0.0;
    double phiMny = 0.0;
    double phiPnmax = 0.0;
    double ratioP = 0.0;   // |Pu / phiPn|
    double ratioM = 0.0;   // |M / phiMn|
    double as = 0.0;       // steel area of the section
    int32_t rhoState = 0;  // 0 within the limits, 1 below rho min, 2 above rho max
    double rho = 0.0;
    double rhoMin = 0.0;
    double rhoMax = 0.0;
    double epsT = 0.0;  // net tensile strain at the load point
    bool done1 = false;
    bool done2 = false;
    _TULO_RC_KR_PM curve;               // at the load's neutral-axis angle
    _TULO_RC_COL_SECT_CHK stateAtLoad;  // interpolated at the load point
    _TULO_RC_COL_SECT_CHK state3D;      // of the 3-D check, recalculated by moment
    _TULO_RC_COL_SECT_CHK spareState;

    _TULO_RC_COL_CHK_RES_KR() { Initialize(); }
    void Initialize();
};
