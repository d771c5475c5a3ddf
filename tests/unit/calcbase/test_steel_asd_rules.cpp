// Allowable bending stresses of the steel code-rule library, by hand
// (AISC ASD 1989 chapters F and G in the MPa forms of the Korean editions).
#include <gtest/gtest.h>

#include "host/calcbase/code_rules/steel_asd.h"

namespace st = dgn::calcbase::steel;

// F1-3, F1-4, Fy 235, bf/2tf 12:
//   rolled:   (0.79 - 0.00076 x 12 x sqrt(235) = 15.330) x 235 = 0.65019 x 235 = 152.80
//   built-up, kc 0.6: sqrt(235 / 0.6) = 19.791; (0.79 - 0.18049) x 235 = 143.23
TEST(SteelAsdRules, NoncompactFlangeFb) {
    EXPECT_NEAR(st::AsdNoncompactFlangeFb(7, 235.0, 12.0, true, 0.0), 152.80, 0.01);
    EXPECT_NEAR(st::AsdNoncompactFlangeFb(7, 235.0, 12.0, false, 0.6), 143.23, 0.01);
    EXPECT_EQ(st::AsdNoncompactFlangeFb(7, 235.0, 12.0, false, 0.0), 0.0);
    EXPECT_EQ(st::AsdNoncompactFlangeFb(7, 0.0, 12.0, true, 0.0), 0.0);
}

// Lateral buckling (F1.3), Fy 235:
//   F1-8, Cb 1, Af 200 x 12 = 2400, d 400, Lb 6000: 83000 x 2400 / 2.4e6 = 83.0
//   limits, Cb 1: sqrt(702000 / 235) = 54.656, sqrt(3510000 / 235) = 122.21;
//     Cb 1.5: sqrt(1053000 / 235) = 66.939
//   F1-6, l/rT 80: (2/3 - 235 x 6400 / 10530000) x 235 = 0.52384 x 235 = 123.10
//   F1-7, l/rT 150: 1170000 / 22500 = 52.0; Cb 1.5: 78.0
TEST(SteelAsdRules, LateralBuckling) {
    EXPECT_NEAR(st::AsdFlangeAreaFb(7, 1.0, 2400.0, 400.0, 6000.0), 83.0, 1e-9);
    EXPECT_EQ(st::AsdFlangeAreaFb(7, 1.0, 2400.0, 400.0, 0.0), 0.0);
    const st::AsdLtbLimits l = st::AsdLateralBucklingLimits(7, 1.0, 235.0);
    EXPECT_NEAR(l.inelastic, 54.656, 0.001);
    EXPECT_NEAR(l.elastic, 122.214, 0.001);
    EXPECT_NEAR(st::AsdLateralBucklingLimits(7, 1.5, 235.0).inelastic, 66.939, 0.001);
    EXPECT_NEAR(st::AsdLateralBucklingFb(7, 80.0, l.elastic, 1.0, 235.0), 123.10, 0.01);
    EXPECT_NEAR(st::AsdLateralBucklingFb(7, 150.0, l.elastic, 1.0, 235.0), 52.0, 1e-9);
    EXPECT_NEAR(st::AsdLateralBucklingFb(7, 150.0, 140.0, 1.5, 235.0), 78.0, 1e-9);
}

// Plate girders (G1, G2), Fy 235, k 6.894757 (16.5 ksi = 113.76 MPa):
//   G1: 96000 / sqrt(235 x 348.76) = 96000 / 286.29 = 335.33
//   threshold: 2550 / sqrt(235) = 166.34
//   G2-1, Aw/Af 2, h/tw 200, Fb 140: offset 1996 / 11.832 = 168.69;
//     1 - 0.0005 x 2 x 31.31 = 0.96869; h/tw 150 below the offset: 1
TEST(SteelAsdRules, PlateGirder) {
    EXPECT_NEAR(st::AsdPlateGirderWebLimit(7, 235.0, 6.894757), 335.33, 0.01);
    EXPECT_NEAR(st::AsdPlateGirderThreshold(7, 235.0), 166.34, 0.01);
    EXPECT_EQ(st::AsdPlateGirderThreshold(7, 0.0), 0.0);
    EXPECT_NEAR(st::AsdPlateGirderReduction(7, 2.0, 200.0, 140.0), 0.96869, 1e-5);
    EXPECT_EQ(st::AsdPlateGirderReduction(7, 2.0, 150.0, 140.0), 1.0);
}
