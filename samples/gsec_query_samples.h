#pragma once
// Valid inputs of the general-section queries: outlines for the bar tools, a
// general-section shape and a moment-curvature section.
#include <cstdint>

#include "records/host/rec_base_records.h"
#include "records/host/rec_gsec_records.h"
#include "records/host/rec_query_records.h"

namespace vox::samples {

// A b x h rectangle with its corner at the origin; an L with legs `leg` long
// and `t` thick, corner at the origin.
CArray<T_POINT2D> RectOutline(double b, double h);
CArray<T_POINT2D> LOutline(double leg, double t);

// A general-section shape b x h (along x, y) centred on the origin, as its
// vertex list.
DGN_GSEC_SHAPE_D GsecRectShape(double b, double h);

// A bar of a general section.
void AddGsecBar(DGN_GSEC_REBAR_COLUMN& bars, double x, double y, double area);

// A moment-curvature section b x h centred on the origin, no bars yet:
// Hognestad concrete of fck (Ec by the code, no tension), bars of fy
// elastic-perfectly plastic (Es 200000), 50 steps, the design-code id.
DGN_CALC_MPHI_SECT MPhiSection(int32_t code, double b, double h, double fck, double fy);
// The benchmark and demo section: 400 x 600, fck 30, fy 400, KDS 2021 (132),
// three D25 (507 mm2) 60 from each face and two on each side face.
DGN_CALC_MPHI_SECT MPhiSample();

}  // namespace vox::samples
