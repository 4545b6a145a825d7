// Which boxes of a list may meet one another, found through an R-tree of the
// boxes rather than by testing every pair: for the holes of an outline,
// which are compared with each other only where their boxes meet.
#pragma once

#include "Geometry/Rect.h"

#include <cstddef>
#include <utility>
#include <vector>

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace Halvorn {

class BoxMeetings {
public:
    // The boxes are copied; a box whose corners are not all numbers may
    // meet any other.
    explicit BoxMeetings(const std::vector<Rect<double, 0u>>& boxes);

    // The positions after i of the boxes that may meet box i, ascending,
    // into found (emptied first): every box that meets it by BoxesOverlap
    // (Import/ImportShapes.h), and perhaps a few more of those that nearly
    // do, for the caller's test.
    void After(std::size_t i, std::vector<std::size_t>& found) const;

private:
    using Corner = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
    using Box = boost::geometry::model::box<Corner>;
    using Tree = boost::geometry::index::rtree<std::pair<Box, std::size_t>, boost::geometry::index::rstar<16>>;

    // The box, a little wider than the rectangle, so that no rounding of its
    // bounds leaves out a box that BoxesOverlap takes.
    static Box Widened(const Rect<double, 0u>& rect);

    std::vector<Rect<double, 0u>> boxes_;
    // Without a tree for a few boxes, each tried with every later one.
    bool everyPair_ = false;
    std::vector<bool> finite_;
    std::vector<std::size_t> unboxed_;
    Tree tree_;
};

} // namespace Halvorn
