// EQ, EQV, EQV*, AND, OR, NOT and the numeric comparisons.
#include "Interpreter/Builtins/LogicBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Equality.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/NumericComparison.h"
#include "Interpreter/Text/Case.h"

namespace Expr {
namespace {

// Whether the list has at least two elements.
bool HasTwo(Object* list)
{
    return Is(list, kConsType) && Is(static_cast<Cons*>(list)->cdr, kConsType);
}

Object* Eq(Context& context)
{
    Object* r = context.GetVar(u"R");
    if (!HasTwo(r))
        throw EvalError(FormatToString(u"EQ wants at least two arguments to compare, I only got %S.", {r}));
    Object* first = static_cast<Cons*>(r)->car;
    for (Object* rest = static_cast<Cons*>(r)->cdr; Is(rest, kConsType); rest = static_cast<Cons*>(rest)->cdr) {
        if (static_cast<Cons*>(rest)->car != first)
            return NIL;
    }
    return T;
}

// EQV*'s pair test: characters and strings without regard to case.
bool EqualIgnoringCase(Object* a, Object* b)
{
    if (TypeOf(a) == TypeOf(b)) {
        if (Is(a, kCharType))
            return UpperUnit(static_cast<Char*>(a)->value) == UpperUnit(static_cast<Char*>(b)->value);
        if (Is(a, kStringType)) {
            const std::u16string& x = static_cast<StringObject*>(a)->text;
            const std::u16string& y = static_cast<StringObject*>(b)->text;
            if (x.size() != y.size())
                return false;
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (LowerUnit(x[i]) != LowerUnit(y[i]))
                    return false;
            }
            return true;
        }
    }
    return eqv2(a, b);
}

Object* EqvChain(Context& context, const char16_t* message, bool (*equal)(Object*, Object*))
{
    Object* r = context.GetVar(u"R");
    if (!HasTwo(r))
        throw EvalError(FormatToString(message, {r}));
    Object* first = static_cast<Cons*>(r)->car;
    for (Object* rest = static_cast<Cons*>(r)->cdr; Is(rest, kConsType); rest = static_cast<Cons*>(rest)->cdr) {
        if (!equal(first, static_cast<Cons*>(rest)->car))
            return NIL;
    }
    return T;
}

Object* Eqv(Context& context)
{
    return EqvChain(context, u"EQV wants at least two objects to compare, I only got %S.", eqv2);
}

Object* EqvStar(Context& context)
{
    return EqvChain(context, u"EQV* wants at least two objects to compare, I only got %S.", EqualIgnoringCase);
}

Object* And(Context& context, Object* arguments)
{
    Object* value = NIL;
    for (; Is(arguments, kConsType); arguments = static_cast<Cons*>(arguments)->cdr) {
        value = context.eval(static_cast<Cons*>(arguments)->car);
        if (value == NIL)
            return NIL;
    }
    return value;
}

Object* Or(Context& context, Object* arguments)
{
    for (; Is(arguments, kConsType); arguments = static_cast<Cons*>(arguments)->cdr) {
        Object* value = context.eval(static_cast<Cons*>(arguments)->car);
        if (value != NIL)
            return value;
    }
    return NIL;
}

Object* Not(Context& context)
{
    return Truth(context.GetVar(u"O") == NIL);
}

template <Comparison comparison>
Object* Compare(Context& context)
{
    return CompareNumbers(context, context.GetVar(u"R"), comparison);
}

} // namespace

void RegisterLogicBuiltins(BuiltinTable& table)
{
    table.AddNative(u"EQ", u"(&rest r)", Eq);
    table.AddNative(u"EQV", u"(&rest r)", Eqv);
    table.AddNative(u"EQV*", u"(&rest r)", EqvStar);
    table.AddSpecial(u"AND", And);
    table.AddSpecial(u"OR", Or);
    table.AddNative(u"NOT", u"(o)", Not);
    table.AddNative(u"<", u"(&rest r)", Compare<Comparison::kLess>);
    table.AddNative(u">", u"(&rest r)", Compare<Comparison::kGreater>);
    table.AddNative(u"<=", u"(&rest r)", Compare<Comparison::kLessOrEqual>);
    table.AddNative(u">=", u"(&rest r)", Compare<Comparison::kGreaterOrEqual>);
    table.AddNative(u"=", u"(&rest r)", Compare<Comparison::kEqual>);
    table.AddNative(u"/=", u"(&rest r)", Compare<Comparison::kNotEqual>);
}

} // namespace Expr
