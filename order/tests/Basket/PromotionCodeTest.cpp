// Promotion codes made by an encoder from the program's code form: the four
// kinds with their discounts, the checks that refuse a code and the expiry.
#include "Basket/PromotionCode.h"

#include "Support/PromotionCodes.h"

#include <gtest/gtest.h>

#include <wx/datetime.h>

namespace {

using TestSupport::Encode;
using TestSupport::Fields;
using TestSupport::kApril2031;

// Amounts are counted in ten-thousandths of a currency unit, so the 499900 below is 49.99 and
// falls just short of the 50 * kUnit threshold.
constexpr std::int64_t kUnit = 10000;

TEST(PromotionCodeTest, KindsAndTheirDiscounts)
{
    // Discounts are negative amounts. The 15 % are taken from price plus surcharge: (100 + 20) *
    // 0.15 gives 18. The threshold of 50 looks at the price alone, since 49.99 with a surcharge of
    // 20 earns nothing. Half of the surcharge 20001 is 10000.5 and comes out as 10000, the
    // fraction dropped. A code that earns nothing here is still valid.
    const struct {
        const char* what;
        Fields fields;
        std::int64_t price;
        std::int64_t surcharge;
        int days;
        std::int64_t discount;
        bool freeShipping;
        const char* description; // null: not compared
    } cases[] = {
        {"15 % up to 1000", {0, 2, 10}, 100 * kUnit, 20 * kUnit, 5, -18 * kUnit, false, nullptr},
        {"15 % up to 0", {0, 2, 0}, 100 * kUnit, 20 * kUnit, 5, 0, false, nullptr},
        {"5 from 50, below", {1, 0, 3}, 499900, 20 * kUnit, 5, 0, false, nullptr},
        {"5 from 50, reached", {1, 0, 3}, 50 * kUnit, 0, 5, -5 * kUnit, false, nullptr},
        {"1 day for half, 1 day", {3, 0, 4}, 0, 20001, 1, -kUnit, false, "1-AT für halben Aufschlag"},
        {"1 day for half, 5 days", {3, 0, 4}, 0, 20001, 5, 0, false, "1-AT für halben Aufschlag"},
        {"3 days free, 3 days", {3, 0, 1}, 0, 7 * kUnit, 3, -7 * kUnit, false, "3-AT ohne Aufschlag"},
        {"free shipping alone", {3, 0, 8}, 0, 7 * kUnit, 3, 0, true, "Standardversand frei"},
        {"1 day free with shipping",
         {3, 0, 8 | 2},
         0,
         7 * kUnit,
         3,
         -7 * kUnit,
         true,
         "1-AT ohne Aufschlag, Standardversand frei"},
    };
    for (const auto& c : cases) {
        const PromotionResult result = DecodePromotionCode(nullptr, Encode(c.fields), c.price, c.surcharge, c.days, 0);
        EXPECT_TRUE(result.valid) << c.what;
        EXPECT_EQ(result.discount, c.discount) << c.what;
        EXPECT_EQ(result.freeShipping, c.freeShipping) << c.what;
        EXPECT_EQ(result.expiry, wxDateTime(1, wxDateTime::Apr, 2031)) << c.what;
        if (c.description != nullptr) {
            EXPECT_EQ(result.description.utf8_string(), c.description) << c.what;
        }
    }
    // The percentage code stays valid at price 0. The compared prefix ends after the first digit
    // of the limit of 1000, so the test does not depend on how the rest of that amount is
    // formatted.
    const PromotionResult percent = DecodePromotionCode(nullptr, Encode({0, 2, 10}), 0, 0, 5, 0);
    EXPECT_TRUE(percent.description.StartsWith("15% Rabatt bis 1")) << percent.description;
}

TEST(PromotionCodeTest, RefusedCodes)
{
    const wxString good = Encode({0, 2, 10});
    wxString tampered = good;
    // The replacement has to differ from the character it replaces, so an 'A' becomes 'B' and
    // anything else becomes 'A'.
    tampered[3] = tampered[3] == 'A' ? 'B' : 'A';
    const struct {
        const char* what;
        wxString code;
        int site;
    } cases[] = {
        {"7 characters", good.Left(7), 0},
        {"9 characters", good + "0", 0},
        {"a changed character", tampered, 0},
        {"a reserved bit", Encode({0, 2, 10, kApril2031, 0, 1}), 0},
        {"another site", good, 1},
        {"overseas code at home", Encode({0, 2, 10, kApril2031, 1}), 0},
        {"characters outside the digits", "!!!!!!!!", 0},
    };
    // These codes fail before their expiry is taken over, so the result carries today's date
    // instead of April 2031.
    for (const auto& c : cases) {
        const PromotionResult result = DecodePromotionCode(nullptr, c.code, 100 * kUnit, 0, 5, c.site);
        EXPECT_FALSE(result.valid) << c.what;
        EXPECT_EQ(result.discount, 0) << c.what;
        EXPECT_EQ(result.expiry, wxDateTime::Today()) << c.what;
    }
    // Refused by their kind, after the expiry was taken.
    for (const wxString& code : {Encode({2, 2, 10}), Encode({3, 0, 6})}) {
        const PromotionResult result = DecodePromotionCode(nullptr, code, 100 * kUnit, 0, 5, 0);
        EXPECT_FALSE(result.valid) << code;
        EXPECT_EQ(result.expiry, wxDateTime(1, wxDateTime::Apr, 2031)) << code;
    }
    // The site decides between home and overseas codes: the code refused for site 1 above holds
    // for site 3, and the overseas code refused for site 0 holds for site 1.
    EXPECT_TRUE(DecodePromotionCode(nullptr, good, 0, 0, 5, 3).valid);
    EXPECT_TRUE(DecodePromotionCode(nullptr, Encode({0, 2, 10, kApril2031, 1}), 0, 0, 5, 1).valid);
}

TEST(PromotionCodeTest, ExpiredCodesTellTheirExpiry)
{
    // The fourth field counts months from January 2010: 0 is 1 January 2010, and 13 is one year
    // and one month later, 1 February 2011. An expired code is invalid but still reports its own
    // expiry.
    const PromotionResult expired = DecodePromotionCode(nullptr, Encode({0, 2, 10, 0}), 100 * kUnit, 0, 5, 0);
    EXPECT_FALSE(expired.valid);
    EXPECT_EQ(expired.expiry, wxDateTime(1, wxDateTime::Jan, 2010));
    const PromotionResult older = DecodePromotionCode(nullptr, Encode({1, 0, 3, 13}), 100 * kUnit, 0, 5, 0);
    EXPECT_FALSE(older.valid);
    EXPECT_EQ(older.expiry, wxDateTime(1, wxDateTime::Feb, 2011));
}

} // namespace
