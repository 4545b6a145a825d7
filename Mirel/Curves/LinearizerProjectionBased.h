// The sampler that needs only points on the curve: a half of a section is flat
// when the curve point at its middle parameter lies within the tolerance of
// the half's chord and projects near that chord's middle, and the cubic
// through the half's ends, its middle and the next curve point of the split
// stays within the tolerance of that chord (which catches a half that
// crosses its chord at the middle around an inflection).
#pragma once

#include "Curves/Linearizer.h"

namespace Halvorn {

class LinearizerProjectionBased : public LinearizerBase {
public:
    LinearizerProjectionBased(const Curve2D& curve, const Interval& range);

    void SetOptions(const LinearizeOptions& options) override;
    // The point at parameter; unless first, also the curve point at middle.
    LinearizerSample Start(double middle, double parameter, bool first,
                           const LinearizerSample* previous) const override;
    // The new sample is b's stored middle point; both halves are tested with
    // the curve points at their middle parameters and as cubics through the
    // five points of the split.
    LinearizerMidpoint Midpoint(const LinearizerSample& a, const LinearizerSample& b) const override;
    // tolerance^2 > Point::SquaredDistanceToChord (a, b, m, limit).
    bool IsFineEnough(const LinearizerSample& a, const LinearizerSample& b, const LinearizerSample& m) const override;
    // The first point, then per further sample its middle point (unless
    // samplesOnly) and its point.
    std::vector<Point<double, 0u>> Result(bool samplesOnly) const override;
    CurveSamples ResultWithParameters(bool samplesOnly, const Interval& target) const override;

private:
    double squaredTolerance_ = 0.0;
    const Curve2D& curve_;
    double projectionLimit_ = 0.5;
};

} // namespace Halvorn
