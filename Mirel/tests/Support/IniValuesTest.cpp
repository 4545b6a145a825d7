/*
 * Checks the functions that turn INI value texts into int, unsigned, bool and double. Tables pair
 * a text with the expected value, or with none where a FormatError is expected, and small helpers
 * run either branch and compare the message. The number parsers read a leading number and ignore
 * what follows it, so many rows show where that number ends. The table for doubles runs twice, the
 * second time under a German locale, with the same expected results.
 */
#include "IniTestSupport.h"

#include <cstdint>
#include <optional>

#include "Support/Goof.h"
#include "Support/IniValues.h"

using namespace Halvorn;

namespace {

// Ends with the opening quote of the quoted text; NotANumber adds the text and the closing quote.
const char* const kBadNumber = "Keine g\xC3\xBCltige Zahl: \"";

template <typename T>
struct NumberCase {
    const char* text;       // UTF-8
    // An empty optional keeps "not a number" apart from a valid 0, which several rows expect.
    std::optional<T> value; // none: the text is not a number
};

template <typename T>
std::ostream& operator<<(std::ostream& out, const NumberCase<T>& c)
{
    return out << '"' << c.text << '"';
}

// The message of a number error for the text, which the parsers quote
// without its ASCII whitespace at both ends.
wxString NotANumber(const char* text)
{
    std::string stripped = text;
    const char* const blanks = " \t\n\v\f\r";
    // For a text of blanks only, the search gives npos and everything is erased. The next search
    // then also gives npos, and adding 1 wraps it to 0, which is a valid position in the empty
    // string.
    stripped.erase(0, stripped.find_first_not_of(blanks));
    stripped.erase(stripped.find_last_not_of(blanks) + 1);
    return wxString::FromUTF8(kBadNumber) + wxString::FromUTF8(stripped) + "\"";
}

template <typename T, typename Parse>
void ExpectParsed(const NumberCase<T>& c, Parse parse)
{
    const wxString text = wxString::FromUTF8(c.text);
    if (c.value) {
        EXPECT_EQ(parse(text), *c.value);
        return;
    }
    try {
        parse(text);
        // ADD_FAILURE records the failure and goes on, where FAIL would also return from the
        // function.
        ADD_FAILURE() << "no error";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.Message(), NotANumber(c.text));
        // A single message means that the parser adds no location or other context of its own.
        EXPECT_EQ(e.Messages().size(), 1u);
    }
}

using IntCase = NumberCase<std::int32_t>;
class ParseIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseIntTest, ReadsLeadingNumber)
{
    ExpectParsed(GetParam(), ParseInt);
}

// Only a lower-case "0x" starts a hexadecimal number, so "0X1F" stops after the 0. "0xFFFFFFFF"
// does not fit a signed int and also gives just its leading 0, whereas "99999999999" has no such 0
// and is an error. A sign must touch its digits. The last text starts with U+2003, a space outside
// ASCII that is not skipped; its literal is split so that the 5 does not become part of the hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntTest,
    ::testing::Values(IntCase{"0x1F", 31}, IntCase{"-0x10", -16}, IntCase{"+0x10", 16}, IntCase{"0X1F", 0},
                      IntCase{"12abc", 12}, IntCase{"4 2", 4}, IntCase{"007", 7}, IntCase{"-0", 0},
                      IntCase{" \t42\n", 42}, IntCase{"+5", 5}, IntCase{"2147483647", INT32_MAX},
                      IntCase{"-2147483648", INT32_MIN}, IntCase{"0x7FFFFFFF", INT32_MAX}, IntCase{"0xFFFFFFFF", 0},
                      IntCase{"0x", 0}, IntCase{"0abc", 0}, IntCase{"099999999999", 0}, IntCase{"1 0x5", 1},
                      IntCase{"abc", std::nullopt}, IntCase{"+", std::nullopt}, IntCase{"", std::nullopt},
                      IntCase{"   ", std::nullopt}, IntCase{"a0", std::nullopt}, IntCase{"99999999999", std::nullopt},
                      IntCase{"2147483648", std::nullopt}, IntCase{"-2147483649", std::nullopt},
                      IntCase{"- 5", std::nullopt},
                      IntCase{"\xE2\x80\x83"
                              "5",
                              std::nullopt}));

using UnsignedCase = NumberCase<std::uint32_t>;
class ParseUnsignedTest : public ::testing::TestWithParam<UnsignedCase> {};

TEST_P(ParseUnsignedTest, ReadsLeadingNumberModulo32Bits)
{
    ExpectParsed(GetParam(), ParseUnsigned);
}

// A minus sign wraps modulo 2^32: -1 gives 4294967295, -4294967295 gives 1 and -0x10 gives
// 4294967296 - 16 = 4294967280. The magnitude itself must fit 32 bits, so 4294967296 is an error
// with or without the sign and is not reduced to 0.
INSTANTIATE_TEST_SUITE_P(Texts, ParseUnsignedTest,
                         ::testing::Values(UnsignedCase{"-1", 4294967295u}, UnsignedCase{"0xFFFFFFFF", 4294967295u},
                                           UnsignedCase{"4294967295", 4294967295u}, UnsignedCase{"-4294967295", 1u},
                                           UnsignedCase{"-0x10", 4294967280u}, UnsignedCase{"17 apples", 17u},
                                           UnsignedCase{"0", 0u}, UnsignedCase{"0x100000000", 0u},
                                           UnsignedCase{"4294967296", std::nullopt},
                                           UnsignedCase{"-4294967296", std::nullopt}, UnsignedCase{"x", std::nullopt}));

struct BoolCase {
    const char* text;
    std::optional<bool> value;
};

std::ostream& operator<<(std::ostream& out, const BoolCase& c)
{
    return out << '"' << c.text << '"';
}

class ParseBoolTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(ParseBoolTest, ReadsWordsAndNumbers)
{
    const BoolCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(ParseBool(c.text), *c.value);
        return;
    }
    try {
        ParseBool(c.text);
        ADD_FAILURE() << "no error";
    } catch (const FormatError& e) {
        // Unlike the number errors, this message does not quote the text.
        EXPECT_EQ(e.Message(), "not a valid bool representation");
    }
}

// Words match in any case and with blanks around them, but nothing may follow them: "yes!" is an
// error. Any number other than zero is true, including -1.
INSTANTIATE_TEST_SUITE_P(Texts, ParseBoolTest,
                         ::testing::Values(BoolCase{"YES", true}, BoolCase{"True", true}, BoolCase{"  false ", false},
                                           BoolCase{"nO", false}, BoolCase{"2", true}, BoolCase{"-1", true},
                                           BoolCase{"0x0", false}, BoolCase{"0", false}, BoolCase{"ja", std::nullopt},
                                           BoolCase{"", std::nullopt}, BoolCase{" ", std::nullopt},
                                           BoolCase{"yes!", std::nullopt}));

struct DoubleCase {
    const char* text;
    std::optional<double> value; // none: the text is not a number
};

std::ostream& operator<<(std::ostream& out, const DoubleCase& c)
{
    return out << '"' << c.text << '"';
}

class ParseDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

// Shared by both tests below, so that the locale is the only difference between them.
void ExpectDouble(const DoubleCase& c)
{
    if (c.value) {
        // The comparison is exact, so "1e-3" must give the same double as the literal 0.001. It
        // cannot tell -0.0 from 0.0, as the two compare equal.
        EXPECT_EQ(ParseDouble(c.text), *c.value);
        return;
    }
    try {
        ParseDouble(c.text);
        ADD_FAILURE() << "no error";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.Message(), NotANumber(c.text));
    }
}

TEST_P(ParseDoubleTest, ReadsDecimalNumbers)
{
    ExpectDouble(GetParam());
}

TEST_P(ParseDoubleTest, IgnoresTheGermanLocale)
{
    // This locale has a decimal comma. A parser that followed it would read "1.5" as 1 and "1,5"
    // as 1.5, the reverse of what the table expects.
    IniTest::ScopedLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.ok());
    ExpectDouble(GetParam());
}

// An unusable exponent is left out instead of failing the text: "2.5e" gives 2.5 and "1e999" gives
// 1, not infinity. Hexadecimal integers are read, but "0x1p3" stops before the p and gives 1. The
// words for infinity and NaN are errors.
INSTANTIATE_TEST_SUITE_P(Texts, ParseDoubleTest,
                         ::testing::Values(DoubleCase{"1.5", 1.5}, DoubleCase{"  -3.25 ", -3.25},
                                           DoubleCase{"+2.5", 2.5}, DoubleCase{".5", 0.5}, DoubleCase{"5.", 5.0},
                                           DoubleCase{"1e-3", 0.001}, DoubleCase{"2.5E+2", 250.0},
                                           DoubleCase{"2.5e", 2.5}, DoubleCase{"1,5", 1.0}, DoubleCase{"0x10", 16.0},
                                           DoubleCase{"1e999", 1.0}, DoubleCase{"-1e999", -1.0}, DoubleCase{"0.0", 0.0},
                                           DoubleCase{"-0.0", 0.0}, DoubleCase{"0x1p3", 1.0},
                                           DoubleCase{"abc", std::nullopt}, DoubleCase{"inf", std::nullopt},
                                           DoubleCase{"-infinity", std::nullopt}, DoubleCase{"nan", std::nullopt},
                                           DoubleCase{".", std::nullopt}));

// Texts without any content have a message of their own that quotes nothing, so they cannot be
// rows of the table above.
TEST(ParseDouble, EmptyTextIsNoFloat)
{
    for (const char* text : {"", " \t "}) {
        try {
            ParseDouble(text);
            ADD_FAILURE() << "no error for \"" << text << '"';
        } catch (const FormatError& e) {
            EXPECT_EQ(e.Message(), "not a valid float representation");
        }
    }
}

} // namespace
