// The integer geometry the whole milling engine measures with: rounding,
// distances, midpoints, perpendiculars and the single-precision orientation
// and crossing tests. Their rounding and their results for degenerate input
// are part of the engine's behaviour.
#pragma once

#include <cstdint>

#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

// v rounded half away from zero (v >= 0: v + 0.5 truncated, else v - 0.5
// truncated). Beyond the 32-bit range the nearest bound (0 for NaN).
std::int32_t RoundToInt(double v);

// The distance of a and b plus 0.5, truncated; the differences taken in
// 32-bit integers, squared in double.
std::int32_t PointDistance(const FigurePoint& a, const FigurePoint& b);
std::int32_t PointDistance(const ChainPoint& a, const ChainPoint& b);

// The distance of p from the segment: the signed distance from the line when
// a probe through p, perpendicular to the line and reaching
// truncate(3 d + 10) units to either side (d the signed distance), meets the
// segment under SegmentsCross; otherwise the distance to the nearer end,
// rounded half up. For a degenerate line the rounded distance to it.
double DistanceToLine(const FigureLine& line, const FigurePoint& p);

// The midpoint of the line, as Midpoint of its two ends.
FigurePoint LineMidpoint(const FigureLine& line);

// out1 = midpoint + d along the line, out2 = midpoint - d (x and y rounded
// half away from zero; nothing else written); 0. For a degenerate line both
// outputs become UnsetFigurePoint and -2 is returned.
std::int32_t LinePointsBesideMidpoint(const FigureLine& line, std::int32_t d, FigurePoint& out1, FigurePoint& out2);

// From (p.x + dy, p.y - dx) to (p.x - dy, p.y + dx), (dx, dy) the line's
// direction: twice its length, centred on p, along its left normal. Every
// other field unset.
FigureLine PerpendicularThrough(const FigureLine& line, const FigurePoint& p);

// The orientation rule on the differences u = b - a and v = c - a, in the
// precision of T.
template <class T>
std::int32_t OrientationOf(T ux, T uy, T vx, T vy)
{
    const T p = ux * vy;
    const T q = uy * vx;
    if (p > q)
        return 1;
    if (p < q)
        return -1;
    if (ux * vx < T(0) || uy * vy < T(0))
        return -1;
    return ux * ux + uy * uy < vx * vx + vy * vy ? 1 : 0;
}

// The crossing rule of two segments from the four orientations.
inline bool CrossingOf(std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4)
{
    return c1 * c2 <= 0 && c3 * c4 <= 0;
}

// In single precision from u = b - a, v = c - a: 1 when c lies left of a -> b,
// -1 right of it; for collinear points -1 when c lies behind a, 0 when it
// lies between a and b (ends included), 1 beyond b.
std::int32_t Orientation(const FigurePoint& a, const FigurePoint& b, const FigurePoint& c);

// Whether the segments have a point in common: crossing, touching at an end,
// or collinear and overlapping.
bool SegmentsCross(const FigureLine& a, const FigureLine& b);

} // namespace Halvorn::Mirel
