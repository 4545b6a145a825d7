// NURBS curves converted span by span into straight pieces, arcs and Bezier
// pieces: the route by which a NURBS is linearised and bounded, and from
// which the paths build their NURBS conversions.
//
// Each span of degree at most 3 whose weights lie within 1e-10 of 1 (any
// weights for degree 0 and 1) is taken exactly: a cubic or quadratic Bezier
// piece, or a straight piece where that Bezier is flat within the chord
// tolerance (degree 0 adds nothing of its own: the next span's bridge reaches
// its point). Any other span becomes a straight piece when its control
// polygon is flat within the tolerance, else an arc when it is one within
// 1e-7 mm, else the points of the sampler that linearizerChoice selects (0
// projection-based, any other value derivation-based) run with the options,
// each chord checked against the curve. A jump of more than 1e-7 mm between
// two spans is bridged by a straight piece.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Geometry/LinearizeOptions.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"

#include <vector>

namespace Halvorn {

class Nurbs;

// Receives the pieces of a converted NURBS in curve order; each piece begins
// where the pieces before it end.
class NurbsPieceSink {
public:
    virtual ~NurbsPieceSink() = default;

    // Where the pieces received so far end; the curve's start point before
    // the first piece.
    virtual Point<double, 0u> EndPoint() const = 0;
    // A straight piece to p.
    virtual void LineTo(const Point<double, 0u>& p) = 0;
    // Straight pieces through the points, in order; nothing for no points.
    virtual void PointsTo(const std::vector<Point<double, 0u>>& points) = 0;
    // A quadratic Bezier piece with its control point and end.
    virtual void Bezier2To(const Point<double, 0u>& control, const Point<double, 0u>& end) = 0;
    // A cubic Bezier piece with its two control points and end.
    virtual void Bezier3To(const Point<double, 0u>& control1, const Point<double, 0u>& control2,
                           const Point<double, 0u>& end) = 0;
    // A circular arc to end with the signed sweep (radians, counter-clockwise
    // positive).
    virtual void ArcTo(const Point<double, 0u>& end, double sweep) = 0;
};

// Hands the pieces of the curve, as described above, to the sink. A curve
// without a span gives nothing.
void ConvertNurbsSpans(const Nurbs& curve, const LinearizeOptions& options, LinearizeMethod linearizerChoice,
                       NurbsPieceSink& sink);

// The pieces of the curve as curves, each beginning where the curve before
// it ends (the first at the curve's start point); every run of straight
// pieces is one polyline. Empty for a curve without a span.
CurveList NurbsToCurves(const Nurbs& curve, const LinearizeOptions& options, LinearizeMethod linearizerChoice);

// The box of the curve's pieces with these options and choice, their curved
// pieces bounded with the fine set and method 2: it lies within the chord
// tolerance of the curve's own box. The start point alone for a curve
// without a span.
Rect<double, 0u> NurbsBoundingBox(const Nurbs& curve, const LinearizeOptions& options,
                                  LinearizeMethod linearizerChoice);

} // namespace Halvorn
