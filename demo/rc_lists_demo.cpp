// Demo case: the member lists. The slab list tabulates strips of 150, 200 and
// 250 mm from D10 over six spacings; the beam list a 400 x 600 section of D22
// in two layers of four.
#include <cstdio>

#include "demo/demo_cases.h"
#include "records/beam_list_records.h"
#include "records/corbel_slablist_records.h"
#include "samples/rc_list_samples.h"

namespace demo {
namespace {

void SlabListTable(void* module) {
    Section("RC slab list: strips 150, 200, 250 mm, cover 20, fck 24, fy 400, pairs from D10, KCI 2007");
    auto check = VOX_FIND_EXPORT(module, RC_Slablist_Check);
    if (!check) return;
    DGNKR_URSL in;
    vox::samples::FillSlabListSample(in);
    DGNKR_URSL_RES res;
    bool ok = false;
    const int32_t r = check(&in, &res, sizeof in, sizeof res, &ok);
    std::printf("  RC_Slablist_Check -> return %d, success flag %s\n", r, ok ? "true" : "false");
    if (r != 1 || !ok) return;
    for (int64_t i = 0; i < res.strips.GetSize(); ++i) {
        const DGNKR_URSL_RES_STRIP& s = res.strips[i];
        std::printf("  h %.0f mm: phi Vc %.1f kN/m, crack spacing %.0f mm; phi Mn (kN m/m) of the outer layer at",
                    double(s.thickness), double(s.phiVc) / 1e3, double(s.crackSpace));
        for (int64_t k = 0; k < in.bars.spacings.GetSize(); ++k) std::printf(" %5.0f", in.bars.spacings[k]);
        std::printf(" mm (* below the minimum steel)\n");
        for (int64_t j = 0; j < s.outerLayer.GetSize(); ++j) {
            std::printf("    %-8s", s.outerLayer[j].name.ToUtf8().c_str());
            for (int64_t k = 0; k < s.outerLayer[j].results.GetSize(); ++k) {
                const DGNKR_URSL_RES_MN& c = s.outerLayer[j].results[k];
                std::printf(" %6.1f%s", double(c.mn) / 1e6, c.belowMin ? "*" : " ");
            }
            std::printf("\n");
        }
    }
}

void BeamListTable(void* module) {
    Section("RC beam list: 400 x 600, cover 40, D22 in two layers of four, D10 stirrups, KCI 2007");
    auto check = VOX_FIND_EXPORT(module, RC_Beamlist_Check);
    if (!check) return;
    DGNKR_URBL in;
    vox::samples::FillBeamListSample(in);
    DGNKR_URBL_RES res;
    bool ok = false;
    const int32_t r = check(&in, &res, sizeof in, sizeof res, &ok);
    std::printf("  RC_Beamlist_Check -> return %d, success flag %s\n", r, ok ? "true" : "false");
    if (r != 1 || !ok) return;
    std::printf("  %-7s %-7s %8s %7s %6s %8s %8s %8s\n", "tension", "comp.", "phiMn", "d", "phi", "rho", "epsT",
                "epsTmin");
    for (int64_t i = 0; i < res.moments.GetSize(); ++i) {
        const DGNKR_URBL_RES_MN& m = res.moments[i];
        if (m.tensionCaption.IsEmpty()) {
            std::printf("  -- one more layer --\n");
            continue;
        }
        std::printf("  %-7s %-7s %8.1f %7.1f %6.3f %8.5f %8.5f %8.5f\n", m.tensionCaption.ToUtf8().c_str(),
                    m.compressionCaption.ToUtf8().c_str(), double(m.phiMn) / 1e6, double(m.dEff), double(m.phi),
                    double(m.rho), double(m.epsT), double(m.epsTMin));
    }
    for (int64_t l = 0; l < res.shears.GetSize(); ++l) {
        std::printf("  %lld layer(s) of four: phi Vn (kN) at", static_cast<long long>(l) + 1);
        for (int64_t k = 0; k < res.shears[l].rows.GetSize(); ++k) {
            const DGNKR_URBL_RES_VN& v = res.shears[l].rows[k];
            std::printf(" %s %.0f;", v.caption.ToUtf8().c_str(), double(v.phiVn) / 1e3);
        }
        std::printf("\n");
    }
}

}  // namespace

void DemoMemberLists(void* module) {
    SlabListTable(module);
    BeamListTable(module);
}

}  // namespace demo
