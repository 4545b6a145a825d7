// READ and READS.
#include "Interpreter/Builtins/ReadBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"

namespace Expr {
namespace {

Object* ReadBuiltin(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!Is(s, kStreamType))
        throw EvalError(std::u16string(u"Argument to READ must be a stream."));
    return context.Read(*static_cast<Stream*>(s));
}

Object* Reads(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!Is(s, kStringType))
        throw EvalError(std::u16string(u"Argument to READS must be a string."));
    // Read directly from the STRING's own text, which is neither copied nor changed.
    Stream stream(static_cast<StringObject*>(s)->text, Stream::kInput);
    return context.Read(stream);
}

} // namespace

void RegisterReadBuiltins(BuiltinTable& table)
{
    table.AddNative(u"READ", u"(s)", ReadBuiltin);
    table.AddNative(u"READS", u"(s)", Reads);
}

} // namespace Expr
