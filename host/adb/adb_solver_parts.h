#pragma once
// Pieces of the linear static solver shared by its files: the beam and plate
// elements, the assembled system, the one-way-spring iteration and the result
// recovery. Private to host/adb; conventions in docs/local-analysis.md.
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/adb/adb_cholesky.h"
#include "host/adb/adb_model.h"
#include "platform/host_export.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <numbers>

namespace adb {

using Vec3 = Eigen::Vector3d;
using Mat3 = Eigen::Matrix3d;
using Vec6 = Eigen::Matrix<double, 6, 1>;
using Mat6 = Eigen::Matrix<double, 6, 6>;
using Vec12 = Eigen::Matrix<double, 12, 1>;
using Mat12 = Eigen::Matrix<double, 12, 12>;
using Mat24 = Eigen::Matrix<double, 24, 24>;
using MatX = Eigen::MatrixXd;
using VecX = Eigen::VectorXd;

constexpr double kPi = std::numbers::pi;
constexpr double kRegularisation = 1e-10;       // of a freedom's own stiffness
constexpr double kRegularisationFloor = 1e-13;  // least share of a freedom's own stiffness
constexpr double kSupportShare = 1e-9;          // most share of the mean spring stiffness a node
constexpr double kMechanismResidual = 1e-6;     // share of the load left unbalanced that marks a mechanism
constexpr int kMaxRefinements = 50;             // passes of iterative refinement at most
constexpr double kDrilling = 1e-4;              // drilling penalty, share of G t

inline Vec3 Pos(const T_NODED_D& n) { return Vec3(n.x, n.y, n.z); }

inline bool Fail(Model& m, const std::string& text) {
    m.error = text;
    return false;
}

struct Material {
    double E = 0, nu = 0, G = 0, weight = 0;
};

bool GetMaterial(Model& m, int32_t number, Material& out);

// Element axes as rows x, y, z. Beams: x along the member; z in the vertical
// plane through x, pointing up; for a vertical member y is global Y.
Mat3 BeamAxes(const Vec3& a, const Vec3& b);

// Plates: x along the first edge, z by the node order (right hand).
bool PlateAxes(const Vec3* p, int n, Mat3& r);

// ---- beam loads between the nodes (element axes, lengths in mm) -------------------
struct PointLoad {
    double s;
    Vec6 v;  // force, moment
};
struct LineLoad {
    double s0, s1;
    Vec6 q0, q1;  // per unit length
};
struct SpanLoads {
    std::vector<PointLoad> points;
    std::vector<LineLoad> lines;
    bool Empty() const { return points.empty() && lines.empty(); }
};

// ex x F for ex = (1, 0, 0).
inline Vec3 ExCross(const Vec3& f) { return Vec3(0, -f.z(), f.y()); }

// Resultant about the point x of the loads on [a, b]; point loads at the ends
// count when the flag says so.
Vec6 Resultant(const SpanLoads& loads, double a, double b, double x, bool withA, bool withB, double tol);

struct Beam {
    UINT number = 0;
    int n1 = 0, n2 = 0;
    Mat3 R;
    double L = 0;
    Mat12 K;  // fixed ends, element axes
    Vec12 p;  // equivalent loads of the span loads, fixed ends
    SpanLoads loads;
    // End releases condensed out.
    std::vector<int> released;  // element freedoms 0..11 held by a spring to their node
    MatX A;                     // (12 + r) square
    VecX b;
    MatX Apinv;  // pseudo-inverse of the internal block
    Mat12 Kc;
    Vec12 pc;
};

bool BuildBeam(Model& m, UINT number, const T_ELEMD_D& e, const std::vector<Vec3>& xyz,
               const std::map<UINT, int>& index, Beam& bm);
// Element freedoms at the ends (the internal ones of released ends solved back).
Vec12 BeamEndDisplacements(const Beam& bm, const Vec12& un);
// Span loads of a beam from its load records.
bool CollectBeamLoads(Model& m, UINT number, Beam& bm);

// ---- shells ------------------------------------------------------------------------------
struct Plate {
    UINT number = 0;
    int nn = 0;
    int nodes[4] = {};
    Mat3 R;
    double x[4] = {}, y[4] = {};
    double E = 0, nu = 0, G = 0, t = 0, weight = 0;
    // Incompatible membrane modes from the corners' membrane freedoms u, v
    // (quads; the other freedoms do not enter them).
    Eigen::Matrix<double, 4, 8> Ginc;
};

// Stiffness of plates already built, keyed on the exact bit patterns of
// everything the stiffness depends on (local corner coordinates, material,
// thickness): a regular mesh repeats the same element many times, and an
// exact key keeps the result bit for bit that of a fresh build.
struct PlateStiffnessCache {
    // A regular mesh repeats a few shapes, met early; a free mesh repeats
    // none, and a cache of all its elements would double the memory of the
    // assembly. Shapes beyond this many are built each time.
    static constexpr size_t kMaxEntries = 64;
    using Key = std::array<uint64_t, 13>;
    struct Entry {
        Mat24 K;
        Eigen::Matrix<double, 4, 8> Ginc;
    };
    std::map<Key, Entry> entries;
    static Key MakeKey(const Plate& pl) {
        Key k{};
        k[0] = static_cast<uint64_t>(pl.nn);
        const double v[12] = {pl.x[0], pl.x[1], pl.x[2], pl.x[3], pl.y[0], pl.y[1],
                              pl.y[2], pl.y[3], pl.E,    pl.nu,   pl.G,    pl.t};
        std::memcpy(&k[1], v, sizeof v);
        return k;
    }
};

struct Assembly;
// The plate and its stiffness in its own axes (the leading 6 nn square of
// `K`, node-wise u v w rx ry rz).
bool BuildPlate(Model& m, UINT number, const T_ELEMD_D& e, const Assembly& a, Plate& pl, Mat24& K,
                PlateStiffnessCache& cache);
// Resultants at the corners (then the centre) in the plate axes, from the
// element's 6 nn freedoms `ul` in its axes; with `cornerForcesOnly` the
// membrane forces and moments at the corners alone. No principal values.
void PlateForces(const Plate& pl, const double* ul, PlateResult& out, bool cornerForcesOnly);
// Plate `number` of the solution; null when it has none.
const Plate* FindPlate(const Results& r, UINT number);
// The forces of a plate of the solution, from its corner displacements in
// the results (as PlateForces).
void RecoverPlateForces(const Results& r, const Plate& pl, PlateResult& out, bool cornerForcesOnly);

// Consistent nodal forces of a corner-pressure field (global), per unit
// pressure direction `dir` (global unit vector).
void PlatePressure(const Plate& pl, const double* corner, const Vec3& dir, std::vector<Vec3>& f);

Eigen::Matrix<double, 6, 6> Block6(const Mat3& R);
// T' K T for the block-diagonal rotation T of the element's axes, done 3 x 3
// block by block in place on the leading n square; exact zeros stay zeros.
void RotateToGlobal(Mat12& K, const Mat3& R);
void RotateToGlobal(Mat24& K, int n, const Mat3& R);
Vec3 DirectionVector(int code, const Mat3& R);

// ---- the assembled system ------------------------------------------------------------
// An element's freedoms and, for the reactions, the rows of its global
// matrix at its restrained freedoms (`rows`: their places among `dofs`).
struct ElemMatrix {
    std::vector<int> dofs;
    std::vector<int> rows;
    MatX K;  // rows.size() x dofs.size(), global axes
};

struct OneWay {
    UINT node;
    int dof;
    double k;
    bool compression;
};

// The model in freedoms: six a node, restrained ones without an equation.
struct Assembly {
    std::map<UINT, int> index;  // node number -> node index
    // The same by number while the numbers are dense enough (-1: none).
    std::vector<int> indexByNumber;
    int NodeIndex(UINT number) const {
        if (number < indexByNumber.size() && indexByNumber[number] >= 0) return indexByNumber[number];
        return index.at(number);
    }
    std::vector<UINT> numbers;  // node index -> node number
    std::vector<Vec3> xyz;
    int nNodes = 0, nDof = 0, nEq = 0;
    std::vector<char> fixed;  // per freedom
    std::vector<int> eq;      // equation of each freedom, -1 when restrained
    std::vector<Beam> beams;
    std::vector<Plate> plates;
    std::vector<ElemMatrix> em;  // the elements with restrained freedoms
    VecX F;                      // loads per freedom
    VecX linearK;                // linear springs per freedom
    std::vector<OneWay> oneWay;
    // Lower triangle of the free freedoms' stiffness with the linear springs
    // and the regularisation, without the one-way springs (handed over to
    // the solver's groups once they are built).
    Eigen::SparseMatrix<double> K;
    VecX Fr;     // loads per equation
    VecX regEq;  // regularisation per equation
    // Weights that make a residual a force: 1 for a force, 1 / the model's
    // extent for a moment.
    VecX forceWeight;
};

// Elements, loads, springs and the stiffness of the free freedoms (exported
// for the benchmark only).
HOST_API bool AssembleModel(Model& m, Assembly& a);
// The same, taking the stiffness of the model before from the shared
// cache when its stiffness records are the same (and keeping this one's
// there when not).
bool AssembleModelShared(Model& m, Assembly& a);
// The load vectors (per freedom and per equation) of the model's nodal
// loads, pressures and body forces and of the beams' span loads.
bool AssembleLoads(Model& m, Assembly& a);

// One group of freedoms the stiffness couples, factored on its own.
// The group's stiffness stays for the residuals of later load sets; a group
// that carried no load is kept unfactored until a load set reaches it.
struct FactoredGroup {
    std::vector<int> eqs;  // the group's equations
    SupernodalCholesky chol;
    bool factored = true;
    Eigen::SparseMatrix<double> K;  // lower triangle, the group's numbering
    std::vector<int> nodeOf;        // an unfactored group's ordering groups
};

// A solved model without one-way springs, kept while only its pressures and
// nodal loads change: another load set is then solved on the same factors.
struct FactoredModel {
    Assembly a;
    std::vector<FactoredGroup> groups;
};

// Analyses of the stiffness patterns met before, each with the ordering
// groups it was made for. A check meets a pattern or two a mesh (the
// membrane and the bending freedoms of a flat plate), and a design a few
// meshes: the oldest is let go beyond a few.
struct OrderingCache {
    static constexpr size_t kMaxEntries = 4;
    struct Entry {
        Eigen::Index n = 0;
        std::vector<int> outer, inner, groups;
        SupernodalCholesky analysis;  // analysed, not factored
    };
    std::deque<Entry> entries;
    // The stiffness assembled for an earlier model, with what it was made
    // from, when the models share it: a check's cases differ in their loads
    // alone, and a model whose stiffness records equal the earlier one's
    // takes its stiffness and builds only its loads (and its beams, which
    // carry their span loads), bit for bit what its own assembly gives.
    bool shareAssembly = false;
    struct Assembled {
        std::vector<uint64_t> key;
        Assembly a;  // without loads
    };
    std::shared_ptr<const Assembled> assembled;
    // The analysis of exactly this pattern and these groups into `out`;
    // false when none was kept.
    bool Find(const Eigen::SparseMatrix<double>& lower, const std::vector<int>& groups, SupernodalCholesky& out) const;
    void Add(const Eigen::SparseMatrix<double>& lower, const std::vector<int>& groups,
             const SupernodalCholesky& analysis);
};

// Displacements of the free freedoms with the one-way springs settled
// (`active`: the springs that bear), refined against the stiffness without
// the regularisation. Without one-way springs the factored groups are handed
// to `keep` when it is given.
bool SolveWithOneWaySprings(Model& m, Assembly& a, VecX& u, std::vector<char>& active,
                            std::vector<FactoredGroup>* keep = nullptr);
// The displacements under the assembly's present loads on the kept factors,
// refined in the same way.
bool SolveOnFactors(Model& m, FactoredModel& f, VecX& u);
// Reactions, displacements and beam forces into m.results, and the plates
// their forces are recovered from (`plates`: the assembly's, handed over
// or shared with it, no copy).
void RecoverResults(Model& m, const Assembly& a, const VecX& u, const std::vector<char>& active,
                    std::shared_ptr<const std::vector<Plate>> plates);
// The plates of a factored model, shared with it.
inline std::shared_ptr<const std::vector<Plate>> PlatesOf(const std::shared_ptr<FactoredModel>& f) {
    return {f, &f->a.plates};
}

}  // namespace adb
