// The evaluation built-ins: QUOTE, FUNCTION, LAMBDA, EVAL, APPLY and FUNCALL.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterEvalBuiltins(BuiltinTable& table);

} // namespace Expr
