#include "Basket/BasketBuiltins.h"

#include "Basket/ArticlesBuiltins.h"
#include "Basket/Basket.h"
#include "Basket/PanelBuiltins.h"

void RegisterBasketBuiltins(Expr::BuiltinTable& table)
{
    RegisterArticlesListBuiltins(table);
    RegisterPanelBuiltins(table);
    RegisterBasketFileBuiltins(table);
}
