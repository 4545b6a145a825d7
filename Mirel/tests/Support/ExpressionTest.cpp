/*
 * Tests the evaluator for arithmetic texts and the tolerant reader for single decimals.
 * EvaluateExpression takes a wide text with optional variables, EvaluateNarrowExpression a
 * std::string, and both report faults as FormatError, whose message the tests compare. The value
 * and error tables run under every test locale, since neither the decimal sign nor the messages
 * may depend on it. TryParseDecimal returns false on bad text, where ParseDecimal gives 0.
 */
#include "Support/Expression.h"

#include "Support/Goof.h"

#include "ScopedLocale.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Halvorn;

namespace {

struct ValueCase {
    const char* text;
    double value;
};

class EvaluateValueTest : public ::testing::TestWithParam<std::tuple<const char*, ValueCase>> {};

TEST_P(EvaluateValueTest, GivesTheValueUnderEveryLocale)
{
    PW_USE_LOCALE(std::get<0>(GetParam()));
    const ValueCase& c = std::get<1>(GetParam());
    const std::map<wxString, double> variables = {{"PH", 100}, {"PW", 50}, {"PT", 2}, {"a b", 7}};
    EXPECT_DOUBLE_EQ(EvaluateExpression(wxString::FromUTF8(c.text), &variables), c.value) << c.text;
}

// Equal operators group from the left: 7-2-1 is (7-2)-1 = 4, not 7-(2-1) = 6. An operator without
// a left side starts from 1 for '*' and '/', while an empty right side counts as 0, so 2*-3 is 0 -
// 3. Angles are in degrees, function names ignore case, and both comma and point are decimal
// signs. With the variables above, PH*PW/1000+PT is 5000/1000 + 2 = 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluateValueTest,
    ::testing::Combine(::testing::ValuesIn(kTestLocales),
                       ::testing::Values(ValueCase{"7-2-1", 4}, ValueCase{"8/2/2", 2}, ValueCase{"2*3+4", 10},
                                         ValueCase{"(1+2)*3", 9}, ValueCase{"1,5", 1.5}, ValueCase{"1.5", 1.5},
                                         ValueCase{"1.5e3", 1500}, ValueCase{" 2.5E1 ", 25}, ValueCase{"", 0},
                                         ValueCase{"   ", 0}, ValueCase{"()", 0}, ValueCase{"-3", -3},
                                         ValueCase{"+4", 4}, ValueCase{"2*-3", -3},  // (2 * empty) - 3
                                         ValueCase{"/4", 0.25},                      // a leading '/' is a reciprocal
                                         ValueCase{"*5", 5}, ValueCase{"12 34", 12}, // a blank ends the number
                                         ValueCase{"SIN(30)", 0.5}, ValueCase{"cos(60)", 0.5}, ValueCase{"tan(45)", 1},
                                         ValueCase{"sqr(3)", 9}, ValueCase{"sqrt(16)+exp(0)", 5},
                                         ValueCase{"PH*PW/1000+PT", 7}, ValueCase{" PH ", 100},
                                         ValueCase{"a b", 7}, // a variable name may hold any character
                                         ValueCase{"2*(PW-(PT+3))", 90})));

TEST(EvaluateExpressionTest, DivisionByZeroIsNoError)
{
    // The result follows floating-point rules, so callers must expect infinity and NaN. A null map
    // simply means no variables.
    EXPECT_TRUE(std::isinf(EvaluateExpression("1/0", nullptr)));
    EXPECT_TRUE(std::isnan(EvaluateExpression("sqrt(-1)", nullptr)));
}

struct ErrorCase {
    const char* text;
    const char* message;
};

class EvaluateErrorTest : public ::testing::TestWithParam<std::tuple<const char*, ErrorCase>> {};

TEST_P(EvaluateErrorTest, ThrowsFormatErrorWithTheMessage)
{
    PW_USE_LOCALE(std::get<0>(GetParam()));
    const ErrorCase& c = std::get<1>(GetParam());
    try {
        EvaluateExpression(wxString::FromUTF8(c.text), nullptr);
        // Reached only when nothing was thrown; without it a text that evaluates would pass the
        // test.
        FAIL() << "no exception for " << c.text;
    } catch (const FormatError& e) {
        EXPECT_EQ(e.Message(), wxString::FromUTF8(c.message)) << c.text;
    }
}

// A literal too large for a double, such as 1e999, is an error, unlike the infinity from 1/0. A
// blank between a function name and its bracket is refused as well. The bracket messages include a
// position: 4 for the three characters of "(12", and -1 for a surplus closing bracket.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluateErrorTest,
    ::testing::Combine(::testing::ValuesIn(kTestLocales),
                       ::testing::Values(ErrorCase{"1.2.3", "Error parsing floating point number"},
                                         ErrorCase{"1,2.3", "Error parsing floating point number"},
                                         ErrorCase{"1e999", "Error parsing floating point number"},
                                         ErrorCase{"3x", "Error parsing floating point number"},
                                         ErrorCase{"sin (30)", "Bad character in expression"},
                                         ErrorCase{"x_1(2)", "Bad character in expression"},
                                         ErrorCase{"width", "Unsubstituted variable or function"},
                                         ErrorCase{"foo(1)", "Unknown (trigonometric?) function"},
                                         ErrorCase{"(1)2", "Data past closing bracket"},
                                         ErrorCase{"sin(30)2", "Data past closing bracket"},
                                         ErrorCase{"(12", "Missing bracket at position 4 near (12"},
                                         ErrorCase{"1+2)", "Missing bracket at position -1 near 1+2)"},
                                         ErrorCase{"#1", "Bad character at beginning of expression"})));

TEST(EvaluateExpressionTest, TextWithoutNarrowFormIsABadCharacter)
{
    PW_USE_LOCALE("C");
    try {
        // The umlaut cannot be converted under the C locale; that must end in the ordinary
        // FormatError, not in a silently shortened text.
        EvaluateExpression(wxString::FromUTF8("2*\xC3\xA4"), nullptr);
        FAIL() << "no exception";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.Message(), "Bad character in expression");
    }
}

TEST(EvaluateExpressionTest, LaterWideNameWinsWhenTwoNarrowAlike)
{
    PW_USE_LOCALE("C");
    // Under the C locale both names have no narrow form but "x" has one.
    const std::map<wxString, double> variables = {{"x", 1}, {wxString::FromUTF8("\xC3\xA4"), 2}};
    // The result 2 is 1 + 1: x keeps its value, and the name that cannot be converted does not
    // replace it, which would give 3.
    EXPECT_DOUBLE_EQ(EvaluateExpression("x+1", &variables), 2);
}

// Texts that would recurse thousands of levels deep.
class DeepExpressionTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DeepExpressionTest, FailsCleanlyInsteadOfOverflowingTheStack)
{
    try {
        EvaluateNarrowExpression(GetParam(), {});
        FAIL() << "no exception";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.Message(), "Expression nested too deeply");
    }
}

std::string Repeat(const std::string& part, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += part;
    return s;
}

// The rows nest by brackets, operator chains, signs, function calls and a mixture. Even a flat sum
// like 1+1+1 uses up depth with each operator. The row without closing brackets must report the
// depth, so the limit has to apply before the missing bracket is noticed.
INSTANTIATE_TEST_SUITE_P(Cases, DeepExpressionTest,
                         ::testing::Values(Repeat("(", 5000) + "1" + Repeat(")", 5000), Repeat("(", 5000) + "1",
                                           "1" + Repeat("+1", 2000), "1" + Repeat("*1", 2000), Repeat("-", 2000) + "1",
                                           Repeat("sqr(", 5000) + "1" + Repeat(")", 5000),
                                           Repeat("(1+", 200) + "1" + Repeat(")*2", 200)));

TEST(EvaluateExpressionTest, ModeratelyDeepTextsStillEvaluate)
{
    // Lower bound for the depth limit: 100 brackets or 100 additions must still work, the latter
    // giving 1 + 100 = 101.
    EXPECT_DOUBLE_EQ(EvaluateNarrowExpression(Repeat("(", 100) + "1" + Repeat(")", 100), {}), 1);
    EXPECT_DOUBLE_EQ(EvaluateNarrowExpression("1" + Repeat("+1", 100), {}), 101);
}

struct DecimalCase {
    const char* text;
    bool ok;
    double value;
};

class TryParseDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(TryParseDecimalTest, ReadsTolerantly)
{
    const DecimalCase& c = GetParam();
    double value = 42;
    EXPECT_EQ(TryParseDecimal(c.text, value), c.ok) << c.text;
    if (c.ok) {
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        EXPECT_DOUBLE_EQ(ParseDecimal(c.text), c.value);
    } else {
        // ParseDecimal turns a failure into 0, so its result alone cannot tell bad text from a
        // real zero.
        EXPECT_EQ(ParseDecimal(c.text), 0);
    }
}

// Reading stops at a blank after the number, and empty text counts as 0. Leading blanks are
// skipped but a tab is not, and a plus sign or an exponent is refused, although the evaluator
// accepts both.
INSTANTIATE_TEST_SUITE_P(Cases, TryParseDecimalTest,
                         ::testing::Values(DecimalCase{"12 abc", true, 12}, DecimalCase{"  -1,25", true, -1.25},
                                           DecimalCase{"0.125", true, 0.125}, DecimalCase{"", true, 0},
                                           DecimalCase{"+1", false, 0}, DecimalCase{"1.2.3", false, 0},
                                           DecimalCase{"1e3", false, 0}, DecimalCase{"\t1", false, 0}));

TEST(TryParseDecimalTest, LoneMinusIsNegativeZero)
{
    double value = 1;
    ASSERT_TRUE(TryParseDecimal("-", value));
    EXPECT_EQ(value, 0);
    // Negative zero compares equal to 0, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(value));
}

} // namespace
