/*
 * Matches the whole text against one regular expression and fills the outputs from its groups.
 * Optional parts that are missing come back as empty groups, which NumberOr turns into the
 * fallback value of each output.
 */
#include "IO/Orders/OrderReference.h"

#include <wx/regex.h>

namespace {

// The text of the group; empty when the group took no part in the match.
wxString Group(const wxRegEx& expression, const wxString& text, std::size_t index)
{
    std::size_t start = 0;
    std::size_t length = 0;
    if (!expression.GetMatch(&start, &length, index))
        return wxString();
    return text.Mid(start, length);
}

// The pattern lets through at most six digits, so the cast to 32 bits loses nothing.
std::int32_t NumberOr(const wxString& digits, std::int32_t absent)
{
    long value = 0;
    return !digits.empty() && digits.ToLong(&value) ? static_cast<std::int32_t>(value) : absent;
}

} // namespace

bool ParseOrderReference(const wxString& text, std::int32_t* orderNumber, std::int32_t* lineNumber, wxString* rest,
                         std::int32_t* testLevel, std::int32_t* revision)
{
    // Groups 1, 3, 4, 6, 8 and 10 are read; the others only bracket optional parts. Revision and
    // rest sit inside the part that "/" opens, so "PLW:123456#3" does not match.
    static const wxRegEx reference("^PLW:(T(\\[([0-9])\\])?)?([0-9]{4,6})(/([0-9]{1,4})(#([0-9]{1,3}))?(@(.*))?)?$",
                                   wxRE_EXTENDED);
    if (!reference.Matches(text)) {
        if (orderNumber != nullptr)
            *orderNumber = -1;
        if (lineNumber != nullptr)
            *lineNumber = -1;
        return false;
    }
    // Group 1 tells whether there is a "T", group 3 holds its digit: "T" gives 1 and "T[2]" gives
    // 2.
    if (testLevel != nullptr)
        *testLevel = Group(reference, text, 1).empty() ? 0 : NumberOr(Group(reference, text, 3), 1);
    if (orderNumber != nullptr)
        *orderNumber = NumberOr(Group(reference, text, 4), -1);
    if (lineNumber != nullptr)
        *lineNumber = NumberOr(Group(reference, text, 6), -1);
    if (revision != nullptr)
        *revision = NumberOr(Group(reference, text, 8), -1);
    if (rest != nullptr)
        *rest = Group(reference, text, 10);
    return true;
}
