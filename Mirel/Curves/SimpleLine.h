// The straight segment from a start point to an end point, parameterised
// from 0 to 1.
#pragma once

#include "Geometry/Curve2D.h"

namespace Halvorn {

class SimpleLine : public SmoothCurve {
public:
    SimpleLine(const Point<double, 0u>& start, const Point<double, 0u>& end);

    const Point<double, 0u>& StartPoint() const { return start_; }

    // start * (1 - t) + end * t.
    Point<double, 0u> PointAt(double t) const override;
    // The end point.
    Point<double, 0u> EndPoint() const override;
    // 0.
    double StartParameter() const override;
    // 1.
    double EndParameter() const override;
    // The start point, then the end point; options and method are ignored.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The start point with the first parameter, the end point with the last.
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // The distance of the two points.
    double Length() const override;
    // Always true.
    bool IsFlat(double tolerance) const override;
    // 0.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // The length.
    double LengthWithOptions(double limit) const override;
    // The start point as first corner and the end point as second, unordered.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The distance of the two points.
    double SpeedAt(double t) const override;
    // end - start.
    Point<double, 0u> DerivativeAt(double t) const override;

private:
    Point<double, 0u> start_;
    Point<double, 0u> end_;
};

} // namespace Halvorn
