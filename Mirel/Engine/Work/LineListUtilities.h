// Small operations over pass-line vectors and working figures that the
// engine's repair and tool operations share.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/DLine.h"
#include "Figures/DPoint.h"

namespace Halvorn::Mirel {

// Rotates lines (cyclic order kept) so that the line whose start lies
// nearest to p comes first; with afterEnd 1 the line after the one whose
// end lies nearest comes first instead. Ties take the first line. Fewer
// than two lines are left alone. 0.
std::int32_t RotateLinesToNearest(std::vector<DLine>& lines, const DPoint& p, std::int32_t afterEnd);

// Copies source's current chain from point start round to start again into
// the chain under construction of target (points closer than 1 unit
// merged). A point with var1 -424242 that is neither the first nor the last
// copied marks a branch: line var2 of lines' current chain names the
// branch's chain (chainRef) and its start point (startRef), which are
// copied the same way before the marked point is added once more. A branch
// whose line is not in the list, whose chain does not exist or is already
// being copied is skipped. source's selection is restored. 0.
std::int32_t CopyChainWithBranches(std::int32_t start, AccessPPList& source, AccessLineList& lines,
                                   AccessPPList& target);

} // namespace Halvorn::Mirel
