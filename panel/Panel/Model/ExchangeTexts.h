// The display texts of an element's exchanged keys as they travel to and
// from the file exchange, handed over one by one without a descriptor per
// key, and the pieces that make and read them exactly as the descriptors'
// GetDisplayText and SetChoiceText do.
#pragma once

#include "Panel/Model/Element.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

class PropertyInfo;

// The translated labels of choice lists (GetPropertyDisplayName), each
// looked up once for the cache's life (the language does not change while
// one file is written or read).
class ExchangeLabels {
public:
    // GetPropertyDisplayName of the key; the reference stays valid as long
    // as the cache.
    const wxString& Label(std::wstring_view key);

private:
    std::deque<std::pair<std::wstring, wxString>> labels_;
};

// What takes an element's exchanged texts (Element::WriteExchangeTexts).
class ExchangeTextSink : public ExchangeLabels {
public:
    // The keys the texts that follow belong to, in their order; once per
    // element, before its texts. The list may be gone after the element's
    // last text.
    virtual void Keys(const std::vector<wxString>& keys) = 0;
    // The display text of the key at the position of the keys.
    virtual void Text(std::size_t index, std::wstring_view text) = 0;

protected:
    ExchangeTextSink() = default;
    ~ExchangeTextSink() = default;
};

// What gives an element the exchanged texts read for it
// (Element::ReadExchangeTexts): one after the other in the file's order,
// each naming one of the keys.
class ExchangeTextSource {
public:
    // The keys the texts name: the element's exchanged keys
    // (GetPropertyNames (true) up to the end marker), in their order.
    virtual const std::vector<wxString>& Keys() const = 0;
    // Moves to the next text; the position among the keys of the key it
    // names, none after the last text.
    virtual std::optional<std::size_t> Next() = 0;
    // Sets the descriptor's value from the current text as the exchange
    // reads it: a boolean from "true" or "false" in any case, a length
    // through its unit, any other through SetChoiceText.
    virtual void Apply(PropertyInfo& descriptor) = 0;
    // The current text as Apply reads it into a boolean when it is "true"
    // or "false" in any case; none for any other text.
    virtual std::optional<bool> Truth() = 0;
    // The current text as Apply reads it into a length descriptor of the
    // unit: the micrometres, none where the descriptor is left without
    // value (and its value as it was).
    virtual std::optional<std::int32_t> Length(std::int32_t unit) = 0;
    // The current text.
    virtual const wxString& Text() = 0;
    // GetPropertyDisplayName of the key, as ExchangeLabels keeps it for
    // one whole file.
    virtual const wxString& Label(std::wstring_view key) = 0;

protected:
    ExchangeTextSource() = default;
    ~ExchangeTextSource() = default;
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
// The first position of the line among the lines of the text, -1 when
// none is equal (an empty text has no line, nor has a text after its last
// "\n"): the choice a label selects as the descriptors' SetText reads it.
std::int32_t LinePosition(std::wstring_view text, std::wstring_view line);

// The display texts of the descriptor kinds, handed to the sink at the
// index: a length in micrometres in the unit (empty for an unknown unit),
// with the unit's word; a value in 1/1000 with two decimals and the
// suffix; a boolean as "true" or "false". Valid only while
// ExchangeNumbersArePlain.
void WriteLengthText(ExchangeTextSink& sink, std::size_t index, std::int32_t unit, std::int32_t micrometres);
void WriteThousandthsText(ExchangeTextSink& sink, std::size_t index, std::int32_t value, std::wstring_view suffix);
void WriteBooleanText(ExchangeTextSink& sink, std::size_t index, bool value);

} // namespace Halvorn::PWCore
