// The readable form is what baskets and profiles are saved in: whatever it
// writes must read back as an equal object, through a string and through a
// UTF-8 byte stream.
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>

#include <wx/mstream.h>
#include <wx/strconv.h>

using TestSupport::Interpreter;

namespace {

// Random objects from a seeded engine: with the same build, the same seed gives the same objects,
// so a failure can be repeated.
class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    Expr::Object* Any(int depth)
    {
        // At depth 0 the list case is left out, which ends the recursion: Any(1) may call
        // AnyList(0), whose elements come from Any(0) and are atoms.
        switch (Pick(depth > 0 ? 6 : 5)) {
        case 0:
            return Expr::NewInteger(static_cast<std::int32_t>(random_()));
        case 1:
            return Expr::NewFixpoint(static_cast<std::int64_t>((std::uint64_t(random_()) << 32) | random_()));
        case 2:
            return Expr::NewFloat(AnyDouble());
        case 3:
            return Expr::NewString(AnyText());
        case 4:
            // The literal has seven units, each a whole character, so Pick(7) gives an index from
            // 0 to 6 and stays off the terminating zero.
            return Expr::NewChar(static_cast<char16_t>(u"a\"\\ (\u00E4\u20AC"[Pick(7)]));
        default:
            return AnyList(depth - 1);
        }
    }

private:
    // Both bounds are inclusive, hence n - 1. n must be at least 1, because 0 - 1 wraps to the
    // largest unsigned value.
    unsigned Pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }

    // Finite doubles of every magnitude, from subnormal to the largest.
    double AnyDouble()
    {
        for (;;) {
            const std::uint64_t bits = (std::uint64_t(random_()) << 32) | random_();
            double x = std::bit_cast<double>(bits);
            // One draw in four is rounded to three decimals: 12.3456 becomes 12346 / 1000 =
            // 12.346. Multiplying a huge value by 1000 can overflow to infinity, so the finite
            // check has to follow this step.
            if (Pick(4) == 0)
                x = std::round(x * 1000) / 1000; // short decimals, such as prices
            if (std::isfinite(x))
                return x;
        }
    }

    std::u16string AnyText()
    {
        // Quotes, backslashes, semicolons and parentheses mean something to the reader and must
        // lose that meaning inside a string. The character above the BMP is one fragment, so its
        // surrogate pair is never split; a lone half would not survive UTF-8.
        static const std::u16string fragments[] = {u"a", u"Z", u"\"",     u"\\",     u"\n",         u" ",  u";",
                                                   u"(", u")", u"\u00E4", u"\u20AC", u"\U0001F600", u"#<", u"'"};
        std::u16string text;
        for (unsigned n = Pick(8); n > 0; --n)
            text += fragments[Pick(std::size(fragments))];
        return text;
    }

    Expr::Object* AnyList(int depth)
    {
        Expr::Object* list = Pick(5) == 0 ? Any(0) : Expr::NIL; // now and then a dotted tail
        // The list grows from its tail to the front. With a count of 0 the tail itself is
        // returned, which is NIL or a bare atom.
        for (unsigned n = Pick(5); n > 0; --n)
            list = Expr::NewCons(Any(depth), list);
        return list;
    }

    std::mt19937 random_;
};

// Structural equality for the generated kinds. Other objects, NIL among them, must be the very
// same object. Lists recurse through both car and cdr.
bool Equal(Expr::Object* a, Expr::Object* b)
{
    if (Expr::TypeOf(a) != Expr::TypeOf(b))
        return false;
    switch (Expr::TypeOf(a)) {
    case Expr::kIntegerType:
        return static_cast<Expr::Integer*>(a)->value == static_cast<Expr::Integer*>(b)->value;
    case Expr::kFixpointType:
        return static_cast<Expr::Fixpoint*>(a)->value == static_cast<Expr::Fixpoint*>(b)->value;
    case Expr::kFloatType:
        // Comparing bits tells -0.0 from 0.0, which == would take as equal.
        return std::bit_cast<std::uint64_t>(static_cast<Expr::Float*>(a)->value) ==
               std::bit_cast<std::uint64_t>(static_cast<Expr::Float*>(b)->value);
    case Expr::kCharType:
        return static_cast<Expr::Char*>(a)->value == static_cast<Expr::Char*>(b)->value;
    case Expr::kStringType:
        return static_cast<Expr::StringObject*>(a)->text == static_cast<Expr::StringObject*>(b)->text;
    case Expr::kConsType:
        return Equal(Expr::Car(a), Expr::Car(b)) && Equal(Expr::Cdr(a), Expr::Cdr(b));
    default:
        return a == b;
    }
}

TEST(RoundTripTest, TheReadableFormReadsBackThroughAString)
{
    Interpreter lisp;
    Generator generate(20240611);
    for (int i = 0; i < 300; ++i) {
        Expr::Object* original = generate.Any(3);
        const std::u16string text = Expr::WriteToString(original)->text;
        Expr::Object* back = lisp.Context().ReadFromString(std::u16string_view(text));
        // ASSERT ends the test at the first mismatch, with both written forms in the message.
        ASSERT_TRUE(Equal(original, back)) << Expr::ToUtf8(text) << "\nread back as\n"
                                           << Expr::ToUtf8(Expr::WriteToString(back)->text);
    }
}

TEST(RoundTripTest, TheReadableFormReadsBackThroughUtf8Bytes)
{
    Interpreter lisp;
    Generator generate(7);
    std::vector<Expr::Object*> originals;
    wxMemoryOutputStream bytes;
    {
        // The inner block destroys the output stream before its bytes are collected, so nothing
        // can still be pending in it.
        Expr::Stream out(bytes, false, wxConvUTF8);
        for (int i = 0; i < 200; ++i) {
            originals.push_back(generate.Any(2));
            out.Print(originals.back(), false);
            // Without a separator, the integers 1 and 2 written one after the other would read
            // back as 12.
            out.PutString(u"\n");
        }
    }
    std::string data(bytes.GetLength(), '\0');
    bytes.CopyTo(data.data(), data.size());
    // The memory stream reads from data without copying it, so data must outlive it.
    wxMemoryInputStream in(data.data(), data.size());
    Expr::Stream stream(in, false, wxConvUTF8);
    for (Expr::Object* original : originals) {
        Expr::Object* back = lisp.Context().Read(stream);
        ASSERT_TRUE(Equal(original, back)) << Expr::ToUtf8(Expr::WriteToString(original)->text);
    }
    // After the last object only its newline is left, and the reader must report the end rather
    // than another object.
    EXPECT_EQ(lisp.Context().Read(stream), lisp.Context().EofObject());
}

TEST(RoundTripTest, FloatsThatUsedToLoseTheirKindOrDigits)
{
    Interpreter lisp;
    // 2.0 and 1e6 must not come back as integers, -0.0 must keep its sign, and 0.1 + 0.2 needs 17
    // significant digits. 5e-324 and 1.7976931348623157e308 are the smallest and largest positive
    // doubles.
    for (double x : {2.0, 1e6, 1e20, 1.23456789, 0.3, 0.7, -0.0, 5e-324, 1.7976931348623157e308, 0.1 + 0.2}) {
        const std::u16string text = Expr::WriteToString(Expr::NewFloat(x))->text;
        Expr::Object* back = lisp.Context().ReadFromString(std::u16string_view(text));
        ASSERT_TRUE(Expr::Is(back, Expr::kFloatType)) << Expr::ToUtf8(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<Expr::Float*>(back)->value), std::bit_cast<std::uint64_t>(x))
            << Expr::ToUtf8(text);
        // Even 1e20 and 5e-324 are written out in plain digits, without an exponent.
        EXPECT_EQ(text.find(u'e'), std::u16string::npos);
    }
}

} // namespace
