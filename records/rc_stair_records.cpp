#include "records/rc_stair_records.h"

#include "records/record_reset.h"

using vox::records::ZeroAll;

void DGNKR_URST::ResetHeader() {
    headFlag = false;
    headInt = 0;
    headText.Empty();
    headBar.Initialize();
}

void DGNKR_URST::ResetParts() {
    partLower.Initialize();
    partFlight.Initialize();
    partUpper.Initialize();
    ResetHeader();
}

void DGNKR_URST::DestroyParts() {
    headText.Empty();
    headBar.name.Empty();
    partUpper.Initialize();
    partFlight.Initialize();
    partLower.Initialize();
}

void DGNKR_URST::Initialize() {
    option.Initialize();
    switches.Initialize();
    preference.ResetFlagsAndRebar();
    material.Initialize();
    deadFlight = deadLanding = live = 0.0;
    stairType = 0;
    supportLower.Empty();
    fixityLower = 0.0;
    supportUpper.Empty();
    fixityUpper = 0.0;
    thickFlight = thickLanding = cover = lenLower = lenUpper = run = rise = width = 0.0;
    ResetParts();
    tableBar.Initialize();
    crackCond = 0;
}

void DGNKR_URST_RES::Initialize() {
    wuLanding = 0.0;
    int8 = 0;
    dead14Landing = false;
    list16.RemoveAll();
    wuFlight = 0.0;
    int64 = 0;
    dead14Flight = false;
    list72.RemoveAll();
    nodes.RemoveAll();
    beams.RemoveAll();
    beamLoads.RemoveAll();
    beamForces.RemoveAll();
    ZeroAll(forceLanding);
    ZeroAll(forceFlight);
    asMinLanding.Initialize();
    asMinFlight.Initialize();
    for (auto& s : sections) s.Initialize();
    for (vox::pbool& b : asMinShort) b = false;
    for (auto& t : barLists) t.Initialize();
}
