// The SRC column design: from a table of starts, what it writes back passes
// its own limits, and the written-back input re-checked through the export
// reproduces the result it reported.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/message_capture.h"
#include "unit/composite_src_column/src_column_fixture.h"

namespace {
using namespace src_test;

struct Start {
    const char* what;
    void (*make)(DGNKR_UCCO&);
};

void Axial(DGNKR_UCCO& in) {
    vox::samples::SrcColumnDesignStart(in);
    in.loads[0].moment1 = in.loads[0].moment2 = 0;
    in.loads[0].axial = 9000e3;
}
void Moment(DGNKR_UCCO& in) {
    vox::samples::SrcColumnDesignStart(in);
    in.loads[0].axial = 2000e3;
    in.loads[0].moment1 = 900e6;
}
void Biaxial(DGNKR_UCCO& in) { vox::samples::SrcColumnDesignStart(in); }
void Circular(DGNKR_UCCO& in) {
    vox::samples::SrcColumnDesignStart(in);
    in.secShape = 1;
    in.secDim1 = 500;
    in.secDim2 = 0;
    in.mainBars.barCounts[1] = 8;
}
void NoResizing(DGNKR_UCCO& in) {
    vox::samples::SrcColumnDesignStart(in, false);
    in.secDim1 = in.secDim2 = 700;
}
void Shear(DGNKR_UCCO& in) {
    vox::samples::SrcColumnDesignStart(in);
    in.loads[0].shear1 = 1500e3;
    in.loads[0].shear2 = 900e3;
}

TEST(SrcColumnDesign, WrittenBackInputReproducesTheResult) {
    const Start starts[] = {{"axial", Axial},       {"moment", Moment},          {"biaxial", Biaxial},
                            {"circular", Circular}, {"no resizing", NoResizing}, {"shear", Shear}};
    for (const auto& s : starts) {
        DGNKR_UCCO in;
        s.make(in);
        const DGNKR_UCCO given = in;
        DGNKR_UCCO_RES res;
        bool ok = false;
        MessageCapture capture;
        const auto t0 = std::chrono::steady_clock::now();
        ASSERT_EQ(SRC_Column_Design(&in, &res, sizeof in, sizeof res, &ok), 1) << s.what;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_LT(ms, 5000.0) << s.what;
        EXPECT_TRUE(capture.messages.empty())
            << s.what << ": " << (capture.messages.empty() ? "" : capture.messages[0]);
        // Its own limits: every ratio at most 1.0 (the default targets).
        EXPECT_LE(At(res, kRatioPM), 1.0) << s.what;
        EXPECT_LE(At(res, kShearRatioX), 1.0) << s.what;
        EXPECT_LE(At(res, kShearRatioY), 1.0) << s.what;
        EXPECT_LE(At(res, kZone1RatioX), 1.0) << s.what;
        EXPECT_LE(At(res, kZone1RatioY), 1.0) << s.what;
        // The re-check of what was written back gives the same numbers.
        DGNKR_UCCO again = in;
        DGNKR_UCCO_RES res2;
        ASSERT_EQ(SRC_Column_Check(&again, &res2, sizeof again, sizeof res2, &ok), 1) << s.what;
        for (size_t off : {size_t{kRatioPM}, size_t{kShearRatioX}, size_t{kShearRatioY}, size_t{kZone1RatioX},
                           size_t{kPno}, size_t{kPhiPn}})
            EXPECT_DOUBLE_EQ(At(res, off), At(res2, off)) << s.what << " at " << off;
        if (std::getenv("SRC_DESIGN_PRINT"))
            std::printf("%s: %g x %g, %s %g x %g x %g x %g, bars %d/%d, ties %g @ %g / %g, PM %.3f\n", s.what,
                        in.secDim1, in.secDim2, CString(in.steelSection.shape).ToUtf8().c_str(),
                        static_cast<double>(in.steelSection.dim[0]), static_cast<double>(in.steelSection.dim[1]),
                        static_cast<double>(in.steelSection.dim[2]), static_cast<double>(in.steelSection.dim[3]),
                        static_cast<int>(in.mainBars.barCounts[1]), static_cast<int>(in.mainBars.barCounts[0]),
                        static_cast<double>(in.ties.tie1.dia), static_cast<double>(in.ties.tie1.space),
                        static_cast<double>(in.ties.tie2.space), At(res, kRatioPM));
        if (std::strcmp(s.what, "no resizing") == 0) {
            EXPECT_DOUBLE_EQ(in.secDim1, given.secDim1);
            EXPECT_DOUBLE_EQ(in.secDim2, given.secDim2);
        }
    }
}

// A column that cannot be made to pass (resizing off, a load beyond any
// candidate): false, a message, the input as given.
TEST(SrcColumnDesign, NothingPassesSaysSoAndLeavesTheInput) {
    DGNKR_UCCO in;
    vox::samples::SrcColumnDesignStart(in, false);
    in.loads[0].axial = 60000e3;
    const DGNKR_UCCO given = in;
    DGNKR_UCCO_RES res;
    bool ok = false;
    MessageCapture capture;
    EXPECT_EQ(SRC_Column_Design(&in, &res, sizeof in, sizeof res, &ok), 0);
    ASSERT_FALSE(capture.messages.empty());
    EXPECT_EQ(capture.messages.back().rfind("[Design] No SRC column", 0), 0u);
    EXPECT_DOUBLE_EQ(in.secDim1, given.secDim1);
    EXPECT_EQ(std::u16string(in.steelSection.shape.GetString()), std::u16string(given.steelSection.shape.GetString()));
    EXPECT_DOUBLE_EQ(in.steelSection.dim[0], given.steelSection.dim[0]);
}

}  // namespace
