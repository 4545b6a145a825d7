// Parsers that turn INI value texts into numbers and booleans. Each first
// strips ASCII whitespace at both ends, and none depends on the process
// locale. Failures are Halvorn::FormatError without a file location.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Halvorn {

// A signed 32-bit integer: hexadecimal when the text begins with "0x"
// (after an optional sign), decimal otherwise. The longest leading number
// counts and the rest is ignored ("12abc" gives 12); a number outside the
// 32-bit range gives 0. Halvorn::FormatError
// "Keine gültige Zahl: \"<text>\"" when nothing reads as a number.
std::int32_t ParseInt(const wxString& text);

// An unsigned 32-bit integer by the rules of ParseInt; a leading "-" negates
// modulo 2^32 ("-1" gives 4294967295).
std::uint32_t ParseUnsigned(const wxString& text);

// True for "yes" and "true", false for "no" and "false" (ignoring case), else
// ParseInt of the text is not 0. Halvorn::FormatError
// "not a valid bool representation" for anything else.
bool ParseBool(const wxString& text);

// A decimal floating-point number with "." as the separator (sign, digits,
// fraction, exponent; the rest is ignored). When that gives 0 or is out of
// range, ParseInt of the text: hexadecimal integers are accepted and a text
// that is no number throws its error. Halvorn::FormatError
// "not a valid float representation" for an empty text.
double ParseDouble(const wxString& text);

} // namespace Halvorn
