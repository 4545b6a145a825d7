// Splitting texts into lists of pieces and joining them again.
#pragma once

#include <vector>

#include <wx/string.h>

// Appends the pieces of the text between separator characters to the list
// (which is not cleared): consecutive separators give empty pieces, a
// trailing separator no empty last part, an empty text nothing.
void SplitString(const wxString& text, std::vector<wxString>& list, wxUniChar separator);

// Appends the pieces of the text between occurrences of the separator text to
// the list and empties the text: a leading separator gives an empty first
// part, a trailing one no empty last part. An empty separator appends the
// whole text as one part.
void SplitByString(wxString& text, std::vector<wxString>& list, const wxString& separator);

// The items in order with the separator between them. A separator byte above
// 127 is read in the encoding of the current locale, or as ISO 8859-1 when it
// is no character there.
wxString JoinStrings(const std::vector<wxString>& list, char separator);
