// The number built-ins: +, -, *, /, MOD, INTEGER, FLOAT, FIXPOINT, NUMBERP,
// CURRENCY-ROUND, ROUND, SRANDOM and RANDOM.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterNumberBuiltins(BuiltinTable& table);

} // namespace Expr
