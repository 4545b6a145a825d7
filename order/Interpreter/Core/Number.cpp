#include "Interpreter/Core/Number.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <cmath>
#include <iterator>
#include <string>

namespace Expr {
namespace {

[[noreturn]] void ThrowCannotConvert(const Object* o, const char16_t* target)
{
    throw EvalError(std::u16string(u"Cannot convert a value of type ") + TypeNameText(o) + u" to " + target + u".");
}

// Indexed by type number, so the position of each name matters: FUNCTION stands at 6 and INTEGER
// at 12. Null marks numbers that have no name here.
const char16_t* const kTypeNames[] = {
    nullptr,           nullptr,         nullptr,
    nullptr,           nullptr,         nullptr,
    u"FUNCTION",       nullptr,         u"SYMBOL",
    nullptr,           u"CONS",         nullptr,
    u"INTEGER",        nullptr,         u"FLOAT",
    nullptr,           u"FIXPOINT",     nullptr,
    u"CHAR",           nullptr,         u"STRING",
    nullptr,           u"STREAM",       nullptr,
    nullptr,           nullptr,         u"BUFFER",
    nullptr,           u"ARTICLE",      nullptr,
    u"ARTICLE-DB-MAP", nullptr,         u"ARTICLE-DB-SQLITE",
    nullptr,           u"USER-PROFILE", nullptr,
    u"CIPHER-HANDLE",
};

} // namespace

std::int32_t RoundFloatToInt32(double x)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    const double r = std::round(x);
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // too. Testing after rounding lets 2147483647.4 through as 2147483647.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw EvalError(std::u16string(u"Cannot convert a value of type FLOAT to Integer."));
    return static_cast<std::int32_t>(r);
}

std::int64_t RoundFloatToFixpoint(double x)
{
    // Rounding absorbs the binary error of decimal fractions: 17.20 is stored slightly too low,
    // yet gives 172000 units.
    const long double r = std::roundl(static_cast<long double>(x) * 10000.0L);
    // The upper bound is exclusive because 2^63 itself does not fit in the result, while -2^63
    // does.
    if (!(r >= -0x1p63L && r < 0x1p63L))
        throw EvalError(std::u16string(u"Cannot convert a value of type FLOAT to Fixpoint."));
    return static_cast<std::int64_t>(r);
}

Integer* ToInteger(Object* o)
{
    if (o == nullptr)
        ThrowCannotConvert(o, u"Integer");
    switch (TypeOf(o)) {
    case kIntegerType:
        return NewInteger(static_cast<Integer*>(o)->value);
    case kFloatType:
        return NewInteger(RoundFloatToInt32(static_cast<Float*>(o)->value));
    case kFixpointType:
        // Integer division drops the fraction towards zero: 19999 units (1.9999) give 1, although
        // the FLOAT 1.9999 gives 2.
        return NewInteger(static_cast<std::int32_t>(static_cast<Fixpoint*>(o)->value / 10000));
    default:
        ThrowCannotConvert(o, u"Integer");
    }
}

Float* ToFloat(Object* o)
{
    if (o == nullptr)
        ThrowCannotConvert(o, u"Float");
    switch (TypeOf(o)) {
    case kIntegerType:
        return NewFloat(static_cast<Integer*>(o)->value);
    case kFloatType:
        return NewFloat(static_cast<Float*>(o)->value);
    case kFixpointType:
        return NewFloat(static_cast<double>(static_cast<Fixpoint*>(o)->value) / 10000.0);
    default:
        ThrowCannotConvert(o, u"Float");
    }
}

Fixpoint* ToFixpoint(Object* o)
{
    if (o == nullptr)
        ThrowCannotConvert(o, u"Fixpoint");
    switch (TypeOf(o)) {
    case kIntegerType:
        // Widened before multiplying, since even 214749 * 10000 would overflow 32 bits.
        return NewFixpoint(static_cast<std::int64_t>(static_cast<Integer*>(o)->value) * 10000);
    case kFloatType:
        return NewFixpoint(RoundFloatToFixpoint(static_cast<Float*>(o)->value));
    case kFixpointType:
        return NewFixpoint(static_cast<Fixpoint*>(o)->value);
    default:
        ThrowCannotConvert(o, u"Fixpoint");
    }
}

Char* ToChar(Object* o)
{
    if (o == nullptr)
        ThrowCannotConvert(o, u"Char");
    switch (TypeOf(o)) {
    case kIntegerType:
        // Keeps the low 16 bits, so 65601 (65536 + 65) gives the character with code 65 and -1
        // gives 0xFFFF.
        return NewChar(static_cast<char16_t>(static_cast<Integer*>(o)->value & 0xFFFF));
    case kFloatType:
    case kFixpointType:
        // Going through ToInteger carries over its rounding rules: 65.6 becomes code 66 as a FLOAT
        // but 65 as a FIXPOINT.
        return NewChar(static_cast<char16_t>(ToInteger(o)->value & 0xFFFF));
    case kCharType:
        return NewChar(static_cast<Char*>(o)->value);
    default:
        ThrowCannotConvert(o, u"Char");
    }
}

void ThrowNumberExpected(Object* o)
{
    throw EvalError(FormatToString(u"Number expected, not %S.", {o}));
}

double Context::todouble(Object* o)
{
    // Null is treated as type 0 and so reaches the error in the default case.
    switch (o != nullptr ? TypeOf(o) : 0u) {
    case kIntegerType:
        return static_cast<Integer*>(o)->value;
    case kFloatType:
        return static_cast<Float*>(o)->value;
    case kFixpointType:
        // A double holds 53 significant bits, so very large fixpoint counts lose their last digits
        // here.
        return static_cast<double>(static_cast<Fixpoint*>(o)->value) / 10000.0;
    default:
        throw EvalError(FormatToString(u"Context::todouble: Not a number: %S", {o}));
    }
}

std::int32_t Context::tolong(Object* o)
{
    switch (o != nullptr ? TypeOf(o) : 0u) {
    case kIntegerType:
        return static_cast<Integer*>(o)->value;
    case kFloatType:
        // Throws for NaN and for values outside 32 bits, as ToInteger does.
        return RoundFloatToInt32(static_cast<Float*>(o)->value);
    case kFixpointType:
        return static_cast<std::int32_t>(static_cast<Fixpoint*>(o)->value / 10000);
    default:
        throw EvalError(FormatToString(u"Context::tolong: Not a number: %S", {o}));
    }
}

// Produces "##", a minus sign if needed, the whole part, a point and exactly four decimals. For
// -12345 units the digits are collected as 5, 4, 3, 2, 1 and written as "##-1.2345".
std::u16string FixpointToText(std::int64_t units)
{
    // Digits by truncating division, each remainder taken by its magnitude,
    // so that the most negative count is written correctly.
    char16_t digits[24];
    int count = 0;
    std::int64_t rest = units;
    do {
        const std::int64_t remainder = rest % 10;
        digits[count++] = static_cast<char16_t>(u'0' + (remainder < 0 ? -remainder : remainder));
        // At least five digits are produced, so small values get their leading zeros: 42 units
        // become "##0.0042". A 64-bit count has at most 19 digits, which fits the array.
        rest /= 10;
    } while (rest != 0 || count < 5);

    std::u16string text = units < 0 ? u"##-" : u"##";
    // Digits are stored lowest first, so indexes 0 to 3 are the decimals and 4 upwards the whole
    // part.
    for (int i = count - 1; i >= 4; --i)
        text.push_back(digits[i]);
    text.push_back(u'.');
    for (int i = 3; i >= 0; --i)
        text.push_back(digits[i]);
    return text;
}

std::u16string FixpointToText(const Fixpoint* fixpoint)
{
    return FixpointToText(fixpoint->value);
}

std::u16string DoubleToFixpointText(double x)
{
    // Rounded, not truncated: a price of 17.20 is the double 17.1999...,
    // which must stay 17.2000.
    return FixpointToText(RoundFloatToFixpoint(x));
}

std::u16string TypeNameText(const Object* o)
{
    // Gives a text instead of failing because ThrowCannotConvert passes null through here while
    // building its message.
    if (o == nullptr)
        return u"<Invalid null object>";
    const std::uint32_t type = TypeOf(o);
    // The bound is tested before the table is read, so an unknown type number yields the "Invalid
    // id" text.
    if (type < std::size(kTypeNames) && kTypeNames[type] != nullptr)
        return kTypeNames[type];
    return u"<Invalid id " + DecimalText(type) + u">";
}

StringObject* TypeName(const Object* o)
{
    return NewString(TypeNameText(o));
}

Stream& Stream::PutFixpoint(std::int64_t units)
{
    return PutString(FixpointToText(units));
}

} // namespace Expr
