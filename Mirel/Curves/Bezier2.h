// The quadratic Bezier curve of the control points P0 (start), P1 and P2
// (end), parameterised from 0 to 1. Any control points are accepted,
// coincident ones included; values of t outside [0, 1] evaluate the
// polynomial there.
#pragma once

#include "Curves/Bezier.h"

#include <array>
#include <iosfwd>

namespace Halvorn {

class Bezier2 : public Bezier {
public:
    Bezier2(const Point<double, 0u>& p0, const Point<double, 0u>& p1, const Point<double, 0u>& p2);

    // P0, P1, P2.
    const std::array<Point<double, 0u>, 3>& ControlPoints() const { return points_; }

    // De Casteljau: A = P0 + t (P1 - P0), B = P1 + t (P2 - P1), A + t (B - A).
    Point<double, 0u> PointAt(double t) const override;
    // P2.
    Point<double, 0u> EndPoint() const override;
    // 0.
    double StartParameter() const override;
    // 1.
    double EndParameter() const override;
    // tolerance >= the distance of P1 from the segment P0-P2.
    bool IsFlat(double tolerance) const override;
    // In the frame where the chord runs from the origin along +x to (L, 0):
    // the largest of the overshoot past the end, the overshoot before the
    // start and the box's extent to either side. The arguments are not used.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // The exact box: the corners PointAt (0) and PointAt (1), in that order,
    // widened per axis by the interior extremum. The arguments are not used.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;
    // 2 (P1 - P0) + 2 t (P0 - 2 P1 + P2).
    Point<double, 0u> DerivativeAt(double t) const override;
    // P0.
    Point<double, 0u> StartPoint() const override;
    // With D = P0 - 2 P1 + P2: {-((P1 - P0) . D) / |D|^2} when that lies
    // strictly between 1e-5 and 0.99999, else nothing (also for D = 0).
    std::vector<double> SpeedExtremaParameters() const override;
    // |P1 - P0| + |P2 - P1|.
    double ControlPolygonLength() const override;

private:
    std::array<Point<double, 0u>, 3> points_;
};

// "\nBezier2(\n { x, y },\n { x, y },\n { x, y })\n" in the stream's number format.
std::ostream& operator<<(std::ostream& out, const Bezier2& curve);

} // namespace Halvorn
