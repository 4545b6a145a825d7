// How well a new offset level reproduces the level before it: the share of
// the earlier level's points that a point of the new level derives from,
// lowered when a chain has a long run of points without a successor.
#include <algorithm>
#include <string>

#include "Development/DeveloperBest.h"
#include "Figures/EngineLog.h"

namespace Halvorn::Mirel {

namespace {
// Percentages above this may count as reproduced.
constexpr std::int32_t acceptedPercent = 65;
// With only the outline and one offset level the share must be above this.
constexpr std::int32_t acceptedPercentTwoLevels = 85;
constexpr std::int32_t gapPenalty = 50;

bool Reproduced(const FigurePoint& p)
{
    return p.var1 >= 0;
}
} // namespace

std::int32_t DeveloperBest::CheckReproduction(std::int32_t n)
{
    if (n <= 0 || work_.levels.empty())
        return 1;
    const std::int32_t L = n - 1;
    levels_.RelinkLevel(L);
    const std::int32_t p = ReproductionPercentage(L);
    work_.reproductionPercent = p;
    if (p > acceptedPercent && (work_.levels.size() > 2 || p > acceptedPercentTwoLevels))
        return 0;
    work_.lineListC->Reset();
    work_.lineListB->Reset();
    if (work_.engineFlags != 0)
        return CheckFailedDevelopment(L) ? 1 : 0;
    return 1;
}

std::int32_t DeveloperBest::ReproductionPercentage(std::int32_t m)
{
    if (m < 0 || m >= static_cast<std::int32_t>(work_.levels.size()))
        return -1;
    AccessPPList& Q = *work_.levels[static_cast<std::size_t>(m)];
    if (Q.chainCount == 0)
        return -1;

    std::int32_t longChains = 0;
    std::int32_t longest = 0;
    for (std::int32_t i = 0; i < Q.chainCount; ++i) {
        const std::vector<FigurePoint>* points = Q.ChainPoints(i);
        const auto size = points ? static_cast<std::int32_t>(points->size()) : 0;
        longChains += size > 3 ? 1 : 0;
        longest = std::max(longest, size);
    }
    EngineLog("Reproduction Percentage: " + std::to_string(m));
    EngineLog("Ketten >3:" + std::to_string(longChains));
    EngineLog(" längste:" + std::to_string(longest));

    std::int32_t total = 0;
    std::int32_t reproduced = 0;
    bool significantGap = false;
    for (std::int32_t i = 0; i < Q.chainCount; ++i) {
        const std::vector<FigurePoint>* points = Q.SelectChain(i) >= 0 ? Q.ChainPoints(i) : nullptr;
        const auto n = points ? static_cast<std::int32_t>(points->size()) : 0;
        total += n;
        if (n == 0) {
            significantGap = true;
            continue;
        }
        const auto first = std::find_if(points->begin(), points->end(), Reproduced);
        if (first == points->end()) {
            // Nothing of the chain was reproduced: it adds no reproduced point.
            significantGap = true;
            continue;
        }
        const auto j = static_cast<std::int32_t>(first - points->begin());
        bool gapOpen = false;
        std::int32_t s = 0;
        std::int32_t curvePoints = 0;
        for (std::int32_t k = j + 1; k <= j + n; ++k) {
            const std::int32_t g = k >= n ? k - n : k;
            const FigurePoint& point = (*points)[static_cast<std::size_t>(g)];
            if (point.aux1 > 0) // generated from a curve piece
                ++curvePoints;
            if (Reproduced(point)) {
                ++reproduced;
                if (gapOpen) {
                    const std::int32_t l = g > s ? g - s : k - s;
                    if (l > 3 && n / l <= 9 && (l >= 3 * curvePoints || l > 6))
                        significantGap = true;
                    gapOpen = false;
                }
            } else if (!gapOpen) {
                gapOpen = true;
                s = g;
                curvePoints = 0;
            }
        }
    }
    std::int32_t percent = total == 0 ? 0 : reproduced * 100 / total;
    if (percent > acceptedPercent && significantGap)
        percent -= gapPenalty;
    EngineLog("Reproduction Percentage2: " + std::to_string(percent));
    return percent;
}

} // namespace Halvorn::Mirel
