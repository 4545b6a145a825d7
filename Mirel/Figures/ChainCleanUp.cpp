// Clean-up of the working figure: compaction after chains were dropped, the
// largest chain, duplicate chains, short segments, marked points and the
// runs of points that form arcs.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Figures/AccessPPList.h"
#include "Figures/FigureAngles.h"
#include "Figures/RecordOrderings.h"

namespace Halvorn::Mirel {

namespace {
// The marks are values of FigurePoint::var1. RemoveMarkedPoints erases points that carry this one,
// so var1 has to be free for marking when the short segment passes run.
constexpr std::int32_t removeMark = -11111;
// In the loop of RemoveShortSegmentsWhere a point with this value is not marked, however close it
// lies, and becomes the point from which the following distances are measured.
constexpr std::int32_t protectedMark = -88888;

// Both types count as a free slot, so compaction fills or cuts off an unset chain just like a
// dropped one.
bool Dropped(std::int32_t type)
{
    return type == ChainType::dropped || type == ChainType::unset;
}

// Two areas match when they differ by less than 1/10000 of their sum (its
// size, so that clockwise chains can match as well).
bool AreasMatch(float a, float b)
{
    // The comparison is strict, so two zero areas do not match, and neither do areas of opposite
    // sign. Example: 10000 and 10001 differ by 1, below 20001 / 10000 = 2.0001, and match; 10000
    // and 10003 differ by 3 against 2.0003 and do not.
    return std::abs(static_cast<double>(a) - b) < std::abs(static_cast<double>(a) + b) / 10000.0;
}

bool BoxesMatch(const ChainBounds& a, const ChainBounds& b)
{
    return a.SameBox(b);
}

// The rounded length of the line from a to b.
std::int32_t RoundedLength(const FigurePoint& a, const FigurePoint& b)
{
    FigureLine line(a, b);
    line.Length(true);
    return line.length;
}
} // namespace

// Leaves slot i with empty, non-null lists, reusing those it already owns. Both list vectors must
// already have a slot i, as nothing here grows them.
void AccessPPList::ClearChainLists(std::int32_t i)
{
    const auto slot = static_cast<std::size_t>(i);
    if (pointLists_[slot])
        pointLists_[slot]->clear();
    else
        pointLists_[slot] = std::make_unique<PointList>();
    if (eventLists_[slot])
        eventLists_[slot]->clear();
    else
        eventLists_[slot] = std::make_unique<EventList>();
}

// Closes the gaps in two passes. The first moves each live chain down into the nearest free slot
// before it, keeping their order; the second clears the free slots, now all at the end, and lowers
// chainCount. With types dropped, A, dropped, B the chains A and B move to 0 and 1, chainCount
// goes from 4 to 2 and the result is 2. The result counts moves, not removed chains: it is 0 when
// just the last chains were dropped.
std::int32_t AccessPPList::CompactChains()
{
    currentPoints_ = pointLists_[0].get();
    currentEvents_ = eventLists_[0].get();
    auto typeOf = [this](std::int32_t c) { return chainType[static_cast<std::size_t>(c)]; };
    // Every link of chains 0 .. chainCount equal to from becomes to.
    auto relink = [this](std::int32_t from, std::int32_t to) {
        // The range takes in slot chainCount as well, and the size test lets the three link
        // vectors have different lengths.
        for (std::int32_t c = 0; c <= chainCount; ++c) {
            const auto s = static_cast<std::size_t>(c);
            for (std::vector<std::int32_t>* links : {&linkedChain, &pairedChain, &parentChain})
                if (s < links->size() && (*links)[s] == from)
                    (*links)[s] = to;
        }
    };
    std::int32_t moves = 0;
    for (std::int32_t i = 0; i < chainCount; ++i) {
        if (!Dropped(typeOf(i)))
            continue;
        std::int32_t k = i + 1;
        while (k < chainCount && Dropped(typeOf(k)))
            ++k;
        // No live chain follows, so slot i stays free and is cut off by the second pass.
        if (k >= chainCount)
            continue;
        const auto si = static_cast<std::size_t>(i);
        const auto sk = static_cast<std::size_t>(k);
        // The slot behind the last chain serves as a spare for the swaps, so both list vectors
        // need at least chainCount + 1 entries.
        const auto sb = static_cast<std::size_t>(chainCount);
        ClearChainLists(i);
        std::swap(pointLists_[si], pointLists_[sk]);
        std::swap(eventLists_[si], eventLists_[sk]);
        std::swap(pointLists_[sk], pointLists_[sb]);
        std::swap(eventLists_[sk], eventLists_[sb]);
        pairedChain[si] = pairedChain[sk];
        linkedChain[si] = linkedChain[sk];
        pointCount[si] = pointCount[sk];
        chainBounds[si] = chainBounds[sk];
        chainType[si] = chainType[sk];
        sourceChain[si] = sourceChain[sk];
        sourceParent[si] = sourceParent[sk];
        nextLevelChain[si] = nextLevelChain[sk];
        chainState[si] = chainState[sk];
        chainArea[si] = chainArea[sk];
        shapeKind[si] = shapeKind[sk];
        level[si] = level[sk];
        parentChain[si] = parentChain[sk];
        // A link to the dropped chain would otherwise name the chain that
        // takes its place.
        relink(i, -1);
        // Must follow relink(i, -1): the other way round, the links just turned from k to i would
        // be wiped too. It also comes after the copies above, so that links copied into slot i are
        // corrected as well.
        relink(k, i);
        // Slot k is now a gap itself; a later round of this loop fills it from further up, or the
        // second pass removes it.
        chainType[sk] = ChainType::dropped;
        chainBounds[sk].count = 0;
        ++moves;
    }
    // chainCount shrinks inside the loop, so the old value has to bound both it and the relinking
    // after it.
    const std::int32_t oldCount = chainCount;
    for (std::int32_t i = 0; i < oldCount; ++i) {
        if (!Dropped(typeOf(i)))
            continue;
        ClearChainLists(i);
        chainBounds[static_cast<std::size_t>(i)].count = 0;
        --chainCount;
    }
    // Links to the chains cut off at the end go as well.
    for (std::int32_t c = chainCount; c < oldCount; ++c)
        relink(c, -1);
    return moves;
}

// Drops small chains, then all but one of the rest, and compacts. The result is -1 if no chain
// remains; otherwise it is the kept chain's index from before CompactChains, while the chain
// itself then stands at 0.
std::int32_t AccessPPList::KeepLargestChain()
{
    std::int32_t largest = 0;
    for (std::int32_t c = 0; c < chainCount; ++c) {
        const std::int32_t t = chainType[static_cast<std::size_t>(c)];
        if (t == ChainType::counterClockwise || t == ChainType::clockwise)
            largest = std::max(largest, pointCount[static_cast<std::size_t>(c)]);
    }
    for (std::int32_t c = 0; c < chainCount; ++c) {
        const auto s = static_cast<std::size_t>(c);
        // The division is in whole numbers: with 400 points in the largest chain those under 5
        // points go, while below 80 the limit is 0 and only the area decides. The area counts
        // without its sign here, unlike in the choice that follows.
        if (pointCount[s] < largest / 80 || std::abs(chainArea[s]) < 200.0f)
            chainType[s] = ChainType::dropped;
    }
    // Of two remaining chains the one with the smaller signed area goes (the
    // earlier one on equal areas).
    std::int32_t kept = -1;
    // With areas 500, -9000 and 700 chain 0 is kept first, chain 1 goes since -9000 < 500, then
    // chain 0 gives way to chain 2.
    for (std::int32_t c = 0; c < chainCount; ++c) {
        const auto s = static_cast<std::size_t>(c);
        if (Dropped(chainType[s]))
            continue;
        if (kept < 0) {
            kept = c;
            continue;
        }
        const auto sk = static_cast<std::size_t>(kept);
        if (chainArea[s] < chainArea[sk]) {
            chainType[s] = ChainType::dropped;
        } else {
            chainType[sk] = ChainType::dropped;
            kept = c;
        }
    }
    CompactChains();
    return kept;
}

// Only sets types; points and chainCount stay as they are until CompactChains runs. An index a or
// b outside its list just leaves that comparison out. The result counts the chains dropped as
// repeats of an earlier chain of this list, not those that repeat a or b.
std::int32_t AccessPPList::DropDuplicateChains(std::int32_t first, const AccessPPList& listA, std::int32_t a,
                                               const AccessPPList& listB, std::int32_t b)
{
    const bool haveA = a >= 0 && a < listA.chainCount;
    const bool haveB = b >= 0 && b < listB.chainCount;
    bool overlapping = false;
    if (haveA && haveB) {
        ChainBounds boxA = listA.chainBounds[static_cast<std::size_t>(a)];
        overlapping = boxA.Contains(listB.chainBounds[static_cast<std::size_t>(b)]) == 3;
    }
    auto repeats = [&](std::int32_t i, const AccessPPList& list, std::int32_t c) {
        const auto si = static_cast<std::size_t>(i);
        const auto sc = static_cast<std::size_t>(c);
        return chainType[si] == list.chainType[sc] && AreasMatch(chainArea[si], list.chainArea[sc]) &&
               BoxesMatch(chainBounds[si], list.chainBounds[sc]);
    };
    std::int32_t dropped = 0;
    for (std::int32_t i = std::max(first, 0); i < chainCount; ++i) {
        const auto si = static_cast<std::size_t>(i);
        if (chainType[si] == ChainType::dropped)
            continue;
        if (overlapping && ((haveA && repeats(i, listA, a)) || (haveB && repeats(i, listB, b)))) {
            chainType[si] = ChainType::dropped;
            continue;
        }
        // Only later chains are compared with chain i, so the first of several equal chains
        // survives, and chains before first are neither dropped nor compared.
        for (std::int32_t j = i + 1; j < chainCount; ++j) {
            const auto sj = static_cast<std::size_t>(j);
            if (chainType[sj] != ChainType::dropped && repeats(j, *this, i)) {
                chainType[sj] = ChainType::dropped;
                ++dropped;
            }
        }
    }
    return dropped;
}

// Erases the points of the current chain for which drop holds. Point 0 is never tested, so a chain
// that had points keeps at least one.
template <class Drop>
std::int32_t AccessPPList::RemovePointsWhere(Drop drop)
{
    const std::int32_t n = CursorCount();
    if (n < 2)
        return 0;
    std::vector<FigurePoint>& points = *currentPoints_;
    std::int32_t removed = 0;
    // Going from back to front, an erase shifts only points already tested, so the indices still
    // to come stay valid.
    for (std::int32_t k = n - 1; k >= 1; --k) {
        if (drop(points[static_cast<std::size_t>(k)])) {
            points.erase(points.begin() + k);
            ++removed;
        }
    }
    // The stored count and the sweep events derive from the points and must be renewed after an
    // erase; an unchanged chain is spared the rebuild.
    if (removed > 0) {
        SetCountOf(currentChain, static_cast<std::int32_t>(points.size()));
        BuildSweepEvents(currentChain);
    }
    return removed;
}

std::int32_t AccessPPList::RemoveMarkedPoints()
{
    return RemovePointsWhere([](const FigurePoint& p) { return p.var1 == removeMark; });
}

// Beyond point 0 just the points with a negative var1 stay, which includes those with either of
// the two marks.
std::int32_t AccessPPList::RemoveNonNegativePoints()
{
    return RemovePointsWhere([](const FigurePoint& p) { return p.var1 >= 0; });
}

// Works through the cursor, since RemoveMarkedPoints acts on the current chain, and selects the
// remembered chain again at the end.
std::int32_t AccessPPList::RemoveMarkedPointsAll()
{
    const std::int32_t remembered = currentChain;
    std::int32_t total = 0;
    for (std::int32_t c = 0; c < chainCount; ++c)
        if (SelectChain(c) >= 0)
            total += RemoveMarkedPoints();
    SelectChain(remembered);
    return total;
}

// Thins each chain by measuring from the last point kept, not from the direct neighbour. With
// minimum 10 and points at x = 0, 4, 8, 12, 30 on one height, 4 and 8 are marked, and 12 is kept
// and becomes the new start. A point that takesPart rejects is passed over: it is neither marked
// nor made the start.
template <class TakesPart>
std::int32_t AccessPPList::RemoveShortSegmentsWhere(std::int32_t minimum, TakesPart takesPart)
{
    const std::int32_t remembered = currentChain;
    std::int32_t total = 0;
    for (std::int32_t c = 0; c < chainCount; ++c) {
        // An empty chain has nothing to remove; the chains after it still do.
        if (SelectChain(c) < 0 || CursorCount() == 0)
            continue;
        std::vector<FigurePoint>& points = *currentPoints_;
        const std::int32_t n = CursorCount();
        std::int32_t start = 0;
        for (std::int32_t k = 1; k <= n - 2; ++k) {
            FigurePoint& p = points[static_cast<std::size_t>(k)];
            const FigurePoint& s = points[static_cast<std::size_t>(start)];
            if (!takesPart(p, s))
                continue;
            if (RoundedLength(s, p) < minimum && p.var1 != protectedMark)
                p.var1 = removeMark;
            else
                start = k;
        }
        const FigurePoint& s = points[static_cast<std::size_t>(start)];
        // The loop stops before the last point; the distance from the last start back to point 0
        // decides about that one.
        if (takesPart(points[0], s) && RoundedLength(s, points[0]) < minimum)
            points[static_cast<std::size_t>(n - 1)].var1 = removeMark;
        // Erasing waits until the chain is fully measured, because start and k are indices into
        // the unshortened points.
        total += RemoveMarkedPoints();
    }
    SelectChain(remembered);
    return total;
}

std::int32_t AccessPPList::RemoveShortSegments(std::int32_t minimum)
{
    return RemoveShortSegmentsWhere(minimum, [](const FigurePoint&, const FigurePoint&) { return true; });
}

std::int32_t AccessPPList::RemoveShortSegmentsOfKind(std::int32_t kind, std::int32_t minimum,
                                                     const std::vector<CurveRecord>& records)
{
    // Only points of one record of the kind, the record of the run's start.
    return RemoveShortSegmentsWhere(minimum, [&](const FigurePoint& p, const FigurePoint& start) {
        // aux1 is used as an index into records; a negative or too large one means that the point
        // belongs to no record and takes no part.
        const std::int32_t index = p.aux1;
        return index == start.aux1 && index >= 0 && static_cast<std::size_t>(index) < records.size() &&
               records[static_cast<std::size_t>(index)].kind == kind;
    });
}

// Splits the current chain into runs of similar turn and line length and appends a record for each
// run closed with more than 3 points. The runs come back through records; the return value is 0 in
// every case. var1 steers the walk: above 0 a point ends the run, below 0 it is passed over, and 0
// takes part.
std::int32_t AccessPPList::FindArcRuns(std::vector<CurveRecord>& records)
{
    ComputeTurnAngles();
    const std::int32_t n = CursorCount();
    std::vector<FigurePoint>& points = *currentPoints_;
    for (std::int32_t k = 0; k < n; ++k) {
        FigurePoint& p = points[static_cast<std::size_t>(k)];
        // Both tests add to var1 instead of setting it, so the value a point comes in with counts
        // too. A point at 0 with turn 950 and aux2 1200 ends up at 2 and ends a run.
        if (std::abs(p.turn) > 900)
            ++p.var1;
        if (p.aux2 > 1000)
            ++p.var1;
    }
    struct Run {
        bool open = false;
        std::int32_t first = 0;
        std::int32_t size = 0;
        std::int32_t turnSum = 0;
        std::int32_t turnAverage = 0;
        std::int32_t lengthSum = 0;
        std::int32_t lengthAverage = 0;
        std::int32_t previousTurn = 0;
        std::int32_t previousLength = 0;
    } run;
    // Closes the run in any case, but stores it only from 4 points on. A run of points 5 to 8
    // broken by point 9 gets endIndex 9, and 9 also opens the next run; if point 9 has var1 above
    // 0 instead, endIndex is 5 + 4 - 1 = 8.
    auto record = [&](std::int32_t end) {
        if (run.size > 3) {
            CurveRecord r;
            r.kind = 6;
            r.runSize = run.size;
            r.startIndex = run.first;
            r.endIndex = end;
            r.ownIndex = static_cast<std::int32_t>(records.size());
            records.push_back(r);
        }
        run.open = false;
    };
    auto open = [&](std::int32_t k) {
        const FigurePoint& p = points[static_cast<std::size_t>(k)];
        run = Run{true, k, 1, p.turn, p.turn, p.aux2, p.aux2, p.turn, p.aux2};
    };
    for (std::int32_t k = 0; k < n; ++k) {
        const FigurePoint& p = points[static_cast<std::size_t>(k)];
        if (p.var1 > 0) {
            if (run.open)
                record(run.first + run.size - 1);
            continue;
        }
        if (p.var1 < 0)
            continue;
        if (!run.open) {
            if (k == n - 1)
                break;
            open(k);
            continue;
        }
        const std::int32_t v = p.turn;
        const std::int32_t w = p.aux2;
        const std::int32_t h = run.previousTurn;
        const std::int32_t g = run.previousLength;
        // A turn of 0 is opposite to nothing, so a straight stretch does not break a run by
        // itself.
        const bool opposite = (h < 0 && v > 0) || (h > 0 && v < 0);
        bool broken = opposite;
        if (!opposite) {
            // Each test is waived while the run is too short for it: two points for neighbouring
            // lengths, four for the averages. The averages are compared with the previous point's
            // values h and g, not with v and w.
            const bool similar = run.size < 2 || ValuesWithinPercent(g, w, 15);
            const bool steady = run.size < 4 || AnglesWithin(h, run.turnAverage, 200);
            const bool even = run.size < 4 || ValuesWithinPercent(g, run.lengthAverage, 10);
            const bool shortLines = g < 250 && w < 250;
            if ((similar || shortLines) && steady) {
                // Two lines both under 250 excuse uneven lengths, but not an unsteady turn.
                if (!even && !shortLines) {
                    record(k);
                    open(k);
                } else {
                    ++run.size;
                    run.turnSum += v;
                    run.lengthSum += w;
                    // Averages come from the full sums, so the truncation of the whole-number
                    // division does not build up.
                    run.turnAverage = run.turnSum / run.size;
                    run.lengthAverage = run.lengthSum / run.size;
                    run.previousTurn = v;
                    run.previousLength = w;
                }
            } else {
                broken = true;
            }
        }
        if (broken) {
            record(k);
            open(k);
        }
    }
    return 0;
}

} // namespace Halvorn::Mirel
