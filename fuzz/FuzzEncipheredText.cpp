// The stored form of an enciphered settings text, as the options read a
// web-shop password of earlier versions from the settings file: the input's
// first line is the key (the e-mail), the rest the stored text, both UTF-8.
// The reader's own errors (Halvorn::Goof) are answers, not findings.
#include "Support/EncipheredText.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <wx/string.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* begin = reinterpret_cast<const char*>(data);
    const char* end = begin + size;
    const char* split = std::find(begin, end, '\n');
    const wxString key = wxString::FromUTF8(begin, static_cast<std::size_t>(split - begin));
    const wxString stored =
        split == end ? wxString() : wxString::FromUTF8(split + 1, static_cast<std::size_t>(end - split - 1));
    try {
        Halvorn::DecipherText(key, stored);
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
