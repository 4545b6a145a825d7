// The host built-ins of the ordering program: everything its folders offer
// the scripts, entered once into a table before the interpreter is made.
#pragma once

namespace Expr {
class BuiltinTable;
}

// Enters the types' operations and the built-ins of the articles and their
// databases, the paths, the basket, the profiles, shipping, the order archive,
// the windows and UPLOAD-FILE into the table.
void RegisterOrderBuiltins(Expr::BuiltinTable& table);
