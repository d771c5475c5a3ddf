// Demo case: a curved shear wall checked twice with the host's curved-wall
// record (the second call from its cache), then designed by steel ratio.
#include <cstdio>

#include "demo/demo_cases.h"
#include "records/column_pmm_records.h"
#include "samples/rc_wall_samples.h"

namespace demo {

void DemoCurvedWall(void* module) {
    Section("Curved shear wall 3000 x 250 on R 6 m, fck 24, fy 400, KCI 2012");
    auto check = VOX_FIND_EXPORT(module, RC_CuvredShearWall_Check);
    auto makeCurves = VOX_FIND_EXPORT(module, MakePMCV);
    auto design = VOX_FIND_EXPORT(module, RC_CurvWallDesign);
    if (!check || !makeCurves || !design) return;
    DGNKR_URSW in = vox::samples::CurvedShearWall(124, 3000.0, 250.0, 6000.0);
    DGNKR_URSW_RES res;
    DGNKR_URSW_CURV record;
    bool ok = false;
    for (int call = 1; call <= 2; ++call) {
        const int32_t r = check(&in, &res, &record, sizeof in, sizeof res, sizeof record, &ok);
        std::printf("  RC_CuvredShearWall_Check #%d -> return %d; %d bars placed, %d cached surface(s)\n", call, r,
                    static_cast<int>(in.section.barUnits.GetSize()), static_cast<int>(record.curves.GetSize()));
        std::printf("    phi Pn %.0f kN, phi Mn %.0f kN m, P-M ratio %.3f, shear ratio %.3f\n", res.pm1.phiPn / 1e3,
                    res.pm1.phiMn / 1e6, static_cast<double>(res.pm1.ratio), static_cast<double>(res.shearRatio));
    }

    // The P-M surfaces of the section at three steel ratios, then a
    // vertical spacing per combination.
    DGNKR_URSW_PMCV_INP section;
    section.dgnCode = 124;
    section.stressStrain = in.section.sectInt2;
    section.angleCount = in.section.sectInt3;
    section.pointCount = in.section.sectInt4;
    section.sliceCount = in.section.sectInt5;
    section.toolTolerance[0] = 0.1;
    section.toolTolerance[1] = 0.01;
    section.toolTolerance[2] = 0.01;
    section.toolNumber = 30;
    section.ecu = 0.003;
    section.pmFactor1 = section.pmFactor2 = 0.85;
    for (const auto& v : in.section.outline.vertices) section.vertices.Add(v);
    section.bars.Copy(in.section.barUnits);
    section.fck = 24.0;
    section.fy = section.fyt = 400.0;
    section.es = 200000.0;
    section.ec = 25811.0;
    section.fckFactor = section.fyFactor = section.fytFactor = 1.0;
    for (double r : {0.003, 0.01, 0.02}) section.steelRatios.Add(r);
    // Ag and the centroid of the 16-chord polygon.
    double a = 0, sx = 0, sy = 0;
    const auto& p = section.vertices;
    for (int64_t i = 0; i < p.GetSize(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.GetSize()];
        const double cr = u.x * v.y - v.x * u.y;
        a += cr;
        sx += (u.x + v.x) * cr;
        sy += (u.y + v.y) * cr;
    }
    section.ag = a > 0 ? a / 2.0 : -a / 2.0;
    section.cx = sx / (3.0 * a);
    section.cy = sy / (3.0 * a);
    DGNKR_URSW_PMCV curves;
    const int32_t made = makeCurves(sizeof section, sizeof curves, 0, &section, &curves);
    std::printf("  MakePMCV -> return %d, %d surfaces\n", made, static_cast<int>(curves.curves.GetSize()));
    vox::samples::WallForce(in, u"LC2", 5.0e6, 3.0e9, 0.0, 4.0e5, 5.0e6, 1.0e9);
    CArray<_DGNCALC_KR_PMM_RES> results;
    int32_t flag = 0;
    const int32_t r = design(&in, &curves, &section, &results, sizeof in, sizeof curves, sizeof section, &flag);
    std::printf("  RC_CurvWallDesign -> return %d, flag %d\n", r, flag);
    for (int64_t i = 0; i < results.GetSize(); ++i)
        std::printf("    combination %d: rho %.4f (state %d), vertical D13 @ %.0f mm\n", static_cast<int>(i),
                    static_cast<double>(results[i].rho), static_cast<int>(results[i].state),
                    static_cast<double>(results[i].spacing));
}

}  // namespace demo
