#pragma once
// Multifrontal supernodal Cholesky factorisation of a sparse symmetric
// positive definite matrix (lower triangle, column-major), with dense
// frontal matrices. Private to host/adb (exported for the benchmark only).
#include <cstdint>
#include <utility>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/Sparse>

#include "platform/host_export.h"

namespace adb {

class HOST_API SupernodalCholesky {
public:
    // Ordering (AMD) and symbolic factorisation of the pattern; the values
    // are not read. `groups` (optional, one entry a column) names the
    // columns that are ordered together, such as the freedoms of one node:
    // the ordering and the symbolic analysis then work on the much smaller
    // graph of the groups.
    bool Analyze(const Eigen::SparseMatrix<double>& lower, const std::vector<int>& groups = {});
    // Numeric factorisation of a matrix with the analysed pattern; false when
    // the matrix is not positive definite.
    bool Factorize(const Eigen::SparseMatrix<double>& lower);
    // Factorisation again after only the diagonal values of the given columns
    // (input numbering) changed: a few changes are brought in as rank-one
    // updates and downdates of the factor along their paths to the root of
    // the elimination tree, many by a fresh factorisation.
    bool Refactorize(const Eigen::SparseMatrix<double>& lower, const std::vector<int>& changedColumns);
    Eigen::VectorXd Solve(const Eigen::VectorXd& b) const;
    // x[eqs[i]] = (A^-1 b)(i) with b(i) = rhs[eqs[i]]: the solve of one
    // group of a larger system straight from and into the whole vectors,
    // the same operations as Solve. `work` is the caller's, kept across
    // solves so that none allocates.
    void SolveMapped(const double* rhs, const int* eqs, double* x, std::vector<double>& work) const;
    int64_t FactorNonZeros() const { return factorNonZeros_; }
    // The analysed order of the columns: Permutation()[new] = old.
    const std::vector<int>& Permutation() const { return perm_; }
    // Rank-one modifications applied since the last full factorisation.
    int64_t RankOneUpdates() const { return rankOneUpdates_; }

private:
    struct Super {
        int first = 0, width = 0;  // pivot columns (permuted numbering)
        std::vector<int> rows;     // front rows: the pivots first, then the rest, ascending
        int parent = -1;
        std::vector<double> panel;  // rows.size() x width, column-major: L11 over L21
    };
    int n_ = 0;
    std::vector<int> perm_;  // perm_[new] = old
    std::vector<int> inv_;   // inv_[old] = new
    // Permuted lower pattern: for each permuted column the front-local row
    // positions are found through `pos`, the values through `valueMap_`.
    std::vector<int64_t> colStart_;
    std::vector<int> rowIndex_;
    std::vector<int32_t> valueMap_;     // value index in the input for each permuted entry
    std::vector<int64_t> diagEntry_;    // permuted entry of each column's diagonal
    std::vector<double> diagFactored_;  // diagonal values the factor holds (permuted numbering)
    std::vector<Super> supers_;         // children before their parents
    std::vector<std::vector<int>> children_;
    std::vector<int> colSuper_;  // supernode of each permuted column
    int64_t factorNonZeros_ = 0;
    double factorFlops_ = 0;
    int64_t maxFront_ = 0;
    int64_t rankOneUpdates_ = 0;
    bool factored_ = false;
    // The triangular solves on y in the permuted numbering; tmp holds a
    // front's rows.
    void SolvePermuted(double* y, double* tmp) const;
    bool UpdateDiagonal(const std::vector<std::pair<int, double>>& deltas);
    // The columns (permuted numbering) whose diagonal differs from the
    // factor's, with the change, and the work of their paths to the root;
    // the count stops once the work passes `limit`.
    double Changes(const Eigen::SparseMatrix<double>& lower, const std::vector<int>& changed, double limit,
                   std::vector<std::pair<int, double>>& deltas) const;
    // Steps of the analysis.
    void ResetAnalysis(int n);
    void CountFactor();     // non-zeros, operations and largest front of the supernodes
    void LinkSupernodes();  // children and the supernode of each column
    void MapPattern(const Eigen::SparseMatrix<double>& lower);
};

}  // namespace adb
