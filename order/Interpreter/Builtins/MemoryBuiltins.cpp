// COPY and the memory-management built-ins of a build without a collector:
// GC, FORCE-GC, SUSPEND-GC and RESUME-GC do nothing, DUMP-GCPROS says so and
// ALLOC-STATS gives the statistics text.
#include "Interpreter/Builtins/MemoryBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Memory.h"
#include "Interpreter/Core/Stream.h"

namespace Expr {
namespace {

Object* CopyBuiltin(Context& context)
{
    return Context::copy(context.GetVar(u"O"));
}

Object* NoCollection(Context&)
{
    return NIL;
}

Object* DumpGcpros(Context& context)
{
    context.OutputStream()->PutString(u"GC not available.\n");
    return NIL;
}

Object* AllocStats(Context&)
{
    return NewString(AllocStatistics());
}

} // namespace

void RegisterMemoryBuiltins(BuiltinTable& table)
{
    table.AddNative(u"GC", u"()", NoCollection);
    table.AddNative(u"FORCE-GC", u"()", NoCollection);
    table.AddNative(u"SUSPEND-GC", u"()", NoCollection);
    table.AddNative(u"RESUME-GC", u"()", NoCollection);
    table.AddNative(u"COPY", u"(o)", CopyBuiltin);
    table.AddNative(u"DUMP-GCPROS", u"()", DumpGcpros);
    table.AddNative(u"ALLOC-STATS", u"()", AllocStats);
}

} // namespace Expr
