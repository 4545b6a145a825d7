// Crossing cycles: chains that cross other chains of their level are cut at
// their crossing points into pieces, the pieces that lie inside another
// chain are dropped, and the rest are joined end to start into the outline
// of the union through the path search.
#include <algorithm>
#include <cstdlib>

#include "Development/DeveloperLevels.h"
#include "Development/PieceNodes.h"
#include "Figures/EngineLog.h"
#include "Figures/FigureSearches.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/PathSearchTree.h"

namespace Halvorn::Mirel {

namespace {

// The crossings of `crossings` that `matches` selects, nearest to p first
// (ties in list order), with distance, rank and which side they lie on.
template <class Matches>
std::int32_t SelectCrossings(const FigurePoint& p, std::int32_t line, const std::vector<IntersectionInfo>& crossings,
                             std::vector<IntersectionInfo>& result, Matches matches)
{
    // Works on copies, so the caller's records keep their own extra1, extra2 and flags. What is
    // found is appended behind whatever result already holds, and the returned count includes
    // those earlier entries.
    std::vector<IntersectionInfo> found;
    for (const IntersectionInfo& r : crossings)
        if (r.valid && matches(r)) {
            IntersectionInfo copy = r;
            copy.extra1 = PointDistance(p, r.point);
            copy.flag2 = r.lineA == line ? 1 : 0;
            copy.flag3 = copy.flag2 ? 0 : 1;
            found.push_back(copy);
        }
    std::stable_sort(found.begin(), found.end(),
                     [](const IntersectionInfo& a, const IntersectionInfo& b) { return a.extra1 < b.extra1; });
    for (std::size_t k = 0; k < found.size(); ++k) {
        found[k].extra2 = static_cast<std::int32_t>(k);
        result.push_back(found[k]);
    }
    return static_cast<std::int32_t>(result.size());
}

// The answer of the point-in-chain test for the cycle selected in cycles.
std::int32_t Inside(const AccessPPList& cycles, const FigurePoint& p, bool boundary)
{
    return ChainContainsPoint(cycles, p, boundary);
}

} // namespace

std::int32_t DeveloperLevels::CrossingsAtLine(const FigurePoint& point, std::int32_t line,
                                              const std::vector<IntersectionInfo>& crossings,
                                              std::vector<IntersectionInfo>& result)
{
    // The chain is taken from the point's var3, so the caller must have stored the chain index
    // there, as AddCrossingCycle does. Line numbers repeat from chain to chain, which is why line
    // and chain are tested together.
    const std::int32_t c = point.var3;
    return SelectCrossings(point, line, crossings, result, [&](const IntersectionInfo& r) {
        return (r.lineA == line && r.chainA == c) || (r.lineB == line && r.chainB == c);
    });
}

std::int32_t DeveloperLevels::CrossingsAtLineSide(const FigurePoint& point, std::int32_t line, bool sideA,
                                                  const std::vector<IntersectionInfo>& crossings,
                                                  std::vector<IntersectionInfo>& result)
{
    const std::int32_t c = point.var3;
    return SelectCrossings(point, line, crossings, result, [&](const IntersectionInfo& r) {
        return sideA ? r.lineA == line && r.chainA == c : r.lineB == line && r.chainB == c;
    });
}

// Builds in cycles a copy of chain S with its crossings inserted between the corners. A side below
// 0 takes the crossings where S is either partner, 1 those where it is chain A, other values those
// where it is chain B.
void DeveloperLevels::AddCrossingCycle(AccessPPList& source, std::int32_t S, AccessPPList& cycles, std::int32_t mark,
                                       std::int32_t side, std::int32_t type)
{
    if (source.SelectChain(S) == -1)
        return;
    const std::int32_t n = source.currentPointCount;
    for (std::int32_t m = 0; m < n; ++m) {
        source.SelectChain(S);
        FigurePoint p = source.GetPoint(m);
        p.typ = 0;
        p.var1 = 0;
        p.var3 = S;
        p.aux3 = -1;
        std::vector<IntersectionInfo> found;
        if (side < 0)
            CrossingsAtLine(p, m, work_.intersections, found);
        else
            CrossingsAtLineSide(p, m, side == 1, work_.intersections, found);
        const std::int32_t count = cycles.BuildPointCount();
        const FigurePoint last = count > 0 ? cycles.GetBuildPoint(count - 1) : UnsetFigurePoint;
        // The previous line may have ended in a crossing that sits exactly on this corner. The
        // corner is then not added again; the point in place stays, and loses a positive aux1 if
        // the corner has none.
        if (count > 0 && SamePoint(last, p)) {
            if (last.aux1 > 0 && p.aux1 <= 0) {
                FigurePoint cleared = last;
                cleared.aux1 = 0;
                cycles.SetPoint(cleared, count - 1, -1);
            }
        } else if (found.empty() || !SamePoint(found.front().point, p)) {
            // A crossing right at the start of the line stands in for the corner, so the corner is
            // added just when the nearest crossing lies elsewhere.
            cycles.AddPoint(p);
        }
        // Nearest first is the order of travel along the line, so the chain keeps its direction.
        // With p at 0 and crossings at 70 and 30, the points run 0, 30, 70.
        for (const IntersectionInfo& r : found) {
            FigurePoint q = r.point;
            q.typ = 0;
            q.var1 = 0;
            q.var2 = -1;
            q.var3 = S;
            q.dir = mark;
            q.aux3 = r.marker;
            cycles.AddPoint(q);
        }
    }
    if (cycles.CloseChain(true) == -1)
        return;
    const std::int32_t c = cycles.chainCount - 1;
    const auto to = static_cast<std::size_t>(c);
    cycles.chainType[to] = type;
    cycles.sourceChain[to] = source.sourceChain[static_cast<std::size_t>(S)];
    cycles.sourceParent[to] = source.sourceParent[static_cast<std::size_t>(S)];
    cycles.SelectChain(c);
    const std::int32_t k = cycles.currentPointCount;
    if (k >= 2) {
        const FigurePoint first = cycles.GetPoint(0);
        const FigurePoint last = cycles.GetPoint(k - 1);
        // The last line can end in a crossing that coincides with the first corner. That crossing
        // then replaces the plain corner at index 0 and the duplicate at the end goes. If the
        // first point is itself a crossing, both stay.
        if (SamePoint(first, last) && !IsCrossingPoint(first)) {
            cycles.SetPoint(last, 0, c);
            cycles.ErasePoints(k - 1, -1, c);
        }
    }
}

// Fills pieceCycle in step with pieces: entry i names the cycle that piece i came from, so both
// must be empty on entry. Returns -1 as soon as a cycle has no crossing to start from.
std::int32_t DeveloperLevels::CutCyclesIntoPieces(AccessPPList& cycles, AccessPPList& pieces,
                                                  std::vector<std::int32_t>& pieceCycle, bool anyCrossing)
{
    for (std::int32_t q = 0; q < cycles.chainCount; ++q) {
        cycles.SelectChain(q);
        const std::int32_t n = cycles.currentPointCount;
        std::int32_t j = -1;
        const std::int32_t searched = anyCrossing ? n : n - 1;
        for (std::int32_t k = 0; k < searched && j < 0; ++k)
            if (IsCrossingPoint(cycles.GetPoint(k)))
                j = k;
        if (j < 0 || (!anyCrossing && n < 2) || n < 1) {
            EngineLog("### Severe Error in ResolveCycle2");
            return -1;
        }
        const auto close = [&]() {
            pieces.CloseChain(true);
            const auto to = static_cast<std::size_t>(pieces.chainCount - 1);
            pieces.chainType[to] = cycles.chainType[static_cast<std::size_t>(q)];
            pieces.sourceChain[to] = cycles.sourceChain[static_cast<std::size_t>(q)];
            pieceCycle.push_back(q);
        };
        // Walks once round from crossing j and reaches it again at l == n, so the last piece ends
        // where the first began. With n = 6 and crossings at 1 and 4, the points visited are 1 2 3
        // 4 5 0 1, giving the pieces 1-2-3-4 and 4-5-0-1.
        for (std::int32_t l = 0; l <= n; ++l) {
            FigurePoint p = cycles.GetChainPoint((j + l) % n, q);
            p.typ = PointKind::line; // a stored chain end would close the piece
            pieces.AddPoint(p);
            if (l == 0 || !IsCrossingPoint(p) || pieces.BuildPointCount() < 2)
                continue;
            close();
            if (l != n)
                pieces.AddPoint(p);
        }
        // Points left over here would otherwise become the beginning of the next cycle's first
        // piece.
        if (pieces.BuildPointCount() > 0)
            close();
    }
    return 0;
}

// Links the nodes, then searches a path from nodes not yet on one and hands the chains of a found
// path to JoinChains. Nodes that end up on no path are not reported: the result is 0 once linking
// has succeeded.
std::int32_t DeveloperLevels::JoinPieceNodes(AccessPPList& pieces, std::vector<SearchNode>& nodes, AccessPPList& target,
                                             std::int32_t firstCriterion)
{
    if (LinkSuccessors(nodes) < 0)
        return -1;
    std::vector<bool> used(nodes.size(), false);
    for (std::size_t r = 0; r < nodes.size(); ++r)
        used[r] = nodes[r].onPath != 0;
    PathSearchTree tree;
    const auto searchFrom = [&](std::size_t r, std::int32_t criterion) {
        std::vector<std::int32_t> path{static_cast<std::int32_t>(r)};
        // A failed search leaves its start node unused, so a node that fails with firstCriterion
        // gets a second attempt with criterion 5 below.
        if (tree.Search(nodes, path, criterion) < 0 || path.empty())
            return;
        std::vector<std::int32_t> chains;
        for (const std::int32_t k : path) {
            used[static_cast<std::size_t>(k)] = true;
            nodes[static_cast<std::size_t>(k)].onPath = 1;
            chains.push_back(nodes[static_cast<std::size_t>(k)].chain);
        }
        chains_.JoinChains(chains, pieces, target);
    };
    for (std::size_t r = 0; r < nodes.size(); ++r)
        if (!used[r] && nodes[r].weight != 2.0)
            searchFrom(r, firstCriterion);
    for (std::size_t r = 0; r < nodes.size(); ++r)
        if (!used[r])
            searchFrom(r, 5);
    return 0;
}

// Takes the crossings from work_.intersections, whose chain indices must refer to list. Merged
// rings are appended to target, and dropping the chains they came from is left to the caller.
std::int32_t DeveloperLevels::MergeCrossingCycles(AccessPPList& list, AccessPPList& target)
{
    const std::int32_t before = target.chainCount;
    std::vector<std::int32_t> chains;
    for (std::size_t k = 0; k < work_.intersections.size(); ++k) {
        IntersectionInfo& r = work_.intersections[k];
        if (!r.valid)
            continue;
        // The marker is the record's index, so one crossing carries the same number in the cycles
        // of both its chains.
        r.marker = static_cast<std::int32_t>(k);
        chains.push_back(r.chainA);
        chains.push_back(r.chainB);
    }
    std::sort(chains.begin(), chains.end());
    chains.erase(std::unique(chains.begin(), chains.end()), chains.end());

    AccessPPList cycles;
    for (const std::int32_t S : chains)
        AddCrossingCycle(list, S, cycles, 16, -1, ChainType::clockwise);
    AccessPPList pieces;
    std::vector<std::int32_t> pieceCycle;
    if (CutCyclesIntoPieces(cycles, pieces, pieceCycle, false) < 0)
        return -1;

    // A piece inside another cycle is no part of the union's outline.
    const auto typeOf = [&](std::int32_t l) -> std::int32_t& { return pieces.chainType[static_cast<std::size_t>(l)]; };
    const auto countOf = [&](std::int32_t l) { return pieces.pointCount[static_cast<std::size_t>(l)]; };
    for (std::int32_t P = 0; P < pieces.chainCount; ++P) {
        if (typeOf(P) == ChainType::dropped)
            continue;
        const std::int32_t n = countOf(P);
        const FigurePoint first = pieces.GetChainPoint(0, P);
        std::int32_t s = 0;
        for (std::int32_t k = 0; k < cycles.chainCount; ++k) {
            // The piece runs along the outline of its own cycle, so that cycle cannot tell whether
            // it is covered.
            if (k == pieceCycle[static_cast<std::size_t>(P)])
                continue;
            cycles.SelectChain(k);
            if (Inside(cycles, first, false) == -1)
                continue;
            s = 0;
            if (n == 1) {
                s = Inside(cycles, LineMidpoint(pieces.GetChainLine(0, P)), true);
            } else {
                // A point on the outline gives 0 and leaves the question open, so the next point
                // is asked, then the midpoints. If all of them give 0 the next cycle is tried, and
                // a piece that gets no answer from any cycle is kept.
                for (std::int32_t v = 0; v + 1 < n && s == 0; ++v)
                    s = Inside(cycles, pieces.GetChainPoint(v, P), true);
                // The first midpoint off the outline decides as the start
                // points do, so a piece inside one cycle is never kept by a
                // later one.
                for (std::int32_t v = 0; v + 1 < n && s == 0; ++v)
                    s = Inside(cycles, LineMidpoint(pieces.GetChainLine(v, P)), true);
            }
            if (s != 0)
                break;
        }
        if (s > 0)
            typeOf(P) = ChainType::dropped;
    }

    std::vector<SearchNode> nodes;
    for (std::int32_t l = 0; l < pieces.chainCount; ++l) {
        if (typeOf(l) == ChainType::dropped)
            continue;
        const FigurePoint first = pieces.GetChainPoint(0, l);
        const FigurePoint last = pieces.GetChainPoint(countOf(l) - 1, l);
        // A piece that returns to its own start, or holds a single point, has no open ends to
        // join.
        if (SamePoint(first, last)) {
            typeOf(l) = ChainType::dropped;
            continue;
        }
        // Two pieces that run between the same two crossings in opposite order already form a ring
        // and need no path search. They share both end points, so counts of 3 and 2 leave 3
        // corners, while 2 and 2 would only run there and back; hence the sum above 4.
        if (countOf(l) > 2)
            for (std::int32_t m = l + 1; m < pieces.chainCount; ++m)
                if (typeOf(m) == typeOf(l) && SamePoint(pieces.GetChainPoint(0, m), last) &&
                    SamePoint(pieces.GetChainPoint(countOf(m) - 1, m), first) && countOf(l) + countOf(m) > 4) {
                    chains_.JoinChains({l, m}, pieces, target);
                    break;
                }
        // Tested again because the join above can change the type of l, and a piece used up there
        // must not enter the path search as well.
        if (typeOf(l) == ChainType::dropped)
            continue;
        nodes.push_back(PieceNode(pieces, l));
    }
    if (JoinPieceNodes(pieces, nodes, target, 1) < 0)
        return -1;
    // The cycles were all built as clockwise, but a merged ring can turn either way. The chains
    // added since before therefore get their type afresh, and ResolveInnerCrossings sorts them by
    // it.
    for (std::int32_t c = before; c < target.chainCount; ++c)
        target.ClassifyChain(c, ChainType::unset);
    return 0;
}

// Repeats its pass over list until one merges nothing. A merged ring goes to work_.applpc and is
// not in list during that pass, so whether it crosses a third hole shows only in the next one.
void DeveloperLevels::ResolveInnerCrossings(AccessPPList& list)
{
    work_.applpc.Reset();
    while (list.chainCount > 0) {
        bool merged = false;
        const auto typeOf = [&](std::int32_t c) -> std::int32_t& {
            return list.chainType[static_cast<std::size_t>(c)];
        };
        for (std::int32_t j = 0; j < list.chainCount; ++j) {
            for (std::int32_t i = j + 1; i < list.chainCount && typeOf(j) == ChainType::clockwise; ++i) {
                if (typeOf(i) != ChainType::clockwise || list.chainBounds[static_cast<std::size_t>(i)].Contains(
                                                             list.chainBounds[static_cast<std::size_t>(j)]) == 0)
                    continue;
                // MergeCrossingCycles merges whatever chains the records name, so none may remain
                // from an earlier pair.
                work_.intersections.clear();
                list.ChainIntersections(j, i, work_.intersections);
                auto c = static_cast<std::int32_t>(work_.intersections.size());
                if (c == 0)
                    continue;
                // Two closed chains that properly cross do so an even number of times, so an odd
                // count hints at a crossing recorded twice, as can happen at a corner. Three
                // records with one repeat give c = 2; the repeat stays in the vector with valid
                // set to 0.
                if (c > 2 && c % 2 == 1)
                    c = chains_.DropRepeatedCrossings(list, list);
                if (list.sourceChain[static_cast<std::size_t>(j)] == list.sourceChain[static_cast<std::size_t>(i)]) {
                    // The larger signed area is the smaller hole.
                    const bool dropJ =
                        list.chainArea[static_cast<std::size_t>(j)] >= list.chainArea[static_cast<std::size_t>(i)];
                    typeOf(dropJ ? j : i) = ChainType::dropped;
                    continue;
                }
                // A single contact does not divide the two chains into parts that could be
                // exchanged, so both holes stay.
                if (c == 1)
                    continue;
                MergeCrossingCycles(list, work_.applpc);
                typeOf(j) = ChainType::dropped;
                typeOf(i) = ChainType::dropped;
                merged = true;
            }
        }
        work_.applpc.offsetDistance = list.offsetDistance;
        work_.applpc.levelDistance = list.levelDistance;
        if (!merged)
            break;
        // Holes that took part in no merge are carried over, since list is emptied next.
        for (std::int32_t c = 0; c < list.chainCount; ++c)
            if (typeOf(c) == ChainType::clockwise)
                chains_.CopyChain(c, list, work_.applpc);
        list.Reset();
        for (std::int32_t c = 0; c < work_.applpc.chainCount; ++c) {
            // Clockwise rings return to list for the next pass, counterclockwise ones leave for
            // work_.applro, and chains of other types end here.
            const std::int32_t type = work_.applpc.chainType[static_cast<std::size_t>(c)];
            if (type == ChainType::clockwise)
                chains_.DevelopChain(c, work_.applpc, list);
            else if (type == ChainType::counterClockwise)
                chains_.DevelopChain(c, work_.applpc, work_.applro);
        }
        work_.applpc.Reset();
    }
    work_.intersections.clear();
}

} // namespace Halvorn::Mirel
