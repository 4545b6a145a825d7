// The host built-ins of the basket tests: the ARTICLE form, the article
// databases, the path lookups and the articles-list, panel, loading and
// profile built-ins, entered once per process.
#pragma once

#include "Articles/ArticleDbBuiltins.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleDbSqlite.h"
#include "Articles/ArticleForm.h"
#include "Articles/Paths.h"
#include "Basket/BasketBuiltins.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Builtins.h"

namespace TestSupport {

inline Expr::BuiltinTable& BasketHost()
{
    static Expr::BuiltinTable table = [] {
        RegisterArticleType();
        RegisterArticleDbMapType();
        RegisterArticleDbSqliteType();
        RegisterUserProfileType();
        Expr::BuiltinTable t;
        RegisterArticleBuiltins(t);
        RegisterArticleDbSqliteBuiltins(t);
        RegisterArticleDbBuiltins(t);
        RegisterPathBuiltins(t);
        RegisterBasketBuiltins(t);
        return t;
    }();
    return table;
}

} // namespace TestSupport
