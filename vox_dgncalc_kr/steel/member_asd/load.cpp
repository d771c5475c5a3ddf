// Loading one force case: section shape and dimensions, material, section
// properties, lengths, forces and factors.
#include <cmath>

#include "host/calcbase/steel/steel_section_tool.h"
#include "vox_dgncalc_kr/steel/member_asd/member_asd.h"

namespace st = dgn::calcbase::steel;

bool CDgnCalc_KR_StlSG_ASD::LoadSectionData(DGNKR_USSG& input) {
    section_.tried = true;
    SectionData d;
    d.tried = true;
    const DGNSTL_SECTION& sect = input.section;
    d.s = ShapeIndexOf(sect);
    // The rules know the ten shapes of the section database only.
    if (d.s < 0 || d.s > 9) return false;
    // The flag byte marks a rolled section; a section given by its database
    // name alone (no dimensions of its own) is a rolled one too.
    bool ownDims = false;
    for (int32_t j = 0; j < 8; ++j) ownDims = ownDims || sect.dim[j] != 0.0;
    d.rolled = (static_cast<int32_t>(sect.kindA) & 0xFF) != 0 || !ownDims;
    int32_t shape = -1;
    if (!RegularDimensions(input, shape, d.dims) || shape != d.s) return false;
    v.s = d.s;  // the material lookup is asked with the shape
    if (!LookupMaterial(input, d.Fy, d.E, d.unitWeight)) {
        materialFailed_ = true;
        return false;
    }
    if (!(d.Fy > 0) || !(d.E > 0)) return false;
    if (!SectionProperties(input, d.prop)) return false;
    d.valid = true;
    section_ = d;
    return true;
}

bool CDgnCalc_KR_StlSG_ASD::Set_CaseData(DGNKR_USSG& input, int32_t i) {
    v.code = input.DgnCode();
    if (!section_.valid) {
        if (section_.tried) return false;
        materialFailed_ = false;
        if (!LoadSectionData(input)) return false;
    }
    const SectionData& d = section_;
    v.s = d.s;
    v.rolled = d.rolled;
    v.makeCode = v.rolled ? 2 : 1;

    if (i < 0 || i >= input.factors.GetSize()) return false;
    factor_ = input.factors[i];
    v.Cmx = factor_.cmx;
    v.Cmy = factor_.cmy;
    v.Cb = factor_.cb;

    if (i >= input.forces.GetSize()) return false;
    force_ = input.forces[i];
    v.P = force_.f[DGNSTL_FORCE::kP];
    v.comp = v.P > 0;
    v.tensionOrZero = !v.comp;
    v.Pt = -v.P;
    v.Mx = force_.f[DGNSTL_FORCE::kMx];
    v.My = force_.f[DGNSTL_FORCE::kMy];
    v.Vy = force_.f[DGNSTL_FORCE::kV1];
    v.Vz = force_.f[DGNSTL_FORCE::kV2];
    v.T = force_.f[DGNSTL_FORCE::kT];
    // M1, MA, MB, MC, M2 in the order the moment-gradient rule takes them
    for (int32_t j = 0; j < 5; ++j) v.M[j] = force_.m[j];

    v.H = d.dims[0];
    v.B1 = d.dims[1];
    v.tw = d.dims[2];
    v.tf1 = d.dims[3];
    v.B2 = d.dims[4];
    v.tf2 = d.dims[5];
    v.r = d.dims[6];
    v.gap = d.dims[7];

    v.Fy = d.Fy;
    v.E = d.E;
    unitWeight_ = d.unitWeight;
    res_->Fy = v.Fy;

    if (!ApplyProperties(d.prop)) return false;
    res_->prop = d.prop;

    v.Lx = input.lx;
    v.Ly = input.ly;
    v.Lb = input.lb;
    v.Kx = input.kx;
    v.Ky = input.ky;
    return true;
}

bool CDgnCalc_KR_StlSG_ASD::ApplyProperties(const DGNSTL_PROPERTY& p) {
    for (const auto& x : p.v)
        if (!std::isfinite(static_cast<double>(x))) return false;
    v.A = p.v[st::kPropA];
    v.cy = p.v[st::kPropCx];
    v.cz = p.v[st::kPropCy];
    v.Ix = p.v[st::kPropIx];
    v.Iy = p.v[st::kPropIy];
    v.rx = p.v[st::kPropRx];
    v.ry = p.v[st::kPropRy];
    v.Avy = p.v[st::kPropAsx];
    v.Avz = p.v[st::kPropAsy];
    v.J = p.v[st::kPropJ];
    v.Cw = p.v[st::kPropCw];
    v.Ixy = v.s == 0 ? Calc_Ryz(0, v.H, v.B1, v.tw, v.tf1, v.cy, v.cz) : static_cast<double>(p.v[st::kPropIxy]);
    v.x0 = p.v[st::kPropX0];
    v.y0 = p.v[st::kPropY0];
    // Every stress divides by these.
    return v.A > 0 && v.Ix > 0 && v.Iy > 0 && v.rx > 0 && v.ry > 0;
}
