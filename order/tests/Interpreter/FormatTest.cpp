/*
 * Checks how FORMAT and its C++ counterparts, FormatToString and Stream::Printf, turn a format
 * text and arguments into output or an error. Two tables run scripts, each row in an interpreter
 * of its own, and the single tests mostly call the C++ functions directly. Money depends on the
 * CURRENCY variable of the context in use and on the separators of the process's locale. Because
 * the locale belongs to the whole process, the German case starts this program again as a child,
 * which prints its results while its static variables are initialized and ends there.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/Format.h"

#include "SelfProcess.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

using TestSupport::Interpreter;

namespace {

// A string comes back in its readable form, so the expected text carries the Lisp quotes and
// escapes as well.
struct FormatCase {
    const char* script;
    const char* result;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, Formats)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// An unknown directive such as %x yields its letter and takes no argument, so 7 goes to the %d
// after it. %_ skips an argument and accepts that there is none. Surplus arguments are ignored,
// missing ones are an error. %d rounds floats half away from zero (2.5 to 3, -2.5 to -3) but cuts
// fixpoint numbers (2.9999 to 2). %c keeps the low 16 bits: 65601 is 65536 + 65, hence "A". The
// expected euro text is split before "1", which would otherwise join the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTest,
    ::testing::Values(
        FormatCase{"(format \"100%%\")", "\"100%\""}, FormatCase{"(format \"50%\")", "\"50%\""},
        FormatCase{"(format \"ends in %*\")", "\"ends in *\""}, FormatCase{"(format \"%x %d\" 7)", "\"x 7\""},
        FormatCase{"(format \"%s and %S\" \"q\" \"q\")", "\"q and \\\"q\\\"\""},
        FormatCase{"(format \"%s %S\" #\\A #\\A)", "\"A #\\\\A\""},
        FormatCase{"(format \"%d %d %d\" 2.5 -2.5 ##2.9999)", "\"3 -3 2\""},
        FormatCase{"(format \"%c%c\" 65 65601)", "\"AA\""}, FormatCase{"(format \"%c\" #\\z)", "\"z\""},
        FormatCase{"(format \"%_%s\" 1 2)", "\"2\""}, FormatCase{"(format \"a%_\")", "\"a\""},
        FormatCase{"(format \"%d\" 1 2)", "\"1\""}, FormatCase{"(format \"\")", "\"\""},
        FormatCase{"(format \"%N %N %N\" 3 1.03125 ##-0.05)", "\"##3.0000 ##1.0313 ##-0.0500\""},
        FormatCase{"(format \"%f %F\" 1.5 1.5)", "\"1.5 1.5\""},
        FormatCase{"(format \"%f %F\" 2 1.23456789)", "\"2 1.23456789\""},
        FormatCase{"(format \"%*S %*x\" 'a)", "\"A x\""}, FormatCase{"(format \"%s\" '(1 \"a\"))", "\"(1 a)\""},
        FormatCase{"(format \"%S\" '(1 \"a\"))", "\"(1 \\\"a\\\")\""},
        FormatCase{"(format \"\xE2\x82\xAC\xF0\x9F\x98\x80%s\" 1)", "\"\xE2\x82\xAC\xF0\x9F\x98\x80"
                                                                    "1\""},
        FormatCase{"(format \"%d\")", "error: Number of arguments to FORMAT / PRINTF doesn't match format string."},
        FormatCase{"(format \"%s %s\" 1)",
                   "error: Number of arguments to FORMAT / PRINTF doesn't match format string."},
        FormatCase{"(format \"%d\" \"x\")", "error: Cannot convert a value of type STRING to Integer."},
        FormatCase{"(format \"%f\" 'x)", "error: Cannot convert a value of type SYMBOL to Float."},
        FormatCase{"(format \"%N\" #\\a)", "error: Cannot convert a value of type CHAR to Fixpoint."},
        FormatCase{"(format \"%c\" \"a\")", "error: Cannot convert a value of type STRING to Char."},
        FormatCase{"(format \"%C\" \"a\")", "error: FORMAT / PRINTF expects a number for directive 'C'."},
        FormatCase{"(format 'f)", "error: First argument to FORMAT / PRINTF must be a string."},
        FormatCase{"(format)", "error: Argument list mismatch in calling function FORMAT."}));

// The C locale of this process: "." and no thousands separator.
struct CurrencyCase {
    const char* currency; // a symbol name, or nullptr for no value
    const char* format;
    const char* amount;
    const char* text;
};

class CurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(CurrencyTest, WritesMoneyWithTheCurrencyOfTheScripts)
{
    Interpreter lisp;
    // With null the variable stays unset, which is a case of its own: the amount is written
    // without a sign.
    if (GetParam().currency != nullptr)
        lisp.Context().SetVariable(u"CURRENCY", lisp.Context().Intern(Expr::FromUtf8(GetParam().currency)));
    const std::string script = std::string("(format \"") + GetParam().format + "\" " + GetParam().amount + ")";
    EXPECT_EQ(lisp.Run(script), std::string("\"") + GetParam().text + "\"") << script;
}

// The dollar sign goes before the amount and its minus, the euro sign after a space, which %*C
// writes as &nbsp;. With YEN or no currency the sign is left out but the space stays. Amounts are
// rounded to two decimals, 0.125 to 0.13 and 19.9960 to 20.00, and -0.004 loses its minus on
// becoming zero.
INSTANTIATE_TEST_SUITE_P(Cases, CurrencyTest,
                         ::testing::Values(CurrencyCase{"US-DOLLAR", "%C", "1234.5", "$1234.50"},
                                           CurrencyCase{"US-DOLLAR", "%C", "-3", "$-3.00"},
                                           CurrencyCase{"EURO", "%C", "##1234.5", "1234.50 \xE2\x82\xAC"},
                                           CurrencyCase{"EURO", "%*C", "1234.5", "1234.50&nbsp;\xE2\x82\xAC"},
                                           CurrencyCase{"YEN", "%C", "1", "1.00 "},
                                           CurrencyCase{nullptr, "%C", "0.125", "0.13 "},
                                           CurrencyCase{nullptr, "%*C", "-0.125", "-0.13&nbsp;"},
                                           CurrencyCase{nullptr, "%C", "-0.004", "0.00 "},
                                           CurrencyCase{"US-DOLLAR", "price: %C.", "##19.9960", "price: $20.00."}));

TEST(FormatTest, CurrencyIsReadInTheFormattingContextWithoutInterningIt)
{
    Interpreter lisp;
    lisp.Run("(format \"%C\" 1)");
    // Null shows that formatting only looked for the symbol; creating it would have changed the
    // context.
    EXPECT_EQ(lisp.Context().Lookup(u"CURRENCY"), nullptr);
    EXPECT_EQ(Expr::FormatToString(lisp.Context(), u"%C", {Expr::NewInteger(2)})->text, u"2.00 ");
    // Without an interpreter there is no symbol.
    EXPECT_EQ(Expr::FormatToString(u"%C", {Expr::NewInteger(2)})->text, u"2.00 ");
}

// Two interpreters in one process: each writes money in its own currency.
TEST(FormatTest, EachInterpreterWritesItsOwnCurrency)
{
    Interpreter dollars;
    Interpreter euros;
    // Both currencies are set before anything is formatted, so one kept for the whole process
    // would write the dollars as euros.
    dollars.Context().SetVariable(u"CURRENCY", dollars.Context().Intern(u"US-DOLLAR"));
    euros.Context().SetVariable(u"CURRENCY", euros.Context().Intern(u"EURO"));
    EXPECT_EQ(dollars.Run("(format \"%C\" 3)"), "\"$3.00\"");
    EXPECT_EQ(euros.Run("(format \"%C\" 3)"), "\"3.00 \xE2\x82\xAC\"");
    EXPECT_EQ(Expr::FormatToString(dollars.Context(), u"%C", {Expr::NewInteger(4)})->text, u"$4.00");
    EXPECT_EQ(Expr::FormatToString(euros.Context(), u"%C", {Expr::NewInteger(4)})->text, u"4.00 \u20AC");
}

TEST(FormatTest, FormatToStringAndPrintf)
{
    Interpreter lisp;
    Expr::StringObject* message = Expr::FormatToString(u"%s is unbound.", {lisp.Context().Intern(u"X")});
    EXPECT_EQ(message->text, u"X is unbound.");
    EXPECT_EQ(message->writable, 1);
    // %S has a text for a null pointer, whereas %d below must convert its argument and throws.
    EXPECT_EQ(Expr::FormatToString(u"%S %S", {nullptr, Expr::NIL})->text, u"#<Invalid null object> NIL");
    try {
        Expr::FormatToString(u"%d", {nullptr});
        // Reached only when nothing was thrown. The catch is written out because the message is
        // compared too, which EXPECT_THROW cannot do.
        FAIL();
    } catch (const Expr::EvalError& e) {
        EXPECT_EQ(e.Message(), u"Cannot convert a value of type <Invalid null object> to Integer.");
    }

    std::u16string text;
    // The stream appends to text itself, so the output can be checked after each call.
    Expr::Stream stream(text, Expr::Stream::kOutput);
    stream.Printf(u"; Autoloading function %s.\n", {lisp.Context().Intern(u"SHIPPING-RULE")}).PutString(u"!");
    EXPECT_EQ(text, u"; Autoloading function SHIPPING-RULE.\n!");
    // What was written before an error stays written.
    EXPECT_THROW(stream.Printf(u"[%d %d]", {Expr::NewInteger(1)}), Expr::EvalError);
    // Arguments are not counted beforehand: "[", "1" and the space are out before the second %d
    // finds none.
    EXPECT_EQ(text, u"; Autoloading function SHIPPING-RULE.\n![1 ");
}

// Money in a German locale, in a child process (the separators are read once
// per process): started with PW_FORMAT_PROBE set, the child adopts the locale
// of its environment, prints the formatted texts and ends.
const char* const kGermanScripts[] = {
    "(format \"%C\" 1234.5)",
    "(format \"%*C\" ##1234.5)",
    "(format \"%C|%f|%F|%s|%S\" 0.125 0.5 0.5 0.5 0.5)",
    "(format \"%C\" -0.004)",
};

// Without the variable this yields false and the tests run as usual. With it the process never
// gets to them.
const bool kFormatProbe = [] {
    if (std::getenv("PW_FORMAT_PROBE") == nullptr)
        return false;
    // The empty name takes the locale from the environment, here LC_ALL as set by the parent. It
    // has to come before the first formatting.
    std::setlocale(LC_ALL, "");
    {
        Interpreter lisp;
        lisp.Context().SetVariable(u"CURRENCY", lisp.Context().Intern(u"EURO"));
        for (const char* script : kGermanScripts)
            std::printf("%s\n", lisp.Run(script).c_str());
        // _Exit need not flush stdio buffers and runs no destructors, so the output is flushed by
        // hand and the interpreter ends with its block.
        std::fflush(stdout);
    }
    std::_Exit(0);
}();

TEST(FormatTest, CurrencyFollowsTheSeparatorsOfAGermanLocale)
{
    // The system must have the de_DE.UTF-8 locale; otherwise setlocale fails and the child writes
    // in the C locale.
    const TestSupport::ChildResult child = TestSupport::RunSelf({"PW_FORMAT_PROBE=1", "LC_ALL=de_DE.UTF-8"});
    EXPECT_EQ(child.exitCode, 0);
    // %C, %f and %s follow the locale, while %F and %S keep the point: 0.5 comes out as 0,5 and
    // 0.5. Only the money has a thousands separator here, 1.234,50.
    EXPECT_EQ(child.output, "\"1.234,50 \xE2\x82\xAC\"\n"
                            "\"1.234,50&nbsp;\xE2\x82\xAC\"\n"
                            "\"0,13 \xE2\x82\xAC|0,5|0.5|0,5|0.5\"\n"
                            "\"0,00 \xE2\x82\xAC\"\n");
}

} // namespace
