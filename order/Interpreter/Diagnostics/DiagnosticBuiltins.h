// The diagnostic built-ins: DUMPSYMS, PRINT-VBINDS, PRINT-FBINDS, PRINT-FTRACE
// and REPL.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterDiagnosticBuiltins(BuiltinTable& table);

} // namespace Expr
