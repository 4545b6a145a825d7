/*
 * Makes the interpreter's core objects: each maker takes storage from New, sets the type number
 * that TypeOf and Is read, and fills in the value. ListBuilder appends at the tail and keeps the
 * list ended by NIL after each Add, so List can be called at any point.
 */
#include "Interpreter/Core/Object.h"

#include "Interpreter/Core/Heap.h"

#include <utility>

namespace Expr {

Symbol* NIL = nullptr;
Symbol* T = nullptr;

Cons* NewCons(Object* car, Object* cdr)
{
    Cons* cell = New<Cons>();
    cell->type = kConsType;
    cell->car = car;
    cell->cdr = cdr;
    return cell;
}

namespace {
// An object of a kind that holds one value.
template <class Kind, class Value>
Kind* NewValueObject(std::uint32_t type, Value value)
{
    Kind* object = New<Kind>();
    object->type = type;
    object->value = value;
    return object;
}
} // namespace

Integer* NewInteger(std::int32_t value)
{
    return NewValueObject<Integer>(kIntegerType, value);
}

Float* NewFloat(double value)
{
    return NewValueObject<Float>(kFloatType, value);
}

Fixpoint* NewFixpoint(std::int64_t value)
{
    return NewValueObject<Fixpoint>(kFixpointType, value);
}

Char* NewChar(char16_t value)
{
    return NewValueObject<Char>(kCharType, value);
}

StringObject* NewString(std::u16string text, bool writable)
{
    StringObject* s = New<StringObject>();
    s->type = kStringType;
    s->text = std::move(text);
    s->writable = writable ? 1 : 0;
    return s;
}

Function* NewFunction()
{
    Function* f = New<Function>();
    f->type = kFunctionType;
    return f;
}

void ListBuilder::Add(Object* element)
{
    Cons* cell = NewCons(element, NIL);
    if (last_ == nullptr)
        head_ = cell;
    else {
        // The last cell may be older than an open scratch scope, so the write barrier must hear of
        // the link; otherwise the scope could release a cell the list still reaches.
        NoteStoreInto(last_, cell);
        last_->cdr = cell;
    }
    last_ = cell;
}

} // namespace Expr
