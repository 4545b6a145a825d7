// The control data of a spline pen part: a rational NURBS in integer
// micrometres with weights and knots as fractions. Pen parts share one
// record between their copies (Paths/PenPart.h).
#pragma once

#include "Geometry/Point.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Halvorn {

class Nurbs;

// A weighted control point: weight = weightNumerator / weightDenominator.
struct PenSplineControl {
    std::int32_t weightNumerator = 1;
    std::int32_t weightDenominator = 1;
    Point<long, 3u> point;
};

// A knot value: numerator / denominator.
struct PenSplineKnot {
    std::int32_t numerator = 0;
    std::int32_t denominator = 1;
};

struct PenSplineData {
    std::vector<PenSplineControl> controls;
    std::vector<PenSplineKnot> knots;
    // Degree + 1 as FromNurbs sets it; not read by ToNurbs, where the degree
    // follows from the counts of knots and control points.
    std::int32_t order = 0;

    // The NURBS in millimetres: control points divided by 1000, weights and
    // knots as the quotients of their fractions.
    Nurbs ToNurbs() const;

    // A new record of the NURBS: control point coordinates times 1000 rounded
    // half away from zero, knots and weights as (value times 1000 truncated
    // toward zero) / 1000, order = degree + 1; not yet attached to any part.
    // Throws Halvorn::ValueError "PenSplineData: value outside the 32-bit
    // range" for a coordinate, knot or weight that gives no 32-bit integer
    // (or is not finite), and "PenSplineData: weight would become 0" for a
    // weight below 0.001 in magnitude, which no spline may have.
    static std::shared_ptr<PenSplineData> FromNurbs(const Nurbs& curve);
};

} // namespace Halvorn
