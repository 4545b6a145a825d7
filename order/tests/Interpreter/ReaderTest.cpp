/*
 * Checks how the reader turns text into objects. Most cases read one datum, write it back in
 * readable form and compare the text, with errors shown as "error: ..." in the same place. Further
 * tests look at the kind and exact value of numbers, at the identity of symbols, and at what is
 * left in a stream after a read, since the reader looks ahead and has to give the terminator back.
 * The last ones cover the script functions READ and READS and text nested too deeply.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/Number.h"

#include <gtest/gtest.h>

#include <cmath>

using TestSupport::Interpreter;

namespace {

struct ReadCase {
    const char* text;
    const char* printed; // the readable form of the datum, or "error: ..."
};

// Reads one datum and prints it readably.
std::string ReadAndWrite(Interpreter& lisp, const char* text)
{
    try {
        // The converted text is a temporary that lives until the end of this statement, which is
        // long enough for the view the reader works on.
        Expr::Object* datum = lisp.Context().ReadFromString(std::u16string_view(Expr::FromUtf8(text)));
        return Expr::ToUtf8(Expr::WriteToString(datum)->text);
    } catch (const Expr::Exn& e) {
        return "error: " + Expr::ToUtf8(e.Message());
    }
}

class ReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReaderTest, ReadsTheDatum)
{
    Interpreter lisp;
    EXPECT_EQ(ReadAndWrite(lisp, GetParam().text), GetParam().printed) << GetParam().text;
}

// Integers keep their low 32 bits: 4294967297 is 2^32 + 1 and reads as 1. An opening parenthesis
// does not end a symbol, so "1(2" is one symbol and "(1(2))" is a list holding it, closed by the
// first ")". A double quote does end a token, which is why 5"x" gives 5. "##" at the end of the
// text is a symbol, but followed by a blank it is the amount zero. A backslash before a letter
// without a special meaning just yields the letter, as with \q and \r.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderTest,
    ::testing::Values(
        // Integers, with 32-bit wrap-around.
        ReadCase{"42", "42"}, ReadCase{"+42", "42"}, ReadCase{"-42", "-42"}, ReadCase{"2147483648", "-2147483648"},
        ReadCase{"4294967297", "1"}, ReadCase{"-2147483648", "-2147483648"},
        // Floats: "." and "," separate, converted correctly rounded.
        ReadCase{"1.", "1.0"}, ReadCase{".5", "0.5"}, ReadCase{"-.5", "-0.5"}, ReadCase{"+.5", "0.5"},
        ReadCase{"3.25", "3.25"}, ReadCase{"1,5", "1.5"}, ReadCase{"0.3", "0.3"}, ReadCase{"0.7", "0.7"},
        ReadCase{"-0.0", "-0.0"}, ReadCase{"1.23456789", "1.23456789"},
        ReadCase{"100000000000000000000.0", "100000000000000000000.0"},
        // Fixpoint amounts, truncated to four decimals.
        ReadCase{"##12.5", "##12.5000"}, ReadCase{"##-0.05", "##-0.0500"}, ReadCase{"##3", "##3.0000"},
        ReadCase{"##1.23456", "##1.2345"}, ReadCase{"##", "##"}, ReadCase{"## ", "##0.0000"}, ReadCase{"##-", "##-"},
        ReadCase{"##-922337203685477.5808", "##-922337203685477.5808"}, ReadCase{"##1.2.3", "##1.2.3"},
        // Symbols: folded to upper case; anything but a terminator belongs to them.
        ReadCase{"+", "+"}, ReadCase{"-", "-"}, ReadCase{"1+", "1+"}, ReadCase{"1e5", "1E5"},
        ReadCase{"12abc", "12ABC"}, ReadCase{"--1", "--1"}, ReadCase{".", "."}, ReadCase{"a.b", "A.B"},
        ReadCase{"nil", "NIL"}, ReadCase{"Nil", "NIL"}, ReadCase{"t", "T"}, ReadCase{"1(2", "1(2"},
        ReadCase{"\xC3\xA4pfel", "\xC3\x84PFEL"}, ReadCase{"5\"x\"", "5"}, ReadCase{".x", ".X"},
        ReadCase{"-,5", "-0.5"}, ReadCase{",", "0.0"},
        // Lists and dotted lists.
        ReadCase{"()", "NIL"}, ReadCase{"(1 2)", "(1 2)"}, ReadCase{"(a . b)", "(A . B)"}, ReadCase{"(a .b)", "(A .B)"},
        ReadCase{"(1 (2 3) . 4)", "(1 (2 3) . 4)"}, ReadCase{"( a ; comment\n b )", "(A B)"},
        ReadCase{"(1(2))", "(1(2)"}, ReadCase{"(a . b c)", "error: Invalid form of dotted list."},
        ReadCase{"( . a)", "error: Dot is not allowed at the beginning of a list."},
        ReadCase{"(a . )", "error: Superfluous )."}, ReadCase{"(a b", "error: Unterminated list."},
        ReadCase{")", "error: Superfluous )."},
        // Strings and characters.
        ReadCase{"\"a\\tb\"", "\"a\tb\""}, ReadCase{"\"a\\qb\"", "\"aqb\""}, ReadCase{"\"a\\\"b\"", "\"a\\\"b\""},
        ReadCase{"\"\\a\\b\\f\\n\\v\\r\"", "\"\a\b\f\n\vr\""}, ReadCase{"\"two\nlines\"", "\"two\nlines\""},
        ReadCase{"\"open", "error: Unterminated string."}, ReadCase{"\"open\\", "error: Unterminated string."},
        ReadCase{"#\\a", "#\\a"}, ReadCase{"#\\ ", "#\\ "}, ReadCase{"#\\)", "#\\)"}, ReadCase{"#\\", "#\\"},
        // Quotes.
        ReadCase{"'x", "(QUOTE X)"}, ReadCase{"' x", "(QUOTE X)"}, ReadCase{"#'car", "(FUNCTION CAR)"},
        ReadCase{"'", "error: Singular quote."}, ReadCase{"#'", "error: Singular sharp-quote."},
        ReadCase{"(')", "error: Superfluous )."},
        // Printed forms without a readable form.
        ReadCase{"#<Vector, length 3>", "error: Attempt to read unreadable object #<Vector, length 3>."},
        ReadCase{"#<EOF", "error: Attempt to read unreadable object #<EOF>."},
        // Nothing but white space and comments.
        ReadCase{"", "#<EOF>"}, ReadCase{"  \t\n", "#<EOF>"}, ReadCase{"; only a comment", "#<EOF>"},
        ReadCase{"; comment\n 7", "7"}));

TEST(ReaderTest, ReadsNumbersOfTheRightKindAndValue)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    // 2147483648 is 2^31, one more than the largest integer, and wraps to the smallest one.
    Expr::Object* integer = cx.ReadFromString(std::u16string_view(u"2147483648"));
    ASSERT_TRUE(Expr::Is(integer, Expr::kIntegerType));
    EXPECT_EQ(static_cast<Expr::Integer*>(integer)->value, -2147483647 - 1);

    Expr::Object* fix = cx.ReadFromString(std::u16string_view(u"##1.23456"));
    ASSERT_TRUE(Expr::Is(fix, Expr::kFixpointType));
    // The fifth decimal is cut, not rounded: 1.23456 is kept as 12345 ten-thousandths, although
    // rounding would give 12346.
    EXPECT_EQ(static_cast<Expr::Fixpoint*>(fix)->value, 12345);
    EXPECT_EQ(static_cast<Expr::Fixpoint*>(cx.ReadFromString(std::u16string_view(u"##-0.05")))->value, -500);

    Expr::Object* comma = cx.ReadFromString(std::u16string_view(u"1,5"));
    ASSERT_TRUE(Expr::Is(comma, Expr::kFloatType));
    EXPECT_EQ(static_cast<Expr::Float*>(comma)->value, 1.5);
    // The nearest double, not the digit-by-digit sum.
    EXPECT_EQ(static_cast<Expr::Float*>(cx.ReadFromString(std::u16string_view(u"0.3")))->value, 0.3);
    EXPECT_EQ(static_cast<Expr::Float*>(cx.ReadFromString(std::u16string_view(u"0.7")))->value, 0.7);
    // 400 nines exceed the largest double, so the value becomes infinity. The number below has its
    // first nonzero digit after 400 zeros, is too small for a double and becomes 0. Neither is an
    // error.
    EXPECT_TRUE(std::isinf(
        static_cast<Expr::Float*>(cx.ReadFromString(std::u16string_view(std::u16string(400, u'9') + u".0")))->value));
    EXPECT_EQ(
        static_cast<Expr::Float*>(cx.ReadFromString(std::u16string_view(u"0." + std::u16string(400, u'0') + u"1")))
            ->value,
        0.0);

    // Symbols are interned, so comparing pointers is enough. This also proves that the token
    // became a symbol and not the number 12.
    EXPECT_EQ(cx.ReadFromString(std::u16string_view(u"12abc")), cx.Intern(u"12ABC"));
}

TEST(ReaderTest, AStreamOfExactIntegersReadsALargerOneAsItsFloat)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    // The limits themselves stay integers and the next values beyond them become floats. What
    // counts is the value, not the number of digits: 0002147483647 has 13 digits and still fits.
    // The list shows that the setting also holds for nested data.
    const struct {
        const char16_t* text;
        const char* printed;
    } cases[] = {
        {u"2147483647", "2147483647"},
        {u"-2147483648", "-2147483648"},
        {u"0002147483647", "2147483647"},
        {u"2147483648", "2147483648.0"},
        {u"-2147483649", "-2147483649.0"},
        {u"4294967301", "4294967301.0"},
        {u"(1 99999999999)", "(1 99999999999.0)"},
    };
    for (const auto& c : cases) {
        std::u16string text = c.text;
        Expr::Stream stream(text, Expr::Stream::kInput);
        // The setting belongs to the stream, so it has to be made before the read and affects no
        // other stream.
        stream.SetReadsExactIntegers(true);
        EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(cx.Read(stream))->text), c.printed) << Expr::ToUtf8(c.text);
    }
    // Another stream wraps, as the scripts' reader does.
    std::u16string text = u"4294967301";
    Expr::Stream stream(text, Expr::Stream::kInput);
    // 4294967301 - 4294967296 = 5, the low 32 bits.
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(cx.Read(stream))->text), "5");
}

TEST(ReaderTest, StringLiteralsAreNotWritable)
{
    Interpreter lisp;
    Expr::Object* s = lisp.Context().ReadFromString(std::u16string_view(u"\"abc\""));
    ASSERT_TRUE(Expr::Is(s, Expr::kStringType));
    // A literal is part of the program text, so the reader marks it as not writable, whereas
    // NewString sets the flag unless told otherwise.
    EXPECT_EQ(static_cast<Expr::StringObject*>(s)->writable, 0);
}

TEST(ReaderTest, TheTerminatorGoesBackToTheStream)
{
    Interpreter lisp;
    // A character literal takes exactly one character, so "#\ab" is the character a followed by
    // the symbol B. After "(1 2)" the x follows without a blank and must not be lost.
    std::u16string text = u"abc def #\\ab (1 2)x";
    Expr::Stream stream(text, Expr::Stream::kInput);
    Expr::Context& cx = lisp.Context();
    EXPECT_EQ(cx.Read(stream), cx.Intern(u"ABC"));
    EXPECT_EQ(cx.Read(stream), cx.Intern(u"DEF"));
    Expr::Object* c = cx.Read(stream);
    ASSERT_TRUE(Expr::Is(c, Expr::kCharType));
    EXPECT_EQ(static_cast<Expr::Char*>(c)->value, u'a');
    EXPECT_EQ(cx.Read(stream), cx.Intern(u"B"));
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(cx.Read(stream))->text), "(1 2)");
    EXPECT_EQ(cx.Read(stream), cx.Intern(u"X"));
    EXPECT_EQ(cx.Read(stream), cx.EofObject());
    // The end of the text can be read repeatedly and gives the same object again, not an error.
    EXPECT_EQ(cx.Read(stream), cx.EofObject());
}

TEST(ReaderTest, ASuperfluousParenthesisFollowsTheListOfASymbolWithAParenthesis)
{
    Interpreter lisp;
    std::u16string text = u"(1(2))";
    Expr::Stream stream(text, Expr::Stream::kInput);
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(lisp.Context().Read(stream))->text), "(1(2)");
    // The list took the first ")" as its end because "1(2" is one symbol. The second ")" is still
    // in the stream and has nothing to close.
    EXPECT_THROW(lisp.Context().Read(stream), Expr::EvalError);
}

TEST(ReaderTest, TheLookAheadOfAFailedReadGoesBackToTheStream)
{
    Interpreter lisp;
    std::u16string text = u"(a . b c) d";
    Expr::Stream stream(text, Expr::Stream::kInput);
    EXPECT_THROW(lisp.Context().Read(stream), Expr::EvalError);
    // After "a . b" the reader expects ")" but meets c, and fails. The c is put back before the
    // error leaves, so the next read starts there and not at d.
    EXPECT_EQ(lisp.Context().Read(stream), lisp.Context().Intern(u"C"));
}

TEST(ReaderTest, SymbolNamesFoldTheSameUnderEveryLocale)
{
    // The folding of non-ASCII letters must not follow the process locale.
    Interpreter lisp;
    EXPECT_EQ(lisp.Run("'\xC3\xA9t\xC3\xA9"), "\xC3\x89T\xC3\x89");
}

TEST(ReaderTest, ReadAndReadsTakeTheirArgumentKind)
{
    Interpreter lisp;
    // READS takes the first datum of its string and ignores the rest.
    EXPECT_EQ(lisp.Run("(reads \"(1 2) 3\")"), "(1 2)");
    EXPECT_EQ(lisp.Run("(reads \"  \")"), "#<EOF>");
    EXPECT_EQ(lisp.Run("(reads 5)"), "error: Argument to READS must be a string.");
    EXPECT_EQ(lisp.Run("(read \"x\")"), "error: Argument to READ must be a stream.");
    // The interpreter's input is empty here, so READ gives the end-of-file object at once.
    EXPECT_EQ(lisp.Run("(read stdin)"), "#<EOF>");
}

TEST(ReaderTest, ReadsLeavesItsStringUnchanged)
{
    Interpreter lisp;
    // The variable is set under its upper-case name, because the reader folds the s in the scripts
    // to S.
    lisp.Context().SetVariable(u"S", Expr::NewString(u"abc def"));
    EXPECT_EQ(lisp.Run("(reads s)"), "ABC");
    EXPECT_EQ(lisp.Run("s"), "\"abc def\"");
}

TEST(ReaderTest, DeeplyNestedTextFailsInsteadOfExhaustingTheStack)
{
    Interpreter lisp;
    // Each parenthesis opens a list inside the previous one. The reader has to give up at some
    // depth with an error that can be caught, before the text runs out.
    const std::u16string text(200000, u'(');
    EXPECT_THROW(lisp.Context().ReadFromString(std::u16string_view(text)), Expr::EvalError);
}

} // namespace
