// The search nodes of pieces cut from chains at their crossings, shared by
// the crossing resolutions of the contour development.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Figures/AccessPPList.h"
#include "Figures/PathSearchTree.h"

namespace Halvorn::Mirel {

// The augmented chains of the crossing resolutions mark a crossing point
// with its record's index in aux3; ordinary points carry -1.
inline bool IsCrossingPoint(const FigurePoint& p)
{
    return p.aux3 >= 0;
}

// Positions by point: the positions given to Add under a point, found
// again by the point's x and y (SamePoint) without a walk over all.
class PositionsByPoint {
public:
    void Add(const FigurePoint& p, std::int32_t position) { positions_[Key(p)].push_back(position); }
    // The positions added under p's x and y, in the order added; none.
    const std::vector<std::int32_t>& At(const FigurePoint& p) const;
    // The same for a pair of points.
    void Add(const FigurePoint& a, const FigurePoint& b, std::int32_t position)
    {
        pairs_[{Key(a), Key(b)}].push_back(position);
    }
    const std::vector<std::int32_t>& At(const FigurePoint& a, const FigurePoint& b) const;

private:
    static std::uint64_t Key(const FigurePoint& p)
    {
        return (std::uint64_t{static_cast<std::uint32_t>(p.x)} << 32) | static_cast<std::uint32_t>(p.y);
    }
    std::map<std::uint64_t, std::vector<std::int32_t>> positions_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::int32_t>> pairs_;
};

// The node of piece l of pieces: its end points, its number and the next
// piece's, its type as kind, its parent as caller value, its point count
// as weight.
SearchNode PieceNode(const AccessPPList& pieces, std::int32_t l);

// Every node linked to the other nodes that begin where it ends; a node
// without successor is excluded from the search. -1 (with the trace "###
// Leaf too much") when a node would get a fourth successor, else 0.
std::int32_t LinkSuccessors(std::vector<SearchNode>& nodes);

} // namespace Halvorn::Mirel
