// The sweep the crossing searches share, over one event list sorted by
// SweepEvent::Less, and the way they hand their records to the caller.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Figures/IntersectionInfo.h"
#include "Figures/SweepEvent.h"

namespace Halvorn::Mirel {

// Whether two events are of one line: line, chain and kind agree.
inline bool SameEventLine(const SweepEvent& a, const SweepEvent& b)
{
    return a.line == b.line && a.chain == b.chain && a.kind == b.kind;
}

// Opens each live event's line in list order and scans the later live events
// until the line's other event has closed it and the events at that closing
// key are done. Both events of a line are consumed (state -1) when it
// closes; every other live event met is handed to meet(opening, other).
// Events are of one line by SameEventLine; keyOf gives the key an event is
// swept by.
template <class KeyOf, class Meet>
void SweepEventList(std::vector<SweepEvent>& events, KeyOf keyOf, Meet meet)
{
    for (std::size_t i = 0; i < events.size(); ++i) {
        SweepEvent& opening = events[i];
        if (opening.state < 0)
            continue;
        bool closed = false;
        std::int32_t closingKey = 0;
        for (std::size_t j = i + 1; j < events.size(); ++j) {
            SweepEvent& other = events[j];
            if (other.state < 0)
                continue;
            if (closed && keyOf(other) != closingKey)
                break;
            if (SameEventLine(other, opening)) {
                if (!closed) {
                    closingKey = keyOf(other);
                    closed = true;
                    opening.state = -1;
                    other.state = -1;
                }
                continue;
            }
            meet(opening, other);
        }
    }
}

// The events' own keys.
inline std::int32_t EventKey(const SweepEvent& e)
{
    return e.key;
}

// Sorts the records found and appends them to out, leaving out a record
// that repeats the one appended before it (same(a, b)).
template <class Same>
void AppendSortedRecords(std::vector<IntersectionInfo>& found, std::vector<IntersectionInfo>& out, Same same)
{
    std::stable_sort(found.begin(), found.end(), IntersectionInfo::Less);
    const IntersectionInfo* previous = nullptr;
    for (const IntersectionInfo& info : found) {
        if (previous && same(*previous, info))
            continue;
        out.push_back(info);
        previous = &info;
    }
}

// A record of the crossing at `at` of line lineA of chain chainA with line
// lineB of chain chainB.
inline IntersectionInfo CrossingRecord(std::int32_t lineA, std::int32_t lineB, std::int32_t chainA, std::int32_t chainB,
                                       const FigurePoint& at, std::int32_t aux1)
{
    IntersectionInfo info;
    info.lineA = lineA;
    info.lineB = lineB;
    info.chainA = chainA;
    info.chainB = chainB;
    info.point.x = at.x;
    info.point.y = at.y;
    info.point.aux1 = aux1;
    return info;
}

// Copies of the events of one chain, live (state 0), of the given kind and
// naming that chain (whatever a chain index they kept from before the list
// was compacted), appended to work.
inline void AppendLiveEvents(std::vector<SweepEvent>& work, const std::vector<SweepEvent>* events, std::int32_t kind,
                             std::int32_t chain)
{
    if (!events)
        return;
    for (SweepEvent e : *events) {
        e.state = 0;
        e.kind = kind;
        e.chain = chain;
        work.push_back(e);
    }
}

// The kind of the events of the other list in a merged sweep.
inline constexpr std::int32_t foreignEventKind = 23;

// The aux1 that all four ends of two lines share, else 0.
template <class Line>
std::int32_t SharedAux1(const Line& a, const Line& b)
{
    const std::int32_t v = a.start.aux1;
    return a.end.aux1 == v && b.start.aux1 == v && b.end.aux1 == v ? v : 0;
}

} // namespace Halvorn::Mirel
