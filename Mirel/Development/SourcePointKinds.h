// The kinds (var1) of the points of the chains the contour developer
// linearises, as the engine's figure preparation writes them, and the codes
// an arc centre carries in its dir.
#pragma once

#include <cstdint>

namespace Halvorn::Mirel {

namespace SourceKind {
inline constexpr std::int32_t line = 0;
inline constexpr std::int32_t quadraticControl = 1;
inline constexpr std::int32_t cubicControl = 2;
inline constexpr std::int32_t arcCentre = 3;
// The centre of an ellipse or of another curve about a centre.
inline constexpr std::int32_t ellipseCentre = 4;
inline constexpr std::int32_t curveControl = 5;
// A point of a run kept as it was recorded (chord points).
inline constexpr std::int32_t recordedRun = 6;
inline constexpr std::int32_t splineMarker = 9;
} // namespace SourceKind

namespace ArcCode {
inline constexpr std::int32_t fullCircle = 95;
inline constexpr std::int32_t fullCircleThroughPoint = -95;
inline constexpr std::int32_t spiral = -2;
} // namespace ArcCode

} // namespace Halvorn::Mirel
