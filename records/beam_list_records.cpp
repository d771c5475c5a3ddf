#include "records/beam_list_records.h"

void DGNKR_URBL::ResetPart() {
    stirrupLegs = 0;
    arrangeType = 1;
    mainBar.Initialize();
    stirrupBar.Initialize();
    layerCount = 0;
    barsPerLayerByWidth = false;
    for (auto& b : pad2125) b = 0;
    barsPerLayer = 0;
    barGapByCode = false;
    for (auto& b : pad2133) b = 0;
    barGap = 0.0;
    compBarMode = 0;
    for (auto& b : pad2148) b = 0;
    compBarRatio = 0.0;
}

void DGNKR_URBL::Initialize() {
    option.Initialize();
    preference.ResetFlagsAndRebar();
    switches.Initialize();
    material.Initialize();
    pad1950[0] = pad1950[1] = 0;
    width = height = cover = 0.0;
    ResetPart();
    crackExposure = 0;
    for (auto& b : pad2164) b = 0;
}
