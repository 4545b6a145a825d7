// The interpreter's own built-ins, every family of them. The context enters
// them when it is constructed (through the declaration in Core/Builtins.h),
// before the host built-ins.
#pragma once

#include "Interpreter/Core/Builtins.h"

namespace Expr {

// Enters the interpreter's own built-ins into the table.
void RegisterInterpreterBuiltins(BuiltinTable& table);

} // namespace Expr
