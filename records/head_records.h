#pragma once
// The head that almost every input record starts with (design options,
// preferences, switches) and the small steel records many records embed.
// All scalars are alignment-1 wrappers, so these records embed at any offset
// of a packed record as well as in the naturally aligned ones.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/afx.h"
#include "platform/packed.h"

#pragma pack(push, 1)

// ---- steel records ---------------------------------------------------------

struct DGNSTL_SECTION {
    CString shape;        // 0: shape code ("H", ...)
    CString name;         // 8
    vox::pint32 kindA;    // 16
    vox::pint32 kindB;    // 20
    vox::pdouble dim[9];  // 24: height, widths, thicknesses, fillet, ...
    CString name2;        // 96
    vox::pint32 kindC;    // 104
    uint8_t pad108[4];
    vox::pdouble dim2[5];  // 112

    DGNSTL_SECTION() { Initialize(); }
    void Initialize();
};
static_assert(sizeof(DGNSTL_SECTION) == 152);
static_assert(offsetof(DGNSTL_SECTION, kindA) == 16 && offsetof(DGNSTL_SECTION, kindB) == 20 &&
              offsetof(DGNSTL_SECTION, dim) == 24 && offsetof(DGNSTL_SECTION, name2) == 96 &&
              offsetof(DGNSTL_SECTION, kindC) == 104 && offsetof(DGNSTL_SECTION, dim2) == 112);

struct DGNSTL_STUD_BOLT {
    CString name;
    vox::pdouble dia;
};
static_assert(sizeof(DGNSTL_STUD_BOLT) == 16 && offsetof(DGNSTL_STUD_BOLT, dia) == 8);

struct DGNSTL_FORCE {
    // Places in `f`: P (compression +), Mx about the strong axis (+ compresses
    // the top flange), My, V1 along the flanges, V2 along the web, torsion T.
    // The unit conversion and the input checks walk them by place.
    enum Force : int { kP = 0, kMx, kMy, kV1, kV2, kT };
    // Places in `m`: the end moments M1 and M2 and the quarter-point moments
    // MA, MB, MC between them, as the moment-gradient rule reads them.
    enum Moment : int { kM1 = 0, kMA, kMB, kMC, kM2 };

    vox::pbool use = false;  // 0
    uint8_t pad1[7] = {};
    CString name;       // 8
    CString name2;      // 16
    vox::pdouble f[6];  // 24: by Force
    vox::pdouble m[5];  // 72: by Moment
    vox::pint32 i112;   // 112
    vox::pint32 i116;   // 116
    vox::pint32 i120;   // 120
    uint8_t pad124[4] = {};
};
static_assert(sizeof(DGNSTL_FORCE) == 128);
static_assert(offsetof(DGNSTL_FORCE, name) == 8 && offsetof(DGNSTL_FORCE, name2) == 16 &&
              offsetof(DGNSTL_FORCE, f) == 24 && offsetof(DGNSTL_FORCE, m) == 72 &&
              offsetof(DGNSTL_FORCE, i112) == 112 && offsetof(DGNSTL_FORCE, i116) == 116 &&
              offsetof(DGNSTL_FORCE, i120) == 120);

// 35 section properties in the order the steel section tool fills them; a set
// given by the user counts as given when its first value is positive.
struct DGNSTL_PROPERTY {
    vox::pdouble v[35];
    bool IsGiven() const { return v[0] > 0.0; }
};
static_assert(sizeof(DGNSTL_PROPERTY) == 280);

struct DGNSTL_MATERIAL {
    CString name;
};
static_assert(sizeof(DGNSTL_MATERIAL) == 8);

// ---- design options --------------------------------------------------------

// {name, id} of one material family's design code.
struct DGNVOX_DGN_OPTION_CODE {
    CString name;
    vox::pint32 id;
    uint8_t pad12[4] = {};
};
static_assert(sizeof(DGNVOX_DGN_OPTION_CODE) == 16 && offsetof(DGNVOX_DGN_OPTION_CODE, id) == 8);

struct DGNVOX_DGN_OPTION_TARGETRATIO_SYSTEM {
    vox::pbool enabled = false;
    uint8_t pad1[7] = {};
    vox::pdouble ratio[7];

    DGNVOX_DGN_OPTION_TARGETRATIO_SYSTEM() { Initialize(); }
    void Initialize();
};
static_assert(sizeof(DGNVOX_DGN_OPTION_TARGETRATIO_SYSTEM) == 64 &&
              offsetof(DGNVOX_DGN_OPTION_TARGETRATIO_SYSTEM, ratio) == 8);

// One bar of a bar standard: nominal diameter, nominal area, weight value,
// outer diameter.
struct DGNVOX_DGN_OPTION_REBAR_INFO {
    CString name;
    vox::pdouble v[4];
};
static_assert(sizeof(DGNVOX_DGN_OPTION_REBAR_INFO) == 40 && offsetof(DGNVOX_DGN_OPTION_REBAR_INFO, v) == 8);

struct DGNVOX_DGN_OPTION_SECTION_LIST {
    CString matlStd;                   // 0
    CString sectStd;                   // 8
    CString text3;                     // 16
    CArray<DGNSTL_SECTION> sections;   // 24
    CArray<DGNSTL_SECTION> sections2;  // 64
    CArray<double> plateThk;           // 104

    void Initialize();
};
static_assert(sizeof(DGNVOX_DGN_OPTION_SECTION_LIST) == 144);
static_assert(offsetof(DGNVOX_DGN_OPTION_SECTION_LIST, sections) == 24 &&
              offsetof(DGNVOX_DGN_OPTION_SECTION_LIST, sections2) == 64 &&
              offsetof(DGNVOX_DGN_OPTION_SECTION_LIST, plateThk) == 104);

// Material-family slots of `codes` and `targetRatio`.
enum DgnOptionFamily : int32_t {
    kOptionRC = 0,
    kOptionSteel = 1,
    kOptionComposite = 2,
    kOptionFourth = 3,
    kOptionFifth = 4,
    kOptionFRP = 5,
};

struct DGNVOX_DGN_OPTION {
    vox::pint32 kind;  // 0
    uint8_t pad4[4] = {};
    DGNVOX_DGN_OPTION_CODE codes[6];                      // 8: RC, steel, composite, 4th, 5th, FRP
    DGNVOX_DGN_OPTION_CODE codes2[6];                     // 104
    CString texts[4];                                     // 200
    vox::pint32 values[4];                                // 232
    DGNVOX_DGN_OPTION_TARGETRATIO_SYSTEM targetRatio[6];  // 248
    CString rebarStd;                                     // 632
    vox::pbool barListOn = false;                         // 640
    uint8_t pad641[7] = {};
    CString barNames[30];                // 648
    CString barNames2[6];                // 888
    vox::pbool userSpacingsOn = false;   // 936
    vox::pbool sameBarsBothWays = true;  // 937: same bars in both directions
    uint8_t pad938[6] = {};
    CArray<double> valueListA;                       // 944
    CArray<double> valueListB;                       // 984
    CArray<double> valueListC;                       // 1024
    CString rebarListName;                           // 1064
    CArray<DGNVOX_DGN_OPTION_REBAR_INFO> rebarList;  // 1072
    DGNVOX_DGN_OPTION_SECTION_LIST sectionListA;     // 1112
    CArray<DGNSTL_STUD_BOLT> studBolts;              // 1256
    DGNVOX_DGN_OPTION_SECTION_LIST sectionListB;     // 1296

    DGNVOX_DGN_OPTION() { Initialize(); }
    void Initialize();
    int32_t CodeId(DgnOptionFamily family) const { return codes[family].id; }
};
static_assert(sizeof(DGNVOX_DGN_OPTION) == 1440);
static_assert(offsetof(DGNVOX_DGN_OPTION, codes) == 8 && offsetof(DGNVOX_DGN_OPTION, codes2) == 104 &&
              offsetof(DGNVOX_DGN_OPTION, texts) == 200 && offsetof(DGNVOX_DGN_OPTION, values) == 232 &&
              offsetof(DGNVOX_DGN_OPTION, targetRatio) == 248 && offsetof(DGNVOX_DGN_OPTION, rebarStd) == 632 &&
              offsetof(DGNVOX_DGN_OPTION, barListOn) == 640 && offsetof(DGNVOX_DGN_OPTION, barNames) == 648 &&
              offsetof(DGNVOX_DGN_OPTION, barNames2) == 888 && offsetof(DGNVOX_DGN_OPTION, userSpacingsOn) == 936 &&
              offsetof(DGNVOX_DGN_OPTION, sameBarsBothWays) == 937 && offsetof(DGNVOX_DGN_OPTION, valueListA) == 944 &&
              offsetof(DGNVOX_DGN_OPTION, valueListB) == 984 && offsetof(DGNVOX_DGN_OPTION, valueListC) == 1024 &&
              offsetof(DGNVOX_DGN_OPTION, rebarListName) == 1064 && offsetof(DGNVOX_DGN_OPTION, rebarList) == 1072 &&
              offsetof(DGNVOX_DGN_OPTION, sectionListA) == 1112 && offsetof(DGNVOX_DGN_OPTION, studBolts) == 1256 &&
              offsetof(DGNVOX_DGN_OPTION, sectionListB) == 1296);
// The design-code ids sit at these offsets of the option record.
static_assert(offsetof(DGNVOX_DGN_OPTION, codes) + 0 * 16 + 8 == 16);
static_assert(offsetof(DGNVOX_DGN_OPTION, codes) + 1 * 16 + 8 == 32);
static_assert(offsetof(DGNVOX_DGN_OPTION, codes) + 2 * 16 + 8 == 48);
static_assert(offsetof(DGNVOX_DGN_OPTION, codes) + 5 * 16 + 8 == 96);

// ---- preferences -----------------------------------------------------------

struct DGNVOX_PREF_DESIGN_SECTION_SHEAR_LEG1 {
    vox::pdouble width;  // beam width up to which `legs` apply
    vox::pint32 legs;
    uint8_t pad12[4] = {};
};
static_assert(sizeof(DGNVOX_PREF_DESIGN_SECTION_SHEAR_LEG1) == 16);

struct DGNVOX_PREF_DESIGN_SECTION_SHEAR_BAR1 {
    vox::pdouble value;
    CString name;
};
static_assert(sizeof(DGNVOX_PREF_DESIGN_SECTION_SHEAR_BAR1) == 16);

struct DGNVOX_PREF_DESIGN_SECTION_REBAR_ZONE {
    vox::pdouble length;
    CString name;
};
static_assert(sizeof(DGNVOX_PREF_DESIGN_SECTION_REBAR_ZONE) == 16);

struct DGNVOX_PREF_DESIGN_SECTION_REBAR {
    vox::pbool enlarge = false;     // 0: the design may change the section size
    vox::pbool widthLimit = false;  // 1
    vox::pbool depthLimit = false;  // 2
    vox::pbool layerLimit = false;  // 3
    uint8_t pad4[4] = {};
    vox::pdouble maxWidth;              // 8 (length)
    vox::pdouble maxDepth;              // 16 (length)
    vox::pdouble maxLayersSlot;         // 24: the maximum layer count, an int32 in the slot's first bytes (MaxLayers)
    vox::pdouble sectionStep;           // 32 (length): step of section growth in a design
    vox::pint32 int40;                  // 40
    vox::pint32 int44;                  // 44
    vox::pint32 int48;                  // 48
    vox::pbool widthFixed = false;      // 52
    vox::pbool depthFixed = false;      // 53
    vox::pbool forceSoilCheck = false;  // 54
    vox::pbool keepRatio = false;       // 55
    vox::pdouble ratio;                 // 56: depth over width when keepRatio
    vox::pdouble value64;               // 64
    // shear-bar block
    vox::pint32 shearKind;  // 72
    uint8_t pad76[4] = {};
    CString shearText1;      // 80
    CString shearText2;      // 88
    vox::pint32 legTableOn;  // 96
    uint8_t pad100[4] = {};
    CArray<DGNVOX_PREF_DESIGN_SECTION_SHEAR_LEG1> legTable;  // 104
    vox::pint32 shearInt144;                                 // 144
    uint8_t pad148[4] = {};
    CArray<DGNVOX_PREF_DESIGN_SECTION_SHEAR_BAR1> shearBars;  // 152
    // zone block
    vox::pint32 zoneInt192;                               // 192
    vox::pint32 zoneInt196;                               // 196
    CArray<DGNVOX_PREF_DESIGN_SECTION_REBAR_ZONE> zones;  // 200
    vox::pdouble tail[4];                                 // 240

    DGNVOX_PREF_DESIGN_SECTION_REBAR() { Initialize(); }
    void Initialize();

    // The maximum number of bar layers the design may use: the int32 held in
    // the first four bytes of the 8-byte slot at 24 (the rest of the slot is
    // left as it is).
    int32_t MaxLayers() const {
        int32_t n;
        std::memcpy(&n, static_cast<const void*>(&maxLayersSlot), sizeof n);
        return n;
    }
    void SetMaxLayers(int32_t n) { std::memcpy(static_cast<void*>(&maxLayersSlot), &n, sizeof n); }
};
static_assert(sizeof(DGNVOX_PREF_DESIGN_SECTION_REBAR) == 272);
static_assert(offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, maxWidth) == 8 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, sectionStep) == 32 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, int40) == 40 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, int48) == 48 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, widthFixed) == 52 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, ratio) == 56 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, value64) == 64 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, shearKind) == 72 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, shearText1) == 80 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, shearText2) == 88 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, legTableOn) == 96 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, legTable) == 104 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, shearInt144) == 144 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, shearBars) == 152 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, zoneInt192) == 192 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, zoneInt196) == 196 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, zones) == 200 &&
              offsetof(DGNVOX_PREF_DESIGN_SECTION_REBAR, tail) == 240);

// No Initialize of its own: owners clear the two flags and reset the rebar
// part, which ResetFlagsAndRebar does in one call.
struct DGNVOX_PREFERENCE {
    vox::pbool prefA = false;  // 0
    vox::pbool prefB = false;  // 1
    uint8_t pad2[6] = {};
    DGNVOX_PREF_DESIGN_SECTION_REBAR rebar;  // 8

    void ResetFlagsAndRebar() {
        prefA = false;
        prefB = false;
        rebar.Initialize();
    }
};
static_assert(sizeof(DGNVOX_PREFERENCE) == 280 && offsetof(DGNVOX_PREFERENCE, rebar) == 8);

// ---- switches --------------------------------------------------------------

// 24 one-byte switches with one numbering in every record: those read among
// 0-5 limit bar spacings by crack control, those among 6-23 check bar
// spacings by material, each for its own member type.
struct DGNKR_DGN_SWITCH {
    vox::pbool sw[24];

    DGNKR_DGN_SWITCH() { Initialize(); }
    void Initialize() {
        for (int i = 0; i < 24; ++i) sw[i] = i <= 5;
    }
};
static_assert(sizeof(DGNKR_DGN_SWITCH) == 24);

// Switch numbers by the member that reads them.
namespace dgn_switch {
inline constexpr int kSlabCrackSpacing = 1;
inline constexpr int kBeamDesignCrackSpacing = 2;
inline constexpr int kBaseWallCrackSpacing = 3;
inline constexpr int kButtressCrackSpacing = 4;
inline constexpr int kStairCrackSpacing = 5;
inline constexpr int kSlabSpacingByMatl = 6;
inline constexpr int kBeamSpacingByMatl = 7;
inline constexpr int kColumnSpacingByMatl = 8;
inline constexpr int kWallSpacingByMatl = 10;
inline constexpr int kFootingSpacingByMatl = 12;
inline constexpr int kBaseWallSpacingByMatl = 15;
inline constexpr int kButtressSpacingByMatl = 16;
inline constexpr int kStairSpacingByMatl = 17;
inline constexpr int kCorbelSpacingByMatl = 18;
inline constexpr int kBeamListStirrupSearch = 20;
inline constexpr int kSlabListSpacingByMatl = 21;
inline constexpr int kSrcColumnSpacingByMatl = 22;
}  // namespace dgn_switch

#pragma pack(pop)

// Inline, so that the host libraries that keep these records for a run can
// reset them too.
inline void DGNSTL_SECTION::Initialize() {
    shape.Empty();
    name.Empty();
    name2.Empty();
    kindA = 0;
    kindB = 1;
    kindC = 0;
    for (auto& d : dim) d = 0.0;
    for (auto& d : dim2) d = 0.0;
    for (auto& b : pad108) b = 0;
}

inline void DGNVOX_DGN_OPTION_TARGETRATIO_SYSTEM::Initialize() {
    enabled = false;
    ratio[0] = 0.04;
    for (int i = 1; i < 7; ++i) ratio[i] = 0.0;
}

inline void DGNVOX_DGN_OPTION_SECTION_LIST::Initialize() {
    matlStd.Empty();
    sectStd.Empty();
    text3.Empty();
    sections.RemoveAll();
    sections2.RemoveAll();
    plateThk.RemoveAll();
}

inline void DGNVOX_DGN_OPTION::Initialize() {
    kind = 0;
    for (auto& c : codes) {
        c.name.Empty();
        c.id = 0;
    }
    for (auto& c : codes2) {
        c.name.Empty();
        c.id = 0;
    }
    for (auto& t : texts) t.Empty();
    for (auto& v : values) v = 0;
    for (auto& t : targetRatio) t.Initialize();
    rebarStd.Empty();
    barListOn = false;
    for (auto& n : barNames) n.Empty();
    for (auto& n : barNames2) n.Empty();
    userSpacingsOn = false;
    sameBarsBothWays = true;
    valueListA.RemoveAll();
    valueListB.RemoveAll();
    valueListC.RemoveAll();
    rebarListName.Empty();
    rebarList.RemoveAll();
    sectionListA.Initialize();
    sectionListB.Initialize();
    studBolts.RemoveAll();
}

inline void DGNVOX_PREF_DESIGN_SECTION_REBAR::Initialize() {
    enlarge = widthLimit = depthLimit = layerLimit = false;
    maxWidth = maxDepth = maxLayersSlot = sectionStep = 0.0;
    int40 = int44 = int48 = 0;
    widthFixed = depthFixed = forceSoilCheck = keepRatio = false;
    ratio = 1.5;
    value64 = 0.0;
    shearKind = 0;
    shearText1.Empty();
    shearText2.Empty();
    legTableOn = 0;
    legTable.RemoveAll();
    shearInt144 = 0;
    shearBars.RemoveAll();
    zoneInt192 = 0;
    zoneInt196 = 0;
    zones.RemoveAll();
    for (auto& t : tail) t = 0.0;
}
