/*
 * Checks and stores the records of a finite-element model, then hands its results back scaled by a
 * load combination. The controllers all point at one adb::Model that the document creates and
 * deletes, so what the editor writes, the readers see at once. A refused Add call returns false
 * and stores nothing; an accepted one replaces any record under the same key and invalidates the
 * model or just its loads. Nodes go in before the elements, supports and loads that name them, and
 * elements before their own loads. The result readers need both a solved model and a selected
 * combination.
 */
#include "host/adb/adb_doc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "host/adb/adb_model.h"
#include "host/adb/adb_solver_parts.h"

namespace {

// Range tests such as `k < 0` are false for NaN, so a value needs this test beside them to be kept
// out.
bool Finite(double v) { return std::isfinite(v); }
template <size_t N>
bool AllFinite(const double (&v)[N]) {
    for (double x : v)
        if (!Finite(x)) return false;
    return true;
}
// Numbers run from 1 to the largest that fits the number part of a packed key. Zero is kept free
// to mean none, as in the result of GetSamePointNodeFlag or the fourth node of a triangle.
bool ValidNumber(UINT n) { return n != 0 && n <= kAdbKeyNumberMask; }
// A key packs a node or element number with a sequence counted from 1, so one node or element can
// carry several records.
bool ValidKey(UINT key) { return ValidNumber(AdbKeyNumber(key)) && AdbKeySequence(key) != 0; }
bool FlagsValid(const char (&f)[6]) {
    for (char c : f)
        if (c != '0' && c != '1') return false;
    return true;
}

// Puts the record under its key; true when the key is new. A model's
// records mostly come in the order of their keys: one past the last goes in
// at the end without a search.
template <class Map, class Rec>
bool Put(Map& map, UINT key, const Rec& r) {
    // The comparison is strict because emplace_hint would leave an existing record as it is. With
    // keys 1, 2 and 5 stored, 6 is appended, while 5 or 3 goes to insert_or_assign, which
    // overwrites the 5 and reports false.
    if (map.empty() || map.rbegin()->first < key) {
        map.emplace_hint(map.end(), key, r);
        return true;
    }
    return map.insert_or_assign(key, r).second;
}

// On a miss `out` keeps what the caller had in it.
template <class Map, class Rec>
bool Find(const Map& map, UINT key, Rec& out) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

// ---- editor --------------------------------------------------------------------
bool CEditDataD::AddActl(const T_ACTLD_D& r) {
    if (r.maxIterations < 0 || !Finite(r.tolerance) || r.tolerance < 0) return false;
    model_->actl = r;
    model_->hasActl = true;
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddStyp(const T_STYPD_D& r, bool) {
    if (r.type > 1 || !Finite(r.gravity)) return false;
    model_->styp = r;
    model_->hasStyp = true;
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddMatl(UINT n, const T_MATLD_D& r) {
    if (!ValidNumber(n)) return false;
    const T_MATLD_DATA& d = r.data1;
    if (!Finite(d.elasticity) || !Finite(d.poisson) || !Finite(d.weight) || !Finite(d.mass)) return false;
    model_->matl[n] = r;
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddThik(UINT n, const T_THIKD_D& r) {
    if (!ValidNumber(n) || !Finite(r.data1.thickIn) || !Finite(r.data1.thickOut)) return false;
    model_->thik[n] = r;
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddSect(UINT n, const T_SECTD_D& r, bool, bool) {
    if (!ValidNumber(n) || !AllFinite(r.props) || !AllFinite(r.dims)) return false;
    model_->sect[n] = r;
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddStld(UINT n, const T_STLDD_D& r) {
    if (!ValidNumber(n)) return false;
    model_->stld[n] = r;
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddNode(UINT n, const T_NODED_D& r, bool) {
    if (!ValidNumber(n) || !Finite(r.x) || !Finite(r.y) || !Finite(r.z)) return false;
    const bool added = Put(model_->node, n, r);
    double& extent = model_->nodeExtent;
    // The extent is the largest absolute coordinate of the nodes, and a negative value marks it
    // unknown. A new node can only raise it: with 5 held, a node at (7, 0, 0) makes it 7. A
    // replaced node may have been the one that set it, so it is marked unknown and
    // GetSamePointNodeFlag works it out again when next asked.
    if (!added) extent = -1.0;
    else if (extent >= 0.0) extent = std::max({extent, std::fabs(r.x), std::fabs(r.y), std::fabs(r.z)});
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddElem(UINT n, const T_ELEMD_D& r, bool, bool) {
    if (!ValidNumber(n)) return false;
    int count = 0;
    // A plate whose fourth node is 0 is a triangle, and that zero is then left out of the node
    // checks below.
    if (r.type == kAdbElemBeam) count = 2;
    else if (r.type == kAdbElemPlate) count = r.nodes[3] == 0 ? 3 : 4;
    else return false;
    for (int i = 0; i < count; ++i) {
        // Each node must exist already and differ from those before it, so an element cannot name
        // one node twice.
        if (!model_->node.count(r.nodes[i])) return false;
        for (int j = 0; j < i; ++j)
            if (r.nodes[i] == r.nodes[j]) return false;
    }
    Put(model_->elem, n, r);
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddCons(UINT key, const T_CONSD_D& r, bool) {
    if (!ValidKey(key) || !model_->node.count(AdbKeyNumber(key))) return false;
    if (r.flags.GetLength() < 6) return false;
    for (int i = 0; i < r.flags.GetLength(); ++i)
        if (r.flags[i] != u'0' && r.flags[i] != u'1') return false;
    Put(model_->cons, key, r);
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddNspr(UINT key, const T_NSPRD_D& r, bool) {
    if (!ValidKey(key) || !model_->node.count(AdbKeyNumber(key))) return false;
    if (r.mode < 0 || r.mode > 2 || !AllFinite(r.stiffness6) || !Finite(r.stiffness)) return false;
    // Mode 0 takes the six separate stiffnesses and the other modes the single one. The sign is
    // tested just for the kind in use, though both must be finite.
    if (r.mode == 0) {
        for (double k : r.stiffness6)
            if (k < 0) return false;
    } else if (r.stiffness < 0) {
        return false;
    }
    Put(model_->nspr, key, r);
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddFrls(UINT key, const T_FRLSD_D& r) {
    UINT e = AdbKeyNumber(key);
    auto it = model_->elem.find(e);
    if (!ValidNumber(e) || it == model_->elem.end() || it->second.type != kAdbElemBeam) return false;
    if (!FlagsValid(r.flagsI) || !FlagsValid(r.flagsJ) || !AllFinite(r.valuesI) || !AllFinite(r.valuesJ)) return false;
    model_->frls[key] = r;
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddCnld(UINT key, const T_CNLDD_D& r, bool) {
    if (!ValidKey(key) || !model_->node.count(AdbKeyNumber(key)) || !AllFinite(r.force)) return false;
    Put(model_->cnld, key, r);
    // A nodal force does not enter the stiffness, so only the loads are invalidated; AddPres does
    // the same, while beam loads and body forces invalidate the whole model.
    model_->InvalidateLoads();
    return true;
}

bool CEditDataD::AddPres(UINT key, const T_PRESD_D& r) {
    auto it = model_->elem.find(AdbKeyNumber(key));
    if (!ValidKey(key) || it == model_->elem.end() || it->second.type != kAdbElemPlate) return false;
    if (r.direction < 1 || r.direction > 6 || !AllFinite(r.pressure)) return false;
    Put(model_->pres, key, r);
    model_->InvalidateLoads();
    return true;
}

bool CEditDataD::AddBodf(UINT n, const T_BODFD_D& r) {
    if (!ValidNumber(n) || !Finite(r.factor)) return false;
    model_->bodf[n] = r;
    model_->Invalidate();
    return true;
}

bool CEditDataD::AddBmld(UINT key, const T_BMLDD_D& r) {
    auto it = model_->elem.find(AdbKeyNumber(key));
    if (!ValidKey(key) || it == model_->elem.end() || it->second.type != kAdbElemBeam) return false;
    if (r.loadType < 1 || r.loadType > 4 || r.direction < 1 || r.direction > 6) return false;
    if (!AllFinite(r.distance)) return false;
    // AllFinite takes a one-dimensional array, so the table of values is tested row by row.
    for (const auto& row : r.value)
        if (!AllFinite(row)) return false;
    if (r.pointCount < 0 || r.pointCount > 4) return false;
    model_->bmld[key] = r;
    model_->Invalidate();
    return true;
}

bool CEditDataD::DelBmld(UINT key) {
    // erase returns the number of records removed, so an unknown key returns false without
    // invalidating the model.
    if (!model_->bmld.erase(key)) return false;
    model_->Invalidate();
    return true;
}

UINT CEditDataD::GetSamePointNodeFlag(double x, double y, double z) const {
    if (!Finite(x) || !Finite(y) || !Finite(z)) return 0;
    double& extent = model_->nodeExtent;
    // The method is const but may still write the extent, which lives in the shared model behind
    // the pointer.
    if (extent < 0.0) {
        extent = 0.0;
        for (const auto& [n, p] : model_->node)
            extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    }
    // The tolerance grows with the model: an extent of 2000 gives 0.002, and an extent below 1
    // counts as 1 and gives 1e-6. It applies to each axis separately, and where several nodes
    // match, the lowest number is returned.
    const double tol = 1e-6 * std::max(1.0, extent);
    for (const auto& [n, p] : model_->node)
        if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol && std::fabs(p.z - z) <= tol) return n;
    return 0;
}

// ---- attribute reader ----------------------------------------------------------
bool CAttrCtrlD::GetNode(UINT n, T_NODED_D& out) const { return Find(model_->node, n, out); }
bool CAttrCtrlD::GetElem(UINT n, T_ELEMD_D& out) const { return Find(model_->elem, n, out); }

bool CAttrCtrlD::GetElemKeyList(CArray<UINT>& out) const {
    out.RemoveAll();
    for (const auto& kv : model_->elem) out.Add(kv.first);
    return true;
}

bool CAttrCtrlD::GetBmld(UINT element, CArray<UINT>& keys, CArray<T_BMLDD_D>& loads) const {
    keys.RemoveAll();
    loads.RemoveAll();
    // Goes through the beam loads of the whole model and picks those whose key carries the
    // element. keys[i] belongs to loads[i], and both arrays are empty when the result is false.
    for (const auto& [key, rec] : model_->bmld) {
        if (AdbKeyNumber(key) != element) continue;
        keys.Add(key);
        loads.Add(rec);
    }
    return !keys.IsEmpty();
}

bool CAttrCtrlD::MakeKeyBmld(UINT element, UINT& key) const {
    if (!ValidNumber(element)) return false;
    // Takes the lowest free sequence, so one freed by DelBmld is used again: with 1, 2 and 4 taken
    // it gives 3. Nothing is reserved; until AddBmld stores a record under the key, another call
    // returns the same one.
    for (UINT seq = 1; seq < (1u << (32 - kAdbKeyNumberBits)); ++seq) {
        UINT k = AdbMakeKey(element, seq);
        if (!model_->bmld.count(k)) {
            key = k;
            return true;
        }
    }
    return false;
}

bool CAttrCtrlD::MakeKeyFrls(UINT element, int32_t group, UINT& key) const {
    // Groups count from 0 and sequences from 1, so the last sequence bounds the group one lower.
    // With 8 bits for the sequence, groups 0 to 254 would become 1 to 255. The table is not
    // searched: the same element and group give the same key again.
    if (!ValidNumber(element) || group < 0 || group >= (1 << (32 - kAdbKeyNumberBits)) - 1) return false;
    key = AdbMakeKey(element, static_cast<UINT>(group) + 1);
    return true;
}

bool CAttrCtrlD::ExistCnld(UINT key) const { return model_->cnld.count(key) != 0; }
bool CAttrCtrlD::GetActl(T_ACTLD_D& out) const {
    // Unlike the keyed readers, this one and GetStyp fill `out` even when nothing was entered;
    // only the result tells the two apart.
    out = model_->actl;
    return model_->hasActl;
}
bool CAttrCtrlD::GetStyp(T_STYPD_D& out) const {
    out = model_->styp;
    return model_->hasStyp;
}
bool CAttrCtrlD::GetMatl(UINT n, T_MATLD_D& out) const { return Find(model_->matl, n, out); }
bool CAttrCtrlD::GetThik(UINT n, T_THIKD_D& out) const { return Find(model_->thik, n, out); }
bool CAttrCtrlD::GetSect(UINT n, T_SECTD_D& out) const { return Find(model_->sect, n, out); }
bool CAttrCtrlD::GetStld(UINT n, T_STLDD_D& out) const { return Find(model_->stld, n, out); }
bool CAttrCtrlD::GetCons(UINT k, T_CONSD_D& out) const { return Find(model_->cons, k, out); }
bool CAttrCtrlD::GetNspr(UINT k, T_NSPRD_D& out) const { return Find(model_->nspr, k, out); }
bool CAttrCtrlD::GetFrls(UINT k, T_FRLSD_D& out) const { return Find(model_->frls, k, out); }
bool CAttrCtrlD::GetCnld(UINT k, T_CNLDD_D& out) const { return Find(model_->cnld, k, out); }
bool CAttrCtrlD::GetPres(UINT k, T_PRESD_D& out) const { return Find(model_->pres, k, out); }
bool CAttrCtrlD::GetBodf(UINT n, T_BODFD_D& out) const { return Find(model_->bodf, n, out); }

void CAttrCtrlD::GetKeys(const char* table, CArray<UINT>& out) const {
    out.RemoveAll();
    auto add = [&](const auto& map) {
        for (const auto& kv : map) out.Add(kv.first);
    };
    // A std::string cannot be built from a null pointer, so null becomes an empty name, which
    // matches no table and leaves the list empty like any unknown name.
    std::string t = table ? table : "";
    if (t == "CONS") add(model_->cons);
    else if (t == "NSPR") add(model_->nspr);
    else if (t == "FRLS") add(model_->frls);
    else if (t == "CNLD") add(model_->cnld);
    else if (t == "PRES") add(model_->pres);
    else if (t == "BMLD") add(model_->bmld);
}
int64_t CAttrCtrlD::GetNodeCount() const { return static_cast<int64_t>(model_->node.size()); }
int64_t CAttrCtrlD::GetElemCount() const { return static_cast<int64_t>(model_->elem.size()); }

// ---- units, data files ------------------------------------------------------------
void CUnitCtrlD::SetUnitIndexCurrent(const T_DGN_UNIT_INDEX& unit, bool) { model_->unit = unit; }
T_DGN_UNIT_INDEX CUnitCtrlD::GetUnitIndexCurrent() const { return model_->unit; }
void CDataFileCtrl::SetResultFileExtension(const CString& ext) { model_->resultExtension = ext; }
CString CDataFileCtrl::GetResultFileExtension() const { return model_->resultExtension; }

// ---- post-processor -----------------------------------------------------------------
bool CPostCtrlD::MakeMainAnalysisData(int32_t) { return adb::CheckModel(*model_); }

bool CPostCtrlD::SelectLoadCombNew(const T_LCOMD_D& comb, int32_t, int32_t) {
    double factor = 0;
    // The count comes from the caller and is held within the entries array; a negative one counts
    // as zero.
    const int n = std::min(std::max(comb.count, 0), kAdbCombEntries);
    for (int i = 0; i < n; ++i) {
        const T_LCOMD_ENTRY& e = comb.entries[i];
        // The model has one static load case, number 1, so entries for other numbers add nothing.
        // Entries (1, 1.2), (2, 1.6) and (1, 0.5) give a factor of 1.7. With no entry for case 1
        // the combination is still selected, and the readers then succeed with zero forces.
        if (e.number == 1 && Finite(e.factor)) factor += e.factor;
    }
    model_->combSelected = true;
    model_->combFactor = factor;
    return true;
}

namespace {
bool Ready(const adb::Model& m) { return m.results.solved && m.combSelected; }
}  // namespace

bool CPostCtrlD::GetStrbNew(UINT element, T_STRBD_D& out, const void*, const void*, bool) {
    std::memset(&out, 0, sizeof out);
    // The beam is divided into quarters, given as fractions of its length from start to end. They
    // are filled in before the checks, so they are there even when the result is false.
    for (int q = 0; q < 4; ++q) {
        out.position[q][0] = q * 0.25;
        out.position[q][1] = (q + 1) * 0.25;
    }
    const std::array<double, 48>* v = model_->results.beam.Find(element);
    if (!Ready(*model_) || !v) return false;
    // The 48 stored values are four quarters of twelve: value 5 of quarter 2 is at 2 * 12 + 5 =
    // 29.
    for (int q = 0; q < 4; ++q)
        for (int c = 0; c < 12; ++c) out.part[q][c] = model_->combFactor * (*v)[q * 12 + c];
    return true;
}

bool CPostCtrlD::GetStrpNew_L(UINT element, T_STRPD_DL& out, const void*, const void*, PlateForceParts parts) {
    std::memset(&out, 0, sizeof out);
    const adb::Plate* pl = adb::FindPlate(model_->results, element);
    // The axes are useful without a solution, so they are filled in before the result is known:
    // from the solver's plate when there is one, otherwise from the element itself.
    if (!pl) {
        calcPlaneLocalVector(element, out.axes);
        return false;
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.axes[r][c] = pl->R(r, c);
    out.cornerCount = pl->nn;
    if (!Ready(*model_)) return false;
    const bool cornersOnly = parts == PlateForceParts::kCornerForces;
    adb::PlateResult p;
    adb::RecoverPlateForces(model_->results, *pl, p, cornersOnly);
    const double f = model_->combFactor;
    if (cornersOnly) {
        // The memset above has already zeroed the other values, so only the membrane forces and
        // the moments are written.
        for (int c = 0; c < 4; ++c)
            for (int v : {0, 1, 2, 6, 7, 8}) out.corner[c][v] = f * p.values[c][v];
        return true;
    }
    for (int c = 0; c < 5; ++c)
        for (int v = 0; v < kAdbPlateValues; ++v) out.corner[c][v] = f * p.values[c][v];
    // Principal values and angles are not linear in the factor: computed
    // from the factored values.
    for (int c = 0; c < 5; ++c)
        for (int base : {0, 6}) {
            double* v = out.corner[c] + base;
            // Mohr's circle for the two normal components and the shear: (10, 4, 4) has centre 7
            // and radius hypot(3, 4) = 5, giving 12 and 2 at about 26.6 degrees. With a factor of
            // -1 the pair is -2 and -12, where scaling the first pair would put the smaller value
            // first. atan2 also copes with equal normal components.
            double m = 0.5 * (v[0] + v[1]), r = std::hypot(0.5 * (v[0] - v[1]), v[2]);
            v[3] = m + r;
            v[4] = m - r;
            v[5] = 0.5 * std::atan2(2 * v[2], v[0] - v[1]) * 180.0 / std::numbers::pi;
        }
    return true;
}

bool CPostCtrlD::GetReacNew(UINT node, T_REACD_D& out, const void*, const void*) {
    std::memset(&out, 0, sizeof out);
    const std::array<double, 6>* v = model_->results.reaction.Find(node);
    if (!Ready(*model_) || !v) return false;
    for (int c = 0; c < 6; ++c) out.force[c] = model_->combFactor * (*v)[c];
    return true;
}

bool CPostCtrlD::GetDispNew(UINT node, double out[6]) const {
    // `out` is a pointer here despite the [6], so sizeof would not give the size of the array and
    // the loop clears it instead.
    for (int c = 0; c < 6; ++c) out[c] = 0;
    const std::array<double, 6>* v = model_->results.displacement.Find(node);
    if (!Ready(*model_) || !v) return false;
    for (int c = 0; c < 6; ++c) out[c] = model_->combFactor * (*v)[c];
    return true;
}

int32_t CPostCtrlD::GetIterationCount() const { return model_->results.iterations; }
CString CPostCtrlD::GetLastError() const { return CString::FromUtf8(model_->error); }

// ---- document --------------------------------------------------------------------------
CADBDoc::CADBDoc() : model_(new adb::Model()) {
    m_pEditData = new CEditDataD(model_);
    m_pAttrCtrl = new CAttrCtrlD(model_);
    m_pUnitCtrl = new CUnitCtrlD(model_);
    m_pPostCtrl = new CPostCtrlD(model_);
    m_pDataFileCtrl = new CDataFileCtrl(model_);
}

CADBDoc::~CADBDoc() {
    delete m_pDataFileCtrl;
    delete m_pPostCtrl;
    delete m_pUnitCtrl;
    delete m_pAttrCtrl;
    delete m_pEditData;
    delete model_;
}

void CADBDoc::SetFilePathName4FES(const CString& path) { model_->path = path; }
CString CADBDoc::GetFilePathName() const { return model_->path; }
void CADBDoc::SetMainProgramName(const CString& name) { model_->programName = name; }
CString CADBDoc::GetMainProgramName() const { return model_->programName; }

bool CADBDoc::RunBatchAnalysis(bool, bool) {
    // A model not yet prepared is checked here, so MakeMainAnalysisData need not be called first.
    // A failed check ends the run before the solver starts.
    if (!model_->prepared && !adb::CheckModel(*model_)) return false;
    return adb::SolveModel(*model_);
}

void CADBDoc::ShareOrderings(std::shared_ptr<adb::OrderingCache> cache, bool withStiffness) {
    // The flag is set before the move leaves `cache` empty. It belongs to the cache, so it holds
    // for every document using it, and a later call without stiffness does not clear it. A null
    // cache detaches this model from its store.
    if (cache && withStiffness) cache->shareAssembly = true;
    model_->orderings = std::move(cache);
}

void CADBDoc::SetOneWayStart(std::vector<UINT> idleNodes) {
    // The list is the method's own copy, so sorting it leaves the caller's order alone. Each call
    // replaces the list of the one before.
    std::sort(idleNodes.begin(), idleNodes.end());
    model_->oneWayIdleStart = std::move(idleNodes);
}

void CADBDoc::SetKeepFactors(bool keep) {
    model_->keepFactors = keep;
    // Turning this off also drops the factors already held, and turning it on again does not bring
    // them back.
    if (!keep) model_->factored.reset();
}
