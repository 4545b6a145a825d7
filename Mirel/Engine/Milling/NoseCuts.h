// The noses of a contour: their positions along it, the cuts of tool-path
// chains by nose lines, and the nose points those cuts insert.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/AccessPPList.h"

namespace Halvorn::Mirel {

class EngineWork;

// One nose position along a contour: the distance from the chain's start
// (engine units); a negative position is a placeholder that kind 1 puts at
// the chain's start and kind 2 at its end. The kind is carried to the nose
// line.
struct NosePosition {
    std::int32_t position = 0;
    std::int32_t kind = 0;
};

// A nose line crossing a tool-path chain: its distance along the chain, the
// values the nose point carries, and the index the point was inserted at.
struct NoseCut {
    std::int32_t chainPosition = 0;
    std::int32_t carriedExtra = -1;
    std::int32_t carriedRadius = -1;
    std::int32_t nosePosition = -1;
    std::int32_t noseKind = -1;
    std::int32_t pointIndex = -1;
};

// The nose point of every cut (sorted by chainPosition) inserted into the
// current chain of chains, at max(5, its distance into the line it falls
// on) and marked -668, the cut's pointIndex set. 0; -1 when the cuts run
// past the chain's end (the points inserted so far stay).
std::int32_t InsertNosePoints(AccessPPList& chains, std::vector<NoseCut>& cuts);

} // namespace Halvorn::Mirel
