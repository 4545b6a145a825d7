// The built-ins through which scripts deal with people: the dialogs
// (SELECT-FILES, MESSAGE-BOX) with HTMLIFY-STRING, and the diagnostic dumps
// with the console loop (DUMPSYMS, PRINT-VBINDS, PRINT-FBINDS, PRINT-FTRACE,
// REPL).
#pragma once

namespace Expr {

class BuiltinTable;

// Enters both groups below into the table.
void RegisterInteractionBuiltins(BuiltinTable& table);
void RegisterDialogBuiltins(BuiltinTable& table);
void RegisterDiagnosticBuiltins(BuiltinTable& table);

} // namespace Expr
