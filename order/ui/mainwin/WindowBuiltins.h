// The interpreter functions that act on the main window: UPDATE-MAINWIN,
// UPDATE-BASKET-VIEWS, UPDATE-VALUES, LAYOUT-BASKET, CHANGE-TO-PAGE and
// RESETTABLE-RESET-VALUE. Before the window exists they change nothing and
// return NIL; CHANGE-TO-PAGE and RESETTABLE-RESET-VALUE check their
// arguments first all the same.
#pragma once

namespace Expr {
class BuiltinTable;
}

// Enters the six functions into the table.
void RegisterWindowBuiltins(Expr::BuiltinTable& table);
