#pragma once
// Records of the calculation base library's RC column engine. Host records,
// naturally aligned.
#include <cstddef>
#include <cstdint>

#include "platform/afx.h"
#include "platform/packed.h"

// One vertex of a concrete polygon.
struct _QOR_RC_GSEC_VERTEX {
    double x = 0.0;
    double y = 0.0;
};
static_assert(sizeof(_QOR_RC_GSEC_VERTEX) == 16);

// Concrete polygons of a general section: the outline, then the openings.
struct _QOR_RC_CON_POLY_DATA {
    CArray<_QOR_RC_GSEC_VERTEX> outer;
    CArray<CArray<_QOR_RC_GSEC_VERTEX>> openings;
};
static_assert(sizeof(_QOR_RC_CON_POLY_DATA) == 80);

// Concrete of a standard column shape: the shape index, its dimensions and
// its polygons (a circle as a polygon of the asked number of sides).
struct _QOR_RC_CONC {
    int32_t shape = 0;
    int32_t divisions = 0;
    double dims[9] = {};
    double area = 0.0;
    CArray<_QOR_RC_GSEC_VERTEX> outer;
    CArray<CArray<_QOR_RC_GSEC_VERTEX>> openings;
    void Initialize() {
        shape = divisions = 0;
        for (double& d : dims) d = 0.0;
        area = 0.0;
        outer.RemoveAll();
        openings.RemoveAll();
    }
};

// One bar: position x, y, its fixed bar area, its diameter, its share of
// the length over which distributed bars are spread (0 for a fixed bar alone)
// and a reserved value.
struct _QOR_RC_RBAR_UNIT {
    double v[6] = {};  // x, y, area, diameter, distributed length, reserved
};
static_assert(sizeof(_QOR_RC_RBAR_UNIT) == 48);

// Bars of a section: three values (cover to the bar centre, bar area, bar
// diameter), a reserved area that resets to zero, and the bars.
struct _QOR_RC_RBAR {
    double v[3] = {};                // 0
    uint8_t pad24[8] = {};           // 24
    double reserved[5] = {};         // 32 .. 72
    CArray<_QOR_RC_RBAR_UNIT> bars;  // 72
    void Initialize() {
        for (double& d : v) d = 0.0;
        for (double& d : reserved) d = 0.0;
        bars.RemoveAll();
    }
};
static_assert(sizeof(_QOR_RC_RBAR) == 112);

// Settings of the bar maker for a standard column: cover, bar counts per
// face, bar name and its data.
struct _QOR_SECT_MAKER_COL_RBAR {
    double cover = 0.0;
    int32_t nx = 0;
    int32_t ny = 0;
    int32_t total = 0;
    int32_t layout = 0;
    double dia = 0.0;
    double area = 0.0;
    CString barName;
    CString tieName;
};

// One bar result of a section state: seven values.
struct _QOR_RC_COL_RBAR_RES {
    double x = 0.0;       // 0: about the centroid, in the neutral axis's axes
    double y = 0.0;       // 8
    double depth = 0.0;   // 16: from the compressed face
    double strain = 0.0;  // 24: compression positive
    double stress = 0.0;  // 32
    double area = 0.0;    // 40: with the distributed steel it stands for
    double force = 0.0;   // 48: less the concrete it displaces
};
static_assert(sizeof(_QOR_RC_COL_RBAR_RES) == 56 && offsetof(_QOR_RC_COL_RBAR_RES, depth) == 16 &&
              offsetof(_QOR_RC_COL_RBAR_RES, area) == 40 && offsetof(_QOR_RC_COL_RBAR_RES, force) == 48);

// A section state: its kind (0 at a depth, 2 pure compression, 1 not
// evaluated), the engine's 18 values at one neutral axis and the bar results
// (N, mm; compression positive). The concrete force is that of the
// compressed concrete, the bar force that of every bar with the concrete it
// displaces taken off.
struct _QOR_RC_COL_SECT_CHK {
    int32_t type = 1;  // 0
    uint8_t pad4[4] = {};
    double angle = 0.0;                 // 8: neutral-axis angle, radians
    double c = 0.0;                     // 16: neutral-axis depth (< 0 pure compression)
    double phi = 0.0;                   // 24: strength-reduction factor
    double Pn = 0.0;                    // 32
    double Mnx = 0.0;                   // 40
    double Mny = 0.0;                   // 48
    double epsT = 0.0;                  // 56: net tensile strain of the extreme bar
    double Mn = 0.0;                    // 64: sqrt(Mnx^2 + Mny^2)
    double Cc = 0.0;                    // 72: concrete force
    double CcMx = 0.0;                  // 80
    double CcMy = 0.0;                  // 88
    double Ps = 0.0;                    // 96: bar force
    double PsMx = 0.0;                  // 104
    double PsMy = 0.0;                  // 112
    double Ac = 0.0;                    // 120: compressed concrete area
    double depth = 0.0;                 // 128: depth of the concrete across the neutral axis
    double barDepth = 0.0;              // 136: depth of the extreme bar from the compressed face
    double distSteel = 0.0;             // 144: distributed steel per length the state was evaluated with
    CArray<_QOR_RC_COL_RBAR_RES> bars;  // 152
    void Initialize() {
        type = 1;
        angle = c = phi = Pn = Mnx = Mny = epsT = Mn = Cc = CcMx = CcMy = Ps = PsMx = PsMy = Ac = depth = barDepth =
            distSteel = 0.0;
        bars.RemoveAll();
    }
};
static_assert(sizeof(_QOR_RC_COL_SECT_CHK) == 192 && offsetof(_QOR_RC_COL_SECT_CHK, angle) == 8 &&
              offsetof(_QOR_RC_COL_SECT_CHK, c) == 16 && offsetof(_QOR_RC_COL_SECT_CHK, phi) == 24 &&
              offsetof(_QOR_RC_COL_SECT_CHK, Pn) == 32 && offsetof(_QOR_RC_COL_SECT_CHK, Mnx) == 40 &&
              offsetof(_QOR_RC_COL_SECT_CHK, Mny) == 48 && offsetof(_QOR_RC_COL_SECT_CHK, epsT) == 56 &&
              offsetof(_QOR_RC_COL_SECT_CHK, Mn) == 64 && offsetof(_QOR_RC_COL_SECT_CHK, Cc) == 72 &&
              offsetof(_QOR_RC_COL_SECT_CHK, CcMy) == 88 && offsetof(_QOR_RC_COL_SECT_CHK, Ps) == 96 &&
              offsetof(_QOR_RC_COL_SECT_CHK, PsMy) == 112 && offsetof(_QOR_RC_COL_SECT_CHK, Ac) == 120 &&
              offsetof(_QOR_RC_COL_SECT_CHK, depth) == 128 && offsetof(_QOR_RC_COL_SECT_CHK, barDepth) == 136 &&
              offsetof(_QOR_RC_COL_SECT_CHK, distSteel) == 144 && offsetof(_QOR_RC_COL_SECT_CHK, bars) == 152);

// The seven values of one or more bar results, in the record's order.
template <class F, class... B>
void ForEachBarValue(F&& f, B&... b) {
    f(b.x...);
    f(b.y...);
    f(b.depth...);
    f(b.strain...);
    f(b.stress...);
    f(b.area...);
    f(b.force...);
}

// Calls f with the same value of each of the given section states (the
// library's or the program's copy), for the 18 values in their order: the
// copy, the interpolation and the comparison of states walk them alike.
template <class F, class... S>
void ForEachStateValue(F&& f, S&... s) {
    f(s.angle...);
    f(s.c...);
    f(s.phi...);
    f(s.Pn...);
    f(s.Mnx...);
    f(s.Mny...);
    f(s.epsT...);
    f(s.Mn...);
    f(s.Cc...);
    f(s.CcMx...);
    f(s.CcMy...);
    f(s.Ps...);
    f(s.PsMx...);
    f(s.PsMy...);
    f(s.Ac...);
    f(s.depth...);
    f(s.barDepth...);
    f(s.distSteel...);
}

// One point of a P-M curve: phi, neutral-axis depth c, Pn, the resultant Mn,
// Mnx and Mny (N, mm; compression positive).
struct _QOR_RC_PM_UNIT {
    double phi = 0.0;  // 0
    double c = 0.0;    // 8
    double Pn = 0.0;   // 16
    double Mn = 0.0;   // 24
    double Mnx = 0.0;  // 32
    double Mny = 0.0;  // 40
};
static_assert(sizeof(_QOR_RC_PM_UNIT) == 48 && offsetof(_QOR_RC_PM_UNIT, c) == 8 &&
              offsetof(_QOR_RC_PM_UNIT, Pn) == 16 && offsetof(_QOR_RC_PM_UNIT, Mn) == 24 &&
              offsetof(_QOR_RC_PM_UNIT, Mnx) == 32 && offsetof(_QOR_RC_PM_UNIT, Mny) == 40);

// A P-M curve at one neutral-axis angle: its head values and its points,
// from pure compression to pure tension.
struct _QOR_RC_PM {
    double angle = 0.0;              // 0: neutral-axis angle, radians
    double P0 = 0.0;                 // 8: pure-compression strength
    double Pt = 0.0;                 // 16: pure-tension strength
    double cb = 0.0;                 // 24: balanced depth
    double Pb = 0.0;                 // 32: balanced axial strength
    double Mbx = 0.0;                // 40
    double Mby = 0.0;                // 48
    double phiB = 0.0;               // 56: phi at the balanced point
    double distSteel = 0.0;          // 64: distributed steel per length the curve was built with
    CArray<_QOR_RC_PM_UNIT> points;  // 72
    void Initialize() {
        angle = P0 = Pt = cb = Pb = Mbx = Mby = phiB = distSteel = 0.0;
        points.RemoveAll();
    }
};
static_assert(sizeof(_QOR_RC_PM) == 112 && offsetof(_QOR_RC_PM, points) == 72);
static_assert(offsetof(_QOR_RC_PM, P0) == 8 && offsetof(_QOR_RC_PM, Pt) == 16 && offsetof(_QOR_RC_PM, cb) == 24 &&
              offsetof(_QOR_RC_PM, Pb) == 32 && offsetof(_QOR_RC_PM, Mbx) == 40 && offsetof(_QOR_RC_PM, Mby) == 48 &&
              offsetof(_QOR_RC_PM, phiB) == 56 && offsetof(_QOR_RC_PM, distSteel) == 64);

// The 3-D P-M surface of a section: the distributed steel per length it was
// built with, P0, a valid flag, a general-section flag, one curve per
// neutral-axis angle (angles 2 pi i / n), the balanced state of each curve
// and the pure-compression state of each curve.
struct _QOR_RC_3DPM {
    double x = 0.0;              // 0
    double p0 = 0.0;             // 8
    vox::pbool valid = false;    // 16
    vox::pbool general = false;  // 17
    uint8_t pad18[6] = {};
    CArray<_QOR_RC_PM> curves;                 // 24
    CArray<_QOR_RC_COL_SECT_CHK> balanced;     // 64
    CArray<_QOR_RC_COL_SECT_CHK> compression;  // 104
    void Initialize() {
        x = p0 = 0.0;
        valid = general = false;
        curves.RemoveAll();
        balanced.RemoveAll();
        compression.RemoveAll();
    }
};
static_assert(sizeof(_QOR_RC_3DPM) == 144 && offsetof(_QOR_RC_3DPM, valid) == 16 &&
              offsetof(_QOR_RC_3DPM, curves) == 24 && offsetof(_QOR_RC_3DPM, balanced) == 64 &&
              offsetof(_QOR_RC_3DPM, compression) == 104);

// One edge of a rotated concrete polygon: end points in the rotated frame (u
// along the neutral axis, v towards the compressed face), outlines running
// anticlockwise and openings clockwise.
struct _QOR_RC_ROTATE_EDGE {
    double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
};
static_assert(sizeof(_QOR_RC_ROTATE_EDGE) == 32);

// One bar in the rotated frame: u, v, its fixed area and its share of the
// distributed-bar length.
struct _QOR_RC_ROTATE_BAR {
    double u = 0.0, v = 0.0, area = 0.0, length = 0.0;
};
static_assert(sizeof(_QOR_RC_ROTATE_BAR) == 32);

// The section turned to one neutral-axis angle: the angle, the highest and
// lowest concrete v, the highest and lowest bar v, its edges and bars.
struct _QOR_RC_ROTATE_ANGLE {
    double angle = 0.0;                    // 0
    double vTop = 0.0, vBottom = 0.0;      // 8, 16
    double barTop = 0.0, barBottom = 0.0;  // 24, 32
    CArray<_QOR_RC_ROTATE_EDGE> edges;     // 40
    CArray<_QOR_RC_ROTATE_BAR> bars;       // 80
};
static_assert(sizeof(_QOR_RC_ROTATE_ANGLE) == 120 && offsetof(_QOR_RC_ROTATE_ANGLE, edges) == 40 &&
              offsetof(_QOR_RC_ROTATE_ANGLE, bars) == 80);

// A rotated section: the number of angles, the slice count the caller asked
// for (kept; the concrete is integrated exactly and needs no slices), the
// centroid it was turned about, and the section at each angle.
struct _QOR_RC_COL_ROTATE_SECT {
    int32_t angleCount = 0;               // 0
    int32_t sliceCount = 0;               // 4
    double cx = 0.0;                      // 8
    double cy = 0.0;                      // 16
    uint8_t pad24[16] = {};               // 24
    CArray<_QOR_RC_ROTATE_ANGLE> angles;  // 40
    uint8_t pad80[16] = {};               // 80
    void Initialize() {
        angleCount = sliceCount = 0;
        cx = cy = 0.0;
        angles.RemoveAll();
    }
};
static_assert(sizeof(_QOR_RC_COL_ROTATE_SECT) == 96 && offsetof(_QOR_RC_COL_ROTATE_SECT, angles) == 40);

// ---- the 3-D P-M tool's surface (host/calcbase/sections/3dpm_tool.h) ----

// One point of the tool's surface: P, Mx, My, the neutral-axis depth c, the
// strength reduction factor phi of the point and the resultant moment (N,
// mm; compression positive). In the design form (mode 1) the forces are
// phi times the nominal ones; in the nominal form (mode 2) they are nominal.
struct _QOR_PMCV_DATA_UNIT {
    double P = 0.0;    // 0
    double Mx = 0.0;   // 8
    double My = 0.0;   // 16
    double c = 0.0;    // 24
    double phi = 0.0;  // 32
    double M = 0.0;    // 40
};
static_assert(sizeof(_QOR_PMCV_DATA_UNIT) == 48 && offsetof(_QOR_PMCV_DATA_UNIT, Mx) == 8 &&
              offsetof(_QOR_PMCV_DATA_UNIT, My) == 16 && offsetof(_QOR_PMCV_DATA_UNIT, c) == 24 &&
              offsetof(_QOR_PMCV_DATA_UNIT, phi) == 32 && offsetof(_QOR_PMCV_DATA_UNIT, M) == 40);

// One direction of the surface: a curve at one neutral-axis angle, from pure
// compression (point 0) to pure tension (the last point), with the
// distributed steel per length it was built with and its balanced point.
struct _QOR_PMCV_DATA_POLY {
    double angle = 0.0;                  // 0: neutral-axis angle (radians)
    double x = 0.0;                      // 8: distributed steel per length
    _QOR_PMCV_DATA_UNIT balance;         // 16: Pb, Mbx, Mby, cb, phi, Mb
    CArray<_QOR_PMCV_DATA_UNIT> points;  // 64
    void Initialize() {
        angle = x = 0.0;
        balance = _QOR_PMCV_DATA_UNIT{};
        points.RemoveAll();
    }
};
static_assert(sizeof(_QOR_PMCV_DATA_POLY) == 104 && offsetof(_QOR_PMCV_DATA_POLY, balance) == 16 &&
              offsetof(_QOR_PMCV_DATA_POLY, points) == 64);

// The 3-D P-M surface in the tool's form: a head (1 as created), the form
// the tool converted it to (0 not converted, 1 design, 2 nominal) and one
// curve per direction, angles ascending in [0, 2 pi).
struct _QOR_3DPM_DATA {
    int64_t head = 1;  // 0
    int32_t form = 0;  // 8
    uint8_t pad12[4] = {};
    CArray<_QOR_PMCV_DATA_POLY> polys;  // 16
    void Initialize() {
        form = 0;
        polys.RemoveAll();
    }
};
static_assert(sizeof(_QOR_3DPM_DATA) == 56 && offsetof(_QOR_3DPM_DATA, form) == 8 &&
              offsetof(_QOR_3DPM_DATA, polys) == 16);
