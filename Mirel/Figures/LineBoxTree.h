// The box tree the figure code finds lines by where they lie: an R-tree
// (bulk-loaded once) of 64-bit boxes, each naming a line or an event by its
// index, and the reach of coordinates up to which a search of the boxes
// stands for the crossing tests.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/predicates.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace Halvorn::Mirel {

using BoxCorner = boost::geometry::model::point<std::int64_t, 2, boost::geometry::cs::cartesian>;
using LineBox = boost::geometry::model::box<BoxCorner>;
// A box with the index of what it bounds.
using LineBoxEntry = std::pair<LineBox, std::int32_t>;
// Made from a range of entries, which packs the tree (bulk loading), far
// quicker than inserting entry by entry.
using LineBoxTree = boost::geometry::index::rtree<LineBoxEntry, boost::geometry::index::rstar<16>>;

// The indices of the entries whose boxes meet box (touching counts), in the
// tree's order, into found (emptied first).
inline void BoxesMeeting(const LineBoxTree& tree, const LineBox& box, std::vector<std::int32_t>& found)
{
    found.clear();
    for (auto it = tree.qbegin(boost::geometry::index::intersects(box)); it != tree.qend(); ++it)
        found.push_back(it->second);
}

// Beyond this magnitude of a coordinate the crossing tests' integer
// arithmetic may wrap, which a search of the boxes cannot foresee: lines that
// reach it are compared one by one.
inline constexpr std::int64_t BoxSearchReach = std::int64_t{1} << 29;

// Whether lines whose coordinates reach no further than reach (the largest
// magnitude) may be found through their boxes.
inline constexpr bool WithinBoxSearchReach(std::int64_t reach)
{
    return reach < BoxSearchReach;
}

} // namespace Halvorn::Mirel
