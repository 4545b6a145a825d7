// Offsetting a whole path: every segment becomes one concrete curve, each
// curve is offset on its own (Offset/OffsetCurve.h) and the offset pieces
// are joined at the corners of the source. Loops that the joins leave at
// concave corners stay in the result; removing them is the loop
// detection's job.
#pragma once

#include "Offset/OffsetPathByDistance.h"
#include "Offset/OffsetTypes.h"
#include "Paths/Path.h"

namespace Halvorn {

// The tolerance of OffsetPathByDistance.
inline constexpr OffsetTolerance PathByDistanceTolerance{0.001, 0.01};

// The path offset by d according to the type (OffsetType):
//   AsIs     OffsetPathCore of the path; open stays open;
//   Outline  a closed counter-clockwise outline: the offset at +|d|, a half
//            circle round the path's end, the offset at -|d| backwards, a
//            half circle back round the start;
//   Contour  the path as a closed contour: when its end lies more than 1e-8
//            from its start, a closing line is appended to the caller's
//            path itself; then offset and joined back round the start point
//            (ends closer than 1e-9 are not joined: the offset then starts
//            where it ends).
// A path shorter than the length tolerance gives, for Outline and Contour,
// the circle of radius |d| about its start point, starting at start + (0, d)
// (clockwise for Contour with d < 0).
// Throws Halvorn::ValueError "can not offset empty path" for a path without
// segments, Halvorn::ValueError "can not offset degenerated path" for a
// shorter path of any other type, and Halvorn::Error "Unknown offset type in
// Halvorn::Offset(.)" for an unknown type.
Path Offset(Path& path, double d, unsigned type, const OffsetTolerance& tolerance);

// The open offset of the path: the pieces of its segments joined by
// JoinAtCorner round each source corner. A segment whose offset is
// degenerate (ErrorSizeZero) is left out. An empty path at the path's start
// point when no piece is left.
Path OffsetPathCore(Path path, double d, const OffsetTolerance& tolerance);

} // namespace Halvorn
