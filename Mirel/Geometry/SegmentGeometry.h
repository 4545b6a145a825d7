// Double-precision geometry of points and straight segments in millimetres:
// midpoints, turn orientation, signed distances, perpendiculars, points
// beside a midpoint, crossing tests and the classified intersection of two
// segments. Angles are degrees. Nothing here keeps state or allocates.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn {

// A straight segment from p1 to p2. The four further values belong to the
// path offsetting and carry their unset values in every segment built here.
struct DSegment {
    Point<double, 0u> p1;
    Point<double, 0u> p2;
    double value1 = -9999.0;
    double value2 = -1.0;
    std::int32_t flag = 0;
    std::int32_t index = -1;

    DSegment() = default;
    DSegment(const Point<double, 0u>& start, const Point<double, 0u>& end) : p1(start), p2(end) {}
};

// The results of IntersectSegmentsD.
enum IntersectionKind : std::int32_t {
    // The lines cross inside both segments (their ends included); X the crossing.
    IntersectionInside = 0,
    // The lines cross outside at least one segment; X the crossing.
    IntersectionOutside = 3,
    // The two segments are the same, either way round; X their midpoint.
    IntersectionSame = 1,
    // Parallel and on one line; X the midpoint of the two midpoints.
    IntersectionCollinear = 2,
    // Parallel on different lines; X untouched.
    IntersectionParallel = -2,
    // Lines that do not cross and share exactly one end point; X that point.
    IntersectionSharedEnd = -10,
    // A segment shorter than 1e-8 in both coordinates (X untouched), or a
    // crossing taken from the axis-parallel case (X that point).
    IntersectionDegenerate = -1,
};

// (a + b) / 2.
Point<double, 0u> PointMidpoint(const Point<double, 0u>& a, const Point<double, 0u>& b);

// (p1 + p2) / 2.
Point<double, 0u> SegmentMidpoint(const DSegment& s);

// The turn a -> b -> c: -1 when c lies to the left of the directed line a to
// b (a counter-clockwise turn), 1 to the right. Collinear: 1 when c lies
// behind a, -1 beyond b, 0 on the segment a-b (ends included).
std::int32_t OrientationD(const Point<double, 0u>& a, const Point<double, 0u>& b, const Point<double, 0u>& c);

// ((p.y - y1) dx - (p.x - x1) dy) / |s| with (dx, dy) = p2 - p1: positive to
// the left of p1 -> p2. The plain distance of p from p1 when p1 = p2 exactly.
double SignedDistanceToLine(const DSegment& s, const Point<double, 0u>& p);

// From c + (dy, -dx) (to the right of s) to c - (dy, -dx) (to its left),
// (dx, dy) = p2 - p1: the perpendicular of s through c.
DSegment PerpendicularSegmentD(const DSegment& s, const Point<double, 0u>& c);

// From m + d u to m - d u, m the midpoint of s and u its unit direction; both
// points (0, 0) when the squared length of s is below 0.001.
DSegment PointsBesideMidpointD(const DSegment& s, double d);

// b - a in degrees, 360 subtracted while above 180 and added while below
// -180: in [-180, 180], with 180 and -180 kept as they are. NaN when either
// angle is not finite.
double NormalizeAngleDiff(double a, double b);

// Whether the closed segments share at least one point (touching at an end
// and collinear overlap included).
bool SegmentsIntersectD(const DSegment& s1, const DSegment& s2);

// The intersection of the lines of s1 and s2, classified as an
// IntersectionKind; x receives the point the result names.
std::int32_t IntersectSegmentsD(const DSegment& s1, const DSegment& s2, Point<double, 0u>& x);

} // namespace Halvorn
