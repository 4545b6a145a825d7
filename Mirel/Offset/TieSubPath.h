// Parts of a tie path between two path parameters, rebuilt from its tie
// list: the exact curve between the tie points inside the part, straight
// pieces from and to its ends, which lie on the linearisation.
#pragma once

#include "Geometry/Interval.h"
#include "Geometry/RelativelyEqual.h"
#include "Offset/TiePath.h"
#include "Paths/Path.h"

#include <cmath>
#include <vector>

namespace Halvorn {

// The part of the piece between the parameters lo and hi (lo <= hi): it
// starts on the linearisation at lo, passes every tie point inside the part
// (between them the exact sub-path of the piece's path), and ends on the
// linearisation at hi; without a tie point inside it is the straight piece
// between the two ends. Points closer than the relative tolerance count as
// one.
Path TieSubPath(const TiePath& piece, const Interval& parameters, double tolerance);
// The same for the path and its ties given apart. The part of a whole path
// from its first tie to its last needs only those two: the exact path
// between them, with its ends.
Path TieSubPath(const Path& path, const std::vector<Tie>& ties, const Interval& parameters, double tolerance);
// TieSubPath of the path's whole parameter range when its only ties are
// first and last, the part from the first tie to the last, taking the path
// over: where the last tie lies at the path's end parameter and the first
// at 0, the segments that TieSubPath would copy whole are moved over
// instead; otherwise TieSubPath builds it.
Path WholeTieSubPath(Path&& path, const Tie& first, const Tie& last, double tolerance);

// The parts of the intervals joined in order, each continuing from where
// the one before it ended. An empty path at the piece's start without
// intervals.
Path JoinTieSubPaths(const TiePath& piece, const std::vector<Interval>& intervals, double tolerance);

// ---- The steps the parts are built of, shared with the parts of a chorded
// path.

// The point of the straight piece between two ties at parameter t.
inline Point<double, 0u> PointBetweenTies(const Tie& before, const Tie& after, double t)
{
    const double f = std::fabs((t - before.parameter) / (after.parameter - before.parameter));
    return before.point + (after.point - before.point) * f;
}

// Whether each coordinate of p lies within the relative tolerance of q's.
inline bool PointsCoincide(const Point<double, 0u>& p, const Point<double, 0u>& q, double tolerance)
{
    return RelativelyEqual(p.x, q.x, tolerance) && RelativelyEqual(p.y, q.y, tolerance);
}

// A line to p, unless the path ends there already (PointsCoincide).
void LineToUnlessThere(Path& path, const Point<double, 0u>& p, double tolerance);

// The segments of the part after those of the path, the first one merged
// into a straight run that ends the path; the others are moved over as
// they are.
void AppendPartSegments(Path& path, Path&& part);

} // namespace Halvorn
