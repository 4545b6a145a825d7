#include "Geometry/Rect.h"

#include <algorithm>
#include <ostream>

namespace Halvorn {

std::ostream& operator<<(std::ostream& out, const Rect<double, 0u>& rect)
{
    // std::min and std::max keep the first of two equal values (0 before -0).
    const Point<double, 0u> low{std::min(rect.first.x, rect.second.x), std::min(rect.first.y, rect.second.y)};
    const Point<double, 0u> high{std::max(rect.first.x, rect.second.x), std::max(rect.first.y, rect.second.y)};
    return out << "\nRect<d,0>(\n " << low << ",\n " << high << ")\n";
}

} // namespace Halvorn
