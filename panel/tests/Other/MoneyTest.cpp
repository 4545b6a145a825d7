/*
 * Checks money texts in the C locale and the German one, including rounding, currency placement
 * and amounts too large to count. FormatCurrency keeps the separators it finds at its first call,
 * so one process can show one locale only. Other locales are therefore tried in a child: the same
 * program is started again with a variable set, prints the whole table while its globals are
 * initialised, and ends before any test runs. The parent compares that output with the text built
 * from the same table.
 */
#include "Other/Money.h"

#include "SelfProcess.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <wx/string.h>

namespace {

struct MoneyCase {
    double amount;
    const char* currency; // UTF-8
    bool show;
    const char* inC;      // the C locale: "." and no thousands separator
    const char* inGerman; // de_DE.UTF-8: "," and "."
};

const MoneyCase kMoneyCases[] = {
    {1234.5, "EUR", true, "1234.50 EUR", "1.234,50 EUR"},
    {-0.5, "$", true, "$-0.50", "$-0,50"},
    {1000000, "", false, "1000000.00", "1.000.000,00"},
    {1234.5, "$", true, "$1234.50", "$1.234,50"},
    {-3, "$", true, "$-3.00", "$-3,00"},
    {0.125, "", true, "0.13 ", "0,13 "},
    {-0.125, "", true, "-0.13 ", "-0,13 "},
    {-0.004, "\xE2\x82\xAC", true, "0.00 \xE2\x82\xAC", "0,00 \xE2\x82\xAC"},
    {999.995, "", false, "1000.00", "1.000,00"},
    {21474836.47, "", false, "21474836.47", "21.474.836,47"},
    {123456789.01, "", false, "123456789.01", "123.456.789,01"},
    {-1234567.891, "x", false, "-1234567.89", "-1.234.567,89"},
};

std::string Format(const MoneyCase& c)
{
    return FormatCurrency(c.amount, wxString::FromUTF8(c.currency), c.show).utf8_string();
}

// In a child started with PW_MONEY_PROBE set: adopt the locale of the
// environment, print every case on a line of its own and end.
const bool kProbe = [] {
    // In a normal run the variable is absent, so this returns and the tests go on.
    if (std::getenv("PW_MONEY_PROBE") == nullptr)
        return false;
    // Must come before the first formatted amount, which fixes the separators for the rest of the
    // process.
    std::setlocale(LC_ALL, "");
    for (const MoneyCase& c : kMoneyCases)
        std::printf("%s\n", Format(c).c_str());
    // _Exit does not flush the standard streams, so without this the printed lines could be lost.
    std::fflush(stdout);
    std::_Exit(0);
}();

std::string Expected(bool german)
{
    std::string text;
    for (const MoneyCase& c : kMoneyCases)
        text += std::string(german ? c.inGerman : c.inC) + "\n";
    return text;
}

TEST(FormatCurrencyTest, UsesTheSeparatorsOfTheCLocale)
{
    // This process never leaves the C locale before its first money text.
    for (const MoneyCase& c : kMoneyCases)
        EXPECT_EQ(Format(c), c.inC) << c.amount;
}

struct LocaleCase {
    const char* locale;
    bool german;
};

class FormatCurrencyLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(FormatCurrencyLocaleTest, ReadsTheSeparatorsOfTheProcessLocale)
{
    // LC_ALL overrides the other locale variables, so the surroundings of the test run do not
    // matter.
    const TestSupport::ChildResult child =
        TestSupport::RunSelf({"PW_MONEY_PROBE=1", std::string("LC_ALL=") + GetParam().locale});
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_EQ(child.output, Expected(GetParam().german));
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatCurrencyLocaleTest,
                         ::testing::Values(LocaleCase{"C", false}, LocaleCase{"C.UTF-8", false},
                                           LocaleCase{"de_DE.UTF-8", true}));

TEST(FormatCurrencyTest, SeparatorsAreKeptAfterTheFirstCall)
{
    // This call makes sure the separators are already fixed, even when the test runs alone.
    const std::string before = FormatCurrency(1234.5, "", false).utf8_string();
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because the later setlocale call may reuse the memory behind the pointer.
    const std::string saved = old ? old : "C";
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/setup generates de_DE.UTF-8";
    const std::string after = FormatCurrency(1234.5, "", false).utf8_string();
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(after, before);
}

TEST(FormatCurrencyTest, OutOfRangeAndNanAmountsAreHeldNotUndefined)
{
    // Not-a-number counts as zero. Larger amounts stop at the ends of a signed 64-bit count of
    // hundredths, which is why the positive end is .07 and the negative one .08.
    EXPECT_EQ(FormatCurrency(std::nan(""), "", false), "0.00");
    EXPECT_EQ(FormatCurrency(1e300, "", false), "92233720368547758.07");
    EXPECT_EQ(FormatCurrency(-1e300, "", false), "-92233720368547758.08");
}

} // namespace
