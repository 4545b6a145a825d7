// The search nodes of pieces cut from chains at their crossings, shared by
// the crossing resolutions of the contour development.
#pragma once

#include <cstdint>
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

// The node of piece l of pieces: its end points, its number and the next
// piece's, its type as kind, its parent as caller value, its point count
// as weight.
SearchNode PieceNode(const AccessPPList& pieces, std::int32_t l);

// Every node linked to the other nodes that begin where it ends; a node
// without successor is excluded from the search. -1 (with the trace "###
// Leaf too much") when a node would get a fourth successor, else 0.
std::int32_t LinkSuccessors(std::vector<SearchNode>& nodes);

} // namespace Halvorn::Mirel
