// LOAD, AUTOLOAD-FUN and AUTOLOAD-VAR.
#include "Interpreter/Files/LoadBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <wx/filename.h>

namespace Expr {
namespace {

// The file name split from the STRING's text in the native path format.
wxFileName FileNameOf(Object* text)
{
    return wxFileName(ToWxString(static_cast<StringObject*>(text)->text));
}

Object* Load(Context& context)
{
    Object* f = context.GetVar(u"F");
    if (!Is(f, kStringType))
        throw EvalError(std::u16string(u"Argument to LOAD must be a string (filename)"));
    if (context.load(FileNameOf(f)) != nullptr)
        return T;
    context.ErrorStream()->Printf(u"Cannot load file \"%s\".\n", {f});
    return NIL;
}

// AUTOLOAD-FUN and AUTOLOAD-VAR: the symbol in the argument named by
// symbolArgument is loaded from the file on first use.
Object* Autoload(Context& context, const char16_t* symbolArgument, std::u16string_view builtin,
                 void (Context::*enter)(Symbol*, const wxFileName&))
{
    Object* symbol = context.GetVar(symbolArgument);
    if (!Is(symbol, kSymbolType))
        throw EvalError(std::u16string(builtin) + u" expects a symbol as first argument.");
    Object* filename = context.GetVar(u"FILENAME");
    if (!Is(filename, kStringType))
        throw EvalError(std::u16string(builtin) + u" expects a string as second argument.");
    (context.*enter)(static_cast<Symbol*>(symbol), FileNameOf(filename));
    return NIL;
}

Object* AutoloadFun(Context& context)
{
    return Autoload(context, u"FUN", u"AUTOLOAD-FUN", &Context::SetAutoloadFunction);
}

Object* AutoloadVar(Context& context)
{
    return Autoload(context, u"VAR", u"AUTOLOAD-VAR", &Context::SetAutoloadVariable);
}

} // namespace

void RegisterLoadBuiltins(BuiltinTable& table)
{
    table.AddNative(u"LOAD", u"(f)", Load);
    table.AddNative(u"AUTOLOAD-FUN", u"(fun filename)", AutoloadFun);
    table.AddNative(u"AUTOLOAD-VAR", u"(var filename)", AutoloadVar);
}

} // namespace Expr
