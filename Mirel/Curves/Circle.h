// The full circle: a centre, a start point on the circle and an orientation.
// The parameter is the angle around the centre, counter-clockwise from the
// positive x axis; the circle runs from the start point's angle through a
// full turn in its direction, back to the start point.
#pragma once

#include "Geometry/Curve2D.h"
#include "Geometry/Direction.h"

#include <iosfwd>

namespace Halvorn {

class Circle : public SmoothCurve {
public:
    Circle(const Point<double, 0u>& centre, const Point<double, 0u>& start, Direction direction);

    const Point<double, 0u>& Center() const { return centre_; }
    const Point<double, 0u>& StartPoint() const { return start_; }
    Direction Orientation() const { return direction_; }
    // The distance from the centre to the start point.
    double Radius() const;

    // centre + r * (cos t, sin t).
    Point<double, 0u> PointAt(double t) const override;
    // The start point.
    Point<double, 0u> EndPoint() const override;
    // The angle of the start point around the centre, in [0, 2 pi).
    double StartParameter() const override;
    // Start parameter + 2 pi (Direction::Positive) or - 2 pi.
    double EndParameter() const override;
    // The start point, the interior points of ArcPoints over the full turn,
    // and the start point again.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The start point with the first parameter, the ArcSamples of the full
    // turn, and the start point with the last parameter.
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // 2 pi r.
    double Length() const override;
    // tolerance > 2 r.
    bool IsFlat(double tolerance) const override;
    // 2 r; the request and the stop flag are ignored.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // The length.
    double LengthWithOptions(double limit) const override;
    // centre - (r, r) to centre + (r, r); the options are ignored.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;
    // (-r sin t, r cos t), whatever the direction.
    Point<double, 0u> DerivativeAt(double t) const override;

private:
    double Sweep() const;

    Point<double, 0u> centre_;
    Point<double, 0u> start_;
    Direction direction_;
};

// "\nCircle(\n{ cx, cy },\n{ sx, sy },\n Direction::Positive )\n" (or
// " Direction::Negative "), numbers in the stream's format.
std::ostream& operator<<(std::ostream& out, const Circle& circle);

} // namespace Halvorn
