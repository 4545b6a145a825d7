// Closest-point searches on any curve of the union AbsCurveVar. The search
// minimises the distance on one differentiable piece at a time (polyline
// segment, NURBS span, or the whole of a smooth curve) and, when a minimum
// lands on a piece boundary, goes on with the adjacent pieces until no new
// piece is reached. It returns the best parameters it met, starting from the
// given ones: a local minimum near the start, not necessarily the global one.
#pragma once

#include "Geometry/Interval.h"
#include "Geometry/Point.h"

#include <utility>

namespace Halvorn {

class AbsCurveVar;

// The parameter of the curve, within the range, whose point lies closest to
// the point, searched from the start parameter; the start parameter itself
// when no parameter found is strictly closer. The tolerance goes unchanged to
// MinimaPointCurve. A polyline without segments (a single point) gives the
// start parameter. Failed minimisations on a piece are passed over.
// Throws Halvorn::Error when the first piece cannot be built: an empty
// union, an ActiveNurbsSegment or SimpleLine, a start parameter whose piece
// misses the range ("ParameterSet::Trim parameters do not intersect"), a
// polyline parameter beyond its segments ("GetDifferentiable Curve type not
// implemented") or a NURBS parameter beyond its end ("Nurbs: requested
// segment not found!").
double ClosestPointCurvePoint(const AbsCurveVar& curve, const Interval& range, double start,
                              const Point<double, 0u>& point, double tolerance);

// The parameters at which the two curves come closest within their ranges,
// searched from the two start parameters, as (parameter on the second
// curve, parameter on the first) like MinimaCurveCurve; the start parameters
// when nothing strictly closer is found. A polyline without segments counts
// as its point: its parameter stays and the other curve is searched for
// the point closest to it. A pair of pieces is not searched again from
// parameters within 1e-5 of a place already searched. Throws as
// ClosestPointCurvePoint when a first piece of either curve cannot be built.
std::pair<double, double> ClosestPointsCurveCurve(const AbsCurveVar& first, const Interval& firstRange,
                                                  double firstStart, const AbsCurveVar& second,
                                                  const Interval& secondRange, double secondStart, double tolerance);

} // namespace Halvorn
