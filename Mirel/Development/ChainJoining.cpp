// The ray test of a point against one chain, the joining of listed chains
// into one, and the crossings between the inner and outer rings of a level
// under construction.
#include <algorithm>

#include "Development/DeveloperChains.h"
#include "Figures/FigureSearches.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// Whether v lies strictly between a and b, in either order.
bool StrictlyBetween(std::int32_t v, std::int32_t a, std::int32_t b)
{
    // Equal values give false. PointInChain handles edges that end on the ray separately, so this
    // covers only edges that pass right through its height.
    return (a < v && v < b) || (b < v && v < a);
}

bool Holds(const std::vector<std::int32_t>& list, std::int32_t v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Source indices may be -1, as JoinChains writes for a chain without parents, so they are checked
// before they index a level.
bool ValidIndex(std::int32_t i, std::size_t size)
{
    return i >= 0 && static_cast<std::size_t>(i) < size;
}
} // namespace

// Counts the crossings of a horizontal ray that starts left of the chain and ends at p; an odd
// count gives 1, for inside. On a square from 0 to 100, p = (50, 50) crosses the left side only
// and gives 1, while (150, 50) crosses two sides and gives 0. A chain that cannot be selected or
// has fewer than two points gives 0.
std::int32_t DeveloperChains::PointInChain(const FigurePoint& p, AccessPPList& list, std::int32_t c)
{
    if (list.SelectChain(c) < 0)
        return 0;
    const std::int32_t n = list.currentPointCount;
    if (n < 2)
        return 0;
    const std::int32_t y = p.y;
    // Starting 10 units left of the chain's box puts the start of the ray outside the chain, which
    // the odd-even count depends on.
    const FigureLine ray(FigurePointXY(list.chainBounds[static_cast<std::size_t>(c)].xmin - 10, y), p);
    std::vector<FigureLine> vertexEdges;
    std::int32_t crossings = 0;
    // The closing edge first, then 0 -> 1, 1 -> 2, ...
    for (std::int32_t k = -1; k < n - 1; ++k) {
        const FigureLine edge(list.GetPoint(k < 0 ? n - 1 : k), list.GetPoint(k + 1));
        // A horizontal edge adds nothing itself; the edges that meet it at its ends carry the
        // decision.
        if (edge.start.y == edge.end.y)
            continue;
        // Two edges share a vertex, so counting them singly could count one passage twice. In a
        // diamond with its left corner at (0, 50), a ray at height 50 to its centre meets two
        // edges there, which would come out as outside; they are set aside and settled together.
        if (edge.start.y == y || edge.end.y == y) {
            if (SegmentsCross(edge, ray))
                vertexEdges.push_back(edge);
        } else if (StrictlyBetween(y, edge.start.y, edge.end.y) && SegmentsCross(edge, ray)) {
            ++crossings;
        }
    }
    // Where the chain passes on through a vertex on the ray, one crossing;
    // where it turns back, none.
    crossings += VertexCrossings(vertexEdges, y);
    return crossings % 2;
}

// Checks the whole list before anything is moved: one invalid or already dropped chain makes the
// join fail with -1, drops the other listed chains and leaves T untouched. On success the listed
// chains become a single closed chain of T and are dropped from S.
std::int32_t DeveloperChains::JoinChains(const std::vector<std::int32_t>& list, AccessPPList& S, AccessPPList& T)
{
    const auto typeOf = [&](std::int32_t c) -> std::int32_t& { return S.chainType[static_cast<std::size_t>(c)]; };
    for (const std::int32_t c : list) {
        if (!ValidIndex(c, S.chainType.size()) || typeOf(c) == ChainType::dropped) {
            for (const std::int32_t d : list)
                if (ValidIndex(d, S.chainType.size()))
                    typeOf(d) = ChainType::dropped;
            return -1;
        }
    }
    std::vector<std::int32_t> outerParents;
    std::vector<std::int32_t> innerParents;
    for (const std::int32_t c : list) {
        if (S.SelectChain(c) < 0)
            continue;
        const std::int32_t parent = S.sourceChain[static_cast<std::size_t>(c)];
        if (typeOf(c) == ChainType::counterClockwise)
            outerParents.push_back(parent);
        else if (typeOf(c) == ChainType::clockwise)
            innerParents.push_back(parent);
        // The points are read out in full before the first one is added, so adding cannot disturb
        // the reading even where S and T are the same list. The last point of a chain is left out.
        std::vector<FigurePoint> points;
        for (std::int32_t k = 0; k + 1 < S.currentPointCount; ++k)
            points.push_back(S.GetPoint(k));
        for (const FigurePoint& p : points)
            T.AddPointMerged(p);
        typeOf(c) = ChainType::dropped;
    }
    // A failure here also returns -1, with the listed chains already dropped from S.
    if (T.CloseChain(false) < 0)
        return -1;
    const auto joined = static_cast<std::size_t>(T.chainCount - 1);
    // An outer parent takes precedence. Outer parent 4 with inner parent 7 gives sourceChain 4 and
    // sourceParent 7; inner parent 7 alone gives 7 for both; with neither, both stay -1.
    std::int32_t parent = -1;
    std::int32_t second = -1;
    if (!outerParents.empty()) {
        parent = outerParents.front();
        if (!innerParents.empty())
            second = innerParents.front();
    } else if (!innerParents.empty()) {
        parent = second = innerParents.front();
    }
    T.sourceChain[joined] = parent;
    T.sourceParent[joined] = second;
    return 0;
}

// Pairs the clockwise chains of applri with the counter-clockwise ones of applro. Crossings
// collect in work_.intersections, while pairs that nest without crossing may be marked as enclosed
// rings, which takes them out of the two types compared here.
std::int32_t DeveloperChains::IntersectRingLists()
{
    work_.intersections.clear();
    AccessPPList& level = *work_.applContour;
    const auto boxOf = [](AccessPPList& list, std::int32_t c) -> ChainBounds& {
        return list.chainBounds[static_cast<std::size_t>(c)];
    };
    for (std::int32_t j = 0; j < work_.applri.chainCount; ++j) {
        if (work_.applri.chainType[static_cast<std::size_t>(j)] != ChainType::clockwise)
            continue;
        std::vector<std::int32_t> containers;
        std::vector<std::int32_t> enclosed;
        for (std::int32_t i = 0; i < work_.applro.chainCount; ++i) {
            if (work_.applro.chainType[static_cast<std::size_t>(i)] != ChainType::counterClockwise)
                continue;
            const std::int32_t b = boxOf(work_.applri, j).Contains(boxOf(work_.applro, i));
            if (b == 0)
                continue;
            work_.applri.BuildSweepEvents(j);
            work_.applro.BuildSweepEvents(i);
            const std::size_t before = work_.intersections.size();
            work_.applri.IntersectChains(j, work_.applro, i, work_.intersections);
            // The records of earlier pairs stay in the list, so only its growth tells whether this
            // pair crossed.
            const bool crossed = work_.intersections.size() > before;
            if (b == 1 && !crossed) {
                // Without a crossing, one ring lies wholly inside or wholly outside the other, so
                // a single point decides what the nested boxes leave open.
                if (!work_.applro.ContainsPoint(work_.applri.GetChainPoint(0, j)))
                    continue;
                containers.push_back(work_.applro.sourceChain[static_cast<std::size_t>(i)]);
            } else if (b == 2 && !crossed) {
                if (!work_.applri.ContainsPoint(work_.applro.GetChainPoint(0, i)))
                    continue;
                const std::int32_t s = work_.applri.sourceChain[static_cast<std::size_t>(j)];
                const std::int32_t f = work_.applro.sourceChain[static_cast<std::size_t>(i)];
                if (ValidIndex(s, level.chainBounds.size()) && ValidIndex(f, level.chainBounds.size())) {
                    const double innerArea = work_.applri.chainArea[static_cast<std::size_t>(j)];
                    const double outerArea = work_.applro.chainArea[static_cast<std::size_t>(i)];
                    const std::int32_t h = boxOf(level, s).Contains(boxOf(level, f));
                    // The outer ring now lies inside the inner one although its source box held
                    // the other's source box, so the nesting has turned over. Its source is noted
                    // only if it is large enough: against an inner area of -1000, 240 passes (1200
                    // > 1000) and 150 does not.
                    if (h == 1 && s != f) {
                        work_.applro.chainType[static_cast<std::size_t>(i)] = DevelopedChain::enclosedRing;
                        if (5.0 * outerArea > -innerArea)
                            enclosed.push_back(f);
                    } else if (h == 3 && work_.levels.size() >= 2) {
                        // The sources' own boxes do not settle it here, so the sources of those
                        // sources are compared, one level further back. The area limit is
                        // stricter: against -1000, 240 now fails because it must exceed 250.
                        AccessPPList& previous = *work_.levels[work_.levels.size() - 2];
                        const std::int32_t ps = level.sourceChain[static_cast<std::size_t>(s)];
                        const std::int32_t pf = level.sourceChain[static_cast<std::size_t>(f)];
                        if (ValidIndex(ps, previous.chainBounds.size()) &&
                            ValidIndex(pf, previous.chainBounds.size()) &&
                            boxOf(previous, ps).Contains(boxOf(previous, pf)) == 1) {
                            work_.applro.chainType[static_cast<std::size_t>(i)] = DevelopedChain::enclosedRing;
                            if (outerArea > -innerArea * 0.25)
                                enclosed.push_back(f);
                        }
                    }
                }
            }
            // Both lists hold chain indices of level, so they can be compared directly. The inner
            // ring is marked when an enclosed source is not among the containers found so far, and
            // the mark is not taken back in this loop.
            for (const std::int32_t e : enclosed)
                if (!Holds(containers, e))
                    work_.applri.chainType[static_cast<std::size_t>(j)] = DevelopedChain::enclosedRing;
        }
    }
    std::int32_t r = DropLonelyCrossings();
    if (r > 1)
        r = DropRepeatedCrossings(work_.applri, work_.applro);
    return r;
}

} // namespace Halvorn::Mirel
