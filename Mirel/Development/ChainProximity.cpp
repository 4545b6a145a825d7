// Whether one chain comes too close to another, and the probe lines drawn
// from the unlinked lines of a chain.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Development/ChainEntries.h"
#include "Development/ChainLineIndex.h"
#include "Development/DeveloperChains.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/LineBoxTree.h"

namespace Halvorn::Mirel {

namespace {
// Chains of fewer lines are walked line by line: a box tree would cost
// more than it saves.
constexpr std::size_t IndexedFrom = 32;
// Whether the lines of index may be searched through their boxes against
// lines whose reach otherReach() gives (asked only then): with an index, and
// neither reaching so far that the tests' integer arithmetic may wrap.
// Others are walked line by line, as the tests were written.
template <class OtherReach>
bool Searchable(const ChainLineIndex* index, OtherReach otherReach)
{
    return index && WithinBoxSearchReach(index->Reach()) && WithinBoxSearchReach(otherReach());
}

// Whether q lies strictly within t of p in x, in y and in distance.
bool NearVertex(const FigurePoint& q, const FigurePoint& p, std::int64_t t)
{
    const std::int64_t dx = static_cast<std::int64_t>(q.x) - p.x;
    const std::int64_t dy = static_cast<std::int64_t>(q.y) - p.y;
    return std::llabs(dx) < t && std::llabs(dy) < t && dx * dx + dy * dy < t * t;
}

// Whether p comes closer to the line than t: within t of one of its
// vertices, or, for a line longer than t / 4, the segment of length 2t
// across p perpendicular to the line meets it. Every point for which this
// holds lies within t + 1 of the line's box in x and in y (the segment's
// ends are rounded to whole units), so a search of the boxes grown by t + 2
// misses none.
bool TooCloseToLine(const FigurePoint& p, FigureLine line, std::int32_t t)
{
    line.Length(true);
    if (NearVertex(line.start, p, t) || NearVertex(line.end, p, t))
        return true;
    if (line.length <= t / 4)
        return false;
    FigureLine across = PerpendicularThrough(line, p);
    FigurePoint q1 = FigurePointAt(p);
    FigurePoint q2 = FigurePointAt(p);
    LinePointsBesideMidpoint(across, t, q1, q2);
    return SegmentsCross(FigureLine(q1, q2), line);
}

// The largest magnitude of a coordinate of the points.
std::int64_t Reach(const std::vector<FigurePoint>& points)
{
    std::int64_t reach = 0;
    for (const FigurePoint& p : points)
        reach = std::max({reach, std::int64_t{std::llabs(p.x)}, std::int64_t{std::llabs(p.y)}});
    return reach;
}

// Point count of chain c of list; 0 when c is no chain.
std::int32_t PointsOf(const AccessPPList& list, std::int32_t c)
{
    const std::vector<FigurePoint>* points = c >= 0 && c < list.chainCount ? list.ChainPoints(c) : nullptr;
    return points ? static_cast<std::int32_t>(points->size()) : 0;
}
} // namespace

std::int32_t DeveloperChains::ChainsTooClose(AccessPPList& A, AccessPPList& B, std::int32_t i, std::int32_t j,
                                             std::int32_t a)
{
    A.SelectChain(i);
    B.SelectChain(j);
    if (a <= 0)
        a = work_.levelOffset;
    std::int32_t t = static_cast<std::int32_t>(std::int64_t{a} * 6 / 8);
    if (work_.levelOffset - t < 15 && work_.levelOffset > 15)
        t = work_.levelOffset - 15;
    const std::int32_t n = PointsOf(A, i);
    const std::int32_t m = PointsOf(B, j);
    if (n == 0 || m == 0)
        return 0;
    const std::vector<FigurePoint>& points = *A.ChainPoints(i);
    std::unique_ptr<ChainLineIndex> own;
    const ChainLineIndex* indexed = t >= 0 ? LineIndexOf(B, j, own) : nullptr;
    if (!Searchable(indexed, [&points] { return Reach(points); })) {
        SpendProximityWork(static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(m));
        for (std::int32_t k = 0; k < n; ++k)
            for (std::int32_t l = 0; l < m; ++l)
                if (TooCloseToLine(points[static_cast<std::size_t>(k)], B.GetChainLine(l, j), t))
                    return 1;
        return 0;
    }
    // Each point is tested only against the lines whose boxes come within
    // t + 2 of it.
    const std::int64_t reach = std::int64_t{t} + 2;
    std::vector<std::int32_t> near;
    for (const FigurePoint& p : points) {
        indexed->LinesNear(p, reach, near);
        SpendProximityWork(1 + near.size());
        for (const std::int32_t l : near)
            if (TooCloseToLine(p, B.GetChainLine(l, j), t))
                return 1;
    }
    return 0;
}

bool DeveloperChains::ChainLinesCross(AccessPPList& L, std::int32_t c, AccessPPList& R, std::int32_t r)
{
    const std::int32_t n = At(L.pointCount, c);
    const std::int32_t m = At(R.pointCount, r);
    std::unique_ptr<ChainLineIndex> own;
    const ChainLineIndex* indexed = n == PointsOf(L, c) ? LineIndexOf(L, c, own) : nullptr;
    if (!Searchable(indexed, [&] { return Reach(*R.ChainPoints(r)); })) {
        indexed = nullptr;
        SpendProximityWork(static_cast<std::uint64_t>(std::max(n, 0)) * static_cast<std::uint64_t>(std::max(m, 0)));
    }
    std::vector<std::int32_t> near;
    for (std::int32_t q = 0; q < m; ++q)
        if (FirstLineMeeting(L, c, n, indexed, R.GetChainLine(q, r), near) >= 0)
            return true;
    return false;
}

std::int32_t DeveloperChains::FirstChainLineMeeting(AccessPPList& L, std::int32_t c, const FigureLine& probe)
{
    const std::int32_t n = PointsOf(L, c);
    std::unique_ptr<ChainLineIndex> own;
    const ChainLineIndex* indexed = LineIndexOf(L, c, own);
    const auto probeReach = [&probe] {
        return std::max(
            {std::llabs(probe.start.x), std::llabs(probe.start.y), std::llabs(probe.end.x), std::llabs(probe.end.y)});
    };
    if (!Searchable(indexed, probeReach)) {
        indexed = nullptr;
        SpendProximityWork(static_cast<std::uint64_t>(n));
    }
    std::vector<std::int32_t> near;
    return FirstLineMeeting(L, c, n, indexed, probe, near);
}

bool DeveloperChains::ChainLinesInBox(AccessPPList& L, std::int32_t c, std::int64_t xmin, std::int64_t ymin,
                                      std::int64_t xmax, std::int64_t ymax, std::vector<std::int32_t>& near)
{
    near.clear();
    std::unique_ptr<ChainLineIndex> own;
    const ChainLineIndex* indexed = LineIndexOf(L, c, own);
    const auto boxReach = [&] {
        return std::max({std::llabs(xmin), std::llabs(ymin), std::llabs(xmax), std::llabs(ymax)});
    };
    if (!Searchable(indexed, boxReach))
        return false;
    indexed->LinesMeeting(xmin, ymin, xmax, ymax, near);
    SpendProximityWork(1 + near.size());
    return true;
}

std::int32_t DeveloperChains::FirstLineMeeting(const AccessPPList& L, std::int32_t c, std::int32_t n,
                                               const ChainLineIndex* indexed, const FigureLine& probe,
                                               std::vector<std::int32_t>& near)
{
    if (!indexed) {
        for (std::int32_t k = 0; k < n; ++k)
            if (SegmentsCross(L.GetChainLine(k, c), probe))
                return k;
        return -1;
    }
    // Lines that have a point in common have boxes that meet; the lines
    // come in ascending order.
    indexed->LinesMeeting(std::min(probe.start.x, probe.end.x), std::min(probe.start.y, probe.end.y),
                          std::max(probe.start.x, probe.end.x), std::max(probe.start.y, probe.end.y), near);
    SpendProximityWork(1 + near.size());
    for (const std::int32_t k : near)
        if (SegmentsCross(L.GetChainLine(k, c), probe))
            return k;
    return -1;
}

const ChainLineIndex* DeveloperChains::LineIndexOf(const AccessPPList& list, std::int32_t chain,
                                                   std::unique_ptr<ChainLineIndex>& own)
{
    const std::vector<FigurePoint>* points = chain >= 0 && chain < list.chainCount ? list.ChainPoints(chain) : nullptr;
    if (!points || points->size() < IndexedFrom)
        return nullptr;
    FixedLines* fixed = fixedLines_;
    while (fixed && (&fixed->lines_ != &list || static_cast<std::size_t>(chain) >= fixed->chains_.size()))
        fixed = fixed->outer_;
    std::unique_ptr<ChainLineIndex>& slot = fixed ? fixed->chains_[static_cast<std::size_t>(chain)] : own;
    if (!slot) {
        SpendProximityWork(points->size());
        slot = std::make_unique<ChainLineIndex>(*points);
    }
    return slot.get();
}

DeveloperChains::FixedLines::FixedLines(DeveloperChains& developer, const AccessPPList& lines)
    : developer_(developer), lines_(lines), outer_(developer.fixedLines_),
      chains_(static_cast<std::size_t>(std::max(lines.chainCount, 0)))
{
    developer_.fixedLines_ = this;
}

DeveloperChains::FixedLines::~FixedLines()
{
    developer_.fixedLines_ = outer_;
}

void DeveloperChains::SpendProximityWork(std::uint64_t comparisons)
{
    work_.proximity->Spend(comparisons);
}

void DeveloperChains::BuildGapProbes(AccessPPList& L, std::int32_t k)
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
        LinePointsBesideMidpoint(PerpendicularThrough(line, m), 2 * work_.levelOffset, toLeft, unused);
        FigurePoint start = m;
        start.var2 = i;
        start.var3 = k;
        FigureLine shortProbe(start, toLeft);
        shortProbe.mark = -1;
        shortProbe.length = -1;
        if (runStart) {
            const auto slot = static_cast<std::size_t>(work_.lineListB->top);
            for (AccessLineList* probes : {work_.lineListB.get(), work_.lineListD.get()})
                if (slot < probes->chainRef1.size())
                    probes->chainRef1[slot] = k;
            work_.lineListB->CloseChain(false);
            work_.lineListD->CloseChain(false);
            runStart = false;
        }
        FigureLine longProbe = shortProbe;
        longProbe.end.x = 2 * toLeft.x - m.x;
        longProbe.end.y = 2 * toLeft.y - m.y;
        work_.lineListB->AddLineWithRef(shortProbe, UnsetFigurePoint);
        work_.lineListD->AddLineWithRef(longProbe, UnsetFigurePoint);
    }
}

} // namespace Halvorn::Mirel
