/*
 * Turns cut pieces into search nodes and links each node to the nodes that begin where it ends.
 * LinkSuccessors indexes all start points in a PositionsByPoint and then looks up each end point
 * there. The vector must be complete and keep its order, because successors are stored as
 * positions in it.
 */
#include "Development/PieceNodes.h"

#include "Figures/EngineLog.h"

namespace Halvorn::Mirel {

SearchNode PieceNode(const AccessPPList& pieces, std::int32_t l)
{
    const auto slot = static_cast<std::size_t>(l);
    const std::int32_t count = pieces.pointCount[slot];
    SearchNode node;
    node.firstPoint = pieces.GetChainPoint(0, l);
    node.lastPoint = pieces.GetChainPoint(count - 1, l);
    node.chain = l;
    // The following piece wraps around: with five pieces, piece 4 is followed by piece 0.
    node.followingChain = (l + 1) % pieces.chainCount;
    node.kind = pieces.chainType[slot];
    node.callerValue = pieces.sourceChain[slot];
    node.weight = count;
    return node;
}

namespace {
// At returns a reference, so a point that was never added needs an empty list that outlives the
// call.
const std::vector<std::int32_t> NoPositions;
} // namespace

const std::vector<std::int32_t>& PositionsByPoint::At(const FigurePoint& p) const
{
    const auto found = positions_.find(Key(p));
    return found == positions_.end() ? NoPositions : found->second;
}

const std::vector<std::int32_t>& PositionsByPoint::At(const FigurePoint& a, const FigurePoint& b) const
{
    const auto found = pairs_.find({Key(a), Key(b)});
    return found == pairs_.end() ? NoPositions : found->second;
}

std::int32_t LinkSuccessors(std::vector<SearchNode>& nodes)
{
    PositionsByPoint starts;
    for (std::size_t m = 0; m < nodes.size(); ++m)
        starts.Add(nodes[m].firstPoint, static_cast<std::int32_t>(m));
    for (std::size_t l = 0; l < nodes.size(); ++l) {
        SearchNode& node = nodes[l];
        for (const std::int32_t at : starts.At(node.lastPoint)) {
            const auto m = static_cast<std::size_t>(at);
            // A piece that closes on itself ends at its own start and must not become its own
            // successor.
            if (m == l)
                continue;
            // The check comes before the write, so a fourth match never reaches the array. Links
            // set up to then remain when -1 is returned.
            if (node.successorCount == 3) {
                EngineLog("### Leaf too much");
                return -1;
            }
            node.successors[static_cast<std::size_t>(node.successorCount++)] = static_cast<std::int32_t>(m);
        }
        if (node.successorCount == 0)
            node.onPath = 1;
    }
    return 0;
}

} // namespace Halvorn::Mirel
