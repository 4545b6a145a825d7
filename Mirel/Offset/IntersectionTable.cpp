/*
 * Finds where the edges of a set of curves meet, by sweeping upward through the levels at which
 * edges begin or end. AddCurve cuts a curve into edges, chains them into bounds and queues these;
 * NextScanbeam takes the lowest level left, drops finished edges and lets in successors and new
 * bounds. InsertEdge tests an entering edge against those already active, and CollectHits turns
 * the hits into records. These steps share the active entries and the current level.
 * FindIntersections adds all its curves before the first level is taken.
 */
#include "Offset/IntersectionTable.h"

#include "Offset/EdgeMeeting.h"
#include "Offset/LoopDetection.h"
#include "Offset/TiePath.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Halvorn {

namespace {

template <class X>
TaggedPoint<X> Tagged(const Point<double, 0u>& p, const std::optional<EdgeVertex<X>>& info)
{
    TaggedPoint<X> tagged(p);
    // A split point has no info and so keeps an empty source list.
    if (info)
        tagged.sources[info->curve].push_back(info->position);
    return tagged;
}

template <class X>
typename IntersectionRecord<X>::Half HalfOf(const IntersectEdge<X>& edge, const Interval& parameters)
{
    return {parameters, Tagged(edge.top, edge.topInfo), Tagged(edge.bottom, edge.bottomInfo)};
}

// Releases the successor links of a chain one by one, so that a long bound
// is not freed by recursion.
template <class E>
void UnlinkChain(std::shared_ptr<E> edge)
{
    while (edge) {
        // The link is moved out before the edge is let go, so an edge freed here no longer owns a
        // successor.
        std::shared_ptr<E> next = std::move(edge->successor);
        edge = std::move(next);
    }
}

} // namespace

template <class X>
void IntersectionTable<X>::AddCurves(const std::vector<X>& curves, bool closed)
{
    for (const X& curve : curves)
        AddCurve(curve, closed);
}

template <class X>
void IntersectionTable<X>::AddCurve(const X& curve, bool closed)
{
    std::vector<EdgePtr> edges;
    ForEachEdgeOf(curve, closed, [&](std::size_t from, std::size_t to) {
        auto edge = std::make_shared<IntersectEdge<X>>();
        SetEdgeEnds(*edge, curve, from, to);
        if (!edges.empty())
            edge->predecessor = edges.back().get();
        edges.push_back(std::move(edge));
    });
    if (edges.empty())
        return;
    // Closing the ring makes the first and last edge neighbours, so their shared point is not
    // reported as a meeting.
    if (closed)
        edges.front()->predecessor = edges.back().get();

    ForEachBound(
        edges.size(), [&](std::size_t i) { return edges[i]->reversed; },
        [&](std::size_t begin, std::size_t end, bool reversed) {
            // A reversed run descends in curve order, so its last edge is the lowest: for edges 2
            // to 4 the chain is 4, 3, 2, entered by edge 4.
            if (reversed) {
                for (std::size_t k = begin + 1; k < end; ++k)
                    edges[k]->successor = edges[k - 1];
                this->AddBound(edges[end - 1]);
            } else {
                for (std::size_t k = begin; k + 1 < end; ++k)
                    edges[k]->successor = edges[k + 1];
                this->AddBound(edges[begin]);
            }
        });
}

template <class X>
IntersectionRecords<X> IntersectionTable<X>::NextScanbeam()
{
    IntersectionRecords<X> records;
    if (this->scanbeams.empty())
        return records;
    const double y = *this->scanbeams.begin();
    this->scanbeams.erase(this->scanbeams.begin());
    // InsertEdge reads the level from here, so it must be set before any edge goes in.
    this->currentY = y;

    for (auto it = active.begin(); it != active.end();) {
        // Strictly below: an edge ending exactly at this level stays, so that its successor can
        // still be taken over.
        if (it->edge->top.y < y) {
            it = active.erase(it);
        } else {
            it->xKnown = false;
            ++it;
        }
    }

    // Bounds that go on: the ended edge hands over to its successor. The
    // walk also visits the entries it appends.
    for (auto it = active.begin(); it != active.end();) {
        IntersectEdge<X>& edge = *it->edge;
        if (edge.top.y == y && edge.successor) {
            it->xKnown = true;
            // A horizontal edge has both ends at this level; the bottom x is chosen to agree with
            // XAt.
            it->x = y == edge.bottom.y ? edge.bottom.x : edge.top.x;
            // The hits point at active entries, so they become records before the ended edge is
            // erased. The iterator must also survive the append that InsertEdge makes.
            CollectHits(InsertEdge(edge.successor), records);
            if (!edge.IsHorizontal()) {
                it = active.erase(it);
                continue;
            }
            // A horizontal edge stays active, as edges entering later at this level may meet it
            // anywhere along its length. Its link is cut because the successor is already in.
            edge.successor.reset();
        }
        ++it;
    }

    // Bounds that begin here, with the horizontal edges at their foot.
    while (!this->localMinima.empty() && this->localMinima.begin()->first <= y) {
        EdgePtr edge = std::move(this->localMinima.begin()->second);
        this->localMinima.erase(this->localMinima.begin());
        CollectHits(InsertEdge(edge), records);
        // Climbs past horizontal edges at the foot: with one of them below a rising edge, both
        // enter at this level. Moving each link out keeps a successor from being entered twice.
        while (edge->top.y == y && edge->successor) {
            EdgePtr next = std::move(edge->successor);
            CollectHits(InsertEdge(next), records);
            edge = std::move(next);
        }
    }
    return records;
}

template <class X>
bool MeetEdges(const IntersectEdge<X>& e, double H, const IntersectEdge<X>& a, double w, double t, double& y,
               Interval& onA, Interval& onE)
{
    return MeetEdgeEnds(e, H, a, w, t, e.IsAdjacentTo(a), y, onA, onE);
}

// Appends the edge first, then tests it against the entries before it, so a pair is tested once,
// when its later edge enters. The returned hits hold pointers into the active entries and last
// only as long as those do.
template <class X>
std::vector<EdgeCrossing<X>> IntersectionTable<X>::InsertEdge(const EdgePtr& edgePtr)
{
    const double t = this->currentY;
    const IntersectEdge<X>& e = *edgePtr;
    const double H = e.XAt(t);
    active.push_back({edgePtr, e.MinX(), e.MaxX(), true, H});
    ActiveEdgeEntry<X>& inserted = active.back();

    std::vector<EdgeCrossing<X>> hits;
    for (auto it = active.begin(); &*it != &inserted; ++it) {
        ActiveEdgeEntry<X>& entry = *it;
        // Ranges that merely touch, such as 0 to 2 and 2 to 5, still go on to the full test.
        if (entry.xMax < inserted.xMin || inserted.xMax < entry.xMin)
            continue;
        const IntersectEdge<X>& a = *entry.edge;
        if (t > a.top.y)
            continue;
        // The x is worked out once per level and reused for further edges entering there;
        // NextScanbeam clears the flag at the next level.
        if (!entry.xKnown) {
            entry.x = a.XAt(t);
            entry.xKnown = true;
        }
        double y = 0.0;
        Interval onA, onE;
        if (MeetEdges(e, H, a, entry.x, t, y, onA, onE))
            hits.push_back({y, &entry, onA, &inserted, onE});
    }
    return hits;
}

template <class X>
void IntersectionTable<X>::CollectHits(const std::vector<EdgeCrossing<X>>& hits, IntersectionRecords<X>& records)
{
    for (const EdgeCrossing<X>& hit : hits)
        records.push_back(
            {HalfOf(*hit.inserted->edge, hit.insertedParameters), HalfOf(*hit.active->edge, hit.activeParameters)});
}

template <class X>
IntersectionTable<X>::~IntersectionTable()
{
    // Both the waiting bounds and the active edges can still own long chains if the sweep ends
    // early.
    for (auto& bound : this->localMinima)
        UnlinkChain(std::move(bound.second));
    for (ActiveEdgeEntry<X>& entry : active)
        UnlinkChain(std::move(entry.edge));
}

template <class X>
IntersectionRecords<X> FindIntersections(const std::vector<X>& closedCurves, const std::vector<X>& openCurves)
{
    IntersectionTable<X> table;
    table.AddCurves(closedCurves, true);
    table.AddCurves(openCurves, false);
    IntersectionRecords<X> records;
    // Each call removes one level and adds none, so the loop ends. A level may yield no records,
    // which is why the levels are tested and not the result.
    while (!table.scanbeams.empty()) {
        IntersectionRecords<X> found = table.NextScanbeam();
        records.insert(records.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return records;
}

// The templates are defined in this source file, so a further curve type needs its own
// instantiations here to link.
template bool MeetEdges(const IntersectEdge<TiePath>&, double, const IntersectEdge<TiePath>&, double, double, double&,
                        Interval&, Interval&);
template bool MeetEdges(const IntersectEdge<LoopDetection::TiePathLengthSum>&, double,
                        const IntersectEdge<LoopDetection::TiePathLengthSum>&, double, double, double&, Interval&,
                        Interval&);
template class IntersectionTable<TiePath>;
template class IntersectionTable<LoopDetection::TiePathLengthSum>;
template IntersectionRecords<TiePath> FindIntersections(const std::vector<TiePath>&, const std::vector<TiePath>&);
template IntersectionRecords<LoopDetection::TiePathLengthSum> FindIntersections(
    const std::vector<LoopDetection::TiePathLengthSum>&, const std::vector<LoopDetection::TiePathLengthSum>&);

} // namespace Halvorn
