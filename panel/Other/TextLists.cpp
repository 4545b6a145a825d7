/*
 * Cuts texts into pieces at a character or a separator text, appending them to a vector, and joins
 * a vector back into one text.
 */
#include "Other/TextLists.h"

#include <cwchar>

void SplitString(const wxString& text, std::vector<wxString>& list, wxUniChar separator)
{
    wxString part;
    for (const wxUniChar c : text) {
        if (c == separator) {
            list.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // Cut at commas, "a,,b," pushes "a", "" and "b" in the loop and leaves part empty here.
    if (!part.empty())
        list.push_back(part);
}

void SplitByString(wxString& text, std::vector<wxString>& list, const wxString& separator)
{
    // find would match an empty separator at 0 and cut nothing off, so the loop below would not
    // end.
    if (separator.empty()) {
        if (!text.empty())
            list.push_back(text);
        text.clear();
        return;
    }
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        if (at == wxString::npos) {
            list.push_back(text);
            text.clear();
        } else {
            list.push_back(text.substr(0, at));
            text = text.substr(at + separator.length());
        }
    }
}

wxString JoinStrings(const std::vector<wxString>& list, char separator)
{
    // The byte's character in the locale's encoding; ISO 8859-1 (the byte's
    // own code) when it has none there.
    wxString glue(wxUniChar(static_cast<unsigned int>(static_cast<unsigned char>(separator))));
    // Only a byte that is a whole character by itself is converted; in UTF-8 none above 127 is, so
    // glue keeps the byte's own code.
    if (static_cast<unsigned char>(separator) > 127) {
        std::mbstate_t state{};
        wchar_t wide = 0;
        if (std::mbrtowc(&wide, &separator, 1, &state) == 1)
            glue = wxString(wide);
    }
    wxString text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += glue;
        text += list[i];
    }
    return text;
}
