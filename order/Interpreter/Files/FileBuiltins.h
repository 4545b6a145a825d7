// The file built-ins: FOPEN, FCLOSE, FTELL, FSEEK and FFLUSH.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterFileBuiltins(BuiltinTable& table);

} // namespace Expr
