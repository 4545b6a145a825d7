#include "Basket/KeptBasket.h"

#include "Articles/Paths.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"

#include "Interpreter/Core/Context.h"

#include <optional>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

wxString KeptBasketPath(Expr::Context& context)
{
    return UserFilePath(context, "baskets") + wxFileName::GetPathSeparator() + "open-basket.pwb";
}

bool KeepBasket(Expr::Context& context)
{
    const wxString path = KeptBasketPath(context);
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (basket && !basket->Entries().empty())
        return SaveBasketToFile(context, path);
    const wxLogNull quiet;
    return !wxFileName::FileExists(path) || wxRemoveFile(path);
}

bool HasKeptBasket(Expr::Context& context)
{
    return wxFileName::FileExists(KeptBasketPath(context));
}

bool RestoreKeptBasket(Expr::Context& context)
{
    if (!HasKeptBasket(context))
        return false;
    Expr::Object* before = context.FindValue(u"BASKET");
    if (LoadBasketFromFile(context, KeptBasketPath(context), 2))
        return true;
    context.SetGlobalValue(context.Intern(u"BASKET"), before != nullptr ? before : Expr::NIL);
    return false;
}
