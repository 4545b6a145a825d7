// The display texts of an element's exchanged keys as they travel to the
// file exchange, handed over one by one without a descriptor per key, and
// the pieces that make them exactly as the descriptors' GetDisplayText
// does.
#pragma once

#include "Panel/Model/Element.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

// What takes an element's exchanged texts (Element::WriteExchangeTexts).
class ExchangeTextSink {
public:
    // The keys the texts that follow belong to, in their order; once per
    // element, before its texts. The list may be gone after the element's
    // last text.
    virtual void Keys(const std::vector<wxString>& keys) = 0;
    // The display text of the key at the position of the keys.
    virtual void Text(std::size_t index, std::wstring_view text) = 0;

    // GetPropertyDisplayName of the key, looked up once for the sink's
    // life (the language does not change while one file is written); the
    // reference stays valid as long as the sink.
    const wxString& Label(std::wstring_view key);

protected:
    ExchangeTextSink() = default;
    ~ExchangeTextSink() = default;

private:
    std::deque<std::pair<std::wstring, wxString>> labels_;
};

// The class's exchanged keys (those marked "$", without the mark) up to
// the end marker.
std::vector<wxString> ExchangedKeys(PropertyKeyList keys);

// Whether the texts below are those of the descriptors: true while the C
// library's decimal point is "." or "," (the display texts turn "," into
// ".").
bool ExchangeNumbersArePlain();

// The text at the position among the lines of the text ("\n" between
// them), empty outside them: the label of a choice as the descriptors
// show it.
std::wstring_view LineAt(std::wstring_view text, std::int32_t position);

// The display texts of the descriptor kinds, handed to the sink at the
// index: a length in micrometres in the unit (empty for an unknown unit),
// with the unit's word; a value in 1/1000 with two decimals and the
// suffix; a boolean as "true" or "false". Valid only while
// ExchangeNumbersArePlain.
void WriteLengthText(ExchangeTextSink& sink, std::size_t index, std::int32_t unit, std::int32_t micrometres);
void WriteThousandthsText(ExchangeTextSink& sink, std::size_t index, std::int32_t value, std::wstring_view suffix);
void WriteBooleanText(ExchangeTextSink& sink, std::size_t index, bool value);

} // namespace Halvorn::PWCore
