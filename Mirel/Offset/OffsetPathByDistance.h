// Offsetting a whole path for a tool path, every gap between the offset
// pieces rounded by an arc round the source corner.
#pragma once

#include "Paths/Path.h"

namespace Halvorn {

// The offset with the fixed tolerance {0.001, 0.01} for tool paths: every
// gap above 0.001 between consecutive pieces gets an arc round the source
// corner, concave corners included (there it turns the short way back), and
// an end that does not meet the start is closed by such an arc too. A
// half-turn corner (a cusp of the source) is rounded round its tip: counter-
// clockwise for d >= 0, clockwise for d < 0. An empty path at the origin for
// a path without segments, an empty path at the path's start point when no
// piece is left. Errors of the curve offsets, ErrorSizeZero included, pass.
Path OffsetPathByDistance(const Path& path, double d);

} // namespace Halvorn
