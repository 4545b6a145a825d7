// Whether the discretised boundary loops of a face come near each other or
// themselves anywhere, found through one grid of all their segments, so
// that a face of thousands of holes is checked in time linear in its
// segments.
#pragma once

#include <gp_Pnt2d.hxx>

#include <vector>

namespace Halvorn::PWCore {

// The closed polygons of a face's boundaries, each one's last point joined
// to its first.
using BoundaryLoops = std::vector<std::vector<gp_Pnt2d>>;

// True when two segments of the loops come within tolerance of each other,
// other than consecutive segments of one loop at the point they share (which
// still count when one of them folds back onto the other), or when a loop has
// fewer than three points; false when every loop keeps its distance from every
// other and from itself.
bool LoopsComeNear(const BoundaryLoops& loops, double tolerance);

} // namespace Halvorn::PWCore
