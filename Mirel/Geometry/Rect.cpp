#include "Geometry/Rect.h"

#include <ostream>
#include <typeinfo>

namespace Halvorn {

std::ostream& operator<<(std::ostream& out, const Rect<double, 0u>& rect)
{
    const auto lower = [](double first, double second) { return second < first ? second : first; };
    const auto upper = [](double first, double second) { return second > first ? second : first; };
    const Point<double, 0u> low{lower(rect.first.x, rect.second.x), lower(rect.first.y, rect.second.y)};
    const Point<double, 0u> high{upper(rect.first.x, rect.second.x), upper(rect.first.y, rect.second.y)};
    const char* typeName = typeid(double).name();
    if (*typeName == '*')
        ++typeName;
    return out << "\nRect<" << typeName << "," << 0u << ">(\n " << low << ",\n " << high << ")\n";
}

} // namespace Halvorn
