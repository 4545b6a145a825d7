// NURBS curves reduced span by span to straight pieces, Bezier pieces and arcs.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Paths/Path.h"

namespace Halvorn {

class Nurbs;

// The NURBS reduced span by span, from its start point, to straight pieces
// (spans whose control polygon is flat within the chord tolerance of the
// settings), exact Bezier pieces (the other polynomial spans of degree 2 and
// 3, without a flatness test) and arcs; each run of spans that is none of
// these stays a NURBS piece of its own, clamped. When anything was reduced
// the result goes once more through ApproximateByArcs with the same settings.
Path ReduceNurbs(const Nurbs& curve, LinearizeSettings settings);

} // namespace Halvorn
