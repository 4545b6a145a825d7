/*
 * Keeps the two choices exclusive: switching one on clears the other, and subscribers are told
 * only after all flags are set.
 */
#include "dlgOther/Orders/Change2ShopModel.h"

void Change2ShopModel::SetUseWebshop(bool use)
{
    useWebshop_ = use;
    if (use) {
        askAgain_ = false;
        askAgainEnabled_ = false;
    } else {
        askAgainEnabled_ = true;
    }
    notifier.Notify("update");
}

void Change2ShopModel::SetAskAgain(bool ask)
{
    if (ask)
        useWebshop_ = false;
    askAgain_ = ask;
    notifier.Notify("update");
}
