// The built-ins of panel files: EVAL-PLW (f gm) and LOAD-FRONTPANEL (f).
// OPEN-PLW, which needs the program's folder, is the application's
// (ui/ApplicationBuiltins.h).
#pragma once

namespace Expr {
class BuiltinTable;
}

void RegisterPanelBuiltins(Expr::BuiltinTable& table);
