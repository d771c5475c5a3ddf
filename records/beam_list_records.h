#pragma once
// Input and result records of the beam list (2168 and 112 bytes), which
// tabulates the strength of one beam section over a range of bar counts and
// stirrup spacings. The moment and shear lines are also the element records
// of the buttress result. Byte-packed.
#include <cstddef>
#include <cstdint>

#include "platform/afx.h"
#include "platform/packed.h"
#include "records/head_records.h"
#include "records/rc_bar_records.h"

#pragma pack(push, 1)

struct DGNKR_URBL {
    DGNVOX_DGN_OPTION option;      // 0
    DGNVOX_PREFERENCE preference;  // 1440
    DGNKR_DGN_SWITCH switches;     // 1720: switch 20 searches the stirrup spacing by material
    DGNRCS_MATERIAL material;      // 1744
    uint8_t pad1950[2] = {};
    vox::pdouble width;                      // 1952 -> 1760 of the beam input
    vox::pdouble height;                     // 1960 -> 1768
    vox::pdouble cover;                      // 1968 -> 1776 and 1784
    vox::pint32 stirrupLegs;                 // 1976
    vox::pint32 arrangeType{1};              // 1980 -> 1888
    DGNRCS_REBAR mainBar;                    // 1984
    DGNRCS_REBAR stirrupBar;                 // 2052 -> 2264
    vox::pint32 layerCount;                  // 2120: clamped to 1-4 by the calculation
    vox::pbool barsPerLayerByWidth = false;  // 2124
    uint8_t pad2125[3] = {};
    vox::pint32 barsPerLayer;         // 2128
    vox::pbool barGapByCode = false;  // 2132
    uint8_t pad2133[3] = {};
    vox::pdouble barGap;      // 2136
    vox::pint32 compBarMode;  // 2144: 0 none, 1 up to bars per layer, 2 by compBarRatio
    uint8_t pad2148[4] = {};
    vox::pdouble compBarRatio;  // 2152
    vox::pint32 crackExposure;  // 2160 -> 3400: exposure class of the crack-control spacing
    uint8_t pad2164[4] = {};

    // The constructor's last step is ResetPart.
    DGNKR_URBL() { ResetPart(); }
    // The whole record back to its defaults.
    void Initialize();
    // The part from 1976: legs 0, arrangement 1, both bars emptied, 2120-2159 zero.
    void ResetPart();
    int32_t CodeId() const { return option.CodeId(kOptionRC); }
};
static_assert(sizeof(DGNKR_URBL) == 2168);
static_assert(offsetof(DGNKR_URBL, preference) == 1440 && offsetof(DGNKR_URBL, switches) == 1720 &&
              offsetof(DGNKR_URBL, material) == 1744 && offsetof(DGNKR_URBL, width) == 1952 &&
              offsetof(DGNKR_URBL, height) == 1960 && offsetof(DGNKR_URBL, cover) == 1968 &&
              offsetof(DGNKR_URBL, stirrupLegs) == 1976 && offsetof(DGNKR_URBL, arrangeType) == 1980 &&
              offsetof(DGNKR_URBL, mainBar) == 1984 && offsetof(DGNKR_URBL, stirrupBar) == 2052 &&
              offsetof(DGNKR_URBL, layerCount) == 2120 && offsetof(DGNKR_URBL, barsPerLayerByWidth) == 2124 &&
              offsetof(DGNKR_URBL, barsPerLayer) == 2128 && offsetof(DGNKR_URBL, barGapByCode) == 2132 &&
              offsetof(DGNKR_URBL, barGap) == 2136 && offsetof(DGNKR_URBL, compBarMode) == 2144 &&
              offsetof(DGNKR_URBL, compBarRatio) == 2152 && offsetof(DGNKR_URBL, crackExposure) == 2160);
static_assert(offsetof(DGNKR_URBL, switches) + 20 == 1740);

// One moment line. The values come from the first section result of the beam
// check (byte offsets there in the comments).
struct DGNKR_URBL_RES_MN {
    CString tensionCaption;        // 0: "%i-%s" bar count and bar name
    CString compressionCaption;    // 8: "2-" and the bar name under rule 0 (the hanger bars)
    vox::pdouble epsT;             // 16: beam result byte 672
    vox::pdouble epsTMin;          // 24: minimum tensile strain for the steel
    vox::pdouble phi;              // 32: byte 664
    vox::pdouble phiMn;            // 40: bytes 664 x 656
    vox::pdouble dEff;             // 48: byte 632
    vox::pdouble rho;              // 56: byte 560
    vox::pdouble rhoMinCode;       // 64: byte 504
    vox::pdouble rhoMax;           // 72: byte 528
    vox::pdouble rhoComp;          // 80: byte 568
    vox::pdouble barSpace;         // 88: byte 304
    vox::pdouble barSpaceAllow;    // 96: byte 288
    vox::pint64 barsPerLayerUsed;  // 104
    vox::pint64 spacingChecked;    // 112
    vox::pdouble stirrupSpacing;   // 120
    CString stirrupCaption;        // 128: "%i-%s@%.f" or "None"
};
static_assert(sizeof(DGNKR_URBL_RES_MN) == 136);
static_assert(offsetof(DGNKR_URBL_RES_MN, compressionCaption) == 8 && offsetof(DGNKR_URBL_RES_MN, epsT) == 16 &&
              offsetof(DGNKR_URBL_RES_MN, phiMn) == 40 && offsetof(DGNKR_URBL_RES_MN, dEff) == 48 &&
              offsetof(DGNKR_URBL_RES_MN, barSpaceAllow) == 96 &&
              offsetof(DGNKR_URBL_RES_MN, barsPerLayerUsed) == 104 &&
              offsetof(DGNKR_URBL_RES_MN, spacingChecked) == 112 &&
              offsetof(DGNKR_URBL_RES_MN, stirrupSpacing) == 120 && offsetof(DGNKR_URBL_RES_MN, stirrupCaption) == 128);

// One stirrup spacing of a shear line.
struct DGNKR_URBL_RES_VN {
    CString caption;        // 0: "%i-%s@%.f" or "None"
    vox::pdouble spacing;   // 8
    vox::pdouble dEff;      // 16: beam result byte 112
    vox::pdouble phiVn;     // 24: byte 232
    vox::pdouble phiVc;     // 32: bytes 128 x 120
    vox::pdouble phiVs;     // 40: byte 216
    vox::pdouble phiVnMax;  // 48: 5 phiVc
};
static_assert(sizeof(DGNKR_URBL_RES_VN) == 56 && offsetof(DGNKR_URBL_RES_VN, spacing) == 8 &&
              offsetof(DGNKR_URBL_RES_VN, phiVn) == 24 && offsetof(DGNKR_URBL_RES_VN, phiVnMax) == 48);

// One shear line: a row per stirrup spacing of the spacing list.
struct DGNKR_URBL_RES_SHEAR {
    CArray<DGNKR_URBL_RES_VN> rows;
};
static_assert(sizeof(DGNKR_URBL_RES_SHEAR) == 40);

struct DGNKR_URBL_RES {
    vox::pdouble head[4];                 // 0: zeroed at the start of a run
    CArray<DGNKR_URBL_RES_MN> moments;    // 32
    CArray<DGNKR_URBL_RES_SHEAR> shears;  // 72

    void Initialize() { *this = DGNKR_URBL_RES{}; }
};
static_assert(sizeof(DGNKR_URBL_RES) == 112 && offsetof(DGNKR_URBL_RES, moments) == 32 &&
              offsetof(DGNKR_URBL_RES, shears) == 72);

#pragma pack(pop)
