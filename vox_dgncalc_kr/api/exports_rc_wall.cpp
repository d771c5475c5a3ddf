// Shear-wall exports. The check runs on a working copy of the input; the
// design on the caller's input, into which it writes the chosen thickness
// and bars. A curved wall is checked through the column engine; its check
// hands the bars it placed back to the caller.
#include "include/vox_dgncalc_kr.h"
#include "records/shear_wall_records.h"
#include "vox_dgncalc_kr/api/export_frame.h"
#include "vox_dgncalc_kr/api/vox_export.h"
#include "vox_dgncalc_kr/rc/wall/dgncalc_kr_rcs_shearwall_usd.h"

namespace {

// The check of both check exports: a curved wall gets the host's record (or
// none), and after a successful check its general section's bar table and
// bar units go back into the caller's input, the only write a check makes.
int32_t CheckWall(void* in, void* res, uint64_t inSize, uint64_t resSize, DGNKR_URSW_CURV* record, bool* ok) {
    return vox::api::ShapeW<DGNKR_URSW, DGNKR_URSW_RES>(
        in, res, inSize, resSize, ok, vox::api::kFamilyA, [&](DGNKR_URSW& work, DGNKR_URSW_RES& r) {
            CDgnCalc_KR_RCS_ShearWall_USD calc(work.option.codes[0].id);
            const bool curved = work.section.sectFlag1;
            if (curved) calc.Set_CurvedWallData(record);
            if (!calc.CHK_MEMBER(work, &r)) return false;
            if (curved) {
                DGNKR_URSW& caller = *static_cast<DGNKR_URSW*>(in);
                // The bars the check placed along the arc, in its own copy.
                caller.section.barTable = calc.work_.section.barTable;
                caller.section.barUnits.Copy(calc.work_.section.barUnits);
            }
            return true;
        });
}

int32_t DesignWall(void* in, void* res, uint64_t inSize, uint64_t resSize, DGNKR_URSW_CURV* record, bool* ok) {
    return vox::api::ShapeD<DGNKR_URSW, DGNKR_URSW_RES>(
        in, res, inSize, resSize, ok, vox::api::kFamilyA, [&](DGNKR_URSW& input, DGNKR_URSW_RES& r) {
            CDgnCalc_KR_RCS_ShearWall_USD calc(input.option.codes[0].id);
            calc.Set_CurvedWallData(record);
            return calc.DGN_MEMBER(&input, &r);
        });
}

// The curved-wall record's size: one message for it as for the others.
int32_t CurvedRecordMismatch(bool* ok) {
    return vox::api::Guarded<int32_t>(1, [&]() -> int32_t {
        vox::api::ShowIncompatibleVersion();
        if (ok) *ok = false;
        return 1;
    });
}

}  // namespace

VOX_EXPORT int32_t RC_ShearWall_Check(void* in, void* res, uint64_t inSize, uint64_t resSize, bool* ok) {
    return CheckWall(in, res, inSize, resSize, nullptr, ok);
}

VOX_EXPORT int32_t RC_ShearWall_Design(void* in, void* res, uint64_t inSize, uint64_t resSize, bool* ok) {
    return DesignWall(in, res, inSize, resSize, nullptr, ok);
}

VOX_EXPORT int32_t RC_CuvredShearWall_Check(void* in, void* res, void* curved, uint64_t inSize, uint64_t resSize,
                                            uint64_t curvedSize, bool* ok) {
    if (curvedSize != sizeof(DGNKR_URSW_CURV)) return CurvedRecordMismatch(ok);
    return CheckWall(in, res, inSize, resSize, static_cast<DGNKR_URSW_CURV*>(curved), ok);
}

VOX_EXPORT int32_t RC_CurvedShearWall_Design(void* in, void* res, void* curved, uint64_t inSize, uint64_t resSize,
                                             uint64_t curvedSize, bool* ok) {
    if (curvedSize != sizeof(DGNKR_URSW_CURV)) return CurvedRecordMismatch(ok);
    return DesignWall(in, res, inSize, resSize, static_cast<DGNKR_URSW_CURV*>(curved), ok);
}
