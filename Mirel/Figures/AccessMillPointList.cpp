/*
 * Builds chains of tool points, reads and reorders them, and decides per chain whether the travel
 * to its neighbour is lifted. Added points go to the list in slot chainCount; closing it raises
 * chainCount and opens an empty list in the next slot. An empty chain is never closed, so sorting
 * and the lift passes take first and last points without a test. Reads use a cursor that Clear and
 * NewChain put back on the chain under construction, so select after the last close. The lift
 * passes turn the travel into a line list, intersect it with a figure and read the line marks
 * back. Sort first, since sorting resets the flags to lifted.
 */
#include "Figures/AccessMillPointList.h"

#include <algorithm>
#include <cmath>

#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/DLine.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::size_t spareSlots = 50;
// Moves longer than this are always lifted.
constexpr std::int32_t longMove = 29999;

// The travel from a to b for the lift tests, carrying the chain it leaves.
FigureLine MoveLine(FigurePoint a, FigurePoint b, std::int32_t chain)
{
    // a and b are copies, so the stored path points keep their own var2.
    a.var2 = -1;
    b.var2 = -1;
    FigureLine line(a, b);
    // The start value for the crossing test: after it, a mark of 0 or more means that the move
    // must be lifted.
    line.mark = -1;
    line.sourcePoint = chain;
    return line;
}

// The crossings of the moves, closed into one chain of a line list, with
// every chain of the figure that is not dropped.
std::int32_t MoveCrossings(AccessPPList& figure, AccessLineList& moves)
{
    // The moves were collected in the chain under construction; only a closed chain can be
    // selected, and MoveLines returns lines only once top is above 0.
    moves.CloseChain(false);
    moves.SelectChain(0);
    std::int32_t sum = 0;
    for (std::int32_t c = 0; c < figure.chainCount; ++c) {
        // Selecting moves the figure's own cursor, so a caller that needs its current chain
        // afterwards has to select it again.
        if (figure.chainType[static_cast<std::size_t>(c)] == ChainType::dropped || figure.SelectChain(c) < 0)
            continue;
        sum += figure.IntersectWithLines(moves, nullptr, false);
    }
    return sum;
}

// The lines of the moves' chain.
const std::vector<FigureLine>& MoveLines(const AccessLineList& moves)
{
    // Static, so that the returned reference stays valid when there was no move to close into a
    // chain.
    static const std::vector<FigureLine> none;
    const std::vector<FigureLine>* lines = moves.ChainLines(0);
    return lines && moves.top > 0 ? *lines : none;
}
} // namespace

AccessMillPointList::AccessMillPointList()
{
    bounds.Clear();
    Clear();
    // A new list holds a default DPoint here, while a list emptied later by Clear holds
    // UnsetDPoint.
    lastAddedDPoint = DPoint{};
}

// The cursor can be taken over as it is because the point lists live on the heap and stay in place
// when the vector of pointers moves. The source is left without a list for its chain under
// construction, so it needs Clear before it takes points again.
AccessMillPointList::AccessMillPointList(AccessMillPointList&& other) noexcept
    : chainCount(other.chainCount), currentChain(other.currentChain), currentPointCount(other.currentPointCount),
      buildPointCount(other.buildPointCount), machiningTime(other.machiningTime), bounds(other.bounds),
      lastAddedDPoint(other.lastAddedDPoint), lastAddedPoint(other.lastAddedPoint), pointsAdded(other.pointsAdded),
      liftFlags(std::move(other.liftFlags)), currentLiftFlag(other.currentLiftFlag), curveRecords(other.curveRecords),
      pointLists_(std::move(other.pointLists_)), currentPoints_(other.currentPoints_),
      dPointIsLast_(other.dPointIsLast_)
{
    other.liftFlags.clear();
    other.pointLists_.clear();
    other.currentPoints_ = nullptr;
    other.dPointIsLast_ = false;
}

std::int32_t AccessMillPointList::Clear()
{
    pointLists_.clear();
    // The slots are null pointers at first; slots 0 to chainCount get a real list, one with each
    // NewChain.
    pointLists_.resize(spareSlots);
    pointLists_[0] = std::make_unique<PointList>();
    currentPoints_ = pointLists_[0].get();
    // liftFlags has chainCount + 1 entries, the last one for the chain under construction;
    // NewChain keeps this by adding one flag per closed chain.
    liftFlags.assign(1, 1);
    chainCount = currentChain = currentPointCount = buildPointCount = pointsAdded = 0;
    currentLiftFlag = false;
    bounds.count = 0;
    lastAddedDPoint = UnsetDPoint;
    lastAddedPoint = UnsetFigurePoint;
    dPointIsLast_ = false;
    machiningTime = -1;
    return -99999;
}

AccessMillPointList::PointList& AccessMillPointList::BuildPoints()
{
    // Not checked: slot chainCount must hold a list, which is why NewChain creates the next one
    // before anything else is added.
    return *pointLists_[static_cast<std::size_t>(chainCount)];
}

const AccessMillPointList::PointList& AccessMillPointList::BuildPoints() const
{
    return *pointLists_[static_cast<std::size_t>(chainCount)];
}

const std::vector<FigurePoint>* AccessMillPointList::ChainPoints(std::int32_t k) const
{
    // The size test matters for a list that was moved from, whose chainCount still stands while
    // its slots are gone.
    if (k < 0 || k > chainCount || static_cast<std::size_t>(k) >= pointLists_.size())
        return nullptr;
    return pointLists_[static_cast<std::size_t>(k)].get();
}

void AccessMillPointList::AppendBuildPoint(const FigurePoint& p)
{
    BuildPoints().push_back(p);
    bounds.Add(p);
    machiningTime = -1;
    dPointIsLast_ = false;
}

// buildPointCount receives the count before the add, so it is 2 after the third point. pointsAdded
// counts the points that come through here, not those of AddLastPoint, AddLastDPoint or Append.
std::int32_t AccessMillPointList::AppendCounted(FigurePoint& p)
{
    const auto n = static_cast<std::int32_t>(BuildPoints().size());
    buildPointCount = n;
    p.typ = n == 0 ? PointKind::chainStart : 0;
    AppendBuildPoint(p);
    ++pointsAdded;
    return n;
}

std::int32_t AccessMillPointList::AddPoint(FigurePoint& p)
{
    return AppendCounted(p);
}

std::int32_t AccessMillPointList::AddDPoint(const DPoint& d)
{
    FigurePoint f = ToFigurePoint(d);
    // Only a remembered point that is still the last one of the chain under
    // construction counts: a new or emptied list, a new chain or a point
    // written another way since leave nothing to repeat.
    if (dPointIsLast_ && f.x == lastAddedPoint.x && f.y == lastAddedPoint.y)
        return 0;
    f.turn = -99999;
    lastAddedDPoint = d;
    lastAddedPoint = f;
    const std::int32_t n = AppendCounted(f);
    // Has to follow AppendCounted, which clears the flag through AppendBuildPoint.
    dPointIsLast_ = true;
    return n;
}

std::int32_t AccessMillPointList::NewChain()
{
    const auto n = static_cast<std::int32_t>(BuildPoints().size());
    buildPointCount = n;
    if (n == 0)
        return -1;
    ++chainCount;
    const auto slot = static_cast<std::size_t>(chainCount);
    if (pointLists_.size() <= slot)
        pointLists_.resize(slot + 1);
    pointLists_[slot] = std::make_unique<PointList>();
    pointLists_.emplace_back();
    // The cursor leaves the chain selected before, while currentChain and currentPointCount keep
    // their old values until the next SelectChain. Growing the vector moves only the pointers, not
    // the point lists.
    currentPoints_ = pointLists_[slot].get();
    buildPointCount = 0;
    dPointIsLast_ = false;
    liftFlags.push_back(1);
    machiningTime = -1;
    return chainCount;
}

std::int32_t AccessMillPointList::AddLastPoint(const FigurePoint& p)
{
    AppendBuildPoint(p);
    NewChain();
    return 0;
}

std::int32_t AccessMillPointList::AddLastDPoint(const DPoint& d)
{
    AppendBuildPoint(ToFigurePoint(d));
    NewChain();
    return 0;
}

std::int32_t AccessMillPointList::Append(const AccessMillPointList* other)
{
    if (!other)
        return -1;
    // Copies first: other may be this list.
    std::vector<PointList> chains;
    for (std::int32_t i = 0; i < other->chainCount; ++i)
        chains.push_back(*other->pointLists_[static_cast<std::size_t>(i)]);
    const ChainBounds box = other->bounds;
    for (std::size_t i = 0; i < chains.size(); ++i) {
        // Slot i is at most chainCount, because filling the chain under construction closes it
        // before the next i. With closed chains A, B and X, Y, Z to append, the result is XA, YB
        // and Z: the first two NewChain calls find an empty chain and return -1, the third closes
        // Z.
        PointList& target = *pointLists_[i];
        target.insert(target.begin(), chains[i].begin(), chains[i].end());
        NewChain();
    }
    // The inserts above bypass the box, so it is replaced as a whole by the copy taken before the
    // first change.
    bounds = box;
    machiningTime = -1;
    return 0;
}

// Point count and lift flag are copies made at this moment: after a lift pass currentLiftFlag is
// stale until the chain is selected again. A bad index leaves the cursor as it was.
std::int32_t AccessMillPointList::SelectChain(std::int32_t i)
{
    if (i < 0 || i >= chainCount)
        return -1;
    currentChain = i;
    currentPoints_ = pointLists_[static_cast<std::size_t>(i)].get();
    currentPointCount = static_cast<std::int32_t>(currentPoints_->size());
    currentLiftFlag = liftFlags[static_cast<std::size_t>(i)] == 1;
    return i;
}

FigurePoint AccessMillPointList::GetPoint(std::int32_t i) const
{
    // Before the first SelectChain, and again after NewChain, this reads the chain under
    // construction.
    if (!currentPoints_ || i < 0 || static_cast<std::size_t>(i) >= currentPoints_->size())
        return UnsetFigurePoint;
    return (*currentPoints_)[static_cast<std::size_t>(i)];
}

DPoint AccessMillPointList::GetPointAsDPoint(std::int32_t i) const
{
    if (!currentPoints_ || i < 0 || static_cast<std::size_t>(i) >= currentPoints_->size())
        return UnsetDPoint;
    return ToDPoint((*currentPoints_)[static_cast<std::size_t>(i)]);
}

FigurePoint AccessMillPointList::GetPointWithMarker(std::int32_t i) const
{
    // An index outside the chain yields the unset point's coordinates with the same typ and var1
    // as a real point.
    FigurePoint p = FigurePointFromXY(GetPoint(i));
    p.typ = 0;
    p.var1 = -2000;
    return p;
}

FigurePoint AccessMillPointList::GetBuildPoint(std::int32_t i) const
{
    const PointList& points = BuildPoints();
    if (i < 0 || static_cast<std::size_t>(i) >= points.size())
        return UnsetFigurePoint;
    return points[static_cast<std::size_t>(i)];
}

DPoint AccessMillPointList::GetBuildPointAsDPoint(std::int32_t i) const
{
    const PointList& points = BuildPoints();
    if (i < 0 || static_cast<std::size_t>(i) >= points.size())
        return UnsetDPoint;
    return ToDPoint(points[static_cast<std::size_t>(i)]);
}

FigurePoint AccessMillPointList::LastPoint() const
{
    const PointList& build = BuildPoints();
    if (!build.empty())
        return build.back();
    if (chainCount > 0) {
        const PointList& last = *pointLists_[static_cast<std::size_t>(chainCount - 1)];
        if (!last.empty())
            return last.back();
    }
    return UnsetFigurePoint;
}

DPoint AccessMillPointList::LastPointAsDPoint() const
{
    const FigurePoint p = LastPoint();
    if (p.x == 0 && p.y == 0)
        return UnsetDPoint;
    return ToDPoint(p);
}

double AccessMillPointList::TotalLength()
{
    double sum = 0.0;
    for (std::int32_t c = 0; c < chainCount; ++c) {
        SelectChain(c);
        const PointList& points = *currentPoints_;
        // A chain of n points adds n - 1 distances, so one of a single point adds nothing; the
        // travel between chains is not counted.
        for (std::size_t k = 1; k < points.size(); ++k)
            sum += PointDistance(points[k - 1], points[k]);
    }
    return sum;
}

double AccessMillPointList::ComputeTurnAngles()
{
    // The smaller of the two counts, because NewChain moves the cursor to an empty list and leaves
    // currentPointCount behind.
    const std::int32_t n = std::min(currentPointCount, static_cast<std::int32_t>(currentPoints_->size()));
    if (n < 3)
        return 9999.0;
    PointList& points = *currentPoints_;
    DLine first(ToDPoint(points[0]), ToDPoint(points[1]));
    double d = first.AngleDegrees(false);
    // Angles are stored in hundredths of a degree, so 45 degrees becomes 4500. The first point
    // gets only its direction, and the last point is not written.
    points[0].dir = RoundToInt(100.0 * d);
    for (std::int32_t k = 2; k < n; ++k) {
        FigurePoint& corner = points[static_cast<std::size_t>(k - 1)];
        DLine line(ToDPoint(corner), ToDPoint(points[static_cast<std::size_t>(k)]));
        const double h = line.AngleDegrees(false);
        corner.turn = RoundToInt(100.0 * AngleDiffDegrees(d, h));
        corner.dir = RoundToInt(100.0 * h);
        corner.aux2 = RoundToInt(line.Length());
        // The outgoing direction of this corner is the incoming one of the next.
        d = h;
    }
    return 0.0;
}

void AccessMillPointList::SortChainsNearest()
{
    if (chainCount < 2)
        return;
    const auto n = static_cast<std::size_t>(chainCount);
    std::vector<bool> taken(n, false);
    std::vector<std::size_t> order{0};
    taken[0] = true;
    // Relies on closed chains having at least one point.
    FigurePoint reference = pointLists_[0]->back();
    for (std::size_t round = 1; round < n; ++round) {
        std::size_t best = 0;
        std::int32_t bestDistance = 0;
        for (std::size_t k = 1; k < n; ++k) {
            if (taken[k])
                continue;
            const std::int32_t d = PointDistance(pointLists_[k]->front(), reference);
            // Chain 0 is taken from the start, so best == 0 can stand for no candidate yet. On
            // equal distances the lower index wins.
            if (best == 0 || d < bestDistance) {
                best = k;
                bestDistance = d;
            }
        }
        taken[best] = true;
        order.push_back(best);
        reference = pointLists_[best]->back();
    }
    // Goes through a second vector, since moving within pointLists_ would overwrite chains not yet
    // placed. The chain under construction in slot chainCount stays where it is.
    std::vector<std::unique_ptr<PointList>> sorted(n);
    for (std::size_t k = 0; k < n; ++k)
        sorted[k] = std::move(pointLists_[order[k]]);
    for (std::size_t k = 0; k < n; ++k)
        pointLists_[k] = std::move(sorted[k]);
    // The flags were those of the old neighbours: every move is lifted until
    // a lift pass has tested it.
    std::fill(liftFlags.begin(), liftFlags.begin() + chainCount, 1);
    // The cursor's list may now sit at another index; selecting again brings pointer, count and
    // flag in line with currentChain.
    if (currentChain < chainCount)
        SelectChain(currentChain);
}

std::int32_t AccessMillPointList::MarkLiftMoves(AccessPPList& figure, std::int32_t a)
{
    return LiftPass(&figure, a, 0, chainCount, false, false);
}

std::int32_t AccessMillPointList::MarkLiftMovesInRange(AccessPPList* figure, std::int32_t a, std::int32_t first,
                                                       std::int32_t end, bool shortOnly)
{
    return LiftPass(figure, a, first, end, shortOnly, true);
}

std::int32_t AccessMillPointList::LiftPass(AccessPPList* figure, std::int32_t a, std::int32_t first, std::int32_t end,
                                           bool shortOnly, bool rounded)
{
    if (a < 0)
        return -1;
    first = std::max(first, 0);
    end = std::min(end, chainCount);
    AccessLineList moves;
    for (std::int32_t i = first; i < end; ++i) {
        // The last chain travels back to chain 0; with a single chain the move runs from its end
        // to its own start.
        const auto next = static_cast<std::size_t>(i + 1 == chainCount ? 0 : i + 1);
        FigureLine line = MoveLine(pointLists_[static_cast<std::size_t>(i)]->back(), pointLists_[next]->front(), i);
        const double exact = line.Length();
        // The two callers differ at the limit: with a = 1 a move of 10.6 units is truncated to 10
        // and stays down in MarkLiftMoves, but is rounded to 11 and lifted in
        // MarkLiftMovesInRange.
        const std::int32_t l = rounded ? RoundToInt(exact) : static_cast<std::int32_t>(exact);
        const bool lifted =
            shortOnly ? l > 10 : (l > longMove || static_cast<std::int64_t>(l) > 10 * static_cast<std::int64_t>(a));
        liftFlags[static_cast<std::size_t>(i)] = lifted ? 1 : 0;
        if (!lifted)
            moves.AddLineTagged(line);
    }
    if (shortOnly || !figure)
        return 0;
    const std::int32_t sum = MoveCrossings(*figure, moves);
    if (sum > 0)
        for (const FigureLine& line : MoveLines(moves))
            if (line.mark >= 0)
                liftFlags[static_cast<std::size_t>(line.sourcePoint)] = 1;
    return sum;
}

std::int32_t AccessMillPointList::MarkLiftMovesReverse(AccessPPList& figure, std::int32_t a)
{
    // Apart from this sign test a has no effect here; only longMove limits the length.
    if (a < 0)
        return -1;
    AccessLineList moves;
    for (std::int32_t i = chainCount - 1; i >= 0; --i) {
        const auto previous = static_cast<std::size_t>(i == 0 ? chainCount - 1 : i - 1);
        FigureLine line = MoveLine(pointLists_[static_cast<std::size_t>(i)]->back(), pointLists_[previous]->front(), i);
        const bool tooLong = static_cast<std::int32_t>(line.Length()) > longMove;
        if (tooLong)
            line.mark = 6666;
        liftFlags[static_cast<std::size_t>(i)] = tooLong ? 1 : 0;
        moves.AddLineTagged(line);
    }
    const std::int32_t sum = MoveCrossings(figure, moves);
    // Without a crossing the flags stand as set above: long moves lifted.
    if (sum > 0)
        for (const FigureLine& line : MoveLines(moves))
            liftFlags[static_cast<std::size_t>(line.sourcePoint)] = line.mark >= 0 ? 1 : 0;
    // Runs after the crossing test, so chains of type 20 still count as obstacles in this pass and
    // are skipped as dropped by later ones.
    for (std::int32_t c = 0; c < figure.chainCount; ++c)
        if (figure.chainType[static_cast<std::size_t>(c)] == 20)
            figure.chainType[static_cast<std::size_t>(c)] = ChainType::dropped;
    return sum;
}

} // namespace Halvorn::Mirel
