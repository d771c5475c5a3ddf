#pragma once
// Valid SRC column inputs for the demo, the benchmarks, the fuzzer and the
// tests.
#include <cstdint>

#include "records/src_column_records.h"

namespace vox::samples {

struct SrcColumnSample {
    int32_t code = 212;
    int32_t shape = 0;                                       // 0 rectangle, 1 circle
    double b = 700, h = 700;                                 // width along x (a circle's diameter), depth along y
    const char16_t* steel = u"H";                            // "H", "B" or "P"
    double sH = 400, sB = 400, sTw = 13, sTf = 21, sR = 22;  // a pipe: D in sH, t in sTw
    const char16_t* steelGrade = u"SM355";
    int32_t barsX = 4, barsY = 4;  // per face along x and along y, corners counted (circle: barsX)
    const char16_t* bar = u"D25";
    double barDia = 25.4, barArea = 506.7;
    double cover = 70;  // face to bar centres
    double fck = 30, fy = 400, fyt = 400;
    double l = 4000, k = 1.0;
    const char16_t* tie = u"D10";
    double tieDia = 9.53, tieArea = 71.33, tieSpace = 300, tieSpace1 = 150;
};

// The column these values describe, with no load combination.
void FillSrcColumn(DGNKR_UCCO& in, const SrcColumnSample& s = SrcColumnSample());
// Appends a load combination (N, N mm; Cm and beta 0 for "not given").
void AddSrcColumnLoad(DGNKR_UCCO& in, double pu, double mux, double muy, double vux = 0, double vuy = 0,
                      double cmx = 0.85, double cmy = 0.85, double beta = 0.0, const char16_t* name = u"LCB1");
// The demo column: H 400x400x13x21 in 700 x 700, 12-D25, one combination.
void SrcColumnDemo(DGNKR_UCCO& in);
// The benchmark's column: the demo column with 20 combinations, all checked.
void SrcColumnBench(DGNKR_UCCO& in);
// Studs on the demo column: 19 mm SS400, 2 x (2 + 2) per row at 300 mm.
void AddSrcColumnStuds(DGNKR_UCCO& in);

// Design candidates: the H and box sections of the section table, up to
// count of them (at most 30), by their dimensions.
void AddSrcColumnCandidates(DGNKR_UCCO& in, int32_t count = 30);
// A design start: the demo's loads on a 400 x 400 column with an H 200x200,
// resizing on (steps of 50 mm), the candidates of AddSrcColumnCandidates.
void SrcColumnDesignStart(DGNKR_UCCO& in, bool resize = true);

}  // namespace vox::samples
