#pragma once
// Small builder of analysis-database models for the solver tests.
#include <cmath>

#include "host/adb/adb_doc.h"

struct AdbTestModel {
    CADBDoc doc;
    CEditDataD* ed = doc.m_pEditData;

    explicit AdbTestModel(double E = 2.0e5, double nu = 0.3, UINT structureType = 0) {
        T_MATLD_D m;
        m.type = u"S";
        m.data1.elasticity = E;
        m.data1.poisson = nu;
        ed->AddMatl(1, m);
        T_STYPD_D s;
        s.type = structureType;
        ed->AddStyp(s, false);
        T_ACTLD_D a;
        a.maxIterations = 100;
        ed->AddActl(a);
    }
    void Node(UINT n, double x, double y, double z) { ed->AddNode(n, T_NODED_D{x, y, z}, false); }
    // Section: A, Asy, Asz, J, Iy, Iz.
    void Section(UINT n, double A, double As, double J, double Iy, double Iz) {
        T_SECTD_D s;
        s.props[0] = s.props[1] = A;
        s.props[2] = s.props[3] = As;
        s.props[4] = J;
        s.props[5] = Iy;
        s.props[6] = Iz;
        ed->AddSect(n, s, true, false);
    }
    void Thickness(UINT n, double t) {
        T_THIKD_D th;
        th.data1.thickIn = t;
        ed->AddThik(n, th);
    }
    bool Beam(UINT e, UINT n1, UINT n2, int sect = 1) {
        T_ELEMD_D r;
        r.type = kAdbElemBeam;
        r.material = 1;
        r.property = sect;
        r.nodes[0] = n1;
        r.nodes[1] = n2;
        return ed->AddElem(e, r, false, true);
    }
    bool Plate(UINT e, UINT a, UINT b, UINT c, UINT d, int thick = 1) {
        T_ELEMD_D r;
        r.type = kAdbElemPlate;
        r.material = 1;
        r.property = thick;
        r.nodes[0] = a;
        r.nodes[1] = b;
        r.nodes[2] = c;
        r.nodes[3] = d;
        return ed->AddElem(e, r, false, true);
    }
    bool Cons(UINT n, const char16_t* flags) {
        T_CONSD_D c;
        c.flags = flags;
        return ed->AddCons(AdbMakeKey(n, 1), c, false);
    }
    bool Load(UINT n, double fx, double fy, double fz, double mx = 0, double my = 0, double mz = 0, UINT seq = 1) {
        T_CNLDD_D l;
        double f[6] = {fx, fy, fz, mx, my, mz};
        for (int i = 0; i < 6; ++i) l.force[i] = f[i];
        return ed->AddCnld(AdbMakeKey(n, seq), l, false);
    }
    bool Spring(UINT n, int mode, double k) {
        T_NSPRD_D s;
        s.mode = mode;
        s.kind = mode ? 5 : 0;
        if (mode == 0)
            for (double& v : s.stiffness6) v = k;
        s.stiffness = k;
        return ed->AddNspr(AdbMakeKey(n, 1), s, true);
    }
    // Direction: 1-3 plate axes, 4-6 global X, Y, Z.
    bool Pressure(UINT e, double p0, double p1, double p2, double p3, int direction = 6) {
        T_PRESD_D p;
        p.direction = direction;
        double v[4] = {p0, p1, p2, p3};
        for (int i = 0; i < 4; ++i) p.pressure[i] = v[i];
        return ed->AddPres(AdbMakeKey(e, 1), p);
    }
    // Uniform or linear load along global Z on one beam, values per unit length.
    bool LineLoad(UINT e, double w0, double w1, UINT seq = 1) {
        T_BMLDD_D b;
        b.loadCase = 1;
        b.command = 6;
        b.loadType = 3;
        b.direction = 6;
        b.distance[0] = 0;
        b.distance[1] = 1;
        b.value[2][0] = w0;
        b.value[2][1] = w1;
        b.pointCount = 2;
        return ed->AddBmld(AdbMakeKey(e, seq), b);
    }
    bool Solve() {
        if (!doc.m_pPostCtrl->MakeMainAnalysisData(0)) return false;
        if (!doc.RunBatchAnalysis(false, false)) return false;
        T_LCOMD_D c;
        c.count = 1;
        c.entries[0] = {1, 1, 1.0};
        return doc.m_pPostCtrl->SelectLoadCombNew(c, 0, 0);
    }
    T_STRBD_D BeamForces(UINT e) {
        T_STRBD_D r;
        doc.m_pPostCtrl->GetStrbNew(e, r, nullptr, nullptr, true);
        return r;
    }
    T_STRPD_DL PlateForces(UINT e) {
        T_STRPD_DL r;
        doc.m_pPostCtrl->GetStrpNew_L(e, r, nullptr, nullptr);
        return r;
    }
    T_REACD_D Reaction(UINT n) {
        T_REACD_D r;
        doc.m_pPostCtrl->GetReacNew(n, r, nullptr, nullptr);
        return r;
    }
    double Disp(UINT n, int c) {
        double d[6];
        doc.m_pPostCtrl->GetDispNew(n, d);
        return d[c];
    }
    // Sum of the reaction components over all nodes.
    void ReactionSum(double out[3]) {
        out[0] = out[1] = out[2] = 0;
        CArray<UINT> keys;
        for (int64_t n = 1; n <= doc.m_pAttrCtrl->GetNodeCount(); ++n) {
            T_REACD_D r = Reaction(static_cast<UINT>(n));
            for (int c = 0; c < 3; ++c) out[c] += r.force[c];
        }
    }
};
