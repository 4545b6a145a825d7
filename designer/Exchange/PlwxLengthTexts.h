// The lengths of an exchange file's values, read once per text: a file
// repeats the same few texts ("0.00 mm", "3.00 mm") in every element, and
// reading one evaluates it as an expression with its unit.
#pragma once

#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PropertyInfo.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <wx/string.h>

class PlwxLengthTexts {
public:
    // Sets the length descriptor's value from the text as its
    // SetChoiceText does: the length in micrometres with hasValue true, or
    // hasValue false and the value left as it was for a text that is no
    // length. Any other descriptor gets SetChoiceText itself.
    void Apply(Halvorn::PWCore::PropertyInfo& descriptor, const wxString& text)
    {
        if (descriptor.kind != Halvorn::PWCore::PropertyKind::LengthValue) {
            descriptor.SetChoiceText(text);
            return;
        }
        // A text without unit is read in the descriptor's unit: the unit
        // is part of what is kept.
        wxString key = descriptor.unitOrLabels;
        key += L'\n';
        key += text;
        if (const auto found = read_.find(key); found != read_.end()) {
            descriptor.hasValue = found->second.has_value();
            if (found->second)
                descriptor.value = *found->second;
            return;
        }
        descriptor.SetChoiceText(text);
        // A bound on what is kept, should a file's lengths all differ.
        constexpr std::size_t kept = 4096;
        if (read_.size() >= kept)
            read_.clear();
        read_.emplace(std::move(key),
                      descriptor.hasValue ? std::optional<std::int32_t>(descriptor.value) : std::nullopt);
    }

    // The micrometres Apply gives a length descriptor of the unit for the
    // text (its UTF-8 bytes; text gives it as a wxString when it is not
    // yet known); none where the descriptor is left without value.
    template <class Text>
    std::optional<std::int32_t> Read(std::int32_t unit, std::string_view bytes, Text&& text)
    {
        std::string key(reinterpret_cast<const char*>(&unit), sizeof unit);
        key.append(bytes);
        if (const auto found = readBytes_.find(key); found != readBytes_.end())
            return found->second;
        Halvorn::PWCore::PropertyInfo descriptor(wxString(), Halvorn::PWCore::PropertyKind::LengthValue, 0,
                                                 Halvorn::PWCore::FormatInt(unit), wxString());
        Apply(descriptor, text());
        const std::optional<std::int32_t> value =
            descriptor.hasValue ? std::optional<std::int32_t>(descriptor.value) : std::nullopt;
        constexpr std::size_t kept = 4096;
        if (readBytes_.size() >= kept)
            readBytes_.clear();
        readBytes_.emplace(std::move(key), value);
        return value;
    }

private:
    std::unordered_map<wxString, std::optional<std::int32_t>> read_;
    std::unordered_map<std::string, std::optional<std::int32_t>> readBytes_; // by unit and UTF-8 bytes
};
