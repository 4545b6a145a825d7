// The lines of one chain found by where they lie: a box tree (an R-tree,
// bulk-loaded once) over the boxes of the chain's lines, so that the lines
// within a distance of a point are found in logarithmic time instead of by
// a walk over the whole chain.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/FigurePoint.h"
#include "Figures/LineBoxTree.h"

namespace Halvorn::Mirel {

class ChainLineIndex {
public:
    // The lines i (point i to point i + 1, the last back to point 0) of the
    // closed chain, by their boxes. The index keeps no reference to the
    // chain.
    explicit ChainLineIndex(const std::vector<FigurePoint>& chain);

    // The largest magnitude of a coordinate of the chain; 0 for none.
    std::int64_t Reach() const { return reach_; }

    // The lines whose boxes come within reach of p in x and in y (touching
    // counts), in no particular order, into `lines` (emptied first).
    void LinesNear(const FigurePoint& p, std::int64_t reach, std::vector<std::int32_t>& lines) const;
    // The lines whose boxes meet the box from (xmin, ymin) to (xmax, ymax)
    // (touching counts), in ascending order, into `lines` (emptied first).
    void LinesMeeting(std::int64_t xmin, std::int64_t ymin, std::int64_t xmax, std::int64_t ymax,
                      std::vector<std::int32_t>& lines) const;

private:
    LineBoxTree tree_;
    std::int64_t reach_ = 0;
};

} // namespace Halvorn::Mirel
