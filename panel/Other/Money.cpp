#include "Other/Money.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <limits>

#include <wx/string.h>

namespace {

struct MoneySeparators {
    wxString thousands = ".";
    wxString decimal = ",";
};

// A text of the locale's numeric conventions, converted with the runtime
// library's multibyte conversion; a text that does not convert gives an empty
// separator.
wxString FromLocaleText(const char* text)
{
    if (text == nullptr)
        return wxString();
    std::mbstate_t state{};
    const char* source = text;
    std::array<wchar_t, 16> buffer{};
    const std::size_t n = std::mbsrtowcs(buffer.data(), &source, buffer.size() - 1, &state);
    if (n == static_cast<std::size_t>(-1))
        return wxString();
    return wxString(buffer.data(), n);
}

// Read from the locale at the first use and kept for the life of the process.
const MoneySeparators& Separators()
{
    static const MoneySeparators separators = [] {
        MoneySeparators s;
        if (const std::lconv* conventions = std::localeconv()) {
            s.thousands = FromLocaleText(conventions->thousands_sep);
            s.decimal = FromLocaleText(conventions->decimal_point);
        }
        return s;
    }();
    return separators;
}

std::int64_t RoundedCents(double amount)
{
    const double scaled = std::round(amount * 100.0);
    if (std::isnan(scaled))
        return 0;
    if (scaled >= 0x1p63)
        return std::numeric_limits<std::int64_t>::max();
    if (scaled < -0x1p63)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(scaled);
}

wxString Digits(std::uint64_t value, int width)
{
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    wxString text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    while (static_cast<int>(text.length()) < width)
        text.Prepend('0');
    return text;
}

} // namespace

wxString FormatCurrency(double amount, const wxString& currency, bool showCurrency)
{
    const MoneySeparators& separators = Separators();
    const std::int64_t cents = RoundedCents(amount);
    // The magnitude in unsigned arithmetic, so that the most negative count has one.
    std::uint64_t rest = cents < 0 ? 0u - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);

    wxString text = separators.decimal + Digits(rest % 100, 2);
    rest /= 100;
    for (;;) {
        text.Prepend(rest < 1000 ? Digits(rest, 0) : Digits(rest % 1000, 3));
        rest /= 1000;
        if (rest == 0)
            break;
        text.Prepend(separators.thousands);
    }
    if (cents < 0)
        text.Prepend('-');

    if (showCurrency) {
        if (currency == "$")
            text.Prepend("$");
        else
            text << ' ' << currency;
    }
    return text;
}
