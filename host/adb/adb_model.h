#pragma once
// Inside of the analysis document: the entered model and its solution.
// Private to host/adb.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/adb/adb_records.h"

namespace adb {

struct FactoredModel;
struct OrderingCache;
struct Plate;

struct PlateResult {
    int corners = 0;
    double values[5][kAdbPlateValues] = {};
    double axes[3][3] = {};
};

// Values by node or element number, the numbers ascending.
template <class V>
struct NumberedValues {
    std::vector<UINT> numbers;
    std::vector<V> values;
    // Numbers are mostly consecutive: the place the first number gives is
    // tried before the search.
    const V* Find(UINT number) const {
        if (numbers.empty() || number < numbers.front()) return nullptr;
        size_t i = number - numbers.front();
        if (i >= numbers.size() || numbers[i] != number) {
            auto it = std::lower_bound(numbers.begin(), numbers.end(), number);
            if (it == numbers.end() || *it != number) return nullptr;
            i = static_cast<size_t>(it - numbers.begin());
        }
        return &values[i];
    }
    void Clear() {
        numbers.clear();
        values.clear();
    }
};

struct Results {
    bool solved = false;
    NumberedValues<std::array<double, 48>> beam;
    NumberedValues<std::array<double, 6>> reaction;
    // Every node's, in node order (the order of the plates' node indices).
    NumberedValues<std::array<double, 6>> displacement;
    // The plates' forces are recovered from their displacements when they
    // are asked for: a caller reads a part of them, of some plates.
    // Ascending numbers.
    std::shared_ptr<const std::vector<Plate>> plates;
    int iterations = 0;
    bool Empty() const {
        return !solved && iterations == 0 && beam.numbers.empty() && reaction.numbers.empty() &&
               displacement.numbers.empty() && !plates;
    }
};

struct Model {
    T_DGN_UNIT_INDEX unit;
    CString path, programName, resultExtension;
    bool hasActl = false;
    T_ACTLD_D actl;
    bool hasStyp = false;
    T_STYPD_D styp;
    std::map<UINT, T_MATLD_D> matl;
    std::map<UINT, T_THIKD_D> thik;
    std::map<UINT, T_SECTD_D> sect;
    std::map<UINT, T_STLDD_D> stld;
    std::map<UINT, T_NODED_D> node;
    // The largest coordinate magnitude of `node`, kept as nodes are added;
    // negative once a node was replaced, until it is found again.
    double nodeExtent = 0;
    std::map<UINT, T_ELEMD_D> elem;
    std::map<UINT, T_CONSD_D> cons;
    std::map<UINT, T_NSPRD_D> nspr;
    std::map<UINT, T_FRLSD_D> frls;
    std::map<UINT, T_CNLDD_D> cnld;
    std::map<UINT, T_PRESD_D> pres;
    std::map<UINT, T_BODFD_D> bodf;
    std::map<UINT, T_BMLDD_D> bmld;

    bool prepared = false;
    Results results;
    // The factored stiffness of the last solution, while no record that the
    // stiffness depends on has changed (none with one-way springs).
    std::shared_ptr<FactoredModel> factored;
    // Whether a solution keeps its factors for a later one with other loads
    // (a model solved once has no use for them).
    bool keepFactors = true;
    // Orderings of earlier models shared with this one (a check's cases on
    // one mesh): a stiffness of a pattern ordered before takes that
    // analysis. None when not shared.
    std::shared_ptr<OrderingCache> orderings;
    // The nodes whose one-way springs the active-set iteration starts idle
    // (ascending); the others start bearing.
    std::vector<UINT> oneWayIdleStart;
    bool combSelected = false;
    double combFactor = 0;  // factor of static load case 1 in the selected combination
    std::string error;

    void Invalidate() {
        prepared = false;
        if (!results.Empty()) results = Results{};
        factored.reset();
    }
    // A change of pressures or nodal loads: the results go, the factors stay.
    void InvalidateLoads() {
        prepared = false;
        if (!results.Empty()) results = Results{};
    }
};

// Checks the model for analysis; false with `error` set.
bool CheckModel(Model& model);
// Solves the static load case into `results`; false with `error` set.
bool SolveModel(Model& model);

}  // namespace adb
