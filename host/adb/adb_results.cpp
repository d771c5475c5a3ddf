// Result recovery: reactions, displacements, beam internal forces and plate
// resultants from the solved displacements; the post-processor's geometry.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "host/adb/adb_doc.h"
#include "host/adb/adb_solver_parts.h"

namespace adb {

namespace {

// Results are found by number: elements come in the order of their numbers
// from the model's table, and are put in it here should they not.
template <class V>
void SortByNumber(NumberedValues<V>& t) {
    if (std::is_sorted(t.numbers.begin(), t.numbers.end())) return;
    std::vector<size_t> order(t.numbers.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return t.numbers[x] < t.numbers[y]; });
    NumberedValues<V> s;
    s.numbers.reserve(order.size());
    s.values.reserve(order.size());
    for (size_t i : order) {
        s.numbers.push_back(t.numbers[i]);
        s.values.push_back(t.values[i]);
    }
    t = std::move(s);
}

}  // namespace

void RecoverResults(Model& m, const Assembly& a, const VecX& u, const std::vector<char>& active,
                    std::shared_ptr<const std::vector<Plate>> plates) {
    const int nNodes = a.nNodes, nDof = a.nDof;
    const std::vector<int>& eq = a.eq;
    const std::vector<char>& fixed = a.fixed;
    const std::vector<UINT>& numbers = a.numbers;
    const std::map<UINT, int>& index = a.index;
    const VecX& F = a.F;
    const VecX& linearK = a.linearK;
    const std::vector<OneWay>& oneWay = a.oneWay;
    Results& res = m.results;
    VecX U = VecX::Zero(nDof);
    for (int d = 0; d < nDof; ++d)
        if (eq[d] >= 0) U(d) = u(eq[d]);

    // Reactions: element forces minus loads at each freedom.
    VecX Rf = -F;
    for (const ElemMatrix& e : a.em) {
        if (e.rows.empty()) continue;
        VecX ue(e.dofs.size());
        for (size_t a = 0; a < e.dofs.size(); ++a) ue(a) = U(e.dofs[a]);
        VecX fe = e.K * ue;
        for (size_t k = 0; k < e.rows.size(); ++k) Rf(e.dofs[e.rows[k]]) += fe(k);
    }
    std::vector<char> supported(static_cast<size_t>(nNodes), 0);
    if (m.hasStyp && m.styp.type == 1) supported.assign(supported.size(), 1);
    for (const auto& kv : m.cons) supported[index.at(AdbKeyNumber(kv.first))] = 1;
    for (const auto& kv : m.nspr) supported[index.at(AdbKeyNumber(kv.first))] = 1;
    // Place of each supported node's reaction.
    std::vector<int> slot(static_cast<size_t>(nNodes), -1);
    res.reaction.Clear();
    for (int i = 0; i < nNodes; ++i) {
        if (!supported[i]) continue;
        std::array<double, 6> r{};
        for (int c = 0; c < 6; ++c) {
            int d = 6 * i + c;
            if (fixed[d]) r[c] = Rf(d);
            else r[c] = -linearK(d) * U(d);
        }
        slot[i] = static_cast<int>(res.reaction.numbers.size());
        res.reaction.numbers.push_back(numbers[i]);
        res.reaction.values.push_back(r);
    }
    // A one-way spring's node has a spring record, so a reaction.
    for (size_t s = 0; s < oneWay.size(); ++s)
        if (active[s] && !fixed[oneWay[s].dof] && slot[oneWay[s].dof / 6] >= 0)
            res.reaction.values[slot[oneWay[s].dof / 6]][2] += -oneWay[s].k * U(oneWay[s].dof);

    // Node indices ascend with the numbers: a plate's node index is its
    // node's place here.
    res.displacement.numbers = numbers;
    res.displacement.values.resize(static_cast<size_t>(nNodes));
    for (int i = 0; i < nNodes; ++i)
        for (int c = 0; c < 6; ++c) res.displacement.values[i][c] = U(6 * i + c);

    // Beam forces at the ends of the four result blocks: the resultant of the
    // forces on [0, x] about the section, signed as docs/local-analysis.md says.
    res.beam.Clear();
    res.beam.numbers.reserve(a.beams.size());
    res.beam.values.reserve(a.beams.size());
    for (const Beam& bm : a.beams) {
        Eigen::Matrix<double, 6, 6> T = Block6(bm.R);
        Vec12 un;
        un.head<6>() = T * U.segment<6>(6 * bm.n1);
        un.tail<6>() = T * U.segment<6>(6 * bm.n2);
        Vec12 ue = BeamEndDisplacements(bm, un);
        Vec12 f = bm.K * ue - bm.p;
        const double tol = 1e-9 * bm.L;
        std::array<double, 48> out{};
        for (int q = 0; q < 4; ++q)
            for (int side = 0; side < 2; ++side) {
                double x = bm.L * ((q + side) / 4.0);
                bool start = side == 0;
                Vec6 R6;
                R6.head<3>() = f.head<3>();
                R6.tail<3>() = f.segment<3>(3) - x * ExCross(f.head<3>());
                R6 += Resultant(bm.loads, 0, x, x, true, start, tol);
                const double sign[6] = {-1, 1, 1, -1, 1, -1};
                for (int c = 0; c < 6; ++c) out[q * 12 + side * 6 + c] = sign[c] * R6(c);
            }
        res.beam.numbers.push_back(bm.number);
        res.beam.values.push_back(out);
    }
    SortByNumber(res.beam);
    // The assembly builds its plates in the order of their numbers; should
    // it not, the results take them sorted.
    auto byNumber = [](const Plate& x, const Plate& y) { return x.number < y.number; };
    if (plates && !std::is_sorted(plates->begin(), plates->end(), byNumber)) {
        auto sorted = std::make_shared<std::vector<Plate>>(*plates);
        std::sort(sorted->begin(), sorted->end(), byNumber);
        plates = std::move(sorted);
    }
    res.plates = std::move(plates);
    res.solved = true;
}

const Plate* FindPlate(const Results& r, UINT number) {
    if (!r.plates || r.plates->empty()) return nullptr;
    const std::vector<Plate>& plates = *r.plates;
    // Numbers are mostly consecutive: the place the first number gives is
    // tried before the search.
    const size_t guess = number >= plates.front().number ? number - plates.front().number : plates.size();
    if (guess < plates.size() && plates[guess].number == number) return &plates[guess];
    auto it =
        std::lower_bound(plates.begin(), plates.end(), number, [](const Plate& p, UINT n) { return p.number < n; });
    return it == plates.end() || it->number != number ? nullptr : &*it;
}

void RecoverPlateForces(const Results& r, const Plate& pl, PlateResult& out, bool cornerForcesOnly) {
    const Eigen::Matrix<double, 6, 6> T = Block6(pl.R);
    double ul[24];
    for (int i = 0; i < pl.nn; ++i)
        Eigen::Map<Vec6>(ul + 6 * i) = T * Eigen::Map<const Vec6>(r.displacement.values[pl.nodes[i]].data());
    PlateForces(pl, ul, out, cornerForcesOnly);
}

}  // namespace adb

// ---- post-processor geometry --------------------------------------------------------
bool CPostCtrlD::calcPlaneLocalVector(UINT element, double axes[3][3]) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) axes[r][c] = r == c ? 1.0 : 0.0;
    auto it = model_->elem.find(element);
    if (it == model_->elem.end() || it->second.type != kAdbElemPlate) return false;
    const T_ELEMD_D& e = it->second;
    int nn = e.nodes[3] == 0 ? 3 : 4;
    adb::Vec3 p[4];
    for (int i = 0; i < nn; ++i) {
        auto n = model_->node.find(e.nodes[i]);
        if (n == model_->node.end()) return false;
        p[i] = adb::Pos(n->second);
    }
    adb::Mat3 R;
    if (!adb::PlateAxes(p, nn, R)) return false;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) axes[r][c] = R(r, c);
    return true;
}

bool CPostCtrlD::ConvertStrp_UCS(const double axes[3][3], const double ucs[3][3], T_STRPD_DL& rec,
                                 PlateForceParts parts) const {
    adb::Mat3 A, U, Old;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            A(r, c) = axes[r][c];
            U(r, c) = ucs[r][c];
            Old(r, c) = rec.axes[r][c];
        }
    adb::Mat3 New = A * U;  // rows of the target axes in global coordinates
    for (int r = 0; r < 3; ++r) {
        if (!(New.row(r).norm() > 0)) return false;
        New.row(r).normalize();
    }
    // In-plane tensors and the shear vector, expressed in the old axes'
    // plane, re-expressed in the new axes; moments and shears follow the
    // orientation of the normal.
    adb::Mat3 C = New * Old.transpose();  // new axis components in the old axes
    double flip = New.row(2).dot(Old.row(2)) < 0 ? -1.0 : 1.0;
    const bool all = parts == PlateForceParts::kAll;
    for (int k = 0; k < (all ? 5 : 4); ++k) {
        double* v = rec.corner[k];
        for (int base : {0, 6}) {
            Eigen::Matrix2d S;
            S << v[base], v[base + 2], v[base + 2], v[base + 1];
            Eigen::Matrix2d Q = C.topLeftCorner<2, 2>();
            Eigen::Matrix2d Sn = Q * S * Q.transpose();
            double f = base == 6 ? flip : 1.0;
            v[base] = f * Sn(0, 0);
            v[base + 1] = f * Sn(1, 1);
            v[base + 2] = f * Sn(0, 1);
            if (!all) continue;
            double mid = 0.5 * (v[base] + v[base + 1]), rad = std::hypot(0.5 * (v[base] - v[base + 1]), v[base + 2]);
            v[base + 3] = mid + rad;
            v[base + 4] = mid - rad;
            v[base + 5] = 0.5 * std::atan2(2 * v[base + 2], v[base] - v[base + 1]) * 180.0 / adb::kPi;
        }
        if (!all) continue;
        Eigen::Vector2d q(v[12], v[13]);
        Eigen::Vector2d qn = flip * (C.topLeftCorner<2, 2>() * q);
        v[12] = qn(0);
        v[13] = qn(1);
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) rec.axes[r][c] = New(r, c);
    return true;
}
