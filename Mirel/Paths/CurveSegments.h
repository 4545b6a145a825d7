// The path segment that holds an untransformed curve.
#pragma once

#include "Paths/Path.h"

namespace Halvorn {

class AbsCurveVar;

// A list of exactly one segment holding the curve; the caller supplies the
// path's start point. By kind: circle -> SeqCircle (centre, point,
// direction); Bezier -> SeqBezier2/3 (the control points after the first);
// arc -> SeqArc (end point, sweep); elliptical arc -> SeqEllipse (rotation,
// angles, radii, centre; a shear of its map is not carried); NURBS ->
// SeqNurbs; polyline -> SeqPolyline of all its points, also when it has none.
// Throws Halvorn::Error " tried to convert unknown curve type" for a NURBS
// span, a straight line and the empty union.
Path::SegmentList CurveToSegments(const AbsCurveVar& curve);

} // namespace Halvorn
