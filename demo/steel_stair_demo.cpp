// Steel stair: both layouts of the sample stair checked and designed, the six
// members' ratios and the chosen sections and plates, and the stringer's
// moment diagram from its frame.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "demo/demo_cases.h"
#include "demo/svg_writer.h"
#include "records/steel_special_records.h"
#include "samples/steel_stair_samples.h"

namespace demo {
namespace {

using Calc = int32_t (*)(void*, void*, uint64_t, uint64_t, bool*);
const char* const kMember[6] = {"stringer", "landing beam", "flight beam", "landing joist", "tread", "landing plate"};

void PrintChecks(const DGNKR_USST_RES& r) {
    std::printf("  wS %.2f kN/m2, wL %.2f kN/m2\n", r.combStair.wu * 1e3, r.combLand.wu * 1e3);
    for (int i = 0; i < 6; ++i) {
        const DGNKR_USST_RES_CHECK& c = r.checks[i];
        if (!c.checked) continue;
        std::printf("  %-13s M %8.2f kN m / phiMn %8.2f, V %7.2f kN / phiVn %7.2f: ratios M %.3f V %.3f comb %.3f\n",
                    kMember[i], r.force[i].m / 1e6, c.phiMn / 1e6, r.force[i].v / 1e3, c.phiVn / 1e3, c.ratioM,
                    c.ratioV, c.ratio);
    }
}

// The moment along the stringer: each element's values at the ends of its
// four blocks, placed at their horizontal distance.
void DrawStringerMoment(const DGNKR_USST_RES& r, const char* file, const char* title) {
    std::vector<demo::svg::Point> pts;
    for (int64_t k = 0; k < r.femBeams.GetSize() && k < r.beamForces.GetSize(); ++k) {
        const DGNFES_NODE& a = r.femNodes[r.femBeams[k].node1 - 1];
        const DGNFES_NODE& b = r.femNodes[r.femBeams[k].node2 - 1];
        const CArray<double>& m = r.beamForces[k].moment;
        for (int64_t i = 0; i < m.GetSize(); ++i) {
            const double at = static_cast<double>(i / 2 + i % 2) / 4.0;
            pts.push_back({a.x + (b.x - a.x) * at, m[i] / 1e6});
        }
    }
    demo::svg::Plot plot(title, "x", "mm", "M", "kN·m");
    plot.IncludeOrigin();
    plot.AddLine(pts, "stringer moment (sagging +)", "#d62728");
    const std::string& dir = demo::svg::OutputFolder();
    const std::string path = dir + "/" + file;
    if (!dir.empty() && demo::svg::WriteFigure(path, {&plot}, 620, 360)) std::printf("  drawn to %s\n", path.c_str());
    else std::printf("  the drawing could not be written\n");
}

}  // namespace

void DemoSteelStair(void* module) {
    auto check = FindExport<Calc>(module, "Steel_Stair_Check");
    auto design = FindExport<Calc>(module, "Steel_Stair_Design");
    if (!check || !design) return;
    for (int layout : {0, 1}) {
        Section(layout == 0
                    ? "Steel stair, layout 0: run 3 m, rise 1.8 m, landings 1.2 m, width 1.2 m, D 1.5, L 4.0 kN/m2"
                    : "Steel stair, layout 1: flight beams on landing beams, the same stair");
        DGNKR_USST in = layout == 0 ? vox::samples::SteelStairLayout0() : vox::samples::SteelStairLayout1();
        DGNKR_USST_RES r;
        bool ok = false;
        int32_t ret = check(&in, &r, sizeof in, sizeof r, &ok);
        std::printf("  Steel_Stair_Check -> return %d\n", ret);
        if (ret != 1) continue;
        PrintChecks(r);
        DrawStringerMoment(r, layout == 0 ? "steel_stair_moment_layout0.svg" : "steel_stair_moment_layout1.svg",
                           layout == 0 ? "Stringer moment, layout 0" : "Stringer moment, layout 1");
        DGNKR_USST d = vox::samples::SteelStairDesign(layout);
        ret = design(&d, &r, sizeof d, sizeof r, &ok);
        std::printf("  Steel_Stair_Design (20 KS H shapes a beam) -> return %d\n", ret);
        if (ret != 1) continue;
        for (int i = 0; i < 4; ++i)
            if (r.checks[i].checked)
                std::printf("  %-13s %s\n", kMember[i], d.members[i].section.name.ToUtf8().c_str());
        std::printf("  tread %.0f mm, landing plate %.0f mm\n", d.treadThk, d.landPlateThk);
        PrintChecks(r);
    }
}

}  // namespace demo
