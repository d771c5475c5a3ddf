// The column engine's 3-D P-M check of a section record.
#include <gtest/gtest.h>

#include "unit/column_pm/pm_section_fixture.h"
#include "vox_dgncalc_kr/rc/column/dgncalc_kr_rcs_column_usd.h"

namespace {

using namespace pm_test;

// 400 x 400, four 500 mm2 bars at 60 mm from the faces.
DGNKR_URSW_PMCV_INP Square() {
    DGNKR_URSW_PMCV_INP s;
    FillMaterials(s, 27.0, 400.0);
    PolygonRect(s, 400.0, 400.0);
    AddBars(s, {{-140, -140, 500}, {140, -140, 500}, {140, 140, 500}, {-140, 140, 500}});
    return s;
}

TEST(ExecuteChk, SquareSectionGivesFiniteStrengths) {
    CDgnCalc_KR_RCS_Column_USD col(dgn_ids::DGNCODE_KCI_USD12);
    DGNKR_URSW_PMCV_INP s = Square();
    _TULO_RC_COL_FORCE_KR f = Force(1.0e6, 1.0e8, 0.0);
    _TULO_RC_COL_CHK_RES_KR r;
    ASSERT_TRUE(col.Execute_Chk(true, s, f, r, true));
    EXPECT_GT(r.phiPn, 0.0);
    EXPECT_GT(r.phiMn, 0.0);
    EXPECT_TRUE(r.done1 && r.done2);
    EXPECT_NEAR(r.rho, 2000.0 / 160000.0, 1e-12);
}

}  // namespace
