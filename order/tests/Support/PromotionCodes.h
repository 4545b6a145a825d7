// Promotion codes made from their fields, as whatever issues codes makes
// them with the program's code form.
#pragma once

#include "Basket/PromotionCode.h"

#include <cstdint>

#include <wx/string.h>

namespace TestSupport {

// 1 April 2031, counted in months from 1 January 2010.
constexpr std::uint64_t kApril2031 = (2031 - 2010) * 12 + 3;

struct Fields {
    std::uint64_t kind = 0;
    std::uint64_t high = 0; // parameter bits 16-19
    std::uint64_t low = 0;  // parameter bits 12-15
    std::uint64_t validity = kApril2031;
    std::uint64_t site = 0;
    std::uint64_t reserved = 0;
};

// The code of the fields with its check, as whatever issues codes makes it.
inline wxString Encode(const Fields& f)
{
    std::uint64_t d = f.reserved | f.site << 2 | f.validity << 4 | f.low << 12 | f.high << 16 | f.kind << 20;
    d |= std::uint64_t{PromotionCodeForm::Check(d)} << 36;
    std::uint64_t number = d ^ PromotionCodeForm::kMask;
    int digits[8];
    for (int j = 7; j >= 0; --j) {
        digits[j] = static_cast<int>(number % 36);
        number /= 36;
    }
    wxString code(' ', 8);
    for (int j = 0; j < 8; ++j)
        code[PromotionCodeForm::kOrder[j]] = digits[j] < 10 ? wxChar('0' + digits[j]) : wxChar('A' + digits[j] - 10);
    return code;
}

} // namespace TestSupport
