// The FORMAT built-in.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterFormatBuiltins(BuiltinTable& table);

} // namespace Expr
