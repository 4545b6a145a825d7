// +, -, *, /, MOD, the conversions INTEGER, FLOAT and FIXPOINT, NUMBERP, the
// money rounding CURRENCY-ROUND and ROUND, and SRANDOM and RANDOM over the
// runtime library's pseudo-random generator.
#include "Interpreter/Builtins/NumberBuiltins.h"

#include "Interpreter/Core/Arithmetic.h"
#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Number.h"

#include <cstdlib>

namespace Expr {
namespace {

bool IsNumber(Object* o)
{
    const std::uint32_t type = TypeOf(o);
    return type == kIntegerType || type == kFloatType || type == kFixpointType;
}

template <ArithmeticOperation operation>
Object* ArithmeticBuiltin(Context& context)
{
    return Arithmetic(operation, context.GetVar(u"R"));
}

Object* Mod(Context& context)
{
    return Remainder(context.GetVar(u"X"), context.GetVar(u"Y"));
}

// The number argument N, or the error with the built-in's message.
Object* NumberArgument(Context& context, const char16_t* message)
{
    Object* n = context.GetVar(u"N");
    if (!IsNumber(n))
        throw EvalError(FormatToString(message, {n}));
    return n;
}

Object* IntegerBuiltin(Context& context)
{
    return ToInteger(NumberArgument(context, u"INTEGER expects a number as argument, not %S."));
}

Object* FloatBuiltin(Context& context)
{
    return ToFloat(NumberArgument(context, u"FLOAT expects a number as argument, not %S."));
}

Object* FixpointBuiltin(Context& context)
{
    return ToFixpoint(NumberArgument(context, u"FIXPOINT expects a number as argument, not %S."));
}

Object* Numberp(Context& context)
{
    return Truth(IsNumber(context.GetVar(u"N")));
}

Object* CurrencyRound(Context& context)
{
    Object* n = NumberArgument(context, u"CURRENCY-ROUND expects a number as argument, not %S.");
    return NewFixpoint(RoundFixpoint(ToFixpoint(n)->value, 2));
}

Object* Round(Context& context)
{
    Object* n = context.GetVar(u"N");
    if (!IsNumber(n))
        throw EvalError(std::u16string(u"ROUND expects a number as first argument."));
    Object* m = context.GetVar(u"M");
    if (!Is(m, kIntegerType))
        throw EvalError(std::u16string(u"ROUND expects an integer (precision) as second argument"));
    return NewFixpoint(RoundFixpoint(ToFixpoint(n)->value, static_cast<Integer*>(m)->value));
}

Object* Srandom(Context& context)
{
    Object* x = context.GetVar(u"X");
    if (!Is(x, kIntegerType))
        throw EvalError(std::u16string(u"SRANDOM expects an integer as argument."));
    std::srand(static_cast<unsigned>(static_cast<Integer*>(x)->value));
    return NIL;
}

Object* Random(Context& context)
{
    Object* x = context.GetVar(u"X");
    if (!Is(x, kIntegerType))
        throw EvalError(std::u16string(u"RANDOM expects an integer as argument."));
    const std::int32_t bound = static_cast<Integer*>(x)->value;
    if (bound == 0)
        throw EvalError(std::u16string(u"Divide by zero."));
    return NewInteger(std::rand() % bound);
}

} // namespace

void RegisterNumberBuiltins(BuiltinTable& table)
{
    table.AddNative(u"+", u"(&rest r)", ArithmeticBuiltin<ArithmeticOperation::kAdd>);
    table.AddNative(u"-", u"(&rest r)", ArithmeticBuiltin<ArithmeticOperation::kSubtract>);
    table.AddNative(u"*", u"(&rest r)", ArithmeticBuiltin<ArithmeticOperation::kMultiply>);
    table.AddNative(u"/", u"(&rest r)", ArithmeticBuiltin<ArithmeticOperation::kDivide>);
    table.AddNative(u"MOD", u"(x y)", Mod);
    table.AddNative(u"INTEGER", u"(n)", IntegerBuiltin);
    table.AddNative(u"FLOAT", u"(n)", FloatBuiltin);
    table.AddNative(u"FIXPOINT", u"(n)", FixpointBuiltin);
    table.AddNative(u"NUMBERP", u"(n)", Numberp);
    table.AddNative(u"CURRENCY-ROUND", u"(n)", CurrencyRound);
    table.AddNative(u"ROUND", u"(n m)", Round);
    table.AddNative(u"SRANDOM", u"(x)", Srandom);
    table.AddNative(u"RANDOM", u"(x)", Random);
}

} // namespace Expr
