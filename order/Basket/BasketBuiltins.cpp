#include "Basket/BasketBuiltins.h"

#include "Basket/ArticlesBuiltins.h"

void RegisterBasketBuiltins(Expr::BuiltinTable& table)
{
    RegisterArticlesListBuiltins(table);
}
