#include "vox_dgncalc_kr/framework/plate_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>

#include "host/calcbase/fes_analysis_converter.h"
#include "host/dgnbase/dgn_math.h"

void PLATE_FEM_MODEL::Reset() {
    title = CString();
    materials.RemoveAll();
    thicknesses.RemoveAll();
    sections.RemoveAll();
    nodes.RemoveAll();
    plates.RemoveAll();
    beams.RemoveAll();
    releases.RemoveAll();
    beamLoads.RemoveAll();
    pointLoads.RemoveAll();
}

void PLATE_FEM_MODEL::SetSteelMaterials(double g) {
    materials.RemoveAll();
    for (int i = 0; i < 3; ++i) {
        FEM_ANAL_MATERIAL m;
        m.type = u"S";
        m.name = u"SS400";
        m.standard = u"KS09(S)";
        m.grade = u"SS400";
        m.code = u"KS09(S)";
        m.elasticity = 205000.0;
        m.poisson = 0.3;
        m.thermal = 1.2e-5;
        m.weight = 7.698e-5;
        m.mass = g > 0.0 ? m.weight / g : 0.0;
        materials.Add(m);
    }
}

void PLATE_FEM_MODEL::Convert(const PLATE_FES_PARTS& parts, bool loadModel, bool sibling, double thickness, double g) {
    Reset();
    if (sibling) title = u"TULO";
    SetSteelMaterials(g);
    thicknesses.SetSize(1);
    CDgnCalc_Analysis_Converter::ConvertThick(thicknesses[0], thickness);
    sections.SetSize(parts.sects.GetSize());
    for (int64_t i = 0; i < parts.sects.GetSize(); ++i)
        CDgnCalc_Analysis_Converter::ConvertSection(sections[i], parts.sects[i]);
    nodes.SetSize(parts.nodes.GetSize());
    for (int64_t i = 0; i < parts.nodes.GetSize(); ++i)
        CDgnCalc_Analysis_Converter::ConvertNode(nodes[i], parts.nodes[i]);
    plates.SetSize(parts.plates.GetSize());
    for (int64_t i = 0; i < parts.plates.GetSize(); ++i) {
        CDgnCalc_Analysis_Converter::ConvertPlate(plates[i], parts.plates[i]);
        // The spring model's bearing is in its springs, not in loads.
        if (!loadModel)
            for (double& v : plates[i].pressure) v = 0.0;
    }
    const size_t pointLists = loadModel ? parts.pointLoads.size() : std::min<size_t>(2, parts.pointLoads.size());
    for (size_t k = 0; k < pointLists; ++k)
        for (const DGNFES_POINT_LOAD& l : parts.pointLoads[k]) {
            FEM_ANAL_POINT_LOAD f;
            CDgnCalc_Analysis_Converter::ConvertPointLoad(f, l);
            pointLoads.Add(f);
        }
    if (loadModel) return;
    beams.SetSize(parts.beams.GetSize());
    for (int64_t i = 0; i < parts.beams.GetSize(); ++i)
        CDgnCalc_Analysis_Converter::ConvertBeam(beams[i], parts.beams[i]);
    releases.SetSize(parts.releases.GetSize());
    for (int64_t i = 0; i < parts.releases.GetSize(); ++i)
        CDgnCalc_Analysis_Converter::ConvertRelease(releases[i], parts.releases[i]);
    for (const auto& list : parts.beamLoads)
        for (const DGNFES_BEAM_LOAD& l : list) {
            FEM_ANAL_BEAM_LOAD f;
            CDgnCalc_Analysis_Converter::ConvertBeamLoad(f, l);
            beamLoads.Add(f);
        }
}

int CDgnCalc_KR_Plate_Analysis::SortPlateNodes(const CArray<FEM_ANAL_NODE>& nodes, const FEM_ANAL_PLATE& plate,
                                               uint32_t out[4]) {
    uint32_t ids[4] = {};
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (plate.nodes[i] != 0) ids[n++] = plate.nodes[i];
    if (n < 3) return 0;
    double xs[4] = {}, ys[4] = {};
    for (int i = 0; i < n; ++i) {
        if (ids[i] > nodes.GetSize()) return 0;
        xs[i] = nodes[ids[i] - 1].x;
        ys[i] = nodes[ids[i] - 1].y;
    }
    double cx = 0, cy = 0, area = 0;
    if (!CDgnMathFunc::mathPolyCentroid(n, xs, ys, cx, cy, area)) {
        cx = std::accumulate(xs, xs + n, 0.0) / n;
        cy = std::accumulate(ys, ys + n, 0.0) / n;
    }
    int order[4] = {0, 1, 2, 3};
    double angle[4] = {};
    for (int i = 0; i < n; ++i) {
        double a = std::atan2(ys[i] - cy, xs[i] - cx) * 180.0 / std::numbers::pi;
        angle[i] = a < 0.0 ? a + 360.0 : a;
    }
    // Stable by angle (equal angles keep their order), in place: four
    // entries at most.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && angle[order[j]] < angle[order[j - 1]]; --j) std::swap(order[j], order[j - 1]);
    if (n == 4) {
        const int seq[4] = {2, 3, 0, 1};
        for (int i = 0; i < 4; ++i) out[i] = ids[order[seq[i]]];
    } else {
        out[0] = ids[order[1]];
        out[1] = ids[order[2]];
        out[2] = ids[order[0]];
        out[3] = 0;
    }
    return 1;
}

int CDgnCalc_KR_Plate_Analysis::RunAnalysis(PLATE_FEM_MODEL& fem, bool keepModel) {
    model = &fem;
    // BeginRun sets the units N, mm (1, 1, 0, 2, 0, 0) and the run folder.
    if (!BeginRun(fileName)) return 0;
    for (FEM_ANAL_PLATE& p : fem.plates) {
        uint32_t order[4];
        if (SortPlateNodes(fem.nodes, p, order) == 1)
            for (int i = 0; i < 4; ++i) p.nodes[i] = order[i];
    }
    if (!FillModel()) return 0;
    const CString title = fem.title;
    // Each run has a model of its own, solved once.
    if (document) {
        document->SetKeepFactors(false);
        document->SetOneWayStart(std::move(idleStart));
    }
    idleStart.clear();
    if (!keepModel) {
        fem.Reset();
        fem.title = title;
        model = nullptr;
    }
    return FinishRun(title) ? 1 : 0;
}

bool CDgnCalc_KR_Plate_Analysis::FillModel() {
    if (!model) return false;
    PLATE_FEM_MODEL& m = *model;
    if (!AddAnalysisControl() || !AddStructureType(0) || !AddLoadCase()) return false;
    if (!AddMaterials(m.materials) || !AddThicknesses(m.thicknesses) || !AddSections(m.sections)) return false;
    const auto np = static_cast<UINT>(m.plates.GetSize());
    if (!AddNodes(m.nodes) || !AddPlateElements(m.plates, 1)) return false;
    if (!m.beams.IsEmpty() && !AddBeamElements(m.beams, np + 1)) return false;
    if (m.releases.GetSize() > 4) return false;
    CArray<FEM_ANAL_BEAM_RELEASE> releases;
    releases.Copy(m.releases);
    for (FEM_ANAL_BEAM_RELEASE& r : releases) r.element += np + 1;
    if (!releases.IsEmpty() && !AddBeamReleases(releases)) return false;
    if (!AddConstraints(m.nodes)) return false;
    CArray<FEM_ANAL_BEAM_LOAD> loads;
    loads.Copy(m.beamLoads);
    for (FEM_ANAL_BEAM_LOAD& l : loads)
        for (UINT& e : l.elements) e += np + 1;
    if (!loads.IsEmpty() && !AddBeamLoads(loads)) return false;
    if (!m.pointLoads.IsEmpty() && !AddPointLoads(m.pointLoads)) return false;
    // The plates' corner values are bearing pressures of the concrete: they
    // push the plate up, while the database's pressure pushes down.
    CArray<FEM_ANAL_PLATE> bearing;
    bearing.Copy(m.plates);
    for (FEM_ANAL_PLATE& p : bearing)
        for (double& v : p.pressure) v = -v;
    return AddPressures(bearing);
}

bool CDgnCalc_KR_Plate_Analysis::DumpPath(const CString& dumpFileName, CString& path) {
    if (!CreateRunFolder()) return false;
    path = MakeRunFilePath(dumpFileName);
    return !path.IsEmpty();
}

bool CDgnCalc_KR_Plate_Analysis::ReadPlateForces(int64_t np, CArray<DGNFES_PLATE_FORCE>& out) {
    out.RemoveAll();
    out.SetSize(np);
    SelectLoadComb();
    for (int64_t k = 1; k <= np; ++k)
        if (!ReadPlateForce(static_cast<UINT>(k), out[k - 1], false)) return false;
    return true;
}

bool CDgnCalc_KR_Plate_Analysis::ReadBeamForces(int64_t np, int64_t nb, CArray<DGNFES_BEAM_FORCE_SINGLE>& out) {
    out.RemoveAll();
    out.SetSize(nb);
    SelectLoadComb();
    for (int64_t i = 0; i < nb; ++i)
        if (!ReadBeamForce(static_cast<UINT>(np + 1 + i), out[i])) return false;
    return true;
}

bool CDgnCalc_KR_Plate_Analysis::ReadReactions(int64_t nn, CArray<DGNFES_REACTION>& out) {
    out.RemoveAll();
    out.SetSize(nn);
    SelectLoadComb();
    for (int64_t k = 1; k <= nn; ++k)
        if (!ReadReaction(static_cast<UINT>(k), out[k - 1])) return false;
    return true;
}

bool CDgnCalc_KR_Plate_Analysis::ReadResults(DGNKR_PLATE_FEM& fem, int64_t np, int64_t nb, int64_t nn, bool beams) {
    if (!ReadPlateForces(np, fem.plateForces) || (beams && !ReadBeamForces(np, nb, fem.beamForces)) ||
        !ReadReactions(nn, fem.reactions))
        return dgn::calcbase::Refuse("the results of the plate model could not be read");
    return true;
}

bool CDgnCalc_KR_Plate_Analysis::RefuseFailedSolve(int32_t forceCase) {
    CString why;
    if (document && document->m_pPostCtrl) why = document->m_pPostCtrl->GetLastError();
    char what[400];
    std::snprintf(what, sizeof what, "the plate model of force case %d could not be solved (%s)", forceCase,
                  why.IsEmpty() ? "no reason given" : why.ToUtf8().c_str());
    return dgn::calcbase::Refuse(what);
}

void DropUpliftPressures(CArray<DGNFES_PLATE>& plates) {
    for (DGNFES_PLATE& p : plates) {
        const int n = p.isTriangle ? 3 : 4;
        bool lifts = false;
        for (int k = 0; k < n; ++k) lifts = lifts || p.pressure[k] < 0.0;
        if (lifts)
            for (double& v : p.pressure) v = 0.0;
    }
}

bool MakeStubLineLoad(int64_t i, int64_t j, double wi, double wj, int64_t element, DGNFES_BEAM_LOAD& out) {
    if (std::fabs(wi) < 1e-7 && std::fabs(wj) < 1e-7) return false;
    DGNFES_BEAM_LOAD l;
    l.loadCase = 1;
    l.command = 1;
    l.loadType = 3;
    l.direction = 6;
    l.distance[1] = 1.0;
    l.value[2][0] = wi;
    l.value[2][1] = wj;
    l.node1 = static_cast<uint32_t>(i + 1);
    l.node2 = static_cast<uint32_t>(j + 1);
    l.mode = 1;
    // The segment's place among the line beams.
    l.elements.Add(static_cast<UINT>(element));
    out = l;
    return true;
}

namespace vox::plate_model {

namespace {
bool Same(const T_POINT3D& a, const T_POINT3D& b, double tol) {
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol && std::fabs(a.z - b.z) < tol;
}
T_POINT3D At(const T_MESH_NODE_D& n) { return T_POINT3D(n.x, n.y, n.z); }
}  // namespace

int NodeOnLine(const T_POINT3D& p, const T_LINE_G& l) {
    if (p.x < std::min(l.start.x, l.end.x) - kOnLine || p.x > std::max(l.start.x, l.end.x) + kOnLine ||
        p.y < std::min(l.start.y, l.end.y) - kOnLine || p.y > std::max(l.start.y, l.end.y) + kOnLine)
        return 0;
    if (Same(p, l.start, kOnLine)) return 11;
    if (Same(p, l.end, kOnLine)) return 12;
    return CDgnMathFunc::mathIsPointOfLine2D(l.start, l.end, p, true, kOnLine) ? 13 : 0;
}

void InitLineTable(std::vector<PLATE_LINE_D>& table, int64_t lines, int32_t kind) {
    table.assign(static_cast<size_t>(std::max<int64_t>(0, lines)), PLATE_LINE_D{});
    for (PLATE_LINE_D& l : table) l.kind = kind;
}

bool AddNodeToLines(std::vector<PLATE_LINE_D>& table, const CArray<T_LINE_G>& lines, const CArray<T_MESH_NODE_D>& nodes,
                    int64_t i) {
    const T_POINT3D p = At(nodes[i]);
    bool on = false;
    for (int64_t k = 0; k < lines.GetSize(); ++k) {
        const int code = NodeOnLine(p, lines[k]);
        if (code == 0) continue;
        on = true;
        PLATE_LINE_D& l = table[static_cast<size_t>(k)];
        bool listed = false;
        for (int64_t j : l.nodes) listed = listed || Same(p, At(nodes[j]), 1e-7);
        if (listed) continue;
        if (code == 11) l.start = i;
        if (code == 12) l.end = i;
        l.nodes.push_back(i);
    }
    return on;
}

void SortLineNodes(std::vector<PLATE_LINE_D>& table, const CArray<T_LINE_G>& lines,
                   const CArray<T_MESH_NODE_D>& nodes) {
    for (size_t k = 0; k < table.size(); ++k) {
        PLATE_LINE_D& l = table[k];
        if (l.nodes.size() < 2) continue;
        const T_POINT3D s = l.start >= 0 ? At(nodes[l.start]) : lines[static_cast<int64_t>(k)].start;
        auto dist = [&](int64_t i) {
            return CDgnMathFunc::mathLength(nodes[i].x - s.x, nodes[i].y - s.y, nodes[i].z - s.z);
        };
        std::stable_sort(l.nodes.begin(), l.nodes.end(), [&](int64_t a, int64_t b) { return dist(a) < dist(b); });
        l.nodes.erase(std::unique(l.nodes.begin(), l.nodes.end()), l.nodes.end());
    }
}

bool ElementGeometry(const T_MESH_ELEM_D& e, const CArray<T_MESH_NODE_D>& nodes, DGNFES_PLATE& plate, double xs[4],
                     double ys[4]) {
    const int n = static_cast<int>(std::min<int64_t>(e.nodes.GetSize(), 4));
    for (int i = 0; i < n; ++i) {
        const int32_t k = e.nodes[i];
        if (k < 0 || k >= nodes.GetSize()) return false;
        xs[i] = nodes[k].x;
        ys[i] = nodes[k].y;
    }
    double cx = 0, cy = 0, area = 0;
    if (!CDgnMathFunc::mathPolyCentroid(n, xs, ys, cx, cy, area)) return false;
    plate.geometry[0] = std::fabs(area);
    plate.geometry[1] = cx;
    plate.geometry[2] = cy;
    return true;
}

void ElasticCornerPressures(DGNFES_PLATE& plate, int n, const double xs[4], const double ys[4], double p, double mx,
                            double my, double a, double ix, double iy) {
    using dgn::calcbase::SafeDivide;
    for (int i = 0; i < n && i < 4; ++i)
        plate.pressure[i] = SafeDivide(p, a) + SafeDivide(mx * ys[i], ix) + SafeDivide(my * xs[i], iy);
}

bool TributaryArea(const std::vector<int64_t>& elems, const CArray<T_MESH_ELEM_D>& mesh,
                   const CArray<T_MESH_NODE_D>& nodes, double& area) {
    area = 0.0;
    if (elems.empty()) return false;
    for (int64_t e : elems) {
        if (e < 0 || e >= mesh.GetSize()) return false;
        DGNFES_PLATE p;
        double xs[4] = {}, ys[4] = {};
        if (!ElementGeometry(mesh[e], nodes, p, xs, ys)) return false;
        area += p.geometry[0] / static_cast<double>(mesh[e].nodes.GetSize());
    }
    return area > 0.0;
}

void AppendLineBeams(CArray<DGNFES_BEAM>& beams, const PLATE_LINE_D& line, uint32_t section, uint32_t material,
                     CArray<DGNFES_BEAM_RELEASE>* hinges) {
    const size_t segs = line.nodes.size() < 2 ? 0 : line.nodes.size() - 1;
    for (size_t s = 0; s < segs; ++s) {
        DGNFES_BEAM b;
        b.node1 = static_cast<uint32_t>(line.nodes[s] + 1);
        b.node2 = static_cast<uint32_t>(line.nodes[s + 1] + 1);
        b.section = section;
        b.material = material;
        beams.Add(b);
        for (int end = 0; hinges && end < 2; ++end) {
            if ((end == 0 && s != 0) || (end == 1 && s + 1 != segs)) continue;
            DGNFES_BEAM_RELEASE r;
            r.element = beams.GetSize() - 1;
            char* flags = end == 0 ? r.releaseI : r.releaseJ;
            flags[4] = flags[5] = '1';
            hinges->Add(r);
        }
    }
}

void CopyModelToResult(DGNKR_PLATE_FEM& fem, const CArray<DGNFES_NODE>& nodes, const CArray<DGNFES_PLATE>& plates,
                       const CArray<DGNFES_BEAM>& beams, const CArray<DGNFES_BEAM_RELEASE>& releases, bool withBeams) {
    fem.femNodes.Copy(nodes);
    fem.femPlates.Copy(plates);
    if (!withBeams) return;
    fem.femBeams.Copy(beams);
    fem.femReleases.Copy(releases);
}

DGNFES_SECT StubSection(const char16_t* name, double thickness, double depth) {
    DGNFES_SECT s;
    s.name = name;
    s.dim1 = depth;
    s.dim2 = thickness;
    s.kind = 1;
    s.shape = u"SB";
    return s;
}

}  // namespace vox::plate_model
