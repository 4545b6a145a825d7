// The expert tools of the tool row (console, archive decrypter, article
// database conversion), the logo's link to the web shop and the actions
// that the article views hand to the window.
#include "ui/mainwin/BrowserLaunch.h"
#include "ui/mainwin/MainWin.h"

#include "ui/ArchiveToolDialogs.h"
#include "ui/ArticleActionEvent.h"
#include "ui/OrderApp.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"

#include "IO/Orders/ShopAddress.h"
#include "Other/GlobalSettings.h"

#include <wx/utils.h>

void MainWin::OnLispConsole(wxCommandEvent&)
{
    wxGetApp().ShowConsole();
}

void MainWin::OnPLX2Decrypter(wxCommandEvent&)
{
    DecryptArchive();
}

void MainWin::OnConvertArticleDb(wxCommandEvent&)
{
    if (Expr::Context* context = wxGetApp().GetContext())
        ConvertArticleDatabase(*context);
}

void MainWin::OnArticleAction(ArticleActionEvent& event)
{
    Expr::Context* context = wxGetApp().GetContext();
    if (context == nullptr || event.GetAction() == nullptr)
        return;
    Expr::Object* value = event.GetValue() != nullptr ? event.GetValue() : Expr::NIL;
    // An action that changes the basket keeps it through the window
    // function it calls (UPDATE-BASKET-VIEWS, UPDATE-VALUES).
    context->EvalWithBindings(event.GetAction(), {{context->Intern(u"VALUE"), value}});
}

void MainWin::OnLogoClick(wxMouseEvent& event)
{
    // The ordering program holds no web-shop login: the token is empty.
    LaunchBrowser(ShopAddress(GlobalSettings.ShopURL, wxString()));
    event.Skip();
}
