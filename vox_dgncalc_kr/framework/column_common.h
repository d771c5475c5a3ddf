#pragma once
// Pieces the RC column, the general-section column and the wall read the
// same way: the tie spacing against its detailing and shear limits, and the
// concrete range of an edition.
#include <cstdint>

#include "host/calcbase/code_rules/rc_detailing.h"
#include "records/rc_column_records.h"

namespace vox::framework {

// What the entries of the RC column and the general-section column admit:
// main bars of a section and tie legs per direction (a base of both, so that
// the limit is one).
struct ColumnEntryLimits {
    static constexpr int32_t kMaxMainBars = 1000;
    static constexpr int32_t kMaxTieLegs = 100;
};

// The spacing s of a column's ties against its detailing limit and the
// shear limits of the two directions; with `report`, a message of the limit
// exceeded, led by the member's name. `detailNote` says what the detailing
// limit is made of.
dgn::calcbase::rc::TieSpacingJudgement JudgeTieSpacing(double s, double detailLimit, double shearLimitX,
                                                       double shearLimitY, bool report, const char* member,
                                                       const char* detailNote);

// The judgement into a result (the same names in both columns' records).
template <class Result>
void WriteTieSpacing(Result& res, const dgn::calcbase::rc::TieSpacingJudgement& j) {
    res.tieSpacingRatio = j.ratio;
    res.tieSpacingExceeded = j.detailExceeded;
    res.shearSpacingExceeded = j.shearExceeded;
}

// Where a column keeps what a load case's factors give it.
struct ColumnCaseFactors {
    double& cmx;
    double& cmy;
    double& betad;
    double& m1x;
    double& m1y;
    double& m2x;
    double& m2y;
};

// Cm of each axis as given, betad within the edition's bounds, and the end
// moments the Cm stands for: M2 the moment as loaded, M1 = (M1/M2) M2.
void ReadCaseFactors(int32_t code, const DGNKR_URCO_FACTOR& f, double mux, double muy, ColumnCaseFactors out);

// fck within the largest the edition admits; false with the refusal's
// message (the field's name and the edition) otherwise.
bool FckWithinEdition(int32_t code, double fck);

}  // namespace vox::framework
