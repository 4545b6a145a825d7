// The host built-ins of the basket tests: the ARTICLE form, the ARTICLE-
// built-ins, the article databases, the path lookups and the basket
// folder's built-ins with the profiles, entered once per process.
#pragma once

#include "Articles/ArticleFunctions.h"
#include "Articles/Paths.h"
#include "Basket/BasketBuiltins.h"
#include "Basket/UserProfile.h"

#include "Support/DatabaseHost.h"

namespace TestSupport {

inline Expr::BuiltinTable& BasketHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        AddDatabaseBuiltins(t);
        RegisterArticleFunctions(t);
        RegisterPathBuiltins(t);
        RegisterBasketBuiltins(t);
        return t;
    }();
    return table;
}

} // namespace TestSupport
