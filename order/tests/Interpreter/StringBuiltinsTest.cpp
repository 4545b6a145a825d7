// The string built-ins: comparison with and without case, substring tests,
// substitution, case conversion and concatenation, per UTF-16 code unit.
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using TestSupport::Interpreter;

namespace {

// Runs small Lisp scripts through the string built-ins and compares the readable form of the last
// value, or the error text, with the expected one. Most cases are table rows that share one
// parameterised test, which sets the locale before a row and puts the earlier one back after it.
// The locale matters because it is process-wide state that collation and case folding depend on.
// Separate tests cover what a row can't express: looking at a variable after an error, passing
// strings that have no UTF-8 form, and folding letters outside ASCII.
struct StringCase {
    const char* script;
    const char* result; // readable form of the last value, or "error: ..."
};

// Pins the C locale, whose collation is the plain byte order.
class StringTest : public ::testing::TestWithParam<StringCase> {
protected:
    // The name of the current locale has to be saved before the change, or TearDown would have
    // nothing to go back to.
    void SetUp() override
    {
        // A null second argument only asks for the current locale. The returned text may be
        // overwritten by the next setlocale call, so it is copied into a std::string first.
        const char* current = std::setlocale(LC_ALL, nullptr);
        saved_ = current != nullptr ? current : "C";
        std::setlocale(LC_ALL, "C");
    }
    // Runs after a failed expectation too, so one failing row doesn't hand its locale to the next
    // test.
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_P(StringTest, Evaluates)
{
    // Each row builds its own Interpreter; several rows define the same variable S with different
    // values.
    Interpreter lisp;
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// The plain names ignore case and the -CASE names respect it. "apple" comes before "Banana" when
// case is ignored, but by byte order B (66) precedes a (97), so STRING<-CASE gives NIL. The
// equality functions report a wrong argument under the name of the matching less-than function,
// and the rows pin that text.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, StringTest,
    ::testing::Values(
        StringCase{"(stringp \"a\")", "T"}, StringCase{"(stringp 'a)", "NIL"},
        StringCase{"(string= \"abc\" \"ABC\")", "T"}, StringCase{"(string=-case \"abc\" \"ABC\")", "NIL"},
        StringCase{"(string= \"abc\" \"abcd\")", "NIL"}, StringCase{"(string=-case \"abc\" \"abc\")", "T"},
        StringCase{"(string= 1 \"a\")", "error: STRING< expects strings as arguments."},
        StringCase{"(string=-case \"a\" nil)", "error: STRING<-CASE expects strings as arguments."},
        StringCase{"(string< \"apple\" \"Banana\")", "T"}, StringCase{"(string<-case \"apple\" \"Banana\")", "NIL"},
        StringCase{"(string< \"abc\" \"ABC\")", "NIL"}, StringCase{"(string<-case \"abc\" \"abc\")", "NIL"},
        StringCase{"(string< \"ab\" \"abc\")", "T"}, StringCase{"(string< \"\" \"\")", "NIL"},
        StringCase{"(string< 'a \"b\")", "error: STRING< expects strings as arguments."},
        StringCase{"(string<-case \"a\" 2)", "error: STRING<-CASE expects strings as arguments."}));

// The text looked for comes first and the text searched second. A longer first text simply gives
// NIL, as with "xyzz" in "xyz". The two submatch functions share one fixed message, while the
// prefix and suffix tests print both arguments in readable form, so the symbol typed as b shows as
// B.
INSTANTIATE_TEST_SUITE_P(
    Searches, StringTest,
    ::testing::Values(
        StringCase{"(string-submatch \"\" \"xyz\")", "T"}, StringCase{"(string-submatch \"YZ\" \"xyz\")", "NIL"},
        StringCase{"(string-submatch \"yz\" \"xyz\")", "T"},
        StringCase{"(string-submatch-no-case \"YZ\" \"xyz\")", "T"},
        StringCase{"(string-submatch \"xyzz\" \"xyz\")", "NIL"},
        StringCase{"(string-submatch-no-case 1 \"x\")", "error: STRING-SUBMATCH expects two strings as arguments."},
        StringCase{"(string-submatch \"x\" 'x)", "error: STRING-SUBMATCH expects two strings as arguments."},
        StringCase{"(string-starts-with \"\" \"abc\")", "T"}, StringCase{"(string-ends-with \"\" \"abc\")", "T"},
        StringCase{"(string-starts-with \"ab\" \"abc\")", "T"},
        StringCase{"(string-starts-with \"AB\" \"abc\")", "NIL"}, StringCase{"(string-ends-with \"bc\" \"abc\")", "T"},
        StringCase{"(string-ends-with \"abc\" \"bc\")", "NIL"},
        StringCase{"(string-starts-with 5 \"abc\")",
                   "error: Arguments to STRING-STARTS-WITH must be strings, not 5, \"abc\"."},
        StringCase{"(string-ends-with \"a\" 'b)",
                   "error: Arguments to STRING-ENDS-WITH must be strings, not \"a\", B."}));

// The last argument chooses between the first match (NIL) and all matches (T). Matches don't
// overlap: in "aaa" the pattern "aa" uses up two letters, and the single one left over gives "xa".
// The original string stays unchanged, and the result can be appended to even when nothing
// matched. Arguments are checked from left to right.
INSTANTIATE_TEST_SUITE_P(
    Substitution, StringTest,
    ::testing::Values(
        StringCase{"(string-subst \"aaa\" \"a\" \"b\" nil)", "\"baa\""},
        StringCase{"(string-subst \"aaa\" \"a\" \"b\" t)", "\"bbb\""},
        StringCase{"(string-subst \"aaa\" \"aa\" \"x\" t)", "\"xa\""},
        StringCase{"(string-subst \"abc\" \"\" \"x\" t)", "\"abc\""},
        StringCase{"(string-subst \"abc\" \"z\" \"x\" t)", "\"abc\""},
        // The inserted text is never searched again.
        StringCase{"(string-subst \"aXa\" \"a\" \"aa\" t)", "\"aaXaa\""},
        StringCase{"(defvar s \"aa\") (string-subst s \"a\" \"b\" t) s", "\"aa\""},
        StringCase{"(string-append! (string-subst \"a\" \"z\" \"y\" nil) \"b\")", "\"ab\""},
        StringCase{"(string-subst 1 2 3 nil)", "error: First argument to STRING-SUBST must be a string, not 1."},
        StringCase{"(string-subst \"a\" 2 3 nil)", "error: Second argument to STRING-SUBST must be a string, not 2."},
        StringCase{"(string-subst \"a\" \"b\" 'c nil)",
                   "error: Third argument to STRING-SUBST must be a string, not C."}));

INSTANTIATE_TEST_SUITE_P(
    Case, StringTest,
    ::testing::Values(StringCase{"(string-upcase \"aBc1\")", "\"ABC1\""},
                      StringCase{"(string-downcase \"aBc1\")", "\"abc1\""},
                      StringCase{"(string-upcase (string-append \"ab\" (format \"%c\" 0) \"cd\"))", "\"AB\""},
                      StringCase{"(string-upcase 'a)", "error: Argument to STRING-UPCASE must be a string, not A."},
                      StringCase{"(string-downcase 1.5)",
                                 "error: Argument to STRING-DOWNCASE must be a string, not 1.5."}));

// STRING-APPEND! changes its first argument in place and returns that same object, so it refuses
// literals. COPY of a literal is still a literal, whereas STRING makes a writable string. Later
// arguments are read after earlier ones were appended: with s as "ab", the first append gives
// "abab" and the second adds those four letters again.
INSTANTIATE_TEST_SUITE_P(
    Joining, StringTest,
    ::testing::Values(
        StringCase{"(string-append)", "\"\""}, StringCase{"(string-append \"a\" \"\" \"bc\")", "\"abc\""},
        StringCase{"(string-append! (string-append) \"x\")", "\"x\""},
        StringCase{"(string-append \"a\" 1)", "error: All arguments to STRING-APPEND must be strings."},
        StringCase{"(string-append! \"lit\" \"x\")",
                   "error: The first argument to STRING-APPEND! must be a writable string, not a literal."},
        StringCase{"(string-append! (copy \"lit\") \"x\")",
                   "error: The first argument to STRING-APPEND! must be a writable string, not a literal."},
        StringCase{"(string-append! (copy (string-append \"a\")) \"x\")", "\"ax\""},
        StringCase{"(string-append!)", "error: All arguments to STRING-APPEND! must be strings."},
        StringCase{"(string-append! 1 \"a\")", "error: All arguments to STRING-APPEND! must be strings."},
        StringCase{"(defvar s (string \"lit\")) (eq s (string-append! s \"x\"))", "T"},
        StringCase{"(defvar s (string \"ab\")) (string-append! s s s)", "\"abababab\""},
        StringCase{"(defvar s (string \"w\")) (string-append! s \"a\" 5)",
                   "error: All arguments to STRING-APPEND! must be strings."},
        StringCase{"(defvar s \"lit\") (eq s (string s))", "NIL"},
        StringCase{"(string 'a)", "error: STRING expects a string as argument."}));

// Texts beyond the Basic Multilingual Plane: a character is two units.
INSTANTIATE_TEST_SUITE_P(
    Surrogates, StringTest,
    ::testing::Values(StringCase{"(string-upcase \"\xF0\x9F\x98\x80x\")", "\"\xF0\x9F\x98\x80X\""},
                      StringCase{"(string-subst \"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\" \"\xF0\x9F\x98\x80\" \"y\" t)",
                                 "\"yy\""},
                      StringCase{"(string= \"a\xF0\x9F\x98\x80\" \"A\xF0\x9F\x98\x80\")", "T"},
                      StringCase{"(string< \"\xF0\x9F\x98\x80\" \"\xEF\xBF\xBF\")", "NIL"}));

TEST(StringAppendTest, AnErrorKeepsWhatWasAppendedBeforeIt)
{
    Interpreter lisp;
    // Arguments are checked one by one while appending: "a" is already in s when 5 raises the
    // error, and "b" is never reached.
    EXPECT_EQ(lisp.Run("(defvar s (string \"w\")) (string-append! s \"a\" 5 \"b\")"),
              "error: All arguments to STRING-APPEND! must be strings.");
    EXPECT_EQ(lisp.Run("s"), "\"wa\"");
}

// A STRING holding a lone surrogate unit, as host code can make one.
Expr::Object* LoneSurrogate()
{
    // 0xDE00 is the second half of the pair D83D DE00, which encodes U+1F600. UTF-8 has no form
    // for it alone, so a script can't spell it.
    return Expr::NewString(std::u16string(1, u'\xDE00'));
}

TEST(StringUnitTest, SearchesAndComparesSingleUnits)
{
    // A plain TEST doesn't pass through StringTest's SetUp, so the collation is pinned here.
    std::setlocale(LC_ALL, "C");
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    // Calls the built-in through its symbol with ready-made objects, bypassing the reader. The
    // results are compared by identity with T and NIL.
    const auto call = [&](const char16_t* name, Expr::Object* a, Expr::Object* b) {
        return cx.CallSymbol(cx.Intern(name), {a, b});
    };
    // Three units: x, D83D and DE00. The lone unit therefore matches at the end even though the
    // match splits a character.
    Expr::Object* smiley = Expr::NewString(u"x\U0001F600");
    EXPECT_EQ(call(u"STRING-ENDS-WITH", LoneSurrogate(), smiley), Expr::T);
    EXPECT_EQ(call(u"STRING-SUBMATCH", LoneSurrogate(), smiley), Expr::T);
    EXPECT_EQ(call(u"STRING-STARTS-WITH", LoneSurrogate(), smiley), Expr::NIL);
    // A text without a UTF-8 form collates as the empty text.
    EXPECT_EQ(call(u"STRING<", LoneSurrogate(), Expr::NewString(u"a")), Expr::T);
    EXPECT_EQ(call(u"STRING<-CASE", Expr::NewString(u"a"), LoneSurrogate()), Expr::NIL);
    EXPECT_EQ(call(u"STRING<", Expr::NewString(u""), LoneSurrogate()), Expr::NIL);
}

TEST(StringLocaleTest, FoldsCaseByTheLocalesWideMappings)
{
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string saved = current != nullptr ? current : "C";
    // A failed setlocale leaves the locale as it was, so stopping here needs no restoring.
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    Interpreter lisp;
    // The letters are written as UTF-8 bytes. A hex escape takes in every hex digit after it, so
    // the text following one must not begin with a digit or a letter from a to f.
    EXPECT_EQ(lisp.Run("(string= \"\xC3\xA4pfel\" \"\xC3\x84PFEL\")"), "T");
    EXPECT_EQ(lisp.Run("(string-downcase \"\xC3\x84\")"), "\"\xC3\xA4\"");
    EXPECT_EQ(lisp.Run("(string-submatch-no-case \"\xC3\x84\" \"b\xC3\xA4r\")"), "T");
    // No fixture restores the locale here. The expectations above are non-fatal, so a mismatch
    // still reaches this line.
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
