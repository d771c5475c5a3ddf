#include "samples/rc_combined_footing_samples.h"

#include "samples/rc_footing_samples.h"

namespace vox::samples {
namespace {
void Place(DGNKR_URFG_UNIT& u, double x, const DGNKR_UFDN& f) {
    u.active = true;
    u.posX = x;
    u.posY = 0.0;
    u.posZ = 0.0;
    u.footing = f;
}
}  // namespace

DGNKR_URFG CombinedSpreadFootings(double span) {
    DGNKR_URFG c;
    c.axis = 0;
    c.option.codes[kOptionRC].id = 134;
    c.beam.option.codes[kOptionRC].id = 134;
    c.beam.section.b = 600.0;
    c.beam.section.h = 1000.0;
    Place(c.unit1, 0.0, SpreadFooting());
    Place(c.unit2, span, SpreadFooting());
    return c;
}

DGNKR_URFG CombinedSpreadAndPileCap(double span) {
    DGNKR_URFG c = CombinedSpreadFootings(span);
    Place(c.unit2, span, PileCap4());
    return c;
}

void AddFootingCombinations(DGNKR_UFDN& f, int count) {
    f.selectService = f.selectFactored = true;
    f.serviceCombs.RemoveAll();
    f.factoredCombs.RemoveAll();
    // Entry 0 of a selected list is never a candidate.
    f.serviceCombs.Add(FootingComb(0.0, 0.0, 0.0, false));
    f.factoredCombs.Add(FootingComb(0.0, 0.0, 0.0, false));
    for (int i = 0; i < count; ++i) {
        const double p = 0.6e6 + 0.6e6 * i / (count > 1 ? count - 1 : 1);
        const double m = 1.5e8 * ((i % 3) - 1);
        f.serviceCombs.Add(FootingComb(p, 0.5 * m, m));
        f.factoredCombs.Add(FootingComb(1.4 * p, 0.7 * m, 1.4 * m));
    }
}

}  // namespace vox::samples
