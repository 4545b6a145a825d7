/*
 * Builds a box tree over the lines of a closed chain once and answers both searches from it, so
 * the constructor does the whole walk and the searches only read.
 */
#include "Development/ChainLineIndex.h"

#include <algorithm>
#include <cstdlib>

namespace Halvorn::Mirel {

ChainLineIndex::ChainLineIndex(const std::vector<FigurePoint>& chain)
{
    std::vector<LineBoxEntry> entries;
    const std::size_t n = chain.size();
    entries.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const FigurePoint& a = chain[i];
        // The last line wraps to point 0; a single point gives one line of no length.
        const FigurePoint& b = chain[i + 1 == n ? 0 : i + 1];
        // Looking at the start point alone is enough, since every point starts one line.
        reach_ = std::max({reach_, std::int64_t{std::llabs(a.x)}, std::int64_t{std::llabs(a.y)}});
        entries.emplace_back(LineBox(BoxCorner(std::min(a.x, b.x), std::min(a.y, b.y)),
                                     BoxCorner(std::max(a.x, b.x), std::max(a.y, b.y))),
                             static_cast<std::int32_t>(i));
    }
    tree_ = LineBoxTree(entries.begin(), entries.end());
}

void ChainLineIndex::LinesNear(const FigurePoint& p, std::int64_t reach, std::vector<std::int32_t>& lines) const
{
    BoxesMeeting(tree_, LineBox(BoxCorner(p.x - reach, p.y - reach), BoxCorner(p.x + reach, p.y + reach)), lines);
}

void ChainLineIndex::LinesMeeting(std::int64_t xmin, std::int64_t ymin, std::int64_t xmax, std::int64_t ymax,
                                  std::vector<std::int32_t>& lines) const
{
    BoxesMeeting(tree_, LineBox(BoxCorner(xmin, ymin), BoxCorner(xmax, ymax)), lines);
    // The tree promises no order, so the ascending order is made here.
    std::sort(lines.begin(), lines.end());
}

} // namespace Halvorn::Mirel
