#include "samples/rc_column_samples.h"

#include <cmath>

namespace vox::samples {

void FillRcColumn(DGNKR_URCO& in, const RcColumnSample& s) {
    in.Initialize();
    in.option.codes[kOptionRC].id = s.code;
    in.material.fck = s.fck;
    in.material.fy = s.fy;
    in.material.fys = s.fyt;
    in.material.es = 200000;
    in.material.ec = 8500 * std::cbrt(s.fck + 4.0);
    in.sectKind = s.shape;
    in.dimA = s.b;
    in.dimB = s.shape == 0 ? s.h : s.b;
    in.luX = in.luY = s.lu;
    in.kX = in.kY = s.k;
    in.lnX = in.lnY = s.lu;
    DGNKR_URCO_MAINBAR g;
    g.Initialize();
    g.count1 = s.bars;
    g.count2 = s.shape == 0 ? s.perFace : 2;
    g.cover = s.cover;
    g.bar.name = s.bar;
    g.bar.dia = s.barDia;
    g.bar.area = s.barArea;
    g.bar.dist = s.cover;
    in.mainBars.Add(g);
    in.ties.legs1 = 2;
    in.ties.legs2 = 2;
    in.ties.sameTies = true;
    in.ties.tie1.name = s.tie;
    in.ties.tie1.dia = s.tieDia;
    in.ties.tie1.area = s.tieArea;
    in.ties.tie1.space = s.tieSpace;
    in.ties.tie2 = in.ties.tie1;
}

void AddColumnForce(CArray<DGNKR_URCO_FORCE>& forces, CArray<DGNKR_URCO_FACTOR>& factors, double pu, double mux,
                    double muy, double vux, double vuy, double cmx, double cmy, double betad, const char16_t* name) {
    DGNKR_URCO_FORCE f;
    f.selected = true;
    f.name = name;
    f.pu = pu;
    f.mux = mux;
    f.muy = muy;
    f.puVx = pu;
    f.vux = vux;
    f.puVy = pu;
    f.vuy = vuy;
    f.samePu = true;
    forces.Add(f);
    DGNKR_URCO_FACTOR k;
    k.cmX = cmx;
    k.cmY = cmy;
    k.ratio3 = betad;
    factors.Add(k);
}

void AddRcColumnForce(DGNKR_URCO& in, double pu, double mux, double muy, double vux, double vuy, double cmx, double cmy,
                      double betad, const char16_t* name) {
    AddColumnForce(in.forces, in.factors, pu, mux, muy, vux, vuy, cmx, cmy, betad, name);
}

void FillRcColumnBench(DGNKR_URCO& in) {
    RcColumnSample s;
    s.b = s.h = 600;
    s.bars = 12;
    s.perFace = 4;
    s.bar = u"D25";
    s.barDia = 25.4;
    s.barArea = 506.7;
    s.cover = 65;
    s.fck = 30;
    s.lu = 3500;
    FillRcColumn(in, s);
    in.allForces = true;
    AddRcColumnForce(in, 0, 0, 0, 0, 0, 1, 1, 0, u"GOV");
    for (int i = 1; i <= 20; ++i) {
        const double t = i / 20.0;
        AddRcColumnForce(in, (500 + 3500 * t) * 1e3, (50 + 300 * (1 - t)) * 1e6, (20 + 150 * t) * 1e6,
                         (40 + 60 * t) * 1e3, (30 + 50 * (1 - t)) * 1e3, 0.6 + 0.4 * t, 1.0, 0.3, u"LCB");
    }
}

}  // namespace vox::samples
