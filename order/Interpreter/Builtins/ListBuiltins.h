// The list built-ins: CAR, CDR, COPY-LIST, COPY-TREE, MEMBER, MEMBER-KEY, CONS,
// LIST, REMOVE-NTH, APPEND, NREVERSE, REDUCE, FILTER, MAPCAR, LENGTH, NTH,
// SETCAR and SETCDR.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterListBuiltins(BuiltinTable& table);

} // namespace Expr
