// The buffer built-ins: MAKE-BUFFER, BUFFER-READ, BUFFER-WRITE and BUFFER-CLEAR.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterBufferBuiltins(BuiltinTable& table);

} // namespace Expr
