// Promotion codes: eight base-36 characters that carry, masked and protected
// by a 5-bit checksum, a rebate or privilege, the production site for which
// they are valid and the month up to which they are. The check here only
// decides what the order form shows; the order carries the code itself
// (PROMOTION-CODE) for the order server to judge.
//
// Bits of the decoded number D (bit 0 least significant): 0-1 reserved (0),
// 2-3 site, 4-11 validity in months from 1 January 2010, 12-19 parameter,
// 20-21 kind (0 percentage, 1 fixed rebate, 2 none, 3 privileges), 22-35
// spare, 36-40 check.
#pragma once

#include <cstdint>

#include <wx/datetime.h>
#include <wx/string.h>

namespace Expr {
class Context;
}

// The program's own constants of the code form, shared by whatever issues
// codes: the order in which the eight characters are taken (most
// significant digit first), the mask over the number, and the generator
// polynomial and start value of the check register.
namespace PromotionCodeForm {
inline constexpr int kOrder[8] = {5, 2, 7, 0, 3, 6, 1, 4};
inline constexpr std::uint64_t kMask = 0x15A3C96E5B7ull; // 41 bits
inline constexpr std::uint32_t kPolynomial = 0x25;       // x^5 + x^2 + 1
inline constexpr std::uint32_t kStart = 0x1F;

// The 5-bit check of bits 35 down to 0 of the number.
std::uint32_t Check(std::uint64_t number);
} // namespace PromotionCodeForm

struct PromotionResult {
    bool valid = false;
    std::int64_t discount = 0; // ten-thousandths of the currency unit; zero or negative
    wxDateTime expiry;         // end of validity (local time)
    wxString description;      // what the code gives, translated
    bool freeShipping = false; // standard shipping is free
};

// Decodes the code for an order of the price sum and surcharge sum
// (ten-thousandths) with the manufacturing days (5, 3 or 1) at the site (0
// home, 1 overseas, 3 any). A code of other than eight characters, with a
// failed check, a reserved bit set or another site gives an invalid result
// expiring today at 00:00; an expired one an invalid result with its expiry.
// The description writes its amounts with the currency symbol of the
// interpreter's CURRENCY (none for a null interpreter). Never throws.
PromotionResult DecodePromotionCode(Expr::Context* interpreter, const wxString& code, std::int64_t priceSum,
                                    std::int64_t surchargeSum, int manufacturingDays, int site);
