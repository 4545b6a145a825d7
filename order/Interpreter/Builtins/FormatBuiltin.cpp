// FORMAT.
#include "Interpreter/Builtins/FormatBuiltin.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"

#include <vector>

namespace Expr {
namespace {

Object* FormatBuiltin(Context& context)
{
    Object* f = context.GetVar(u"F");
    if (!Is(f, kStringType))
        throw EvalError(std::u16string(u"First argument to FORMAT / PRINTF must be a string."));
    std::vector<Object*> arguments;
    for (Object* rest = context.GetVar(u"R"); Is(rest, kConsType); rest = static_cast<Cons*>(rest)->cdr)
        arguments.push_back(static_cast<Cons*>(rest)->car);
    std::u16string text;
    Stream stream(text, Stream::kOutput);
    stream.Format(&context, static_cast<StringObject*>(f)->text, arguments);
    return NewString(std::move(text));
}

} // namespace

void RegisterFormatBuiltins(BuiltinTable& table)
{
    table.AddNative(u"FORMAT", u"(f &rest r)", FormatBuiltin);
}

} // namespace Expr
