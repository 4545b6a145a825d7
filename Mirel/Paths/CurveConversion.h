// Conversion of curves into lines and arcs, for the consumers of paths that
// cannot take every segment kind: drawing writers and the shape matching want
// paths without NURBS, the milling side (edge machining, pockets, the surfaces
// before an offset) wants lines and arcs wherever the geometry allows it.
//
// A NURBS is converted knot span by knot span (spans of zero length are
// skipped; a jump of more than 1e-7 between two spans is bridged by a straight
// piece). Arcs are never fitted approximately: a span becomes an arc only when
// it is a circular arc within 1e-7 mm. Every other span is kept exactly (as a
// Bezier piece or a NURBS piece) or replaced by straight pieces within the
// chord tolerance (the first value of the options).
//
// Every conversion returns a new path; the input is not changed.
#pragma once

#include "Curves/LinearizeOptions.h"
#include "Curves/Rect.h"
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

// The box of the path that NurbsToPath builds with these options and choice,
// its curved pieces bounded with the fine set and method 2: it lies within
// the chord tolerance of the curve's own box.
Rect<double, 0u> NurbsBoundingBox(const Nurbs& curve, const LinearizeOptions& options,
                                  LinearizeMethod linearizerChoice);

// The NURBS reduced span by span, from its start point, to straight pieces
// (spans whose control polygon is flat within the chord tolerance of the
// settings), exact Bezier pieces (the other polynomial spans of degree 2 and
// 3, without a flatness test) and arcs; each run of spans that is none of
// these stays a NURBS piece of its own, clamped. When anything was reduced
// the result goes once more through ApproximateByArcs with the same settings.
Path ReduceNurbs(const Nurbs& curve, LinearizeSettings settings);

// The path with every NURBS segment replaced by what NurbsToPath makes of it
// (a NURBS without a span contributes nothing); every other segment is
// copied, straight runs merged into a trailing straight run. Where a NURBS
// does not begin at the previous end (more than 1e-7 in x or y), a straight
// piece leads to its start, as the path's length counts that jump.
Path ReplaceNurbs(const Path& path, const LinearizeOptions& options, LinearizeMethod linearizerChoice);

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
