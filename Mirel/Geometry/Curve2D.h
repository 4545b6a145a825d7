// The common interface of every 2D curve, and its extension for curves with
// a derivative. Callers in the path code, the offsetting, the clipping, the
// drawing output and the imports work only through these interfaces.
//
// The virtual operations are declared in the library's fixed slot order;
// keep it when adding to a class.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"

#include <utility>
#include <vector>

namespace Halvorn {

class Polyline; // Paths/Polyline.h: include it to call Linearize.

// Samples of a linearisation, from the first parameter to the last.
using CurveSamples = std::vector<CurveSample>;

// A curve is an immutable value: every operation is const and may be called
// from any thread.
class Curve2D {
public:
    // The point at parameter t.
    virtual Point<double, 0u> PointAt(double t) const = 0;

    virtual ~Curve2D() = default;

    // The last point of the curve.
    virtual Point<double, 0u> EndPoint() const = 0;

    // The first and the last parameter.
    virtual double StartParameter() const = 0;
    virtual double EndParameter() const = 0;

    // An approximation by straight segments that starts at the curve's start point.
    virtual Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const = 0;

    // Samples of the whole curve, first to last, each with its parameter
    // mapped linearly from the curve's range onto the given range.
    virtual CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const = 0;

    // The length in mm.
    virtual double Length() const = 0;

    // A quick test whether the curve stays within the tolerance of its chord.
    virtual bool IsFlat(double tolerance) const = 0;

    // True when tolerance >= ChordDeviation(tolerance, request, stop early).
    virtual bool IsFlatWithOptions(double tolerance, LinearizeRequest request) const;

    // The largest distance of the curve from its chord; with stopEarly an
    // implementation may return as soon as the value exceeds the tolerance.
    virtual double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const = 0;

    // The length; with a positive limit a curve whose length is costly may
    // instead return a cheaper lower estimate once that exceeds the limit.
    virtual double LengthWithOptions(double limit) const = 0;

    // LengthWithOptions under the name the path and offset code use for it.
    double LengthUpTo(double limit) const { return LengthWithOptions(limit); }

    // The axis-aligned bounding rectangle.
    virtual Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const = 0;

    // BoundingBoxWithOptions with the standard set and method 2.
    virtual Rect<double, 0u> BoundingBox() const;

protected:
    Curve2D() = default;
    Curve2D(const Curve2D&) = default;
    Curve2D& operator=(const Curve2D&) = default;
};

// A curve with a first derivative with respect to its own parameter.
class SmoothCurve : public Curve2D {
public:
    // The length of the first derivative at t.
    virtual double SpeedAt(double t) const;

    // SpeedAt under the name the path code uses for it.
    double Speed(double t) const { return SpeedAt(t); }

    // The first derivative at t.
    virtual Point<double, 0u> DerivativeAt(double t) const = 0;

    // PointAt(t) and DerivativeAt(t).
    virtual std::pair<Point<double, 0u>, Point<double, 0u>> PointAndDerivativeAt(double t) const;

protected:
    SmoothCurve() = default;
    SmoothCurve(const SmoothCurve&) = default;
    SmoothCurve& operator=(const SmoothCurve&) = default;
};

} // namespace Halvorn
