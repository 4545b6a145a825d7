// The flatness test, the parameterised sampling and the box of the control
// points that NURBS curves and their segments share.
#pragma once

#include "Curves/WeightedPoint.h"
#include "Geometry/Curve2D.h"

#include <span>

namespace Halvorn {

class Nurbs;

// True when the polygon of the points (weights dropped) stays closer than
// the tolerance to the segment from its first to its last point; true for
// fewer than three points.
bool IsControlPolygonFlat(std::span<const WeightedPoint> points, double tolerance);

// Samples of the curve span by span, from the start point: a span whose
// control polygon is flat within min(tolerance, tolerance^2) gives its end
// point, any other span the samples of the adaptive sampler (projection-based
// for method 0, derivation-based otherwise); a gap of more than 1e-7 before a
// span adds the span's start. Parameters are mapped linearly from the
// curve's range onto the range's interval (or kept when whole is set).
CurveSamples SampleNurbsWithParameters(const Nurbs& curve, const ParameterRange& range, LinearizeRequest request);

// The box of the control points (weights dropped); the zero rectangle
// without knots or control points.
Rect<double, 0u> ControlPolygonBoundingBox(const Nurbs& curve);

} // namespace Halvorn
