// The joiner's late passes: streak filters, cutting and absorbing lines at
// open ends, extension into removed neighbours, touching ends, trims by the
// figure and the pruning of dangling chains.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "Development/ChainLineIndex.h"

#include "Figures/ChainContainmentIndex.h"
#include "Figures/EngineLog.h"
#include "Figures/FigureDistances.h"
#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/RecordOrderings.h"
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

namespace {
// The tick of 16 units across the line at p, or an unset line when the line
// has no direction.
FigureLine TickAt(const FigureLine& line, const FigurePoint& p)
{
    FigurePoint a;
    FigurePoint b;
    if (LinePointsBesideMidpoint(PerpendicularThrough(line, p), 8, a, b) != 0) {
        EngineLog("##Fehler snkr");
        return FigureLine();
    }
    return FigureLine(a, b);
}

// Used once an end has been moved to a computed crossing, where the values of the old point no
// longer apply. The -99999 in turn is the same mark the other passes here give a new joint.
void UnsetAttributes(FigurePoint& p)
{
    p.var2 = p.var3 = p.aux1 = -1;
    p.turn = -99999;
}
} // namespace

// Tells whether k lies strictly between from and to, going upwards around the ring of chains. With
// 8 chains, from 6 and to 2, the span is 4: chain 7 is at 1 and counts, chain 2 is at 4 and does
// not. Equal ends enclose nothing. The indices must lie in 0 to n - 1, or the remainders can turn
// negative.
bool ChainJoiner::Between(std::int32_t from, std::int32_t to, std::int32_t k) const
{
    const std::int32_t n = ChainCount();
    const std::int32_t span = (to - from + n) % n;
    const std::int32_t at = (k - from + n) % n;
    return at > 0 && at < span;
}

// In successor a value from 0 up names the chain that follows, -1 marks an open end and -2 a
// removed chain. Removal here is only that mark: the lines stay stored, and ExtendToRemovedNext
// and ExtendFromRemovedPrevious still read them. openChains is not adjusted.
void ChainJoiner::RemoveBetween(std::int32_t from, std::int32_t to)
{
    for (std::int32_t k = 0; k < ChainCount(); ++k)
        if (Between(from, to, k))
            successor[static_cast<std::size_t>(k)] = -2;
}

// Drops short joined chains that turn back on themselves and are broken inside. Such a chain has a
// following chain, a cached count of 2 to 10, and at least one line that does not start where the
// line before it ends.
std::int32_t ChainJoiner::FilterBadStreaks(std::int32_t d)
{
    for (std::int32_t k = 0; k < ChainCount(); ++k) {
        const std::vector<FigureLine>& chain = Lines(k);
        const std::int32_t n = Cached(k);
        if (n < 2 || n > 10 || successor[static_cast<std::size_t>(k)] < 0 || chain.size() < 2)
            continue;
        // The starts of the first and last line are compared, not the two free ends. With d at 50,
        // starts 100 apart are still examined and those 101 apart are passed over.
        if (PointDistance(chain.front().start, chain.back().start) > 2 * d)
            continue;
        for (std::size_t j = 0; j + 1 < chain.size(); ++j)
            if (!SamePoint(chain[j + 1].start, chain[j].end)) {
                DropChain(k);
                break;
            }
    }
    return 0;
}

// Repairs an open end of chain i in one of two ways. If i is a single line, it may be joined
// directly to the chain after its neighbour f, removing f. If i has more lines, its last line is
// given up when the line before it already crosses the first line of f.
std::int32_t ChainJoiner::Pass13()
{
    if (lineCount <= 3)
        return 0;
    const std::int32_t distance = lines.distance;
    const std::int32_t t = 3 * distance / 4;
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        if (successor[static_cast<std::size_t>(i)] != -1 || Lines(i).empty())
            continue;
        const std::int32_t f = NextLive(i);
        if (f < 0)
            continue;
        if (Lines(f).empty())
            DropChain(f);
        if (Lines(f).size() == 1 && distance > 0) {
            FigureLine& only = Lines(f).front();
            // A stored length of 0 counts as not yet worked out, so it is measured here.
            const double L = only.length == 0 ? only.Length() : only.length;
            const double D = 2.0 * distance;
            // The shorter length is divided by the longer, which keeps the ratio at 1 or below,
            // and an L of 0 gives 0 instead of a division by zero. With distance 50 the reference
            // is 100: a single line of 81 or 124 is left alone, one of 80 or 125 gives exactly 0.8
            // and goes on.
            const double ratio = D <= L || L == 0.0 ? L / D : D / L;
            if (ratio > 0.8 && ratio < 1.001)
                continue;
        }
        if (Lines(i).size() == 1) {
            // Bridging over a short chain to the one after it.
            if (!figure || successor[static_cast<std::size_t>(f)] >= 0 || Cached(f) > 5)
                continue;
            const std::int32_t t2 = NextLive(f);
            const std::int32_t n = ChainCount();
            // The bridge must not reach round the ring to the chain just before i.
            if (t2 < 0 || t2 == (i + n - 1) % n || Lines(t2).empty())
                continue;
            const FigureLine li = Lines(i).front();
            const FigureLine l2 = Lines(t2).front();
            FigurePoint X;
            if (!SegmentsCross(li, l2) || LineIntersection(li, l2, X) == parallelLines)
                continue;
            bool clear = true;
            for (const FigureLine& line : Lines(f)) {
                if (line.start.var2 < 0)
                    continue;
                // The low 20 bits of var2 are the number of the figure line that this line came
                // from; a negative var2 has none and was passed over.
                const FigureLine figureLine = figure->GetLine(line.start.var2 & 0xFFFFF);
                // Bridging must not bring the contour too near the figure lines behind the chain
                // it removes. With distance 50, t is 150 / 4 = 37, so a crossing at a rounded
                // distance of 36 rules the bridge out and one at 37 is accepted.
                if (RoundToInt(std::abs(DistanceToLine(figureLine, X))) < t)
                    clear = false;
            }
            if (!clear)
                continue;
            FigurePoint joint = X;
            joint.var2 = l2.start.var2;
            joint.turn = -99999;
            // The joint keeps aux1 only if the outer ends of both lines agree on it; otherwise it
            // gets 0.
            joint.aux1 = li.start.aux1 == l2.end.aux1 ? li.start.aux1 : 0;
            FigureLine& first = Lines(t2).front();
            first.start = joint;
            first.startRef = 1;
            FigureLine& own = Lines(i).front();
            own.end = joint;
            own.endRef = 1;
            if (t2 != i)
                --openChains;
            successor[static_cast<std::size_t>(i)] = t2;
            // RemoveBetween spares both of its ends, so the link just written survives while f is
            // marked removed.
            RemoveBetween(i, t2);
            continue;
        }
        if (Lines(f).empty())
            continue;
        // Cutting back to where the line before the last crosses f.
        std::vector<FigureLine>& chain = Lines(i);
        // At least two lines are left here, since the empty and the single-line chain were dealt
        // with above. The copies hold the geometry as it was before either chain is changed.
        const FigureLine before = chain[chain.size() - 2];
        const FigureLine head = Lines(f).front();
        FigurePoint X;
        if (!SegmentsCross(before, head) || LineIntersection(before, head, X) == parallelLines)
            continue;
        FigurePoint joint = X;
        joint.var2 = head.start.var2;
        joint.turn = -99999;
        joint.aux1 = before.start.aux1 == head.end.aux1 ? before.start.aux1 : 0;
        // The last line must go first: only then is Lines(i).back() the line whose end moves to
        // the joint.
        EraseLast(i);
        Lines(f).front().start = joint;
        Lines(f).front().startRef = 1;
        Lines(i).back().end = joint;
        Lines(i).back().endRef = 1;
        --openChains;
        successor[static_cast<std::size_t>(i)] = f;
        RemoveBetween(i, f);
    }
    return 0;
}

// Merges a line that occurs twice at an open joint, once as the last line of chain i and once as
// the first line of chain k. The copy in k is kept and takes over the start of the one in i.
std::int32_t ChainJoiner::Pass14()
{
    if (lineCount <= 3)
        return 0;
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        const std::int32_t k = OpenJoint(i);
        if (k < 0)
            continue;
        // L1 is a copy because its original is erased or dropped below, while L2 refers to the
        // line that stays and is changed in place.
        const FigureLine L1 = Lines(i).back();
        FigureLine& L2 = Lines(k).front();
        // Both ends may be off by 10, but must also be off in much the same way. Starts at 100 and
        // 108 with ends at 200 and 197 give shifts of 8 and -3; these differ by 11, so the lines
        // are not doubled.
        const auto doubled = [](std::int32_t s1, std::int32_t e1, std::int32_t s2, std::int32_t e2) {
            const std::int32_t ds = s2 - s1;
            const std::int32_t de = e2 - e1;
            return std::abs(ds) <= 10 && std::abs(de) <= 10 && std::abs(ds - de) <= 10;
        };
        if (!doubled(L1.start.x, L1.end.x, L2.start.x, L2.end.x) ||
            !doubled(L1.start.y, L1.end.y, L2.start.y, L2.end.y))
            continue;
        L2.start = L1.start;
        L2.start.aux1 = 0;
        L2.startRef = 1;
        if (Lines(i).size() == 1) {
            // Chain i would be left empty, so the chain that leads into it is linked to k before i
            // is dropped. Without this it would go on naming a dropped chain.
            const std::int32_t b = PreviousLive(i);
            if (b >= 0 && successor[static_cast<std::size_t>(b)] == i)
                successor[static_cast<std::size_t>(b)] = k;
            DropChain(i);
        } else {
            EraseLast(i);
            FigurePoint& end = Lines(i).back().end;
            end.aux1 = 0;
            end.turn = -99999;
            successor[static_cast<std::size_t>(i)] = k;
            --openChains;
        }
    }
    return 0;
}

// Lengthens copies of the last line of k1 and the first line of k2 towards each other and, if they
// cross, moves the real ends to the crossing. It moves points only: successor and openChains stay
// as they are. Returns 1 if the ends were moved, 0 if nothing was changed.
std::int32_t ChainJoiner::MeetExtended(std::int32_t k1, double grow1, std::int32_t k2, double grow2)
{
    FigureLine& L1 = Lines(k1).back();
    FigureLine& L2 = Lines(k2).front();
    FigureLine e1 = L1;
    FigureLine e2 = L2;
    // The distance is counted from the fixed end, so a line of length 40 with a growth of 500 is
    // drawn out to 540.
    PointAtDistanceFrom(e1.start, e1.end, RoundToInt(e1.Length()) + grow1);
    PointAtDistanceFrom(e2.end, e2.start, RoundToInt(e2.Length()) + grow2);
    FigurePoint X;
    if (!SegmentsCross(e1, e2) || LineIntersection(e1, e2, X) == parallelLines)
        return 0;
    MoveTo(L1.end, X);
    MoveTo(L2.start, X);
    UnsetAttributes(L1.end);
    UnsetAttributes(L2.start);
    // Pass13 reads the stored length, which must follow the moved ends.
    L1.Length(true);
    L2.Length(true);
    return 1;
}

std::int32_t ChainJoiner::ExtendToRemovedNext()
{
    const std::int32_t distance = lines.distance;
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        const std::int32_t next = (i + 1) % ChainCount();
        if (successor[static_cast<std::size_t>(i)] != -1 || Lines(i).empty() || next == i ||
            successor[static_cast<std::size_t>(next)] != -2 || Lines(next).empty())
            continue;
        // The removed neighbour may grow by ten times the distance in any case, the open chain by
        // that much only if there is a figure. With distance 50 this is 500 for both, or 50 and
        // 500 without a figure.
        MeetExtended(i, figure ? 10.0 * distance : distance, next, 10.0 * distance);
    }
    return 0;
}

std::int32_t ChainJoiner::ExtendFromRemovedPrevious()
{
    const std::int32_t distance = lines.distance;
    const std::int32_t n = ChainCount();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t previous = (i + n - 1) % n;
        if (!Live(i) || Lines(i).empty() || previous == i || successor[static_cast<std::size_t>(previous)] != -2 ||
            Lines(previous).empty())
            continue;
        if (successor.Named(i, static_cast<std::size_t>(n)))
            continue;
        MeetExtended(previous, 10.0 * distance, i, figure ? 10.0 * distance : distance);
    }
    return 0;
}

// Joins the two sides of an open joint when at least one end touches the other line. Two scores
// decide which end moves: the side with the lower score gives way, k standing for the end of L1
// and m for the start of L2.
std::int32_t ChainJoiner::JoinTouchingEnds()
{
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        const std::int32_t j = OpenJoint(i);
        if (j < 0)
            continue;
        FigureLine& L1 = Lines(i).back();
        FigureLine& L2 = Lines(j).front();
        // The tick reaches about 8 units to each side of the end, so an end that narrowly misses
        // the other line still counts as touching it.
        const bool a = SegmentsCross(TickAt(L1, L1.end), L2);
        const bool b = SegmentsCross(TickAt(L2, L2.start), L1);
        if (!a && !b)
            continue;
        // If only the end of L1 touches, k gets 4 and the start of L2 tends to move there; the
        // opposite case mirrors this. A line shorter than half the other adds 1 to its own score
        // and so tends to keep its end.
        std::int32_t k = a && !b ? 4 : 0;
        std::int32_t m = b && !a ? 4 : 0;
        const double l1 = L1.Length();
        const double l2 = L2.Length();
        if (l1 < l2 / 2.0)
            ++k;
        if (l2 < l1 / 2.0)
            ++m;
        const std::int32_t s = L1.start.aux1;
        const std::int32_t e = L2.end.aux1;
        bool compare = false;
        if (s == 0 && e == 0) {
            // With aux1 at 0 on both outer ends the balance shifts towards moving L1. If both ends
            // touch and the lengths are similar, k is 0 and m is 4, so L1 moves; if only L1
            // touches, both are 4 and the ends meet halfway.
            m += 4;
            compare = true;
        } else if ((s < 0 && e < 0) || (s >= 1 && e >= 1)) {
            compare = true;
        }
        if (!compare) {
            // When the outer ends differ in kind, L1 moves unless k leads by at least 2. The
            // length point alone, 1 against 0, is therefore not enough to move L2.
            if (k < m + 2)
                MoveTo(L1.end, L2.start);
            else
                MoveTo(L2.start, L1.end);
        } else if (k < m) {
            MoveTo(L1.end, L2.start);
        } else if (m < k) {
            MoveTo(L2.start, L1.end);
        } else {
            // The midpoint is taken before either end moves, as the first move would shift it.
            const FigurePoint mid = Midpoint(L1.end, L2.start);
            MoveTo(L1.end, mid);
            MoveTo(L2.start, mid);
            L1.end.turn = -99999;
            L2.end.turn = -99999;
        }
        successor[static_cast<std::size_t>(i)] = j;
        --openChains;
    }
    return 0;
}

// Answers from the containment index if it serves, by a full walk of the figure if there is no
// tree, and otherwise from the lines the tree finds. found is working space that the caller keeps
// from one probe to the next.
bool ChainJoiner::FigureContains(const FigurePoint& p, const ChainContainmentIndex* containment,
                                 const ChainLineIndex* index, std::vector<std::int32_t>& found)
{
    if (containment && containment->Serves())
        return containment->Contains(p);
    if (!index)
        return figure->ContainsPoint(p);
    // The lines that reach p's y at or left of p: those a probe from the
    // left can cross. Line i of the tree (point i to i + 1) is line i + 1
    // of the outline (point i + 1 back to i).
    index->LinesMeeting(std::numeric_limits<std::int32_t>::min(), p.y, p.x, p.y, found);
    const auto n = static_cast<std::int32_t>(figure->currentPointCount);
    // Turns tree numbers into outline numbers. With 5 points, 0 to 4 become 1, 2, 3, 4 and 0;
    // because of that wrap the list is sorted only afterwards.
    for (std::int32_t& line : found)
        line = line + 1 == n ? 0 : line + 1;
    std::sort(found.begin(), found.end());
    return figure->ContainsPointAmong(p, found);
}

// Looks at open gaps about twice the distance wide, where one free end lies inside the figure and
// the other outside, and removes the line on one side. The gap itself is not closed. The count
// returned is what makes RunPasses start another round.
std::int32_t ChainJoiner::TrimEndsAtFigure()
{
    // Without a figure no end can be judged.
    if (!figure)
        return 0;
    const std::int32_t distance = lines.distance;
    const std::int32_t n = ChainCount();
    std::int32_t removed = 0;
    bool eventsBuilt = false;
    // The ends judged, the first walkedProbes - 1 of them by walks.
    constexpr std::int32_t walkedProbes = 9;
    std::int32_t probed = 0;
    const ChainContainmentIndex* figureContainment = nullptr;
    std::unique_ptr<ChainLineIndex> figureLines;
    std::vector<std::int32_t> probeLines;
    for (std::int32_t i = 0; i < n; ++i) {
        if (successor[static_cast<std::size_t>(i)] != -1 || Lines(i).empty())
            continue;
        bool others = false;
        for (std::int32_t k = 0; k < n && !others; ++k)
            others = k != i && Live(k) && !Lines(k).empty();
        const std::int32_t next = (i + 1) % n;
        if (!others || next == i || !Live(next) || Lines(next).empty())
            continue;
        const FigurePoint& end = Lines(i).back().end;
        const FigurePoint& start = Lines(next).front().start;
        if (!ValuesWithinPercent(PointDistance(end, start), 2 * distance, 10))
            continue;
        if (!eventsBuilt) {
            figure->BuildSweepEvents(figure->currentChain);
            eventsBuilt = true;
        }
        // The figure does not change meanwhile: after the first few ends a
        // long chain is no longer walked for every end, its probes'
        // crossings counted from the chain's containment index (or, where
        // that does not serve, its lines found through a box tree).
        // The index is kept for the calls after this one, for as long as
        // it describes the figure.
        if (++probed == walkedProbes) {
            const std::vector<FigurePoint>* points = figure->ChainPoints(figure->currentChain);
            if (points && points->size() >= 32 &&
                static_cast<std::int32_t>(points->size()) == figure->currentPointCount) {
                if (!figureContainment_ || !figureContainment_->Describes(*figure))
                    figureContainment_ = std::make_shared<ChainContainmentIndex>(*figure);
                figureContainment = figureContainment_.get();
                if (!figureContainment->Serves())
                    figureLines = std::make_unique<ChainLineIndex>(*points);
            }
        }
        const bool endInside = FigureContains(end, figureContainment, figureLines.get(), probeLines);
        const bool startInside = FigureContains(start, figureContainment, figureLines.get(), probeLines);
        // With both ends on the same side of the figure there is no telling which line to remove.
        if (endInside == startInside)
            continue;
        const std::int32_t current = figure->currentChain;
        const std::int32_t type = current >= 0 && static_cast<std::size_t>(current) < figure->chainType.size()
                                      ? figure->chainType[static_cast<std::size_t>(current)]
                                      : -1;
        if (type != 0 && type != 1)
            continue;
        // Type 1 loses the line whose free end lies inside, type 0 the one
        // whose free end lies outside.
        const bool atEnd = (type == 1) == endInside;
        // Exactly one of the two ends is inside here, so one side is always picked. For type 1
        // with the end of i inside, i loses its last line; for type 0 in the same position, next
        // loses its first.
        const std::int32_t k = atEnd ? i : next;
        // A chain with a single line is marked removed as a whole, so that no live chain is left
        // without lines.
        if (Cached(k) == 1) {
            successor[static_cast<std::size_t>(k)] = -2;
        } else if (atEnd) {
            EraseLast(k);
        } else {
            EraseFirst(k);
        }
        ++removed;
    }
    return removed;
}

// Removes chains at an open gap whose loss brings the two sides closer together. From the gap
// between l and the next live chain m it works backwards from l, then forwards from m, and returns
// how many chains it marked removed.
std::int32_t ChainJoiner::PruneDanglingChains()
{
    const std::int32_t n = ChainCount();
    std::int32_t count = 0;
    for (std::int32_t l = 0; l < n; ++l) {
        if (successor[static_cast<std::size_t>(l)] != -1 || Lines(l).empty())
            continue;
        std::int32_t m = -1;
        for (std::int32_t k = (l + 1) % n; k != l && m < 0; k = (k + 1) % n)
            if (Live(k) && !Lines(k).empty())
                m = k;
        if (m < 0)
            continue;
        const FigurePoint E = Lines(l).back().end;
        const FigurePoint S = Lines(m).front().start;
        const std::int32_t H = PointDistance(E, S);

        // Back along the chains that lead into l.
        const FigureLine& last = Lines(l).back();
        // S is the fixed point for the backward walk. It starts only if the last line of l comes
        // no nearer to S than H at its midpoint and its start is no farther away than its end.
        if (PointDistance(S, LineMidpoint(last)) >= H && H >= PointDistance(S, last.start)) {
            std::int32_t d = l;
            // The guard ends the walk after n steps, should the links form a ring.
            for (std::int32_t guard = 0; ChainCount() > 1 && guard < n; ++guard) {
                std::int32_t b = -1;
                std::int32_t passed = 0;
                // Finds the nearest live chain before d by index and accepts it only if it leads
                // into d. The search also gives up on reaching n / 2 dead chains in a row, which
                // is the fifth one among 10.
                for (std::int32_t k = (d + n - 1) % n; k != d; k = (k + n - 1) % n) {
                    if (!Live(k)) {
                        if (++passed >= n / 2)
                            break;
                        continue;
                    }
                    if (successor[static_cast<std::size_t>(k)] == d)
                        b = k;
                    break;
                }
                if (b < 0 || Lines(b).empty())
                    break;
                const std::int32_t O = PointDistance(S, Lines(b).back().end);
                // Once d is gone, the end of b faces S, so it must be nearer than the original
                // gap. With H at 40 and O at 25 the gap would shrink to 25, provided the midpoint
                // between the ends of b is no nearer than 25.
                bool holds = O < H && PointDistance(S, Midpoint(Lines(b).front().start, Lines(b).back().end)) >= O;
                if (holds && Cached(d) > 1) {
                    std::int32_t previous = H;
                    const std::vector<FigureLine>& chain = Lines(d);
                    // Going back through d, the line starts may not move away from S. With H at
                    // 40, distances of 38, 31 and 31 pass, while 38 followed by 39 keeps d and
                    // ends the walk.
                    for (auto k = chain.rbegin(); k != chain.rend() && holds; ++k) {
                        const std::int32_t dd = PointDistance(S, k->start);
                        holds = dd <= previous;
                        previous = dd;
                    }
                }
                if (!holds)
                    break;
                successor[static_cast<std::size_t>(d)] = -2;
                ++count;
                d = b;
            }
        }

        // Forward along the chains m leads into.
        const FigureLine& head = Lines(m).front();
        if (PointDistance(E, LineMidpoint(head)) >= H && H >= PointDistance(E, head.end)) {
            for (std::int32_t guard = 0; guard < n; ++guard) {
                // The follower is read before m is marked removed, because the mark overwrites the
                // link. Unlike the backward walk this one needs no search, and it ends at an open
                // or removed chain.
                const std::int32_t c = successor[static_cast<std::size_t>(m)];
                if (c < 0 || Lines(c).empty())
                    break;
                const std::int32_t W = PointDistance(E, Lines(c).front().start);
                bool holds = W < H && PointDistance(E, Midpoint(Lines(c).front().start, Lines(c).back().end)) >= W;
                if (holds && Cached(m) > 1) {
                    std::int32_t previous = H;
                    for (const FigureLine& line : Lines(m)) {
                        const std::int32_t dd = PointDistance(E, line.end);
                        holds = holds && dd <= previous;
                        previous = dd;
                    }
                }
                if (!holds)
                    break;
                successor[static_cast<std::size_t>(m)] = -2;
                ++count;
                m = c;
            }
        }
    }
    return count;
}

} // namespace Halvorn::Mirel
