// The model in freedoms: nodes and equations, elements, loads, springs and
// the sparse stiffness of the free freedoms.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/adb/adb_solver_parts.h"

namespace adb {

namespace {

// Nodes in the order of their numbers, six freedoms each.
void NumberNodes(const Model& m, Assembly& a) {
    for (const auto& [n, p] : m.node) {
        a.index[n] = static_cast<int>(a.numbers.size());
        a.numbers.push_back(n);
        a.xyz.push_back(Pos(p));
    }
    a.nNodes = static_cast<int>(a.numbers.size());
    a.nDof = 6 * a.nNodes;
    // Node numbers run from 1 with few gaps in practice: a table by number
    // then finds an element's nodes without searching the map.
    const UINT largest = a.numbers.empty() ? 0 : a.numbers.back();
    if (static_cast<size_t>(largest) <= 4 * a.numbers.size() + 64) {
        a.indexByNumber.assign(static_cast<size_t>(largest) + 1, -1);
        for (int i = 0; i < a.nNodes; ++i) a.indexByNumber[a.numbers[static_cast<size_t>(i)]] = i;
    }
}

void FixFreedoms(const Model& m, Assembly& a) {
    std::vector<char>& fixed = a.fixed;
    fixed.assign(a.nDof, 0);
    for (const auto& [key, c] : m.cons) {
        int i = a.index.at(AdbKeyNumber(key));
        for (int k = 0; k < 6 && k < c.flags.GetLength(); ++k)
            if (c.flags[k] == u'1') fixed[6 * i + k] = 1;
    }
    if (m.hasStyp && m.styp.type == 1)
        for (int i = 0; i < a.nNodes; ++i) fixed[6 * i + 1] = fixed[6 * i + 3] = fixed[6 * i + 5] = 1;
}

// The beam's own weight of every body-force record as a line load along -Z.
void AddBeamSelfWeight(const Model& m, const T_ELEMD_D& e, Beam& bm) {
    for (const auto& [k, bf] : m.bodf) {
        auto st = m.sect.find(static_cast<UINT>(e.property));
        auto mt = m.matl.find(static_cast<UINT>(e.material));
        if (st == m.sect.end() || mt == m.matl.end()) continue;
        double q = -bf.factor * mt->second.data1.weight * st->second.props[0];
        Vec6 v = Vec6::Zero();
        v.head<3>() = bm.R * Vec3(0, 0, q);
        if (q != 0) bm.loads.lines.push_back({0, bm.L, v, v});
    }
}

// The lower triangle of the free freedoms' stiffness, gathered while the
// elements are built, each entry summed in element order (beams first) so
// that no element keeps its whole matrix: only the rows of its restrained
// freedoms stay, for the reactions. Every entry the elements' connections
// allow has its place, laid out before any element is built: a column holds
// the freedoms of its own node from its own on, then those of each node of a
// higher index that an element connects to it, the nodes ascending (so the
// rows ascend, as the equations follow the nodes). An element then adds its
// entries at known places, searching and moving nothing. Only the places an
// element gave a nonzero value (and the diagonal) make the pattern: exact
// zeros stay out so that uncoupled groups of freedoms factor apart.
class ColumnGatherer {
public:
    ColumnGatherer(const Model& m, const Assembly& a) {
        const size_t nNodes = static_cast<size_t>(a.nNodes);
        firstEq_.assign(nNodes + 1, 0);
        nFree_.assign(nNodes, 0);
        eqNode_.resize(static_cast<size_t>(a.nEq));
        int nEq = 0;
        for (size_t n = 0; n < nNodes; ++n) {
            firstEq_[n] = nEq;
            for (int c = 0; c < 6; ++c)
                if (a.eq[6 * n + static_cast<size_t>(c)] >= 0)
                    eqNode_[static_cast<size_t>(nEq++)] = static_cast<int>(n);
            nFree_[n] = nEq - firstEq_[n];
        }
        firstEq_[nNodes] = nEq;
        Connect(m, a);
        colStart_.resize(static_cast<size_t>(nEq) + 1);
        size_t at = 0;
        for (size_t n = 0; n < nNodes; ++n) {
            const int free = nFree_[n];
            const size_t higher = static_cast<size_t>(reach_[n]);
            for (int q = 0; q < free; ++q) {
                colStart_[static_cast<size_t>(firstEq_[n]) + static_cast<size_t>(q)] = at;
                at += static_cast<size_t>(free - q) + higher;
            }
        }
        colStart_[static_cast<size_t>(nEq)] = at;
        value_.assign(at, 0.0);
        used_.assign(at, 0);
    }

    // One element's matrix (global axes, `ld` its leading dimension) on the
    // six freedoms of each of its nodes. The nodes are distinct (the document
    // takes no other element); were one named twice, its entries would all
    // still be added, in another order.
    void AddElement(const Assembly& a, const double* K, Eigen::Index ld, const int* nodes, int nn) {
        int eqs[24];
        for (int i = 0; i < 6 * nn; ++i)
            eqs[i] = a.eq[6 * static_cast<size_t>(nodes[i / 6]) + static_cast<size_t>(i % 6)];
        // Every value an element brings is nonzero: added to a place still
        // at zero it is that value, as the first one put there.
        double* value = value_.data();
        unsigned char* used = used_.data();
        for (int p = 0; p < nn; ++p) {
            const size_t J = static_cast<size_t>(nodes[p]);
            const int* colEqs = eqs + 6 * p;
            for (int q = 0; q < nn; ++q) {
                const size_t I = static_cast<size_t>(nodes[q]);
                if (I < J) continue;
                const int* rowEqs = eqs + 6 * q;
                // Column rj's place of row ri is base + ri: from the diagonal
                // on for the own node, past the own node's rest and the
                // nodes before for another.
                ptrdiff_t shift = 0;
                if (I > J)
                    shift = static_cast<ptrdiff_t>(firstEq_[J + 1]) + offset_[Neighbour(J, I)] -
                            static_cast<ptrdiff_t>(firstEq_[I]);
                for (int cj = 0; cj < 6; ++cj) {
                    const int rj = colEqs[cj];
                    if (rj < 0) continue;
                    const double* col = K + ld * (6 * p + cj) + 6 * q;
                    const ptrdiff_t base = static_cast<ptrdiff_t>(colStart_[static_cast<size_t>(rj)]) - rj + shift;
                    for (int ci = I == J ? cj : 0; ci < 6; ++ci) {
                        const int ri = rowEqs[ci];
                        const double v = col[ci];
                        if (ri < 0 || v == 0.0) continue;
                        value[base + ri] += v;
                        used[base + ri] = 1;
                    }
                }
            }
        }
    }

    void AddDiagonal(int eq, double v) { Put(colStart_[static_cast<size_t>(eq)], v); }

    // Into `K`, compressed; the places are freed.
    void MoveInto(Eigen::SparseMatrix<double>& K, int nEq) {
        // The places used, eight flags (each 0 or 1) summed at a time.
        size_t nnz = 0, k = 0;
        for (; k + 8 <= used_.size(); k += 8) {
            uint64_t w = 0;
            std::memcpy(&w, used_.data() + k, sizeof w);
            nnz += static_cast<size_t>((w * 0x0101010101010101ULL) >> 56);
        }
        for (; k < used_.size(); ++k) nnz += used_[k];
        K.resize(nEq, nEq);
        K.resizeNonZeros(static_cast<Eigen::Index>(nnz));
        auto* outer = K.outerIndexPtr();
        auto* inner = K.innerIndexPtr();
        double* values = K.valuePtr();
        size_t to = 0;
        outer[0] = 0;
        for (int rj = 0; rj < nEq; ++rj) {
            const size_t J = static_cast<size_t>(eqNode_[static_cast<size_t>(rj)]);
            size_t at = colStart_[static_cast<size_t>(rj)];
            auto take = [&](int row) {
                if (used_[at]) {
                    inner[to] = row;
                    values[to++] = value_[at];
                }
                ++at;
            };
            for (int r = rj; r < firstEq_[J + 1]; ++r) take(r);
            for (size_t k = static_cast<size_t>(start_[J]); k < static_cast<size_t>(start_[J + 1]); ++k) {
                const size_t I = static_cast<size_t>(higher_[k]);
                for (int r = firstEq_[I]; r < firstEq_[I + 1]; ++r) take(r);
            }
            outer[rj + 1] = static_cast<int>(to);
        }
        std::vector<double>().swap(value_);
        std::vector<unsigned char>().swap(used_);
    }

private:
    void Put(size_t at, double v) {
        if (used_[at]) {
            value_[at] += v;
        } else {
            value_[at] = v;
            used_[at] = 1;
        }
    }

    // The nodes of a higher index each node shares an element with,
    // ascending, and where each one's rows start among them.
    void Connect(const Model& m, const Assembly& a) {
        const size_t nNodes = static_cast<size_t>(a.nNodes);
        std::vector<int> count(nNodes + 1, 0);
        std::vector<std::array<int, 4>> elems;
        std::vector<int> sizes;
        elems.reserve(m.elem.size());
        sizes.reserve(m.elem.size());
        for (const auto& [n, e] : m.elem) {
            const int nn = e.type == kAdbElemBeam ? 2 : (e.nodes[3] == 0 ? 3 : 4);
            std::array<int, 4> idx{};
            for (int i = 0; i < nn; ++i) idx[static_cast<size_t>(i)] = a.NodeIndex(e.nodes[i]);
            for (int p = 0; p < nn; ++p)
                for (int q = 0; q < nn; ++q)
                    if (idx[static_cast<size_t>(q)] > idx[static_cast<size_t>(p)])
                        ++count[static_cast<size_t>(idx[static_cast<size_t>(p)])];
            elems.push_back(idx);
            sizes.push_back(nn);
        }
        start_.assign(nNodes + 1, 0);
        for (size_t n = 0; n < nNodes; ++n) start_[n + 1] = start_[n] + count[n];
        higher_.resize(static_cast<size_t>(start_[nNodes]));
        std::vector<int> fill(start_.begin(), start_.end() - 1);
        for (size_t k = 0; k < elems.size(); ++k) {
            const std::array<int, 4>& idx = elems[k];
            for (int p = 0; p < sizes[k]; ++p)
                for (int q = 0; q < sizes[k]; ++q)
                    if (idx[static_cast<size_t>(q)] > idx[static_cast<size_t>(p)])
                        higher_[static_cast<size_t>(fill[static_cast<size_t>(idx[static_cast<size_t>(p)])]++)] =
                            idx[static_cast<size_t>(q)];
        }
        // Each node's list sorted and made unique, in place.
        size_t to = 0;
        offset_.resize(higher_.size());
        reach_.assign(nNodes, 0);
        for (size_t n = 0; n < nNodes; ++n) {
            const auto first = higher_.begin() + start_[n], last = higher_.begin() + start_[n + 1];
            std::sort(first, last);
            const auto end = std::unique(first, last);
            start_[n] = static_cast<int>(to);
            int rows = 0;
            for (auto it = first; it != end; ++it) {
                offset_[to] = rows;
                rows += nFree_[static_cast<size_t>(*it)];
                higher_[to++] = *it;
            }
            reach_[n] = rows;
        }
        start_[nNodes] = static_cast<int>(to);
        higher_.resize(to);
        offset_.resize(to);
    }

    size_t Neighbour(int J, int I) const {
        size_t k = static_cast<size_t>(start_[static_cast<size_t>(J)]);
        while (higher_[k] != I) ++k;
        return k;
    }

    std::vector<int> firstEq_, nFree_, eqNode_;  // per node (and one past), per node, per equation
    std::vector<int> start_, higher_, offset_, reach_;
    std::vector<size_t> colStart_;
    std::vector<double> value_;
    std::vector<unsigned char> used_;
};

// One element's global matrix into the gatherer and the diagonal; the rows
// of its restrained freedoms kept in the assembly's list (an element without
// any keeps nothing).
void GatherElement(Assembly& a, const double* K, Eigen::Index ld, const int* nodes, int nn, ColumnGatherer& g,
                   VecX& diag) {
    const int n = 6 * nn;
    std::array<int, 24> dofs{};
    for (int i = 0; i < n; ++i) dofs[static_cast<size_t>(i)] = 6 * nodes[i / 6] + i % 6;
    for (int i = 0; i < n; ++i) diag(dofs[static_cast<size_t>(i)]) += K[i + ld * i];
    g.AddElement(a, K, ld, nodes, nn);
    int restrained = 0;
    for (int i = 0; i < n; ++i) restrained += a.fixed[static_cast<size_t>(dofs[static_cast<size_t>(i)])] ? 1 : 0;
    if (restrained == 0) return;
    ElemMatrix em;
    em.rows.reserve(static_cast<size_t>(restrained));
    for (int i = 0; i < n; ++i)
        if (a.fixed[static_cast<size_t>(dofs[static_cast<size_t>(i)])]) em.rows.push_back(i);
    em.K.resize(restrained, n);
    for (int k = 0; k < restrained; ++k)
        for (int j = 0; j < n; ++j) em.K(k, j) = K[em.rows[static_cast<size_t>(k)] + ld * j];
    em.dofs.assign(dofs.begin(), dofs.begin() + n);
    a.em.push_back(std::move(em));
}

// The beams with their span loads.
bool BuildBeams(Model& m, Assembly& a) {
    for (const auto& [n, e] : m.elem) {
        if (e.type != kAdbElemBeam) continue;
        Beam bm;
        bm.number = n;
        Vec3 p0 = a.xyz[a.index.at(e.nodes[0])], p1 = a.xyz[a.index.at(e.nodes[1])];
        bm.L = (p1 - p0).norm();
        bm.R = bm.L > 0 ? BeamAxes(p0, p1) : Mat3::Identity();
        if (!CollectBeamLoads(m, n, bm)) return false;
        AddBeamSelfWeight(m, e, bm);
        if (!BuildBeam(m, n, e, a.xyz, a.index, bm)) return false;
        a.beams.push_back(std::move(bm));
    }
    return true;
}

bool BuildElements(Model& m, Assembly& a, ColumnGatherer& g, VecX& diag) {
    if (!BuildBeams(m, a)) return false;
    for (const Beam& bm : a.beams) {
        Mat12 K = bm.Kc;
        RotateToGlobal(K, bm.R);
        const int nodes[2] = {bm.n1, bm.n2};
        GatherElement(a, K.data(), K.outerStride(), nodes, 2, g, diag);
    }
    a.plates.reserve(m.elem.size() - a.beams.size());
    PlateStiffnessCache plateCache;
    Mat24 K;
    for (const auto& [n, e] : m.elem) {
        if (e.type == kAdbElemBeam) continue;
        Plate pl;
        if (!BuildPlate(m, n, e, a, pl, K, plateCache)) return false;
        RotateToGlobal(K, 6 * pl.nn, pl.R);
        GatherElement(a, K.data(), K.outerStride(), pl.nodes, pl.nn, g, diag);
        a.plates.push_back(pl);
    }
    return true;
}

// Equation numbers of the free freedoms.
void NumberEquations(Assembly& a) {
    a.eq.assign(a.nDof, -1);
    int nEq = 0;
    for (int d = 0; d < a.nDof; ++d)
        if (!a.fixed[d]) a.eq[d] = nEq++;
    a.nEq = nEq;
}

void CollectSprings(const Model& m, Assembly& a) {
    a.linearK = VecX::Zero(a.nDof);
    for (const auto& [key, s] : m.nspr) {
        int i = a.index.at(AdbKeyNumber(key));
        if (s.mode == 0) {
            for (int c = 0; c < 6; ++c) a.linearK(6 * i + c) += s.stiffness6[c];
        } else if (s.stiffness > 0) {
            a.oneWay.push_back({AdbKeyNumber(key), 6 * i + 2, s.stiffness, s.mode == 1});
        }
    }
}

double ModelExtent(const std::vector<Vec3>& xyz) {
    if (xyz.empty()) return 0;
    Vec3 lo = xyz[0], hi = xyz[0];
    for (const Vec3& p : xyz) lo = lo.cwiseMin(p), hi = hi.cwiseMax(p);
    return (hi - lo).norm();
}

// Regularisation: a tiny spring on every free freedom holds modes that no
// load excites (the in-plane freedoms of a plate on vertical springs); a
// load that drives a mechanism is left unbalanced by it.
VecX Regularisation(const Assembly& a, const VecX& diag, double extent) {
    const int nDof = a.nDof;
    double meanT = 0, meanR = 0;
    int cntT = 0, cntR = 0;
    for (int d = 0; d < nDof; ++d)
        if (diag(d) > 0) {
            if (d % 6 < 3) meanT += diag(d), ++cntT;
            else meanR += diag(d), ++cntR;
        }
    meanT = cntT ? meanT / cntT : 1.0;
    meanR = cntR ? meanR / cntR : 1.0;
    // On springs the tiny spring is also kept well below the supports'
    // stiffness: a plate far stiffer than its springs moves as a rigid body
    // held by the springs alone, and a share of its own stiffness would then
    // be a noticeable part of that support (refinement takes it out at the
    // rate of that share). It never falls below the level that keeps the
    // factorisation of an otherwise singular group sound.
    double springSum = 0;
    for (int d = 0; d < nDof; ++d)
        if (d % 6 < 3) springSum += a.linearK(d);
    for (const OneWay& q : a.oneWay) springSum += q.k;
    const double capT = springSum > 0 ? kSupportShare * springSum / a.nNodes : 0;
    const double capR = capT * std::max(extent * extent, 1.0);
    VecX reg = VecX::Zero(nDof);
    for (int d = 0; d < nDof; ++d) {
        if (a.eq[d] < 0) continue;
        double base = diag(d) + a.linearK(d);
        if (!(base > 0)) base = d % 6 < 3 ? meanT : meanR;
        reg(d) = kRegularisation * base;
        const double cap = d % 6 < 3 ? capT : capR;
        if (cap > 0) reg(d) = std::max(std::min(reg(d), cap), kRegularisationFloor * base);
    }
    return reg;
}

// The regularisation per equation, and the weights that make a residual a
// force.
void WeighEquations(Assembly& a, const VecX& reg, double extent) {
    a.regEq = VecX::Zero(a.nEq);
    for (int d = 0; d < a.nDof; ++d)
        if (a.eq[d] >= 0) a.regEq(a.eq[d]) = reg(d);
    a.forceWeight = VecX::Ones(a.nEq);
    for (int d = 0; d < a.nDof; ++d)
        if (a.eq[d] >= 0 && d % 6 >= 3) a.forceWeight(a.eq[d]) = 1.0 / std::max(extent, 1.0);
}

}  // namespace

bool AssembleModel(Model& m, Assembly& a) {
    NumberNodes(m, a);
    FixFreedoms(m, a);
    NumberEquations(a);
    VecX diag = VecX::Zero(a.nDof);
    ColumnGatherer g(m, a);
    if (!BuildElements(m, a, g, diag)) return false;
    CollectSprings(m, a);

    const double extent = ModelExtent(a.xyz);
    const VecX reg = Regularisation(a, diag, extent);
    for (int d = 0; d < a.nDof; ++d)
        if (a.eq[d] >= 0) g.AddDiagonal(a.eq[d], reg(d) + a.linearK(d));
    g.MoveInto(a.K, a.nEq);
    WeighEquations(a, reg, extent);
    return AssembleLoads(m, a);
}

namespace {

// Everything the stiffness is made of, bit for bit: nodes, elements,
// materials, thicknesses, sections, constraints, springs, releases and the
// structure type, each record with its number. Loads are left out.
class StiffnessKey {
public:
    explicit StiffnessKey(const Model& m) {
        Put(m.hasStyp ? 1 + m.styp.type : 0);
        Put(m.node.size());
        for (const auto& [n, p] : m.node) Put(n), Put(p.x), Put(p.y), Put(p.z);
        Put(m.elem.size());
        for (const auto& [n, e] : m.elem) {
            Put(n), Put(e.type), Put(e.material), Put(e.property), Put(e.subType), Put(e.angle);
            for (UINT k : e.nodes) Put(k);
        }
        Put(m.matl.size());
        for (const auto& [n, t] : m.matl)
            for (const T_MATLD_DATA* d : {&t.data1, &t.data2})
                Put(n), Put(d->elasticity), Put(d->poisson), Put(d->thermal), Put(d->weight), Put(d->mass);
        Put(m.thik.size());
        for (const auto& [n, t] : m.thik) {
            Put(n), Put(t.type), Put(t.sameInOut);
            for (const T_THIKD_DATA* d : {&t.data1, &t.data2})
                Put(d->kind), Put(d->thickIn), Put(d->thickOut), Put(d->offsetOn ? 1 : 0), Put(d->offsetKind),
                    Put(d->offset1), Put(d->offset2);
        }
        Put(m.sect.size());
        for (const auto& [n, t] : m.sect) {
            Put(n), Put(t.kind), Put(t.code1), Put(t.code2);
            for (double v : t.dims) Put(v);
            for (double v : t.props) Put(v);
        }
        Put(m.cons.size());
        for (const auto& [n, c] : m.cons) {
            Put(n), Put(c.flags.GetLength());
            for (int k = 0; k < c.flags.GetLength(); ++k) Put(c.flags[k]);
        }
        Put(m.nspr.size());
        for (const auto& [n, q] : m.nspr) {
            Put(n), Put(q.mode), Put(q.kind), Put(q.stiffness);
            for (double v : q.stiffness6) Put(v);
        }
        Put(m.frls.size());
        for (const auto& [n, r] : m.frls) {
            Put(n), Put(r.group), Put(r.extra);
            for (int k = 0; k < 6; ++k) Put(r.flagsI[k]), Put(r.flagsJ[k]), Put(r.valuesI[k]), Put(r.valuesJ[k]);
        }
    }
    std::vector<uint64_t> words;

private:
    void Put(double v) {
        uint64_t w = 0;
        std::memcpy(&w, &v, sizeof w);
        words.push_back(w);
    }
    template <class Int>
    requires std::is_integral_v<Int>
    void Put(Int v) { words.push_back(static_cast<uint64_t>(v)); }
};

// Everything of an assembly but its loads and its beams.
void CopyStiffness(const Assembly& from, Assembly& to) {
    to.index = from.index;
    to.indexByNumber = from.indexByNumber;
    to.numbers = from.numbers;
    to.xyz = from.xyz;
    to.nNodes = from.nNodes;
    to.nDof = from.nDof;
    to.nEq = from.nEq;
    to.fixed = from.fixed;
    to.eq = from.eq;
    to.plates = from.plates;
    to.em = from.em;
    to.linearK = from.linearK;
    to.oneWay = from.oneWay;
    to.K = from.K;
    to.regEq = from.regEq;
    to.forceWeight = from.forceWeight;
}

}  // namespace

bool AssembleModelShared(Model& m, Assembly& a) {
    OrderingCache* cache = m.orderings.get();
    if (!cache || !cache->shareAssembly) return AssembleModel(m, a);
    StiffnessKey key(m);
    const std::shared_ptr<const OrderingCache::Assembled>& kept = cache->assembled;
    if (kept && kept->key == key.words) {
        // The beams are built again: they carry their span loads.
        CopyStiffness(kept->a, a);
        return BuildBeams(m, a) && AssembleLoads(m, a);
    }
    if (!AssembleModel(m, a)) return false;
    auto made = std::make_shared<OrderingCache::Assembled>();
    made->key = std::move(key.words);
    CopyStiffness(a, made->a);
    cache->assembled = std::move(made);
    return true;
}

bool AssembleLoads(Model& m, Assembly& a) {
    const std::map<UINT, int>& index = a.index;
    const std::vector<Beam>& beams = a.beams;
    const std::vector<Plate>& plates = a.plates;
    const int nDof = a.nDof;
    // Loads (global): the beams carry their span loads in their own end loads.
    VecX& F = a.F;
    F = VecX::Zero(nDof);
    for (const auto& [key, ld] : m.cnld) {
        int i = index.at(AdbKeyNumber(key));
        for (int c = 0; c < 6; ++c) F(6 * i + c) += ld.force[c];
    }
    // The plates come in the order of their numbers, as the elements do.
    std::vector<Vec3> pf;
    for (const auto& [key, pr] : m.pres) {
        const UINT number = AdbKeyNumber(key);
        auto found =
            std::lower_bound(plates.begin(), plates.end(), number, [](const Plate& p, UINT n) { return p.number < n; });
        if (found == plates.end() || found->number != number)
            return Fail(m, "pressure on element " + std::to_string(number) + ", which is no plate");
        const Plate& pl = *found;
        PlatePressure(pl, pr.pressure, DirectionVector(pr.direction, pl.R), pf);
        for (int i = 0; i < pl.nn; ++i) F.segment<3>(6 * pl.nodes[i]) += pf[i];
    }
    for (const auto& [k, bf] : m.bodf)
        for (const Plate& pl : plates) {
            double q = -bf.factor * pl.weight * pl.t, corner[4] = {q, q, q, q};
            PlatePressure(pl, corner, Vec3::UnitZ(), pf);
            for (int i = 0; i < pl.nn; ++i) F.segment<3>(6 * pl.nodes[i]) += pf[i];
        }
    for (const Beam& bm : beams) {
        Eigen::Matrix<double, 6, 6> T = Block6(bm.R);
        F.segment<6>(6 * bm.n1) += T.transpose() * bm.pc.head<6>();
        F.segment<6>(6 * bm.n2) += T.transpose() * bm.pc.tail<6>();
    }

    VecX& Fr = a.Fr;
    Fr.resize(a.nEq);
    for (int d = 0; d < nDof; ++d)
        if (a.eq[d] >= 0) Fr(a.eq[d]) = F(d);
    return true;
}

}  // namespace adb
