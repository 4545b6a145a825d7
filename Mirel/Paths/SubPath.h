// The part of a curve or of a path between two parameters, run from the first
// parameter to the second: a backwards interval gives the piece backwards.
// Curves are cut at their own parameters (an angle for circles, arcs and
// elliptical arcs, 0 ... 1 for Beziers, the knot range for NURBS, 0 ... n for
// polylines), paths at path parameters (segment index plus local parameter).
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Geometry/Interval.h"
#include "Paths/Path.h"

namespace Halvorn {

// The piece of the held curve. The sub-interval is first fitted into the
// curve's parameter range (values outside it by less than the tolerance
// snap onto its ends), in place, and then handed to the overload of the
// held kind.
// Throws Halvorn::Error " SubPath: no implementation found for current
// object" for a NURBS span, a straight line and the empty union, and
// Halvorn::Error "subParameters not contained in parameters" for a value
// farther outside the range.
AbsCurveVar SubPath(const AbsCurveVar& curve, Interval& sub, double tolerance);

// The same circle (its direction kept when the interval ends at the
// circle's end parameter, inverted otherwise) for a full turn, else the arc
// of sweep t1 - t0 from the point at t0 to the point at t1.
AbsCurveVar SubPath(const Circle& circle, Interval& sub, double tolerance);
// The arc from the point at t0 to the point at t1; its sweep is the same
// fraction of the arc's sweep as t1 - t0 is of the parameter range (so
// t1 - t0 itself for an arc parameterised by angle).
Arc SubPath(const Arc& arc, Interval& sub, double tolerance);
// The same as SubPath of the arc over its own whole parameter range, as
// SubPath of a path cuts its first segment from its start: the range worked
// out once.
Arc WholeSubPath(const Arc& arc, double tolerance);
// The Bezier from the point at t0 to the point at t1 with control points
// from the derivatives there.
Bezier2 SubPath(const Bezier2& curve, Interval& sub, double tolerance);
Bezier3 SubPath(const Bezier3& curve, Interval& sub, double tolerance);
// The elliptical arc of the same ellipse from angle t0 to angle t1.
EllipticalArc SubPath(const EllipticalArc& arc, Interval& sub, double tolerance);
// SubNurbsByParameters (curve, t0, t1).
// Throws Halvorn::Error "nurbs with reversed direction" unless the curve's
// start parameter is below its end parameter.
Nurbs SubPath(const Nurbs& curve, Interval& sub, double tolerance);
// Polyline::SubPolyline between the two parameters.
Polyline SubPath(const Polyline& polyline, Interval& sub, double tolerance);

// The piece of the NURBS between the parameters a and b: for a < b the curve
// from a to b; otherwise the curve from b to a run backwards. Not to be
// confused with SubNurbs (Curves/NurbsJoining.h), which cuts at knot indices.
Nurbs SubNurbsByParameters(const Nurbs& curve, double a, double b);

// The piece of the path between the two path parameters of the interval, in
// the interval's direction. Curve pieces are cut with the tolerance; whole
// segments in between are copied. A curve that does not begin where the
// piece arrived (a circle after a gap) is joined by a straight piece, as the
// path's length counts the gap.
// Throws Halvorn::Error "Path::XY parameter outside path" for a parameter
// outside [0, N].
Path SubPath(const Path& path, const Interval& parameters, double tolerance);

} // namespace Halvorn
