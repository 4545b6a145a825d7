// The special forms: IF, COND, LET, LET*, FLET, PROG1, PROG2, PROGN, DEFUN,
// DEFVAR, DEFCONST, CASE, WHILE, BREAK, BOUNDP and FBOUNDP.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterSpecialForms(BuiltinTable& table);

} // namespace Expr
