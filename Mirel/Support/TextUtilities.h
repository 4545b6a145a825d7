// Small text helpers of the geometry library: trimming, splitting, wildcard
// matching and narrowing with a replacement character, for narrow byte strings
// and the toolkit's wide strings.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

class wxMBConv;

namespace Halvorn {

// Removes the leading characters that the C library's isspace calls white
// space; a text of white space only becomes empty.
void TrimLeft(std::string& s);

// Removes leading and trailing white space as TrimLeft sees it and gives the
// remaining length.
std::size_t Trim(std::string& s);

// Trim under the name the curve and support code use for it.
inline void TrimString(std::string& s)
{
    Trim(s);
}

// Removes the leading white space of a wide text (characters below 127 that
// iswspace calls white space); gives the same text.
wxString& TrimLeftW(wxString& s);

// Removes the trailing, then the leading white space as TrimLeftW sees it;
// gives the same text.
wxString& TrimW(wxString& s);

// The text before and the text after the first c (c itself in neither); the
// whole text and an empty one when c does not occur.
std::pair<std::string, std::string> SplitAtChar(const std::string& s, char c);

// SplitAtChar for wide texts; c is any Unicode character, searched as one
// character.
std::pair<wxString, wxString> SplitAtCharW(const wxString& s, wxUniChar c);

// Whether the whole text matches the whole pattern: '?' matches any one
// character, '*' a run of one or more characters, every other character
// itself (case-sensitive).
bool WildcardMatch(const wxString& pattern, const wxString& text);

// The fields of text between delimiters, in order; a delimiter at the very end
// adds no empty field. The list ends before the first field longer than 253
// characters.
std::vector<std::string> SplitToList(const std::string& text, char delim);

// The text converted character by character with conv; a character that has
// no form there becomes repl, or, when throwOnFailure is non-zero, throws
// Halvorn::ValueError whose message is that character.
std::string NarrowWithReplacement(const wxString& s, const wxMBConv& conv, int throwOnFailure, char repl);

} // namespace Halvorn
