// A plain chain of straight segments: a start point followed by further
// points. It is itself a curve, parameterised from 0 (the start point) to n
// (the last of its n further points); parameter k is point k and values in
// between interpolate along the segment. Closedness is not stored: a closed
// polyline ends at its start point.
#pragma once

#include "Curves/Curve2D.h"

#include <vector>

namespace Halvorn {

class Polyline : public Curve2D {
public:
    // A polyline of the start point alone.
    Polyline() = default;
    Polyline(const Point<double, 0u>& start, std::vector<Point<double, 0u>> points);

    // The first point (point 0).
    const Point<double, 0u>& Start() const { return start_; }
    // The further points, point 1 first; may be empty.
    const std::vector<Point<double, 0u>>& Points() const { return points_; }

    // Point k at an integer k, linear in between; before 0 it extrapolates
    // along the first segment, beyond n along the last. The start point when
    // there are no further points.
    Point<double, 0u> PointAt(double t) const override;
    // The last point; the start point when there are no further points.
    Point<double, 0u> EndPoint() const override;
    // 0.
    double StartParameter() const override;
    // n, the number of further points.
    double EndParameter() const override;
    // A copy of the polyline; options and method are ignored.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // All n + 1 points, labelled evenly from the range's first to its last
    // value; the polyline is not cut to the range.
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // The sum of the segment lengths: LengthWithOptions(-1).
    double Length() const override;
    // True when ChordDeviation (tolerance, fine set with that tolerance and
    // shortChord at most the tolerance, stop early) is below the tolerance.
    bool IsFlat(double tolerance) const override;
    // The largest distance of the points from the segment start-end, also
    // counting how far the chain runs back along the chord; 0 with fewer than
    // three points in all. With stopEarly it returns the running value as
    // soon as it exceeds the tolerance. The request is not used.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // The sum of the segment lengths; with a positive limit the running sum as
    // soon as it exceeds the limit.
    double LengthWithOptions(double limit) const override;
    // The rectangle spanning all points. The first corner starts at the start
    // point, the second at point 1; the corners are not reordered.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;

    friend bool operator==(const Polyline& a, const Polyline& b)
    {
        return a.start_ == b.start_ && a.points_ == b.points_;
    }

private:
    Point<double, 0u> start_;
    std::vector<Point<double, 0u>> points_;
};

} // namespace Halvorn
