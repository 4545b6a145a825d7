// SYMBOL-VALUE, SYMBOL-FUNCTION and SYMBOLP.
#include "Interpreter/Builtins/SymbolBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"

namespace Expr {
namespace {

// Each built-in here fetches its argument from the context by parameter name; the two lookups
// check its type before the cast, so a non-symbol raises an EvalError, while SYMBOLP just answers
// for any object.
Object* SymbolValueBuiltin(Context& context)
{
    Object* y = context.GetVar(u"Y");
    if (!Is(y, kSymbolType))
        throw EvalError(std::u16string(u"SYMBOL-VALUE expects a symbol as argument."));
    Object* value = context.SymbolValue(static_cast<Symbol*>(y));
    // Null becomes NIL here, so a script cannot tell a symbol without a value from one whose value
    // is NIL.
    return value != nullptr ? value : NIL;
}

Object* SymbolFunctionBuiltin(Context& context)
{
    Object* y = context.GetVar(u"Y");
    if (!Is(y, kSymbolType))
        throw EvalError(std::u16string(u"SYMBOL-FUNCTION expects a symbol as argument."));
    Function* function = context.FunctionOf(static_cast<Symbol*>(y));
    // A symbol without a function gives NIL, not an error.
    return function != nullptr ? static_cast<Object*>(function) : NIL;
}

Object* SymbolpBuiltin(Context& context)
{
    return Truth(Is(context.GetVar(u"Y"), kSymbolType));
}

} // namespace

void RegisterSymbolBuiltins(BuiltinTable& table)
{
    // The parameter written y here is the one the functions look up as "Y", so rename both
    // together.
    table.AddNative(u"SYMBOL-VALUE", u"(y)", SymbolValueBuiltin);
    table.AddNative(u"SYMBOL-FUNCTION", u"(y)", SymbolFunctionBuiltin);
    table.AddNative(u"SYMBOLP", u"(y)", SymbolpBuiltin);
}

} // namespace Expr
