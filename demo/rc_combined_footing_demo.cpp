// Combined footings through their export: two spread footings, then a spread
// footing and a pile cap, joined by a 600 x 1000 beam. Prints the beam's
// shear and moment at the quarter points and their extremes and draws the
// beam with its loads and its V and M diagrams.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "demo/demo_cases.h"
#include "demo/svg_writer.h"
#include "include/vox_dgncalc_kr.h"
#include "records/footing_records.h"
#include "samples/rc_combined_footing_samples.h"

namespace {
using demo::svg::Point;

double D(double v) { return v; }

std::string Text(const char* format, double v) {
    char b[64];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

// The diagrams between the values the export gives, by statics of the
// simply supported beam from its shear at the first column and its loads.
struct Diagram {
    double v0 = 0, span = 0;
    const CArray<DGNFES_BEAM_LOAD>* loads = nullptr;
    double Shear(double s) const {
        double v = v0;
        for (int64_t i = 0; i < loads->GetSize(); ++i) {
            const DGNFES_BEAM_LOAD& l = (*loads)[i];
            if (l.loadType == 1 && l.distance[0] * span <= s) v += l.value[0][0];
            if (l.loadType == 3)
                v += l.value[2][0] * std::clamp(s - l.distance[0] * span, 0.0, (l.distance[1] - l.distance[0]) * span);
        }
        return v;
    }
};

void Print(const DGNKR_URFG_RES& r, double span) {
    const DGNFES_BEAM_FORCE_SINGLE& f = r.beamForces[0];
    std::printf("    x (m)      V (kN)     M (kN m)\n");
    for (int i = 0; i < 5; ++i) {
        const int k = i == 0 ? 0 : 2 * i - 1;  // block ends at 0, 1/4, 1/2, 3/4, 1
        std::printf("    %5.2f  %10.1f  %11.1f\n", 0.25 * i * span / 1e3, D(f.shear[k]) / 1e3, D(f.moment[k]) / 1e6);
    }
    std::printf("    V largest %.1f kN at %.3f L, smallest %.1f kN at %.3f L\n", D(f.shear[8]) / 1e3, D(f.shear[9]),
                D(f.shear[10]) / 1e3, D(f.shear[11]));
    std::printf("    M largest %.1f kN m at %.3f L, smallest %.1f kN m at %.3f L\n", D(f.moment[8]) / 1e6,
                D(f.moment[9]), D(f.moment[10]) / 1e6, D(f.moment[11]));
}

void Draw(const char* name, const char* title, const DGNKR_URFG_RES& r, double span) {
    const DGNFES_BEAM_FORCE_SINGLE& f = r.beamForces[0];
    demo::svg::Plot loads(std::string(title) + ": beam and loads (+ up)", "x", "m", "line load", "kN/m");
    std::vector<Point> pins = {{0, 0}, {span / 1e3, 0}};
    loads.AddLine({{0, 0}, {span / 1e3, 0}}, "beam 600 x 1000", "#1f1f1f");
    loads.AddPoints(pins, {"pin (unit 1)", "pin (unit 2)"}, "supports", "#1f77b4");
    std::vector<Point> piles;
    std::vector<std::string> pileLabels;
    bool lineLegend = true;
    for (int64_t i = 0; i < r.beamLoads.GetSize(); ++i) {
        const DGNFES_BEAM_LOAD& l = r.beamLoads[i];
        if (l.loadType == 3) {
            const double a = l.distance[0] * span / 1e3, b = l.distance[1] * span / 1e3, w = l.value[2][0];
            loads.AddLine({{a, 0}, {a, w}, {b, w}, {b, 0}}, lineLegend ? "soil pressure x width" : "", "#2ca02c");
            lineLegend = false;
        } else {
            piles.push_back({l.distance[0] * span / 1e3, 0});
            pileLabels.push_back(Text("%.0f kN", l.value[0][0] / 1e3));
            // Piles side by side across the beam load it at one point.
            const size_t n = piles.size();
            if (n >= 2 && piles[n - 2].x == piles[n - 1].x) {
                int count = 2;
                const std::string& prevLabel = pileLabels[n - 2];
                if (prevLabel.find(" x ") != std::string::npos) count = std::stoi(prevLabel) + 1;
                piles.pop_back();
                pileLabels.pop_back();
                pileLabels.back() = std::to_string(count) + " x " + Text("%.0f kN", l.value[0][0] / 1e3);
            }
        }
    }
    if (!piles.empty()) loads.AddPoints(piles, pileLabels, "pile reaction (point load)", "#d62728");

    const Diagram d{f.shear[0], span, &r.beamLoads};
    std::vector<double> at;
    for (int k = 0; k <= 400; ++k) at.push_back(span * k / 400);
    for (int64_t i = 0; i < r.beamLoads.GetSize(); ++i)
        for (int k = 0; k < 2; ++k) at.push_back(r.beamLoads[i].distance[k] * span);
    std::sort(at.begin(), at.end());
    std::vector<Point> vLine, mLine;
    double m = 0, prev = 0;
    for (double s : at) {
        // M by the trapezoids of V between close stations (exact for the
        // linear pieces; the point loads sit on stations of their own).
        const double dv = s - prev;
        if (dv > 0) m += dv * (d.Shear(prev + 1e-9 * span) + d.Shear(s - 1e-9 * span)) / 2;
        vLine.push_back({s / 1e3, d.Shear(s - 1e-9 * span) / 1e3});
        vLine.push_back({s / 1e3, d.Shear(s + 1e-9 * span) / 1e3});
        mLine.push_back({s / 1e3, m / 1e6});
        prev = s;
    }
    demo::svg::Plot vPlot(std::string(title) + ": shear V = dM/dx", "x", "m", "V", "kN");
    vPlot.AddLine(vLine, "V by statics", "#9467bd");
    demo::svg::Plot mPlot(std::string(title) + ": moment M (sagging +)", "x", "m", "M", "kN·m");
    mPlot.AddLine(mLine, "M by statics", "#ff7f0e");
    std::vector<Point> vq, mq;
    std::vector<std::string> vqLabels, mqLabels;
    for (int i = 0; i < 5; ++i) {
        const int k = i == 0 ? 0 : 2 * i - 1;
        vq.push_back({0.25 * i * span / 1e3, f.shear[k] / 1e3});
        vqLabels.push_back(Text("%.0f", f.shear[k] / 1e3));
        mq.push_back({0.25 * i * span / 1e3, f.moment[k] / 1e6});
        mqLabels.push_back(Text("%.0f", f.moment[k] / 1e6));
    }
    vPlot.AddPoints(vq, vqLabels, "model, quarter points", "#1f77b4");
    mPlot.AddPoints(mq, mqLabels, "model, quarter points", "#1f77b4");
    vPlot.AddPoints({{f.shear[9] * span / 1e3, f.shear[8] / 1e3}, {f.shear[11] * span / 1e3, f.shear[10] / 1e3}},
                    {Text("max %.0f", f.shear[8] / 1e3), Text("min %.0f", f.shear[10] / 1e3)}, "extremes", "#d62728");
    mPlot.AddPoints({{f.moment[9] * span / 1e3, f.moment[8] / 1e6}, {f.moment[11] * span / 1e3, f.moment[10] / 1e6}},
                    {Text("max %.0f", f.moment[8] / 1e6), Text("min %.0f", f.moment[10] / 1e6)}, "extremes", "#d62728");
    const std::string& dir = demo::svg::OutputFolder();
    const std::string path = dir + "/" + name;
    if (!dir.empty() && demo::svg::WriteFigure(path, {&loads, &vPlot, &mPlot}, 560, 460))
        std::printf("  drawn to %s\n", path.c_str());
    else std::printf("  the drawing %s could not be written\n", name);
}

void RunCase(decltype(&RC_CombFoot_CalcForce) calc, const char* title, const char* file, DGNKR_URFG in) {
    DGNKR_URFG_RES r;
    bool ok = false;
    const int32_t rc = calc(&in, &r, sizeof in, sizeof r, &ok);
    const double span = D(in.unit2.posX) - D(in.unit1.posX);
    std::printf("  %s, span %.1f m: return %d\n", title, span / 1e3, rc);
    if (rc != 1 || r.beamForces.GetSize() != 1) return;
    std::printf("    footing 1: qu max %.4f MPa; footing 2: %s %.4f\n", D(r.unit1Res.factoredQ[4]),
                in.unit2.footing.kind == kFootingPileCap ? "Ru max (MN)" : "qu max (MPa)",
                in.unit2.footing.kind == kFootingPileCap ? D(r.unit2Res.factoredMaxReaction) / 1e6
                                                         : D(r.unit2Res.factoredQ[4]));
    Print(r, span);
    Draw(file, title, r, span);
}
}  // namespace

namespace demo {

void DemoCombinedFooting(void* module) {
    Section("Combined footing: the beam between two footings (loads +Z up on the beam, M sagging positive)");
    auto calc = VOX_FIND_EXPORT(module, RC_CombFoot_CalcForce);
    if (!calc) return;
    RunCase(calc, "Two spread footings", "combined_footing_spread.svg", vox::samples::CombinedSpreadFootings());
    DGNKR_URFG mixed = vox::samples::CombinedSpreadAndPileCap(4000.0);
    // The pile cap's column sits 300 mm toward the span.
    mixed.unit2.footing.eccX = -300.0;
    RunCase(calc, "Spread footing and pile cap", "combined_footing_pile_cap.svg", mixed);
}

}  // namespace demo
