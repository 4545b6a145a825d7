// Cutting a NURBS curve into pieces at its corners (interior knots where the
// first derivative jumps or nearly vanishes) and at its cusps (parameters
// inside a span where the first derivative vanishes and the curve turns
// back), so that each piece can be offset on its own. The curve offsetting
// calls SplitAtCorners(curve, 1e-6, 1e-6) and then SplitAtCusps on each
// piece. All results are new curves; the input is not changed.
#pragma once

#include "Curves/Nurbs.h"

#include <list>
#include <utility>

namespace Halvorn {

class ActiveNurbsSegment;

// Parameters (left, right) around the cusp parameter t of the segment whose
// derivatives point in opposite directions: the neighbourhood t -+ step is
// widened by step on each side whose derivative is shorter than the one at
// t, for at most maxIterations passes until the derivatives at the ends
// oppose each other (one pass with maxIterations 0; the ends are kept within
// the segment's span before each pass). With maxIterations >= 1 both ends
// are then halved towards t as long as the tangents at the ends stay
// opposed.
std::pair<double, double> CuspNeighbourhood(const ActiveNurbsSegment& segment, double t, double step,
                                            unsigned maxIterations);

// The first curve whose parameter range holds t (ends included); the end of
// the list when there is none.
std::list<Nurbs>::iterator FindPieceContaining(std::list<Nurbs>& pieces, double t);

// The curve with a tiny piece cut out around each cusp parameter strictly
// inside a span, the two sides clamped and ending exactly at the cusp
// point. Parameters outside every piece, on a knot, with a neighbourhood
// outside the span or reaching a piece's end are skipped. Throws
// Halvorn::NotAvailableError "nurbs could not be splitted" when the cut-out
// piece would reach farther than the tolerance from the cusp point.
std::list<Nurbs> CutOutCusps(const Nurbs& curve, const std::list<double>& cusps, double tolerance);

// CutOutCusps at the curve's derivative minima not above derivativeTolerance,
// with cutTolerance.
std::list<Nurbs> SplitAtCusps(const Nurbs& curve, double derivativeTolerance, double cutTolerance);

// The curve split at every interior knot where a new non-degenerate span
// starts and the derivative jumps: unless the derivatives on both sides
// have a coordinate of magnitude at least smallDerivative and differ by at
// most jumpTolerance. One copy of the curve when there is no such knot (or
// no knots at all).
std::list<Nurbs> SplitAtCorners(const Nurbs& curve, double jumpTolerance, double smallDerivative);

} // namespace Halvorn
