// Resolving a chain that crosses itself: the chain is cut at its crossing
// points into pieces, pieces that cross the parent contour or come too
// close to it are dropped, and the closed loops the remaining pieces form
// are joined into chains of their own.
#include <algorithm>
#include <utility>
#include <vector>

#include "Development/DeveloperChains.h"
#include "Development/PathChoice.h"
#include "Development/PieceNodes.h"
#include "Figures/EngineLog.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/PathSearchTree.h"

namespace Halvorn::Mirel {

namespace {
// The augmented chain marks a crossing point (IsCrossingPoint) and in dir
// whether the walk reaches it along the record's first (15) or second (16)
// segment.

FigurePoint CrossingPoint(const IntersectionInfo& record)
{
    FigurePoint p = record.point;
    p.typ = PointKind::line;
    p.var1 = 0;
    p.var2 = -1;
    p.aux3 = record.marker;
    p.dir = record.flag2 ? DevelopedChain::pieceOnFirst : DevelopedChain::pieceOnSecond;
    return p;
}

// The positions of a crossing list's records by one of their segments, so
// that the records on a segment are found without a walk over the list.
class RecordsBySegment {
public:
    // The records (the valid ones only when validOnly) by lineA, or by
    // lineB when !first; those of one segment in list order.
    RecordsBySegment(const std::vector<IntersectionInfo>& list, bool first, bool validOnly)
    {
        for (std::size_t r = 0; r < list.size(); ++r)
            if (list[r].valid || !validOnly)
                entries_.emplace_back(first ? list[r].lineA : list[r].lineB, static_cast<std::int32_t>(r));
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
    }
    // Calls take(r) for each record on segment k, in list order.
    template <class Take>
    void ForEach(std::int32_t k, Take take) const
    {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), k,
                                   [](const Entry& e, std::int32_t key) { return e.first < key; });
        for (; it != entries_.end() && it->first == k; ++it)
            take(it->second);
    }

private:
    using Entry = std::pair<std::int32_t, std::int32_t>;
    std::vector<Entry> entries_;
};

// The found records ranked by their distance from p (ties in the order
// found) into out, each telling whether k is its first or second segment.
std::int32_t RankSegmentCrossings(const FigurePoint& p, std::int32_t k, std::vector<IntersectionInfo>& found,
                                  std::vector<IntersectionInfo>& out)
{
    for (IntersectionInfo& r : found) {
        r.extra1 = PointDistance(p, r.point);
        r.extra2 = 0;
    }
    for (std::size_t a = 0; a < found.size(); ++a)
        for (std::size_t b = a + 1; b < found.size(); ++b)
            ++(found[a].extra1 > found[b].extra1 ? found[a] : found[b]).extra2;
    out.resize(found.size());
    for (IntersectionInfo& r : found) {
        const bool first = r.lineA == k;
        r.flag2 = first ? 1 : 0;
        r.flag3 = first ? 0 : 1;
        out[static_cast<std::size_t>(r.extra2)] = r;
    }
    return static_cast<std::int32_t>(out.size());
}

} // namespace

std::int32_t DeveloperChains::CollectSegmentCrossings(const FigurePoint& p, std::int32_t k,
                                                      const std::vector<IntersectionInfo>& list,
                                                      std::vector<IntersectionInfo>& out)
{
    out.clear();
    std::vector<IntersectionInfo> found;
    for (const IntersectionInfo& r : list)
        if (r.valid && r.lineA == k)
            found.push_back(r);
    for (const IntersectionInfo& r : list)
        if (r.valid && r.lineB == k)
            found.push_back(r);
    return RankSegmentCrossings(p, k, found, out);
}

std::int32_t DeveloperChains::ResolveSelfCrossings(std::int32_t i, AccessPPList& S, AccessPPList& T, AccessPPList& L)
{
    for (std::size_t r = 0; r < work_.intersections.size(); ++r)
        work_.intersections[r].marker = static_cast<std::int32_t>(r);
    AccessPPList A;
    AccessPPList P;
    if (S.SelectChain(i) < 0)
        return -1;

    // The chain with its crossing points put in, in order along each segment.
    std::vector<IntersectionInfo> onSegment;
    std::vector<IntersectionInfo> found;
    const RecordsBySegment byFirst(work_.intersections, true, true);
    const RecordsBySegment bySecond(work_.intersections, false, true);
    for (std::int32_t k = 0; k < S.currentPointCount; ++k) {
        FigurePoint q = S.GetPoint(k);
        q.typ = PointKind::line;
        q.var1 = 0;
        q.aux3 = -1;
        // CollectSegmentCrossings, with the records found by their segments.
        found.clear();
        const auto take = [&](std::int32_t r) { found.push_back(work_.intersections[static_cast<std::size_t>(r)]); };
        byFirst.ForEach(k, take);
        bySecond.ForEach(k, take);
        RankSegmentCrossings(q, k, found, onSegment);
        const std::int32_t built = A.BuildPointCount();
        FigurePoint last = built > 0 ? A.GetBuildPoint(built - 1) : UnsetFigurePoint;
        if (built > 0 && PointsWithin(q, last, 3)) {
            if (q.aux1 != last.aux1)
                last.aux1 = 0;
            if (q.var2 < 0)
                last.var2 = -1;
            A.SetPoint(last, built - 1, -1);
        } else if (onSegment.empty() || !SamePoint(q, onSegment.front().point)) {
            A.AddPoint(q);
        }
        for (const IntersectionInfo& r : onSegment)
            A.AddPoint(CrossingPoint(r));
    }
    A.CloseChain(true);
    if (A.SelectChain(0) >= 0 && A.currentPointCount >= 2) {
        const std::int32_t n = A.currentPointCount;
        FigurePoint first = A.GetPoint(0);
        const FigurePoint last = A.GetPoint(n - 1);
        if (SamePoint(first, last) && !IsCrossingPoint(last)) {
            const std::int32_t typ = first.typ;
            first = last;
            first.typ = typ;
            A.SetPoint(first, 0, 0);
            A.ErasePoints(n - 1, -1, 0);
        }
    }
    A.BuildSweepEvents(0);

    // Crossings of the augmented chain with its parents on the level.
    work_.intersections.clear();
    for (const std::int32_t parent :
         {S.sourceChain[static_cast<std::size_t>(i)], S.sourceParent[static_cast<std::size_t>(i)]}) {
        if (parent < 0 || parent >= L.chainCount ||
            A.chainBounds[0].Contains(L.chainBounds[static_cast<std::size_t>(parent)]) == 0)
            continue;
        A.BuildSweepEvents(0);
        L.BuildSweepEvents(parent);
        A.IntersectChains(0, L, parent, work_.intersections);
    }

    A.SelectChain(0);
    const std::int32_t n = A.currentPointCount;
    std::int32_t j = -1;
    for (std::int32_t k = 0; k + 1 < n && j < 0; ++k)
        if (IsCrossingPoint(A.GetPoint(k)))
            j = k;
    if (n < 2 || j < 0) {
        EngineLog("### Severe Error in ResolveCacle1");
        return -1;
    }

    // The pieces between consecutive crossing points, from crossing j round
    // to j again; a piece that crosses a parent is dropped.
    bool bad = false;
    const RecordsBySegment parentCrossings(work_.intersections, true, false);
    for (std::int32_t visit = 0; visit <= n; ++visit) {
        const std::int32_t at = (j + visit) % n;
        const std::int32_t e = (at - 1 + n) % n;
        parentCrossings.ForEach(e, [&](std::int32_t r) {
            const IntersectionInfo& record = work_.intersections[static_cast<std::size_t>(r)];
            if (SegmentsCross(A.GetChainLine(e, 0), L.GetChainLine(record.lineB, record.chainB)))
                bad = true;
        });
        FigurePoint q = A.GetChainPoint(at, 0);
        q.typ = PointKind::line;
        P.AddPoint(q);
        if (!IsCrossingPoint(q) || P.BuildPointCount() <= 1)
            continue;
        P.CloseChain(true);
        P.chainType[static_cast<std::size_t>(P.chainCount - 1)] = bad ? ChainType::dropped : q.dir;
        bad = false;
        if (visit != n)
            P.AddPoint(q);
    }
    const auto typeOf = [&](std::int32_t l) -> std::int32_t& { return P.chainType[static_cast<std::size_t>(l)]; };
    const FixedLines parent(*this, L);
    for (std::int32_t l = 0; l < P.chainCount; ++l)
        if (typeOf(l) != ChainType::dropped && ChainsTooClose(P, L, l, L.currentChain, 0) != 0)
            typeOf(l) = ChainType::dropped;

    // Loops by themselves and pairs of pieces between the same two crossings
    // are joined at once; every other piece becomes a node of the search.
    std::vector<SearchNode> nodes;
    const auto countOf = [&](std::int32_t l) { return P.pointCount[static_cast<std::size_t>(l)]; };
    const auto firstOf = [&](std::int32_t l) { return P.GetChainPoint(0, l); };
    const auto lastOf = [&](std::int32_t l) { return P.GetChainPoint(countOf(l) - 1, l); };
    // The pieces by their two ends, and the nodes made so far by theirs.
    PositionsByPoint piecesByEnds;
    for (std::int32_t l = 0; l < P.chainCount; ++l) {
        // (A piece without points has the unset point at both ends.)
        if (countOf(l) > 0)
            piecesByEnds.Add(firstOf(l), lastOf(l), l);
        else
            piecesByEnds.Add(UnsetFigurePoint, UnsetFigurePoint, l);
    }
    PositionsByPoint nodesByEnds;
    for (std::int32_t l = 0; l < P.chainCount; ++l) {
        if (typeOf(l) == ChainType::dropped)
            continue;
        if (SamePoint(firstOf(l), lastOf(l))) {
            if (countOf(l) == 2)
                typeOf(l) = ChainType::dropped;
            else
                JoinChains({l}, P, T);
            continue;
        }
        if (countOf(l) >= 3) {
            // The first later piece that runs back from l's end to its start.
            bool joined = false;
            for (const std::int32_t m : piecesByEnds.At(lastOf(l), firstOf(l)))
                if (!joined && m > l && typeOf(m) != ChainType::dropped && countOf(l) + countOf(m) > 4) {
                    JoinChains({l, m}, P, T);
                    joined = true;
                }
            if (joined)
                continue;
        }
        SearchNode node;
        node.firstPoint = firstOf(l);
        node.lastPoint = lastOf(l);
        node.chain = l;
        node.followingChain = (l + 1) % P.chainCount;
        node.kind = typeOf(l);
        node.startFlag = 1;
        node.weight = countOf(l);
        // The first node of two points with the same ends stands for both.
        SearchNode* same = nullptr;
        for (const std::int32_t o : nodesByEnds.At(node.firstPoint, node.lastPoint))
            if (!same && nodes[static_cast<std::size_t>(o)].weight <= 2.0)
                same = &nodes[static_cast<std::size_t>(o)];
        if (!same) {
            nodesByEnds.Add(node.firstPoint, node.lastPoint, static_cast<std::int32_t>(nodes.size()));
            nodes.push_back(node);
        } else if (node.weight > same->weight) {
            *same = node;
        }
    }

    // Successors: the nodes that begin where a node ends.
    if (LinkSuccessors(nodes) < 0)
        return -1;
    const bool oneSuccessor =
        std::all_of(nodes.begin(), nodes.end(), [](const SearchNode& node) { return node.successorCount == 1; });

    std::vector<std::vector<std::int32_t>> paths;
    std::vector<bool> taken(nodes.size(), false);
    PathSearchTree tree;
    for (std::size_t r = 0; r < nodes.size(); ++r) {
        if (nodes[r].onPath || taken[r])
            continue;
        std::vector<std::int32_t> start{static_cast<std::int32_t>(r)};
        if (tree.SearchAll(nodes, start, paths, oneSuccessor, 0) < 0) {
            EngineLog("Search Path3");
            continue;
        }
        taken[r] = true;
        if (paths.size() == 1 && oneSuccessor && paths.front().size() == nodes.size())
            break;
    }
    if (paths.empty())
        return 0;
    std::vector<double> weights;
    for (const std::vector<std::int32_t>& path : paths) {
        double w = 0.0;
        for (const std::int32_t n : path)
            w += nodes[static_cast<std::size_t>(n)].weight;
        weights.push_back(w);
    }
    for (const std::int32_t p : ChoosePaths(paths, weights)) {
        if (p < 0 || static_cast<std::size_t>(p) >= paths.size())
            continue;
        std::vector<std::int32_t> pieces;
        for (const std::int32_t n : paths[static_cast<std::size_t>(p)])
            pieces.push_back(nodes[static_cast<std::size_t>(n)].chain);
        JoinChains(pieces, P, T);
    }
    return 0;
}

} // namespace Halvorn::Mirel
