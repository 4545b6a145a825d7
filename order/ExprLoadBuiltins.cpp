// LOAD, AUTOLOAD-FUN and AUTOLOAD-VAR.
#include "ExprBuiltins.h"
#include "ExprContext.h"
#include "ExprError.h"
#include "ExprStream.h"
#include "ExprText.h"

#include <wx/filename.h>

namespace Expr {
namespace {

// The file name split from the STRING's text in the native path format.
wxFileName FileNameOf(Object* text)
{
    // The cast is unchecked; each caller has tested for a string before.
    return wxFileName(ToWxString(static_cast<StringObject*>(text)->text));
}

Object* Load(Context& context)
{
    Object* f = context.GetVar(u"F");
    if (!Is(f, kStringType))
        throw EvalError(std::u16string(u"Argument to LOAD must be a string (filename)"));
    // A null result means that the file was not loaded. That is no error for the calling script:
    // it gets NIL and a line on the error stream, whereas an argument of the wrong type throws.
    if (context.load(FileNameOf(f)) != nullptr)
        return T;
    context.ErrorStream()->Printf(u"Cannot load file \"%s\".\n", {f});
    return NIL;
}

Object* AutoloadFun(Context& context)
{
    Object* fun = context.GetVar(u"FUN");
    if (!Is(fun, kSymbolType))
        throw EvalError(std::u16string(u"AUTOLOAD-FUN expects a symbol as first argument."));
    Object* filename = context.GetVar(u"FILENAME");
    if (!Is(filename, kStringType))
        throw EvalError(std::u16string(u"AUTOLOAD-FUN expects a string as second argument."));
    // Reached after both arguments have passed their tests, so a wrong file name argument
    // registers nothing.
    context.SetAutoloadFunction(static_cast<Symbol*>(fun), FileNameOf(filename));
    return NIL;
}

// Works like AutoloadFun, but registers the symbol as a variable; NIL is the answer on success
// here, unlike in LOAD, where it means failure.
Object* AutoloadVar(Context& context)
{
    Object* var = context.GetVar(u"VAR");
    if (!Is(var, kSymbolType))
        throw EvalError(std::u16string(u"AUTOLOAD-VAR expects a symbol as first argument."));
    Object* filename = context.GetVar(u"FILENAME");
    if (!Is(filename, kStringType))
        throw EvalError(std::u16string(u"AUTOLOAD-VAR expects a string as second argument."));
    context.SetAutoloadVariable(static_cast<Symbol*>(var), FileNameOf(filename));
    return NIL;
}

} // namespace

// The parameter names in these lists must match the upper-case names that the functions pass to
// GetVar.
void RegisterLoadBuiltins(BuiltinTable& table)
{
    table.AddNative(u"LOAD", u"(f)", Load);
    table.AddNative(u"AUTOLOAD-FUN", u"(fun filename)", AutoloadFun);
    table.AddNative(u"AUTOLOAD-VAR", u"(var filename)", AutoloadVar);
}

} // namespace Expr
