/*
 * Converts in two passes, the first measuring and the second writing into a buffer of that size.
 * Both directions pass explicit lengths, so embedded null characters are converted like others and
 * no terminator is counted.
 */
#include "Support/TextConversion.h"

#include <wx/strconv.h>

namespace Halvorn {

std::optional<std::string> ToNarrow(const wxString& text, const wxMBConv& conv)
{
    // An empty text is a success, kept apart from the missing value that reports failure.
    if (text.empty())
        return std::string();
    const std::wstring wide = text.ToStdWstring();
    const std::size_t needed = conv.FromWChar(nullptr, 0, wide.data(), wide.size());
    if (needed == wxCONV_FAILED)
        return std::nullopt;
    std::string bytes(needed, '\0');
    if (conv.FromWChar(bytes.data(), needed, wide.data(), wide.size()) == wxCONV_FAILED)
        return std::nullopt;
    return bytes;
}

std::optional<wxString> FromNarrow(std::string_view bytes, const wxMBConv& conv)
{
    if (bytes.empty())
        return wxString();
    const std::size_t needed = conv.ToWChar(nullptr, 0, bytes.data(), bytes.size());
    if (needed == wxCONV_FAILED)
        return std::nullopt;
    std::wstring wide(needed, L'\0');
    if (conv.ToWChar(wide.data(), needed, bytes.data(), bytes.size()) == wxCONV_FAILED)
        return std::nullopt;
    return wxString(wide.data(), wide.size());
}

std::size_t Utf16Length(const wxString& text)
{
    std::size_t units = 0;
    // A character of value 0x1F600 adds 2, so with one letter before it the length is 3.
    for (wxUniChar c : text)
        units += c.GetValue() > 0xFFFF ? 2 : 1;
    return units;
}

} // namespace Halvorn
