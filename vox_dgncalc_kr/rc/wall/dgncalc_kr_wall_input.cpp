#include "vox_dgncalc_kr/rc/wall/dgncalc_kr_wall_input.h"

#include "host/calcbase/rc_code_rules.h"
#include "host/calcbase/sectdata_maker.h"
#include "vox_dgncalc_kr/framework/input_limits.h"

using namespace vox::limits;
namespace rc = dgn::calcbase::rc;

bool IsWallCode(int32_t code) noexcept {
    const rc::Edition e = rc::EditionOf(code);
    return e == rc::Edition::KCI2007 || e == rc::Edition::KCI2012 || e == rc::Edition::KDS2016 ||
           e == rc::Edition::KDS2021;
}

bool IsSoundWallInput(const DGNKR_URSW& in) {
    if (!Finite(in)) return false;
    if (!Material(in.material.material)) return false;
    if (!MemberSize(in.thickness) || !MemberSize(in.length)) return false;
    // The bar centres must lie inside the section.
    if (!Length(in.cover) || !(2.0 * in.cover < in.thickness) || !(2.0 * in.cover < in.length)) return false;
    if (!Length(in.height) || !Length(in.values2160[0]) || !Factor(in.values2160[1]) || !Factor(in.values2160[2]))
        return false;
    if (!Length(in.value2696) || !Force(in.value2704)) return false;
    if (in.wallInt < 0) return false;
    const DGNKR_URSW_WALL& b = in.bars;
    if (!Bar(b.vertBar) || !Bar(b.horzBar) || !Bar(b.endBar) || !Bar(b.hoopBar)) return false;
    if (!(b.vertBar.area > 0) || !(b.vertBar.dia > 0) || !(b.horzBar.area > 0) || !(b.horzBar.dia > 0)) return false;
    // The bar map holds a bar per spacing along the wall: a count it can hold.
    if (b.vertBar.space > 0 && in.length / b.vertBar.space > kMaxCount) return false;
    if (b.endBar.count > 0 && (!(b.endBar.area > 0) || !(b.endBar.dia > 0))) return false;
    if (in.forces.IsEmpty() || in.factors.IsEmpty() || !Count(in.forces.GetSize()) || !Count(in.factors.GetSize()))
        return false;
    for (int64_t i = 0; i < in.forces.GetSize(); ++i)
        for (double v : in.forces[i].values)
            if (!Force(v)) return false;
    for (int64_t i = 0; i < in.factors.GetSize(); ++i) {
        const DGNKR_URSW_FACTOR& f = in.factors[i];
        for (double v : {f.factor1.get(), f.factor2.get(), f.factor3.get()})
            if (!(v >= -kMaxFactor && v <= kMaxFactor)) return false;
    }
    for (double v : in.slabMoments)
        if (!Force(v)) return false;
    for (double v : in.slabShears)
        if (!Force(v)) return false;
    // A curved wall's section must be an arc the section maker can read.
    if (in.section.sectFlag1) {
        const DGNKR_URGC_SECT& s = in.section;
        const double radius = s.geomValues[3];
        // A nearly straight wall may have a radius far beyond any length.
        if (!Within(radius, kMinMemberSize, 100.0 * kMaxLength) || !Count(s.outline.vertices.GetSize()) ||
            !Count(s.barUnits.GetSize()))
            return false;
        CArray<T_POINT2D> polygon;
        polygon.SetSize(s.outline.vertices.GetSize());
        for (int64_t i = 0; i < polygon.GetSize(); ++i)
            polygon[i] = T_POINT2D{s.outline.vertices[i].x, s.outline.vertices[i].y};
        CDgnCalcBase_SectData_Maker::CurveWallArc arc;
        if (!CDgnCalcBase_SectData_Maker::Get_CurveWallArc(polygon, radius, 0.0, arc)) return false;
    }
    for (const auto* list : {&in.vertBarFy, &in.horzBarFy}) {
        if (!Count(list->GetSize())) return false;
        for (int64_t i = 0; i < list->GetSize(); ++i)
            if (!Within((*list)[i].fy, 0.0, kMaxFy)) return false;
    }
    return true;
}
