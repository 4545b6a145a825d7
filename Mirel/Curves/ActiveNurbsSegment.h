// The rational polynomial piece of a NURBS curve on one knot span. All
// evaluation of NURBS curves goes through it: a curve asked for a point, a
// derivative or a length builds the segment of the span that holds the
// parameter and evaluates that. The segment is itself a smooth curve whose
// parameter range is its knot span; evaluated outside it, it extrapolates
// its polynomial piece.
//
// The segment copies the p + 1 active control points and the 2p + 2 local
// knots of its span; nothing is shared with the curve afterwards. A segment
// of a curve without knots (or of a curve too short for any span) is empty:
// every point it gives is the origin and every derivative the zero vector.
#pragma once

#include "Curves/WeightedPoint.h"
#include "Geometry/Curve2D.h"

#include <cstdint>
#include <list>
#include <vector>

namespace Halvorn {

class Nurbs;

class ActiveNurbsSegment : public SmoothCurve {
public:
    // The segment of the span that holds t. With ascending knots the search
    // uses max(t, start parameter) and never passes the end parameter: a
    // parameter below the range gets the first span, one at or beyond the
    // end the last non-degenerate span, one at an interior knot the span
    // that starts there. Descending knots are searched from their own ends.
    ActiveNurbsSegment(double t, const Nurbs& curve);

    std::int32_t Degree() const { return degree; }
    // The active control points P(i - p) ... P(i) of span i.
    const std::vector<WeightedPoint>& ControlPoints() const { return controlPoints; }
    // The local knots u(i - p) ... u(i + p + 1).
    const std::vector<double>& Knots() const { return knots; }
    // i - p: the curve's index of the first active control point.
    std::uint32_t FirstIndex() const { return firstIndex; }
    // True for the segment of a curve without a usable span.
    bool IsEmpty() const { return knots.empty(); }

    // The p + 1 basis values at t; empty for an empty segment.
    std::vector<double> BasisFunctions(double t) const;

    // The rational point at t; the origin for an empty segment.
    Point<double, 0u> PointAt(double t) const override;
    // The point at the end of the span; the origin for an empty segment.
    Point<double, 0u> EndPoint() const override;
    // The span's first knot, knots[p]; 0 for an empty segment.
    double StartParameter() const override;
    // The span's last knot, knots[p + 1]; 0 for an empty segment.
    double EndParameter() const override;
    // The linearisation of the span with the fine option set and method 2,
    // whatever options and method are passed.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The samples of the span as a NURBS curve of its own (Nurbs::LinearizeWithParameters).
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // The length of the span (Nurbs::LengthWithOptions without limit).
    double Length() const override;
    // True when the active control polygon stays within the tolerance of its chord.
    bool IsFlat(double tolerance) const override;
    // Nurbs::ChordDeviation of the span as a curve of its own.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // Nurbs::LengthWithOptions of the span as a curve of its own.
    double LengthWithOptions(double limit) const override;
    // Nurbs::BoundingBoxWithOptions of the span as a curve of its own.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The length of the first derivative, taken from PointAndDerivativeAt.
    double SpeedAt(double t) const override;
    // The first derivative, taken from PointAndDerivativeAt.
    Point<double, 0u> DerivativeAt(double t) const override;
    // The point and the first derivative; two zero points for an empty segment.
    std::pair<Point<double, 0u>, Point<double, 0u>> PointAndDerivativeAt(double t) const override;

    // The second derivative; the zero vector for an empty segment.
    Point<double, 0u> SecondDerivativeAt(double t) const;
    // The signed curvature (x'y'' - y'x'') / |C'|^3, counter-clockwise
    // positive; the largest double where |C'|^3 <= 1e-12 (a cusp).
    double Curvature(double t) const;
    // The largest and the smallest weight of the active control points; 0
    // for an empty segment.
    double MaxWeight() const;
    double MinWeight() const;
    // The sum of the distances between consecutive active control points; 0
    // for an empty segment.
    double ControlPolygonLength() const;

    // The parameters inside the span where the speed has a local minimum
    // not above the tolerance: the local minima of 3(p + 1) evenly spread
    // samples (the span ends included), each refined by bounded BFGS on the
    // squared speed (NurbsMinDerivFunc); failed refinements are dropped, as
    // are minima whose speed exceeds the tolerance and repeats within 1e-10
    // of the previous one. Empty for an empty segment.
    std::list<double> FindDerivativeMinima(double tolerance) const;

protected:
    // The rational point from the p + 1 basis values at its parameter, as
    // Detail::NurbsBasisInto gives them for the segment's knots and degree:
    // what PointAt gives there.
    Point<double, 0u> PointFromBasis(const double* basis) const;

private:
    // The span as a NURBS curve of its own: its parameter range is exactly the span.
    Nurbs AsCurve() const;

    std::int32_t degree = 0;
    std::vector<WeightedPoint> controlPoints;
    std::vector<double> knots;
    std::uint32_t firstIndex = 0;
};

} // namespace Halvorn
