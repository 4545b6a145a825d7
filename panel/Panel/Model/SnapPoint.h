// The places of an element that the mouse snaps to, kept by the element in
// micrometres relative to its reference point (its turn already applied).
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn::PWCore {

// What a snap point is; also its priority: of two candidates at the same
// distance the lower kind wins.
namespace SnapKind {
inline constexpr std::int32_t ReferencePoint = 1;
inline constexpr std::int32_t Right = 2;  // a round contour at angle 0
inline constexpr std::int32_t Top = 3;    // at pi/2
inline constexpr std::int32_t Left = 4;   // at pi
inline constexpr std::int32_t Bottom = 5; // at -pi/2
inline constexpr std::int32_t ArcMiddle = 6;
inline constexpr std::int32_t SideMiddle = 7; // the middle of a side of the box
inline constexpr std::int32_t Vertex = 8;     // vertices, arc ends, box corners
} // namespace SnapKind

// The side a snap point is offered on: 1 top, 2 right (also points of no
// particular side), 3 bottom, 4 left.
namespace SnapSide {
inline constexpr std::int32_t Top = 1;
inline constexpr std::int32_t Right = 2;
inline constexpr std::int32_t Bottom = 3;
inline constexpr std::int32_t Left = 4;
} // namespace SnapSide

struct SnapPoint {
    std::int32_t kind = 0;
    Halvorn::Point<long, 3u> offset;
    std::int32_t side = SnapSide::Right;

    friend bool operator==(const SnapPoint&, const SnapPoint&) = default;
};

} // namespace Halvorn::PWCore
