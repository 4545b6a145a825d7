/*
 * Registers the basket folder's built-ins by passing one table through the register function of
 * each part in turn, so a script sees them all after a single call.
 */
#include "Basket/BasketBuiltins.h"

#include "Basket/ArticlesBuiltins.h"
#include "Basket/Basket.h"
#include "Basket/PanelBuiltins.h"
#include "Basket/ProfileAccessors.h"
#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

void RegisterBasketBuiltins(Expr::BuiltinTable& table)
{
    RegisterArticlesListBuiltins(table);
    RegisterPanelBuiltins(table);
    RegisterBasketFileBuiltins(table);
    RegisterUserProfileBuiltins(table);
    RegisterProfileAccessors(table);
    RegisterProfilesFileBuiltins(table);
}
