#include "samples/steel_stair_samples.h"

namespace vox::samples {
namespace {

DGNSTL_SECTION Rolled(const char16_t* shape, const char16_t* name) {
    DGNSTL_SECTION s;
    s.shape = shape;
    s.name = name;
    s.kindB = 2;
    return s;
}

DGNKR_USST Common() {
    DGNKR_USST in;
    in.option.codes[kOptionSteel].id = 42;
    in.option.sectionListA.matlStd = u"KS";
    in.option.sectionListA.sectStd = u"KS";
    in.matlBeam = u"SS275";
    in.matlPlate = u"SS275";
    in.landLen1 = 1200.0;
    in.flightRun = 3000.0;
    in.landLen2 = 1200.0;
    in.storyHeight = 3600.0;
    in.width = 1200.0;
    in.stairDead = in.landDead = 1.5e-3;
    in.stairLive = in.landLive = 4.0e-3;
    in.members[0].section = Rolled(u"C", u"C 200x80x7.5/11");
    in.members[1].section = Rolled(u"H", u"H 150x75x5/7");
    in.members[3].section = Rolled(u"C", u"C 100x50x5/7.5");
    in.members[3].spacing = 600.0;
    in.members[3].unbraced = false;
    in.treadThk = 6.0;
    in.treadBend2 = 40.0;
    in.treadWidth = 250.0;
    in.landPlateThk = 6.0;
    return in;
}

}  // namespace

DGNKR_USST SteelStairLayout0() {
    DGNKR_USST in = Common();
    in.stairType = 0;
    return in;
}

DGNKR_USST SteelStairLayout1() {
    DGNKR_USST in = Common();
    in.stairType = 1;
    in.members[1].section = Rolled(u"H", u"H 200x100x5.5/8");
    in.members[2].section = Rolled(u"H", u"H 150x75x5/7");
    return in;
}

DGNKR_USST SteelStairDesign(int32_t layout, int32_t count) {
    DGNKR_USST in = layout == 1 ? SteelStairLayout1() : SteelStairLayout0();
    static const char16_t* const kNames[] = {
        u"H 100x50x5/7",    u"H 125x60x6/8",   u"H 150x75x5/7",    u"H 175x90x5/8",    u"H 198x99x4.5/7",
        u"H 200x100x5.5/8", u"H 248x124x5/8",  u"H 250x125x6/9",   u"H 298x149x5.5/8", u"H 300x150x6.5/9",
        u"H 346x174x6/9",   u"H 350x175x7/11", u"H 396x199x7/11",  u"H 400x200x8/13",  u"H 446x199x8/12",
        u"H 450x200x9/14",  u"H 496x199x9/14", u"H 500x200x10/16", u"H 596x199x10/15", u"H 600x200x11/17",
    };
    constexpr int32_t n = static_cast<int32_t>(sizeof kNames / sizeof kNames[0]);
    for (auto& list : in.candidates)
        for (int32_t i = 0; i < count; ++i) list.Add(Rolled(u"H", kNames[i % n]));
    return in;
}

}  // namespace vox::samples
