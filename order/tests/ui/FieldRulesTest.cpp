// The format rules of the form's check on tables of good and bad inputs.
#include "ui/validation/FieldRules.h"

#include <gtest/gtest.h>

namespace {

struct RuleCase {
    // Holds rules that take just the text; IsValidCheckNumber also needs a digit count and so has
    // a test of its own.
    bool (*rule)(const wxString&);
    const char* name;
    const char* text; // UTF-8
    bool valid;
};

// Many bad rows differ from a good one in a single respect, so a failure points at one rule.
// Blanks are accepted in an IBAN and a BIC but not in a card number. For the card 4111111111111111
// the Luhn sum is 8 from the plain digits and 22 from the doubled ones, 30 in all and divisible by
// 10; with a final 2 it is 31 and fails. A BIC passes with 8 or 11 characters, not with 9 or 10.
const RuleCase kCases[] = {
    {IsValidIban, "iban", "de89 3704 0044 0532 0130 00", true},
    {IsValidIban, "iban", "NO9386011117947", true},
    {IsValidIban, "iban", "DE89370400440532013001", false},              // one digit changed
    {IsValidIban, "iban", "NO938601111794", false},                      // 14 characters
    {IsValidIban, "iban", "DE89-3704-0044-0532-0130-00", false},         // separators
    {IsValidIban, "iban", "MT84MALT011000012345MTLCAST001S1234", false}, // 35 characters
    {IsValidIban, "iban", "MT84MALT011000012345MTLCAST001S", true},      // 31, letters inside
    {IsValidIban, "iban", "", false},
    {IsValidCardNumber, "card", "4111111111111111", true},
    {IsValidCardNumber, "card", "4222222222222", true},
    {IsValidCardNumber, "card", "4111111111111112", false},
    {IsValidCardNumber, "card", "422222222222", false},         // 12 digits
    {IsValidCardNumber, "card", "41111111111111111115", false}, // 20 digits, Luhn-valid
    {IsValidCardNumber, "card", "4111 1111 1111 1111", false},
    {IsValidCardNumber, "card", "", false},
    {IsValidBic, "bic", "DEUT DE FF", true},
    {IsValidBic, "bic", "deutdeff500", true},
    {IsValidBic, "bic", "ДЕУТДЕФФ", true}, // letters of another script
    {IsValidBic, "bic", "DEUTDEFF5", false},
    {IsValidBic, "bic", "DEUTDEFF50", false},
    {IsValidBic, "bic", "DEUT-DEFF", false},
    {IsValidEmailAddress, "email", "a@b", true},
    {IsValidEmailAddress, "email", "@ab", false},
    {IsValidEmailAddress, "email", "ab@", false},
    {IsValidEmailAddress, "email", "", false},
};

TEST(FieldRulesTest, Table)
{
    // A failing row does not stop the loop, so the message names the rule and its input.
    for (const RuleCase& c : kCases)
        EXPECT_EQ(c.rule(wxString::FromUTF8(c.text)), c.valid) << c.name << " \"" << c.text << "\"";
}

TEST(FieldRulesTest, CheckNumberHasExactlyTheDigitsOfItsIssuer)
{
    EXPECT_TRUE(IsValidCheckNumber("123", 3));
    EXPECT_TRUE(IsValidCheckNumber("1234", 4));
    EXPECT_FALSE(IsValidCheckNumber("12a", 3));
    EXPECT_FALSE(IsValidCheckNumber("123", 4));
    // Four characters long, so a check of the length alone would accept it; the blank is neither
    // trimmed nor counted as a digit.
    EXPECT_FALSE(IsValidCheckNumber(" 123", 4));
}

} // namespace
