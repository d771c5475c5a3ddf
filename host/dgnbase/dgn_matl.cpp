#include "host/dgnbase/dgn_matl.h"

#include <cctype>
#include <cmath>
#include <string>

CDgnMatlCommon::~CDgnMatlCommon() = default;
CDgnMatlDB::~CDgnMatlDB() = default;

double CDgnMatlCommon::Get_g() { return 9806.65; }
double CDgnMatlCommon::GetGbyCode(int) { return 9806.65; }

double CDgnMatlDB::GradeStrength(const CString& grade) {
    const std::string g = grade.ToUtf8();
    size_t i = 0;
    while (i < g.size() && !std::isdigit(static_cast<unsigned char>(g[i]))) ++i;
    if (i == g.size()) return 0.0;
    size_t end = 0;
    double v = 0.0;
    try {
        v = std::stod(g.substr(i), &end);
    } catch (...) {
        return 0.0;
    }
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

double CDgnMatlDB::Get_Ec(const CString& standard, const CString& grade) {
    const double fck = GradeStrength(grade);
    if (fck <= 0.0) return 0.0;
    CString s = standard;
    s.MakeUpper();
    s.Replace(u"_", u"-");
    if (s.Find(u"USD03") >= 0 || s.Find(u"KCI03") >= 0 || s.Find(u"KCI-2003") >= 0)
        return fck < 30.000001 ? 4700.0 * std::sqrt(fck) : 3300.0 * std::sqrt(fck) + 7700.0;
    if (s.Find(u"USD07") >= 0 || s.Find(u"KCI07") >= 0 || s.Find(u"KCI-2007") >= 0)
        return 8500.0 * std::cbrt(fck + 8.0);
    if (s.Find(u"KDS") >= 0 || s.Find(u"KS") >= 0 || s.Find(u"USD12") >= 0 || s.Find(u"KCI") >= 0) {
        const double df = fck <= 40.0 ? 4.0 : (fck >= 60.0 ? 6.0 : 4.0 + (fck - 40.0) / 10.0);
        return 8500.0 * std::cbrt(fck + df);
    }
    return 0.0;
}

double CDgnMatlDB::Get_Wc(const CString&, const CString& grade) { return GradeStrength(grade) > 0.0 ? 2.4e-5 : 0.0; }

bool CDgnMatlDB::InitMatlDB() { return true; }

CString CDgnMatlDB::GetMatlCodeName(int32_t materialCode) {
    return materialCode == 2002 ? CString(u"KCI-2007") : CString();
}

bool CDgnMatlDB::GetConcreteMatlData(const CString& codeName, const CString& standard, const CString& grade,
                                     T_DGN_MATL_CONCRETE& out, bool) const {
    out = T_DGN_MATL_CONCRETE{};
    if (codeName != GetMatlCodeName(2002)) return false;
    const double ec = Get_Ec(standard, grade);
    const double wc = Get_Wc(standard, grade);
    if (!(ec > 0) || !(wc > 0)) return false;
    out.elasticity = ec;
    out.poisson = 0.167;
    out.thermal = 1.0e-5;
    out.weight = wc;
    out.mass = wc / Get_g();
    out.fck = GradeStrength(grade);
    return true;
}
