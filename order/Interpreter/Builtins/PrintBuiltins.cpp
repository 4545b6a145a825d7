// WRITE and PRINT.
#include "Interpreter/Builtins/PrintBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"

namespace Expr {
namespace {

// The context's own output stream, or the stream given as second argument.
Stream& TargetStream(Context& context, const char16_t* message)
{
    Object* rest = context.GetVar(u"R");
    if (rest == NIL)
        return *context.OutputStream();
    Object* target = Car(rest);
    if (!Is(target, kStreamType))
        throw EvalError(std::u16string(message));
    return *static_cast<Stream*>(target);
}

Object* Write(Context& context)
{
    Object* o = context.GetVar(u"O");
    return TargetStream(context, u"The second argument to WRITE must be a stream or a string.").Print(o, false);
}

Object* PrintBuiltin(Context& context)
{
    Object* o = context.GetVar(u"O");
    return TargetStream(context, u"The second argument to PRINT must be a stream or a string.").Print(o, true);
}

} // namespace

void RegisterPrintBuiltins(BuiltinTable& table)
{
    table.AddNative(u"WRITE", u"(o &rest r)", Write);
    table.AddNative(u"PRINT", u"(o &rest r)", PrintBuiltin);
}

} // namespace Expr
