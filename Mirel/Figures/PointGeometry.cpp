#include "Figures/PointGeometry.h"

#include <cmath>

namespace Halvorn::Mirel {

bool PointsNear(const Point<double, 0u>& a, const Point<double, 0u>& b, double d)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::abs(dx) <= d && std::abs(dy) <= d && std::hypot(dx, dy) < d;
}

} // namespace Halvorn::Mirel
