// Concrete-filled tubes: the check of a compact box and a noncompact round
// tube with their wall class and ratios, and the design of the box under a
// larger moment.
#include <cstdio>
#include <string>

#include "demo/demo_cases.h"
#include "include/vox_dgncalc_kr.h"
#include "records/filled_tube_records.h"
#include "samples/composite_filled_tube_samples.h"

namespace {
const char* ClassName(int32_t c) {
    switch (c) {
    case 1: return "compact";
    case 2: return "noncompact";
    case 3: return "slender";
    case 4: return "beyond the slender limit";
    default: return "unclassed";
    }
}

void Print(const char* what, int32_t rc, const DGNKR_UCFT& in, const DGNKR_UCFT_RES& r) {
    // Offsets of the result record: width-thickness ratio 40, governing class 312,
    // axial 408, flexure 904 and 1400, shear 1416 and 1520, interaction 1624.
    std::printf(
        "  %-22s return %d: %s, width-thickness %.2f (%s), axial %.3f, Mx %.3f, My %.3f, Vy %.3f, "
        "Vx %.3f, P-M %.3f\n",
        what, rc, CString(in.tubeSection.name).ToUtf8().c_str(), r.values0[5], ClassName(r.groups112[5].index),
        r.values352[7], r.axisA.values[61], r.axisB.values[61], r.values1416[0], r.values1520[0], r.values1520[13]);
}
}  // namespace

namespace demo {
void DemoFilledTube(void* module) {
    Section("Concrete-filled tubes: SM490, fck 30, kL 4000, code 212, two load cases");
    auto check = VOX_FIND_EXPORT(module, SRC_FilledColm_Check);
    auto design = VOX_FIND_EXPORT(module, SRC_FilledColm_Design);
    if (!check || !design) return;
    bool ok = false;
    DGNKR_UCFT box = vox::samples::CftBox();
    DGNKR_UCFT_RES r;
    Print("box check", check(&box, &r, sizeof box, sizeof r, &ok), box, r);
    DGNKR_UCFT round = vox::samples::CftRound();
    Print("round tube check", check(&round, &r, sizeof round, sizeof r, &ok), round, r);
    DGNKR_UCFT d = vox::samples::CftBox();
    d.tubeSection.dim[2] = d.tubeSection.dim[3] = 6.0;
    d.tubeSection.name = u"B-400x400x6x6";
    for (int64_t i = 0; i < d.forces.GetSize(); ++i) d.forces[i].moment1 = 700e6;
    Print("box design, Mx 700 kNm", design(&d, &r, sizeof d, sizeof r, &ok), d, r);
}
}  // namespace demo
