// Intersections of engine lines and segments with their result codes, and
// the double-precision crossing tests.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/DLine.h"
#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

// Result codes of LineIntersection and SegmentIntersection.
inline constexpr double sharedEndPoint = 1.0;     // LineIntersection: a common end point
inline constexpr double degenerateSegment = -1.0; // out = the degenerate segment's start
inline constexpr double parallelLines = -9999.0;  // out untouched
inline constexpr double collinearContact = -10.0; // out a point of the contact
inline constexpr double collinearMiss = -20.0;    // overlap along a length from a common end, or apart
inline constexpr double crossingOutside = -99999.0;

// Where the lines through a and b meet, out.x and out.y rounded half away
// from zero; returns the parameter along b (0 at its start, 1 at its end,
// any value). A common end point gives 1.0 with out = that point; two
// collinear horizontal (vertical) lines give 1.0 and the middle of a's end
// and b's start; a degenerate line -1.0 with out = its start; parallel lines
// -9999.0 with out untouched.
double LineIntersection(const FigureLine& a, const FigureLine& b, FigurePoint& out);

// Where two segments that SegmentsCross passed meet: the parameter along b
// (0 or more, not limited to 1) with out the point, when it lies in the box
// of the four end points widened by 5 units, else -99999.0 (out written).
// Parallel segments: -10.0 for a collinear contact (out its middle, or the
// common point), -20.0 for an overlap along a length from a common end or a
// miss (out untouched). A degenerate segment gives -1.0 with out = its start.
double SegmentIntersection(const FigureLine& a, const FigureLine& b, FigurePoint& out);

// SegmentsCross under the name the searches use.
bool SegmentsCrossByOrientation(const FigureLine& a, const FigureLine& b);

// Double points: 1 when k lies left of a -> b, -1 right; collinear: -1
// behind a, 0 between a and b (ends included), 1 beyond b.
std::int32_t DOrientation(const DPoint& a, const DPoint& b, const DPoint& k);
// Whether segments s-e and p-q meet (touching and collinear overlap included).
bool DSegmentsCross(const DPoint& s, const DPoint& e, const DPoint& p, const DPoint& q);

// The number of crossing segment pairs between the ring of points i1 .. j1
// of points1 and the ring of points i2 .. j2 of points2 (each closed back to
// its first point); 0 when a range does not lie inside its vector.
std::int32_t CountRingCrossings(const std::vector<FigurePoint>& points1, std::int32_t i1, std::int32_t j1,
                                const std::vector<FigurePoint>& points2, std::int32_t i2, std::int32_t j2);

} // namespace Halvorn::Mirel
