// Every built-in of the basket folder: the articles lists, EVAL-PLW,
// LOAD-FRONTPANEL, OPEN-PLW and LOAD-BASKET, the user profiles with their
// accessors and the profiles file's ADD-PROFILE.
#pragma once

namespace Expr {
class BuiltinTable;
}

void RegisterBasketBuiltins(Expr::BuiltinTable& table);
