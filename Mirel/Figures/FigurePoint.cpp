/*
 * Gives the two integer point types their distances, conversions and comparisons. The conversions
 * start from a default-built point, so a field they do not write keeps its unset value. Distances
 * subtract in wrapping 32-bit integers before going to double, while the tolerance test widens to
 * 64 bits first.
 */
#include "Figures/FigurePoint.h"

#include <cmath>
#include <cstdlib>

#include "Figures/DPoint.h"
#include "Figures/IntegerGeometry.h"
#include "Geometry/Point.h"

namespace Halvorn::Mirel {

using Detail::WrapAdd;
using Detail::WrapSub;

double FigurePoint::SquaredDistance(const FigurePoint& other) const
{
    const double dx = WrapSub(x, other.x);
    const double dy = WrapSub(y, other.y);
    return dx * dx + dy * dy;
}

double ChainPoint::DistanceTo(const ChainPoint& other) const
{
    const double dx = WrapSub(x, other.x);
    const double dy = WrapSub(y, other.y);
    return std::sqrt(dx * dx + dy * dy);
}

bool ChainPoint::SameSegment(const ChainPoint& a, const ChainPoint& b)
{
    // The var1 test runs crosswise, a.var1 against b.var2, so swapping the arguments can change
    // the answer: with a (var1 5, var2 9) and b (var1 7, var2 5) the call passes here, but swapped
    // it compares 7 with 9 and fails.
    if (a.x != b.x || a.y != b.y || a.typ != b.typ || a.var1 != b.var2)
        return false;
    if (a.typ == PointKind::line)
        return true;
    if (a.var1 != a.var2)
        return false;
    if (a.typ == PointKind::arcCentre || a.typ == PointKind::arcCentreSigned)
        return true;
    return a.var1 == b.var1 && a.var3 == b.var3 && a.aux1 == b.aux1;
}

FigurePoint FigurePointFromDoubles(double x, double y)
{
    FigurePoint p;
    p.x = Detail::TruncateToInt32(x);
    p.y = Detail::TruncateToInt32(y);
    p.typ = PointKind::line;
    p.var1 = p.var2 = p.var3 = p.turn = -99999;
    p.dir = -1;
    return p;
}

namespace {
template <class P>
FigurePoint LinePointAt(const P& p)
{
    // Only the position is carried over; parameters of p's old kind would mean nothing on a line
    // point.
    FigurePoint q = FigurePointXY(p.x, p.y);
    q.typ = PointKind::line;
    return q;
}
} // namespace

FigurePoint FigurePointAt(const FigurePoint& p)
{
    return LinePointAt(p);
}

FigurePoint FigurePointAt(const ChainPoint& p)
{
    return LinePointAt(p);
}

FigurePoint ToFigurePoint(const DPoint& p)
{
    FigurePoint q;
    q.x = Detail::TruncateToInt32(p.x);
    q.y = Detail::TruncateToInt32(p.y);
    q.typ = p.typ;
    q.var2 = p.var2;
    // Degrees become hundredths, cut toward zero: 12.349 gives 1234.
    q.turn = Detail::TruncateToInt32(p.angle * 100.0);
    return q;
}

FigurePoint Midpoint(const FigurePoint& a, const FigurePoint& b)
{
    FigurePoint m;
    // The float cast loses low bits once the sum passes 2^24: a sum of 16777217 becomes 16777216
    // and gives 8388608, not 8388609.
    m.x = RoundToInt(0.5 * static_cast<float>(WrapAdd(a.x, b.x)));
    m.y = RoundToInt(0.5 * static_cast<float>(WrapAdd(a.y, b.y)));
    m.typ = PointKind::line;
    m.var1 = 0;
    return m;
}

namespace {
template <class P>
bool Within(const P& a, const P& b, std::int32_t tol)
{
    // Widening keeps the difference of two extreme coordinates from overflowing before std::abs; a
    // negative tol matches nothing.
    return std::abs(static_cast<std::int64_t>(a.x) - b.x) <= tol &&
           std::abs(static_cast<std::int64_t>(a.y) - b.y) <= tol;
}
} // namespace

bool SamePoint(const FigurePoint& a, const FigurePoint& b)
{
    return a.x == b.x && a.y == b.y;
}

bool SamePoint(const ChainPoint& a, const ChainPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

bool PointsWithin(const FigurePoint& a, const FigurePoint& b, std::int32_t tol)
{
    return Within(a, b, tol);
}

bool PointsWithin(const ChainPoint& a, const ChainPoint& b, std::int32_t tol)
{
    return Within(a, b, tol);
}

} // namespace Halvorn::Mirel
