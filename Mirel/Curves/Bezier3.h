// The cubic Bezier curve of the control points P0 (start), P1, P2 and P3
// (end), parameterised from 0 to 1. Any control points are accepted,
// coincident ones included; values of t outside [0, 1] evaluate the
// polynomial there.
#pragma once

#include "Curves/Bezier.h"

#include <array>
#include <iosfwd>

namespace Halvorn {

class Bezier3 : public Bezier {
public:
    // The zeros of the derivative, per axis; unsorted and unfiltered.
    struct AxisExtrema {
        std::vector<double> y;
        std::vector<double> x;
    };

    Bezier3(const Point<double, 0u>& p0, const Point<double, 0u>& p1, const Point<double, 0u>& p2,
            const Point<double, 0u>& p3);

    // P0, P1, P2, P3.
    const std::array<Point<double, 0u>, 4>& ControlPoints() const { return points_; }

    // Per coordinate the derivative divided by 3 is A t^2 + B t + C with
    // A = 3 (P1 - P2) + P3 - P0, B = 2 (P2 - 2 P1 + P0), C = P1 - P0: the roots
    // of SolveMonicQuadratic (B / A, C / A) when |A| > 1e-10, else -C / B when
    // |B| > 1e-10, else none.
    AxisExtrema AxisExtremaParameters() const;

    // De Casteljau evaluation in three levels of linear interpolation.
    Point<double, 0u> PointAt(double t) const override;
    // P3.
    Point<double, 0u> EndPoint() const override;
    // 0.
    double StartParameter() const override;
    // 1.
    double EndParameter() const override;
    // Flat when both end handles are within the tolerance; not flat when P1
    // or P2 lies farther than the tolerance from the segment P0-P3; else flat
    // unless they project onto the chord in reverse order and lie farther
    // than the tolerance apart.
    bool IsFlat(double tolerance) const override;
    // In the frame where the chord runs from the origin along +x to (L, 0):
    // the larger of the overshoot along the chord (past the end or before the
    // start) and the box's full height, and at least the length of a stretch
    // where the curve runs back along the chord. The arguments are not used.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // The exact box: the corners PointAt (0) and PointAt (1), in that order,
    // widened per axis by the interior extrema. The arguments are not used.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;
    // With c = P1 - P0, d = P2 - P0, e = P3 - P0:
    // ((3 (c - d) + e) 3 t + 6 (d - 2 c)) t + 3 c.
    Point<double, 0u> DerivativeAt(double t) const override;
    // P0.
    Point<double, 0u> StartPoint() const override;
    // The parameters where the derivative is perpendicular to the second
    // derivative, from a cubic in t; roots outside [0.001, 0.999] (and roots
    // that are not numbers) are dropped, the rest sorted ascending.
    std::vector<double> SpeedExtremaParameters() const override;
    // |P1 - P0| + |P2 - P1| + |P3 - P2|.
    double ControlPolygonLength() const override;

private:
    std::array<Point<double, 0u>, 4> points_;
};

// "\nBezier3(\n { x, y },\n ... { x, y })\n" with the four control points in
// the stream's number format.
std::ostream& operator<<(std::ostream& out, const Bezier3& curve);

} // namespace Halvorn
