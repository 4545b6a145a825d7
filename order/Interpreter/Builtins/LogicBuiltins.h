// The logic and comparison built-ins: EQ, EQV, EQV*, AND, OR, NOT, <, >, <=,
// >=, = and /=.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterLogicBuiltins(BuiltinTable& table);

} // namespace Expr
