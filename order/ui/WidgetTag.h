// The WIDGET tag of generated article pages: its parameters as the HTML
// parser renders them back, and the numbers read from them.
#pragma once

#include <utility>
#include <vector>

#include <wx/string.h>

// The name and value pairs of a tag's parameter text (name, '=', the value
// in double quotes, or in single quotes when it holds a double quote), in
// order: names upper-cased, a backslash in a value dropped and the
// character after it taken literally; a name without '=' has an empty value.
std::vector<std::pair<wxString, wxString>> ParseWidgetParams(const wxString& text);

// The leading decimal integer of the text (after blanks, with an optional
// sign) in value; false, value unchanged, when the text does not start with
// one.
bool LeadingInteger(const wxString& text, long long& value);
