// The code page of engraving-font texts: IBM code page 850, with byte 255
// the euro sign (U+20AC). SHX shape numbers of characters, SHX font names
// and the texts of older panel files use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The byte of the character; 63 ("?") for a character the code page lacks.
// U+20AC and U+00A0 both give 255.
std::uint8_t FontCodeFromUnicode(char32_t character);
// The byte of the character; none for a character the code page lacks.
std::optional<std::uint8_t> FindFontCode(char32_t character);
// The character of the byte; byte 255 gives U+20AC.
char32_t UnicodeFromFontCode(std::uint8_t byte);
// One byte per character (the std::string holds no terminating zero of its
// own; c_str() gives the zero-terminated form).
std::string EncodeFontText(const wxString& text);
// The zero-terminated bytes as text.
wxString DecodeFontText(const char* bytes);

} // namespace Halvorn::PWCore
