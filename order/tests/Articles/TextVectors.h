// Lists of texts for the catalogue tests, written as UTF-8 literals.
#pragma once

#include <initializer_list>
#include <vector>

#include <wx/string.h>

inline std::vector<wxString> Texts(std::initializer_list<const char*> texts)
{
    std::vector<wxString> result;
    for (const char* text : texts)
        result.push_back(wxString::FromUTF8(text));
    return result;
}
