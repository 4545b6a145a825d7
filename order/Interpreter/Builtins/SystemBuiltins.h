// The system built-ins: TYPE-OF, IDENTITY, ATOMP, DESCRIBE, SET, ERROR, GETWD,
// CHDIR, TIME, CLOCK, EXIT, BASENAME, DIRNAME, FILE-LENGTH and GETTEXT.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterSystemBuiltins(BuiltinTable& table);

} // namespace Expr
