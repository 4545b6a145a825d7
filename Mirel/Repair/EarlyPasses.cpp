// The joiner's early passes: spline fragments, the closing corner, snapping,
// neighbour trims, extension to the crossing and midpoint meets.
#include <algorithm>
#include <cstdlib>

#include "Figures/ChainBounds.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/FigureAngles.h"
#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::int32_t arcKind = 3;
constexpr std::int32_t genericSplineKind = 6;

// Both sides are tested separately and the limit is inclusive: with s = 200 a box of 200 by 200
// passes, while one of 201 by 5 fails.
bool BoxWithin(const ChainBounds& box, std::int32_t s)
{
    return box.xmax - box.xmin <= s && box.ymax - box.ymin <= s;
}

// The tag a joint point keeps: the common tag when a's end and b's start
// agree, else 0.
std::int32_t CommonTag(std::int32_t a, std::int32_t b)
{
    return a == b ? a : 0;
}
} // namespace

// Starts at an open chain whose last line belongs to a small generic spline, then walks both ways
// round the ring of chains until it meets a plain line on each side. The whole run between the two
// lines is dropped when they cross or nearly touch. Returns the number of chains dropped over the
// whole pass.
std::int32_t ChainJoiner::PassExterminateBadGenericSplines()
{
    const std::int32_t distance = lines.distance;
    // The size limit for a fragment is a quarter of the working distance, capped at 200: 400 gives
    // 100, 799 gives 199, and 800 or more gives 200.
    const std::int32_t s = distance > 799 ? 200 : distance / 4;
    std::int32_t removedTotal = 0;
    EngineLog("PassExterminateBadGenericSplines, ZugNo:" + IntToStr(ChainCount()));
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        if (successor[static_cast<std::size_t>(i)] != -1 || Lines(i).empty())
            continue;
        if (!lines.TemplateIs(Lines(i).back().sourcePoint, genericSplineKind, 1) ||
            !BoxWithin(lines.bounds[static_cast<std::size_t>(i)], s))
            continue;
        const std::int32_t n = ChainCount();
        if (n < 2)
            continue;
        std::vector<std::int32_t> group{i};
        ChainBounds centres;
        centres.Clear();
        // Each walk covers at most half the ring, counting dead and empty chains as steps. With n
        // = 5 both walks take two steps, so no chain enters the group twice. With an even n both
        // can reach the opposite chain, but only on their last step, where it must be the line
        // sought or the walk fails.
        const std::int32_t maxSteps = n / 2;

        // The walk forward to the first line chain after the fragment.
        bool found = false;
        FigureLine F;
        std::int32_t k = i;
        for (std::int32_t steps = 0; steps < maxSteps && !found; ++steps) {
            k = (k + 1) % n;
            if (!Live(k) || Lines(k).empty())
                continue;
            const std::int32_t m = Lines(k).front().sourcePoint;
            // A source point below 1 has no curve record behind it, so this chain counts as a
            // plain line and ends the walk successfully. A missing record or an arc ends it
            // without success, and nothing is dropped.
            if (m < 1) {
                F = Lines(k).front();
                found = true;
                break;
            }
            const CurveRecord* record = lines.Template(m);
            if (!record || record->kind == arcKind)
                break;
            // A further generic spline must be as small as the first, and the centres met on this
            // walk must stay within a box of side 2 * s. This keeps the walk from collecting small
            // splines strewn along a longer contour. Curves of other kinds join the group without
            // a size test.
            if (record->kind == genericSplineKind) {
                const ChainBounds& box = lines.bounds[static_cast<std::size_t>(k)];
                if (!BoxWithin(box, s))
                    break;
                FigurePoint centre;
                box.Center(centre);
                centres.Add(centre);
                if (!BoxWithin(centres, 2 * s))
                    break;
            }
            group.push_back(k);
        }
        if (!found)
            continue;

        // The walk backward to the line chain before it.
        found = false;
        FigureLine B;
        std::int32_t b = i;
        for (std::int32_t steps = 0; steps < maxSteps && !found; ++steps) {
            b = (b + n - 1) % n;
            if (!Live(b) || Lines(b).empty())
                continue;
            const std::int32_t m = Lines(b).back().sourcePoint;
            if (m < 1) {
                B = Lines(b).back();
                found = true;
                break;
            }
            const CurveRecord* record = lines.Template(m);
            if (!record || record->kind == arcKind)
                break;
            if (record->kind == genericSplineKind && !BoxWithin(lines.bounds[static_cast<std::size_t>(b)], s))
                break;
            group.push_back(b);
        }
        if (!found)
            continue;

        // The run may go only if its neighbours can meet without it: they must cross already, or
        // leave a gap shorter than 10. A gap of exactly 10 keeps the fragments.
        if (!SegmentsCross(B, F) && FigureLine(B.end, F.start).Length() >= 10.0)
            continue;
        // The chain numbers were collected before the first drop, so this loop depends on
        // DropChain leaving the numbers of the remaining chains unchanged.
        for (const std::int32_t g : group)
            DropChain(g);
        removedTotal += static_cast<std::int32_t>(group.size());
        EngineLog("PassExterminateBadGenericSplines, killed" + IntToStr(removedTotal));
    }
    return removedTotal;
}

// Closes the ring between the last chain and chain 0, by linking ends that already meet, merging
// collinear lines or moving both ends to the crossing. Returns 0 when there is nothing to work on,
// -1 when merging removes the only chain, and otherwise the line count, whether or not a join was
// made.
std::int32_t ChainJoiner::Pass0()
{
    const std::int32_t last = ChainCount() - 1;
    if (last < 0 || !Live(0) || !Live(last) || Lines(0).empty() || Lines(last).empty())
        return 0;
    FigureLine* Q = LastStored();
    if (!Q)
        Q = &Lines(last).back();
    EngineLog("Pass0 begin, unconnected:" + IntToStr(openChains));
    FigureLine& F = Lines(0).front();
    // P is the separately kept last added line, and Q is the line stored in the chain. The
    // geometry is tested on P, but the corner has to be written through Q to reach the chain.
    FigureLine& P = lines.lastAddedLine;
    const std::int32_t distance = lines.distance;
    const auto link = [&] {
        successor[static_cast<std::size_t>(last)] = 0;
        --openChains;
        F.startRef = 1;
        Q->endRef = 1;
    };
    if (SamePoint(P.end, F.start) || (SamePoint(P.start, F.start) && SamePoint(P.end, F.end))) {
        link();
    } else if (P.sourcePoint == F.sourcePoint && SegmentsCross(P, F)) {
        FigurePoint X;
        if (LineIntersection(P, F, X) == parallelLines) {
            // The last line runs collinearly into the first: the first takes
            // its start and the last line goes.
            F.start = P.start;
            F.startRef = 1;
            F.Length(true);
            // F must be finished before this erase: when the figure is a single chain of one line,
            // F is the very line being removed.
            EraseLast(last);
            if (!Lines(last).empty())
                return lineCount;
            lines.DropLastChain();
            const std::int32_t n = ChainCount();
            // Links to the removed chain are turned to chain 0, which keeps the ring closed. With
            // four chains, n is 3 after the drop, so chain 2, which pointed to 3, now points to 0.
            for (std::int32_t k = 0; k < n; ++k)
                if (successor[static_cast<std::size_t>(k)] >= n)
                    successor[static_cast<std::size_t>(k)] = 0;
            successor[static_cast<std::size_t>(n)] = -1;
            storedChain_ = storedIndex_ = -1;
            --openChains;
            EngineLog("Pass0 end, unconnected:" + IntToStr(openChains));
            return n == 0 ? -1 : lineCount;
        }
        // The tag is read before either end changes, because both ends are overwritten with it
        // below.
        const std::int32_t t = CommonTag(F.start.aux1, P.end.aux1);
        MoveTo(F.start, X);
        F.start.aux1 = t;
        // A turn measured at the old corner no longer holds once the end has moved, so -99999
        // replaces it. The later passes do the same wherever they move an end.
        F.start.turn = -99999;
        MoveTo(Q->end, X);
        Q->end.aux1 = t;
        Q->end.turn = -99999;
        F.startRef = 1;
        Q->endRef = 1;
        const FigureLine& first = lines.firstLine;
        // If the trim leaves the only line of chain 0 at most 19 long although the first line was
        // long, the end is laid out again from X along the first line's vector. With X = (100, 50)
        // and a first line from (0, 0) to (500, 0), the end becomes (600, 50).
        if (Lines(0).size() == 1 && F.Length(true) <= 19.0 && first.length >= distance - 200) {
            F.end.turn = -99999;
            F.end.x = X.x + (first.end.x - first.start.x);
            F.end.y = X.y + (first.end.y - first.start.y);
        }
        const FigureLine& copy = lines.inputCopy;
        // The mirrored case works backwards from X: a vector of (500, 0) and X = (100, 50) put the
        // start at (-400, 50). P is changed first and copied to Q, so both descriptions of the
        // line agree.
        if (Lines(last).size() == 1 && Q->Length(true) <= 19.0 && copy.length >= distance - 200) {
            P.start.x = X.x - (copy.end.x - copy.start.x);
            P.start.y = X.y - (copy.end.y - copy.start.y);
            Q->start = P.start;
            Q->start.turn = -99999;
        }
        successor[static_cast<std::size_t>(last)] = 0;
        --openChains;
    }
    EngineLog("Pass0 end, unconnected:" + IntToStr(openChains));
    return lineCount;
}

// Joins open joints whose ends differ by at most c, measured as the sum of the x and y offsets.
// With c = 3 an offset of (2, 1) is joined and one of (2, 2) is left open.
std::int32_t ChainJoiner::PassSnap(std::int32_t c)
{
    EngineLog("PassSnap begin, unconnected:" + IntToStr(openChains));
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        const std::int32_t j = OpenJoint(i);
        if (j < 0)
            continue;
        FigureLine& L1 = Lines(i).back();
        FigureLine& L2 = Lines(j).front();
        // In 64 bits: the ends of damaged figures lie far apart.
        if (std::abs(std::int64_t{L2.start.x} - L1.end.x) + std::abs(std::int64_t{L2.start.y} - L1.end.y) > c)
            continue;
        L1.Length(true);
        L2.Length(true);
        // The end of the shorter line moves and the longer line stays as it is; at equal lengths
        // L1 moves. Both lengths are refreshed first, since the choice rests on them.
        if (L1.length > L2.length)
            MoveTo(L2.start, L1.end);
        else
            MoveTo(L1.end, L2.start);
        if (L1.end.aux1 != L2.start.aux1)
            L1.end.aux1 = L2.start.aux1 = 0;
        Link(i, j);
    }
    EngineLog("PassSnap end, unconnected:" + IntToStr(openChains));
    return 0;
}

// Joins neighbours that touch or cross. Ends that already meet, and lines that coincide, are only
// linked; crossing lines are cut at their crossing; overlapping collinear lines are merged into
// one. Lines that do not cross are left for other passes.
std::int32_t ChainJoiner::PassTrimNeighbours()
{
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        const std::int32_t j = OpenJoint(i);
        if (j < 0)
            continue;
        FigureLine& L1 = Lines(i).back();
        FigureLine& L2 = Lines(j).front();
        const std::int32_t t = CommonTag(L2.start.aux1, L1.end.aux1);
        if (SamePoint(L1.end, L2.start) || (SamePoint(L1.start, L2.start) && SamePoint(L1.end, L2.end))) {
            Link(i, j);
            continue;
        }
        if (!SegmentsCross(L1, L2))
            continue;
        FigurePoint X;
        if (LineIntersection(L1, L2, X) != parallelLines) {
            MoveTo(L2.start, X);
            L2.start.aux1 = 0;
            L2.start.turn = -99999;
            MoveTo(L1.end, X);
            L1.end.aux1 = 0;
            L1.end.turn = -99999;
            Link(i, j);
            continue;
        }
        // Collinear: the shorter line goes, the other takes its far end.
        L2.Length(true);
        // With L1 from (0, 0) to (100, 0) and L2 from (90, 0) to (130, 0), L2 is the shorter, so
        // L1 is stretched to (130, 0) and chain j loses its first line. At equal lengths L1 goes.
        const std::int32_t emptied = L2.length < L1.length ? j : i;
        if (emptied == j) {
            // The far end is copied before the erase, because L2 refers to the line about to be
            // removed. The tag that came with the copy is then replaced by t.
            L1.end = L2.end;
            L1.end.aux1 = t;
            EraseFirst(j);
        } else {
            L2.start = L1.start;
            L2.start.aux1 = t;
            EraseLast(i);
        }
        // With one of the two chains gone there is no pair left to link here. PassSnap instead
        // runs over the whole figure and closes joints whose ends now lie within 3.
        if (Lines(emptied).empty()) {
            DropChain(emptied, false);
            PassSnap(3);
            continue;
        }
        if (emptied == j)
            Lines(j).front().start.aux1 = t;
        else
            Lines(i).back().end.aux1 = t;
        successor[static_cast<std::size_t>(i)] = j;
    }
    return lineCount;
}

// Extends or trims the two lines at an open joint to their common crossing X. In mode 1 only
// crossings near a listed tight corner are joined; other modes accept any crossing within the
// distance limit. A joint that fails a test stays open.
std::int32_t ChainJoiner::Pass1(std::int32_t mode)
{
    EngineLog("Pass1 begin, unconnected:" + IntToStr(openChains));
    const std::int32_t distance = lines.distance;
    const std::vector<FigurePoint>& tight =
        tightCorners != nullptr ? *tightCorners : CurrentEngineContext().tightCornerPoints;
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        if (successor[static_cast<std::size_t>(i)] != -1 || Cached(i) <= 0 || Lines(i).empty())
            continue;
        const std::int32_t j = NextLive(i, true);
        if (j < 0 || Lines(j).empty())
            continue;
        const auto n1 = Lines(i).size() - 1;
        const std::int32_t m = AngleDiffCentideg(Lines(i)[n1].dir, Lines(j).front().dir);
        // The turn is stored before the tests, so a joint that stays open keeps it.
        Lines(i)[n1].end.turn = m;
        Lines(j).front().start.turn = m;
        // These are copies on purpose: the stored ends move and chain i may grow below, while the
        // second half still needs the original geometry.
        const FigureLine L1 = Lines(i)[n1];
        const FigureLine L2 = Lines(j).front();
        // Arc joints are left to the arc passes.
        if (lines.TemplateIs(L1.sourcePoint, arcKind) || lines.TemplateIs(L2.sourcePoint, arcKind))
            continue;
        FigurePoint X;
        const double r = SegmentIntersection(L1, L2, X);
        if (RoundToInt(r) < -9998 && std::abs(m) <= 99)
            continue;
        // Parallel lines that do not touch have no crossing to extend to.
        if (r == collinearMiss)
            continue;
        // The joint keeps a tag only when the far ends of both lines carry the same one. This
        // differs from CommonTag, which compares the two ends at the joint.
        X.aux1 = L1.start.aux1 == L2.end.aux1 ? L1.end.aux1 : 0;
        X.turn = -99999;
        FigureLine A(L1.start, X);
        FigureLine B(X, L2.end);
        A.Length(true);
        B.Length(true);
        if (A.length <= 0 || B.length <= 0)
            continue;
        const std::int32_t uA = A.AngleCentideg();
        const std::int32_t uB = B.AngleCentideg();
        std::int32_t dA = 0;
        std::int32_t dB = 0;
        // A and B are the lines as they would be after the join. If X lies behind the start of L1,
        // A points the opposite way, dA is about 18000 and the joint is refused under either limit
        // below. Angles are in hundredths of a degree, so 1000 allows 10 degrees for both lines
        // together.
        if (!NoDirection(uA) && !NoDirection(uB)) {
            dA = AngleDiffCentideg(L1.dir, uA);
            dB = AngleDiffCentideg(L2.dir, uB);
        }
        const std::int32_t deviation = L1.startRef < 0 && L2.endRef < 0 ? 12000 : 1000;
        if (std::abs(dA) + std::abs(dB) > deviation)
            continue;
        X.var2 = L2.start.var2;
        const std::int32_t l1 = RoundToInt(L1.Length());
        const std::int32_t l2 = RoundToInt(L2.Length());
        const std::int32_t la = RoundToInt(A.Length());
        const std::int32_t lb = RoundToInt(B.Length());
        const std::int32_t d1 = PointDistance(L1.end, X);
        const std::int32_t d2 = PointDistance(L2.start, X);
        std::int32_t limit = distance + distance / 2 + 10;
        if (mode == 1 || previewMode) {
            const auto corner = std::find_if(tight.begin(), tight.end(), [&](const FigurePoint& p) {
                const std::int32_t dx = std::abs(p.x - X.x);
                const std::int32_t dy = std::abs(p.y - X.y);
                return dx <= 10 && dy <= 10 && dx + dy <= 10 && PointDistance(p, X) <= 10;
            });
            // Setting the limit to d1 + d2 lifts it, as neither distance can exceed their sum.
            // Without a matching corner, preview mode keeps the usual limit, which for a distance
            // of 1000 is 1510.
            if (corner != tight.end())
                limit = d1 + d2;
            else if (mode == 1)
                continue;
        }
        if ((d1 > limit && L1.endRef != -2) || (d2 > limit && L2.startRef != -2))
            continue;

        // Join at X, bridging an end that would have to grow too far.
        if (std::abs(dA) > 10 && l1 > 30 && la > std::max(l1, 50) && la - l1 > 30) {
            FigureLine bridge = A;
            bridge.start = L1.end;
            bridge.end.aux1 = 0;
            AppendLine(i, bridge);
        } else {
            FigureLine& stored = Lines(i)[n1];
            MoveTo(stored.end, X);
            stored.end.turn = -99999;
            stored.end.aux1 = X.aux1;
            Lines(j).front().start.turn = -99999;
        }
        if (std::abs(dB) > 10 && l2 > 30 && lb > std::max(l2, 50) && lb - l2 > 30) {
            FigureLine bridge(X, L2.start);
            // This bridge also goes to the end of chain i, so it has to follow the first one: the
            // chain then runs L1, old end to X, X to the start of L2, and chain j stays unchanged.
            AppendLine(i, bridge);
        } else {
            FigureLine& stored = Lines(j).front();
            MoveTo(stored.start, X);
            stored.start.turn = -99999;
            stored.start.aux1 = X.aux1;
        }
        Link(i, j);
    }
    return 0;
}

// Closes a short gap between lines of nearly equal or nearly opposite direction by moving both
// ends to its middle. Such lines have no useful crossing nearby to extend to.
std::int32_t ChainJoiner::PassMidpointGap()
{
    const std::int32_t distance = lines.distance;
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        const std::int32_t j = OpenJoint(i);
        if (j < 0)
            continue;
        FigureLine& L1 = Lines(i).back();
        FigureLine& L2 = Lines(j).front();
        FigureLine G(L1.end, L2.start);
        G.Length(true);
        const std::int32_t a = std::abs(AngleDiffCentideg(L1.dir, L2.dir));
        // The gap may be at most a quarter of the distance: for 1000, 250 passes and 251 does not.
        // The product is taken in 64 bits so that a huge gap cannot overflow. The lines must lie
        // within 8 degrees of parallel, in either sense.
        if (4 * std::int64_t{G.length} > distance || (a >= 801 && a <= 17199))
            continue;
        const std::int32_t u = G.AngleCentideg();
        if (NoDirection(u))
            continue;
        // A gap that runs backwards against both lines means that they overlap, so the joint stays
        // open. With both lines heading 0 degrees and the gap 180, both differences are 18000.
        if (std::abs(AngleDiffCentideg(L2.dir, u)) > 9000 && std::abs(AngleDiffCentideg(L1.dir, u)) > 9000)
            continue;
        const FigurePoint M = Midpoint(L1.end, L2.start);
        MoveTo(L1.end, M);
        MoveTo(L2.start, M);
        L1.end.turn = L2.start.turn = -99999;
        Link(i, j);
    }
    return 0;
}

} // namespace Halvorn::Mirel
