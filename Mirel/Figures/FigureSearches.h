// The crossing and containment searches that are not members of one figure:
// between two working figures by testing every pair, over the chains of a
// line list, and the three-way point-in-chain test.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/IntersectionInfo.h"

namespace Halvorn::Mirel {

// Crossings between chain a of list1 and chain b of list2 by testing every
// line pair; out is cleared first. The number of crossings, -1 for a chain
// that cannot be selected.
std::int32_t IntersectChainsPairwise(AccessPPList& list1, std::int32_t a, AccessPPList& list2, std::int32_t b,
                                     std::vector<IntersectionInfo>& out);

// Crossings of chain a of the line list with itself, swept over the chain's
// y events (lines that share an end point are not paired). The number of
// pair tests that passed SegmentsCross; -1 for a bad chain index.
std::int32_t LineListSelfIntersections(AccessLineList& lines, std::int32_t a, std::vector<IntersectionInfo>& out);

// Crossings between chains a and b of the line list, each record's marker
// its position in out (LineListSelfIntersections when a == b). The number of
// crossings; -1 when an index is not a closed chain.
std::int32_t LineListChainIntersections(AccessLineList& lines, std::int32_t a, std::int32_t b,
                                        std::vector<IntersectionInfo>& out);

// 1 when p lies inside the list's current chain, -1 outside, 0 on the
// outline or with the outline less than 2 units to its left; with strict
// also 0 when the outline passes less than 1 unit to its right.
std::int32_t ChainContainsPoint(const AccessPPList& list, const FigurePoint& p, bool strict);

// The crossings of a horizontal probe at height y through vertices: of the
// lines that have an end on the probe and meet it, in the order walked, two
// in a row (the last and the first too) that share a vertex count once when
// their other ends lie on either side of y; each line counts at most once.
std::int32_t VertexCrossings(const std::vector<FigureLine>& kept, std::int32_t y);

} // namespace Halvorn::Mirel
