// Flat shells of the analysis database against published plate solutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "unit/adb/adb_test_model.h"

namespace {

constexpr double E = 2.0e5, nu = 0.3;

// n x n mesh of a square plate of side a in the X-Y plane; node (i, j) is
// j (n + 1) + i + 1, element (i, j) is j n + i + 1.
struct SquarePlate {
    AdbTestModel m{E, nu};
    int n;
    double a;
    UINT NodeAt(int i, int j) const { return static_cast<UINT>(j * (n + 1) + i + 1); }
    UINT ElemAt(int i, int j) const { return static_cast<UINT>(j * n + i + 1); }
    SquarePlate(int n_, double a_, double t) : n(n_), a(a_) {
        m.Thickness(1, t);
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) m.Node(NodeAt(i, j), a * i / n, a * j / n, 0);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                m.Plate(ElemAt(i, j), NodeAt(i, j), NodeAt(i + 1, j), NodeAt(i + 1, j + 1), NodeAt(i, j + 1));
    }
};

// Timoshenko and Woinowsky-Krieger, Theory of Plates and Shells, tables 8 and
// 35 (nu = 0.3): uniformly loaded square plate, centre deflection alpha q a^4 / D
// and centre moment beta q a^2; simply supported 0.00406, 0.0479; clamped
// 0.00126, 0.0231. 16 x 16 MITC4 mesh, a / t = 200, within 2 %.
TEST(AdbPlate, UniformlyLoadedSquarePlates) {
    struct Case {
        const char* name;
        bool clamped;
        double alpha, beta;
    } cases[] = {{"simply supported", false, 0.00406, 0.0479}, {"clamped", true, 0.00126, 0.0231}};
    const double a = 1000, t = 5, q = 1e-3, D = E * t * t * t / (12 * (1 - nu * nu));
    for (const Case& c : cases) {
        SquarePlate p(16, a, t);
        for (int j = 0; j <= 16; ++j)
            for (int i = 0; i <= 16; ++i) {
                bool ex = i == 0 || i == 16, ey = j == 0 || j == 16;
                if (!ex && !ey) continue;
                // Hard simple support: w and the rotation along the edge held.
                const char16_t* f =
                    c.clamped ? u"00111000" : (ex && ey ? u"00111000" : (ex ? u"00110000" : u"00101000"));
                p.m.Cons(p.NodeAt(i, j), f);
            }
        for (UINT e = 1; e <= 256; ++e) ASSERT_TRUE(p.m.Pressure(e, -q, -q, -q, -q));
        ASSERT_TRUE(p.m.Solve()) << p.m.doc.m_pPostCtrl->GetLastError().ToUtf8();
        double w = p.m.Disp(p.NodeAt(8, 8), 2);
        EXPECT_NEAR(w, -c.alpha * q * a * a * a * a / D, 0.02 * c.alpha * q * a * a * a * a / D) << c.name;
        T_STRPD_DL f = p.m.PlateForces(p.ElemAt(7, 7));  // its third corner is the centre
        EXPECT_NEAR(f.corner[2][6], c.beta * q * a * a, 0.02 * c.beta * q * a * a) << c.name;  // sagging +
        EXPECT_NEAR(f.corner[2][7], c.beta * q * a * a, 0.02 * c.beta * q * a * a) << c.name;
        double s[3];
        p.m.ReactionSum(s);
        EXPECT_NEAR(s[2], q * a * a, 1e-8 * q * a * a) << c.name;
    }
}

// The same clamped plate meshed facing +z and facing -z (each element's
// corners taken clockwise from its upper left, as a wall's rows down from
// its top), loaded along global Z: the local axes turn round (x kept, y and
// z reversed), the stiffness in global axes does not, so every deflection
// agrees to round-off.
TEST(AdbPlate, APlateFacingDownSolvesAsOneFacingUp) {
    const double a = 1000, t = 20, q = 1e-3;
    auto solve = [&](bool down, std::vector<double>& w) {
        AdbTestModel m{E, nu};
        m.Thickness(1, t);
        auto node = [](int i, int j) { return static_cast<UINT>(j * 5 + i + 1); };
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 4; ++i) {
                m.Node(node(i, j), a * i / 4, a * j / 4, 0);
                if (i == 0 || i == 4 || j == 0 || j == 4) m.Cons(node(i, j), u"00111000");
            }
        UINT e = 1;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i, ++e) {
                if (down) m.Plate(e, node(i, j + 1), node(i + 1, j + 1), node(i + 1, j), node(i, j));
                else m.Plate(e, node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1));
                // A pressure growing along x, so that no symmetry hides a sign.
                const double x0 = a * i / 4, x1 = a * (i + 1) / 4;
                const double c[4] = {q * (1 + x0 / a), q * (1 + x1 / a), q * (1 + x1 / a), q * (1 + x0 / a)};
                ASSERT_TRUE(m.Pressure(e, -c[0], -c[1], -c[2], -c[3]));
            }
        ASSERT_TRUE(m.Solve()) << m.doc.m_pPostCtrl->GetLastError().ToUtf8();
        for (UINT n = 1; n <= 25; ++n)
            for (int k : {2, 3, 4}) w.push_back(m.Disp(n, k));
    };
    std::vector<double> up, down;
    solve(false, up);
    solve(true, down);
    ASSERT_EQ(up.size(), down.size());
    double scale = 0;
    for (double v : up) scale = std::max(scale, std::fabs(v));
    ASSERT_GT(scale, 0.0);
    for (size_t i = 0; i < up.size(); ++i) EXPECT_NEAR(down[i], up[i], 1e-9 * scale) << "freedom " << i;
}

// A clamped plate under a pressure along its own normal, once in the X-Y
// plane and once turned about an inclined axis (its nodes numbered far
// apart): a rigid turn of the whole model turns every displacement and
// reaction with it and leaves the resultants in the plate axes as they were,
// so the element stiffness turned into global axes must agree to round-off.
TEST(AdbPlate, APlateTurnedIntoAnyPlaneSolvesAsTheFlatOne) {
    const double a = 1000, t = 20, q = 1e-3;
    // Q: 0.7 rad about (1, 2, 3) / |(1, 2, 3)| (Rodrigues).
    const double k[3] = {1 / std::sqrt(14.0), 2 / std::sqrt(14.0), 3 / std::sqrt(14.0)};
    const double c = std::cos(0.7), s = std::sin(0.7);
    double Q[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Q[i][j] = (i == j ? c : 0) + (1 - c) * k[i] * k[j];
    Q[0][1] -= s * k[2], Q[0][2] += s * k[1], Q[1][0] += s * k[2];
    Q[1][2] -= s * k[0], Q[2][0] -= s * k[1], Q[2][1] += s * k[0];
    auto turn = [&](const double* v, double* out, bool turned) {
        for (int i = 0; i < 3; ++i) out[i] = turned ? Q[i][0] * v[0] + Q[i][1] * v[1] + Q[i][2] * v[2] : v[i];
    };
    struct Solved {
        std::vector<double> disp, reac, moments;
    };
    auto solve = [&](bool turned, Solved& out) {
        AdbTestModel m{E, nu};
        m.Thickness(1, t);
        auto node = [&](int i, int j) { return static_cast<UINT>((j * 5 + i + 1) * (turned ? 40009 : 1)); };
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 4; ++i) {
                const double p[3] = {a * i / 4, a * j / 4, 0};
                double g[3];
                turn(p, g, turned);
                m.Node(node(i, j), g[0] + 500, g[1] - 200, g[2] + 300);
                if (i == 0 || i == 4 || j == 0 || j == 4) m.Cons(node(i, j), u"11111100");
            }
        UINT e = 1;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i, ++e) {
                ASSERT_TRUE(m.Plate(e, node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)));
                ASSERT_TRUE(m.Pressure(e, -q, -q, -q, -q, 3));
            }
        ASSERT_TRUE(m.Solve()) << m.doc.m_pPostCtrl->GetLastError().ToUtf8();
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 4; ++i) {
                double d[6];
                m.doc.m_pPostCtrl->GetDispNew(node(i, j), d);
                const T_REACD_D r = m.Reaction(node(i, j));
                out.disp.insert(out.disp.end(), d, d + 6);
                out.reac.insert(out.reac.end(), r.force, r.force + 3);
            }
        for (UINT el = 1; el < e; ++el) {
            const T_STRPD_DL f = m.PlateForces(el);
            for (int corner = 0; corner < 4; ++corner)
                for (int v : {6, 7, 8, 12, 13}) out.moments.push_back(f.corner[corner][v]);
        }
    };
    Solved flat, turned;
    solve(false, flat);
    solve(true, turned);
    ASSERT_EQ(flat.disp.size(), turned.disp.size());
    double w = 0, r = 0, mmax = 0;
    for (double v : flat.disp) w = std::max(w, std::fabs(v));
    for (double v : flat.reac) r = std::max(r, std::fabs(v));
    for (double v : flat.moments) mmax = std::max(mmax, std::fabs(v));
    ASSERT_GT(w, 0.0);
    for (size_t n = 0; n < flat.disp.size() / 6; ++n)
        for (int part : {0, 3}) {  // translations, rotations
            double g[3];
            turn(&flat.disp[6 * n + static_cast<size_t>(part)], g, true);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(turned.disp[6 * n + static_cast<size_t>(part + i)], g[i], 1e-9 * w) << "node " << n;
        }
    double total[3] = {0, 0, 0};
    for (size_t n = 0; n < flat.reac.size() / 3; ++n) {
        double g[3];
        turn(&flat.reac[3 * n], g, true);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(turned.reac[3 * n + static_cast<size_t>(i)], g[i], 1e-9 * r) << "node " << n;
            total[i] += turned.reac[3 * n + static_cast<size_t>(i)];
        }
    }
    // The reactions carry the whole pressure, q a^2, along the turned normal
    // (the load presses along -z of the plate, the supports push back).
    const double normal[3] = {Q[0][2], Q[1][2], Q[2][2]};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(total[i], q * a * a * normal[i], 1e-8 * q * a * a);
    for (size_t k2 = 0; k2 < flat.moments.size(); ++k2)
        EXPECT_NEAR(turned.moments[k2], flat.moments[k2], 1e-9 * mmax) << "value " << k2;
}

// Patch tests on a distorted 2 x 2 mesh: a uniform membrane tension and a
// uniform bending moment are reproduced exactly in every element corner.
TEST(AdbPlate, PatchTests) {
    auto build = [](AdbTestModel& m) {
        m.Thickness(1, 2);
        const double xs[3] = {0, 50, 100};
        UINT n = 1;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                double x = xs[i], y = xs[j];
                if (i == 1 && j == 1) x = 42, y = 61;  // distorted interior node
                m.Node(n++, x, y, 0);
            }
        m.Plate(1, 1, 2, 5, 4);
        m.Plate(2, 2, 3, 6, 5);
        m.Plate(3, 4, 5, 8, 7);
        m.Plate(4, 5, 6, 9, 8);
    };
    const double tr[3] = {0.25, 0.5, 0.25};  // edge load shares of the three nodes of a side of 100
    {
        AdbTestModel m(E, nu);
        build(m);
        for (UINT n = 1; n <= 9; ++n) m.Cons(n, n == 1 ? u"01111100" : u"00111000");
        for (UINT n : {1u, 4u, 7u}) m.Cons(n, n == 1 ? u"11111100" : u"10111000");
        const double N = 10;  // N/mm
        for (int k = 0; k < 3; ++k) m.Load(3 + 3 * k, N * 100 * tr[k], 0, 0);
        ASSERT_TRUE(m.Solve()) << m.doc.m_pPostCtrl->GetLastError().ToUtf8();
        for (UINT e = 1; e <= 4; ++e) {
            T_STRPD_DL f = m.PlateForces(e);
            const double I[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            ASSERT_TRUE(m.doc.m_pPostCtrl->ConvertStrp_UCS(I, I, f));  // element axes differ: compare in X, Y
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(f.corner[c][0], N, 1e-6 * N);
                EXPECT_NEAR(f.corner[c][1], 0, 1e-6 * N);
                EXPECT_NEAR(f.corner[c][2], 0, 1e-6 * N);
            }
        }
    }
    {
        AdbTestModel m(E, nu);
        build(m);
        // Held: w and the rotations at node 1, the slope along x on the edge x = 0,
        // so that the anticlastic curvature stays free.
        for (UINT n = 1; n <= 9; ++n) m.Cons(n, u"11000100");
        for (UINT n : {1u, 4u, 7u}) m.Cons(n, n == 1 ? u"11111100" : u"11001100");
        const double M = 100;  // N mm / mm about +y at the far edge: hogging
        for (int k = 0; k < 3; ++k) m.Load(3 + 3 * k, 0, 0, 0, 0, M * 100 * tr[k], 0);
        ASSERT_TRUE(m.Solve()) << m.doc.m_pPostCtrl->GetLastError().ToUtf8();
        for (UINT e = 1; e <= 4; ++e) {
            T_STRPD_DL f = m.PlateForces(e);
            const double I[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            ASSERT_TRUE(m.doc.m_pPostCtrl->ConvertStrp_UCS(I, I, f));
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(f.corner[c][6], -M, 1e-6 * M);
                EXPECT_NEAR(f.corner[c][7], 0, 1e-6 * M);
                EXPECT_NEAR(f.corner[c][8], 0, 1e-6 * M);
                EXPECT_NEAR(f.corner[c][12], 0, 1e-6 * M);
            }
        }
    }
}

// A reader of the corners' membrane forces and moments alone asks for those:
// they are the full request's to the bit, in the plate's axes and turned
// into others, and the rest of the record stays empty. The patch of the
// test above (a quad split into two triangles), numbered with gaps: a
// uniform tension N = 10 N/mm in X is reproduced at every corner, and a
// load on the distorted inner node bends it.
TEST(AdbPlate, CornerForceRequestGivesTheFullRequestsCornerValues) {
    AdbTestModel m(E, nu);
    m.Thickness(1, 2);
    const double xs[3] = {0, 50, 100};
    auto node = [](int i, int j) { return static_cast<UINT>(10 * (3 * j + i + 1)); };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const bool inner = i == 1 && j == 1;
            m.Node(node(i, j), inner ? 42 : xs[i], inner ? 61 : xs[j], 0);
            if (!inner) m.Cons(node(i, j), i == 0 ? (j == 0 ? u"11100000" : u"10100000") : u"00100000");
        }
    ASSERT_TRUE(m.Plate(7, node(0, 0), node(1, 0), node(1, 1), node(0, 1)));
    ASSERT_TRUE(m.Plate(8, node(1, 0), node(2, 0), node(2, 1), node(1, 1)));
    ASSERT_TRUE(m.Plate(30, node(0, 1), node(1, 1), node(1, 2), node(0, 2)));
    ASSERT_TRUE(m.Plate(41, node(1, 1), node(2, 1), node(2, 2), 0));
    ASSERT_TRUE(m.Plate(42, node(1, 1), node(2, 2), node(1, 2), 0));
    const double N = 10, tr[3] = {0.25, 0.5, 0.25};
    for (int k = 0; k < 3; ++k) m.Load(node(2, k), N * 100 * tr[k], 0, 0);
    m.Load(node(1, 1), 0, 0, -500);
    ASSERT_TRUE(m.Solve()) << m.doc.m_pPostCtrl->GetLastError().ToUtf8();
    CPostCtrlD* post = m.doc.m_pPostCtrl;
    const double I[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const int kCornerValues[] = {0, 1, 2, 6, 7, 8};
    double bending = 0;
    for (UINT e : {7u, 8u, 30u, 41u, 42u}) {
        SCOPED_TRACE(e);
        T_STRPD_DL all, corners;
        ASSERT_TRUE(post->GetStrpNew_L(e, all, nullptr, nullptr));
        ASSERT_TRUE(post->GetStrpNew_L(e, corners, nullptr, nullptr, PlateForceParts::kCornerForces));
        double axes[3][3];
        ASSERT_TRUE(post->calcPlaneLocalVector(e, axes));
        EXPECT_EQ(std::memcmp(corners.axes, axes, sizeof axes), 0);
        EXPECT_EQ(corners.cornerCount, all.cornerCount);
        for (int turned = 0; turned < 2; ++turned) {
            for (int c = 0; c < 5; ++c)
                for (int v = 0; v < kAdbPlateValues; ++v) {
                    const bool asked = c < 4 && std::find(std::begin(kCornerValues), std::end(kCornerValues), v) !=
                                                    std::end(kCornerValues);
                    if (asked) EXPECT_EQ(corners.corner[c][v], all.corner[c][v]) << c << " " << v;
                    else EXPECT_EQ(corners.corner[c][v], 0.0) << c << " " << v;
                }
            ASSERT_TRUE(post->ConvertStrp_UCS(I, I, all));
            ASSERT_TRUE(post->ConvertStrp_UCS(I, I, corners, PlateForceParts::kCornerForces));
            EXPECT_EQ(std::memcmp(corners.axes, all.axes, sizeof all.axes), 0);
        }
        for (int c = 0; c < all.cornerCount; ++c) {
            EXPECT_NEAR(corners.corner[c][0], N, 1e-6 * N);
            EXPECT_NEAR(corners.corner[c][1], 0, 1e-6 * N);
            bending = std::max(bending, std::fabs(corners.corner[c][6]));
        }
    }
    EXPECT_GT(bending, 1.0);
    T_STRPD_DL none;
    EXPECT_FALSE(post->GetStrpNew_L(9, none, nullptr, nullptr, PlateForceParts::kCornerForces));
    EXPECT_FALSE(post->GetStrpNew_L(43, none, nullptr, nullptr));
    // Reactions and displacements are found by their node numbers alike.
    double s[3] = {};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) s[2] += m.Reaction(node(i, j)).force[2];
    EXPECT_NEAR(s[2], 500, 1e-8 * 500);
    EXPECT_LT(m.Disp(node(1, 1), 2), 0.0);
    T_REACD_D r;
    EXPECT_FALSE(post->GetReacNew(15, r, nullptr, nullptr));
}

// Triangles (fourth node 0) and a linearly varying pressure: the consistent
// loads reach the supports in full, and a plate under its load in its own
// plane is no mechanism only when something holds it.
TEST(AdbPlate, TrianglesAndCornerPressures) {
    AdbTestModel m(E, nu);
    m.Thickness(1, 10);
    m.Node(1, 0, 0, 0);
    m.Node(2, 1000, 0, 0);
    m.Node(3, 1000, 800, 0);
    m.Node(4, 0, 800, 0);
    ASSERT_TRUE(m.Plate(1, 1, 2, 3, 0));
    ASSERT_TRUE(m.Plate(2, 1, 3, 4, 0));
    for (UINT n = 1; n <= 4; ++n) m.Cons(n, u"00100000");
    m.Cons(1, u"11100000");
    m.Cons(2, u"01100000");
    // Pressure rising along x: p = 0.001 x / 1000 (N/mm2); total 0.5 * 0.001 * 1000 * 800.
    ASSERT_TRUE(m.Pressure(1, 0, -1e-3, -1e-3, 0));
    ASSERT_TRUE(m.Pressure(2, 0, -1e-3, 0, 0));
    ASSERT_TRUE(m.Solve()) << m.doc.m_pPostCtrl->GetLastError().ToUtf8();
    double s[3];
    m.ReactionSum(s);
    EXPECT_NEAR(s[2], 400, 1e-8 * 400);
    // Moments of the consistent loads: the resultant sits at x = 2/3 * 1000.
    double mx = 0;
    for (UINT n = 1; n <= 4; ++n) {
        T_NODED_D p;
        m.doc.m_pAttrCtrl->GetNode(n, p);
        mx += m.Reaction(n).force[2] * p.x;
    }
    EXPECT_NEAR(mx / s[2], 2000.0 / 3, 1e-6 * 1000);
    EXPECT_EQ(m.PlateForces(1).cornerCount, 3);
}

}  // namespace
