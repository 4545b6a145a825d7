// The identifier that every panel element carries: an unsigned number drawn
// at random, written and read as decimal text.
#pragma once

#include <compare>
#include <string>

namespace Halvorn {

template <typename Value>
class Identifier {
public:
    Identifier() = default;
    explicit Identifier(Value value) : value_(value) {}

    Value GetValue() const { return value_; }

    friend bool operator==(const Identifier&, const Identifier&) = default;
    friend auto operator<=>(const Identifier&, const Identifier&) = default;

    // The value in decimal, without sign, leading zeros or separators.
    static std::string ToString(const Identifier& id);

    // Reads an unsigned decimal number as an input stream extracts one:
    // leading white space is skipped and reading stops at the first character
    // that cannot continue the number. Throws Halvorn::FormatError
    // "Parse error for id from string: \"<text>\"" when no number can be read.
    static void FromString(Identifier& id, const std::string& text);

private:
    Value value_{};
};

extern template class Identifier<unsigned int>;

} // namespace Halvorn
