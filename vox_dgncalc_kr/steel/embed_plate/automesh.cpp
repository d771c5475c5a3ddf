#include "vox_dgncalc_kr/steel/embed_plate/automesh.h"

#include <algorithm>
#include <cmath>

#include "vox_dgncalc_kr/framework/layout_tool.h"
#include "host/calcbase/code_rules/ratio.h"

using dgn::calcbase::kZeroTolerance;
using vox::plate_mesh::AddLine;

bool CDgnCalc_KR_AutoMesh_VUsep::SetInput(const DGNKR_USEP& in) {
    input = in;
    SetShape(in.plate.section);
    CDgnCalc_KR_Layout_Tool tool;
    const bool laid = tool.CreateEmbedPlate(input, layout);
    SetPlateExtent(layout.sizeX, layout.sizeY, false);
    return laid;
}

double CDgnCalc_KR_AutoMesh_VUsep::CalcMeshSize() {
    const double w = layout.sizeX, l = layout.sizeY;
    const double t = MeshThickness(input.modelMode, input.option.sectionListA.plateThk, input.plate.PlateThk());
    double s = std::min(std::min(w, l) / 30.0, 5.0 * t);
    if (std::fabs(s - kZeroTolerance) >= kZeroTolerance) AdjustMeshSize(EstimateElements(s), s);
    return s;
}

bool CDgnCalc_KR_AutoMesh_VUsep::MakeBoundary() {
    ClearMeshLists();
    if (!MakeMemberLines()) return false;
    vox::plate_mesh::AddRibLines(lists.ribLines, layout.ribPlates);
    vox::plate_mesh::AddPlanPoints(lists.barPoints, layout.anchorBars);
    vox::plate_mesh::AddPlanPoints(lists.studPoints, layout.studs);
    const double w = layout.sizeX, l = layout.sizeY;
    if (input.plate.plateKind == 0 && std::fabs(l - input.plate.plateDims[2]) < kZeroTolerance) {
        // The attachment runs across the plate on x = 0: the edge is made of
        // two halves that leave that line to the attachment.
        return AddRectLinesAt(lists.outlineLines, -w / 2.0, l / 2.0, 0.0, -l / 2.0, 2) &&
               AddRectLinesAt(lists.outlineLines, 0.0, l / 2.0, w / 2.0, -l / 2.0, 1);
    }
    return AddRectLines(lists.outlineLines, w, l);
}

bool CDgnCalc_KR_AutoMesh_VUsep::MakeMemberLines() {
    switch (input.plate.plateKind) {
    case 0: {
        const double la = input.plate.plateDims[2];
        AddLine(lists.beamLines, 0.0, -la / 2.0, 0.0, la / 2.0);
        return true;
    }
    case 1: {
        const DGNSTL_SECTION& s = input.plate.section;
        MakeHMemberLines(s.dim[0], s.dim[1]);
        return true;
    }
    default: return false;
    }
}

void CDgnCalc_KR_AutoMesh_VUsep::MakeHMemberLines(double h, double b) {
    vox::plate_mesh::AddHSectionLines(lists.beamLines, h, b);
}
