// How far a drawing may grow when its blocks are expanded: every path of the
// model space counts once and once per point it holds (a spline's control
// points by the work of its degree), every copy an insert places once, and
// what a copy places as often as it is placed. A few bytes
// of inserts inserting inserts can otherwise ask for millions of paths.
#pragma once

#include "Paths/Path.h"
#include "Support/Goof.h"

#include <cstdint>

namespace Halvorn {

// The most entities and points a drawing may expand to: a drawing of a
// third of a million lines, a million-point outline.
inline constexpr std::uint64_t DrawingExpansionLimit = 1000000;

// 1 for the path and 1 for each point it holds: its start, a straight run's
// points, a curve's end, a Bezier's control points, a NURBS's knots and its
// control points, each of these once per 16 steps that one evaluation of
// the NURBS's degree p takes, (p + 1)^2 (once up to the cubic, 43 times at
// degree 25).
std::uint64_t ExpansionCost(const Path& path);

// What took a drawing beyond DrawingExpansionLimit: its own entities, or
// the copies its inserts place.
enum class ExpansionExcess {
    OwnEntities,
    BlockCopies
};

// The refusal of a drawing beyond DrawingExpansionLimit, with a customer
// message that names the limit: for its own entities IOError "Dxf drawing
// holds more than <limit> entities and points", for the copies of its
// blocks IOError "Dxf BlockResolving drawing expands beyond <limit>
// entities and points".
IOError ExpansionRefused(ExpansionExcess excess);

} // namespace Halvorn
