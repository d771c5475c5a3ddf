#pragma once
// Material values of the design base library, in N and mm.
#include "platform/cstring.h"
#include "platform/host_export.h"

#include <cstdint>

class HOST_API CDgnMatlCommon {
public:
    virtual ~CDgnMatlCommon();
    // Acceleration of gravity, mm/s2 (standard gravity 9.80665 m/s2).
    static double Get_g();
    // The same for a load-code id; every Korean load code uses standard gravity.
    static double GetGbyCode(int loadCode);
};

// One concrete of the material tables, the first five values in the order a
// local model's material takes them.
struct T_DGN_MATL_CONCRETE {
    double elasticity = 0;  // MPa
    double poisson = 0;
    double thermal = 0;  // 1/degC
    double weight = 0;   // N/mm3
    double mass = 0;     // weight / g, N s2/mm4
    double fck = 0;      // MPa
};

class HOST_API CDgnMatlDB : public CDgnMatlCommon {
public:
    ~CDgnMatlDB() override;
    // The tables are built in; opening them cannot fail.
    bool InitMatlDB();
    // Code name of a material code: 2002 is the concrete of the Korean
    // structural concrete standard, named "KCI-2007"; empty for any other.
    static CString GetMatlCodeName(int32_t materialCode);
    // The concrete of a grade ("C30") in a standard: Ec by the standard's
    // formula (Get_Ec), Poisson's ratio 0.167 and thermal expansion 1e-5 /degC
    // (KCI 2007 3.4.3 and 3.4.4), the reinforced-concrete unit weight of
    // Get_Wc and that weight over g. False, with `out` cleared, for an unknown
    // code name or standard or a grade without strength. `byUnit` asks for
    // the values in the current unit set; the tables hold N and mm only, so
    // it changes nothing.
    bool GetConcreteMatlData(const CString& codeName, const CString& standard, const CString& grade,
                             T_DGN_MATL_CONCRETE& out, bool byUnit) const;
    // Concrete modulus of elasticity (N/mm2) by standard and grade name ("C24",
    // "24", "fck=24"): 0 for an unknown standard or a grade without strength.
    //  - "KDS", "KS", "KCI-USD12" and later (KDS 14 20 10 4.3.3):
    //    8500 (fck + df)^(1/3), df = 4 up to 40 MPa, 6 from 60 MPa, linear between;
    //  - "KCI-USD07", "KCI-2007" (KCI 2007 3.4.3): 8500 (fck + 8)^(1/3);
    //  - "KCI-USD03", "KCI-2003" (KCI 2003 3.4.3): 4700 sqrt(fck) up to 30 MPa, else
    //    3300 sqrt(fck) + 7700.
    static double Get_Ec(const CString& standard, const CString& grade);
    // Unit weight of reinforced concrete, N/mm3 (24 kN/m3, KDS 41 10 15 Table
    // 4.2-1); 0 for a grade without strength.
    static double Get_Wc(const CString& standard, const CString& grade);
    // Compressive strength named by a grade, MPa; 0 when it names none.
    static double GradeStrength(const CString& grade);
};
