// The repair's line sort: chains walked from line end to the nearest free
// line end within the link tolerance.
#include <algorithm>
#include <cstdlib>

#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ContourRepair.h"

namespace Halvorn::Mirel {

namespace {
// Negative like TakeLine's codes, so a search that found nothing can be handed on as the walk's
// result and never passes for an event index.
constexpr std::int32_t noContinuation = -3;
// Lies just below the -8 .. -1 that NextStartEvent accepts, so the event starts no walk until
// another failed walk has raised it to -8.
constexpr std::int32_t retired = -9;
} // namespace

// Yields the member vector, emptied, when the current chain has no events, so callers can bind a
// reference without a null test.
std::vector<SweepEvent>& ContourRepair::ChordEvents()
{
    std::vector<SweepEvent>* events = lines.FirstEvents(lines.CurrentIndex());
    if (events)
        return *events;
    noEvents_.clear();
    return noEvents_;
}

// Searches behind p, so -1 begins at event 0 and Sort's outer loop only moves forward. A state of
// 0 or more is the number of the chain that took the event.
std::int32_t ContourRepair::NextStartEvent(std::int32_t p)
{
    const std::vector<SweepEvent>& events = ChordEvents();
    for (auto n = static_cast<std::size_t>(p + 1); n < events.size(); ++n) {
        const SweepEvent& e = events[n];
        if (e.state < -8 || e.state > -1)
            continue;
        const FigureLine line = lines.GetLine(e.line);
        // A line without extent or source point starts no walk, but a walk that reaches it can
        // still take it.
        if (SamePoint(line.start, line.end) && line.sourcePoint < 0)
            continue;
        return static_cast<std::int32_t>(n);
    }
    return -1;
}

// Enters the chain under construction at event e and returns the event at the line's other end. It
// gives -1 when that end already belongs to this chain, which closes the walk, and -2 when the end
// is missing or taken by another chain; in both cases no line is added.
std::int32_t ContourRepair::TakeLine(std::int32_t e)
{
    std::vector<SweepEvent>& events = ChordEvents();
    AccessLineList& working = chains->lines;
    const std::int32_t k = working.top;
    SweepEvent& from = events[static_cast<std::size_t>(e)];
    from.state = k;
    FigureLine copy = lines.GetLine(from.line);
    std::int32_t n = 0;
    if (from.isStart) {
        n = copy.endRef;
        copy.end.typ = 0;
    } else {
        n = copy.startRef;
        std::swap(copy.start, copy.end);
        // end.typ records the walking direction; ExpandChords reads the 1 to run the stroke
        // backwards.
        copy.end.typ = 1;
    }
    copy.chainRef = k;
    if (n < 0 || static_cast<std::size_t>(n) >= events.size())
        return -2;
    SweepEvent& to = events[static_cast<std::size_t>(n)];
    if (to.state >= 0)
        return to.state == k ? -1 : -2;
    to.state = k;
    copy.Length(true);
    copy.AngleCentidegStored(true);
    working.AddLine(copy);
    return n;
}

// Refuses a candidate only if it turns back within 2 degrees, has nearly P's length and comes from
// the same source; failing one of these tests is enough to accept it.
bool ContourRepair::Continues(const FigureLine& P, std::int32_t i, bool forward, bool closedOnly)
{
    const std::int32_t Lp = RoundToInt(P.Length());
    if (Lp == 0)
        return true;
    const SweepEvent& e = ChordEvents()[static_cast<std::size_t>(i)];
    const FigureLine Q = lines.GetLine(e.line);
    std::int32_t a = Q.AngleCentideg();
    // The direction must lead away from the event, so a line entered at its end is turned by half
    // a circle: 27000 becomes 9000, and 9000 becomes 27000.
    if (!NoDirection(a) && !e.isStart)
        a = a + 18000 > 35999 ? a - 18000 : a + 18000;
    if (std::abs(AngleDiffCentideg(a, P.dir)) <= 17800)
        return true;
    const std::int32_t Lc = RoundToInt(Q.Length());
    // A difference of 5 percent of Lc or more is enough to pass: with Lc 1000, Lp 950 is accepted
    // and 960 goes on to the source test.
    if (std::abs(Lc - Lp) * 20 >= Lc)
        return true;
    // Q runs back over P with almost its length.
    const bool doubled = Q.sourcePoint == P.sourcePoint ||
                         (Q.sourcePoint >= 0 && P.sourcePoint >= 0 &&
                          ChainPoint::SameSegment(points->GetPoint(Q.sourcePoint), points->GetPoint(P.sourcePoint)));
    if (!doubled)
        return true;
    if (closedOnly && forward &&
        ((Lc < PointDistance(P.start, Q.start) && PointDistance(P.end, Q.end) < 10) ||
         (Lc < PointDistance(P.end, Q.end) && PointDistance(P.start, Q.start) < 10)))
        return true;
    EngineLog("Doppellinie, " + IntToStr(i));
    return false;
}

std::int32_t ContourRepair::Sort(bool closedOnly)
{
    // Must come before the walks: the scans stop at the first event too far away in x, which needs
    // events ordered by x.
    lines.SortCurrentSweepEvents();
    std::vector<SweepEvent>& events = ChordEvents();
    const auto N = static_cast<std::int32_t>(events.size());
    const std::int64_t T = linkTolerance;
    // Squared limit beside the box test. With T = 20 it is 500, so an offset of (20, 9) passes
    // with 481 and (20, 10) does not.
    const std::int64_t bound = T * T + 100;
    AccessLineList& working = chains->lines;
    for (std::int32_t s = NextStartEvent(-1); s >= 0; s = NextStartEvent(s)) {
        EngineLog("StartLineI:" + IntToStr(s));
        std::int32_t result = 0;
        for (std::int32_t w = s;;) {
            const std::int32_t f = TakeLine(w);
            if (f < 0) {
                result = f;
                break;
            }
            const FigureLine P = working.ChainLines(-1)->back();
            std::int32_t best = noContinuation;
            std::int64_t B = bound;
            const auto scan = [&](std::int32_t i, bool forward) {
                const SweepEvent& e = events[static_cast<std::size_t>(i)];
                // Taken events are passed over except the start s: reaching it again makes the
                // next TakeLine return -1, the closed result.
                if (e.state >= 0 && i != s)
                    return true;
                const std::int64_t dx = static_cast<std::int64_t>(events[static_cast<std::size_t>(f)].x) - e.x;
                const std::int64_t dy = static_cast<std::int64_t>(events[static_cast<std::size_t>(f)].y) - e.y;
                const std::int64_t d2 = dx * dx + dy * dy;
                // The strict comparison keeps the first of equally near events, so the forward
                // scan wins ties against the backward one.
                if (std::max(std::abs(dx), std::abs(dy)) <= T && d2 < B && Continues(P, i, forward, closedOnly)) {
                    best = i;
                    B = d2;
                }
                return std::abs(dx) <= T;
            };
            for (std::int32_t i = f + 1; i < N && scan(i, true); ++i) {
            }
            for (std::int32_t i = f - 1; i >= 0 && scan(i, false); --i) {
            }
            if (best < 0) {
                EngineLog(closedOnly ? "##Keinen Anschluß gefunden" : "Keinen Anschluß gefunden");
                result = best;
                break;
            }
            w = best;
        }
        events[static_cast<std::size_t>(s)].state = working.top;
        if (working.BuildLineCount() == 0)
            continue;
        working.CloseChain(false);
        const std::int32_t k = working.top - 1;
        working.SelectChain(k);
        if (!closedOnly) {
            // In closed-only mode an open chain is dropped, unless the selected input chain has
            // just one line.
            working.type[static_cast<std::size_t>(k)] = result == -1 ? RepairState::closed : RepairState::open;
        } else if (result != -1 && lines.SelectedLineCount() != 1) {
            // An open walk gives its line ends back to later walks.
            EngineLog("## Zyklus nicht korrekt beendet");
            // Earlier failures move up one step towards -1, while this walk's events drop to
            // retired. Events that kept k would count as taken and be lost to later walks.
            for (SweepEvent& e : events) {
                if (e.state < -1)
                    ++e.state;
                else if (e.state == k)
                    e.state = retired;
            }
            working.DropLastChain();
        }
    }
    if (closedOnly)
        for (std::int32_t k = 0; k < working.top; ++k)
            working.type[static_cast<std::size_t>(k)] = RepairState::unset;
    chainCount = working.top;
    EngineLog("DXF: sorted ZugX = " + IntToStr(chainCount));
    for (std::int32_t k = 0; k < chainCount; ++k)
        EngineLog("DXF: sorted Züge/Punkte = " + IntToStr(static_cast<std::int32_t>(working.ChainLines(k)->size())));
    return chainCount;
}

std::int32_t ContourRepair::SortLines()
{
    return Sort(false);
}

std::int32_t ContourRepair::SortLinesClosedOnly()
{
    return Sort(true);
}

} // namespace Halvorn::Mirel
