// Text helpers of the INI files and their values: ASCII whitespace stripping
// and the name comparisons, which work on UTF-16 units as the stored files'
// names are compared.
#pragma once

#include <wx/string.h>

namespace Halvorn::IniText {

// True for the ASCII characters the C library counts as space: blank, tab,
// line feed, vertical tab, form feed and carriage return.
bool IsAsciiSpace(wxUniChar c);

// The text without ASCII whitespace at both ends; other whitespace stays.
wxString StripAsciiSpace(const wxString& text);

// Compares two texts UTF-16 unit by unit after lowering each unit with
// towlower (so the result follows the C library's current locale): negative
// when a sorts first, 0 when they are equal, positive when b sorts first.
// Characters outside the BMP compare by their surrogates and are not folded.
int CompareNoCase(const wxString& a, const wxString& b);

// Compares two texts by their UTF-16 units, without folding.
int CompareOrdinal(const wxString& a, const wxString& b);

} // namespace Halvorn::IniText
