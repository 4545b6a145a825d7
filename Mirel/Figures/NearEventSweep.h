// The sweep of the crossing searches (SweepEventList) with the events met
// found through a box tree: a line meets only the lines whose x spans come
// near its own, so that a figure whose lines mostly overlap in y (a comb,
// a grille) is searched in n log n rather than comparing every pair.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Figures/SweepEvent.h"

namespace Halvorn::Mirel {

// The x span of the line an event belongs to, its ends included.
struct EventSpan {
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// SweepEventList by the events' own keys over the events sorted by
// SweepEvent::Less, spans[k] the x span of event k's line, except that an
// opening line meets only the live events whose spans come within margin
// of its own (touching counts): the same calls of meet in the same order,
// less those of lines that lie apart in x, and the same events consumed.
// For a meet that does nothing for two lines without a point in common,
// whose spans the margin joins, the result is that of SweepEventList.
void SweepNearEventList(std::vector<SweepEvent>& events, const std::vector<EventSpan>& spans, std::int64_t margin,
                        const std::function<void(const SweepEvent&, const SweepEvent&)>& meet);

// The margin that makes the spans of lines a crossing test judges as
// touching meet although the test's single-precision orientations may err:
// a few units, growing with the largest magnitude `reach` of a coordinate.
std::int64_t CrossingSpanMargin(std::int64_t reach);

} // namespace Halvorn::Mirel
