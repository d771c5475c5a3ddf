#pragma once
// Work record of the meshed P-M column: the section, bars, materials and load
// points handed to a meshed-section engine, and the P-M curves and ratios such
// an engine gives back. It never crosses the host boundary (the calculation
// builds and destroys it within one call), so it is naturally aligned and its
// lists are growable vectors.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/packed.h"

// A 2-D point of the section (mm), laid out as the design definitions
// point (two doubles); records stand below the host, so they keep their own.
struct DGNKR_URCO_PMWORK_PT {
    double x = 0.0;
    double y = 0.0;
};
static_assert(sizeof(DGNKR_URCO_PMWORK_PT) == 16);

// One bar of the section.
struct DGNKR_URCO_VERTEX {
    int32_t kind = 0;  // 0 a main bar
    uint8_t pad4[4] = {};
    DGNKR_URCO_PMWORK_PT pos;  // 8: from the section centre (mm)
    double dia = 0.0;          // 24
    double area = 0.0;         // 32
    double fy = 0.0;           // 40
    double es = 0.0;           // 48
    uint8_t pad56[8] = {};
};
static_assert(sizeof(DGNKR_URCO_VERTEX) == 64);

// A polygon of the section with its outline and a second point list (holes).
struct DGNKR_URCO_PMWORK_POLY {
    std::vector<DGNKR_URCO_PMWORK_PT> outline;
    std::vector<DGNKR_URCO_PMWORK_PT> inner;
};

struct DGNKR_URCO_PMWORK_LOAD {
    double p = 0.0;   // compression positive (N)
    double mx = 0.0;  // N mm
    double my = 0.0;
};

// 72-byte bar entry of the engine's answer: one bar of a section state. The
// bar lists of the result hold the same nine values with y and x moved
// behind the force (depth, strain, stress, area, force, y, force y, x,
// force x), so the engine's order is read off the copy the column makes.
struct DGNKR_URCO_PMWORK_ENTRY72 {
    double depth = 0.0;    // 0: from the extreme compression fibre
    double strain = 0.0;   // 8
    double stress = 0.0;   // 16
    double area = 0.0;     // 24
    double force = 0.0;    // 32
    double x = 0.0;        // 40: from the section centre
    double y = 0.0;        // 48
    double momentX = 0.0;  // 56: force times y
    double momentY = 0.0;  // 64: force times x
};
static_assert(sizeof(DGNKR_URCO_PMWORK_ENTRY72) == 72);
static_assert(offsetof(DGNKR_URCO_PMWORK_ENTRY72, strain) == 8 && offsetof(DGNKR_URCO_PMWORK_ENTRY72, stress) == 16 &&
              offsetof(DGNKR_URCO_PMWORK_ENTRY72, area) == 24 && offsetof(DGNKR_URCO_PMWORK_ENTRY72, force) == 32 &&
              offsetof(DGNKR_URCO_PMWORK_ENTRY72, x) == 40 && offsetof(DGNKR_URCO_PMWORK_ENTRY72, y) == 48 &&
              offsetof(DGNKR_URCO_PMWORK_ENTRY72, momentX) == 56 && offsetof(DGNKR_URCO_PMWORK_ENTRY72, momentY) == 64);

// One point of a P-M curve: the engine's first 20 values, named as the
// library's curve point (phi, c, Pn, Mn, Mnx, Mny) and the column's balanced
// block that the middle point fills (beta1 to the bars' resultant moment);
// the engine's values 20-21 are the bar list.
struct DGNKR_URCO_PMWORK_CURVEPT {
    double phi = 0.0;                             // value 0
    double value8 = 0.0;                          // value 1: not read
    double c = 0.0;                               // value 2: neutral-axis depth
    double Pn = 0.0;                              // value 3
    double Mn = 0.0;                              // value 4: sqrt(Mnx^2 + Mny^2)
    double Mnx = 0.0;                             // value 5
    double Mny = 0.0;                             // value 6
    double beta1 = 0.0;                           // value 7
    double a = 0.0;                               // value 8: block depth
    double Ac = 0.0;                              // value 9: compression zone area
    double xbar = 0.0;                            // value 10: its centroid
    double ybar = 0.0;                            // value 11
    double Cc = 0.0;                              // value 12: concrete force
    double CcYbar = 0.0;                          // value 13
    double CcXbar = 0.0;                          // value 14
    double CcM = 0.0;                             // value 15: resultant of the two concrete moments
    double Ps = 0.0;                              // value 16: the bars' force
    double Msx = 0.0;                             // value 17: and moments
    double Msy = 0.0;                             // value 18
    double Ms = 0.0;                              // value 19: their resultant
    std::vector<DGNKR_URCO_PMWORK_ENTRY72> bars;  // the engine's values 20-21
};
static_assert(offsetof(DGNKR_URCO_PMWORK_CURVEPT, c) == 2 * 8 && offsetof(DGNKR_URCO_PMWORK_CURVEPT, Pn) == 3 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_CURVEPT, Mny) == 6 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_CURVEPT, beta1) == 7 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_CURVEPT, CcM) == 15 * 8 && offsetof(DGNKR_URCO_PMWORK_CURVEPT, Ps) == 16 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_CURVEPT, Ms) == 19 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_CURVEPT, bars) == 20 * 8 &&
              sizeof(DGNKR_URCO_PMWORK_CURVEPT) == 20 * 8 + sizeof(std::vector<DGNKR_URCO_PMWORK_ENTRY72>));

// The result at one load point: 45 values of the engine's record, named as
// the column's strength block they are copied into; the curve (values 6-7)
// and the bar list (values 29-30) are held as lists, their places kept.
struct DGNKR_URCO_PMWORK_LOADRES {
    double neutralAxisAngle = 0.0;  // value 0
    double value8 = 0.0;            // value 1: copied into the curve record
    double values16[4] = {};        // values 2-5: not read
    double curveSlot[2] = {};       // values 6-7: the curve, held in `curve`
    double value64 = 0.0;           // value 8: not read
    double phi = 0.0;               // value 9
    double epsT = 0.0;              // value 10: net tensile strain
    double beta1 = 0.0;             // value 11
    double Pn = 0.0;                // value 12: nominal strengths
    double Mn = 0.0;                // value 13
    double Mnx = 0.0;               // value 14
    double Mny = 0.0;               // value 15
    double c = 0.0;                 // value 16: neutral-axis depth
    double a = 0.0;                 // value 17
    double Ac = 0.0;                // value 18
    double xbar = 0.0;              // value 19
    double ybar = 0.0;              // value 20
    double Cc = 0.0;                // value 21
    double CcYbar = 0.0;            // value 22
    double CcXbar = 0.0;            // value 23
    double CcM = 0.0;               // value 24
    double Ps = 0.0;                // value 25
    double Msx = 0.0;               // value 26
    double Msy = 0.0;               // value 27
    double Ms = 0.0;                // value 28
    double barSlot[2] = {};         // values 29-30: the bars, held in `bars`
    double values248[8] = {};       // values 31-38: not read
    double ratioP = 0.0;            // value 39: the four ratios
    double ratioM = 0.0;            // value 40
    double ratioMx = 0.0;           // value 41
    double ratioMy = 0.0;           // value 42
    double targetAngle = 0.0;       // value 43
    double value352 = 0.0;          // value 44: copied into the curve record
    std::vector<DGNKR_URCO_PMWORK_CURVEPT> curve;
    std::vector<DGNKR_URCO_PMWORK_ENTRY72> bars;
};
static_assert(offsetof(DGNKR_URCO_PMWORK_LOADRES, curveSlot) == 6 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_LOADRES, phi) == 9 * 8 && offsetof(DGNKR_URCO_PMWORK_LOADRES, Pn) == 12 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_LOADRES, Mny) == 15 * 8 && offsetof(DGNKR_URCO_PMWORK_LOADRES, c) == 16 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_LOADRES, CcM) == 24 * 8 && offsetof(DGNKR_URCO_PMWORK_LOADRES, Ms) == 28 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_LOADRES, barSlot) == 29 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_LOADRES, values248) == 31 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_LOADRES, ratioP) == 39 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_LOADRES, targetAngle) == 43 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_LOADRES, value352) == 44 * 8 &&
              offsetof(DGNKR_URCO_PMWORK_LOADRES, curve) == 45 * 8 &&
              sizeof(DGNKR_URCO_PMWORK_LOADRES) == 45 * 8 + 2 * sizeof(std::vector<DGNKR_URCO_PMWORK_ENTRY72>));

struct DGNKR_URCO_PMWORK {
    // ---- input part ----
    int32_t shape = 0;  // 0 rectangle, 1 circle
    vox::pbool spiral = false;
    double b = 0.0, h = 0.0, d = 0.0;
    double head[4] = {};
    std::vector<DGNKR_URCO_PMWORK_POLY> polygons;
    double value1 = 0.0, value2 = 0.0;
    std::vector<DGNKR_URCO_VERTEX> bars;
    double material[6] = {};  // fck, fy, fy, Ec, Es, Es
    double value3 = 0.0;
    int32_t int1 = 0;
    vox::pbool flags[4] = {true, false, true, true};
    std::vector<DGNKR_URCO_PMWORK_LOAD> loads;
    // ---- output part ----
    std::vector<DGNKR_URCO_PMWORK_PT> meshPoints;
    std::vector<DGNKR_URCO_PMWORK_PT> meshPoints2;
    double outValues[7] = {};
    std::vector<DGNKR_URCO_PMWORK_ENTRY72> meshEntries;
    std::vector<DGNKR_URCO_PMWORK_LOADRES> results;
    int32_t outputFlag = 0;  // 1 once an engine has answered

    DGNKR_URCO_PMWORK() { Initialize(); }
    // Values 0, lists empty, the four flags 1, 0, 1, 1.
    void Initialize() {
        shape = 0;
        spiral = false;
        b = h = d = 0.0;
        for (auto& v : head) v = 0.0;
        value1 = value2 = value3 = 0.0;
        for (auto& v : material) v = 0.0;
        int1 = 0;
        flags[0] = true;
        flags[1] = false;
        flags[2] = true;
        flags[3] = true;
        for (auto& v : outValues) v = 0.0;
        outputFlag = 0;
        DestroyLists();
    }
    // Frees the seven lists (and the lists inside their entries).
    void DestroyLists() {
        std::vector<DGNKR_URCO_PMWORK_POLY>().swap(polygons);
        std::vector<DGNKR_URCO_VERTEX>().swap(bars);
        std::vector<DGNKR_URCO_PMWORK_LOAD>().swap(loads);
        std::vector<DGNKR_URCO_PMWORK_PT>().swap(meshPoints);
        std::vector<DGNKR_URCO_PMWORK_PT>().swap(meshPoints2);
        std::vector<DGNKR_URCO_PMWORK_ENTRY72>().swap(meshEntries);
        std::vector<DGNKR_URCO_PMWORK_LOADRES>().swap(results);
    }
};
