// Arithmetic over the number kinds INTEGER < FLOAT < FIXPOINT: a fold over
// an argument list whose accumulator rises to the higher kind of each step
// and never goes down; the remainder of MOD; the rounding of money amounts.
// INTEGER arithmetic keeps the low 32 bits and FIXPOINT addition and
// subtraction the low 64 bits; FIXPOINT products and quotients are formed
// in 128 bits, truncated toward zero, and keep the low 64 bits.
#pragma once

#include <cstdint>

namespace Expr {

struct Object;

enum class ArithmeticOperation {
    kAdd,
    kSubtract,
    kMultiply,
    kDivide
};

// The sum, difference, product or quotient of the numbers of the list, a
// new number. One argument: + and * give a new number of the same kind and
// value, - its negation, / its reciprocal (from 0 or 1 of its kind). An
// INTEGER quotient that is not exact continues in FLOAT. Throws "Number
// expected, not %S." for the first element that is not a number (NIL for
// an empty list), "Divide by zero." for an INTEGER or FIXPOINT division by
// zero, and the FIXPOINT conversion error for a FLOAT that does not fit.
Object* Arithmetic(ArithmeticOperation operation, Object* arguments);

// The remainder of x by y with truncating division, in the higher kind of
// the two: INTEGER, FLOAT (fmod) or FIXPOINT. Throws "Divide by zero." for an
// INTEGER or FIXPOINT y of zero, the conversion errors for a lower non-number
// beside a number, and "MOD expects two numbers as arguments, not %S and
// %S." otherwise.
Object* Remainder(Object* x, Object* y);

// The unit count rounded to the precision's number of decimals (0 to 3),
// halves away from zero; any other precision leaves it unchanged.
std::int64_t RoundFixpoint(std::int64_t units, std::int32_t precision);

} // namespace Expr
