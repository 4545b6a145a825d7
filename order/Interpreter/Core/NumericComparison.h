// The chain comparison of numbers of mixed kinds behind <, >, <=, >=, = and
// /=: neighbours are compared in the higher kind of the ranking INTEGER <
// FLOAT < FIXPOINT, and the kind reached never goes down again.
#pragma once

namespace Expr {

class Context;
struct Object;

enum class Comparison {
    kLess,
    kGreater,
    kLessOrEqual,
    kGreaterOrEqual,
    kEqual,
    kNotEqual
};

// T when every neighbouring pair of the list passes the comparison, NIL at
// the first pair that fails (later elements are not looked at). Throws
// NumExpected "Numerical comparison expects only numbers." for an empty
// list, an element that is not a number before the first failing pair, and
// a list that ends in an atom other than NIL.
Object* CompareNumbers(Context& context, Object* list, Comparison comparison);

} // namespace Expr
