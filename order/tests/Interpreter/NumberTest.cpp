/*
 * Checks how integers, floats, fixpoint amounts and characters turn into one another and into
 * text. Results are compared as strings: a conversion gives either the written form of the new
 * object or the message of the error it threw, so one expected value covers success and failure. A
 * table drives the conversions between the three number kinds, and plain tests cover the context's
 * own conversions, fixpoint text, characters and type names. Two rounding rules run through the
 * expectations: floats round to the nearest value with halves away from zero, while fixpoint
 * amounts lose their decimals when they become integers.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using TestSupport::Interpreter;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string Text(Expr::Object* o)
{
    // Uses the readable form, so a float shows its decimal point ("7.0") and a fixpoint its "##"
    // prefix. The text therefore proves the kind of the result as well as its value.
    return Expr::ToUtf8(Expr::WriteToString(o)->text);
}

template <class Operation>
std::string ErrorOf(Operation operation)
{
    // Catches EvalError alone, so an exception of an unrelated type leaves the helper and fails
    // the test. An operation that returns normally gives "(no error)", which then shows up as a
    // mismatch against the expected message.
    try {
        operation();
    } catch (const Expr::EvalError& e) {
        return Expr::ToUtf8(e.Message());
    }
    return "(no error)";
}

struct ConversionCase {
    // A function instead of a ready object, because the table is built when the tests are
    // registered, whereas the test body calls make() after its Interpreter exists.
    Expr::Object* (*make)();
    const char* integer;  // ToInteger, or the error text
    const char* floating; // ToFloat
    const char* fixpoint; // ToFixpoint
};

std::string Convert(Expr::Object* (*convert)(Expr::Object*), Expr::Object* o)
{
    // The conversion itself runs inside the try block, so an expected failure ends up in the same
    // string as a result would.
    try {
        return Text(convert(o));
    } catch (const Expr::EvalError& e) {
        return Expr::ToUtf8(e.Message());
    }
}

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, ConvertsBetweenTheNumberKinds)
{
    Interpreter lisp;
    Expr::Object* o = GetParam().make();
    // The lambdas give the three conversions one signature that returns Object*, which lets them
    // pass through the same function pointer parameter.
    EXPECT_EQ(Convert([](Expr::Object* x) -> Expr::Object* { return Expr::ToInteger(x); }, o), GetParam().integer);
    EXPECT_EQ(Convert([](Expr::Object* x) -> Expr::Object* { return Expr::ToFloat(x); }, o), GetParam().floating);
    EXPECT_EQ(Convert([](Expr::Object* x) -> Expr::Object* { return Expr::ToFixpoint(x); }, o), GetParam().fixpoint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionTest,
    ::testing::Values(
        ConversionCase{[]() -> Expr::Object* { return Expr::NewInteger(7); }, "7", "7.0", "##7.0000"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewInteger(-2147483647 - 1); }, "-2147483648",
                       "-2147483648.0", "##-2147483648.0000"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFloat(2.5); }, "3", "2.5", "##2.5000"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFloat(-2.5); }, "-3", "-2.5", "##-2.5000"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFloat(1.03125); }, "1", "1.03125", "##1.0313"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFloat(-1.03125); }, "-1", "-1.03125", "##-1.0313"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFixpoint(29999); }, "2", "2.9999", "##2.9999"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFixpoint(-29999); }, "-2", "-2.9999", "##-2.9999"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFixpoint(2500); }, "0", "0.25", "##0.2500"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFloat(kInfinity); },
                       "Cannot convert a value of type FLOAT to Integer.", "inf",
                       "Cannot convert a value of type FLOAT to Fixpoint."},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFloat(std::nan("")); },
                       "Cannot convert a value of type FLOAT to Integer.", "nan",
                       "Cannot convert a value of type FLOAT to Fixpoint."},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFloat(2147483647.5); },
                       "Cannot convert a value of type FLOAT to Integer.", "2147483647.5", "##2147483647.5000"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFloat(-2147483648.4); }, "-2147483648", "-2147483648.4",
                       "##-2147483648.4000"},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewFloat(1e15); },
                       "Cannot convert a value of type FLOAT to Integer.", "1000000000000000.0",
                       "Cannot convert a value of type FLOAT to Fixpoint."},
        ConversionCase{[]() -> Expr::Object* { return Expr::NewString(u"1"); },
                       "Cannot convert a value of type STRING to Integer.",
                       "Cannot convert a value of type STRING to Float.",
                       "Cannot convert a value of type STRING to Fixpoint."},
        ConversionCase{[]() -> Expr::Object* { return Expr::NIL; }, "Cannot convert a value of type SYMBOL to Integer.",
                       "Cannot convert a value of type SYMBOL to Float.",
                       "Cannot convert a value of type SYMBOL to Fixpoint."}));

TEST(NumberTest, ContextConversionsOfNumbers)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    // 12345 ten-thousandths divided by 10000 must give the very double written as 1.2345, since
    // the comparison is exact.
    EXPECT_EQ(cx.todouble(Expr::NewFixpoint(12345)), 1.2345);
    EXPECT_EQ(cx.todouble(Expr::NewInteger(-3)), -3.0);
    EXPECT_EQ(cx.tolong(Expr::NewFloat(2.5)), 3);
    // Halves go away from zero here too, so -0.5 becomes -1 and not 0. The fixpoint -29999 in the
    // next check is cut towards zero to -2.
    EXPECT_EQ(cx.tolong(Expr::NewFloat(-0.5)), -1);
    EXPECT_EQ(cx.tolong(Expr::NewFixpoint(-29999)), -2);
    // Two kinds of failure have different messages: a float that is infinite or out of range
    // reports the conversion, while an object that is no number at all names the context method
    // and shows the object in its written form.
    EXPECT_EQ(ErrorOf([&] { cx.tolong(Expr::NewFloat(kInfinity)); }),
              "Cannot convert a value of type FLOAT to Integer.");
    EXPECT_EQ(ErrorOf([&] { cx.tolong(Expr::NewFloat(-3e9)); }), "Cannot convert a value of type FLOAT to Integer.");
    EXPECT_EQ(ErrorOf([&] { cx.tolong(Expr::NewString(u"x")); }), "Context::tolong: Not a number: \"x\"");
    EXPECT_EQ(ErrorOf([&] { cx.todouble(Expr::NIL); }), "Context::todouble: Not a number: NIL");
    EXPECT_EQ(ErrorOf([&] { Expr::ThrowNumberExpected(Expr::NewString(u"a")); }), "Number expected, not \"a\".");
}

TEST(NumberTest, FixpointText)
{
    EXPECT_EQ(Expr::FixpointToText(std::int64_t{12345}), u"##1.2345");
    EXPECT_EQ(Expr::FixpointToText(std::int64_t{0}), u"##0.0000");
    // The whole part of -5 ten-thousandths is 0 and carries no sign, so the minus has to come from
    // the full value: ##-0.0005.
    EXPECT_EQ(Expr::FixpointToText(std::int64_t{-5}), u"##-0.0005");
    EXPECT_EQ(Expr::FixpointToText(std::int64_t{-10000}), u"##-1.0000");
    EXPECT_EQ(Expr::FixpointToText(std::int64_t{10000000}), u"##1000.0000");
    // The lowest 64-bit value has no positive counterpart of the same width. Text made by negating
    // the value first would overflow here.
    EXPECT_EQ(Expr::FixpointToText(std::numeric_limits<std::int64_t>::min()), u"##-922337203685477.5808");
    EXPECT_EQ(Expr::FixpointToText(std::numeric_limits<std::int64_t>::max()), u"##922337203685477.5807");
    EXPECT_EQ(Expr::FixpointToText(Expr::NewFixpoint(-500)), u"##-0.0500");
    // Prices whose doubles lie just below or above a cent keep the cent;
    // halves go away from zero.
    const struct {
        // The double nearest to 1.15 lies slightly below it, so plain truncation could lose a
        // ten-thousandth. 1.00004999 is 10000.4999 ten-thousandths and stays at 10000, just short
        // of the half.
        double x;
        const char16_t* text;
    } conversions[] = {{17.2, u"##17.2000"},         {-17.2, u"##-17.2000"},   {0.29, u"##0.2900"},
                       {1.15, u"##1.1500"},          {0.07, u"##0.0700"},      {1.1, u"##1.1000"},
                       {1.03125, u"##1.0313"},       {-1.03125, u"##-1.0313"}, {1.00004999, u"##1.0000"},
                       {123456.78, u"##123456.7800"}};
    for (const auto& c : conversions)
        EXPECT_EQ(Expr::DoubleToFixpointText(c.x), c.text) << c.x;
    EXPECT_EQ(ErrorOf([] { Expr::DoubleToFixpointText(kInfinity); }),
              "Cannot convert a value of type FLOAT to Fixpoint.");
}

TEST(NumberTest, CharacterConversion)
{
    Interpreter lisp;
    EXPECT_EQ(Expr::ToChar(Expr::NewInteger(65))->value, u'A');
    // Only the low 16 bits of the integer count: 65601 is 65536 + 65 and gives the same character
    // as 65.
    EXPECT_EQ(Expr::ToChar(Expr::NewInteger(65601))->value, u'A');
    // The character follows the integer rules of its source: 65.5 rounds up to 66, and the
    // fixpoint 669999 (66.9999) is cut to 66, so both give 'B'.
    EXPECT_EQ(Expr::ToChar(Expr::NewFloat(65.5))->value, u'B');
    EXPECT_EQ(Expr::ToChar(Expr::NewFixpoint(669999))->value, u'B');
    EXPECT_EQ(Expr::ToChar(Expr::NewChar(u'\u20AC'))->value, u'\u20AC');
    EXPECT_EQ(ErrorOf([] { Expr::ToChar(Expr::NewString(u"A")); }), "Cannot convert a value of type STRING to Char.");
}

TEST(NumberTest, TypeNames)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Vector* vector = Expr::New<Expr::Vector>();
    // New is called without a kind here, so the type has to be set before the object is asked for
    // its name.
    vector->type = Expr::kVectorType;
    // The last two kinds have no name of their own and get a text built from their type number.
    // The type numbers 24 and 4 are thus part of what scripts can see.
    const std::pair<Expr::Object*, const char16_t*> cases[] = {
        {cx.FindFunction(u"EVAL"), u"FUNCTION"},
        {Expr::NIL, u"SYMBOL"},
        {Expr::NewCons(Expr::NIL, Expr::NIL), u"CONS"},
        {Expr::NewInteger(1), u"INTEGER"},
        {Expr::NewFloat(1), u"FLOAT"},
        {Expr::NewFixpoint(1), u"FIXPOINT"},
        {Expr::NewChar(u'a'), u"CHAR"},
        {Expr::NewString(u""), u"STRING"},
        {cx.OutputStream(), u"STREAM"},
        {vector, u"<Invalid id 24>"},
        {cx.EofObject(), u"<Invalid id 4>"},
    };
    for (const auto& [object, name] : cases) {
        Expr::StringObject* text = Expr::TypeName(object);
        EXPECT_EQ(text->text, name);
        // A type name comes back as a writable string, unlike a string literal that the reader
        // produced.
        EXPECT_EQ(text->writable, 1);
    }
}

} // namespace
