#include "Drawing/NumberText.h"

#include <charconv>
#include <cmath>

namespace Halvorn {

std::string FixedText(double value, int digits)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    // The largest double has 309 digits before the point.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    return std::string(buffer, result.ptr);
}

} // namespace Halvorn
