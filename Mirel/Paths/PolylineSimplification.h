// Thinning out the points of a polyline, within a chord tolerance or by the
// change of direction, for the conversions of curves into lines and arcs, the
// clipping results and the 3D model.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Geometry/Polyline.h"

#include <vector>

namespace Halvorn {

// The points of the polyline that are kept, the start point first and the
// last point last (unless it lies within 1e-10 of the last point kept).
// Leading points within 1e-10 of the start point are dropped; a polyline
// whose points all lie there gives the start point alone. Of the option set
// it reads tolerance (tol), maxTurn, maxTurnShort and shortChord.
//
// A point cur between the last kept point L and its successor next is
// dropped when it lies exactly on the chord L-next, and otherwise
// - modes 0 and 2: when cur and every point dropped since L lie within tol of
//   the chord L-next (projecting within it); a tol below 1e-15 drops nothing
//   this way;
// - other modes: when the direction next - cur differs from the direction of
//   the segment that ended at L by less than maxTurn (as 1 - cos), or by less
//   than maxTurnShort while cur lies closer than shortChord to L.
// A point that these rules keep is still dropped when the segment before or
// after it is shorter than tol / 2, unless such a drop has just left a gap
// L-next longer than tol.
std::vector<Point<double, 0u>> SimplifyPolyline(const Polyline& polyline, const LinearizeOptions& options, int mode);

} // namespace Halvorn
