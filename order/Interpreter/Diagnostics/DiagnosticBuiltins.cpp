// DUMPSYMS, PRINT-VBINDS, PRINT-FBINDS, PRINT-FTRACE and REPL.
#include "Interpreter/Diagnostics/DiagnosticBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Diagnostics/Console.h"
#include "Interpreter/Diagnostics/Diagnostics.h"

namespace Expr {
namespace {

Object* DumpSymbolsBuiltin(Context& context)
{
    DumpSymbols(context);
    return NIL;
}

// PRINT-VBINDS has no parameters, so its own call adds no entry to the stack it prints.
Object* PrintVariableBindingsBuiltin(Context& context)
{
    PrintVariableBindings(context, *context.OutputStream());
    return NIL;
}

Object* PrintFunctionBindingsBuiltin(Context& context)
{
    PrintFunctionBindings(context, *context.OutputStream());
    return NIL;
}

// ApplyFunction enters a call in the trace before the native code runs, so the call of
// PRINT-FTRACE itself heads the list.
Object* PrintCallTraceBuiltin(Context& context)
{
    PrintCallTrace(context, *context.OutputStream());
    return NIL;
}

// NIL comes back when Repl returns; until then the form that called REPL stays unfinished.
Object* ReplBuiltin(Context& context)
{
    Repl(context);
    return NIL;
}

} // namespace

void RegisterDiagnosticBuiltins(BuiltinTable& table)
{
    // With the empty lambda list, a call such as (DUMPSYMS 1) fails in ApplyFunction as an
    // argument list mismatch before the native function runs.
    table.AddNative(u"DUMPSYMS", u"()", DumpSymbolsBuiltin);
    table.AddNative(u"PRINT-VBINDS", u"()", PrintVariableBindingsBuiltin);
    table.AddNative(u"PRINT-FBINDS", u"()", PrintFunctionBindingsBuiltin);
    table.AddNative(u"PRINT-FTRACE", u"()", PrintCallTraceBuiltin);
    table.AddNative(u"REPL", u"()", ReplBuiltin);
}

} // namespace Expr
