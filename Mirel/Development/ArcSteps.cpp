/*
 * Turns an offset arc into a run of straight lines, or into a single line when it is too small or
 * flat to step. ArcWantsChord tells whether a shifted chord will do, ShiftedChord builds it, and
 * StepArc does the stepping. StepArc fills in its own copy of the curve record and appends it only
 * after the last line is stored; the stepped lines carry that record's index.
 */
#include "Development/ArcSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "Development/ShiftedLine.h"
#include "Figures/EngineLog.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

constexpr double radPerDeg = std::numbers::pi / 180.0;

// A generated point of the arc at (x, y).
FigurePoint ArcPoint(std::int32_t x, std::int32_t y)
{
    FigurePoint p = FigurePointXY(x, y);
    p.typ = 0;
    p.var1 = 0;
    return p;
}

} // namespace

bool ArcWantsChord(const CurveRecord& work, double u, double g, double sweep, std::int32_t t, std::int32_t toolDiameter,
                   std::int32_t levelOffset, const FigurePoint& startPoint, const FigurePoint& endPoint)
{
    if (t < 2)
        return false;
    // Higher t relaxes both limits: t = 2 gives q = 10 and m = 14 degrees, t = 8 gives q = 3 and m
    // = 50.
    const std::int32_t q = std::max(3, 20 / t);
    const std::int32_t m = std::min(7 * t, 50);
    if (g > 0.0 && g < 200.0 && u > 500.0 && std::abs(sweep) < 180.0)
        return true;
    if (g > 0.0 && g < toolDiameter && u / g > q && sweep < m) {
        // A chord lies farthest from its arc at the midpoint; that gap must stay below a quarter
        // of levelOffset, in integer division.
        const FigurePoint mid = LineMidpoint(FigureLine(startPoint, endPoint));
        return std::abs(std::sqrt(work.centre.SquaredDistance(mid)) - work.startRadius) < levelOffset / 4;
    }
    return false;
}

std::int32_t ShiftedChord(const CurveRecord& work, std::int32_t levelOffset, bool right, const FigurePoint& startPoint,
                          const FigurePoint& endPoint, AccessLineList& lines)
{
    FigureLine line;
    if (!ShiftedLine(FigureLine(startPoint, endPoint), startPoint, levelOffset, right, line)) {
        EngineLog("##Fehler snkr, Kreisbogen");
        return -1;
    }
    line.start.var1 = 0;
    line.start.var2 = work.startIndex;
    line.start.aux1 = 0;
    line.end.var2 = work.endIndex;
    line.end.aux1 = 0;
    line.sourcePoint = -1;
    lines.AddLineWithRef(line, UnsetFigurePoint);
    return 0;
}

void DropTinyRadii(double& u, double& v)
{
    for (double* r : {&u, &v})
        if (*r > 0.0 && *r <= 5.0)
            *r = 0.0;
}

std::int32_t StepArc(CurveRecord work, ArcSteps arc, FigurePoint& startPoint, const FigurePoint& endPoint,
                     AccessLineList& lines, std::vector<CurveRecord>& records)
{
    work.startRadius = RoundToInt(arc.u);
    work.endRadius = RoundToInt(arc.v);
    // The index push_back will give this record at the end, so nothing else may be appended to
    // records in between.
    work.ownIndex = static_cast<std::int32_t>(records.size());
    work.startAngle = arc.S;
    work.endAngle = arc.E;
    work.sweep = arc.w;
    // Must come before the step angle, which divides by u.
    if (arc.u == 0.0)
        return 0;
    // The run may pass the end of the chain: from 18 to 3 among 20 points is -15 + 20 = 5 indices.
    std::int32_t indexSpan = work.endIndex - work.startIndex;
    if (indexSpan < 0)
        indexSpan += arc.pointCount;
    const double u = arc.u;
    const double w = arc.w;
    const FigurePoint& C = work.centre;
    const std::int32_t own = work.ownIndex;

    // The step angle keeps each chord within 35 units of the arc.
    double alpha = 0.0;
    // A corner step is at most 10 degrees, also for a radius of 35 or less; elsewhere such a
    // radius gives acos(0), 90 degrees.
    if (arc.corner) {
        const double c = (u - 35.0) / u;
        alpha = c <= 0.0 ? 10.0 : std::min(10.0, std::acos(c) / radPerDeg);
    } else {
        alpha = std::acos(std::max(0.0, (u - 35.0) / std::trunc(u))) / radPerDeg;
    }
    work.stepAngle = alpha;
    std::int32_t K = std::abs(static_cast<std::int32_t>(std::trunc(w / alpha)) + 1);
    // At least 4 steps ensure that the loop reaches j = K / 2 and fills control2: a corner with K
    // = 4 ends at j = 2. A sweep of 90 at 15.2 degrees gives 5 + 1 = 6, raised to 13 when b is
    // negative.
    K = std::max(K, arc.b < 0 ? 13 : 4);
    const double M = w / K;
    const double L = static_cast<double>(indexSpan) / K;
    EngineLog("CalcKreisbogen steps: " + std::to_string(RoundToInt(w)) + " " + std::to_string(K));

    FigurePoint P0 = startPoint;
    P0.x = C.x + RoundToInt(u * std::cos(arc.S * radPerDeg));
    P0.y = C.y + RoundToInt(u * std::sin(arc.S * radPerDeg));
    P0.dir = RoundToInt(100.0 * arc.S);
    startPoint = P0;
    work.bezierStart = P0;

    const FigurePoint PE = ArcPoint(C.x + static_cast<std::int32_t>(u * std::cos(arc.E * radPerDeg)),
                                    C.y + static_cast<std::int32_t>(u * std::sin(arc.E * radPerDeg)));
    const std::int32_t D = PointDistance(P0, PE);
    // Ends at most 9 units apart, or 39 for a negative b, get one line and no record. The sweep
    // test keeps a nearly closed circle from collapsing this way.
    if (D <= 39 && (D <= 9 || arc.b < 0) && std::abs(RoundToInt(w)) <= 354) {
        FigureLine line(P0, PE);
        line.start.typ = 0;
        line.start.var1 = 0;
        line.start.var2 = work.startIndex;
        line.start.aux1 = 0;
        line.end.var2 = work.startIndex + 1;
        line.end.aux1 = 0;
        line.sourcePoint = 0;
        lines.AddLineWithRef(line, UnsetFigurePoint);
        return 0;
    }

    FigurePoint prev = P0;
    prev.var2 = work.startIndex;
    // The ray reaches twice as far as endPoint: centre (0, 0) and end (100, 0) give (200, 0).
    FigurePoint rayEnd = FigurePointXY(2 * endPoint.x - C.x, 2 * endPoint.y - C.y);
    const FigureLine endRay(C, rayEnd);
    // The closing line is added after the loop. With K = 6 the loop stores up to 5 lines, or 4 at
    // a corner, where the closing line spans two steps.
    const std::int32_t lastStep = arc.corner ? K - 2 : K - 1;
    double Send = arc.S + (arc.corner ? K - 1 : K) * M;
    std::int32_t count = 0;
    for (std::int32_t j = 1; j <= lastStep; ++j) {
        const double Sj = arc.S + j * M;
        FigurePoint Q =
            ArcPoint(C.x + RoundToInt(u * std::cos(Sj * radPerDeg)), C.y + RoundToInt(u * std::sin(Sj * radPerDeg)));
        if (j == K / 2) {
            work.control2 = Q;
            work.control2.aux1 = own;
            work.control2.var2 = RoundToInt(work.startIndex + (j - 1) * L);
            work.control2.dir = j == 1 ? P0.dir : RoundToInt(arc.S + (j - 1) * M);
        }
        Q.var2 = RoundToInt(work.startIndex + j * L);
        Q.dir = RoundToInt(Sj);
        Q.aux1 = own;
        FigureLine candidate(prev, Q);
        candidate.sourcePoint = own;
        // Past two thirds of the steps, a line crossing the ray ends the stepping, and the closing
        // line starts from prev.
        if (j > (2 * K) / 3 && SegmentsCross(candidate, endRay)) {
            Send = Sj;
            break;
        }
        if (w != 360.0 && count == 0)
            candidate.start.aux1 = 0;
        // A line of 5 units or less is skipped and prev stays, so the next one leaves no gap.
        if (candidate.Length() > 5.0) {
            lines.AddLineWithRef(candidate, UnsetFigurePoint);
            ++count;
            prev = Q;
        }
    }

    const double ex = u * std::cos(arc.E * radPerDeg);
    const double ey = u * std::sin(arc.E * radPerDeg);
    FigurePoint Z = arc.corner ? ArcPoint(C.x + RoundToInt(ex), C.y + RoundToInt(ey))
                               : ArcPoint(C.x + static_cast<std::int32_t>(ex), C.y + static_cast<std::int32_t>(ey));
    Z.var2 = work.endIndex;
    Z.dir = RoundToInt(100.0 * Send);
    Z.aux1 = own;
    work.control1 = Z;
    FigureLine last(prev, Z);
    if (w != 360.0)
        last.end.aux1 = 0;
    last.sourcePoint = own;
    lines.AddLineWithRef(last, endPoint);
    ++count;

    records.push_back(work);
    EngineLog("Punktanzahl Kreisbogen: " + std::to_string(count));
    return count;
}

} // namespace Halvorn::Mirel
