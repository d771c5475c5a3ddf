#include "host/adb/adb_cholesky.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include <Eigen/OrderingMethods>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The system BLAS and LAPACK (OpenBLAS, 32-bit integers) through their
// Fortran interface; the trailing lengths are those of the character
// arguments.
extern "C" {
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info, size_t);
void dtrsm_(const char* side, const char* uplo, const char* trans, const char* diag, const int* m, const int* n,
            const double* alpha, const double* a, const int* lda, double* b, const int* ldb, size_t, size_t, size_t,
            size_t);
void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
            const int* lda, const double* beta, double* c, const int* ldc, size_t, size_t);
void dgemv_(const char* trans, const int* m, const int* n, const double* alpha, const double* a, const int* lda,
            const double* x, const int* incx, const double* beta, double* y, const int* incy, size_t);
void dtrsv_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
            double* x, const int* incx, size_t, size_t, size_t);
void openblas_set_num_threads(int);
}

namespace adb {

namespace {

// The factorisation runs on the caller's thread: callers that work in
// parallel do so one model a thread, and OpenBLAS's threads would only
// contend with them. OPENBLAS_NUM_THREADS, when set, has the last word.
void SingleThreadedBlas() {
    static const bool once = [] {
        if (!std::getenv("OPENBLAS_NUM_THREADS")) openblas_set_num_threads(1);
        return true;
    }();
    (void)once;
}

// Fronts of fewer rows than this are factored and solved by Eigen's kernels:
// on them a library call costs more than it saves, and the small models
// (a few elements) keep the same round-off on every processor.
constexpr int kBlasFrontRows = 64;

// Partial factorisation of a front held as its pivot columns P (m x w,
// column-major: F11 over F21) and its trailing block U (r x r, r = m - w,
// lower triangle, F22): L11 L11' = F11, L21 = F21 L11^-T, and U becomes the
// update matrix F22 - L21 L21'. The front is assembled straight into the two
// blocks, the pivot columns where the factor keeps them: nothing is copied
// after. False when F11 is not positive definite.
bool FactorFront(double* P, int m, int w, double* U) {
    const int r = m - w;
    if (m < kBlasFrontRows) {
        Eigen::Map<Eigen::MatrixXd> f(P, m, w);
        Eigen::Ref<Eigen::MatrixXd> top = f.topRows(w);
        Eigen::LLT<Eigen::Ref<Eigen::MatrixXd>, Eigen::Lower> llt(top);
        if (llt.info() != Eigen::Success) return false;
        if (r == 0) return true;
        f.topRows(w).triangularView<Eigen::Lower>().transpose().solveInPlace<Eigen::OnTheRight>(f.bottomRows(r));
        Eigen::Map<Eigen::MatrixXd> u(U, r, r);
        u.selfadjointView<Eigen::Lower>().rankUpdate(f.bottomRows(r), -1.0);
        return true;
    }
    int info = 0;
    dpotrf_("L", &w, P, &m, &info, 1);
    if (info != 0) return false;
    if (r == 0) return true;
    const double one = 1.0, minusOne = -1.0;
    dtrsm_("R", "L", "T", "N", &r, &w, &one, P, &m, P + w, &m, 1, 1, 1, 1);
    dsyrk_("L", "N", &r, &w, &minusOne, P + w, &m, &one, U, &r, 1, 1);
    return true;
}

// y1 = L11^-1 y1 and t = L21 y1 for the pivots y1 of a supernode whose
// panel L (m x w) is L11 over L21.
void ForwardBlock(const double* L, int m, int w, double* y1, double* t) {
    const int r = m - w;
    if (m < kBlasFrontRows) {
        Eigen::Map<const Eigen::MatrixXd> l(L, m, w);
        Eigen::Map<Eigen::VectorXd> x(y1, w);
        l.topRows(w).triangularView<Eigen::Lower>().solveInPlace(x);
        if (r > 0) Eigen::Map<Eigen::VectorXd>(t, r).noalias() = l.bottomRows(r) * x;
        return;
    }
    const int inc = 1;
    const double one = 1.0, zero = 0.0;
    dtrsv_("L", "N", "N", &w, L, &m, y1, &inc, 1, 1, 1);
    if (r > 0) dgemv_("N", &r, &w, &one, L + w, &m, y1, &inc, &zero, t, &inc, 1);
}

// x1 = L11^-T (x1 - L21' z) for the pivots x1 of a supernode and the
// solution z at its other rows.
void BackwardBlock(const double* L, int m, int w, double* x1, const double* z) {
    const int r = m - w;
    if (m < kBlasFrontRows) {
        Eigen::Map<const Eigen::MatrixXd> l(L, m, w);
        Eigen::Map<Eigen::VectorXd> x(x1, w);
        if (r > 0) x.noalias() -= l.bottomRows(r).transpose() * Eigen::Map<const Eigen::VectorXd>(z, r);
        l.topRows(w).transpose().triangularView<Eigen::Upper>().solveInPlace(x);
        return;
    }
    const int inc = 1;
    const double one = 1.0, minusOne = -1.0;
    if (r > 0) dgemv_("T", &r, &w, &minusOne, L + w, &m, z, &inc, &one, x1, &inc, 1);
    dtrsv_("L", "T", "N", &w, L, &m, x1, &inc, 1, 1, 1);
}

// f += u over n entries (two at once where the processor has the
// registers: the same sums).
void AddTo(double* __restrict f, const double* __restrict u, int n) {
    int a = 0;
#if defined(__SSE2__)
    for (; a + 2 <= n; a += 2) _mm_storeu_pd(f + a, _mm_add_pd(_mm_loadu_pd(f + a), _mm_loadu_pd(u + a)));
#endif
    for (; a < n; ++a) f[a] += u[a];
}

using Sparse = Eigen::SparseMatrix<double>;
using Lists = std::vector<std::vector<int>>;

// Groups with compact numbers and their members in ascending column order.
struct GroupNumbering {
    int count = 0;
    std::vector<int> groupOf;      // group of each column
    std::vector<int> memberStart;  // count + 1 offsets into `members`
    std::vector<int> members;      // the columns, group by group
};

GroupNumbering NumberGroups(int n, const std::vector<int>& groups) {
    GroupNumbering g;
    g.groupOf.resize(n);
    if (static_cast<int>(groups.size()) == n && std::is_sorted(groups.begin(), groups.end())) {
        // Keys already in order (a node's freedoms one after the other): the
        // compact number is a running count, as the search below would give.
        int count = 0;
        for (int i = 0; i < n; ++i) g.groupOf[i] = i > 0 && groups[i] == groups[i - 1] ? count - 1 : count++;
        g.count = count;
    } else if (static_cast<int>(groups.size()) == n) {
        std::vector<int> keys(groups.begin(), groups.end());
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (int i = 0; i < n; ++i)
            g.groupOf[i] = static_cast<int>(std::lower_bound(keys.begin(), keys.end(), groups[i]) - keys.begin());
        g.count = static_cast<int>(keys.size());
    } else {
        for (int i = 0; i < n; ++i) g.groupOf[i] = i;
        g.count = n;
    }
    g.memberStart.assign(g.count + 1, 0);
    g.members.resize(n);
    for (int i = 0; i < n; ++i) ++g.memberStart[g.groupOf[i] + 1];
    for (int k = 0; k < g.count; ++k) g.memberStart[k + 1] += g.memberStart[k];
    std::vector<int> fill(g.memberStart.begin(), g.memberStart.end() - 1);
    for (int i = 0; i < n; ++i) g.members[fill[g.groupOf[i]]++] = i;
    return g;
}

// Lists of numbers stored one after the other: the neighbours of each
// group, the children of each node of a tree.
struct PackedLists {
    std::vector<int> start{0};  // the list of k is items[start[k] .. start[k + 1])
    std::vector<int> items;
    int Count() const { return static_cast<int>(start.size()) - 1; }
    std::span<const int> Of(int k) const {
        return {items.data() + start[k], static_cast<size_t>(start[k + 1] - start[k])};
    }
};

// Graph of the groups (both triangles, no duplicates, no self loops; each
// group's neighbours ascending).
PackedLists GroupGraph(const Sparse& A, const GroupNumbering& groups) {
    const int G = groups.count;
    const std::vector<int>& groupOf = groups.groupOf;
    // The groups met in each group's columns (the lower triangle's rows).
    std::vector<int> mark(G, -1), lowStart(G + 1, 0), low;
    low.reserve(static_cast<size_t>(G) * 8);
    for (int g = 0; g < G; ++g) {
        for (int q = groups.memberStart[g]; q < groups.memberStart[g + 1]; ++q)
            for (Sparse::InnerIterator it(A, groups.members[q]); it; ++it) {
                const int h = groupOf[it.row()];
                if (h != g && mark[h] != g) mark[h] = g, low.push_back(h);
            }
        lowStart[g + 1] = static_cast<int>(low.size());
    }
    // Both directions, then each list sorted and rid of the pairs met from
    // both ends.
    std::vector<int> start(G + 1, 0);
    for (int g = 0; g < G; ++g)
        for (int k = lowStart[g]; k < lowStart[g + 1]; ++k) ++start[g + 1], ++start[low[k] + 1];
    for (int g = 0; g < G; ++g) start[g + 1] += start[g];
    std::vector<int> both(static_cast<size_t>(start[G])), fill(start.begin(), start.end() - 1);
    for (int g = 0; g < G; ++g)
        for (int k = lowStart[g]; k < lowStart[g + 1]; ++k) both[fill[g]++] = low[k], both[fill[low[k]]++] = g;
    std::vector<int>().swap(low);
    PackedLists adj;
    adj.start.assign(G + 1, 0);
    adj.items.reserve(both.size());
    for (int g = 0; g < G; ++g) {
        const auto from = both.begin() + start[g], to = both.begin() + start[g + 1];
        std::sort(from, to);
        adj.items.insert(adj.items.end(), from, std::unique(from, to));
        adj.start[g + 1] = static_cast<int>(adj.items.size());
    }
    return adj;
}

// Fill-reducing order of the groups: perm[new] = old, inv[old] = new.
struct GroupOrder {
    std::vector<int> perm, inv;
};

GroupOrder OrderGroups(const PackedLists& adj) {
    const int G = adj.Count();
    // The pattern with its diagonal, rows ascending in each column (Eigen's
    // AMD takes a node without a diagonal entry for a dense one).
    Sparse Q(G, G);
    Q.resizeNonZeros(static_cast<Eigen::Index>(adj.items.size()) + G);
    int* outer = Q.outerIndexPtr();
    int* inner = Q.innerIndexPtr();
    double* values = Q.valuePtr();
    int k = 0;
    for (int g = 0; g < G; ++g) {
        outer[g] = k;
        bool diagonal = false;
        for (int h : adj.Of(g)) {
            if (!diagonal && h > g) inner[k++] = g, diagonal = true;
            inner[k++] = h;
        }
        if (!diagonal) inner[k++] = g;
    }
    outer[G] = k;
    std::fill(values, values + k, 1.0);
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> pinv;
    Eigen::AMDOrdering<int> amd;
    amd(Q, pinv);  // pinv: new -> old
    GroupOrder order{std::vector<int>(G), std::vector<int>(G)};
    for (int i = 0; i < G; ++i) order.perm[i] = pinv.indices()(i);
    for (int i = 0; i < G; ++i) order.inv[order.perm[i]] = i;
    return order;
}

// The columns of each group (new group numbering), consecutive in the new
// column order.
struct GroupColumns {
    std::vector<int> start;  // first column of each group, then n
    std::vector<int> size;   // columns of each group
};

GroupColumns PlaceGroups(const GroupNumbering& groups, const GroupOrder& order, std::vector<int>& perm) {
    const int G = groups.count;
    GroupColumns cols{std::vector<int>(G + 1, 0), std::vector<int>(G)};
    for (int J = 0, k = 0; J < G; ++J) {
        const int g = order.perm[J];
        cols.start[J] = k;
        cols.size[J] = groups.memberStart[g + 1] - groups.memberStart[g];
        for (int q = groups.memberStart[g]; q < groups.memberStart[g + 1]; ++q) perm[k++] = groups.members[q];
    }
    cols.start[G] = static_cast<int>(perm.size());
    return cols;
}

// Elimination tree (Liu) of the ordered group graph: the parent of each
// group, -1 for a root.
std::vector<int> EliminationTree(const PackedLists& adj, const GroupOrder& order) {
    const int G = adj.Count();
    std::vector<int> parent(G, -1), ancestor(G, -1);
    for (int k = 0; k < G; ++k)
        for (int h : adj.Of(order.perm[k])) {
            int j = order.inv[h];
            while (j != -1 && j < k) {
                int next = ancestor[j];
                ancestor[j] = k;
                if (next == -1) {
                    parent[j] = k;
                    break;
                }
                j = next;
            }
        }
    return parent;
}

// The children of each node, ascending.
PackedLists ChildrenOf(const std::vector<int>& parent) {
    const int G = static_cast<int>(parent.size());
    PackedLists children;
    children.start.assign(G + 1, 0);
    for (int j = 0; j < G; ++j)
        if (parent[j] >= 0) ++children.start[parent[j] + 1];
    for (int g = 0; g < G; ++g) children.start[g + 1] += children.start[g];
    children.items.resize(static_cast<size_t>(children.start[G]));
    std::vector<int> fill(children.start.begin(), children.start.end() - 1);
    for (int j = 0; j < G; ++j)
        if (parent[j] >= 0) children.items[fill[parent[j]]++] = j;
    return children;
}

// Rows of each column of the factor of the group graph, ascending: its own
// entries below the diagonal and those its children pass up.
Lists ColumnStructures(const PackedLists& adj, const GroupOrder& order, const PackedLists& childNodes) {
    const int G = adj.Count();
    Lists colRows(G);
    std::vector<int> mark(G, -1), r;  // r: the rows met, then kept at their size
    for (int j = 0; j < G; ++j) {
        r.clear();
        mark[j] = j;
        r.push_back(j);
        for (int h : adj.Of(order.perm[j])) {
            const int i = order.inv[h];
            if (i > j && mark[i] != j) mark[i] = j, r.push_back(i);
        }
        for (int c : childNodes.Of(j))
            for (int i : colRows[c])
                if (i > j && mark[i] != j) mark[i] = j, r.push_back(i);
        std::sort(r.begin(), r.end());
        colRows[j].assign(r.begin(), r.end());
    }
    return colRows;
}

// A supernode of groups.
struct NodeSuper {
    int first = 0, width = 0, parent = -1;
    std::vector<int> rows;  // groups, the pivots first
    int64_t pivotCols = 0, rowCols = 0;
};

// Fundamental supernodes of groups: j joins j - 1 when j - 1's parent is j,
// j has that one child and the structures nest. The column structures are
// taken over (emptied).
std::vector<NodeSuper> FundamentalSupernodes(const std::vector<int>& parent, const PackedLists& childNodes,
                                             Lists& colRows, const std::vector<int>& size) {
    const int G = static_cast<int>(parent.size());
    std::vector<int> superOf(G, -1);
    std::vector<NodeSuper> supers;
    supers.reserve(static_cast<size_t>(G));
    for (int j = 0; j < G; ++j) {
        const bool join = j > 0 && parent[j - 1] == j && childNodes.Of(j).size() == 1 &&
                          colRows[j - 1].size() == colRows[j].size() + 1;
        if (join) {
            supers.back().width++;
        } else {
            NodeSuper s;
            s.first = j;
            s.width = 1;
            supers.push_back(std::move(s));
        }
        superOf[j] = static_cast<int>(supers.size()) - 1;
    }
    for (NodeSuper& s : supers) {
        s.rows.swap(colRows[s.first]);
        const int last = s.first + s.width - 1;
        s.parent = parent[last] >= 0 ? superOf[parent[last]] : -1;
        for (int k = 0; k < s.width; ++k) s.pivotCols += size[s.first + k];
        for (int g : s.rows) s.rowCols += size[g];
    }
    Lists().swap(colRows);
    return supers;
}

// Whether the child `prev` joins its parent `cur`: when the pair is small and
// brings few explicit zeros, or brings almost none.
bool WorthMerging(const NodeSuper& prev, const NodeSuper& cur) {
    const double wC = static_cast<double>(prev.pivotCols), wP = static_cast<double>(cur.pivotCols);
    const double mC = static_cast<double>(prev.rowCols), mP = static_cast<double>(cur.rowCols);
    const double oldNnz = mC * wC + mP * wP, newNnz = (wC + mP) * (wC + wP);
    const double zeros = (newNnz - oldNnz) / newNnz;
    return (wC + wP <= 16 && zeros < 0.5) || zeros < 0.05;
}

// Relaxed amalgamation: a small supernode whose parent follows it directly
// joins the parent when few explicit zeros come with it, so that the dense
// kernels work on larger blocks. `newIndex` maps the old supernodes to the
// merged ones; the old ones are taken over (emptied).
std::vector<NodeSuper> Amalgamate(std::vector<NodeSuper>& supers, std::vector<int>& newIndex) {
    std::vector<NodeSuper> merged;
    newIndex.assign(supers.size(), -1);
    for (size_t k = 0; k < supers.size(); ++k) {
        NodeSuper& cur = supers[k];
        if (!merged.empty()) {
            NodeSuper& prev = merged.back();
            const size_t prevOld = k - 1;
            const bool adjacent = newIndex[prevOld] == static_cast<int>(merged.size()) - 1 &&
                                  supers[prevOld].parent == static_cast<int>(k) && prev.first + prev.width == cur.first;
            if (adjacent && WorthMerging(prev, cur)) {
                std::vector<int> rows(prev.rows.begin(), prev.rows.begin() + prev.width);
                rows.insert(rows.end(), cur.rows.begin(), cur.rows.end());
                prev.rows.swap(rows);
                prev.width += cur.width;
                prev.pivotCols += cur.pivotCols;
                prev.rowCols = prev.pivotCols - cur.pivotCols + cur.rowCols;
                prev.parent = cur.parent;
                newIndex[k] = static_cast<int>(merged.size()) - 1;
                std::vector<int>().swap(cur.rows);
                continue;
            }
        }
        merged.push_back(std::move(cur));
        newIndex[k] = static_cast<int>(merged.size()) - 1;
    }
    std::vector<NodeSuper>().swap(supers);
    return merged;
}

// The columns a supernode of groups stands for; its rows are released.
std::vector<int> ColumnRows(NodeSuper& ns, const GroupColumns& cols) {
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(ns.rowCols));
    for (int g : ns.rows)
        for (int c = cols.start[g]; c < cols.start[g] + cols.size[g]; ++c) rows.push_back(c);
    std::vector<int>().swap(ns.rows);
    return rows;
}

}  // namespace

bool SupernodalCholesky::Analyze(const Eigen::SparseMatrix<double>& A, const std::vector<int>& groups) {
    ResetAnalysis(static_cast<int>(A.rows()));
    if (n_ == 0) return true;
    if (!A.isCompressed()) return false;

    // The ordering and the symbolic analysis work on the graph of the groups.
    const GroupNumbering numbering = NumberGroups(n_, groups);
    PackedLists adj = GroupGraph(A, numbering);
    const GroupOrder order = OrderGroups(adj);
    const GroupColumns cols = PlaceGroups(numbering, order, perm_);
    for (int i = 0; i < n_; ++i) inv_[perm_[i]] = i;
    const std::vector<int> parent = EliminationTree(adj, order);
    const PackedLists childNodes = ChildrenOf(parent);
    Lists colRows = ColumnStructures(adj, order, childNodes);
    adj = PackedLists();
    std::vector<NodeSuper> fundamental = FundamentalSupernodes(parent, childNodes, colRows, cols.size);
    std::vector<int> newIndex;
    std::vector<NodeSuper> merged = Amalgamate(fundamental, newIndex);

    // Supernodes of columns: every group stands for its columns.
    supers_.resize(merged.size());
    for (size_t k = 0; k < merged.size(); ++k) {
        const NodeSuper& ns = merged[k];
        Super& s = supers_[k];
        s.first = cols.start[ns.first];
        s.width = static_cast<int>(ns.pivotCols);
        s.parent = ns.parent >= 0 ? newIndex[ns.parent] : -1;
        s.rows = ColumnRows(merged[k], cols);
    }
    CountFactor();
    LinkSupernodes();
    MapPattern(A);
    return true;
}

void SupernodalCholesky::ResetAnalysis(int n) {
    n_ = n;
    supers_.clear();
    children_.clear();
    factorNonZeros_ = 0;
    factorFlops_ = 0;
    maxFront_ = 0;
    factored_ = false;
    perm_.assign(n_, 0);
    inv_.assign(n_, 0);
    colStart_.assign(1, 0);
    rowIndex_.clear();
    valueMap_.clear();
    diagEntry_.clear();
    colSuper_.clear();
}

void SupernodalCholesky::CountFactor() {
    for (const Super& s : supers_) {
        const double m = static_cast<double>(s.rows.size()), w = s.width;
        factorNonZeros_ += static_cast<int64_t>(s.rows.size()) * s.width;
        factorFlops_ += w * (m * m - m * w + w * w / 3.0);
        maxFront_ = std::max<int64_t>(maxFront_, static_cast<int64_t>(s.rows.size()));
    }
}

// Supernodes are numbered by their first column, so every child comes before
// its parent: the natural order is a valid processing order.
void SupernodalCholesky::LinkSupernodes() {
    children_.assign(supers_.size(), {});
    for (size_t k = 0; k < supers_.size(); ++k)
        if (supers_[k].parent >= 0) children_[supers_[k].parent].push_back(static_cast<int>(k));
    colSuper_.assign(n_, 0);
    for (size_t k = 0; k < supers_.size(); ++k)
        for (int c = supers_[k].first; c < supers_[k].first + supers_[k].width; ++c) colSuper_[c] = static_cast<int>(k);
}

// Permuted lower pattern, remembering where each value comes from.
void SupernodalCholesky::MapPattern(const Eigen::SparseMatrix<double>& A) {
    colStart_.assign(n_ + 1, 0);
    for (int c = 0; c < n_; ++c)
        for (Sparse::InnerIterator it(A, c); it; ++it) ++colStart_[std::min(inv_[it.row()], inv_[c]) + 1];
    for (int c = 0; c < n_; ++c) colStart_[c + 1] += colStart_[c];
    rowIndex_.resize(static_cast<size_t>(colStart_[n_]));
    valueMap_.resize(static_cast<size_t>(colStart_[n_]));
    diagEntry_.assign(n_, -1);
    std::vector<int64_t> fill(colStart_.begin(), colStart_.end() - 1);
    const double* base = A.valuePtr();
    for (int c = 0; c < n_; ++c)
        for (Sparse::InnerIterator it(A, c); it; ++it) {
            const int i = inv_[it.row()], j = inv_[c];
            const int col = std::min(i, j);
            const int64_t p = fill[col]++;
            rowIndex_[p] = std::max(i, j);
            valueMap_[p] = static_cast<int32_t>(&it.value() - base);
            if (i == j) diagEntry_[col] = p;
        }
}

bool SupernodalCholesky::Factorize(const Eigen::SparseMatrix<double>& A) {
    factored_ = false;
    rankOneUpdates_ = 0;
    if (n_ == 0) return factored_ = true;
    SingleThreadedBlas();
    const double* av = A.valuePtr();
    std::vector<int> pos(n_, -1);
    std::vector<int> local(static_cast<size_t>(maxFront_));  // front row of each row of a child's update
    std::vector<int> runStart(static_cast<size_t>(maxFront_)), runEnd(static_cast<size_t>(maxFront_));
    // Update matrices live from their supernode until its parent takes them;
    // their upper triangles are never read, hence never filled.
    std::vector<std::unique_ptr<double[]>> updates(supers_.size());
    for (size_t s = 0; s < supers_.size(); ++s) {
        Super& S = supers_[s];
        const int m = static_cast<int>(S.rows.size()), w = S.width, r = m - w;
        for (int k = 0; k < m; ++k) pos[S.rows[k]] = k;
        // The front: its pivot columns in the panel, its trailing block in
        // the update matrix it leaves to its parent.
        S.panel.assign(static_cast<size_t>(m) * w, 0.0);
        double* P = S.panel.data();
        double* U = nullptr;
        if (r > 0) {
            updates[s] = std::make_unique_for_overwrite<double[]>(static_cast<size_t>(r) * r);
            U = updates[s].get();
            for (int j = 0; j < r; ++j)
                std::fill(U + static_cast<size_t>(j) * r + j, U + static_cast<size_t>(j + 1) * r, 0.0);
        }
        for (int c = S.first; c < S.first + w; ++c) {
            double* col = P + static_cast<size_t>(c - S.first) * m;
            for (int64_t p = colStart_[c]; p < colStart_[c + 1]; ++p) col[pos[rowIndex_[p]]] += av[valueMap_[p]];
        }
        // Extend-add of the children's update matrices.
        for (int c : children_[s]) {
            if (!updates[c]) continue;
            const Super& C = supers_[c];
            const int rc = static_cast<int>(C.rows.size()) - C.width;
            for (int a = 0; a < rc; ++a) local[a] = pos[C.rows[C.width + a]];
            // The child's rows fall on runs of consecutive front rows (the
            // freedoms of a node stay together): each run is added as one
            // contiguous stretch, the same sums as entry by entry. A column
            // and the rows below it lie in one block: the front rows rise
            // with the child's.
            int runs = 0;
            for (int a = 0; a < rc; ++a) {
                if (a == 0 || local[a] != local[a - 1] + 1) runStart[runs++] = a;
                runEnd[runs - 1] = a + 1;
            }
            const double* Uc = updates[c].get();
            for (int b = 0, q = 0; b < rc; ++b) {
                while (runEnd[q] <= b) ++q;
                const int fb = local[b], shift = fb < w ? 0 : w;
                double* Fb = fb < w ? P + static_cast<size_t>(fb) * m : U + static_cast<size_t>(fb - w) * r;
                const double* Ub = Uc + static_cast<size_t>(b) * rc;
                for (int t = q; t < runs; ++t) {
                    const int a0 = std::max(runStart[t], b), n = runEnd[t] - a0;
                    AddTo(Fb + (local[a0] - shift), Ub + a0, n);
                }
            }
            updates[c].reset();
        }
        if (!FactorFront(P, m, w, U)) return false;
    }
    diagFactored_.assign(n_, 0.0);
    for (int c = 0; c < n_; ++c)
        if (diagEntry_[c] >= 0) diagFactored_[c] = av[valueMap_[diagEntry_[c]]];
    return factored_ = true;
}

// An update or downdate walks its path with a few operations an entry and no
// dense kernel: measured on the plate models (3,500 freedoms, 2e7 operations a
// factorisation), one costs as much as a factorisation once its path holds
// some 1/12 of the factorisation's operations. A margin keeps the fresh
// factorisation where the two are close: it leaves the least round-off.
constexpr double kUpdateShare = 16.0;
// A factorisation this small takes a fraction of a millisecond: it is done
// afresh, as the downdates of a stiff model on soft springs lose the
// accuracy that the refinement needs.
constexpr double kUpdateLeastFlops = 1e6;

double SupernodalCholesky::Changes(const Eigen::SparseMatrix<double>& A, const std::vector<int>& changed, double limit,
                                   std::vector<std::pair<int, double>>& deltas) const {
    deltas.clear();
    const double* av = A.valuePtr();
    double cost = 0;
    std::vector<char> seen(n_, 0);
    for (int i : changed) {
        if (i < 0 || i >= n_) continue;
        const int c = inv_[i];
        if (seen[c] || diagEntry_[c] < 0) continue;
        seen[c] = 1;
        const double delta = av[valueMap_[diagEntry_[c]]] - diagFactored_[c];
        if (delta == 0) continue;
        deltas.emplace_back(c, delta);
        for (int col = c; col != -1;) {
            const Super& S = supers_[colSuper_[col]];
            const int jc = col - S.first, m = static_cast<int>(S.rows.size());
            cost += m - jc;
            col = jc + 1 < m ? S.rows[jc + 1] : -1;
        }
        if (cost > limit) break;
    }
    return cost;
}

bool SupernodalCholesky::Refactorize(const Eigen::SparseMatrix<double>& A, const std::vector<int>& changed) {
    if (!factored_) return Factorize(A);
    std::vector<std::pair<int, double>> deltas;
    if (factorFlops_ < kUpdateLeastFlops) return Factorize(A);
    const double limit = factorFlops_ / kUpdateShare;
    if (Changes(A, changed, limit, deltas) > limit) return Factorize(A);
    if (!UpdateDiagonal(deltas)) return Factorize(A);
    for (const auto& [c, delta] : deltas) diagFactored_[c] += delta;
    rankOneUpdates_ += static_cast<int64_t>(deltas.size());
    return true;
}

namespace {
// Rank-one changes brought in together by one walk up the tree: their
// vectors w, one a change, take this many values at most (an update walks
// the plate models' factors in a few tenths of a millisecond, so a handful
// of megabytes for the lot is plenty).
constexpr size_t kUpdateValues = size_t{1} << 18;

// The walk down a column of one change: L = L inv + gain w, then
// w = cc w - ss L, entry by entry (two entries at once where the processor
// has the registers: the same operations on each).
void Rotate(double* __restrict L, double* __restrict w, int len, double inv, double gain, double cc, double ss) {
    int k = 0;
#if defined(__SSE2__)
    const __m128d vInv = _mm_set1_pd(inv), vGain = _mm_set1_pd(gain), vCc = _mm_set1_pd(cc), vSs = _mm_set1_pd(ss);
    for (; k + 2 <= len; k += 2) {
        const __m128d l = _mm_loadu_pd(L + k), x = _mm_loadu_pd(w + k);
        const __m128d lNew = _mm_add_pd(_mm_mul_pd(l, vInv), _mm_mul_pd(vGain, x));
        _mm_storeu_pd(w + k, _mm_sub_pd(_mm_mul_pd(vCc, x), _mm_mul_pd(vSs, lNew)));
        _mm_storeu_pd(L + k, lNew);
    }
#endif
    for (; k < len; ++k) {
        const double lNew = L[k] * inv + gain * w[k];
        w[k] = cc * w[k] - ss * lNew;
        L[k] = lNew;
    }
}

}  // namespace

// L L' + delta e_c e_c' for each change in turn, in place. The changes walk
// their paths to the root together, supernode by supernode: at each column
// they are applied in their order and each change's columns in its path's
// order, so every entry sees the same operations in the same order as when
// the changes walk their paths one after the other; a supernode's front is
// read once for all of them, and each change's w is gathered into a dense
// vector along the front's rows so that the walk down a column is a dense
// loop. False (the factor then to be made afresh) when a downdate would
// leave the matrix indefinite.
bool SupernodalCholesky::UpdateDiagonal(const std::vector<std::pair<int, double>>& deltas) {
    if (deltas.empty()) return true;
    const size_t batch = std::clamp<size_t>(kUpdateValues / static_cast<size_t>(n_), 1, deltas.size());
    const auto nSupers = static_cast<int>(supers_.size());
    std::vector<double> wAll(static_cast<size_t>(n_) * batch);  // w of each change of the batch, by column
    std::vector<double> wFront(static_cast<size_t>(maxFront_) * batch);
    std::vector<double> sigma(batch);
    std::vector<int> at(batch);           // the column each change walks next
    std::vector<int> waiting(batch);      // changes waiting at one supernode, in their order
    std::vector<int> heads(nSupers, -1);  // first change waiting at each supernode
    std::vector<int> next(batch, -1);     // the next waiting at the same supernode
    std::vector<int> queue;               // supernodes with changes waiting (a min-heap)
    for (size_t first = 0; first < deltas.size(); first += batch) {
        const size_t count = std::min(batch, deltas.size() - first);
        // The first batch finds the vectors as they were made: all zero.
        if (first > 0) std::fill(wAll.begin(), wAll.end(), 0.0);
        auto wait = [&](int b, int col) {
            at[b] = col;
            const int sn = colSuper_[col];
            if (heads[sn] < 0) {
                queue.push_back(sn);
                std::push_heap(queue.begin(), queue.end(), std::greater<>());
            }
            next[b] = heads[sn];
            heads[sn] = b;
        };
        for (size_t b = 0; b < count; ++b) {
            const auto [c, delta] = deltas[first + b];
            sigma[b] = delta > 0 ? 1.0 : -1.0;
            wAll[b * static_cast<size_t>(n_) + static_cast<size_t>(c)] = std::sqrt(std::fabs(delta));
            wait(static_cast<int>(b), c);
        }
        while (!queue.empty()) {
            std::pop_heap(queue.begin(), queue.end(), std::greater<>());
            const int sn = queue.back();
            queue.pop_back();
            int nWaiting = 0;
            for (int b = heads[sn]; b >= 0; b = next[b]) waiting[nWaiting++] = b;
            heads[sn] = -1;
            std::sort(waiting.begin(), waiting.begin() + nWaiting);
            Super& S = supers_[sn];
            const int m = static_cast<int>(S.rows.size()), w = S.width;
            const int* rows = S.rows.data();
            int start = w;
            for (int q = 0; q < nWaiting; ++q) {
                const int b = waiting[q];
                const double* wb = wAll.data() + static_cast<size_t>(b) * n_;
                double* wl = wFront.data() + static_cast<size_t>(q) * m;
                for (int k = 0; k < m; ++k) wl[k] = wb[rows[k]];
                start = std::min(start, at[b] - S.first);
            }
            for (int jc = start; jc < w; ++jc) {
                double* P = S.panel.data() + static_cast<size_t>(jc) * m;
                const int len = m - jc - 1;
                for (int q = 0; q < nWaiting; ++q) {
                    const int b = waiting[q];
                    if (at[b] - S.first > jc) continue;
                    double* wl = wFront.data() + static_cast<size_t>(q) * m;
                    const double Ljj = P[jc], wj = wl[jc], sg = sigma[b];
                    const double r2 = Ljj * Ljj + sg * wj * wj;
                    if (!(r2 > 0) || !(Ljj > 0)) return false;
                    const double r = std::sqrt(r2), cc = r / Ljj, ss = wj / Ljj;
                    // Multiplications by the reciprocal in the walk: a
                    // division an entry would be most of its time.
                    const double inv = 1.0 / cc, gain = sg * ss * inv;
                    P[jc] = r;
                    Rotate(P + jc + 1, wl + jc + 1, len, inv, gain, cc, ss);
                }
            }
            // The changes go on from the supernode's first row below its
            // pivots, with w there and below handed back.
            for (int q = 0; q < nWaiting; ++q) {
                const int b = waiting[q];
                double* wb = wAll.data() + static_cast<size_t>(b) * n_;
                const double* wl = wFront.data() + static_cast<size_t>(q) * m;
                for (int k = w; k < m; ++k) wb[rows[k]] = wl[k];
                if (m > w) wait(b, rows[w]);
            }
        }
    }
    return true;
}

void SupernodalCholesky::SolvePermuted(double* y, double* tmp) const {
    for (const Super& S : supers_) {
        const int m = static_cast<int>(S.rows.size()), w = S.width, r = m - w;
        ForwardBlock(S.panel.data(), m, w, y + S.first, tmp);
        const int* below = S.rows.data() + w;
        for (int k = 0; k < r; ++k) y[below[k]] -= tmp[k];
    }
    for (auto it = supers_.rbegin(); it != supers_.rend(); ++it) {
        const Super& S = *it;
        const int m = static_cast<int>(S.rows.size()), w = S.width, r = m - w;
        const int* below = S.rows.data() + w;
        for (int k = 0; k < r; ++k) tmp[k] = y[below[k]];
        BackwardBlock(S.panel.data(), m, w, y + S.first, tmp);
    }
}

Eigen::VectorXd SupernodalCholesky::Solve(const Eigen::VectorXd& b) const {
    Eigen::VectorXd y(n_);
    for (int i = 0; i < n_; ++i) y(i) = b(perm_[i]);
    std::vector<double> tmp(static_cast<size_t>(std::max<int64_t>(maxFront_, 1)));
    SolvePermuted(y.data(), tmp.data());
    Eigen::VectorXd out(n_);
    for (int i = 0; i < n_; ++i) out(perm_[i]) = y(i);
    return out;
}

void SupernodalCholesky::SolveMapped(const double* rhs, const int* eqs, double* x, std::vector<double>& work) const {
    const auto n = static_cast<size_t>(n_);
    work.resize(n + static_cast<size_t>(std::max<int64_t>(maxFront_, 1)));
    double* y = work.data();
    for (size_t i = 0; i < n; ++i) y[i] = rhs[eqs[perm_[i]]];
    SolvePermuted(y, y + n);
    for (size_t i = 0; i < n; ++i) x[eqs[perm_[i]]] = y[i];
}

}  // namespace adb
