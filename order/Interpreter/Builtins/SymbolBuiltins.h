// The symbol built-ins: SYMBOL-VALUE, SYMBOL-FUNCTION and SYMBOLP.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterSymbolBuiltins(BuiltinTable& table);

} // namespace Expr
