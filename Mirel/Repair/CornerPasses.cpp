// The joiner's corner passes: arcs about the corner vertex, square corners
// and notch points for the joints of offset chains.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/FigureAngles.h"
#include "Figures/FigureDistances.h"
#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

namespace {
// Closes the joints that OpenJoint reports between the last line of one chain and the first line
// of the next. Pass3 tries three shapes in a fixed order: a shared notch point, a square corner
// with a bridge line, and an arc polyline about L1.ref. Pass4 has its own limits on gap, turn and
// radius and uses the same arc helpers. New lines go to the end of chain i, chain j changes at its
// first line, and Link(i, j) makes the joint closed. An arc's points and its record in
// lines.templates share one index.
constexpr std::int32_t arcKind = 3;
constexpr std::int32_t squareCornerMark = -939393;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Degrees per line of an arc polyline of radius r whose chords stay within
// 35 units of the circle.
double ArcStepAngle(double r)
{
    // The quotient is clamped at 0, so a radius below 35 gives acos(0), a step of 90 degrees,
    // instead of a negative argument. For r = 1000 it is acos(0.965), about 15.2 degrees.
    return std::acos(std::max(0.0, (r - 35.0) / r)) * 180.0 / std::numbers::pi;
}

// Whether the arc of signed sweep s (1/100 degree) agrees with the turn T of
// the corner it rounds.
bool SweepFitsTurn(std::int32_t T, std::int32_t s)
{
    // With T = 27000 and s = -9000 the test reads 36000 >= 0 and holds; with T = 9000 and s = 9000
    // it reads 0 >= 18000 and fails.
    return std::abs(T - s) >= std::abs(T + std::abs(s) - 36000);
}

// The sweep the polyline runs: always clockwise, a zero sweep a full turn.
double ClockwiseSweep(double sweep)
{
    // 90 becomes -270 and -90 stays, so the points run the same way round whichever sign
    // AngleDiffDegrees gave.
    if (sweep > 0.0)
        return sweep - 360.0;
    if (sweep == 0.0)
        return -360.0;
    return sweep;
}

FigurePoint ArcPoint(const FigurePoint& c, double r, double degrees, std::int32_t tag)
{
    FigurePoint p;
    // The cast cuts towards zero: 707.1 becomes 707 and -707.1 becomes -707, so a point can lie up
    // to a unit off the circle on each axis.
    p.x = static_cast<std::int32_t>(c.x + r * std::cos(Radians(degrees)));
    p.y = static_cast<std::int32_t>(c.y + r * std::sin(Radians(degrees)));
    p.typ = 0;
    p.aux1 = tag;
    return p;
}

CurveRecord ArcTemplate(const FigurePoint& c, const FigurePoint& from, const FigurePoint& to, std::int32_t r, double a1,
                        double a2, double sweep, double step, std::int32_t k)
{
    CurveRecord record;
    record.kind = arcKind;
    record.centre = c;
    record.startRadius = record.endRadius = r;
    record.startPoint = from;
    record.endPoint = to;
    record.startAngle = a1;
    record.endAngle = a2;
    record.sweep = sweep;
    // Matches the sweep, which both callers have put through ClockwiseSweep.
    record.clockwise = 1;
    record.arcDefined = 1;
    record.ownIndex = k;
    record.usable = 1;
    record.stepAngle = step;
    return record;
}
} // namespace

FigureLine ChainJoiner::PreviousLine(std::int32_t& k, std::int32_t& n) const
{
    auto& self = const_cast<ChainJoiner&>(*this);
    if (k < 0)
        return FigureLine();
    if (n > 0 && static_cast<std::size_t>(n) <= self.Lines(k).size()) {
        --n;
        return self.Lines(k)[static_cast<std::size_t>(n)];
    }
    const std::int32_t count = ChainCount();
    for (std::int32_t c = (k + count - 1) % count; c != k; c = (c + count - 1) % count) {
        if (Live(c) && !self.Lines(c).empty()) {
            k = c;
            n = static_cast<std::int32_t>(self.Lines(c).size()) - 1;
            return self.Lines(c).back();
        }
    }
    k = -1;
    return FigureLine();
}

FigureLine ChainJoiner::NextLine(std::int32_t k, std::int32_t& n) const
{
    auto& self = const_cast<ChainJoiner&>(*this);
    if (k < 0 || n < -1 || static_cast<std::size_t>(n + 1) >= self.Lines(k).size())
        return FigureLine();
    ++n;
    return self.Lines(k)[static_cast<std::size_t>(n)];
}

// L1 and L2 are working copies, so whatever must last is written through Lines(i) and Lines(j). A
// continue without Link leaves the joint open. D is the least offset distance at which the notch
// case is tried.
std::int32_t ChainJoiner::Pass3(std::int32_t D)
{
    const std::int32_t distance = lines.distance;
    if (distance < 1)
        return 0;
    EngineLog("Pass3 begin, unconnected:" + IntToStr(openChains));
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        const std::int32_t j = OpenJoint(i);
        if (j < 0)
            continue;
        const auto n1 = static_cast<std::int32_t>(Lines(i).size()) - 1;
        FigureLine L1 = Lines(i).back();
        FigureLine L2 = Lines(j).front();
        const double g = FigureLine(L1.end, L2.start).Length();
        // A gap longer than the span between the outer ends rules the joint out, for example near
        // ends 300 apart and outer ends 200 apart.
        if (g > FigureLine(L1.start, L2.end).Length())
            continue;
        const std::int32_t a = AngleDiffCentideg(L1.dir, L2.dir);
        L1.Length(true);
        L2.Length(true);
        Lines(i).back().length = L1.length;
        Lines(j).front().length = L2.length;

        const std::int32_t absA = std::abs(a);
        const auto testB = [&] { return g > distance && L1.length > 10 && L2.length > 10; };
        const auto testC = [&] { return previewMode && L1.ref.turn >= 0; };
        bool candidate = false;
        // In 1/100 degree this band is about 80 to 100 degrees, and lines from an arc template are
        // refused in it. Up to 45 degrees a joint qualifies in preview mode only; the remaining
        // angles also admit wide gaps between longer lines.
        if (absA >= 8001 && absA <= 9999) {
            if (lines.TemplateIs(L1.sourcePoint, arcKind, 1) || lines.TemplateIs(L2.sourcePoint, arcKind, 1))
                continue;
            candidate = testB() || testC();
        } else if (absA <= 4500) {
            candidate = testC();
        } else {
            candidate = testB() || testC();
        }
        if (!candidate)
            continue;

        FigurePoint X;
        // Parallel lines have no corner point: no notch, no test against it.
        const bool meet = LineIntersection(L1, L2, X) != parallelLines;
        X.turn = -99999;
        // Without a crossing X holds no corner, so these four distances mean something behind meet
        // only.
        const std::int32_t s1 = PointDistance(L1.start, X);
        const std::int32_t e1 = PointDistance(X, L1.end);
        const std::int32_t s2 = PointDistance(X, L2.start);
        const std::int32_t e2 = PointDistance(X, L2.end);

        if (meet && distance > s1 && distance > e2 && distance >= D) {
            std::int32_t pk = i;
            std::int32_t pn = n1;
            const FigureLine P = PreviousLine(pk, pn);
            std::int32_t nn = 0;
            const FigureLine N = NextLine(j, nn);
            bool notch = false;
            FigureLine K(P.ref, L2.ref);
            // K joins the two notch vertices. It must be shorter than twice the distance, or the
            // square root below would get a negative argument.
            if (pk >= 0 && P.Length() > distance && N.Length() > distance && K.Length() < 2.0 * distance) {
                const auto sine = [](std::int32_t centideg) { return std::abs(std::sin(Radians(centideg / 100.0))); };
                const std::int32_t pDir = P.AngleCentideg();
                const std::int32_t nDir = N.AngleCentideg();
                const std::int32_t pn2 = AngleDiffCentideg(pDir, nDir);
                // s1 and e2 must stay below the distance times the sine of the turn at their end,
                // and P and N must be parallel to within 9.99 degrees.
                notch = sine(AngleDiffCentideg(pDir, L1.dir)) * distance > s1 &&
                        sine(AngleDiffCentideg(L2.dir, nDir)) * distance > e2 && pn2 >= -999 && pn2 <= 999;
            }
            if (notch) {
                // The point that keeps the offset distance from both notch
                // vertices.
                const FigurePoint M = LineMidpoint(K);
                const double half = K.Length() / 2.0;
                // Pythagoras on half of K: distance 1000 and K = 1200 give r = sqrt(1000000 -
                // 360000) = 800, so Q is sought 800 short of M on the way from X. If no point is
                // found, the joint falls through to the cases below.
                const double r = std::sqrt(static_cast<double>(distance) * distance - half * half);
                FigureLine XM(X, M);
                XM.Length(true);
                FigurePoint Q;
                if (XM.PointAtDistance(Q, XM.Length() - r, false) != -1) {
                    FigurePoint joint;
                    joint.x = Q.x;
                    joint.y = Q.y;
                    joint.typ = 0;
                    joint.var2 = L2.start.var2;
                    joint.var3 = sourceChain;
                    joint.aux1 = 0;
                    Lines(i).back().end = joint;
                    Lines(j).front().start = joint;
                    Link(i, j);
                    continue;
                }
            }
        }

        // Taken when the crossing is nearer to the outer ends than to the gap on both lines. The
        // var1 value forces it even for parallel lines, so nothing in this block may use X.
        if ((meet && e2 < s2 && s1 < e1) || L1.ref.var1 == -99999) {
            // Square corner: both lines lengthened by the distance, bridged.
            FigureLine& stored1 = Lines(i).back();
            PointAtDistanceFrom(stored1.start, stored1.end, L1.length + distance);
            stored1.end.typ = squareCornerMark;
            stored1.end.turn = -99999;
            stored1.end.aux1 = squareCornerMark;
            stored1.end.var2 = L2.start.var2;
            FigurePoint S = L2.start;
            PointAtDistanceFrom(L2.end, S, L2.length + distance);
            // stored1 refers into chain i, so the bridge copies its end before AppendLine grows
            // that chain; stored1 must not be used after the append.
            FigureLine bridge(stored1.end, S);
            bridge.start.turn = -99999;
            // PassDistInt looks for this mark in typ to stop at square corners. The start of the
            // bridge has it already, copied from the lengthened end.
            bridge.end.typ = squareCornerMark;
            bridge.end.var2 = L2.start.var2;
            bridge.end.turn = -99999;
            bridge.end.aux1 = 0;
            AppendLine(i, bridge);
            FigurePoint& start2 = Lines(j).front().start;
            MoveTo(start2, S);
            start2.typ = 0;
            start2.var3 = sourceChain;
            start2.turn = -99999;
            start2.aux1 = 0;
            ++lineCount;
            ++count;
            Link(i, j);
            continue;
        }

        // An arc about the corner vertex.
        const FigurePoint C = L1.ref;
        FigureLine A1(C, L1.end);
        FigureLine A2(C, L2.start);
        // The two radii may differ by 15 units at most, or no one circle about C would fit both
        // ends.
        if (std::abs(RoundToInt(A1.Length()) - RoundToInt(A2.Length())) > 15)
            continue;
        const double a1 = A1.AngleCentideg() / 100.0;
        const double a2 = A2.AngleCentideg() / 100.0;
        double sweep = AngleDiffDegrees(a1, a2);
        const std::int32_t T = C.turn;
        const std::int32_t s = RoundToInt(sweep * 100.0);
        const std::int32_t bound = std::abs(T + std::abs(s) - 36000);
        // The second alternative serves negative direction changes: T = 9000 and s = 9000 fail
        // SweepFitsTurn, yet 36000 - 0 >= 18000 holds, so a < 0 accepts them.
        if (!(SweepFitsTurn(T, s) || (36000 - (T - s) >= bound && a < 0)))
            continue;
        sweep = ClockwiseSweep(sweep);
        const double r = distance;
        const double step = ArcStepAngle(r);
        // The count is tested before it is raised: at distance 1000 a sweep of -20 degrees gives
        // 20 / 15.2, cut to 1, and no arc; one of -90 gives 5 and is drawn with 11 lines.
        auto n = static_cast<std::int32_t>(std::abs(sweep / step));
        if (n <= 1)
            continue;
        n = std::max(n, 11);
        Lines(i).back().endRef = 1;
        Lines(j).front().startRef = 1;
        // k is needed before the points because they carry it in aux1. The template appended after
        // the loop stores it as ownIndex, so no other template may be added in between.
        const std::int32_t k = lines.NextTemplateIndex();
        const FigurePoint first = ArcPoint(C, r, a1 + sweep / n, k);
        // The first chord may deviate from L1 by 30 degrees at most. The check comes before the
        // first append, so a refused arc leaves no partial polyline behind.
        if (std::abs(AngleDiffCentideg(L1.dir, FigureLine(L1.end, first).AngleCentideg())) > 3000) {
            ++count;
            continue;
        }
        FigurePoint from = Lines(i).back().end;
        from.var2 = L2.start.var2;
        from.aux1 = 0;
        // The loop adds n - 1 lines, and the one after it ends on the stored start of chain j, so
        // rounded arc points leave no gap there.
        for (std::int32_t m = 1; m < n; ++m) {
            FigurePoint p = ArcPoint(C, r, a1 + m * sweep / n, k);
            AppendLine(i, FigureLine(from, p));
            ++lineCount;
            from = p;
        }
        AppendLine(i, FigureLine(from, Lines(j).front().start));
        ++lineCount;
        // The step recorded is the one drawn, not the angle from ArcStepAngle: -90 degrees over 11
        // lines gives 8.18.
        lines.templates->push_back(ArcTemplate(C, L1.end, L2.start, distance, a1, a2, sweep, std::abs(sweep) / n, k));
        ++count;
        Link(i, j);
    }
    EngineLog("Pass3 end, unconnected:" + IntToStr(openChains));
    return count;
}

// Returns 0 however many joints it links, so progress shows in the links and in lineCount, not in
// the result.
std::int32_t ChainJoiner::Pass4()
{
    const std::int32_t distance = lines.distance;
    if (distance < 1)
        return 0;
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        const std::int32_t j = OpenJoint(i);
        if (j < 0)
            continue;
        const FigureLine L1 = Lines(i).back();
        const FigureLine L2 = Lines(j).front();
        FigureLine G(L1.end, L2.start);
        G.Length(true);
        const FigurePoint C = L1.ref;
        // The tolerance is an integer division: distance 25 admits gaps of 25 to 27. The turn must
        // exceed 120 degrees.
        if (G.length < distance || G.length > distance + distance / 10 || C.turn <= 12000)
            continue;
        if (PointDistance(C, LineMidpoint(G)) > distance / 2)
            continue;
        FigureLine A1(C, L1.end);
        FigureLine A2(C, L2.start);
        A1.Length(true);
        A2.Length(true);
        if (std::abs(A1.length - distance) > 10 || std::abs(A2.length - distance) > 10)
            continue;
        const double a1 = A1.AngleCentideg() / 100.0;
        const double a2 = A2.AngleCentideg() / 100.0;
        double sweep = AngleDiffDegrees(a1, a2);
        if (!SweepFitsTurn(C.turn, RoundToInt(sweep * 100.0)))
            continue;
        Lines(j).front().startRef = 1;
        Lines(i).back().endRef = 1;
        sweep = ClockwiseSweep(sweep);
        const double r = distance;
        // No sweep is refused as too short here, unlike in Pass3: distance 25 has a step of 90
        // degrees, so -270 yields about 3 and is raised to 9 lines.
        const std::int32_t n = std::max(static_cast<std::int32_t>(std::abs(sweep / ArcStepAngle(r))), 9);
        const std::int32_t k = lines.NextTemplateIndex();
        // The chain's cached count follows at the next Refresh.
        FigurePoint from = L1.end;
        for (std::int32_t m = 1; m < n; ++m) {
            FigurePoint p = ArcPoint(C, r, a1 + m * sweep / n, k);
            FigureLine line(from, p);
            line.Length(true);
            line.AngleCentidegStored(true);
            AddLineToChain(line, i);
            ++lineCount;
            from = p;
        }
        FigureLine last(from, L2.start);
        last.Length(true);
        last.AngleCentidegStored(true);
        AddLineToChain(last, i);
        ++lineCount;
        lines.templates->push_back(ArcTemplate(C, L1.end, L2.start, distance, a1, a2, sweep, std::abs(sweep) / n, k));
        Link(i, j);
    }
    return 0;
}

} // namespace Halvorn::Mirel
