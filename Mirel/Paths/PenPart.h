// One drawing command of a pen drawing in integer micrometres: a straight
// line, a circular arc by radius or around a centre, a quadratic or cubic
// Bezier, or a spline. The command starts where the previous part ends (the
// stroke's start for the first part) and ends at point.
//
// Types and their parameters (only the first ParameterCount are meaningful,
// the others are zero):
//   1  straight line                     no parameters
//   10 arc of radius p0 (the shorter     p0 > 0 counter-clockwise,
//      arc of radius |p0|)               p0 <= 0 clockwise
//   11 arc around the centre (p0, p1)    p2 > 0 counter-clockwise,
//                                        p2 <= 0 clockwise; p3 carried along
//   20 quadratic Bezier                  (p0, p1) control point
//   21 cubic Bezier                      (p0, p1), (p2, p3) control points
//   30 spline                            the curve is data
#pragma once

#include "Geometry/Point.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Halvorn {

struct PenSplineData;

// The type numbers.
inline constexpr std::int32_t PenLine = 1;
inline constexpr std::int32_t PenArcRadius = 10;
inline constexpr std::int32_t PenArcCentre = 11;
inline constexpr std::int32_t PenBezier2 = 20;
inline constexpr std::int32_t PenBezier3 = 21;
inline constexpr std::int32_t PenSpline = 30;

struct PenPart {
    std::int32_t type = 0;
    Point<long, 3u> point;
    std::array<std::int32_t, 4> params{};
    // The spline of a type-30 part, shared between copies. The count is
    // thread-safe, so copies may live on different threads; the data itself
    // is changed only after Detach.
    std::shared_ptr<PenSplineData> data;

    PenPart() = default;
    // The parameters beyond the type's count are stored as zero.
    PenPart(std::int32_t partType, const Point<long, 3u>& endPoint, const std::array<std::int32_t, 4>& parameters = {});
    // Copies type and point, the meaningful parameters (the rest zero) and
    // shares the spline data.
    PenPart(const PenPart& other);
    PenPart(PenPart&& other) noexcept;
    PenPart& operator=(const PenPart& other);
    PenPart& operator=(PenPart&& other) noexcept;
    ~PenPart() = default;

    // Shares the spline data with this part.
    void AttachData(std::shared_ptr<PenSplineData> spline);
    // Gives the part a private copy of its spline data when the data is
    // shared; otherwise nothing changes. Call it before changing data.
    void Detach();
    // How many holders share the spline data (0 without data).
    long DataShareCount() const { return data.use_count(); }

    // The number of parameters of a type: 0 for 1 and 30, 1 for 10, 4 for 11
    // and 21, 2 for 20; -1 for every other type.
    static std::int32_t ParameterCount(std::int32_t partType);
};

} // namespace Halvorn
