// List operations for host code: building the lists handed to scripts, and
// the searches that the CASE form and the profile code use. None of them
// takes ownership of anything; every list is made of fresh CONS cells whose
// cars are the given objects themselves.
#pragma once

#include "Interpreter/Core/Object.h"

#include <cstddef>
#include <initializer_list>

namespace Expr {

class Context;

// The first count of the objects as a fresh proper list; NIL for a count of
// 0 or less. A count above the number of objects takes them all.
template <class... Objects>
Object* MakeList(int count, Objects*... objects)
{
    ListBuilder list;
    int taken = 0;
    for (Object* o : {static_cast<Object*>(objects)...}) {
        if (taken++ >= count)
            break;
        list.Add(o);
    }
    return list.List();
}
inline Object* MakeList(int)
{
    return NIL;
}

// A fresh proper list of the objects of an ordered sequence (any container
// of object references), in sequence order; NIL for an empty sequence.
template <class Sequence>
Object* ListFromSequence(const Sequence& sequence)
{
    ListBuilder list;
    for (auto* o : sequence)
        list.Add(static_cast<Object*>(o));
    return list.List();
}

// Puts a new CONS of the object and the old list into the variable. Build a
// list backwards with it from NIL and finish with one NReverse.
void PushFront(Object*& list, Object* object);

// Reverses the list in place and returns its new first CONS (the former
// last one); the atom that ends an improper list is dropped. Anything that
// is not a CONS (NIL included) gives NIL and is left as it is.
Object* NReverse(Object* list);

// The first tail of the list whose car equals the object under eqv2; NIL
// when none does or the list is not a CONS. Passes on the errors of eqv2.
Object* Member(Object* object, Object* list);

// The first tail of the list whose car, given to the function, yields a
// result equal to the object under eqv2; NIL when none does or the list is
// not a CONS. Passes on the errors of the function and of eqv2.
Object* MemberKey(Context& context, Function* function, Object* object, Object* list);

} // namespace Expr
