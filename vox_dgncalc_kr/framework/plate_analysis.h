#pragma once
// The plate models of the base plate and the embed plate: the converted
// model both hand to their runner, and the runner that enters it into the
// analysis database, solves it and reads plate forces, beam forces and
// reactions back. Nothing here knows either plate's records.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "host/calcbase/settings/input_refusal.h"
#include "host/calcbase/code_rules/ratio.h"
#include "host/dgnbase/dgn_asd_engine.h"
#include "host/dgnbase/dgn_geom.h"
#include "platform/cmap.h"
#include "records/base_plate_records.h"
#include "records/fes_records.h"
#include "records/host/fes_records.h"
#include "vox_dgncalc_kr/framework/analysis.h"

// The model records a plate calculation builds for one case, as the
// conversion reads them: sections, nodes, plates, beams and releases, the
// beam-load lists and the point-load lists (the first two in both models,
// the others in the load model only).
struct PLATE_FES_PARTS {
    const CArray<DGNFES_SECT>& sects;
    const CArray<DGNFES_NODE>& nodes;
    const CArray<DGNFES_PLATE>& plates;
    const CArray<DGNFES_BEAM>& beams;
    const CArray<DGNFES_BEAM_RELEASE>& releases;
    std::span<const CArray<DGNFES_BEAM_LOAD>> beamLoads;
    std::span<const CArray<DGNFES_POINT_LOAD>> pointLoads;
};

// The converted model record of the plate calculations, with the steps
// that fill it.
struct PLATE_FEM_MODEL : DGNFES_PLATE_MODEL {
    void Reset();
    // The whole model from the records, the plate `thickness` thick: the
    // sibling edition's title "TULO"; in the load model no beams, releases
    // or beam loads; in the spring model no bearing pressures (the springs
    // carry the bearing) and only the first two point-load lists.
    void Convert(const PLATE_FES_PARTS& parts, bool loadModel, bool sibling, double thickness, double g);
    // Three alike steel materials (1 the plate, 2 the column lines, 3 the rib
    // and wing plates): SS400, E 205000, nu 0.3, unit weight 7.698e-5 N/mm3.
    void SetSteelMaterials(double g);
};

// The concrete takes no tension: an element with a lifting corner bears
// nothing (the load model's pressures).
void DropUpliftPressures(CArray<DGNFES_PLATE>& plates);

// A stub beam's line load, wi at node i to wj at node j (N/mm, 0-based node
// numbers), on the line beam numbered `element`; false, and `out` untouched,
// when both ends are below 1e-7 (no load to enter).
bool MakeStubLineLoad(int64_t i, int64_t j, double wi, double wj, int64_t element, DGNFES_BEAM_LOAD& out);

class CDgnCalc_KR_Plate_Analysis : public CDgnCalc_KR_Analysis {
public:
    // The model file's name in the run folder ("BasePlate.vxb").
    explicit CDgnCalc_KR_Plate_Analysis(const CString& modelFileName) : fileName(modelFileName) {}
    ~CDgnCalc_KR_Plate_Analysis() override { model = nullptr; }

    // 1 when the model was entered and solved; 0 with the database's message
    // (GetLastError) otherwise. The model's plates take their node order
    // from SortPlateNodes. Without `keepModel` the converted model is emptied
    // once the database holds it (its title kept), before the solve.
    int RunAnalysis(PLATE_FEM_MODEL& fem, bool keepModel = true);
    bool FillModel();
    // The nodes (1-based) whose one-way springs the next run starts idle.
    void SetOneWayStart(std::vector<UINT> idleNodes) { idleStart = std::move(idleNodes); }
    // The orderings the runs of one check share: each case's model is on
    // the same mesh, and its stiffness is assembled and ordered once (the
    // cases differ in their loads and in the springs that bear).
    void ShareOrderings(std::shared_ptr<adb::OrderingCache> cache) {
        if (document) document->ShareOrderings(std::move(cache), true);
    }
    // The nodes of a plate in the order the database numbers them: by their
    // angle about the plate's centroid, a quadrilateral from its third
    // (s2, s3, s0, s1), a triangle (s1, s2, s0), so that an axis-aligned
    // rectangle starts at its lower-left corner and runs counter-clockwise.
    // 1 for 3 or 4 nodes, else 0 and `out` untouched.
    static int SortPlateNodes(const CArray<FEM_ANAL_NODE>& nodes, const FEM_ANAL_PLATE& plate, uint32_t out[4]);

    // Results of the last run, "LCB1": plate forces per corner of plates
    // 1..np, beam forces of the beams np + 1 .. np + nb, reactions of nodes
    // 1..nn.
    bool ReadPlateForces(int64_t np, CArray<DGNFES_PLATE_FORCE>& out);
    bool ReadBeamForces(int64_t np, int64_t nb, CArray<DGNFES_BEAM_FORCE_SINGLE>& out);
    bool ReadReactions(int64_t nn, CArray<DGNFES_REACTION>& out);
    // All three into the result's lists (beam forces only with `beams`);
    // false with a message when one cannot be read.
    bool ReadResults(DGNKR_PLATE_FEM& fem, int64_t np, int64_t nb, int64_t nn, bool beams);
    // False with the database's reason, naming the force case.
    bool RefuseFailedSolve(int32_t forceCase);

    // The path of a debug dump in this run's private folder (made now, kept
    // in the host's debug mode); false when no folder can be made.
    bool DumpPath(const CString& dumpFileName, CString& path);

protected:
    PLATE_FEM_MODEL* model = nullptr;
    CString fileName;
    std::vector<UINT> idleStart;
};

// The node lists of the debug dumps as the text writer walks them: per node
// its anchor flag first and the elements at it, per line its nodes, keyed by
// 0-based index in table order.
struct PLATE_DUMP_NODE {
    uint8_t flags[4] = {};
    CArray<int64_t> elements;
};
struct PLATE_DUMP_PART {
    CArray<int64_t> nodes;
};
using PlateDumpNodes = CMap<int64_t, int64_t, PLATE_DUMP_NODE, const PLATE_DUMP_NODE&>;
using PlateDumpParts = CMap<int64_t, int64_t, PLATE_DUMP_PART, const PLATE_DUMP_PART&>;

// `anchor` tells the nodes the anchor section lists (the base plate's bolts,
// the embed plate's anchor bars).
template <class Node, class IsAnchor>
PlateDumpNodes MakeDumpNodes(const std::vector<Node>& nodes, IsAnchor&& anchor) {
    PlateDumpNodes out;
    out.InitHashTable(static_cast<uint32_t>(nodes.size()));
    for (size_t i = 0; i < nodes.size(); ++i) {
        PLATE_DUMP_NODE& d = out[static_cast<int64_t>(i)];
        d.flags[0] = anchor(nodes[i]) ? 1 : 0;
        for (int64_t e : nodes[i].elems) d.elements.Add(e);
    }
    return out;
}
template <class Line>
PlateDumpParts MakeDumpParts(const std::vector<Line>& lines) {
    PlateDumpParts out;
    out.InitHashTable(static_cast<uint32_t>(lines.size()));
    for (size_t k = 0; k < lines.size(); ++k) {
        PLATE_DUMP_PART& d = out[static_cast<int64_t>(k)];
        for (int64_t n : lines[k].nodes) d.nodes.Add(n);
    }
    return out;
}

// ---- model steps both plates take --------------------------------------------------
// A line of a plate model's tables (column, rib, wing or beam line): its
// kind, its end nodes (-1 none) and the nodes on it ordered from its start.
struct PLATE_LINE_D {
    int32_t kind = 0;
    int64_t start = -1, end = -1;
    std::vector<int64_t> nodes;
};

namespace vox::plate_model {

// Nodes of the mesher lie on its lines to rounding: a node this close to a
// line (mm) is on it.
inline constexpr double kOnLine = 1e-6;

// 11 the line's start, 12 its end, 13 between, 0 off it.
int NodeOnLine(const T_POINT3D& p, const T_LINE_G& l);
// One entry per line, of kind `kind`.
void InitLineTable(std::vector<PLATE_LINE_D>& table, int64_t lines, int32_t kind);
// Mesh node i on every line that holds it (once per place: a node at the
// place of one already listed is not listed again); true when on one.
bool AddNodeToLines(std::vector<PLATE_LINE_D>& table, const CArray<T_LINE_G>& lines, const CArray<T_MESH_NODE_D>& nodes,
                    int64_t i);
// Every line's nodes ordered by their distance from its start node (its
// drawn start when no node lies there), repeats dropped.
void SortLineNodes(std::vector<PLATE_LINE_D>& table, const CArray<T_LINE_G>& lines, const CArray<T_MESH_NODE_D>& nodes);
// Each element's index in the element list of each of its nodes (once);
// false for an element that names a node the mesh lacks.
template <class Node>
bool AddElementsToNodes(std::vector<Node>& flags, const CArray<T_MESH_ELEM_D>& elems) {
    const auto nn = static_cast<int64_t>(flags.size());
    // Counted first, so that each node's list is allocated once.
    std::vector<size_t> count(flags.size(), 0);
    for (int64_t e = 0; e < elems.GetSize(); ++e)
        for (int32_t n : elems[e].nodes)
            if (n >= 0 && n < nn) ++count[static_cast<size_t>(n)];
    for (size_t i = 0; i < flags.size(); ++i) flags[i].elems.reserve(flags[i].elems.size() + count[i]);
    for (int64_t e = 0; e < elems.GetSize(); ++e)
        for (int32_t n : elems[e].nodes) {
            if (n < 0 || n >= nn) return false;
            auto& list = flags[static_cast<size_t>(n)].elems;
            if (std::find(list.begin(), list.end(), e) == list.end()) list.push_back(e);
        }
    return true;
}

// Area and centroid of an element of three or four nodes into `plate`
// (geometry 0 to 2), its corners into xs, ys; false for a node outside the
// mesh or no area.
bool ElementGeometry(const T_MESH_ELEM_D& e, const CArray<T_MESH_NODE_D>& nodes, DGNFES_PLATE& plate, double xs[4],
                     double ys[4]);
// The rigid plate's elastic pressure at the corners: P / A + Mx y / Ix +
// My x / Iy (each quotient guarded).
void ElasticCornerPressures(DGNFES_PLATE& plate, int n, const double xs[4], const double ys[4], double p, double mx,
                            double my, double a, double ix, double iy);
// A node's share of the plan: the sum over its elements of area / corner
// count; false without elements, with an element that has no area, or for
// a sum that is not positive.
bool TributaryArea(const std::vector<int64_t>& elems, const CArray<T_MESH_ELEM_D>& mesh,
                   const CArray<T_MESH_NODE_D>& nodes, double& area);

enum class PlateRecords { kMade, kNotThreeOrFour, kNoArea };
// One plate record per mesh element, `t` thick: nodes 1-based, area,
// centroid and corner pressures by `geometry` (element, plate, pressure
// wanted); with the cracked section's `blocks` the corner pressures are each
// element's block force over its area.
template <class Geometry>
PlateRecords MakePlateRecords(CArray<DGNFES_PLATE>& plates, const CArray<T_MESH_ELEM_D>& elems, double t,
                              Geometry&& geometry, const std::vector<dgn::lib::ASD_BLOCK>* blocks) {
    plates.RemoveAll();
    plates.SetSize(elems.GetSize());
    for (int64_t e = 0; e < elems.GetSize(); ++e) {
        const T_MESH_ELEM_D& m = elems[e];
        DGNFES_PLATE& p = plates[e];
        p = DGNFES_PLATE{};
        p.thickness = t;
        p.thicknessNo = p.materialNo = 1;
        const int64_t n = m.nodes.GetSize();
        if (n != 3 && n != 4) return PlateRecords::kNotThreeOrFour;
        for (int64_t k = 0; k < n; ++k) p.nodes[k] = static_cast<uint32_t>(m.nodes[k] + 1);
        p.isTriangle = n == 3;
        if (!geometry(m, p, blocks == nullptr)) return PlateRecords::kNoArea;
        if (blocks && static_cast<size_t>(e) < blocks->size())
            for (int64_t k = 0; k < n; ++k)
                p.pressure[k] = dgn::calcbase::SafeDivide((*blocks)[static_cast<size_t>(e)].force, p.geometry[0]);
    }
    return PlateRecords::kMade;
}

// A beam per segment of the line; with `hinges` the line's first and last
// beam are released in My and Mz at the line's ends (a wing spans between
// them).
void AppendLineBeams(CArray<DGNFES_BEAM>& beams, const PLATE_LINE_D& line, uint32_t section, uint32_t material,
                     CArray<DGNFES_BEAM_RELEASE>* hinges);
// The model as the host displays it: nodes and plates, with the beams and
// releases of the spring model.
void CopyModelToResult(DGNKR_PLATE_FEM& fem, const CArray<DGNFES_NODE>& nodes, const CArray<DGNFES_PLATE>& plates,
                       const CArray<DGNFES_BEAM>& beams, const CArray<DGNFES_BEAM_RELEASE>& releases, bool withBeams);
// A deep rectangular stub beam ("SB") standing in the plate's plane with
// its depth vertical: dim1 the depth along the element's local z (up for a
// beam in the plate), dim2 the thickness across it.
DGNFES_SECT StubSection(const char16_t* name, double thickness, double depth);

// The mesher of a plate: meshes `in` within `maxElements` and copies its
// lists; false with a message naming the element count when the mesh would
// exceed it, else naming the failure.
template <class Mesher, class Input, class Lists>
bool GeneratePlateMesh(const Input& in, int64_t maxElements, CArray<T_MESH_NODE_D>& nodes, CArray<T_MESH_ELEM_D>& elems,
                       Lists& lists, const char* elementsWhat, const char* failWhat) {
    Mesher mesher;
    nodes.RemoveAll();
    elems.RemoveAll();
    mesher.SetMaxElements(maxElements);
    if (mesher.GenerateMesh(in, nodes, elems)) return mesher.CopyMeshLists(lists);
    if (mesher.SetInput(in)) {
        const int64_t n = mesher.EstimateElements(mesher.CalcMeshSize());
        if (n > maxElements) return dgn::calcbase::RefuseCount(elementsWhat, n, 0, maxElements);
    }
    return dgn::calcbase::Refuse(failWhat);
}

}  // namespace vox::plate_model
