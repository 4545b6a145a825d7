/*
 * Measures distances, sides and crossings of integer points and lines. Coordinates are subtracted
 * in wrapping 32-bit integers, then widened to double for lengths or narrowed to float for
 * orientations. SegmentsCross is built from four Orientation calls, and DistanceToLine uses it in
 * turn to learn whether the foot of the perpendicular falls on the segment.
 */
#include "Figures/IntegerGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Halvorn::Mirel {

using Detail::WrapAdd;
using Detail::WrapSub;

namespace {
// The difference b - a of two coordinates in 32-bit integers, as a double.
double Diff(std::int32_t b, std::int32_t a)
{
    return WrapSub(b, a);
}

// sqrt(dx * dx + dy * dy) + 0.5, truncated.
std::int32_t RoundedHypot(double dx, double dy)
{
    return Detail::TruncateToInt32(std::sqrt(dx * dx + dy * dy) + 0.5);
}

template <class P>
std::int32_t RoundedDistance(const P& a, const P& b)
{
    return RoundedHypot(Diff(b.x, a.x), Diff(b.y, a.y));
}
} // namespace

std::int32_t RoundToInt(double v)
{
    // The half takes the sign of v because truncation goes toward zero: -2.5 becomes -3.0 and
    // gives -3, -2.4 becomes -2.9 and gives -2.
    return Detail::TruncateToInt32(v >= 0.0 ? v + 0.5 : v - 0.5);
}

std::int32_t PointDistance(const FigurePoint& a, const FigurePoint& b)
{
    return RoundedDistance(a, b);
}

std::int32_t PointDistance(const ChainPoint& a, const ChainPoint& b)
{
    return RoundedDistance(a, b);
}

double FigureLine::Length() const
{
    const double dx = Diff(end.x, start.x);
    const double dy = Diff(end.y, start.y);
    return std::sqrt(dx * dx + dy * dy);
}

double FigureLine::Length(bool store)
{
    const double l = std::as_const(*this).Length();
    // Only the stored length is rounded; the caller still gets the exact one.
    if (store)
        length = Detail::TruncateToInt32(l + 0.5);
    return l;
}

double FigureLine::SignedDistance(const FigurePoint& p) const
{
    const double dx = Diff(end.x, start.x);
    const double dy = Diff(end.y, start.y);
    if (dx == 0.0 && dy == 0.0)
        return std::hypot(Diff(p.x, end.x), Diff(p.y, end.y));
    // The cross product over the length, positive on the left: for (0,0) to (10,0) and p (3,4) it
    // is 40 / 10 = 4. The degenerate case above has no side and gives a plain distance.
    return (Diff(p.y, start.y) * dx - Diff(p.x, start.x) * dy) / std::sqrt(dx * dx + dy * dy);
}

double DistanceToLine(const FigureLine& line, const FigurePoint& p)
{
    const double dx = Diff(line.end.x, line.start.x);
    const double dy = Diff(line.end.y, line.start.y);
    if (dx == 0.0 && dy == 0.0)
        return RoundedDistance(p, line.start);
    const double g = dx * dx + dy * dy;
    const double d = (Diff(p.y, line.start.y) * dx - Diff(p.x, line.start.x) * dy) / std::sqrt(g);
    // A probe through p, perpendicular to the line, |k| units to either side.
    const double k = std::trunc(3.0 * d + 10.0);
    // sqrt(4 g) is twice the line's length, so (m, o) is the unit left normal times k. For the
    // line (0,0) to (10,0) and p (3,4), k is 22 and the probe runs from (3,26) to (3,-18), meets
    // the line and gives 4.
    const double m = -2.0 * dy * k / std::sqrt(4.0 * g);
    const double o = 2.0 * dx * k / std::sqrt(4.0 * g);
    FigureLine probe;
    probe.start.x = RoundToInt(p.x + m);
    probe.start.y = RoundToInt(p.y + o);
    probe.end.x = RoundToInt(p.x - m);
    probe.end.y = RoundToInt(p.y - o);
    if (SegmentsCross(probe, line))
        return d;
    // Past an end the sign is lost: p (15,4) beside (0,0) to (10,0) is 6 from the end and 16 from
    // the start, so 6.
    return std::min(RoundedDistance(p, line.end), RoundedDistance(p, line.start));
}

FigurePoint LineMidpoint(const FigureLine& line)
{
    return Midpoint(line.start, line.end);
}

std::int32_t LinePointsBesideMidpoint(const FigureLine& line, std::int32_t d, FigurePoint& out1, FigurePoint& out2)
{
    const FigurePoint m = LineMidpoint(line);
    const double dx = Diff(line.end.x, line.start.x);
    const double dy = Diff(line.end.y, line.start.y);
    const double g = dx * dx + dy * dy;
    // g is a sum of squared integers, so only a line of zero length falls below this bound.
    if (g < 0.001) {
        out1 = UnsetFigurePoint;
        out2 = UnsetFigurePoint;
        return -2;
    }
    const double f = d / std::sqrt(g);
    out1.x = RoundToInt(m.x + dx * f);
    out1.y = RoundToInt(m.y + dy * f);
    out2.x = RoundToInt(m.x - dx * f);
    out2.y = RoundToInt(m.y - dy * f);
    return 0;
}

FigureLine PerpendicularThrough(const FigureLine& line, const FigurePoint& p)
{
    const std::int32_t dx = WrapSub(line.end.x, line.start.x);
    const std::int32_t dy = WrapSub(line.end.y, line.start.y);
    FigureLine perpendicular;
    // No root is needed, so the ends are exact: (0,0) to (10,0) with p (3,4) gives (3,-6) to
    // (3,14).
    perpendicular.start.x = WrapAdd(p.x, dy);
    perpendicular.start.y = WrapSub(p.y, dx);
    perpendicular.end.x = WrapSub(p.x, dy);
    perpendicular.end.y = WrapAdd(p.y, dx);
    return perpendicular;
}

std::int32_t Orientation(const FigurePoint& a, const FigurePoint& b, const FigurePoint& c)
{
    // Subtracting before the cast keeps precision for points far from the origin but close
    // together.
    return OrientationOf(static_cast<float>(WrapSub(b.x, a.x)), static_cast<float>(WrapSub(b.y, a.y)),
                         static_cast<float>(WrapSub(c.x, a.x)), static_cast<float>(WrapSub(c.y, a.y)));
}

bool SegmentsCross(const FigureLine& a, const FigureLine& b)
{
    // A product above 0 means both ends of one segment got the same nonzero answer about the
    // other. Collinear 0..10 and 20..30 give 1 and 1, hence no crossing.
    return CrossingOf(Orientation(a.start, a.end, b.start), Orientation(a.start, a.end, b.end),
                      Orientation(b.start, b.end, a.start), Orientation(b.start, b.end, a.end));
}

} // namespace Halvorn::Mirel
