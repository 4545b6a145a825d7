// Reading textual element descriptions (system-hole definitions and the
// like) token by token: the cursor is a position in the text that each call
// advances.
#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/string.h>

namespace Halvorn::PWCore {

// Skips blanks and commas, then reads a token: after a double quote every
// character up to the next double quote (the cursor then stands on that
// closing quote, which the caller steps over) or the end; otherwise the
// longest run of characters other than blank, comma and semicolon (the
// cursor stands on the character that ended it). Empty when the cursor
// stands on a semicolon or at the end.
wxString ReadNextToken(const wxString& text, std::size_t& cursor);

// The next token evaluated as an arithmetic expression. Throws
// Halvorn::FormatError when it is none.
double ReadNextValue(const wxString& text, std::size_t& cursor);

// The next token as a decimal integer; 0 when it is none or lies beyond the
// 32-bit range.
std::int32_t ReadNextInteger(const wxString& text, std::size_t& cursor);

} // namespace Halvorn::PWCore
