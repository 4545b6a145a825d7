/*
 * Keeps the chains of a figure in parallel arrays indexed by chain, with each chain's points and
 * sweep events in separately allocated lists. AddPoint, AddPointMerged and AddPointsFromText fill
 * slot chainCount through AppendWithEvents, which keeps points, events and box in step; CloseChain
 * completes the events and opens the next slot. Reading mostly goes through a cursor, raw pointers
 * plus a cached count set by SelectChain, so code that frees a list must also move the cursor off
 * it. InsertPoint, SetPoint and ErasePoints change points alone and leave events and boxes as they
 * were.
 */
#include "Figures/AccessPPList.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "Figures/ChainNeighbours.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// Length of the per-chain arrays after Reset. It does not limit the number of chains, because
// GrowArrays lengthens the arrays whenever a chain is closed.
constexpr std::size_t defaultChainSlots = 50;

// var1 of a repeated point merged into the stored one: negative markers win
// over non-negative values, among negative ones the one nearer zero, among
// non-negative ones the larger.
std::int32_t MergeVar1(std::int32_t stored, std::int32_t incoming)
{
    // A stored 5 or -7 gives way to an incoming -3, while a stored -1 stays because it is nearer
    // zero.
    if (incoming < 0)
        return (stored >= 0 || stored < incoming) ? incoming : stored;
    // A stored negative marker survives any non-negative value: -3 and 7 give -3, whereas 2 and 6
    // give 6.
    return (stored >= 0 && stored < incoming) ? incoming : stored;
}

// A field of AddPointsFromText: leading blanks, an optional sign and the
// digits after it; no digits give 0.
std::int32_t ParseField(std::string_view field)
{
    // Parsing stops at the first character that does not fit, so " -12x" gives -12 and "x5" gives
    // 0.
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        negative = field[i++] == '-';
    std::int64_t value = 0;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9')
        value = value * 10 + (field[i++] - '0');
    // The narrowing loses nothing as long as the caller caps the field at nine characters: the
    // largest magnitude is then 999999999, which fits 32 bits.
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Replaces the whole contents, so an array that had grown past n entries shrinks back to n and no
// old value survives.
template <class T>
void Fit(std::vector<T>& v, std::size_t n, const T& value)
{
    v.assign(n, value);
}
} // namespace

// Reset must run here because BuildPoints and BuildEvents dereference slot chainCount without a
// check; it creates the two lists of slot 0.
AccessPPList::AccessPPList()
{
    lastAddedPoint = UnsetFigurePoint;
    Reset();
    keepUncontained = 0;
}

// Members start from their default initializers, with null cursor pointers and empty arrays, and
// the assignment then fills them. Reset is not run, so nothing is allocated only to be replaced.
AccessPPList::AccessPPList(AccessPPList&& other) noexcept
{
    *this = std::move(other);
}

AccessPPList& AccessPPList::operator=(AccessPPList&& other) noexcept
{
    // Without this test a self-assignment would run into the clearing of the source below and lose
    // the figure.
    if (this == &other)
        return *this;
    name = std::move(other.name);
    userIndex = other.userIndex;
    userFlag = other.userFlag;
    offsetDistance = other.offsetDistance;
    levelDistance = other.levelDistance;
    firstLevelDistance = other.firstLevelDistance;
    listFlags = other.listFlags;
    countBeforeLastAdd = other.countBeforeLastAdd;
    currentChain = other.currentChain;
    chainCount = other.chainCount;
    currentPointCount = other.currentPointCount;
    currentEventCount = other.currentEventCount;
    buildPointCount = other.buildPointCount;
    countType0 = other.countType0;
    countType1 = other.countType1;
    countedPoints = other.countedPoints;
    userCount = other.userCount;
    keepUncontained = other.keepUncontained;
    chainState = std::move(other.chainState);
    sourceChain = std::move(other.sourceChain);
    sourceParent = std::move(other.sourceParent);
    linkedChain = std::move(other.linkedChain);
    level = std::move(other.level);
    parentChain = std::move(other.parentChain);
    pointCount = std::move(other.pointCount);
    chainType = std::move(other.chainType);
    curveRecords = std::move(other.curveRecords);
    chainBounds = std::move(other.chainBounds);
    chainArea = std::move(other.chainArea);
    shapeKind = std::move(other.shapeKind);
    nextLevelChain = std::move(other.nextLevelChain);
    pairedChain = std::move(other.pairedChain);
    inputState = other.inputState;
    lastAddedPoint = other.lastAddedPoint;
    mergePrevious_ = other.mergePrevious_;
    eventLists_ = std::move(other.eventLists_);
    pointLists_ = std::move(other.pointLists_);
    // Moving the outer vectors hands over the list allocations without relocating the lists
    // themselves, so the cursor addresses remain valid in the new owner. The source must give them
    // up, since it no longer owns what they point to.
    currentPoints_ = std::exchange(other.currentPoints_, nullptr);
    currentEvents_ = std::exchange(other.currentEvents_, nullptr);
    // Moved-from vectors are empty in every library we build with; make it so.
    for (auto* v : {&other.chainState, &other.sourceChain, &other.sourceParent, &other.linkedChain, &other.level,
                    &other.parentChain, &other.pointCount, &other.chainType, &other.shapeKind, &other.nextLevelChain,
                    &other.pairedChain})
        v->clear();
    other.curveRecords.clear();
    other.chainBounds.clear();
    other.chainArea.clear();
    other.eventLists_.clear();
    other.pointLists_.clear();
    // With chainCount 0 and no slots, ChainAt answers null on the source through its size test,
    // but BuildPoints would index an empty vector, so no point may be added to it.
    other.chainCount = 0;
    other.currentChain = 0;
    other.currentPointCount = 0;
    other.currentEventCount = 0;
    other.buildPointCount = 0;
    return *this;
}

AccessPPList::~AccessPPList()
{
    eventLists_.clear();
    pointLists_.clear();
}

void AccessPPList::Reset()
{
    userFlag = false;
    // From here until the cursor is set again below, currentPoints_ and currentEvents_ may point
    // to freed lists, so nothing in between may read through them.
    eventLists_.clear();
    pointLists_.clear();
    const std::size_t n = defaultChainSlots;
    Fit(chainState, n, 0);
    Fit(sourceChain, n, -1);
    Fit(sourceParent, n, -1);
    Fit(linkedChain, n, -1);
    Fit(level, n, 0);
    Fit(parentChain, n, -1);
    Fit(pointCount, n, 0);
    Fit(chainType, n, ChainType::unset);
    Fit(chainBounds, n, ChainBounds{});
    Fit(chainArea, n, 0.0f);
    Fit(shapeKind, n, ChainType::unset);
    Fit(nextLevelChain, n, -1);
    Fit(pairedChain, n, -1);
    // The new slots hold null pointers. Only slot 0 receives lists now; CloseChain allocates those
    // of each later slot when it opens it.
    eventLists_.resize(n);
    pointLists_.resize(n);
    pointLists_[0] = std::make_unique<PointList>();
    eventLists_[0] = std::make_unique<EventList>();
    currentPoints_ = pointLists_[0].get();
    currentEvents_ = eventLists_[0].get();
    // The cursor pointers refer to slot 0, yet SelectChain(0) is refused until a chain has been
    // closed, because it accepts only indices below chainCount.
    currentChain = chainCount = currentPointCount = currentEventCount = buildPointCount = userCount = 0;
    userIndex = -1;
    lastAddedPoint = UnsetFigurePoint;
}

// Requires that slot chainCount exists and holds a list. Reset and CloseChain allocate it, and
// DropLastChain keeps it by emptying the list of the reopened chain instead of freeing it.
AccessPPList::PointList& AccessPPList::BuildPoints()
{
    return *pointLists_[static_cast<std::size_t>(chainCount)];
}

AccessPPList::EventList& AccessPPList::BuildEvents()
{
    return *eventLists_[static_cast<std::size_t>(chainCount)];
}

// Accepts the chain under construction both as -1 and as chainCount. Callers that want closed
// chains only must therefore test 0 <= c < chainCount themselves before calling, as GetChainPoint
// and GetChainLine do.
AccessPPList::PointList* AccessPPList::ChainAt(std::int32_t chain)
{
    if (chain == -1)
        chain = chainCount;
    if (chain < 0 || chain > chainCount || static_cast<std::size_t>(chain) >= pointLists_.size())
        return nullptr;
    return pointLists_[static_cast<std::size_t>(chain)].get();
}

const AccessPPList::PointList* AccessPPList::ChainAt(std::int32_t chain) const
{
    // Casting const away is harmless here because the other overload only looks the list up and
    // changes no member.
    return const_cast<AccessPPList*>(this)->ChainAt(chain);
}

// Takes the smaller of the cached count and the real size because the two can differ: CloseChain
// points the cursor at a new empty list but leaves currentPointCount alone. A null list gives 0,
// so callers that test the index against this count need no null test of their own.
std::int32_t AccessPPList::CursorCount() const
{
    if (!currentPoints_)
        return 0;
    return std::min(currentPointCount, static_cast<std::int32_t>(currentPoints_->size()));
}

// Keeps the stored count and the cursor's cached count equal when the edited chain is the current
// one. The chain must be a real index; callers turn -1 into chainCount first.
void AccessPPList::SetCountOf(std::int32_t chain, std::int32_t count)
{
    pointCount[static_cast<std::size_t>(chain)] = count;
    if (chain == currentChain)
        currentPointCount = count;
}

void AccessPPList::GrowArrays()
{
    // Two groups of arrays grow separately, each measured by one representative, so members of a
    // group must always have equal lengths. This group reaches at least chainCount + 2 entries,
    // enough for the slot CloseChain opens.
    const auto first = static_cast<std::size_t>(chainCount) + 1;
    while (chainBounds.size() <= first) {
        chainBounds.emplace_back();
        chainArea.push_back(0.0f);
        nextLevelChain.push_back(-1);
        pairedChain.push_back(-1);
        chainState.push_back(0);
    }
    // This group keeps a reserve of spare slots: with chainCount 0 and the 50 entries of Reset,
    // one is added to make 51. DropLastChain shortens exactly these arrays by one entry each.
    const auto second = static_cast<std::size_t>(chainCount) + 50;
    while (chainType.size() <= second) {
        linkedChain.push_back(-1);
        level.push_back(0);
        parentChain.push_back(-1);
        pointCount.push_back(0);
        chainType.push_back(ChainType::unset);
        shapeKind.push_back(ChainType::unset);
        sourceChain.push_back(-1);
        sourceParent.push_back(-1);
        pointLists_.emplace_back();
        eventLists_.emplace_back();
    }
}

void AccessPPList::AppendWithEvents(const FigurePoint& p)
{
    PointList& points = BuildPoints();
    EventList& events = BuildEvents();
    const auto k = static_cast<std::int32_t>(points.size());
    events.push_back(PointSweepEvent(p.x, p.y, k, chainCount));
    if (k > 0)
        events.push_back(PointSweepEvent(p.x, p.y, k - 1, chainCount));
    points.push_back(p);
    chainBounds[static_cast<std::size_t>(chainCount)].Add(p);
    buildPointCount = k + 1;
}

std::int32_t AccessPPList::AddPoint(FigurePoint p)
{
    p.var3 = chainCount;
    lastAddedPoint = p;
    AppendWithEvents(p);
    // Only typ decides this. The chain is closed with its last point kept even if it coincides
    // with the first, and the count returned is then 0 because CloseChain has already opened an
    // empty chain.
    if (p.typ == PointKind::chainEnd) {
        CloseChain(true);
        return buildPointCount;
    }
    return buildPointCount;
}

std::int32_t AccessPPList::AddPointMerged(FigurePoint p)
{
    FigurePoint& previous = mergePrevious_;
    PointList& points = BuildPoints();
    const auto k = static_cast<std::int32_t>(points.size());
    buildPointCount = k;
    countBeforeLastAdd = k;
    // Forgets the point of an earlier chain, so that a new chain starting where the last one ended
    // still stores its first point.
    if (k == 0)
        previous = UnsetFigurePoint;
    p.var3 = chainCount;
    // The comparison is with the point last given, not the one last stored, so slow steps
    // collapse: x 100, 101, 102 with equal y, aux1 and var1 store only 100. The 64-bit difference
    // avoids overflow for coordinates far apart.
    const bool repeat = k >= 1 && std::abs(static_cast<std::int64_t>(p.x) - previous.x) <= 1 &&
                        std::abs(static_cast<std::int64_t>(p.y) - previous.y) <= 1 && p.aux1 == previous.aux1;
    if (!repeat) {
        // Unlike AddPoint, this path does not look at typ, so a chain end marker closes nothing
        // here and the caller has to call CloseChain.
        AppendWithEvents(p);
        lastAddedPoint = p;
    } else if (p.var1 != previous.var1) {
        FigurePoint merged = previous;
        merged.var1 = MergeVar1(previous.var1, p.var1);
        points.back() = merged;
    }
    // Updated for repeats too, which is what lets a run of small steps be recognised as one point.
    previous = p;
    return static_cast<std::int32_t>(BuildPoints().size());
}

std::int32_t AccessPPList::CloseChain(bool keepDuplicateEnd)
{
    if (chainCount < 0)
        chainCount = 0;
    // Has to come before chainCount is raised, because the lists and the box of the following slot
    // are written below.
    GrowArrays();
    PointList& points = BuildPoints();
    EventList& events = BuildEvents();
    auto k = static_cast<std::int32_t>(points.size());
    buildPointCount = k;
    // An empty chain stays under construction and no index is used up.
    if (k == 0)
        return -1;
    if (k >= 2 && !keepDuplicateEnd && PointDistance(points.front(), points.back()) == 0) {
        EngineLog("@@@ Start Und Endpunkt extrem dicht zusammen!!", 2);
        points.pop_back();
        // Every point after the first brought two events, so both go with the dropped point;
        // otherwise the sweep would still see lines that end there.
        events.resize(events.size() >= 2 ? events.size() - 2 : 0);
        --k;
        buildPointCount = k;
        lastAddedPoint = points.back();
    }
    points.back().typ = PointKind::chainEnd;
    pointCount[static_cast<std::size_t>(chainCount)] = k;
    if (!events.empty()) {
        // Point 0 also ends the closing line, which is known only now. Copying its first event
        // with line k - 1 brings the total to two per point: 3 points make 5 events while building
        // and 6 after closing.
        SweepEvent closing = events.front();
        closing.line = k - 1;
        events.push_back(closing);
    }
    ++chainCount;
    const auto slot = static_cast<std::size_t>(chainCount);
    pointLists_[slot] = std::make_unique<PointList>();
    eventLists_[slot] = std::make_unique<EventList>();
    // The cursor moves to the new, empty chain while currentChain and currentPointCount keep their
    // old values. Callers must use SelectChain before reading the chain just closed.
    currentPoints_ = pointLists_[slot].get();
    currentEvents_ = eventLists_[slot].get();
    buildPointCount = 0;
    // The slot may have been used before: DropLastChain leaves the box of the discarded chain
    // under construction untouched, and its old count must not carry over.
    chainBounds[slot].count = 0;
    return chainCount;
}

std::int32_t AccessPPList::DropLastChain()
{
    if (chainCount <= 0)
        return -1;
    const std::int32_t remembered = currentChain;
    const std::int32_t last = chainCount - 1;
    // After CloseChain the cursor points at the list of slot chainCount, which is freed below.
    // Selecting the last closed chain first moves it to a list that survives.
    SelectChain(last);
    const auto slot = static_cast<std::size_t>(last);
    // The lists are emptied but not freed, since this slot becomes the chain under construction
    // and BuildPoints needs them.
    ClearChainLists(last);
    chainBounds[slot].count = 0;
    pointCount[slot] = 0;
    pointLists_[static_cast<std::size_t>(chainCount)].reset();
    eventLists_[static_cast<std::size_t>(chainCount)].reset();
    // The entries taken off are spare ones at the end, not those of the dropped chain, whose slot
    // keeps its type, level and links until they are overwritten. The arrays measured by
    // chainBounds keep their length; GrowArrays checks them separately.
    for (auto* v :
         {&chainType, &linkedChain, &level, &parentChain, &pointCount, &shapeKind, &sourceChain, &sourceParent})
        v->pop_back();
    pointLists_.pop_back();
    eventLists_.pop_back();
    --chainCount;
    buildPointCount = 0;
    // If the dropped chain itself was current, it cannot be selected again, and the cursor stays
    // on its emptied list.
    if (remembered < chainCount)
        SelectChain(remembered);
    return chainCount;
}

std::int32_t AccessPPList::InsertPoint(std::int32_t i, const FigurePoint& p, std::int32_t chain)
{
    PointList* points = ChainAt(chain);
    if (!points)
        return -2;
    if (i < 0 || i > static_cast<std::int32_t>(points->size()))
        return -1;
    points->insert(points->begin() + i, p);
    const auto n = static_cast<std::int32_t>(points->size());
    // Updates pointCount but not the field buildPointCount, which the next append, close or
    // GetBuildPoint refreshes from the list.
    SetCountOf(chain == -1 ? chainCount : chain, n);
    return n;
}

std::int32_t AccessPPList::SetPoint(const FigurePoint& p, std::int32_t i, std::int32_t chain)
{
    PointList* points = ChainAt(chain);
    if (!points)
        return -2;
    if (i < 0 || i >= static_cast<std::int32_t>(points->size()))
        return -1;
    (*points)[static_cast<std::size_t>(i)] = p;
    return 1;
}

std::int32_t AccessPPList::ErasePoints(std::int32_t first, std::int32_t end, std::int32_t chain)
{
    PointList* points = ChainAt(chain);
    if (!points)
        return -2;
    const auto n = static_cast<std::int32_t>(points->size());
    // An explicit end must lie below the count, so erasing through the last point needs end -1.
    // With 5 points, (2, 4) removes points 2 and 3, (2, -1) removes 2 to 4, and (2, 5) is refused
    // with -1.
    if (std::max(first, end) >= n || first < -1 || end < -1)
        return -1;
    const std::int32_t s = first == -1 ? 0 : first;
    if (end != -1) {
        if (s < end)
            points->erase(points->begin() + s, points->begin() + end);
    } else {
        points->erase(points->begin() + s, points->end());
    }
    const auto count = static_cast<std::int32_t>(points->size());
    SetCountOf(chain == -1 ? chainCount : chain, count);
    if (!points->empty()) {
        // The ends are marked even when the range was empty and nothing was erased. Where a single
        // point remains, the second assignment wins and it becomes a chain end.
        points->front().typ = PointKind::chainStart;
        points->back().typ = PointKind::chainEnd;
    }
    return count;
}

void AccessPPList::SetPointVar1(std::int32_t i, std::int32_t value, std::int32_t chain)
{
    PointList* points = ChainAt(chain);
    if (points && i >= 0 && i < static_cast<std::int32_t>(points->size()))
        (*points)[static_cast<std::size_t>(i)].var1 = value;
}

// Works on the chain at the cursor, unlike SetPointVar1, which takes a chain index and defaults to
// the chain under construction.
void AccessPPList::SetPointVar2(std::int32_t i, std::int32_t value, std::int32_t aux)
{
    if (i < 0 || i >= CursorCount())
        return;
    FigurePoint& p = (*currentPoints_)[static_cast<std::size_t>(i)];
    p.var2 = value;
    if (aux >= 0)
        p.aux1 = aux;
}

void AccessPPList::SetAllVar1(std::int32_t value)
{
    for (std::int32_t c = 0; c < chainCount; ++c)
        if (PointList* points = ChainAt(c))
            for (FigurePoint& p : *points)
                p.var1 = value;
}

std::int32_t AccessPPList::AddPointsFromText(std::string_view text, double scale)
{
    // Blanks and the sign count towards this length. It also keeps the number ParseField builds
    // within 32 bits.
    constexpr std::size_t maxFieldLength = 9;
    FigurePoint w;
    w.var1 = 0;
    w.turn = 0;
    std::string field;
    std::int32_t fieldIndex = 0;
    std::int32_t added = 0;
    // Commas and semicolons both finish a field, and a semicolon also finishes the record. With
    // scale 2.5, "0,10,20;" adds a point at 25, 50; text after the last semicolon adds no point.
    for (const char c : text) {
        if (c == 'C') {
            // The type must be written before CloseChain moves chainCount on. If the chain has no
            // points yet it stays open for more, so a leading 'C' marks the chain that follows.
            chainType[static_cast<std::size_t>(chainCount)] = ChainType::open;
            if (!BuildPoints().empty())
                CloseChain(true);
        } else if (c == ',' || c == ';') {
            const std::int32_t value = ParseField(field);
            field.clear();
            switch (fieldIndex) {
            case 0:
                w.var1 = value;
                break;
            case 1:
                w.x = RoundToInt(value * scale);
                break;
            case 2:
                w.y = RoundToInt(value * scale);
                break;
            case 3:
                // Depends on field 0 having been read first. The kind is still the signed one at
                // this stage; it is exchanged for arcCentre only at the semicolon, after this
                // test. A fourth field of -1 gives turn 11, and 0 or 1 gives -11.
                if (w.var1 == PointKind::arcCentreSigned)
                    w.turn = value < 0 ? 11 : -11;
                break;
            default:
                break;
            }
            ++fieldIndex;
            if (c == ';') {
                // The size before appending is the index the point will have within its chain.
                w.var2 = static_cast<std::int32_t>(BuildPoints().size());
                if (w.var1 == PointKind::arcCentreSigned) {
                    w.var1 = PointKind::arcCentre;
                    w.dir = -1;
                    w.aux1 = 0;
                    w.aux2 = -99999;
                }
                AddPoint(w);
                ++added;
                fieldIndex = 0;
            }
        } else if (field.size() < maxFieldLength) {
            field += c;
        }
    }
    // Closes a final chain that no 'C' ended; its chainType entry is left as it was.
    if (!BuildPoints().empty())
        CloseChain(true);
    return added;
}

std::int32_t AccessPPList::SelectChain(std::int32_t i)
{
    // A bad index leaves the cursor untouched, whereas the failures below happen after it has
    // moved. With no point list, CursorCount then gives 0; with only the event list missing, the
    // points can still be read.
    if (i < 0 || i >= chainCount)
        return -1;
    currentChain = i;
    const auto slot = static_cast<std::size_t>(i);
    currentPoints_ = pointLists_[slot].get();
    currentEvents_ = eventLists_[slot].get();
    if (!currentPoints_) {
        EngineLog("## Empty vecPP!:" + name);
        return -1;
    }
    currentPointCount = static_cast<std::int32_t>(currentPoints_->size());
    if (!currentEvents_) {
        EngineLog("##Leerer vecLP! " + name);
        return -2;
    }
    currentEventCount = static_cast<std::int32_t>(currentEvents_->size());
    return i;
}

FigurePoint AccessPPList::GetPoint(std::int32_t i) const
{
    if (i < 0 || i >= CursorCount()) {
        EngineLog("######5 Zugriff falsch");
        return UnsetFigurePoint;
    }
    return (*currentPoints_)[static_cast<std::size_t>(i)];
}

FigurePoint AccessPPList::GetFirstPoint() const
{
    return GetPoint(0);
}

FigurePoint AccessPPList::GetChainPoint(std::int32_t i, std::int32_t c) const
{
    // The lower bound matters as well, since ChainAt would take -1 for the chain under
    // construction.
    const PointList* points = c >= 0 && c < chainCount ? ChainAt(c) : nullptr;
    if (!points) {
        EngineLog("######6 Zugriff falsch");
        return UnsetFigurePoint;
    }
    if (i < 0 || i >= static_cast<std::int32_t>(points->size())) {
        EngineLog("######7 Zugriff falsch");
        return UnsetFigurePoint;
    }
    return (*points)[static_cast<std::size_t>(i)];
}

// Not const because it refreshes buildPointCount from the list, which may have changed through
// InsertPoint or ErasePoints.
FigurePoint AccessPPList::GetBuildPoint(std::int32_t i)
{
    const PointList& points = BuildPoints();
    buildPointCount = static_cast<std::int32_t>(points.size());
    if (i < 0 || i >= buildPointCount)
        return UnsetFigurePoint;
    return points[static_cast<std::size_t>(i)];
}

// Measures the list itself and does not rely on the field buildPointCount, which edits of the
// chain do not update.
std::int32_t AccessPPList::BuildPointCount() const
{
    const PointList* points = ChainAt(chainCount);
    return points ? static_cast<std::int32_t>(points->size()) : 0;
}

FigurePoint AccessPPList::PreviousPoint(std::int32_t i) const
{
    const std::int32_t n = CursorCount();
    // The count test comes first because it also covers a null cursor, which must not be
    // dereferenced.
    return n > 0 ? WrappedNeighbour(*currentPoints_, n, i, -1, UnsetFigurePoint) : UnsetFigurePoint;
}

FigurePoint AccessPPList::NextPoint(std::int32_t i) const
{
    const std::int32_t n = CursorCount();
    return n > 0 ? WrappedNeighbour(*currentPoints_, n, i, 1, UnsetFigurePoint) : UnsetFigurePoint;
}

void AccessPPList::GetNeighbours(std::int32_t i, FigurePoint& point, FigurePoint& previous, FigurePoint& next) const
{
    const std::int32_t n = CursorCount();
    if (i < 0 || i >= n) {
        point = previous = next = UnsetFigurePoint;
        return;
    }
    point = (*currentPoints_)[static_cast<std::size_t>(i)];
    previous = PreviousPoint(i);
    next = NextPoint(i);
}

namespace {
// The line from point i to the next of the points (the last back to 0).
FigureLine LineOf(const std::vector<FigurePoint>& points, std::int32_t n, std::int32_t i)
{
    if (i < 0 || i >= n)
        return FigureLine(UnsetFigurePoint, UnsetFigurePoint);
    return FigureLine(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i + 1 == n ? 0 : i + 1)]);
}
} // namespace

FigureLine AccessPPList::GetLine(std::int32_t i) const
{
    if (!currentPoints_)
        return FigureLine(UnsetFigurePoint, UnsetFigurePoint);
    return LineOf(*currentPoints_, CursorCount(), i);
}

FigureLine AccessPPList::GetChainLine(std::int32_t i, std::int32_t c) const
{
    const PointList* points = c >= 0 && c < chainCount ? ChainAt(c) : nullptr;
    if (!points)
        return FigureLine(UnsetFigurePoint, UnsetFigurePoint);
    return LineOf(*points, static_cast<std::int32_t>(points->size()), i);
}

std::int32_t AccessPPList::GetPointVar1(std::int32_t i) const
{
    if (i < 0 || i >= CursorCount())
        return -987654;
    return (*currentPoints_)[static_cast<std::size_t>(i)].var1;
}

std::int32_t AccessPPList::WrapIndex(std::int32_t i) const
{
    const std::int32_t n = CursorCount();
    if (n <= 0)
        return -1;
    // The remainder takes the sign of i in C++, so negative indices need the correction: with n 4,
    // -1 gives -1 and then 3, while 9 gives 1.
    const std::int32_t r = i % n;
    return r < 0 ? r + n : r;
}

FigurePoint AccessPPList::GetPointWrapped(std::int32_t i) const
{
    // For an empty chain WrapIndex gives -1, which GetPoint rejects with its log text and
    // UnsetFigurePoint.
    return GetPoint(WrapIndex(i));
}

void AccessPPList::DumpChain(std::int32_t i)
{
    if (!CurrentEngineContext().logFileOpen)
        return;
    // The points are read through the cursor, so it has to be moved and put back; that is why this
    // method, unlike the other dumps, is not const.
    const std::int32_t remembered = currentChain;
    EngineLog("LogVectorPP");
    SelectChain(i);
    const std::int32_t n = CursorCount();
    for (std::int32_t k = 0; k < n; ++k)
        DumpPoint((*currentPoints_)[static_cast<std::size_t>(k)]);
    SelectChain(remembered);
}

void AccessPPList::DumpPoint(const FigurePoint& p) const
{
    EngineLog("x:" + std::to_string(p.x) + " y:" + std::to_string(p.y) + " m:" + std::to_string(p.var1) +
              " d:" + std::to_string(p.aux1));
}

void AccessPPList::DumpChainInfo() const
{
    if (!CurrentEngineContext().logSwitch)
        return;
    // The arrays may be shorter than the index, for example empty after a move, so each read below
    // is checked and falls back to a default.
    const auto slot = static_cast<std::size_t>(currentChain);
    const ChainBounds box = slot < chainBounds.size() ? chainBounds[slot] : ChainBounds{};
    EngineLog("§ZugDaten");
    EngineLog("§ZugI:" + std::to_string(currentChain));
    EngineLog("§ZType:" + std::to_string(slot < chainType.size() ? chainType[slot] : ChainType::unset));
    EngineLog("§A:" + FloatToStr(slot < chainArea.size() ? chainArea[slot] : 0.0f));
    EngineLog("§size:" + std::to_string(currentPointCount));
    EngineLog("§BoundingBox:");
    EngineLog("Xmin:" + std::to_string(box.xmin));
    EngineLog("Xmax:" + std::to_string(box.xmax));
    EngineLog("Ymin:" + std::to_string(box.ymin));
    EngineLog("Ymax:" + std::to_string(box.ymax));
}

const std::vector<FigurePoint>* AccessPPList::ChainPoints(std::int32_t chain) const
{
    // Each list has its own allocation, so the pointer stays valid while points are added or the
    // slot arrays grow, but Reset frees the list. Iterators into it do not survive an append that
    // reallocates.
    return ChainAt(chain);
}

const std::vector<SweepEvent>* AccessPPList::ChainEvents(std::int32_t chain) const
{
    if (chain == -1)
        chain = chainCount;
    if (chain < 0 || chain > chainCount || static_cast<std::size_t>(chain) >= eventLists_.size())
        return nullptr;
    // For the chain under construction the closing event is still absent, so its last line has
    // only one event until CloseChain has run.
    return eventLists_[static_cast<std::size_t>(chain)].get();
}

} // namespace Halvorn::Mirel
