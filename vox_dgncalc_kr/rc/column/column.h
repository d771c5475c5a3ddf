#pragma once
// The RC column of rectangular or circular section by ultimate strength
// design: the code check of a column input (CHK_MEMBER), the P-M strength
// about one axis (CHK_MOMENT) and the design of bars, ties and section
// (DGN_MEMBER). It is also the P-M engine the general-section column and the
// walls run: the engine's virtual steps are answered here for rectangles and
// circles.
#include <cstdint>
#include <vector>

#include "host/calcbase/sections/rc_column.h"
#include "host/calcbase/settings/design_settings.h"
#include "records/host/rec_column_bar_records.h"
#include "records/host/rec_layout_records.h"
#include "records/rc_column_records.h"
#include "vox_dgncalc_kr/framework/column_common.h"
#include "vox_dgncalc_kr/framework/design.h"

struct DGNKR_URSW_CURV;
struct DGNKR_URSW_PMCV;
struct DGNKR_URSW_PMCV_INP;
struct _TULO_RC_COL_SECT_DGN_IN_KR;
struct _DGNCALC_KR_PMM_RES;
struct _TULO_RC_COL_FORCE_KR;
struct _TULO_RC_COL_CHK_RES_KR;
class CDgnCalcBase_3DPM_Tool;

class CDgnCalc_KR_RCS_Column_USD : public CDgnCalcBase_RC_Column_Base_USD_LSD,
                                   public CDgnCalc_KR_RCS_Design,
                                   public vox::framework::ColumnEntryLimits {
public:
    explicit CDgnCalc_KR_RCS_Column_USD(int32_t code);

    // Main-bar entries a column admits (its main bars, per entry and in a
    // position layout, and tie legs: ColumnEntryLimits).
    static constexpr int32_t kMaxMainBarEntries = 16;
    ~CDgnCalc_KR_RCS_Column_USD() override;

    // ---- entries -------------------------------------------------------------
    bool CHK_MEMBER(const DGNKR_URCO& input, DGNKR_URCO_RES* result);
    bool CHK_MOMENT(const DGNKR_URCO& input, DGNKR_URCO_RES* result, bool aboutX);
    bool DGN_MEMBER(DGNKR_URCO& input, DGNKR_URCO_RES* result);

    // ---- set-up ----------------------------------------------------------------
    void InitWorkData();
    bool SetSectionData(const DGNKR_URCO& input);
    void SetMaterialStrength(const DGNKR_URCO& input);
    void SetMainBarLayout(const DGNKR_URCO_MAINBAR& mainBar);
    double Calc_Ag() const;
    void Set_ecu(double strain);
    void Set_CurvedWallData(DGNKR_URSW_CURV* record) { curvedWall_ = record; }
    // The settings a design runs with, in place of those the records give.
    void OverrideDesignSettings(const DgnColumnDesignSettings& s) {
        settingsOverride_ = s;
        hasOverride_ = true;
    }

    // ---- governing case ----------------------------------------------------------
    bool SelectGoverningLoadComb(DGNKR_URCO_FORCE& entry, DGNKR_URCO_FACTOR& factors);
    bool SetLoadCase(const DGNKR_URCO_FORCE& entry, const DGNKR_URCO_FACTOR& factors);
    void MakeGoverningForce(DGNKR_URCO_FORCE& entry, DGNKR_URCO_FACTOR& factors, int32_t iPM, int32_t iVX, int32_t iVY);
    // The governing entry of three cases (P-M, Vx, Vy) with its caption:
    // shared by the columns that read this force list. `entry` is not one of
    // `forces`.
    static void CombineForces(const CArray<DGNKR_URCO_FORCE>& forces, bool allForces, int32_t iPM, int32_t iVX,
                              int32_t iVY, DGNKR_URCO_FORCE& entry);

    // ---- slenderness ----------------------------------------------------------------
    void CheckSlenderness();
    double Calc_EI(int32_t axis);

    // ---- P-M at a fixed angle ----------------------------------------------------------
    void Check_PM_AtAngle();
    void Calc_BalancedPoint(double& cb, double& pb, double& mb);
    void Make_PMCurvePoints(double cb, double pb);
    void Calc_SectionForce(double c, double& p, double& mx, double& my, double& m, bool fill);
    // The section forces at depth c alone (the object's block values kept,
    // nothing written to the result).
    void SectionForceAt(double c, double& p, double& mx, double& my, double& m);
    void Search_DepthCompSide(double e, double& c, double c1, double c2);
    void Search_DepthTensSide(double e, double& c, double c1, double c2);
    // atan(Pn / Mn) at depth c less the direction of eccentricity e.
    double DirectionErrorAt(double c, double e);
    // The depth of eccentricity e between the curve depths c1 and c2.
    void Search_DepthInBracket(double e, double& c, double c1, double c2);
    // The neutral-axis angle whose strength moments point along the load
    // angle thL; the check is left evaluated at it.
    double SearchNeutralAngle(double thL);
    void Write_BiaxialResult(double thL, double th);
    // The strength at the current angle as Check_PM_AtAngle finds it, but
    // with the depth closed from the balanced point (or the last depth)
    // instead of from the 25 curve points, and nothing written to the
    // result: the angle trials (`strength` false: the strength moments
    // alone, the bars at the angle turned from those already built when
    // `barsBuilt`), the screening of load cases and the probable moments of
    // the capacity shear.
    void StrengthAtAngle(bool barsBuilt, bool strength);
    void Calc_RebarStrain(double c);
    void Calc_RebarForce();
    void Make_RebarCapacityList(bool final);
    void InitPMCurveArrays();
    double Get_PhiCompression();
    void Calc_LoadAngle(int32_t mode);

    // ---- engine overrides ----------------------------------------------------------------
    void ANALYSIS_RCCOLM_ROTA() override;
    void RC_COLM_Rebar(bool keep) override;
    void Search_NeutralAxisData(double e, double& c1, double& c2) override;
    void Make_RCC_RESULT1(double c, double phi, double phiPn, double phiMn, double phiMnx, double phiMny) override;
    double Get_AgFc() override;
    double Get_Emax() override { return 254000.0; }
    double Get_Eccn(double emax, double e0) override;
    double Calc_COLM_SRF(double pn, double pb, bool store) override;
    double Calc_cb_USD(int32_t kind, double d) override;
    void Comp_Zone(double a, double& ac, double& ybar, double& xc, double& yc) override;
    double Calc_Ps() override;
    void Calc_MnPs(double& msx, double& msy) override;
    void Biax_DIMENSION() override;
    void Biaxial_Rebar() override;
    virtual double Get_PMFactor1() { return pmFactor1_; }
    virtual double Get_PMFactor2() { return pmFactor2_; }
    // The factor on P0 that the current path set (0.8 unless a path set another).
    double Get_PnmaxFactor() override { return CDgnCalcBase_RC_Column_Base_USD_LSD::Get_PnmaxFactor(); }
    void Place_CircleBars(int32_t first);
    void Place_RectBars(int32_t first);

    // ---- shear and detailing -------------------------------------------------------------
    void CheckShear();
    // The given tie spacing against its detailing and shear limits, into the
    // result's spacing flags and ratio; `report` shows the finding.
    void JudgeTieSpacing(bool report);
    void CalcSeismicShear();
    void Check_ColumnShear();
    double Calc_TieSpaceMax(double& basic, double& s0, double& capLimit, double& capPiloti);
    double Calc_HoopSpaceSeismic(double db, double dt);
    bool IsEndRegion(double dMax, double lMax);
    double RoundToPreferredSpace(double s, int32_t list);
    void CountTieLegs(const DGNKR_URCO& input, int32_t& nVertical, int32_t& nHorizontal);
    bool CheckBarSpaceByMatl(const CArray<DGNKR_URCO_MAINBAR>& mainBars, DGNKR_URCO_RES_CHECK* block);
    bool CheckBarSpaceOne(DGNKR_URCO_RES_CHECK& block, double clear, const DGNRCS_REBAR& bar, double spacing,
                          int32_t count, const DGNRCS_REBAR& transverse, int32_t legs, int32_t crossLegs);
    double Calc_BarCenterSpace(const CArray<DGNKR_URCO_MAINBAR>& mainBars, bool alongX);
    void CheckSeismicDimension();
    void CheckConfinement();
    void Calc_Ash(int32_t kind, double s, double bc, double fc, double fyt, double ag, double ach, double provided,
                  vox::pdouble* block);
    bool CheckPiloti(const DGNKR_URCO& input);
    bool Calc_TieLegSpace(const DGNKR_URCO& input, double& gapX, double& gapY);

    // ---- design -----------------------------------------------------------------------------
    bool DesignColumn();
    bool DesignMainBar();
    bool IsOverMaxBarRatio();
    bool IsMagnifierExceeded();
    bool IsShearSectionExceeded();
    void SetInitDataSection();
    bool IncreaseSection();
    void SetInitDataRebar();
    void ResetMainBarByMinRatio();
    int32_t RoundedStartBarCount(int32_t n) const;
    void ArrangeStartBars(DGNKR_URCO_MAINBAR& e, int32_t n, double g, double d, double c);
    bool IncreaseMainBar();
    bool IncreaseMainBar_Rect(int32_t total, int32_t depth);
    bool IncreaseMainBar_Circle(int32_t total, int32_t depth);
    bool ApplyMainBar(DGNKR_URCO_MAINBAR& entry);
    int32_t GetMaxBarCountOnLength(double length, const CString& name);
    double GetLengthForBarCount(int32_t n, double d, double g);
    double GetRequiredLength(int32_t n, double g, double d, double f);
    bool ArrangeRectBars(double g, double d, double f, int32_t& total, int32_t& nB, int32_t& nH, double& needB,
                         double& needH);
    void ReduceBarsForSpaceByMatl(DGNKR_URCO_MAINBAR& entry);
    bool IsSpaceByMatlRequired();
    void DesignOptimumMainBar();
    // The best trial of one candidate bar size in the optimum search.
    struct OptimumCandidate {
        CString name;
        int32_t total = 0, perFace = 0;
        double area = 0, score = 0;
        bool any = false;
        void Record(const CString& bar, int32_t t, int32_t nf, double as, double r);
    };
    double OptimumTrialRatio() const;
    bool RunOptimumTrial(const CString& name, double dc, int32_t total, int32_t perFace);
    void SearchOptimumRect(const CString& name, double ab, double d, double dc, double rho0, OptimumCandidate& bs);
    void SearchOptimumCircle(const CString& name, double ab, double d, double dc, double rho0, OptimumCandidate& bs);
    static int ChooseOptimum(const std::vector<OptimumCandidate>& best);
    bool GetNextBarPairs(double ratio, double rhoMax, double d, double ab, int32_t& pairs);
    int32_t EstimateBarPairs(int32_t n, double ab, double ratio, double k);

    // ---- 3-D P-M check of a section record ---------------------------------------------------
    // Hands the section record to the engine: materials, counts, tolerances,
    // the concrete polygons and bars, and the rotated section (anew when
    // `rotate`, else the curved-wall record's with the bars turned again).
    // False for a section the engine cannot take.
    bool Set_PMSectData(DGNKR_URSW_PMCV_INP& section, bool rotate);
    // Its two sections: the polygon section and a standard shape.
    bool Set_PMSectGeneral(DGNKR_URSW_PMCV_INP& section, bool rotate, bool block3);
    bool Set_PMSectStandard(DGNKR_URSW_PMCV_INP& section, int32_t steelIndex, double barCentre, bool block3);
    // The biaxial check of one force against the section's 3-D P-M surface
    // (cached per curve key in a registered curved-wall record). False, with
    // the result untouched, when the section cannot be set up.
    bool Execute_Chk(bool buildCurve, DGNKR_URSW_PMCV_INP& section, _TULO_RC_COL_FORCE_KR& force,
                     _TULO_RC_COL_CHK_RES_KR& result, bool rotate);
    // The steps of Execute_Chk: the section's 3-D surface (a registered
    // curved wall's cached one, else built, and cached there), and the
    // design strength on the load's ray with the curve at its angle, the
    // state at the load and the 3-D state found by moment.
    const _QOR_RC_3DPM* PMSurfaceOfSection(bool general, bool buildCurve, _QOR_RC_3DPM& built);
    void StrengthOnLoadRay(const _QOR_RC_3DPM& surface, _TULO_RC_COL_CHK_RES_KR& result, _QOR_RC_PM& curve,
                           _QOR_RC_COL_SECT_CHK& atLoad, _QOR_RC_COL_SECT_CHK& state3D);
    // Where the load has no ray of its own to search: the crossing with the
    // curve's points, or phi Pn,max on the ray above the curve's top.
    void StrengthByCurvePoints(bool crossed, double angle, double pn, double mnx, double mny, double phiX, double t,
                               double c1, double c2, const _QOR_RC_PM& curve, _TULO_RC_COL_CHK_RES_KR& result,
                               _QOR_RC_COL_SECT_CHK& atLoad);
    // The shape index of the P-M section (kPolygonShape once it is held as
    // polygons) and whether the section counts as a general one.
    static constexpr int32_t kPolygonShape = 21;
    int32_t PMShapeIndex() const { return pmShape_; }
    bool IsPMGeneral() const { return pmShape_ == kPolygonShape; }
    const _QOR_RC_COL_ROTATE_SECT& RotatedSection() const { return rotSect_; }
    // The seven fixed factors of the P-M section set-up, in the engine's order.
    double PMFixedFactor(int32_t i) const { return (i >= 0 && i < 7) ? pmFixed_[i] : 0.0; }
    // Number of 3-D surfaces this object built for general sections.
    int32_t PMSurfaceBuilds() const { return pmSurfaceBuilds_; }

    // ---- what the engine keeps (read by tests and by the owners) -------------------------------
    int32_t SectionKind() const { return kind_; }
    double Po() const { return po_; }
    double PnMax() const { return pnMax_; }
    double Pt() const { return pt_; }
    double Cb() const { return cb_; }
    double Pb() const { return pb_; }
    double Mb() const { return mb_; }
    double NeutralAngle() const { return neutralAngle; }
    void SetNeutralAngle(double a) { neutralAngle = a; }
    double DeltaX() const { return deltaX_; }
    double DeltaY() const { return deltaY_; }
    // The bars with their strains and forces at the depth last evaluated.
    const std::vector<DGNRCS_BAR_DATA>& BarData() {
        SyncBarState();
        return bars_;
    }
    // The 25 curve points: depth, phi, Pn, Mn, Mnx, Mny, eccentricity.
    const double (*CurvePoints() const)[25] { return curve_; }
    double StoredPhi() const { return sPhi_; }
    double StoredPhiPn() const { return sPhiPn_; }
    double StoredPhiMnx() const { return sPhiMnx_; }
    double StoredPhiMny() const { return sPhiMny_; }
    double StoredPhiMn() const { return sPhiMn_; }
    const DGNKR_URCO& WorkInput() const { return in_; }

    // ---- P-M-M check against steel ratios, and the surfaces of a ratio list ----
    // For every load point the smallest listed steel ratio whose surface
    // carries it (docs/general-section.md, "The P-M-M check").
    bool Calc_PMM_Gen(_TULO_RC_COL_SECT_DGN_IN_KR& input, CArray<_DGNCALC_KR_PMM_RES>& results, bool detail,
                      bool checkEach);
    // One load point's walk along the sorted ratios.
    _DGNCALC_KR_PMM_RES PMM_OneLoad(_TULO_RC_COL_SECT_DGN_IN_KR& input, const CDgnCalcBase_3DPM_Tool& tool, double p,
                                    double mx, double my, bool checkEach);
    // Whether the real section at the candidate's ratio carries its load.
    bool Check_PMM_RealSect(_TULO_RC_COL_SECT_DGN_IN_KR& input, _DGNCALC_KR_PMM_RES& result);
    // The real-section details of every answer.
    bool Update_PMM_RealSect(_TULO_RC_COL_SECT_DGN_IN_KR& input, CArray<_DGNCALC_KR_PMM_RES>& results, bool checkEach);
    // The 3-D surfaces of the section at each cleaned steel ratio of its list.
    bool Make_PMCurve(DGNKR_URSW_PMCV_INP& section, DGNKR_URSW_PMCV& curves, bool mode);

private:
    // The real section of a P-M-M input set up in the engine: its area Ag,
    // its distributed-bar length and fixed bar area; false when the engine
    // cannot give it a strength (P0 and a moment with 5 % of steel).
    bool SetUpRealSect(const _TULO_RC_COL_SECT_DGN_IN_KR& input, double& ag, double& len, double& afix);
    // The option's bar standard into the rebar tool: its rebar-information
    // list, its text block and the standard's number.
    void AssignOptionRebarData();
    // Whether every number of the input is usable (the shared physical
    // bounds, the edition's concrete range, counts that fit, lists that the
    // steps index); a refusal says what it refused.
    bool ValidateInput(const DGNKR_URCO& input) const;
    void ResetResult();
    int32_t Code() const { return codeId_; }
    bool Is2007Group() const;
    bool IsKnownShearCode() const;
    // Under the host's test switch "RunMeshedPMCurve" = "yes": the meshed P-M
    // column's check (or design) on a copy of the working input and a scratch
    // result, both discarded; its answer never reaches the caller.
    bool RunMeshedPMCheck(bool design);
    bool meshedInDesign_ = false;  // the design's own check leaves the test path to the design
    void ColumnShearRect(bool alongY, double vc, double sLim, double phi, int32_t crossLegs);
    void ColumnShearCircle(bool alongY, double area, double d, double vc, double sLim, double phi);
    struct ShearOut;
    void FinishColumnShear(ShearOut& o, bool alongY, double vu, double phi, double av, double d, double vsMax,
                           double sReq, double sMax);
    double Beta1() const;
    // Po, Pn max and Pt of the bars at hand.
    void SetAxialLimits();
    // The bar depths, the section's depth and cmax at the current angle for
    // the bars RC_COLM_Rebar built.
    void TurnBarsToAngle();
    // The depth at which the section's forces point along eccentricity e,
    // closed from the last depth found at this load (or the balanced depth
    // cb); false where the curve's bracket must decide (e = 0, a section
    // whose ends do not straddle the load).
    // With atDepth the section's forces at c, its last evaluation.
    bool SolveDepthFast(double e, double cb, double& c, bool& atDepth, double& p, double& mx, double& my, double& m);
    // The scalar strengths and ratios of the result at the final state.
    void WriteStrengthValues(double phi);
    // The strength at depth c as the result takes it: Pn held to Pn max (a
    // section without moment at Pn max or Pt), φ of that Pn (stored with
    // storePhi) and the result's strength block; φ returned.
    double CloseStrength(double c, bool storePhi);
    // The last depth a search at this load found and the slope of the
    // direction error there, the start of the next trial's search.
    // With it, the angle it was found at and, where the last two depths
    // came from one search of the angle, how the depth moved per radian.
    struct DepthStart {
        bool valid = false, trend = false;
        int64_t serial = 0;
        double c = 0, slope = 0, angle = 0, perAngle = 0;
    } depthStart_;
    int64_t angleSearch_ = 0;  // the count of angle searches run
    int bracketStart_ = -1;    // the upper curve point of the last trial's bracket
    // The angle and depth of the last angle trial on the bars at hand, and
    // the section's forces there (the trial's last evaluation).
    struct {
        bool valid = false;
        double angle = 0, c = 0, p = 0, mx = 0, my = 0, m = 0;
    } lastTrial_;
    // The root of err between two adjacent curve depths from the last depth
    // found (see the .cpp); false where the curve's points must decide.
    template <class F, class P>
    bool RootNearLast(F&& err, P&& probe, const double (&depth)[25], const int8_t (&end)[25], double& c, int& upper);
    // Whether root c is the only one of the direction error between lo and
    // hi, the bars' jumps between them probed with probe.
    template <class P>
    bool OnlyRoot(P&& probe, double lo, double hi, double c);
    // The last depths one depth search evaluated and the section's forces
    // (P, Mx, My, M) at each.
    struct DepthEvals {
        struct Entry {
            double c;
            double v[4];
        };
        static constexpr int kSize = 48;
        Entry e[kSize];
        int n = 0;
        void Add(double c, const double* v) {
            Entry& x = e[n % kSize];
            x.c = c;
            for (int k = 0; k < 4; ++k) x.v[k] = v[k];
            ++n;
        }
        const Entry* Find(double c) const {
            for (int i = n - 1; i >= 0 && i >= n - kSize; --i)
                if (e[i % kSize].c == c) return &e[i % kSize];
            return nullptr;
        }
    };
    // Whether no bar enters the stress block between depths lo and hi.
    bool JumpFree(double lo, double hi) const;
    template <class F>
    double RootInBracket(F&& err, double lo, double hi, double fLo, double fHi);
    // Result fields are left alone while cases are screened or trials run.
    bool quiet_ = false;
    bool screening_ = false;
    // The bars were built while the current cases are screened: the section
    // is the same for every case, so each case's angle search turns them.
    bool screenBars_ = false;
    // The neutral-axis angle found for the governing P-M case while the
    // cases were screened, keyed by its forces, and the one the check's own
    // analysis may take instead of searching again.
    struct AngleOfCase {
        bool valid = false;
        double pu = 0, mux = 0, muy = 0, th = 0;
    } govAngle_, angleHint_;
    double lastAngle_ = 0;
    double FinalTieSpacing();
    bool DesignFinalCheck();
    // Whether the check of the written-back input meets the design's own
    // targets and limits; the message when it does not.
    bool WrittenBackPasses();
    bool SoundDesignLists() const;
    void ReportDesignVerdict();
    // After a passing design that grew its section: the smallest largest side
    // of the step grid within which the design passes (see the .cpp).
    void StepBackSection(const DGNKR_URCO& entry, DGNKR_URCO& input);
    double startSide_ = 0.0;      // the largest side the section search started from
    double strengthSide_ = 0.0;   // the side the starting estimate gave for the axial strength alone
    bool stepBackTrial_ = false;  // a design run by the step back: no messages, no step back
    // Every P-M trial of a design spends one of a fixed budget, so that no
    // input, however far from a passing arrangement, runs long.
    static constexpr int32_t kMaxDesignTrials = 300;
    int32_t trials_ = 0;
    bool SpendTrial() { return trials_++ < kMaxDesignTrials; }
    void ApplyChosenBar(DGNKR_URCO& target);
    double PMRatioOfTrial() const;
    void MakeGoverningForceRecord();

    DGNKR_URSW_CURV* curvedWall_ = nullptr;
    // P-M section record as the engine holds it
    int32_t pmShape_ = -1;
    double pmDims_[8] = {};
    double pmCx_ = 0, pmCy_ = 0, pmFck_ = 0, pmFy_ = 0, pmFyt_ = 0, pmEc_ = 0, pmEs_ = 0;
    double pmFixed_[7] = {};
    int32_t pmSurfaceBuilds_ = 0;
    _QOR_RC_COL_ROTATE_SECT rotSect_;
    // What rotSect_ was last turned from by RotateSection (valid false once
    // anything else wrote it): the same section again is not turned again.
    struct RotatedFrom {
        bool valid = false;
        int32_t mode = 0, angles = 0, slices = 0;
        double cx = 0, cy = 0;
        _QOR_RC_CON_POLY_DATA polygons;
        _QOR_RC_RBAR bars;
    } rotatedFrom_;
    void RotateSection(int32_t mode, int32_t angles, int32_t slices, const _QOR_RC_CON_POLY_DATA& polygons,
                       const _QOR_RC_RBAR& bars);
    bool ecuSet_ = false;
    double rhoMax_ = 0.08, rhoMin_ = 0.01;
    int32_t codeId_ = 0;
    bool seismic_ = false;
    DGNKR_URCO in_;
    DGNKR_URCO_LCOM lcom_;
    DGNKR_URCO_MAINBAR firstBar_;
    CArray<DGNKR_URCO_MAINBAR> mainBars_;
    bool cmSource_ = false;
    int32_t spliceType_ = 0;
    int32_t shapeCode_ = 0;
    double puVx_ = 0, puVy_ = 0;
    double shearSpaceLimX_ = 0, shearSpaceLimY_ = 0;  // 0 where the shear asks for no ties
    double p1_ = 0, m1x_ = 0, m1y_ = 0, p2_ = 0, m2x_ = 0, m2y_ = 0;
    double fc_ = 0, fy_ = 0, es_ = 0, fyt_ = 0, fyCross_ = 0;
    int32_t kind_ = 0;
    double h_ = 0, b_ = 0, cover_ = 0, luMax_ = 0, rx_ = 0, ry_ = 0, eiX_ = 0, eiY_ = 0, lux_ = 0, luy_ = 0;
    double lnX_ = 0, lnY_ = 0;
    CString barName_;
    int32_t perFace_ = 0, barCount_ = 0;
    double barArea_ = 0, barDia_ = 0, bar2Area_ = 0, bar2Dia_ = 0;
    double tieArea_ = 0, tieDia_ = 0, crossArea_ = 0, tieSpacing_ = 0;
    int32_t legsX_ = 0, legsY_ = 0, frameType_ = 0;
    double kx_ = 0, ky_ = 0;
    bool bracedX_ = false, bracedY_ = false;
    double cmx_ = 0, cmy_ = 0, betad_ = 0;
    bool piloti_ = false, tieLimit_ = false;
    DGNKR_URCO_RES* res_ = nullptr;
    double pn_ = 0, mn_ = 0, mnx_ = 0, mny_ = 0;
    double po_ = 0, pt_ = 0, pnMax_ = 0, c_ = 0;
    double curve_[7][25] = {};
    double areaForRatio_ = 0, cmax_ = 0, ast_ = 0, rho_ = 0;
    double cb_ = 0, pb_ = 0, mb_ = 0;
    double sPhi_ = 0, sPhiPn_ = 0, sPhiMnx_ = 0, sPhiMny_ = 0, sPhiMn_ = 0, sPhiPnMax_ = 0, sC_ = 0, sPuAgFc_ = 0;
    std::vector<DGNRCS_BAR_DATA> bars_;  // bar k is key k + 1
    // The bars' depths, coordinates and areas side by side, the only data a
    // section evaluation reads; the records' strains and forces are written
    // from them when read (SyncBarState), at the depth last evaluated.
    struct BarColumns {
        std::vector<double> depth, x, y, area, force;
    } barCols_;
    double barsAt_ = 0.0;     // the depth the bars were last evaluated at
    bool barsStale_ = false;  // the records' strains and forces are not yet those at barsAt_
    bool barsNew_ = true;     // the bars were built since they were last mirrored
    void MirrorBars();
    void SyncBarState();
    // Ps, Msx, Msy of the bars at depth c (their records left as they are).
    void BarSums(double c, double& ps, double& msx, double& msy);
    std::vector<bool> cornerMarks_;  // by bar index
    double slenderX_ = 0, slenderY_ = 0, deltaX_ = 0, deltaY_ = 0;
    // kept per angle by Biax_DIMENSION / Biaxial_Rebar
    double refX_ = 0, refY_ = 0, dt_ = 0, sx_ = 0, sy_ = 0, dmax_ = 0;
    double ex_ = 0, ey_ = 0, loadAngle_ = 0;
    double cc_ = 0, xbar_ = 0, ybar_ = 0, zoneArea_ = 0;
    double barSums_[3] = {};                   // Ps, Msx, Msy of the last evaluation
    double beta1_ = 0.85, blockStress_ = 0.0;  // beta1 and k1 k2 fc of the block, set with the bar data
    // sin, cos, tan of the neutral-axis angle and the corner angle atan(H / B)
    // the compression zone of a rectangle turns with, per angle.
    struct ZoneTrig {
        double angle = -1.0, s = 0, co = 1, t = 0, phic = 0;
    } zoneTrig_;
    void SetZoneTrig(double th);
    // The compression zone of a rectangle and of a (hollow) circle.
    void Comp_ZoneRect(double a, double& ac, double& ybar, double& xc, double& yc);
    void Comp_ZoneCircle(double a, double& ac, double& ybar, double& xc, double& yc);
    double pmFactor1_ = 0, pmFactor2_ = 0;
    // design
    DgnColumnDesignSettings settingsOverride_;
    bool hasOverride_ = false;
    DgnColumnDesignSettings ds_;
    DGNKR_URCO_MAINBAR workBar_;
    CString chosenName_;
    int32_t chosenCount_ = 0, chosenPerFace_ = 0;
    double chosenArea_ = 0;
    double allowPM_ = 1.0;
    int32_t barIncrement_ = 2;
    double sizeStep_ = 50.0;
    int32_t govIdx_[3] = {0, 0, 0};
};
