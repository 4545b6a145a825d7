// Circular and elliptical curves as NURBS, in two families:
//  - ToNurbs: exact rational quadratic NURBS. Every piece is a circular arc
//    (for an ellipse the affine image of one) of at most 1.125 quarter
//    turns, its middle control point where the end tangents meet, with the
//    weight cos(half the piece angle). The parameter runs one unit per piece.
//  - ToCubicNurbs and CubicNurbsFromArc: non-rational cubic approximations,
//    one Bezier piece per part of the sweep with the handle length
//    4/3 tan(part / 4) r, the parts made smaller until the radial error is
//    within a tolerance.
#pragma once

#include "Geometry/Point.h"

namespace Halvorn {

class Arc;
class Circle;
class EllipticalArc;
class Nurbs;

// The arc from its start point to its end point, degree 2: m pieces, m =
// ceil(2 |sweep| / pi - 0.125) (at least 1), the first m - 1 of them quarter
// turns, so 2m + 1 control points and the knots 0, 0, 0, 1, 1, ..., m - 1,
// m - 1, m, m, m. A degenerate arc (|sweep| below 1e-10 or a chord below
// 1e-8) gives the straight piece from the start to the end point: control
// points start, midpoint, end, all of weight 1, knots 0, 0, 0, 1, 1, 1.
Nurbs ToNurbs(const Arc& arc);

// The full circle from its start point in its direction, degree 2: four
// quarter turns, 9 control points (the last exactly the start point) and the
// knots 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4.
Nurbs ToNurbs(const Circle& circle);

// The elliptical arc from its start point to its end point, degree 2: the
// unit-circle arc of its parameter range, scaled to radius 10, cut into
// half turns first when it sweeps more than 3 pi / 2 (a rest below 1e-7 is
// left out) and into arcs by ToNurbs, joined front to back and mapped by the
// arc's own map and centre. An arc of no sweep gives the straight piece of
// ToNurbs (Arc). Every point lies on the ellipse, also for a zero radius or
// a shear.
Nurbs ToNurbs(const EllipticalArc& arc);

// A cubic approximation, all weights 1, of the circle arc around centre from
// startAngle to endAngle (signed: a smaller end angle runs clockwise). The
// sweep is cut into i parts, i = |sweep| / (pi / 2) rounded (halves away
// from zero) when above a quarter turn, else 1. While the radial error of
// one part, the largest | |B(t) - centre| - radius | over t = 1/7 ... 5/7,
// exceeds maxRadialError and the part angle exceeds minPartAngle, one part
// more is taken (at most 100000 parts). 3i + 1 control points; knots 0, 0,
// 0, 0, each inner part boundary three times, i, i, i, i; the last point
// lies at endAngle. Throws Halvorn::ValueError "CubicNurbsFromArc: sweep out
// of range" for a sweep that is not finite or needs more than 100000 parts.
Nurbs CubicNurbsFromArc(double startAngle, double endAngle, double radius, const Point<double, 0u>& centre,
                        double maxRadialError, double minPartAngle);

// CubicNurbsFromArc over the arc's angles around its centre. An arc that is
// flat (no higher than 1e-4 over its chord, so parameterised as a line)
// gives the straight cubic from its start to its end point: control points
// at thirds of the chord, knots 0, 0, 0, 0, 1, 1, 1, 1.
Nurbs ToCubicNurbs(const Arc& arc, double maxRadialError, double minPartAngle);

// CubicNurbsFromArc over the circle's full turn in its direction.
Nurbs ToCubicNurbs(const Circle& circle, double maxRadialError, double minPartAngle);

// CubicNurbsFromArc over the arc's parameter range on the circle of radius
// R = the larger radius around the origin, mapped by the arc's rotation,
// the scales rx / R and ry / R, its shear and its centre. The radial error
// is measured on that circle; a map without shear does not enlarge it.
Nurbs ToCubicNurbs(const EllipticalArc& arc, double maxRadialError, double minPartAngle);

} // namespace Halvorn
