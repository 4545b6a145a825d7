// Curves and paths mapped through an affine transformation. What a curve
// becomes depends on the map: a translation keeps every kind; a similarity
// keeps circles and circular arcs; a map without shear turns them into
// elliptical arcs; a map with shear turns every conic into a cubic NURBS
// approximation (radial error 0.01 mm, smallest part angle 0.01 rad).
// Straight pieces, Beziers, NURBS and polylines are mapped through their
// points, which is exact for an affine map.
//
// Every result follows the image, sense of travel included: a mirroring map
// reverses the orientation of circles, arcs and elliptical arcs alike.
#pragma once

#include "Paths/Path.h"

namespace Halvorn {

class AbsCurveVar;
class Transformation;

// The image of one curve as a new path that starts at the image of the
// curve's start point (a NURBS result: at the start point of the mapped
// NURBS):
//  - circle: a SeqCircle under a similarity (clockwise and counter-clockwise
//    exchanged when it mirrors), a SeqEllipse over the circle's parameter
//    range without shear (negative radii carry a mirror), else a SeqNurbs;
//  - arc: a SeqArc under a similarity (sweep negated when it mirrors; a
//    sweep of 3 pi / 2 or more, unless the map is a translation, in two arcs
//    split half a turn after the start), a SeqEllipse without shear, else a
//    SeqNurbs;
//  - elliptical arc: a SeqEllipse when the composed map has no shear, else
//    a SeqNurbs;
//  - Bezier: the Bezier of the mapped control points; NURBS: the mapped
//    NURBS; polyline and straight line: the mapped points as a straight run.
// Throws Halvorn::Failure "ElementTransformation: unknown type for
// translation!" for a NURBS span and the empty union; Halvorn::NotAvailableError
// "No Retranslation possible" for an elliptical arc under a rank-one map
// that has no elliptical form. Errors of the curves pass through.
Path ElementTransformation(const Transformation& transformation, const AbsCurveVar& curve);

// The image of a whole path: the mapped start point and, segment by segment,
// the mapped curves (straight runs merge; a mapped NURBS gets a joining line
// where its start differs from the previous end). A copy of the path when
// the linear part is the identity and the translation is below 1e-10 in both
// coordinates. The source is not changed; errors leave no result.
Path TransformPath(const Transformation& transformation, const Path& path);

// The same as TransformPath.
Path TransformPathCopy(const Transformation& transformation, const Path& path);

// The bounding box of the image of the axis-parallel rectangle (corners in
// any order): the box, with the fine options and method 2, of its mapped
// outline.
Rect<double, 0u> TransformedRectBoundingBox(const Rect<double, 0u>& rectangle, const Transformation& transformation);

} // namespace Halvorn
