#include "records/host/rec_soil_records.h"

void DGNSOIL_LOAD_INP::Initialize() { *this = DGNSOIL_LOAD_INP{}; }

void DGNSOIL_LOAD_RES::Initialize() {
    status = 0;
    pressures.RemoveAll();
    floors.RemoveAll();
}
