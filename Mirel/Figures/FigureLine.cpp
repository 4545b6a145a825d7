/*
 * Builds integer lines from double points or from another line's direction and length. The
 * constructed lines take over coordinates only; fields such as dir and length start out unset and
 * have to be measured again.
 */
#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

using Detail::WrapAdd;
using Detail::WrapSub;

FigureLine FigureLine::FromDoubles(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    FigureLine line;
    line.start.x = Detail::TruncateToInt32(a.x + 0.5);
    line.start.y = Detail::TruncateToInt32(a.y + 0.5);
    line.end.x = Detail::TruncateToInt32(b.x + 0.5);
    line.end.y = Detail::TruncateToInt32(b.y + 0.5);
    return line;
}

FigureLine FigureLine::ParallelFrom(const FigurePoint& p, const FigureLine& line)
{
    FigureLine result;
    result.start = FigurePointAt(p);
    result.end = FigurePointAt(p);
    // The line (2,3)-(5,7) moved to p = (10,10) ends at (13,14).
    result.end.x = WrapAdd(p.x, WrapSub(line.end.x, line.start.x));
    result.end.y = WrapAdd(p.y, WrapSub(line.end.y, line.start.y));
    return result;
}

FigureLine FigureLine::CenteredAt(const FigurePoint& p, const FigureLine& line)
{
    // Halving first keeps p exactly in the middle but shortens an odd difference by one: 0 .. 5
    // centred at 10 becomes 8 .. 12.
    const std::int32_t hx = WrapSub(line.end.x, line.start.x) / 2;
    const std::int32_t hy = WrapSub(line.end.y, line.start.y) / 2;
    FigureLine result;
    result.start = FigurePointAt(p);
    result.end = FigurePointAt(p);
    result.start.x = WrapSub(p.x, hx);
    result.start.y = WrapSub(p.y, hy);
    result.end.x = WrapAdd(p.x, hx);
    result.end.y = WrapAdd(p.y, hy);
    return result;
}

bool FigureLine::IsPoint() const
{
    return start.x == end.x && start.y == end.y;
}

} // namespace Halvorn::Mirel
