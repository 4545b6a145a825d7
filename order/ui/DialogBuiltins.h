// The built-ins that open windows: SELECT-FILES shows the toolkit's file
// dialog, MESSAGE-BOX its message box. They are host built-ins: the program
// enters them into the table it hands the interpreter's context it
// constructs.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters SELECT-FILES and MESSAGE-BOX into the table.
void RegisterDialogBuiltins(BuiltinTable& table);

} // namespace Expr
