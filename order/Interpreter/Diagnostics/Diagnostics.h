// Dumps of an interpreter's state for people: the binding stacks, the call
// trace and the symbol table, each written as text to an interpreter stream.
// The stream must be open for output ("Not an output stream." otherwise).
#pragma once

namespace Expr {

class Context;
class Stream;

// The variable-binding stack, newest first: "-- ", the symbol, ": " and the
// value, each in its readable form; "Variable bindings stack is empty.\n"
// when there is no binding.
void PrintVariableBindings(Context& context, Stream& stream);
// The function-binding stack in the same way ("Value is null" for an entry
// without a function).
void PrintFunctionBindings(Context& context, Stream& stream);
// The calls in progress, newest first: "-- ", the function's name and its
// argument list.
void PrintCallTrace(Context& context, Stream& stream);
// Every symbol of the table with its global value and function cells as they
// are (no binding consulted, nothing autoloaded) and whether it is a
// constant, then the number of symbols; on the context's output stream.
void DumpSymbols(Context& context);

} // namespace Expr
