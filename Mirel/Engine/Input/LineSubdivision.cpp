// Splitting long lines of an input figure, and full circles written as arcs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Input/EngineInput.h"
#include "Figures/EngineContext.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// The corner code of points the engine adds on a line: no rounding.
constexpr std::int32_t noRounding = -3000;
// The mode of a running mill computation, which keeps its input as it is.
constexpr std::int32_t millingMode = 18;
constexpr std::int32_t keepCornersBit = 0x1000;
constexpr double defaultArcSegment = 12000.0;

ChainPoint AddedLinePoint(std::int32_t x, std::int32_t y)
{
    return BlankInputPointAt(x, y, PointKind::line, noRounding);
}
} // namespace

// Copies a chain point by point into split, putting extra points on its long straight sides, then
// swaps the copy in for the chain. Returns the number of points added.
std::int32_t EngineInput::SubdivideLines(AccessPointVector& figure, std::int32_t maxLength)
{
    if (work_.context.mode == millingMode || work_.context.mode < 0 || (work_.context.mode & keepCornersBit) != 0)
        return 0;
    // A negative maxLength means four tool diameters. A length of 0, given or from a tool diameter
    // of 0, turns splitting off and keeps g / b from dividing by zero.
    const std::int32_t b = maxLength < 0 ? 4 * work_.toolDiameter : maxLength;
    if (b == 0)
        return 0;
    const std::int32_t selected = figure.CurrentIndex();
    std::int32_t added = 0;
    for (std::int32_t c = 0; c < figure.Count(); ++c) {
        figure.SelectChain(c);
        AccessPointVector split;
        const std::int32_t n = figure.SelectedCount();
        for (std::int32_t i = 0; i < n; ++i) {
            const ChainPoint p = figure.GetPoint(i);
            // The last point pairs with the first, so the closing side is split as well.
            const ChainPoint q = figure.GetPoint(i + 1 < n ? i + 1 : 0);
            split.AddPoint(p);
            if (p.typ != PointKind::line || q.typ != PointKind::line)
                continue;
            const double dx = static_cast<double>(q.x) - p.x;
            const double dy = static_cast<double>(q.y) - p.y;
            const double g = std::hypot(dx, dy);
            if (g <= b)
                continue;
            // Whole pieces only: with b = 1000 a side of 1900 gives h = 1 and stays whole, while
            // 2500 gives h = 2. Pieces may thus be longer than b.
            const auto h = static_cast<std::int32_t>(g / b);
            if (h < 2)
                continue;
            // The last piece takes the remainder: g = 1000 and h = 3 give s = 333, points at 333
            // and 666, and a last piece of 334.
            const std::int32_t s = RoundToInt(g) / h;
            for (std::int32_t k = 1; k < h; ++k) {
                const double t = static_cast<double>(k) * s / g;
                split.AddPoint(AddedLinePoint(RoundToInt(p.x + dx * t), RoundToInt(p.y + dy * t)));
                ++added;
            }
        }
        // A chain whose copy does not close keeps its own points.
        if (split.CloseChain() < 0)
            continue;
        split.SelectChain(0);
        figure.ReplaceChainPoints(split);
    }
    // The loop moved the selection, so the caller's chain is selected again.
    figure.SelectChain(selected);
    return added;
}

// Adds rim points, each followed by the centre, straight to workFigure: no transform applies and
// lastInputPoint_ stays as it was. The chain is left open for the caller to finish.
std::int32_t EngineInput::AddCircleArcs(const FigurePoint& centre, double radius, double segment, double startAngle)
{
    const double step = segment > 0.0 ? segment : defaultArcSegment;
    // Radius 10000 with the default segment gives 62831 / 12000, so 5 arcs. A huge segment such as
    // 1e99 gives 0 and falls back to 4.
    const std::int32_t n = std::max(4, static_cast<std::int32_t>(2.0 * radius * std::numbers::pi / step));
    const double turn = 2.0 * std::numbers::pi / n;
    ChainPoint middle{centre.x,    centre.y,    PointKind::arcCentre, -1,         centre.var2,
                      centre.var3, centre.turn, centre.dir,           centre.aux1};
    double angle = startAngle * DegreeToRadian;
    for (std::int32_t k = 0; k < n; ++k) {
        work_.workFigure.AddPoint(AddedLinePoint(RoundToInt(centre.x + radius * std::cos(angle)),
                                                 RoundToInt(centre.y + radius * std::sin(angle))));
        work_.workFigure.AddPoint(middle);
        angle = std::fmod(angle + turn, 2.0 * std::numbers::pi);
    }
    return n;
}

} // namespace Halvorn::Mirel
