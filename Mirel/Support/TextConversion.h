// Conversions between the toolkit's wide strings and narrow byte strings that
// report a failed conversion instead of quietly giving an empty text, and the
// length of a text counted in UTF-16 units as stored formats count it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <wx/string.h>

class wxMBConv;

namespace Halvorn {

// The bytes of text in the converter's encoding; no value when some character
// has no form there. An empty text gives an empty string.
std::optional<std::string> ToNarrow(const wxString& text, const wxMBConv& conv);

// The text that the bytes stand for in the converter's encoding; no value when
// they are not valid there. No bytes give an empty text.
std::optional<wxString> FromNarrow(std::string_view bytes, const wxMBConv& conv);

// The number of UTF-16 units of text: characters outside the Basic
// Multilingual Plane count twice, every other character once.
std::size_t Utf16Length(const wxString& text);

} // namespace Halvorn
