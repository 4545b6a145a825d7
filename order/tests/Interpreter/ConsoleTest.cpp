/*
 * Runs the interpreter's read-eval-print loop on redirected descriptors 0 and 1 and compares the
 * exact text that it prints. The table of cases enters through the (repl) built-in, while the
 * other two tests call Expr::Repl on a context: one with an error of a foreign type, one with
 * input that simply ends. A host built-in notes the context's streams in file-level pointers while
 * the loop runs, and its test inspects them afterwards.
 */
#include "Support/FdRedirect.h"
#include "Support/Interpreter.h"

#include "Interpreter/Diagnostics/Console.h"

#include <gtest/gtest.h>

#include <stdexcept>

using TestSupport::FdRedirect;
using TestSupport::Interpreter;

namespace {

constexpr const char* kBanner = ":q or EOF to exit the repl.\n";

// A prompt is a line feed and "> ", so the input (+ 1 2) gives "\n> 3\n> ", where the last prompt
// is the one at which the loop ends. An error message brings a line feed of its own, which leaves
// an empty line before the next prompt.
struct ConsoleCase {
    const char* input;
    const char* output; // after the banner
};

class ConsoleTest : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleTest, ReadsEvaluatesAndPrints)
{
    Interpreter lisp;
    std::string output;
    std::string result;
    {
        // Both redirections have to be in place before the loop starts, and the text is fetched
        // while they still last.
        FdRedirect in(0, GetParam().input);
        FdRedirect out(1);
        result = lisp.Run("(repl)");
        output = out.Text();
    }
    EXPECT_EQ(result, "NIL");
    EXPECT_EQ(output, std::string(kBanner) + GetParam().output) << GetParam().input;
    // Nothing went to the context's own streams.
    EXPECT_EQ(lisp.TakeOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleTest,
    ::testing::Values(ConsoleCase{"(+ 1 2)\n:q\n", "\n> 3\n> "}, ConsoleCase{"(quote 3)\n:q\n", "\n> 3\n> "},
                      ConsoleCase{"\"s\"\n", "\n> \"s\"\n> "}, ConsoleCase{"", "\n> "},
                      ConsoleCase{":Q (quote 3)\n", "\n> "},
                      // An error ends only its datum.
                      ConsoleCase{"x\n(quote 4)\n", "\n> X is unbound.\n\n> 4\n> "},
                      ConsoleCase{"(symbol-value 1) :q", "\n> SYMBOL-VALUE expects a symbol as argument.\n\n> "},
                      // PRINT without a stream writes to the console too.
                      ConsoleCase{"(print \"hi\")\n", "\n> hi\"hi\"\n> "},
                      ConsoleCase{"(write \"\xC3\xA4\")\n", "\n> \"\xC3\xA4\"\"\xC3\xA4\"\n> "},
                      // A loop inside the loop hands the console back when it ends.
                      ConsoleCase{"(repl)\n(quote 5)\n:q\n(quote 6)\n:q\n",
                                  "\n> :q or EOF to exit the repl.\n\n> 5\n> NIL\n> 6\n> "}));

// The streams that the context had while a host built-in ran.
Expr::Stream* seenInput = nullptr;
Expr::Stream* seenOutput = nullptr;
Expr::Stream* seenError = nullptr;

// Throws a type outside the interpreter's own error classes, so the loop does not report it and go
// on as it does for an unbound variable.
Expr::Object* FailForeign(Expr::Context& context)
{
    seenInput = context.InputStream();
    seenOutput = context.OutputStream();
    seenError = context.ErrorStream();
    throw std::runtime_error("not an interpreter error");
}

TEST(ConsoleStreamsTest, RestoredAfterAForeignErrorAndDescriptorsStayOpen)
{
    Expr::BuiltinTable host;
    host.AddNative(u"FAIL-FOREIGN", u"()", FailForeign);
    Interpreter lisp(host);
    Expr::Context& cx = lisp.Context();
    Expr::Stream* input = cx.InputStream();
    Expr::Stream* output = cx.OutputStream();
    Expr::Stream* error = cx.ErrorStream();
    {
        // The second datum is never evaluated: the foreign error leaves the loop at the first one,
        // so the output stops after a single prompt.
        FdRedirect in(0, "(fail-foreign)\n(quote 1)\n");
        FdRedirect out(1);
        EXPECT_THROW(Expr::Repl(cx), std::runtime_error);
        EXPECT_TRUE(TestSupport::IsOpenDescriptor(0));
        EXPECT_TRUE(TestSupport::IsOpenDescriptor(1));
        EXPECT_EQ(out.Text(), std::string(kBanner) + "\n> ");
    }
    // While the loop ran, the console served all three streams.
    ASSERT_NE(seenInput, nullptr);
    EXPECT_EQ(seenInput->GetKind(), Expr::Stream::kWx);
    EXPECT_EQ(seenOutput->GetKind(), Expr::Stream::kWx);
    EXPECT_EQ(seenError, seenOutput);
    // The loop's streams are closed by now, although descriptors 0 and 1 were still open after it.
    EXPECT_FALSE(seenInput->IsOpen());
    EXPECT_FALSE(seenOutput->IsOpen());

    EXPECT_EQ(cx.InputStream(), input);
    EXPECT_EQ(cx.OutputStream(), output);
    EXPECT_EQ(cx.ErrorStream(), error);
    // The stream variables never changed.
    EXPECT_EQ(cx.FindValue(u"STDOUT"), output);
}

TEST(ConsoleStreamsTest, DescriptorsStayOpenAfterTheEndOfInput)
{
    Interpreter lisp;
    {
        // Neither a line feed nor :q follows the datum, so the end of input has to complete it and
        // then end the loop at the second prompt.
        FdRedirect in(0, "(quote 1)");
        FdRedirect out(1);
        Expr::Repl(lisp.Context());
        EXPECT_TRUE(TestSupport::IsOpenDescriptor(0));
        EXPECT_TRUE(TestSupport::IsOpenDescriptor(1));
        // Standard output still works after the loop.
        std::fputs("after", stdout);
        EXPECT_EQ(out.Text(), std::string(kBanner) + "\n> 1\n> after");
    }
}

} // namespace
