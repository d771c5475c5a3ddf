// The fuzzed exports. An export joins with one entry: its records, the
// export, its bounded case count and the sample builders it starts from
// (samples/<member>_samples.h). Case counts keep the sanitizer run of all
// entries to about two minutes on CI.
#include "fuzz/fuzz_table.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "samples/rc_develop_samples.h"
#include "samples/rc_flat_slab_samples.h"
#include "samples/rc_beam_samples.h"
#include "samples/rc_column_samples.h"
#include "samples/rc_gen_column_samples.h"
#include "samples/rc_slab_samples.h"
#include "records/steel_asd_records.h"
#include "samples/steel_asd_samples.h"
#include "samples/steel_member_samples.h"
#include "samples/steel_web_beam_samples.h"
#include "samples/steel_weld_samples.h"
#include "samples/rc_wall_samples.h"
#include "samples/gsec_query_samples.h"
#include "records/column_pmm_records.h"
#include "vox_dgncalc_kr/rc/wall/dgncalc_kr_rcs_shearwall_usd.h"

#include "include/vox_dgncalc_kr.h"

namespace vox::fuzz {
namespace {

template <int Code, int SectType>
DGNKR_URBE BeamCheck() {
    DGNKR_URBE in;
    vox::samples::FillRcBeamCheckCase(in, Code, SectType);
    return in;
}
template <int Code, int SectType>
DGNKR_URBE BeamDesign() {
    DGNKR_URBE in;
    vox::samples::FillRcBeamDesignStart(in, Code, SectType);
    return in;
}
DGNKR_URBE BeamSeismicDeflection() {
    DGNKR_URBE in = BeamCheck<132, 2>();
    in.seismic = true;
    in.frameType = 2;
    in.section.ln = in.section.lnZone = 6000;
    in.deflCheck = true;
    in.span = 6000;
    in.wDead = 20;
    in.wLive = 10;
    in.deflLimitLive = 360;
    in.deflLimitLong = 240;
    in.switches.sw[7] = true;
    return in;
}

DGNKR_SLAB SlabOneWay() { return vox::samples::RcSlabPanel(131, 0, 1, 3000, 0); }
DGNKR_SLAB SlabTwoWay() { return vox::samples::RcSlabPanel(124, 1, 6, 4000, 7000); }
DGNKR_SLAB SlabPunched() {
    DGNKR_SLAB s = vox::samples::RcSlabPunching(131, 0, 500, 500);
    vox::samples::AddRcSlabPunchingForce(s, 1, 500e3, 50e6, 20e6);
    vox::samples::AddRcSlabPunchingForce(s, 2, 300e3, -20e6, 10e6);
    return s;
}
DGNKR_SLAB SlabEdgePunched() {
    DGNKR_SLAB s = vox::samples::RcSlabPunching(121, 1, 400, 600);
    vox::samples::AddRcSlabPunchingForce(s, 1, 400e3, 30e6, 0);
    return s;
}

DGNKR_URFS FlatInterior() { return vox::samples::RcFlatSlabInterior(); }
DGNKR_URFS FlatEdge() {
    DGNKR_URFS in = vox::samples::RcFlatSlabInterior();
    in.position = kFlatSlabEdge;
    in.edge1 = 200;
    return in;
}
DGNKR_URFS FlatCorner() {
    DGNKR_URFS in = vox::samples::RcFlatSlabInterior();
    in.position = kFlatSlabCorner;
    in.edge1 = in.edge2 = 150;
    in.mu2 = 40e6;
    return in;
}

template <int Code, int Type>
DGNKR_DEVSPL Develop() {
    return vox::samples::RcDevelopD22(Code, Type);
}

DGNKR_USSG SteelAsd(int32_t cases, bool candidates) {
    DGNKR_USSG in;
    vox::samples::MakeSteelAsdMember(in, cases);
    if (candidates) vox::samples::AddSteelAsdCandidates(in);
    return in;
}
DGNKR_USSG SteelAsdOne() { return SteelAsd(1, false); }
DGNKR_USSG SteelAsdFour() { return SteelAsd(4, false); }
DGNKR_USSG SteelAsdDesign() { return SteelAsd(2, true); }
DGNKR_USWB WebBeamSearch() {
    DGNKR_USWB in = vox::samples::WebBeam();
    in.search = true;
    return in;
}
DGNKR_USWB WebBeamWave() {
    DGNKR_USWB in = vox::samples::WebBeam();
    in.web.type = 1;
    in.web.d = 20;
    in.web.w = 100;
    return in;
}
// Two candidates of each list: 16 trials per design.
DGNKR_USWB WebBeamSmallDesign() {
    DGNKR_USWB in = vox::samples::WebBeamDesign();
    for (CArray<double>* l : {&in.flangeThk, &in.flangeWidth, &in.webThk, &in.depths}) l->SetSize(2);
    return in;
}
DGNKR_USWE WeldPipe() { return vox::samples::MemberToPlate(true); }
DGNKR_USWE WeldPlate() { return vox::samples::MemberToPlate(false); }
DGNKR_USWE WeldColumnSearch() {
    DGNKR_USWE in = vox::samples::BeamToColumn();
    in.search = true;
    in.stiffener = true;
    in.ts = 12;
    in.bs = 120;
    return in;
}

DGNKR_URSW WallSingle() {
    DGNKR_URSW w = vox::samples::ShearWall(124, 2000.0, 200.0);
    vox::samples::WallForce(w, u"LC1", 5.0e5, 4.0e8, 1.0e7, 2.0e5, 5.0e5, 3.0e8);
    return w;
}
DGNKR_URSW WallSeismicEnds() {
    DGNKR_URSW w = vox::samples::ShearWallCombinations(132, 4);
    w.boundary = w.boundaryDesign = true;
    w.value2696 = 6000.0;
    w.value2704 = 1.0e6;
    w.bars.endBar = vox::samples::WallBar(u"D19", 100.0);
    w.bars.endBar.count = 4;
    w.bars.hoopBar = vox::samples::WallBar(u"D10", 100.0);
    return w;
}
DGNKR_URSW WallDesignThin() {
    DGNKR_URSW w = vox::samples::ShearWallCombinations(131, 3);
    w.thickness = 150.0;
    w.preference.rebar.enlarge = true;
    return w;
}
// Curved walls: a gentle and a tight arc, each call with a fresh
// curved-wall record.
DGNKR_URSW CurvedWallGentle() { return vox::samples::CurvedShearWall(124, 3000.0, 250.0, 20000.0); }
DGNKR_URSW CurvedWallTight() {
    DGNKR_URSW w = vox::samples::CurvedShearWall(132, 2000.0, 200.0, 1500.0);
    w.checkDir2 = true;
    return w;
}
using CurvedWallFn = int32_t (*)(void*, void*, void*, uint64_t, uint64_t, uint64_t, bool*);
FuzzExport CurvedWallEntry(std::string name, CurvedWallFn fn, int cases,
                           std::vector<std::function<DGNKR_URSW()>> samples) {
    return FuzzExport{std::move(name), cases, [fn, samples = std::move(samples)](Choices& c) {
                          DGNKR_URSW in = samples[c.Below(samples.size())]();
                          Mutate(in, c);
                          DGNKR_URSW_CURV record;
                          auto call = [fn, &record](void* i, void* r, uint64_t is, uint64_t rs, bool* ok) {
                              return fn(i, r, &record, is, rs, sizeof(DGNKR_URSW_CURV), ok);
                          };
                          return CallAndCheck<DGNKR_URSW, DGNKR_URSW_RES>(call, in, {0, 1}, 1);
                      }};
}

// The P-M section record of the gentle curved wall with a ratio list, as a
// host builds it for the P-M curve service.
DGNKR_URSW_PMCV_INP CurvedSection() {
    DGNKR_URSW w = CurvedWallGentle();
    DGNKR_URSW_RES res;
    CDgnCalc_KR_RCS_ShearWall_USD calc(124);
    calc.CHK_MEMBER(w, &res);
    DGNKR_URSW_PMCV_INP s = calc.pmSection_;
    for (double r : {0.003, 0.01, 0.02}) s.steelRatios.Add(r);
    return s;
}
FuzzExport MakePMCVEntry(int cases) {
    return FuzzExport{"MakePMCV", cases, [](Choices& c) {
                          DGNKR_URSW_PMCV_INP in = CurvedSection();
                          Mutate(in, c);
                          auto call = [](void* i, void* r, uint64_t is, uint64_t rs, bool* ok) {
                              *ok = true;
                              return MakePMCV(is, rs, 0, i, r);
                          };
                          return CallAndCheck<DGNKR_URSW_PMCV_INP, DGNKR_URSW_PMCV>(call, in, {0, 1}, 1);
                      }};
}
// The design by steel ratio against curves built once from the sample; the
// wall is spoilt. The answer is always 0 and the flag 1; every answer in
// the list is finite.
FuzzExport CurvWallDesignEntry(int cases) {
    return FuzzExport{"RC_CurvWallDesign", cases, [](Choices& c) {
                          static DGNKR_URSW_PMCV_INP section = CurvedSection();
                          static DGNKR_URSW_PMCV curves = [] {
                              DGNKR_URSW_PMCV out;
                              MakePMCV(sizeof section, sizeof out, 0, &section, &out);
                              return out;
                          }();
                          DGNKR_URSW in = CurvedWallGentle();
                          vox::samples::WallForce(in, u"LC2", 4.0e6, 2.0e9, 1.0e8, 3.0e5, 4.0e6, 1.0e9);
                          Mutate(in, c);
                          DGNKR_URSW_PMCV curvesCopy = curves;
                          CArray<_DGNCALC_KR_PMM_RES> results;
                          int32_t flag = c.OneIn(2) ? 2 : 0;
                          Outcome o;
                          o.ret = RC_CurvWallDesign(&in, &curvesCopy, &section, &results, sizeof in, sizeof curvesCopy,
                                                    sizeof section, &flag);
                          o.success = o.ret == 0;
                          if (o.ret != 0) o.findings.push_back("undocumented return value " + std::to_string(o.ret));
                          if (flag != 1) o.findings.push_back("the flag is not 1 with matching sizes");
                          for (int64_t i = 0; i < results.GetSize(); ++i)
                              if (!AllRealsFinite(results[i])) o.findings.push_back("a non-finite answer in the list");
                          return o;
                      }};
}

DGNKR_URSW WallLayout() {
    DGNKR_URSW w = WallSingle();
    w.option.values[1] = 2;
    w.bars.endBar = vox::samples::WallBar(u"D16", 100.0);
    return w;
}

// Columns: a tied rectangle, a spiral-free circle, the compared cases of a
// special frame and a slender column of the 2003 edition.
DGNKR_URGC GenColumnL() {
    DGNKR_URGC in;
    vox::samples::FillRcGenColumnL(in);
    vox::samples::AddRcGenColumnForce(in, 1500e3, 120e6, 40e6, 80e3, 50e3);
    return in;
}
DGNKR_URGC GenColumnRect() {
    DGNKR_URGC in;
    vox::samples::FillRcGenColumnRect(in);
    vox::samples::AddRcGenColumnForce(in, 800e3, 60e6, 20e6, 40e3, 30e3);
    return in;
}
DGNKR_URGC GenColumnCompared() {
    DGNKR_URGC in;
    vox::samples::FillRcGenColumnBench(in);
    return in;
}
DGNKR_URCO ColumnRect() {
    DGNKR_URCO in;
    vox::samples::FillRcColumn(in);
    vox::samples::AddRcColumnForce(in, 1500e3, 120e6, 40e6, 80e3, 50e3);
    return in;
}
DGNKR_URCO ColumnCircle() {
    vox::samples::RcColumnSample s;
    s.code = 131;
    s.shape = 1;
    s.b = s.h = 500;
    s.bars = 8;
    DGNKR_URCO in;
    vox::samples::FillRcColumn(in, s);
    vox::samples::AddRcColumnForce(in, 2000e3, 150e6, 0, 100e3, 0, 0.8, 1.0, 0.4);
    return in;
}
DGNKR_URCO ColumnCompared() {
    vox::samples::RcColumnSample s;
    s.code = 134;
    s.b = 500;
    s.h = 600;
    s.bars = 10;
    s.perFace = 3;
    DGNKR_URCO in;
    vox::samples::FillRcColumn(in, s);
    in.frameType = 2;
    in.seismic = true;
    in.allForces = true;
    vox::samples::AddRcColumnForce(in, 0, 0, 0, 0, 0, 1, 1, 0, u"GOV");
    vox::samples::AddRcColumnForce(in, 2500e3, 200e6, 60e6, 150e3, 60e3, 0.6, 1.0, 0.3, u"LCB1");
    vox::samples::AddRcColumnForce(in, -300e3, 80e6, 20e6, 90e3, 40e3, 1.0, 1.0, 0.0, u"LCB2");
    vox::samples::AddRcColumnForce(in, 800e3, 300e6, 150e6, 200e3, 120e3, 0.4, 0.8, 0.2, u"LCB3");
    return in;
}
DGNKR_URCO ColumnSlender2003() {
    vox::samples::RcColumnSample s;
    s.code = 116;
    s.lu = 7000;
    DGNKR_URCO in;
    vox::samples::FillRcColumn(in, s);
    vox::samples::AddRcColumnForce(in, 900e3, 90e6, 30e6, 40e3, 20e3, 0.6, 0.6, 0.5);
    return in;
}
// Designs from a small start: one that may grow, one whose section stays.
DGNKR_URCO ColumnDesignGrow() {
    vox::samples::RcColumnSample s;
    s.bars = 4;
    s.perFace = 2;
    DGNKR_URCO in;
    vox::samples::FillRcColumn(in, s);
    in.preference.rebar.enlarge = true;
    vox::samples::AddRcColumnForce(in, 3500e3, 180e6, 90e6, 120e3, 80e3, 1.0, 1.0, 0.3);
    return in;
}
DGNKR_URCO ColumnDesignFixed() {
    DGNKR_URCO in = ColumnCircle();
    in.mainBars[0].count1 = 6;
    return in;
}

DGNKR_USSG SteelH() {
    DGNKR_USSG in;
    vox::samples::SteelBeamColumnH(in);
    return in;
}
DGNKR_USSG SteelHSearch() {
    DGNKR_USSG in;
    vox::samples::SteelBeamColumnH(in, 4, true);
    return in;
}
DGNKR_USSG SteelH2009() {
    DGNKR_USSG in = SteelHSearch();
    in.option.codes[kOptionSteel].id = 23;
    return in;
}
// Ten candidates: the design tries each against every case.
DGNKR_USSG SteelDesign() {
    DGNKR_USSG in;
    vox::samples::SteelBeamColumnDesign(in, 10, 2);
    return in;
}

// ---- the general-section queries: lists and host records the record walk
// does not reach, spoilt field by field here.
bool PointsFinite(const CArray<T_POINT2D>& p) {
    for (int64_t i = 0; i < p.GetSize(); ++i)
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
    return true;
}
CArray<T_POINT2D> SpoiltOutline(Choices& c) {
    CArray<T_POINT2D> p;
    switch (c.Below(3)) {
    case 0: p = vox::samples::RectOutline(400, 600); break;
    case 1: p = vox::samples::LOutline(600, 200); break;
    default:
        for (int i = 0; i < 96; ++i)
            p.Add(T_POINT2D{300 * std::cos(i * 6.283185307179586 / 96), 300 * std::sin(i * 6.283185307179586 / 96)});
    }
    ListPass lists(c, 4);
    if (c.OneIn(3)) lists.List(p);
    ValuePass values(c, 1 + c.Below(40));
    values.List(p);
    return p;
}
double SpoiltReal(Choices& c, double v) { return c.OneIn(3) ? HostileReal(c, v) : v; }
Outcome CheckFamily(int32_t ret, bool ok, std::initializer_list<int32_t> allowed) {
    Outcome o;
    o.ret = ret;
    if (!ok) o.findings.push_back("the success flag is false with matching sizes");
    bool known = false;
    for (int32_t a : allowed) known = known || a == ret;
    if (!known) o.findings.push_back("undocumented return value " + std::to_string(ret));
    return o;
}
Outcome FuzzOffsetPoint(Choices& c) {
    CArray<T_POINT2D> p = SpoiltOutline(c);
    bool ok = false;
    const int32_t ret = Get_OffsetPoint(&p, SpoiltReal(c, static_cast<double>(c.Below(400)) - 100.0), 16, &ok);
    Outcome o = CheckFamily(ret, ok, {0, 1});
    o.success = ret == 1;
    if (o.success && !PointsFinite(p)) o.findings.push_back("success with a non-finite point");
    return o;
}
Outcome FuzzPerimeterRebarCoord(Choices& c) {
    const CArray<T_POINT2D> p = SpoiltOutline(c);
    CArray<T_POINT2D> out;
    bool ok = false;
    const int32_t n =
        c.OneIn(3) ? static_cast<int32_t>(HostileInt(c, 8, INT32_MIN, INT32_MAX)) : static_cast<int32_t>(c.Below(40));
    const int32_t ret = Get_PerimeterRebarCoord(&p, &out, n, SpoiltReal(c, 60), SpoiltReal(c, 75), 16, 16, &ok);
    Outcome o = CheckFamily(ret, ok, {0, 1});
    o.success = ret == 1;
    if (o.success && !PointsFinite(out)) o.findings.push_back("success with a non-finite bar");
    if (!o.success && out.GetSize() != 0) o.findings.push_back("bars left after a refusal");
    return o;
}
void SpoilVertices(Choices& c, CArray<DGN_GSEC_VERTEX>& v) {
    ListPass lists(c, 4);
    if (c.OneIn(3)) lists.List(v);
    ValuePass values(c, 1 + c.Below(20));
    values.List(v);
}
Outcome FuzzConfined(Choices& c) {
    DGN_GSEC_SHAPE_D shape = vox::samples::GsecRectShape(400, 600);
    if (c.OneIn(3)) {
        shape.vertices.RemoveAll();
        shape.shapeName = CString(c.OneIn(2) ? u"B" : u"SR");
        shape.shapeValues[0] = SpoiltReal(c, 600);
        shape.shapeValues[1] = SpoiltReal(c, 600);
        shape.shapeValues[2] = SpoiltReal(c, 150);
        shape.shapeValues[3] = SpoiltReal(c, 150);
        shape.shapeInts[0] = static_cast<int32_t>(HostileInt(c, 0, INT32_MIN, INT32_MAX));
    }
    SpoilVertices(c, shape.vertices);
    DGN_GSEC_REBAR_COLUMN bars;
    CArray<DGN_GSEC_POLYGON> core, cover;
    bool ok = false;
    const int32_t ret = GCalc_ConfinedConcretePolygonData_Column(&shape, &bars, &core, &cover, SpoiltReal(c, 40),
                                                                 SpoiltReal(c, 10), 1188, 116, 40, &ok);
    Outcome o = CheckFamily(ret, ok, {0, 1});
    o.success = ret == 1;
    for (const CArray<DGN_GSEC_POLYGON>* list : {&core, &cover})
        for (int64_t i = 0; i < list->GetSize() && o.success; ++i)
            for (int64_t j = 0; j < (*list)[i].vertices.GetSize(); ++j)
                if (!std::isfinite((*list)[i].vertices[j].x) || !std::isfinite((*list)[i].vertices[j].y)) {
                    o.findings.push_back("success with a non-finite vertex");
                    return o;
                }
    return o;
}
Outcome FuzzMPhi(Choices& c) {
    DGN_CALC_MPHI_SECT s = vox::samples::MPhiSample();
    if (c.OneIn(2)) {
        s.matl2.int0 = 1;
        s.matl2.value8 = 45;
        s.matl2.part.int344 = 2;
        s.matl2.part.SetAt(0, 30);
        s.matl2.part.SetAt(16, 1.3);
    }
    static constexpr int kOffsets[] = {0, 8, 16, 24, 48, 56, 160, 184};
    for (DGN_CALC_MPHI_MATL_PART* part : {&s.matl1.part, &s.matl2.part, &s.matl3.part}) {
        for (int off : kOffsets)
            if (c.OneIn(60)) part->SetAt(off, HostileReal(c, part->At(off)));
        if (c.OneIn(40)) part->int344 = static_cast<int32_t>(HostileInt(c, part->int344, -2, 6));
    }
    if (c.OneIn(8)) s.matl2.value8 = HostileReal(c, s.matl2.value8);
    if (c.OneIn(8)) s.steps[4] = static_cast<int32_t>(HostileInt(c, 50, INT32_MIN, INT32_MAX));
    if (c.OneIn(10)) s.dgnCode = static_cast<int32_t>(HostileInt(c, 132, 0, 300));
    if (c.OneIn(10)) s.head[c.Below(2)] = static_cast<int32_t>(HostileInt(c, 1, -1, 5));
    if (c.OneIn(3)) SpoilVertices(c, s.shape.vertices);
    ListPass lists(c, 4);
    if (c.OneIn(4)) lists.List(s.columnBars.genBars);
    ValuePass values(c, 1 + c.Below(400));
    if (c.OneIn(3)) values.List(s.columnBars.genBars);
    const double p = c.OneIn(3) ? HostileReal(c, 1e6) : static_cast<double>(c.Below(8000)) * 1e3 - 2e6;
    const int32_t dir =
        c.OneIn(4) ? static_cast<int32_t>(HostileInt(c, 0, INT32_MIN, INT32_MAX)) : static_cast<int32_t>(c.Below(4));
    DGN_CALC_MPHI_RESULT res;
    bool ok = false;
    const int32_t ret = GCalc_MPhiCurve(p, dir, &s, &res, sizeof s, sizeof res, &ok);
    Outcome o = CheckFamily(ret, ok, {0, 1, 2, 3, 4});
    o.success = ret == 0;
    if (!AllRealsFinite(res)) o.findings.push_back("a non-finite result value");
    return o;
}
}  // namespace

const std::vector<FuzzExport>& FuzzTable() {
    static const std::vector<FuzzExport> table = {
        Entry<DGNKR_URBE, DGNKR_URBE_RES>("RC_Beam_Check", RC_Beam_Check, 20000,
                                          {BeamCheck<121, 0>, BeamCheck<132, 2>, BeamSeismicDeflection}),
        Entry<DGNKR_URBE, DGNKR_URBE_RES>("RC_Beam_Design", RC_Beam_Design, 5000,
                                          {BeamDesign<132, 0>, BeamDesign<121, 1>, BeamDesign<134, 2>}),
        Entry<DGNKR_SLAB, DGNKR_SLAB_RES>("RC_Slab_Check", RC_Slab_Check, 20000, {SlabOneWay, SlabTwoWay, SlabPunched}),
        Entry<DGNKR_SLAB, DGNKR_SLAB_RES>("RC_Slab_Check_Punching", RC_Slab_Check_Punching, 20000,
                                          {SlabPunched, SlabEdgePunched}),
        Entry<DGNKR_SLAB, DGNKR_SLAB_RES>("RC_Slab_Design", RC_Slab_Design, 8000, {SlabOneWay, SlabTwoWay}),
        Entry<DGNKR_URFS, DGNKR_URFS_RES>("RC_FlatSlab_CHK", RC_FlatSlab_CHK, 25000,
                                          {FlatInterior, FlatEdge, FlatCorner}),
        Entry<DGNKR_URFS, DGNKR_URFS_RES>("RC_FlatSlab_DGN", RC_FlatSlab_DGN, 16000,
                                          {FlatInterior, FlatEdge, FlatCorner}),
        Entry<DGNKR_DEVSPL, DGNKR_DEVSPL_RES>(
            "RC_Develop_Check", RC_Develop_Check, 50000,
            {Develop<121, 0>, Develop<131, 1>, Develop<124, 2>, Develop<131, 3>, Develop<121, 4>, Develop<134, 5>}),
        Entry<DGNKR_USSG, DGNKR_USSG_RES_ASD>("Steel_BeamColumn_CHK_ASD", Steel_BeamColumn_CHK_ASD, 2000,
                                              {SteelAsdOne, SteelAsdFour}),
        Entry<DGNKR_USSG, DGNKR_USSG_RES_ASD>("Steel_BeamColumn_DGN_ASD", Steel_BeamColumn_DGN_ASD, 500,
                                              {SteelAsdDesign}),
        Entry<DGNKR_USWB, DGNKR_USWB_RES>("Steel_WebBeam_CHK", Steel_WebBeam_CHK, 5000,
                                          {vox::samples::WebBeam, WebBeamSearch, WebBeamWave}),
        Entry<DGNKR_USWB, DGNKR_USWB_RES>("Steel_WebBeam_DGN", Steel_WebBeam_DGN, 2000, {WebBeamSmallDesign}),
        Entry<DGNKR_USWE, DGNKR_USWE_RES>(
            "Steel_Weld_Check", Steel_Weld_Check, 5000,
            {vox::samples::BeamToColumn, vox::samples::ShearTab, WeldPipe, WeldPlate, WeldColumnSearch}),
        Entry<DGNKR_USWE, DGNKR_USWE_RES>("Steel_Weld_Design", Steel_Weld_Design, 2000,
                                          {vox::samples::BeamToColumn, WeldPlate, vox::samples::ShearTab}),
        Entry<DGNKR_URSW, DGNKR_URSW_RES>("RC_ShearWall_Check", RC_ShearWall_Check, 2000,
                                          {WallSingle, WallSeismicEnds}),
        Entry<DGNKR_URSW, DGNKR_URSW_RES>("RC_ShearWall_Design", RC_ShearWall_Design, 300,
                                          {WallDesignThin, WallLayout}),
        Entry<DGNKR_URGC, DGNKR_URGC_RES>("RC_GenColm_Check", RC_GenColm_Check, 400,
                                          {GenColumnL, GenColumnRect, GenColumnCompared}),
        Entry<DGNKR_URGC, DGNKR_URGC_RES>("RC_GenColm_Design", RC_GenColm_Design, 40, {GenColumnL, GenColumnRect}),
        CurvedWallEntry("RC_CuvredShearWall_Check", RC_CuvredShearWall_Check, 300, {CurvedWallGentle, CurvedWallTight}),
        CurvedWallEntry("RC_CurvedShearWall_Design", RC_CurvedShearWall_Design, 30, {CurvedWallGentle}),
        MakePMCVEntry(40),
        CurvWallDesignEntry(100),
        Entry<DGNKR_URCO, DGNKR_URCO_RES>("RC_Column_Check", RC_Column_Check, 4000,
                                          {ColumnRect, ColumnCircle, ColumnCompared, ColumnSlender2003}),
        EntryWithByte<DGNKR_URCO, DGNKR_URCO_RES>("RC_Column_Moment_Check", RC_Column_Moment_Check, 5000,
                                                  {ColumnRect, ColumnCircle, ColumnSlender2003}),
        Entry<DGNKR_URCO, DGNKR_URCO_RES>("RC_Column_Design", RC_Column_Design, 800,
                                          {ColumnDesignGrow, ColumnDesignFixed, ColumnCompared}),
        Entry<DGNKR_USSG, DGNKR_USSG_RES>("Steel_BeamColumn_Check", Steel_BeamColumn_Check, 5000,
                                          {SteelH, SteelHSearch, SteelH2009}),
        Entry<DGNKR_USSG, DGNKR_USSG_RES>("Steel_BeamColumn_Design", Steel_BeamColumn_Design, 1000, {SteelDesign}),
        FuzzExport{"Get_OffsetPoint", 20000, FuzzOffsetPoint},
        FuzzExport{"Get_PerimeterRebarCoord", 5000, FuzzPerimeterRebarCoord},
        FuzzExport{"GCalc_ConfinedConcretePolygonData_Column", 5000, FuzzConfined},
        FuzzExport{"GCalc_MPhiCurve", 150, FuzzMPhi},
    };
    return table;
}

}  // namespace vox::fuzz
