// The host built-ins of the article tests: the ARTICLE form and the two
// kinds of article database with their built-ins, entered once per process.
#pragma once

#include "Articles/ArticleDbBuiltins.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleDbSqlite.h"
#include "Articles/ArticleForm.h"

#include "Interpreter/Core/Builtins.h"

namespace TestSupport {

// Adds the article and article database built-ins to the table.
inline void AddDatabaseBuiltins(Expr::BuiltinTable& table)
{
    RegisterArticleBuiltins(table);
    RegisterArticleDbSqliteBuiltins(table);
    RegisterArticleDbBuiltins(table);
}

inline Expr::BuiltinTable& DatabaseHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        AddDatabaseBuiltins(t);
        return t;
    }();
    return table;
}

} // namespace TestSupport
