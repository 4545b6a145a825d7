// Whether points lie inside one closed chain, answered for many points as
// the chain's ContainsPoint answers each: the lines a probe from the left
// passes wholly are counted from sorted tables of the lines' right ends and
// heights, and only the lines that reach the point's x or end on its height
// are tested one by one, so that a long jagged outline, which a probe
// crosses hundreds of times, is not walked for every point.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Figures/AccessPPList.h"
#include "Figures/ChainBounds.h"
#include "Figures/FigureLine.h"
#include "Figures/FigurePoint.h"
#include "Figures/LineBoxTree.h"

namespace Halvorn::Mirel {

class ChainContainmentIndex {
public:
    // The index of the list's current chain as it is now; it keeps a copy
    // of the chain's points.
    explicit ChainContainmentIndex(const AccessPPList& list);

    // Whether Contains gives ContainsPoint's answers: false for a chain whose
    // coordinates reach so far (2^21 units) that the crossing tests' single
    // precision may tell a wholly passed line apart, or with points outside
    // its box.
    bool Serves() const { return serves_; }

    // ContainsPoint of p on the chain the index was made of (when it
    // Serves(); false otherwise).
    bool Contains(const FigurePoint& p) const;

    // Whether the list's current chain has the places and box of the chain
    // the index was made of, so that the index answers for it.
    bool Describes(const AccessPPList& list) const;

private:
    // Line k as ContainsPoint walks it: from point k back to point k - 1,
    // line 0 from point 0 to the last point.
    FigureLine Line(std::int32_t k) const;
    // How many lines that are not level run from below y to above it with
    // every point left of x.
    std::int32_t PassedLeftOf(std::int32_t x, std::int32_t y) const;

    std::vector<FigurePoint> points_;
    ChainBounds box_;
    bool serves_ = false;
    // The lines by their boxes.
    LineBoxTree tree_;
    // The right ends of the lines that are not level, ascending; in that
    // order the lines' lower (lows_) and upper (highs_) heights, level b of
    // each sorted in runs of 2^b from the first.
    std::vector<std::int32_t> rightEnds_;
    std::vector<std::vector<std::int32_t>> lows_;
    std::vector<std::vector<std::int32_t>> highs_;
    // (y, k) of every point k, sorted.
    std::vector<std::pair<std::int32_t, std::int32_t>> heights_;
    // Room for the lines a look-up tests.
    mutable std::vector<std::int32_t> found_;
    mutable std::vector<FigureLine> kept_;
};

} // namespace Halvorn::Mirel
