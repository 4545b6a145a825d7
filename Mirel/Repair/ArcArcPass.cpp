// The joiner's arc-against-arc pass and the arc helpers both arc passes
// share: dropping a chain, the neighbour crossing test and lengthening an
// arc polyline along its circle.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Figures/CircleIntersections.h"
#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ArcGeometry.h"
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::int32_t arcKind = 3;
constexpr std::int32_t jointMarker = -88888;
// Limits the lines that one call of ExtendArc adds, however small the step angle.
constexpr std::int32_t maxArcLines = 360;

// Tests each line of a against those of b until the first crossing, so the cost grows with the
// product of both lengths. An empty chain crosses nothing.
bool ChainsCross(const std::vector<FigureLine>& a, const std::vector<FigureLine>& b)
{
    for (const FigureLine& x : a)
        for (const FigureLine& y : b)
            if (SegmentsCross(x, y))
                return true;
    return false;
}

// The joint point of a join made by the arc passes.
FigurePoint JointAt(double x, double y)
{
    FigurePoint p;
    // The cast cuts towards zero, where ExtendArc rounds: 10.9 becomes 10 and -10.9 becomes -10.
    p.x = static_cast<std::int32_t>(x);
    p.y = static_cast<std::int32_t>(y);
    p.typ = 0;
    p.var2 = jointMarker;
    return p;
}
} // namespace

// Tells in bits whether a join of P and c runs into the chains around it: 1 when P crosses the
// chain after c, 2 when c crosses the chain before P. Neighbours are taken by index, wrapping
// round at the ends. With three chains both can be the same one, so the second test needs at least
// four.
std::int32_t ChainJoiner::CrossNeighbours(std::int32_t P, std::int32_t c)
{
    const std::int32_t n = ChainCount();
    if (n < 3)
        return 0;
    std::int32_t bits = 0;
    if (ChainsCross(Lines(P), Lines((c + 1) % n)))
        bits |= 1;
    if (n > 3 && ChainsCross(Lines((P + n - 1) % n), Lines(c)))
        bits |= 2;
    return bits;
}

// Lengthens chain k along A's circle until it reaches J: mode 0 appends lines after its last end,
// mode 1 puts them before its first start. The angle between the two directions is cut into n
// equal steps. Returns -1 for an empty chain, else 1.
std::int32_t ChainJoiner::ExtendArc(std::int32_t mode, const CurveRecord& A, std::int32_t k, const FigurePoint& J)
{
    std::vector<FigureLine>& chain = Lines(k);
    if (chain.empty())
        return -1;
    const FigurePoint R = mode == 0 ? chain.back().end : chain.front().start;
    const auto direction = [&](const FigurePoint& p) {
        // In whole degrees, so R and J in nearly the same direction can give a span of 0; n is
        // then still 1 and one line leads to J.
        return std::round(DirectionDegrees(p.x - A.centre.x, p.y - A.centre.y));
    };
    const double dirR = direction(R);
    const double dirJ = direction(J);
    const bool clockwise = A.clockwise != 0;
    // The span in the arc's direction, from R to J (mode 0) or J to R.
    const double from = mode == 0 ? dirR : dirJ;
    const double to = mode == 0 ? dirJ : dirR;
    // Counter-clockwise from 350 to 10 degrees the difference -340 becomes 20; a step angle of 5
    // then makes 4 lines. Without a usable step angle a single line spans it all.
    const double D = NormalizeDegrees(clockwise ? from - to : to - from);
    std::int32_t n = 1;
    if (std::isfinite(A.stepAngle) && A.stepAngle > 0.0)
        n = std::clamp(static_cast<std::int32_t>(std::round(D / A.stepAngle)), 1, maxArcLines);
    double step = D / n;
    if (clockwise)
        step = -step;
    // Mode 1 walks from R back to J, against the arc's direction, so the sign turns once more.
    if (mode == 1)
        step = -step;
    const double radius = A.startRadius;
    FigurePoint point;
    point.typ = 0;
    point.var1 = 0;
    point.aux1 = A.ownIndex;
    FigurePoint previous = R;
    for (std::int32_t m = 1; m <= n; ++m) {
        const double a = NormalizeDegrees(dirR + m * step) * std::numbers::pi / 180.0;
        FigurePoint p = point;
        p.x = RoundToInt(A.centre.x + radius * std::cos(a));
        p.y = RoundToInt(A.centre.y + radius * std::sin(a));
        // The last point is J itself rather than a computed one, so rounding leaves no gap at the
        // joint.
        if (m == n)
            p = J;
        // In mode 1 each new line ends where the chain so far starts and goes to the front, so all
        // lines keep the chain's running direction.
        FigureLine line = mode == 0 ? FigureLine(previous, p) : FigureLine(p, previous);
        line.sourcePoint = A.ownIndex;
        if (mode == 0)
            chain.push_back(line);
        else
            chain.insert(chain.begin(), line);
        previous = p;
    }
    // The chain was changed directly, so its cached size and the total of lines have to follow.
    Cached(k) = static_cast<std::int32_t>(chain.size());
    lineCount += n;
    lines.bounds[static_cast<std::size_t>(k)].Add(J);
    return 1;
}

std::int32_t ChainJoiner::PassArcArc(std::int32_t mode)
{
    std::int32_t from = 0;
    return PassArcArc(mode, from);
}

// Joins an open chain P to the next live chain c where both meet with arcs, at a crossing of their
// circles. Returns -1 as soon as a chain is dropped and 0 after a full walk. The walk starts at
// from, which on return holds the lowest chain that the changes may affect.
std::int32_t ChainJoiner::PassArcArc(std::int32_t mode, std::int32_t& from)
{
    const std::int32_t distance = lines.distance;
    // The lowest chain whose handling the changes of this call may change.
    std::int32_t touched = ChainCount();
    // Before P or its partner c changes: the chains whose handling may
    // change with them.
    const auto changing = [&](std::int32_t P, std::int32_t c) { NoteArcChange(touched, P, c); };
    // Its result is returned at once, so no index or reference into the chains is used after a
    // drop.
    const auto drop = [&](std::int32_t P, std::int32_t c, std::int32_t g) {
        DropInArcPass(touched, P, c, g);
        from = touched;
        return -1;
    };
    // Over the open ends only, as the joined chains would be passed over.
    for (std::int32_t P = FirstOpenFrom(from); P < ChainCount(); P = FirstOpenFrom(P + 1)) {
        if (Lines(P).empty())
            continue;
        const std::int32_t c = NextLive(P);
        if (c < 0 || Lines(c).empty())
            continue;
        // The lines that meet, P's last and c's first, name the curves through their source
        // points.
        const std::int32_t n = Lines(P).back().sourcePoint;
        const std::int32_t q = Lines(c).front().sourcePoint;
        // Two chains of one line each are left alone, as together they must have at least three.
        if (n < 1 || q < 1 || Lines(P).size() + Lines(c).size() < 3)
            continue;
        const CurveRecord* ta = lines.Template(n, 1);
        const CurveRecord* tb = lines.Template(q, 1);
        if (!ta || !tb || ta->kind != arcKind || tb->kind != arcKind || !IsCircular(*ta) || !IsCircular(*tb))
            continue;
        // Copies, as the radii may be changed below for this pair only.
        CurveRecord A = *ta;
        CurveRecord B = *tb;
        EngineLog("ArcArc, ZugNo:" + IntToStr(P) + " " + IntToStr(c));

        const double d =
            std::hypot(static_cast<double>(A.centre.x) - B.centre.x, static_cast<double>(A.centre.y) - B.centre.y);
        double rA = A.startRadius;
        double rB = B.startRadius;
        // The overlap along the line of centres: radii 50 and 30 with centres 85 apart give -5, a
        // gap of 5 units. Gaps beyond 8 are passed over.
        const double Z = rA + rB - d;
        if (Z < -8.0)
            continue;
        bool widened = false;
        // Widens the smaller circle, or A's when both are equal, until they overlap by one unit:
        // at Z = -5 the radius 30 becomes 36, and 50 + 36 - 85 = 1.
        if (Z <= 0.0) {
            (rB < rA ? rB : rA) += 1.0 - Z;
            A.startRadius = A.endRadius = RoundToInt(rA);
            B.startRadius = B.endRadius = RoundToInt(rB);
            widened = true;
        }
        double g = 0.0;
        if (Z > 0.0) {
            // The gap when one circle lies inside the other: radii 50 and 30 with centres 15 apart
            // leave 5.
            const double excess = std::max(rA, rB) - (std::min(rA, rB) + d);
            if (excess > 0.0 && excess <= 8.0)
                g = excess;
        }
        const bool sameDirection = A.clockwise == B.clockwise;
        // Nearly concentric circles are passed over; with positive radii this also keeps d above 0
        // for the divisions below.
        if (d < (rA + rB) / 100.0)
            continue;
        const double z = std::abs(Z);
        // Where circles barely touch from outside, arcs that turn the same way run against each
        // other, so a joint there would reverse the path.
        if (z < (rA + rB) / 10.0 && z < rA / 10.0 && z < rB / 10.0 && sameDirection)
            continue;

        CircleRecord ca{static_cast<double>(A.centre.x), static_cast<double>(A.centre.y), rA};
        CircleRecord cb{static_cast<double>(B.centre.x), static_cast<double>(B.centre.y), rB};
        DPoint p1;
        DPoint p2;
        bool meet = CircleIntersections(ca, cb, p1, p2) == 1;
        bool included = false;
        if (!meet) {
            // Without a crossing, arcs of opposite turn get a connector. Arcs of the same turn are
            // joined only across a small inner gap, by growing the smaller circle.
            if (widened || g == 0.0) {
                if (sameDirection)
                    continue;
                included = true;
            } else if (!sameDirection) {
                included = true;
            } else {
                // A gap of 5 grows the circle by 5, one of 0.3 by a whole unit.
                const double grow = RoundToInt(g) == 0 ? 1.0 : g;
                (rB < rA ? cb.radius : ca.radius) += grow;
                if (CircleIntersections(ca, cb, p1, p2) != 1)
                    continue;
                meet = true;
            }
        }

        if (included) {
            // Opposite arcs, one circle inside the other: a connector across
            // the gap between them on the line of centres.
            EngineLog("Arcarc:OneIncluded");
            if (rA == rB)
                continue;
            const bool radiusRule = (A.clockwise ? rA <= rB : rB <= rA) || lines.chainTypeValue == 1;
            const double ux = (B.centre.x - A.centre.x) / d;
            const double uy = (B.centre.y - A.centre.y) / d;
            // The nested circles come closest on the smaller one's side of the larger centre. With
            // A at 0, radius 50, and B at 10, radius 30, the connector runs from 50 to 40.
            const double side = rB < rA ? 1.0 : -1.0;
            const FigurePoint pa = JointAt(A.centre.x + side * rA * ux, A.centre.y + side * rA * uy);
            const FigurePoint pb = JointAt(B.centre.x + side * rB * ux, B.centre.y + side * rB * uy);
            const FigureLine connector(pa, pb);
            const std::int32_t turnIn = AngleDiffCentideg(Lines(P).back().AngleCentideg(), connector.AngleCentideg());
            const std::int32_t turnOut = AngleDiffCentideg(connector.AngleCentideg(), Lines(c).front().AngleCentideg());
            // When the radius rule fails, the path must turn by less than 155 degrees at both ends
            // of the connector.
            if (!radiusRule && !(std::abs(turnIn) < 15500 && std::abs(turnOut) < 15500))
                continue;
            changing(P, c);
            AppendLine(P, FigureLine(Lines(P).back().end, pa));
            AppendLine(P, connector);
            // The chain leads on to c's start.
            AppendLine(P, FigureLine(pb, Lines(c).front().start));
            // P now ends where c starts; the count of open chains and the successor entry must
            // change together.
            --openChains;
            successor[static_cast<std::size_t>(P)] = c;
            continue;
        }

        // The joint: the crossing both arcs prefer, else the one nearer the
        // two chains.
        const double dA1 = std::abs(AngleDiffDegrees(A.endAngle, ca.directionToP));
        const double dA2 = std::abs(AngleDiffDegrees(A.endAngle, ca.directionToQ));
        const double dB1 = std::abs(AngleDiffDegrees(B.startAngle, cb.directionToP));
        const double dB2 = std::abs(AngleDiffDegrees(B.startAngle, cb.directionToQ));
        const bool aFirst = dA1 < dA2;
        const bool bFirst = dB1 < dB2;
        bool first = aFirst;
        if (aFirst != bFirst) {
            // Each chain votes for its nearer crossing, twice when the other is more than 20 units
            // farther. Distances 3 and 40 from P and 12 and 10 from c give 3 against 2 for the
            // first; a tie takes the second.
            std::int32_t s1 = 1;
            std::int32_t s2 = 1;
            const FigurePoint q1 = JointAt(p1.x, p1.y);
            const FigurePoint q2 = JointAt(p2.x, p2.y);
            for (const std::int32_t k : {P, c}) {
                const double e1 = ChainDistance(k, q1);
                const double e2 = ChainDistance(k, q2);
                if (e1 <= e2) {
                    s1 += e2 - e1 > 20.0 ? 2 : 1;
                } else {
                    s2 += e1 - e2 > 20.0 ? 2 : 1;
                }
            }
            first = s1 > s2;
        }
        FigurePoint J = first ? JointAt(p1.x, p1.y) : JointAt(p2.x, p2.y);

        const double aA = NormalizeDegrees(DirectionDegrees(J.x - A.centre.x, J.y - A.centre.y));
        const double aB = NormalizeDegrees(DirectionDegrees(J.x - B.centre.x, J.y - B.centre.y));
        const double turn = AngleDiffDegrees(aA, aB);
        // Both centres lie in almost the same direction from J, so arcs of opposite turn would
        // double back there.
        if (turn >= 0.0 && turn < 15.0 && !sameDirection)
            continue;
        const bool insideA = StrictlyInArc(A, aA);
        const bool insideB = StrictlyInArc(B, aB);
        // Mode 0 passes over a crossing inside both arcs; any other mode goes on and shortens
        // them.
        if (mode == 0 && insideA && insideB)
            continue;

        // P's side: the line the ray from A's centre through J crosses.
        const auto ray = [&](const CurveRecord& t) {
            FigurePoint end = J;
            // A tenth beyond J, so that the ray also meets a line lying slightly outside it: 100
            // units become 110.
            end.x = RoundToInt(t.centre.x + 1.1 * (J.x - t.centre.x));
            end.y = RoundToInt(t.centre.y + 1.1 * (J.y - t.centre.y));
            return FigureLine(t.centre, end);
        };
        const FigureLine rayA = ray(A);
        bool foundP = true;
        {
            std::vector<FigureLine>& chain = Lines(P);
            auto cut = static_cast<std::int32_t>(chain.size()) - 1;
            // A hit on the last line removes nothing. Otherwise the search runs backwards, and the
            // lines after the hit go: with 9 lines and a hit on index 5, three are erased.
            if (!SegmentsCross(rayA, chain.back())) {
                std::int32_t hit = -1;
                for (std::int32_t m = cut - 1; m >= 0 && hit < 0; --m)
                    if (SegmentsCross(rayA, chain[static_cast<std::size_t>(m)]))
                        hit = m;
                if (hit >= 0) {
                    const std::int32_t removed = cut - hit;
                    changing(P, c);
                    EraseLines(hit + 1, -1, P);
                    lineCount -= removed;
                    EngineLog("Arcarc:Killed Spline Lines " + IntToStr(removed));
                } else if (NearerEnd(A, aA) || std::abs(A.sweep) > 180.0) {
                    changing(P, c);
                    Lines(P).back().end.aux1 = A.ownIndex;
                    // The chain stops short of J: a far J is reached by new lines along the
                    // circle, a near one by moving the end.
                    if (PointDistance(Lines(P).back().end, J) > distance)
                        ExtendArc(0, A, P, J);
                    else
                        MoveTo(Lines(P).back().end, J);
                } else {
                    foundP = false;
                }
            }
        }

        // c's side, the same from the start.
        const FigureLine rayB = ray(B);
        std::vector<FigureLine>& chainC = Lines(c);
        std::int32_t hit = -1;
        for (std::size_t m = 0; m < chainC.size() && hit < 0; ++m)
            if (SegmentsCross(rayB, chainC[m]))
                hit = static_cast<std::int32_t>(m);
        bool dropChoice = false;
        if (hit >= 0) {
            if (hit > 0) {
                changing(P, c);
                EraseLines(0, hit, c);
                lineCount -= hit;
            }
            if (!foundP)
                continue;
            changing(P, c);
            std::vector<FigureLine>& chain = Lines(c);
            // The length from before the start moves: a first line of at most 19 units goes if
            // another follows, which then starts at J.
            const std::int32_t before = chain.front().length;
            chain.front().start = J;
            chain.front().start.turn = -99999;
            if (before <= 19 && chain.size() > 1) {
                EraseFirst(c);
                Lines(c).front().start = J;
                Lines(c).front().start.turn = -99999;
            }
        } else if (!NearerEnd(B, aB) || std::abs(B.sweep) > 180.0) {
            changing(P, c);
            Lines(c).front().start.aux1 = B.ownIndex;
            if (PointDistance(Lines(c).front().start, J) > distance)
                ExtendArc(1, B, c, J);
            else
                MoveTo(Lines(c).front().start, J);
            EngineLog("Arcarc:Not found 1");
            dropChoice = !foundP;
        } else {
            // No line of c meets the ray and J lies nearer B's end, so c has no place for the
            // joint.
            if (foundP)
                return drop(P, c, c);
            dropChoice = true;
        }
        // Set only when P has no place for the joint. P is dropped then, unless the neighbour test
        // gives exactly 1.
        if (dropChoice)
            return drop(P, c, CrossNeighbours(P, c) == 1 ? c : P);

        // Join at J.
        changing(P, c);
        --openChains;
        successor[static_cast<std::size_t>(P)] = c;
        std::vector<FigureLine>& chain = Lines(P);
        chain.back().end = J;
        // Renewed after the end has moved, so here the new length decides whether a short last
        // line goes.
        chain.back().Length(true);
        if (chain.back().length <= 19 && chain.size() > 1) {
            EraseLast(P);
            Lines(P).back().end = J;
        }
        Cached(P) = static_cast<std::int32_t>(Lines(P).size());
        Cached(c) = static_cast<std::int32_t>(Lines(c).size());
    }
    from = touched;
    return 0;
}

// The least distance from p to the chain's lines. The search stops below 1, so a still nearer line
// may go unseen. An empty chain gives -9999, which would win any comparison; PassArcArc passes
// over empty chains before it asks.
double ChainJoiner::ChainDistance(std::int32_t k, const FigurePoint& p)
{
    const std::vector<FigureLine>& chain = Lines(k);
    if (chain.empty())
        return -9999.0;
    double best = 0.0;
    for (std::size_t n = 0; n < chain.size(); ++n) {
        const double d = std::abs(chain[n].SignedDistance(p));
        if (n == 0 || d < best)
            best = d;
        if (best < 1.0)
            break;
    }
    return best;
}

} // namespace Halvorn::Mirel
