// The printing built-ins: WRITE and PRINT.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterPrintBuiltins(BuiltinTable& table);

} // namespace Expr
