// Replacing runs of points marked as lying on one arc by the arc itself.
#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/MirelEngine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// A typ of this value or lower marks a point as part of an arc; points with a higher typ are
// copied unchanged.
constexpr std::int32_t firstArcMark = -10;

struct FittedArc {
    bool valid = false;
    double cx = 0.0;
    double cy = 0.0;
    double radius = 0.0;
    bool clockwise = false;
};

// The circle through the first, middle and last point of a run; invalid for
// fewer than three points or points on one line.
FittedArc ArcThrough(const std::vector<ChainPoint>& run)
{
    FittedArc arc;
    if (run.size() < 3)
        return arc;
    const ChainPoint& a = run.front();
    const ChainPoint& b = run[run.size() / 2];
    const ChainPoint& c = run.back();
    const double ax = a.x, ay = a.y, bx = b.x, by = b.y, qx = c.x, qy = c.y;
    // Four times the signed area of the triangle, so it vanishes when the points are in line or
    // two coincide, as in a run that ends where it starts. For (0, 0), (100, 100), (200, 0) it is
    // -40000, which gives centre (100, 0), radius 100 and a clockwise turn.
    const double d = 2.0 * (ax * (by - qy) + bx * (qy - ay) + qx * (ay - by));
    if (std::abs(d) < 1e-9)
        return arc;
    const double a2 = ax * ax + ay * ay;
    const double b2 = bx * bx + by * by;
    const double c2 = qx * qx + qy * qy;
    arc.cx = (a2 * (by - qy) + b2 * (qy - ay) + c2 * (ay - by)) / d;
    arc.cy = (a2 * (qx - bx) + b2 * (ax - qx) + c2 * (bx - ax)) / d;
    arc.radius = std::hypot(ax - arc.cx, ay - arc.cy);
    arc.clockwise = (bx - ax) * (qy - ay) - (by - ay) * (qx - ax) < 0.0;
    arc.valid = true;
    return arc;
}

// Angle of a direction in hundredths of a degree, from 0 to 36000: straight down is -90 degrees
// from atan2, hence 27000.
std::int32_t Centidegrees(double dx, double dy)
{
    double a = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (a < 0.0)
        a += 360.0;
    return RoundToInt(a * 100.0);
}

ChainPoint ArcEnd(const ChainPoint& p)
{
    ChainPoint q = BlankInputPointAt(p.x, p.y, 0, -3000);
    return q;
}

} // namespace

// Rewrites the current chain with each fitted run reduced to start, centre and end point. Returns
// -1 and leaves the figure alone if the chain has no points.
std::int32_t MirelEngine::FitArcs(AccessPointVector& figure)
{
    const std::int32_t chain = figure.CurrentIndex();
    const std::vector<ChainPoint>* source = figure.ChainPoints(chain);
    if (!source || source->empty())
        return -1;
    const std::vector<ChainPoint> points = *source;
    std::vector<ChainPoint> out;
    bool lastEnd = false;
    ChainPoint lastArcEnd;
    for (std::size_t i = 0; i < points.size();) {
        const std::int32_t typ = points[i].typ;
        if (typ > firstArcMark) {
            out.push_back(points[i]);
            lastEnd = false;
            ++i;
            continue;
        }
        // A run reaches as far as the same mark does, so two arcs that follow each other directly
        // need different marks to be fitted apart.
        std::size_t j = i;
        while (j < points.size() && points[j].typ == typ)
            ++j;
        const std::vector<ChainPoint> run(points.begin() + static_cast<std::ptrdiff_t>(i),
                                          points.begin() + static_cast<std::ptrdiff_t>(j));
        const FittedArc arc = ArcThrough(run);
        if (!arc.valid) {
            // No arc to put there: the points stay as they are.
            out.insert(out.end(), run.begin(), run.end());
            lastEnd = false;
            i = j;
            continue;
        }
        const ChainPoint& s = run.front();
        const ChainPoint& e = run.back();
        // Where an arc starts exactly at the end of the one before, that end point serves both:
        // two such arcs give five points, not six.
        if (!lastEnd || lastArcEnd.x != s.x || lastArcEnd.y != s.y)
            out.push_back(ArcEnd(s));
        // The centre point carries the whole arc: direction in var1, radius in var2, start angle
        // in var3 and end angle in aux1. The angles are taken from the unrounded centre, so
        // rounding its coordinates doesn't shift them.
        ChainPoint centre = BlankInputPoint;
        centre.x = RoundToInt(arc.cx);
        centre.y = RoundToInt(arc.cy);
        centre.typ = 300;
        centre.var1 = arc.clockwise ? 1 : -1;
        centre.var2 = RoundToInt(arc.radius);
        centre.var3 = Centidegrees(s.x - arc.cx, s.y - arc.cy);
        centre.aux1 = Centidegrees(e.x - arc.cx, e.y - arc.cy);
        centre.aux2 = s.aux2;
        centre.aux3 = s.aux3;
        out.push_back(centre);
        out.push_back(ArcEnd(e));
        lastEnd = true;
        lastArcEnd = e;
        i = j;
    }
    AccessPointVector replacement;
    replacement.Reset();
    for (const ChainPoint& p : out)
        replacement.AddPoint(p);
    replacement.CloseChain();
    replacement.SelectChain(0);
    figure.ReplaceChainPoints(replacement);
    return 0;
}

} // namespace Halvorn::Mirel
