// Random curves of every kind that start at a given point E, for sample
// geometry, from the draws of Paths/RandomGeometry.h (u a fraction of one
// draw, from 0 to 1). "RandomPoint (a, b)" below is the vector of that
// generator, whose coordinates have magnitudes from a to b and random signs.
#pragma once

#include "Curves/Arc.h"
#include "Curves/Bezier2.h"
#include "Curves/Bezier3.h"
#include "Curves/Circle.h"
#include "Curves/EllipticalArc.h"
#include "Curves/Nurbs.h"
#include "Geometry/Polyline.h"

namespace Halvorn {

// The arc from E to E + RandomPoint (0.01, 100) (drawn first) with the
// counter-clockwise sweep 0.01 + u 6.263185307179587 (0.01 to 2 pi - 0.01).
Arc RandomArc(const Point<double, 0u>& e);

// The circle through E around E + RandomPoint (0.8, 100); one further draw
// gives the orientation: clockwise when even, counter-clockwise when odd.
Circle RandomCircle(const Point<double, 0u>& e);

// The quadratic Bezier from E with the control point E + RandomPoint (1, 5)
// and the end point E + RandomPoint (1, 5), drawn in this order.
Bezier2 RandomBezier2(const Point<double, 0u>& e);

// The cubic Bezier from E; three RandomPoint (1, 50) vectors drawn in order
// give the first control point, the end point and the second control point
// (each E plus the vector).
Bezier3 RandomBezier3(const Point<double, 0u>& e);

// A cubic Bezier from E whose derivative vanishes at a parameter b below
// 2/3: P and Q are RandomPoint (1, 50) drawn in order, b = 0.001 + 0.998 u is
// drawn until 2b - 3b^2 >= 0.001; the first control point is E + P, the end
// point E + Q, and the second control point is the one that makes the
// derivative at b zero.
Bezier3 RandomCuspBezier3(const Point<double, 0u>& e);

// One draw: RandomCuspBezier3 (E) when it is 4 modulo 5, else RandomBezier3 (E).
Bezier3 RandomCubic(const Point<double, 0u>& e);

// An elliptical arc that starts at E: draws give the start and end angle
// (1 + u 5.283185307179586 each), the rotation (1 + u 30.41592653589793)
// and the two radii (1000 u each), in this order.
EllipticalArc RandomEllipticalArc(const Point<double, 0u>& e);

// The polyline from E with nMin + r mod (nMax - nMin + 1) further points,
// each E + RandomPoint (10, 500): every point is placed around E.
Polyline RandomPolyline(const Point<double, 0u>& e, int nMin, int nMax);

// A NURBS that starts at E, with its length.
struct RandomNurbsResult {
    Nurbs curve;
    double length = 0.0;
};

// A random NURBS, made up to 20 times until its length reaches minLength
// (the 20th attempt stands whatever its length), then moved to start at E.
// Degree 2 or 3 with all weights 1 when integral, else degree 1 to 5 with
// weights from 0.01 to 20. Clamped: the first knot firstKnot and the end knot
// each of full multiplicity, up to 8 interior steps. Not clamped: knots from
// firstKnot on, with 2 degree + 2 to 2 degree + 10 steps. Knot steps are
// 0.01 to 10 in hundredths; a step may repeat the last knot while its run is
// shorter than the degree. Control points lie in [-50, 50]^2 before the
// move. The length is Nurbs::Length (0 when the parameter range is empty).
RandomNurbsResult RandomNurbsWithLength(const Point<double, 0u>& e, bool integral, bool clamped, double firstKnot,
                                        double minLength);

// Two draws b then a: RandomNurbsWithLength (E, b odd, a odd, 0, 30), the
// curve alone.
Nurbs RandomNurbs(const Point<double, 0u>& e);

} // namespace Halvorn
