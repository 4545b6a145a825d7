// The loading built-ins: LOAD, AUTOLOAD-FUN and AUTOLOAD-VAR.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterLoadBuiltins(BuiltinTable& table);

} // namespace Expr
