#pragma once
// The host's RC calculation bases: code values and checks asked with the
// design-code id (CDgnCalcBaseRC), the beam rules shared by the ultimate and
// limit state methods, and the ultimate-strength beam base. The values come
// from rc_code_rules; the records are those the RC calculations exchange.
#include <cstdint>

#include "host/calcbase/dgncalcbase.h"
#include "records/host/rec_calc_records.h"
#include "platform/carray.h"
#include "platform/host_export.h"
#include "records/rc_bar_records.h"

using RebarList = CArray<DGNRCS_REBAR>;

namespace dgn::calcbase::rc {
struct StressBlock;
// The code rules' stress block of a record's concrete parameters.
HOST_API StressBlock StressBlockOf(const DGNRCS_STRESS_STRAIN_PARAM& p) noexcept;
}  // namespace dgn::calcbase::rc
// Two-way shear record (host/calcbase/rc/slab_usd.h).
struct _DGNCALC_CONC_VC2WAY;

class HOST_API CDgnCalcBaseRC : public IDgnCalcBase {
public:
    explicit CDgnCalcBaseRC(int32_t code);
    ~CDgnCalcBaseRC() override;

    // Width and height of a section of the given area and height-to-width ratio.
    virtual bool Calc_Sect_HeightWidth(double area, double ratio, double& b, double& h);
    // Concrete strength used for design (fck itself under every Korean edition).
    virtual double GetConcDgnStrength(int32_t code, double fck);

    void Set_ProductType(const int32_t& type) noexcept { productType_ = type; }

    // Bar diameters added to a beam's starting width for the lapped bars of a
    // layer, by the section's bar arrangement type: 1 (the default, contact lap
    // splices of the corner bars) one diameter, 2 (all bars of the layer
    // lapped) two, any other type none. Contact laps are allowed for beams
    // (KDS 14 20 52 4.5.1(3)); the lapped bar sits beside the spliced one.
    double GetSpliceRatio(int32_t arrangeType) const noexcept;
    int32_t Get_ProductType() const noexcept { return productType_; }

    // ---- materials and concrete model --------------------------------------
    // With the material's fyByDia: bars up to D13 (12.7 mm) take the stirrup
    // grade fys, larger bars the main-bar grade fy; otherwise fy.
    double GetFy(int32_t code, double dia, const DGNRCS_MATERIAL& m) const;
    // Modulus of the bars: the material's, or the edition's when not given.
    double GetEs(int32_t code, double dia, const DGNRCS_MATERIAL& m) const;
    double Get_MaxFy_Rebar(int32_t code, double fy) const;
    double Get_MaxFck_Shear(int32_t code, double fck) const;
    double Get_MaxFys_Shear(int32_t code, double fys, bool weldedWire) const;
    double Get_ElasticModulus_Rebar(int32_t code) const;
    double Get_UltimateStrain_Concrete(int32_t code, double fck) const;
    double Get_Beta1(int32_t code, double fck) const;
    bool IsCodeSupportStressStrainRelation(int32_t code) const;
    bool GetStressStrainParam(int32_t code, double fck, int32_t model, DGNRCS_STRESS_STRAIN_PARAM& out) const;
    double Get_Strain_Minimum(int32_t code, double fy, double es) const;

    // ---- strength reduction -----------------------------------------------
    double Get_Phi_Bending(int32_t code) const;
    double Get_Phi_Shear(int32_t code) const;
    double Get_Phi_Tension(int32_t code) const;
    // kind 0: a beam. The strain of the extreme tension layer, ecu (dt - c)/c,
    // comes back in epsT.
    double Get_Phi(int32_t code, int32_t kind, double pu, double ag, double fck, double fy, double c, double dt,
                   double& epsT) const;
    double Get_Phi(int32_t code, int32_t kind, double fy, double epsT) const;
    // Strength reduction factor of a section strengthened with FRP (ACI
    // 440.2R 10.2.7): by the strain of the tension steel, with the edition's
    // compression- and tension-controlled limits for bars of grade fy.
    double GetphiFRP(int32_t code, double fy, double epsS) const;
    // The edition's default factors: 0 flexure (tension-controlled), 1 axial
    // tension, 2 compression-controlled with spirals, 3 other compression-
    // controlled, 4 torsion, 5 shear, 6 bearing.
    DGNRCS_SRFACTOR GetDefaultSRFactor(int32_t code) const;
    DGNRCS_SRFACTOR Get_DgnConPhiDef(int32_t code) const { return GetDefaultSRFactor(code); }

    // ---- ratios --------------------------------------------------------------
    double Get_TotalRebarArea(const RebarList& bars) const;
    double Get_RebarRho_Balanced(int32_t code, double fck, double fy) const;
    double Get_RebarRho_Max(int32_t code, double rhoBal, bool seismic, double fck, double fy) const;
    double Get_RebarRho_Min(int32_t code, double fck, double fy, double mu) const;
    bool IsCodeCalcRhoMinByMcr(int32_t code) const;
    double Calc_RebarRho_Required_RectSection(int32_t code, double fck, double fy, double b, double d, double mu,
                                              double phi) const;
    double SearchNeutralAxisRectSingleType(int32_t code, const DGNRCS_STRESS_STRAIN_PARAM& m, double fck, double fy,
                                           double b, double d, double as) const;
    double SearchNeutralAxisRectDoubleType(int32_t code, const DGNRCS_STRESS_STRAIN_PARAM& m, double fck, double fy,
                                           double b, double d, double as, double as2, double d2, double axial) const;
    // Depth of the bars' centroid from the far face (tension) or from their own
    // face (compression); without bars of area the cover stands for the layer.
    double Get_EffectiveDepth(int32_t code, const RebarList& bars, double h, double cover, bool tension) const;

    // ---- shear ----------------------------------------------------------------
    double Calc_Vc(int32_t code, double fck, double b, double d, double lambda) const;
    double Calc_phiVc(int32_t code, double fck, double b, double d, double lambda) const;
    double Calc_Vsmax(int32_t code, double fck, double b, double d, double lambda) const;
    double Calc_phiVs_Max(int32_t code, double fck, double b, double d, double lambda) const;
    // phi n Ab fys d / s of vertical stirrups; limited to phi Vs,max when
    // `limit` is set (also for a section flagged `over`).
    double Calc_phiVs_Rect(int32_t code, bool over, double fck, double fys, double b, double d, int32_t legs,
                           double legArea, double s, bool limit, double lambda) const;
    double Get_MinReBarArea_Shear(int32_t code, double fck, double fys, double b, double lambda) const;
    double Get_MaxSpace_Stirrup(int32_t code, double db, double ds, double d, bool dense) const;
    bool IsDenseZoneBeam(int32_t code, int32_t zone, double h, double length, bool seismic, int32_t frameType) const;
    bool IsDenseZoneBeamByAltRule(int32_t code, int32_t zone, bool seismic, int32_t frameType) const;

    // ---- crack control and bar spacing ----------------------------------------
    bool CalcSpaceByCrack(int32_t code, double cc, double fy, int32_t exposure, DGNRCS_CRACK_RES& out) const;
    // The same for bars of diameter db (KCI 2003 measures dc to the bar centre).
    bool CalcSpaceByCrack(int32_t code, double cc, double fy, int32_t exposure, double db, DGNRCS_CRACK_RES& out) const;
    // The clear spacing of the main bar (its `space` less its diameter) against
    // the code's minimum: `applies` from CheckCodeForSpaceByMatl, `ok` the
    // verdict, `minSpace` the least centre spacing. False, with the result
    // reset, when the bar has no diameter (nothing to check).
    bool CheckSpaceByMatl(const DGN_BARSPACE_MATL_INP& in, DGN_BARSPACE_MATL_RES& out) const;
    // Largest aggregate size (mm) the clear-gap rules assume: 25 for every
    // edition (4/3 of it is the column's 33.3 mm term).
    static constexpr double Get_GravelDia(int32_t /*code*/) noexcept { return 25.0; }
    // Whether the spacing rule by material applies for the code and grade, and
    // whether it asks for the narrowest transverse spacing.
    bool CheckCodeForSpaceByMatl(int32_t code, double fy, bool& applies, bool& narrowest) const;

    // ---- punching ---------------------------------------------------------------
    // Two-way shear strength of the record's code into rec.vc (and the three
    // intermediate values); the record names its own code.
    // With `forces` set the fourth result (rec.vc) becomes the force vc b0 d
    // (N) and the fifth (rec.rest[0]) the edition's second limit as a force,
    // the fourth where the edition has none; rec.rest[1] then keeps vc (MPa).
    bool Calc2WayVc(_DGNCALC_CONC_VC2WAY& rec, bool forces) const;

    // ---- footings (rc/foundation.cpp) ----------------------------
    // Load factors of the footing's own weight (dead) and of soil and
    // surcharge (live): service 1.0; ultimate by the edition
    // (rc::FootingLoadFactorsOf). `ultimate` picks the factored set.
    double Get_FND_SLS_DeadLoadFactor(int32_t code, bool unused) const;
    double Get_FND_SLS_LiveLoadFactor(int32_t code, bool unused) const;
    double Get_FND_ULS_DeadLoadFactor(int32_t code, bool unused) const;
    double Get_FND_ULS_LiveLoadFactor(int32_t code, bool unused) const;
    // alpha_H of the soil over a footing, soil height in mm (rc::SoilFactorAlphaH).
    double Calc_Soil_Factor_Alpha_H(double soilHeight) const;

    // ---- deflection -------------------------------------------------------------
    double CalcIe(int32_t code, double mcr, double ma, double ig, double icr, double& crackedShare) const;
    double CalcDelta(int32_t code, double coef, double m, double span, double ec, double ie) const;

    // ---- engine switches a P-M section set-up sets --------------------------
    void SetReduceRebar(bool on) noexcept { reduceRebar_ = on; }
    bool GetReduceRebar() const noexcept { return reduceRebar_; }
    void SetHoopType(int32_t type) noexcept { hoopType_ = type; }
    int32_t GetHoopType() const noexcept { return hoopType_; }
    void SetDgnClass(int32_t cls) noexcept { dgnClass_ = cls; }
    int32_t GetDgnClass() const noexcept { return dgnClass_; }
    void SetSpecialEQ(bool on) noexcept { specialEQ_ = on; }
    bool GetSpecialEQ() const noexcept { return specialEQ_; }
    void SetSeismicTypeLcom(int32_t type) noexcept { seismicTypeLcom_ = type; }
    int32_t GetSeismicTypeLcom() const noexcept { return seismicTypeLcom_; }

private:
    int32_t productType_ = 0;
    bool reduceRebar_ = false;
    bool specialEQ_ = false;
    int32_t hoopType_ = 0;
    int32_t dgnClass_ = 0;
    int32_t seismicTypeLcom_ = 0;
};

// Beam rules shared by the ultimate and the limit state methods.
class HOST_API CDgnCalcBase_RC_Beam_Base_USD_LSD : public CDgnCalcBaseRC {
public:
    explicit CDgnCalcBase_RC_Beam_Base_USD_LSD(int32_t code);
    ~CDgnCalcBase_RC_Beam_Base_USD_LSD() override;

    // Singly reinforced rectangle with the code's block: the area for mu.
    virtual double Design_Mn(int32_t code, double fck, double fy, double b, double d, double mu);
    // phi Mn of a singly reinforced rectangle; the ratio mu / phi Mn in `ratio`.
    virtual double Check_Mn(int32_t code, double fck, double fy, double b, double d, double as, double mu,
                            double& ratio);
    // phi Vn of vertical stirrups; the ratio vu / phi Vn in `ratio`.
    virtual double Check_Shear(int32_t code, double fck, double fys, double b, double d, int32_t legs, double legArea,
                               double s, double vu, double lambda, double& ratio);
    // Allowed crack-control spacing for a clear cover and steel grade.
    virtual double Check_Crack(int32_t code, double cc, double fy, int32_t exposure);
    // Total area of a bar list (the area the checks count).
    virtual double Get_RbarAstChk(const RebarList& bars);
};

class HOST_API CDgnCalcBase_RC_Beam_USD : public CDgnCalcBase_RC_Beam_Base_USD_LSD {
public:
    explicit CDgnCalcBase_RC_Beam_USD(int32_t code);
    ~CDgnCalcBase_RC_Beam_USD() override;

    // Bars of diameter dia that fit in one layer whose outer bar centres are
    // `width` apart.
    int32_t Get_MaxBarNoPerLayer(int32_t code, double width, double dia, int32_t arrangeType) const;
    double Get_LayerSpace_Beam(int32_t code, double dia) const;
    // Least clear gap of beam bars of diameter dia, in a layer and between
    // layers: max(25, db), and with `byAggregate` also 4/3 of the largest
    // aggregate, which the host takes as 25 mm (33.3 mm).
    double Get_ClearRebarGap_Beam(int32_t code, double dia, bool byAggregate) const;
    int32_t Get_RebarNo(const RebarList& bars) const;
};
