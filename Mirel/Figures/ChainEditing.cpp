// Reversing, rotating, moving and copying the working figure's chains.
#include <algorithm>

#include "Figures/AccessPPList.h"
#include "Figures/EngineLog.h"
#include "Figures/EngineSpline.h"
#include "Geometry/Point.h"

namespace Halvorn::Mirel {

namespace {
// Reverses chains, changes the point they start at, shifts them all and copies them from one list
// into another. A chain is reached through the list's cursor: SelectChain makes it current, and
// currentPoints_ then leads to its points. A change of direction has three parts that belong
// together, the order of the points, the orientation in chainType and the sign of chainArea. The
// copies feed points to the list as if they were newly drawn, close the chain, and then write its
// attributes into slot chainCount - 1.
std::int32_t ExchangeOrientation(std::int32_t type)
{
    if (type == ChainType::counterClockwise)
        return ChainType::clockwise;
    if (type == ChainType::clockwise)
        return ChainType::counterClockwise;
    // Open and closed chains have no orientation to exchange, so their type comes back unchanged.
    return type;
}

bool OpenOrClosedType(std::int32_t type)
{
    return type == ChainType::open || type == ChainType::closed;
}

// With fewer than two points nothing is marked, since one point cannot be both start and end.
void MarkEnds(std::vector<FigurePoint>& points)
{
    if (points.size() < 2)
        return;
    points.front().typ = PointKind::chainStart;
    points.back().typ = PointKind::chainEnd;
}
} // namespace

// An index that cannot be selected changes nothing and still gives 0, so the result does not tell
// whether a chain was reversed.
std::int32_t AccessPPList::ReverseChain(std::int32_t i)
{
    const std::int32_t remembered = currentChain;
    if (SelectChain(i) < 0)
        return 0;
    std::vector<FigurePoint>& points = *currentPoints_;
    const std::size_t n = points.size();
    std::reverse(points.begin(), points.end());
    // Old start and end marks have moved with their points and must go before MarkEnds sets new
    // ones. The middle point of an odd count keeps its typ, as reversing leaves it in place: with
    // 5 points that is index 2.
    for (std::size_t k = 0; k < n; ++k)
        if (!(n % 2 == 1 && k == n / 2))
            points[k].typ = 0;
    MarkEnds(points);
    const auto slot = static_cast<std::size_t>(i);
    chainType[slot] = ExchangeOrientation(chainType[slot]);
    chainArea[slot] = -chainArea[slot];
    SelectChain(remembered);
    return 0;
}

void AccessPPList::ReverseAllChains()
{
    for (std::int32_t c = 0; c < chainCount; ++c)
        ReverseChain(c);
}

// Point k of the current chain becomes its first: A B C D with k = 1 turns into B C D A. A k of 0
// is refused with -1 just like one past the end.
std::int32_t AccessPPList::RotateChain(std::int32_t k)
{
    const std::int32_t n = CursorCount();
    if (k < 1 || k >= n)
        return -1;
    std::vector<FigurePoint>& points = *currentPoints_;
    // The old ends are found by position, so their marks are cleared before the rotation moves
    // them inside the chain.
    points.front().typ = 0;
    points[static_cast<std::size_t>(n - 1)].typ = 0;
    std::rotate(points.begin(), points.begin() + k, points.begin() + n);
    points.front().typ = PointKind::chainStart;
    points[static_cast<std::size_t>(n - 1)].typ = PointKind::chainEnd;
    // Events name lines by point index, and the rotation has renumbered these.
    BuildSweepEvents(currentChain);
    return 0;
}

std::int32_t AccessPPList::Translate(std::int32_t dx, std::int32_t dy)
{
    if (dx == 0 && dy == 0)
        return 0;
    using Detail::WrapAdd;
    for (std::int32_t c = 0; c < chainCount; ++c) {
        const auto slot = static_cast<std::size_t>(c);
        // A slot may hold no point list or no event list, so each is checked before it is shifted.
        if (PointList* points = pointLists_[slot].get())
            for (FigurePoint& p : *points) {
                p.x = WrapAdd(p.x, dx);
                p.y = WrapAdd(p.y, dy);
            }
        if (EventList* events = eventLists_[slot].get())
            for (SweepEvent& e : *events) {
                e.x = WrapAdd(e.x, dx);
                e.y = WrapAdd(e.y, dy);
            }
        ChainBounds& box = chainBounds[slot];
        box.xmin = WrapAdd(box.xmin, dx);
        box.xmax = WrapAdd(box.xmax, dx);
        box.ymin = WrapAdd(box.ymin, dy);
        box.ymax = WrapAdd(box.ymax, dy);
    }
    return 0;
}

void AccessPPList::ReverseSegmentFlags()
{
    const std::int32_t n = CursorCount();
    for (std::int32_t k = 0; k < n; ++k) {
        FigurePoint& p = (*currentPoints_)[static_cast<std::size_t>(k)];
        if (p.var1 == 3) {
            p.turn = p.turn < 0 ? 1 : 0;
        } else if (p.var1 == 9) {
            // The direction is kept on the spline that aux1 looks up, not on the point. A number
            // without a spline is logged and the walk goes on.
            if (EngineSpline* spline = EngineSplines().GetSpline(p.aux1))
                spline->reversed = spline->reversed ? 0 : 1;
            else
                EngineLog("#### Nurbs Err Reverse");
        }
    }
}

std::int32_t AccessPPList::CopyChainFrom(AccessPPList& other, std::int32_t j, bool asIs)
{
    const std::int32_t rememberedOther = other.currentChain;
    if (other.SelectChain(j) < 0)
        return -1;
    const std::int32_t countBefore = chainCount;
    const std::int32_t n = other.currentPointCount;
    if (n == 0)
        return 0;
    const auto source = static_cast<std::size_t>(j);
    const std::int32_t sourceType = other.chainType[source];
    // One or two points are accepted only for an open or closed chain or when asIs is set; an
    // empty chain has already returned 0 without adding anything.
    if (n <= 2 && !asIs && !OpenOrClosedType(sourceType))
        return -1;
    // A copy first: the source may be this list, whose cursor the closing
    // of a chain moves.
    std::vector<FigurePoint> points;
    for (std::int32_t k = 0; k < n; ++k)
        points.push_back(other.GetPoint(k));
    for (const FigurePoint& p : points) {
        if (asIs)
            AddPoint(p);
        else
            AddPointMerged(p);
    }
    // Adding the points may have closed the chain already, which shows as a higher chainCount;
    // closing again is then left out.
    if (chainCount == countBefore)
        CloseChain(OpenOrClosedType(sourceType) ? true : asIs);
    if (chainCount > 0) {
        const auto slot = static_cast<std::size_t>(chainCount - 1);
        chainType[slot] = sourceType;
        sourceChain[slot] = other.sourceChain[source];
        sourceParent[slot] = other.sourceParent[source];
        level[slot] = other.level[source];
        parentChain[slot] = other.parentChain[source];
        chainArea[slot] = other.chainArea[source];
        shapeKind[slot] = other.shapeKind[source];
        linkedChain[slot] = other.linkedChain[source];
    }
    offsetDistance = other.offsetDistance;
    levelDistance = other.levelDistance;
    firstLevelDistance = other.firstLevelDistance;
    other.SelectChain(rememberedOther);
    return 0;
}

// Takes at least three points and adds them last to first. Unlike CopyChainFrom it does not carry
// over level, parentChain or the two level distances.
std::int32_t AccessPPList::CopyChainReversed(AccessPPList& other, std::int32_t j)
{
    const std::int32_t rememberedOther = other.currentChain;
    if (other.SelectChain(j) < 0)
        return -1;
    const std::int32_t n = other.currentPointCount;
    if (n < 3)
        return -1;
    const std::int32_t countBefore = chainCount;
    std::vector<FigurePoint> points;
    for (std::int32_t k = n - 1; k >= 0; --k)
        points.push_back(other.GetPoint(k));
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Marks from the source would sit at the wrong places in the reversed order, so only the
        // first point gets one.
        points[k].typ = k == 0 ? PointKind::chainStart : 0;
        AddPointMerged(points[k]);
    }
    if (chainCount == countBefore)
        CloseChain(false);
    const auto source = static_cast<std::size_t>(j);
    const auto slot = static_cast<std::size_t>(chainCount - 1);
    chainType[slot] = ExchangeOrientation(other.chainType[source]);
    sourceChain[slot] = other.sourceChain[source];
    sourceParent[slot] = other.sourceParent[source];
    shapeKind[slot] = other.shapeKind[source];
    linkedChain[slot] = other.linkedChain[source];
    chainArea[slot] = -other.chainArea[source];
    offsetDistance = other.offsetDistance;
    other.SelectChain(rememberedOther);
    return 0;
}

// The share of b in a, cut to whole percent: a = 3, b = 1 gives 33. A zero a gives -1.
std::int32_t Percent(std::int32_t a, std::int32_t b)
{
    if (a == 0)
        return -1;
    // The product is formed in 64 bits because b * 100 leaves the 32-bit range once b passes about
    // 21 million.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(b) * 100 / a);
}

} // namespace Halvorn::Mirel
