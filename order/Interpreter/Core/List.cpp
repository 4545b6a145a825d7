/*
 * Builds, reverses and searches lists by working directly on their CONS cells. The searches return
 * the matching cell itself, not a copy, so changing the result changes the list.
 */
#include "Interpreter/Core/List.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Equality.h"
#include "Interpreter/Core/Heap.h"

namespace Expr {

void PushFront(Object*& list, Object* object)
{
    list = NewCons(object, list);
}

Object* NReverse(Object* list)
{
    if (!Is(list, kConsType))
        return NIL;
    Object* previous = NIL;
    Cons* cell = static_cast<Cons*>(list);
    for (;;) {
        // The old cdr must be read before it is overwritten, or the rest of the list is lost.
        Object* next = cell->cdr;
        // The write barrier comes with each store, since an older cell may now point to one made
        // in the open scratch scope.
        NoteStoreInto(cell, previous);
        cell->cdr = previous;
        if (!Is(next, kConsType))
            return cell;
        previous = cell;
        cell = static_cast<Cons*>(next);
    }
}

Object* Member(Object* object, Object* list)
{
    for (; Is(list, kConsType); list = static_cast<Cons*>(list)->cdr) {
        if (eqv2(static_cast<Cons*>(list)->car, object))
            return list;
    }
    return NIL;
}

Object* MemberKey(Context& context, Function* function, Object* object, Object* list)
{
    for (; Is(list, kConsType); list = static_cast<Cons*>(list)->cdr) {
        // The function gets a fresh list of one argument, so it never sees the searched cells.
        Object* key = context.ApplyFunction(function, NewCons(static_cast<Cons*>(list)->car, NIL));
        if (eqv2(key, object))
            return list;
    }
    return NIL;
}

} // namespace Expr
