// The perimeter of a chain of the first offset level.
#include <cmath>

#include "Development/DeveloperLevels.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

// Returns the sum of the rounded segment lengths, -2 without a first level and -1 for a bad index.
// Points (0,0), (30,0), (0,40) give 30 + 50 + 40 = 120.
std::int32_t DeveloperLevels::LevelChainLength(std::int32_t chain)
{
    if (work_.levels.empty() || !work_.levels.front())
        return -2;
    AccessPPList& level = *work_.levels.front();
    if (chain < 0 || chain >= level.chainCount)
        return -1;
    const std::int32_t n = level.pointCount[static_cast<std::size_t>(chain)];
    std::int32_t total = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        FigurePoint p = level.GetChainPoint(i, chain);
        // The modulo joins the last point to the first, closing the ring.
        const FigurePoint q = level.GetChainPoint((i + 1) % n, chain);
        const std::int32_t length =
            RoundToInt(std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y));
        // Each segment length also replaces aux2 of its start point.
        p.aux2 = length;
        level.SetPoint(p, i, chain);
        total += length;
    }
    return total;
}

} // namespace Halvorn::Mirel
