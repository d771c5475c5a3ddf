// The supernodal Cholesky factorisation on its own: ordering of node groups,
// and refactorisation after diagonal changes (one-way springs coming and
// going) by rank-one updates and downdates, against a fresh factorisation.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "host/adb/adb_cholesky.h"

namespace {

// A plate-like matrix: an n x n grid of nodes with three freedoms each, every
// freedom coupled to every freedom of its own node and of the eight
// neighbouring nodes; diagonally dominant, so positive definite.
struct GridMatrix {
    int n, dof;
    Eigen::SparseMatrix<double> K;
    std::vector<int> nodeOf;
    explicit GridMatrix(int n_) : n(n_), dof(3 * n_ * n_) {
        std::vector<Eigen::Triplet<double>> t;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                for (int dj = -1; dj <= 1; ++dj)
                    for (int di = -1; di <= 1; ++di) {
                        const int i2 = i + di, j2 = j + dj;
                        if (i2 < 0 || j2 < 0 || i2 >= n || j2 >= n) continue;
                        const int a = j * n + i, b = j2 * n + i2;
                        for (int p = 0; p < 3; ++p)
                            for (int q = 0; q < 3; ++q) {
                                const int r = 3 * a + p, c = 3 * b + q;
                                if (r < c) continue;
                                const double v = r == c ? 40.0 : -0.3 - 0.01 * ((r * 7 + c * 3) % 5);
                                t.emplace_back(r, c, v);
                            }
                    }
        K.resize(dof, dof);
        K.setFromTriplets(t.begin(), t.end());
        K.makeCompressed();
        for (int d = 0; d < dof; ++d) nodeOf.push_back(d / 3);
    }
    double& Diag(int d) { return K.coeffRef(d, d); }
};

Eigen::VectorXd Rhs(int dof) {
    Eigen::VectorXd b(dof);
    for (int i = 0; i < dof; ++i) b(i) = 1.0 + 0.1 * (i % 7);
    return b;
}

TEST(AdbCholesky, NodeGroupsFactorAsTheFreedomGraphDoes) {
    GridMatrix g(12);
    // The nodes' numbers in the freedoms' order, and the same groups under
    // numbers that fall as the freedoms rise (taken apart by a search, not
    // by counting).
    std::vector<int> falling(g.nodeOf.size());
    for (size_t d = 0; d < falling.size(); ++d) falling[d] = 5000 - 7 * g.nodeOf[d];
    adb::SupernodalCholesky byFreedom;
    ASSERT_TRUE(byFreedom.Analyze(g.K));
    ASSERT_TRUE(byFreedom.Factorize(g.K));
    const Eigen::VectorXd b = Rhs(g.dof);
    const Eigen::VectorXd xFreedom = byFreedom.Solve(b);
    for (const std::vector<int>* groups : {&g.nodeOf, &falling}) {
        adb::SupernodalCholesky byNode;
        ASSERT_TRUE(byNode.Analyze(g.K, *groups));
        ASSERT_TRUE(byNode.Factorize(g.K));
        const Eigen::VectorXd x = byNode.Solve(b);
        EXPECT_LT((b - g.K.selfadjointView<Eigen::Lower>() * x).norm(), 1e-12 * b.norm());
        EXPECT_LT((x - xFreedom).norm(), 1e-12 * x.norm());
        // The freedoms of a node are indistinguishable: ordering their groups
        // loses no sparsity against ordering the freedoms one by one.
        EXPECT_LE(byNode.FactorNonZeros(), byFreedom.FactorNonZeros() * 11 / 10);
        // A node's freedoms stay together in the order.
        const std::vector<int>& perm = byNode.Permutation();
        for (size_t k = 0; k + 1 < perm.size(); k += 3) EXPECT_EQ(g.nodeOf[perm[k]], g.nodeOf[perm[k + 2]]) << k;
    }
}

// A group of a larger system solved straight from and into the whole
// vectors: the group's entries get the bits of the solve of the gathered
// right-hand side, and the entries of the other groups are left as they were.
TEST(AdbCholesky, GroupSolveOnTheWholeVectorsMatchesTheGatheredSolve) {
    GridMatrix g(12);
    adb::SupernodalCholesky chol;
    ASSERT_TRUE(chol.Analyze(g.K, g.nodeOf));
    ASSERT_TRUE(chol.Factorize(g.K));
    // The group's freedoms at the odd places of a vector twice its size,
    // taken in falling order.
    std::vector<int> eqs(static_cast<size_t>(g.dof));
    for (int i = 0; i < g.dof; ++i) eqs[static_cast<size_t>(i)] = 2 * (g.dof - 1 - i) + 1;
    const Eigen::VectorXd b = Rhs(g.dof);
    Eigen::VectorXd whole = Eigen::VectorXd::Constant(2 * g.dof, -7.0);
    for (int i = 0; i < g.dof; ++i) whole(eqs[static_cast<size_t>(i)]) = b(i);
    const Eigen::VectorXd expected = chol.Solve(b);
    std::vector<double> work;
    for (int round = 0; round < 2; ++round) {  // the second on the kept room
        Eigen::VectorXd x = Eigen::VectorXd::Constant(2 * g.dof, 3.5);
        chol.SolveMapped(whole.data(), eqs.data(), x.data(), work);
        for (int i = 0; i < g.dof; ++i) ASSERT_EQ(x(eqs[static_cast<size_t>(i)]), expected(i)) << i;
        for (int k = 0; k < 2 * g.dof; k += 2) ASSERT_EQ(x(k), 3.5) << k;
    }
}

// Springs added and taken away at a few freedoms (the one-way springs of an
// active-set step): the refactored solution is that of a fresh
// factorisation, through rank-one changes where they are few.
TEST(AdbCholesky, RefactorisationAfterDiagonalChangesMatchesAFreshOne) {
    GridMatrix g(16);
    adb::SupernodalCholesky chol;
    ASSERT_TRUE(chol.Analyze(g.K, g.nodeOf));
    ASSERT_TRUE(chol.Factorize(g.K));
    const Eigen::VectorXd b = Rhs(g.dof);
    struct Step {
        std::vector<int> dofs;
        double delta;
    };
    const Step steps[] = {{{2, 50, 301}, +25.0}, {{50}, -25.0}, {{7, 8, 9, 400, 767}, +3.0}, {{2, 301, 7}, -20.0}};
    for (const Step& s : steps) {
        for (int d : s.dofs) g.Diag(d) += s.delta;
        ASSERT_TRUE(chol.Refactorize(g.K, s.dofs));
        adb::SupernodalCholesky fresh;
        ASSERT_TRUE(fresh.Analyze(g.K, g.nodeOf));
        ASSERT_TRUE(fresh.Factorize(g.K));
        const Eigen::VectorXd x = chol.Solve(b);
        EXPECT_LT((x - fresh.Solve(b)).norm(), 1e-11 * x.norm());
        EXPECT_LT((b - g.K.selfadjointView<Eigen::Lower>() * x).norm(), 1e-11 * b.norm());
    }
    EXPECT_GT(chol.RankOneUpdates(), 0);
    // Every diagonal changed at once: a fresh factorisation is the quicker.
    std::vector<int> all(g.dof);
    for (int d = 0; d < g.dof; ++d) all[d] = d, g.Diag(d) += 1.0;
    ASSERT_TRUE(chol.Refactorize(g.K, all));
    EXPECT_EQ(chol.RankOneUpdates(), 0);
    const Eigen::VectorXd x = chol.Solve(b);
    EXPECT_LT((b - g.K.selfadjointView<Eigen::Lower>() * x).norm(), 1e-11 * b.norm());
}

// Changes brought in together walk the tree in one pass: every entry of the
// factor sees the same operations in the same order as when the changes come
// one by one, so the solutions agree to the last bit.
TEST(AdbCholesky, ChangesTogetherFactorAsChangesOneByOne) {
    GridMatrix g(16);
    adb::SupernodalCholesky together, oneByOne;
    ASSERT_TRUE(together.Analyze(g.K, g.nodeOf));
    ASSERT_TRUE(together.Factorize(g.K));
    oneByOne = together;
    // Updates and downdates whose paths meet at different heights.
    const std::vector<std::pair<int, double>> changes = {{5, 12.0}, {700, -8.0}, {6, 3.5}, {380, 20.0}, {381, -9.0}};
    std::vector<int> dofs;
    for (const auto& [d, delta] : changes) {
        g.Diag(d) += delta;
        dofs.push_back(d);
        ASSERT_TRUE(oneByOne.Refactorize(g.K, {d}));
    }
    ASSERT_TRUE(together.Refactorize(g.K, dofs));
    EXPECT_EQ(together.RankOneUpdates(), static_cast<int64_t>(changes.size()));
    const Eigen::VectorXd b = Rhs(g.dof);
    const Eigen::VectorXd x = together.Solve(b), y = oneByOne.Solve(b);
    for (int i = 0; i < g.dof; ++i) ASSERT_EQ(x(i), y(i)) << i;
    EXPECT_LT((b - g.K.selfadjointView<Eigen::Lower>() * x).norm(), 1e-11 * b.norm());
}

// A downdate that leaves the matrix indefinite is refused, not factored:
// on a factorisation done afresh (small) and on one updated in place, where
// the refusal comes in the middle of the walk.
TEST(AdbCholesky, DowndateToAnIndefiniteMatrixFails) {
    for (int n : {6, 16}) {
        SCOPED_TRACE(n);
        GridMatrix g(n);
        adb::SupernodalCholesky chol;
        ASSERT_TRUE(chol.Analyze(g.K, g.nodeOf));
        ASSERT_TRUE(chol.Factorize(g.K));
        g.Diag(3) += 1.0;
        g.Diag(10) -= 100.0;
        EXPECT_FALSE(chol.Refactorize(g.K, {3, 10}));
    }
}

}  // namespace
