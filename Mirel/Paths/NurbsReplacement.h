// Paths with their NURBS segments replaced by straight pieces, arcs and Bezier
// pieces.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Paths/Path.h"

namespace Halvorn {

// The path with every NURBS segment replaced by what NurbsToPath makes of it
// (a NURBS without a span contributes nothing); every other segment is
// copied, straight runs merged into a trailing straight run. Where a NURBS
// does not begin at the previous end (more than 1e-7 in x or y), a straight
// piece leads to its start, as the path's length counts that jump.
Path ReplaceNurbs(const Path& path, const LinearizeOptions& options, LinearizeMethod linearizerChoice);

} // namespace Halvorn
