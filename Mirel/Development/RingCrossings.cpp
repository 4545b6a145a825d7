// Ring crossings: where the offset of a hole crosses the offset of an outer
// boundary, the region left to mill is the outer ring minus the hole. The
// parts of the holes inside a crossing outer ring and the parts of the
// outer rings outside every crossing hole are joined into new outer rings.
#include <algorithm>

#include "Development/DeveloperLevels.h"
#include "Development/PieceNodes.h"
#include "Figures/FigureSearches.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/PathSearchTree.h"

namespace Halvorn::Mirel {

namespace {

// Decides a piece of n points against the cycle selected in cycles: the
// first answer off the outline among the start points of lines from
// `firstStart` to n - 2, then among the midpoints of lines 0 .. n - 2. With
// `startsDecideOutside` false an outside start point passes on to the
// midpoints. 1 inside, -1 outside, 0 undecided.
std::int32_t PieceAnswer(const AccessPPList& cycles, AccessPPList& pieces, std::int32_t P, std::int32_t firstStart,
                         bool startsDecideOutside)
{
    const std::int32_t n = pieces.pointCount[static_cast<std::size_t>(P)];
    if (n == 1)
        return ChainContainsPoint(cycles, LineMidpoint(pieces.GetChainLine(0, P)), true);
    // The last point is left out because no line of the piece starts there. A negative firstStart,
    // as short pieces get from the callers, counts as 0.
    for (std::int32_t v = std::max(0, firstStart); v + 1 < n; ++v) {
        const std::int32_t a = ChainContainsPoint(cycles, pieces.GetChainPoint(v, P), true);
        if (a > 0 || (a < 0 && startsDecideOutside))
            return a;
        if (a < 0)
            break;
    }
    for (std::int32_t v = 0; v + 1 < n; ++v) {
        const std::int32_t a = ChainContainsPoint(cycles, LineMidpoint(pieces.GetChainLine(v, P)), true);
        if (a != 0)
            return a;
    }
    // Each place tried lay on the outline, or the piece has no points; the callers have their own
    // rule for 0.
    return 0;
}

} // namespace

// Cuts the crossing rings into pieces, drops those on the wrong side and joins the rest into
// target. Returns -1 when there is no valid crossing, a side gives no usable cycle or piece, or a
// step fails. If the final join fails, rings joined earlier are not taken out of target here.
std::int32_t DeveloperLevels::ResolveRingCrossings(AccessPPList& listA, AccessPPList& listB, AccessPPList& target)
{
    const std::int32_t before = target.chainCount;
    std::vector<std::int32_t> chainsA;
    std::vector<std::int32_t> chainsB;
    std::int32_t valid = 0;
    for (std::size_t k = 0; k < work_.intersections.size(); ++k) {
        IntersectionInfo& r = work_.intersections[k];
        // Invalid records are numbered too, so a marker is a position in the whole list: with
        // record 1 invalid, record 2 still gets 2.
        r.marker = static_cast<std::int32_t>(k);
        if (!r.valid)
            continue;
        ++valid;
        chainsA.push_back(r.chainA);
        chainsB.push_back(r.chainB);
    }
    chainsA.erase(std::unique(chainsA.begin(), chainsA.end()), chainsA.end());
    chainsB.erase(std::unique(chainsB.begin(), chainsB.end()), chainsB.end());

    AccessPPList cycles;
    std::vector<std::int32_t> cycleSource;
    const auto addCycles = [&](AccessPPList& list, const std::vector<std::int32_t>& chains, std::int32_t mark,
                               std::int32_t side, std::int32_t type) {
        for (const std::int32_t c : chains) {
            // A source is noted only when a cycle was really added. This keeps cycleSource
            // parallel to cycles, provided a call adds at most one.
            const std::int32_t had = cycles.chainCount;
            AddCrossingCycle(list, c, cycles, mark, side, type);
            if (cycles.chainCount > had)
                cycleSource.push_back(c);
        }
    };
    addCycles(listA, chainsA, 16, 1, ChainType::clockwise);
    // Holes go in first, so cycles below this number come from listA and the others from listB.
    // The loops over cycles below depend on that order.
    const std::int32_t firstCycleB = cycles.chainCount;
    addCycles(listB, chainsB, 15, 0, ChainType::counterClockwise);
    // Both lists receive an entry for each valid record, so an empty chainsB means an empty
    // chainsA as well.
    if (chainsB.empty() || cycles.chainCount == 0)
        return -1;

    AccessPPList pieces;
    std::vector<std::int32_t> pieceCycle;
    if (CutCyclesIntoPieces(cycles, pieces, pieceCycle, true) < 0)
        return -1;
    // The first outer piece, which relies on pieces following the order of their cycles:
    // pieceCycle 0, 0, 1, 2, 2 with firstCycleB 2 gives 3.
    const auto firstB = static_cast<std::int32_t>(
        std::find_if(pieceCycle.begin(), pieceCycle.end(), [&](std::int32_t q) { return q >= firstCycleB; }) -
        pieceCycle.begin());
    if (firstCycleB == cycles.chainCount || firstB == 0)
        return -1;

    const auto typeOf = [&](std::int32_t l) -> std::int32_t& { return pieces.chainType[static_cast<std::size_t>(l)]; };
    const auto countOf = [&](std::int32_t l) { return pieces.pointCount[static_cast<std::size_t>(l)]; };
    const auto sourceOf = [&](std::int32_t l) {
        return cycleSource[static_cast<std::size_t>(pieceCycle[static_cast<std::size_t>(l)])];
    };
    const auto firstOf = [&](std::int32_t l) { return pieces.GetChainPoint(0, l); };
    const auto lastOf = [&](std::int32_t l) { return pieces.GetChainPoint(countOf(l) - 1, l); };
    std::int32_t left = pieces.chainCount;
    const auto drop = [&](std::int32_t l) {
        // Two short hole pieces can match the same outer piece; without this test it would be
        // counted off twice.
        if (typeOf(l) != ChainType::dropped) {
            typeOf(l) = ChainType::dropped;
            --left;
        }
    };

    // Hole pieces stay inside a crossing outer ring.
    for (std::int32_t P = 0; P < firstB; ++P) {
        std::int32_t decision = 0;
        for (std::int32_t k = firstCycleB; k < cycles.chainCount && decision == 0; ++k) {
            if (!FindChainPair(work_.intersections, sourceOf(P), cycleSource[static_cast<std::size_t>(k)]))
                continue;
            cycles.SelectChain(k);
            if (ChainContainsPoint(cycles, firstOf(P), false) == -1)
                continue;
            // A piece of 20 points is asked from point 3 on, one of fewer than 10 from its first
            // point. An outside start point does not settle a hole piece, so its midpoints are
            // asked.
            decision = PieceAnswer(cycles, pieces, P, countOf(P) / 5 - 1, false);
        }
        if (decision > 0)
            continue;
        if (decision < 0) {
            drop(P);
            continue;
        }
        // An undecided hole piece survives only if it is tiny and an outer piece runs between the
        // same ends in the same direction; that twin is dropped, so the stretch stays once.
        bool matched = false;
        if (countOf(P) <= 3 && PointDistance(firstOf(P), lastOf(P)) <= 9)
            for (std::int32_t q = firstB; q < pieces.chainCount && !matched; ++q)
                if (countOf(q) <= 4 && SamePoint(firstOf(q), firstOf(P)) && SamePoint(lastOf(q), lastOf(P))) {
                    drop(q);
                    matched = true;
                }
        if (!matched)
            drop(P);
    }
    // Outer pieces stay outside every crossing hole.
    for (std::int32_t P = firstB; P < pieces.chainCount; ++P) {
        if (typeOf(P) == ChainType::dropped)
            continue;
        for (std::int32_t k = 0; k < firstCycleB; ++k) {
            if (!FindChainPair(work_.intersections, cycleSource[static_cast<std::size_t>(k)], sourceOf(P)))
                continue;
            cycles.SelectChain(k);
            if (ChainContainsPoint(cycles, firstOf(P), true) == -1)
                continue;
            const std::int32_t answer = PieceAnswer(cycles, pieces, P, countOf(P) / 5 - 1, true);
            if (answer > 0)
                drop(P);
            // Only 0 goes on to the next crossing hole. An outer piece that stays undecided is
            // kept, unlike a hole piece without a twin.
            if (answer != 0)
                break;
        }
    }

    std::vector<SearchNode> nodes;
    for (std::int32_t l = 0; l < pieces.chainCount; ++l) {
        if (typeOf(l) == ChainType::dropped)
            continue;
        if (SamePoint(firstOf(l), lastOf(l))) {
            const auto partner = static_cast<std::int32_t>(chainsB.size());
            if (left <= 2 && valid == 1 && partner != l && partner < pieces.chainCount)
                chains_.JoinChains({l, partner}, pieces, target);
            else
                drop(l);
            continue;
        }
        // Two pieces that run back to each other's start already form a ring. They share both
        // ends, so 3 and 2 points leave 3 corners, while a sum of 4 would leave only 2.
        if (countOf(l) > 2)
            for (std::int32_t m = l + 1; m < pieces.chainCount; ++m)
                if (typeOf(m) != ChainType::dropped && typeOf(m) != typeOf(l) && SamePoint(firstOf(m), lastOf(l)) &&
                    SamePoint(lastOf(m), firstOf(l)) && countOf(l) + countOf(m) > 4) {
                    chains_.JoinChains({l, m}, pieces, target);
                    break;
                }
        // The type can have changed since the top of the loop only through JoinChains; a piece it
        // marked as used must not become a node too.
        if (typeOf(l) == ChainType::dropped)
            continue;
        nodes.push_back(PieceNode(pieces, l));
    }
    if (JoinPieceNodes(pieces, nodes, target, 5) < 0)
        return -1;
    // Starting at before leaves the chains target already held as they were, and takes in the
    // rings joined directly as well as those from the nodes.
    for (std::int32_t c = before; c < target.chainCount; ++c)
        target.ClassifyChain(c, ChainType::counterClockwise);
    return 0;
}

} // namespace Halvorn::Mirel
