// The crossing searches that involve a line list: a working-figure chain
// against a line-list chain, and line-list chains among themselves.
#include <algorithm>

#include "Figures/AccessPPList.h"
#include "Figures/EventSweep.h"
#include "Figures/FigureIntersections.h"
#include "Figures/FigureSearches.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// An event at one end of a line-list line.
SweepEvent LineEndEvent(const FigurePoint& p, std::int32_t line, std::int32_t chain)
{
    // The nonzero kind is how the sweep in IntersectWithLines tells line-list events from the
    // figure's own, which have kind 0.
    SweepEvent e = PointSweepEvent(p.x, p.y, line, chain);
    e.kind = foreignEventKind;
    return e;
}

// The line list's line n of its current chain takes the crossing at `at`
// with chain line i.
void Annotate(AccessLineList& lines, std::int32_t n, FigureLine line, std::int32_t i, std::int32_t distance,
              const FigurePoint& at, const std::int32_t* chain)
{
    // mark names the crossed chain line, length the distance from the line's start to the
    // crossing, and ref the crossing itself. The line is a copy, so nothing changes in the list
    // until SetLine writes it back to the current chain; ref.var3 stays as it was when no chain is
    // given.
    line.mark = i;
    line.length = distance;
    line.ref.x = at.x;
    line.ref.y = at.y;
    if (chain)
        line.ref.var3 = *chain;
    lines.SetLine(line, n, lines.CurrentIndex());
}

bool ShareEndPoint(const FigureLine& a, const FigureLine& b)
{
    return SamePoint(a.start, b.start) || SamePoint(a.start, b.end) || SamePoint(a.end, b.start) ||
           SamePoint(a.end, b.end);
}

std::int32_t EventY(const SweepEvent& e)
{
    return e.y;
}
} // namespace

std::int32_t AccessPPList::IntersectWithLines(AccessLineList& lines, std::vector<IntersectionInfo>* out, bool endFlag)
{
    const std::int32_t c = lines.SelectedLineCount();
    const std::int32_t n = CursorCount();
    // The sweep is used when both sides have at least 10 lines, or when they have 100 together: 5
    // and 94 are tested pair by pair, 5 and 95 are swept.
    if (!((c > 9 && n > 9) || c + n > 99))
        return IntersectLineList(lines, out, endFlag);

    const std::int32_t lineChain = lines.CurrentIndex();
    std::vector<SweepEvent> events;
    for (std::int32_t j = 0; j < c; ++j) {
        const FigureLine line = lines.GetLine(j);
        events.push_back(LineEndEvent(line.start, j, lineChain));
        events.push_back(LineEndEvent(line.end, j, lineChain));
    }
    AppendLiveEvents(events, currentEvents_, 0, currentChain);
    // Sorted only once both sets of events are in, since the sweep has to meet lines of both in
    // one common order. Being stable, the sort leaves equal events with the line list's first.
    std::stable_sort(events.begin(), events.end(), SweepEvent::Less);

    const std::int32_t chain = currentChain;
    std::vector<IntersectionInfo> found;
    std::int32_t crossings = 0;
    SweepEventList(events, EventKey, [&](const SweepEvent& e, const SweepEvent& f) {
        // Two events of one kind belong to the same side, and only crossings between the figure
        // and the line list are wanted.
        if (e.kind == f.kind)
            return;
        const SweepEvent& own = e.kind == 0 ? e : f;
        const SweepEvent& theirs = e.kind == 0 ? f : e;
        const FigureLine line = lines.GetLine(theirs.line);
        // A line is never tested against the chain line its start.var2 names. The mark is the
        // chain line of the crossing last noted on it, so meeting that pair again in the sweep
        // does not count it twice; this works because the line is read afresh from the list for
        // each pair.
        if (own.line == line.start.var2 || own.line == line.mark)
            return;
        const FigureLine chainLine = GetLine(own.line);
        const FigureLine& opened = e.kind == 0 ? chainLine : line;
        const FigureLine& met = e.kind == 0 ? line : chainLine;
        FigurePoint at;
        if (!SegmentsCross(opened, met) || SegmentIntersection(opened, met, at) < 0.0)
            return;
        ++crossings;
        const std::int32_t d = PointDistance(line.start, at);
        const bool nearEnd = d <= 2 || PointDistance(line.end, at) <= 2;
        // The line keeps its crossing nearest to the start: after one at 40, one at 25 replaces it
        // and one at 30 does not. A negative mark means none is noted yet, so length is not
        // consulted. With endFlag a crossing within 2 units of either end leaves the line alone,
        // yet is still counted and recorded.
        if ((d < line.length || line.mark < 0) && (!endFlag || !nearEnd))
            Annotate(lines, theirs.line, line, own.line, d, at, &chain);
        if (out)
            found.push_back(CrossingRecord(own.line, theirs.line, chain, lineChain, at, 0));
    });
    if (!out)
        return crossings;
    // The result depends on out: without it the crossings counted, with it the size out has after
    // the append, or 0 when this sweep found nothing.
    AppendSortedRecords(found, *out, IntersectionInfo::SameLines);
    return found.empty() ? 0 : static_cast<std::int32_t>(out->size());
}

std::int32_t AccessPPList::IntersectLineList(AccessLineList& lines, std::vector<IntersectionInfo>* out, bool endFlag)
{
    const std::int32_t c = lines.SelectedLineCount();
    if (c == 0)
        return 0;
    const std::int32_t n = CursorCount();
    const std::int32_t lineChain = lines.CurrentIndex();
    std::int32_t crossings = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const FigureLine chainLine = GetLine(i);
        for (std::int32_t j = 0; j < c; ++j) {
            const FigureLine line = lines.GetLine(j);
            // Unlike the sweep, this search does not look at the mark, as each pair comes up just
            // once.
            if (line.start.var2 == i)
                continue;
            FigurePoint at;
            if (!SegmentsCross(chainLine, line) || SegmentIntersection(chainLine, line, at) < 0.0)
                continue;
            ++crossings;
            // Recorded before the end test, so endFlag holds back the annotation but not the
            // record or the count.
            if (out)
                out->push_back(CrossingRecord(i, j, currentChain, lineChain, at, 0));
            const std::int32_t d = PointDistance(line.start, at);
            if (endFlag && (d < 3 || PointDistance(at, line.end) < 3))
                continue;
            // No distances are compared here: a crossing with a later chain line overwrites the
            // one noted before.
            Annotate(lines, j, line, i, d, at, nullptr);
        }
    }
    return crossings;
}

std::int32_t LineListSelfIntersections(AccessLineList& lines, std::int32_t a, std::vector<IntersectionInfo>& out)
{
    // Selecting the chain also checks the index, and a stays the list's current chain on return.
    if (lines.SelectChain(a) < 0)
        return -1;
    lines.SortSecondSweepEvents();
    std::vector<SweepEvent>* events = lines.SecondEvents(a);
    if (!events)
        return 0;
    // The sweep runs on the list's own events, not on copies, so their state must be cleared
    // before each run.
    for (SweepEvent& e : *events)
        e.state = 0;
    std::vector<IntersectionInfo> found;
    std::int32_t tests = 0;
    SweepEventList(*events, EventY, [&](const SweepEvent& e, const SweepEvent& f) {
        const FigureLine lineE = lines.GetChainLine(e.line, a);
        const FigureLine lineF = lines.GetChainLine(f.line, a);
        // Neighbouring lines of a chain touch at their common vertex and would otherwise all be
        // reported as crossing.
        if (ShareEndPoint(lineE, lineF) || !SegmentsCross(lineE, lineF))
            return;
        // Counted before the intersection point is computed, so the result can exceed the number
        // of records added.
        ++tests;
        FigurePoint at;
        if (SegmentIntersection(lineE, lineF, at) < 0.0)
            return;
        const bool ordered = e.line < f.line;
        IntersectionInfo info =
            CrossingRecord(std::min(e.line, f.line), std::max(e.line, f.line), a, a, at, SharedAux1(lineE, lineF));
        info.auxA = (ordered ? lineE : lineF).start.aux1;
        info.auxB = (ordered ? lineF : lineE).start.aux1;
        found.push_back(info);
    });
    AppendSortedRecords(found, out, IntersectionInfo::SameLines);
    return tests;
}

std::int32_t LineListChainIntersections(AccessLineList& lines, std::int32_t a, std::int32_t b,
                                        std::vector<IntersectionInfo>& out)
{
    // The range is checked before the equal case, so a bad index gives -1 there too; a valid chain
    // without lines to read gives 0 below.
    if (a < 0 || b < 0 || a >= lines.top || b >= lines.top)
        return -1;
    if (a == b)
        return LineListSelfIntersections(lines, a, out);
    const std::vector<FigureLine>* linesA = lines.ChainLines(a);
    const std::vector<FigureLine>* linesB = lines.ChainLines(b);
    if (!linesA || !linesB)
        return 0;
    std::int32_t records = 0;
    for (std::size_t i = 0; i < linesA->size(); ++i) {
        for (std::size_t j = 0; j < linesB->size(); ++j) {
            const FigureLine& lineA = (*linesA)[i];
            const FigureLine& lineB = (*linesB)[j];
            FigurePoint at;
            if (!SegmentsCross(lineA, lineB) || SegmentIntersection(lineA, lineB, at) < 0.0)
                continue;
            IntersectionInfo info =
                CrossingRecord(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j), a, b, at, 0);
            info.point.var1 = -1;
            info.point.var2 = -1;
            // out is not cleared, so the marker counts from what it already holds: with 4 records
            // present the first new one gets 4, while the result counts only the new ones.
            info.marker = static_cast<std::int32_t>(out.size());
            out.push_back(info);
            ++records;
        }
    }
    return records;
}

} // namespace Halvorn::Mirel
