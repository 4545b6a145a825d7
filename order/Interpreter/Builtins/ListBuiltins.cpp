// CAR, CDR, SETCAR, SETCDR, CONS, LIST, COPY-LIST, COPY-TREE, MEMBER,
// MEMBER-KEY, APPEND, FILTER, MAPCAR, NREVERSE, REDUCE, REMOVE-NTH, LENGTH
// and NTH. Every walk follows cdrs while they are conses; the atom that
// ends an improper list is neither counted, copied nor compared.
#include "Interpreter/Builtins/ListBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/StackGuard.h"
#include "Interpreter/Text/Text.h"

namespace Expr {
namespace {

bool IsList(Object* o)
{
    return o == NIL || IsCons(o);
}

[[noreturn]] void Fail(const char16_t* message)
{
    throw EvalError(std::u16string(message));
}

// The function argument, which must be a FUNCTION object; a symbol naming
// one is refused.
Function* FunctionArgument(Object* f, const char16_t* message)
{
    if (!Is(f, kFunctionType))
        Fail(message);
    return static_cast<Function*>(f);
}

Object* CarBuiltin(Context& context)
{
    Object* o = context.GetVar(u"O");
    if (!IsList(o))
        Fail(u"CAR expects a cons pair as argument.");
    return Car(o);
}

Object* CdrBuiltin(Context& context)
{
    Object* o = context.GetVar(u"O");
    if (!IsList(o))
        Fail(u"CDR expects a cons pair as argument.");
    return Cdr(o);
}

Object* Setcar(Context& context)
{
    Object* c = context.GetVar(u"C");
    if (!IsCons(c))
        Fail(u"SETCAR expects a cons pair as first argument.");
    Object* v = context.GetVar(u"V");
    NoteStoreInto(c, v);
    AsCons(c)->car = v;
    return v;
}

Object* Setcdr(Context& context)
{
    Object* c = context.GetVar(u"C");
    if (!IsCons(c))
        Fail(u"SETCDR expects a cons pair as first argument.");
    Object* v = context.GetVar(u"V");
    NoteStoreInto(c, v);
    AsCons(c)->cdr = v;
    return v;
}

Object* ConsBuiltin(Context& context)
{
    return NewCons(context.GetVar(u"X"), context.GetVar(u"Y"));
}

Object* List(Context& context)
{
    return context.GetVar(u"R");
}

// The copy of a non-empty list: the first cell takes over the list's first
// cdr, which the cell of the next CONS replaces. With tree set, every car
// that is a CONS is copied the same way.
Object* CopyCells(Cons* list, bool tree)
{
    CheckStackDepth();
    const auto element = [tree](Object* car) { return tree && IsCons(car) ? CopyCells(AsCons(car), true) : car; };
    Cons* first = NewCons(element(list->car), list->cdr);
    Cons* last = first;
    for (Object* rest = list->cdr; IsCons(rest); rest = AsCons(rest)->cdr) {
        Cons* cell = NewCons(element(AsCons(rest)->car), NIL);
        last->cdr = cell;
        last = cell;
    }
    return first;
}

Object* CopyList(Context& context, bool tree)
{
    Object* o = context.GetVar(u"O");
    if (o == NIL)
        return NIL;
    if (!IsCons(o))
        throw EvalError(FormatToString(u"Not a list: %S", {o}));
    return CopyCells(AsCons(o), tree);
}

Object* CopyListBuiltin(Context& context)
{
    return CopyList(context, false);
}

Object* CopyTree(Context& context)
{
    return CopyList(context, true);
}

Object* MemberBuiltin(Context& context)
{
    Object* l = context.GetVar(u"L");
    if (!IsList(l))
        Fail(u"MEMBER expects a list as second argument.");
    return Member(context.GetVar(u"O"), l);
}

Object* MemberKeyBuiltin(Context& context)
{
    Function* f = FunctionArgument(context.GetVar(u"F"), u"MEMBER-KEY expects a function as first argument.");
    Object* l = context.GetVar(u"L");
    if (!IsList(l))
        Fail(u"MEMBER-KEY expects a list as third argument.");
    return MemberKey(context, f, context.GetVar(u"O"), l);
}

Object* Append(Context& context)
{
    ListBuilder result;
    for (Object* r = context.GetVar(u"R"); IsCons(r); r = AsCons(r)->cdr) {
        Object* list = AsCons(r)->car;
        if (!IsList(list))
            Fail(u"APPEND expects lists as arguments.");
        for (; IsCons(list); list = AsCons(list)->cdr)
            result.Add(AsCons(list)->car);
    }
    return result.List();
}

// FILTER and MAPCAR apply the function to one argument cell, reused for
// every element.
Object* MapElements(Context& context, bool filter)
{
    Function* f = FunctionArgument(context.GetVar(filter ? u"P" : u"F"),
                                   filter ? u"FILTER expects a function as first argument."
                                          : u"MAPCAR expects a function as first argument.");
    Object* l = context.GetVar(u"L");
    if (!IsList(l))
        Fail(filter ? u"FILTER expects a list as second argument." : u"MAPCAR expects a list as second argument.");
    if (l == NIL)
        return NIL;
    Cons* argument = NewCons(NIL, NIL);
    ListBuilder result;
    for (; IsCons(l); l = AsCons(l)->cdr) {
        Object* element = AsCons(l)->car;
        argument->car = element;
        Object* value = context.ApplyFunction(f, argument);
        if (!filter)
            result.Add(value);
        else if (value != NIL)
            result.Add(element);
    }
    return result.List();
}

Object* Filter(Context& context)
{
    return MapElements(context, true);
}

Object* Mapcar(Context& context)
{
    return MapElements(context, false);
}

Object* NreverseBuiltin(Context& context)
{
    Object* l = context.GetVar(u"L");
    if (!IsList(l))
        Fail(u"NREVERSE expects a list as argument.");
    return NReverse(l);
}

Object* Reduce(Context& context)
{
    Function* f = FunctionArgument(context.GetVar(u"F"), u"REDUCE wants a function as first argument.");
    Object* l = context.GetVar(u"L");
    if (!IsList(l))
        Fail(u"REDUCE wants a list as third argument.");
    Object* accumulator = context.GetVar(u"I");
    for (; IsCons(l); l = AsCons(l)->cdr)
        accumulator = context.CallFunction(f, {accumulator, AsCons(l)->car});
    return accumulator;
}

Object* RemoveNth(Context& context)
{
    Object* n = context.GetVar(u"N");
    if (!Is(n, kIntegerType))
        throw EvalError(FormatToString(u"The first argument to REMOVE-NTH must be an integer, not %S.", {n}));
    Object* l = context.GetVar(u"L");
    if (!IsList(l))
        throw EvalError(FormatToString(u"The second argument to REMOVE-NTH must be a list, not %S.", {l}));
    const std::int32_t index = static_cast<Integer*>(n)->value;
    ListBuilder result;
    std::int64_t position = 0;
    for (; IsCons(l); l = AsCons(l)->cdr, ++position) {
        if (position != index)
            result.Add(AsCons(l)->car);
    }
    return result.List();
}

Object* Length(Context& context)
{
    Object* l = context.GetVar(u"L");
    if (!IsList(l))
        Fail(u"LENGTH expects a list as first argument.");
    std::int32_t count = 0;
    for (; IsCons(l); l = AsCons(l)->cdr)
        ++count;
    return NewInteger(count);
}

Object* Nth(Context& context)
{
    Object* n = context.GetVar(u"N");
    if (!Is(n, kIntegerType))
        Fail(u"NTH expects an integer (index) as first argument.");
    Object* l = context.GetVar(u"L");
    if (!IsList(l))
        Fail(u"NTH expects a list as second argument.");
    const std::int32_t index = static_cast<Integer*>(n)->value;
    if (index < 0) {
        std::u16string message = u"The index to nth is negative: ";
        message += DecimalText(index);
        throw EvalError(message);
    }
    // The end of the list, NIL or the atom of an improper one, gives NIL.
    for (std::int32_t i = 0; i < index; ++i) {
        if (!IsCons(l))
            return NIL;
        l = AsCons(l)->cdr;
    }
    return IsCons(l) ? AsCons(l)->car : NIL;
}

} // namespace

void RegisterListBuiltins(BuiltinTable& table)
{
    table.AddNative(u"CAR", u"(o)", CarBuiltin);
    table.AddNative(u"CDR", u"(o)", CdrBuiltin);
    table.AddNative(u"COPY-LIST", u"(o)", CopyListBuiltin);
    table.AddNative(u"COPY-TREE", u"(o)", CopyTree);
    table.AddNative(u"MEMBER", u"(o l)", MemberBuiltin);
    table.AddNative(u"MEMBER-KEY", u"(f o l)", MemberKeyBuiltin);
    table.AddNative(u"CONS", u"(x y)", ConsBuiltin);
    table.AddNative(u"LIST", u"(&rest r)", List);
    table.AddNative(u"REMOVE-NTH", u"(n l)", RemoveNth);
    table.AddNative(u"APPEND", u"(&rest r)", Append);
    table.AddNative(u"NREVERSE", u"(l)", NreverseBuiltin);
    table.AddNative(u"REDUCE", u"(f i l)", Reduce);
    table.AddNative(u"FILTER", u"(p l)", Filter);
    table.AddNative(u"MAPCAR", u"(f l)", Mapcar);
    table.AddNative(u"LENGTH", u"(l)", Length);
    table.AddNative(u"NTH", u"(n l)", Nth);
    table.AddNative(u"SETCAR", u"(c v)", Setcar);
    table.AddNative(u"SETCDR", u"(c v)", Setcdr);
}

} // namespace Expr
