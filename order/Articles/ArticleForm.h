// The ARTICLE special operator and the ARTICLE type's operations (printing,
// COPY and EQV). Both are entered before the interpreter context is made.
#pragma once

namespace Expr {
class BuiltinTable;
}

// Enters the print, copy and equality operations of the ARTICLE type.
void RegisterArticleType();

// Enters the ARTICLE special operator into the table:
//   (ARTICLE "id" keyword value ...) reads a new article from the unevaluated
//   arguments; (ARTICLE form) evaluates the form and gives a copy of the
//   article it yields; anything else throws "Invalid ARTICLE form: %S.".
void RegisterArticleBuiltins(Expr::BuiltinTable& table);
