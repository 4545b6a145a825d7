/*
 * Checks the text that objects get when they are printed or written. WRITE gives the readable form
 * with quotes and character prefixes, PRINT the plain one. Script cases go through the interpreter
 * and look at what reached its output stream, while the other tests call WriteToString and
 * PrintToString directly on objects built by hand. These include kinds without a readable form,
 * which show a description in "#<...>", and nesting too deep to print.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/CipherHandle.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/TypeOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using TestSupport::Interpreter;

namespace {

struct PrintCase {
    const char* script;
    const char* output; // what the script wrote to the output stream
};

class PrinterTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrinterTest, WritesThePrintedForm)
{
    Interpreter lisp;
    const std::string result = lisp.Run(GetParam().script);
    // Run reports a script error as text starting with "error: ". Searching from position 0 tests
    // just that prefix, and stopping here shows the message instead of a confusing difference in
    // the output.
    ASSERT_EQ(result.rfind("error: ", 0), std::string::npos) << result;
    EXPECT_EQ(lisp.TakeOutput(), GetParam().output) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterTest,
    ::testing::Values(PrintCase{"(print \"a\\\"b\")", "a\"b"}, PrintCase{"(write \"a\\\"b\")", "\"a\\\"b\""},
                      PrintCase{"(write \"\\\\\")", "\"\\\\\""}, PrintCase{"(write \"a\nb\")", "\"a\nb\""},
                      PrintCase{"(write #\\a)", "#\\a"}, PrintCase{"(print #\\a)", "a"},
                      PrintCase{"(write #\\ )", "#\\ "}, PrintCase{"(write '(1 . 2))", "(1 . 2)"},
                      PrintCase{"(write '(1 2 . 3))", "(1 2 . 3)"}, PrintCase{"(write '(a (b #\\c)))", "(A (B #\\c))"},
                      PrintCase{"(print '(a (b #\\c)))", "(A (B c))"}, PrintCase{"(write ''a)", "(QUOTE A)"},
                      PrintCase{"(write '())", "NIL"}, PrintCase{"(write nil)", "NIL"}, PrintCase{"(write 2.0)", "2.0"},
                      PrintCase{"(print 2.0)", "2"}, PrintCase{"(write 0.5)", "0.5"},
                      PrintCase{"(write 1.23456789)", "1.23456789"}, PrintCase{"(print 1.23456789)", "1.23457"},
                      PrintCase{"(write 100000000000000000000.0)", "100000000000000000000.0"},
                      PrintCase{"(print 100000000000000000000.0)", "1e+20"}, PrintCase{"(write 0.1)", "0.1"},
                      PrintCase{"(write ##12.5)", "##12.5000"}, PrintCase{"(write ##-0.05)", "##-0.0500"},
                      PrintCase{"(print ##0)", "##0.0000"}, PrintCase{"(write -2147483648)", "-2147483648"},
                      PrintCase{"(write 'a) (print 'b)", "AB"}, PrintCase{"(write \"\")", "\"\""},
                      PrintCase{"(print 1 stdout)", "1"}));

TEST(PrinterTest, WriteAndPrintReturnTheirObject)
{
    Interpreter lisp;
    // Run gives the readable form of the value, so the quotes show that WRITE returned the string
    // object itself and not its text.
    EXPECT_EQ(lisp.Run("(write \"x\")"), "\"x\"");
    EXPECT_EQ(lisp.Run("(print '(1 2))"), "(1 2)");
}

TEST(PrinterTest, ASecondArgumentMustBeAStream)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run("(print 1 5)"), "error: The second argument to PRINT must be a stream or a string.");
    // An explicit NIL is not the same as leaving the stream out: it is refused like any other
    // object that is neither a stream nor a string.
    EXPECT_EQ(lisp.Run("(print 1 nil)"), "error: The second argument to PRINT must be a stream or a string.");
    EXPECT_EQ(lisp.Run("(write 1 \"s\")"), "error: The second argument to WRITE must be a stream or a string.");
    EXPECT_EQ(lisp.Run("(print 1 stdin)"), "error: Not an output stream.");
    // The arguments are checked before anything is written, so the failed calls leave no partial
    // output.
    EXPECT_EQ(lisp.TakeOutput(), "");
}

TEST(PrinterTest, PrintUsesTheContextsOwnOutputStream)
{
    Interpreter lisp;
    std::u16string elsewhere;
    Expr::Stream other(elsewhere, Expr::Stream::kOutput);
    // Rebinding the variable STDOUT does not redirect PRINT without a stream argument. The text
    // still reaches the stream the context was created with.
    lisp.Context().SetVariable(u"STDOUT", &other);
    lisp.Run("(print 1)");
    EXPECT_EQ(lisp.TakeOutput(), "1");
    EXPECT_TRUE(elsewhere.empty());
}

TEST(PrinterTest, FunctionsAndSpecialObjectsPrintTheirDescription)
{
    Interpreter lisp;
    auto write = [&lisp](Expr::Object* o) { return Expr::ToUtf8(Expr::WriteToString(o)->text); };
    EXPECT_EQ(write(lisp.Context().FindFunction(u"QUOTE")), "#<Special operator>");
    EXPECT_EQ(write(lisp.Context().FindFunction(u"EVAL")), "#<Context (C++)-function>");
    // The description ends in an address that differs from run to run, so only the beginning is
    // compared. The same holds for the buffer and the unknown object below.
    EXPECT_EQ(write(lisp.Context().ToFunction(lisp.Context().ReadFromString(std::u16string_view(u"(lambda (x) x)"))))
                  .rfind("#<Symbolic function @0x", 0),
              0u);
    // A function fresh from NewFunction has nothing to call yet and is described as invalid
    // instead of failing.
    EXPECT_EQ(write(Expr::NewFunction()), "#<Invalid function>");
    EXPECT_EQ(write(nullptr), "#<Invalid null object>");
    EXPECT_EQ(write(lisp.Context().EofObject()), "#<EOF>");

    Expr::Vector* vector = Expr::New<Expr::Vector>();
    vector->type = Expr::kVectorType;
    // The length is a field of its own beside the slots, so both are set to 3 to keep the vector
    // consistent.
    vector->length = 3;
    vector->slots.assign(3, Expr::NIL);
    EXPECT_EQ(write(vector), "#<Vector, length 3>");

    Expr::Buffer* buffer = Expr::New<Expr::Buffer>();
    buffer->type = Expr::kBufferType;
    buffer->size = 16;
    buffer->bytes = std::make_unique<std::uint8_t[]>(16);
    EXPECT_EQ(write(buffer).rfind("#<Buffer, length 16, data @0x", 0), 0u);

    Expr::Object* odd = Expr::New<Expr::Object>();
    // No kind has this number, so the printer falls back to a description with the number and the
    // address.
    odd->type = 40;
    EXPECT_EQ(write(odd).rfind("#<Invalid object: id 40 @0x", 0), 0u);
}

TEST(PrinterTest, ATypeNumberWithBitZeroSetCountsAsTheEvenNumberBelow)
{
    Interpreter lisp;
    Expr::Integer* n = Expr::NewInteger(7);
    // The lowest bit is not part of the kind. An integer with the bit set must still print as 7
    // and evaluate to itself, so comparisons of the type have to ignore that bit.
    n->type = Expr::kIntegerType | 1u;
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(n)->text), "7");
    EXPECT_EQ(lisp.Context().eval(n), n);
}

TEST(PrinterTest, CipherHandlesShowTheirAlgorithmAndWhetherTheCipherIsGone)
{
    // No cipher is attached to this handle, hence the "(cipher destroyed)" in each text. The
    // algorithm number picks the name, and a number without one prints as <n/a>.
    Expr::CipherHandle* handle = Expr::New<Expr::CipherHandle>();
    handle->type = Expr::kCipherHandleType;
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(handle)->text),
              "#<Cipher handle, algorithm Blowfish (cipher destroyed)>");
    handle->algorithm = 1;
    EXPECT_EQ(Expr::ToUtf8(Expr::PrintToString(handle)->text), "#<Cipher handle, algorithm RSA (cipher destroyed)>");
    handle->algorithm = 7;
    EXPECT_EQ(Expr::ToUtf8(Expr::PrintToString(handle)->text), "#<Cipher handle, algorithm <n/a> (cipher destroyed)>");
}

TEST(PrinterTest, KindsOfOtherPartsPrintThroughTheirOperations)
{
    // The printer knows nothing about articles and calls the first entry of this table. The second
    // check shows that the call also happens for an element inside a list.
    const Expr::TypeOperations operations{
        [](Expr::Stream& stream, Expr::Object*) { stream.PutString(u"#<Article 4711>"); }, nullptr, nullptr};
    Expr::Object* article = Expr::New<Expr::HostObject>(Expr::kArticleType, operations);
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(article)->text), "#<Article 4711>");
    EXPECT_EQ(Expr::ToUtf8(Expr::PrintToString(Expr::NewCons(article, Expr::NIL))->text), "(#<Article 4711>)");
}

TEST(PrinterTest, PrintingIntoATargetAppendsToItsText)
{
    Interpreter lisp;
    Expr::StringObject* target = Expr::NewString(u"x=");
    // The target supplies the beginning of the text, x=, and the written string follows with its
    // quotes. The result is a new writable object, not the target.
    Expr::StringObject* result = Expr::WriteToString(Expr::NewString(u"a"), target);
    EXPECT_EQ(result->text, u"x=\"a\"");
    EXPECT_NE(result, target);
    EXPECT_EQ(result->writable, 1);
}

TEST(PrinterTest, NotANumberAndInfinitiesKeepTheirText)
{
    // These values must not get the ".0" that WRITE adds to whole floats.
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(Expr::NewFloat(std::numeric_limits<double>::infinity()))->text), "inf");
    EXPECT_EQ(Expr::ToUtf8(Expr::PrintToString(Expr::NewFloat(-std::numeric_limits<double>::infinity()))->text),
              "-inf");
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(Expr::NewFloat(std::nan("")))->text), "nan");
}

TEST(PrinterTest, DeeplyNestedListsFailInsteadOfExhaustingTheStack)
{
    Interpreter lisp;
    Expr::Object* list = Expr::NIL;
    // Each round puts the list so far into the first element of a new one, so the depth grows by
    // one level at a time and the printer has to go down through all of them.
    for (int i = 0; i < 200000; ++i)
        list = Expr::NewCons(list, Expr::NIL);
    EXPECT_THROW(Expr::WriteToString(list), Expr::EvalError);
}

} // namespace
