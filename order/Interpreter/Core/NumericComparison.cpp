#include "Interpreter/Core/NumericComparison.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Expr {
namespace {

// A number brought to a kind. In the FIXPOINT kind a FLOAT outside the
// range of the unit count (or a NaN) keeps its value, times 10000, in
// extended precision instead of a count.
struct Value {
    std::uint32_t kind;
    std::int32_t integer = 0;
    double floating = 0;
    std::int64_t units = 0;
    bool outside = false;
    long double wide = 0;
};

bool IsNumber(Object* o)
{
    const std::uint32_t type = TypeOf(o);
    return type == kIntegerType || type == kFloatType || type == kFixpointType;
}

Value ValueOf(Object* o)
{
    Value v{TypeOf(o)};
    switch (v.kind) {
    case kIntegerType:
        v.integer = static_cast<Integer*>(o)->value;
        break;
    case kFloatType:
        v.floating = static_cast<Float*>(o)->value;
        break;
    default:
        v.units = static_cast<Fixpoint*>(o)->value;
        break;
    }
    return v;
}

// Raises the value to the kind, which is not below its own.
Value Raise(const Value& v, std::uint32_t kind)
{
    if (v.kind == kind)
        return v;
    Value raised{kind};
    if (kind == kFloatType) {
        raised.floating = v.integer;
        return raised;
    }
    if (v.kind == kIntegerType) {
        raised.units = static_cast<std::int64_t>(v.integer) * 10000;
        return raised;
    }
    const long double scaled = static_cast<long double>(v.floating) * 10000.0L;
    const long double rounded = std::roundl(scaled);
    if (rounded >= -0x1p63L && rounded < 0x1p63L) {
        raised.units = std::llroundl(scaled);
    } else {
        raised.outside = true;
        raised.wide = scaled;
    }
    return raised;
}

// Whether a and b fail the comparison. Written as the failing test, so that
// a NaN passes the four orderings, fails equal and passes not-equal.
template <class Number>
bool Fails(Comparison c, Number a, Number b)
{
    switch (c) {
    case Comparison::kLess:
        return a >= b;
    case Comparison::kGreater:
        return a <= b;
    case Comparison::kLessOrEqual:
        return a > b;
    case Comparison::kGreaterOrEqual:
        return a < b;
    case Comparison::kEqual:
        return !(a == b);
    case Comparison::kNotEqual:
        return a == b;
    }
    return true;
}

long double Wide(const Value& v)
{
    return v.outside ? v.wide : static_cast<long double>(v.units);
}

bool PairFails(Comparison c, const Value& a, const Value& b)
{
    switch (a.kind) {
    case kIntegerType:
        return Fails(c, a.integer, b.integer);
    case kFloatType:
        return Fails(c, a.floating, b.floating);
    default:
        if (a.outside || b.outside)
            return Fails(c, Wide(a), Wide(b));
        return Fails(c, a.units, b.units);
    }
}

} // namespace

Object* CompareNumbers(Context&, Object* list, Comparison comparison)
{
    if (!Is(list, kConsType) || !IsNumber(static_cast<Cons*>(list)->car))
        throw NumExpected();
    Value previous = ValueOf(static_cast<Cons*>(list)->car);
    Object* rest = static_cast<Cons*>(list)->cdr;
    for (; Is(rest, kConsType); rest = static_cast<Cons*>(rest)->cdr) {
        Object* element = static_cast<Cons*>(rest)->car;
        if (!IsNumber(element))
            throw NumExpected();
        Value next = ValueOf(element);
        const std::uint32_t kind = std::max(previous.kind, next.kind);
        previous = Raise(previous, kind);
        next = Raise(next, kind);
        if (PairFails(comparison, previous, next))
            return NIL;
        previous = next;
    }
    if (rest != NIL)
        throw NumExpected();
    return T;
}

} // namespace Expr
