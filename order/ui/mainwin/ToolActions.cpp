// The expert tools of the tool row (console, archive decrypter, article
// database conversion), the logo's link to the web shop and the actions
// that the article views hand to the window.
#include "ui/mainwin/MainWin.h"

#include "ui/ArchiveToolDialogs.h"
#include "ui/ArticleActionEvent.h"
#include "ui/OrderApp.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"

#include "Other/GlobalSettings.h"

#include <wx/utils.h>

wxString ShopAddress(const wxString& shopUrl)
{
    // The ordering program holds no web-shop login, so the token is empty.
    // The address is never read as a format: only the first "%s" is
    // replaced, every other character stays as it is.
    wxString address = shopUrl;
    const int at = address.Find("%s");
    if (at != wxNOT_FOUND)
        address.erase(static_cast<std::size_t>(at), 2);
    return "https://" + address;
}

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
    context->EvalWithBindings(event.GetAction(), {{context->Intern(u"VALUE"), value}});
}

void MainWin::OnLogoClick(wxMouseEvent& event)
{
    wxLaunchDefaultBrowser(ShopAddress(GlobalSettings.ShopURL));
    event.Skip();
}
