// The crossing searches of the working figure over its own chains.
#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "Figures/AccessPPList.h"
#include "Figures/EventSweep.h"
#include "Figures/FigureIntersections.h"
#include "Figures/FigureSearches.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/LineBoxTree.h"
#include "Figures/NearEventSweep.h"

namespace Halvorn::Mirel {

namespace {
// Finds where lines of one chain cross each other or those of a second chain, in the same list or
// another. Each point puts an event on both lines that meet there; the events are sorted and
// swept, and SweepCrossings hands pairs of events to a callback that tests their lines exactly.
// Accepted crossings are gathered in a local list and passed on through AppendSortedRecords. The
// sweeping searches return how many pairs passed SegmentsCross, not how many records came out.
// IntersectChainsPairwise reaches its records without events, by trying every pair of lines.
bool SamePointAndLines(const IntersectionInfo& a, const IntersectionInfo& b)
{
    return IntersectionInfo::SameLines(a, b) && a.point.x == b.point.x && a.point.y == b.point.y;
}

bool NeighbourLines(std::int32_t a, std::int32_t b, std::int32_t n)
{
    const std::int32_t d = a > b ? a - b : b - a;
    return d == 1 || d == n - 1;
}

// Whether the lines join end to end: one's start is the other's end.
bool JoinEndToEnd(const FigureLine& a, const FigureLine& b)
{
    return SamePoint(a.start, b.end) || SamePoint(a.end, b.start);
}

// Shorter lists are swept event by event: a box tree would cost more than
// it saves.
constexpr std::size_t NearSweepFrom = 64;

// SweepEventList by the events' keys, the events met found through the x
// spans of their lines (lineOf(e), as meet takes them) where that is
// sound: meet must do nothing for lines that have no point in common, nor
// for two events of one group (groupOf(e)), which the box trees then leave
// out.
struct NoGroups {};

// Events must be sorted before the call. Both sweeps take the same meet callback, so a caller need
// not know which one ran.
template <class LineOfEvent, class GroupOfEvent, class Meet>
void SweepCrossings(std::vector<SweepEvent>& events, LineOfEvent lineOf, GroupOfEvent groupOf, Meet meet)
{
    if (events.size() < NearSweepFrom) {
        SweepEventList(events, EventKey, meet);
        return;
    }
    // One span for each event, in the order of the events, so that an index means the same in both
    // lists. Both events of a line get the line's whole x span.
    std::vector<EventSpan> spans;
    spans.reserve(events.size());
    std::int64_t reach = 0;
    for (const SweepEvent& e : events) {
        const FigureLine line = lineOf(e);
        spans.push_back(
            {std::min<std::int64_t>(line.start.x, line.end.x), std::max<std::int64_t>(line.start.x, line.end.x)});
        // Widened to 64 bits first, because the absolute value of the smallest 32-bit number does
        // not fit in 32 bits.
        for (const std::int64_t v : {std::int64_t{line.start.x}, std::int64_t{line.start.y}, std::int64_t{line.end.x},
                                     std::int64_t{line.end.y}})
            reach = std::max<std::int64_t>(reach, std::llabs(v));
    }
    // Coordinates too large for the box search fall back to the plain sweep, however many events
    // there are.
    if (!WithinBoxSearchReach(reach)) {
        SweepEventList(events, EventKey, meet);
        return;
    }
    std::vector<std::int32_t> groups;
    // NoGroups cannot be called, so this branch must be dropped at compile time; the groups then
    // stay empty.
    if constexpr (!std::is_same_v<GroupOfEvent, NoGroups>) {
        groups.reserve(events.size());
        for (const SweepEvent& e : events)
            groups.push_back(groupOf(e));
    }
    SweepNearEventList(events, spans, CrossingSpanMargin(reach), meet, groups);
}
} // namespace

// The index chainCount itself is let through as long as a slot exists for it. The result is null
// for an index out of range, and also where the slot holds no list, so callers must allow for
// null.
std::vector<SweepEvent>* AccessPPList::EventsOf(std::int32_t i)
{
    if (i < 0 || i > chainCount || static_cast<std::size_t>(i) >= eventLists_.size())
        return nullptr;
    return eventLists_[static_cast<std::size_t>(i)].get();
}

std::int32_t AccessPPList::BuildSweepEvents(std::int32_t i)
{
    if (SelectChain(i) < 0 || CursorCount() == 0)
        return -1;
    std::vector<SweepEvent>& events = *currentEvents_;
    const std::vector<FigurePoint>& points = *currentPoints_;
    const auto n = static_cast<std::int32_t>(points.size());
    events.clear();
    events.push_back(PointSweepEvent(points[0].x, points[0].y, 0, i));
    events.push_back(PointSweepEvent(points[0].x, points[0].y, n - 1, i));
    for (std::int32_t k = 1; k < n; ++k) {
        const FigurePoint& p = points[static_cast<std::size_t>(k)];
        events.push_back(PointSweepEvent(p.x, p.y, k - 1, i));
        events.push_back(PointSweepEvent(p.x, p.y, k, i));
    }
    currentEventCount = static_cast<std::int32_t>(events.size());
    return 0;
}

// Leaves the last chain selected and gives that chain's result, or 0 when there are no chains.
std::int32_t AccessPPList::BuildAllSweepEvents()
{
    std::int32_t result = 0;
    for (std::int32_t i = 0; i < chainCount; ++i)
        result = BuildSweepEvents(i);
    return result;
}

std::int32_t AccessPPList::SelfIntersections(std::int32_t i, std::vector<IntersectionInfo>& out)
{
    // Builds the events anew and also selects chain i, which GetLine and currentEvents_ below
    // depend on.
    if (BuildSweepEvents(i) < 0)
        return -1;
    std::vector<SweepEvent>& events = *currentEvents_;
    std::stable_sort(events.begin(), events.end(), SweepEvent::Less);
    const std::int32_t n = CursorCount();
    std::vector<IntersectionInfo> found;
    std::int32_t tests = 0;
    auto lineOf = [&](const SweepEvent& e) { return GetLine(e.line); };
    SweepCrossings(events, lineOf, NoGroups{}, [&](const SweepEvent& e, const SweepEvent& f) {
        // Adjoining lines share a point by construction, which is no crossing.
        if (NeighbourLines(e.line, f.line, n))
            return;
        const FigureLine a = GetLine(e.line);
        const FigureLine b = GetLine(f.line);
        // Lines further apart in the chain can also join end to end where the outline returns to
        // an earlier point; these contacts are left out as well.
        if (JoinEndToEnd(a, b) || !SegmentsCross(a, b))
            return;
        ++tests;
        FigurePoint at;
        if (SegmentIntersection(a, b, at) < 0.0)
            return;
        const bool ordered = e.line < f.line;
        const FigureLine& first = ordered ? a : b;
        const FigureLine& second = ordered ? b : a;
        IntersectionInfo info =
            CrossingRecord(std::min(e.line, f.line), std::max(e.line, f.line), i, i, at, SharedAux1(a, b));
        info.auxA = first.start.aux1;
        info.auxB = second.start.aux1;
        found.push_back(info);
    });
    AppendSortedRecords(found, out, IntersectionInfo::SameLines);
    return tests;
}

// Uses the events stored for both chains and does not build them, so BuildSweepEvents must have
// run since their points last changed. With a equal to b all events are of one chain and nothing
// is found.
std::int32_t AccessPPList::ChainIntersections(std::int32_t a, std::int32_t b, std::vector<IntersectionInfo>& out)
{
    if (a < 0 || a >= chainCount || b < 0 || b >= chainCount)
        return -1;
    std::vector<SweepEvent> events;
    AppendLiveEvents(events, EventsOf(b), 0, b);
    AppendLiveEvents(events, EventsOf(a), 0, a);
    std::stable_sort(events.begin(), events.end(), SweepEvent::Less);
    std::vector<IntersectionInfo> found;
    std::int32_t tests = 0;
    auto lineOf = [&](const SweepEvent& e) { return GetChainLine(e.line, e.chain); };
    // Only lines of the two chains meet.
    const auto chainOf = [](const SweepEvent& e) { return e.chain; };
    SweepCrossings(events, lineOf, chainOf, [&](const SweepEvent& e, const SweepEvent& f) {
        if (e.chain == f.chain)
            return;
        const FigureLine lineE = GetChainLine(e.line, e.chain);
        const FigureLine lineF = GetChainLine(f.line, f.chain);
        if (!SegmentsCross(lineE, lineF))
            return;
        ++tests;
        FigurePoint at;
        // Collinear contacts (-10) and degenerate lines (-1) count here.
        if (static_cast<std::int32_t>(SegmentIntersection(lineE, lineF, at)) < -11)
            return;
        // Records name the line of a first, whichever chain's event the sweep met first.
        const bool eOnA = e.chain == a;
        found.push_back(CrossingRecord(eOnA ? e.line : f.line, eOnA ? f.line : e.line, a, b, at, 0));
    });
    AppendSortedRecords(found, out, IntersectionInfo::SameLines);
    return tests;
}

// Like ChainIntersections it relies on stored events, but it leaves a and b selected in their
// lists. Negative results of SegmentIntersection, which include collinear contacts, are dropped
// here.
std::int32_t AccessPPList::IntersectChains(std::int32_t a, AccessPPList& other, std::int32_t b,
                                           std::vector<IntersectionInfo>& out)
{
    if (SelectChain(a) < 0 || other.SelectChain(b) < 0)
        return -1;
    std::vector<SweepEvent> events;
    AppendLiveEvents(events, other.EventsOf(b), foreignEventKind, b);
    AppendLiveEvents(events, EventsOf(a), 0, a);
    std::stable_sort(events.begin(), events.end(), SweepEvent::Less);
    auto lineOf = [&](const SweepEvent& e) {
        // The kind tells the two sides apart, since chain numbers of different lists may be equal.
        return e.kind == foreignEventKind ? other.GetChainLine(e.line, b) : GetChainLine(e.line, a);
    };
    std::vector<IntersectionInfo> found;
    std::int32_t tests = 0;
    // Only lines of the two lists meet.
    const auto kindOf = [](const SweepEvent& e) { return e.kind; };
    SweepCrossings(events, lineOf, kindOf, [&](const SweepEvent& e, const SweepEvent& f) {
        if (e.kind == f.kind)
            return;
        const FigureLine lineE = lineOf(e);
        const FigureLine lineF = lineOf(f);
        if (!SegmentsCross(lineE, lineF))
            return;
        ++tests;
        FigurePoint at;
        if (SegmentIntersection(lineE, lineF, at) < 0.0)
            return;
        const bool eOwn = e.kind == 0;
        IntersectionInfo info =
            CrossingRecord(eOwn ? e.line : f.line, eOwn ? f.line : e.line, a, b, at, SharedAux1(lineE, lineF));
        found.push_back(info);
    });
    // The point takes part in the comparison too, so records of the same two lines at different
    // places are not taken for equal.
    AppendSortedRecords(found, out, SamePointAndLines);
    return tests;
}

// Tests all n1 * n2 pairs, so 10 lines against 20 make 200 tests. Unlike the sweeping searches it
// empties out first and returns the number of records. Both lines are read through the cursors, so
// two different chains must come from two separate list objects.
std::int32_t IntersectChainsPairwise(AccessPPList& list1, std::int32_t a, AccessPPList& list2, std::int32_t b,
                                     std::vector<IntersectionInfo>& out)
{
    out.clear();
    if (list1.SelectChain(a) < 0 || list2.SelectChain(b) < 0)
        return -1;
    const std::int32_t n1 = list1.currentPointCount;
    const std::int32_t n2 = list2.currentPointCount;
    std::vector<IntersectionInfo> found;
    for (std::int32_t i = 0; i < n1; ++i) {
        const FigureLine lineA = list1.GetLine(i);
        for (std::int32_t j = 0; j < n2; ++j) {
            const FigureLine lineB = list2.GetLine(j);
            FigurePoint at;
            if (!SegmentsCross(lineA, lineB) || SegmentIntersection(lineA, lineB, at) < 0.0)
                continue;
            IntersectionInfo info = CrossingRecord(i, j, a, b, at, SharedAux1(lineA, lineB));
            found.push_back(info);
        }
    }
    AppendSortedRecords(found, out, IntersectionInfo::SameLines);
    return static_cast<std::int32_t>(out.size());
}

} // namespace Halvorn::Mirel
