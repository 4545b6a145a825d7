// The words in which the libraries below the program name a failure, in
// English (the transfer library's, the interpreter reader's): given in the
// program's language, with the original after it, so that a box in German
// says in German what went wrong and still shows what the library said.
#pragma once

#include <wx/string.h>

// The detail in the program's language followed by the original in
// parentheses, when it holds words of the transfer library or the
// interpreter's reader that the program knows; the original alone where the
// program's language gives the same words (English) or it knows none of
// them.
wxString FailureDetail(const wxString& original);
