// The console read-eval-print loop on the process's standard input and
// output, started by the REPL built-in.
#pragma once

namespace Expr {

class Context;

// Reads datum after datum from standard input (descriptor 0), evaluates each
// and writes its readable form to standard output (descriptor 1), until the
// symbol :Q or the end of input. Meanwhile the context's input stream reads
// the console and its output and error streams write to it. An interpreter
// error ends only the current datum: its message and a line feed are written
// and the loop goes on. When the loop ends, also by an error of another kind,
// the context gets its three streams back; descriptors 0 and 1 stay open.
// Loops nest: an inner loop gives the outer one its console streams back.
void Repl(Context& context);

} // namespace Expr
