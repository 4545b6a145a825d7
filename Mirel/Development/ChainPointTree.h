// The points of one closed chain found by where they lie along a stretch of
// it: a binary tree over runs of consecutive points, each node with the box
// of its points and their turns in order, so that a search among the points
// of a stretch that lie within reach of a place looks only at the runs that
// can hold such a point, instead of at every point of the stretch. The
// searches give what a walk along the stretch that looks at every point
// gives, ties included.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

class ChainPointTree {
public:
    // The points of the chain whose aux1 is 0 or less: the others (points of
    // curved pieces) are never found, as the walks pass over them. The tree
    // keeps no reference to the chain.
    explicit ChainPointTree(const std::vector<FigurePoint>& chain);

    // The number of points of the chain.
    std::int32_t Size() const { return static_cast<std::int32_t>(points_.size()); }
    // Whether the searches from p stand for the walks: the chain's and p's
    // coordinates so small that no difference of them wraps, and p's turn so
    // small that its difference from any turn does not wrap. False for an
    // empty chain.
    bool Searchable(const FigurePoint& p) const;

    // The stretch of the chain searched: `count` points (1 to Size()) from
    // point `from` (0 to Size() - 1) on, wrapping past the last point.
    struct Stretch {
        std::int32_t from = 0;
        std::int32_t count = 0;
    };

    // Of the points of the stretch whose distance from p (PointDistance) is
    // below limit, the first in the stretch's order at the largest
    // distance; -1 when there is none. For a p that is Searchable.
    std::int32_t FarthestWithin(const FigurePoint& p, double limit, Stretch stretch);
    // Whether one of the points of the stretch whose distance from p is
    // below limit has a turn that differs from p's by `most` or less
    // (AbsAngleDiffCentideg), for most from 0 to 18000. For a p that is
    // Searchable.
    bool TurnsWithin(const FigurePoint& p, double limit, Stretch stretch, std::int32_t most);

    // The nodes and points the searches have looked at since the tree was
    // made: what they spend.
    std::uint64_t Work() const { return work_; }

private:
    struct Place {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t turn = 0;
        bool found = false; // aux1 0 or less
    };
    // Points lo .. hi - 1; a leaf without children. The box and the turns
    // are those of the points that can be found, `count` of them, the turns
    // ascending from turns_[turnsAt].
    struct Node {
        std::int32_t lo = 0;
        std::int32_t hi = 0;
        std::int32_t left = -1;
        std::int32_t right = -1;
        std::int32_t xmin = 0;
        std::int32_t ymin = 0;
        std::int32_t xmax = 0;
        std::int32_t ymax = 0;
        std::int32_t count = 0;
        std::size_t turnsAt = 0;
    };
    // A node with the points lo .. hi of it (inclusive) that lie in the
    // stretch, and what bounds the distance of those points from p.
    struct Part {
        std::int32_t node = 0;
        std::int32_t lo = 0;
        std::int32_t hi = 0;
        std::int32_t nearest = 0;
        std::int32_t farthest = 0;
        std::int32_t firstStep = 0; // the place of lo in the stretch
    };

    std::int32_t Build(std::int32_t lo, std::int32_t hi);
    // The parts of the root that lie in the stretch (one, or two when it
    // wraps past the last point), into parts_, and of those the ones that
    // hold a point within limit of p, cut to the stretch, into open_.
    void OpenStretch(const FigurePoint& p, double limit, Stretch stretch);
    // Node k cut to the points lo .. hi, its distance bounds from p; false
    // when it holds no point that can be found or none of its points lies
    // within limit.
    bool MakePart(const FigurePoint& p, double limit, Stretch stretch, std::int32_t k, std::int32_t lo, std::int32_t hi,
                  Part& part);
    // Whether one of node k's turns lies in one of the intervals.
    bool HasTurnIn(const Node& node, const std::vector<std::pair<std::int64_t, std::int64_t>>& intervals) const;
    FigurePoint PointAt(std::int32_t k) const;

    std::vector<Place> points_;
    std::vector<Node> nodes_;
    std::vector<std::int32_t> turns_;
    std::int64_t reach_ = 0;
    std::uint64_t work_ = 0;
    // The searches' working lists, kept between them.
    std::vector<Part> parts_;
    std::vector<Part> open_;
};

} // namespace Halvorn::Mirel
