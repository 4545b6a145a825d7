// Offsets of the arc pieces of a chain: regenerated at the offset radius,
// or replaced by a shifted chord or by their offset tangent polygon.
#include <algorithm>
#include <cmath>

#include "Development/ArcSteps.h"
#include "Development/DeveloperLevels.h"
#include "Development/ShiftedLine.h"
#include "Figures/EngineLog.h"
#include "Figures/FigureAngles.h"
#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

// The offset is subtracted from both radii, so a negative b enlarges the arc. The angles then come
// either from the record or from the actual end points, and StepArc produces the lines.
std::int32_t DeveloperLevels::CalcOffsetArc(const CurveRecord& arc, std::int32_t b, FigurePoint& startPoint,
                                            const FigurePoint& endPoint, AccessLineList& lines, bool keepStoredAngles)
{
    CurveRecord work = arc;
    const FigurePoint C = work.centre;
    const double g = FigureLine(startPoint, endPoint).Length();
    const std::int32_t t = work_.levelCount;
    // Ends less than one unit apart normally mean an arc too small to matter. A nearly full circle
    // has close ends as well, but its large sweep lets it through.
    if (g < 1.0 && std::abs(work.sweep) < 180.0)
        return 0;
    const std::int32_t e = work.startRadius - b;
    const std::int32_t d = work.endRadius - b;
    // For a radius of 50 at both ends, b = 70 leaves -20 and returns -1, b = 45 leaves 5 and
    // returns 0 without a line, and b = 40 leaves 10 and goes on.
    if (e < -10 && d < -10)
        return -1;
    if (!(e >= 10 || d >= 10))
        return 0;
    // One radius may still be negative when the other reaches 10, so each is held at zero or
    // above.
    double u = std::max(e, 0);
    double v = std::max(d, 0);

    // Past the first levels a flat or tiny arc is its chord moved over.
    if (ArcWantsChord(work, u, g, work.sweep, t, work_.toolDiameter, work_.levelOffset, startPoint, endPoint))
        return ShiftedChord(work, work_.levelOffset, work_.offsetInward, startPoint, endPoint, lines);
    DropTinyRadii(u, v);
    const bool clockwise = work.clockwise != 0;
    double S = work.startAngle;
    double E = work.endAngle;
    double w = SweepInSense(work.sweep, clockwise);
    if (!keepStoredAngles) {
        const double a1 = FigureLine(C, startPoint).AngleCentideg() / 100.0;
        const double a2 = FigureLine(C, endPoint).AngleCentideg() / 100.0;
        const double measured = SweepInSense(AngleDiffDegrees(a1, a2), clockwise);
        // Past level 0 the start radius is at least the real distance of the start point from the
        // centre, less the offset.
        if (t > 0)
            u = std::max(std::sqrt(C.SquaredDistance(startPoint)) - b, u);
        // The stored angles survive only for a clockwise arc with a start radius below 2000 whose
        // measured sweep exceeds 10 degrees and lies within 2 degrees of the stored one. Against a
        // stored 90, a measured 91 keeps them and a measured 93 replaces them.
        const bool keepStored = clockwise && u < 2000.0 && std::abs(measured) > 10.0 && std::abs(measured - w) < 2.0;
        if (!keepStored) {
            S = a1;
            E = a2;
            w = measured;
        }
    }
    return StepArc(work, ArcSteps{u, v, S, E, w, b, work_.applContour->currentPointCount, false}, startPoint, endPoint,
                   lines, work_.templateRecords);
}

std::int32_t DeveloperLevels::OffsetArcByTangents(const CurveRecord& arc, std::int32_t distance, const FigurePoint& S,
                                                  const FigurePoint& E, AccessLineList& lines, std::int32_t n)
{
    // At 180 degrees the end tangents are parallel and beyond that they part, so no tangent
    // polygon exists and no line is added.
    if (std::abs(arc.sweep) >= 180.0)
        return 0;
    // Only the sign of distance is used here; the amount of the shift is taken from
    // work_.levelOffset.
    work_.offsetInward = distance < 0;
    const FigurePoint& O = arc.centre;

    // The tangents at both ends, pointing along the arc.
    FigureLine TS(S, FigurePointXY(S.x + (O.y - S.y), S.y - (O.x - S.x)));
    // Each tangent is the radius turned by a right angle, so it is as long as the radius. With O
    // at (0,0), S at (10,0) and E at (0,10), TS runs from (10,0) to (10,10) and TE from (10,10) to
    // (0,10). For sweeps above 90 degrees the tangents are too short to meet.
    FigureLine TE(FigurePointXY(E.x + (E.y - O.y), E.y - (E.x - O.x)), E);
    const double lS = TS.Length(true);
    const double lE = TE.Length(true);
    std::vector<FigureLine> segments;
    if (SegmentsCross(TS, TE)) {
        FigurePoint X = UnsetFigurePoint;
        LineIntersection(TS, TE, X);
        segments = {FigureLine(S, FigurePointXY(X.x, X.y)), FigureLine(FigurePointXY(X.x, X.y), E)};
    } else {
        FigureLine bridge(TS.end, TE.start);
        bridge.Length(true);
        // Two tangents of length 10 allow a bridge shorter than 20. From 20 on, the path goes
        // through the centre instead.
        if (bridge.length < 2 * static_cast<std::int32_t>(0.5 * (lS + lE)))
            segments = {FigureLine(S, TS.end), bridge, FigureLine(TE.start, E)};
        else
            segments = {FigureLine(S, FigurePointXY(O.x, O.y)), FigureLine(FigurePointXY(O.x, O.y), E)};
    }

    // Corrects a step of one past either end of a chain of n points: with n = 8, index 8 becomes 0
    // and -1 becomes 7.
    const auto wrap = [n](std::int32_t i) { return i >= n ? i - n : (i < 0 ? i + n : i); };
    for (std::size_t s = 0; s < segments.size(); ++s) {
        FigureLine line;
        if (!ShiftedLine(segments[s], segments[s].start, work_.levelOffset, work_.offsetInward, line)) {
            EngineLog("##Fehler snkr");
            return -1;
        }
        line.start.typ = 0;
        line.start.var1 = 0;
        line.start.turn = -99999;
        line.start.aux1 = 0;
        line.end.typ = 0;
        line.end.var1 = -1;
        line.end.turn = -99999;
        line.end.aux1 = 0;
        // The first segment is tied to S and the point after it; any later one, a bridge in the
        // middle included, is tied to E and the point before it.
        if (s == 0) {
            line.start.var2 = S.var2;
            line.end.var2 = wrap(S.var2 + 1);
        } else {
            line.start.var2 = wrap(E.var2 - 1);
            line.end.var2 = E.var2;
        }
        lines.AddLineWithRef(line, UnsetFigurePoint);
    }
    return 0;
}

} // namespace Halvorn::Mirel
