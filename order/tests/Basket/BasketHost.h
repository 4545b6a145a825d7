// The host built-ins of the basket tests: the ARTICLE form and the
// articles-list, panel and loading built-ins, entered once per process.
#pragma once

#include "Articles/ArticleForm.h"
#include "Basket/BasketBuiltins.h"

#include "Interpreter/Core/Builtins.h"

namespace TestSupport {

inline Expr::BuiltinTable& BasketHost()
{
    static Expr::BuiltinTable table = [] {
        RegisterArticleType();
        Expr::BuiltinTable t;
        RegisterArticleBuiltins(t);
        RegisterBasketBuiltins(t);
        return t;
    }();
    return table;
}

} // namespace TestSupport
