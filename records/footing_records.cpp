#include "records/footing_records.h"

#include "records/record_reset.h"

using vox::records::EmptyAll;
using vox::records::ZeroAll;

void DGNKR_UFDN::InitializeLoadBlock() {
    pileCount = 0;
    pileDia = pileSpacingFactor = pileCapacity = pilePullout = 0.0;
    pileFlag = false;
    pileValue4 = capLengthX = capLengthY = pileEdgeDistance = 0.0;
    pileCoords.RemoveAll();
    useLayoutValue = false;
    layoutValue = 0.0;
}

void DGNKR_UFDN::InitializeTextBlock() {
    tableBarX = DGNRCS_REBAR();
    tableBarY = DGNRCS_REBAR();
    tableMode = 0;
}

void DGNKR_UFDN::Initialize() {
    deductSelfWeight = true;
    deductSoilLoad = true;
    option.Initialize();
    preference.ResetFlagsAndRebar();
    switches.Initialize();
    material = DGNRCS_MATERIAL();
    selfWeight = soilLoad = selectService = selectFactored = false;
    surcharge = soilUnitWeight = soilHeight = 0.0;
    serviceCombs.RemoveAll();
    factoredCombs.RemoveAll();
    kind = kFootingSpread;
    thickness = cover = 0.0;
    columnShape = 0;
    columnX = columnY = columnDiameter = eccX = eccY = 0.0;
    barsX.RemoveAll();
    barsY.RemoveAll();
    skipSoilCheck = false;
    lengthX = lengthY = allowableBearing = 0.0;
    useColumnMargin = false;
    columnMargin = 0.0;
    ZeroAll(values2272);
    flag2296 = false;
    value2304 = 0.0;
    InitializeLoadBlock();
    InitializeTextBlock();
    proportionSwitch = false;
    proportionDir = 0;
}

void DGNKR_UFDN_RES::ClearArrays() {
    servicePiles.RemoveAll();
    serviceMaxIndex = serviceMinIndex = 0;
    serviceMaxReaction = serviceMinReaction = pileRatio = pulloutRatio = 0.0;
    factoredPiles.RemoveAll();
    factoredMaxIndex = factoredMinIndex = 0;
    factoredMaxReaction = factoredMinReaction = 0.0;
    ZeroAll(factoredPileRest);
    pilePunchingList.RemoveAll();
    pilePunchVu = pilePunchPhiVc = pilePunchInterior = pilePunchEdge = pilePunchCorner = pilePunchRatio = 0.0;
    pilePunchIndex = 0;
}

void DGNKR_UFDN_RES::InitializePileBlocks() {
    punchVu = punchDepth = punchPhiVc = punchRatio = 0.0;
    for (auto& c : punchCases) c = DGNKR_UFDN_RES_PUNCH_CASE{};
}

void DGNKR_UFDN_RES::InitializeCheckBlock() {
    for (auto& c : barSpacing) c = DGNKR_URCO_RES_CHECK{};
}

void DGNKR_UFDN_RES::InitializeTextBlock() {
    EmptyAll(texts1810);
    value1874 = value1886 = value1898 = 0.0;
    int1882 = int1894 = 0;
}

void DGNKR_UFDN_RES::Initialize() {
    contactOK = serviceContactOK = factoredContactOK = false;
    serviceCombIndex = factoredCombIndex = 0;
    ZeroAll(serviceQ);
    soilRatio = 0.0;
    ZeroAll(factoredQ);
    factoredSoilRatio = 0.0;
    ClearArrays();
    shear = DGNKR_UFDN_RES_SHEAR{};
    InitializePileBlocks();
    flexRatio = momentX = momentY = 0.0;
    ZeroAll(flexX);
    ZeroAll(flexY);
    flexXFlag = flexYFlag = false;
    minSteel.Initialize();
    InitializeCheckBlock();
    for (auto& n : nameLists) n.Initialize();
    flag1808 = flag1809 = false;
    InitializeTextBlock();
    EmptyAll(texts1906);
    value1922 = 0.0;
    flag1930 = flag1931 = false;
}

void DGNKR_URFG::Initialize() {
    axis = 0;
    option.Initialize();
    preference.ResetFlagsAndRebar();
    beam.Initialize();
    for (DGNKR_URFG_UNIT* u : {&unit1, &unit2}) {
        u->active = false;
        u->posX = u->posY = u->posZ = 0.0;
        u->footing.Initialize();
    }
}

void DGNKR_URFG_RES::Initialize() {
    nodes.RemoveAll();
    beams.RemoveAll();
    beamLoads.RemoveAll();
    beamForces.RemoveAll();
    beamRes.Initialize();
    unit1Res.Initialize();
    unit2Res.Initialize();
}
