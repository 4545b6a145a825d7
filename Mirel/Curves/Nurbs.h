// The rational B-spline curve: control points with weights, a knot vector
// and the degree derived from the two. With n knots U(0) ... U(n - 1) and
// degree p the parameter runs from U(p) to U(n - p - 1); knot span i is
// [U(i), U(i + 1)] for p <= i <= n - p - 2, and the spans of non-zero length,
// in ascending order, are numbered from 0. Every point, derivative and
// length is computed through the segment of one span (ActiveNurbsSegment).
//
// The constructor checks nothing; IsValid states the rules of a well-formed
// curve. Descending knot vectors are evaluated (the span search has a branch
// of its own for them) but not edited: the knot operations assume ascending
// knots. Operations on malformed data return defined values (the origin, 0,
// the zero rectangle) rather than reading outside the vectors.
#pragma once

#include "Curves/ActiveNurbsSegment.h"
#include "Curves/WeightedPoint.h"
#include "Geometry/Curve2D.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace Halvorn {

class NurbsSegmentIterator;
class Nurbs;

// Curves/NurbsJoining.h.
Nurbs SubNurbs(const Nurbs& curve, std::size_t i, std::size_t j);
Nurbs ConcatenateNurbs(const Nurbs& a, const Nurbs& b);
// Curves/NurbsCorners.h.
std::list<Nurbs> SplitAtCorners(const Nurbs& curve, double jumpTolerance, double smallDerivative);
std::list<Nurbs> SplitAtCusps(const Nurbs& curve, double derivativeTolerance, double cutTolerance);

class Nurbs : public Curve2D {
public:
    // A curve without control points, knots or degree.
    Nurbs() = default;
    // Both vectors copied; the degree is knots - points - 1, or 0 when that
    // is negative or there are no knots.
    Nurbs(std::vector<WeightedPoint> controlPoints, std::vector<double> knots);

    const std::vector<WeightedPoint>& ControlPoints() const { return controlPoints; }
    const std::vector<double>& Knots() const { return knots; }
    std::uint32_t Degree() const { return degree; }

    // The point at t, through the segment of the span that holds t: outside
    // the range the first or last piece is extrapolated. The origin without knots.
    Point<double, 0u> PointAt(double t) const override;
    // The point at the end parameter, from the last non-degenerate piece; the
    // origin without knots or without control points.
    Point<double, 0u> EndPoint() const override;
    // U(p); 0 without knots.
    double StartParameter() const override;
    // U(n - p - 1); 0 without knots.
    double EndParameter() const override;
    // Straight segments within the options' tolerance of the curve, from the
    // start point to the end point; without knots the origin twice.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // SampleNurbsWithParameters of this curve.
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // LengthWithOptions(-1).
    double Length() const override;
    // IsControlPolygonFlat of the control points.
    bool IsFlat(double tolerance) const override;
    // The limit itself when it is above the control polygon's deviation from
    // its chord; otherwise the deviation of the linearisation with the
    // request's options and method. 1 without knots.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // The length by the trapezoidal rule over each span (gaps between pieces
    // count as straight jumps). With a positive limit the lower estimate
    // chord + length so far as soon as that exceeds the limit. 0 without
    // knots; degree 0: the length of the control polygon.
    double LengthWithOptions(double limit) const override;
    // The box of the curve within the options' tolerance; the zero rectangle
    // at the origin without knots.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The box of the control points, which encloses the curve when all
    // weights are positive; the zero rectangle without knots.
    Rect<double, 0u> BoundingBox() const override;

    // The point at U(p); the origin without knots.
    Point<double, 0u> StartPoint() const;
    // (end parameter, start of the last non-degenerate span); (0, 0) without knots.
    std::pair<double, double> LastSpanRange() const;

    // The number of knots exactly equal to x; 0 when absent or x is not a number.
    std::int32_t KnotMultiplicity(double x) const;
    // True when the first and the last knot value each occur more than
    // degree times; false without knots.
    bool IsClamped() const;
    // True when every rule of a well-formed curve holds: at least 4 knots and
    // 2 control points; 1 <= degree < points; knots = points + degree + 1;
    // knots never decrease; the end values occur fewer than degree + 2
    // times; interior runs that start before (start of the final run -
    // degree - 1) are shorter than degree + 1; every weight is above 0.
    bool IsValid() const;

    // The number of spans of non-zero length; 0 without knots.
    std::int32_t SpanCount() const;
    // The number of the span holding t: the first span whose end knot is
    // above t (0 for any t below the first span's end), or the last span for t
    // exactly at the end parameter.
    // Throws Halvorn::Error "Nurbs: requested segment not found!" otherwise.
    std::int32_t SpanIndexAt(double t) const;
    // The segment of span k.
    // Throws Halvorn::Error "Nurbs: requested segment not found!" when there
    // is no span k.
    ActiveNurbsSegment SegmentAt(std::int32_t k) const;
    // Iterators over the segments of the spans 0 ... SpanCount() - 1.
    NurbsSegmentIterator SegmentsBegin() const;
    NurbsSegmentIterator SegmentsEnd() const;

    // Inserts the knot x (Boehm's insertion on the homogeneous points): one
    // knot and one control point more, the same shape. Nothing changes for x
    // above the last knot, more than 1e-10 below the first, not a number, or
    // a curve without control points.
    void InsertKnot(double x);
    // Gives both ends of the parameter range multiplicity degree + 1 and
    // drops everything outside the range: the same shape over the range,
    // the first and last control points on the curve's end points.
    void Clamp();
    // The two curves left and right of x, each of degree p; the left one ends
    // and the right one starts at the point at x. At an end of a clamped
    // curve one side has p + 1 knots and no control points. For x outside
    // the knot vector the curve itself lies on the side of the range.
    std::vector<Nurbs> Split(double x) const;
    // The curve run the other way: knots mirrored within their own bounds,
    // control points reversed. The new curve at U(0) + U(n - 1) - u is this
    // curve at u.
    Nurbs Reversed() const;

    // SubNurbs and ConcatenateNurbs (Curves/NurbsJoining.h) under the names
    // the path code uses for them.
    static Nurbs SubCurve(const Nurbs& curve, std::size_t i, std::size_t j) { return SubNurbs(curve, i, j); }
    static Nurbs Concatenate(const Nurbs& a, const Nurbs& b) { return ConcatenateNurbs(a, b); }
    // SplitAtCorners and SplitAtCusps (Curves/NurbsCorners.h) under the
    // names the offset code uses for them.
    static std::list<Nurbs> SplitAtKinks(const Nurbs& curve, double derivativeTolerance, double minimumDerivative)
    {
        return SplitAtCorners(curve, derivativeTolerance, minimumDerivative);
    }
    static std::list<Nurbs> SplitForOffset(const Nurbs& piece, double parameterTolerance, double distance)
    {
        return SplitAtCusps(piece, parameterTolerance, distance);
    }

    // The parameters where the speed has a local minimum not above the
    // tolerance: ActiveNurbsSegment::FindDerivativeMinima of every
    // non-degenerate span, in span order (a minimum on a knot shared by two
    // spans may appear twice). Defined with the corner and cusp splitting.
    std::list<double> FindDerivativeMinima(double tolerance) const;

protected:
    std::vector<WeightedPoint> controlPoints;
    std::vector<double> knots;
    std::uint32_t degree = 0;
};

// Walks the segments of a curve's non-degenerate spans. Holds the span
// number, the curve (not owned: it must outlive the iterator) and the
// segment of that span, shared between copies. Iterators compare by span number.
class NurbsSegmentIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ActiveNurbsSegment;
    using difference_type = std::ptrdiff_t;
    using pointer = const ActiveNurbsSegment*;
    using reference = const ActiveNurbsSegment&;

    // The iterator at span k; without a span k it holds no segment.
    NurbsSegmentIterator(const Nurbs& curve, std::int32_t k);

    std::int32_t SpanNumber() const { return span_; }
    // The segment; only valid while the iterator holds one.
    const ActiveNurbsSegment& operator*() const { return *segment_; }
    const ActiveNurbsSegment* operator->() const { return segment_.get(); }
    // Whether a segment is held.
    bool HasSegment() const { return segment_ != nullptr; }

    // The next span; past the last span the previous segment stays.
    NurbsSegmentIterator& operator++();

    friend bool operator==(const NurbsSegmentIterator& a, const NurbsSegmentIterator& b) { return a.span_ == b.span_; }

private:
    std::int32_t span_;
    const Nurbs* curve_;
    std::shared_ptr<const ActiveNurbsSegment> segment_;
};

// "\nNurbs: \ngrade: p\nNurbs(\n { { { x0, y0 }, w0},\n{ { x1, y1 }, w1}\n},\n {u0,u1,u2})\n"
// (every point but the last followed by "},\n", the last by "}\n"), numbers
// in the stream's format.
std::ostream& operator<<(std::ostream& out, const Nurbs& curve);

// "{ " curve ", " value " }".
std::ostream& operator<<(std::ostream& out, const std::pair<Nurbs, double>& curveAndValue);

} // namespace Halvorn
