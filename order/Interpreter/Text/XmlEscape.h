// Escaping of text for XML content and attribute values, as the order
// description and the HTML fragments of the article views need it.
#pragma once

#include <string>
#include <string_view>

// A copy of the text escaped for XML, one UTF-16 code unit at a time: a line
// feed becomes a backslash and "n"; the double quote, ampersand, apostrophe
// and the angle brackets become their entities; a backslash becomes "&#92;"
// (so that no backslash of the text survives as such); tab and carriage
// return stay; every other unit below U+0020, every surrogate unit, U+FFFE
// and U+FFFF become U+FFFD. Never fails.
std::u16string EscapeXml(std::u16string_view text);

// The inverse of EscapeXml: a backslash and "n" become a line feed, then
// "&apos;", "&lt;", "&gt;", "&quot;" and "&#92;" their characters, and last
// "&amp;" an ampersand, so an escaped "&lt;" of the text comes back as "&lt;".
std::u16string UnescapeXml(std::u16string_view text);

// Whether the zero-terminated bytes are UTF-8 as the lead bytes announce:
// a sequence cut short by the end passes; overlong forms and code-point
// ranges are not checked.
bool IsValidUtf8(const char* bytes);

// The text without the characters the C library counts as white space.
std::u16string RemoveWhiteSpace(std::u16string_view text);
