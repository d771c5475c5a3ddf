// Exports of the members strengthened with FRP. The design-code id sits in
// the FRP family of the option record (input byte 104).
#include "include/vox_dgncalc_kr.h"
#include "records/frp_beam_records.h"
#include "vox_dgncalc_kr/api/export_frame.h"
#include "vox_dgncalc_kr/api/vox_export.h"
#include "vox_dgncalc_kr/rc/frp_beam/dgncalc_kr_rfm_beam.h"

VOX_EXPORT int32_t RC_RFM_Beam_Check(void* in, void* res, uint64_t inSize, uint64_t resSize, bool* ok) {
    return vox::api::ShapeW<DGNKR_UFBE, DGNKR_UFBE_RES>(in, res, inSize, resSize, ok, vox::api::kFamilyA,
                                                        [](DGNKR_UFBE& work, DGNKR_UFBE_RES& r) {
                                                            CDgnCalc_KR_RFM_Beam calc(work.option.CodeId(kOptionFRP));
                                                            return calc.CHK_MEMBER(work, &r);
                                                        });
}
