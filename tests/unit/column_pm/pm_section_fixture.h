#pragma once
// P-M section records of simple sections for the column engine's 3-D check.
#include <cmath>

#include "records/column_pm_records.h"
#include "records/dgn_ids.h"
#include "records/shear_wall_records.h"

namespace pm_test {

// A B x H rectangle ("VOX" polygon) about its centre with bars (x, y, area).
struct BarAt {
    double x, y, area;
};

inline void FillMaterials(DGNKR_URSW_PMCV_INP& s, double fck, double fy) {
    s.dgnCode = dgn_ids::DGNCODE_KCI_USD12;
    s.reduceRebar = true;
    s.stressStrain = 0;  // the rectangular block
    s.angleCount = 48;
    s.pointCount = 24;
    s.sliceCount = 6;
    s.toolTolerance[0] = 0.1;
    s.toolTolerance[1] = s.toolTolerance[2] = 0.01;
    s.toolNumber = 30;
    s.ecu = 0.003;
    s.pmFactor1 = s.pmFactor2 = 0.85;
    s.cover = 40.0;
    s.fck = fck;
    s.fy = fy;
    s.fyt = fy;
    s.ec = 8500.0 * std::cbrt(fck + 4.0);
    s.es = 200000.0;
    s.fckFactor = s.fyFactor = s.fytFactor = 1.0;
}

inline void AddBars(DGNKR_URSW_PMCV_INP& s, std::initializer_list<BarAt> bars) {
    for (const BarAt& b : bars) {
        DGNRCS_URGC_RBAR_UNIT u;
        u.x = b.x;
        u.y = b.y;
        u.area = b.area;
        u.dia = std::sqrt(4.0 * b.area / 3.14159265358979323846);
        s.bars.Add(u);
    }
}

inline void PolygonRect(DGNKR_URSW_PMCV_INP& s, double b, double h) {
    s.shapeName = u"VOX";
    for (auto [x, y] : {std::pair{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}}) {
        DGNKR_GSEC_VERTEX v;
        v.x = x;
        v.y = y;
        s.vertices.Add(v);
    }
    s.ag = b * h;
}

inline _TULO_RC_COL_FORCE_KR Force(double p, double mx, double my) {
    _TULO_RC_COL_FORCE_KR f;
    f.P = p;
    f.Mx = mx;
    f.My = my;
    f.M = std::sqrt(mx * mx + my * my);
    return f;
}

}  // namespace pm_test
