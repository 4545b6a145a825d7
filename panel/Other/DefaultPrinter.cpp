/*
 * Asks CUPS for the default printer and copies its name out, so that a first call with a null
 * buffer can learn the size.
 */
#include "Other/DefaultPrinter.h"

#include <algorithm>

#include <wx/string.h>

#include <cups/cups.h>

bool GetDefaultPrinter(wxChar* buffer, std::uint32_t* size)
{
    if (size == nullptr)
        return false;
    const char* name = cupsGetDefault2(CUPS_HTTP_DEFAULT);
    if (name == nullptr || *name == '\0')
        return false;
    const wxString text = wxString::FromUTF8(name);
    const std::size_t needed = text.length() + 1;
    // Saved before size is overwritten: a five-character name needs 6, and a capacity of 5 fails.
    const std::uint32_t capacity = *size;
    *size = static_cast<std::uint32_t>(std::min<std::size_t>(needed, UINT32_MAX));
    if (buffer == nullptr || needed > capacity)
        return false;
    const wxWCharBuffer chars = text.wc_str();
    std::copy(chars.data(), chars.data() + text.length(), buffer);
    buffer[text.length()] = 0;
    return true;
}
