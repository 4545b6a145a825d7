// One chain of a level as a chain of offset lines: plain lines moved
// sideways, sharp right turns rounded, and every curved run rebuilt from
// its template.
#include <cstdlib>

#include "Development/DeveloperLevels.h"
#include "Development/ShiftedLine.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Turns below this (right turns of more than 20 degrees) are rounded.
constexpr std::int32_t sharpTurn = -2000;
// The engine mode bit that keeps sharp corners unrounded.
constexpr std::int32_t keepSharpCorners = 0x1000;

bool IsCollectedKind(std::int32_t kind)
{
    // Runs of these kinds gather their source lines in offsetLines before closeRun calls
    // CalcSpline. Kind 3 is left out because an arc is rebuilt from its template and end points.
    return kind == 1 || kind == 2 || kind == 4 || kind == 6;
}

} // namespace

// The offset chain goes into lineListA, but the source chain changes too: dir and turn of its
// points are rewritten and some aux1 links are cleared. A chain that is out of range, of type 6 or
// 7, or of fewer than two points adds no lines, though levelOffset, offsetInward and offsetLines
// have been reset by then.
void DeveloperLevels::OffsetChain(std::int32_t distance, std::int32_t chain, AccessPPList& list)
{
    work_.levelOffset = std::abs(distance);
    work_.offsetInward = distance < 0;
    work_.offsetLines.clear();
    if (chain < 0 || chain >= list.chainCount)
        return;
    const std::uint32_t type = static_cast<std::uint32_t>(list.chainType[static_cast<std::size_t>(chain)]);
    if (type == 6 || type == 7)
        return;
    if (list.SelectChain(chain) == -1)
        return;
    const std::int32_t n = list.currentPointCount;
    if (n < 2)
        return;
    const auto T = static_cast<std::int32_t>(work_.templateRecords.size());
    const auto record = [&](std::int32_t k) -> CurveRecord& {
        return work_.templateRecords[static_cast<std::size_t>(k)];
    };
    // A link names a template when it lies in range and the template is
    // usable; anything else counts as no template.
    const auto link = [&](const FigurePoint& p) {
        return p.aux1 > 0 && p.aux1 < T && record(p.aux1).usable >= 0 ? p.aux1 : 0;
    };

    // The walk has to begin at an unlinked point, because a run opens only on a line from an
    // unlinked to a linked point; started inside a curve, it would shift the rest of that curve as
    // plain lines. When no aux1 is 0, point 0 is unlinked to give such a start.
    std::int32_t u = -1;
    for (std::int32_t i = 0; i < n && u < 0; ++i)
        if (list.GetPoint(i).aux1 == 0)
            u = i;
    if (u < 0) {
        FigurePoint p = list.GetPoint(0);
        p.aux1 = 0;
        list.SetPoint(p, 0, chain);
        u = 0;
    }

    // Directions and turns; a sharp bend ends a kind-6 run.
    std::int32_t previousDir = list.GetLine(n - 1).AngleCentideg();
    for (std::int32_t i = 0; i < n; ++i) {
        FigurePoint p = list.GetPoint(i);
        p.dir = list.GetLine(i).AngleCentideg();
        p.turn = AngleDiffCentideg(previousDir, p.dir);
        previousDir = p.dir;
        // Angles are in hundredths of a degree, so the limit is 9 degrees. The link must go before
        // the walk reads it; u stays valid, as links are only cleared here.
        if (p.aux1 > 0 && p.aux1 < T && std::abs(p.turn) > 900 && record(p.aux1).kind == 6)
            p.aux1 = 0;
        list.SetPoint(p, i, chain);
    }

    AccessLineList& lines = *work_.lineListA;
    std::int32_t runTemplate = 0; // 0: no run open
    std::int32_t runStart = 0;
    bool arcRun = false;
    const auto closeRun = [&](std::int32_t e) {
        CurveRecord& t = record(runTemplate);
        t.startIndex = runStart;
        t.endIndex = e;
        if (arcRun) {
            t.kind = 3;
            // Clockwise arcs offset inward and the others offset outward move toward the centre
            // and get a positive distance: with levelOffset 500, a clockwise arc gets 500 inward
            // and -500 outward.
            const bool towardCentre = (t.clockwise != 0) == work_.offsetInward;
            FigurePoint S = list.GetPoint(runStart);
            FigurePoint E = list.GetPoint(e);
            const CurveRecord arc = t;
            if (CalcOffsetArc(arc, towardCentre ? work_.levelOffset : -work_.levelOffset, S, E, lines, false) < 0) {
                FigurePoint s = list.GetPoint(runStart);
                s.var2 = runStart;
                E.var2 = e;
                // The sign only carries the side, which stays the walk's.
                OffsetArcByTangents(arc, work_.offsetInward ? -work_.levelOffset : work_.levelOffset, s, E, lines, n);
            }
        } else {
            const CurveRecord piece = t;
            CalcSpline(piece, lines, work_.levelOffset, work_.offsetSum, work_.offsetInward);
        }
        runTemplate = 0;
    };
    const auto collect = [&](FigureLine line, std::int32_t index) {
        line.start.var2 = index;
        line.end.var2 = index;
        line.mark = 0;
        work_.offsetLines.push_back(line);
    };

    for (std::int32_t step = 0; step < n; ++step) {
        const std::int32_t index = (u + step) % n;
        const std::int32_t next = (index + 1) % n;
        const FigurePoint P = list.GetPoint(index);
        const FigureLine source = list.GetLine(index);
        const std::int32_t tS = link(P);
        std::int32_t tE = link(list.GetPoint(next));
        if (tS != 0 && tE != 0 && tS != tE) {
            EngineLog("## Fehlender Spline-Marker!");
            // This closes an open run at the next point. The second template gets no run from
            // here, so its following lines are shifted as plain ones.
            tE = 0;
        }

        if (runTemplate != 0) {
            if (tS == runTemplate && tE == runTemplate) {
                if (!arcRun)
                    collect(source, index);
                continue;
            }
            if (!arcRun)
                collect(source, index);
            closeRun(next);
            continue;
        }

        bool rounded = false;
        // Done before a run may open, so a corner leading into a curve is rounded too. Adding n
        // keeps the previous line's index from being -1 at index 0.
        if (tS == 0 && P.turn < sharpTurn && (work_.context.mode & keepSharpCorners) == 0)
            rounded = RoundCorner(work_.levelOffset, (index + n - 1) % n, index) == 0;
        if (tS == 0 && tE != 0) {
            const std::int32_t kind = record(tE).kind;
            if (kind == 3 || IsCollectedKind(kind)) {
                runTemplate = tE;
                runStart = index;
                arcRun = kind == 3;
                if (!arcRun)
                    collect(source, index);
                continue;
            }
        }

        FigureLine line;
        if (source.IsPoint() || !ShiftedLine(source, source.start, work_.levelOffset, work_.offsetInward, line)) {
            EngineLog("##Fehler snkr");
            continue;
        }
        line.start.typ = step == 0 ? PointKind::chainStart : 0;
        line.start.var1 = 0;
        line.start.var2 = index;
        line.start.aux1 = tS;
        line.end.aux1 = tE;
        const std::int32_t count = lines.BuildLineCount();
        if (rounded && count > 0) {
            const FigurePoint end = lines.GetBuildLine(count - 1).end;
            // A gap shorter than the offset between the rounding and the shifted line is closed by
            // moving the line's start: with levelOffset 500, a gap of 3 closes and one of 500
            // stays.
            if (PointDistance(end, line.start) < work_.levelOffset) {
                line.start.x = end.x;
                line.start.y = end.y;
            }
        }
        lines.AddLineWithRef(line, source.end);
    }
    // Only inconsistent links leave a run open here: it ends where the walk
    // ends.
    if (runTemplate != 0)
        closeRun(u);

    if (lines.CloseChain(false) == -1)
        return;
    // Valid only after CloseChain has succeeded: top then lies one past the new chain.
    const auto to = static_cast<std::size_t>(lines.top - 1);
    const auto from = static_cast<std::size_t>(chain);
    lines.type[to] = type;
    lines.chainRef1[to] = chain;
    lines.chainKind[to] = static_cast<std::uint32_t>(list.shapeKind[from]);
    lines.linkA[to] = list.linkedChain[from];
    lines.SelectChain(lines.top - 1);
}

} // namespace Halvorn::Mirel
