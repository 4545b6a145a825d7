/*
 * Compares the exact text of the diagnostic dumps: call trace, binding stacks, symbol table and
 * the debug entry points. The first group writes to an output stream, the interpreter's own unless
 * the test hands over another, and is read back with TakeOutput. The debug functions write to
 * standard output, so their tests redirect descriptor 1 first. Bindings are often pushed by hand,
 * so that a dump has known contents without a running function.
 */
#include "Support/FdRedirect.h"
#include "Support/Interpreter.h"

#include "Interpreter/Core/Heap.h"
#include "Interpreter/Diagnostics/Debug.h"
#include "Interpreter/Diagnostics/Diagnostics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using ::testing::HasSubstr;
using TestSupport::Interpreter;

namespace {

// Reads the text as one datum, turns the lambda expression into a function and stores it under the
// name. The final 1 leaves the name redefinable.
void Define(Interpreter& lisp, const char16_t* name, const char16_t* lambda)
{
    Expr::Context& cx = lisp.Context();
    cx.DefineFunction(name, cx.ToFunction(cx.ReadFromString(std::u16string_view(lambda))), 1);
}

struct DumpCase {
    const char* script;
    const char* output;
};

class DumpTest : public ::testing::TestWithParam<DumpCase> {};

// F and G print from inside their own call, so their frame and parameters are still on the stacks
// when the dump is made.
TEST_P(DumpTest, WritesToTheOutputStream)
{
    Interpreter lisp;
    Define(lisp, u"F", u"(lambda (x) (print-vbinds))");
    Define(lisp, u"G", u"(lambda (x y) (print-ftrace))");
    EXPECT_EQ(lisp.Run(GetParam().script), "NIL");
    EXPECT_EQ(lisp.TakeOutput(), GetParam().output) << GetParam().script;
}

// The printing built-in is itself a call and therefore heads the trace, with NIL for its empty
// argument list. For (g 1 "s") the frame of G follows, showing the argument values in readable
// form.
INSTANTIATE_TEST_SUITE_P(Cases, DumpTest,
                         ::testing::Values(DumpCase{"(print-ftrace)", "Function call trace:\n-- PRINT-FTRACE NIL\n"},
                                           DumpCase{"(g 1 \"s\")",
                                                    "Function call trace:\n-- PRINT-FTRACE NIL\n-- G (1 \"s\")\n"},
                                           DumpCase{"(print-vbinds)", "Variable bindings stack is empty.\n"},
                                           DumpCase{"(f 5)", "Variable bindings:\n-- X: 5\n"},
                                           DumpCase{"(print-fbinds)", "Function bindings stack is empty.\n"}));

// A null entry must be printed and not followed. The two dumps word it differently: "#<Invalid
// null object>" for a variable and "Value is null" for a function.
TEST(DumpTest, BindingsNewestFirstWithAbsentValues)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    cx.PushBinding(cx.Intern(u"A"), Expr::NewString(u"x"));
    cx.PushBinding(cx.Intern(u"B"), nullptr);
    cx.PushFunctionBinding(cx.Intern(u"H"), cx.FunctionOf(u"EVAL"));
    cx.PushFunctionBinding(cx.Intern(u"K"), nullptr);
    EXPECT_EQ(lisp.Run("(print-vbinds) (print-fbinds)"), "NIL");
    EXPECT_EQ(lisp.TakeOutput(), "Variable bindings:\n-- B: #<Invalid null object>\n-- A: \"x\"\n"
                                 "Function bindings:\n-- K: Value is null\n-- H: #<Context (C++)-function>\n");
}

TEST(DumpTest, RefusesAStreamNotOpenForOutput)
{
    Interpreter lisp;
    std::u16string text;
    Expr::Stream input(text, Expr::Stream::kInput);
    try {
        Expr::PrintCallTrace(lisp.Context(), input);
        FAIL() << "no error";
    } catch (const Expr::StreamError& error) {
        EXPECT_TRUE(error.Message() == u"Not an output stream.");
    }
    // The refusal comes before any output, so the text behind the stream is untouched.
    EXPECT_TRUE(text.empty());
}

TEST(DumpSymbolsTest, ListsEveryCellAsItIs)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    cx.SetVariable(u"ANSWER", Expr::NewString(u"yes"));
    cx.DefineVariable(u"FIXED", Expr::NewInteger(7), 0);
    cx.PushBinding(cx.Intern(u"ANSWER"), Expr::NewInteger(1)); // not consulted
    // Taken before the run and still right afterwards, because reading (dumpsyms) names a symbol
    // that the table already has.
    const std::size_t symbols = cx.Symbols().size();
    EXPECT_EQ(lisp.Run("(dumpsyms)"), "NIL");
    const std::string output = lisp.TakeOutput();

    const std::string rule = std::string(75, '-') + "\n";
    // The heading has 15 characters: 13 for "Symbol table:" and the line feed on either side.
    EXPECT_EQ(output.substr(0, 15 + rule.size()), "\nSymbol table:\n" + rule);
    // The line feed at the start of each pattern ties it to the beginning of a line. Without it,
    // the pattern for T could also match the end of a longer name.
    EXPECT_THAT(output, HasSubstr("\nNIL: value = NIL, function = (unbound), constant\n"));
    EXPECT_THAT(output, HasSubstr("\nT: value = T, function = (unbound), constant\n"));
    // The string appears without quotes here, unlike in the dump of the bindings. The value is the
    // global one, yes, although a binding to 1 is in force.
    EXPECT_THAT(output, HasSubstr("\nANSWER: value = yes, function = (unbound), redefinable\n"));
    EXPECT_THAT(output, HasSubstr("\nFIXED: value = 7, function = (unbound), constant\n"));
    EXPECT_THAT(output, HasSubstr("\nQUOTE: value = (unbound), function = #<Special operator>, redefinable\n"));
    EXPECT_THAT(output,
                HasSubstr("\nDUMPSYMS: value = (unbound), function = #<Context (C++)-function>, redefinable\n"));

    // One line per symbol between the two rules, then the count.
    const std::size_t first = output.find(rule) + rule.size();
    // The search starts behind the first rule, since it would otherwise find that one again.
    const std::size_t second = output.find(rule, first);
    ASSERT_NE(second, std::string::npos);
    const std::string lines = output.substr(first, second - first);
    EXPECT_EQ(static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')), symbols);
    EXPECT_EQ(output.substr(second + rule.size()), std::to_string(symbols) + " symbols.\n");
}

TEST(DebugEntryPointsTest, WriteToStandardOutput)
{
    Interpreter lisp;
    auto* vector = Expr::New<Expr::Vector>();
    vector->type = Expr::kVectorType;
    vector->slots = {Expr::NewInteger(4), Expr::NewString(u"s")};
    // The length is a field beside the slots, so a vector filled by hand has to set both.
    vector->length = 2;

    TestSupport::FdRedirect out(1);
    Expr::DebugDumpObject(nullptr);
    Expr::DebugDumpObject(Expr::NewString(u"a\"b"));
    Expr::DebugDumpVector(vector);
    Expr::DebugDumpVector(Expr::NIL);
    Expr::DebugDumpVectorAddresses(Expr::NewInteger(1));
    Expr::DebugDumpText(u"\u00E4");
    // Fetched before descriptor 1 is redirected a second time, so the address dump can't mix with
    // this text.
    const std::string dumps = out.Text();
    EXPECT_EQ(dumps, "Object is null.\n\"a\\\"b\"\nVector length 2\n4\n\"s\"\nNot a vector.\nNot a vector.\n"
                     "\"\xC3\xA4\"\n");

    TestSupport::FdRedirect addresses(1);
    Expr::DebugDumpVectorAddresses(vector);
    std::ostringstream expected;
    char line[64];
    // Addresses differ from run to run, so the expected lines are formatted from the same slot
    // pointers with the same kind of conversion.
    std::snprintf(line, sizeof line, "0: %p, tyid = %u\n", static_cast<void*>(vector->slots[0]), Expr::kIntegerType);
    expected << "Vector length 2\n" << line;
    std::snprintf(line, sizeof line, "1: %p, tyid = %u\n", static_cast<void*>(vector->slots[1]), Expr::kStringType);
    expected << line;
    EXPECT_EQ(addresses.Text(), expected.str());
}

TEST(DebugEntryPointsTest, UseTheContextTheyAreHanded)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    cx.PushBinding(cx.Intern(u"V"), Expr::NewInteger(3));
    EXPECT_EQ(Expr::DebugFindFunction(cx, "EVAL"), cx.FunctionOf(u"EVAL"));
    // An unknown name yields null instead of an error.
    EXPECT_EQ(Expr::DebugFindFunction(cx, "NO-SUCH-FUNCTION"), nullptr);
    EXPECT_EQ(Expr::DebugFindValue(cx, "V"), cx.FindValue(u"V"));

    TestSupport::FdRedirect out(1);
    Expr::DebugPrintVariableBindings(cx);
    Expr::DebugPrintCallTrace(cx);
    // Each of these dumps ends with an additional empty line, which the built-ins do not print.
    // The call trace is empty because the host calls the function directly.
    EXPECT_EQ(out.Text(), "Variable bindings:\n-- V: 3\n\nFunction call trace is empty.\n\n");
}

} // namespace
