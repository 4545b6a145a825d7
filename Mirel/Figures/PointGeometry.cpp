/*
 * Forwards the nearness test to the function of the same name in the enclosing namespace.
 */
#include "Figures/PointGeometry.h"

namespace Halvorn::Mirel {

bool PointsNear(const Point<double, 0u>& a, const Point<double, 0u>& b, double d)
{
    return Halvorn::PointsNear(a, b, d);
}

} // namespace Halvorn::Mirel
