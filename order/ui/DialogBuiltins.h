// The built-ins that open windows: SELECT-FILES shows the toolkit's file
// dialog, MESSAGE-BOX its message box. They are host built-ins: the program
// enters them into Expr::HostBuiltins() (or a table of its own) before it
// constructs the interpreter's context.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters SELECT-FILES and MESSAGE-BOX into the table.
void RegisterDialogBuiltins(BuiltinTable& table);

} // namespace Expr
