// Decimal values read from the beginning of a text, as settings, environment
// variables and element properties carry them.
#pragma once

#include <cstdint>

#include <wx/string.h>

// The value of a decimal text as C's atol reads it: leading blanks, an
// optional sign and the leading digits; 0 when there are no digits. Values
// beyond the 32-bit range are held at its ends.
std::int32_t LeadingDecimalValue(const wxString& text);
