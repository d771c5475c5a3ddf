#pragma once
// The host's wall base: code values the RC wall calculations ask by
// design-code id, and the thickness steps of the wall design.
#include <cstdint>

#include "host/calcbase/rc/rc_base.h"
#include "platform/host_export.h"

class HOST_API CDgnCalcBase_RC_Wall_USD : public CDgnCalcBaseRC {
public:
    explicit CDgnCalcBase_RC_Wall_USD(int32_t code);
    ~CDgnCalcBase_RC_Wall_USD() override;

    // Largest non-sway moment magnifier a slender wall may take: the limit of
    // the edition's braced members (rc::MomentMagnifierLimit, the same rule
    // as the columns').
    double GetMomentMagnifyFactorMax(int32_t code) const noexcept;
    // Cm of a braced member brought into the code's bounds (rc::ColumnCm).
    void ModifyCmByCode(int32_t code, double& cm) const noexcept;

    // The next wall thickness of a design step. With the fixed ladder of
    // 50-mm modules a wall thinner than 250 mm (and thicker than 200) goes to
    // 250, a thickness on a 50-mm module takes max(50, step) more, and any
    // other goes up to the next module; without the ladder the step is added.
    static double NextThickness(double t, double step, bool ladder) noexcept;
};
