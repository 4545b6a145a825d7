// How panel files and basket files reach the basket: the command line, a
// second start, the design program and files dropped on the window.
#include "ui/mainwin/FileNameExtension.h"
#include "ui/mainwin/MainWin.h"

#include "Articles/Article.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/PanelLoading.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"

#include <optional>

#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

bool MainWin::ProcessCmdLineFile(const wxString& argument)
{
    const wxString extension = FileNameExtension(argument).Lower();
    const wxString path = wxFileName(argument).GetFullPath();
    if (extension == "pwb")
        return LoadBasketFile(path);
    if (extension == "plw")
        return AddPLWFile(path);
    return false;
}

bool MainWin::AddPLWFile(const wxString& path)
{
    Expr::Context& context = *GetExprContext();
    const wxString fullPath = wxFileName(path).GetFullPath();
    Article* panel = wxFileName::FileExists(fullPath) ? LoadFrontpanel(context, fullPath) : nullptr;
    std::optional<ArticlesList> basket = panel != nullptr ? GetBasketList(context) : std::nullopt;
    if (!basket) {
        wxLogError(_("Konnte Frontplatte nicht aus Datei '%s' laden."), fullPath);
        return false;
    }
    AddArticleEntry(*basket, panel, 1);
    UpdatePromotion(true);
    UpdateShippingTypes();
    UpdateBasketViews();
    return true;
}

bool MainWin::LoadBasketFile(const wxString& path)
{
    Expr::Context& context = *GetExprContext();
    const bool exists = wxFileName::FileExists(path);
    // An old project file is imported; one that does not import is tried as
    // a basket file.
    const bool imported = exists && FileNameExtension(path).Lower() == "pwp" && ImportProjectFile(context, path);
    if (!imported && (!exists || !LoadBasketFromFile(context, path, 2))) {
        ResetBasket(context);
        wxLogError(_("Konnte Warenkorb nicht aus Datei \"%s\" lesen."), path);
        // The views must not go on showing the basket that was dropped.
        UpdateBasketViews();
        return false;
    }
    UpdatePromotion(true);
    UpdateShippingTypes();
    UpdateBasketViews();
    return true;
}

void MainWin::OnDropFiles(wxDropFilesEvent& event)
{
    const wxString* files = event.GetFiles();
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        AddPLWFile(files[i]);
}
