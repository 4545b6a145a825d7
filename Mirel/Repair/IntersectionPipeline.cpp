// The intersection pipeline of the contour repair: strokes cut at their
// crossings, arc pieces collapsed, and the chords joined across small gaps
// into closed chains and open ones.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "Figures/FigureSearches.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ContourRepair.h"

namespace Halvorn::Mirel {

namespace {
// Room for the neighbours of one end of a chord; Add ignores those beyond it.
constexpr std::size_t maxNeighbours = 32;
// The end of a chord through which a walk goes on to the next one.
constexpr std::int32_t leaveEnd = 1;
constexpr std::int32_t leaveStart = 2;

bool AxisParallel(const FigureLine& line)
{
    // Compared exactly: a line that is one unit off does not count, while a line without length
    // does.
    return line.start.y == line.end.y || line.start.x == line.end.x;
}

// A chord line oriented as a walk leaves it.
FigureLine Oriented(FigureLine chord, std::int32_t side)
{
    // Leaving through the start means running the chord backwards, so its ends are swapped;
    // end.typ tells a turned chord (1) from an unturned one (0). The chord is a copy, so the
    // stored line keeps its direction.
    if (side == leaveStart) {
        std::swap(chord.start, chord.end);
        chord.end.typ = 1;
    } else {
        chord.end.typ = 0;
    }
    return chord;
}
} // namespace

// One chord line of the gap closing with its neighbours at either end.
struct GapNode {
    FigurePoint start;
    FigurePoint end;
    // Index of the chord in the repair's lines; CloseGaps makes it equal to the node's own index.
    std::int32_t line = -1;
    // The first endCount entries are in use, the rest hold -1; endDistances runs parallel to it
    // with 9999 as filler. The start side is kept the same way.
    std::array<std::int32_t, maxNeighbours> endNeighbours{};
    std::array<std::int32_t, maxNeighbours> startNeighbours{};
    // Sum of both sides: a chord near both ends counts twice.
    std::int32_t neighbourCount = 0;
    std::int32_t startCount = 0;
    std::int32_t endCount = 0;
    std::array<std::int32_t, maxNeighbours> endDistances{};
    std::array<std::int32_t, maxNeighbours> startDistances{};
    // Set once the chord is in a chain, or from the beginning if it is too short to take part.
    std::uint8_t used = 0;
    // Stays 1 until a used chord has been struck from the neighbour lists of the free ones.
    std::uint8_t pending = 1;

    GapNode()
    {
        endNeighbours.fill(-1);
        startNeighbours.fill(-1);
        endDistances.fill(9999);
        startDistances.fill(9999);
    }

    std::int32_t& Count(std::int32_t side) { return side == leaveEnd ? endCount : startCount; }
    std::array<std::int32_t, maxNeighbours>& List(std::int32_t side)
    {
        return side == leaveEnd ? endNeighbours : startNeighbours;
    }
    std::array<std::int32_t, maxNeighbours>& Distances(std::int32_t side)
    {
        return side == leaveEnd ? endDistances : startDistances;
    }
    void Add(std::int32_t side, std::int32_t j, std::int32_t d)
    {
        // A reference, so the ++n below raises the count of the side itself.
        std::int32_t& n = Count(side);
        if (static_cast<std::size_t>(n) >= maxNeighbours)
            return;
        List(side)[static_cast<std::size_t>(n)] = j;
        Distances(side)[static_cast<std::size_t>(n)] = d;
        ++n;
        ++neighbourCount;
    }
    // Looks at both ends, since the caller does not know at which one j was found.
    bool Has(std::int32_t j) const
    {
        for (std::int32_t k = 0; k < endCount; ++k)
            if (endNeighbours[static_cast<std::size_t>(k)] == j)
                return true;
        for (std::int32_t k = 0; k < startCount; ++k)
            if (startNeighbours[static_cast<std::size_t>(k)] == j)
                return true;
        return false;
    }
    // Keeps the neighbours of a side for which keep holds, compacted.
    template <class Keep>
    void Filter(std::int32_t side, Keep keep)
    {
        auto& list = List(side);
        auto& distances = Distances(side);
        std::int32_t& n = Count(side);
        // Compacts in place: kept never passes k, so no entry is overwritten before it has been
        // read.
        std::int32_t kept = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            const auto at = static_cast<std::size_t>(k);
            if (!keep(list[at], distances[at]))
                continue;
            list[static_cast<std::size_t>(kept)] = list[at];
            distances[static_cast<std::size_t>(kept)] = distances[at];
            ++kept;
        }
        // The freed entries go back to the filler values, as in a new node.
        for (auto k = static_cast<std::size_t>(kept); k < maxNeighbours; ++k) {
            list[k] = -1;
            distances[k] = 9999;
        }
        n = kept;
        neighbourCount = startCount + endCount;
    }
};

// Finds the crossings between strokes, cuts the strokes there, collapses arc pieces and joins the
// chords over small gaps. Rings and loops end up in the repair's own chains, open chains in
// target. The crossings hold chain and line indexes, so they have to be used before chains are
// removed.
void ContourRepair::RepairByIntersections(std::vector<IntersectionInfo>& crossings, AccessLineList& target)
{
    LinearizeSingleArcs();
    AccessLineList& strokes = joiner->lines;
    for (std::int32_t i = 0; i < strokes.top; ++i)
        for (std::int32_t j = i + 1; j < strokes.top; ++j)
            LineListChainIntersections(strokes, i, j, crossings);
    FilterIntersections(crossings);
    SplitAtIntersections(crossings);
    CollapseSameSourceChains();
    // From the last chain down, so that a removal shifts only chains that were already looked at.
    for (std::int32_t k = strokes.top - 1; k >= 0; --k)
        if (strokes.type[static_cast<std::size_t>(k)] == RepairState::dropped) {
            strokes.RemoveChain(k);
            --strokes.top;
        }
    BuildChords();
    CloseGaps(target);
    // Both lists hold chords until here; null expands the repair's own chains, the second call the
    // open ones.
    ExpandChords(nullptr);
    ExpandChords(&target);
    LinearizeArcs(target);
}

// Sets flag1 to 0 for a crossing at the end of one of its lines if either line is axis-parallel,
// otherwise to 1. An index out of range ends the pass with -1 for a chain, -2 for line A and -3
// for line B.
std::int32_t ContourRepair::FilterIntersections(std::vector<IntersectionInfo>& crossings)
{
    AccessLineList& strokes = joiner->lines;
    for (IntersectionInfo& record : crossings) {
        if (!record.valid)
            continue;
        record.flag1 = 1;
        if (record.chainA < 0 || record.chainA >= strokes.top || record.chainB < 0 || record.chainB >= strokes.top)
            return -1;
        const std::vector<FigureLine>& a = *strokes.ChainLines(record.chainA);
        const std::vector<FigureLine>& b = *strokes.ChainLines(record.chainB);
        if (record.lineA < 0 || static_cast<std::size_t>(record.lineA) >= a.size())
            return -2;
        if (record.lineB < 0 || static_cast<std::size_t>(record.lineB) >= b.size())
            return -3;
        const FigureLine& la = a[static_cast<std::size_t>(record.lineA)];
        const FigureLine& lb = b[static_cast<std::size_t>(record.lineB)];
        const FigurePoint& p = record.point;
        const bool atEnd =
            SamePoint(p, la.start) || SamePoint(p, la.end) || SamePoint(p, lb.start) || SamePoint(p, lb.end);
        if (atEnd && (AxisParallel(la) || AxisParallel(lb)))
            record.flag1 = 0;
    }
    return 0;
}

void ContourRepair::SplitChain(std::int32_t g, std::int32_t t, const FigurePoint& P)
{
    AccessLineList& strokes = joiner->lines;
    // Read before the new chain is closed: top is the index it will get.
    const std::int32_t created = strokes.top;
    const std::int32_t n = points->SelectedCount();
    std::vector<FigureLine>& chain = *strokes.ChainLines(g);
    FigureLine first = chain[static_cast<std::size_t>(t)];
    first.start = P;
    const bool arc = first.sourcePoint >= 0;
    ChainPoint copy;
    if (arc) {
        // The new chain gets its own copy of the arc's source point, which will stand at index n
        // once it is appended below. Later arc lines are pointed at it as well, which fits a chain
        // made of the pieces of one arc.
        copy = points->GetPoint(first.sourcePoint);
        first.sourcePoint = n;
    }
    first.Length(true);
    // Copied before AddLine and closing, which can move the storage that chain refers to; g is
    // looked up again below for the same reason.
    const std::vector<FigureLine> rest(chain.begin() + t + 1, chain.end());
    joiner->AddLine(first);
    for (FigureLine line : rest) {
        if (line.sourcePoint >= 0)
            line.sourcePoint = n;
        joiner->AddLine(line);
    }
    if (arc)
        points->AppendToChain(copy, points->CurrentIndex());
    if (strokes.BuildLineCount() > 0)
        joiner->CloseChainUnchecked(false);
    if (joiner->successor.size() <= static_cast<std::size_t>(created))
        joiner->successor.resize(static_cast<std::size_t>(created) + 1, -1);
    // The two parts name each other, so the cut can be followed from either side.
    joiner->successor[static_cast<std::size_t>(g)] = created;
    joiner->successor[static_cast<std::size_t>(created)] = g;
    std::vector<FigureLine>& cut = *strokes.ChainLines(g);
    if (static_cast<std::size_t>(t) + 1 < cut.size())
        strokes.EraseLines(t + 1, -1, g);
    cut[static_cast<std::size_t>(t)].end = P;
    strokes.lineCount[static_cast<std::size_t>(g)] = t + 1;
}

// Decides for each crossing which of its strokes to cut, then cuts them in order. A cut moves
// lines into a new chain, so the crossings still to come are redirected after it.
std::int32_t ContourRepair::SplitAtIntersections(std::vector<IntersectionInfo>& crossings)
{
    AccessLineList& strokes = joiner->lines;
    // Strokes closed straight in the line list have no entry yet.
    if (joiner->successor.size() <= static_cast<std::size_t>(strokes.top))
        joiner->successor.resize(static_cast<std::size_t>(strokes.top) + 1, -1);
    for (std::int32_t k = 0; k < strokes.top; ++k)
        joiner->successor[static_cast<std::size_t>(k)] = 0;
    const auto atEnd = [&](std::int32_t c, const FigurePoint& p) {
        const std::vector<FigureLine>* chain = c >= 0 && c < strokes.top ? strokes.ChainLines(c) : nullptr;
        // A missing or empty chain has no end to be near.
        if (!chain || chain->empty())
            return false;
        return PointDistance(p, chain->front().start) <= 2 || PointDistance(p, chain->back().end) <= 2;
    };
    for (IntersectionInfo& record : crossings) {
        const bool a = atEnd(record.chainA, record.point);
        const bool b = atEnd(record.chainB, record.point);
        // A crossing at the ends of both strokes needs no cut. Where one stroke ends in the middle
        // of another, as in a T, only the other is cut.
        if (a && b) {
            record.valid = 0;
        } else {
            record.flag2 = a ? 0 : 1;
            record.flag3 = b ? 0 : 1;
        }
    }
    for (std::size_t r = 0; r < crossings.size(); ++r) {
        if (!crossings[r].valid)
            continue;
        const auto split = [&](std::int32_t g, std::int32_t t) {
            if (g < 0 || g >= strokes.top || t < 0 || static_cast<std::size_t>(t) >= strokes.ChainLines(g)->size())
                return;
            const std::int32_t created = strokes.top;
            const FigurePoint P = crossings[r].point;
            SplitChain(g, t, P);
            // Fetched after the cut: its end is now P, so its length tells how far along the old
            // line the cut lies.
            const FigureLine cut = strokes.ChainLines(g)->at(static_cast<std::size_t>(t));
            const double cutLength = cut.Length();
            // Crossings up to r are done with and keep their old indexes.
            for (std::size_t later = r + 1; later < crossings.size(); ++later) {
                IntersectionInfo& other = crossings[later];
                const auto retarget = [&](std::int32_t& chain, std::int32_t& line) {
                    if (chain != g)
                        return;
                    if (line > t) {
                        line -= t;
                        chain = created;
                    } else if (line == t && PointDistance(cut.start, other.point) > cutLength) {
                        line = 0;
                        chain = created;
                    }
                };
                retarget(other.chainA, other.lineA);
                retarget(other.chainB, other.lineB);
            }
        };
        if (crossings[r].flag2)
            split(crossings[r].chainA, crossings[r].lineA);
        if (crossings[r].flag3)
            split(crossings[r].chainB, crossings[r].lineB);
    }
    return 0;
}

std::int32_t ContourRepair::CollapseSameSourceChains()
{
    AccessLineList& strokes = joiner->lines;
    for (std::int32_t k = 0; k < strokes.top; ++k) {
        std::vector<FigureLine>& chain = *strokes.ChainLines(k);
        if (chain.size() == 1) {
            // Too short to keep. The chain is only marked here; RepairByIntersections removes it
            // afterwards.
            if (chain.front().Length() < 5.0)
                strokes.type[static_cast<std::size_t>(k)] = RepairState::dropped;
            continue;
        }
        // The pieces of one arc become one line that refers to it; plain
        // chains keep their lines.
        if (chain.size() < 2 || chain.front().sourcePoint < 0 || chain.front().sourcePoint != chain.back().sourcePoint)
            continue;
        const std::size_t before = chain.size();
        FigureLine line = chain.front();
        line.end = chain.back().end;
        chain.assign(1, line);
        strokes.lineCount[static_cast<std::size_t>(k)] = 1;
        // Two pieces running out and back to the same point leave a line without extent. With more
        // pieces the arc is a full turn and stays, carried by its source point.
        if (before <= 2 && SamePoint(line.end, line.start))
            strokes.type[static_cast<std::size_t>(k)] = RepairState::dropped;
    }
    return 1;
}

// Writes a ring of chords as one chain and marks them used. pending is left set, so that the next
// round of CloseGaps strikes them from the other lists.
std::int32_t ContourRepair::EmitPath(std::vector<GapNode>& nodes,
                                     const std::vector<std::pair<std::int32_t, std::int32_t>>& path)
{
    for (const auto& [node, side] : path) {
        FigureLine line = Oriented(lines.GetLine(nodes[static_cast<std::size_t>(node)].line), side);
        chains->lines.AddLine(line);
        nodes[static_cast<std::size_t>(node)].used = 1;
    }
    chains->lines.CloseChain(false);
    return 0;
}

// Follows chords from node s, leaving it by side m, for as long as there is no choice of way, and
// closes what it has passed as one chain. It goes to target if given, otherwise to the repair's
// chains.
std::int32_t ContourRepair::WalkChain(std::int32_t s, std::int32_t m, std::vector<GapNode>& nodes,
                                      AccessLineList* target)
{
    if (s < 0)
        return 1;
    std::int32_t current = s;
    std::int32_t side = m;
    for (std::size_t steps = 0; steps <= nodes.size(); ++steps) {
        GapNode& node = nodes[static_cast<std::size_t>(current)];
        FigureLine line = Oriented(lines.GetLine(node.line), side);
        if (target)
            target->AddLineWithRef(line, UnsetFigurePoint);
        else
            chains->lines.AddLine(line);
        node.used = 1;
        // No neighbour is a free end, several are a junction; the walk ends at either.
        if (node.Count(side) != 1)
            break;
        const std::int32_t next = node.List(side)[0];
        GapNode& to = nodes[static_cast<std::size_t>(next)];
        const FigurePoint& exit = side == leaveEnd ? node.end : node.start;
        // Entered at whichever end is nearer to the exit, its start on a tie; the walk then leaves
        // by the opposite one.
        const bool atEnd = PointDistance(exit, to.end) < PointDistance(exit, to.start);
        // A used chord also ends a loop that has come back to its first chord. A junction on the
        // entry side is not passed, because other chords have a claim to it.
        if (to.used || to.Count(atEnd ? leaveEnd : leaveStart) > 1)
            break;
        current = next;
        side = atEnd ? leaveStart : leaveEnd;
    }
    (target ? *target : chains->lines).CloseChain(false);
    return 1;
}

// Links chord ends that lie close together, thins the links out until they are mutual, then takes
// out open chains, rings through junctions and plain loops, in this order. Returns the number of
// chains in the repair's own list; open ones in target are not counted.
std::int32_t ContourRepair::CloseGaps(AccessLineList& target)
{
    const std::int32_t count = lines.SelectedLineCount();
    std::vector<GapNode> nodes(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t i = 0; i < count; ++i) {
        const FigureLine line = lines.GetLine(i);
        nodes[static_cast<std::size_t>(i)].start = line.start;
        nodes[static_cast<std::size_t>(i)].end = line.end;
        nodes[static_cast<std::size_t>(i)].line = i;
    }
    const auto length = [&](std::int32_t i) { return lines.GetLine(i).length; };
    for (std::int32_t i = 0; i < count; ++i) {
        GapNode& node = nodes[static_cast<std::size_t>(i)];
        const std::int32_t L = length(i);
        // Such a chord is also passed over as a neighbour below, so no list names it and pending
        // can be 0 at once.
        if (L <= 2) {
            node.used = 1;
            node.pending = 0;
            continue;
        }
        // The reach comes from this node's own chord, so a long one may list a short one without
        // being listed in return.
        const std::int32_t R = GapReach(L);
        for (std::int32_t j = 0; j < count; ++j) {
            if (j == i || length(j) <= 2)
                continue;
            const GapNode& other = nodes[static_cast<std::size_t>(j)];
            // Chords point either way, so both ends of the other one are tried.
            const std::int32_t endD =
                std::min(PointDistance(node.end, other.start), PointDistance(node.end, other.end));
            const std::int32_t startD =
                std::min(PointDistance(node.start, other.start), PointDistance(node.start, other.end));
            if (endD < R)
                node.Add(leaveEnd, j, endD);
            if (startD < R)
                node.Add(leaveStart, j, startD);
        }
    }
    // Of near neighbours keep those within 2 units, else only the nearest.
    for (const std::int32_t side : {leaveEnd, leaveStart})
        for (GapNode& node : nodes) {
            const std::int32_t n = node.Count(side);
            if (n <= 1)
                continue;
            const auto& d = node.Distances(side);
            const std::int32_t largest = *std::max_element(d.begin(), d.begin() + n);
            if (largest <= 1)
                continue;
            const auto nearest = std::min_element(d.begin(), d.begin() + n) - d.begin();
            // Distances 4, 7 and 9 leave only the 4; 1, 2 and 6 leave the 1 and the 2. With
            // nothing above 1 the list was left alone already.
            if (d[static_cast<std::size_t>(nearest)] > 2) {
                const std::int32_t keep = node.List(side)[static_cast<std::size_t>(nearest)];
                node.Filter(side, [keep](std::int32_t j, std::int32_t) { return j == keep; });
            } else {
                node.Filter(side, [](std::int32_t, std::int32_t distance) { return distance <= 2; });
            }
        }
    // Drops one-sided links: a neighbour stays only if it names this chord at one of its ends.
    for (const std::int32_t side : {leaveEnd, leaveStart})
        for (std::size_t i = 0; i < nodes.size(); ++i)
            nodes[i].Filter(side, [&](std::int32_t j, std::int32_t) {
                return nodes[static_cast<std::size_t>(j)].Has(static_cast<std::int32_t>(i));
            });

    const auto isFree = [&](std::size_t i) { return nodes[i].used == 0; };
    // A round that is repeated has used up at least one chord, so this limit is enough to take
    // them all.
    for (std::size_t round = 0; round <= nodes.size() + 1; ++round) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Chords used in the round before no longer count as neighbours; this can lay bare new
            // free ends.
            if (!nodes[i].used || !nodes[i].pending)
                continue;
            for (std::size_t k = 0; k < nodes.size(); ++k)
                if (isFree(k))
                    for (const std::int32_t side : {leaveEnd, leaveStart})
                        nodes[k].Filter(
                            side, [i](std::int32_t j, std::int32_t) { return j != static_cast<std::int32_t>(i); });
            nodes[i].pending = 0;
        }
        bool loose = false;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            loose = loose || (isFree(i) && (nodes[i].startCount == 0 || nodes[i].endCount == 0));
        if (loose) {
            // Open chains from their free ends.
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (!isFree(i))
                    continue;
                // A chord without neighbours on either side takes the second branch and becomes a
                // chain of its own.
                if (nodes[i].startCount == 0 && nodes[i].endCount > 0)
                    WalkChain(static_cast<std::int32_t>(i), leaveEnd, nodes, &target);
                else if (nodes[i].endCount == 0)
                    WalkChain(static_cast<std::int32_t>(i), leaveStart, nodes, &target);
            }
            // The chords just used have to be struck first, before what remains is searched for
            // rings.
            continue;
        }
        // Cycles through junctions.
        bool cycle = false;
        for (std::size_t i = 0; i < nodes.size() && !cycle; ++i) {
            // Each free chord has a neighbour at both ends here, so more than two in all means a
            // junction at one of them.
            if (!isFree(i) || nodes[i].neighbourCount <= 2)
                continue;
            // Starts out through a side with several neighbours: the end if it has two or more,
            // otherwise the start.
            std::vector<std::pair<std::int32_t, std::int32_t>> path{
                {static_cast<std::int32_t>(i), nodes[i].endCount < 2 ? leaveStart : leaveEnd}};
            for (std::size_t steps = 0; steps < nodes.size() && !cycle; ++steps) {
                const auto [current, side] = path.back();
                GapNode& node = nodes[static_cast<std::size_t>(current)];
                if (node.Count(side) == 0)
                    break;
                const std::int32_t next = node.List(side)[0];
                GapNode& to = nodes[static_cast<std::size_t>(next)];
                const FigurePoint& exit = side == leaveEnd ? node.end : node.start;
                // Within 5 units of its end on both axes the next chord counts as entered there,
                // otherwise at its start; WalkChain compares distances instead.
                const bool atEnd = std::abs(exit.x - to.end.x) <= 5 && std::abs(exit.y - to.end.y) <= 5;
                const std::int32_t nextSide = atEnd ? leaveStart : leaveEnd;
                // The last match on the path wins, which gives the shortest ring. With 4, 7, 9 on
                // the path and next = 2 leading to 7, the ring is 7, 9, 2, and 4 stays free.
                std::int32_t from = -1;
                for (std::size_t p = 0; p < path.size(); ++p)
                    for (std::int32_t k = 0; k < to.Count(nextSide); ++k)
                        if (to.List(nextSide)[static_cast<std::size_t>(k)] == path[p].first)
                            from = static_cast<std::int32_t>(p);
                if (from >= 0) {
                    std::vector<std::pair<std::int32_t, std::int32_t>> ring(path.begin() + from, path.end());
                    ring.emplace_back(next, nextSide);
                    EmitPath(nodes, ring);
                    cycle = true;
                    break;
                }
                path.emplace_back(next, nextSide);
            }
        }
        if (cycle)
            continue;
        // What is left has no free end and gave no ring. isFree is asked anew for each start, as a
        // walk uses up the other chords of its loop.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (isFree(i))
                WalkChain(static_cast<std::int32_t>(i), leaveEnd, nodes, nullptr);
        break;
    }
    chainCount = chains->lines.top;
    return chainCount;
}

} // namespace Halvorn::Mirel
