/*
 * Measures double lines and places points at a distance along double and integer lines. Both
 * PointAtDistance methods divide by the stored length, so Length(true) has to run before them and
 * again once an end has moved; the other functions work from the coordinates alone. Double results
 * stay unrounded, while integer results are rounded or truncated per coordinate and can sit
 * slightly off the exact line.
 */
#include "Figures/FigureDistances.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Figures/DLine.h"
#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

using Detail::WrapAdd;
using Detail::WrapSub;

double DLine::Length() const
{
    return std::hypot(end.x - start.x, end.y - start.y);
}

double DLine::Length(bool store)
{
    const double l = std::as_const(*this).Length();
    if (store)
        length = l;
    return l;
}

double DLine::DistanceToPoint(const DPoint& p, bool segment) const
{
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    if (dx == 0.0 && dy == 0.0)
        return DPointDistance(p, start);
    // Cross product over length: positive when p lies left of start -> end.
    const double w = ((p.y - start.y) * dx - (p.x - start.x) * dy) / Length();
    if (!segment)
        return std::abs(w);
    DPoint q1, q2;
    // The probe is perpendicular to the line with p in its middle and reaches 3|w| + 10 to each
    // side, so it crosses the infinite line even when p lies on it. It misses the segment when the
    // foot of p falls beyond an end, and then the nearer end decides.
    Perpendicular(p).PointsBesideMidpoint(3.0 * std::abs(w) + 10.0, q1, q2);
    if (DSegmentsCross(q1, q2, start, end))
        return w;
    return std::min(DPointDistance(p, start), DPointDistance(p, end));
}

double DLine::PointAtDistance(DPoint& out, double d, bool store)
{
    if (length == 0.0) {
        out = UnsetDPoint;
        return -1.0;
    }
    const double x = start.x + (end.x - start.x) * (d / length);
    const double y = start.y + (end.y - start.y) * (d / length);
    out.x = x;
    out.y = y;
    // The end moves but length keeps its old value: on a line from 0 to 10, d = 5 moves the end to
    // 5, and the same call again would give 2.5.
    if (store) {
        end.x = x;
        end.y = y;
    }
    return std::hypot(x - start.x, y - start.y);
}

std::int32_t DLine::PointsBesideMidpoint(double d, DPoint& out1, DPoint& out2) const
{
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double g = dx * dx + dy * dy;
    if (g < 0.001) {
        out1 = UnsetDPoint;
        out2 = UnsetDPoint;
        return -2;
    }
    const DPoint m = Midpoint();
    // f scales the whole difference, not a unit vector: for (0,0)-(10,0) and d = 3 it is 0.3,
    // giving out1 = (8,0) toward the end and out2 = (2,0) toward the start.
    const double f = d / std::sqrt(g);
    out1.x = m.x + dx * f;
    out1.y = m.y + dy * f;
    out2.x = m.x - dx * f;
    out2.y = m.y - dy * f;
    return 0;
}

std::int32_t FigureLine::PointAtDistance(FigurePoint& out, double d, bool store)
{
    // No stored length (0, or the unset -1): no point.
    if (length <= 0) {
        out = UnsetFigurePoint;
        return -1;
    }
    const double dx = WrapSub(end.x, start.x);
    const double dy = WrapSub(end.y, start.y);
    out.x = WrapAdd(start.x, RoundToInt(dx * (d / length)));
    out.y = WrapAdd(start.y, RoundToInt(dy * (d / length)));
    if (store) {
        end.x = out.x;
        end.y = out.y;
    }
    return length;
}

std::int32_t PointAtDistanceFrom(const FigurePoint& p, FigurePoint& q, double d)
{
    double vx = WrapSub(q.x, p.x);
    double vy = WrapSub(q.y, p.y);
    const double len = std::sqrt(vx * vx + vy * vy);
    if (len == 0.0) {
        q = UnsetFigurePoint;
        return -1;
    }
    if (d < 0.0) {
        vx = -vx;
        vy = -vy;
    }
    const double scale = std::abs(d) / len;
    q.x = WrapAdd(p.x, Detail::TruncateToInt32(vx * scale));
    q.y = WrapAdd(p.y, Detail::TruncateToInt32(vy * scale));
    return Detail::TruncateToInt32(len + 0.5);
}

FigurePoint PointAtOneThird(const FigureLine& line)
{
    const std::int32_t tx = RoundToInt(WrapSub(line.end.x, line.start.x) / 3.0);
    const std::int32_t ty = RoundToInt(WrapSub(line.end.y, line.start.y) / 3.0);
    return FigurePointXY(WrapAdd(line.start.x, tx), WrapAdd(line.start.y, ty));
}

FigurePoint PointAtTwoThirds(const FigureLine& line)
{
    // The same rounded third as in PointAtOneThird, taken back from the end, keeps the two points
    // symmetric: 0 .. 10 gives 3 and 7.
    const std::int32_t tx = RoundToInt(WrapSub(line.end.x, line.start.x) / 3.0);
    const std::int32_t ty = RoundToInt(WrapSub(line.end.y, line.start.y) / 3.0);
    return FigurePointXY(WrapSub(line.end.x, tx), WrapSub(line.end.y, ty));
}

bool NearlyZero(double x)
{
    return std::abs(x) < 1e-6;
}

} // namespace Halvorn::Mirel
