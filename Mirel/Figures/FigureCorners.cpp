#include <cmath>

#include "Figures/FigureIntersections.h"
#include "Figures/FigureLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

using Detail::WrapAdd;
using Detail::WrapSub;

namespace {
// from + trunc((to - from) * factor) per coordinate.
FigurePoint Toward(const FigurePoint& from, const FigurePoint& to, double factor)
{
    return FigurePointXY(WrapAdd(from.x, Detail::TruncateToInt32(WrapSub(to.x, from.x) * factor)),
                         WrapAdd(from.y, Detail::TruncateToInt32(WrapSub(to.y, from.y) * factor)));
}

struct Corner {
    FigurePoint k;
    FigureLine a; // a's start to the corner
    FigureLine b; // the corner to b's end
};

// The corner point of a and b and the two legs, the longer cut to the
// shorter's length from the corner; false when there is no corner point.
bool FindCorner(const FigureLine& a, const FigureLine& b, Corner& corner)
{
    corner.k = FigurePointXY(a.end.x, a.end.y);
    if (!SamePoint(b.start, a.end)) {
        const double result = LineIntersection(a, b, corner.k);
        if (result == degenerateSegment || result == parallelLines)
            return false;
    }
    corner.a = FigureLine(a.start, corner.k);
    corner.b = FigureLine(corner.k, b.end);
    corner.a.Length(true);
    corner.b.Length(true);
    if (corner.a.length > corner.b.length) {
        const double distance = std::sqrt(corner.k.SquaredDistance(corner.a.start));
        corner.a.start = Toward(corner.k, corner.a.start, corner.b.length / distance);
    } else if (corner.b.length > corner.a.length) {
        const double distance = std::sqrt(corner.k.SquaredDistance(corner.b.end));
        corner.b.end = Toward(corner.k, corner.b.end, corner.a.length / distance);
    }
    return true;
}
} // namespace

std::int32_t FigureLine::CornerBisectors(const FigureLine& a, const FigureLine& b, FigureLine& out1, FigureLine& out2)
{
    Corner corner;
    if (!FindCorner(a, b, corner))
        return -1;
    const FigurePoint& k = corner.k;
    const FigurePoint m = LineMidpoint(FigureLine(corner.a.start, corner.b.end));
    const std::int32_t h = PointDistance(k, m);
    out1 = FigureLine(k, m);
    out1.Length(true);
    FigurePoint w = UnsetFigurePoint;
    const double km = std::sqrt(k.SquaredDistance(m));
    if (km > 0.0)
        w = Toward(m, k, 2.0 * h / km);
    // The outer bisector mirrors the inner one through the corner: its length
    // is the inner one's.
    out2 = FigureLine(w, k);
    out2.length = h;
    return 1;
}

FigureLine FigureLine::CornerBisector(const FigureLine& a, const FigureLine& b, std::int32_t len)
{
    Corner corner;
    if (!FindCorner(a, b, corner)) {
        FigureLine none;
        none.mark = -99999;
        none.length = -99999;
        return none;
    }
    const FigurePoint& k = corner.k;
    const std::int64_t sx = static_cast<std::int64_t>(WrapSub(corner.a.start.x, k.x)) + WrapSub(corner.b.end.x, k.x);
    const std::int64_t sy = static_cast<std::int64_t>(WrapSub(corner.a.start.y, k.y)) + WrapSub(corner.b.end.y, k.y);
    FigureLine bisector(FigurePointXY(a.end.x, a.end.y),
                        FigurePointXY(WrapAdd(a.end.x, static_cast<std::int32_t>(sx / 2)),
                                      WrapAdd(a.end.y, static_cast<std::int32_t>(sy / 2))));
    if (len > 0) {
        const double measured = bisector.Length();
        if (measured == 0.0)
            bisector.end = UnsetFigurePoint;
        else
            bisector.end = Toward(bisector.start, bisector.end, len / measured);
        // The length of the line as it now runs.
        bisector.Length(true);
    }
    return bisector;
}

namespace {
// The circle crossings along the unit direction u of the line, with the
// signed distance of z measured from the point `from`.
std::int32_t CrossCircle(const FigureLine& line, const FigurePoint& from, double ux, double uy, const FigurePoint& z,
                         double r, FigurePoint& out1, FigurePoint& out2)
{
    const double nx = -uy;
    const double ny = ux;
    const double l = WrapSub(from.x, z.x) * nx + WrapSub(from.y, z.y) * ny;
    const double fx = z.x + l * nx;
    const double fy = z.y + l * ny;
    const double s = r * r - l * l;
    const double m = s >= 0.0 ? std::sqrt(s) : 0.0;
    out1.x = RoundToInt(fx + m * ux);
    out1.y = RoundToInt(fy + m * uy);
    out2.x = RoundToInt(fx - m * ux);
    out2.y = RoundToInt(fy - m * uy);
    return 1;
}
} // namespace

std::int32_t FigureLine::CircleCrossings(const FigurePoint& z, double r, FigurePoint& out1, FigurePoint& out2) const
{
    const double l = Length();
    if (l < 1.0)
        return -1;
    return CrossCircle(*this, end, WrapSub(start.x, end.x) / l, WrapSub(start.y, end.y) / l, z, r, out1, out2);
}

std::int32_t FigureLine::CircleCrossingsFromStart(const FigurePoint& z, double r, FigurePoint& out1,
                                                  FigurePoint& out2) const
{
    const double l = Length();
    if (l < 1.0)
        return -1;
    return CrossCircle(*this, start, WrapSub(end.x, start.x) / l, WrapSub(end.y, start.y) / l, z, r, out1, out2);
}

} // namespace Halvorn::Mirel
