#include "ui/mainwin/WindowBuiltins.h"

#include "ui/ArticlesView.h"
#include "ui/OrderFront.h"
#include "ui/mainwin/MainWin.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"

#include <wx/notebook.h>

namespace {

using Expr::Context;
using Expr::Object;

// The order window of the interpreter's application; null without one.
MainWin* Window(const Context& context)
{
    return dynamic_cast<MainWin*>(OrderWindowOf(context));
}

const Expr::Integer* AsInteger(const Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kIntegerType) ? static_cast<const Expr::Integer*>(o) : nullptr;
}

// Selects the page with its page-change notification; a page the notebook
// does not have, or the one already shown, changes nothing.
void SelectWithNotification(wxNotebook* notebook, int page)
{
    if (notebook != nullptr && page >= 0 && static_cast<std::size_t>(page) < notebook->GetPageCount() &&
        notebook->GetSelection() != page)
        notebook->SetSelection(static_cast<std::size_t>(page));
}

Object* UpdateMainWin(Context& context)
{
    if (MainWin* window = Window(context))
        window->InitForm();
    return Expr::NIL;
}

// A script calls it once it changed the basket's positions: the basket is
// kept on disk and its views regenerated.
Object* UpdateBasketViews(Context& context)
{
    if (MainWin* window = Window(context))
        window->BasketChanged();
    return Expr::NIL;
}

// A script calls it once it changed a count in place: the basket is kept
// on disk and the shown values follow.
Object* UpdateValues(Context& context)
{
    if (MainWin* window = Window(context)) {
        window->KeepBasketOnDisk();
        window->UpdateValues(MainWin::kAllViews);
    }
    return Expr::NIL;
}

Object* LayoutBasket(Context& context)
{
    if (MainWin* window = Window(context))
        window->LayoutBasket();
    return Expr::NIL;
}

Object* ChangeToPage(Context& context)
{
    const Expr::Integer* page = AsInteger(context.GetVar(u"N"));
    if (page == nullptr)
        throw Expr::EvalError(u"CHANGE-TO-PAGE expects an integer (page no) as first argument.");
    const Expr::Integer* subpage = AsInteger(context.GetVar(u"M"));
    if (subpage == nullptr)
        throw Expr::EvalError(u"CHANGE-TO-PAGE expects an integer (subpage no) as second argument.");
    MainWin* window = Window(context);
    if (window == nullptr || page->value < 0)
        return Expr::NIL;
    SelectWithNotification(window->GetNotebook(), page->value);
    if (page->value == 2 && subpage->value >= 0)
        SelectWithNotification(window->GetAddressNotebook(), subpage->value);
    return Expr::NIL;
}

Object* ResettableResetValue(Context& context)
{
    Object* which = context.GetVar(u"V");
    if (which == nullptr || !Expr::Is(which, Expr::kSymbolType))
        throw Expr::EvalError(u"RESETTABLE-RESET-VALUE expects a symbol (which view to use) as first argument.");
    const Expr::Integer* index = AsInteger(context.GetVar(u"I"));
    if (index == nullptr)
        throw Expr::EvalError(u"RESETTABLE-RESET-VALUE expects an integer (Resettable index) as second argument.");
    MainWin* window = Window(context);
    if (window == nullptr || index->value < 0)
        return Expr::NIL;
    ArticlesView* view = nullptr;
    if (which == context.Intern(u"SEARCHRESULTVIEW"))
        view = window->GetSearchResultView();
    else if (which == context.Intern(u"SBASKETVIEW"))
        view = window->GetSmallBasketView();
    else if (which == context.Intern(u"BASKETVIEW"))
        view = window->GetBasketView();
    else if (which == context.Intern(u"ORDERVIEW"))
        view = window->GetOrderView();
    if (view != nullptr)
        view->ResetValue(static_cast<std::size_t>(index->value));
    return Expr::NIL;
}

} // namespace

void RegisterWindowBuiltins(Expr::BuiltinTable& table)
{
    table.AddNative(u"UPDATE-MAINWIN", u"()", UpdateMainWin);
    table.AddNative(u"UPDATE-BASKET-VIEWS", u"()", UpdateBasketViews);
    table.AddNative(u"UPDATE-VALUES", u"()", UpdateValues);
    table.AddNative(u"LAYOUT-BASKET", u"()", LayoutBasket);
    table.AddNative(u"CHANGE-TO-PAGE", u"(n m)", ChangeToPage);
    table.AddNative(u"RESETTABLE-RESET-VALUE", u"(v i)", ResettableResetValue);
    // The kept basket file and the labels' texts keep none of the objects
    // their writing and evaluation make.
    table.MarkKeepingNothing({u"UPDATE-VALUES"});
}
