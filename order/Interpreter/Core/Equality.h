// Equality by value of interpreter objects: eqv2, the one comparison that
// EQV, MEMBER, MEMBER-KEY and CASE share, and list equality, its case for
// conses. Objects of different kinds are never equal.
#pragma once

namespace Expr {

struct Object;

// Whether a and b are equal by value: functions by identity, symbols,
// strings and characters by their code units, conses by ListEqual, numbers
// of one kind by value (a NaN equals nothing), vectors by length only,
// articles and profiles by their kind's own test; article databases never.
// Throws EvalError "eqv2: comparison for type %s is unimplemented." for
// FIXPOINT, STREAM, BUFFER, CIPHER-HANDLE, the end-of-file marker, and a
// kind without its own test.
bool eqv2(Object* a, Object* b);

// Whether the lists have the same length and pairwise equal elements, nested
// conses compared as lists, other elements by eqv2. Anything that is not a
// cons (NIL or null included) counts as the empty list; the atoms that end
// improper lists are not compared.
bool ListEqual(Object* a, Object* b);

} // namespace Expr
