/*
 * Turns an eight-character promotion code into a discount, a description and an expiry date.
 * DecodePromotionCode reads the characters as one base-36 number, unmasks it and tests check bits,
 * site and expiry in turn; only then do two bits choose the kind of promotion, whose values come
 * from the tables. Sums are whole numbers of ten-thousandths, and discounts are negative.
 */
#include "Basket/PromotionCode.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include <algorithm>

#include <wx/intl.h>

namespace {

constexpr int kPercentages[16] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 75, 80, 90, 100};
constexpr int kAmountSteps[16] = {0, 10, 25, 50, 100, 150, 200, 250, 500, 750, 1000, 1500, 2000, 2500, 5000, 7500};
constexpr int kFixedRebates[16] = {5, 10, 20, 25, 50, 75, 100, 125, 150, 200, 250, 500, 750, 1000, 1500, 2000};
constexpr std::int64_t kUnit = 10000;

// The width must stay below 64, or the shift is undefined. Bits(44, 2, 3) is 3: binary 101100
// without its two low bits is 1011, whose low three bits are 011.
std::uint64_t Bits(std::uint64_t d, int from, int width)
{
    return (d >> from) & ((std::uint64_t{1} << width) - 1);
}

// The translated format filled by the interpreter's FORMAT; the bare format
// when formatting fails.
wxString Describe(Expr::Context* interpreter, const char* format, std::initializer_list<Expr::Object*> values)
{
    const wxString translated = wxGetTranslation(format);
    try {
        const std::u16string text = Expr::ToUtf16(translated);
        return Expr::ToWxString((interpreter != nullptr ? Expr::FormatToString(*interpreter, text, values)
                                                        : Expr::FormatToString(text, values))
                                    ->text);
    } catch (const Expr::Exn&) {
        // A translation whose directives do not fit the values costs only the filled-in text; the
        // discount still stands.
        return translated;
    }
}

} // namespace

// A bitwise cyclic check over bits 35 to 0, highest first. The register is not trimmed on the way:
// only bit 4 feeds back and shifts go left, so the bits above it have no influence and the final
// mask drops them.
std::uint32_t PromotionCodeForm::Check(std::uint64_t number)
{
    std::uint32_t reg = kStart;
    for (int bit = 35; bit >= 0; --bit) {
        const std::uint32_t data = static_cast<std::uint32_t>((number >> bit) & 1);
        reg = ((reg >> 4) & 1) != data ? (reg << 1) ^ kPolynomial : reg << 1;
    }
    return reg & 0x1F;
}

PromotionResult DecodePromotionCode(Expr::Context* interpreter, const wxString& code, std::int64_t priceSum,
                                    std::int64_t surchargeSum, int manufacturingDays, int site)
{
    PromotionResult result;
    // Every refusal before the expiry test returns with today's date; an expired code returns with
    // its own.
    result.expiry = wxDateTime::Today();
    if (code.length() != 8)
        return result;

    // Any other character gives an odd digit; unsigned arithmetic keeps it
    // defined, and the check refuses the number.
    std::uint64_t number = 0;
    for (int position : PromotionCodeForm::kOrder) {
        const std::uint64_t c = static_cast<std::uint64_t>(code[position].GetValue());
        // "7" (55) gives 7, "A" (65) gives 10 and "Z" (90) gives 35. Small letters are not folded
        // and give digits above 35.
        const std::uint64_t digit = c < 65 ? c - 48 : c - 55;
        number = number * 36 + digit;
    }
    const std::uint64_t d = number ^ PromotionCodeForm::kMask;
    if (PromotionCodeForm::Check(d) != Bits(d, 36, 5) || Bits(d, 0, 2) != 0)
        return result;
    // Site 3 accepts codes of every site; any other must equal the code's own two bits.
    if (site != 3 && Bits(d, 2, 2) != static_cast<std::uint64_t>(site))
        return result;

    // Months since January 2010: 200 gives 1 September 2026. The code ends as that day begins, so
    // August is its last month.
    const wxDateTime expiry =
        wxDateTime(1, wxDateTime::Jan, 2010) + wxDateSpan::Months(static_cast<int>(Bits(d, 4, 8)));
    if (expiry.IsEarlierThan(wxDateTime::Now())) {
        result.expiry = expiry;
        return result;
    }
    result.expiry = expiry;

    // Indices 0 to 15 into the tables. Kind 3 uses the low four bits differently: three for the
    // privilege, one for free shipping.
    const int high = static_cast<int>(Bits(d, 16, 4));
    const int low = static_cast<int>(Bits(d, 12, 4));
    switch (Bits(d, 20, 2)) {
    case 0: {
        const int percent = kPercentages[high];
        const std::int64_t maximum = kAmountSteps[low] * kUnit;
        // The cap applies to the sum, not to the discount. With high 1 and low 3, 10% up to 50, a
        // sum of 800000 counts as 500000 and gives -50000.
        const std::int64_t base = std::min(priceSum + surchargeSum, maximum);
        result.valid = true;
        result.discount = -(base * percent / 100);
        result.description =
            Describe(interpreter, "%d%% Rabatt bis %C", {Expr::NewInteger(percent), Expr::NewFixpoint(maximum)});
        break;
    }
    case 1: {
        const std::int64_t rebate = kFixedRebates[high] * kUnit;
        const std::int64_t minimum = kAmountSteps[low] * kUnit;
        result.valid = true;
        // Surcharges do not count towards the minimum. Below it the code is still valid, and its
        // description names the amount required.
        if (priceSum >= minimum)
            result.discount = -rebate;
        result.description =
            Describe(interpreter, "%C Rabatt ab %C", {Expr::NewFixpoint(rebate), Expr::NewFixpoint(minimum)});
        break;
    }
    case 3: {
        static const struct {
            const char* text;
            bool threeDays;
            bool oneDay;
            bool half;
        } kPrivileges[] = {
            {"3-AT ohne Aufschlag", true, false, false},
            {"1-AT ohne Aufschlag", true, true, false},
            {"3-AT für halben Aufschlag", true, false, true},
            {"1-AT für halben Aufschlag", true, true, true},
        };
        // 1 to 4 choose a row, 0 is valid without a privilege, and 5 to 7 grant nothing by
        // themselves.
        const int privilege = static_cast<int>(Bits(d, 12, 3));
        if (privilege == 0) {
            result.valid = true;
        } else if (privilege <= 4) {
            const auto& row = kPrivileges[privilege - 1];
            result.valid = true;
            result.description = wxGetTranslation(wxString::FromUTF8(row.text));
            // The one-day rows cover three-day manufacturing too; with any other number of days
            // the description stands but nothing is deducted.
            if ((manufacturingDays == 3 && row.threeDays) || (manufacturingDays == 1 && row.oneDay))
                result.discount = row.half ? -(surchargeSum / 2) : -surchargeSum;
        }
        if (Bits(d, 15, 1) != 0) {
            result.valid = true;
            result.freeShipping = true;
            if (!result.description.empty())
                result.description += ", ";
            result.description += _("Standardversand frei");
        }
        break;
    }
    default:
        break;
    }
    return result;
}
