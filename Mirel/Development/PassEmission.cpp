// Pass emission: one closed chain of an offset level becomes one chain of
// tool positions in the mill list, running once around and ending where it
// began, with an excursion to the corner line at every linked corner point.
#include <string>

#include "Development/ChainEntries.h"
#include "Development/ContourDeveloper.h"
#include "Figures/EngineLog.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// The typ that EmitChildlessCycle sets on the last point of the preceding mill chain; a point that
// already has it is not written again.
constexpr std::int32_t openChainEnd = 64;

} // namespace

bool DeveloperPasses::IsLinkPoint(const FigurePoint& p)
{
    return p.var1 == DeveloperWork::cornerLinkMark;
}

void DeveloperPasses::AddLinkMidpoint(const FigurePoint& p, AccessMillPointList& mill)
{
    // For a link point, aux3 is the number of its corner line in lineListA, so callers check
    // IsLinkPoint first.
    mill.AddDPoint(ToDPoint(LineMidpoint(work_.lineListA->GetLine(p.aux3))));
}

void DeveloperPasses::AddChainPoint(const FigurePoint& p, AccessMillPointList& mill)
{
    // AddPoint gets a local copy, so the point of the chain stays untouched whatever the list does
    // with its argument.
    FigurePoint copy = p;
    mill.AddPoint(copy);
}

// Runs once around chain k from point 0. With points A, B, C and a link at B whose line has
// midpoint M, the mill list receives A, B, M, B, C, A.
void DeveloperPasses::EmitChildlessCycle(std::int32_t k)
{
    EngineLog("Außenzyklus ohne Kinder: Eintauchen auf einer Linie:" + std::to_string(k));
    AccessPPList& L = *work_.applContour;
    if (L.SelectChain(k) < 0)
        return;
    const std::int32_t n = L.currentPointCount;
    const DPoint last = work_.millList.LastPointAsDPoint();
    const bool hasLast = !DPointEquals(last, UnsetDPoint);
    // The end mark belongs to the chain emitted before, so it must be set before NewChain opens
    // the next one.
    if (hasLast && last.typ != openChainEnd) {
        DPoint end = last;
        end.typ = openChainEnd;
        work_.millList.AddLastDPoint(end);
    }
    work_.millList.NewChain();
    const FigurePoint first = L.GetPoint(0);
    // The mill chain is new, so point 0 always goes in and the first edge is
    // milled, wherever point 0 lies.
    work_.millList.AddDPoint(ToDPoint(first));
    if (IsLinkPoint(first)) {
        AddLinkMidpoint(first, work_.millList);
        work_.millList.AddDPoint(ToDPoint(first));
    }
    for (std::int32_t i = 1; i < n; ++i) {
        const FigurePoint p = L.GetPoint(i);
        AddChainPoint(p, work_.millList);
        if (IsLinkPoint(p)) {
            AddLinkMidpoint(p, work_.millList);
            // After the last point the tool goes from the midpoint straight on to the first point,
            // without returning to the corner.
            if (i != n - 1)
                work_.millList.AddDPoint(ToDPoint(p));
        }
    }
    AddChainPoint(first, work_.millList);
    if (IsLinkPoint(first))
        AddLinkMidpoint(first, work_.millList);
    // The mark overwrites the sourceParent entry of the chain, so its earlier value can't be read
    // after emission.
    At(L.sourceParent, k) = DeveloperWork::emittedMark;
    work_.millList.AddLastDPoint(ToDPoint(first));
}

void DeveloperPasses::EmitChainNearest(AccessPPList& L, std::int32_t k, AccessMillPointList& mill)
{
    if (L.SelectChain(k) < 0 || L.userIndex == 1)
        return;
    std::int32_t s = 0;
    const FigurePoint last = mill.LastPoint();
    // Starting at the point nearest to the tool's last position keeps the move between chains
    // short. A large distance is only logged, and without a last position the chain starts at
    // point 0.
    if (last != UnsetFigurePoint) {
        s = L.NearestPoint(last);
        if (s >= 0 && PointDistance(last, L.GetPoint(s)) >= 2 * work_.levelOffset)
            EngineLog("Dist zu groß:" + std::to_string(PointDistance(last, L.GetPoint(s))));
        if (s < 0)
            s = 0;
    }
    mill.NewChain();
    // The entry point is added here because EmitChainFrom begins with the point after s.
    AddChainPoint(L.GetPoint(s), mill);
    EmitChainFrom(k, s, L, mill);
}

// Expects point s to be in the mill list already when s is 0 or more. With four points and s = 2
// it adds 3, 0, 1 and the closing 2. A negative s adds all points from 0 on and does not close the
// chain.
std::int32_t DeveloperPasses::EmitChainFrom(std::int32_t k, std::int32_t s, AccessPPList& L, AccessMillPointList& mill)
{
    if (L.SelectChain(k) < 0)
        return -1;
    const std::int32_t n = L.currentPointCount;
    if (s >= n)
        return -1;
    for (std::int32_t i = s + 1; i < n; ++i) {
        const FigurePoint p = L.GetPoint(i);
        AddChainPoint(p, mill);
        if (IsLinkPoint(p)) {
            AddLinkMidpoint(p, mill);
            // The return to the corner is left out only at the last point when the chain ends
            // there or closes on point 0. When the run wraps to point 0 as an ordinary point, the
            // tool goes back to the corner first.
            if (!(s <= 0 && i == n - 1))
                mill.AddDPoint(ToDPoint(p));
        }
    }
    if (s < 0) {
        At(L.sourceParent, k) = DeveloperWork::emittedMark;
        return 0;
    }
    for (std::int32_t j = 0; j < s; ++j) {
        const FigurePoint p = L.GetPoint(j);
        AddChainPoint(p, mill);
        if (IsLinkPoint(p)) {
            AddLinkMidpoint(p, mill);
            mill.AddDPoint(ToDPoint(p));
        }
    }
    // The closing point ends the pass, so an excursion from it stays at the midpoint.
    const FigurePoint entry = L.GetPoint(s);
    AddChainPoint(entry, mill);
    if (IsLinkPoint(entry))
        AddLinkMidpoint(entry, mill);
    At(L.sourceParent, k) = DeveloperWork::emittedMark;
    return 0;
}

// Each line is expected to start where the previous one ends, so n lines give n + 1 points and no
// joint appears twice. In reverse, the end of the last line comes first, followed by the starts
// from last to first.
std::int32_t DeveloperPasses::AppendLineChain(AccessLineList& lines, bool reverse)
{
    const std::int32_t n = lines.SelectedLineCount();
    if (n <= 0)
        return 0;
    if (reverse) {
        FigurePoint end = lines.GetLine(n - 1).end;
        work_.millList.AddPoint(end);
        for (std::int32_t i = n - 1; i >= 0; --i) {
            FigurePoint start = lines.GetLine(i).start;
            work_.millList.AddPoint(start);
        }
    } else {
        FigurePoint start = lines.GetLine(0).start;
        work_.millList.AddPoint(start);
        for (std::int32_t i = 0; i < n; ++i) {
            FigurePoint end = lines.GetLine(i).end;
            work_.millList.AddPoint(end);
        }
    }
    return n;
}

std::int32_t DeveloperPasses::CloseMillChain()
{
    // Opening a new chain is what separates the points so far from those that follow.
    work_.millList.NewChain();
    return 0;
}

} // namespace Halvorn::Mirel
