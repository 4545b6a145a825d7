// The sweep of the crossing searches (SweepEventList) with the events met
// found through a box tree: a line meets only the lines whose x spans come
// near its own, so that a figure whose lines mostly overlap in y (a comb,
// a grille) is searched in n log n rather than comparing every pair.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Figures/EventSweep.h"
#include "Figures/SweepEvent.h"

namespace Halvorn::Mirel {

// The x span of the line an event belongs to, its ends included.
struct EventSpan {
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// What the near sweep of one event list asks of its box tree: for an
// opening event, the event that closes its line and the events it may meet
// (for a line that reaches over a few events only, found by looking at
// them; the tree is made when a line first reaches further). Keeps no
// reference to the events.
class NearEventCandidates {
public:
    // Over the first n events (n the shorter of the lists), sorted by
    // SweepEvent::Less, spans[k] the x span of event k's line; with groups
    // (one for each of the n events) an event meets only the events of the
    // other groups.
    NearEventCandidates(const std::vector<SweepEvent>& events, const std::vector<EventSpan>& spans, std::int64_t margin,
                        const std::vector<std::int32_t>& groups = {});
    NearEventCandidates(const NearEventCandidates&) = delete;
    NearEventCandidates& operator=(const NearEventCandidates&) = delete;
    ~NearEventCandidates();

    // The number of events swept.
    std::size_t Count() const { return count_; }
    // For event i of the same list: the place of the next live event of its
    // line (Count() for none), and into met (emptied first), ascending, the
    // places after i, up to the end of the run of events at the closing
    // event's key (to the end without one), whose spans come within the
    // margin of i's (touching counts), of another group than i's when there
    // are groups.
    std::size_t Candidates(const std::vector<SweepEvent>& events, std::size_t i, std::vector<std::int32_t>& met) const;

private:
    struct Index;
    std::unique_ptr<Index> index_;
    std::size_t count_ = 0;
};

// SweepEventList by the events' own keys over the events sorted by
// SweepEvent::Less, spans[k] the x span of event k's line, except that an
// opening line meets only the live events whose spans come within margin
// of its own (touching counts): the same calls of meet(opening, other) in
// the same order, less those of lines that lie apart in x, and the same
// events consumed. For a meet that does nothing for two lines without a
// point in common, whose spans the margin joins, the result is that of
// SweepEventList. With groups (one for each event) the calls of meet for
// two events of one group are left out too: for a meet that does nothing
// for them.
template <class Meet>
void SweepNearEventList(std::vector<SweepEvent>& events, const std::vector<EventSpan>& spans, std::int64_t margin,
                        Meet meet, const std::vector<std::int32_t>& groups = {})
{
    const NearEventCandidates candidates(events, spans, margin, groups);
    const std::size_t n = candidates.Count();
    std::vector<std::int32_t> met;
    for (std::size_t i = 0; i < n; ++i) {
        SweepEvent& opening = events[i];
        if (opening.state < 0)
            continue;
        const std::size_t closing = candidates.Candidates(events, i, met);
        for (const std::int32_t j : met) {
            const SweepEvent& other = events[static_cast<std::size_t>(j)];
            if (other.state < 0 || SameEventLine(other, opening))
                continue;
            meet(opening, other);
        }
        if (closing < n) {
            opening.state = -1;
            events[closing].state = -1;
        }
    }
}

// The margin that makes the spans of lines a crossing test judges as
// touching meet although the test's single-precision orientations may err:
// a few units, growing with the largest magnitude `reach` of a coordinate.
std::int64_t CrossingSpanMargin(std::int64_t reach);

} // namespace Halvorn::Mirel
