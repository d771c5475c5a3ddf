#pragma once
// Local finite-element analysis on the host's analysis database: the base of
// the runners of the combined footing, basement wall, buttress, RC stair,
// base plate, embed plate and steel stair. It enters a converted model
// record by record, runs the host's batch analysis and reads the results
// back under the one combination "LCB1" (load case 1, factor 1.0).
// Conventions of axes and signs: docs/local-analysis.md.
#include "host/adb/adb_doc.h"
#include "records/host/fes_records.h"
#include <cmath>

#include "platform/afx.h"

// Section properties of the shapes the calculations use.
class CDgnCalc_KR_Analysis_Tool {
public:
    virtual ~CDgnCalc_KR_Analysis_Tool() = default;
    // Clears the 23-value block and fills it for the shape "SB"
    // (case-sensitive); true in every case.
    bool CalcSectionData(const CString& shape, const double dims[2], double props[kAdbSectionProperties]);
    // Solid rectangle: dims[0] the depth along the element's z axis, dims[1]
    // the width along its y axis.
    static void CalcSectionProperty(const double dims[2], double props[kAdbSectionProperties]);
};

class CDgnCalc_KR_Analysis {
public:
    CDgnCalc_KR_Analysis();
    virtual ~CDgnCalc_KR_Analysis();
    CDgnCalc_KR_Analysis(const CDgnCalc_KR_Analysis&) = delete;
    CDgnCalc_KR_Analysis& operator=(const CDgnCalc_KR_Analysis&) = delete;

    // ---- model entry -------------------------------------------------------------
    bool SetCurrentUnit(const T_DGN_UNIT_INDEX& unit);
    bool SetFilePathName(const CString& path);
    bool AddAnalysisControl();
    bool AddStructureType(UINT type);
    bool AddMaterial(const FEM_ANAL_MATERIAL& material);
    bool AddMaterials(const CArray<FEM_ANAL_MATERIAL>& materials);
    bool AddThicknesses(const CArray<FEM_ANAL_THICK>& thicknesses);
    bool AddSections(const CArray<FEM_ANAL_SECT>& sections);
    bool AddLoadCase();
    bool AddLoadCases(const CArray<FEM_ANAL_LOADCASE>& cases);
    bool AddNodes(const CArray<FEM_ANAL_NODE>& nodes);
    bool AddBeamElements(const CArray<FEM_ANAL_BEAM>& beams, UINT start);
    bool AddPlateElements(const CArray<FEM_ANAL_PLATE>& plates, UINT start);
    bool AddConstraints(const CArray<FEM_ANAL_NODE>& nodes);
    bool AddNodeSpring(int64_t nodeIndex, const FEM_ANAL_NODE& node, int32_t mode);
    bool AddFixedSupport(int64_t nodeIndex);
    bool AddPinSupport(int64_t nodeIndex, int32_t kind);
    bool AddBeamReleases(const CArray<FEM_ANAL_BEAM_RELEASE>& releases);
    bool AddBeamLoads(const CArray<FEM_ANAL_BEAM_LOAD>& loads);
    bool AddPointLoads(const CArray<FEM_ANAL_POINT_LOAD>& loads);
    bool AddPressures(const CArray<FEM_ANAL_PLATE>& plates);
    // The plates' pressures in place of those entered: a model solved again
    // after only its pressures changed reuses its factored stiffness.
    bool ReplacePressures(const CArray<FEM_ANAL_PLATE>& plates);
    bool AddBodyForce(int32_t loadCase, double factor);
    bool SetMainProgramName(const CString& name);
    bool MakeMainAnalysisData();

    // ---- beam loads along node lines --------------------------------------------------
    bool AddBeamLoad(const FEM_ANAL_BEAM_LOAD& load);
    bool AddBeamLoadOnLine(UINT node1, UINT node2, const T_BMLDD_D& head, bool replace, UINT mode,
                           const CArray<UINT>& elements, bool repeat, double dirX, double dirY, double dirZ,
                           const CArray<double>& offsets, bool distancesAbsolute, bool skipSearch);
    bool FindBeamsOnLine(UINT node1, UINT node2, const T_BMLDD_D& head, UINT mode, const CArray<UINT>& elements,
                         CArray<UINT>& found, CArray<T_BMLDD_D>& pieces);
    // 1: P at A, 2: P at B, 3: between, 4: on the line beyond A or B, 0: off the line.
    static int GetPointPosOnLine(const double a[3], const double b[3], const double p[3]);

    // ---- results -------------------------------------------------------------------
    static bool SetLoadComb(T_LCOMD_D& combination);
    bool GetBeamEndForce(UINT element, double out[4]);
    bool GetBeamForce(UINT element, DGNFES_BEAM_FORCE_SINGLE& out);
    bool GetPlateForce(UINT element, DGNFES_PLATE_FORCE& out, bool absoluteMaxima);
    bool GetReaction(UINT node, DGNFES_REACTION& out);
    // The corner value of largest magnitude, with its sign: corners 1 and 2,
    // then 3 and 4, then the two winners; on equal magnitude the later wins.
    static double GetAbsMaxOfCorners(const double v[4]);

    // ---- helpers -------------------------------------------------------------------
    static int32_t GetSupportType(const CString& text);
    static double GetEc(const CString& standard, const CString& grade, double fck);
    static double GetWc(const CString& standard, const CString& grade, double fck, bool flag);
    static double CalcArea(double b, double h) { return b * h; }
    static double CalcIner(double b, double h) { return b * h * h * h; }
    static double GetAbsMax(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }
    // Subdivides sorted coordinates so that no step exceeds `spacing` (at least
    // 1); false for an empty result or an unusable spacing.
    static bool DivideCoordinates(CArray<double>& out, const CArray<double>& in, double spacing);
    bool CalcSectionData(const CString& shape, const double dims[2], double props[kAdbSectionProperties]);
    static void CopyPair(double out[2], const double in[23]);
    static void CopyRecord(double out[21], const double in[21]);

    // ---- run folder ----------------------------------------------------------------
    // A runner's model lives in a private folder made for its run (mkdtemp
    // under the system temporary folder). The folder is removed when this
    // object is destroyed unless it is to be kept (the host's debug mode);
    // no other folder is ever removed.
    bool CreateRunFolder();
    const CString& GetRunFolder() const noexcept { return runFolder; }
    // The run folder joined with a file name ("BasePlate.vxb"); empty
    // without a run folder.
    CString MakeRunFilePath(const CString& fileName) const;
    void SetKeepRunFolder(bool keep) noexcept { keepRunFolder = keep; }
    // Steps shared by the runners: units, and in debug mode (SetKeepRunFolder
    // before) the run folder and the model path in it ...
    bool BeginRun(const CString& modelFileName);
    // ... and program name, analysis data and batch analysis.
    bool FinishRun(const CString& programName);

    CADBDoc* GetDocument() noexcept { return document; }

protected:
    // Selects "LCB1" for the reads that follow: the Get... reads above
    // select it each, the Read... ones read under the selection made.
    void SelectLoadComb();
    // GetPlateForce's values from the corners' membrane forces and moments
    // alone (the only values it gives).
    bool ReadPlateForce(UINT element, DGNFES_PLATE_FORCE& out, bool absoluteMaxima);
    bool ReadBeamForce(UINT element, DGNFES_BEAM_FORCE_SINGLE& out);
    bool ReadReaction(UINT node, DGNFES_REACTION& out);

    CADBDoc* document = nullptr;
    CEditDataD* editor = nullptr;
    CDgnCalc_KR_Analysis_Tool* tool = nullptr;
    CString runFolder;
    bool keepRunFolder = false;
    // Pieces the last AddBeamLoadOnLine added to the model.
    int64_t beamLoadPieces = 0;
    // Whether every loaded part of the last AddBeamLoadOnLine lay on beams.
    bool beamLoadWhole = true;
};
