#include "Figures/ChainContainmentIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "Figures/FigureSearches.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// Up to this magnitude of a coordinate a line that a probe passes wholly,
// with the probe's end at least 1 unit beyond it, is told crossed by the
// single-precision crossing test: its rounding stays below half the least
// difference.
constexpr std::int64_t countedReach = std::int64_t{1} << 21;
} // namespace

ChainContainmentIndex::ChainContainmentIndex(const AccessPPList& list)
{
    const std::vector<FigurePoint>* points = list.ChainPoints(list.currentChain);
    if (!points)
        return;
    points_.assign(points->begin(), points->begin() + std::min(std::max(list.currentPointCount, 0),
                                                               static_cast<std::int32_t>(points->size())));
    if (list.currentChain >= 0 && static_cast<std::size_t>(list.currentChain) < list.chainBounds.size())
        box_ = list.chainBounds[static_cast<std::size_t>(list.currentChain)];
    const auto n = static_cast<std::int32_t>(points_.size());
    // The probes start 100 units left of the box and end up to 5 beyond it.
    std::int64_t reach = std::max({std::llabs(std::int64_t{box_.xmin} - 100), std::llabs(std::int64_t{box_.xmax} + 5),
                                   std::llabs(std::int64_t{box_.ymin} - 5), std::llabs(std::int64_t{box_.ymax} + 5)});
    bool inBox = true;
    for (const FigurePoint& p : points_) {
        reach = std::max({reach, std::int64_t{std::llabs(p.x)}, std::int64_t{std::llabs(p.y)}});
        inBox = inBox && p.x >= box_.xmin;
    }
    if (n == 0 || !inBox || reach >= countedReach)
        return;
    serves_ = true;

    std::vector<LineBoxEntry> entries;
    std::vector<std::pair<std::int32_t, std::int32_t>> byRightEnd;
    entries.reserve(points_.size());
    heights_.reserve(points_.size());
    for (std::int32_t k = 0; k < n; ++k) {
        const FigureLine line = Line(k);
        entries.emplace_back(LineBox(BoxCorner(std::min(line.start.x, line.end.x), std::min(line.start.y, line.end.y)),
                                     BoxCorner(std::max(line.start.x, line.end.x), std::max(line.start.y, line.end.y))),
                             k);
        if (line.start.y != line.end.y)
            byRightEnd.emplace_back(std::max(line.start.x, line.end.x), k);
        heights_.emplace_back(points_[static_cast<std::size_t>(k)].y, k);
    }
    tree_ = LineBoxTree(entries.begin(), entries.end());
    std::sort(heights_.begin(), heights_.end());
    std::sort(byRightEnd.begin(), byRightEnd.end());
    const std::size_t m = byRightEnd.size();
    rightEnds_.resize(m);
    lows_.assign(1, std::vector<std::int32_t>(m));
    highs_.assign(1, std::vector<std::int32_t>(m));
    for (std::size_t i = 0; i < m; ++i) {
        rightEnds_[i] = byRightEnd[i].first;
        const FigureLine line = Line(byRightEnd[i].second);
        lows_[0][i] = std::min(line.start.y, line.end.y);
        highs_[0][i] = std::max(line.start.y, line.end.y);
    }
    // Each level merges the runs of the one below in pairs.
    const auto nextLevel = [m](std::vector<std::vector<std::int32_t>>& levels, std::size_t run) {
        const std::vector<std::int32_t>& below = levels.back();
        std::vector<std::int32_t> level(m);
        for (std::size_t from = 0; from < m; from += 2 * run) {
            const std::size_t middle = std::min(from + run, m);
            const std::size_t to = std::min(from + 2 * run, m);
            std::merge(
                below.begin() + static_cast<std::ptrdiff_t>(from), below.begin() + static_cast<std::ptrdiff_t>(middle),
                below.begin() + static_cast<std::ptrdiff_t>(middle), below.begin() + static_cast<std::ptrdiff_t>(to),
                level.begin() + static_cast<std::ptrdiff_t>(from));
        }
        levels.push_back(std::move(level));
    };
    for (std::size_t run = 1; run < m; run *= 2) {
        nextLevel(lows_, run);
        nextLevel(highs_, run);
    }
}

bool ChainContainmentIndex::Describes(const AccessPPList& list) const
{
    const std::vector<FigurePoint>* points = list.ChainPoints(list.currentChain);
    if (!points || list.currentChain < 0 || static_cast<std::size_t>(list.currentChain) >= list.chainBounds.size())
        return false;
    const ChainBounds& box = list.chainBounds[static_cast<std::size_t>(list.currentChain)];
    if (box.xmin != box_.xmin || box.xmax != box_.xmax || box.ymin != box_.ymin || box.ymax != box_.ymax)
        return false;
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(list.currentPointCount, 0)), points->size());
    if (n != points_.size())
        return false;
    for (std::size_t k = 0; k < n; ++k)
        if ((*points)[k].x != points_[k].x || (*points)[k].y != points_[k].y)
            return false;
    return true;
}

FigureLine ChainContainmentIndex::Line(std::int32_t k) const
{
    const auto n = static_cast<std::int32_t>(points_.size());
    return FigureLine(points_[static_cast<std::size_t>(k)], points_[static_cast<std::size_t>(k == 0 ? n - 1 : k - 1)]);
}

std::int32_t ChainContainmentIndex::PassedLeftOf(std::int32_t x, std::int32_t y) const
{
    // Those whose lower end lies below y, less those whose upper end does
    // not lie above it (their lower end then lies below y too), over the
    // runs that make up the lines with right ends left of x.
    const auto r =
        static_cast<std::size_t>(std::lower_bound(rightEnds_.begin(), rightEnds_.end(), x) - rightEnds_.begin());
    std::ptrdiff_t count = 0;
    std::size_t from = 0;
    for (std::size_t b = lows_.size(); b-- > 0;) {
        const std::size_t run = std::size_t{1} << b;
        if ((r & run) == 0)
            continue;
        const auto first = static_cast<std::ptrdiff_t>(from);
        const auto last = static_cast<std::ptrdiff_t>(from + run);
        const std::vector<std::int32_t>& lows = lows_[b];
        const std::vector<std::int32_t>& highs = highs_[b];
        count += std::lower_bound(lows.begin() + first, lows.begin() + last, y) - (lows.begin() + first);
        count -= std::upper_bound(highs.begin() + first, highs.begin() + last, y) - (highs.begin() + first);
        from += run;
    }
    return static_cast<std::int32_t>(count);
}

bool ChainContainmentIndex::Contains(const FigurePoint& p) const
{
    if (!serves_ || !box_.ContainsPoint(p))
        return false;
    const FigureLine probe(FigurePointXY(box_.xmin - 100, p.y), FigurePointXY(p.x, p.y));
    // The lines wholly left of p that run across its height: the probe
    // crosses each of them.
    std::int32_t count = PassedLeftOf(p.x, p.y);
    // Those across p's height that reach its x are tested.
    std::vector<std::int32_t>& found = found_;
    BoxesMeeting(tree_, LineBox(BoxCorner(p.x, p.y), BoxCorner(p.x, p.y)), found);
    for (const std::int32_t k : found) {
        const FigureLine line = Line(k);
        if (line.start.y == p.y || line.end.y == p.y)
            continue;
        if (SegmentsCross(line, probe))
            ++count;
    }
    // The lines with an end on p's height, in the chain's order, count as
    // ContainsPoint counts them.
    found.clear();
    const auto n = static_cast<std::int32_t>(points_.size());
    for (auto at = std::lower_bound(heights_.begin(), heights_.end(), std::make_pair(p.y, std::int32_t{-1}));
         at != heights_.end() && at->first == p.y; ++at) {
        found.push_back(at->second);
        found.push_back(at->second + 1 == n ? 0 : at->second + 1);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<FigureLine>& kept = kept_;
    kept.clear();
    for (const std::int32_t k : found) {
        const FigureLine line = Line(k);
        if (p.x < std::min(line.start.x, line.end.x) || line.start.y == line.end.y)
            continue;
        if (SegmentsCross(line, probe))
            kept.push_back(line);
    }
    count += VertexCrossings(kept, p.y);
    return count % 2 == 1;
}

} // namespace Halvorn::Mirel
