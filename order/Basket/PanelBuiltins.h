// The built-ins of panel files: EVAL-PLW (f gm), LOAD-FRONTPANEL (f) and
// OPEN-PLW (p).
#pragma once

namespace Expr {
class BuiltinTable;
}

void RegisterPanelBuiltins(Expr::BuiltinTable& table);
