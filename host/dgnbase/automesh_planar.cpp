#include "host/dgnbase/automesh_planar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>
#include <numbers>

CDgnPointList::~CDgnPointList() = default;

namespace {

struct Pt {
    double x, y;
};

enum VertexKind : int { kFree = 0, kOnLine = 1, kInput = 2, kSuper = 3 };

inline double Orient(const Pt& a, const Pt& b, const Pt& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// > 0 when d lies strictly inside the circumcircle of the CCW triangle abc.
inline double InCircle(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
    const double adx = a.x - d.x, ady = a.y - d.y;
    const double bdx = b.x - d.x, bdy = b.y - d.y;
    const double cdx = c.x - d.x, cdy = c.y - d.y;
    const double ad = adx * adx + ady * ady, bd = bdx * bdx + bdy * bdy, cd = cdx * cdx + cdy * cdy;
    return adx * (bdy * cd - bd * cdy) - ady * (bdx * cd - bd * cdx) + ad * (bdx * cdy - bdy * cdx);
}

inline uint64_t EdgeKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Set of edge keys: open addressing with linear probing. The mesher asks
// whether an edge is constrained for every edge of every cavity, so the
// lookup must be a probe or two in one array.
class EdgeSet {
public:
    size_t count(uint64_t k) const {
        if (slots_.empty()) return 0;
        for (size_t i = Home(k);; i = (i + 1) & mask_) {
            if (slots_[i] == k) return 1;
            if (slots_[i] == kEmpty) return 0;
        }
    }
    // True when k was not in the set.
    bool insert(uint64_t k) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        size_t tomb = SIZE_MAX;
        for (size_t i = Home(k);; i = (i + 1) & mask_) {
            if (slots_[i] == k) return false;
            if (slots_[i] == kTomb && tomb == SIZE_MAX) tomb = i;
            if (slots_[i] == kEmpty) {
                if (tomb != SIZE_MAX) {
                    slots_[tomb] = k;
                } else {
                    slots_[i] = k;
                    ++used_;
                }
                return true;
            }
        }
    }
    void erase(uint64_t k) {
        if (slots_.empty()) return;
        for (size_t i = Home(k);; i = (i + 1) & mask_) {
            if (slots_[i] == k) {
                slots_[i] = kTomb;
                return;
            }
            if (slots_[i] == kEmpty) return;
        }
    }

private:
    static constexpr uint64_t kEmpty = ~0ull, kTomb = ~0ull - 1;
    size_t Home(uint64_t k) const { return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> 20) & mask_; }
    void Grow() {
        std::vector<uint64_t> old;
        old.swap(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), kEmpty);
        mask_ = slots_.size() - 1;
        used_ = 0;
        for (uint64_t k : old)
            if (k != kEmpty && k != kTomb) insert(k);
    }
    std::vector<uint64_t> slots_;
    size_t mask_ = 0, used_ = 0;  // used_: filled and tombstone slots
};

struct Tri {
    int v[3];
    int n[3];  // neighbour across the edge opposite v[i]; -1 on the hull
    int region;
    bool alive;
};

// Constrained Delaunay triangulation with incremental (Bowyer-Watson)
// insertion whose cavities never cross a constrained edge.
class Triangulation {
public:
    std::vector<Pt> pts;
    std::vector<int> kind;
    std::vector<int> vtxTri;
    std::vector<Tri> tris;
    EdgeSet constrained;
    double orientEps = 0.0;
    int lastTri = 0;

    void Init(double minx, double miny, double maxx, double maxy) {
        const double cx = 0.5 * (minx + maxx), cy = 0.5 * (miny + maxy);
        const double d = std::max({maxx - minx, maxy - miny, 1e-9});
        const double r = 40.0 * d;
        AddPoint({cx - 2.0 * r, cy - r}, kSuper);
        AddPoint({cx + 2.0 * r, cy - r}, kSuper);
        AddPoint({cx, cy + 2.0 * r}, kSuper);
        Tri t{{0, 1, 2}, {-1, -1, -1}, 0, true};
        tris.push_back(t);
        vtxTri[0] = vtxTri[1] = vtxTri[2] = 0;
        orientEps = 1e-13 * d * d;
    }

    int AddPoint(Pt p, int k) {
        pts.push_back(p);
        kind.push_back(k);
        vtxTri.push_back(-1);
        return static_cast<int>(pts.size()) - 1;
    }

    bool IsConstrained(int a, int b) const { return constrained.count(EdgeKey(a, b)) != 0; }

    // Triangle containing p (on its boundary counts), or -1 outside the hull.
    int Locate(const Pt& p, int start) const {
        int t = (start >= 0 && start < static_cast<int>(tris.size()) && tris[start].alive) ? start : lastTri;
        if (t < 0 || !tris[t].alive) t = FirstAlive();
        const size_t cap = 4 * tris.size() + 16;
        unsigned rot = 0;
        for (size_t step = 0; step < cap && t >= 0; ++step) {
            const Tri& tr = tris[t];
            int next = -2;
            for (int k = 0; k < 3; ++k) {
                const int i = static_cast<int>((k + rot) % 3);
                const Pt& a = pts[tr.v[(i + 1) % 3]];
                const Pt& b = pts[tr.v[(i + 2) % 3]];
                if (Orient(a, b, p) < -orientEps) {
                    next = tr.n[i];
                    break;
                }
            }
            ++rot;
            if (next == -2) return t;
            t = next;
        }
        if (t < 0) return -1;
        // Walk did not settle (degenerate cycling): scan.
        for (int i = 0; i < static_cast<int>(tris.size()); ++i) {
            if (!tris[i].alive) continue;
            const Tri& tr = tris[i];
            if (Orient(pts[tr.v[0]], pts[tr.v[1]], p) >= -orientEps &&
                Orient(pts[tr.v[1]], pts[tr.v[2]], p) >= -orientEps &&
                Orient(pts[tr.v[2]], pts[tr.v[0]], p) >= -orientEps)
                return i;
        }
        return -1;
    }

    int FirstAlive() const {
        for (int i = 0; i < static_cast<int>(tris.size()); ++i)
            if (tris[i].alive) return i;
        return -1;
    }

    // Inserts p. splitA/splitB name the constrained edge that p splits (its
    // two halves become constrained). Returns the vertex index, an existing
    // vertex when p coincides with one, or -1 when p cannot be inserted.
    int Insert(const Pt& p, int k, int start, int splitA = -1, int splitB = -1, double mergeEps = 0.0) {
        const int t0 = Locate(p, start);
        if (t0 < 0) return -1;
        for (int i = 0; i < 3; ++i) {
            const Pt& q = pts[tris[t0].v[i]];
            if (std::fabs(q.x - p.x) <= mergeEps && std::fabs(q.y - p.y) <= mergeEps) return tris[t0].v[i];
        }
        const bool splitting = splitA >= 0 && splitB >= 0;
        GrowCavity(p, t0, splitting, splitA, splitB);
        if (!KeepCavityStarShaped(p, t0, splitting)) {
            ClearMarks();
            return -1;
        }
        CollectCavityBoundary();
        if (splitting) {
            // The split edge may be an outer edge of the cavity only if it
            // was on the hull, which constrained edges never are.
            for (const auto& e : bedges_)
                if (EdgeKey(e.a, e.b) == EdgeKey(splitA, splitB)) {
                    ClearMarks();
                    return -1;
                }
        }
        const int v = AddPoint(p, k);
        FillCavity(v);
        LinkFan();
        if (splitting) {
            constrained.erase(EdgeKey(splitA, splitB));
            constrained.insert(EdgeKey(splitA, v));
            constrained.insert(EdgeKey(v, splitB));
        }
        lastTri = created_.front();
        ClearMarks();
        return v;
    }

    // Triangle holding the directed or undirected edge (a, b) and the index
    // of the vertex opposite it; false when (a, b) is not an edge.
    bool FindEdge(int a, int b, int& triOut, int& oppOut) const {
        const int t0 = vtxTri[a];
        if (t0 < 0) return false;
        // Walk around a both ways.
        for (int dir = 0; dir < 2; ++dir) {
            int t = t0;
            for (size_t guard = 0; guard < tris.size() + 2 && t >= 0; ++guard) {
                const Tri& tr = tris[t];
                int ia = -1;
                for (int i = 0; i < 3; ++i)
                    if (tr.v[i] == a) ia = i;
                if (ia < 0) break;
                for (int i = 0; i < 3; ++i)
                    if (tr.v[i] == b) {
                        triOut = t;
                        oppOut = 3 - ia - i;
                        return true;
                    }
                t = dir == 0 ? tr.n[(ia + 2) % 3] : tr.n[(ia + 1) % 3];
                if (t == t0) break;
            }
        }
        return false;
    }

private:
    void ClearMarks() {
        for (int t : cavity_) mark_[t] = 0;
        for (int t : stack_) mark_[t] = 0;
    }

    // Cavity: triangles whose circumcircle holds p, reached from t0 without
    // crossing a constrained edge (except the one being split).
    void GrowCavity(const Pt& p, int t0, bool splitting, int splitA, int splitB) {
        cavity_.clear();
        stack_.clear();
        mark_.resize(tris.size(), 0);
        stack_.push_back(t0);
        mark_[t0] = 1;
        if (splitting) {
            // Both triangles of the split edge belong to the cavity.
            for (int i = 0; i < 3; ++i) {
                const int a = tris[t0].v[(i + 1) % 3], b = tris[t0].v[(i + 2) % 3];
                if (EdgeKey(a, b) == EdgeKey(splitA, splitB) && tris[t0].n[i] >= 0 && !mark_[tris[t0].n[i]]) {
                    mark_[tris[t0].n[i]] = 1;
                    stack_.push_back(tris[t0].n[i]);
                }
            }
        }
        while (!stack_.empty()) {
            const int t = stack_.back();
            stack_.pop_back();
            cavity_.push_back(t);
            for (int i = 0; i < 3; ++i) {
                const int u = tris[t].n[i];
                if (u < 0 || mark_[u]) continue;
                // The circle test first: most neighbours fail it, and then
                // whether their edge is a line does not matter.
                const Tri& tu = tris[u];
                if (!(InCircle(pts[tu.v[0]], pts[tu.v[1]], pts[tu.v[2]], p) > 0.0)) continue;
                const int a = tris[t].v[(i + 1) % 3], b = tris[t].v[(i + 2) % 3];
                const bool isSplit = splitting && EdgeKey(a, b) == EdgeKey(splitA, splitB);
                if (!isSplit && IsConstrained(a, b)) continue;
                mark_[u] = 1;
                stack_.push_back(u);
            }
        }
    }

    // Keeps the cavity star-shaped from p: drops triangles whose outer edge
    // p does not see strictly from inside. Dropping one only turns more
    // edges outer, so the set that remains does not depend on the order;
    // only the neighbours of a dropped triangle need a new look. False when
    // nothing is left, or t0 itself goes while no edge is split.
    bool KeepCavityStarShaped(const Pt& p, int t0, bool splitting) {
        stack_.assign(cavity_.begin(), cavity_.end());
        while (!stack_.empty()) {
            const int t = stack_.back();
            stack_.pop_back();
            if (!mark_[t]) continue;
            for (int i = 0; i < 3; ++i) {
                const int u = tris[t].n[i];
                if (u >= 0 && mark_[u]) continue;
                const Pt& a = pts[tris[t].v[(i + 1) % 3]];
                const Pt& b = pts[tris[t].v[(i + 2) % 3]];
                if (Orient(a, b, p) <= orientEps) {
                    if (t == t0 && !splitting) {
                        stack_.clear();
                        return false;
                    }
                    mark_[t] = 0;
                    for (int j = 0; j < 3; ++j) {
                        const int w = tris[t].n[j];
                        if (w >= 0 && mark_[w]) stack_.push_back(w);
                    }
                    break;
                }
            }
        }
        cavity_.erase(std::remove_if(cavity_.begin(), cavity_.end(), [&](int t) { return !mark_[t]; }), cavity_.end());
        return !cavity_.empty();
    }

    // Boundary edges of the cavity, each with the triangle outside.
    void CollectCavityBoundary() {
        bedges_.clear();
        for (int t : cavity_) {
            for (int i = 0; i < 3; ++i) {
                const int u = tris[t].n[i];
                if (u >= 0 && mark_[u]) continue;
                bedges_.push_back(BEdgeT{tris[t].v[(i + 1) % 3], tris[t].v[(i + 2) % 3], u, tris[t].region});
            }
        }
    }

    // The cavity's triangles make way for the fan from v over its boundary
    // edges (in `created_`), each linked to the triangle outside its edge.
    void FillCavity(int v) {
        for (int t : cavity_) tris[t].alive = false;
        for (int t : cavity_) free_.push_back(t);
        std::vector<int>& created = created_;
        created.clear();
        for (const auto& e : bedges_) {
            int nt;
            if (!free_.empty()) {
                nt = free_.back();
                free_.pop_back();
            } else {
                nt = static_cast<int>(tris.size());
                tris.push_back(Tri{});
            }
            Tri& tr = tris[nt];
            tr.v[0] = e.a;
            tr.v[1] = e.b;
            tr.v[2] = v;
            tr.n[0] = tr.n[1] = -1;
            tr.n[2] = e.outside;
            tr.region = e.region;
            tr.alive = true;
            if (e.outside >= 0) {
                Tri& o = tris[e.outside];
                for (int i = 0; i < 3; ++i) {
                    const int oa = o.v[(i + 1) % 3], ob = o.v[(i + 2) % 3];
                    if (oa == e.b && ob == e.a) o.n[i] = nt;
                }
            }
            vtxTri[e.a] = nt;
            vtxTri[e.b] = nt;
            created.push_back(nt);
        }
        vtxTri[v] = created.front();
    }

    // Links the fan: edge (b, v) of (a, b, v) meets edge (v, b) of (b, c, v).
    // (A table by vertex, reset after use: a hash map's clear would wipe all
    // the buckets it ever grew to, at every insertion.)
    void LinkFan() {
        if (startOf_.size() < pts.size()) startOf_.resize(pts.size(), -1);
        for (int nt : created_) startOf_[tris[nt].v[0]] = nt;
        for (int nt : created_) {
            Tri& tr = tris[nt];
            const int next = startOf_[tr.v[1]];
            if (next >= 0) {
                tr.n[0] = next;        // edge (b, v) opposite a
                tris[next].n[1] = nt;  // edge (v, b') opposite b' of the next
            }
        }
        for (int nt : created_) startOf_[tris[nt].v[0]] = -1;
    }
    struct BEdgeT {
        int a, b, outside, region;
    };
    std::vector<int> cavity_, stack_, created_, free_;
    std::vector<char> mark_;
    std::vector<BEdgeT> bedges_;
    std::vector<int> startOf_;  // fan triangle starting at each vertex, -1 otherwise
};

struct Seg {
    int a, b;
};

// Buckets of subsegments for proximity queries.
class SegGrid {
public:
    void Init(double minx, double miny, double maxx, double maxy, double cell) {
        cell_ = cell;
        minx_ = minx - cell;
        miny_ = miny - cell;
        nx_ = std::max(1, static_cast<int>(std::ceil((maxx - minx + 2 * cell) / cell)) + 1);
        ny_ = std::max(1, static_cast<int>(std::ceil((maxy - miny + 2 * cell) / cell)) + 1);
        buckets_.assign(static_cast<size_t>(nx_) * ny_, {});
    }
    void Add(int id, const Pt& a, const Pt& b) {
        int x0, y0, x1, y1;
        Cell(std::min(a.x, b.x), std::min(a.y, b.y), x0, y0);
        Cell(std::max(a.x, b.x), std::max(a.y, b.y), x1, y1);
        for (int i = x0; i <= x1; ++i)
            for (int j = y0; j <= y1; ++j) buckets_[static_cast<size_t>(j) * nx_ + i].push_back(id);
    }
    template <class F>
    void Near(const Pt& p, double r, F&& f) const {
        int x0, y0, x1, y1;
        Cell(p.x - r, p.y - r, x0, y0);
        Cell(p.x + r, p.y + r, x1, y1);
        for (int i = x0; i <= x1; ++i)
            for (int j = y0; j <= y1; ++j)
                for (int id : buckets_[static_cast<size_t>(j) * nx_ + i]) f(id);
    }

private:
    void Cell(double x, double y, int& i, int& j) const {
        i = std::clamp(static_cast<int>(std::floor((x - minx_) / cell_)), 0, nx_ - 1);
        j = std::clamp(static_cast<int>(std::floor((y - miny_) / cell_)), 0, ny_ - 1);
    }
    double cell_ = 1, minx_ = 0, miny_ = 0;
    int nx_ = 1, ny_ = 1;
    std::vector<std::vector<int>> buckets_;
};

double DistToSeg(const Pt& p, const Pt& a, const Pt& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// Whether s * hypot(dx, dy) < r, as the library's hypot decides it. The
// squares settle it without the call unless the two are within a relative
// 1e-9 (hypot is within an ulp, the squares within a few; out of the normal
// range, or with a NaN, the call decides).
inline bool ScaledHypotBelow(double dx, double dy, double s, double r) {
    const double d2 = s * s * (dx * dx + dy * dy), r2 = r * r;
    if (r2 >= std::numeric_limits<double>::min() && r2 <= std::numeric_limits<double>::max() &&
        d2 <= std::numeric_limits<double>::max()) {
        if (d2 < r2 * (1.0 - 1e-9)) return true;
        if (d2 > r2 * (1.0 + 1e-9)) return false;
    }
    return s * std::hypot(dx, dy) < r;
}

bool Circumcentre(const Pt& a, const Pt& b, const Pt& c, Pt& o, double& r) {
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    const double d = 2.0 * (bx * cy - by * cx);
    if (d == 0.0) return false;
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double ux = (cy * b2 - by * c2) / d, uy = (bx * c2 - cx * b2) / d;
    o = {a.x + ux, a.y + uy};
    r = std::hypot(ux, uy);
    return std::isfinite(r);
}

// Worst corner of a polygon: 1 for right angles, falling to 0 at 0 and 180
// degrees (1 - |cos|), and 0 for a reflex corner.
template <int n>
double QuadQuality(const Pt* q) {
    double worst = 1.0;
    for (int i = 0; i < n; ++i) {
        const Pt& p = q[(i + n - 1) % n];
        const Pt& c = q[i];
        const Pt& nx = q[(i + 1) % n];
        const double ax = p.x - c.x, ay = p.y - c.y, bx = nx.x - c.x, by = nx.y - c.y;
        const double cr = ax * by - ay * bx;  // negative for a convex CCW corner
        if (cr >= 0.0) return 0.0;
        const double l2 = (ax * ax + ay * ay) * (bx * bx + by * by);
        if (!(l2 > 0.0)) return 0.0;
        const double cosv = (ax * bx + ay * by) / std::sqrt(l2);
        worst = std::min(worst, 1.0 - std::fabs(cosv));
    }
    return worst;
}

double PolyArea2(const Pt* q, int n) {
    double a = 0;
    for (int i = 0; i < n; ++i) a += q[i].x * q[(i + 1) % n].y - q[(i + 1) % n].x * q[i].y;
    return a;
}

// Hash of a cell of the point and segment bins.
inline uint64_t CellKey(int64_t ix, int64_t iy) {
    return static_cast<uint64_t>(ix) * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(iy) + 0x632BE59BD9B4E019ull);
}

// Segments and vertices binned in cells, for the searches of crossings and of
// vertices on segments. Each cell's entries sort together.
struct SegmentBins {
    struct Entry {
        uint64_t key;
        int kind;  // 0 segment, 1 vertex
        int id;
    };
    double cell = 1, minx = 0, miny = 0, eps = 0;
    std::vector<Entry> entries;

    void CellOf(const Pt& p, int64_t& ix, int64_t& iy) const {
        ix = static_cast<int64_t>(std::floor((p.x - minx) / cell));
        iy = static_cast<int64_t>(std::floor((p.y - miny) / cell));
    }
    void AddSegment(int id, const Pt& a, const Pt& b) {
        // A short segment goes into the cells its box (grown by the
        // tolerance) covers: a crossing or a vertex on it lies in one of
        // them. A long one into the cells along it and their neighbours.
        {
            int64_t x0, y0, x1, y1;
            const double g = 10.0 * eps;
            CellOf({std::min(a.x, b.x) - g, std::min(a.y, b.y) - g}, x0, y0);
            CellOf({std::max(a.x, b.x) + g, std::max(a.y, b.y) + g}, x1, y1);
            if ((x1 - x0 + 1) * (y1 - y0 + 1) <= 16) {
                for (int64_t ix = x0; ix <= x1; ++ix)
                    for (int64_t iy = y0; iy <= y1; ++iy) entries.push_back({CellKey(ix, iy), 0, id});
                return;
            }
        }
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const int steps = std::max(1, static_cast<int>(std::ceil(2.0 * len / cell)));
        int64_t lastX = std::numeric_limits<int64_t>::min(), lastY = lastX;
        for (int k = 0; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            int64_t ix, iy;
            CellOf({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, ix, iy);
            if (ix == lastX && iy == lastY) continue;
            lastX = ix;
            lastY = iy;
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy) entries.push_back({CellKey(ix + dx, iy + dy), 0, id});
        }
    }
    void AddVertex(int id, const Pt& p) {
        int64_t ix, iy;
        CellOf(p, ix, iy);
        entries.push_back({CellKey(ix, iy), 1, id});
    }
    void Sort() {
        std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
            return x.key != y.key ? x.key < y.key : x.kind != y.kind ? x.kind < y.kind : x.id < y.id;
        });
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const Entry& x, const Entry& y) {
                                      return x.key == y.key && x.kind == y.kind && x.id == y.id;
                                  }),
                      entries.end());
    }
    // Calls f(first, end) for each cell's run of entries.
    template <class F>
    void ForEachCell(F&& f) const {
        for (size_t g0 = 0; g0 < entries.size();) {
            size_t g1 = g0;
            while (g1 < entries.size() && entries[g1].key == entries[g0].key) ++g1;
            f(g0, g1);
            g0 = g1;
        }
    }
};

// A mesh element of three or four corners, held in place: a mesh has a
// thousand of them and a heap block each would cost more than their use.
struct Elem {
    int v[4];
    int n;
    const int* begin() const { return v; }
    const int* end() const { return v + n; }
    size_t size() const { return static_cast<size_t>(n); }
    int operator[](size_t k) const { return v[k]; }
};

// A pair of triangles that may merge into a quadrilateral, best first.
struct QuadCandidate {
    double q;
    int t, u, quad[4];
};

// One meshing run: the stages of the planar mesher over the state they share.
// Vertex indices of the input (vin) are offset by `base` in the triangulation.
class PlanarMesher {
public:
    PlanarMesher(double size, int fillRule) : size(size), fillRule(fillRule) {}

    bool ReadInput(const CArray<T_LINE_G>& lines, const CArray<T_POINT3D>& fixedPoints);
    void SplitSegments();
    void DropDuplicateSegments();
    bool TriangulateBoundary();
    bool ClassifyRegions();
    void SeedInterior();
    void Refine();
    bool CollectElements(bool trianglesOnly);
    void Smooth();

    const double size;
    const int fillRule;
    double minx = 0, miny = 0, maxx = 0, maxy = 0, diag = 0, eps = 0, minSplit = 0;
    std::vector<Pt> vin;
    std::vector<int> vkind;
    std::vector<Seg> segs;
    Triangulation T;
    int base = 0;
    std::vector<Seg> sub;
    // The subsegments as the refinement splits them, binned for its queries.
    SegGrid grid;
    std::vector<Seg> subList;
    double subReach = 0;
    std::vector<Elem> elems;
    std::vector<int> elemRegion;
    bool anyTri = false;

private:
    int FindOrAdd(double x, double y, int k);
    SegmentBins BinSegments(double cell) const;
    void CollectCrossings(double cell, std::vector<std::vector<int>>& splitAt);
    void CollectVerticesOnSegments(double cell, std::vector<std::vector<int>>& splitAt) const;
    void CutSegments(std::vector<std::vector<int>>& splitAt);
    bool Filled(int region) const {
        if (region <= 0) return false;
        return fillRule == CAutoMesh_PlanarArea::kFillAllRegions ? true : (region % 2) == 1;
    }
    void BuildSubsegmentGrid();
    void AddSub(const Seg& s) {
        subList.push_back(s);
        grid.Add(static_cast<int>(subList.size()) - 1, T.pts[s.a], T.pts[s.b]);
    }
    bool LiveSub(int id) const { return T.IsConstrained(subList[id].a, subList[id].b); }
    std::vector<char> MarkSharpVertices() const;
    int SplitEncroached(const Pt& o, bool tooBig, const std::vector<char>& sharp, std::deque<int>& work);
    void RequeueAround(int v, std::deque<int>& work) const;
    std::vector<QuadCandidate> QuadCandidates(const std::vector<int>& triIds) const;
    bool ElemShape(const Elem& el, double& quality) const;

    std::unordered_map<uint64_t, std::vector<int>> pointCells_;
};

// Coincident points (within eps on each axis) are found through a hash of
// cells of 2 eps: a match lies in the point's cell or a neighbouring one.
// The first point entered wins, as a scan in input order would have it.
int PlanarMesher::FindOrAdd(double x, double y, int k) {
    const double pointCell = 2.0 * eps;
    const int64_t ix = static_cast<int64_t>(std::floor(x / pointCell)),
                  iy = static_cast<int64_t>(std::floor(y / pointCell));
    int best = -1;
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy) {
            auto it = pointCells_.find(CellKey(ix + dx, iy + dy));
            if (it == pointCells_.end()) continue;
            for (int i : it->second)
                if (std::fabs(vin[i].x - x) <= eps && std::fabs(vin[i].y - y) <= eps && (best < 0 || i < best))
                    best = i;
        }
    if (best >= 0) {
        vkind[best] = std::max(vkind[best], k);
        return best;
    }
    vin.push_back({x, y});
    vkind.push_back(k);
    pointCells_[CellKey(ix, iy)].push_back(static_cast<int>(vin.size()) - 1);
    return static_cast<int>(vin.size()) - 1;
}

bool PlanarMesher::ReadInput(const CArray<T_LINE_G>& lines, const CArray<T_POINT3D>& fixedPoints) {
    minx = miny = std::numeric_limits<double>::max();
    maxx = maxy = -minx;
    for (const T_LINE_G& l : lines) {
        for (const T_POINT3D* p : {&l.start, &l.end}) {
            if (!std::isfinite(p->x) || !std::isfinite(p->y)) return false;
            minx = std::min(minx, p->x);
            maxx = std::max(maxx, p->x);
            miny = std::min(miny, p->y);
            maxy = std::max(maxy, p->y);
        }
    }
    diag = std::hypot(maxx - minx, maxy - miny);
    if (!(diag > 0.0)) return false;
    // A size so small that the area would need millions of elements is
    // refused rather than meshed for minutes.
    if ((maxx - minx) * (maxy - miny) / (size * size) > 2.0e6 || diag / size > 2.0e5) return false;
    eps = 1e-9 * diag;
    for (const T_LINE_G& l : lines) {
        const int a = FindOrAdd(l.start.x, l.start.y, kInput);
        const int b = FindOrAdd(l.end.x, l.end.y, kInput);
        if (a != b) segs.push_back({a, b});
    }
    for (const T_POINT3D& p : fixedPoints) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        FindOrAdd(p.x, p.y, kInput);
    }
    return !segs.empty();
}

SegmentBins PlanarMesher::BinSegments(double cell) const {
    SegmentBins bins;
    bins.cell = cell;
    bins.minx = minx;
    bins.miny = miny;
    bins.eps = eps;
    for (int i = 0; i < static_cast<int>(segs.size()); ++i) bins.AddSegment(i, vin[segs[i].a], vin[segs[i].b]);
    return bins;
}

// Segments that cross inside both get the crossing as a split point.
void PlanarMesher::CollectCrossings(double cell, std::vector<std::vector<int>>& splitAt) {
    SegmentBins bins = BinSegments(cell);
    bins.Sort();
    EdgeSet tested;
    bins.ForEachCell([&](size_t g0, size_t g1) {
        for (size_t p = g0; p < g1; ++p)
            for (size_t q = p + 1; q < g1; ++q) {
                const int i = bins.entries[p].id, j = bins.entries[q].id;
                if (!tested.insert(EdgeKey(i, j))) continue;
                const Pt a = vin[segs[i].a], b = vin[segs[i].b], c = vin[segs[j].a], d = vin[segs[j].b];
                const double d1 = Orient(a, b, c), d2 = Orient(a, b, d), d3 = Orient(c, d, a), d4 = Orient(c, d, b);
                const double la = std::hypot(b.x - a.x, b.y - a.y), lc = std::hypot(d.x - c.x, d.y - c.y);
                if (((d1 > eps * la && d2 < -eps * la) || (d1 < -eps * la && d2 > eps * la)) &&
                    ((d3 > eps * lc && d4 < -eps * lc) || (d3 < -eps * lc && d4 > eps * lc))) {
                    const double t = d3 / (d3 - d4);
                    const int x = FindOrAdd(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), kInput);
                    splitAt[i].push_back(x);
                    splitAt[j].push_back(x);
                }
            }
    });
}

// Vertices (input ends, fixed points, crossings) on a segment's inside.
void PlanarMesher::CollectVerticesOnSegments(double cell, std::vector<std::vector<int>>& splitAt) const {
    SegmentBins bins = BinSegments(cell);
    for (int v = 0; v < static_cast<int>(vin.size()); ++v) bins.AddVertex(v, vin[v]);
    bins.Sort();
    bins.ForEachCell([&](size_t g0, size_t g1) {
        size_t gv = g0;
        while (gv < g1 && bins.entries[gv].kind == 0) ++gv;
        for (size_t p = g0; p < gv; ++p) {
            const int i = bins.entries[p].id;
            const Pt a = vin[segs[i].a], b = vin[segs[i].b];
            const double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
            for (size_t q = gv; q < g1; ++q) {
                const int v = bins.entries[q].id;
                if (v == segs[i].a || v == segs[i].b) continue;
                const Pt& pv = vin[v];
                const double t = ((pv.x - a.x) * (b.x - a.x) + (pv.y - a.y) * (b.y - a.y)) / l2;
                if (t <= 0.0 || t >= 1.0) continue;
                if (DistToSeg(pv, a, b) <= 10.0 * eps) splitAt[i].push_back(v);
            }
        }
    });
}

// Each segment cut once at its split points, in order along it.
void PlanarMesher::CutSegments(std::vector<std::vector<int>>& splitAt) {
    std::vector<Seg> pieces;
    pieces.reserve(segs.size());
    for (size_t i = 0; i < segs.size(); ++i) {
        const Seg sg = segs[i];
        std::vector<int>& at = splitAt[i];
        if (at.empty()) {
            pieces.push_back(sg);
            continue;
        }
        const Pt a = vin[sg.a], b = vin[sg.b];
        auto along = [&](int v) { return (vin[v].x - a.x) * (b.x - a.x) + (vin[v].y - a.y) * (b.y - a.y); };
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        std::sort(at.begin(), at.end(), [&](int u, int v) { return along(u) < along(v); });
        int prev = sg.a;
        for (int v : at) {
            if (v == sg.a || v == sg.b || v == prev) continue;
            pieces.push_back({prev, v});
            prev = v;
        }
        if (prev != sg.b) pieces.push_back({prev, sg.b});
    }
    segs.swap(pieces);
}

// Split segments where they cross one another and at vertices lying on them,
// so that they meet only at end points. Segments and vertices are binned in
// cells about twice the mean segment length (every cell a segment passes
// near, so that neighbours within a cell are all the candidates), and every
// segment collects its split points before it is cut once.
void PlanarMesher::SplitSegments() {
    double total = 0;
    for (const Seg& sg : segs) total += std::hypot(vin[sg.b].x - vin[sg.a].x, vin[sg.b].y - vin[sg.a].y);
    const double cell = std::max({2.0 * total / static_cast<double>(segs.size()), diag / 4096.0, 100.0 * eps});
    std::vector<std::vector<int>> splitAt(segs.size());
    CollectCrossings(cell, splitAt);
    CollectVerticesOnSegments(cell, splitAt);
    CutSegments(splitAt);
}

void PlanarMesher::DropDuplicateSegments() {
    EdgeSet seen;
    std::vector<Seg> uniq;
    for (const Seg& s : segs)
        if (s.a != s.b && seen.insert(EdgeKey(s.a, s.b))) uniq.push_back(s);
    segs.swap(uniq);
}

bool PlanarMesher::TriangulateBoundary() {
    // The enclosing triangle must hold the fixed points too, even those that
    // lie outside the area (they are then no nodes of the mesh).
    double bx0 = minx, by0 = miny, bx1 = maxx, by1 = maxy;
    for (const Pt& p : vin) {
        bx0 = std::min(bx0, p.x);
        by0 = std::min(by0, p.y);
        bx1 = std::max(bx1, p.x);
        by1 = std::max(by1, p.y);
    }
    T.Init(bx0, by0, bx1, by1);
    base = static_cast<int>(T.pts.size());
    for (size_t i = 0; i < vin.size(); ++i) {
        const int v = T.Insert(vin[i], vkind[i], T.lastTri, -1, -1, eps);
        if (v != base + static_cast<int>(i)) return false;  // coincident input vertices were merged above
    }
    // Subdivide each segment to the element size.
    for (const Seg& s : segs) {
        const int a = base + s.a, b = base + s.b;
        const Pt pa = T.pts[a], pb = T.pts[b];
        const double len = std::hypot(pb.x - pa.x, pb.y - pa.y);
        const int k = std::max(1, static_cast<int>(std::ceil(len / size - 1e-9)));
        int prev = a;
        for (int i = 1; i < k; ++i) {
            const double t = static_cast<double>(i) / k;
            const int v = T.Insert({pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y)}, kOnLine, T.vtxTri[prev]);
            if (v < 0) return false;
            sub.push_back({prev, v});
            prev = v;
        }
        sub.push_back({prev, b});
    }
    // Recover every subsegment as an edge, splitting it where needed.
    minSplit = 1e-6 * diag;
    std::deque<Seg> queue(sub.begin(), sub.end());
    sub.clear();
    size_t guard = 0;
    while (!queue.empty()) {
        if (++guard > 200000) return false;
        const Seg s = queue.front();
        queue.pop_front();
        int t, o;
        if (T.FindEdge(s.a, s.b, t, o)) {
            T.constrained.insert(EdgeKey(s.a, s.b));
            sub.push_back(s);
            continue;
        }
        const Pt pa = T.pts[s.a], pb = T.pts[s.b];
        if (std::hypot(pb.x - pa.x, pb.y - pa.y) < minSplit) return false;
        const int m = T.Insert({0.5 * (pa.x + pb.x), 0.5 * (pa.y + pb.y)}, kOnLine, T.vtxTri[s.a]);
        if (m < 0 || m < base + static_cast<int>(vin.size())) return false;
        queue.push_back({s.a, m});
        queue.push_back({m, s.b});
    }
    return true;
}

// Regions by the count of constrained edges crossed from the outside (0, the
// triangles on the enclosing triangle): false when no region is to be meshed.
bool PlanarMesher::ClassifyRegions() {
    std::vector<int> depth(T.tris.size(), -1);
    std::deque<int> dq;
    for (int i = 0; i < static_cast<int>(T.tris.size()); ++i) {
        const Tri& tr = T.tris[i];
        if (!tr.alive) continue;
        if (T.kind[tr.v[0]] == kSuper || T.kind[tr.v[1]] == kSuper || T.kind[tr.v[2]] == kSuper) {
            depth[i] = 0;
            dq.push_back(i);
        }
    }
    while (!dq.empty()) {
        const int t = dq.front();
        dq.pop_front();
        for (int i = 0; i < 3; ++i) {
            const int u = T.tris[t].n[i];
            if (u < 0) continue;
            const int w = T.IsConstrained(T.tris[t].v[(i + 1) % 3], T.tris[t].v[(i + 2) % 3]) ? 1 : 0;
            if (depth[u] < 0 || depth[u] > depth[t] + w) {
                depth[u] = depth[t] + w;
                if (w) dq.push_back(u);
                else dq.push_front(u);
            }
        }
    }
    bool any = false;
    for (int i = 0; i < static_cast<int>(T.tris.size()); ++i)
        if (T.tris[i].alive) {
            T.tris[i].region = depth[i];
            any = any || Filled(depth[i]);
        }
    return any;
}

// Subsegments only get shorter by splitting: the longest one now bounds the
// reach of every encroachment query. Cells follow the subsegments' length
// (many short ones along a finely divided outline), within a bounded count
// of cells.
void PlanarMesher::BuildSubsegmentGrid() {
    double subTotal = 0, subMax = 0;
    for (const Seg& sg : sub) {
        const double len = std::hypot(T.pts[sg.b].x - T.pts[sg.a].x, T.pts[sg.b].y - T.pts[sg.a].y);
        subTotal += len;
        subMax = std::max(subMax, len);
    }
    subReach = std::min(size, 0.5 * subMax * (1.0 + 1e-9));
    grid.Init(
        minx, miny, maxx, maxy,
        std::max(std::min(size, 2.0 * subTotal / static_cast<double>(std::max<size_t>(sub.size(), 1))), diag / 512.0));
    subList.clear();
    for (const Seg& s : sub) AddSub(s);
}

// Seeds the interior on a grid matched to the boundary divisions.
void PlanarMesher::SeedInterior() {
    BuildSubsegmentGrid();
    const double w = maxx - minx, h = maxy - miny;
    const int gx = std::max(1, static_cast<int>(std::lround(w / size)));
    const int gy = std::max(1, static_cast<int>(std::lround(h / size)));
    const double hx = w / gx, hy = h / gy;
    const double clear = 0.6 * std::max(std::min(hx, hy), 1e-12);
    int hint = T.lastTri;
    // Coarse to fine: every 2^k-th grid point first, then those between.
    // Seeds so spread keep the cavities small; a row-by-row sweep across the
    // long thin triangles of a finely divided outline would take most of them
    // down at every seed.
    int top = 1;
    while (2 * top < std::max(gx, gy)) top *= 2;
    for (int step = top; step >= 1; step /= 2) {
        int row = 0;
        for (int j = step; j < gy; j += step, ++row) {
            const int count = (gx - 1) / step;
            for (int ii = 1; ii <= count; ++ii) {
                const int i = (row % 2 == 0 ? ii : count + 1 - ii) * step;  // serpentine keeps the walks short
                if (step < top && i % (2 * step) == 0 && j % (2 * step) == 0) continue;  // seeded at a coarser step
                const Pt p{minx + i * hx, miny + j * hy};
                const int t = T.Locate(p, hint);
                if (t < 0 || !Filled(T.tris[t].region)) continue;
                hint = t;
                bool ok = true;
                grid.Near(p, clear, [&](int id) {
                    if (ok && LiveSub(id) && DistToSeg(p, T.pts[subList[id].a], T.pts[subList[id].b]) < clear)
                        ok = false;
                });
                if (!ok) continue;
                for (int k = 0; k < 3 && ok; ++k) {
                    const Pt& q = T.pts[T.tris[t].v[k]];
                    if (ScaledHypotBelow(q.x - p.x, q.y - p.y, 1.0, clear)) ok = false;
                }
                if (!ok) continue;
                const int v = T.Insert(p, kFree, t);
                if (v >= 0) hint = T.vtxTri[v];
            }
        }
    }
}

// Input vertices where lines meet at less than 60 degrees: there the
// refinement cannot reach its angle bound (each split would call for another
// closer in), so the small angle of the input stays.
std::vector<char> PlanarMesher::MarkSharpVertices() const {
    std::vector<char> sharp(T.pts.size(), 0);
    std::vector<std::vector<double>> dirs(vin.size());
    for (const Seg& sg : segs) {
        const Pt& pa = vin[sg.a];
        const Pt& pb = vin[sg.b];
        dirs[sg.a].push_back(std::atan2(pb.y - pa.y, pb.x - pa.x));
        dirs[sg.b].push_back(std::atan2(pa.y - pb.y, pa.x - pb.x));
    }
    const double kPi = std::numbers::pi;
    for (size_t i = 0; i < vin.size(); ++i) {
        std::vector<double>& d = dirs[i];
        if (d.size() < 2) continue;
        std::sort(d.begin(), d.end());
        double gap = d.front() + 2 * kPi - d.back();
        for (size_t k = 1; k < d.size(); ++k) gap = std::min(gap, d[k] - d[k - 1]);
        if (gap < kPi / 3) sharp[base + i] = 1;
    }
    return sharp;
}

// Queues the triangles around vertex v for another look.
void PlanarMesher::RequeueAround(int v, std::deque<int>& work) const {
    const int start = T.vtxTri[v];
    int cur = start;
    for (size_t g = 0; g < 64 && cur >= 0; ++g) {
        work.push_back(cur);
        const Tri& ct = T.tris[cur];
        int iv = 0;
        for (int q = 0; q < 3; ++q)
            if (ct.v[q] == v) iv = q;
        cur = ct.n[(iv + 2) % 3];
        if (cur == start) break;
    }
}

// Subsegments whose diametral circle holds the circumcentre o are split
// instead of inserting it. -1: none is encroached; otherwise 1 when one was
// split, 0 when none could be.
int PlanarMesher::SplitEncroached(const Pt& o, bool tooBig, const std::vector<char>& sharp, std::deque<int>& work) {
    auto isSharp = [&](int v) { return v < static_cast<int>(sharp.size()) && sharp[v]; };
    std::vector<int> enc;
    grid.Near(o, subReach, [&](int id) {
        if (!LiveSub(id)) return;
        const Pt& p = T.pts[subList[id].a];
        const Pt& q = T.pts[subList[id].b];
        const Pt m{0.5 * (p.x + q.x), 0.5 * (p.y + q.y)};
        const double rr = 0.5 * std::hypot(q.x - p.x, q.y - p.y);
        if (std::hypot(o.x - m.x, o.y - m.y) < rr * (1.0 - 1e-9)) {
            if (std::find(enc.begin(), enc.end(), id) == enc.end()) enc.push_back(id);
        }
    });
    if (enc.empty()) return -1;
    bool split = false;
    for (int id : enc) {
        if (!LiveSub(id)) continue;
        const Seg s = subList[id];
        const Pt p = T.pts[s.a], q = T.pts[s.b];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        if (!tooBig && (isSharp(s.a) || isSharp(s.b)) && len < 0.05 * size) continue;
        if (len < minSplit * 100) continue;
        int et, eo;
        if (!T.FindEdge(s.a, s.b, et, eo)) continue;
        const int m = T.Insert({0.5 * (p.x + q.x), 0.5 * (p.y + q.y)}, kOnLine, et, s.a, s.b);
        if (m < 0) continue;
        AddSub({s.a, m});
        AddSub({m, s.b});
        split = true;
        RequeueAround(m, work);
    }
    return split ? 1 : 0;
}

// Quality and size refinement: circumradius within 0.9 of the element size
// and within sqrt 2 of the shortest edge.
void PlanarMesher::Refine() {
    const double maxR = 0.9 * size;
    const double maxRatio = std::sqrt(2.0);
    const std::vector<char> sharp = MarkSharpVertices();
    auto isSharp = [&](int v) { return v < static_cast<int>(sharp.size()) && sharp[v]; };
    const size_t vertexCap = T.pts.size() * 20 + 20000;
    std::deque<int> work;
    for (int i = 0; i < static_cast<int>(T.tris.size()); ++i)
        if (T.tris[i].alive && Filled(T.tris[i].region)) work.push_back(i);
    size_t guard = 0;
    while (!work.empty() && T.pts.size() < vertexCap && ++guard < 4 * vertexCap) {
        const int t = work.front();
        work.pop_front();
        if (!T.tris[t].alive || !Filled(T.tris[t].region)) continue;
        const Tri tr = T.tris[t];
        const Pt &a = T.pts[tr.v[0]], &b = T.pts[tr.v[1]], &c = T.pts[tr.v[2]];
        Pt o;
        double r;
        if (!Circumcentre(a, b, c, o, r)) continue;
        const bool tooBig = r > maxR;
        // r > maxRatio * (shortest edge), one edge at a time: rounding is
        // monotone, so the product of the minimum is the minimum of the products.
        const bool poor = ScaledHypotBelow(b.x - a.x, b.y - a.y, maxRatio, r) ||
                          ScaledHypotBelow(c.x - b.x, c.y - b.y, maxRatio, r) ||
                          ScaledHypotBelow(a.x - c.x, a.y - c.y, maxRatio, r);
        if (!tooBig && !poor) continue;
        const int split = SplitEncroached(o, tooBig, sharp, work);
        if (split >= 0) {
            if (split == 1 && T.tris[t].alive) work.push_back(t);
            continue;
        }
        const int loc = T.Locate(o, t);
        if (loc < 0 || T.tris[loc].region != tr.region) continue;
        if (poor && !tooBig && (isSharp(tr.v[0]) || isSharp(tr.v[1]) || isSharp(tr.v[2]))) continue;
        const int v = T.Insert(o, kFree, loc);
        if (v < 0) continue;
        RequeueAround(v, work);
    }
}

// Neighbouring triangles of one region, across an edge that is no line,
// forming a convex quadrilateral of corners between about 32 and 148 degrees.
std::vector<QuadCandidate> PlanarMesher::QuadCandidates(const std::vector<int>& triIds) const {
    std::vector<QuadCandidate> cands;
    for (int t : triIds) {
        const Tri& tr = T.tris[t];
        for (int i = 0; i < 3; ++i) {
            const int u = tr.n[i];
            if (u < 0 || u < t || !T.tris[u].alive || T.tris[u].region != tr.region) continue;
            const int b = tr.v[(i + 1) % 3], c = tr.v[(i + 2) % 3];
            if (T.IsConstrained(b, c)) continue;
            const Tri& tu = T.tris[u];
            int d = -1;
            for (int k = 0; k < 3; ++k)
                if (tu.v[k] != b && tu.v[k] != c) d = tu.v[k];
            if (d < 0) continue;
            const int quad[4] = {tr.v[i], b, d, c};
            const Pt q[4] = {T.pts[quad[0]], T.pts[quad[1]], T.pts[quad[2]], T.pts[quad[3]]};
            bool convex = true;
            for (int k = 0; k < 4; ++k)
                if (Orient(q[k], q[(k + 1) % 4], q[(k + 2) % 4]) <= T.orientEps) convex = false;
            if (!convex) continue;
            const double qq = QuadQuality<4>(q);
            if (qq < 0.15) continue;
            cands.push_back({qq, t, u, {quad[0], quad[1], quad[2], quad[3]}});
        }
    }
    // Best first, equal ones in the order found (what a stable sort gives),
    // sorting keys rather than the candidates themselves.
    std::vector<std::pair<double, int>> order(cands.size());
    for (size_t k = 0; k < cands.size(); ++k) order[k] = {cands[k].q, static_cast<int>(k)};
    std::sort(order.begin(), order.end(), [](const std::pair<double, int>& x, const std::pair<double, int>& y) {
        return x.first > y.first || (!(y.first > x.first) && x.second < y.second);
    });
    std::vector<QuadCandidate> sorted;
    sorted.reserve(cands.size());
    for (const auto& o : order) sorted.push_back(cands[static_cast<size_t>(o.second)]);
    return sorted;
}

// Collects the triangles of the filled regions and recombines them into
// quadrilaterals, best pairs first; false when nothing is filled.
bool PlanarMesher::CollectElements(bool trianglesOnly) {
    std::vector<int> triIds;
    for (int i = 0; i < static_cast<int>(T.tris.size()); ++i)
        if (T.tris[i].alive && Filled(T.tris[i].region)) triIds.push_back(i);
    if (triIds.empty()) return false;
    const std::vector<QuadCandidate> cands = trianglesOnly ? std::vector<QuadCandidate>{} : QuadCandidates(triIds);
    std::vector<char> used(T.tris.size(), 0);
    for (const QuadCandidate& c : cands) {
        if (used[c.t] || used[c.u]) continue;
        used[c.t] = used[c.u] = 1;
        elems.push_back(Elem{{c.quad[0], c.quad[1], c.quad[2], c.quad[3]}, 4});
        elemRegion.push_back(T.tris[c.t].region);
    }
    for (int t : triIds) {
        if (used[t]) continue;
        const Tri& tr = T.tris[t];
        elems.push_back(Elem{{tr.v[0], tr.v[1], tr.v[2], -1}, 3});
        elemRegion.push_back(tr.region);
        anyTri = true;
    }
    return true;
}

// false when the element is inverted or degenerate; else its quality.
template <int n>
bool ShapeOf(const Elem& el, const std::vector<Pt>& pts, double orientEps, double& quality) {
    Pt q[n];
    for (int k = 0; k < n; ++k) q[k] = pts[el.v[k]];
    for (int k = 0; k < n; ++k)
        if (Orient(q[k], q[(k + 1) % n], q[(k + 2) % n]) <= orientEps) return false;
    quality = QuadQuality<n>(q);
    return true;
}

bool PlanarMesher::ElemShape(const Elem& el, double& quality) const {
    return el.n == 4 ? ShapeOf<4>(el, T.pts, T.orientEps, quality) : ShapeOf<3>(el, T.pts, T.orientEps, quality);
}

// Laplacian smoothing of the free interior vertices, a move kept only where
// the worst element around the vertex does not get worse.
void PlanarMesher::Smooth() {
    const int nv = static_cast<int>(T.pts.size());
    // Elements around each vertex, in element order, as one table.
    std::vector<int> first(static_cast<size_t>(nv) + 1, 0);
    for (const Elem& el : elems)
        for (int v : el) ++first[static_cast<size_t>(v) + 1];
    for (int v = 0; v < nv; ++v) first[v + 1] += first[v];
    std::vector<int> around(static_cast<size_t>(first[nv]));
    {
        std::vector<int> fill(first.begin(), first.end() - 1);
        for (int e = 0; e < static_cast<int>(elems.size()); ++e)
            for (int v : elems[e]) around[fill[v]++] = e;
    }
    struct Span {
        const int* b;
        const int* e;
        const int* begin() const { return b; }
        const int* end() const { return e; }
        bool empty() const { return b == e; }
        int operator[](size_t k) const { return b[k]; }
    };
    auto vElemsOf = [&](int v) { return Span{around.data() + first[v], around.data() + first[v + 1]}; };
    std::vector<double> quality(elems.size(), 0.0);
    for (size_t e = 0; e < elems.size(); ++e) {
        double qv = 0.0;
        if (ElemShape(elems[e], qv)) quality[e] = qv;
    }
    std::vector<double> trial;
    for (int pass = 0; pass < 3; ++pass) {
        for (int v = 0; v < nv; ++v) {
            const Span vElems = vElemsOf(v);
            if (T.kind[v] != kFree || vElems.empty()) continue;
            double before = 1.0;
            for (int e : vElems) before = std::min(before, quality[e]);
            if (before > 0.85) continue;  // already near right angles all round
            double sx = 0, sy = 0;
            int cnt = 0;
            for (int e : vElems) {
                const auto& el = elems[e];
                const int n = static_cast<int>(el.size());
                for (int k = 0; k < n; ++k)
                    if (el[k] == v) {
                        for (int nb : {el[(k + 1) % n], el[(k + n - 1) % n]}) {
                            sx += T.pts[nb].x;
                            sy += T.pts[nb].y;
                            ++cnt;
                        }
                    }
            }
            if (cnt == 0) continue;
            const Pt old = T.pts[v];
            T.pts[v] = {sx / cnt, sy / cnt};
            double after = 1.0;
            bool ok = true;
            trial.clear();
            for (int e : vElems) {
                double qv;
                // One element worse than before already rejects the move.
                if (!ElemShape(elems[e], qv) || qv < before) {
                    ok = false;
                    break;
                }
                trial.push_back(qv);
                after = std::min(after, qv);
            }
            if (!ok || after < before) {
                T.pts[v] = old;
            } else {
                for (size_t k = 0; k < trial.size(); ++k) quality[vElems[k]] = trial[k];
            }
        }
    }
}

}  // namespace

CAutoMesh_PlanarArea::CAutoMesh_PlanarArea() = default;
CAutoMesh_PlanarArea::~CAutoMesh_PlanarArea() = default;

int CAutoMesh_PlanarArea::AutoMesh_PlanarArea(const CArray<T_LINE_G>& lines, const CArray<T_POINT3D>& fixedPoints,
                                              AUTOMESH_ARGUMENTS& args, int fillRule, int /*option*/,
                                              CArray<int>& regionOfElem, double& sizeUsed, CArray<double>& elemAreas,
                                              CArray<CDgnPointList*>& boundaryPoints) {
    nodes_.RemoveAll();
    elems_.RemoveAll();
    const double size = args.MeshSize();
    if (!(size > 0.0) || !std::isfinite(size) || lines.IsEmpty()) return -1;
    const bool trianglesOnly = args.ElementShape() == 1;

    PlanarMesher m(size, fillRule);
    if (!m.ReadInput(lines, fixedPoints)) return -1;
    m.SplitSegments();
    m.DropDuplicateSegments();
    if (!m.TriangulateBoundary() || !m.ClassifyRegions()) return -1;
    m.SeedInterior();
    m.Refine();
    if (!m.CollectElements(trianglesOnly)) return -1;
    m.Smooth();

    // Nodes in the order of the triangulation's vertices, the elements' only.
    const std::vector<Pt>& pts = m.T.pts;
    std::vector<int> newId(pts.size(), -1);
    std::vector<int> order;
    for (const auto& el : m.elems)
        for (int v : el)
            if (newId[v] < 0) {
                newId[v] = 0;
                order.push_back(v);
            }
    std::sort(order.begin(), order.end());
    nodes_.SetSize(static_cast<int64_t>(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        newId[order[i]] = static_cast<int>(i);
        T_MESH_NODE_D& n = nodes_[static_cast<int64_t>(i)];
        n.x = pts[order[i]].x;
        n.y = pts[order[i]].y;
        n.z = 0.0;
        n.id = static_cast<int32_t>(i);
        n.flag = m.T.kind[order[i]] == kFree ? 0 : 1;
    }
    elems_.SetSize(static_cast<int64_t>(m.elems.size()));
    regionOfElem.RemoveAll();
    elemAreas.RemoveAll();
    regionOfElem.SetSize(static_cast<int64_t>(m.elems.size()));
    elemAreas.SetSize(static_cast<int64_t>(m.elems.size()));
    for (size_t e = 0; e < m.elems.size(); ++e) {
        T_MESH_ELEM_D& el = elems_[static_cast<int64_t>(e)];
        el.id = static_cast<int32_t>(e);
        el.nodes.SetSize(static_cast<int64_t>(m.elems[e].size()));
        Pt q[4];
        for (size_t k = 0; k < m.elems[e].size(); ++k) {
            el.nodes[static_cast<int64_t>(k)] = newId[m.elems[e][k]];
            q[k] = pts[m.elems[e][k]];
        }
        el.nodeCount = static_cast<int32_t>(m.elems[e].size());
        regionOfElem[static_cast<int64_t>(e)] = m.elemRegion[e];
        elemAreas[static_cast<int64_t>(e)] = 0.5 * PolyArea2(q, static_cast<int>(m.elems[e].size()));
    }
    auto* list = new CDgnPointList;
    for (size_t i = 0; i < order.size(); ++i)
        if (m.T.kind[order[i]] != kFree) list->points.Add(T_POINT3D(pts[order[i]].x, pts[order[i]].y, 0.0));
    boundaryPoints.Add(list);
    sizeUsed = size;
    if (trianglesOnly) return 2;
    return m.anyTri ? 1 : 0;
}
