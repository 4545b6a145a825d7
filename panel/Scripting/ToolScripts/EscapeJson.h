// Writing text into a JSON string or a double-quoted script literal.
#pragma once

#include <string>
#include <string_view>

namespace Scripting::MCP {

// The bytes of the text (normally UTF-8) escaped, without the surrounding
// quotes; the result is ASCII only, without a byte below 0x20:
// - quotation mark and backslash get a backslash; 0x08, 0x09, 0x0A, 0x0C
//   and 0x0D give \b \t \n \f \r; other bytes below 0x20 give \u00XX
//   (upper-case hexadecimal); every other byte below 0x80 is copied;
// - a two-byte UTF-8 sequence gives its code point as \uXXXX, a lead byte
//   0xC0-0xDF without a continuation byte gives \uFFFD (the next byte is
//   looked at by itself);
// - a three-byte sequence gives its code point; a lead 0xE0-0xEF without a
//   first continuation byte gives \uFFFD for the lead alone, one with only
//   the first gives \uFFFD for both;
// - every other byte from 0x80 gives \uFFFD (a four-byte character thus
//   four of them). Overlong forms and surrogates are not refused.
// Single quotes are not escaped. Never throws but for memory.
std::string EscapeJson(std::string_view text);

} // namespace Scripting::MCP
