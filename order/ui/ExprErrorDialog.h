// How the ordering program's windows report an interpreter error.
#pragma once

namespace Expr {
class Exn;
}

// Writes the error's report to standard error, then shows it in the modal
// error dialog. Returns when the user closes the dialog; "&Break" raises
// SIGINT instead, which ends the program.
void ShowExprErrorDialog(const Expr::Exn& error);
