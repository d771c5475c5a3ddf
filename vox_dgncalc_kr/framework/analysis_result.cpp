// Results of the local analysis under the one combination "LCB1".
#include <cmath>
#include <cstring>

#include "vox_dgncalc_kr/framework/analysis.h"

bool CDgnCalc_KR_Analysis::SetLoadComb(T_LCOMD_D& c) {
    c = T_LCOMD_D{};
    c.name = u"LCB1";
    c.kind = 0;
    c.description.Empty();
    c.active = 1;
    c.reserved = 0;
    c.count = 1;
    c.entries[0].kind = 1;
    c.entries[0].number = 1;
    c.entries[0].factor = 1.0;
    return true;
}

void CDgnCalc_KR_Analysis::SelectLoadComb() {
    T_LCOMD_D comb;
    SetLoadComb(comb);
    document->m_pPostCtrl->SelectLoadCombNew(comb, 0, 0);
}

bool CDgnCalc_KR_Analysis::GetBeamEndForce(UINT element, double out[4]) {
    SelectLoadComb();
    T_STRBD_D r;
    std::memset(&r, 0, sizeof r);
    document->m_pPostCtrl->GetStrbNew(element, r, nullptr, nullptr, true);
    out[0] = r.part[0][2];
    out[1] = r.part[0][4];
    out[2] = r.part[3][6 + 2];
    out[3] = r.part[3][6 + 4];
    return true;
}

bool CDgnCalc_KR_Analysis::GetBeamForce(UINT element, DGNFES_BEAM_FORCE_SINGLE& out) {
    SelectLoadComb();
    return ReadBeamForce(element, out);
}

bool CDgnCalc_KR_Analysis::ReadBeamForce(UINT element, DGNFES_BEAM_FORCE_SINGLE& out) {
    T_STRBD_D r;
    std::memset(&r, 0, sizeof r);
    document->m_pPostCtrl->GetStrbNew(element, r, nullptr, nullptr, true);
    out.shear.RemoveAll();
    out.moment.RemoveAll();
    out.shear.SetSize(8);
    out.moment.SetSize(8);
    for (int q = 0; q < 4; ++q)
        for (int side = 0; side < 2; ++side) {
            out.shear[2 * q + side] = r.part[q][side * 6 + 2];
            out.moment[2 * q + side] = r.part[q][side * 6 + 4];
        }
    return true;
}

double CDgnCalc_KR_Analysis::GetAbsMaxOfCorners(const double v[4]) {
    auto pick = [](double a, double b) { return std::fabs(b) >= std::fabs(a) ? b : a; };
    return pick(pick(v[0], v[1]), pick(v[2], v[3]));
}

bool CDgnCalc_KR_Analysis::GetPlateForce(UINT element, DGNFES_PLATE_FORCE& out, bool absoluteMaxima) {
    SelectLoadComb();
    return ReadPlateForce(element, out, absoluteMaxima);
}

bool CDgnCalc_KR_Analysis::ReadPlateForce(UINT element, DGNFES_PLATE_FORCE& out, bool absoluteMaxima) {
    T_STRPD_DL r;
    std::memset(&r, 0, sizeof r);
    CPostCtrlD* post = document->m_pPostCtrl;
    post->GetStrpNew_L(element, r, nullptr, nullptr, PlateForceParts::kCornerForces);
    // The request gives the plate's plane axes, those calcPlaneLocalVector
    // gives.
    double axes[3][3];
    std::memcpy(axes, r.axes, sizeof axes);
    double n = std::sqrt(axes[2][0] * axes[2][0] + axes[2][1] * axes[2][1] + axes[2][2] * axes[2][2]);
    if (n > 0)
        for (double& a : axes[2]) a /= n;
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    post->ConvertStrp_UCS(axes, identity, r, PlateForceParts::kCornerForces);
    for (int k = 0; k < 4; ++k) {
        out.mxx[k] = r.corner[k][6];
        out.myy[k] = r.corner[k][7];
        out.fxx[k] = r.corner[k][0];
        out.fyy[k] = r.corner[k][1];
    }
    if (absoluteMaxima) {
        for (double* g : {out.mxx, out.myy, out.fxx, out.fyy}) {
            double m = GetAbsMaxOfCorners(g);
            for (int k = 0; k < 4; ++k) g[k] = m;
        }
    }
    return true;
}

bool CDgnCalc_KR_Analysis::GetReaction(UINT node, DGNFES_REACTION& out) {
    SelectLoadComb();
    return ReadReaction(node, out);
}

bool CDgnCalc_KR_Analysis::ReadReaction(UINT node, DGNFES_REACTION& out) {
    T_REACD_D r;
    std::memset(&r, 0, sizeof r);
    document->m_pPostCtrl->GetReacNew(node, r, nullptr, nullptr);
    out.fx = r.force[0];
    out.fy = r.force[1];
    out.fz = r.force[2];
    out.mx = r.force[3];
    out.my = r.force[4];
    out.mz = r.force[5];
    return true;
}
