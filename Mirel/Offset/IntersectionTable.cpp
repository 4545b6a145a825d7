#include "Offset/IntersectionTable.h"

#include "Offset/LoopDetection.h"
#include "Offset/TiePath.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Halvorn {

namespace {

// Edges whose slope has at least this magnitude take their parameters along
// x, so that nearly horizontal edges still get parameters in [0, 1].
constexpr double flatSlope = 10.0;

bool InUnitRange(double s)
{
    return s >= 0.0 && s <= 1.0;
}

template <class X>
TaggedPoint<X> Tagged(const Point<double, 0u>& p, const std::optional<EdgeVertex<X>>& info)
{
    TaggedPoint<X> tagged(p);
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
    const auto& points = EdgePoints(curve);
    std::vector<EdgePtr> edges;
    auto makeEdge = [&](std::size_t from, std::size_t to) {
        auto edge = std::make_shared<IntersectEdge<X>>();
        edge->bottom = points[from].point;
        edge->top = points[to].point;
        edge->bottomInfo = EdgeVertex<X>{&curve, from};
        edge->topInfo = EdgeVertex<X>{&curve, to};
        if (edge->bottom.y > edge->top.y) {
            std::swap(edge->bottom, edge->top);
            std::swap(edge->bottomInfo, edge->topInfo);
            edge->reversed = true;
        }
        edge->slope = EdgeSlope(edge->bottom, edge->top);
        // A horizontal edge starts at its end with the larger x.
        if (edge->IsHorizontal() && edge->bottom.x < edge->top.x) {
            std::swap(edge->bottom, edge->top);
            std::swap(edge->bottomInfo, edge->topInfo);
            edge->reversed = !edge->reversed;
        }
        if (!edges.empty())
            edge->predecessor = edges.back().get();
        edges.push_back(std::move(edge));
    };

    std::size_t last = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].point == points[last].point)
            continue;
        makeEdge(last, i);
        last = i;
    }
    if (edges.empty())
        return;
    if (closed) {
        if (!(points[last].point == points[0].point))
            makeEdge(last, 0);
        edges.front()->predecessor = edges.back().get();
    }

    // Runs of edges with the same direction form bounds whose successors
    // lead upward.
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= edges.size(); ++i) {
        if (i < edges.size() && edges[i]->reversed == edges[begin]->reversed)
            continue;
        if (edges[begin]->reversed) {
            for (std::size_t k = begin + 1; k < i; ++k)
                edges[k]->successor = edges[k - 1];
            this->AddBound(edges[i - 1]);
        } else {
            for (std::size_t k = begin; k + 1 < i; ++k)
                edges[k]->successor = edges[k + 1];
            this->AddBound(edges[begin]);
        }
        begin = i;
    }
}

template <class X>
IntersectionRecords<X> IntersectionTable<X>::NextScanbeam()
{
    IntersectionRecords<X> records;
    if (this->scanbeams.empty())
        return records;
    const double y = *this->scanbeams.begin();
    this->scanbeams.erase(this->scanbeams.begin());
    this->currentY = y;

    for (auto it = active.begin(); it != active.end();) {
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
            it->x = y == edge.bottom.y ? edge.bottom.x : edge.top.x;
            CollectHits(InsertEdge(edge.successor), records);
            if (!edge.IsHorizontal()) {
                it = active.erase(it);
                continue;
            }
            edge.successor.reset();
        }
        ++it;
    }

    // Bounds that begin here, with the horizontal edges at their foot.
    while (!this->localMinima.empty() && this->localMinima.begin()->first <= y) {
        EdgePtr edge = std::move(this->localMinima.begin()->second);
        this->localMinima.erase(this->localMinima.begin());
        CollectHits(InsertEdge(edge), records);
        while (edge->top.y == y && edge->successor) {
            EdgePtr next = std::move(edge->successor);
            CollectHits(InsertEdge(next), records);
            edge = std::move(next);
        }
    }
    return records;
}

template <class X>
std::vector<EdgeCrossing<X>> IntersectionTable<X>::InsertEdge(const EdgePtr& edgePtr)
{
    const double t = this->currentY;
    const IntersectEdge<X>& e = *edgePtr;
    const double H = e.XAt(t);
    active.push_back({edgePtr, e.MinX(), e.MaxX(), true, H});
    ActiveEdgeEntry<X>& inserted = active.back();

    // E: the inserted edge, bottom (J, N), top (I, K).
    const double N = e.bottom.y, K = e.top.y, J = e.bottom.x, I = e.top.x;
    const double hE = K - N, dxE = I - J;
    const bool eFlat = std::fabs(e.slope) >= flatSlope;

    std::vector<EdgeCrossing<X>> hits;
    for (auto it = active.begin(); &*it != &inserted; ++it) {
        ActiveEdgeEntry<X>& entry = *it;
        if (entry.xMax < inserted.xMin || inserted.xMax < entry.xMin)
            continue;
        const IntersectEdge<X>& a = *entry.edge;
        if (t > a.top.y)
            continue;
        if (!entry.xKnown) {
            entry.x = a.XAt(t);
            entry.xKnown = true;
        }
        const double w = entry.x;
        // A: the earlier edge, bottom (v, O), top (u, o).
        const double O = a.bottom.y, o = a.top.y, v = a.bottom.x, u = a.top.x;
        const double hA = o - O, dxA = u - v;
        const bool aFlat = std::fabs(a.slope) >= flatSlope;
        const bool adjacent = e.IsAdjacentTo(a);
        auto hit = [&](double y, const Interval& onA, const Interval& onE) {
            hits.push_back({y, &entry, onA, &inserted, onE});
        };

        if (!e.IsHorizontal() && !a.IsHorizontal()) {
            // The top of the common height range, and both edges' x there.
            const double yt = std::min(K, o);
            const double P = e.XAt(yt), Q = a.XAt(yt);
            double fraction = 0.0;
            if (t == yt) {
                if (H != w || adjacent)
                    continue;
            } else {
                const PointOfIntersection meeting = IntersectEdge<X>::GetPointOfIntersection(H, w, P, Q);
                if (meeting.kind == 2)
                    continue;
                if (meeting.kind == 0) {
                    // On top of each other over the whole common range.
                    const Interval onE = eFlat ? Interval((H - J) / dxE, (P - J) / dxE)
                                               : Interval((t - N) / hE, (yt - N) / hE);
                    const Interval onA = aFlat ? Interval((w - v) / dxA, (Q - v) / dxA)
                                               : Interval((t - O) / hA, (yt - O) / hA);
                    hit(t, onA, onE);
                    continue;
                }
                if (adjacent)
                    continue;
                fraction = meeting.fraction;
            }
            const double y = yt == t ? t : std::min(yt, t + (yt - t) * fraction);
            const double sE = eFlat ? ((P - H) * fraction + H - J) / dxE : ((yt - t) * fraction + t - N) / hE;
            const double sA = aFlat ? ((Q - w) * fraction + w - v) / dxA : ((yt - t) * fraction + t - O) / hA;
            hit(y, Interval(sA, sA), Interval(sE, sE));
        } else if (!e.IsHorizontal()) {
            if (adjacent)
                continue;
            const double f = (H - v) / dxA, g = (t - N) / hE;
            if (InUnitRange(f) && InUnitRange(g))
                hit(t, Interval(f, f), Interval(g, g));
        } else if (!a.IsHorizontal()) {
            if (adjacent)
                continue;
            const double g = (w - J) / dxE, f = (t - O) / hA;
            if (InUnitRange(g) && InUnitRange(f))
                hit(t, Interval(f, f), Interval(g, g));
        } else {
            Interval common;
            try {
                Interval onA(v, u);
                common = Interval::Trim(Interval(J, I), onA);
            } catch (const Error&) {
                continue;
            }
            const double from = common.Lower(), to = common.Upper();
            if (from == to && adjacent)
                continue;
            const double sE = (from - J) / dxE, sA = (from - v) / dxA;
            if (InUnitRange(sE) && InUnitRange(sA))
                hit(t, Interval(sA, (to - v) / dxA), Interval(sE, (to - J) / dxE));
        }
    }
    return hits;
}

template <class X>
void IntersectionTable<X>::CollectHits(const std::vector<EdgeCrossing<X>>& hits, IntersectionRecords<X>& records)
{
    for (const EdgeCrossing<X>& hit : hits)
        records.push_back({HalfOf(*hit.inserted->edge, hit.insertedParameters),
                           HalfOf(*hit.active->edge, hit.activeParameters)});
}

template <class X>
IntersectionTable<X>::~IntersectionTable()
{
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
    while (!table.scanbeams.empty()) {
        IntersectionRecords<X> found = table.NextScanbeam();
        records.insert(records.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return records;
}

template class IntersectionTable<TiePath>;
template class IntersectionTable<LoopDetection::TiePathLengthSum>;
template IntersectionRecords<TiePath> FindIntersections(const std::vector<TiePath>&, const std::vector<TiePath>&);
template IntersectionRecords<LoopDetection::TiePathLengthSum>
FindIntersections(const std::vector<LoopDetection::TiePathLengthSum>&,
                  const std::vector<LoopDetection::TiePathLengthSum>&);

} // namespace Halvorn
