// NURBS curves as paths of straight pieces, arcs and Bezier pieces.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Paths/Path.h"

namespace Halvorn {

class Nurbs;

// The NURBS as a path from its start point that stays within the chord
// tolerance of the curve. Each span of degree at most 3 whose weights lie
// within 1e-10 of 1 (any weights for degree 0 and 1) is taken exactly: a
// cubic or quadratic Bezier piece, or a straight piece where that Bezier is
// flat within the tolerance (degree 0 adds nothing of its own: the next
// span's bridge reaches its point). Any other span becomes a straight piece
// when its control polygon is flat within the tolerance, else an arc when it
// is one, else the points of the sampler that linearizerChoice selects (0
// projection-based, any other value derivation-based) run with the options.
// Straight pieces merge into a trailing straight run. A curve without a span
// gives its start point alone.
Path NurbsToPath(const Nurbs& curve, const LinearizeOptions& options, LinearizeMethod linearizerChoice);

} // namespace Halvorn
