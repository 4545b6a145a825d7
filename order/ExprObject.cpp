#include "ExprObject.h"

#include "ExprHeap.h"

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

Integer* NewInteger(std::int32_t value)
{
    Integer* n = New<Integer>();
    n->type = kIntegerType;
    n->value = value;
    return n;
}

Float* NewFloat(double value)
{
    Float* n = New<Float>();
    n->type = kFloatType;
    n->value = value;
    return n;
}

Fixpoint* NewFixpoint(std::int64_t value)
{
    Fixpoint* n = New<Fixpoint>();
    n->type = kFixpointType;
    n->value = value;
    return n;
}

Char* NewChar(char16_t value)
{
    Char* c = New<Char>();
    c->type = kCharType;
    c->value = value;
    return c;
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
    else
        last_->cdr = cell;
    last_ = cell;
}

} // namespace Expr
