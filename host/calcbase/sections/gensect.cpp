#include "host/calcbase/sections/gensect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dgn::calcbase::gensect {
namespace {

bool Finite(double v) { return std::isfinite(v); }

double SignedArea(const std::vector<Point>& p) {
    double a = 0.0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& q = p[i];
        const Point& r = p[(i + 1) % n];
        a += q.x * r.y - r.x * q.y;
    }
    return a / 2.0;
}

// Integrals of t^0, t^1, t^2 times the concrete stress over t in [ta, tb]
// (t measured from the neutral axis towards the compressed face).
struct StressLaw {
    bool parabola = false;
    double sigma = 0.0;  // block stress, or the plateau 0.85 fck
    double tLow = 0.0;   // no stress below
    double t0 = 0.0;     // parabola: its top (strain eps_co); the plateau above
    double n = 2.0;
};

void ConstantPiece(double sigma, double ta, double tb, double I[3]) {
    const double a2 = ta * ta, b2 = tb * tb;
    I[0] += sigma * (tb - ta);
    I[1] += sigma * (b2 - a2) / 2.0;
    I[2] += sigma * (b2 * tb - a2 * ta) / 3.0;
}

// sigma (1 - w^n) with w = 1 - t / t0 over [ta, tb], 0 <= ta, tb <= t0.
void ParabolaPiece(double sigma, double t0, double n, double ta, double tb, double I[3]) {
    ConstantPiece(sigma, ta, tb, I);
    const double wa = 1.0 - ta / t0, wb = 1.0 - tb / t0;
    const double pa = std::pow(std::max(wa, 0.0), n + 1.0), pb = std::pow(std::max(wb, 0.0), n + 1.0);
    // W(k) = (wb^k - wa^k) / k for k = n + 1, n + 2, n + 3.
    const double W1 = (pb - pa) / (n + 1.0);
    const double W2 = (pb * wb - pa * wa) / (n + 2.0);
    const double W3 = (pb * wb * wb - pa * wa * wa) / (n + 3.0);
    // integral t^m w^n dt = -t0^(m+1) integral (1 - w)^m w^n dw
    I[0] -= sigma * (-t0 * W1);
    I[1] -= sigma * (-t0 * t0 * (W1 - W2));
    I[2] -= sigma * (-t0 * t0 * t0 * (W1 - 2.0 * W2 + W3));
}

// The concrete stress of the law at height t above the neutral axis: what a
// bar standing there displaces.
double StressAt(const StressLaw& law, double t) {
    if (!(t > law.tLow)) return 0.0;
    if (!law.parabola || t >= law.t0) return law.sigma;
    const double w = 1.0 - t / law.t0;
    return law.sigma * (1.0 - std::pow(w, law.n));
}

void StressIntegrals(const StressLaw& law, double ta, double tb, double I[3]) {
    // Oriented from ta to tb; the pieces are integrated upwards and signed.
    const double sign = tb >= ta ? 1.0 : -1.0;
    const double lo = std::min(ta, tb), hi = std::max(ta, tb);
    double J[3] = {0, 0, 0};
    if (hi > law.tLow) {
        const double a = std::max(lo, law.tLow);
        if (!law.parabola) {
            ConstantPiece(law.sigma, a, hi, J);
        } else {
            const double mid = std::min(hi, law.t0);
            if (mid > a) ParabolaPiece(law.sigma, law.t0, law.n, a, mid, J);
            const double b = std::max(a, law.t0);
            if (hi > b) ConstantPiece(law.sigma, b, hi, J);
        }
    }
    for (int k = 0; k < 3; ++k) I[k] += sign * J[k];
}
}  // namespace

bool Section::Set(const std::vector<Point>& outer, const std::vector<std::vector<Point>>& openings,
                  const std::vector<Bar>& bars) {
    ready_ = false;
    rings_.clear();
    if (!PolygonProps(outer, openings, props_)) return false;
    auto place = [&](const std::vector<Point>& ring, bool opening) {
        std::vector<Point> r;
        r.reserve(ring.size());
        for (const Point& p : ring) r.push_back({p.x - props_.cx, p.y - props_.cy});
        const double a = SignedArea(r);
        if ((a < 0.0) != opening) std::reverse(r.begin(), r.end());
        rings_.push_back(std::move(r));
    };
    place(outer, false);
    for (const auto& h : openings) place(h, true);
    if (!SetBarsOnly(bars)) return false;
    ready_ = true;
    return true;
}

bool Section::SetBarsOnly(const std::vector<Bar>& bars) {
    bars_.clear();
    for (const Bar& b : bars) {
        if (!Finite(b.x) || !Finite(b.y) || !Finite(b.area) || !Finite(b.length) || b.area < 0.0 || b.length < 0.0) {
            ready_ = false;
            return false;
        }
        bars_.push_back({b.x - props_.cx, b.y - props_.cy, b.area, b.length});
    }
    return true;
}

double Section::FixedBarArea() const {
    double a = 0.0;
    for (const Bar& b : bars_) a += b.area;
    return a;
}

double Section::DistributedLength() const {
    double l = 0.0;
    for (const Bar& b : bars_) l += b.length;
    return l;
}

void Section::Rotate(double theta, Rotated& r) const {
    r.angle = theta;
    r.s = std::sin(theta);
    r.c = std::cos(theta);
    r.edges.clear();
    r.bars.clear();
    double top = -1e300, bottom = 1e300;
    for (const auto& ring : rings_) {
        const size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            const Point& p = ring[i];
            const Point& q = ring[(i + 1) % n];
            Rotated::Edge e{p.x * r.c - p.y * r.s, p.x * r.s + p.y * r.c, q.x * r.c - q.y * r.s, q.x * r.s + q.y * r.c};
            top = std::max(top, e.v1);
            bottom = std::min(bottom, e.v1);
            r.edges.push_back(e);
        }
    }
    r.vTop = rings_.empty() ? 0.0 : top;
    r.vBottom = rings_.empty() ? 0.0 : bottom;
    double bt = -1e300, bb = 1e300;
    for (const Bar& b : bars_) {
        Bar o = b;
        o.x = b.x * r.c - b.y * r.s;
        o.y = b.x * r.s + b.y * r.c;
        bt = std::max(bt, o.y);
        bb = std::min(bb, o.y);
        r.bars.push_back(o);
    }
    r.barTop = bars_.empty() ? r.vTop : bt;
    r.barBottom = bars_.empty() ? r.vBottom : bb;
}

namespace {
// c = 0: every bar yields in tension and no concrete is compressed.
void PureTensionState(const Rotated& r, const Material& m, double x, State& o) {
    double area = 0.0, su = 0.0, sv = 0.0;
    for (const Bar& b : r.bars) {
        const double f = -(b.area + x * b.length) * m.fy;
        area += f;
        su += f * b.x;
        sv += f * b.y;
    }
    o.ps = o.pn = area;
    o.psMx = -r.s * su + r.c * sv;
    o.psMy = r.c * su + r.s * sv;
    o.mnx = o.psMx;
    o.mny = o.psMy;
    o.epsT = 1e10;
}

// The stress law over the height t above the neutral axis at depth c: the
// block k1 k2 fck over the outer beta1 c (KDS 14 20 20 4.1.1(8)), or the
// parabola-rectangle reaching its plateau at the strain eps_co (4.1.1(6)).
StressLaw LawOf(const Material& m, double c) {
    StressLaw law;
    if (m.block.type == 1) {
        law.parabola = true;
        law.sigma = m.block.k1 * m.fck;  // the plateau, 0.85 fck
        law.tLow = 0.0;
        law.t0 = c * m.block.epsCo / m.ecu;
        law.n = m.block.n;
    } else {
        law.sigma = m.block.k1 * m.block.k2 * m.fck;  // 0.85 eta fck
        law.tLow = c - m.block.beta1 * c;
    }
    return law;
}

// The concrete's force, its moments and the compressed area, edge by edge.
void ConcreteResultants(const Rotated& r, const StressLaw& law, double vNA, State& o) {
    StressLaw unit = law;  // the compressed area
    unit.parabola = false;
    unit.sigma = 1.0;
    double N = 0.0, Sv = 0.0, Su = 0.0, Ac = 0.0;
    // An edge along the axis adds nothing to the integral of u f dv; one that
    // is so only to rounding (a side turned by a right angle) adds as little
    // and would make its slope du/dv meaningless.
    const double flat = 1e-12 * std::max(o.dt, 1.0);
    for (const Rotated::Edge& e : r.edges) {
        const double ta = e.v1 - vNA, tb = e.v2 - vNA;
        if (std::fabs(tb - ta) <= flat) continue;
        if (ta <= law.tLow && tb <= law.tLow) continue;
        const double B = (e.u2 - e.u1) / (tb - ta), A = e.u1 - B * ta;
        double I[3] = {0, 0, 0};
        StressIntegrals(law, ta, tb, I);
        N += A * I[0] + B * I[1];
        Sv += A * I[1] + B * I[2];
        Su += (A * A * I[0] + 2.0 * A * B * I[1] + B * B * I[2]) / 2.0;
        double K[3] = {0, 0, 0};
        StressIntegrals(unit, ta, tb, K);
        Ac += A * K[0] + B * K[1];
    }
    Sv += vNA * N;
    o.cc = N;
    o.ac = Ac;
    o.ccMx = -r.s * Su + r.c * Sv;
    o.ccMy = r.c * Su + r.s * Sv;
}

// The bars by strain compatibility. A bar inside the compressed concrete
// stands where the integral above counted concrete: it carries its stress
// less the concrete stress there.
void BarResultants(const Rotated& r, const Material& m, const StressLaw& law, double c, double vNA, double x, State& o,
                   CArray<_QOR_RC_COL_RBAR_RES>* barResults) {
    double P = 0.0, bu = 0.0, bv = 0.0, epsMin = 1e300;
    if (barResults) barResults->SetSize(static_cast<int64_t>(r.bars.size()));
    int64_t k = 0;
    for (const Bar& b : r.bars) {
        const double eps = m.ecu * (b.y - vNA) / c;
        const double sig = std::clamp(m.es * eps, -m.fy, m.fy);
        const double area = b.area + x * b.length;
        const double f = area * (sig - StressAt(law, b.y - vNA));
        P += f;
        bu += f * b.x;
        bv += f * b.y;
        epsMin = std::min(epsMin, eps);
        if (barResults) {
            _QOR_RC_COL_RBAR_RES& br = (*barResults)[k];
            const double bx = r.c * b.x + r.s * b.y, by = -r.s * b.x + r.c * b.y;
            br.x = bx;
            br.y = by;
            br.depth = r.vTop - b.y;
            br.strain = eps;
            br.stress = sig;
            br.area = area;
            br.force = f;
        }
        ++k;
    }
    o.ps = P;
    o.psMx = -r.s * bu + r.c * bv;
    o.psMy = r.c * bu + r.s * bv;
    o.epsT = r.bars.empty() ? 0.0 : std::max(0.0, -epsMin);
}
}  // namespace

double PureCompressionStress(const Material& m) { return m.block.k1 * m.fck; }

void Evaluate(const Rotated& r, const Material& m, double c, double x, State& o,
              CArray<_QOR_RC_COL_RBAR_RES>* barResults) {
    o = State{};
    o.angle = r.angle;
    o.c = c;
    o.dt = r.vTop - r.vBottom;
    o.dmax = r.vTop - r.barBottom;
    if (!(c > 0.0)) {
        PureTensionState(r, m, x, o);
        return;
    }
    const double vNA = r.vTop - c;
    const StressLaw law = LawOf(m, c);
    ConcreteResultants(r, law, vNA, o);
    BarResultants(r, m, law, c, vNA, x, o, barResults);
    o.pn = o.cc + o.ps;
    o.mnx = o.ccMx + o.psMx;
    o.mny = o.ccMy + o.psMy;
}

double PureCompression(const Section& s, const Material& m, double x) {
    const double ast = s.BarArea(x);
    return PureCompressionStress(m) * (s.Properties().area - ast) + m.fy * ast;
}

double PureTension(const Section& s, const Material& m, double x) { return -m.fy * s.BarArea(x); }

}  // namespace dgn::calcbase::gensect

namespace gs = dgn::calcbase::gensect;

namespace {
void ToPoints(const CArray<_QOR_RC_GSEC_VERTEX>& in, std::vector<gs::Point>& out) {
    out.clear();
    for (int64_t i = 0; i < in.GetSize(); ++i) out.push_back({in[i].x, in[i].y});
}
void RotateBars(double cx, double cy, const _QOR_RC_RBAR& bars, double th, _QOR_RC_ROTATE_ANGLE& a) {
    const double s = std::sin(th), c = std::cos(th);
    a.bars.SetSize(bars.bars.GetSize());
    double top = -1e300, bottom = 1e300;
    for (int64_t i = 0; i < bars.bars.GetSize(); ++i) {
        const double x = bars.bars[i].v[0] - cx, y = bars.bars[i].v[1] - cy;
        _QOR_RC_ROTATE_BAR& b = a.bars[i];
        b.u = x * c - y * s;
        b.v = x * s + y * c;
        b.area = bars.bars[i].v[2];
        b.length = bars.bars[i].v[4];
        top = std::max(top, b.v);
        bottom = std::min(bottom, b.v);
    }
    a.barTop = bars.bars.IsEmpty() ? a.vTop : top;
    a.barBottom = bars.bars.IsEmpty() ? a.vBottom : bottom;
}
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}  // namespace

bool CDgnCalcBase_Section_Tool::Get_RotateSectData(int32_t, double cx, double cy, int32_t angleCount,
                                                   int32_t sliceCount, const _QOR_RC_CON_POLY_DATA& polygons,
                                                   const _QOR_RC_RBAR& bars, _QOR_RC_COL_ROTATE_SECT& out, bool) {
    out.Initialize();
    if (angleCount < 1 || !std::isfinite(cx) || !std::isfinite(cy)) return false;
    std::vector<gs::Point> outer;
    std::vector<std::vector<gs::Point>> holes;
    ToPoints(polygons.outer, outer);
    for (int64_t i = 0; i < polygons.openings.GetSize(); ++i) {
        holes.emplace_back();
        ToPoints(polygons.openings[i], holes.back());
    }
    gs::Props pr;
    if (!gs::PolygonProps(outer, holes, pr)) return false;
    out.angleCount = angleCount;
    out.sliceCount = sliceCount;
    out.cx = cx;
    out.cy = cy;
    out.angles.SetSize(angleCount);
    for (int32_t i = 0; i < angleCount; ++i) {
        const double th = kTwoPi * i / angleCount;
        const double s = std::sin(th), c = std::cos(th);
        _QOR_RC_ROTATE_ANGLE& a = out.angles[i];
        a.angle = th;
        int64_t nEdges = static_cast<int64_t>(outer.size());
        for (const auto& h : holes) nEdges += static_cast<int64_t>(h.size());
        a.edges.SetSize(nEdges);
        int64_t k = 0;
        double top = -1e300, bottom = 1e300;
        auto put = [&](std::vector<gs::Point> ring, bool opening) {
            double ar = 0.0;
            for (size_t j = 0; j < ring.size(); ++j) {
                const gs::Point& p = ring[j];
                const gs::Point& q = ring[(j + 1) % ring.size()];
                ar += p.x * q.y - q.x * p.y;
            }
            if ((ar < 0.0) != opening) std::reverse(ring.begin(), ring.end());
            for (size_t j = 0; j < ring.size(); ++j) {
                const double x0 = ring[j].x - cx, y0 = ring[j].y - cy;
                const double x1 = ring[(j + 1) % ring.size()].x - cx, y1 = ring[(j + 1) % ring.size()].y - cy;
                _QOR_RC_ROTATE_EDGE& e = a.edges[k++];
                e.u1 = x0 * c - y0 * s;
                e.v1 = x0 * s + y0 * c;
                e.u2 = x1 * c - y1 * s;
                e.v2 = x1 * s + y1 * c;
                top = std::max(top, e.v1);
                bottom = std::min(bottom, e.v1);
            }
        };
        put(outer, false);
        for (const auto& h : holes) put(h, true);
        a.vTop = top;
        a.vBottom = bottom;
        RotateBars(cx, cy, bars, th, a);
    }
    return true;
}

bool CDgnCalcBase_Section_Tool::Get_RotateSectData_RbarOnly(double cx, double cy, const _QOR_RC_RBAR& bars,
                                                            _QOR_RC_COL_ROTATE_SECT& out) {
    if (out.angles.IsEmpty() || !std::isfinite(cx) || !std::isfinite(cy)) return false;
    for (int64_t i = 0; i < out.angles.GetSize(); ++i) RotateBars(cx, cy, bars, out.angles[i].angle, out.angles[i]);
    return true;
}
