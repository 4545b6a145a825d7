// Trying a cutter on a developed figure: a second developer develops the
// first's offset level 0 with the cutter and tells whether every contour,
// some or none survive it. The figure builder's cutter trials and the
// developer's own ratings of cutters and finishing allowances share it.
#pragma once

#include <cstdint>

#include "Development/ContourDeveloper.h"
#include "Figures/AccessPPList.h"

namespace Halvorn::Mirel {

// The outer (type 0) and hole (type 1) chains of a list.
struct ChainTypeCounts {
    std::int32_t outer = 0;
    std::int32_t holes = 0;
};

// The counts of list up to its first chain of type 21; zero for none.
ChainTypeCounts CountOuterAndHoles(const AccessPPList* list);

// Develops level0 (none: nothing) in trial, reset and given flags, the
// cutter diameter and cutAllowance, one offset step only; developed tells
// whether that step gave a level. Outer chains of the result that the
// cutter does not shrink by its diameter (10 units of tolerance) are
// dropped. 3 when the holes and kept outer chains match before, 1 when some
// outer chain is kept, else 0.
std::int32_t TryCutter(AccessPPList* level0, ContourDeveloper& trial, std::int32_t flags, std::int32_t diameter,
                       std::int32_t cutAllowance, const ChainTypeCounts& before, bool& developed);

} // namespace Halvorn::Mirel
