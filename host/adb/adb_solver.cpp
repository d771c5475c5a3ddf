// Linear static solver of the analysis database: 3-D frame beams (exact
// prismatic Timoshenko element built from its cantilever flexibility, end
// releases with partial fixity condensed out), flat shells (membrane with
// incompatible modes, MITC4 / MITC3 plate bending, small drilling
// stiffness), constraints, linear springs and one-way springs along global Z
// solved by an active-set iteration. Conventions: docs/local-analysis.md.
#include <string>

#include "host/adb/adb_solver_parts.h"

namespace adb {

bool CheckModel(Model& m) {
    m.error.clear();
    m.prepared = false;
    if (m.node.empty()) return Fail(m, "the model has no nodes");
    if (m.elem.empty()) return Fail(m, "the model has no elements");
    for (const auto& [n, e] : m.elem) {
        Material mat;
        if (!GetMaterial(m, e.material, mat)) return false;
        if (e.type == kAdbElemBeam) {
            if (!m.sect.count(static_cast<UINT>(e.property)))
                return Fail(m, "beam " + std::to_string(n) + " has an unknown section");
        } else if (!m.thik.count(static_cast<UINT>(e.property))) {
            return Fail(m, "plate " + std::to_string(n) + " has an unknown thickness");
        }
    }
    m.prepared = true;
    return true;
}

bool SolveModel(Model& m) {
    m.results = Results{};
    m.error.clear();
    VecX u;
    std::vector<char> active;
    // Only the loads changed since the last solution: its factors serve.
    if (m.factored) {
        FactoredModel& f = *m.factored;
        if (!AssembleLoads(m, f.a) || !SolveOnFactors(m, f, u)) {
            m.factored.reset();
            return false;
        }
        RecoverResults(m, f.a, u, active, PlatesOf(m.factored));
        return true;
    }
    auto f = std::make_shared<FactoredModel>();
    Assembly& a = f->a;
    if (!AssembleModelShared(m, a)) return false;
    const bool keep = a.oneWay.empty() && m.keepFactors;
    if (!SolveWithOneWaySprings(m, a, u, active, keep ? &f->groups : nullptr)) return false;
    RecoverResults(m, a, u, active,
                   keep ? PlatesOf(f) : std::make_shared<const std::vector<Plate>>(std::move(a.plates)));
    if (keep) m.factored = std::move(f);
    return true;
}

}  // namespace adb
