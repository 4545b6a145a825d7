// The import shapes as the recognition makes and compares them: a matching
// result turned into a basic shape, and the congruence test that finds
// contours drawn twice.
#pragma once

#include "Offset/ShapeMatching.h"
#include "Paths/Shape2D.h"
#include "Paths/ShapeErrors.h"

namespace Halvorn {

// Whether the boxes overlap on both axes, the intervals closed: boxes that
// only touch overlap.
bool BoxesOverlap(const Rect<double, 0u>& a, const Rect<double, 0u>& b);

// Whether a rectangle turned by the angle (degrees) lies along the axes:
// u = fmod(angle, 180), brought into (-179, 179], is 0 within
// |u| < (1 + |u|) * 1e-6.
bool IsAxisParallelAngle(double angle);

// The basic shape of a matching result, with confidence score / 100 and a
// copy of the matched contour as its source path:
// - a circle: centre, start point right of the centre at its height,
//   Direction::Positive;
// - an axis-parallel rectangle: a rounded rectangle of its size about the
//   centre, with the corner radius, or 0 for a radius below 1e-4; the
//   matcher measures the width along its reference side, so a reference side
//   turned by a quarter turn swaps width and height;
// - an arc: the matched sweep from the contour's start point to its end;
// - a turned rectangle and anything else: the contour as a path.
// The result holds a copy of the contour; match.path must be set.
BasicShape2dVar MakeBasicShape(const ShapeMatch& match);

// Whether two path shapes are the same outline: their boxes (fine options)
// equal with the factor tolerance, then the symmetric difference of their
// regions, each piece shrunk by 0.01 + tolerance (in whole 1/1000 mm), has
// an area A with |A| < (1 + |A|) * tolerance: with the tolerance 1e-5 a
// difference no wider than 0.02 mm vanishes. Where the paths start does not
// matter. Errors of the surface work pass.
bool IsDuplicatePath(const BasicShape2D<Path>& a, const BasicShape2D<Path>& b, double tolerance);

// Whether the two shapes are congruent: same kind, then per kind
// - circles: equal boxes, the same direction, and equal centre and start
//   point (a circle started elsewhere, or run the other way, is another);
// - arcs: equal boxes, then equal sweep, start and end;
// - rounded rectangles: equal boxes, then equal corner radii, by
//   BasicShape2D::IsSameShape with the tolerance 1e-5;
// - paths: IsDuplicatePath with the tolerance 1e-5.
// Numbers compare by ShapeValuesEqual. Throws ShapeCompareError, with
// copies of both shapes and the context text "IsDuplicate(): Error during
// shape comparison.", when the comparison of two paths fails.
bool IsDuplicate(const BasicShape2dVar& first, const BasicShape2dVar& second);

} // namespace Halvorn
