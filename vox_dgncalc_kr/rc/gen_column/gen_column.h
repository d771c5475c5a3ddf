#pragma once
// The RC column of general (polygon) section by ultimate strength design:
// the code check (CHK_MEMBER) and the design of main bars and ties
// (DGN_MEMBER). The P-M interaction is not computed here: the section is
// described in a P-M section record and checked by the 3-D P-M check of an
// embedded RC column object.
#include <cstdint>

#include "host/calcbase/sections/rc_column.h"
#include "host/calcbase/settings/design_settings.h"
#include "records/gen_column_records.h"
#include "records/shear_wall_records.h"
#include "vox_dgncalc_kr/framework/column_common.h"
#include "vox_dgncalc_kr/framework/design.h"
#include "vox_dgncalc_kr/rc/column/column.h"

class CDgnCalc_KR_VURGC_USD : public CDgnCalc_KR_RCS_Design,
                              public CDgnCalcBase_RC_Column_Base_USD_LSD,
                              public vox::framework::ColumnEntryLimits {
public:
    explicit CDgnCalc_KR_VURGC_USD(int32_t code);

    // Tie positions a section admits (its main bars and tie legs:
    // ColumnEntryLimits).
    static constexpr int32_t kMaxTiePositions = 1000;
    ~CDgnCalc_KR_VURGC_USD() override;

    // ---- entries -------------------------------------------------------------
    // False when the input is not sound or holds no load case (the result
    // then holds its reset), or when no load case could be checked.
    bool CHK_MEMBER(const DGNKR_URGC& input, DGNKR_URGC_RES* result);
    bool DGN_MEMBER(DGNKR_URGC& input, DGNKR_URGC_RES* result);

    // ---- set-up and governing case --------------------------------------------
    void InitWorkData();
    bool SetSectionData(const DGNKR_URGC& input);
    void SetMainBarData();
    bool SetLoadCase(const DGNKR_URCO_FORCE& entry, const DGNKR_URCO_FACTOR& factors);
    bool SelectGoverningLoadComb(DGNKR_URCO_FORCE& entry, DGNKR_URCO_FACTOR& factors);
    void MakeGoverningForce(DGNKR_URCO_FORCE& entry, DGNKR_URCO_FACTOR& factors, int32_t iPM, int32_t iVX, int32_t iVY);

    // ---- slenderness ---------------------------------------------------------------
    void CheckSlenderness();
    double Calc_EI(int32_t axis);

    // ---- P-M --------------------------------------------------------------------
    void MakePMSectData();
    // Area, centroid, second moments and radii of gyration of the polygon,
    // in the working input's coordinates. False (all 0) for a polygon the
    // section tool cannot evaluate.
    bool Calc_SectProperty();
    void CheckPM();

    // ---- shear ----------------------------------------------------------------------
    void CheckShear();
    void Check_ShearDir(int32_t direction, double nu, double s0, double vu, double d, double bw, double phi,
                        DGNKR_URGC_RES_SHEAR& out);
    // The least width of the polygon across a shear along y (horizontal
    // chords, alongY) or along x (vertical chords), over the levels between
    // the lines dc in from the faces; never more than B (H), so a rectangle
    // keeps its side.
    double WebWidth(bool alongY) const;
    // KDS 14 20 50 4.4.2(3): the least dimension of the member for the tie
    // spacing, the smaller web width of the two directions.
    double LeastDimension() const;

    // ---- bar placement -------------------------------------------------------------
    bool GetMaxBarCount(double d, double dt, uint32_t& nmin, uint32_t& nmax);
    // By value: callers hand it a bar of the list it rebuilds.
    bool ArrangeMainBars(DGNRCS_REBAR record, int32_t n);

    // ---- design ----------------------------------------------------------------------
    bool SetInitDataRebar();
    bool DesignMainBar();
    bool IncreaseMainBar();
    bool IsOverMaxBarRatio() const;
    bool IsShearSectionExceeded() const;
    bool NextTieBar();
    double GetPhiCompression(int32_t kind) const;
    double GetPhiTension() const;

    // ---- what the steps keep (read by tests) -------------------------------------------
    const DGNKR_URGC& WorkInput() const { return in_; }
    double SectionArea() const { return ag_; }
    double CentroidX() const { return xc_; }
    double CentroidY() const { return yc_; }
    double Igx() const { return igx_; }
    double Igy() const { return igy_; }
    double Rx() const { return rx_; }
    double Ry() const { return ry_; }
    double SlenderRatioX() const { return slenderX_; }
    double SlenderRatioY() const { return slenderY_; }
    double DeltaX() const { return deltaX_; }
    double DeltaY() const { return deltaY_; }
    double CurrentMux() const { return Mux; }
    double CurrentMuy() const { return Muy; }
    double CurrentPu() const { return Pu; }
    double Dc() const { return dc_; }
    const DGNKR_URSW_PMCV_INP& SectionRecord() const { return sect_; }

private:
    bool ValidateInput(const DGNKR_URGC& input) const;
    // The given tie spacing against its detailing limit and the shear limits
    // of the directions that need ties, into the result; `report` shows the
    // finding.
    void JudgeTieSpacing(bool report);
    // The steps of a direction's shear check: phi Vc with the axial term, the
    // ties' area across the shear, what the shear asks of the ties (Av / s,
    // the spacing, or no ties enough) and the shear's own spacing limit.
    struct ShearTies {
        double avs = 0.0, spacing = 0.0;
        bool inadequate = false;
    };
    double ShearPhiVc(double nu, double d, double bw, double phi) const;
    double ShearTieArea(int32_t direction) const;
    ShearTies RequiredShearTies(double avu, double phiVc, double phi, double ash, double s0, double d, double bw) const;
    double ShearSpacingLimit(double avu, double phiVc, double phi, double d, double bw) const;
    // Whether the check of the written-back input meets the design's targets
    // and limits; the message when it does not.
    bool WrittenBackPasses() const;
    bool HoldTieSpacing(bool first);
    void WritePMState(const _TULO_RC_COL_CHK_RES_KR& local);
    void WritePMCurve(const _TULO_RC_COL_FORCE_KR& force, const _TULO_RC_COL_CHK_RES_KR& local);
    bool DesignTies();
    void WriteBackDesign(DGNKR_URGC& input) const;
    double shearSpaceLim_[2] = {0, 0};  // y, x; 0 where the shear asks for no ties
    // Every trial of a design spends one of a fixed budget, so that no input,
    // however far from a passing arrangement, runs long.
    static constexpr int32_t kMaxDesignTrials = 300;
    int32_t trials_ = 0;
    bool SpendTrial() { return trials_++ < kMaxDesignTrials; }
    int32_t Code() const { return codeId_; }
    bool Is2007Group() const;
    bool IsKnownCode() const;
    double PolygonVertex(int64_t i, bool y) const;

    int32_t codeId_ = 0;
    DGNKR_URGC in_;
    DGNKR_URGC_RES* res_ = nullptr;
    DGNKR_URSW_PMCV_INP sect_;
    CDgnCalc_KR_RCS_Column_USD column_;
    DgnColumnDesignSettings ds_;

    // materials
    double fck_ = 0, fy_ = 0, es_ = 0, fyt_ = 0, fytCross_ = 0;
    // geometry
    double b_ = 0, h_ = 0, dc_ = 0, rx_ = 0, ry_ = 0, igx_ = 0, igy_ = 0;
    double ag_ = 0, xc_ = 0, yc_ = 0;
    // main bars
    double nBars_ = 0, barArea_ = 0, barDia_ = 0;
    // ties
    double tieArea_ = 0, tieDia_ = 0, tieSpacing_ = 0, crossArea_ = 0, crossDia_ = 0;
    // shear
    double nuVx_ = 0, nuVy_ = 0;
    // slenderness
    double m1x_ = 0, m1y_ = 0, m2x_ = 0, m2y_ = 0, cmx_ = 0, cmy_ = 0, betad_ = 0;
    double lux_ = 0, luy_ = 0, kx_ = 0, ky_ = 0;
    bool bracedX_ = false, bracedY_ = false;
    double slenderX_ = 0, slenderY_ = 0, deltaX_ = 1.0, deltaY_ = 1.0;
    // P-M
    double as_ = 0, rho_ = 0, rhoMax_ = 0.08, rhoMin_ = 0.01, loadAngle_ = 0;
    // the current load case
    DGNKR_URCO_FORCE force_;
    DGNKR_URCO_FACTOR factors_;
    // design
    double allowPM_ = 1.0;
    // Set when the P-M engine could not evaluate the section of the current
    // trial: the check then reports 99.99, never a pass.
    bool pmFailed_ = false;
};
