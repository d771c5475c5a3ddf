#pragma once
// Entries of the calculation base library's soil-load record and result that
// the earth-pressure input and result of the design module carry.
#include <cstddef>
#include <cstdint>

#include "platform/afx.h"
#include "platform/packed.h"

// One soil layer: its name and seven values.
struct DGNSOIL_PROP {
    CString name;           // 0
    double values[7] = {};  // 8
};
static_assert(sizeof(DGNSOIL_PROP) == 64 && offsetof(DGNSOIL_PROP, values) == 8);

// One user force: two values.
struct DGNSOIL_USER_FORC {
    double values[2] = {};
};
static_assert(sizeof(DGNSOIL_USER_FORC) == 16);

// Static earth pressure at one level.
struct DGNSOIL_RES_PRESS {
    double values[10] = {};
};
static_assert(sizeof(DGNSOIL_RES_PRESS) == 80);

// Force of one floor.
struct DGNSOIL_RES_FLOOR {
    double values[2] = {};
};
static_assert(sizeof(DGNSOIL_RES_FLOOR) == 16);

// The calculation base library's static earth-pressure input (the host's
// soil-load calculator). Lengths in mm, unit weights in N/mm3, pressures in
// N/mm2, angles in degrees; depths are measured downwards from the ground
// surface and the wall top lies at minus the start level.
struct DGNSOIL_LOAD_INP {
    int32_t levelMode = 0;  // 0: 1 takes the start level from `startLevelUser`, else from values[1]
    int32_t loadCode = 0;   // 4: the load-code id, carried
    CArray<double> levels;  // 8: story heights from the wall top down (mm)
    // 48: 0 active pressure (clear: at rest, K0); 1 Coulomb with wall
    // friction and backfill slope (clear: Rankine); 2 carried (the seismic
    // part's).
    vox::pbool flags[3] = {};
    uint8_t pad51[5] = {};
    // 56: 0 surcharge q on the ground (N/mm2); 1 start level d0 (mm; the
    // wall top at depth -d0); 2 depth of the water table (mm; 0 or less: no
    // water); 3 unit weight of water (N/mm3; 0: 9.81e-6); 4 wall friction
    // angle delta; 5 backfill slope beta (degrees, Coulomb only).
    double values[6] = {};
    // 104: per layer: values[0] thickness (mm), values[1] friction angle
    // phi' (degrees), values[2] cohesion c' (N/mm2), values[4] unit weight
    // (N/mm3; below the water table taken as saturated); values[3], [5] and
    // [6] are the seismic part's.
    CArray<DGNSOIL_PROP> layers;
    double startLevelUser = 0.0;  // 144: the start level of level mode 1 (mm)
    // 152: user loads: values[0] the depth from which the load acts (mm),
    // values[1] the lateral pressure it adds at every depth below (N/mm2).
    CArray<DGNSOIL_USER_FORC> userForces;

    void Initialize();
};
static_assert(sizeof(DGNSOIL_LOAD_INP) == 192);
static_assert(offsetof(DGNSOIL_LOAD_INP, levels) == 8 && offsetof(DGNSOIL_LOAD_INP, flags) == 48 &&
              offsetof(DGNSOIL_LOAD_INP, values) == 56 && offsetof(DGNSOIL_LOAD_INP, layers) == 104 &&
              offsetof(DGNSOIL_LOAD_INP, startLevelUser) == 144 && offsetof(DGNSOIL_LOAD_INP, userForces) == 152);

// The static earth-pressure result of the host's calculator: the first 88
// bytes of the design module's earth-pressure result. A pressure row is one
// segment of the wall over which the pressure is linear: values[0] the
// coefficient K of the segment's layer (0 above ground), [1] the vertical
// effective stress at its top, [2] and [3] the earth pressure (with the
// surcharge's share and the cohesion's relief, never below 0) at its top and
// bottom, [4] and [5] the water pressure, [6] and [7] the total with the
// user loads, [8] and [9] the segment's top and bottom depths (mm). A floor
// row holds a level's depth and its reaction per unit width of wall (N/mm)
// when each story spans simply between its floors.
struct DGNSOIL_LOAD_RES {
    int64_t status = 0;                   // 0: 1 after a calculation that succeeded
    CArray<DGNSOIL_RES_PRESS> pressures;  // 8
    CArray<DGNSOIL_RES_FLOOR> floors;     // 48

    void Initialize();
};
static_assert(sizeof(DGNSOIL_LOAD_RES) == 88);
static_assert(offsetof(DGNSOIL_LOAD_RES, pressures) == 8 && offsetof(DGNSOIL_LOAD_RES, floors) == 48);
