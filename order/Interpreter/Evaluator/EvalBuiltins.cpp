// QUOTE, FUNCTION, LAMBDA, EVAL, APPLY and FUNCALL.
#include "Interpreter/Evaluator/EvalBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"

namespace Expr {
namespace {

// Whether the argument list holds exactly one element.
bool IsSingle(Object* arguments)
{
    // False for NIL and for a dotted pair such as (A . B), as well as for longer lists.
    return Is(arguments, kConsType) && static_cast<Cons*>(arguments)->cdr == NIL;
}

Object* Quote(Context&, Object* arguments)
{
    if (arguments == NIL)
        return NIL;
    if (!IsSingle(arguments))
        throw EvalError(std::u16string(u"QUOTE expects exactly one argument."));
    return static_cast<Cons*>(arguments)->car;
}

// Without an argument, the outcome is whatever ToFunction makes of NIL.
Object* FunctionOperator(Context& context, Object* arguments)
{
    if (arguments == NIL)
        return context.ToFunction(NIL);
    if (!IsSingle(arguments))
        throw EvalError(std::u16string(u"FUNCTION expects exactly one argument."));
    return context.ToFunction(static_cast<Cons*>(arguments)->car);
}

Object* Lambda(Context& context, Object* arguments)
{
    // Special operators receive the list without its head, so (LAMBDA (X) X) arrives as ((X) X).
    // The symbol is put back because ToFunction recognises a function expression by it, and
    // reports a malformed one.
    return context.ToFunction(NewCons(context.LambdaSymbol(), arguments));
}

Object* EvalBuiltin(Context& context)
{
    // The argument was evaluated once for the call and its value is evaluated here: (EVAL (QUOTE
    // (QUOTE A))) receives (QUOTE A) and returns A.
    return context.eval(context.GetVar(u"E"));
}

Object* Apply(Context& context)
{
    // The function is resolved before the list is checked, so a bad function is reported first and
    // the list error can name the function.
    Function* function = context.ToFunction(context.GetVar(u"F"));
    Object* list = context.GetVar(u"L");
    if (list != NIL && !Is(list, kConsType))
        throw EvalError(FormatToString(u"APPLY expects a list as second argument for function %S.",
                                       {context.FunctionName(function)}));
    return context.ApplyFunction(function, list);
}

Object* Funcall(Context& context)
{
    Function* function = context.ToFunction(context.GetVar(u"F"));
    // R already holds the remaining arguments as a list: (FUNCALL F 1 2) applies F to (1 2).
    return context.ApplyFunction(function, context.GetVar(u"R"));
}

} // namespace

void RegisterEvalBuiltins(BuiltinTable& table)
{
    // Special operators are entered without a lambda list because they take the raw forms. Natives
    // declare one, and ApplyFunction binds it before they fetch their parameters by name.
    table.AddSpecial(u"QUOTE", Quote);
    table.AddSpecial(u"FUNCTION", FunctionOperator);
    table.AddSpecial(u"LAMBDA", Lambda);
    table.AddNative(u"EVAL", u"(e)", EvalBuiltin);
    table.AddNative(u"APPLY", u"(f l)", Apply);
    table.AddNative(u"FUNCALL", u"(f &rest r)", Funcall);
}

} // namespace Expr
