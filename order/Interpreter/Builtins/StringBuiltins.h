// The string built-ins: STRING-APPEND, STRING-APPEND!, STRING-SUBMATCH,
// STRING-SUBMATCH-NO-CASE, STRING, STRING<, STRING<-CASE, STRING=,
// STRING=-CASE, STRING-SUBST, STRINGP, STRING-STARTS-WITH, STRING-ENDS-WITH,
// STRING-UPCASE, STRING-DOWNCASE and HTMLIFY-STRING.
#pragma once

namespace Expr {

class BuiltinTable;

// Enters the built-ins named above into the table.
void RegisterStringBuiltins(BuiltinTable& table);

} // namespace Expr
