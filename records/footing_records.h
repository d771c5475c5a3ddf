#pragma once
// Footing and pile-cap input and result, and the combined footing: a beam on
// two footing units with the beam model's lists in its result.
#include <cstddef>
#include <cstdint>

#include "platform/afx.h"
#include "platform/packed.h"
#include "records/rc_beam_records.h"
#include "records/fes_records.h"
#include "records/head_records.h"
#include "records/rc_bar_records.h"
#include "records/rc_column_records.h"
#include "records/slab_records.h"

#pragma pack(push, 1)

// A load combination of the footing: selected flag, two texts and the
// column forces.
struct DGNKR_UFDN_LOAD_COMB {
    vox::pbool selected = false;  // 0
    uint8_t pad1[7] = {};
    CString name;     // 8
    CString desc;     // 16
    vox::pdouble p;   // 24
    vox::pdouble mx;  // 32
    vox::pdouble my;  // 40
};
static_assert(sizeof(DGNKR_UFDN_LOAD_COMB) == 48 && offsetof(DGNKR_UFDN_LOAD_COMB, name) == 8 &&
              offsetof(DGNKR_UFDN_LOAD_COMB, desc) == 16 && offsetof(DGNKR_UFDN_LOAD_COMB, p) == 24 &&
              offsetof(DGNKR_UFDN_LOAD_COMB, my) == 40);

struct DGNKR_PILE_COORDINATE {
    vox::pdouble x;
    vox::pdouble y;
};
static_assert(sizeof(DGNKR_PILE_COORDINATE) == 16);

enum FootingKind : int32_t { kFootingSpread = 0, kFootingPileCap = 1, kFootingStrip = 2 };

struct DGNKR_UFDN {
    vox::pbool deductSelfWeight = true;  // 0
    vox::pbool deductSoilLoad = true;    // 1
    uint8_t pad2[6] = {};
    DGNVOX_DGN_OPTION option;      // 8: code id at 24
    DGNVOX_PREFERENCE preference;  // 1448
    DGNKR_DGN_SWITCH switches;     // 1728
    DGNRCS_MATERIAL material;      // 1752
    uint8_t pad1958[2] = {};
    vox::pbool selfWeight = false;      // 1960
    vox::pbool soilLoad = false;        // 1961
    vox::pbool selectService = false;   // 1962
    vox::pbool selectFactored = false;  // 1963
    uint8_t pad1964[4] = {};
    vox::pdouble surcharge;                      // 1968: N/mm2
    vox::pdouble soilUnitWeight;                 // 1976: N/mm3
    vox::pdouble soilHeight;                     // 1984: mm of soil over the footing
    CArray<DGNKR_UFDN_LOAD_COMB> serviceCombs;   // 1992
    CArray<DGNKR_UFDN_LOAD_COMB> factoredCombs;  // 2032
    vox::pint32 kind;                            // 2072: FootingKind
    uint8_t pad2076[4] = {};
    vox::pdouble thickness;   // 2080
    vox::pdouble cover;       // 2088
    vox::pint32 columnShape;  // 2096: 0 rectangular, 1 round
    uint8_t pad2100[4] = {};
    vox::pdouble columnX;              // 2104
    vox::pdouble columnY;              // 2112
    vox::pdouble columnDiameter;       // 2120
    vox::pdouble eccX;                 // 2128
    vox::pdouble eccY;                 // 2136
    CArray<DGNRCS_REBAR_SLAB> barsX;   // 2144
    CArray<DGNRCS_REBAR_SLAB> barsY;   // 2184
    vox::pbool skipSoilCheck = false;  // 2224
    uint8_t pad2225[7] = {};
    vox::pdouble lengthX;                // 2232
    vox::pdouble lengthY;                // 2240
    vox::pdouble allowableBearing;       // 2248
    vox::pbool useColumnMargin = false;  // 2256
    uint8_t pad2257[7] = {};
    vox::pdouble columnMargin;    // 2264
    vox::pdouble values2272[3];   // 2272
    vox::pbool flag2296 = false;  // 2296
    uint8_t pad2297[7] = {};
    vox::pdouble value2304;  // 2304
    vox::pint32 pileCount;   // 2312
    uint8_t pad2316[4] = {};
    vox::pdouble pileDia;            // 2320
    vox::pdouble pileSpacingFactor;  // 2328
    vox::pdouble pileCapacity;       // 2336
    vox::pdouble pilePullout;        // 2344
    vox::pbool pileFlag = false;     // 2352
    uint8_t pad2353[7] = {};
    vox::pdouble pileValue4;                   // 2360
    vox::pdouble capLengthX;                   // 2368
    vox::pdouble capLengthY;                   // 2376
    vox::pdouble pileEdgeDistance;             // 2384
    CArray<DGNKR_PILE_COORDINATE> pileCoords;  // 2392
    vox::pbool useLayoutValue = false;         // 2432
    uint8_t pad2433[7] = {};
    vox::pdouble layoutValue;             // 2440
    DGNRCS_REBAR tableBarX;               // 2448
    DGNRCS_REBAR tableBarY;               // 2516
    vox::pint32 tableMode;                // 2584
    vox::pbool proportionSwitch = false;  // 2588
    uint8_t pad2589[3] = {};
    vox::pint32 proportionDir;  // 2592
    uint8_t pad2596[4] = {};

    DGNKR_UFDN() { Initialize(); }
    void Initialize();
    // Pile part: pileCount to pileEdgeDistance, the pile list, useLayoutValue, layoutValue.
    void InitializeLoadBlock();
    // Bar part: both bars and tableMode.
    void InitializeTextBlock();
};
static_assert(sizeof(DGNKR_UFDN) == 2600);
static_assert(offsetof(DGNKR_UFDN, option) == 8 && offsetof(DGNKR_UFDN, preference) == 1448 &&
              offsetof(DGNKR_UFDN, switches) == 1728 && offsetof(DGNKR_UFDN, material) == 1752 &&
              offsetof(DGNKR_UFDN, selfWeight) == 1960 && offsetof(DGNKR_UFDN, soilLoad) == 1961 &&
              offsetof(DGNKR_UFDN, selectService) == 1962 && offsetof(DGNKR_UFDN, selectFactored) == 1963 &&
              offsetof(DGNKR_UFDN, surcharge) == 1968 && offsetof(DGNKR_UFDN, soilHeight) == 1984 &&
              offsetof(DGNKR_UFDN, serviceCombs) == 1992 && offsetof(DGNKR_UFDN, factoredCombs) == 2032 &&
              offsetof(DGNKR_UFDN, kind) == 2072 && offsetof(DGNKR_UFDN, thickness) == 2080 &&
              offsetof(DGNKR_UFDN, cover) == 2088 && offsetof(DGNKR_UFDN, columnShape) == 2096 &&
              offsetof(DGNKR_UFDN, columnX) == 2104 && offsetof(DGNKR_UFDN, columnY) == 2112 &&
              offsetof(DGNKR_UFDN, columnDiameter) == 2120 && offsetof(DGNKR_UFDN, eccX) == 2128 &&
              offsetof(DGNKR_UFDN, eccY) == 2136 && offsetof(DGNKR_UFDN, barsX) == 2144 &&
              offsetof(DGNKR_UFDN, barsY) == 2184 && offsetof(DGNKR_UFDN, skipSoilCheck) == 2224 &&
              offsetof(DGNKR_UFDN, lengthX) == 2232 && offsetof(DGNKR_UFDN, lengthY) == 2240 &&
              offsetof(DGNKR_UFDN, allowableBearing) == 2248 && offsetof(DGNKR_UFDN, useColumnMargin) == 2256 &&
              offsetof(DGNKR_UFDN, columnMargin) == 2264 && offsetof(DGNKR_UFDN, values2272) == 2272 &&
              offsetof(DGNKR_UFDN, flag2296) == 2296 && offsetof(DGNKR_UFDN, value2304) == 2304 &&
              offsetof(DGNKR_UFDN, pileCount) == 2312 && offsetof(DGNKR_UFDN, pileDia) == 2320 &&
              offsetof(DGNKR_UFDN, pileSpacingFactor) == 2328 && offsetof(DGNKR_UFDN, pileCapacity) == 2336 &&
              offsetof(DGNKR_UFDN, pilePullout) == 2344 && offsetof(DGNKR_UFDN, pileFlag) == 2352 &&
              offsetof(DGNKR_UFDN, pileValue4) == 2360 && offsetof(DGNKR_UFDN, capLengthX) == 2368 &&
              offsetof(DGNKR_UFDN, capLengthY) == 2376 && offsetof(DGNKR_UFDN, pileEdgeDistance) == 2384 &&
              offsetof(DGNKR_UFDN, pileCoords) == 2392 && offsetof(DGNKR_UFDN, useLayoutValue) == 2432 &&
              offsetof(DGNKR_UFDN, layoutValue) == 2440 && offsetof(DGNKR_UFDN, tableBarX) == 2448 &&
              offsetof(DGNKR_UFDN, tableBarY) == 2516 && offsetof(DGNKR_UFDN, tableMode) == 2584 &&
              offsetof(DGNKR_UFDN, proportionSwitch) == 2588 && offsetof(DGNKR_UFDN, proportionDir) == 2592);

// ---- footing result --------------------------------------------------------

// One-way shear of both directions (104 bytes).
struct DGNKR_UFDN_RES_SHEAR {
    vox::pdouble phi;     // 0
    vox::pdouble vx;      // 8: governing shear in x (N)
    vox::pdouble vxPos;   // 16
    vox::pdouble vxNeg;   // 24
    vox::pdouble vcX;     // 32: spread: vc (MPa); pile cap: Vc (N)
    vox::pdouble phiVcX;  // 40
    vox::pdouble ratioX;  // 48
    vox::pdouble vy;      // 56
    vox::pdouble vyPos;   // 64
    vox::pdouble vyNeg;   // 72
    vox::pdouble vcY;     // 80
    vox::pdouble phiVcY;  // 88
    vox::pdouble ratioY;  // 96
};
static_assert(sizeof(DGNKR_UFDN_RES_SHEAR) == 104);

// One punching case (120 bytes): the perimeter, the results of the two-way
// shear rule, the load and the ratio.
struct DGNKR_UFDN_RES_PUNCH_CASE {
    vox::pdouble b0;          // 0
    vox::pdouble terms[3];    // 8
    vox::pdouble vc;          // 32: first strength value (N)
    vox::pdouble phiVc;       // 40
    vox::pdouble vu;          // 48
    vox::pdouble ratio;       // 56
    vox::pdouble further[6];  // 64: sixth to eleventh results of the rule
    vox::pdouble twelfth;     // 112
};
static_assert(sizeof(DGNKR_UFDN_RES_PUNCH_CASE) == 120);

struct DGNKR_UFDN_RES_PILE_UNIT {
    vox::pdouble v[8];
};
struct DGNKR_UFDN_RES_PILE_PUNCHING_UNIT {
    vox::pdouble v[6];
};
static_assert(sizeof(DGNKR_UFDN_RES_PILE_UNIT) == 64 && sizeof(DGNKR_UFDN_RES_PILE_PUNCHING_UNIT) == 48);

struct DGNKR_UFDN_RES {
    vox::pbool contactOK = false;          // 0: both contact pressures valid
    vox::pbool serviceContactOK = false;   // 1
    vox::pbool factoredContactOK = false;  // 2
    uint8_t pad3 = 0;
    vox::pint32 serviceCombIndex;   // 4
    vox::pint32 factoredCombIndex;  // 8
    uint8_t pad12[4] = {};
    vox::pdouble serviceQ[6];                        // 16: corners (-x,+y), (+x,+y), (-x,-y), (+x,-y), max, min (MPa)
    vox::pdouble soilRatio;                          // 64
    vox::pdouble factoredQ[6];                       // 72
    vox::pdouble factoredSoilRatio;                  // 120
    CArray<DGNKR_UFDN_RES_PILE_UNIT> servicePiles;   // 128
    vox::pint32 serviceMaxIndex;                     // 168
    vox::pint32 serviceMinIndex;                     // 172
    vox::pdouble serviceMaxReaction;                 // 176: N, not below 0
    vox::pdouble serviceMinReaction;                 // 184: N, not above 0
    vox::pdouble pileRatio;                          // 192
    vox::pdouble pulloutRatio;                       // 200
    CArray<DGNKR_UFDN_RES_PILE_UNIT> factoredPiles;  // 208
    vox::pint32 factoredMaxIndex;                    // 248
    vox::pint32 factoredMinIndex;                    // 252
    vox::pdouble factoredMaxReaction;                // 256
    vox::pdouble factoredMinReaction;                // 264
    vox::pdouble factoredPileRest[2];                // 272
    CArray<DGNKR_UFDN_RES_PILE_PUNCHING_UNIT> pilePunchingList;  // 288
    vox::pdouble pilePunchVu;                                    // 328
    vox::pdouble pilePunchPhiVc;                                 // 336
    vox::pdouble pilePunchInterior;                              // 344
    vox::pdouble pilePunchEdge;                                  // 352
    vox::pdouble pilePunchCorner;                                // 360
    vox::pdouble pilePunchRatio;                                 // 368
    vox::pint32 pilePunchIndex;                                  // 376
    uint8_t pad380[4] = {};
    DGNKR_UFDN_RES_SHEAR shear;               // 384
    vox::pdouble punchVu;                     // 488
    vox::pdouble punchDepth;                  // 496
    vox::pdouble punchPhiVc;                  // 504
    vox::pdouble punchRatio;                  // 512
    DGNKR_UFDN_RES_PUNCH_CASE punchCases[4];  // 520: interior, edge x, edge y, corner
    vox::pdouble flexRatio;                   // 1000
    vox::pdouble momentX;                     // 1008: N mm per unit width, bars spanning x
    vox::pdouble flexX[5];                    // 1016: phi Mn, phi, c, eps_t, ratio
    vox::pbool flexXFlag = false;             // 1056
    uint8_t pad1057[7] = {};
    vox::pdouble momentY;          // 1064
    vox::pdouble flexY[5];         // 1072
    vox::pbool flexYFlag = false;  // 1112
    uint8_t pad1113[7] = {};
    DGNKR_LIST152 minSteel;              // 1120: rho x, rho y, rho min, ...
    DGNKR_URCO_RES_CHECK barSpacing[2];  // 1280: x, y
    uint8_t pad1514[6] = {};
    DGNKR_NAMELIST nameLists[4];  // 1520: strength x, y; minimum steel x, y
    vox::pbool flag1808 = false;  // 1808
    vox::pbool flag1809 = false;  // 1809
    // text block, 1810 to 1905
    CString texts1810[8];         // 1810
    vox::pdouble value1874;       // 1874
    vox::pint32 int1882;          // 1882
    vox::pdouble value1886;       // 1886
    vox::pint32 int1894;          // 1894
    vox::pdouble value1898;       // 1898
    CString texts1906[2];         // 1906
    vox::pdouble value1922;       // 1922
    vox::pbool flag1930 = false;  // 1930
    vox::pbool flag1931 = false;  // 1931
    uint8_t pad1932[4] = {};

    DGNKR_UFDN_RES() { Initialize(); }
    void Initialize();
    // The three pile lists freed and the values of their block zeroed.
    void ClearArrays();
    void InitializePileBlocks();
    void InitializeCheckBlock();
    void InitializeTextBlock();
};
static_assert(sizeof(DGNKR_UFDN_RES) == 1936);
static_assert(offsetof(DGNKR_UFDN_RES, serviceCombIndex) == 4 && offsetof(DGNKR_UFDN_RES, factoredCombIndex) == 8 &&
              offsetof(DGNKR_UFDN_RES, serviceQ) == 16 && offsetof(DGNKR_UFDN_RES, soilRatio) == 64 &&
              offsetof(DGNKR_UFDN_RES, factoredQ) == 72 && offsetof(DGNKR_UFDN_RES, factoredSoilRatio) == 120 &&
              offsetof(DGNKR_UFDN_RES, servicePiles) == 128 && offsetof(DGNKR_UFDN_RES, serviceMaxIndex) == 168 &&
              offsetof(DGNKR_UFDN_RES, serviceMaxReaction) == 176 && offsetof(DGNKR_UFDN_RES, pulloutRatio) == 200 &&
              offsetof(DGNKR_UFDN_RES, factoredPiles) == 208 && offsetof(DGNKR_UFDN_RES, factoredMaxIndex) == 248 &&
              offsetof(DGNKR_UFDN_RES, factoredMaxReaction) == 256 &&
              offsetof(DGNKR_UFDN_RES, factoredMinReaction) == 264 &&
              offsetof(DGNKR_UFDN_RES, pilePunchingList) == 288 && offsetof(DGNKR_UFDN_RES, pilePunchVu) == 328 &&
              offsetof(DGNKR_UFDN_RES, pilePunchRatio) == 368 && offsetof(DGNKR_UFDN_RES, pilePunchIndex) == 376 &&
              offsetof(DGNKR_UFDN_RES, shear) == 384 && offsetof(DGNKR_UFDN_RES, punchVu) == 488 &&
              offsetof(DGNKR_UFDN_RES, punchRatio) == 512 && offsetof(DGNKR_UFDN_RES, punchCases) == 520 &&
              offsetof(DGNKR_UFDN_RES, flexRatio) == 1000 && offsetof(DGNKR_UFDN_RES, momentX) == 1008 &&
              offsetof(DGNKR_UFDN_RES, flexX) == 1016 && offsetof(DGNKR_UFDN_RES, flexXFlag) == 1056 &&
              offsetof(DGNKR_UFDN_RES, momentY) == 1064 && offsetof(DGNKR_UFDN_RES, flexY) == 1072 &&
              offsetof(DGNKR_UFDN_RES, flexYFlag) == 1112 && offsetof(DGNKR_UFDN_RES, minSteel) == 1120 &&
              offsetof(DGNKR_UFDN_RES, barSpacing) == 1280 && offsetof(DGNKR_UFDN_RES, nameLists) == 1520 &&
              offsetof(DGNKR_UFDN_RES, flag1808) == 1808 && offsetof(DGNKR_UFDN_RES, texts1810) == 1810 &&
              offsetof(DGNKR_UFDN_RES, value1874) == 1874 && offsetof(DGNKR_UFDN_RES, int1882) == 1882 &&
              offsetof(DGNKR_UFDN_RES, value1886) == 1886 && offsetof(DGNKR_UFDN_RES, int1894) == 1894 &&
              offsetof(DGNKR_UFDN_RES, value1898) == 1898 && offsetof(DGNKR_UFDN_RES, texts1906) == 1906 &&
              offsetof(DGNKR_UFDN_RES, value1922) == 1922 && offsetof(DGNKR_UFDN_RES, flag1930) == 1930);
static_assert(offsetof(DGNKR_UFDN_RES, barSpacing) + 117 == 1397);

// ---- combined footing ------------------------------------------------------

// One footing of a combined footing: whether it loads the beam, the position
// of its column (the beam's end, in the model's global axes) and its footing.
struct DGNKR_URFG_UNIT {
    vox::pbool active = false;  // 0: present; an absent unit is checked but adds no load
    uint8_t pad1[7] = {};
    vox::pdouble posX;   // 8: column position (mm)
    vox::pdouble posY;   // 16
    vox::pdouble posZ;   // 24
    DGNKR_UFDN footing;  // 32
};
static_assert(sizeof(DGNKR_URFG_UNIT) == 2632 && offsetof(DGNKR_URFG_UNIT, footing) == 32);

struct DGNKR_URFG {
    vox::pint32 axis;  // 0: 0 the footings lie on a line parallel to X, otherwise to Y
    uint8_t pad4[4] = {};
    DGNVOX_DGN_OPTION option;      // 8
    DGNVOX_PREFERENCE preference;  // 1448
    DGNKR_URBE beam;               // 1728: the footing strip as an RC beam
    DGNKR_URFG_UNIT unit1;         // 5136
    DGNKR_URFG_UNIT unit2;         // 7768

    // Builds the option, preference, beam input and both units and resets
    // them, as the export does before taking the caller's record.
    DGNKR_URFG() { Initialize(); }
    void Initialize();
};
static_assert(sizeof(DGNKR_URFG) == 10400);
static_assert(offsetof(DGNKR_URFG, option) == 8 && offsetof(DGNKR_URFG, preference) == 1448 &&
              offsetof(DGNKR_URFG, beam) == 1728 && offsetof(DGNKR_URFG, unit1) == 5136 &&
              offsetof(DGNKR_URFG, unit2) == 7768);

struct DGNKR_URFG_RES {
    CArray<DGNFES_NODE> nodes;                    // 0
    CArray<DGNFES_BEAM> beams;                    // 40
    CArray<DGNFES_BEAM_LOAD> beamLoads;           // 80
    CArray<DGNFES_BEAM_FORCE_SINGLE> beamForces;  // 120
    DGNKR_URBE_RES beamRes;                       // 160
    DGNKR_UFDN_RES unit1Res;                      // 6488
    DGNKR_UFDN_RES unit2Res;                      // 8424

    DGNKR_URFG_RES() { Initialize(); }
    void Initialize();
};
static_assert(sizeof(DGNKR_URFG_RES) == 10360);
static_assert(offsetof(DGNKR_URFG_RES, beams) == 40 && offsetof(DGNKR_URFG_RES, beamLoads) == 80 &&
              offsetof(DGNKR_URFG_RES, beamForces) == 120 && offsetof(DGNKR_URFG_RES, beamRes) == 160 &&
              offsetof(DGNKR_URFG_RES, unit1Res) == 6488 && offsetof(DGNKR_URFG_RES, unit2Res) == 8424);

#pragma pack(pop)
