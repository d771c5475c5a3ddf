#include "samples/rc_gen_column_samples.h"

#include <cmath>
#include <utility>
#include <vector>

#include "samples/rc_column_samples.h"

namespace vox::samples {

namespace {
void FillCommon(DGNKR_URGC& in, const RcGenColumnSample& s, double b, double h) {
    in.Initialize();
    in.option.codes[kOptionRC].id = s.code;
    DGNRCS_MATERIAL& m = in.material.material;
    m.fck = s.fck;
    m.fy = s.fy;
    m.fys = s.fyt;
    m.es = 200000;
    m.ec = 8500 * std::cbrt(s.fck + 4.0);
    in.luX = in.luY = s.lu;
    in.kX = in.kY = s.k;
    DGNKR_URGC_CLMN& c = in.column;
    c.cover = s.cover;
    c.sizeX = b;
    c.sizeY = h;
    c.ties.legs1 = 2;
    c.ties.legs2 = 2;
    c.ties.sameTies = true;
    c.ties.tie1.name = s.tie;
    c.ties.tie1.dia = s.tieDia;
    c.ties.tie1.area = s.tieArea;
    c.ties.tie1.space = s.tieSpace;
    c.ties.tie2 = c.ties.tie1;
}

void SetPolygon(DGNKR_URGC& in, const std::vector<std::pair<double, double>>& pts) {
    for (const auto& p : pts) {
        DGNKR_URGC_POINT q;
        q.v[0] = p.first;
        q.v[1] = p.second;
        in.column.points.Add(q);
    }
}

void SetBars(DGNKR_URGC& in, const std::vector<std::pair<double, double>>& pts, const RcGenColumnSample& s) {
    for (const auto& p : pts) {
        DGNKR_URGC_CLMN_MBAR b;
        b.number = static_cast<int32_t>(in.column.mainBars.GetSize() + 1);
        b.x = p.first;
        b.y = p.second;
        b.bar.name = s.bar;
        b.bar.dia = s.barDia;
        b.bar.area = s.barArea;
        in.column.mainBars.Add(b);
    }
}
}  // namespace

void FillRcGenColumnRect(DGNKR_URGC& in, double b, double h, int32_t nb, int32_t nh, double inset,
                         const RcGenColumnSample& s) {
    FillCommon(in, s, b, h);
    SetPolygon(in, {{0, 0}, {b, 0}, {b, h}, {0, h}});
    std::vector<std::pair<double, double>> bars;
    const double x0 = inset, x1 = b - inset, y0 = inset, y1 = h - inset;
    for (int32_t i = 0; i < nb; ++i) {
        const double x = x0 + (x1 - x0) * i / (nb - 1);
        bars.emplace_back(x, y0);
        bars.emplace_back(x, y1);
    }
    for (int32_t j = 1; j + 1 < nh; ++j) {
        const double y = y0 + (y1 - y0) * j / (nh - 1);
        bars.emplace_back(x0, y);
        bars.emplace_back(x1, y);
    }
    SetBars(in, bars, s);
}

void FillRcGenColumnL(DGNKR_URGC& in, const RcGenColumnSample& s) {
    FillCommon(in, s, 600, 600);
    SetPolygon(in, {{0, 0}, {600, 0}, {600, 300}, {300, 300}, {300, 600}, {0, 600}});
    SetBars(in, {{60, 60}, {300, 60}, {540, 60}, {540, 240}, {240, 240}, {240, 540}, {60, 540}, {60, 300}}, s);
}

void AddRcGenColumnForce(DGNKR_URGC& in, double pu, double mux, double muy, double vux, double vuy, double cmx,
                         double cmy, double betad, const char16_t* name) {
    AddColumnForce(in.column.forces, in.column.factors, pu, mux, muy, vux, vuy, cmx, cmy, betad, name);
}

void FillRcGenColumnBench(DGNKR_URGC& in) {
    FillRcGenColumnL(in);
    in.column.allForces = true;
    AddRcGenColumnForce(in, 0, 0, 0, 0, 0, 1, 1, 0, u"GOV");
    for (int i = 1; i <= 10; ++i) {
        const double t = i / 10.0;
        AddRcGenColumnForce(in, (500 + 2500 * t) * 1e3, (40 + 160 * (1 - t)) * 1e6, (20 + 120 * t) * 1e6,
                            (40 + 60 * t) * 1e3, (30 + 50 * (1 - t)) * 1e3, 0.6 + 0.4 * t, 1.0, 0.3, u"LCB");
    }
}

}  // namespace vox::samples
