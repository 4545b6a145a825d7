// The general-purpose built-ins: IDENTITY, ATOMP, DESCRIBE, SET, ERROR,
// GETTEXT, the working directory and path names, the clock and EXIT.
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/intl.h>

using ::testing::MatchesRegex;
using TestSupport::Interpreter;
using TestSupport::TempFolder;

namespace {

// Checks the general-purpose built-ins, mostly through rows of a script and its expected result,
// each run in its own interpreter. Tests of their own follow where a row isn't enough: several
// scripts that share variables, captured output, or state that belongs to the whole process. The
// locale, the working directory and the end of the process are of that last kind, so those tests
// order their steps around setting such state up and leaving it.
struct SystemCase {
    const char* script;
    const char* result; // readable form of the last value, or "error: ..."
};

class SystemTest : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemTest, Evaluates)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// NIL counts as an atom although it also stands for the empty list, and so does a vector. The EQ
// rows compare identity: both vectors yield the same type object, and IDENTITY hands back its
// argument, not a copy.
INSTANTIATE_TEST_SUITE_P(
    Objects, SystemTest,
    ::testing::Values(SystemCase{"(list (type-of 'a) (type-of \"s\") (type-of (make-buffer 1)) (type-of #\\a))",
                                 "(SYMBOL STRING BUFFER CHAR)"},
                      SystemCase{"(eq (type-of (vector)) (type-of (make-vector 2 nil)))", "T"},
                      SystemCase{"(list (atomp nil) (atomp '(1)) (atomp 5) (atomp (vector)))", "(T NIL T T)"},
                      SystemCase{"(defvar x (list 1)) (eq x (identity x))", "T"}));

// SET takes its variable name unevaluated and changes the innermost binding. In the second row the
// inner x goes from 3 to 5 while the outer LET keeps 2 and the global value 1, hence (2 1). A name
// without a binding gets a global value.
INSTANTIATE_TEST_SUITE_P(
    Assignment, SystemTest,
    ::testing::Values(SystemCase{"(defvar x 1) (list (let ((x 2)) (set x 5) x) x)", "(5 1)"},
                      SystemCase{"(defvar x 1) (list (let ((x 2)) (let ((x 3)) (set x 5)) x) x)", "(2 1)"},
                      SystemCase{"(set y (+ 1 2)) y", "3"}, SystemCase{"(defconst k 1) (set k 2) k", "2"},
                      SystemCase{"(set x)", "error: Malformed SET."},
                      SystemCase{"(set x 1 2)", "error: Malformed SET."},
                      SystemCase{"(set 5 1)", "error: Malformed SET."}, SystemCase{"(set)", "error: Malformed SET."},
                      SystemCase{"(set x . 1)", "error: Malformed SET."},
                      // A constant's global value is replaced too; T is given back its own.
                      SystemCase{"(list (set t 7) (symbol-value 't) (set t 't))", "(7 7 T)"}));

// ERROR uses its text as it stands, so %S is not treated as a directive. Without a locale GETTEXT
// returns the very object it was given, which the EQ row relies on. NGETTEXT picks its first text
// for the count 1 and its second for 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Errors, SystemTest,
    ::testing::Values(
        SystemCase{"(error \"Price missing for %S.\")", "error: Price missing for %S."},
        SystemCase{"(error 5)", "error: ERROR expects an error message (string)."},
        SystemCase{"(error)", "error: Argument list mismatch in calling function ERROR."},
        SystemCase{"(defvar s \"Hallo\") (eq s (gettext s))", "T"},
        SystemCase{"(gettext 'a)", "error: GETTEXT expects a string as argument, not A."},
        // The form by the count, without a catalogue the source language's.
        SystemCase{"(list (ngettext \"%d Platte\" \"%d Platten\" 1) (ngettext \"%d Platte\" \"%d Platten\" 0)"
                   " (ngettext \"%d Platte\" \"%d Platten\" 2))",
                   "(\"%d Platte\" \"%d Platten\" \"%d Platten\")"},
        SystemCase{"(ngettext \"a\" 'b 1)", "error: NGETTEXT expects two strings as arguments, not \"a\" and B."},
        SystemCase{"(ngettext \"a\" \"b\" 1.5)", "error: NGETTEXT expects an integer as third argument, not 1.5."}));

// The split is at the last slash, so "/a/b/" has the directory part "/a/b", and dots play no role.
// An argument of the wrong type is an error, but a file or folder that doesn't exist only gives
// NIL.
INSTANTIATE_TEST_SUITE_P(
    Paths, SystemTest,
    ::testing::Values(SystemCase{"(list (basename \"/a/b/c.txt\") (dirname \"/a/b/c.txt\"))", "(\"c.txt\" \"/a/b\")"},
                      SystemCase{"(list (basename \"c\") (dirname \"c\"))", "(\"c\" \"\")"},
                      SystemCase{"(list (basename \"/a/b/\") (dirname \"/a/b/\"))", "(\"\" \"/a/b\")"},
                      SystemCase{"(list (basename \"a.tar.gz\") (basename \"x/.profile\") (dirname \"x/y\"))",
                                 "(\"a.tar.gz\" \".profile\" \"x\")"},
                      SystemCase{"(string-append! (basename \"a\") \"b\")", "\"ab\""},
                      SystemCase{"(basename 'a)", "error: BASENAME expects a string (pathname) as argument."},
                      SystemCase{"(dirname nil)", "error: DIRNAME expects a string (pathname) as argument."},
                      SystemCase{"(file-length 1)", "error: FILE-LENGTH expects a string (pathname) as argument."},
                      SystemCase{"(file-length \"/no/such/file\")", "NIL"},
                      SystemCase{"(chdir 1)", "error: CHDIR expects a directory name (string) as argument."},
                      SystemCase{"(chdir \"/no/such/folder\")", "NIL"}));

// The actual times vary, so the rows check types and ranges; the part below a second must lie in 0
// to 999. CLOCK puts the value of its first form third in the list and leaves further forms
// unevaluated. An error inside the timed form passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Clock, SystemTest,
    ::testing::Values(
        SystemCase{"(defvar x (time))"
                   " (list (type-of (car x)) (type-of (cdr x)) (< -1 (cdr x) 1000) (> (car x) 1600000000))",
                   "(INTEGER INTEGER T T)"},
        SystemCase{"(defvar c (clock (+ 1 2))) (list (car c) (< -1 (nth 1 c) 1000) (nth 2 c) (length c))", "(0 T 3 3)"},
        SystemCase{"(defvar c (clock)) (list (car c) (nth 2 c) (length c))", "(0 NIL 3)"},
        SystemCase{"(nth 2 (clock 1 (error \"not evaluated\")))", "1"},
        SystemCase{"(clock (error \"inside\"))", "error: inside"}));

TEST(SystemSetTest, EvaluatesTheFormBeforeItLooksAtTheCallsShape)
{
    Interpreter lisp;
    // Both calls fail, yet their value forms run first: n becomes 1 here and 2 in the next call.
    // If the shape were checked first, n would still be 0 at the end.
    EXPECT_EQ(lisp.Run("(defvar n 0) (set 5 (set n 1))"), "error: Malformed SET.");
    EXPECT_EQ(lisp.Run("(set x (set n (+ n 1)) 2)"), "error: Malformed SET.");
    EXPECT_EQ(lisp.Run("n"), "2");
}

TEST(SystemDescribeTest, DescribesObjectsAndTheShapesOfFunctions)
{
    Interpreter lisp;
    // Returns the text the script printed and checks on the way that DESCRIBE itself yields NIL. A
    // fatal ASSERT wouldn't compile here, because it needs a function returning void.
    const auto describe = [&](const std::string& script) {
        EXPECT_EQ(lisp.Run(script), "NIL") << script;
        return lisp.TakeOutput();
    };
    EXPECT_EQ(describe("(describe 5)"), "5: INTEGER.\n");
    EXPECT_EQ(describe("(describe \"s\")"), "\"s\": STRING.\n");
    EXPECT_EQ(describe("(describe '(1 \"a\"))"), "(1 \"a\"): CONS.\n");
    // The address differs between runs, so a pattern is used. MatchesRegex must match the whole
    // output, including the final newline, and the plus signs and parentheses of the text need
    // escaping.
    EXPECT_THAT(describe("(describe (function car))"),
                MatchesRegex("CAR @0x[0-9a-f]+: C\\+\\+ implemented \\(Context\\) function\n  Parameters: \\(O\\)\n"));
    // The documentation prints without its escapes, and only this function has such a line.
    EXPECT_THAT(describe("(defun twice (x) \"Doubles \\\"x\\\".\" (* 2 x)) (describe (function twice))"),
                MatchesRegex("TWICE @0x[0-9a-f]+: Symbolic function\n  Parameters: \\(X\\)\n"
                             "  Documentation: Doubles \"x\".\n"));
    EXPECT_THAT(describe("(describe (lambda (a &rest r) a))"),
                MatchesRegex("<anonymous function> @0x[0-9a-f]+: Symbolic function\n  Parameters: \\(A &REST R\\)\n"));
    // A special operator is described in one line, without parameters.
    EXPECT_THAT(describe("(describe (function let))"), MatchesRegex("LET @0x[0-9a-f]+: Special operator\n"));
}

TEST(SystemGettextTest, TranslatesOnlyOnceTheProcessHasALocale)
{
    Interpreter lisp;
    lisp.Run("(defvar s \"Hallo\")");
    // The constructor makes this the process's current locale, and the destructor puts the
    // previous one back. The flag keeps wxWidgets from loading its default catalogue.
    wxLocale locale(wxLANGUAGE_ENGLISH_US, wxLOCALE_DONT_LOAD_DEFAULT);
    ASSERT_NE(wxGetLocale(), nullptr);
    // With a locale present the lookup takes place: the text comes back untranslated, but as a new
    // object, so EQ gives NIL where the row without a locale gives T.
    EXPECT_EQ(lisp.Run("(list (eq s (gettext s)) (gettext s))"), "(NIL \"Hallo\")");
}

TEST(SystemFileTest, ChangesTheWorkingDirectoryAndMeasuresFiles)
{
    TempFolder folder;
    // The working directory belongs to the whole process, so later tests would inherit the change.
    const std::filesystem::path previous = std::filesystem::current_path();
    Interpreter lisp;
    // GETWD is compared as text, so symbolic links in the temporary path must be resolved
    // beforehand.
    const std::string dir = std::filesystem::canonical(folder.Path()).string();
    EXPECT_EQ(lisp.Run("(chdir \"" + dir + "\")"), "T");
    EXPECT_EQ(lisp.Run("(getwd)"), "\"" + dir + "\"");
    folder.Write("empty", "");
    folder.Write("five", "12345");
    folder.Write("large", "");
    // 3000000000 is above the largest 32-bit signed value, and FILE-LENGTH is expected to answer
    // with that limit, 2147483647.
    std::filesystem::resize_file(folder.File("large"), 3000000000ull); // sparse
    // Relative names now resolve in the folder.
    EXPECT_EQ(lisp.Run("(list (file-length \"empty\") (file-length \"five\") (file-length \"large\")"
                       " (file-length \"missing\"))"),
              "(0 5 2147483647 NIL)");
    EXPECT_EQ(lisp.Run("(read (fopen \"five\" 'rdonly))"), "12345");
    // Leaves the folder while it still exists, since its object is destroyed at the end of this
    // scope.
    std::filesystem::current_path(previous);
}

// Suites whose names end in DeathTest are run first by GoogleTest.
TEST(SystemExitDeathTest, EndsAProcessWithoutAnApplicationAtOnce)
{
    // The block runs in a child process. Should (exit) return, _Exit(0) ends the child with status
    // 0 instead of 255 and the test fails.
    EXPECT_EXIT(
        {
            Interpreter lisp;
            lisp.Run("(exit)");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(255), "");
}

} // namespace
