#include "Figures/NearestPointSearch.h"

#include <algorithm>
#include <cstdlib>

namespace Halvorn::Mirel {

void NearestPointSearch::Init(const FigurePoint& ref)
{
    count = 0;
    bestIndex = -1;
    reference = ref;
    xmin = xmax = ref.x;
    ymin = ymax = ref.y;
}

std::int32_t NearestPointSearch::Consider(const FigurePoint& c, std::int32_t index)
{
    ++count;
    const bool first = count == 1;
    if (!first && !(xmin <= c.x && c.x <= xmax && ymin <= c.y && c.y <= ymax))
        return 0;
    const std::int64_t x0 = std::min(reference.x, c.x);
    const std::int64_t x1 = std::max(reference.x, c.x);
    const std::int64_t y0 = std::min(reference.y, c.y);
    const std::int64_t y1 = std::max(reference.y, c.y);
    // The window widened by 1, saturating at the 32-bit range.
    auto clamp = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    xmin = clamp(x0 - 1);
    xmax = clamp(x1 + 1);
    ymin = clamp(y0 - 1);
    ymax = clamp(y1 + 1);
    // Width plus height of the box before widening; |dx| + |dy| is the same.
    bestDistance = static_cast<float>((x1 - x0) + (y1 - y0));
    bestIndex = index;
    count = 1;
    return 1;
}

} // namespace Halvorn::Mirel
