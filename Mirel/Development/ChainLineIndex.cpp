#include "Development/ChainLineIndex.h"

#include <algorithm>
#include <cstdlib>

#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/index/predicates.hpp>

namespace Halvorn::Mirel {

ChainLineIndex::ChainLineIndex(const std::vector<FigurePoint>& chain)
{
    std::vector<Entry> entries;
    const std::size_t n = chain.size();
    entries.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const FigurePoint& a = chain[i];
        const FigurePoint& b = chain[i + 1 == n ? 0 : i + 1];
        reach_ = std::max({reach_, std::int64_t{std::llabs(a.x)}, std::int64_t{std::llabs(a.y)}});
        entries.emplace_back(
            Box(Corner(std::min(a.x, b.x), std::min(a.y, b.y)), Corner(std::max(a.x, b.x), std::max(a.y, b.y))),
            static_cast<std::int32_t>(i));
    }
    // The range constructor packs the tree (bulk loading), far quicker than
    // inserting line by line.
    tree_ = decltype(tree_)(entries.begin(), entries.end());
}

void ChainLineIndex::LinesNear(const FigurePoint& p, std::int64_t reach, std::vector<std::int32_t>& lines) const
{
    lines.clear();
    const Box around(Corner(p.x - reach, p.y - reach), Corner(p.x + reach, p.y + reach));
    for (auto it = tree_.qbegin(boost::geometry::index::intersects(around)); it != tree_.qend(); ++it)
        lines.push_back(it->second);
}

void ChainLineIndex::LinesMeeting(std::int64_t xmin, std::int64_t ymin, std::int64_t xmax, std::int64_t ymax,
                                  std::vector<std::int32_t>& lines) const
{
    lines.clear();
    const Box box(Corner(xmin, ymin), Corner(xmax, ymax));
    for (auto it = tree_.qbegin(boost::geometry::index::intersects(box)); it != tree_.qend(); ++it)
        lines.push_back(it->second);
    std::sort(lines.begin(), lines.end());
}

} // namespace Halvorn::Mirel
