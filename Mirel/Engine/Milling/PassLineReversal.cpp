/*
 * Turns the travel direction of a chain's pass lines round and works out arc lengths and path
 * times. A reversal changes the order of the lines, their ends and the corner records between
 * them, and also changes in place the ChainArc records that placeholder lines refer to, so lines
 * and arcs have to be passed and kept together. The two time functions add up the estimator's move
 * times corner by corner and leave the estimator set to the feed they were given.
 */
#include "Engine/Milling/PassLineReversal.h"

#include <algorithm>
#include <cmath>

#include "Engine/Milling/EnginePasses.h"
#include "Engine/Milling/PassLine.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Start and end exchanged but for their marks.
void SwapEnds(DLine& line)
{
    // The marks stay where they are: start.mark tells a placeholder line and end.mark names its
    // ChainArc, whichever way the line runs.
    std::swap(line.start.x, line.end.x);
    std::swap(line.start.y, line.end.y);
    std::swap(line.start.angle, line.end.angle);
    std::swap(line.start.var2, line.end.var2);
    std::swap(line.start.typ, line.end.typ);
}

// The fields after the direction: value1 and value2, length and the
// engine's corner records but the last int.
void TakeCornerData(DLine& target, const DLine& source)
{
    // engineFlags is copied as a whole, so the line's own arc index is saved first and put back;
    // it belongs to the line and not to the corner.
    const std::int32_t own = target.engineFlags[9];
    target.value1 = source.value1;
    target.value2 = source.value2;
    target.length = source.length;
    target.engineValues = source.engineValues;
    target.engineRefs = source.engineRefs;
    target.engineFlags = source.engineFlags;
    target.engineFlags[9] = own;
}

} // namespace

std::int32_t ReverseDLines(std::vector<DLine>& lines)
{
    if (lines.empty())
        return -1;
    // A to B, B to C becomes C to B, B to A: order and ends both have to change for the lines to
    // stay joined.
    std::reverse(lines.begin(), lines.end());
    for (DLine& line : lines) {
        SwapEnds(line);
        line.dir = -line.dir;
    }
    return 0;
}

std::int32_t ReversePassLines(std::vector<ChainArc>& arcs, std::vector<DLine>& lines)
{
    const std::size_t n = lines.size();
    if (n == 0)
        return -1;
    std::vector<DLine> reversed;
    reversed.reserve(n);
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t k = n - 1 - j;
        DLine line = lines[k];
        SwapEnds(line);
        TakeCornerData(line, lines[(k + n - 1) % n]);
        if (IsPlaceholder(line)) {
            const std::int32_t index = ArcIndex(line);
            if (index >= 0 && index < static_cast<std::int32_t>(arcs.size())) {
                ChainArc& arc = arcs[static_cast<std::size_t>(index)];
                // The arc itself is changed, so just one placeholder may name it; a second one
                // would turn it back.
                ReverseDLines(arc.chordLines);
                if (arc.kind == 3) {
                    std::swap(arc.startAngle, arc.endAngle);
                    arc.sweep = -arc.sweep;
                    line.dir = -line.dir;
                }
            }
            OwnArc(line) = index;
        }
        reversed.push_back(line);
    }
    lines = std::move(reversed);
    return 0;
}

double PassLineArcLength(const std::vector<ChainArc>& arcs, const DLine& line)
{
    // Adds up the chords, so this is the length of the polygon and not of the true curve. -1 means
    // that the line has no arc in the list.
    const std::int32_t index = line.engineFlags[9];
    if (index < 0 || index >= static_cast<std::int32_t>(arcs.size()))
        return -1.0;
    double sum = 0.0;
    for (const DLine& chord : arcs[static_cast<std::size_t>(index)].chordLines)
        sum += chord.Length();
    return sum;
}

std::int32_t FigurePathTime(MachiningTimeEstimator& e, bool skip, double feed, AccessPPList& list)
{
    if (skip)
        return 0;
    if (feed != e.currentPercent)
        e.SelectFeed(feed);
    std::int64_t sum = 0;
    for (std::int32_t c = 0; c < list.chainCount; ++c) {
        const std::int32_t n = list.pointCount[static_cast<std::size_t>(c)];
        for (std::int32_t i = 0; i < n; ++i) {
            FigurePoint p = list.GetChainPoint(i, c);
            // A negative aux2 means that the distance to the next point is not known yet. It is
            // worked out once and written back, so the call changes the list; the last point
            // measures to the first.
            if (p.aux2 < 0) {
                p.aux2 = PointDistance(p, list.GetChainPoint((i + 1) % n, c));
                list.SetPoint(p, i, c);
            }
            // Integer division to whole degrees: 4550 gives 45. The same angle serves for both
            // ends of the move.
            const double angle = std::abs(p.turn) / 100;
            sum += e.CornerMoveTime(p.aux2, feed, angle, angle);
        }
    }
    return static_cast<std::int32_t>(sum);
}

std::int32_t MillPathTime(MachiningTimeEstimator& e, bool skip, double feed, AccessMillPointList& list)
{
    if (skip)
        return 0;
    if (feed != e.currentPercent)
        e.SelectFeed(feed);
    double sum = 0.0;
    for (std::int32_t c = 0; c < list.chainCount; ++c) {
        const std::vector<FigurePoint>* points = list.ChainPoints(c);
        if (points == nullptr || points->empty())
            continue;
        // These paths are open: four points give three moves, and a single point gives none. The
        // first move starts with 90 degrees; after that the angle at a move's end is the start
        // angle of the next.
        double in = 90.0;
        for (std::size_t j = 1; j < points->size(); ++j) {
            const FigurePoint& p = (*points)[j];
            const double angle = std::abs(p.turn) / 100;
            sum += e.CornerMoveTime(PointDistance((*points)[j - 1], p), feed, in, angle);
            in = angle;
        }
    }
    return static_cast<std::int32_t>(sum);
}

std::int32_t EnginePasses::HasNoWorkingChains(const AccessPPList* list) const
{
    const AccessPPList* l = list != nullptr ? list : work_.workingFigure;
    // -1 only if there is a second working figure and the list, or workingFigure in its place, is
    // null or has no chains. Without a second working figure the result is 0 whatever the list
    // holds.
    return work_.workingFigure2 != nullptr && (l == nullptr || l->chainCount == 0) ? -1 : 0;
}

} // namespace Halvorn::Mirel
