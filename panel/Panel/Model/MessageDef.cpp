#include "Panel/Model/MessageDef.h"

#include <cwchar>
#include <string>

#include <wx/translation.h>

namespace Halvorn::PWCore {

const MessageDefs& EmptyMessageDefs()
{
    static constexpr MessageDefs empty;
    return empty;
}

std::vector<wxString> ConversionSpecifications(const wxString& format)
{
    std::vector<wxString> specifications;
    const std::wstring text = format.ToStdWstring();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == L'%') {
            ++i;
            continue;
        }
        // Position, flags, width, precision, length and the conversion itself.
        std::size_t end = i + 1;
        while (end < text.size() && std::wcschr(L"0123456789$-+ #'*.hlLqjzt", text[end]) != nullptr)
            ++end;
        if (end < text.size())
            ++end;
        specifications.emplace_back(text.substr(i, end - i));
        i = end - 1;
    }
    return specifications;
}

wxString MessageFormat(const MessageDef& def)
{
    const wxString german(def.text);
    const wxString& translated = wxGetTranslation(german, wxString(), wxString());
    if (translated != german && ConversionSpecifications(translated) == ConversionSpecifications(german))
        return translated;
    return german;
}

} // namespace Halvorn::PWCore
