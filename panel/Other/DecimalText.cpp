/*
 * Parses in 64 bits, then limits the result to 32 bits.
 */
#include "Other/DecimalText.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

std::int32_t LeadingDecimalValue(const wxString& text)
{
    const std::string narrow = text.utf8_string();
    errno = 0;
    const long long value = std::strtoll(narrow.c_str(), nullptr, 10);
    // Since strtoll stops at the ends of long long, even a 30-digit number arrives here large and
    // gives 2147483647.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}
