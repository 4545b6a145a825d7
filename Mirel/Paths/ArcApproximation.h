// Paths reduced to lines and arcs wherever the geometry allows.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Paths/Path.h"

namespace Halvorn {

// The path reduced to lines and arcs wherever the geometry allows, with
// K = half the chord tolerance of the settings: every segment whose chord
// deviation is at most K (fine set, method 2) becomes a straight piece,
// every other NURBS is reduced by ReduceNurbs with the tolerance K (a NURBS
// without a span contributes nothing; one that begins more than 1e-7 in x or
// y from the previous end is reached by a straight piece), all other
// segments are kept; then every run of straight pieces is simplified within
// K. When every segment collapses, one straight piece leads to the input's
// end point. An empty path stays empty.
Path ApproximateByArcs(const Path& path, LinearizeSettings settings);

} // namespace Halvorn
