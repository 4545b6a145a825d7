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
// - a character of two, three or four bytes, read as the UTF-8 standard
//   reads it, gives its code point as \uXXXX, one beyond U+FFFF the two
//   code units of its surrogate pair ("\uD83D\uDD29" for U+1F529);
// - bytes that begin no character (an overlong form such as C0 AF, an
//   encoded surrogate such as ED A0 80, a stray continuation byte, a
//   sequence cut short) give \uFFFD for each longest start of a character
//   among them, as the Unicode standard recommends: E2 82 41 gives
//   "\uFFFDA", C0 AF and ED A0 80 a \uFFFD for each of their bytes.
// Single quotes are not escaped. Never throws but for memory.
std::string EscapeJson(std::string_view text);

} // namespace Scripting::MCP
