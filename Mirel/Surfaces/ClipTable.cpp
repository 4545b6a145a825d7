#include "Surfaces/ClipTable.h"

#include "Support/Goof.h"
#include "Surfaces/ClipVertices.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>

namespace Halvorn {

namespace {

// Edges snap onto a scan node closer than this in x.
constexpr double snapDistance = 1e-6;
// Edges whose slope has at least this magnitude take their parameters along
// x, so that nearly horizontal edges still get parameters in [0, 1].
constexpr double flatSlope = 10.0;
// Edges closer than this at the comparison level coincide there (mm).
constexpr double coincidence = 1e-9;
// The grid of the levels of computed crossings (mm).
constexpr double crossingGrid = 1e-9;

// Asks for the cache line holding p ahead of its use; nothing where the
// compiler has no such hint.
void Prefetch(const void* p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// Asks for every cache line that holds a part of the object: points a line
// apart and the last byte, so that the count is known at compile time.
template <class T>
void PrefetchWhole(const T* object)
{
    constexpr std::size_t line = 64;
    const char* const bytes = reinterpret_cast<const char*>(object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += line)
        Prefetch(bytes + offset);
    Prefetch(bytes + sizeof(T) - 1);
}

bool InUnitRange(double t)
{
    return t >= 0.0 && t <= 1.0;
}

template <class E>
double ParameterByY(const E& edge, double y)
{
    return (y - edge.bottom.y) / (edge.top.y - edge.bottom.y);
}

template <class E>
double ParameterByX(const E& edge, double x)
{
    return (x - edge.bottom.x) / (edge.top.x - edge.bottom.x);
}

template <class E>
double FlatSafeParameter(const E& edge, double y, double x)
{
    return std::fabs(edge.slope) < flatSlope ? ParameterByY(edge, y) : ParameterByX(edge, x);
}

const char* SideName(int side)
{
    return side == 1 ? "left" : side == 2 ? "right" : "nC";
}

} // namespace

bool FillRuleOutside(int count, int rule)
{
    switch (rule) {
    case FillPositive:
    case FillNegative:
    case FillNonZero:
        return count == 0;
    case FillEvenOdd:
        return count % 2 == 0;
    default:
        throw Error("unknowm Filltype");
    }
}

bool FillRuleEnters(int count, int rule)
{
    switch (rule) {
    case FillPositive:
        return count == 1;
    case FillNegative:
        return count == -1;
    case FillEvenOdd:
        return count % 2 != 0;
    case FillNonZero:
        return count == 1 || count == -1;
    default:
        throw Error("unknowm Filltype");
    }
}

template <class X>
ClipTable<X>::~ClipTable()
{
    blocks_.Release();
}

template <class X>
void ClipTable<X>::AddPaths(const std::vector<X>& paths, bool closed, int operand)
{
    enteredLevels_.assign(enteredLevelSlots, std::numeric_limits<double>::quiet_NaN());
    newLevelCount_ = 0;
    try {
        for (std::size_t i = 0; i < paths.size(); ++i)
            AddPath(paths[i], closed, operand, i);
    } catch (...) {
        InsertNewLevels();
        throw;
    }
    InsertNewLevels();
}

template <class X>
void ClipTable<X>::InsertNewLevels()
{
    // The only equal levels of other bits are the two zeros: the one
    // entered first goes in first, so that it is the one kept, as when each
    // level went in at once.
    if (zeroEntered_)
        this->scanbeams.insert(firstZero_);
    // Highest first, as the scanbeams keep them, so that most go in at
    // their end.
    const auto end = newLevels_.begin() + static_cast<std::ptrdiff_t>(newLevelCount_);
    std::sort(newLevels_.begin(), end, std::greater<double>());
    for (auto y = newLevels_.begin(); y != end; ++y)
        this->scanbeams.insert(*y);
    newLevelCount_ = 0;
    zeroEntered_ = false;
    enteredLevels_.clear();
}

template <class X>
void ClipTable<X>::EnterLevel(double y)
{
    const auto bits = std::bit_cast<std::uint64_t>(y);
    double& slot = enteredLevels_[(bits * 0x9e3779b97f4a7c15ull) >> (64 - enteredLevelBits)];
    // A slot not yet filled holds not-a-number, which equals no level.
    if (slot == y)
        return;
    newLevels_[newLevelCount_++] = y;
    slot = y;
    if (y == 0.0 && !zeroEntered_) {
        firstZero_ = y;
        zeroEntered_ = true;
    }
}

template <class X>
void ClipTable<X>::EnterBound(ClipEdge<X>* edges, std::size_t start, std::size_t end, bool reversed)
{
    ClipEdge<X>* const lowest = edges + (reversed ? end - 1 : start);
    this->localMinima.emplace(lowest->bottom.y, blocks_.PointerTo(lowest));
    EnterLevel(lowest->bottom.y);
    if (!reversed) {
        for (std::size_t k = start; k < end; ++k)
            EnterLevel(edges[k].top.y);
    } else {
        for (std::size_t k = end; k-- > start;)
            EnterLevel(edges[k].top.y);
    }
}

template <class X>
void ClipTable<X>::AddPath(const X& path, bool closed, int operand, std::size_t index)
{
    const std::size_t count = VertexCount(path);
    if (count == 0)
        return;
    const Point<double, 0u>& firstVertex = VertexAt(path, 0);
    // Each vertex after the first starts at most one edge, and the closing
    // edge comes only where the last vertex is not the first: room for that
    // many edges one after the other.
    const std::size_t most = closed && !(VertexAt(path, count - 1) == firstVertex) ? count : count - 1;
    ClipEdge<X>* const edges = most ? blocks_.Room(most) : nullptr;
    // Each edge enters at most its top level and each bound its bottom one.
    if (newLevels_.size() < newLevelCount_ + 2 * most)
        newLevels_.resize(std::max(newLevelCount_ + 2 * most, 2 * newLevels_.size()));
    const ClipSource<X> source{&path, static_cast<std::int32_t>(operand), static_cast<std::uint32_t>(index)};
    const std::int16_t operandCode = static_cast<std::int16_t>(operand);
    // The edges are made whole as the walk over the distinct vertices meets
    // them; one that goes on in the direction of the one before continues
    // its bound at once, the others start a bound.
    std::size_t made = 0;
    // Room for every start and the end after the last bound, made before
    // any edge, so that each is written without a check of the room left.
    if (boundStarts_.size() < most + 1)
        boundStarts_.resize(most + 1);
    std::size_t* const boundStarts = boundStarts_.data();
    std::size_t bounds = 0;
    // Not-a-number would break the ordered sets of the sweep: a coordinate
    // minus itself is zero unless it is infinite or not a number, and the
    // sum of them all tells before the path gives any edge.
    double unfinite = (firstVertex.x - firstVertex.x) + (firstVertex.y - firstVertex.y);
    const Point<double, 0u>* last = &firstVertex;
    std::size_t lastPosition = 0;
    // A closed path's walk ends at its first vertex again, which gives the
    // closing edge from the last distinct vertex where that is another.
    const std::size_t stop = closed ? count + 1 : count;
    for (std::size_t j = 1; j < stop; ++j) {
        const std::size_t position = j < count ? j : 0;
        const Point<double, 0u>& vertex = j < count ? VertexAt(path, j) : firstVertex;
        unfinite += (vertex.x - vertex.x) + (vertex.y - vertex.y);
        if (vertex == *last)
            continue;
        const Point<double, 0u>* lower = last;
        const Point<double, 0u>* upper = &vertex;
        std::size_t lowerPosition = lastPosition, upperPosition = position;
        last = &vertex;
        lastPosition = position;
        bool reversed = false;
        if (lower->y > upper->y) {
            std::swap(lower, upper);
            std::swap(lowerPosition, upperPosition);
            reversed = true;
        }
        double slope = EdgeSlope(*lower, *upper);
        // A horizontal edge is stored from its right end to its left end.
        if (slope == HorizontalSlope && lower->x < upper->x) {
            std::swap(lower, upper);
            std::swap(lowerPosition, upperPosition);
            reversed = !reversed;
            slope = EdgeSlope(*lower, *upper);
        }
        ClipEdge<X>* const edge = edges + made;
        ClipEdge<X>* const before = made ? edge - 1 : nullptr;
        ::new (static_cast<void*>(edge))
            ClipEdge<X>(*lower, *upper, slope, ClipVertex<X>{source, static_cast<std::uint32_t>(lowerPosition)},
                        ClipVertex<X>{source, static_cast<std::uint32_t>(upperPosition)}, {operandCode, reversed, 0},
                        before, &blocks_);
        ++made;
        if (!before || before->reversed != reversed)
            boundStarts[bounds++] = made - 1;
        else if (!reversed)
            before->successor = blocks_.PointerTo(edge);
        else
            edge->successor = blocks_.PointerTo(before);
    }
    if (unfinite != 0.0) {
        std::destroy_n(edges, made);
        throw ValueError("ClipTable: vertex not finite");
    }
    if (made == 0)
        return;
    blocks_.Made(made);
    if (closed)
        edges[0].predecessor = edges + made - 1;
    boundStarts[bounds] = made;
    for (std::size_t b = 0; b < bounds; ++b)
        EnterBound(edges, boundStarts[b], boundStarts[b + 1], edges[boundStarts[b]].reversed);
}

template <class X>
typename ClipTable<X>::ScanNode& ClipTable<X>::NodeAt(double x)
{
    return scanNodes.lower_bound(x)->second;
}

template <class X>
typename ClipTable<X>::ScanNode& ClipTable<X>::TouchedNode(std::size_t i)
{
    if (scanNodes.Moves() == touchedMoves_)
        return std::next(scanNodes.begin(), static_cast<std::ptrdiff_t>(touchedPlaces_[i]))->second;
    return NodeAt(touched_[i]);
}

template <class X>
void ClipTable<X>::Queue(const EdgePtr& edge, double y)
{
    this->localMinima.emplace(y, edge);
    if (y > this->currentY)
        this->scanbeams.insert(y);
    for (const ClipEdge<X>* e = edge.get(); e; e = e->successor.get())
        if (e->top.y > this->currentY)
            this->scanbeams.insert(e->top.y);
}

template <class X>
typename ClipTable<X>::ScanNode& ClipTable<X>::AddToScanNode(ScanNodes& nodes, EdgePtr edge, double x, double key,
                                                             bool ending)
{
    const auto at = nodes.try_emplace(x).first;
    ScanNode& node = at->second;
    node.x = x;
    if (ending) {
        node.ending.emplace(key, std::move(edge));
    } else {
        node.upward.emplace(key, std::move(edge));
        nodes.Widen(at);
    }
    return node;
}

template <class X>
void ClipTable<X>::AddUpward(ScanNodes& nodes, EdgePtr edge, double x, double key, const EdgeReach& reach)
{
    const auto at = nodes.try_emplace(x).first;
    ScanNode& node = at->second;
    node.x = x;
    node.upward.emplace(key, std::move(edge), reach);
    nodes.Widen(at);
}

template <class X>
void ClipTable<X>::AddEndingEdge(ScanNodes& nodes, EdgePtr edge, double x, double key, double& lastX, double& lastKey)
{
    if (x > lastX || (x == lastX && lastKey <= key)) {
        lastX = x;
        lastKey = key;
    }
    AddToScanNode(nodes, std::move(edge), lastX, lastKey, true);
}

template <class X>
std::size_t ClipTable<X>::PlaceOf(double x)
{
    const auto at = scanNodes.lower_bound(x);
    return at != scanNodes.end() && at->first == x ? static_cast<std::size_t>(at - scanNodes.begin()) : noPlace;
}

template <class X>
void ClipTable<X>::WidenAt(std::size_t place)
{
    if (place != noPlace)
        scanNodes.Widen(std::next(scanNodes.begin(), static_cast<std::ptrdiff_t>(place)));
}

template <class X>
void ClipTable<X>::CutColumn(ScanNode& column)
{
    CutEdgesOf(column);
    // The upper pieces start at the node's x, which may lie a little outside
    // their edge's former reach.
    scanNodes.Widen(column.x);
}

template <class X>
void ClipTable<X>::CutColumnAt(ScanNode& column, std::size_t place)
{
    CutEdgesOf(column);
    WidenAt(place);
}

template <class X>
void ClipTable<X>::CutEdgesOf(ScanNode& column)
{
    const double y = this->currentY;
    KeyedEdges& upward = column.upward;
    for (std::size_t i = 0; i < upward.size(); ++i) {
        const EdgePtr& edge = std::next(upward.begin(), static_cast<std::ptrdiff_t>(i))->second;
        if (!(edge->bottom.y < y))
            continue;
        const double slope = edge->slope;
        EdgePtr lower = ClipEdge<X>::SplitOffLower(edge, {column.x, y});
        upward.Refresh(i);
        lower->successor.reset();
        column.ending.emplace(-slope, std::move(lower));
    }
}

template <class X>
void ClipTable<X>::MergeOverlap(const EdgePtr& a, const EdgePtr& b, ScanNode& column)
{
    CutColumn(column);
    auto appendContributions = [&] {
        const bool inPlace = !b->HoldsHeapMemory();
        b->contributions.insert(b->contributions.end(), a->contributions.begin(), a->contributions.end());
        if (inPlace && b->HoldsHeapMemory() && b->blocks)
            b->blocks->HeldHeapMemory(b.get());
    };
    if (b->top.y > a->top.y) {
        const Point<double, 0u> p(b->XAt(a->top.y), a->top.y);
        // The upper piece keeps B's successor.
        EdgePtr upper = ClipEdge<X>::SplitOffUpper(b, p);
        upper->bottomInfo = a->topInfo;
        b->topInfo = a->topInfo;
        b->successor = std::move(upper);
        appendContributions();
        if (a->successor)
            Queue(a->successor, a->successor->bottom.y);
    } else if (b->top.y < a->top.y) {
        appendContributions();
        a->bottom = b->top;
        a->bottomInfo = b->topInfo;
        a->UpdateSlope();
        a->side = 0;
        a->polygon = nullptr;
        if (!b->successor)
            b->successor = a;
        else
            Queue(a, b->top.y);
    } else {
        appendContributions();
        if (!b->successor)
            b->successor = a->successor;
        else if (a->successor)
            Queue(a->successor, a->successor->bottom.y);
    }
    // B may have lost its upper piece.
    column.upward.RefreshAll();
    scanNodes.Widen(column.x);
}

template <class X>
bool ClipTable<X>::CheckIntersection(const EdgePtr& aPtr, double xA, const EdgePtr& bPtr, double xB, bool& cont,
                                     ScanNode& column)
{
    const ClipEdge<X>& a = *aPtr;
    const ClipEdge<X>& b = *bPtr;
    if (a.MaxX() < b.MinX() || a.MinX() > b.MaxX()) {
        cont = a.top.y > b.top.y;
        return false;
    }
    return CheckIntersectionAt(aPtr, xA, bPtr, xB, cont, column, PlaceOf(column.x));
}

template <class X>
bool ClipTable<X>::CheckIntersectionAt(const EdgePtr& aPtr, double xA, const EdgePtr& bPtr, double xB, bool& cont,
                                       ScanNode& column, std::size_t columnPlace)
{
    ClipEdge<X>& a = *aPtr;
    ClipEdge<X>& b = *bPtr;
    const double y = this->currentY;
    // B, an edge of the node, may be cut below: the node's reaches are read
    // anew however the test ends, unless it gives up, which changes no edge.
    struct RefreshReaches {
        ClipTable& table;
        ScanNode& column;
        std::size_t place;
        bool due = true;
        ~RefreshReaches()
        {
            if (!due)
                return;
            column.upward.RefreshAll();
            table.WidenAt(place);
        }
    } refreshReaches{*this, column, columnPlace};
    auto giveUp = [&] {
        refreshReaches.due = false;
        cont = a.top.y > b.top.y;
        return false;
    };
    const bool adjacent = a.IsAdjacentTo(b);

    // The comparison level: the lower of the two tops.
    double o, xAO, xBO;
    if (a.top.y > b.top.y) {
        o = b.top.y;
        xBO = b.top.x;
        xAO = a.bottom.y == b.top.y ? a.bottom.x : a.XAt(o);
    } else {
        o = a.top.y;
        xAO = a.top.x;
        xBO = b.bottom.y == a.top.y ? b.bottom.x : b.top.y == a.top.y ? b.top.x : b.XAt(o);
    }

    double yI = y, tMeet = 0.0, tNow = 0.0;
    if (b.IsHorizontal() && !a.IsHorizontal()) {
        if (adjacent || !InUnitRange(ParameterByX(b, xA)))
            return giveUp();
        tMeet = tNow = ParameterByY(a, y);
        if (!InUnitRange(tNow))
            return giveUp();
    } else if (a.IsHorizontal() && !b.IsHorizontal()) {
        if (adjacent)
            return giveUp();
        tMeet = tNow = ParameterByX(a, xB);
        if (!InUnitRange(tNow) || !InUnitRange(ParameterByY(b, y)))
            return giveUp();
    } else if (a.IsHorizontal() && b.IsHorizontal()) {
        Interval common;
        try {
            Interval other(b.bottom.x, b.top.x);
            common = Interval::Trim(Interval(a.bottom.x, a.top.x), other);
        } catch (const Error&) {
            return giveUp();
        }
        if (common.Lower() == common.Upper() && adjacent)
            return giveUp();
        tNow = ParameterByX(a, common.Lower());
        if (!InUnitRange(tNow) || !InUnitRange(ParameterByX(b, common.Lower())))
            return giveUp();
        tMeet = ParameterByX(a, common.Upper());
    } else {
        // Edges that agree within a nanometre at the comparison level lie on
        // one another: a split point computed on one of them lies that close
        // to the other.
        if (xAO != xBO && std::fabs(xAO - xBO) < coincidence)
            xAO = xBO;
        const PointOfIntersection r = ClipEdge<X>::GetPointOfIntersection(xA, xB, xAO, xBO);
        int kind = r.kind;
        if (xB == xBO && xA == xAO && y == o) {
            if (adjacent)
                return giveUp();
            if (kind == 0)
                kind = 1;
        } else if (kind == 0 && y == o) {
            kind = 1;
        }
        if (kind == 2)
            return giveUp();
        if (kind == 1) {
            if (adjacent)
                return giveUp();
            yI = y < o ? std::fmin(y + (o - y) * r.fraction, o) : y;
            tMeet = tNow = std::fabs(a.slope) < flatSlope
                               ? (y - a.bottom.y + (o - y) * r.fraction) / (a.top.y - a.bottom.y)
                               : (xA - a.bottom.x + (xAO - xA) * r.fraction) / (a.top.x - a.bottom.x);
        } else {
            yI = y;
            tMeet = FlatSafeParameter(a, o, xAO);
            tNow = FlatSafeParameter(a, y, xA);
        }
    }

    if (yI == y && tMeet == tNow) {
        // They meet at the sweep line: the new edge starts on the active one.
        CutColumnAt(column, columnPlace);
        if (xA != xB) {
            EdgePtr stub = ClipEdge<X>::SplitOffLower(aPtr, {xB, y});
            if (b.bottom.y == y) {
                stub->topInfo = b.bottomInfo;
                a.bottomInfo = b.bottomInfo;
            }
            stub->successor.reset();
            Queue(stub, y);
        }
        cont = true;
        return false;
    }

    // A crossing next to a level the sweep stops at anyway is taken onto
    // it, any other onto a grid, so that the crossings of three or more
    // edges near one point, computed pair by pair, meet on one level.
    if (yI != y) {
        const auto level = this->scanbeams.lower_bound(yI - crossingGrid);
        double snapped = std::round(yI / crossingGrid) * crossingGrid;
        if (level != this->scanbeams.end() && *level <= yI + crossingGrid)
            snapped = *level;
        if (snapped > y && snapped <= o)
            yI = snapped;
    }
    double xI;
    if (std::fabs(b.slope) > std::fabs(a.slope))
        xI = std::clamp(a.XAt(yI), b.MinX(), b.MaxX());
    else
        xI = std::clamp(b.XAt(yI), a.MinX(), a.MaxX());
    if (tMeet != tNow) {
        MergeOverlap(aPtr, bPtr, column);
        cont = false;
        return true;
    }
    const Point<double, 0u> meeting(xI, yI);
    const bool onAStart = meeting == a.bottom, onAEnd = meeting == a.top;
    const bool onBStart = meeting == b.bottom, onBEnd = meeting == b.top;
    if ((onAEnd && onBEnd) || (onAStart && (onBStart || onBEnd)) || (onAEnd && onBStart))
        return giveUp();
    if (yI != y)
        this->scanbeams.insert(yI);
    // Splits the edge at the meeting point; with a vertex, both pieces take
    // it at the meeting point.
    // The upper piece keeps the edge's successor.
    auto split = [&](const EdgePtr& edge, const std::optional<ClipVertex<X>>* vertex) {
        EdgePtr upper = ClipEdge<X>::SplitOffUpper(edge, meeting);
        if (vertex) {
            edge->topInfo = *vertex;
            upper->bottomInfo = *vertex;
        }
        edge->successor = std::move(upper);
    };
    if (onAStart || onBStart) {
        split(onAStart ? bPtr : aPtr, nullptr);
    } else if (onAEnd) {
        split(bPtr, &a.topInfo);
    } else if (onBEnd) {
        split(aPtr, &b.topInfo);
    } else {
        split(bPtr, nullptr);
        split(aPtr, nullptr);
    }
    cont = false;
    return false;
}

template <class X>
std::size_t ClipTable<X>::MoveColumnsInPlace(double& lastX, double& lastKey)
{
    const double y = this->currentY;
    constexpr double stop = std::numeric_limits<double>::infinity();
    // (The rebuild takes any x for the first edge; an edge at minus infinity
    // is left to it.)
    double last = -std::numeric_limits<double>::infinity();
    lastKey = HorizontalSlope;
    continuing_.clear();
    const auto place = [&](ScanNode& node, std::size_t at) {
        const std::size_t count = node.upward.size();
        if (count == 0)
            return std::numeric_limits<double>::quiet_NaN();
        if (count != 1)
            return stop;
        const EdgeReach& reach = node.upward.Reach(0);
        if (!(reach.topY >= y))
            return stop;
        const double e = reach.XAt(y);
        if (!(e > last))
            return stop;
        last = e;
        if (!node.ending.empty())
            node.ending.clear();
        node.x = e;
        if (reach.topY == y) {
            ClipEdge<X>* const ending = node.upward.begin()->second.get();
            lastKey = -reach.slope;
            node.upward.MoveSoleEntryTo(node.ending, lastKey);
            if (ending->successor)
                continuing_.push_back({ending, at});
        } else {
            // The edge keeps its reach, and the node's span is that reach.
            node.upward.SetKey(0, reach.slope);
        }
        return e;
    };
    const std::size_t moved = scanNodes.RepositionUntil(place);
    lastX = moved == 0 ? HorizontalSlope : last;
    continuingListed_ = moved == scanNodes.size();
    return moved;
}

template <class X>
void ClipTable<X>::TakeOver(ScanNodes& rebuilt, ScanNode& node, double x)
{
    // The edges that ended at the node last level are let go.
    if (!node.ending.empty())
        node.ending.clear();
    ScanNode& taken = rebuilt.AppendTaken(x, node)->second;
    taken.x = x;
    const EdgeReach& reach = taken.upward.Reach(0);
    if (reach.topY == this->currentY) {
        // The step reads the successor of every edge that ends here right
        // after the rebuild; the edge has not been read since it entered.
        Prefetch(&taken.upward.begin()->second->successor);
        taken.upward.MoveSoleEntryTo(taken.ending, -reach.slope);
    } else {
        // The edge keeps its reach, and the node's span is that reach.
        taken.upward.SetKey(0, reach.slope);
    }
}

template <class X>
bool ClipTable<X>::ResortColumns()
{
    continuingListed_ = false;
    if (scanNodes.empty())
        return true;
    double lastX = HorizontalSlope, lastKey = HorizontalSlope;
    const std::size_t moved = MoveColumnsInPlace(lastX, lastKey);
    if (continuingListed_)
        return true;
    const double y = this->currentY;
    ScanNodes& rebuilt = rebuilt_;
    rebuilt.clear();
    // The nodes moved already go over whole; the rebuild goes on from there.
    for (auto at = scanNodes.begin(); at != scanNodes.begin() + static_cast<std::ptrdiff_t>(moved); ++at)
        rebuilt.AppendTaken(at->first, at->second);
    bool result = true;
    for (auto at = scanNodes.begin() + static_cast<std::ptrdiff_t>(moved); at != scanNodes.end(); ++at) {
        ScanNode& node = at->second;
        // Mostly a node holds one upward edge that reaches the level right
        // of the nodes made so far: the node goes over whole, as the edge
        // would enter a new node below.
        if (node.upward.size() == 1) {
            const EdgeReach& reach = node.upward.Reach(0);
            const double e = reach.XAt(y);
            if (reach.topY >= y && e > lastX) {
                if (reach.topY == y)
                    lastKey = -reach.slope;
                lastX = e;
                TakeOver(rebuilt, node, e);
                continue;
            }
        }
        // The edges' kept reaches tell where they go without reading them
        // (an edge is unchanged until it is cut here).
        for (std::size_t place = 0; place < node.upward.size(); ++place) {
            EdgePtr& edge = std::next(node.upward.begin(), static_cast<std::ptrdiff_t>(place))->second;
            const EdgeReach& reach = node.upward.Reach(place);
            const double e = reach.XAt(y);
            double k = reach.topY > y ? reach.slope : -reach.slope;
            const bool endsHere = reach.topY == y;
            const bool continues = reach.topY > y;
            bool outOfOrder = false;
            if (e == lastX && !endsHere && !rebuilt.empty()) {
                ScanNode& last = std::prev(rebuilt.end())->second;
                if (!last.upward.empty())
                    k = std::fmax(k, std::prev(last.upward.end())->first);
                if (continues) {
                    AddUpward(rebuilt, std::move(edge), e, k, reach);
                    lastX = e;
                }
                continue;
            }
            if ((e < lastX || (e == lastX && endsHere)) && !rebuilt.empty()) {
                ScanNode& last = std::prev(rebuilt.end())->second;
                // Only the cuts: CutColumn would widen a run of the old
                // nodes, which are dropped after the rebuild.
                CutEdgesOf(last);
                lastKey = last.ending.empty() ? k : std::prev(last.ending.end())->first;
                result = false;
                outOfOrder = true;
            }
            if (endsHere) {
                // The step reads the successor of every edge that ends here
                // right after this rebuild; the edge itself has not been read
                // since it entered and is cold.
                Prefetch(&edge->successor);
                AddEndingEdge(rebuilt, std::move(edge), e, k, lastX, lastKey);
            } else if (continues) {
                if (!outOfOrder) {
                    AddUpward(rebuilt, std::move(edge), e, k, reach);
                    lastX = e;
                } else {
                    lastX = std::fmax(lastX, e);
                    // Both pieces keep the edge's successor.
                    auto [lower, upper] = ClipEdge<X>::SplitInTwo(edge, {lastX, y});
                    if (!upper->IsHorizontal()) {
                        AddToScanNode(rebuilt, std::move(upper), lastX, k, false);
                    } else {
                        upper->bottom.y = edge->top.y;
                        Queue(upper, y);
                        lower->top.y = edge->top.y;
                    }
                    lower->successor.reset();
                    AddEndingEdge(rebuilt, std::move(lower), lastX, -k, lastX, lastKey);
                    result = false;
                }
            }
        }
    }
    scanNodes.swap(rebuilt);
    rebuilt.clear();
    return result;
}

template <class X>
bool ClipTable<X>::PrepareHorizontal(EdgePtr& edge)
{
    const double y = this->currentY;
    EdgePtr lower = edge, upper;
    // Only an edge that rises, however little, has a vertical rest.
    const bool split = edge->bottom.y < edge->top.y;
    if (split) {
        // Both pieces keep the edge's successor; the lower one leads to the
        // upper one.
        std::tie(lower, upper) = ClipEdge<X>::SplitInTwo(edge, {edge->top.x, y});
        lower->successor = upper;
        this->scanbeams.insert(upper->top.y);
    }
    const double from = lower->MinX(), to = lower->MaxX();
    for (auto it = scanNodes.lower_bound(from); it != scanNodes.end() && it->first <= to; ++it)
        CutColumn(it->second);
    if (split)
        edge = upper;
    return split;
}

template <class X>
bool ClipTable<X>::InsertBound(EdgePtr edge)
{
    bool report = false;
    while (edge) {
        if (!edge->IsHorizontal())
            return EnterActive(std::move(edge)) || report;
        report = true;
        if (!PrepareHorizontal(edge))
            edge = edge->successor;
    }
    return report;
}

template <class X>
[[gnu::always_inline]] inline bool ClipTable<X>::EnterActive(EdgePtr edge)
{
    if (ScanNode* node = InsertActive(std::move(edge))) {
        touched_.push_back(node->x);
        touchedPlaces_.push_back(activePlace_);
        return false;
    }
    return true;
}

template <class X>
typename ClipTable<X>::ScanNodes::iterator ClipTable<X>::StartNode(double x)
{
    // The xs of the nodes are distinct: the node at exactly x is the first
    // whose x is not below it.
    if (startMoves_ == scanNodes.Moves() && startPlace_ < scanNodes.size()) {
        const auto at = std::next(scanNodes.begin(), static_cast<std::ptrdiff_t>(startPlace_));
        if (at->first == x)
            return at;
    }
    return scanNodes.lower_bound(x);
}

template <class X>
typename ClipTable<X>::ScanNode* ClipTable<X>::InsertActive(EdgePtr edge)
{
    // The edge's successor enters when the edge ends, a level or a few
    // later; it was made long ago and is cold. Its lines are asked for now,
    // so that they have arrived by then instead of stalling its entry.
    if (const ClipEdge<X>* next = edge->successor.get())
        PrefetchWhole(next);
    auto start = StartNode(edge->bottom.x);
    // Mostly a bound goes on from the node its last edge ended at, which
    // holds no upward edge yet: the edge starts exactly there, no other
    // node is nearer, and the node holds no edge to test.
    const bool ontoEmptyNode =
        start != scanNodes.end() && start->first == edge->bottom.x && start->second.upward.empty();
    bool snapped = ontoEmptyNode;
    if (!ontoEmptyNode) {
        snapped = start != scanNodes.end() && std::fabs(edge->bottom.x - start->first) < snapDistance;
        // A node just left of the start is as close as one just right of it.
        if (start != scanNodes.begin()) {
            const auto left = std::prev(start);
            const double gap = edge->bottom.x - left->first;
            if (gap < snapDistance && (!snapped || gap < start->first - edge->bottom.x)) {
                start = left;
                snapped = true;
            }
        }
    }
    bool cont = true;
    // The new edge's x range and top, kept in registers over the tests and
    // read anew after CheckIntersection, which may cut the edge.
    double aMin = 0.0, aMax = 0.0, aTop = 0.0;
    auto readEdge = [&] {
        aMin = edge->MinX();
        aMax = edge->MaxX();
        aTop = edge->top.y;
    };
    // Tests the edge against the active edge at the place of the node at
    // nodePlace: one whose x range misses the new edge's is passed over by
    // its kept reach as CheckIntersection would give up on it, without the
    // call or reading the edge. go is the continue flag; true when the two
    // were merged.
    auto test = [&](ScanNode & node, std::size_t nodePlace, std::size_t place, bool& go) __attribute__((always_inline))
    {
        const EdgeReach& b = node.upward.Reach(place);
        if (aMax < b.minX || aMin > b.maxX) {
            go = aTop > b.topY;
            return false;
        }
        cont = go;
        const EdgePtr& active = std::next(node.upward.begin(), static_cast<std::ptrdiff_t>(place))->second;
        const bool merged = CheckIntersectionAt(edge, edge->bottom.x, active, node.x, cont, node, nodePlace);
        go = cont;
        readEdge();
        return merged;
    };
    // True when every edge within the span would be passed over by test
    // with the continue flag left set: then a whole node, or a whole run of
    // nodes, can be passed over without reading its edges' reaches, as test
    // would pass them one by one (a node without upward edges always). The
    // new edge's reach is copied in, as it stays until the next test.
    struct PassesOver {
        double aMin, aMax, aTop;
        bool operator()(const EdgeSpan& span) const
        {
            return (aMax < span.minX || aMin > span.maxX) && aTop > span.topY;
        }
    };
    // True when the span misses the new edge's x range. A node the search
    // does not pass over whose span misses it holds an edge that reaches at
    // least as high as the new edge (its span is the join of its edges'
    // reaches): test would pass over its edges up to that one and stop there
    // without a call, so the search stops at the node without reading them.
    auto missesInX = [&](const EdgeSpan& span) { return aMax < span.minX || aMin > span.maxX; };
    // The upward edges from it rightwards, or left of it leftwards, while
    // the continue flag stays set.
    auto testForward = [&](ScanNode& node, std::size_t nodePlace, std::size_t place) {
        bool go = cont;
        for (const std::size_t last = node.upward.size(); place != last && go; ++place)
            if (test(node, nodePlace, place, go))
                return true;
        cont = go;
        return false;
    };
    auto testBackward = [&](ScanNode& node, std::size_t nodePlace, std::size_t place) {
        bool go = cont;
        while (place != 0 && go)
            if (test(node, nodePlace, --place, go))
                return true;
        cont = go;
        return false;
    };
    // The nodes from node rightwards, or left of it leftwards, while the
    // continue flag stays set; the nodes the test passes over by their
    // spans are skipped (the search meets the other nodes in the same
    // order as node by node). Testing an edge changes no node's place.
    // Rightwards the search mostly passes over every node up to the end
    // (those whose bounds go on later this level hold no upward edge yet):
    // the span of all of them tells so at once. Both searches are inlined:
    // called, each call built a closure of every variable they share.
    auto testRight = [&](typename ScanNodes::iterator node) __attribute__((always_inline))
    {
        bool go = cont;
        std::size_t place = static_cast<std::size_t>(node - scanNodes.begin());
        while (go) {
            if (scanNodes.PassesAllFrom(place, PassesOver{aMin, aMax, aTop}))
                break;
            place = scanNodes.NextNotPassed(place, PassesOver{aMin, aMax, aTop});
            if (place == scanNodes.size())
                break;
            ScanNode& held = std::next(scanNodes.begin(), static_cast<std::ptrdiff_t>(place))->second;
            if (missesInX(held.Span())) {
                go = false;
                break;
            }
            for (std::size_t e = 0; e != held.upward.size() && go; ++e)
                if (test(held, place, e, go))
                    return true;
            ++place;
        }
        cont = go;
        return false;
    };
    auto testLeft = [&](typename ScanNodes::iterator node) __attribute__((always_inline))
    {
        bool go = cont;
        std::size_t place = static_cast<std::size_t>(node - scanNodes.begin());
        while (go) {
            place = scanNodes.PreviousNotPassed(place, PassesOver{aMin, aMax, aTop});
            if (place == ScanNodes::nothingLeft)
                break;
            ScanNode& held = std::next(scanNodes.begin(), static_cast<std::ptrdiff_t>(place))->second;
            if (missesInX(held.Span())) {
                go = false;
                break;
            }
            for (std::size_t e = held.upward.size(); e != 0 && go;)
                if (test(held, place, --e, go))
                    return true;
        }
        cont = go;
        return false;
    };

    if (snapped) {
        ScanNode& n = start->second;
        edge->bottom.x = n.x;
        edge->UpdateSlope();
        readEdge();
        bool rightOpen = true, leftOpen = true;
        if (!ontoEmptyNode) {
            const auto p = static_cast<std::size_t>(n.upward.lower_bound(edge->slope) - n.upward.begin());
            cont = true;
            const auto startPlace = static_cast<std::size_t>(start - scanNodes.begin());
            if (testForward(n, startPlace, p))
                return nullptr;
            rightOpen = cont;
            cont = true;
            if (testBackward(n, startPlace, p))
                return nullptr;
            leftOpen = cont;
        }
        cont = true;
        if (rightOpen && testRight(std::next(start)))
            return nullptr;
        cont = true;
        if (leftOpen && testLeft(start))
            return nullptr;
        if (edge->bottom.x == n.x) {
            const double key = edge->slope;
            n.upward.emplace(key, std::move(edge));
            scanNodes.Widen(start);
            activePlace_ = static_cast<std::size_t>(start - scanNodes.begin());
            return n.upward.size() == 1 && n.ending.size() == 1 ? &n : nullptr;
        }
    } else {
        readEdge();
        cont = true;
        if (testRight(start))
            return nullptr;
        cont = true;
        if (testLeft(start))
            return nullptr;
    }
    const double x = edge->bottom.x, key = edge->slope;
    AddToScanNode(scanNodes, std::move(edge), x, key, false);
    return nullptr;
}

namespace {

// The innermost output polygon around the place right of a boundary edge.
template <class X>
PolygonNode<X>* ContainerAfter(const ClipEdge<X>& edge)
{
    PolygonNode<X>* p = edge.polygon;
    if (edge.side == 1) {
        if (!p)
            throw Error("edge without output polygon found");
        return IsOuter<X>(*p) ? p : p->parent;
    }
    if (!p)
        return nullptr;
    return IsOuter<X>(*p) ? p->parent : p;
}

} // namespace

template <class X>
void ClipTable<X>::ClassifyAndPair(ClipTree<X>& tree)
{
    const int op = operation;
    // Classification: the windings of both operands from left to right.
    int winding[2] = {0, 0};
    int state = 0;
    for (auto&& [x, node] : scanNodes) {
        for (auto& upward : node.upward) {
            // A variable of its own: clang 14 cannot capture a structured binding.
            auto& edge = upward.second;
            edge->side = 0;
            for (typename ClipEdge<X>::Contribution& c : edge->contributions) {
                const int which = c.operand == 0 ? 0 : 1;
                winding[which] += c.reversed ? 1 : -1;
                c.winding = winding[which];
                const int rule = fillRules[which];
                // The side emitted by operations 0 to 3 on each transition.
                auto move = [&](int next, std::array<int, 4> sides) {
                    state = next;
                    const int s = op >= 0 && op <= 3 ? sides[op] : 0;
                    if (s == 0)
                        return;
                    edge->side = edge->side == 0 ? s : 0;
                };
                const bool first = which == 0;
                switch (state) {
                case 0:
                    if (first && FillRuleEnters(c.winding, rule))
                        move(2, {0, 1, 1, 1});
                    else if (!first && FillRuleEnters(c.winding, rule))
                        move(1, {0, 1, 0, 1});
                    break;
                case 1:
                    if (!first && FillRuleOutside(c.winding, rule))
                        move(0, {0, 2, 0, 2});
                    else if (first && FillRuleEnters(c.winding, rule))
                        move(3, {1, 0, 0, 2});
                    break;
                case 2:
                    if (first && FillRuleOutside(c.winding, rule))
                        move(0, {0, 2, 2, 2});
                    else if (!first && FillRuleEnters(c.winding, rule))
                        move(3, {1, 0, 2, 2});
                    break;
                default:
                    if (!first && FillRuleOutside(c.winding, rule))
                        move(2, {2, 0, 1, 1});
                    else if (first && FillRuleOutside(c.winding, rule))
                        move(1, {2, 0, 0, 1});
                    break;
                }
            }
        }
    }

    // Pairing: one walk from left to right over the boundary edges.
    auto node = scanNodes.begin();
    typename KeyedEdges::iterator endingAt, upwardAt;
    if (node != scanNodes.end()) {
        endingAt = node->second.ending.begin();
        upwardAt = node->second.upward.begin();
    }
    struct Found {
        ClipEdge<X>* edge = nullptr;
        bool ending = false;
    };
    auto findEdge = [&](int endingSide, int upwardSide, bool endingFirst) -> Found {
        while (node != scanNodes.end()) {
            for (int group = 0; group < 2; ++group) {
                const bool ending = (group == 0) == endingFirst;
                typename KeyedEdges::iterator& at = ending ? endingAt : upwardAt;
                const auto end = ending ? node->second.ending.end() : node->second.upward.end();
                for (; at != end; ++at) {
                    const EdgePtr& e = at->second;
                    if (e->side == 0)
                        continue;
                    if (e->side != (ending ? endingSide : upwardSide))
                        throw Error(wxString::Format("wrong edge in FindEdge: yCurr=%g , edge beginning at (%g, %g) "
                                                     "with type %s",
                                                     this->currentY, e->bottom.x, e->bottom.y, SideName(e->side)));
                    Found found{e.get(), ending};
                    ++at;
                    return found;
                }
            }
            if (++node != scanNodes.end()) {
                endingAt = node->second.ending.begin();
                upwardAt = node->second.upward.begin();
            }
        }
        return {};
    };

    int wanted = 1;
    PolygonNode<X>* container = nullptr;
    for (;;) {
        const Found e1 = findEdge(wanted, wanted, true);
        if (!e1.edge)
            break;
        Found e2;
        if (!e1.ending) {
            if (e1.edge->bottom.y < this->currentY) {
                wanted = 3 - wanted;
                container = ContainerAfter(*e1.edge);
                continue;
            }
            e2 = findEdge(wanted, 3 - wanted, false);
        } else {
            const ClipEdge<X>& a = *e1.edge;
            const bool outer = a.polygon && IsOuter<X>(*a.polygon);
            e2 = findEdge(3 - wanted, wanted, (a.side == 1 && outer) || (a.side == 2 && !outer));
        }
        if (!e2.edge)
            break;
        if (!e1.ending && !e2.ending) {
            tree.AddLocalPolygon(*e1.edge, *e2.edge, container, true);
        } else if (e1.ending && e2.ending) {
            tree.AddLocalPolygon(*e1.edge, *e2.edge, container, false);
        } else {
            ClipEdge<X>& a = e1.ending ? *e1.edge : *e2.edge;
            ClipEdge<X>& b = e1.ending ? *e2.edge : *e1.edge;
            if (!a.polygon)
                throw Error("edge without output polygon found");
            ClipTree<X>::AddOutputPoint(a, *a.polygon);
            ClipTree<X>::AddPoint(b.BottomPoint(), b.side, *a.polygon);
            b.polygon = a.polygon;
            container = ContainerAfter(b);
            wanted = 3 - wanted;
        }
    }
}

template <class X>
void ClipTable<X>::Step(ClipTree<X>& tree)
{
    this->currentY = *this->scanbeams.begin();
    this->scanbeams.erase(this->scanbeams.begin());
    bool changed = !ResortColumns();
    touched_.clear();
    touchedPlaces_.clear();
    touchedMoves_ = scanNodes.Moves();

    // The bounds that go on above their ending edges (listed already where
    // the nodes moved in place); the ending edges let go of them as they
    // enter.
    if (!continuingListed_) {
        continuing_.clear();
        std::size_t place = 0;
        for (auto&& [x, node] : scanNodes) {
            for (auto& [key, edge] : node.ending)
                if (edge->successor)
                    continuing_.push_back({edge.get(), place});
            ++place;
        }
    }
    for (const Continuing& c : continuing_) {
        startPlace_ = c.place;
        startMoves_ = scanNodes.Moves();
        // Mostly the bound goes on with an edge that is not horizontal: it
        // enters at once, as InsertBound would enter it.
        EdgePtr& next = c.edge->successor;
        if (!next->IsHorizontal() ? EnterActive(std::move(next)) : InsertBound(std::move(next)))
            changed = true;
    }
    while (!this->localMinima.empty() && this->localMinima.begin()->first <= this->currentY) {
        EdgePtr edge = std::move(this->localMinima.begin()->second);
        this->localMinima.erase(this->localMinima.begin());
        if (InsertBound(std::move(edge)))
            changed = true;
    }
    // Where a bound went on through a vertex, the upward edge takes the
    // side of the edge that ended; the classification gives every upward
    // edge its side anew should anything else have changed.
    boundaryGoingOn_.clear();
    for (std::size_t i = 0; i < touched_.size() && !changed; ++i) {
        ScanNode& node = TouchedNode(i);
        if (node.upward.size() != 1 || node.ending.size() != 1) {
            changed = true;
            break;
        }
        ClipEdge<X>& up = *node.upward.begin()->second;
        up.side = node.ending.begin()->second->side;
        if (up.side == 1 || up.side == 2)
            boundaryGoingOn_.push_back(i);
    }
    if (changed) {
        ClassifyAndPair(tree);
        return;
    }

    // Nothing changed order or neighbours: boundaries continue through
    // vertices, and boundaries that end pair up.
    for (const std::size_t i : boundaryGoingOn_) {
        ScanNode& node = TouchedNode(i);
        ClipEdge<X>& up = *node.upward.begin()->second;
        const ClipEdge<X>& down = *node.ending.begin()->second;
        if (!down.polygon)
            throw Error("edge without output polygon found");
        ClipTree<X>::AddPoint(up.BottomPoint(), up.side, *down.polygon);
        up.polygon = down.polygon;
    }
    // Where the nodes moved in place, a node without an upward edge holds
    // the one edge that ended there, which has no partner in it to pair
    // with: only the nodes of a rebuild are walked.
    if (continuingListed_)
        return;
    for (auto&& [x, node] : scanNodes) {
        if (!node.upward.empty())
            continue;
        ClipEdge<X>* open = nullptr;
        for (auto& [key, edge] : node.ending) {
            if (edge->side == 0)
                continue;
            if (!open) {
                open = edge.get();
                continue;
            }
            tree.AddLocalPolygon(*open, *edge, ContainerAfter(*open), false);
            open = nullptr;
        }
    }
}

template class ClipTable<Polyline>;
template class ClipTable<TiePath>;

} // namespace Halvorn
