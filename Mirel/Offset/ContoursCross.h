// Whether the outlines of two closed contours meet: whether an edge of the
// first contour's linearisation crosses, touches or lies on an edge of the
// second. Contours that lie apart or one inside the other do not meet. The
// test works on the tie lists only, never on the exact curves.
#pragma once

#include "Geometry/Rect.h"
#include "Offset/IntersectionTable.h"
#include "Offset/TiePath.h"

#include <set>
#include <vector>

namespace Halvorn {

// True when the linearised outlines of the two contours meet. A contour
// whose box reaches beyond the region both boxes share (by more than 1 %)
// is cut down to the runs of its edges near that region first. False for a
// contour without ties and for boxes that do not even touch.
bool ContoursCross(const TiePath& a, const TiePath& b);

// The runs of consecutive edges of the contour (from its first tie to its
// last, no closing edge) that SegmentTouchesRect accepts, each as a tie
// path of a start point alone whose ties are the run's points with the
// parameters 0, 1, 2, ...
std::vector<TiePath> TiePathRunsInRect(const TiePath& contour, const Rect<double, 0u>& rect);

// The coarse test of one edge against a closed rectangle: true when an end
// lies in it; otherwise false only when both ends lie beyond the same side.
// May accept edges that pass by a corner.
bool SegmentTouchesRect(const Point<double, 0u>& p, const Point<double, 0u>& q, const Rect<double, 0u>& rect);

// True at the first record in which a curve of the set meets a curve
// outside it, judged by the curves that the bottom points of its two halves
// name; records within either group are passed over.
// Throws Halvorn::Bug "Intersection without reference found" for a bottom
// point that names no curve.
bool RecordsJoinContours(const IntersectionRecords<TiePath>& records, const std::set<const TiePath*>& first);

} // namespace Halvorn
