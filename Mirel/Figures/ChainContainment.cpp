// Whether a point lies inside a chain: crossings of a horizontal probe that
// runs from left of the chain's box to the point, with the vertices on the
// probe counted once where the outline passes through it.
#include <algorithm>

#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/FigureSearches.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// The current chain's points as the probes walk them: the line of point k
// runs back to point k - 1, from point 0 to the last point first.
struct ChainOutline {
    // Borrowed from the list, which must outlive the outline and keep its points unchanged
    // meanwhile. It is null when the list has no points for the current chain; count is then 0.
    const std::vector<FigurePoint>* points = nullptr;
    std::int32_t count = 0;
    ChainBounds box;

    explicit ChainOutline(const AccessPPList& list)
    {
        points = list.ChainPoints(list.currentChain);
        // The smaller of the two counts keeps Line within the vector.
        if (points)
            count = std::min(list.currentPointCount, static_cast<std::int32_t>(points->size()));
        if (list.currentChain >= 0 && static_cast<std::size_t>(list.currentChain) < list.chainBounds.size())
            box = list.chainBounds[static_cast<std::size_t>(list.currentChain)];
    }

    // Needs count > 0 and k below count.
    FigureLine Line(std::int32_t k) const
    {
        const std::size_t back = static_cast<std::size_t>(k == 0 ? count - 1 : k - 1);
        return FigureLine((*points)[static_cast<std::size_t>(k)], (*points)[back]);
    }
};

FigureLine Probe(std::int32_t fromX, const FigurePoint& p, std::int32_t toX)
{
    return FigureLine(FigurePointXY(fromX, p.y), FigurePointXY(toX, p.y));
}

// Equality with either end fails, which is how VertexCrossings tells a passage from a touch.
bool StrictlyBetween(std::int32_t v, std::int32_t a, std::int32_t b)
{
    return std::min(a, b) < v && v < std::max(a, b);
}

bool EndOnProbe(const FigureLine& line, std::int32_t y)
{
    return line.start.y == y || line.end.y == y;
}

// Lines that merely end on y count as within the range, so they still reach the vertex treatment.
bool OutsideYRange(const FigureLine& line, std::int32_t y)
{
    return y < std::min(line.start.y, line.end.y) || y > std::max(line.start.y, line.end.y);
}

} // namespace

// Pairs neighbouring lines that meet on the probe and counts a pair once if their far ends lie on
// different sides of it. At y = 10, a line from 10 to 4 followed by one from 16 to 10 gives 1; if
// the second came from 4, the outline only touches and gives 0. The lines must be in outline
// order, and the last is paired with the first.
std::int32_t VertexCrossings(const std::vector<FigureLine>& kept, std::int32_t y)
{
    const std::size_t size = kept.size();
    std::vector<bool> marked(size, false);
    std::int32_t count = 0;
    for (std::size_t m = 0; m < size; ++m) {
        const std::size_t next = (m + 1) % size;
        if (marked[m] || next == m || marked[next])
            continue;
        const FigureLine& k = kept[m];
        const FigureLine& n = kept[next];
        // Only heights are compared, so two lines parted by a horizontal stretch on the probe pair
        // up too; the callers leave such stretches out of kept. The two halves cover both
        // directions of travel.
        if ((n.end.y == k.start.y && StrictlyBetween(y, k.end.y, n.start.y)) ||
            (n.start.y == k.end.y && StrictlyBetween(y, k.start.y, n.end.y))) {
            ++count;
            marked[m] = marked[next] = true;
        }
    }
    return count;
}

namespace {
// ContainsPoint over the lines k of the outline that lines(take) hands to
// take, in ascending order.
template <class Lines>
bool OutlineContains(const ChainOutline& outline, const FigurePoint& p, Lines lines)
{
    if (outline.count == 0 || !outline.box.ContainsPoint(p))
        return false;
    // Starting 100 left of the box puts the probe's start outside the chain, so an odd number of
    // crossings means inside.
    const FigureLine probe = Probe(outline.box.xmin - 100, p, p.x);
    std::int32_t count = 0;
    std::vector<FigureLine> kept;
    lines([&](std::int32_t k) {
        const FigureLine line = outline.Line(k);
        // Lines wholly right of p or off its height cannot meet the probe. Horizontal ones are
        // parallel to it and are represented by their neighbours.
        if (p.x < std::min(line.start.x, line.end.x) || line.start.y == line.end.y || OutsideYRange(line, p.y))
            return;
        if (!SegmentsCross(line, probe))
            return;
        if (EndOnProbe(line, p.y))
            kept.push_back(line);
        else
            ++count;
    });
    count += VertexCrossings(kept, p.y);
    return count % 2 == 1;
}
} // namespace

bool AccessPPList::ContainsPoint(const FigurePoint& p) const
{
    const ChainOutline outline(*this);
    return OutlineContains(outline, p, [&](const auto& take) {
        for (std::int32_t k = 0; k < outline.count; ++k)
            take(k);
    });
}

// Agrees with ContainsPoint if lines holds every line that can meet the probe, in ascending order
// and without repeats: a repeated index would be counted twice. Indices outside the chain are
// ignored.
bool AccessPPList::ContainsPointAmong(const FigurePoint& p, const std::vector<std::int32_t>& lines) const
{
    const ChainOutline outline(*this);
    return OutlineContains(outline, p, [&](const auto& take) {
        for (const std::int32_t k : lines)
            if (k >= 0 && k < outline.count)
                take(k);
    });
}

bool AccessPPList::ContainsPointStrict(const FigurePoint& p) const
{
    // A point on the outline yields 0 and so is not contained. The false only switches off the
    // additional test just right of the point.
    return ChainContainsPoint(*this, p, false) == 1;
}

// Gives 1 inside, 0 on the outline and -1 outside, the last also for an empty chain. "On" has a
// tolerance to the left: with a vertical line at x = 50 and p.x = 51, the probe to 51 crosses it
// but the one to 49 does not, so the result is 0. With strict, a line met only by the probe ending
// at p.x + 1 counts as on the outline too.
std::int32_t ChainContainsPoint(const AccessPPList& list, const FigurePoint& p, bool strict)
{
    const ChainOutline outline(list);
    if (outline.count == 0 || !outline.box.ContainsPoint(p))
        return -1;
    const std::int32_t from = outline.box.xmin - 100;
    const FigureLine toPoint = Probe(from, p, p.x);
    const FigureLine leftOfPoint = Probe(from, p, p.x - 2);
    const FigureLine rightOfPoint = Probe(from, p, p.x + 1);
    bool onOutline = false;
    std::int32_t count = 0;
    std::vector<FigureLine> kept;
    for (std::int32_t k = 0; k < outline.count; ++k) {
        const FigureLine line = outline.Line(k);
        const std::int32_t lowX = std::min(line.start.x, line.end.x);
        if (line.start.y == line.end.y) {
            if (line.start.y == p.y && lowX <= p.x && p.x <= std::max(line.start.x, line.end.x))
                onOutline = true;
            continue;
        }
        // No probe goes beyond p.x + 1, so this skip loses no crossing.
        if (lowX > p.x + 2 || OutsideYRange(line, p.y))
            continue;
        if (!SegmentsCross(line, toPoint)) {
            if (strict && SegmentsCross(line, rightOfPoint))
                return 0;
            continue;
        }
        // Crossed by the probe to p but not by the one ending 2 units earlier: the line passes at
        // the point itself.
        if (!SegmentsCross(line, leftOfPoint))
            return 0;
        if (EndOnProbe(line, p.y))
            kept.push_back(line);
        else
            ++count;
    }
    if (onOutline)
        return 0;
    count += VertexCrossings(kept, p.y);
    return count % 2 == 1 ? 1 : -1;
}

// Builds a temporary chain from the selected lines on each call and tests line.end alone;
// line.start plays no part. Without lines the result is 0.
std::int32_t AccessLineList::CurrentChainContainsLineEnd(const FigureLine& line) const
{
    const std::int32_t n = SelectedLineCount();
    if (n == 0)
        return 0;
    AccessPPList outline;
    for (std::int32_t i = 0; i < n; ++i) {
        const FigureLine l = GetLine(i);
        outline.AddPointMerged(l.start);
        outline.AddPointMerged(l.end);
    }
    // The chain has to be closed before it is selected, as the index of the new chain is taken
    // from chainCount.
    outline.CloseChain(false);
    outline.SelectChain(outline.chainCount - 1);
    return outline.ContainsPoint(line.end) ? 1 : 0;
}

} // namespace Halvorn::Mirel
