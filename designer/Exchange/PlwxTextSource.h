// One element tag's attribute values as the exchange reader hands them to
// the element (Element::ReadExchangeTexts): the attributes that name one
// of its exchanged keys, in the order written, each read as the reader
// reads values into descriptors.
#pragma once

#include "Exchange/PlwxKeyTable.h"
#include "Exchange/PlwxLengthTexts.h"
#include "Exchange/PlwxXmlTags.h"

#include "Panel/Model/ExchangeTexts.h"
#include "Panel/Model/PropertyInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <wx/string.h>

// The text of valid UTF-8 bytes (expat gives no other). A short ASCII
// text, as most values are, is widened as it is.
inline wxString PlwxText(std::string_view text)
{
    if (text.empty())
        return wxString();
    constexpr std::size_t shortText = 64;
    if (text.size() <= shortText) {
        wchar_t wide[shortText];
        std::size_t i = 0;
        for (; i < text.size() && (text[i] & 0x80) == 0; ++i)
            wide[i] = static_cast<wchar_t>(text[i]);
        if (i == text.size())
            return wxString(wide, i);
    }
    return wxString::FromUTF8Unchecked(text.data(), text.size());
}

// Whether the text is "true" (true) or "false" (false) in any case; none
// for any other text. An ASCII text is compared letter by letter, any
// other through the toolkit's case mapping.
inline std::optional<bool> PlwxTruth(std::string_view bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
        const auto equalsUpper = [&](std::string_view upper) {
            if (bytes.size() != upper.size())
                return false;
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                const char c = bytes[i] >= 'a' && bytes[i] <= 'z' ? static_cast<char>(bytes[i] - 'a' + 'A') : bytes[i];
                if (c != upper[i])
                    return false;
            }
            return true;
        };
        if (equalsUpper("TRUE"))
            return true;
        if (equalsUpper("FALSE"))
            return false;
        return std::nullopt;
    }
    const wxString upper = PlwxText(bytes).Upper();
    if (upper == L"TRUE")
        return true;
    if (upper == L"FALSE")
        return false;
    return std::nullopt;
}

class PlwxTextSource final : public Halvorn::PWCore::ExchangeTextSource {
public:
    // The attributes of the tag, matched to the keys of the table; the
    // lengths and labels read so far are kept in the lengths and labels
    // (those of the whole file).
    PlwxTextSource(const PlwxKeyTable& table, const PlwxXmlTags& tags, std::size_t tag, PlwxLengthTexts& lengths,
                   Halvorn::PWCore::ExchangeLabels& labels)
        : table_(table), attributes_(tags.Attributes(tag)), lengths_(lengths), labels_(labels)
    {
    }

    const std::vector<wxString>& Keys() const override { return table_.Keys(); }

    // The attribute names are matched as the writer orders them first.
    std::optional<std::size_t> Next() override
    {
        while (next_ < attributes_.size()) {
            const PlwxXmlTags::Attribute& attribute = attributes_[next_++];
            const std::ptrdiff_t index = table_.FindUtf8(attribute.name, hint_);
            if (index < 0)
                continue;
            hint_ = static_cast<std::size_t>(index) + 1;
            value_ = attribute.value;
            textMade_ = false;
            return static_cast<std::size_t>(index);
        }
        return std::nullopt;
    }

    void Apply(Halvorn::PWCore::PropertyInfo& descriptor) override
    {
        const std::optional<bool> truth =
            descriptor.kind == Halvorn::PWCore::PropertyKind::BooleanValue ? Truth() : std::nullopt;
        if (truth) {
            descriptor.SetInt(*truth ? 1 : 0);
            descriptor.hasValue = true;
        } else {
            lengths_.Apply(descriptor, Text());
        }
    }

    std::optional<bool> Truth() override { return PlwxTruth(value_); }

    std::optional<std::int32_t> Length(std::int32_t unit) override
    {
        return lengths_.Read(unit, value_, [this]() -> const wxString& { return Text(); });
    }

    const wxString& Text() override
    {
        if (!textMade_) {
            text_ = PlwxText(value_);
            textMade_ = true;
        }
        return text_;
    }

    const wxString& Label(std::wstring_view key) override { return labels_.Label(key); }

private:
    const PlwxKeyTable& table_;
    std::span<const PlwxXmlTags::Attribute> attributes_;
    PlwxLengthTexts& lengths_;
    Halvorn::PWCore::ExchangeLabels& labels_;
    std::size_t next_ = 0; // the attribute after the current one
    std::size_t hint_ = 0; // the key after the last one found
    std::string_view value_;
    wxString text_; // the current value's text once made
    bool textMade_ = false;
};
