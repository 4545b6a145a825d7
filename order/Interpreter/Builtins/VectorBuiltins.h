// The vector built-ins: MAKE-VECTOR, VECTOR, VECTOR-REF, VECTOR-SET,
// VECTOR-LENGTH, VECTOR-EXPAND, VECTORP, SORT-VECTOR, VECTOR-TO-LIST and
// VECTOR-MAP.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterVectorBuiltins(BuiltinTable& table);

} // namespace Expr
