// Serial numbers in text engravings: a placeholder "\%[flags][width][.prec]"
// and a letter is replaced, for copy n of a panel, by the letter's counter
// Start + n x Step (letters a to t) or by the letter's global text (u to z).
#include "Panel/Elements/TextGravur.h"

#include "Support/Goof.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <string>

#include <wx/intl.h>

namespace Halvorn::PWCore {

namespace {

// Width and precision beyond this are taken as this: a placeholder must not
// build a text of any length it likes.
constexpr long MaxFieldDigits = 64;

// The texts of the letters u to z; nothing fills them, so they read "Not
// Set".
const std::map<wchar_t, wxString>& GlobalSerialTexts()
{
    static const std::map<wchar_t, wxString> texts;
    return texts;
}

// The decimal number of the digits, no more than the limit.
long CappedNumber(const std::wstring& digits)
{
    long value = 0;
    for (const wchar_t c : digits)
        value = std::min(MaxFieldDigits, value * 10 + (c - L'0'));
    return value;
}

// The value formatted as the placeholder's flags, width and precision ask
// of a long integer.
wxString FormatCounter(const std::wsmatch& match, std::int32_t value)
{
    std::string format = "%";
    for (const wchar_t c : match[1].str())
        format += static_cast<char>(c);
    if (match[2].length() > 0)
        format += std::to_string(CappedNumber(match[2].str()));
    if (match[3].matched)
        format += "." + std::to_string(CappedNumber(match[3].str().substr(1)));
    format += "li";
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format.c_str(), static_cast<long>(value));
    return wxString::FromUTF8(buffer);
}

} // namespace

void TextGravur::ExpandSerialNumbers(std::uint32_t copy, const SerialSpec& counters)
{
    if (lines_.empty())
        return;
    static const std::wregex placeholder(L"\\\\%([-+ 0]*)([0-9]*)(\\.[0-9]*)?([a-z])", std::regex::extended);
    for (TextLine& line : lines_) {
        std::wstring text = line.Text.ToStdWstring();
        std::wsmatch match;
        while (std::regex_search(text, match, placeholder)) {
            const wchar_t letter = match[4].str()[0];
            wxString replacement;
            if (letter <= L't') {
                const auto counter = counters.find(letter);
                if (counter == counters.end())
                    throw Halvorn::Error(
                        wxGetTranslation(L"Element hat unvollständige Seriennummerspezifikation für: ") +
                        wxString(letter));
                // Start + n x Step in 32 bits, wrapping as the counter did.
                const std::uint32_t value = static_cast<std::uint32_t>(counter->second.first) +
                                            copy * static_cast<std::uint32_t>(counter->second.second);
                replacement = FormatCounter(match, static_cast<std::int32_t>(value));
            } else {
                const auto found = GlobalSerialTexts().find(letter);
                replacement = found != GlobalSerialTexts().end() ? found->second : wxString(L"Not Set");
            }
            text.replace(static_cast<std::size_t>(match.position(0)), static_cast<std::size_t>(match.length(0)),
                         replacement.ToStdWstring());
        }
        line.Text = text;
    }
    Update();
}

} // namespace Halvorn::PWCore
