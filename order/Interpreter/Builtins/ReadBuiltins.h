// The reading built-ins: READ and READS.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterReadBuiltins(BuiltinTable& table);

} // namespace Expr
