/*
 * Cuts a text into at most three parts, closes the gaps between them and only then picks one by
 * index.
 */
#include "Scripting/Globals/LanguageParts.h"

#include <array>

namespace Scripting {

wxString ChooseLanguagePart(const wxString& text, std::int32_t language)
{
    std::array<wxString, 3> parts;
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < text.length() && count < parts.size()) {
        const std::size_t bar = text.find('|', start);
        if (bar == wxString::npos) {
            parts[count++] = text.substr(start);
            break;
        }
        parts[count++] = text.substr(start, bar - start);
        start = bar + 1;
    }
    auto& [first, second, third] = parts;
    // The three fills run in this order and see earlier results: for "||C" the first takes C from
    // the third, then the second takes C from the already filled first.
    if (first.empty())
        first = !second.empty() ? second : third;
    if (second.empty())
        second = !first.empty() ? first : third;
    if (third.empty())
        third = !second.empty() ? second : first;
    switch (language) {
    case 0:
        return first;
    case 2:
        return third;
    default:
        return second;
    }
}

} // namespace Scripting
