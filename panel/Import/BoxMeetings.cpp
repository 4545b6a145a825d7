/*
 * Finds, for one box of a list, the later boxes that may meet it. The constructor puts the finite
 * boxes in a tree and lists the others apart; After queries the tree and adds those others. Short
 * lists get no tree, and every later box is a candidate.
 */
#include "Import/BoxMeetings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Halvorn {

namespace {

// Fewer boxes are tried pair by pair.
constexpr std::size_t FewestForTree = 32;

bool Finite(const Rect<double, 0u>& rect)
{
    return std::isfinite(rect.first.x) && std::isfinite(rect.first.y) && std::isfinite(rect.second.x) &&
           std::isfinite(rect.second.y);
}

} // namespace

BoxMeetings::Box BoxMeetings::Widened(const Rect<double, 0u>& rect)
{
    const double left = std::min(rect.first.x, rect.second.x);
    const double right = std::max(rect.first.x, rect.second.x);
    const double bottom = std::min(rect.first.y, rect.second.y);
    const double top = std::max(rect.first.y, rect.second.y);
    // The margin grows with the coordinates, as rounding errors do: corners (0, 0) and (1000,
    // 1000) give 2000 * 1e-12 = 2e-9.
    const double margin = (std::fabs(left) + std::fabs(right) + std::fabs(bottom) + std::fabs(top)) * 1e-12;
    return Box(Corner(left - margin, bottom - margin), Corner(right + margin, top + margin));
}

BoxMeetings::BoxMeetings(const std::vector<Rect<double, 0u>>& boxes) : boxes_(boxes)
{
    // finite_ stays empty for a short list, so After must test everyPair_ before it looks at
    // finite_[i].
    everyPair_ = boxes_.size() < FewestForTree;
    if (everyPair_)
        return;
    std::vector<std::pair<Box, std::size_t>> laid;
    laid.reserve(boxes_.size());
    finite_.resize(boxes_.size());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        finite_[i] = Finite(boxes_[i]);
        if (finite_[i])
            laid.emplace_back(Widened(boxes_[i]), i);
        else
            unboxed_.push_back(i);
    }
    tree_ = Tree(laid.begin(), laid.end());
}

void BoxMeetings::After(std::size_t i, std::vector<std::size_t>& found) const
{
    found.clear();
    if (everyPair_ || !finite_[i]) {
        for (std::size_t j = i + 1; j < boxes_.size(); ++j)
            found.push_back(j);
        return;
    }
    std::vector<std::pair<Box, std::size_t>> met;
    tree_.query(boost::geometry::index::intersects(Widened(boxes_[i])), std::back_inserter(met));
    for (const auto& [box, j] : met)
        if (j > i)
            found.push_back(j);
    for (const std::size_t j : unboxed_)
        if (j > i)
            found.push_back(j);
    // The tree answers in no useful order. No position occurs twice, as each box is either in the
    // tree or in unboxed_.
    std::sort(found.begin(), found.end());
}

} // namespace Halvorn
