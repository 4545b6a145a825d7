// Replacing runs of points marked as lying on one arc by the arc itself.
#include <cmath>
#include <vector>

#include "Engine/Milling/EngineContouring.h"
#include "Engine/Work/InputPoints.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Marks count downwards from here: typ -10 is arc 0, -11 is arc 1 and so on, while a typ above -10
// is an ordinary point.
constexpr std::int32_t firstArcMark = -10;

// Degrees as 1/100 degree in 0 .. 35999.
std::int32_t Centidegrees(double degrees)
{
    // The remainder keeps the sign of the angle, so -90 degrees gives -9000, which the next line
    // turns into 27000; 360 degrees gives 0.
    const std::int32_t a = RoundToInt(degrees * 100.0) % 36000;
    return a < 0 ? a + 36000 : a;
}

ChainPoint ArcEnd(const FigurePoint& p)
{
    return BlankInputPointAt(p.x, p.y, 0, -3000);
}

// The arcs found among the chain's points, each point keeping its typ in
// var1 and its index in var2; points within 1 unit of the previous merge.
std::vector<CurveRecord> ChainArcs(const std::vector<ChainPoint>& points)
{
    AccessPPList list;
    for (std::size_t k = 0; k < points.size(); ++k) {
        FigurePoint q;
        q.x = points[k].x;
        q.y = points[k].y;
        q.typ = 0;
        q.var1 = points[k].typ;
        q.var2 = static_cast<std::int32_t>(k);
        list.AddPointMerged(q);
    }
    std::vector<CurveRecord> arcs;
    // An empty result stands for failure here; FitArcs then finds no arc for its marks and keeps
    // the points.
    if (list.CloseChain(false) < 0 || list.SelectChain(list.chainCount - 1) < 0)
        return arcs;
    list.FindArcs(arcs);
    return arcs;
}

} // namespace

// Returns -1 for a missing or empty chain and 0 otherwise, also when no arc was found and the
// points came through unchanged.
std::int32_t EngineContouring::FitArcs(AccessPointVector& figure)
{
    const std::int32_t chain = figure.CurrentIndex();
    const std::vector<ChainPoint>* source = figure.ChainPoints(chain);
    if (!source || source->empty())
        return -1;
    const std::vector<ChainPoint> points = *source;
    const std::vector<CurveRecord> arcs = ChainArcs(points);
    std::vector<ChainPoint> out;
    // True only while the last point written is an arc's end; a copied point clears it.
    bool lastEnd = false;
    FigurePoint lastArcEnd;
    for (std::size_t i = 0; i < points.size();) {
        const std::int32_t typ = points[i].typ;
        if (typ > firstArcMark) {
            out.push_back(points[i]);
            lastEnd = false;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < points.size() && points[j].typ == typ)
            ++j;
        // typ is at most -10 here, so the difference is never negative: typ -12 gives arc 2.
        const auto n = static_cast<std::size_t>(firstArcMark - typ);
        if (n >= arcs.size()) {
            // No arc of that number was found: the points stay as they are.
            out.insert(out.end(), points.begin() + static_cast<std::ptrdiff_t>(i),
                       points.begin() + static_cast<std::ptrdiff_t>(j));
            lastEnd = false;
            i = j;
            continue;
        }
        const CurveRecord& arc = arcs[n];
        // Arcs that meet exactly share the point: A to B followed by B to C is written as A,
        // centre, B, centre, C.
        if (!lastEnd || lastArcEnd.x != arc.startPoint.x || lastArcEnd.y != arc.startPoint.y)
            out.push_back(ArcEnd(arc.startPoint));
        ChainPoint centre = BlankInputPoint;
        centre.x = arc.centre.x;
        centre.y = arc.centre.y;
        centre.typ = 300;
        centre.var1 = arc.clockwise ? 1 : -1;
        centre.var2 = arc.startRadius;
        centre.var3 = Centidegrees(arc.startAngle);
        centre.aux1 = Centidegrees(arc.endAngle);
        // The whole run shrinks to one centre point, so aux2 and aux3 of its first point stand for
        // all of them.
        centre.aux2 = points[i].aux2;
        centre.aux3 = points[i].aux3;
        out.push_back(centre);
        out.push_back(ArcEnd(arc.endPoint));
        lastEnd = true;
        lastArcEnd = arc.endPoint;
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
