#include "vox_dgncalc_kr/framework/automesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/calcbase/code_rules/ratio.h"
#include "host/calcbase/dgncalcbase_tool.h"
#include "host/dgnbase/dgn_math.h"
#include "host/dgnbase/file_ctrl.h"
#include "vox_dgncalc_kr/framework/text_writer.h"

namespace {
// Two points this close on every axis are one node.
constexpr double kSame = dgn::calcbase::kZeroTolerance;

double Dist(const T_POINT3D& a, const T_POINT3D& b) { return CDgnMathFunc::mathDistanceToPoint(a, b); }

bool StrictlyInside(const T_POINT3D& p, const T_POINT3D& s, const T_POINT3D& e, double tol) {
    return CDgnMathFunc::mathDistanceToLine(s, e, p) < tol && Dist(p, s) > tol && Dist(p, e) > tol;
}

T_LINE_G LineLike(const T_LINE_G& like, const T_POINT3D& a, const T_POINT3D& b) {
    T_LINE_G l = like;
    l.start = a;
    l.end = b;
    return l;
}

// What stays of the line L when the line N is added (into `parts`), and
// the points where N is to be split (appended to `splits`).
void CutByNewLine(const T_LINE_G& L, const T_LINE_G& N, double tol, std::vector<T_LINE_G>& parts,
                  std::vector<T_POINT3D>& splits) {
    const T_POINT3D& Ns = N.start;
    const T_POINT3D& Ne = N.end;
    const T_POINT3D& S = L.start;
    const T_POINT3D& E = L.end;
    const double lenL = L.GetLineLength();
    // Collinear: N within tol of L's line at both ends and parallel.
    const bool nsNear = CDgnMathFunc::mathDistanceToLine(S, E, Ns, false) < tol;
    const bool neNear = CDgnMathFunc::mathDistanceToLine(S, E, Ne, false) < tol;
    if (lenL > tol && nsNear && neNear) {
        // L keeps what lies outside N's span; L's ends strictly inside N
        // split N.
        const double ux = (E.x - S.x) / lenL, uy = (E.y - S.y) / lenL, uz = (E.z - S.z) / lenL;
        auto along = [&](const T_POINT3D& p) { return (p.x - S.x) * ux + (p.y - S.y) * uy + (p.z - S.z) * uz; };
        const double t1 = along(Ns), t2 = along(Ne);
        const T_POINT3D& lo = t1 <= t2 ? Ns : Ne;
        const T_POINT3D& hi = t1 <= t2 ? Ne : Ns;
        const double tlo = std::min(t1, t2), thi = std::max(t1, t2);
        if (thi <= tol || tlo >= lenL - tol) {
            parts.push_back(L);  // no overlap
        } else {
            if (tlo > tol) parts.push_back(LineLike(L, S, lo));
            if (thi < lenL - tol) parts.push_back(LineLike(L, hi, E));
        }
        if (StrictlyInside(S, Ns, Ne, tol)) splits.push_back(S);
        if (StrictlyInside(E, Ns, Ne, tol)) splits.push_back(E);
        return;
    }
    T_POINT3D X;
    if (dgn_math_lib::intersect_line_line_3d(Ns, Ne, S, E, X, tol)) {
        parts.push_back(LineLike(L, S, X));
        parts.push_back(LineLike(L, X, E));
        splits.push_back(X);
    } else {
        parts.push_back(L);
    }
}

// N through its split points, in order from its start, always ending at its
// end.
void AddSplitNewLine(const T_LINE_G& N, const std::vector<T_POINT3D>& splits, double tol, CArray<T_LINE_G>& result) {
    const T_POINT3D& Ns = N.start;
    const T_POINT3D& Ne = N.end;
    std::vector<double> keys;
    std::vector<int> index;
    for (size_t i = 0; i < splits.size(); ++i) {
        const double d = Dist(splits[i], Ns);
        if (d > tol && Dist(splits[i], Ne) > tol) {
            keys.push_back(d);
            index.push_back(static_cast<int>(i));
        }
    }
    if (keys.empty()) {
        if (N.GetLineLength() > tol) result.Add(N);
        return;
    }
    CQSortD::QSortDblWithIndex(keys.data(), index.data(), static_cast<int>(keys.size()));
    T_POINT3D prev = Ns;
    for (int i : index) {
        const T_POINT3D& q = splits[static_cast<size_t>(i)];
        if (Dist(prev, q) > tol) {
            result.Add(LineLike(N, prev, q));
            prev = q;
        }
    }
    if (Dist(prev, Ne) > tol) result.Add(LineLike(N, prev, Ne));
}
}  // namespace

bool CDgnCalc_KR_AutoMesh::SetTolerance(double tol) {
    tolerance = tol;
    return true;
}

void CDgnCalc_KR_AutoMesh::InitMeshArgument(AUTOMESH_ARGUMENTS& a) {
    a = AUTOMESH_ARGUMENTS();
    a.Set<int32_t>(12, 3);
    a.Set<int64_t>(16, 1);
    a.Set<int64_t>(40, 1);
    a.Set<int32_t>(48, 0);
    a.Set<int64_t>(52, 1);
    a.Set<int32_t>(76, 1);
    a.Set<int32_t>(80, 2);
    a.Set<double>(96, 0.1);
    a.Set<int64_t>(112, 1);
}

bool CDgnCalc_KR_AutoMesh::SetMeshArgument(AUTOMESH_ARGUMENTS& a, double size) {
    a.Set<double>(128, size);
    a.Set<double>(88, 1.0);
    a.Set<int64_t>(112, 0);
    a.Set<int32_t>(76, 2);
    a.Set<int32_t>(80, 1);
    for (size_t off : {20u, 24u, 28u, 36u}) a.Set<int32_t>(off, 1);
    return true;
}

bool CDgnCalc_KR_AutoMesh::AddArcLines(CArray<T_LINE_G>& lines, double startDeg, double endDeg, double radius, int n) {
    if (!(startDeg <= endDeg) || std::fabs(endDeg - startDeg) < 1e-7 || n < 1) return false;
    const double step = (endDeg - startDeg) / n;
    T_POINT3D prev = CDgnMathFunc::mathRotateZ(T_POINT3D(0.0, radius, 0.0), startDeg);
    for (int i = 0; i < n; ++i) {
        const T_POINT3D next = CDgnMathFunc::mathRotateZ(prev, step);
        T_LINE_G l;
        l.Initialize();
        l.start.x = prev.x;
        l.start.y = prev.y;
        l.end.x = next.x;
        l.end.y = next.y;
        lines.Add(l);
        prev = next;
    }
    return true;
}

bool CDgnCalc_KR_AutoMesh::AddCircleLines(CArray<T_LINE_G>& lines, double radius, int n) {
    if (n < 1) return true;
    const double step = 360.0 / n;
    std::vector<T_POINT3D> pts;
    pts.push_back(T_POINT3D(0.0, radius, 0.0));
    for (int i = 1; i < n; ++i) pts.push_back(CDgnMathFunc::mathRotateZ(pts.back(), step));
    for (int i = 0; i < n; ++i) {
        T_LINE_G l;
        l.Initialize();
        const T_POINT3D& a = pts[i];
        const T_POINT3D& b = pts[(i + 1) % n];
        l.start.x = a.x;
        l.start.y = a.y;
        l.end.x = b.x;
        l.end.y = b.y;
        lines.Add(l);
    }
    return true;
}

bool CDgnCalc_KR_AutoMesh::AddRectLines(CArray<T_LINE_G>& lines, double b, double h) {
    return AddRectLinesAt(lines, -b / 2, -h / 2, b / 2, h / 2, 0);
}

bool CDgnCalc_KR_AutoMesh::AddRectLinesAt(CArray<T_LINE_G>& lines, double x1, double y1, double x2, double y2,
                                          int mask) {
    const double xa = std::min(x1, x2), xb = std::max(x1, x2), ya = std::min(y1, y2), yb = std::max(y1, y2);
    auto add = [&](double ax, double ay, double bx, double by) {
        T_LINE_G l;
        l.Initialize();
        l.start.x = ax;
        l.start.y = ay;
        l.end.x = bx;
        l.end.y = by;
        lines.Add(l);
    };
    if (!(mask & 4)) add(xa, yb, xb, yb);
    if (!(mask & 8)) add(xa, ya, xb, ya);
    if (!(mask & 1)) add(xa, ya, xa, yb);
    if (!(mask & 2)) add(xb, ya, xb, yb);
    return true;
}

bool CDgnCalc_KR_AutoMesh::SplitLines(CArray<T_LINE_G>& lines, const T_LINE_G& N) {
    const double tol = tolerance;
    if (lines.IsEmpty()) {
        lines.Add(N);
        return true;
    }
    for (const T_LINE_G& L : lines)
        if (N.IsSameLine(L, tol, false)) return true;

    // A line whose box lies clear of N's (farther than the tolerance allows
    // a crossing, a shared stretch or an end on the other) is kept whole:
    // on a ring of a hundred arcs most pairs are such, and their tests would
    // take the most of the split.
    const double reach = 4.0 * std::fabs(tol) + 1e-9;
    const auto clearOf = [reach](const T_LINE_G& a, const T_LINE_G& b) {
        const auto apart = [reach](double a0, double a1, double b0, double b1) {
            return std::max(a0, a1) < std::min(b0, b1) - reach || std::max(b0, b1) < std::min(a0, a1) - reach;
        };
        return apart(a.start.x, a.end.x, b.start.x, b.end.x) || apart(a.start.y, a.end.y, b.start.y, b.end.y) ||
               apart(a.start.z, a.end.z, b.start.z, b.end.z);
    };

    CArray<T_LINE_G> result;
    std::vector<T_POINT3D> splits;
    std::vector<T_LINE_G> parts;
    for (const T_LINE_G& L : lines) {
        if (clearOf(L, N)) {
            if (L.GetLineLength() > tol) result.Add(L);
            continue;
        }
        parts.clear();
        CutByNewLine(L, N, tol, parts, splits);
        for (const T_LINE_G& p : parts)
            if (p.GetLineLength() > tol) result.Add(p);
    }
    AddSplitNewLine(N, splits, tol, result);
    lines = std::move(result);
    return true;
}

bool CDgnCalc_KR_AutoMesh::RemoveDuplicatePoints(CArray<T_POINT3D>& points) {
    for (int64_t i = points.GetSize() - 1; i >= 1; --i) {
        for (int64_t j = 0; j < i; ++j) {
            if (points[i].IsSame(points[j], tolerance)) {
                points.RemoveAt(i);
                break;
            }
        }
    }
    return true;
}

bool CDgnCalc_KR_AutoMesh::SplitLinesAtPoints(CArray<T_LINE_G>& lines, CArray<T_POINT3D>& points) {
    if (points.IsEmpty()) return true;
    CMap<int, int, int, int> used;
    used.InitHashTable(1000);
    CArray<T_LINE_G> result;
    for (const T_LINE_G& L : lines) {
        const bool startNearer = CDgnMathFunc::mathLength(L.start) <= CDgnMathFunc::mathLength(L.end);
        const T_POINT3D& A = startNearer ? L.start : L.end;
        const T_POINT3D& B = startNearer ? L.end : L.start;
        std::vector<double> keys;
        std::vector<int> index;
        for (int64_t i = 0; i < points.GetSize(); ++i) {
            const T_POINT3D& p = points[i];
            if (IsSamePoint(p, A) || IsSamePoint(p, B)) continue;
            if (CDgnMathFunc::mathDistanceToLine(A, B, p) <= tolerance) {
                keys.push_back(Dist(A, p));
                index.push_back(static_cast<int>(i));
                used[static_cast<int>(i)] = static_cast<int>(i);
            }
        }
        if (keys.empty()) {
            result.Add(L);
            continue;
        }
        CQSortD::QSortDblWithIndex(keys.data(), index.data(), static_cast<int>(keys.size()));
        T_POINT3D prev = A;
        for (int i : index) {
            T_LINE_G part = L;
            part.start = prev;
            part.end = points[i];
            result.Add(part);
            prev = points[i];
        }
        T_LINE_G last = L;
        last.start = prev;
        last.end = B;
        result.Add(last);
    }
    std::vector<int> remove;
    for (int64_t i = 0; i < points.GetSize(); ++i) {
        int v;
        if (used.Lookup(static_cast<int>(i), v)) remove.push_back(static_cast<int>(i));
    }
    if (!remove.empty()) {
        CQSortD::QSortInt(remove.data(), static_cast<int>(remove.size()));
        for (size_t k = remove.size(); k-- > 0;) points.RemoveAt(remove[k]);
    }
    lines = std::move(result);
    return true;
}

bool CDgnCalc_KR_AutoMesh::RunAutoMesh(AUTOMESH_ARGUMENTS& args, const CArray<T_LINE_G>& lines,
                                       const CArray<T_POINT3D>& points, CArray<T_MESH_NODE_D>& nodes,
                                       CArray<T_MESH_ELEM_D>& elems) {
    CAutoMesh_PlanarArea mesher;
    CArray<int> ints;
    double value = 0.0;
    CArray<double> values;
    CArray<CDgnPointList*> lists;
    const int rc = mesher.AutoMesh_PlanarArea(lines, points, args, 1, 0, ints, value, values, lists);
    auto freeLists = [&]() {
        for (int64_t i = lists.GetSize() - 1; i >= 0; --i) delete lists[i];
        lists.RemoveAll();
    };
    if (rc == -1) {
        AfxMessageBox(u"Mesh Generation Failed.");
        freeLists();
        return false;
    }
    if (rc == 1 || rc == 2) args.Set<int32_t>(80, 1);
    mesher.TakeMesh(nodes, elems);
    freeLists();
    return true;
}

bool CDgnCalc_KR_AutoMesh::MergeBoundaryNodes(const CArray<T_LINE_G>& lines, const CArray<T_POINT3D>& points,
                                              CArray<T_MESH_NODE_D>& nodes, CArray<T_MESH_ELEM_D>& elems) {
    // A node on the lines takes every later node at its point (closer than
    // kSame on each axis), in node order. Nodes are found through a hash of
    // cells of kSame in x and y (the nodes sorted by cell, each cell's first
    // place in an open-addressed table: a node's own list in a hash map
    // would cost an allocation a node), so a mesh without
    // coincident nodes (what the planar mesher gives) costs one pass, and the
    // lines are only consulted for a node that has a twin.
    const int64_t n = nodes.GetSize();
    if (n < 2) return true;
    auto cellOf = [](double v) { return static_cast<int64_t>(std::floor(v / kSame)); };
    auto key = [](int64_t ix, int64_t iy) {
        return static_cast<uint64_t>(ix) * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(iy) + 0x632BE59BD9B4E019ull);
    };
    auto finite = [&](int64_t i) {
        return std::isfinite(nodes[i].x) && std::isfinite(nodes[i].y) && std::isfinite(nodes[i].z);
    };
    std::vector<std::pair<uint64_t, int64_t>> cells;
    cells.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i)
        if (finite(i)) cells.emplace_back(key(cellOf(nodes[i].x), cellOf(nodes[i].y)), i);
    std::sort(cells.begin(), cells.end());
    int shift = 60;
    while ((size_t{1} << (64 - shift)) < 2 * cells.size()) --shift;
    const size_t mask = (size_t{1} << (64 - shift)) - 1;
    auto home = [shift](uint64_t k) { return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> shift); };
    std::vector<std::pair<uint64_t, int64_t>> firstOf(mask + 1, {0, -1});  // cell key, first place in cells
    for (size_t p = 0; p < cells.size(); ++p) {
        if (p > 0 && cells[p].first == cells[p - 1].first) continue;
        size_t h = home(cells[p].first);
        while (firstOf[h].second >= 0) h = (h + 1) & mask;
        firstOf[h] = {cells[p].first, static_cast<int64_t>(p)};
    }
    auto cellStart = [&](uint64_t k) {
        for (size_t h = home(k);; h = (h + 1) & mask) {
            if (firstOf[h].second < 0) return cells.size();
            if (firstOf[h].first == k) return static_cast<size_t>(firstOf[h].second);
        }
    };
    std::vector<int64_t> mergedInto(static_cast<size_t>(n), -1);
    std::vector<int64_t> twins;
    bool any = false;
    for (int64_t i = 0; i < n; ++i) {
        if (mergedInto[i] >= 0 || !finite(i)) continue;
        const T_MESH_NODE_D& ni = nodes[i];
        twins.clear();
        const int64_t ix = cellOf(ni.x), iy = cellOf(ni.y);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const uint64_t k = key(ix + dx, iy + dy);
                for (size_t p = cellStart(k); p < cells.size() && cells[p].first == k; ++p) {
                    const int64_t j = cells[p].second;
                    if (j <= i || mergedInto[j] >= 0) continue;
                    const T_MESH_NODE_D& nj = nodes[j];
                    if (std::fabs(nj.x - ni.x) < kSame && std::fabs(nj.y - ni.y) < kSame &&
                        std::fabs(nj.z - ni.z) < kSame)
                        twins.push_back(j);
                }
            }
        if (twins.empty() || !IsPointOnLines(T_POINT3D(ni.x, ni.y, ni.z), lines, points)) continue;
        for (int64_t j : twins) mergedInto[j] = i;
        any = true;
    }
    if (!any) return true;
    std::vector<int32_t> newIndex(static_cast<size_t>(n), -1);
    CArray<T_MESH_NODE_D> kept;
    for (int64_t i = 0; i < n; ++i)
        if (mergedInto[i] < 0) {
            newIndex[i] = static_cast<int32_t>(kept.GetSize());
            kept.Add(nodes[i]);
        }
    for (int64_t i = 0; i < n; ++i)
        if (mergedInto[i] >= 0) newIndex[i] = newIndex[mergedInto[i]];
    for (T_MESH_ELEM_D& e : elems)
        for (int32_t& k : e.nodes)
            if (k >= 0 && k < n) k = newIndex[k];
    nodes.Copy(kept);
    return true;
}

int64_t CDgnCalc_KR_AutoMesh::CalcElementCount(int mode, double w, double h, double size) {
    if (!(size >= 1e-7)) return 0;
    return mode == 1 ? CalcCircleElementCount(w, size) : CalcRectElementCount(w, h, size);
}

int64_t CDgnCalc_KR_AutoMesh::CalcRectElementCount(double w, double h, double size) {
    if (!(size >= 1e-7) || !(w >= 0.0) || !(h >= 0.0)) return 0;
    const double n = std::trunc(w / size) * std::trunc(h / size);
    return n >= 9.0e18 ? INT64_MAX : static_cast<int64_t>(n);
}

int64_t CDgnCalc_KR_AutoMesh::CalcCircleElementCount(double radius, double size) {
    if (!(size >= 1e-7) || !(radius >= 0.0)) return 0;
    const double pi = CDgnMathFunc::Get_pi();
    if (radius / size > 1.0e6) return static_cast<int64_t>(std::min(9.0e18, pi * radius * radius / (2 * size * size)));
    int64_t count = 0;
    double r = radius;
    do {
        count += static_cast<int64_t>(std::trunc(pi * r / size));
        r -= size;
    } while (r >= size - 1e-7);
    return count;
}

void CDgnCalc_KR_AutoMesh::AdjustMeshSize(int64_t count, double& size) {
    if (size >= 0.0 && count >= 1600) size = size * static_cast<double>(count) / 1600.0;
}

bool CDgnCalc_KR_AutoMesh::IsInTolerance(double a, double b, double t) { return std::fabs(a - b) < std::fabs(t); }

bool CDgnCalc_KR_AutoMesh::IsSamePoint(const T_POINT3D& a, const T_POINT3D& b) {
    return std::fabs(a.x - b.x) < kSame && std::fabs(a.y - b.y) < kSame && std::fabs(a.z - b.z) < kSame;
}

bool CDgnCalc_KR_AutoMesh::IsPointOnLine(const T_POINT3D& p, const T_LINE_G& line) {
    return CDgnMathFunc::mathIsPointOfLine2D(line.start, line.end, p, true);
}

bool CDgnCalc_KR_AutoMesh::IsPointOnLines(const T_POINT3D& p, const CArray<T_LINE_G>& lines,
                                          const CArray<T_POINT3D>& points) {
    for (const T_POINT3D& q : points)
        if (IsSamePoint(p, q)) return true;
    for (const T_LINE_G& l : lines)
        if (IsPointOnLine(p, l)) return true;
    return false;
}

bool CDgnCalc_KR_AutoMesh::FindNode(int64_t start, const T_POINT3D& p, const CArray<T_MESH_NODE_D>& nodes,
                                    int64_t& index) {
    for (int64_t i = std::max<int64_t>(start, 0); i < nodes.GetSize(); ++i) {
        const T_MESH_NODE_D& n = nodes[i];
        if (std::fabs(n.x - p.x) < kSame && std::fabs(n.y - p.y) < kSame && std::fabs(n.z - p.z) < kSame) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool CDgnCalc_KR_AutoMesh::RemoveShortLines(CArray<T_LINE_G>& lines) {
    for (int64_t i = lines.GetSize() - 1; i >= 0; --i)
        if (lines[i].GetLineLength() < kSame) lines.RemoveAt(i);
    return true;
}

void CDgnCalc_KR_AutoMesh::RenumberElementNodes(int32_t newNo, int32_t oldNo, CArray<T_MESH_ELEM_D>& elems) {
    for (T_MESH_ELEM_D& e : elems)
        for (int32_t& n : e.nodes) {
            if (n == oldNo) n = newNo;
            else if (n > oldNo) --n;
        }
}

// ---- debug dumps -------------------------------------------------------------------------------
bool CDgnCalc_KR_AutoMesh::MakeDumpPath(const CString& fileName, CString& path) {
    // A folder removed since the last dump is made anew, never reused by name.
    if (!dumpFolder.IsEmpty() && !CFileCtrl::FolderExists(dumpFolder)) dumpFolder.Empty();
    if (dumpFolder.IsEmpty()) {
        CString folder;
        if (!CFileCtrl::CreateTempFolder(folder, 1)) return false;
        dumpFolder = folder;
    }
    path = CFileCtrl::JoinPath(dumpFolder, fileName);
    return true;
}

bool CDgnCalc_KR_AutoMesh::WriteMeshDump(const CString& fileName, const CArray<T_MESH_NODE_D>& nodes,
                                         const CArray<T_MESH_ELEM_D>& elems) {
    if (!CDgnCalcBase_Tool().IsDebugMode()) return true;
    CString path;
    if (!MakeDumpPath(fileName, path)) return false;
    CTextWriter writer;
    if (!writer.SetFilePath(path, true)) return false;
    return writer.WriteMesh(nodes, elems);
}

bool CDgnCalc_KR_AutoMesh::WriteShapeDump(const CString& fileName, const CArray<T_POINT3D>& points,
                                          const CArray<T_LINE_G>& lines) {
    if (!CDgnCalcBase_Tool().IsDebugMode()) return true;
    CString path;
    if (!MakeDumpPath(fileName, path)) return false;
    CTextWriter writer;
    if (!writer.SetFilePath(path, true)) return false;
    return writer.WriteShape(points, lines);
}
