// Queries of the host's general-section dialogs: the bar line and bars of a
// polygon, the moment-curvature curve of a section and the confined core of a
// column.
#include <cstdint>

#include "host/calcbase/dgnrebartool.h"
#include "include/vox_dgncalc_kr.h"
#include "records/host/rec_base_records.h"
#include "vox_dgncalc_kr/api/export_frame.h"
#include "vox_dgncalc_kr/api/vox_export.h"

// Moves the caller's polygon inward by `offset`; family A. On false the
// polygon is as it was.
VOX_EXPORT int32_t Get_OffsetPoint(void* points, double offset, uint64_t elementSize, bool* ok) {
    return vox::api::Guarded<int32_t>(0, [&]() -> int32_t {
        if (!vox::api::CheckSizes(elementSize, sizeof(T_POINT2D), elementSize, sizeof(T_POINT2D), ok))
            return vox::api::kFamilyA.mismatch;
        if (!points) {
            if (ok) *ok = false;
            return vox::api::kFamilyA.entryFalse;
        }
        return CDgnRebarTool::GetOffsetPoint(*static_cast<CArray<T_POINT2D>*>(points), offset)
                   ? vox::api::kFamilyA.entryTrue
                   : vox::api::kFamilyA.entryFalse;
    });
}

// The centres of `count` bars on the outline's bar line; family A. On false
// the output list is empty.
VOX_EXPORT int32_t Get_PerimeterRebarCoord(const void* outline, void* out, int32_t count, double distance,
                                           double spacing, uint64_t outlineElementSize, uint64_t outElementSize,
                                           bool* ok) {
    return vox::api::Guarded<int32_t>(0, [&]() -> int32_t {
        if (!vox::api::CheckSizes(outlineElementSize, sizeof(T_POINT2D), outElementSize, sizeof(T_POINT2D), ok))
            return vox::api::kFamilyA.mismatch;
        if (!outline || !out) {
            if (ok) *ok = false;
            return vox::api::kFamilyA.entryFalse;
        }
        auto& bars = *static_cast<CArray<T_POINT2D>*>(out);
        const auto& line = *static_cast<const CArray<T_POINT2D>*>(outline);
        if (&line == &bars) {
            // One list for both: the outline is read from a copy.
            const CArray<T_POINT2D> copy = line;
            return CDgnRebarTool::GetRebarCoord_GenSect(copy, count, distance, spacing, bars)
                       ? vox::api::kFamilyA.entryTrue
                       : vox::api::kFamilyA.entryFalse;
        }
        return CDgnRebarTool::GetRebarCoord_GenSect(line, count, distance, spacing, bars)
                   ? vox::api::kFamilyA.entryTrue
                   : vox::api::kFamilyA.entryFalse;
    });
}
