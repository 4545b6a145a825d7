// The straight edges that the sweeps of the intersection tables and the
// clipping tables run over: pieces of a linearised curve between two
// consecutive points, kept bottom end first, linked upwards into y-monotone
// chains (bounds).
#pragma once

#include "Geometry/Point.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>

namespace Halvorn {

// The slope of every horizontal edge, the lowest double; every test
// recognises a horizontal edge by it.
inline constexpr double HorizontalSlope = -std::numeric_limits<double>::max();

// The inverse slope dx/dy of an edge rising by dy over dx: dx/dy when dy >
// 1e-20, or when dy > 0 and dy > |dx| * 1e-10; HorizontalSlope otherwise
// (and when the quotient is itself that value).
inline double SlopeOf(double dx, double dy)
{
    if (dy > 1e-20 || (dy > 0.0 && dy > std::fabs(dx) * 1e-10))
        return dx / dy;
    return HorizontalSlope;
}

// SlopeOf from bottom to top.
inline double EdgeSlope(const Point<double, 0u>& bottom, const Point<double, 0u>& top)
{
    return SlopeOf(top.x - bottom.x, top.y - bottom.y);
}

// The x at height y of an edge from bottom to top of the slope: the bottom's
// x at the bottom's y, the top's at the top's y, else along the slope; a
// horizontal edge's bottom x.
template <class Ends>
double EdgeXAt(const Ends& bottom, const Ends& top, double slope, double y)
{
    if (y == bottom.y)
        return bottom.x;
    if (y == top.y)
        return top.x;
    if (slope == HorizontalSlope)
        return bottom.x;
    return bottom.x + (y - bottom.y) * slope;
}

// How two edges meet between two sweep levels.
struct PointOfIntersection {
    // 0: they agree at both levels; 1: they meet at the fraction; 2: they
    // keep their order and do not meet.
    int kind = 0;
    // The fraction of the way from the first level to the second (-1 for
    // kind 2, -2 for kind 0).
    double fraction = 0.0;
};

// pa, pb: the x of edges A and B at the first level; qa, qb: at the second.
// (2, -1) when they differ at both levels in the same order; (1, |pa - pb| /
// (|qb - qa| + |pa - pb|)) when they differ at both in opposite order; (1, 1)
// when they differ only at the first, (1, 0) only at the second; (0, -2)
// when they agree at both.
// Throws Halvorn::TechError "Edge::GetPointOfIntersection: division by
// zero." when the denominator is zero (possible only where the arithmetic
// flushes tiny differences to zero).
PointOfIntersection EdgePointOfIntersection(double pa, double pb, double qa, double qb);

// Where an edge end comes from: the curve and the end's position in the
// curve's point list.
template <class X>
struct EdgeVertex {
    const X* curve = nullptr;
    std::size_t position = 0;
};

// The edge base over the curve type X, linking successors of the edge kind
// E (derived from it); VertexInfo describes where an end comes from. Edges
// are always held as their own kind, never deleted through the base: the
// base has no virtual table, which would take room in the first cache line.
template <class X, class E, class VertexInfo = EdgeVertex<X>>
class Edge {
public:
    Edge() = default;
    // An edge from bottomEnd to topEnd of the slope, made after madeBefore
    // from the same curve, with the ends from bottomVertex and topVertex and
    // the flag of its direction; no successor yet. Each member is written
    // once, so that an edge of a large kind costs one pass over its room.
    Edge(const Point<double, 0u>& bottomEnd, const Point<double, 0u>& topEnd, double edgeSlope, const E* madeBefore,
         const VertexInfo& bottomVertex, const VertexInfo& topVertex, bool isReversed) noexcept
        : bottom(bottomEnd), top(topEnd), slope(edgeSlope), predecessor(madeBefore), topInfo(topVertex),
          bottomInfo(bottomVertex), reversed(isReversed)
    {
    }
    Edge(const Edge&) = default;
    Edge& operator=(const Edge&) = default;
    ~Edge() = default;

    // The end with the lower y, and the other; first, so that the sweeps'
    // tests on an edge's reach read one cache line.
    Point<double, 0u> bottom;
    Point<double, 0u> top;
    // dx/dy from bottom to top, or HorizontalSlope.
    double slope = HorizontalSlope;
    // The next edge of the bound, continuing upward from the top point;
    // empty at the bound's top. In the first cache line with the ends, as
    // a sweep reads it of every edge that ends at a level.
    std::shared_ptr<E> successor;
    // The edge made just before this one from the same curve (for a closed
    // curve the first edge's is the last); tells neighbours apart.
    const E* predecessor = nullptr;
    // Where the top and the bottom point come from; empty for a point the
    // input does not hold (a split point).
    std::optional<VertexInfo> topInfo;
    std::optional<VertexInfo> bottomInfo;
    // Set when the bottom point is the later of the two in curve order.
    bool reversed = false;

    bool IsHorizontal() const { return slope == HorizontalSlope; }

    // The x at height y, as EdgeXAt gives it.
    double XAt(double y) const { return EdgeXAt(bottom, top, slope, y); }

    double MinX() const { return bottom.x < top.x ? bottom.x : top.x; }
    double MaxX() const { return bottom.x < top.x ? top.x : bottom.x; }

    // True when one of the two edges is the other's predecessor.
    bool IsAdjacentTo(const E& other) const
    {
        return predecessor == &other || other.predecessor == static_cast<const E*>(this);
    }

    // EdgePointOfIntersection.
    static PointOfIntersection GetPointOfIntersection(double pa, double pb, double qa, double qb)
    {
        return EdgePointOfIntersection(pa, pb, qa, qb);
    }
};

} // namespace Halvorn
