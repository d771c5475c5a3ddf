#pragma once
// A simply supported span under a uniform line load and point loads, by the
// closed forms of elastic beam theory (superposed): moment, shear and
// deflection at a position, the largest moment and its position. N and mm.
#include <cstdint>
#include <vector>

#include "platform/host_export.h"

class HOST_API CDgnCalcBase_SimpleBeam {
public:
    struct PointLoad {
        double pos = 0.0;    // from the left support, mm
        double value = 0.0;  // N, downwards positive
    };
    struct Force {
        double m = 0.0;  // N mm, sagging positive
        double v = 0.0;  // N, just right of the position
        double d = 0.0;  // mm, downwards positive
    };

    // False (and nothing kept) for a span or EI that is not finite and
    // positive, a load that is not finite or a point outside the span.
    bool SetData(double span, double ei, double w, const std::vector<PointLoad>& points);
    // The forces at x (clamped to the span); zeros before a SetData.
    Force GetForcePos(double x) const;
    // The largest sagging moment and its position: at a point load or where
    // the shear of a segment passes zero.
    double GetMaxMoment(double& pos) const;
    // Midspan deflection (for a symmetric load the largest).
    double GetMidDeflection() const { return GetForcePos(span_ / 2.0).d; }

private:
    double span_ = 0.0, ei_ = 0.0, w_ = 0.0;
    std::vector<PointLoad> points_;
};
