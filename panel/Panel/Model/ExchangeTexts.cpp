#include "Panel/Model/ExchangeTexts.h"

#include "Other/LengthUnits.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PropertyInfo.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>

namespace Halvorn::PWCore {

namespace {

// A number's digits and its suffix, widened into one text.
class WideText {
public:
    void AppendDigits(const char* begin, const char* end)
    {
        while (begin != end && length_ < text_.size())
            text_[length_++] = static_cast<wchar_t>(*begin++);
    }
    void Append(std::wstring_view text)
    {
        for (const wchar_t c : text)
            if (length_ < text_.size())
                text_[length_++] = c;
    }
    std::wstring_view View() const { return {text_.data(), length_}; }

private:
    std::array<wchar_t, 96> text_; // the first length_ are set
    std::size_t length_ = 0;
};

// How FormatLength shows a unit: its decimals and its word.
struct LengthFormat {
    bool known = false;
    int decimals = 0;
    std::wstring word;
};

LengthFormat MakeLengthFormat(LengthUnit unit)
{
    LengthFormat format;
    const auto& table = GetUnitTable();
    const auto entry = table.find(unit);
    if (entry == table.end())
        return format;
    format.known = true;
    format.decimals = static_cast<int>(std::round(-std::log10(1.0 * entry->second.resolution)));
    if (format.decimals < 0)
        format.decimals = 0;
    if (!entry->second.words.empty())
        format.word = wxString::FromUTF8(entry->second.words.front()).ToStdWstring();
    return format;
}

const LengthFormat& FormatOf(std::int32_t unit)
{
    static const std::array<LengthFormat, 3> formats = {MakeLengthFormat(UnitMillimeter), MakeLengthFormat(UnitInch),
                                                        MakeLengthFormat(UnitPoint)};
    static const LengthFormat unknown;
    return unit >= 0 && static_cast<std::size_t>(unit) < formats.size() ? formats[static_cast<std::size_t>(unit)]
                                                                        : unknown;
}

void AppendFixed(WideText& text, double value, int decimals)
{
    char digits[64];
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (end.ec == std::errc())
        text.AppendDigits(digits, end.ptr);
}

} // namespace

const wxString& ExchangeLabels::Label(std::wstring_view key)
{
    for (const auto& [known, label] : labels_)
        if (known == key)
            return label;
    labels_.emplace_back(std::wstring(key), GetPropertyDisplayName(wxString(key.data(), key.size())));
    return labels_.back().second;
}

std::vector<wxString> ExchangedKeys(PropertyKeyList keys)
{
    std::vector<wxString> exchanged;
    for (const wchar_t* key : keys) {
        if (key[0] == L'*')
            break;
        if (key[0] == L'$')
            exchanged.emplace_back(key + 1);
    }
    return exchanged;
}

bool ExchangeNumbersArePlain()
{
    const std::lconv* numeric = std::localeconv();
    return numeric != nullptr &&
           (std::strcmp(numeric->decimal_point, ".") == 0 || std::strcmp(numeric->decimal_point, ",") == 0);
}

std::wstring_view LineAt(std::wstring_view text, std::int32_t position)
{
    if (position < 0)
        return {};
    std::size_t start = 0;
    for (std::int32_t i = 0;; ++i) {
        const std::size_t end = text.find(L'\n', start);
        if (i == position)
            return end == std::wstring_view::npos ? text.substr(start) : text.substr(start, end - start);
        if (end == std::wstring_view::npos)
            return {};
        start = end + 1;
    }
}

std::int32_t LinePosition(std::wstring_view text, std::wstring_view line)
{
    std::size_t start = 0;
    for (std::int32_t i = 0;; ++i) {
        const std::size_t end = text.find(L'\n', start);
        if (end == std::wstring_view::npos)
            return start < text.size() && text.substr(start) == line ? i : -1;
        if (text.substr(start, end - start) == line)
            return i;
        start = end + 1;
    }
}

void WriteLengthText(ExchangeTextSink& sink, std::size_t index, std::int32_t unit, std::int32_t micrometres)
{
    const LengthFormat& format = FormatOf(unit);
    if (!format.known) {
        sink.Text(index, {});
        return;
    }
    WideText text;
    AppendFixed(text, FromMillimeters(unit, micrometres / 1000.0), format.decimals);
    if (!format.word.empty()) {
        text.Append(L" ");
        text.Append(format.word);
    }
    sink.Text(index, text.View());
}

void WriteThousandthsText(ExchangeTextSink& sink, std::size_t index, std::int32_t value, std::wstring_view suffix)
{
    WideText text;
    AppendFixed(text, value / 1000.0, 2);
    text.Append(suffix);
    sink.Text(index, text.View());
}

void WriteBooleanText(ExchangeTextSink& sink, std::size_t index, bool value)
{
    sink.Text(index, value ? std::wstring_view(L"true") : std::wstring_view(L"false"));
}

void Element::WriteExchangeTexts(ExchangeTextSink& sink) const
{
    const std::vector<wxString>* names = GetPropertyNames(true);
    if (names == nullptr)
        return;
    // A copy up to the end marker: GetProperty may rebuild the list.
    std::vector<wxString> keys;
    keys.reserve(names->size());
    for (const wxString& key : *names) {
        if (key.StartsWith("*"))
            break;
        keys.push_back(key);
    }
    sink.Keys(keys);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (const std::optional<PropertyInfo> property = GetProperty(keys[i], true)) {
            const wxString text = property->GetDisplayText();
            sink.Text(i, std::wstring_view(text.wc_str(), text.length()));
        }
}

void Element::ReadExchangeTexts(ExchangeTextSource& source)
{
    const std::vector<wxString>& keys = source.Keys();
    while (const std::optional<std::size_t> index = source.Next())
        if (std::optional<PropertyInfo> property = GetProperty(keys[*index], false)) {
            source.Apply(*property);
            SetProperty(*property);
        }
}

} // namespace Halvorn::PWCore
