// A guard against exhausting the thread's stack in the recursive parts of
// the interpreter (evaluation, reading and printing of nested lists).
#pragma once

namespace Expr {

// Throws EvalError "Stack overflow: nesting or recursion is too deep." when
// less than a safe reserve of the current thread's stack is left.
void CheckStackDepth();

} // namespace Expr
