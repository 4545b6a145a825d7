/*
 * Keeps the server's values as text and converts them anew at each read. A reader answers an
 * absent column with 0, empty text or false, just as it may answer a present one, so only Has
 * tells the two apart.
 */
#include "IO/Orders/OrderLine.h"

#include "Support/Expression.h"

#include <limits>

std::int32_t OrderLine::GetInt(const wxString& column) const
{
    const auto found = values_.find(column);
    if (found == values_.end())
        return 0;
    const wxString& text = found->second;
    std::size_t at = 0;
    // The range from tab to carriage return covers codes 9 to 13, which with the space are the
    // blanks of the C locale.
    while (at < text.length() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.length() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::int64_t value = 0;
    bool digits = false;
    for (; at < text.length() && text[at] >= '0' && text[at] <= '9'; ++at) {
        digits = true;
        value = value * 10 + (text[at] - '0');
        // Checking after every digit keeps long digit strings from overflowing the 64-bit value.
        // The bound is one above the largest 32-bit number so that "-2147483648" gets through.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return 0;
    }
    if (!digits)
        return 0;
    value = negative ? -value : value;
    // Refuses "2147483648" without a minus sign, which passed the check in the loop.
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(value);
}

wxString OrderLine::GetString(const wxString& column) const
{
    const auto found = values_.find(column);
    return found == values_.end() ? wxString() : found->second;
}

bool OrderLine::GetBool(const wxString& column) const
{
    const auto found = values_.find(column);
    return found != values_.end() && (found->second == "1" || found->second == "t");
}

double OrderLine::GetDouble(const wxString& column) const
{
    const auto found = values_.find(column);
    return found == values_.end() ? 0.0 : Halvorn::ParseDecimal(found->second.utf8_str());
}
