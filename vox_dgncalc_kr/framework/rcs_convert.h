#pragma once
// Copies of RC section and bar descriptions into the column engine's records.
#include "records/column_pm_records.h"
#include "records/host/qor_records.h"
#include "host/def/dgn_def_types.h"
#include "host/dgnbase/dgnbase_tool.h"

class CDgnCalc_KR_RCS_Convert {
public:
    CDgnCalc_KR_RCS_Convert() = default;
    virtual ~CDgnCalc_KR_RCS_Convert() = default;

    bool Convert_GenSection(const DGN_GSEC_DATA& section, _QOR_RC_CON_POLY_DATA& out);
    bool Convert_GenSection2(const CArray<DGN_GSEC_VERTEX>& outer, const CArray<DGN_GSEC_POLYGON>& openings,
                             _QOR_RC_CON_POLY_DATA& out);
    bool Convert_Vertices(const CArray<DGN_GSEC_VERTEX>& from, CArray<_QOR_RC_GSEC_VERTEX>& to);
    bool Convert_Vertices2(const DGN_GSEC_POLYGON& from, CArray<_QOR_RC_GSEC_VERTEX>& to) {
        return Convert_Vertices(from.vertices, to);
    }
    // Section state: the int, the eighteen values and every bar result. Any
    // record of the engine's layout may be the target.
    template <class Target>
    bool Convert_Section(const _QOR_RC_COL_SECT_CHK& from, Target& to) {
        to.Initialize();
        to.type = from.type;
        ForEachStateValue([](double& t, double f) { t = f; }, to, from);
        to.bars.SetSize(from.bars.GetSize());
        for (int64_t i = 0; i < from.bars.GetSize(); ++i)
            ForEachBarValue([](double& t, double f) { t = f; }, to.bars[i], from.bars[i]);
        return true;
    }
    // Bars: the three values and every bar; the reserved area of the target
    // stays zero.
    template <class Target>
    bool Convert_Rebar(const _QOR_RC_RBAR& from, Target& to) {
        to.Initialize();
        for (int i = 0; i < 3; ++i) to.v[i] = from.v[i];
        to.bars.SetSize(from.bars.GetSize());
        for (int64_t i = 0; i < from.bars.GetSize(); ++i)
            for (int k = 0; k < 6; ++k) to.bars[i].v[k] = from.bars[i].v[k];
        return true;
    }
    bool Copy_Force(const double* from, double* to);
    // The program's copies of the engine's section state (every value and
    // bar) and P-M curve (its first three values and every point; the other
    // six values stay 0).
    bool Convert_SectChk(const _QOR_RC_COL_SECT_CHK& from, _TULO_RC_COL_SECT_CHK& to) {
        return Convert_Section(from, to);
    }
    bool Convert_PMCurve(const _QOR_RC_PM& from, _TULO_RC_KR_PM& to);
    void Reset_GenSection(_QOR_RC_CON_POLY_DATA& data);
};
