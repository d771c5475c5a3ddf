// The one-way springs along global Z (compression-only, tension-only) by an
// active-set iteration (damped semismooth Newton), refactoring only what a
// change of the set touches, then iterative refinement against the stiffness
// without the regularisation.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "host/adb/adb_cholesky.h"
#include "host/adb/adb_doc.h"
#include "host/adb/adb_solver_parts.h"

namespace adb {

namespace {

// A correction this small against the solution is within the round-off a
// solve leaves in it: a pass that would make no larger one is not taken.
constexpr double kSettledCorrection = 1e-11;

// Refinement against the stiffness without the regularisation: it converges
// for a stable structure, while the part of the load that drives a mechanism
// stays in the residual. Each pass shrinks the error by about the
// regularisation's share of the softest supported mode; the passes go on
// while the residual still falls clearly, and the best state is kept. As the
// error falls geometrically, the passes still to come correct the solution by
// at most q / (1 - q) of the last correction, q the last pass's contraction
// of the residual: once that is within round-off, no further pass improves
// the residual (with the regularisation at 1e-10 the first pass mostly gets
// there, and a second one only shuffles the round-off).
// `times` gives K x of the stiffness the solution is held to.
template <class Solve, class Times>
bool Refine(Model& m, const Assembly& a, Solve solve, Times times, VecX& u) {
    const VecX& Fr = a.Fr;
    auto residual = [&](const VecX& x) -> VecX { return Fr - times(x) + a.regEq.cwiseProduct(x); };
    // Residuals are compared as forces (moments over the model's extent).
    const VecX& w = a.forceWeight;
    const double loadNorm = w.cwiseProduct(Fr).norm();
    VecX r = residual(u), du;
    double rNorm = w.cwiseProduct(r).norm();
    const double floorNorm = 1e-15 * loadNorm;
    for (int pass = 0; pass < kMaxRefinements && rNorm > floorNorm; ++pass) {
        solve(r, du);
        VecX next = u + du;
        VecX rNext = residual(next);
        const double nextNorm = w.cwiseProduct(rNext).norm();
        if (!(nextNorm < rNorm)) break;
        const double q = nextNorm / rNorm;
        const bool stalling = q > 0.5;
        const bool settled = q / (1.0 - q) * du.norm() <= kSettledCorrection * next.norm();
        u.swap(next);
        r.swap(rNext);
        rNorm = nextNorm;
        if (stalling || settled) break;
    }
    if (!u.allFinite() || !(rNorm <= kMechanismResidual * loadNorm))
        return Fail(m, "the model is a mechanism under its loads");
    return true;
}

// y += K x for one group of freedoms, K its lower triangle in the group's
// numbering and eqs its equations in the whole vectors: the products and sums
// of Eigen's self-adjoint product in its order (the same bits), read straight
// from and into the whole vectors. Two vectors go through one reading of the
// matrix, each with its own sums.
template <int N>
void AddGroupTimes(const Eigen::SparseMatrix<double>& K, const int* eqs, const double* const (&x)[N],
                   double* const (&y)[N]) {
    const auto n = static_cast<int>(K.outerSize());
    const int* outer = K.outerIndexPtr();
    const int* inner = K.innerIndexPtr();
    const int* count = K.innerNonZeroPtr();
    const double* v = K.valuePtr();
    for (int j = 0; j < n; ++j) {
        int p = outer[j];
        const int end = count ? p + count[j] : outer[j + 1];
        const int ej = eqs[j];
        double xj[N], sum[N];
        for (int k = 0; k < N; ++k) {
            xj[k] = x[k][ej];
            sum[k] = 0.0;
        }
        if (p < end && inner[p] == j) {
            for (int k = 0; k < N; ++k) y[k][ej] += v[p] * xj[k];
            ++p;
        }
        for (; p < end; ++p) {
            const int ei = eqs[inner[p]];
            const double vij = v[p];
            for (int k = 0; k < N; ++k) {
                sum[k] += vij * x[k][ei];
                y[k][ei] += vij * xj[k];
            }
        }
        for (int k = 0; k < N; ++k) y[k][ej] += sum[k];
    }
}

// K x group by group: the same sums in the same order as the whole matrix's
// product, as no entry couples two groups.
VecX GroupsTimes(const std::vector<FactoredGroup>& groups, int nEq, const VecX& x) {
    VecX y = VecX::Zero(nEq);
    const double* const xs[1] = {x.data()};
    double* const ys[1] = {y.data()};
    for (const FactoredGroup& g : groups) AddGroupTimes<1>(g.K, g.eqs.data(), xs, ys);
    return y;
}

// True when rhs is 0 at every equation of the group (a NaN is not 0).
bool ZeroOn(const std::vector<int>& eqs, const VecX& rhs) {
    return std::all_of(eqs.begin(), eqs.end(), [&](int e) { return std::fabs(rhs(e)) <= 0.0; });
}

void FillOn(const std::vector<int>& eqs, VecX& x, double value) {
    for (int e : eqs) x(e) = value;
}

// x = K^-1 rhs group by group; a group first reached by a load is factored
// then (a failure shows as a solution that is not finite).
void SolveGroups(std::vector<FactoredGroup>& groups, int nEq, const VecX& rhs, VecX& x, std::vector<double>& work) {
    x.resize(nEq);
    for (FactoredGroup& g : groups) {
        double fill = 0.0;
        if (!g.factored && !ZeroOn(g.eqs, rhs)) {
            g.factored = g.chol.Analyze(g.K, g.nodeOf) && g.chol.Factorize(g.K);
            if (!g.factored) fill = std::numeric_limits<double>::quiet_NaN();
        }
        if (g.factored) g.chol.SolveMapped(rhs.data(), g.eqs.data(), x.data(), work);
        else FillOn(g.eqs, x, fill);
    }
}

}  // namespace

std::shared_ptr<OrderingCache> MakeOrderingCache() { return std::make_shared<OrderingCache>(); }

namespace {
bool SamePattern(const OrderingCache::Entry& e, const Eigen::SparseMatrix<double>& lower,
                 const std::vector<int>& groups) {
    const Eigen::Index n = lower.outerSize();
    if (e.n != lower.rows() || static_cast<Eigen::Index>(e.outer.size()) != n + 1 || e.groups != groups) return false;
    const int* outer = lower.outerIndexPtr();
    if (!std::equal(e.outer.begin(), e.outer.end(), outer)) return false;
    const auto nnz = static_cast<size_t>(outer[n]);
    return e.inner.size() == nnz && std::equal(e.inner.begin(), e.inner.end(), lower.innerIndexPtr());
}
}  // namespace

bool OrderingCache::Find(const Eigen::SparseMatrix<double>& lower, const std::vector<int>& groups,
                         SupernodalCholesky& out) const {
    if (!lower.isCompressed()) return false;
    for (const Entry& e : entries)
        if (SamePattern(e, lower, groups)) {
            out = e.analysis;
            return true;
        }
    return false;
}

void OrderingCache::Add(const Eigen::SparseMatrix<double>& lower, const std::vector<int>& groups,
                        const SupernodalCholesky& analysis) {
    if (!lower.isCompressed()) return;
    if (entries.size() >= kMaxEntries) entries.pop_front();
    Entry& e = entries.emplace_back();
    e.n = lower.rows();
    const int* outer = lower.outerIndexPtr();
    const Eigen::Index n = lower.outerSize();
    e.outer.assign(outer, outer + n + 1);
    e.inner.assign(lower.innerIndexPtr(), lower.innerIndexPtr() + outer[n]);
    e.groups = groups;
    e.analysis = analysis;
}

bool SolveOnFactors(Model& m, FactoredModel& f, VecX& u) {
    const Assembly& a = f.a;
    u = VecX::Zero(a.nEq);
    m.results.iterations = 1;
    if (a.nEq == 0) return true;
    std::vector<double> work;
    auto solve = [&](const VecX& rhs, VecX& x) { SolveGroups(f.groups, a.nEq, rhs, x, work); };
    solve(a.Fr, u);
    if (!u.allFinite()) return Fail(m, "the model is unstable");
    return Refine(
        m, a, solve, [&](const VecX& x) -> VecX { return GroupsTimes(f.groups, a.nEq, x); }, u);
}

namespace {

// A group of freedoms that the stiffness couples, with its own factor.
struct Part {
    std::vector<int> eqs;
    Eigen::SparseMatrix<double> K;
    std::vector<int> nodeOf;  // node of each local freedom (the ordering's groups)
    SupernodalCholesky chol;
    // A part that carries no load has the solution 0: it is ordered and
    // factored only once a right-hand side reaches it (its factor would be
    // half the memory of a flat plate's solve, its membrane).
    bool loaded = false, analysed = false, factored = false;
    bool springs = false;  // one-way springs act on its freedoms
    bool idle = false;     // its stiffness let go (no load, no springs)
    bool dirty = true;
    std::vector<int> changed;  // local freedoms whose spring changed since the last factorisation
};

double* DiagonalOf(Eigen::SparseMatrix<double>& M, int i) {
    for (Eigen::SparseMatrix<double>::InnerIterator it(M, i); it; ++it)
        if (it.row() == i) return &it.valueRef();
    return nullptr;
}

// The active-set iteration over the one-way springs. Groups of freedoms that
// the stiffness does not couple (the membrane and bending freedoms of a flat
// plate) are factored apart, and only a group whose one-way springs changed
// is factored again. Each group holds its own part of the stiffness: the
// whole matrix is not needed once they are built (K x is the parts' products,
// the same sums in the same order, as no entry couples two parts).
class OneWayIteration {
public:
    OneWayIteration(Model& m, Assembly& a) : m_(m), nEq_(a.nEq), eq_(a.eq), oneWay_(a.oneWay), K_(a.K), Fr_(a.Fr) {}

    bool Prepare() {
        SplitParts(CoupledRoots());
        if (!BuildParts()) return false;
        springPartDiag_.assign(oneWay_.size(), nullptr);
        springBase_.assign(oneWay_.size(), 0.0);
        for (size_t q = 0; q < oneWay_.size(); ++q) {
            int e = eq_[oneWay_[q].dof];
            if (e < 0) continue;
            springPartDiag_[q] = DiagonalOf(parts_[partOf_[e]].K, local_[e]);
            parts_[partOf_[e]].springs = true;
            if (springPartDiag_[q]) springBase_[q] = *springPartDiag_[q];
        }
        for (int e = 0; e < nEq_; ++e)
            if (Fr_(e) != 0.0) parts_[partOf_[e]].loaded = true;
        for (size_t q = 0; q < oneWay_.size(); ++q) {
            const int e = eq_[oneWay_[q].dof];
            if (e < 0) continue;
            searched_.push_back(static_cast<int>(q));
            searchK_.push_back(oneWay_[q].k);
            searchCompression_.push_back(oneWay_[q].compression);
        }
        return true;
    }
    bool Settle(VecX& u, std::vector<char>& active);
    void SetSprings(const std::vector<char>& act);
    void Solve(const VecX& rhs, VecX& x) {
        x.resize(nEq_);
        for (Part& part : parts_) {
            double fill = 0.0;
            if (!part.factored && !ZeroOn(part.eqs, rhs)) {
                // A load reaches a part thought unloaded: factor it now; a
                // failure shows as a solution that is not finite.
                part.loaded = true;
                if (part.idle || !Factor(part)) fill = std::numeric_limits<double>::quiet_NaN();
            }
            if (part.factored) part.chol.SolveMapped(rhs.data(), part.eqs.data(), x.data(), work_);
            else FillOn(part.eqs, x, fill);
        }
    }
    // A part without load and without springs keeps the solution 0 under
    // every right-hand side the iteration makes: its stiffness is let go
    // when no factors are kept.
    void DropIdleParts() {
        for (Part& part : parts_)
            if (!part.loaded && !part.springs) {
                Eigen::SparseMatrix<double>().swap(part.K);
                std::vector<int>().swap(part.nodeOf);
                part.idle = true;
            }
    }
    // K x with the springs of the last SetSprings.
    VecX Times(const VecX& x) const {
        VecX y = VecX::Zero(nEq_);
        const double* const xs[1] = {x.data()};
        double* const ys[1] = {y.data()};
        for (const Part& part : parts_)
            if (!part.idle) AddGroupTimes<1>(part.K, part.eqs.data(), xs, ys);
        return y;
    }
    // K x and K d through one reading of the parts.
    void Times(const VecX& x, const VecX& d, VecX& Kx, VecX& Kd) const {
        Kx.setZero(nEq_);
        Kd.setZero(nEq_);
        const double* const xs[2] = {x.data(), d.data()};
        double* const ys[2] = {Kx.data(), Kd.data()};
        for (const Part& part : parts_)
            if (!part.idle) AddGroupTimes<2>(part.K, part.eqs.data(), xs, ys);
    }
    // The factors for later load sets (an unloaded part with its stiffness,
    // to be factored once a load reaches it).
    void Keep(std::vector<FactoredGroup>& keep) {
        keep.clear();
        // Room for all first: a growing list would copy the factors it holds.
        keep.reserve(parts_.size());
        for (Part& part : parts_) {
            keep.emplace_back();
            FactoredGroup& g = keep.back();
            g.eqs.swap(part.eqs);
            g.chol = std::move(part.chol);
            g.factored = part.factored;
            // Swapped, not assigned: the matrix would be copied.
            g.K.swap(part.K);
            if (!g.factored) g.nodeOf.swap(part.nodeOf);
        }
    }

private:
    std::vector<int> CoupledRoots() const;
    void SplitParts(const std::vector<int>& rootOf);
    bool BuildParts();
    bool FactorDirtyParts();
    // Orders (once) and factors the part with its present springs.
    bool Factor(Part& part);
    void Classify(const VecX& x, std::vector<char>& act) const;
    double LineSearch(const VecX& x, const VecX& xN, const std::vector<char>& active);
    int MarkChanges(const std::vector<char>& next, const std::vector<char>& active);

    Model& m_;
    const int nEq_;
    const std::vector<int>& eq_;
    const std::vector<OneWay>& oneWay_;
    const Eigen::SparseMatrix<double>& K_;
    const VecX& Fr_;
    std::vector<int> partOf_, local_;  // part of each equation and its freedom there
    std::deque<Part> parts_;
    std::vector<double*> springPartDiag_;  // diagonal of each spring's freedom in its part
    std::vector<double> springBase_;       // that diagonal without the spring
    // The springs on free freedoms, their stiffness and kind, for the line
    // search; its vectors and the solves' room are kept across steps.
    std::vector<int> searched_;
    std::vector<double> searchK_;
    std::vector<char> searchCompression_;
    VecX dx_, Kx_, Kd_;
    std::vector<double> ds_, dd_;
    std::vector<double> work_;
};

// One representative of the freedoms each freedom is coupled to (union-find).
std::vector<int> OneWayIteration::CoupledRoots() const {
    std::vector<int> parent(nEq_);
    for (int i = 0; i < nEq_; ++i) parent[i] = i;
    auto root = [&](int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    // A column's root stays the root of all it is joined to: it is found
    // once a column, and a row already under it costs one step.
    for (int c = 0; c < nEq_; ++c) {
        const int b1 = root(c);
        for (Eigen::SparseMatrix<double>::InnerIterator it(K_, c); it; ++it) {
            const int a1 = root(static_cast<int>(it.row()));
            if (a1 != b1) parent[a1] = b1;
        }
    }
    std::vector<int> rootOf(nEq_);
    for (int i = 0; i < nEq_; ++i) rootOf[i] = root(i);
    return rootOf;
}

void OneWayIteration::SplitParts(const std::vector<int>& rootOf) {
    partOf_.assign(nEq_, -1);
    local_.assign(nEq_, -1);
    // Parts numbered in the order their first freedom comes.
    std::vector<int> ids(nEq_, -1);
    for (int i = 0; i < nEq_; ++i) {
        int& id = ids[rootOf[i]];
        if (id < 0) {
            id = static_cast<int>(parts_.size());
            parts_.emplace_back();
        }
        partOf_[i] = id;
        local_[i] = static_cast<int>(parts_[partOf_[i]].eqs.size());
        parts_[partOf_[i]].eqs.push_back(i);
    }
}

// The stiffness of every part, ordered and analysed.
bool OneWayIteration::BuildParts() {
    std::vector<int> dofOfEq(nEq_, 0);
    for (size_t d = 0; d < eq_.size(); ++d)
        if (eq_[d] >= 0) dofOfEq[eq_[d]] = static_cast<int>(d);
    // Each part's columns straight from K's: a part's equations keep their
    // order, so its columns come in order with their rows ascending.
    std::vector<int64_t> nnz(parts_.size(), 0);
    for (int c = 0; c < nEq_; ++c) nnz[static_cast<size_t>(partOf_[c])] += K_.col(c).nonZeros();
    for (size_t q = 0; q < parts_.size(); ++q) {
        const auto n = static_cast<Eigen::Index>(parts_[q].eqs.size());
        parts_[q].K.resize(n, n);
        parts_[q].K.resizeNonZeros(static_cast<Eigen::Index>(nnz[q]));
        parts_[q].K.outerIndexPtr()[0] = 0;
    }
    std::vector<int64_t> filled(parts_.size(), 0);
    for (int c = 0; c < nEq_; ++c) {
        const auto q = static_cast<size_t>(partOf_[c]);
        Eigen::SparseMatrix<double>& P = parts_[q].K;
        for (Eigen::SparseMatrix<double>::InnerIterator it(K_, c); it; ++it) {
            P.innerIndexPtr()[filled[q]] = local_[it.row()];
            P.valuePtr()[filled[q]] = it.value();
            ++filled[q];
        }
        P.outerIndexPtr()[local_[c] + 1] = static_cast<int>(filled[q]);
    }
    for (size_t q = 0; q < parts_.size(); ++q) {
        Part& part = parts_[q];
        // The freedoms of a node are ordered together: the graph of the
        // nodes is a sixth to a third the size of that of the freedoms.
        part.nodeOf.resize(part.eqs.size());
        for (size_t i = 0; i < part.eqs.size(); ++i) part.nodeOf[i] = dofOfEq[part.eqs[i]] / 6;
    }
    return true;
}

bool OneWayIteration::Factor(Part& part) {
    if (!part.analysed) {
        OrderingCache* cache = m_.orderings.get();
        if (!cache || !cache->Find(part.K, part.nodeOf, part.chol)) {
            if (!part.chol.Analyze(part.K, part.nodeOf)) return Fail(m_, "the stiffness matrix could not be ordered");
            if (cache) cache->Add(part.K, part.nodeOf, part.chol);
        }
        part.analysed = true;
        std::vector<int>().swap(part.nodeOf);
    }
    const bool ok = part.factored ? part.chol.Refactorize(part.K, part.changed) : part.chol.Factorize(part.K);
    if (!ok) return Fail(m_, "the stiffness matrix is not positive definite");
    part.factored = true;
    part.dirty = false;
    part.changed.clear();
    return true;
}

void OneWayIteration::SetSprings(const std::vector<char>& act) {
    // Only the springs' diagonals differ from the stiffness without them.
    for (size_t q = 0; q < oneWay_.size(); ++q) {
        int e = eq_[oneWay_[q].dof];
        if (e >= 0 && springPartDiag_[q] && parts_[partOf_[e]].dirty) *springPartDiag_[q] = springBase_[q];
    }
    for (size_t q = 0; q < oneWay_.size(); ++q) {
        int e = eq_[oneWay_[q].dof];
        if (!act[q] || e < 0) continue;
        if (parts_[partOf_[e]].dirty) *springPartDiag_[q] += oneWay_[q].k;
    }
}

bool OneWayIteration::FactorDirtyParts() {
    for (Part& part : parts_)
        if (part.loaded && (part.dirty || !part.factored) && !Factor(part)) return false;
    return true;
}

void OneWayIteration::Classify(const VecX& x, std::vector<char>& act) const {
    double scale = 0;
    for (const OneWay& q : oneWay_)
        if (eq_[q.dof] >= 0) scale = std::max(scale, std::fabs(x(eq_[q.dof])));
    const double tol = 1e-9 * scale;
    for (size_t q = 0; q < oneWay_.size(); ++q) {
        int e = eq_[oneWay_[q].dof];
        if (e < 0) continue;
        double d = x(e);
        // A compression-only spring bears while its node moves down, a
        // tension-only spring while its node moves up.
        if (oneWay_[q].compression) act[q] = act[q] ? (d <= tol) : (d < -tol);
        else act[q] = act[q] ? (d >= -tol) : (d > tol);
    }
}

// Slope along x + al (xN - x) of the energy with the one-way springs
// (convex, piecewise quadratic): exact line search of a damped Newton step.
double OneWayIteration::LineSearch(const VecX& x, const VecX& xN, const std::vector<char>& active) {
    VecX& dx = dx_;
    dx = xN - x;
    Times(x, dx, Kx_, Kd_);
    // K holds the springs of the set used for xN: take them out.
    double a0 = dx.dot(Kx_ - Fr_), b0 = dx.dot(Kd_);
    const size_t nSearched = searched_.size();
    ds_.resize(nSearched);
    dd_.resize(nSearched);
    for (size_t s = 0; s < nSearched; ++s) {
        const auto q = static_cast<size_t>(searched_[s]);
        const int e = eq_[oneWay_[q].dof];
        if (active[q]) {
            a0 -= dx(e) * oneWay_[q].k * x(e);
            b0 -= dx(e) * oneWay_[q].k * dx(e);
        }
        ds_[s] = x(e);
        dd_[s] = dx(e);
    }
    const std::vector<double>& ds = ds_;
    const std::vector<double>& dd = dd_;
    const std::vector<double>& kk = searchK_;
    const std::vector<char>& comp = searchCompression_;
    auto slope = [&](double al) {
        double g = a0 + b0 * al;
        for (size_t q = 0; q < ds.size(); ++q) {
            double d = ds[q] + al * dd[q];
            double f = comp[q] ? std::min(d, 0.0) : std::max(d, 0.0);
            g += kk[q] * f * dd[q];
        }
        return g;
    };
    if (slope(1.0) <= 0) return 1.0;
    double lo = 0, hi = 1;
    for (int k = 0; k < 60 && hi - lo > 1e-12; ++k) {
        double mid = 0.5 * (lo + hi);
        (slope(mid) > 0 ? hi : lo) = mid;
    }
    return hi;
}

// Marks the parts whose springs change from `active` to `next`; the number
// of changes.
int OneWayIteration::MarkChanges(const std::vector<char>& next, const std::vector<char>& active) {
    int changes = 0;
    for (size_t q = 0; q < next.size(); ++q)
        if (next[q] != active[q]) {
            ++changes;
            const int e = eq_[oneWay_[q].dof];
            parts_[partOf_[e]].dirty = true;
            parts_[partOf_[e]].changed.push_back(local_[e]);
        }
    return changes;
}

// Damped Newton steps on the active set until it no longer changes.
bool OneWayIteration::Settle(VecX& u, std::vector<char>& active) {
    const int maxIter = (m_.hasActl && m_.actl.maxIterations > 0) ? m_.actl.maxIterations : 100;
    u = VecX::Zero(nEq_);
    VecX uN;
    std::vector<char> next;
    bool settled = nEq_ == 0;
    int iterations = 0;
    for (int it = 0; it < maxIter && !settled; ++it) {
        ++iterations;
        SetSprings(active);
        if (!FactorDirtyParts()) return false;
        Solve(Fr_, uN);
        if (!uN.allFinite()) return Fail(m_, "the model is unstable");
        double alpha = it == 0 ? 1.0 : LineSearch(u, uN, active);
        if (alpha >= 1.0) u = uN;
        else u += alpha * (uN - u);
        next = active;
        Classify(u, next);
        if (next == active && alpha < 1.0) {
            // The damped step met a kink that changed nothing: take the full step.
            u = uN;
            Classify(u, next);
            alpha = 1.0;
        }
        if (MarkChanges(next, active) == 0) settled = true;
        active.swap(next);
    }
    m_.results.iterations = iterations;
    if (!settled)
        return Fail(m_, "the one-way supports did not settle within " + std::to_string(maxIter) + " iterations");
    return true;
}

}  // namespace

bool SolveWithOneWaySprings(Model& m, Assembly& a, VecX& u, std::vector<char>& active,
                            std::vector<FactoredGroup>* keep) {
    OneWayIteration w(m, a);
    if (!w.Prepare()) return false;
    // The whole stiffness is in the parts now (and in the kept groups).
    Eigen::SparseMatrix<double>().swap(a.K);
    if (!keep || !a.oneWay.empty()) w.DropIdleParts();
    active.assign(a.oneWay.size(), 1);
    const std::vector<UINT>& idle = m.oneWayIdleStart;
    for (size_t q = 0; q < a.oneWay.size(); ++q)
        if (std::binary_search(idle.begin(), idle.end(), a.oneWay[q].node)) active[q] = 0;
    if (!w.Settle(u, active)) return false;
    if (a.nEq > 0) {
        w.SetSprings(active);
        if (!Refine(
                m, a, [&w](const VecX& rhs, VecX& x) { w.Solve(rhs, x); },
                [&w](const VecX& x) -> VecX { return w.Times(x); }, u))
            return false;
    }
    if (keep && a.oneWay.empty()) w.Keep(*keep);
    return true;
}

}  // namespace adb
