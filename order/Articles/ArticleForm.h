// The ARTICLE special operator, entered before the interpreter context is
// made.
#pragma once

namespace Expr {
class BuiltinTable;
}

// Enters the ARTICLE special operator into the table:
//   (ARTICLE "id" keyword value ...) reads a new article from the unevaluated
//   arguments; (ARTICLE form) evaluates the form and gives a copy of the
//   article it yields; anything else throws "Invalid ARTICLE form: %S.".
void RegisterArticleBuiltins(Expr::BuiltinTable& table);
