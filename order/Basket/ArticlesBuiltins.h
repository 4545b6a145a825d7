// The built-ins of articles lists: ARTICLES-LOOKUP, ARTICLES-ADD,
// ARTICLES-REMOVE, ARTICLES-CLEAR and ARTICLES-TIDYUP.
#pragma once

namespace Expr {
class BuiltinTable;
}

void RegisterArticlesListBuiltins(Expr::BuiltinTable& table);
