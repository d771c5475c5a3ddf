#include "records/column_pmm_records.h"

_TULO_RC_COL_SECT_DGN_IN_KR::~_TULO_RC_COL_SECT_DGN_IN_KR() = default;

void _DGNCALC_KR_PMM_DETAIL::Initialize() {
    rhoActual = 0.0;
    range = 0;
    state.Initialize();
    curve.Initialize();
}

void _DGNCALC_KR_PMM_RES::Initialize() {
    c = angle = P = Mx = My = Pn = Mnx = Mny = rho = spacing = 0.0;
    state = 0;
    detailed = false;
    detail.Initialize();
}

void ResetPMMResults(CArray<_DGNCALC_KR_PMM_RES>& results) { results.RemoveAll(); }
