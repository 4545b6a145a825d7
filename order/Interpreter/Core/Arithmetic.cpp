/*
 * Folds a list of numbers into one result by way of an Accumulator, a tagged value on the stack,
 * so that a heap number is made only for the final result. Arithmetic loads the first element with
 * ValueOf; Step then checks each further element, raises both sides to the higher kind with Raise
 * and hands over to the step routine of that kind. The type numbers double as the ranking of the
 * kinds, because std::max picks the common one. Remainder and RoundFixpoint stand apart from the
 * fold. FIXPOINT values are counts of 1/10000 throughout.
 */
#include "Interpreter/Core/Arithmetic.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Object.h"

#include <algorithm>
#include <cmath>

namespace Expr {
namespace {

// The routine's running value: a kind and its value in that kind.
struct Accumulator {
    // Tells which one of the three fields below is valid; after a Raise the old kind's field is
    // left behind stale.
    std::uint32_t kind;
    std::int32_t integer = 0;
    double floating = 0;
    std::int64_t units = 0;
};

bool IsNumber(Object* o)
{
    const std::uint32_t type = TypeOf(o);
    return type == kIntegerType || type == kFloatType || type == kFixpointType;
}

// Requires a number: the default branch casts whatever is neither INTEGER nor FLOAT to Fixpoint,
// so callers test with IsNumber first.
Accumulator ValueOf(Object* o)
{
    Accumulator a{TypeOf(o)};
    switch (a.kind) {
    case kIntegerType:
        a.integer = static_cast<Integer*>(o)->value;
        break;
    case kFloatType:
        a.floating = static_cast<Float*>(o)->value;
        break;
    default:
        a.units = static_cast<Fixpoint*>(o)->value;
        break;
    }
    return a;
}

// Raises the value to the kind, which is not below its own: INTEGER to
// FLOAT exactly, INTEGER to FIXPOINT by 10000, FLOAT to FIXPOINT rounded.
void Raise(Accumulator& a, std::uint32_t kind)
{
    if (a.kind == kind)
        return;
    // Only INTEGER ranks below FLOAT, so a rise to FLOAT can read the integer field without
    // looking at the old kind.
    if (kind == kFloatType)
        a.floating = a.integer;
    else if (a.kind == kIntegerType)
        a.units = static_cast<std::int64_t>(a.integer) * 10000;
    else
        a.units = RoundFloatToFixpoint(a.floating);
    a.kind = kind;
}

[[noreturn]] void ThrowDivideByZero()
{
    throw EvalError(std::u16string(u"Divide by zero."));
}

std::int32_t Wrap32(std::uint32_t bits)
{
    return static_cast<std::int32_t>(bits);
}

std::int64_t Wrap64(std::uint64_t bits)
{
    return static_cast<std::int64_t>(bits);
}

void IntegerStep(ArithmeticOperation operation, Accumulator& a, std::int32_t e)
{
    // The work is done on unsigned copies because signed overflow is undefined in C++, while
    // unsigned arithmetic wraps: 2147483647 + 1 gives -2147483648.
    const auto u = static_cast<std::uint32_t>(a.integer);
    const auto v = static_cast<std::uint32_t>(e);
    switch (operation) {
    case ArithmeticOperation::kAdd:
        a.integer = Wrap32(u + v);
        break;
    case ArithmeticOperation::kSubtract:
        a.integer = Wrap32(u - v);
        break;
    case ArithmeticOperation::kMultiply:
        a.integer = Wrap32(u * v);
        break;
    case ArithmeticOperation::kDivide:
        if (e == 0)
            ThrowDivideByZero();
        // Has to come before the % below: the most negative value % -1 overflows, which is
        // undefined.
        if (e == -1) {
            a.integer = Wrap32(0u - u); // the most negative value stays as it is
        } else if (a.integer % e == 0) {
            a.integer /= e;
        } else {
            // Not exact: the fold goes on in FLOAT with this same element.
            a.kind = kFloatType;
            // For example 7 / 2 leaves remainder 1, so the accumulator becomes FLOAT 3.5, and a
            // further divisor of 2 is then raised to FLOAT and gives 1.75.
            a.floating = static_cast<double>(a.integer) / static_cast<double>(e);
        }
        break;
    }
}

void FloatStep(ArithmeticOperation operation, Accumulator& a, double e)
{
    switch (operation) {
    case ArithmeticOperation::kAdd:
        a.floating += e;
        break;
    case ArithmeticOperation::kSubtract:
        a.floating -= e;
        break;
    case ArithmeticOperation::kMultiply:
        a.floating *= e;
        break;
    case ArithmeticOperation::kDivide:
        // No zero test here: under IEEE arithmetic a zero divisor gives an infinity or NaN instead
        // of an error.
        a.floating /= e;
        break;
    }
}

void FixpointStep(ArithmeticOperation operation, Accumulator& a, std::int64_t e)
{
    const auto u = static_cast<std::uint64_t>(a.units);
    const auto v = static_cast<std::uint64_t>(e);
    switch (operation) {
    case ArithmeticOperation::kAdd:
        a.units = Wrap64(u + v);
        break;
    case ArithmeticOperation::kSubtract:
        a.units = Wrap64(u - v);
        break;
    case ArithmeticOperation::kMultiply:
        // Both factors carry the scale of 10000, so one is divided out again: 1.5 * 2.5 is 15000 *
        // 25000 / 10000 = 37500, which is 3.75.
        a.units = Wrap64(static_cast<std::uint64_t>(static_cast<__int128>(a.units) * e / 10000));
        break;
    case ArithmeticOperation::kDivide:
        if (e == 0)
            ThrowDivideByZero();
        // Scaling the dividend first keeps the four decimals: 1 / 3 is 10000 * 10000 / 30000 =
        // 3333, which is 0.3333.
        a.units = Wrap64(static_cast<std::uint64_t>(static_cast<__int128>(a.units) * 10000 / e));
        break;
    }
}

void Step(ArithmeticOperation operation, Accumulator& a, Object* element)
{
    if (!IsNumber(element))
        ThrowNumberExpected(element);
    Accumulator e = ValueOf(element);
    // At most one of the two sides changes in the raises that follow, as the other already has
    // this kind.
    const std::uint32_t kind = std::max(a.kind, e.kind);
    Raise(a, kind);
    Raise(e, kind);
    switch (kind) {
    case kIntegerType:
        IntegerStep(operation, a, e.integer);
        break;
    case kFloatType:
        FloatStep(operation, a, e.floating);
        break;
    default:
        FixpointStep(operation, a, e.units);
        break;
    }
}

Object* NewNumber(const Accumulator& a)
{
    switch (a.kind) {
    case kIntegerType:
        return NewInteger(a.integer);
    case kFloatType:
        return NewFloat(a.floating);
    default:
        return NewFixpoint(a.units);
    }
}

} // namespace

Object* Arithmetic(ArithmeticOperation operation, Object* arguments)
{
    Object* first = Car(arguments);
    if (!IsNumber(first))
        ThrowNumberExpected(first);
    Object* rest = Cdr(arguments);
    Accumulator accumulator = ValueOf(first);
    if (!Is(rest, kConsType)) {
        if (operation == ArithmeticOperation::kAdd || operation == ArithmeticOperation::kMultiply)
            return NewNumber(accumulator);
        // 0 - A or 1 / A in A's kind.
        const bool divide = operation == ArithmeticOperation::kDivide;
        // All three fields are set, so the kind need not be looked at; it stays that of A.
        // Pointing rest back at the whole list makes A the operand of the loop: (- 5) runs 0 - 5,
        // and (/ 4) runs 1 / 4, which is not exact and ends as FLOAT 0.25.
        accumulator.integer = divide ? 1 : 0;
        accumulator.floating = divide ? 1.0 : 0.0;
        accumulator.units = divide ? 10000 : 0;
        rest = arguments;
    }
    // The loop ends at the first tail that is not a cons, so the final atom of a dotted list is
    // not looked at.
    for (; Is(rest, kConsType); rest = static_cast<Cons*>(rest)->cdr)
        Step(operation, accumulator, static_cast<Cons*>(rest)->car);
    return NewNumber(accumulator);
}

Object* Remainder(Object* x, Object* y)
{
    switch (std::max(TypeOf(x), TypeOf(y))) {
    case kIntegerType: {
        const std::int32_t a = ToInteger(x)->value;
        const std::int32_t b = ToInteger(y)->value;
        if (b == 0)
            ThrowDivideByZero();
        // A divisor of -1 leaves no remainder, and answering 0 directly avoids the overflow of the
        // most negative value. The sign follows the dividend: -7 and 3 give -1.
        return NewInteger(b == -1 ? 0 : a % b);
    }
    case kFloatType:
        return NewFloat(std::fmod(ToFloat(x)->value, ToFloat(y)->value));
    case kFixpointType: {
        const std::int64_t a = ToFixpoint(x)->value;
        const std::int64_t b = ToFixpoint(y)->value;
        if (b == 0)
            ThrowDivideByZero();
        // Both counts share one scale, so the remainder needs no rescaling: 7.5 and 2 give 75000 %
        // 20000 = 15000, which is 1.5.
        return NewFixpoint(b == -1 ? 0 : a % b);
    }
    default:
        throw EvalError(FormatToString(u"MOD expects two numbers as arguments, not %S and %S.", {x, y}));
    }
}

std::int64_t RoundFixpoint(std::int64_t units, std::int32_t precision)
{
    static const std::uint64_t kSteps[] = {10000, 1000, 100, 10};
    if (precision < 0 || precision > 3)
        return units;
    // Commercial rounding: the magnitude rounded half up, then the sign again.
    const std::uint64_t step = kSteps[precision];
    const bool negative = units < 0;
    // Negating in unsigned arithmetic gives even the most negative count a valid magnitude. With
    // precision 2 the step is 100: 12350 becomes 12400, 12349 becomes 12300 and -12350 becomes
    // -12400.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    magnitude = (magnitude + step / 2) / step * step;
    return Wrap64(negative ? 0 - magnitude : magnitude);
}

} // namespace Expr
