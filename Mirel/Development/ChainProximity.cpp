// Whether one chain comes too close to another, and the probe lines drawn
// from the unlinked lines of a chain.
#include <cstdlib>

#include "Development/ContourDeveloper.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// Whether q lies strictly within t of p in x, in y and in distance.
bool NearVertex(const FigurePoint& q, const FigurePoint& p, std::int64_t t)
{
    const std::int64_t dx = static_cast<std::int64_t>(q.x) - p.x;
    const std::int64_t dy = static_cast<std::int64_t>(q.y) - p.y;
    return std::llabs(dx) < t && std::llabs(dy) < t && dx * dx + dy * dy < t * t;
}

// Point count of chain c of list; 0 when c is no chain.
std::int32_t PointsOf(const AccessPPList& list, std::int32_t c)
{
    const std::vector<FigurePoint>* points = c >= 0 && c < list.chainCount ? list.ChainPoints(c) : nullptr;
    return points ? static_cast<std::int32_t>(points->size()) : 0;
}
} // namespace

std::int32_t ContourDeveloper::ChainsTooClose(AccessPPList& A, AccessPPList& B, std::int32_t i, std::int32_t j,
                                              std::int32_t a)
{
    A.SelectChain(i);
    B.SelectChain(j);
    if (a <= 0)
        a = levelOffset;
    std::int32_t t = static_cast<std::int32_t>(std::int64_t{a} * 6 / 8);
    if (levelOffset - t < 15 && levelOffset > 15)
        t = levelOffset - 15;
    const std::int32_t n = PointsOf(A, i);
    const std::int32_t m = PointsOf(B, j);
    if (n > 0 && m > 0)
        SpendProximityWork(static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(m));
    for (std::int32_t k = 0; k < n; ++k) {
        const FigurePoint p = A.GetChainPoint(k, i);
        for (std::int32_t l = 0; l < m; ++l) {
            FigureLine line = B.GetChainLine(l, j);
            line.Length(true);
            if (NearVertex(line.start, p, t) || NearVertex(line.end, p, t))
                return 1;
            if (line.length <= t / 4)
                continue;
            FigureLine across = PerpendicularThrough(line, p);
            FigurePoint q1 = FigurePointAt(p);
            FigurePoint q2 = FigurePointAt(p);
            LinePointsBesideMidpoint(across, t, q1, q2);
            if (SegmentsCross(FigureLine(q1, q2), line))
                return 1;
        }
    }
    return 0;
}

void ContourDeveloper::SpendProximityWork(std::uint64_t comparisons)
{
    if (comparisons > proximityBudget || proximityWork > proximityBudget - comparisons)
        throw OverBudget(proximityBudget);
    proximityWork += comparisons;
}

void ContourDeveloper::BuildGapProbes(AccessPPList& L, std::int32_t k)
{
    if (L.SelectChain(k) < 0 || L.currentPointCount == 0)
        return;
    bool runStart = true;
    for (std::int32_t i = 0; i < L.currentPointCount; ++i) {
        const FigureLine line = L.GetLine(i);
        if (line.start.var1 >= 0) {
            runStart = true;
            continue;
        }
        const FigurePoint m = LineMidpoint(line);
        FigurePoint toLeft = m;
        FigurePoint unused = m;
        LinePointsBesideMidpoint(PerpendicularThrough(line, m), 2 * levelOffset, toLeft, unused);
        FigurePoint start = m;
        start.var2 = i;
        start.var3 = k;
        FigureLine shortProbe(start, toLeft);
        shortProbe.mark = -1;
        shortProbe.length = -1;
        if (runStart) {
            const auto slot = static_cast<std::size_t>(lineListB->top);
            for (AccessLineList* probes : {lineListB.get(), lineListD.get()})
                if (slot < probes->chainRef1.size())
                    probes->chainRef1[slot] = k;
            lineListB->CloseChain(false);
            lineListD->CloseChain(false);
            runStart = false;
        }
        FigureLine longProbe = shortProbe;
        longProbe.end.x = 2 * toLeft.x - m.x;
        longProbe.end.y = 2 * toLeft.y - m.y;
        lineListB->AddLineWithRef(shortProbe, UnsetFigurePoint);
        lineListD->AddLineWithRef(longProbe, UnsetFigurePoint);
    }
}

} // namespace Halvorn::Mirel
