// The host built-ins of the basket tests: the ARTICLE form, the ARTICLE-
// built-ins and the basket folder's built-ins, entered once per process.
#pragma once

#include "Articles/ArticleForm.h"
#include "Articles/ArticleFunctions.h"
#include "Basket/BasketBuiltins.h"

#include "Interpreter/Core/Builtins.h"

namespace TestSupport {

inline Expr::BuiltinTable& BasketHost()
{
    static Expr::BuiltinTable table = [] {
        RegisterArticleType();
        Expr::BuiltinTable t;
        RegisterArticleBuiltins(t);
        RegisterArticleFunctions(t);
        RegisterBasketBuiltins(t);
        return t;
    }();
    return table;
}

} // namespace TestSupport
