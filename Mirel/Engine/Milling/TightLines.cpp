// The lines of a developed figure on which the cutter cannot turn.
#include <cmath>
#include <numbers>

#include "Engine/Milling/EngineDevelopment.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

// A line is tight when its length plus r times the sine of the turn at each end is negative. With
// r 500 and a turn of -9000 (minus a quarter circle) at both ends, a line of 800 gives -200 and is
// collected, while one of 1000 gives 0 and is not.
std::int32_t EngineDevelopment::CollectTightLines(AccessPPList& figure, AccessLineList& lines)
{
    lines.Reset();
    const std::int32_t r = work_.toolDiameter / 2;
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < figure.chainCount; ++i) {
        // Every chain's own point count: each of its lines is examined.
        const std::int32_t n = figure.pointCount[static_cast<std::size_t>(i)];
        for (std::int32_t k = 0; k < n; ++k) {
            const FigurePoint a = figure.GetChainPoint(k, i);
            // The modulo pairs the last point with the first, so the closing line of the chain is
            // tested too.
            const FigurePoint b = figure.GetChainPoint((k + 1) % n, i);
            const double t1 = a.turn / 18000.0 * std::numbers::pi;
            const double t2 = b.turn / 18000.0 * std::numbers::pi;
            const double l = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
            if (r * std::sin(t1) + r * std::sin(t2) + l >= 0.0)
                continue;
            FigureLine line(a, b);
            line.chainRef = i;
            lines.AddLineWithRef(line, UnsetFigurePoint);
            ++count;
        }
    }
    if (count > 0) {
        lines.CloseChain(false);
        lines.SelectChain(lines.top - 1);
        return count;
    }
    work_.markerSeen = false;
    return 0;
}

} // namespace Halvorn::Mirel
