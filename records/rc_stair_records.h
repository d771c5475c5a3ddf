#pragma once
// RC stair input (three slab parts of a frame model) and result.
#include <cstddef>
#include <cstdint>

#include "platform/afx.h"
#include "platform/packed.h"
#include "records/fes_records.h"
#include "records/head_records.h"
#include "records/rc_bar_records.h"
#include "records/slab_records.h"

#pragma pack(push, 1)

// One slab part of the stair (lower landing, flight or upper landing): its
// top, bottom and distribution bars.
struct DGNKR_URST_PART {
    DGNRCS_REBAR_SLAB barTop;     // 0
    DGNRCS_REBAR_SLAB barBottom;  // 160
    DGNRCS_REBAR_SLAB barDist;    // 320
    vox::pbool flag = false;      // 480: the part's bars are given (the design sets it)

    void Initialize() {
        barTop.Initialize();
        barBottom.Initialize();
        barDist.Initialize();
        flag = false;
    }
};
static_assert(sizeof(DGNKR_URST_PART) == 481 && offsetof(DGNKR_URST_PART, barBottom) == 160 &&
              offsetof(DGNKR_URST_PART, barDist) == 320 && offsetof(DGNKR_URST_PART, flag) == 480);

struct DGNKR_URST {
    DGNVOX_DGN_OPTION option;      // 0: code id at 16
    DGNKR_DGN_SWITCH switches;     // 1440
    DGNVOX_PREFERENCE preference;  // 1464
    DGNRCS_MATERIAL material;      // 1744
    uint8_t pad1950[2] = {};
    vox::pdouble deadFlight;   // 1952
    vox::pdouble deadLanding;  // 1960
    vox::pdouble live;         // 1968
    vox::pint32 stairType;     // 1976: 0 transverse model, any other value the longitudinal frame
    CString supportLower;      // 1980: "Pin", "Fix", "Semi" (ignoring case), "Free"
    vox::pdouble fixityLower;  // 1988: fixity factor r of a "Semi" support, 0 to 1
    CString supportUpper;      // 1996
    vox::pdouble fixityUpper;  // 2004
    uint8_t pad2012[4] = {};
    vox::pdouble thickFlight;    // 2016: flight (inclined) thickness (mm)
    vox::pdouble thickLanding;   // 2024: landing thickness (mm)
    vox::pdouble cover;          // 2032
    vox::pdouble lenLower;       // 2040: lower landing (mm); |len| < 1e-7: none
    vox::pdouble lenUpper;       // 2048: upper landing (mm), likewise
    vox::pdouble run;            // 2056: horizontal run of the flight (mm)
    vox::pdouble rise;           // 2064: height of the flight (mm)
    vox::pdouble width;          // 2072: stair width (mm), the span of the transverse landing beam
    DGNKR_URST_PART partLower;   // 2080
    DGNKR_URST_PART partFlight;  // 2561
    DGNKR_URST_PART partUpper;   // 3042
    uint8_t pad3523[5] = {};
    vox::pbool headFlag = false;  // 3528
    uint8_t pad3529[3] = {};
    vox::pint32 headInt;   // 3532
    CString headText;      // 3536
    DGNRCS_REBAR headBar;  // 3544
    uint8_t pad3612[4] = {};
    DGNKR_NAMED_VALUES tableBar;  // 3616: the simple-mode bar and the bar-list mode
    vox::pint32 crackCond;        // 3688: exposure of the crack-control spacing rule
    uint8_t pad3692[4] = {};

    DGNKR_URST() { Initialize(); }
    void Initialize();
    // The three parts, then the head fields from 3528.
    void ResetParts();
    void ResetHeader();
    // Releases the head text and bar and the parts' texts; they stay valid.
    void DestroyParts();
};
static_assert(sizeof(DGNKR_URST) == 3696);
static_assert(offsetof(DGNKR_URST, switches) == 1440 && offsetof(DGNKR_URST, preference) == 1464 &&
              offsetof(DGNKR_URST, material) == 1744 && offsetof(DGNKR_URST, deadFlight) == 1952 &&
              offsetof(DGNKR_URST, deadLanding) == 1960 && offsetof(DGNKR_URST, live) == 1968 &&
              offsetof(DGNKR_URST, stairType) == 1976 && offsetof(DGNKR_URST, supportLower) == 1980 &&
              offsetof(DGNKR_URST, fixityLower) == 1988 && offsetof(DGNKR_URST, supportUpper) == 1996 &&
              offsetof(DGNKR_URST, fixityUpper) == 2004 && offsetof(DGNKR_URST, thickFlight) == 2016 &&
              offsetof(DGNKR_URST, thickLanding) == 2024 && offsetof(DGNKR_URST, cover) == 2032 &&
              offsetof(DGNKR_URST, lenLower) == 2040 && offsetof(DGNKR_URST, lenUpper) == 2048 &&
              offsetof(DGNKR_URST, run) == 2056 && offsetof(DGNKR_URST, rise) == 2064 &&
              offsetof(DGNKR_URST, width) == 2072 && offsetof(DGNKR_URST, partLower) == 2080 &&
              offsetof(DGNKR_URST, partFlight) == 2561 && offsetof(DGNKR_URST, partUpper) == 3042 &&
              offsetof(DGNKR_URST, headFlag) == 3528 && offsetof(DGNKR_URST, headInt) == 3532 &&
              offsetof(DGNKR_URST, headText) == 3536 && offsetof(DGNKR_URST, headBar) == 3544 &&
              offsetof(DGNKR_URST, tableBar) == 3616 && offsetof(DGNKR_URST, crackCond) == 3688);

// An entry of the two text-holding result lists.
struct DGNKR_URST_RES_ENTRY {
    CString text;             // 0
    vox::pdouble values[16];  // 8
};
static_assert(sizeof(DGNKR_URST_RES_ENTRY) == 136);

struct DGNKR_URST_RES {
    vox::pdouble wuLanding;            // 0: |max(1.2 D + 1.6 L, 1.4 D)|
    vox::pint32 int8;                  // 8
    vox::pbool dead14Landing = false;  // 12: 1.4 D governs with L > 0
    uint8_t pad13[3] = {};
    CArray<DGNKR_URST_RES_ENTRY> list16;  // 16
    vox::pdouble wuFlight;                // 56
    vox::pint32 int64;                    // 64
    vox::pbool dead14Flight = false;      // 68: the same for the flight
    uint8_t pad69[3] = {};
    CArray<DGNKR_URST_RES_ENTRY> list72;          // 72
    CArray<DGNFES_NODE> nodes;                    // 112: frame model
    CArray<DGNFES_BEAM> beams;                    // 152
    CArray<DGNFES_BEAM_LOAD> beamLoads;           // 192
    CArray<DGNFES_BEAM_FORCE_SINGLE> beamForces;  // 232
    // Forces of the landing and of the flight: start, middle and end, each
    // {moment (N mm), shear (N), 0, 0} per strip.
    vox::pdouble forceLanding[12];     // 272
    vox::pdouble forceFlight[12];      // 368
    DGNKR_LIST152 asMinLanding;        // 464: both landings, for thickLanding; As,min at 512
    DGNKR_LIST152 asMinFlight;         // 624: the flight, for thickFlight; As,min at 672
    DGNKR_SLAB_RES_STRIP sections[9];  // 784: 3 x part + position (start, middle, end)
    vox::pbool asMinShort[9] = {};     // 3160: 3 x part + bar (top, bottom, distribution)
    uint8_t pad3169[7] = {};
    // 3176: simple-mode lists: main bars of the lower landing, the flight and
    // the upper landing, distribution bars of the landings and of the flight
    DGNKR_NAMELIST barLists[5];

    DGNKR_URST_RES() { Initialize(); }
    void Initialize();
};
static_assert(sizeof(DGNKR_URST_RES) == 3536);
static_assert(offsetof(DGNKR_URST_RES, int8) == 8 && offsetof(DGNKR_URST_RES, dead14Landing) == 12 &&
              offsetof(DGNKR_URST_RES, list16) == 16 && offsetof(DGNKR_URST_RES, wuFlight) == 56 &&
              offsetof(DGNKR_URST_RES, int64) == 64 && offsetof(DGNKR_URST_RES, dead14Flight) == 68 &&
              offsetof(DGNKR_URST_RES, list72) == 72 && offsetof(DGNKR_URST_RES, nodes) == 112 &&
              offsetof(DGNKR_URST_RES, beams) == 152 && offsetof(DGNKR_URST_RES, beamLoads) == 192 &&
              offsetof(DGNKR_URST_RES, beamForces) == 232 && offsetof(DGNKR_URST_RES, forceLanding) == 272 &&
              offsetof(DGNKR_URST_RES, forceFlight) == 368 && offsetof(DGNKR_URST_RES, asMinLanding) == 464 &&
              offsetof(DGNKR_URST_RES, asMinFlight) == 624 && offsetof(DGNKR_URST_RES, sections) == 784 &&
              offsetof(DGNKR_URST_RES, asMinShort) == 3160 && offsetof(DGNKR_URST_RES, barLists) == 3176);
static_assert(offsetof(DGNKR_URST_RES, asMinLanding) + offsetof(DGNKR_LIST152, asMin) == 512 &&
              offsetof(DGNKR_URST_RES, asMinFlight) + offsetof(DGNKR_LIST152, asMin) == 672);
static_assert(offsetof(DGNKR_URST_RES, sections) + 8 * 264 == 2896 &&
              offsetof(DGNKR_URST_RES, barLists) + 4 * 72 == 3464);

#pragma pack(pop)
