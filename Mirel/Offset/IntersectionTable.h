// The intersection tables: every place where the linearised outlines of a
// set of curves meet, points where two straight edges cross or touch and
// stretches where two lie on top of each other. A sweep upward in y over
// scanbeams: the curves are cut into y-monotone bounds of straight edges,
// the bounds wait by their lowest y, and every edge, when it becomes
// active, is tested against all edges already active.
//
// The curve type X is Halvorn::TiePath (edges cut from its tie list) or
// Halvorn::LoopDetection::TiePathLengthSum (edges cut from its length list,
// so that every edge end knows its distance along the path). Comparisons
// are exact: the same input gives the same records in the same order.
#pragma once

#include "Geometry/Interval.h"
#include "Offset/Edge.h"
#include "Offset/EdgesTable.h"
#include "Offset/TaggedPoint.h"

#include <cstddef>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace Halvorn {

// An edge of the intersection tables.
template <class X>
class IntersectEdge : public Edge<X, IntersectEdge<X>> {
};

// One edge of the active list, with its x range and its x at the sweep
// level once known.
template <class X>
struct ActiveEdgeEntry {
    std::shared_ptr<IntersectEdge<X>> edge;
    double xMin = 0.0;
    double xMax = 0.0;
    bool xKnown = false;
    double x = 0.0;
};

// Where a newly active edge meets one active before it. Edge parameters run
// from 0 at the bottom point to 1 at the top; a point meeting has equal
// values, a stretch the range of the common part.
template <class X>
struct EdgeCrossing {
    // The level of the meeting (the lower end of a stretch).
    double y = 0.0;
    const ActiveEdgeEntry<X>* active = nullptr;
    Interval activeParameters;
    const ActiveEdgeEntry<X>* inserted = nullptr;
    Interval insertedParameters;
};

// The output of the tables, one per meeting.
template <class X>
struct IntersectionRecord {
    struct Half {
        // The parameters of the meeting on the edge.
        Interval parameters;
        // The edge's top and bottom point with their curve references.
        TaggedPoint<X> top;
        TaggedPoint<X> bottom;
    };
    // First the edge that became active, then the earlier one.
    Half first;
    Half second;
};

template <class X>
using IntersectionRecords = std::vector<IntersectionRecord<X>>;

template <class X>
class IntersectionTable : public EdgesTable<IntersectEdge<X>> {
public:
    using EdgePtr = std::shared_ptr<IntersectEdge<X>>;

    IntersectionTable() = default;
    IntersectionTable(const IntersectionTable&) = delete;
    IntersectionTable& operator=(const IntersectionTable&) = delete;
    // Frees the bounds link by link.
    ~IntersectionTable() override;

    // Cuts every curve of the list, in order, into edges and bounds and
    // enters the bounds. Consecutive points that are exactly equal are
    // passed over; a closed curve gets an edge from its last point back to
    // its first unless the two coincide. The curves must outlive the table
    // and its records.
    void AddCurves(const std::vector<X>& curves, bool closed);

    // Advances the sweep to the next level and gives the records found
    // there: first those of edges that continue bounds, then those of bounds
    // that begin there, in the order of the local-minima table.
    IntersectionRecords<X> NextScanbeam();

    // Appends the edge to the active list at the sweep level and gives its
    // meetings with the edges active before it, in active-list order.
    // Throws Halvorn::TechError "Edge::GetPointOfIntersection: division by
    // zero." as EdgePointOfIntersection does; the entry then stays active.
    std::vector<EdgeCrossing<X>> InsertEdge(const EdgePtr& edge);

    // Appends one record per meeting, in order: the inserted edge's half,
    // then the earlier edge's.
    static void CollectHits(const std::vector<EdgeCrossing<X>>& hits, IntersectionRecords<X>& records);

    // The active entries in order of entry.
    std::list<ActiveEdgeEntry<X>> active;

private:
    void AddCurve(const X& curve, bool closed);
};

// Calls make(from, to) for every edge of the curve's point list, in curve
// order, with the positions of its two ends: consecutive points that are
// exactly equal are passed over, and a closed curve gets an edge from its
// last point back to its first unless the two coincide.
template <class X, class Make>
void ForEachEdgeOf(const X& curve, bool closed, Make make)
{
    const auto& points = EdgePoints(curve);
    std::size_t last = 0;
    bool any = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].point == points[last].point)
            continue;
        make(last, i);
        last = i;
        any = true;
    }
    if (any && closed && !(points[last].point == points[0].point))
        make(last, 0);
}

// Sets the edge's ends from the points at the two positions of the curve's
// point list (from before to in curve order): the lower end becomes the
// bottom, and the direction flag is set when that exchanges them; then the
// slope; a horizontal edge starts at its end with the larger x.
template <class X>
void SetEdgeEnds(IntersectEdge<X>& edge, const X& curve, std::size_t from, std::size_t to)
{
    const auto& points = EdgePoints(curve);
    edge.bottom = points[from].point;
    edge.top = points[to].point;
    edge.bottomInfo = EdgeVertex<X>{&curve, from};
    edge.topInfo = EdgeVertex<X>{&curve, to};
    if (edge.bottom.y > edge.top.y) {
        std::swap(edge.bottom, edge.top);
        std::swap(edge.bottomInfo, edge.topInfo);
        edge.reversed = true;
    }
    edge.slope = EdgeSlope(edge.bottom, edge.top);
    if (edge.IsHorizontal() && edge.bottom.x < edge.top.x) {
        std::swap(edge.bottom, edge.top);
        std::swap(edge.bottomInfo, edge.topInfo);
        edge.reversed = !edge.reversed;
    }
}

// Calls bound(begin, end, reversed) for every run of consecutive edges
// [begin, end) of a curve (count edges in curve order) that share their
// direction flag, in order; reversed(i) gives edge i's flag. Successors lead
// upward: in curve order where the flag is clear, against it where it is set.
template <class Reversed, class Bound>
void ForEachBound(std::size_t count, Reversed reversed, Bound bound)
{
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        if (i < count && reversed(i) == reversed(begin))
            continue;
        bound(begin, i, reversed(begin));
        begin = i;
    }
}

// How the edge e, entering the sweep at level t where its x is h, meets the
// edge a active before it, whose x at t is w (the rules of
// IntersectionTable::InsertEdge): false when they do not meet; otherwise
// the level of the meeting (the lower end of a common stretch) and its
// parameters on a and on e. Neighbouring edges meet only along a common
// stretch.
// Throws Halvorn::TechError as EdgePointOfIntersection does.
template <class X>
bool MeetEdges(const IntersectEdge<X>& e, double h, const IntersectEdge<X>& a, double w, double t, double& y,
               Interval& onA, Interval& onE);

// Every crossing, touching and common stretch of the curves' linearised
// outlines, the first list taken as closed curves and the second as open
// ones, in the order the sweep finds them: by level (ascending y), within a
// level the continuing bounds before the beginning ones, within one edge in
// active-list order. The records refer to the curves in the lists.
template <class X>
IntersectionRecords<X> FindIntersections(const std::vector<X>& closedCurves, const std::vector<X>& openCurves);

} // namespace Halvorn
