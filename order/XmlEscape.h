// Escaping of UTF-16 texts for XML content and the HTML of the views.
#pragma once

#include <string>

// A copy of the text escaped for XML: a line feed becomes backslash and n;
// the double quote, ampersand, apostrophe, less-than and greater-than signs
// become "&quot;", "&amp;", "&apos;", "&lt;" and "&gt;"; a backslash becomes
// "&#92;"; tab and carriage return stay; every other unit below U+0020, every
// surrogate unit and U+FFFE and U+FFFF become U+FFFD. Never fails.
std::u16string EscapeXml(const std::u16string& text);
