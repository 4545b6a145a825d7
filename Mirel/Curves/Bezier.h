// The common base of the quadratic and cubic Bezier curves, parameterised
// from 0 to 1. It holds no data; it measures the length by the trapezoid rule
// and linearises piece by piece, the curve being cut where its speed has an
// extremum.
#pragma once

#include "Geometry/Curve2D.h"

#include <vector>

namespace Halvorn {

class Bezier : public SmoothCurve {
public:
    // The points of LinearizePieces over [0, 1]: the first is the start
    // point, the rest the further points.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // LinearizePiecesWithParameters onto the curve's own range when the
    // range's flag whole is set, else onto its interval.
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // LengthWithOptions (-1).
    double Length() const override;
    // With a positive limit below the chord |EndPoint - StartPoint|: that
    // chord. Otherwise the trapezoid rule with 50 intervals over the speed at
    // t = 0, 0.02, 0.04, ... (each t the previous one plus 0.02).
    double LengthWithOptions(double limit) const override;

    // The first control point.
    virtual Point<double, 0u> StartPoint() const = 0;
    // The parameters inside the curve where the speed has an extremum,
    // ascending.
    virtual std::vector<double> SpeedExtremaParameters() const = 0;
    // The sum of the control polygon's side lengths.
    virtual double ControlPolygonLength() const = 0;

    // The start point; then the end point alone when the curve is flat within
    // the options' tolerance; else per piece between 0, the speed extrema and
    // 1 the sampler's points without the first. Methods 0 and 2 sample
    // projection-based, others derivation-based. Before each piece the
    // options' initialSegments becomes ceil (initialSegments * piece width),
    // starting from what the previous piece left.
    static std::vector<Point<double, 0u>> LinearizePieces(const Bezier& curve, LinearizeOptions options,
                                                          LinearizeMethod method);
    // The same with parameters mapped linearly from the curve's range onto
    // the target: (start point, target.x) first, (end point, target.y) last.
    static CurveSamples LinearizePiecesWithParameters(const Bezier& curve, LinearizeOptions options,
                                                      LinearizeMethod method, const Interval& target);

protected:
    Bezier() = default;
    Bezier(const Bezier&) = default;
    Bezier& operator=(const Bezier&) = default;
};

} // namespace Halvorn
