/*
 * Answers which earlier-laid boxes a given box meets by hashing boxes to the cells of a uniform
 * grid. Build measures the common extent, sizes the grid and lays the boxes; Append later lays one
 * more on the same cells, and Next looks through the cells under the query box. Positions are laid
 * in rising order, so the lists stay sorted and Next can start in them by binary search. Boxes
 * without finite edges, or too large for the cells, go to a separate list that Next consults
 * regardless of the query.
 */
#include "Import/SiblingGrid.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

// A box laid on more cells than this is tried always: a large box would
// fill most of the grid's lists.
constexpr std::size_t MostCells = 64;

} // namespace

void SiblingGrid::Build(const std::vector<std::optional<Rect<double, 0u>>>& boxes)
{
    boxes_.clear();
    always_.clear();
    everywhere_.clear();
    double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const std::optional<Rect<double, 0u>>& box : boxes) {
        Box b{0, 0, 0, 0};
        bool tried = true;
        if (box) {
            b = {box->Left(), box->Bottom(), box->Right(), box->Top()};
            tried =
                !(std::isfinite(b.left) && std::isfinite(b.bottom) && std::isfinite(b.right) && std::isfinite(b.top));
        }
        // Keeps infinite or NaN edges out of the extent, which would otherwise give cells of no
        // usable size.
        if (!tried) {
            left = std::min(left, b.left);
            bottom = std::min(bottom, b.bottom);
            right = std::max(right, b.right);
            top = std::max(top, b.top);
        }
        boxes_.push_back(b);
        always_.push_back(tried);
    }
    // About one cell per box.
    const std::size_t side =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(boxes.size())))));
    // Five boxes give ceil(sqrt(5)) = 3, so 9 cells; an empty list still gives one cell, so
    // columns_ - 1 and rows_ - 1 cannot wrap below zero.
    columns_ = rows_ = side;
    left_ = std::isfinite(left) ? left : 0.0;
    bottom_ = std::isfinite(bottom) ? bottom : 0.0;
    // The test right > left keeps a single point or a vertical line from giving width 0, by which
    // Column would divide.
    width_ = std::isfinite(right) && right > left ? (right - left) / static_cast<double>(side) : 1.0;
    height_ = std::isfinite(top) && top > bottom ? (top - bottom) / static_cast<double>(side) : 1.0;
    // The difference of two huge finite edges can overflow to infinity, and a tiny one divided by
    // side can sink to zero; both fall back to 1.
    if (!std::isfinite(width_) || width_ <= 0.0)
        width_ = 1.0;
    if (!std::isfinite(height_) || height_ <= 0.0)
        height_ = 1.0;
    cells_.assign(columns_ * rows_, {});
    for (std::size_t position = 0; position < boxes_.size(); ++position)
        Lay(position);
    builtSize_ = boxes_.size();
}

void SiblingGrid::Append(const std::optional<Rect<double, 0u>>& box)
{
    Box b{0, 0, 0, 0};
    bool tried = true;
    if (box) {
        b = {box->Left(), box->Bottom(), box->Right(), box->Top()};
        tried = !(std::isfinite(b.left) && std::isfinite(b.bottom) && std::isfinite(b.right) && std::isfinite(b.top));
    }
    boxes_.push_back(b);
    always_.push_back(tried);
    Lay(boxes_.size() - 1);
}

// The cell index of a coordinate, clamped to the grid: a monotone map, so
// that intervals that meet fall on ranges of cells that meet.
std::size_t SiblingGrid::Column(double x) const
{
    const double t = std::floor((x - left_) / width_);
    if (!(t > 0.0))
        return 0;
    // Compared as a double before the cast, since converting a value too large for size_t is
    // undefined. With four boxes from 0 to 10 the width is 5: x = 10 gives t = 2 and is clamped to
    // column 1, x = -3 gives column 0.
    return t >= static_cast<double>(columns_ - 1) ? columns_ - 1 : static_cast<std::size_t>(t);
}

std::size_t SiblingGrid::Row(double y) const
{
    const double t = std::floor((y - bottom_) / height_);
    if (!(t > 0.0))
        return 0;
    return t >= static_cast<double>(rows_ - 1) ? rows_ - 1 : static_cast<std::size_t>(t);
}

// Must run once per position and in rising order, after boxes_ and always_ have their entry for
// it. A box over 8 by 8 cells is still laid, one over 9 by 8 (72) is marked as tried always
// instead.
void SiblingGrid::Lay(std::size_t position)
{
    if (!always_[position]) {
        const Box& b = boxes_[position];
        const std::size_t c0 = Column(b.left), c1 = Column(b.right);
        const std::size_t r0 = Row(b.bottom), r1 = Row(b.top);
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > MostCells) {
            always_[position] = true;
        } else {
            for (std::size_t r = r0; r <= r1; ++r)
                for (std::size_t c = c0; c <= c1; ++c)
                    cells_[r * columns_ + c].push_back(position);
            return;
        }
    }
    everywhere_.push_back(position);
}

std::size_t SiblingGrid::Next(const Rect<double, 0u>& box, std::size_t from) const
{
    const Box b{box.Left(), box.Bottom(), box.Right(), box.Top()};
    const std::size_t c0 = Column(b.left), c1 = Column(b.right);
    const std::size_t r0 = Row(b.bottom), r1 = Row(b.top);
    std::size_t best = boxes_.size();
    // The first always-tried position bounds the search: nothing found later may lie beyond it.
    if (const auto at = std::lower_bound(everywhere_.begin(), everywhere_.end(), from); at != everywhere_.end())
        best = *at;
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > MostCells) {
        // A box over much of the grid: the positions in their order.
        for (std::size_t position = from; position < best; ++position)
            if (!always_[position] && Meet(boxes_[position], b))
                return position;
        return best;
    }
    // A box lies in several cells, and cells are not visited in order of position, so the smallest
    // hit of all the cells counts. Each cell's scan stops at its first hit or on reaching best, as
    // later positions there cannot improve it.
    for (std::size_t r = r0; r <= r1; ++r)
        for (std::size_t c = c0; c <= c1; ++c) {
            const std::vector<std::size_t>& cell = cells_[r * columns_ + c];
            for (auto at = std::lower_bound(cell.begin(), cell.end(), from); at != cell.end() && *at < best; ++at)
                if (Meet(boxes_[*at], b)) {
                    best = *at;
                    break;
                }
        }
    return best;
}

} // namespace Halvorn
