#include "records/column_pm_records.h"

void _TULO_RC_COL_CHK_RES_KR::Initialize() {
    flag = false;
    phi = phiPn = phiMn = phiMnx = phiMny = phiPnmax = 0.0;
    ratioP = ratioM = as = 0.0;
    rhoState = 0;
    rho = rhoMin = rhoMax = epsT = 0.0;
    done1 = done2 = false;
    curve.Initialize();
    stateAtLoad.Initialize();
    state3D.Initialize();
    spareState.Initialize();
}
