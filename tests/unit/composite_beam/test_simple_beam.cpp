// The simple span against the closed forms: L 10 m, EI 2.05e5 x 4.78e8.
#include <gtest/gtest.h>

#include <limits>

#include "host/calcbase/dgncalcbase_simple_beam.h"

namespace {
constexpr double kL = 10000.0, kEI = 2.05e5 * 4.78e8;

TEST(SimpleBeam, UniformAndPointLoadsByHand) {
    CDgnCalcBase_SimpleBeam beam;
    // w 5 N/mm: M = wL^2/8 = 62.5e6 N mm at 5000, V(0) = wL/2 = 25 000,
    // d = 5 w L^4/(384 EI) = 5 x 5 x 1e16/(384 x 9.799e13) = 6.6440 mm.
    ASSERT_TRUE(beam.SetData(kL, kEI, 5.0, {}));
    double pos = 0.0;
    EXPECT_NEAR(beam.GetMaxMoment(pos), 62.5e6, 1e-3);
    EXPECT_NEAR(pos, 5000.0, 1e-9);
    EXPECT_NEAR(beam.GetForcePos(0.0).v, 25000.0, 1e-9);
    EXPECT_NEAR(beam.GetMidDeflection(), 5.0 * 5.0 * 1e16 / (384.0 * kEI), 1e-9);
    // With P 10 kN at 3000: R = 7000, M(3000) = w 3000 x 7000/2 + 7000 x 3000 =
    // 52.5e6 + 21e6 = 73.5e6; shear right of it 5 x 2000 + 7000 - 10 000 = 7000
    // > 0, so the largest moment is further right where V = 0: x = 3000 +
    // 7000/5 = 4400, M = 5 x 4400 x 5600/2 + 10 000 x 3000 x 5600/10 000 = 78.4e6.
    ASSERT_TRUE(beam.SetData(kL, kEI, 5.0, {{3000.0, 10000.0}}));
    EXPECT_NEAR(beam.GetForcePos(3000.0).m, 73.5e6, 1e-3);
    EXPECT_NEAR(beam.GetMaxMoment(pos), 78.4e6, 1e-3);
    EXPECT_NEAR(pos, 4400.0, 1e-9);
    // Point load alone at midspan: d = P L^3/(48 EI).
    ASSERT_TRUE(beam.SetData(kL, kEI, 0.0, {{5000.0, 10000.0}}));
    EXPECT_NEAR(beam.GetMidDeflection(), 10000.0 * 1e12 / (48.0 * kEI), 1e-9);
    EXPECT_NEAR(beam.GetMaxMoment(pos), 25e6, 1e-6);
    EXPECT_EQ(pos, 5000.0);
}

TEST(SimpleBeam, RefusesBadSpans) {
    CDgnCalcBase_SimpleBeam beam;
    EXPECT_FALSE(beam.SetData(0.0, kEI, 5.0, {}));
    EXPECT_FALSE(beam.SetData(kL, std::numeric_limits<double>::quiet_NaN(), 5.0, {}));
    EXPECT_FALSE(beam.SetData(kL, kEI, 5.0, {{kL + 1.0, 1.0}}));
    double pos = 1.0;
    EXPECT_EQ(beam.GetMaxMoment(pos), 0.0);
    EXPECT_EQ(beam.GetForcePos(5000.0).d, 0.0);
}

}  // namespace
