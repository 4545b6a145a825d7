/*
 * Builds perpendiculars through a point and reshapes double lines by offsetting, mirroring,
 * splitting or shortening them. The integer functions delegate to shared helpers, while the DLine
 * methods compute directly. OffsetEnds and Split rely on the stored length, so it must match the
 * ends before they are called.
 */
#include "Figures/FigurePerpendiculars.h"

#include <cmath>

#include "Figures/DLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

using Detail::WrapAdd;
using Detail::WrapSub;

namespace {
// From p to the point a units from p along the normal on the given side.
FigureLine NormalSegment(const FigureLine& line, const FigurePoint& p, std::int32_t a, bool left)
{
    FigurePoint leftEnd = UnsetFigurePoint;
    FigurePoint rightEnd = UnsetFigurePoint;
    LinePointsBesideMidpoint(PerpendicularThrough(line, p), a, leftEnd, rightEnd);
    return FigureLine(p, left ? leftEnd : rightEnd);
}
} // namespace

FigureLine PerpendicularSegment(const FigureLine& line, const FigurePoint& p, std::int32_t a)
{
    return NormalSegment(line, p, a, true);
}

FigureLine PerpendicularSegmentRight(const FigureLine& line, const FigurePoint& p, std::int32_t a)
{
    return NormalSegment(line, p, a, false);
}

FigureLine PerpendicularLineThrough(const FigureLine& line, const FigurePoint& p)
{
    // The perpendicular of a line twice as long.
    const FigurePoint doubledEnd = FigurePointXY(WrapAdd(line.end.x, WrapSub(line.end.x, line.start.x)),
                                                 WrapAdd(line.end.y, WrapSub(line.end.y, line.start.y)));
    return PerpendicularThrough(FigureLine(line.start, doubledEnd), FigurePointXY(p.x, p.y));
}

DLine DLine::Perpendicular(const DPoint& p) const
{
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    DLine perpendicular;
    // p is the midpoint and the result, twice as long as this line, runs from its right to its
    // left: (0,0)-(4,0) with p = (1,1) gives (1,-3)-(1,5). DLine::DistanceToPoint relies on p
    // being the middle.
    perpendicular.start.x = p.x + dy;
    perpendicular.start.y = p.y - dx;
    perpendicular.end.x = p.x - dy;
    perpendicular.end.y = p.y + dx;
    return perpendicular;
}

std::int32_t DLine::OffsetEnds(double a, double b)
{
    if (length <= 1e-4)
        return -1;
    // Unit normal to the left, so positive offsets move an end left: (0,0)-(10,0) with a = 1 and b
    // = 3 becomes (0,1)-(10,3). The stored length is not updated.
    const double nx = -(end.y - start.y) / length;
    const double ny = (end.x - start.x) / length;
    start.x += nx * a;
    start.y += ny * a;
    end.x += nx * b;
    end.y += ny * b;
    return 0;
}

void DLine::MirrorEnd()
{
    end.x = start.x - (end.x - start.x);
    end.y = start.y - (end.y - start.y);
}

std::int32_t DLine::Split(std::int32_t d1, std::int32_t d2, DLine& out1, DLine& out2, DLine& out3) const
{
    const double l = length;
    // Written as !(l > 0.0) so that a NaN length is rejected too.
    if (d1 > l || d2 > l || !(l > 0.0))
        return -1;
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double mx = start.x + dx * d1 / l;
    const double my = start.y + dy * d1 / l;
    const double nx = mx + dx * d2 / l;
    const double ny = my + dy * d2 / l;
    // Length 10 with d1 = 3 and d2 = 4 gives pieces of 3, 4 and 3. Cut points get mark -1 and the
    // outer ends keep theirs. The last call still reads this line's end, so out1 and out2 must not
    // be the line itself.
    auto set = [](DLine& out, double x0, double y0, std::int32_t m0, double x1, double y1, std::int32_t m1,
                  double len) {
        out.start.x = x0;
        out.start.y = y0;
        out.start.mark = m0;
        out.end.x = x1;
        out.end.y = y1;
        out.end.mark = m1;
        out.length = len;
    };
    set(out1, start.x, start.y, start.mark, mx, my, -1, d1);
    set(out2, mx, my, -1, nx, ny, -1, d2);
    set(out3, nx, ny, -1, end.x, end.y, end.mark, l - d1 - d2);
    return 1;
}

std::int32_t ShortenDLineEnd(double d, DLine& a, DLine& b)
{
    const double len = std::hypot(a.end.x - a.start.x, a.end.y - a.start.y);
    if (len < 1.0)
        return 0;
    a.end.x = a.start.x + (a.end.x - a.start.x) * (len - d) / len;
    a.end.y = a.start.y + (a.end.y - a.start.y) * (len - d) / len;
    a.length = len - d;
    // a is already shortened here. A b without a stored length stays as it is, and the result 2
    // tells the caller so.
    if (b.length <= 0.0)
        return 2;
    const double lenB = std::hypot(b.end.x - b.start.x, b.end.y - b.start.y);
    if (lenB == 0.0)
        return -1;
    const double newB = lenB - d;
    // Measured back from b's end, which stays fixed: (10,0)-(10,10) with d = 2 starts at (10,2)
    // and gets length 8.
    b.start.x = b.end.x - (b.end.x - b.start.x) * newB / lenB;
    b.start.y = b.end.y - (b.end.y - b.start.y) * newB / lenB;
    b.length = newB;
    return 1;
}

} // namespace Halvorn::Mirel
