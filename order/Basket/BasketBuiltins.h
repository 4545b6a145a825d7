// Every built-in of the basket folder: the articles lists, EVAL-PLW,
// LOAD-FRONTPANEL and OPEN-PLW.
#pragma once

namespace Expr {
class BuiltinTable;
}

void RegisterBasketBuiltins(Expr::BuiltinTable& table);
