#include "host/calcbase/dgncalcbase_simple_beam.h"

#include <algorithm>
#include <cmath>

namespace {
bool Finite(double v) { return std::isfinite(v); }
}  // namespace

bool CDgnCalcBase_SimpleBeam::SetData(double span, double ei, double w, const std::vector<PointLoad>& points) {
    span_ = ei_ = w_ = 0.0;
    points_.clear();
    if (!Finite(span) || span <= 0.0 || !Finite(ei) || ei <= 0.0 || !Finite(w)) return false;
    for (const PointLoad& p : points)
        if (!Finite(p.pos) || !Finite(p.value) || p.pos < 0.0 || p.pos > span) return false;
    span_ = span;
    ei_ = ei;
    w_ = w;
    points_ = points;
    std::sort(points_.begin(), points_.end(), [](const PointLoad& a, const PointLoad& b) { return a.pos < b.pos; });
    return true;
}

CDgnCalcBase_SimpleBeam::Force CDgnCalcBase_SimpleBeam::GetForcePos(double x) const {
    Force f;
    if (span_ <= 0.0) return f;
    const double l = span_;
    x = std::clamp(x, 0.0, l);
    // Uniform load: M = w x (L - x)/2, V = w (L/2 - x), d = w x (L^3 - 2 L x^2 + x^3)/(24 EI).
    f.m = w_ * x * (l - x) / 2.0;
    f.v = w_ * (l / 2.0 - x);
    f.d = w_ * x * (l * l * l - 2.0 * l * x * x + x * x * x) / (24.0 * ei_);
    // A point load P at a (b = L - a): R = P b / L; d = P b x (L^2 - b^2 - x^2)/(6 L EI) left of it.
    for (const PointLoad& p : points_) {
        const double a = p.pos, b = l - a, r = p.value * b / l;
        if (x < a) {
            f.m += r * x;
            f.v += r;
            f.d += p.value * b * x * (l * l - b * b - x * x) / (6.0 * l * ei_);
        } else {
            const double xr = l - x;
            f.m += p.value * a * xr / l;
            f.v += r - p.value;
            f.d += p.value * a * xr * (l * l - a * a - xr * xr) / (6.0 * l * ei_);
        }
    }
    return f;
}

double CDgnCalcBase_SimpleBeam::GetMaxMoment(double& pos) const {
    pos = 0.0;
    if (span_ <= 0.0) return 0.0;
    std::vector<double> candidates{0.0, span_};
    double start = 0.0;
    for (size_t k = 0; k <= points_.size(); ++k) {
        const double end = k < points_.size() ? points_[k].pos : span_;
        candidates.push_back(end);
        const double v = GetForcePos(start).v;  // shear just right of the segment's start
        if (w_ > 0.0 && v > 0.0 && v / w_ < end - start) candidates.push_back(start + v / w_);
        start = end;
    }
    double best = -INFINITY;
    for (double x : candidates) {
        const double m = GetForcePos(x).m;
        if (m > best) {
            best = m;
            pos = x;
        }
    }
    return best;
}
