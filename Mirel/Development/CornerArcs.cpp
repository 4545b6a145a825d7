// Rounded corners of offset chains: an arc of the offset radius about each
// sharp vertex, closing the gap between the offset lines of its two edges.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Development/ArcSteps.h"
#include "Development/DeveloperLevels.h"
#include "Development/ShiftedLine.h"
#include "Figures/DLine.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Figures/FigureAngles.h"
#include "Figures/FigureIntersections.h"
#include "Figures/FigurePerpendiculars.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Puts a curve at the offset distance in place of a contour corner. RoundCorner decides whether
// the corner qualifies, finds the offset points beside the vertex, appends a radius-0 record to
// the template records and ties the lines built so far to the first point. CalcCornerArc then
// looks that record up by index, so the record has to be there first. Depending on the remaining
// radius it leaves the lines alone or closes the gap with two straight lines, two short tangents,
// a shifted chord or a stepped arc.
constexpr double radPerDeg = std::numbers::pi / 180.0;

// The point d beside p on the perpendicular of line through p: left, or
// right with `right`; false for a line of length 0.
bool OffsetPoint(const FigureLine& line, const FigurePoint& p, std::int32_t d, bool right, FigurePoint& out)
{
    FigurePoint left;
    FigurePoint rightPoint;
    // On -2 the output point stays untouched, so callers must test the result before using it.
    if (LinePointsBesideMidpoint(PerpendicularThrough(line, p), d, left, rightPoint) == -2)
        return false;
    out = FigurePointXY(right ? rightPoint.x : left.x, right ? rightPoint.y : left.y);
    out.typ = 0;
    out.var1 = 0;
    return true;
}

// The two 10-unit segments across the vertex, along the direction of
// travel, that stand for a corner too small to be an arc.
std::int32_t CornerTangents(const CurveRecord& work, double S, double E, AccessLineList& lines)
{
    const FigurePoint& C = work.centre;
    for (const double angle : {S, E}) {
        // P only gives the direction: at angle 0 it is (C.x + 5, C.y), and the segment then runs
        // vertically through the centre itself, not at the offset radius.
        const FigurePoint P = FigurePointXY(C.x + RoundToInt(5.0 * std::cos(angle * radPerDeg)),
                                            C.y + RoundToInt(5.0 * std::sin(angle * radPerDeg)));
        const FigurePoint c = FigurePointXY(C.x, C.y);
        // Swapping the ends of the radial reverses its perpendicular, which is how the segment
        // gets its direction of travel.
        const FigureLine radial = work.clockwise != 0 ? FigureLine(P, c) : FigureLine(c, P);
        FigureLine line = PerpendicularThrough(radial, c);
        line.start.typ = line.end.typ = 0;
        line.start.var1 = 0;
        line.start.var2 = work.startIndex;
        line.end.var2 = work.endIndex;
        line.start.aux1 = line.end.aux1 = 0;
        line.sourcePoint = -1;
        lines.AddLineWithRef(line, UnsetFigurePoint);
    }
    return 0;
}

} // namespace

// Lines i and k meet at the vertex, and a is the offset distance. Every -1 is returned before the
// records or the line list are changed, so the caller still has the plain corner; 0 means a record
// was added.
std::int32_t DeveloperLevels::RoundCorner(std::int32_t a, std::int32_t i, std::int32_t k)
{
    if (!work_.context.tightCornerPoints.empty() && work_.levelCount == 0)
        return -1;
    AccessPPList& list = *work_.applContour;
    FigureLine in = list.GetLine(i);
    FigureLine out = list.GetLine(k);
    if (in.Length(true) <= 4.0 || out.Length(true) <= 4.0)
        return -1;
    FigurePoint A;
    FigurePoint B;
    if (!OffsetPoint(in, in.end, a, work_.offsetInward, A) || !OffsetPoint(out, out.start, a, work_.offsetInward, B)) {
        EngineLog("##Fehler snkr");
        return -1;
    }
    const std::int32_t gap = PointDistance(A, B);
    // The required gap grows with the offset and stops at 70: offset 100 needs 50, offset 139
    // needs 69, offset 200 needs 70. Smaller gaps stay unrounded.
    if (a >= 140 ? gap < 70 : gap < a / 2)
        return -1;

    CurveRecord corner;
    corner.kind = 3;
    corner.centre = in.end;
    // With radius 0, CalcCornerArc called with -a gets a working radius of (0 - 1) + a, so offset
    // 100 gives 99.
    corner.startRadius = corner.endRadius = 0;
    corner.startIndex = corner.endIndex = k;
    corner.clockwise = 1;
    corner.usable = 1;
    work_.templateRecords.push_back(corner);
    const auto cornerIndex = static_cast<std::int32_t>(work_.templateRecords.size()) - 1;

    // Join the lines so far to the corner's start.
    AccessLineList& lines = *work_.lineListA;
    const std::int32_t count = lines.BuildLineCount();
    if (count > 0) {
        FigureLine last = lines.GetBuildLine(count - 1);
        const std::int32_t D = PointDistance(last.end, A);
        const std::int32_t piece = last.sourcePoint;
        // A positive source index naming a record of kind 3 marks the last line as part of an arc.
        // Lines with -1, such as links and tangents, count as straight.
        const bool onArc = piece > 0 && piece < static_cast<std::int32_t>(work_.templateRecords.size()) &&
                           work_.templateRecords[static_cast<std::size_t>(piece)].kind == 3;
        // A straight line is stretched up to 20 units to reach A and linked beyond that. An arc
        // end moves only below 4 and is linked only above 50, so a distance of 30 after an arc is
        // left as it is.
        const bool move = onArc ? D < 4 : D <= 20;
        const bool connect = onArc ? D > 50 : D > 20;
        if (move) {
            last.end.x = A.x;
            last.end.y = A.y;
            lines.SetLine(last, count - 1, lines.top);
        } else if (connect) {
            FigureLine link(last.end, A);
            link.sourcePoint = -1;
            link.start.aux1 = link.end.aux1 = 0;
            lines.AddLineWithRef(link, UnsetFigurePoint);
        }
    }
    CalcCornerArc(cornerIndex, -a, A, B, lines);
    return 0;
}

std::int32_t DeveloperLevels::CalcCornerArc(std::int32_t corner, std::int32_t b, FigurePoint& startPoint,
                                            const FigurePoint& endPoint, AccessLineList& lines)
{
    if (corner < 0 || corner >= static_cast<std::int32_t>(work_.templateRecords.size()))
        return -1;
    // The copy is taken before the stored radii shrink by one. Angles and sweep set below go into
    // this copy only, while the stored record loses one unit per call, even when nothing is drawn.
    CurveRecord work = work_.templateRecords[static_cast<std::size_t>(corner)];
    work_.templateRecords[static_cast<std::size_t>(corner)].startRadius -= 1;
    work_.templateRecords[static_cast<std::size_t>(corner)].endRadius -= 1;
    const FigurePoint C = work.centre;
    const std::int32_t e = (work.startRadius - 1) - b;
    const std::int32_t d = (work.endRadius - 1) - b;
    const double g = FigureLine(startPoint, endPoint).Length();
    // Coinciding ends mean an empty arc unless the sweep is at least a half turn, where they may
    // belong to a full circle.
    if (g < 1.0 && std::abs(work.sweep) < 180.0)
        return 0;

    // A corner template has no stored angles: the measured ones stand in.
    const double S = DirectionDegrees(C, startPoint);
    const double E = DirectionDegrees(C, endPoint);
    const double w = SweepInSense(AngleDiffDegrees(S, E), true);
    work.startAngle = S;
    work.endAngle = E;
    work.sweep = w;

    AccessPPList& list = *work_.applContour;
    const std::int32_t n = list.currentPointCount;
    if (e <= 4 && d <= 4) {
        // A vanishing corner: close the neighbouring offset lines directly.
        const auto at = [&](std::int32_t index) { return list.GetPoint(((index % n) + n) % n); };
        const FigurePoint before = at(work.startIndex - 1);
        FigurePoint after = at(work.endIndex + 1);
        FigureLine L1(before, startPoint);
        FigureLine L2(endPoint, after);
        L1.Length(true);
        // A following edge of 49 units or less is passed over, and the line is drawn to the point
        // after it instead.
        if (L2.Length(true) <= 49.0) {
            after = at(work.endIndex + 2);
            L2 = FigureLine(endPoint, after);
            L2.Length(true);
        }
        FigureLine L1s;
        FigureLine L2s;
        if (!ShiftedLine(L1, L1.start, work_.levelOffset, work_.offsetInward, L1s) ||
            !ShiftedLine(L2, L2.start, work_.levelOffset, work_.offsetInward, L2s)) {
            EngineLog("##Fehler snkr, Kreisbogen");
            return -1;
        }
        if (SegmentsCross(L1s, L2s))
            return 0;
        FigurePoint X = UnsetFigurePoint;
        const bool parallel = LineIntersection(L1s, L2s, X) == parallelLines;
        if (!parallel) {
            // Ends within 9 units of the intersection snap to it, so lines that barely miss count
            // as meeting in the second test. Only these local copies move.
            if (PointDistance(X, L1s.end) <= 9) {
                L1s.end.x = X.x;
                L1s.end.y = X.y;
            }
            if (PointDistance(X, L2s.start) <= 9) {
                L2s.start.x = X.x;
                L2s.start.y = X.y;
            }
        }
        const bool meet = SegmentsCross(L1s, L2s);
        if (!parallel && PointDistance(X, C) <= 9)
            return 0;
        if (meet)
            return 0;
        if (parallel) {
            FigurePoint Q = FigurePointXY(C.x, C.y);
            // Parallel lines have no intersection, so they are joined through the centre, or, for
            // a radius below -5, through a point moved off it by that amount, square to the longer
            // edge.
            if (e < -5) {
                const FigureLine& longer = L1.length > L2.length ? L1 : L2;
                const FigureLine normal = PerpendicularSegment(longer, Q, -e);
                Q = FigurePointXY(normal.end.x, normal.end.y);
            }
            FigureLine first(L1s.end, Q);
            FigureLine second(Q, L2s.start);
            first.start.var1 = first.end.var1 = second.start.var1 = second.end.var1 = 0;
            first.start.var2 = work.startIndex;
            // For a corner from point 5 to point 8, the inner ends get 6 and 7.
            const std::int32_t i1 = work.startIndex < work.endIndex ? work.startIndex + 1 : -8888;
            first.end.var2 = i1;
            second.start.var2 = work.endIndex > i1 ? work.endIndex - 1 : -8888;
            second.end.var2 = work.endIndex;
            first.start.aux1 = second.start.aux1 = second.end.aux1 = 0;
            first.sourcePoint = second.sourcePoint = -1;
            lines.AddLineWithRef(first, UnsetFigurePoint);
            lines.AddLineWithRef(second, UnsetFigurePoint);
            return 0;
        }
    }

    double u = e;
    double v = d;
    bool tangents = false;
    if (e < -2 && d < -2) {
        // With both radii at -5, an allowance of 4 reaches -1 and gives tangents; an allowance of
        // 2 reaches only -3 and nothing is added.
        if (work_.offsetAllowance <= 0 || (e + work_.offsetAllowance < -2 && d + work_.offsetAllowance < -2))
            return 0;
        tangents = true;
    } else if ((e < -2 && d >= -2) || (e >= -2 && e < 0)) {
        // When just one radius is negative it is raised to 0 and the arc runs between unequal
        // radii; two negative ones give tangents.
        if (d < 0)
            tangents = true;
        else
            u = 0.0;
    } else if (e >= 0 && d < 0) {
        v = 0.0;
    }
    // The mean decides: radii 0 and 30 average 15 and go on, 9 and 9 become tangents.
    if (tangents || (u + v) / 2.0 <= 10.0)
        return CornerTangents(work, S, E, lines);

    if (ArcWantsChord(work, u, g, w, work_.levelCount, work_.toolDiameter, work_.levelOffset, startPoint, endPoint))
        return ShiftedChord(work, work_.levelOffset, work_.offsetInward, startPoint, endPoint, lines);
    // Comes after the chord decision, which therefore sees u before this adjustment.
    DropTinyRadii(u, v);
    return StepArc(work, ArcSteps{u, v, S, E, w, b, n, true}, startPoint, endPoint, lines, work_.templateRecords);
}

} // namespace Halvorn::Mirel
