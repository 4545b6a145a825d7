/*
 * Builds a binary tree over the points of a chain and answers two questions about a stretch of it:
 * which point within a limit lies farthest from a place, and whether a point within the limit has
 * a similar turn. The constructor copies the points and builds the nodes bottom up, each with a
 * box and a sorted slice of turns_. A search cuts the root to the stretch, then replaces parts in
 * open_ by their children until the bounds settle the answer or a leaf is checked point by point.
 * Both searches share open_, parts_ and the work count, so they cannot run at once on one tree.
 */
#include "Development/ChainPointTree.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/LineBoxTree.h"

namespace Halvorn::Mirel {

namespace {
// Points in a leaf: a run this short is looked at point by point.
constexpr std::int32_t leafPoints = 16;
// Beyond this magnitude of p's turn the difference of two turns may wrap.
constexpr std::int64_t turnReach = 1000000000;

FigurePoint PointOf(std::int32_t x, std::int32_t y)
{
    FigurePoint q;
    q.x = x;
    q.y = y;
    return q;
}

// Of lo and hi, the one farther from v.
std::int32_t Farther(std::int32_t v, std::int32_t lo, std::int32_t hi)
{
    // Computed in 64 bits so that the differences cannot overflow. For v 4 between 0 and 10, 4 is
    // less than 6 and hi is taken; for v 20, lo is.
    return std::int64_t{v} - lo >= std::int64_t{hi} - v ? lo : hi;
}

// Whether a ranks below b in the search for the farthest point: a smaller
// bound on the distance, or the same bound from later in the stretch.
template <class Part>
bool FarthestFirst(const Part& a, const Part& b)
{
    // The heap functions keep the greatest element in front, so this order brings up the largest
    // bound, and among equal bounds the earliest part.
    return a.farthest < b.farthest || (a.farthest == b.farthest && a.firstStep > b.firstStep);
}
} // namespace

ChainPointTree::ChainPointTree(const std::vector<FigurePoint>& chain)
{
    points_.reserve(chain.size());
    for (const FigurePoint& p : chain) {
        points_.push_back({p.x, p.y, p.turn, p.aux1 <= 0});
        reach_ = std::max({reach_, std::int64_t{std::llabs(p.x)}, std::int64_t{std::llabs(p.y)}});
    }
    // The first node built is the root and gets index 0, which OpenStretch relies on.
    if (!points_.empty())
        Build(0, Size());
}

std::int32_t ChainPointTree::Build(std::int32_t lo, std::int32_t hi)
{
    // The slot is reserved before the children take theirs, and the node is filled in as a local
    // copy: the recursion may reallocate nodes_ and would leave a reference into it dangling.
    const auto k = static_cast<std::int32_t>(nodes_.size());
    nodes_.emplace_back();
    Node node;
    node.lo = lo;
    node.hi = hi;
    if (hi - lo > leafPoints) {
        // A run of 17 points splits into 8 and 9, so both halves hold at least one point.
        const std::int32_t mid = lo + (hi - lo) / 2;
        node.left = Build(lo, mid);
        node.right = Build(mid, hi);
    }
    // Read after the children are built, since they append their own turns first. Each node's
    // slice therefore lies behind those of its children.
    node.turnsAt = turns_.size();
    bool boxed = false;
    const auto widen = [&](std::int32_t xmin, std::int32_t ymin, std::int32_t xmax, std::int32_t ymax) {
        node.xmin = boxed ? std::min(node.xmin, xmin) : xmin;
        node.ymin = boxed ? std::min(node.ymin, ymin) : ymin;
        node.xmax = boxed ? std::max(node.xmax, xmax) : xmax;
        node.ymax = boxed ? std::max(node.ymax, ymax) : ymax;
        boxed = true;
    };
    if (node.left < 0) {
        for (std::int32_t i = lo; i < hi; ++i) {
            const Place& place = points_[static_cast<std::size_t>(i)];
            if (!place.found)
                continue;
            widen(place.x, place.y, place.x, place.y);
            turns_.push_back(place.turn);
            ++node.count;
        }
        std::sort(turns_.begin() + static_cast<std::ptrdiff_t>(node.turnsAt), turns_.end());
    } else {
        const Node& a = nodes_[static_cast<std::size_t>(node.left)];
        const Node& b = nodes_[static_cast<std::size_t>(node.right)];
        // A child without points that can be found still has a box of zeros, which would stretch
        // this one to the origin.
        for (const Node* child : {&a, &b})
            if (child->count > 0)
                widen(child->xmin, child->ymin, child->xmax, child->ymax);
        node.count = a.count + b.count;
        const std::size_t aAt = a.turnsAt;
        const std::size_t bAt = b.turnsAt;
        const auto aCount = static_cast<std::size_t>(a.count);
        const auto bCount = static_cast<std::size_t>(b.count);
        // The resize may move the storage, so the iterators are taken after it. The merge reads
        // the children's slices and writes behind them, without overlap.
        turns_.resize(node.turnsAt + aCount + bCount);
        const auto begin = turns_.begin();
        std::merge(begin + static_cast<std::ptrdiff_t>(aAt), begin + static_cast<std::ptrdiff_t>(aAt + aCount),
                   begin + static_cast<std::ptrdiff_t>(bAt), begin + static_cast<std::ptrdiff_t>(bAt + bCount),
                   begin + static_cast<std::ptrdiff_t>(node.turnsAt));
    }
    nodes_[static_cast<std::size_t>(k)] = node;
    return k;
}

bool ChainPointTree::Searchable(const FigurePoint& p) const
{
    // An empty chain has no root, and a search would read node 0 regardless.
    return !points_.empty() && WithinBoxSearchReach(reach_) && WithinBoxSearchReach(std::llabs(p.x)) &&
           WithinBoxSearchReach(std::llabs(p.y)) && std::llabs(p.turn) <= turnReach;
}

FigurePoint ChainPointTree::PointAt(std::int32_t k) const
{
    const Place& place = points_[static_cast<std::size_t>(k)];
    return PointOf(place.x, place.y);
}

void ChainPointTree::OpenStretch(const FigurePoint& p, double limit, Stretch stretch)
{
    const std::int32_t n = Size();
    // With 10 points, from 8 and count 4 give last 11, and the stretch becomes the parts 8..9 and
    // 0..1.
    const std::int32_t last = stretch.from + stretch.count - 1;
    parts_.clear();
    Part part;
    part.lo = stretch.from;
    part.hi = std::min(last, n - 1);
    parts_.push_back(part);
    if (last >= n) {
        part.lo = 0;
        part.hi = last - n;
        parts_.push_back(part);
    }
    open_.clear();
    for (const Part& whole : parts_) {
        Part cut;
        if (MakePart(p, limit, stretch, 0, whole.lo, whole.hi, cut))
            open_.push_back(cut);
    }
}

bool ChainPointTree::MakePart(const FigurePoint& p, double limit, Stretch stretch, std::int32_t k, std::int32_t lo,
                              std::int32_t hi, Part& part)
{
    const Node& node = nodes_[static_cast<std::size_t>(k)];
    // The node's hi is exclusive, the part's inclusive. The box still covers the whole node, so
    // for a cut part the bounds hold but may be loose.
    lo = std::max(lo, node.lo);
    hi = std::min(hi, node.hi - 1);
    if (lo > hi || node.count == 0)
        return false;
    ++work_;
    // PointDistance grows with either difference: the box's nearest and
    // farthest corners bound the distances of the points inside it.
    part.nearest =
        PointDistance(p, PointOf(std::clamp(p.x, node.xmin, node.xmax), std::clamp(p.y, node.ymin, node.ymax)));
    if (!(part.nearest < limit))
        return false;
    part.farthest = PointDistance(p, PointOf(Farther(p.x, node.xmin, node.xmax), Farther(p.y, node.ymin, node.ymax)));
    part.node = k;
    part.lo = lo;
    part.hi = hi;
    // Points before from belong to the wrapped part: with 10 points and from 8, point 0 is step 2.
    part.firstStep = lo >= stretch.from ? lo - stretch.from : lo + Size() - stretch.from;
    return true;
}

std::int32_t ChainPointTree::FarthestWithin(const FigurePoint& p, double limit, Stretch stretch)
{
    std::int32_t best = -1;
    std::int32_t bestDistance = 0;
    std::int32_t bestStep = 0;
    // Farther, or as far and earlier in the stretch.
    const auto improves = [&](std::int32_t distance, std::int32_t step) {
        return best < 0 || distance > bestDistance || (distance == bestDistance && step < bestStep);
    };
    OpenStretch(p, limit, stretch);
    std::make_heap(open_.begin(), open_.end(), FarthestFirst<Part>);
    // The parts come by their bound on the distance, the farthest first:
    // once the first can give nothing better, neither can the rest.
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), FarthestFirst<Part>);
        const Part part = open_.back();
        open_.pop_back();
        // With a best distance of 50 at step 3, a part with bound 50 from step 5 ends the search,
        // while one from step 1 is still opened, as it may hold an equal but earlier point.
        if (!improves(part.farthest, part.firstStep))
            break;
        const Node& node = nodes_[static_cast<std::size_t>(part.node)];
        if (node.left < 0) {
            for (std::int32_t k = part.lo; k <= part.hi; ++k) {
                if (!points_[static_cast<std::size_t>(k)].found)
                    continue;
                ++work_;
                const std::int32_t d = PointDistance(p, PointAt(k));
                const std::int32_t step = part.firstStep + (k - part.lo);
                // The limit is tested again because the part's box only had to come within it, not
                // each point.
                if (d < limit && improves(d, step)) {
                    best = k;
                    bestDistance = d;
                    bestStep = step;
                }
            }
            continue;
        }
        for (const std::int32_t child : {node.left, node.right}) {
            Part next;
            if (MakePart(p, limit, stretch, child, part.lo, part.hi, next) && improves(next.farthest, next.firstStep)) {
                open_.push_back(next);
                std::push_heap(open_.begin(), open_.end(), FarthestFirst<Part>);
            }
        }
    }
    open_.clear();
    return best;
}

bool ChainPointTree::HasTurnIn(const Node& node,
                               const std::vector<std::pair<std::int64_t, std::int64_t>>& intervals) const
{
    const auto begin = turns_.begin() + static_cast<std::ptrdiff_t>(node.turnsAt);
    const auto end = begin + node.count;
    for (const auto& [lo, hi] : intervals) {
        // An interval whose lo exceeds its hi matches nothing: the turn found is at least lo and
        // so above hi.
        const auto it = std::lower_bound(begin, end, lo, [](std::int32_t t, std::int64_t v) { return t < v; });
        if (it != end && *it <= hi)
            return true;
    }
    return false;
}

bool ChainPointTree::TurnsWithin(const FigurePoint& p, double limit, Stretch stretch, std::int32_t most)
{
    // The turns t whose difference from p's turn t0 is at most `most`: the
    // difference t - t0 (which does not wrap) brought by a full turn into
    // -18000 .. 18000 when beyond it.
    const std::int64_t t0 = p.turn;
    const std::int64_t m = most;
    // For t0 100 and most 500 these are -400..600, 35600..36600 and -36400..-35400. A turn of
    // -35500 differs by -35600, which a full turn brings to 400. The 18001 bounds leave
    // differences up to 18000 either way to the first interval.
    const std::vector<std::pair<std::int64_t, std::int64_t>> intervals = {
        {t0 - m, t0 + m},
        {t0 + std::max<std::int64_t>(36000 - m, 18001), t0 + 36000 + m},
        {t0 - 36000 - m, t0 + std::min<std::int64_t>(m - 36000, -18001)},
    };
    OpenStretch(p, limit, stretch);
    bool found = false;
    while (!open_.empty() && !found) {
        const Part part = open_.back();
        open_.pop_back();
        const Node& node = nodes_[static_cast<std::size_t>(part.node)];
        // The turns are those of the whole node, so a miss rules the part out, but a hit may come
        // from a point outside the stretch or the limit.
        if (!HasTurnIn(node, intervals))
            continue;
        if (node.left < 0) {
            for (std::int32_t k = part.lo; k <= part.hi && !found; ++k) {
                const Place& place = points_[static_cast<std::size_t>(k)];
                if (!place.found)
                    continue;
                ++work_;
                found = PointDistance(p, PointAt(k)) < limit && AbsAngleDiffCentideg(p.turn, place.turn) <= most;
            }
            continue;
        }
        // A whole node within reach holds a point of such a turn.
        if (part.lo == node.lo && part.hi == node.hi - 1 && part.farthest < limit) {
            found = true;
            continue;
        }
        for (const std::int32_t child : {node.left, node.right}) {
            Part next;
            if (MakePart(p, limit, stretch, child, part.lo, part.hi, next))
                open_.push_back(next);
        }
    }
    open_.clear();
    return found;
}

} // namespace Halvorn::Mirel
