// The general-section steps of the column engine: curves, the 3-D surface,
// the ray crossings and the section state at any depth and angle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "host/calcbase/sections/rc_column.h"
#include "host/calcbase/code_rules/rc_editions.h"
#include "host/calcbase/code_rules/rc_materials.h"
#include "host/calcbase/code_rules/rc_strength_reduction.h"

namespace rc = dgn::calcbase::rc;
namespace gs = dgn::calcbase::gensect;

namespace {
// Builds P-M interaction curves for a polygonal concrete section with bars, sweeps them round the
// full circle into a 3-D surface, and measures demands against it. Set_GenSection must succeed
// first: it stores the shape and strengths that GenMaterial hands to the later steps. GenCurve
// then walks the neutral axis depth c from pure compression to c = 0 at one angle, and
// Get_3DPMCurveData_Gen repeats that for evenly spaced angles. Check_PnMn_Gen shoots a ray from
// the origin through the demand, finds the face it crosses, and recomputes the section state
// there. Rotated sections and the last surface are kept between calls, so a change of section or
// counts has to invalidate them.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kTensionStrain = 1e10;  // c = 0: every bar far past yield

bool Finite(double v) { return std::isfinite(v); }
}  // namespace

namespace {
// Exact comparison, in order: the same outline started from another vertex counts as a different
// one. A NaN coordinate never equals itself, so such input is never taken as unchanged.
bool SamePoints(const std::vector<gs::Point>& a, const std::vector<gs::Point>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i].x == b[i].x && a[i].y == b[i].y)) return false;
    return true;
}

bool SameBars(const std::vector<gs::Bar>& a, const std::vector<gs::Bar>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i].x == b[i].x && a[i].y == b[i].y && a[i].area == b[i].area && a[i].length == b[i].length))
            return false;
    return true;
}
}  // namespace

// Replaces the stored section, or keeps it when the input is identical, so that the rotations and
// surface built from it survive repeated calls. On false no section is held, and the steps that go
// through GenMaterial fail until a later call succeeds.
bool CDgnCalcBase_RC_Column_Base_USD_LSD::Set_GenSection(const _QOR_RC_CON_POLY_DATA& polygons,
                                                         const _QOR_RC_RBAR& bars, double fck, double fy, double es) {
    std::vector<gs::Point> outer;
    std::vector<std::vector<gs::Point>> holes;
    for (int64_t i = 0; i < polygons.outer.GetSize(); ++i) outer.push_back({polygons.outer[i].x, polygons.outer[i].y});
    for (int64_t k = 0; k < polygons.openings.GetSize(); ++k) {
        holes.emplace_back();
        for (int64_t i = 0; i < polygons.openings[k].GetSize(); ++i)
            holes.back().push_back({polygons.openings[k][i].x, polygons.openings[k][i].y});
    }
    std::vector<gs::Bar> list;
    for (int64_t i = 0; i < bars.bars.GetSize(); ++i) {
        // The bar's x, y, area and length come from slots 0, 1, 2 and 4; slot 3 is not read.
        const auto& b = bars.bars[i].v;
        list.push_back({b[0], b[1], b[2], b[4]});
    }
    // The hole counts must be compared before std::equal, which is given no end for the second
    // range and would otherwise read past genHoles_.
    const bool same = genType_ && gen_.Ready() && fck == fckGen_ && fy == fyGen_ && es == esGen_ &&
                      SamePoints(outer, genOuter_) && SameBars(list, genBars_) && holes.size() == genHoles_.size() &&
                      std::equal(holes.begin(), holes.end(), genHoles_.begin(), SamePoints);
    if (same && Finite(fck) && Finite(fy) && Finite(es)) {
        // Ag is written again even though the section is unchanged, so it matches this section
        // whatever it held before the call.
        Ag = gen_.Properties().area;
        return true;
    }
    // The old section is dropped before the new one is judged, so rejected input cannot leave
    // results of the previous section in use.
    genType_ = false;
    rotated_.clear();
    genSurface_.valid = false;
    genOuter_.clear();
    genHoles_.clear();
    genBars_.clear();
    // Written as !(v > 0.0) so that NaN is refused along with zero and negative values.
    if (!(fck > 0.0) || !(fy > 0.0) || !(es > 0.0) || !Finite(fck) || !Finite(fy) || !Finite(es)) return false;
    if (!gen_.Set(outer, holes, list)) return false;
    fckGen_ = fck;
    fyGen_ = fy;
    esGen_ = es;
    Ag = gen_.Properties().area;
    genType_ = true;
    genOuter_ = std::move(outer);
    genHoles_ = std::move(holes);
    genBars_ = std::move(list);
    // Surface3D_Gen compares this counter with the one its surface was built under. It stands for
    // the outline, bars, fck, fy and es together, so it must change whenever any of these does.
    ++genSections_;
    return true;
}

// Forces at least one angle and an odd number of points, at least three, because GenCurve puts the
// balanced point in the middle with equally many points on either side: 20 becomes 21, which gives
// n = 10. The rotations depend on the angle count and are dropped here; the surface is left alone,
// since Surface3D_Gen compares both counts itself.
void CDgnCalcBase_RC_Column_Base_USD_LSD::Set_PMCounts(int32_t angles, int32_t points) {
    const int32_t a = std::max(angles, 1);
    int32_t p = std::max(points, 3);
    if (p % 2 == 0) ++p;
    if (a == angleCount_ && p == pointCount_) return;
    angleCount_ = a;
    pointCount_ = p;
    rotated_.clear();
}

// Fills m from the stored section and the current design code, so a change of code or stress model
// takes effect at the next call without setting the section again. False means that m may be
// partly filled and must not be used.
bool CDgnCalcBase_RC_Column_Base_USD_LSD::GenMaterial(gs::Material& m) const {
    if (!genType_ || !gen_.Ready() || !rc::IsKnownCode(GetDgnCode())) return false;
    m.code = GetDgnCode();
    m.fck = fckGen_;
    m.fy = fyGen_;
    m.es = esGen_;
    // The parabola-rectangle where the edition gives one, else the block.
    m.block = rc::ConcreteModel(m.code, m.fck, stressModel_ == 2 ? 2 : 0);
    // The edition gives its parabola-rectangle with the strain it ends at
    // (KDS 14 20 20 (2021) Table 4.1-1: n, eps_co and eps_cu as one row): cut
    // at another strain it would be another curve. The block takes the
    // engine's strain.
    m.ecu = m.block.type == 1 ? m.block.epsCu : ecu;
    // beta1 divides the section depth in GenCurve, and ecu sets the balanced depth, so both must
    // be positive before any curve is started.
    if (!(m.ecu > 0.0) || !Finite(m.ecu) || !(m.block.beta1 > 0.0)) return false;
    if (m.block.type == 1 && !(m.block.epsCo > 0.0 && m.block.n > 0.0)) return false;
    return true;
}

// Strength reduction factor for one state. It needs the axial force pb of the balanced state at
// the same angle and the same x, so callers evaluate the balanced state first. The yield strain
// passed along is fy / Es, for example 400 / 200000 = 0.002.
double CDgnCalcBase_RC_Column_Base_USD_LSD::GenPhi(const gs::State& st, double pb) const {
    rc::ColumnSrfInput q;
    q.spiral = false;
    q.pn = st.pn;
    q.pb = pb;
    q.fck = fckGen_;
    q.ag = gen_.Properties().area;
    q.fy = fyGen_;
    q.epsT = st.epsT;
    q.epsY = fyGen_ / esGen_;
    return rc::ColumnPhi(GetDgnCode(), q, nullptr);
}

// Copies a computed state into the result record. The caller sets type, and must call Initialize
// beforehand, because the bar list and type are not touched here.
void CDgnCalcBase_RC_Column_Base_USD_LSD::GenFillState(const gs::Rotated& r, const gs::State& st, double phi, double x,
                                                       _QOR_RC_COL_SECT_CHK& out) const {
    (void)r;
    out.angle = st.angle;
    out.c = st.c;
    out.phi = phi;
    out.Pn = st.pn;
    out.Mnx = st.mnx;
    out.Mny = st.mny;
    out.epsT = st.epsT;
    out.Mn = std::sqrt(st.mnx * st.mnx + st.mny * st.mny);
    out.Cc = st.cc;
    out.CcMx = st.ccMx;
    out.CcMy = st.ccMy;
    out.Ps = st.ps;
    out.PsMx = st.psMx;
    out.PsMy = st.psMy;
    out.Ac = st.ac;
    out.depth = st.dt;
    out.barDepth = st.dmax;
    out.distSteel = x;
}

namespace {
// Pure compression: the concrete less the bars at 0.85 fck, the bars at fy; its moment is that of the bars' excess
// about the centroid.
gs::State Compression(const gs::Rotated& r, const gs::Section& s, const gs::Material& m, double x) {
    // The bars are taken net of the concrete they displace. With sigma = 25.5, fy = 400 and a bar
    // of 500, the concrete term already counts 500 * 25.5, so the bar adds 500 * 374.5 = 187250.
    gs::State st;
    st.angle = r.angle;
    // A negative c marks pure compression, which has no finite neutral axis depth. GenCurve's
    // store and Calc_PnMn_Gen rely on the sign.
    st.c = -1.0;
    st.dt = r.vTop - r.vBottom;
    st.dmax = r.vTop - r.barBottom;
    const double sigma = gs::PureCompressionStress(m);
    st.cc = sigma * s.Properties().area;
    st.ac = s.Properties().area;
    double bu = 0.0, bv = 0.0;
    for (const gs::Bar& b : r.bars) {
        // x is steel area per unit of bar length, added to the bar's own area: x = 2 on a length
        // of 100 adds 200.
        const double f = (b.area + x * b.length) * (m.fy - sigma);
        st.ps += f;
        bu += f * b.x;
        bv += f * b.y;
    }
    // The sums are in the rotated axes of r; this turns them back to the section's own axes. With
    // r.c = 1 and r.s = 0, Mx is simply bv and My is bu.
    st.psMx = -r.s * bu + r.c * bv;
    st.psMy = r.c * bu + r.s * bv;
    st.pn = st.cc + st.ps;
    st.mnx = st.psMx;
    st.mny = st.psMy;
    return st;
}
}  // namespace

// Computes one curve at the angle held in r, ordered from pure compression at index 0 through the
// balanced state at index n to c = 0 at index 2n. A cap above zero limits the stored Pn; zero or
// less means no limit. The two state records are optional. On false the curve is left empty.
bool CDgnCalcBase_RC_Column_Base_USD_LSD::GenCurve(const gs::Rotated& r, double x, double cap, _QOR_RC_PM& curve,
                                                   _QOR_RC_COL_SECT_CHK* balanced, _QOR_RC_COL_SECT_CHK* compression) {
    curve.Initialize();
    gs::Material m;
    if (!GenMaterial(m) || !(x >= 0.0) || !Finite(x) || !Finite(cap)) return false;
    const double dt = r.vTop - r.vBottom;
    // Without bars there is no extreme bar depth to measure, so the full section depth takes its
    // place.
    const double dmax = r.bars.empty() ? dt : r.vTop - r.barBottom;
    if (!(dt > 0.0) || !(dmax > 0.0)) return false;
    // At this c the block depth beta1 * c equals the whole section depth: dt = 510 with beta1 =
    // 0.85 gives cmax = 600.
    const double cmax = dt / m.block.beta1;
    const double epsy = m.fy / m.es;
    // Similar triangles: the concrete edge is at ecu just as the farthest bar reaches yield. With
    // ecu = 0.003, epsy = 0.002 and dmax = 500, cb = 0.6 * 500 = 300.
    const double cb = m.ecu / (m.ecu + epsy) * dmax;
    gs::State bal;
    gs::Evaluate(r, m, cb, x, bal, nullptr);
    const double pb = bal.pn;
    const gs::State comp = Compression(r, gen_, m, x);
    const double phiB = GenPhi(bal, pb);
    const int32_t n = (pointCount_ - 1) / 2;
    curve.points.SetSize(pointCount_);
    // Only the stored Pn is clipped to the cap. The moments stay as computed, and phi is taken
    // from the uncapped state, so a cap does not alter the factor.
    auto store = [&](int64_t j, const gs::State& st) {
        _QOR_RC_PM_UNIT& u = curve.points[j];
        double pn = st.pn, mnx = st.mnx, mny = st.mny;
        if (cap > 0.0 && pn > cap) pn = cap;
        u.phi = GenPhi(st, pb);
        // The pure compression marker is replaced by a real depth because Check_PnMn_Gen takes a
        // weighted mean of c between points; a -1 among the corners would pull that mean far off.
        u.c = st.c < 0.0 ? cmax : st.c;
        u.Pn = pn;
        u.Mn = std::sqrt(mnx * mnx + mny * mny);
        u.Mnx = mnx;
        u.Mny = mny;
    };
    gs::State st;
    // Compression side, from cmax down towards cb. The power 1.5 crowds the points near the
    // balanced state: with n = 10 the step next to cb covers about 3 % of the range and the one
    // next to cmax about 15 %. i stops at 1 because the next loop stores the balanced point.
    for (int32_t i = n; i >= 1; --i) {
        const double c = std::pow(static_cast<double>(i) / n, 1.5) * (cmax - cb) + cb;
        // The first point is the closed-form pure compression state, not an evaluation at c =
        // cmax. Its tension strain is set to zero before phi is worked out.
        if (i == n) {
            gs::State top = comp;
            top.epsT = 0.0;
            store(0, top);
            continue;
        }
        gs::Evaluate(r, m, c, x, st, nullptr);
        store(n - i, st);
    }
    // Tension side, from cb at index n to exactly c = 0 at index 2n, with the same crowding near
    // cb. Together the loops fill each of the 2n + 1 points once.
    for (int32_t i = 0; i <= n; ++i) {
        const double c = cb - std::pow(static_cast<double>(i) / n, 1.5) * cb;
        gs::Evaluate(r, m, i == n ? 0.0 : c, x, st, nullptr);
        store(n + i, st);
    }
    const double pt = curve.points[pointCount_ - 1].Pn;
    curve.angle = r.angle;
    // P0 is the uncapped compression strength even when a cap clipped the first point, so
    // Get_PhiPnmax can work from a capped curve.
    curve.P0 = comp.pn;
    curve.Pt = pt;
    curve.cb = cb;
    curve.Pb = pb;
    curve.Mbx = bal.mnx;
    curve.Mby = bal.mny;
    curve.phiB = phiB;
    curve.distSteel = x;
    if (balanced) {
        balanced->Initialize();
        balanced->type = 0;
        GenFillState(r, bal, phiB, x, *balanced);
    }
    if (compression) {
        compression->Initialize();
        compression->type = 2;
        GenFillState(r, comp, GenPhi(comp, pb), x, *compression);
    }
    return true;
}

// State at one given c and angle, independent of any stored curve. A negative c asks for pure
// compression, zero for the whole section in tension, and a positive c for an ordinary strain
// profile. Bar results are filled only when detail is set.
bool CDgnCalcBase_RC_Column_Base_USD_LSD::Calc_PnMn_Gen(double c, double angle, double x, _QOR_RC_COL_SECT_CHK& state,
                                                        bool detail) {
    state.Initialize();
    gs::Material m;
    if (!GenMaterial(m) || !Finite(c) || !Finite(angle) || !Finite(x) || x < 0.0) return false;
    gs::Rotated r;
    gen_.Rotate(angle, r);
    const double dmax = r.bars.empty() ? r.vTop - r.vBottom : r.vTop - r.barBottom;
    if (!(dmax > 0.0)) return false;
    const double cb = m.ecu / (m.ecu + m.fy / m.es) * dmax;
    gs::State bal;
    // The balanced state is evaluated even though only its axial force is used, because GenPhi
    // needs it as a reference.
    gs::Evaluate(r, m, cb, x, bal, nullptr);
    gs::State st;
    if (c < 0.0) {
        st = Compression(r, gen_, m, x);
        state.type = 2;
        if (detail) {
            state.bars.SetSize(static_cast<int64_t>(r.bars.size()));
            for (size_t i = 0; i < r.bars.size(); ++i) {
                const gs::Bar& b = r.bars[i];
                const double area = b.area + x * b.length;
                _QOR_RC_COL_RBAR_RES& br = state.bars[static_cast<int64_t>(i)];
                // Bars in r lie in rotated axes, so the position is turned back for the report,
                // while the depth is measured along the rotated axis from the extreme compression
                // edge.
                br.x = r.c * b.x + r.s * b.y;
                br.y = -r.s * b.x + r.c * b.y;
                br.depth = r.vTop - b.y;
                br.strain = m.fy / m.es;
                br.stress = m.fy;
                br.area = area;
                // The force is net of displaced concrete, as in Compression, so these bar forces
                // add up to Ps. It is therefore less than stress times area.
                br.force = area * (m.fy - gs::PureCompressionStress(m));
            }
        }
    } else {
        gs::Evaluate(r, m, c, x, st, detail ? &state.bars : nullptr);
        // Set before GenPhi runs, so that the factor is chosen for steel strained far beyond
        // yield.
        if (c == 0.0) st.epsT = kTensionStrain;
        state.type = 0;
    }
    GenFillState(r, st, GenPhi(st, bal.pn), x, state);
    return true;
}

// Curve at any angle, not just one of the surface's. The section is rotated afresh here and the
// kept rotations are neither used nor changed.
bool CDgnCalcBase_RC_Column_Base_USD_LSD::Get_PMCurve_Gen(double angle, _QOR_RC_PM& curve,
                                                          _QOR_RC_COL_SECT_CHK& balanced,
                                                          _QOR_RC_COL_SECT_CHK& compression, double cap, bool,
                                                          double x) {
    curve.Initialize();
    balanced.Initialize();
    compression.Initialize();
    if (!genType_ || !Finite(angle)) return false;
    gs::Rotated r;
    gen_.Rotate(angle, r);
    return GenCurve(r, x, cap, curve, &balanced, &compression);
}

// Builds one uncapped curve per angle, at 2 pi i / angleCount_; with 24 angles that is every 15
// degrees. The full turn is not repeated as a last curve, so users of the grid must wrap from the
// last curve to the first.
bool CDgnCalcBase_RC_Column_Base_USD_LSD::Get_3DPMCurveData_Gen(double x, _QOR_RC_3DPM& data) {
    data.Initialize();
    gs::Material m;
    if (!GenMaterial(m) || !Finite(x) || x < 0.0) return false;
    // The rotations do not depend on x, so trying another x reuses them. An emptied list has size
    // zero and is thus rebuilt here; this is how Set_GenSection and Set_PMCounts force new ones.
    if (static_cast<int32_t>(rotated_.size()) != angleCount_) {
        rotated_.assign(static_cast<size_t>(angleCount_), gs::Rotated{});
        for (int32_t i = 0; i < angleCount_; ++i)
            gen_.Rotate(kTwoPi * i / angleCount_, rotated_[static_cast<size_t>(i)]);
    }
    data.curves.SetSize(angleCount_);
    data.balanced.SetSize(angleCount_);
    data.compression.SetSize(angleCount_);
    for (int32_t i = 0; i < angleCount_; ++i)
        if (!GenCurve(rotated_[static_cast<size_t>(i)], x, 0.0, data.curves[i], &data.balanced[i],
                      &data.compression[i])) {
            // One failed curve discards the whole surface, so a partly filled grid is never passed
            // on.
            data.Initialize();
            return false;
        }
    data.x = x;
    // Any curve would serve, since the pure compression force is a sum over the area and bars that
    // does not change with the angle.
    data.p0 = data.curves[0].P0;
    data.valid = true;
    data.general = true;
    return true;
}

// Returns the kept surface while everything it was built from is unchanged, and rebuilds it
// otherwise. built tells whether this call did the work. The pointer refers to a member of this
// object, so a later rebuild overwrites what it shows. Returns null when the surface cannot be
// built. Any new input to the curves has to join the comparison and the assignments below.
const _QOR_RC_3DPM* CDgnCalcBase_RC_Column_Base_USD_LSD::Surface3D_Gen(double x, bool& built) {
    built = false;
    GenSurface& kept = genSurface_;
    if (kept.valid && kept.section == genSections_ && kept.x == x && kept.code == GetDgnCode() &&
        kept.model == stressModel_ && kept.ecu == ecu && kept.angles == angleCount_ && kept.points == pointCount_ &&
        genType_)
        return &kept.data;
    // Cleared before building, so that a failure leaves no half-replaced surface marked as valid.
    kept.valid = false;
    if (!Get_3DPMCurveData_Gen(x, kept.data)) return nullptr;
    kept.valid = true;
    kept.section = genSections_;
    kept.x = x;
    kept.code = GetDgnCode();
    kept.model = stressModel_;
    kept.ecu = ecu;
    kept.angles = angleCount_;
    kept.points = pointCount_;
    built = true;
    return &kept.data;
}

namespace {
// Ray from the origin along d against triangle a, b, c (Moller-Trumbore):
// the ray parameter and the barycentric weights of b and c.
bool RayTriangle(const double d[3], const double a[3], const double b[3], const double c[3], double& s, double& wb,
                 double& wc) {
    // Solves s * d = a + wb * (b - a) + wc * (c - a) by Cramer's rule. The three outputs mean
    // something only when true is returned, since some are written before the last tests.
    const double e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double p[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2], d[0] * e2[1] - d[1] * e2[0]};
    const double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    // The ray is parallel to the face, or the face has no area. The latter occurs at the pure
    // compression end, where the curves of all angles meet in one point.
    if (std::fabs(det) < 1e-14) return false;
    const double inv = 1.0 / det;
    const double tv[3] = {-a[0], -a[1], -a[2]};
    wb = (tv[0] * p[0] + tv[1] * p[1] + tv[2] * p[2]) * inv;
    // The small slack lets a ray that runs along an edge shared by two faces hit at least one of
    // them instead of slipping between through rounding.
    if (wb < -1e-12 || wb > 1.0 + 1e-12) return false;
    const double q[3] = {tv[1] * e1[2] - tv[2] * e1[1], tv[2] * e1[0] - tv[0] * e1[2], tv[0] * e1[1] - tv[1] * e1[0]};
    wc = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) * inv;
    if (wc < -1e-12 || wb + wc > 1.0 + 1e-12) return false;
    s = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) * inv;
    return s > 1e-14;
}
}  // namespace

namespace {
// The nearest face of the surface's grid (in P and M scaled by sp and sm) that
// the ray along d crosses: its distance along d, the weights and the grid
// points of its corners (best stays 1e300 when none).
void NearestCrossing(const _QOR_RC_3DPM& data, const double d[3], double sp, double sm, double& best, double bw[3],
                     int64_t bi[3][2]) {
    const int64_t na = data.curves.GetSize();
    const int64_t np = data.curves[0].points.GetSize();
    // The curve index wraps here, so i + 1 = na reads curve 0 and closes the surface.
    auto pt = [&](int64_t i, int64_t j, double o[3]) {
        const _QOR_RC_PM_UNIT& u = data.curves[i % na].points[j];
        o[0] = u.Pn / sp;
        o[1] = u.Mnx / sm;
        o[2] = u.Mny / sm;
    };
    // A face the ray crosses has corners on both sides of the plane through
    // the ray and the P axis (or on it): faces with every corner clearly to
    // one side are passed over untested. The margin is far wider than the
    // crossing test's own tolerance, so no face it would find is passed over.
    const double nrm = std::hypot(d[1], d[2]);
    const double margin = 1e-9 * nrm;
    std::vector<int8_t> side(static_cast<size_t>(na * np), 0);
    if (nrm > 0.0) {
        for (int64_t i = 0; i < na; ++i)
            for (int64_t j = 0; j < np; ++j) {
                const _QOR_RC_PM_UNIT& u = data.curves[i].points[j];
                // Signed offset of the point from that plane, scaled by nrm, as is the margin. For
                // a purely axial ray nrm is zero, the marks all stay 0 and no face is skipped.
                const double sd = d[2] * (u.Mnx / sm) - d[1] * (u.Mny / sm);
                side[static_cast<size_t>(i * np + j)] = sd > margin ? 1 : (sd < -margin ? -1 : 0);
            }
    }
    auto sideOf = [&](int64_t i, int64_t j) { return side[static_cast<size_t>((i % na) * np + j)]; };
    auto oneSide = [](int8_t p, int8_t q, int8_t r) { return p != 0 && p == q && q == r; };
    for (int64_t i = 0; i < na; ++i) {
        for (int64_t j = 0; j + 1 < np; ++j) {
            const int8_t sa = sideOf(i, j), sb = sideOf(i + 1, j), sc = sideOf(i + 1, j + 1), se = sideOf(i, j + 1);
            // All four corners lie clearly on the same side, so neither triangle can be crossed.
            if (oneSide(sa, sb, sc) && sc == se) continue;
            double a[3], b[3], c[3], e[3];
            pt(i, j, a);
            pt(i + 1, j, b);
            pt(i + 1, j + 1, c);
            pt(i, j + 1, e);
            double s, wb, wc;
            // Each grid cell is split along its a-c diagonal into triangles a, b, c and a, c, e.
            // The strict comparison with best keeps the first face found when two tie, as on a
            // shared edge.
            if (!oneSide(sa, sb, sc) && RayTriangle(d, a, b, c, s, wb, wc) && s < best) {
                best = s;
                bw[0] = 1.0 - wb - wc, bw[1] = wb, bw[2] = wc;
                // The index i + 1 is stored without wrapping, so that Check_PnMn_Gen can
                // interpolate the angle across the last cell.
                bi[0][0] = i, bi[0][1] = j, bi[1][0] = i + 1, bi[1][1] = j, bi[2][0] = i + 1, bi[2][1] = j + 1;
            }
            if (!oneSide(sa, sc, se) && RayTriangle(d, a, c, e, s, wb, wc) && s < best) {
                best = s;
                bw[0] = 1.0 - wb - wc, bw[1] = wb, bw[2] = wc;
                bi[0][0] = i, bi[0][1] = j, bi[1][0] = i + 1, bi[1][1] = j + 1, bi[2][0] = i, bi[2][1] = j + 1;
            }
        }
    }
}
}  // namespace

// Checks the demand Pu, Mux, Muy against a surface from Get_3DPMCurveData_Gen. s2 receives the
// values interpolated on the crossed face, while s1 receives the section state computed anew at
// the interpolated c and angle, so the two can differ slightly. The surface should belong to the
// section now set, because the curve and s1 are computed from the current one.
bool CDgnCalcBase_RC_Column_Base_USD_LSD::Check_PnMn_Gen(const _QOR_RC_3DPM& data, double& phi, double& phiPn,
                                                         double& phiMnx, double& phiMny, double& ratio,
                                                         _QOR_RC_PM& curve, _QOR_RC_COL_SECT_CHK& s1,
                                                         _QOR_RC_COL_SECT_CHK* s2, bool detail,
                                                         _QOR_RC_COL_SECT_CHK* balanced,
                                                         _QOR_RC_COL_SECT_CHK* compression) {
    phi = phiPn = phiMnx = phiMny = ratio = 0.0;
    curve.Initialize();
    s1.Initialize();
    if (s2) s2->Initialize();
    if (balanced) balanced->Initialize();
    if (compression) compression->Initialize();
    const int64_t na = data.curves.GetSize();
    if (!data.valid || na < 1 || !Finite(Pu) || !Finite(Mux) || !Finite(Muy)) return false;
    const int64_t np = data.curves[0].points.GetSize();
    // NearestCrossing takes the point count of curve 0 for the whole grid, so curves of unequal
    // length would be read out of range.
    for (int64_t i = 0; i < na; ++i)
        if (data.curves[i].points.GetSize() != np) return false;
    if (np < 2) return false;
    // Scale P and M alike for the search so neither dominates.
    double sp = 0.0, sm = 0.0;
    for (int64_t i = 0; i < na; ++i)
        for (int64_t j = 0; j < np; ++j) {
            const _QOR_RC_PM_UNIT& u = data.curves[i].points[j];
            sp = std::max(sp, std::fabs(u.Pn));
            sm = std::max(sm, std::fabs(u.Mn));
        }
    if (!(sp > 0.0)) return false;
    // A surface without any moment would otherwise cause a division by zero.
    if (!(sm > 0.0)) sm = sp;
    // The ray and the surface points are divided by the same scales, so the distance found applies
    // unchanged to the unscaled demand. One scale serves both moments, which keeps their
    // direction.
    const double d[3] = {Pu / sp, Mux / sm, Muy / sm};
    if (std::fabs(d[0]) + std::fabs(d[1]) + std::fabs(d[2]) < 1e-300) return false;
    double best = 1e300, bw[3] = {0, 0, 0};
    int64_t bi[3][2] = {};
    NearestCrossing(data, d, sp, sm, best, bw, bi);
    if (best >= 1e300) return false;
    const double pn = best * Pu, mnx = best * Mux, mny = best * Muy;
    double ph = 0.0, c = 0.0, ang = 0.0;
    const double step = kTwoPi / static_cast<double>(na);
    for (int k = 0; k < 3; ++k) {
        const _QOR_RC_PM_UNIT& u = data.curves[bi[k][0] % na].points[bi[k][1]];
        ph += bw[k] * u.phi;
        c += bw[k] * u.c;
        // With 24 curves, a hit midway between curves 23 and 24 gives 352.5 degrees; had index 24
        // been wrapped to 0 first, the mean would be 172.5.
        ang += bw[k] * (step * static_cast<double>(bi[k][0]));  // unwrapped across the last angle
    }
    ang = std::fmod(ang, kTwoPi);
    phi = ph;
    phiPn = ph * pn;
    phiMnx = ph * mnx;
    phiMny = ph * mny;
    // best is the multiple of the demand that reaches the surface, so best = 1.25 gives a ratio of
    // 0.8.
    ratio = 1.0 / best;
    if (s2) {
        s2->type = 0;
        s2->angle = ang;
        s2->c = c;
        s2->phi = ph;
        s2->Pn = pn;
        s2->Mnx = mnx;
        s2->Mny = mny;
        s2->epsT = 0.0;
        s2->Mn = std::sqrt(mnx * mnx + mny * mny);
        s2->distSteel = data.x;
    }
    _QOR_RC_COL_SECT_CHK bal, comp;
    Get_PMCurve_Gen(ang, curve, balanced ? *balanced : bal, compression ? *compression : comp, 0.0, true, data.x);
    Calc_PnMn_Gen(c, ang, data.x, s1, detail);
    // The strain is taken from the recomputed state, not interpolated, so this has to follow
    // Calc_PnMn_Gen.
    if (s2) s2->epsT = s1.epsT;
    return true;
}

// Finds where the ray from the origin through the demand first crosses a single curve, working in
// the plane of Pn and resultant Mn. The moment direction is not compared with the curve's; pn, mnx
// and mny are the demand scaled up or down to the crossing. t is the position between the two
// points whose depths are c1 and c2. Returns false for a zero demand or when no segment is
// crossed.
bool CDgnCalcBase_RC_Column_Base_USD_LSD::Get_CrossPmcvUnitAtArPmcvUnit(double p, double mx, double my, double& pn,
                                                                        double& mnx, double& mny, double& phi,
                                                                        double& t, double& c1, double& c2,
                                                                        const CArray<_QOR_RC_PM_UNIT>& points,
                                                                        double) const {
    pn = mnx = mny = phi = t = c1 = c2 = 0.0;
    if (!Finite(p) || !Finite(mx) || !Finite(my)) return false;
    const double lm = std::sqrt(mx * mx + my * my), lp = p;
    if (lm == 0.0 && lp == 0.0) return false;
    double best = 1e300;
    int64_t bj = -1;
    double bt = 0.0;
    for (int64_t j = 0; j + 1 < points.GetSize(); ++j) {
        const _QOR_RC_PM_UNIT& a = points[j];
        const _QOR_RC_PM_UNIT& b = points[j + 1];
        const double dm = b.Mn - a.Mn, dp = b.Pn - a.Pn;
        // s (lm, lp) = a + tt (dm, dp)
        const double det = -lm * dp + lp * dm;
        // The segment is parallel to the ray or has no length, so there is no single crossing.
        if (std::fabs(det) < 1e-300) continue;
        // For a = (Mn 0, Pn 100), b = (50, 0) and a demand of Mn 10, Pn 20: det = 2000, s = 5000 /
        // 2000 = 2.5 and tt = 1000 / 2000 = 0.5, which is the point (25, 50).
        const double s = (-a.Mn * dp + a.Pn * dm) / det;
        const double tt = (lm * a.Pn - lp * a.Mn) / det;
        // A negative s is a crossing behind the origin, on the side opposite to the demand.
        if (tt < -1e-12 || tt > 1.0 + 1e-12 || !(s > 0.0)) continue;
        if (s < best) {
            best = s;
            bj = j;
            bt = std::clamp(tt, 0.0, 1.0);
        }
    }
    if (bj < 0) return false;
    const _QOR_RC_PM_UNIT& a = points[bj];
    const _QOR_RC_PM_UNIT& b = points[bj + 1];
    pn = best * p;
    mnx = best * mx;
    mny = best * my;
    phi = a.phi + bt * (b.phi - a.phi);
    t = bt;
    c1 = a.c;
    c2 = b.c;
    return true;
}

bool CDgnCalcBase_RC_Column_Base_USD_LSD::Get_CrossPmcvUnitAtArPmcvUnit(double p, double mx, double my, double& pn,
                                                                        double& mnx, double& mny,
                                                                        const CArray<_QOR_RC_PM_UNIT>& points) const {
    double phi, t, c1, c2;
    return Get_CrossPmcvUnitAtArPmcvUnit(p, mx, my, pn, mnx, mny, phi, t, c1, c2, points, 0.0);
}

// Blends two states linearly, t = 0 giving a and t = 1 giving b; type is taken from a. out is
// cleared before a and b are read, so it must be a separate object from both.
void CDgnCalcBase_RC_Column_Base_USD_LSD::Interpolate_Res(double t, _QOR_RC_COL_SECT_CHK& out,
                                                          const _QOR_RC_COL_SECT_CHK& a,
                                                          const _QOR_RC_COL_SECT_CHK& b) {
    out.Initialize();
    out.type = a.type;
    ForEachStateValue([t](double& o, double va, double vb) { o = va + t * (vb - va); }, out, a, b);
    if (a.bars.GetSize() == b.bars.GetSize()) {
        out.bars.SetSize(a.bars.GetSize());
        for (int64_t k = 0; k < a.bars.GetSize(); ++k)
            ForEachBarValue([t](double& o, double va, double vb) { o = va + t * (vb - va); }, out.bars[k], a.bars[k],
                            b.bars[k]);
    } else {
        // Bars cannot be paired when the counts differ, so the list of the nearer state is copied
        // whole; t = 0.5 takes b's.
        const auto& src = t < 0.5 ? a.bars : b.bars;
        out.bars.SetSize(src.GetSize());
        for (int64_t k = 0; k < src.GetSize(); ++k) out.bars[k] = src[k];
    }
}

// Upper limit on the design axial strength: with a factor of 0.65, a reduction of 0.80 and P0 =
// 10000 it is 5200.
double CDgnCalcBase_RC_Column_Base_USD_LSD::Get_PhiPnmax(const _QOR_RC_PM& curve, bool) {
    return rc::ColumnPhiCompression(GetDgnCode(), false) * Get_PnmaxFactor() * curve.P0;
}

// Makes Pn non-increasing along the curve by a running minimum, leaving moments, c and phi alone:
// 100, 90, 95, 80 becomes 100, 90, 90, 80. It must run forwards, as each point is compared with
// its already adjusted neighbour, and it expects the compression end first, as GenCurve stores it.
void CDgnCalcBase_RC_Column_Base_USD_LSD::Adjust_PMCurve(CArray<_QOR_RC_PM_UNIT>& points) {
    for (int64_t j = 1; j < points.GetSize(); ++j) points[j].Pn = std::min(points[j].Pn, points[j - 1].Pn);
}
