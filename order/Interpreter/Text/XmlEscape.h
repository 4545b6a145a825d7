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
