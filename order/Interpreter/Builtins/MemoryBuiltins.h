// The memory built-ins: GC, FORCE-GC, SUSPEND-GC, RESUME-GC, COPY, DUMP-GCPROS
// and ALLOC-STATS.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterMemoryBuiltins(BuiltinTable& table);

} // namespace Expr
