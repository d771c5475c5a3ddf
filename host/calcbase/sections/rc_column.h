#pragma once
// The host's P-M engine base of RC columns: the current forces and section
// values the engine steps share, the virtual steps a column answers for its
// section shapes, and the column rules of the code asked with the design-code
// id (values from rc_code_rules; docs/design-codes.md).
#include <cstdint>

#include <vector>

#include "host/calcbase/sections/gensect.h"
#include "host/calcbase/rc/rc_base.h"
#include "platform/host_export.h"

class HOST_API CDgnCalcBase_RC_Column_Base_USD_LSD : public CDgnCalcBaseRC {
public:
    explicit CDgnCalcBase_RC_Column_Base_USD_LSD(int32_t code);
    ~CDgnCalcBase_RC_Column_Base_USD_LSD() override;

    // ---- virtual steps of the engine --------------------------------------
    // The biaxial check: the neutral-axis angle that matches the load angle.
    virtual void ANALYSIS_RCCOLM_ROTA() {}
    // Bar data of the section at the current neutral-axis angle.
    virtual void RC_COLM_Rebar(bool /*keepEccentricity*/) {}
    // Two neutral-axis depths that bracket the depth of eccentricity e.
    virtual void Search_NeutralAxisData(double /*e*/, double& c1, double& c2) { c1 = c2 = 0.0; }
    // Stores the strength at the load.
    virtual void Make_RCC_RESULT1(double c, double phi, double phiPn, double phiMn, double phiMnx, double phiMny);
    virtual double Get_AgFc() { return 0.0; }
    // Largest eccentricity the engine uses (mm).
    virtual double Get_Emax() { return 254000.0; }
    // Eccentricity of the current load.
    virtual double Get_Eccn(double emax, double e0);
    // Strength reduction factor of a section state.
    virtual double Calc_COLM_SRF(double /*pn*/, double /*pb*/, bool /*store*/) { return 0.0; }
    // Neutral-axis depth for a steel strain (kind 1 tension-controlled,
    // 2 compression yield, 3 balanced) at depth d.
    virtual double Calc_cb_USD(int32_t kind, double d);
    // Compressed concrete area of block depth a, its centroid depth from the
    // most compressed point and its centroid from the section centre.
    virtual void Comp_Zone(double /*a*/, double& ac, double& ybar, double& xc, double& yc) {
        ac = ybar = xc = yc = 0.0;
    }
    virtual double Calc_Ps() { return 0.0; }
    virtual void Calc_MnPs(double& msx, double& msy) { msx = msy = 0.0; }
    virtual void Biax_DIMENSION() {}
    virtual void Biaxial_Rebar() {}
    virtual double Get_Rota();
    virtual bool Is_Ang00();
    virtual bool Is_Ang90();

    // ---- column rules by design-code id -----------------------------------
    double GetMomentMagnifyFactorMax(int32_t code) const;
    // Cm brought into the code's bounds.
    void ModifyCmByCode(int32_t code, double& cm) const;
    double Get_ClearRebarGap_Column(int32_t code, double dia) const;
    double GetClearRebarSpaceForColumn(int32_t code, double dia, int32_t kind, bool clear) const;
    double GetSpliceRatio_Column(int32_t spliceType) const;
    double Get_ColumnVcStress(int32_t code, double fck, double lambda, double n, double ag) const;
    double Get_PhiCompression_Column(int32_t code, bool spiral) const;

    // The ultimate strain the engine works with (0.003 after construction).
    double Get_ecu() const { return ecu; }

    // ---- general-section P-M engine (docs/general-section.md) --------------
    // The section: concrete polygons, bars (x, y, area, diameter, share of
    // the distributed-bar length), materials. Makes the engine general; false
    // (and not general) for a section the engine cannot take.
    bool Set_GenSection(const _QOR_RC_CON_POLY_DATA& polygons, const _QOR_RC_RBAR& bars, double fck, double fy,
                        double es);
    bool IsGenType() const { return genType_; }
    // 2 the parabola-rectangle of the edition; 3 and 4 the rectangular block.
    void SetTypeStressStrain(int32_t model) { stressModel_ = model; }
    int32_t GetTypeStressStrain() const { return stressModel_; }
    // Angles of the 3-D surface and points of each curve (made odd, >= 3).
    void Set_PMCounts(int32_t angles, int32_t points);
    void Set_PnmaxFactor(double f) { pnmaxFactor_ = f; }
    virtual double Get_PnmaxFactor() { return pnmaxFactor_; }
    // The design force the 3-D check takes (Pu compression positive).
    void Set_PMForce(double p, double mx, double my) {
        Pu = p;
        Mux = mx;
        Muy = my;
        Mu = CalcSRSS(mx, my);
    }
    double Get_GenAg() const { return gen_.Properties().area; }
    double Get_RbarLenDgn() const { return gen_.DistributedLength(); }
    double Get_RbarFixDgnArea() const { return gen_.FixedBarArea(); }
    double Get_RbarAsChk() const { return gen_.FixedBarArea(); }

    // The state at neutral-axis depth c (-1: pure compression) and angle
    // (radians) with distributed steel x per length.
    bool Calc_PnMn_Gen(double c, double angle, double x, _QOR_RC_COL_SECT_CHK& state, bool detail);
    // The 2-D curve at an angle, from pure compression to pure tension; a
    // positive cap limits Pn. balanced and compression get those states.
    bool Get_PMCurve_Gen(double angle, _QOR_RC_PM& curve, _QOR_RC_COL_SECT_CHK& balanced,
                         _QOR_RC_COL_SECT_CHK& compression, double cap, bool withPhi, double x = 0.0);
    // The 3-D surface: one curve per angle 2 pi i / angles.
    bool Get_3DPMCurveData_Gen(double x, _QOR_RC_3DPM& data);
    // The same surface as the engine keeps it: built when the section, its
    // materials, the model, the counts or x differ from those it was last
    // built for (built then says so), else the one kept. Null when it cannot
    // be built.
    const _QOR_RC_3DPM* Surface3D_Gen(double x, bool& built);
    // The strength on the ray from the origin through (Pu, Mux, Muy) on the
    // surface; ratio is |load| / |strength|. s1 the exact state at the
    // crossing's depth and angle, s2 the state interpolated on the surface,
    // curve the 2-D curve at the crossing's angle. False when the load is zero
    // or misses the surface (outputs zero). balanced and compression, when
    // given, get the states of that curve as Get_PMCurve_Gen gives them.
    bool Check_PnMn_Gen(const _QOR_RC_3DPM& data, double& phi, double& phiPn, double& phiMnx, double& phiMny,
                        double& ratio, _QOR_RC_PM& curve, _QOR_RC_COL_SECT_CHK& s1, _QOR_RC_COL_SECT_CHK* s2,
                        bool detail, _QOR_RC_COL_SECT_CHK* balanced = nullptr,
                        _QOR_RC_COL_SECT_CHK* compression = nullptr);
    // The crossing of the ray through (p, mx, my) with a 2-D curve, in the
    // plane of P and the resultant moment: the strength on the ray, phi there,
    // the depths of the two bracketing points and the share t between them.
    bool Get_CrossPmcvUnitAtArPmcvUnit(double p, double mx, double my, double& pn, double& mnx, double& mny,
                                       double& phi, double& t, double& c1, double& c2,
                                       const CArray<_QOR_RC_PM_UNIT>& points, double angle) const;
    bool Get_CrossPmcvUnitAtArPmcvUnit(double p, double mx, double my, double& pn, double& mnx, double& mny,
                                       const CArray<_QOR_RC_PM_UNIT>& points) const;
    static void Interpolate_Res(double t, _QOR_RC_COL_SECT_CHK& out, const _QOR_RC_COL_SECT_CHK& a,
                                const _QOR_RC_COL_SECT_CHK& b);
    // phi of compression (tied) x the Pn,max factor x P0 of the curve.
    double Get_PhiPnmax(const _QOR_RC_PM& curve, bool tied);
    // Pn made non-increasing from pure compression to pure tension.
    static void Adjust_PMCurve(CArray<_QOR_RC_PM_UNIT>& points);

    // ---- what a P-M section set-up keeps for the later steps ---------------
    // Curve mode: the P-M-M check against a list of steel ratios.
    void Set_CurveMode(bool on) { curveMode_ = on; }
    bool Is_CurveMode() const { return curveMode_; }
    // The three tolerances of the 3-D P-M tool, its switch and its number.
    void Set_PMTolerance(double t1, double t2, double t3) {
        pmTolerance_[0] = t1;
        pmTolerance_[1] = t2;
        pmTolerance_[2] = t3;
    }
    double Get_PMTolerance1() const { return pmTolerance_[0]; }
    double Get_PMTolerance2() const { return pmTolerance_[1]; }
    double Get_PMTolerance3() const { return pmTolerance_[2]; }
    void Set_PMToolOption(bool on, int32_t number) {
        pmToolSwitch_ = on;
        pmToolNumber_ = number;
    }
    bool Get_PMToolSwitch() const { return pmToolSwitch_; }
    int32_t Get_PMToolNumber() const { return pmToolNumber_; }
    int32_t Get_PMAngleCount() const { return angleCount_; }
    int32_t Get_PMPointCount() const { return pointCount_; }
    void Set_SliceCount(int32_t n) { sliceCount_ = n; }
    int32_t Get_SliceCount() const { return sliceCount_; }
    // Key of the curved wall's cached surfaces (its vertical bar spacing).
    void Set_CurveKey(double key) { curveKey_ = key; }
    double Get_CurveKey() const { return curveKey_; }
    // Bar diameter standing for the bars of a standard shape (mm); a value
    // that is not positive reads as 20 mm.
    void Set_RefBarDia(double dia) { refBarDia_ = dia; }
    double Get_RefBarDia() const { return refBarDia_; }
    // Steel-ratio limits the 3-D check reports against.
    void Set_MaxBarRatio(double rho) { rhoMaxEngine_ = rho; }
    void Set_MinBarRatio(double rho) { rhoMinEngine_ = rho; }
    virtual double Get_MaxBarRatio() { return rhoMaxEngine_; }
    virtual double Get_MinBarRatio() { return rhoMinEngine_; }
    // The 3-D surface of a section that is not a general section, through
    // the polygons the engine holds; the record says it is not general.
    virtual bool Get_3DPMCurveData(double x, _QOR_RC_3DPM& data);
    // The state on the load ray found again by moment: the neutral-axis
    // angle and depth at which the section's moment points along (Mux, Muy)
    // and Pn / Mn equals Pu / Mu (docs/general-section.md). The state is kept
    // as given when the load has no moment or the search does not settle.
    bool Recalculte_StrengthByMu(_QOR_RC_COL_SECT_CHK& state);

protected:
    static double CalcSRSS(double a, double b);
    bool curveMode_ = false;
    double pmTolerance_[3] = {0.0, 0.0, 0.0};
    bool pmToolSwitch_ = false;
    int32_t pmToolNumber_ = 0;
    int32_t sliceCount_ = 0;
    double curveKey_ = 0.0;
    double refBarDia_ = 0.0;
    double rhoMaxEngine_ = 0.08, rhoMinEngine_ = 0.01;

    // Section and forces shared by the steps (N, mm).
    double Ag = 0.0;
    double Ec = 0.0;
    double ecu = 0.003;
    double ecuLimit = 0.0;  // a strain Set_ecu may not fall below
    double lambda = 1.0;
    double Pu = 0.0, Mu = 0.0, Vu = 0.0, Mux = 0.0, Muy = 0.0, Vux = 0.0, Vuy = 0.0;
    double neutralAngle = 0.0;  // radians
    double epsY = 0.0;
    double fyEngine = 0.0;  // main-bar yield the balanced depth uses

    // General section.
    bool GenMaterial(dgn::calcbase::gensect::Material& m) const;
    bool GenCurve(const dgn::calcbase::gensect::Rotated& r, double x, double cap, _QOR_RC_PM& curve,
                  _QOR_RC_COL_SECT_CHK* balanced, _QOR_RC_COL_SECT_CHK* compression);
    void GenFillState(const dgn::calcbase::gensect::Rotated& r, const dgn::calcbase::gensect::State& st, double phi,
                      double x, _QOR_RC_COL_SECT_CHK& out) const;
    double GenPhi(const dgn::calcbase::gensect::State& st, double pb) const;
    bool genType_ = false;
    int32_t stressModel_ = 3;
    int32_t angleCount_ = 50;
    int32_t pointCount_ = 25;
    double pnmaxFactor_ = 0.8;
    double fckGen_ = 0.0, fyGen_ = 0.0, esGen_ = 0.0;
    dgn::calcbase::gensect::Section gen_;
    std::vector<dgn::calcbase::gensect::Rotated> rotated_;  // the surface's angles
    // What gen_ was set from, and a count of the sections set: a section set
    // again from the same values keeps its turned angles and its surface.
    std::vector<dgn::calcbase::gensect::Point> genOuter_;
    std::vector<std::vector<dgn::calcbase::gensect::Point>> genHoles_;
    std::vector<dgn::calcbase::gensect::Bar> genBars_;
    int64_t genSections_ = 0;
    // The last surface built and what it was built from.
    struct GenSurface {
        bool valid = false;
        int64_t section = 0;
        int32_t code = 0, model = 0, angles = 0, points = 0;
        double x = 0.0, ecu = 0.0;
        _QOR_RC_3DPM data;
    } genSurface_;
};
