// The points of the clipping's output polygons, each with the source paths
// that pass through it and where.
#pragma once

#include "Geometry/Point.h"
#include "Surfaces/DataTree.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace Halvorn {

// One input path of a clip: its operand (0 the first, 1 the second), its
// place in that operand's list, and the path itself. Sources are ordered by
// operand and place, never by address, so that every run over the same
// input matches sources in the same order. Sixteen bytes, as every edge of
// the sweep keeps two: places and positions below 2^32, far beyond any list
// of paths or path that fits into memory.
template <class X>
struct ClipSource {
    const X* path = nullptr;
    std::int32_t operand = 0;
    std::uint32_t index = 0;

    friend bool operator<(const ClipSource& a, const ClipSource& b)
    {
        return std::tie(a.operand, a.index) < std::tie(b.operand, b.index);
    }
    friend bool operator==(const ClipSource& a, const ClipSource& b)
    {
        return a.operand == b.operand && a.index == b.index;
    }
};

// An input vertex: its source and its position in the source's vertex list
// (for a polyline the start point is position 0, for a tie path its ties).
template <class X>
struct ClipVertex {
    ClipSource<X> source;
    std::uint32_t position = 0;
};

// A point of an output polygon and the positions of its vertex in every
// source path through it; no entry for a point the sweep made (a crossing).
template <class X>
struct ClipPoint {
    using SourceMap = std::map<ClipSource<X>, std::vector<std::size_t>>;

    ClipPoint() = default;
    // The point with the one vertex when it is given.
    ClipPoint(const Point<double, 0u>& p, const std::optional<ClipVertex<X>>& vertex) : point(p)
    {
        if (vertex)
            sources[vertex->source].push_back(vertex->position);
    }

    // Appends copies of the other point's positions, source by source.
    void MergeSources(const ClipPoint& other)
    {
        for (const auto& [source, positions] : other.sources) {
            std::vector<std::size_t>& own = sources[source];
            own.insert(own.end(), positions.begin(), positions.end());
        }
    }

    bool SameLocation(const ClipPoint& other) const { return point.x == other.point.x && point.y == other.point.y; }

    Point<double, 0u> point;
    SourceMap sources;
};

// A ring of clip points: the last connects back to the first.
template <class X>
struct OutputPolygon {
    std::list<ClipPoint<X>> points;
};

// A node of a clip tree: an output polygon at its place in the nesting; an
// outer contour at odd depth, a hole at even depth.
template <class X>
using PolygonNode = typename DataTree<Contour<OutputPolygon<X>>>::Node;

// True for a polygon at odd depth (roots have depth 1).
template <class X>
bool IsOuter(const PolygonNode<X>& node)
{
    return node.depth % 2 == 1;
}

} // namespace Halvorn
