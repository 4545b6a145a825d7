// The records shared by every offset operation: the tolerance pair, the
// offset types of Offset, the offset piece that single-curve offsets return,
// and the linearisation options for curves without an exact offset.
//
// Side convention of all offsets: the offset of a point p on a curve whose
// direction of travel is t is p + d (t.y, -t.x) / |t|. A positive distance
// lies to the right of travel, so a counter-clockwise contour grows with a
// positive distance and shrinks with a negative one.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Geometry/Point.h"
#include "Paths/Path.h"

#include <vector>

namespace Halvorn {

class ErrorSizeZero; // Support/Goof.h

// The accuracy of an offset.
struct OffsetTolerance {
    // mm: a path shorter than this is degenerate; connecting arcs no higher
    // than this over their chord become lines; the accuracy of the curve
    // offsets.
    double lengthTolerance;
    // Radians: a corner whose two offset ends lie within this of a half turn
    // apart is joined by a half-turn arc round the tip of the corner.
    double angleTolerance;
};

// The offset types of Offset (Offset/OffsetPath.h), passed as unsigned values.
namespace OffsetType {
// The path offset as it is; an open path gives an open result.
inline constexpr unsigned AsIs = 0;
// A closed outline around the path: right side, half circle, left side
// backwards, half circle.
inline constexpr unsigned Outline = 1;
// The path taken as a closed contour, offset and joined back at its start.
inline constexpr unsigned Contour = 2;
} // namespace OffsetType

// The offset of one source curve (or one NURBS piece of it) together with
// the source's end point: the corner towards the next source curve, around
// which consecutive pieces are joined.
struct OffsetPiece {
    Path path;
    Point<double, 0u> sourceEnd;
};

// Offset pieces in the order of their source curves.
using OffsetPieces = std::vector<OffsetPiece>;

// The text of the error raised for a curve piece of zero size.
inline constexpr const char* SizeZeroText = "Path is of size Zero!";

// The error for a degenerate curve piece: ErrorSizeZero "Path is of size
// Zero!" with an empty customer message.
ErrorSizeZero SizeZeroError();

// The linearisation options of curves that have no exact offset: chord
// tolerance half the length tolerance, 1 - cos 30 degrees as the turn of
// short chords, and the length tolerance as the short-chord limit.
constexpr LinearizeOptions OffsetLinearizeOptions(double lengthTolerance)
{
    return {lengthTolerance / 2.0, 0.003, 0.002, 0.1339745962155614, lengthTolerance, 1e-5, 10, 0.4};
}

// The linearizer choice that goes with OffsetLinearizeOptions.
inline constexpr LinearizeMethod OffsetLinearizeMethod = 2;

} // namespace Halvorn
