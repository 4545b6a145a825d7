// What the repair recognises in its joined chains: circles, and contours
// traced more than once.
#include <algorithm>
#include <cmath>

#include "Repair/ContourRepair.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::int32_t fullCircleKind = 12;
} // namespace

// Fits a circle to each chain's bounding box, tests the merged lines against it and returns the
// number marked. The box of every chain that merges stays in chainBoxes, circle or not; a skipped
// chain keeps a default box.
std::int32_t ContourRepair::DetectCircles()
{
    AccessLineList& working = chains->lines;
    std::int32_t marked = 0;
    chainBoxes.assign(static_cast<std::size_t>(std::max(working.top, 0)), ChainBounds{});
    for (std::int32_t k = 0; k < working.top; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        if (working.type[slot] == RepairState::dropped)
            continue;
        const std::vector<FigureLine>* joined = working.ChainLines(k);
        if (!joined || joined->empty())
            continue;
        bool fullArc = false;
        if (joined->size() == 1 && joined->front().sourcePoint >= 0)
            fullArc = points->GetPoint(joined->front().sourcePoint).typ == fullCircleKind;
        // The chain with its arcs as segments.
        RepairLineList merged;
        // MergeChain marks its source chain dropped when it amounts to a single plain line, so the
        // state is saved here and put back on both ways out.
        const std::uint32_t state = working.type[slot];
        if (merged.MergeChain(*chains, k) < 1 || merged.lines.top < 1) {
            working.type[slot] = state;
            continue;
        }
        working.type[slot] = state;
        const std::vector<FigureLine>& lines = *merged.lines.ChainLines(0);
        const ChainBounds& box = merged.lines.bounds[0];
        chainBoxes[slot] = box;
        if (lines.size() < 8 && !fullArc)
            continue;
        const double w = box.xmax - box.xmin;
        const double h = box.ymax - box.ymin;
        if (std::abs(w - h) > 10.0 || w <= 0.0)
            continue;
        const double cx = box.xmin + w / 2.0;
        const double cy = box.ymin + h / 2.0;
        const double r = (w + h) / 4.0;
        const double tolerance = std::max(10.0, r / 100.0);
        const auto onCircle = [&](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) <= tolerance; };
        // Midpoints are tested because the corners of a coarse polygon lie on its circle too. With
        // r = 1000 the tolerance is 10: a regular octagon's midpoints lie about 76 inside and
        // fail, those of a 24-gon about 9 inside and pass.
        const bool round = std::all_of(lines.begin(), lines.end(), [&](const FigureLine& l) {
            return onCircle(l.start.x, l.start.y) && onCircle(l.end.x, l.end.y) &&
                   onCircle(0.5 * (l.start.x + l.end.x), 0.5 * (l.start.y + l.end.y));
        });
        if (!round)
            continue;
        working.type[slot] = RepairState::circle;
        ++marked;
    }
    return marked;
}

std::int32_t ContourRepair::TrimRepeatedChains()
{
    AccessLineList& working = chains->lines;
    std::int32_t cut = 0;
    for (std::int32_t k = 0; k < working.top; ++k) {
        std::vector<FigureLine>* lines = working.ChainLines(k);
        if (!lines || lines->size() < 2)
            continue;
        const std::size_t n = lines->size();
        const FigureLine& first = lines->front();
        for (std::size_t i = 1; i <= (n + 1) / 2 && i < n; ++i) {
            const FigureLine& l = (*lines)[i];
            if (SamePoint(l.start, first.start) && SamePoint(l.end, first.end)) {
                working.EraseLines(static_cast<std::int32_t>(i), -1, k);
                working.lineCount[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(lines->size());
                ++cut;
                break;
            }
        }
    }
    return cut;
}

} // namespace Halvorn::Mirel
