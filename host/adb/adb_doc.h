#pragma once
// Analysis database: an analysis document holding one finite-element model,
// its editor, attribute reader, unit controller, post-processor and data-file
// controller, and a linear static solver for it (3-D frame beams, flat
// shells, constraints, linear and one-way point springs).
#include <memory>
#include <vector>

#include "host/adb/adb_records.h"
#include "platform/afx.h"

namespace adb {
struct Model;
struct OrderingCache;
// A store of stiffness orderings for documents to share (see ShareOrderings).
HOST_API std::shared_ptr<OrderingCache> MakeOrderingCache();
}  // namespace adb

class CADBDoc;

// What a request for plate forces fills (GetStrpNew_L, ConvertStrp_UCS).
enum class PlateForceParts : uint8_t {
    kAll,  // corners and centre: forces, moments, shears, principal values and angles
    // The membrane forces and moments at the corners (values 0 to 2 and 6 to
    // 8 of corners 0 to 3), for a reader of those alone: a request leaves
    // the rest zero, a conversion leaves it as it was.
    kCornerForces,
};

class HOST_API CEditDataD {
public:
    explicit CEditDataD(adb::Model* model) noexcept : model_(model) {}
    bool AddActl(const T_ACTLD_D& record);
    bool AddStyp(const T_STYPD_D& record, bool notify);
    bool AddMatl(UINT number, const T_MATLD_D& record);
    bool AddThik(UINT number, const T_THIKD_D& record);
    bool AddSect(UINT number, const T_SECTD_D& record, bool calcProperties, bool notify);
    bool AddStld(UINT number, const T_STLDD_D& record);
    bool AddNode(UINT number, const T_NODED_D& record, bool notify);
    bool AddElem(UINT number, const T_ELEMD_D& record, bool notify, bool check);
    bool AddCons(UINT key, const T_CONSD_D& record, bool notify);
    bool AddNspr(UINT key, const T_NSPRD_D& record, bool notify);
    bool AddFrls(UINT key, const T_FRLSD_D& record);
    bool AddCnld(UINT key, const T_CNLDD_D& record, bool notify);
    bool AddPres(UINT key, const T_PRESD_D& record);
    bool AddBodf(UINT number, const T_BODFD_D& record);
    bool AddBmld(UINT key, const T_BMLDD_D& record);
    bool DelBmld(UINT key);
    // Number of the node at the point (within 1e-6 of the model's extent),
    // 0 when there is none.
    UINT GetSamePointNodeFlag(double x, double y, double z) const;

private:
    adb::Model* model_;
};

class HOST_API CAttrCtrlD {
public:
    explicit CAttrCtrlD(adb::Model* model) noexcept : model_(model) {}
    bool GetNode(UINT number, T_NODED_D& out) const;
    bool GetElem(UINT number, T_ELEMD_D& out) const;
    bool GetElemKeyList(CArray<UINT>& out) const;  // ascending
    static bool IsBeam(const T_ELEMD_D& elem) noexcept { return elem.type == kAdbElemBeam; }
    bool GetBmld(UINT element, CArray<UINT>& keys, CArray<T_BMLDD_D>& loads) const;
    bool MakeKeyBmld(UINT element, UINT& key) const;  // next free sequence
    bool MakeKeyFrls(UINT element, int32_t group, UINT& key) const;
    bool ExistCnld(UINT key) const;

    // Read-back of what was entered.
    bool GetActl(T_ACTLD_D& out) const;
    bool GetStyp(T_STYPD_D& out) const;
    bool GetMatl(UINT number, T_MATLD_D& out) const;
    bool GetThik(UINT number, T_THIKD_D& out) const;
    bool GetSect(UINT number, T_SECTD_D& out) const;
    bool GetStld(UINT number, T_STLDD_D& out) const;
    bool GetCons(UINT key, T_CONSD_D& out) const;
    bool GetNspr(UINT key, T_NSPRD_D& out) const;
    bool GetFrls(UINT key, T_FRLSD_D& out) const;
    bool GetCnld(UINT key, T_CNLDD_D& out) const;
    bool GetPres(UINT key, T_PRESD_D& out) const;
    bool GetBodf(UINT number, T_BODFD_D& out) const;
    void GetKeys(const char* table, CArray<UINT>& out) const;  // "CONS", "NSPR", "FRLS", "CNLD", "PRES", "BMLD"
    int64_t GetNodeCount() const;
    int64_t GetElemCount() const;

private:
    adb::Model* model_;
};

class HOST_API CUnitCtrlD {
public:
    explicit CUnitCtrlD(adb::Model* model) noexcept : model_(model) {}
    void SetUnitIndexCurrent(const T_DGN_UNIT_INDEX& unit, bool convert);
    T_DGN_UNIT_INDEX GetUnitIndexCurrent() const;

private:
    adb::Model* model_;
};

class HOST_API CDataFileCtrl {
public:
    explicit CDataFileCtrl(adb::Model* model) noexcept : model_(model) {}
    void SetResultFileExtension(const CString& extension);
    CString GetResultFileExtension() const;

private:
    adb::Model* model_;
};

class HOST_API CPostCtrlD {
public:
    explicit CPostCtrlD(adb::Model* model) noexcept : model_(model) {}
    // Checks the model and prepares the solution; false for a model that
    // cannot be analysed (see GetLastError).
    bool MakeMainAnalysisData(int32_t option);
    bool SelectLoadCombNew(const T_LCOMD_D& combination, int32_t option1, int32_t option2);
    // Results under the selected combination; false and zeros for an unknown
    // element or node or an unsolved model.
    bool GetStrbNew(UINT element, T_STRBD_D& out, const void* unused1, const void* unused2, bool allParts);
    bool GetStrpNew_L(UINT element, T_STRPD_DL& out, const void* unused1, const void* unused2,
                      PlateForceParts parts = PlateForceParts::kAll);
    bool GetReacNew(UINT node, T_REACD_D& out, const void* unused1, const void* unused2);
    bool GetDispNew(UINT node, double out[6]) const;
    // Plane axes of a plate element (rows x, y, z in global coordinates).
    bool calcPlaneLocalVector(UINT element, double axes[3][3]) const;
    // Re-expresses plate forces in the axes `axes`, given in the frame `ucs`
    // (rows; the identity for global axes).
    bool ConvertStrp_UCS(const double axes[3][3], const double ucs[3][3], T_STRPD_DL& record,
                         PlateForceParts parts = PlateForceParts::kAll) const;
    int32_t GetIterationCount() const;  // active-set iterations of the last solution
    CString GetLastError() const;

private:
    adb::Model* model_;
};

class HOST_API CADBDoc {
public:
    CADBDoc();
    virtual ~CADBDoc();
    CADBDoc(const CADBDoc&) = delete;
    CADBDoc& operator=(const CADBDoc&) = delete;

    // The stand-in keeps no model file: nothing reads one back.
    void SetFilePathName4FES(const CString& path);
    CString GetFilePathName() const;
    void SetMainProgramName(const CString& name);
    CString GetMainProgramName() const;
    // Solves the model's static load case; false for a model that cannot be
    // solved (unstable, one-way supports that do not settle, bad data).
    bool RunBatchAnalysis(bool showProgress, bool keepResults);
    // Whether a solution keeps its factors for a later solution with other
    // loads (true); a model solved once sets false and keeps no factors.
    void SetKeepFactors(bool keep);
    // The models solved one after another on one mesh (a check's load cases)
    // have stiffness of one pattern: its fill-reducing ordering and symbolic
    // analysis, made once, serve each of them. The analysis depends on the
    // pattern alone, so the factors and results are those of a fresh one.
    // With `withStiffness` the assembled stiffness is shared as well: a
    // model whose stiffness records equal the model's before takes its
    // stiffness and builds only its loads (and beams), as its own assembly
    // would have built them.
    void ShareOrderings(std::shared_ptr<adb::OrderingCache> cache, bool withStiffness = false);
    // The one-way springs of these nodes start idle in the active-set
    // iteration, the others bearing (all of them without this call): a start
    // near the settled set saves iterations, and the set it settles on is
    // the same.
    void SetOneWayStart(std::vector<UINT> idleNodes);

    CEditDataD* GetEditData() noexcept { return m_pEditData; }

    CEditDataD* m_pEditData;
    CAttrCtrlD* m_pAttrCtrl;
    CUnitCtrlD* m_pUnitCtrl;
    CPostCtrlD* m_pPostCtrl;
    CDataFileCtrl* m_pDataFileCtrl;

private:
    adb::Model* model_;
};
