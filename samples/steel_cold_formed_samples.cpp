#include "samples/steel_cold_formed_samples.h"

namespace vox::samples {

DGNSTL_SECTION ColdFormedChannel(double h, double b, double d, double t) {
    DGNSTL_SECTION s;
    s.shape = u"CC";
    CString name;
    name.Format(u"C %gx%gx%gx%g", h, b, d, t);
    s.name = name;
    s.dim[0] = h, s.dim[1] = b, s.dim[2] = d, s.dim[3] = t, s.dim[4] = t;
    return s;
}

DGNKR_CFSD ColdFormed() {
    DGNKR_CFSD in;
    in.option.codes[kOptionSteel].id = 41;
    in.option.codes[kOptionFourth].id = 41;
    in.option.sectionListA.matlStd = u"KS";
    in.option.sectionListA.sectStd = u"KS";
    in.matlName = u"SSC275";
    in.section = ColdFormedChannel(200, 75, 20, 2.3);
    in.memberCount = 1;
    in.usage = 0;
    in.length = 3000.0;
    in.lx = 3000.0;
    in.ly = 1500.0;
    in.kx = 1.0;
    in.ky = 1.0;
    in.force.f[0] = -20.0e3;
    in.force.f[1] = 4.0e6;
    in.force.f[2] = 0.4e6;
    in.force.f[3] = 1.0e3;
    in.force.f[4] = 10.0e3;
    in.coef = 0.85;
    in.ctf = 0.85;
    in.cb = 1.0;
    return in;
}

DGNKR_CFSD ColdFormedDesign() {
    DGNKR_CFSD in = ColdFormed();
    const double sizes[][4] = {{250, 75, 25, 4.5}, {100, 50, 20, 1.6}, {150, 65, 20, 2.3}, {200, 75, 20, 3.2},
                               {125, 50, 20, 2.3}, {150, 75, 20, 3.2}, {200, 75, 25, 4.0}, {100, 50, 20, 2.3},
                               {250, 75, 25, 3.2}, {150, 50, 20, 1.6}};
    for (const auto& s : sizes) in.option.sectionListA.sections.Add(ColdFormedChannel(s[0], s[1], s[2], s[3]));
    return in;
}

}  // namespace vox::samples
