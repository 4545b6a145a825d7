/*
 * Compares the text that FormatExnReport makes of an error with the expected sections: message,
 * call trace, variable bindings, function bindings. ReportOf evaluates a script and formats the
 * error it catches, while bindings and functions needed for a case are put into the same
 * interpreter beforehand. One test formats an error that was never raised by an evaluation, so the
 * sections must also appear without any recorded state.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Diagnostics/Report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using TestSupport::Interpreter;

namespace {

// Installs a function without running DEFUN. The name has to be given in upper case, since the
// reader turns the g of a script into G.
void Define(Interpreter& lisp, const char16_t* name, const char16_t* lambda)
{
    Expr::Context& cx = lisp.Context();
    cx.DefineFunction(name, cx.ToFunction(cx.ReadFromString(std::u16string_view(lambda))), 1);
}

// The report of the error that evaluating the script raises.
std::string ReportOf(Interpreter& lisp, const char16_t* script)
{
    Expr::Context& cx = lisp.Context();
    try {
        cx.eval(cx.ReadFromString(std::u16string_view(script)));
    } catch (const Expr::Exn& error) {
        return Expr::ToUtf8(FormatExnReport(error));
    }
    // Reached when the script raised nothing. The failure does not end the test, so the caller's
    // comparison still runs, against an empty report.
    ADD_FAILURE() << "no error";
    return std::string();
}

// The tail of a report with nothing bound. It is a plain character pointer, so a std::string must
// stand on the left when it is appended.
constexpr const char* kNoneBindings = "\nVariable bindings:\n------------------\n  -none-\n"
                                      "\nFunction bindings:\n------------------\n  -none-\n";

TEST(ReportTest, ErrorAtTheTopLevelHasEmptySections)
{
    Interpreter lisp;
    EXPECT_EQ(ReportOf(lisp, u"x"), std::string("Expr interpreter exception caught:\n\nX is unbound.\n\n"
                                                "Function call trace:\n--------------------\n  -none-\n") +
                                        kNoneBindings);
}

TEST(ReportTest, ErrorWithoutSnapshot)
{
    EXPECT_EQ(Expr::ToUtf8(FormatExnReport(Expr::EvalError(std::u16string(u"Oops.")))),
              std::string("Expr interpreter exception caught:\n\nOops.\n\n"
                          "Function call trace:\n--------------------\n  -none-\n") +
                  kNoneBindings);
}

TEST(ReportTest, TraceAndBindingsNewestFirst)
{
    Interpreter lisp;
    Define(lisp, u"G", u"(lambda (n s) (symbol-value n))");
    // The built-in's own parameter is gone when the snapshot is taken; the
    // arguments of G are written in their readable form.
    EXPECT_EQ(ReportOf(lisp, u"(g 1 \"a\")"),
              "Expr interpreter exception caught:\n\nSYMBOL-VALUE expects a symbol as argument.\n\n"
              "Function call trace:\n--------------------\n"
              "  1. SYMBOL-VALUE (1)\n"
              "  2. G (1 \"a\")\n"
              "\nVariable bindings:\n------------------\n"
              "  1. S: \"a\"\n"
              "  2. N: 1\n"
              "\nFunction bindings:\n------------------\n  -none-\n");
}

TEST(ReportTest, AnonymousFunctionsAbsentValuesAndFunctionBindings)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    cx.PushBinding(cx.Intern(u"EMPTY"), nullptr);
    // Pushed before the script runs, these two bindings are the oldest of their stacks. EMPTY
    // therefore comes last among the variables, after what FUNCALL and the lambda bind. A null
    // value is written as (null), not as NIL.
    cx.PushFunctionBinding(cx.Intern(u"F"), cx.FunctionOf(u"EVAL"));
    const std::string report = ReportOf(lisp, u"(funcall (lambda (x) (symbol-value x)) 5)");
    // The address after the @ changes from run to run, so the expected text stops there and a
    // later piece takes up again at the closing bracket.
    EXPECT_THAT(report, ::testing::HasSubstr("  1. SYMBOL-VALUE (5)\n"
                                             "  2. <anonymous function> (5)\n"
                                             "  3. FUNCALL (#<Symbolic function @"));
    // R and F are FUNCALL's own parameters, still bound while it calls the lambda that binds X.
    EXPECT_THAT(report, ::testing::HasSubstr("\nVariable bindings:\n------------------\n"
                                             "  1. X: 5\n"
                                             "  2. R: (5)\n"
                                             "  3. F: #<Symbolic function @"));
    EXPECT_THAT(report, ::testing::HasSubstr(">\n"
                                             "  4. EMPTY: (null)\n"
                                             "\nFunction bindings:\n------------------\n"
                                             "  1. F: #<Context (C++)-function>\n"));
}

} // namespace
