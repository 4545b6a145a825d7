// How panel files and basket files reach the basket: the command line, a
// second start, the design program and files dropped on the window.
#include "ui/mainwin/CustomerMaterial.h"
#include "ui/mainwin/FileNameExtension.h"
#include "ui/mainwin/MainWin.h"

#include "Articles/Article.h"
#include "Articles/UnreadableFile.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/BasketRowRules.h"
#include "Basket/GuardedBasketRead.h"
#include "Basket/KeptBasket.h"
#include "Basket/PanelLoading.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include "ui/DialogPrompts.h"

#include <optional>
#include <vector>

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

namespace {

// Whether a row of the basket holds a panel of the file.
bool HoldsPanelFile(Expr::Context& context, const wxString& fullPath)
{
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return false;
    Expr::Symbol* pathName = context.Intern(u"FRONTPANEL-PATHNAME");
    for (const ArticlesEntry& entry : basket->Entries()) {
        Expr::Object* stored = entry.article != nullptr ? entry.article->GetParameterValue(pathName) : nullptr;
        if (stored != nullptr && Expr::Is(stored, Expr::kStringType) &&
            wxFileName(Expr::ToWxString(static_cast<Expr::StringObject*>(stored)->text)).GetFullPath() == fullPath)
            return true;
    }
    return false;
}

} // namespace

bool MainWin::AddPLWFile(const wxString& path)
{
    Expr::Context& context = *GetExprContext();
    const wxString fullPath = wxFileName(path).GetFullPath();
    // The same file twice is most often a second click or drop: the
    // customer says whether a second row is meant.
    if (HoldsPanelFile(context, fullPath) &&
        prompts_.messageBox(
            wxString::Format(TranslatedText("Die Frontplatten-Datei \"%s\" ist schon im Warenkorb. Soll "
                                            "sie ein weiteres Mal hinzugefügt werden?"),
                             wxFileName(fullPath).GetFullName()),
            TranslatedText("Frontplatte hinzufügen"), wxYES_NO | wxICON_QUESTION) != wxYES)
        return false;
    // A panel that was refused has said why in a box of its own; a second
    // box would only repeat it.
    bool reported = false;
    Article* panel = wxFileName::FileExists(fullPath) ? LoadFrontpanel(context, fullPath, &reported) : nullptr;
    std::optional<ArticlesList> basket = panel != nullptr ? GetBasketList(context) : std::nullopt;
    if (!basket) {
        if (!reported)
            wxLogError(_("Konnte Frontplatte nicht aus Datei '%s' laden."), fullPath);
        return false;
    }
    AddArticleEntry(*basket, panel, 1);
    UpdatePromotion(true);
    UpdateShippingTypes();
    BasketChanged();
    return true;
}

bool MainWin::LoadBasketFile(const wxString& path)
{
    Expr::Context& context = *GetExprContext();
    // The basket before the load; a failed or refused load puts it back.
    Expr::Object* before = context.FindValue(u"BASKET");
    const std::optional<ArticlesList> kept = GetBasketList(context);
    const bool hadPositions = kept && !kept->Entries().empty();
    const auto restore = [&] {
        context.SetGlobalValue(context.Intern(u"BASKET"), before != nullptr ? before : Expr::NIL);
    };

    const bool exists = wxFileName::FileExists(path);
    // An old project file is imported; one that does not import is tried as
    // a basket file. A damaged file (cut short, noise) is told as any file
    // that does not read; rows that break the rows' rules are named.
    std::vector<BasketFileProblem> problems;
    const bool loaded =
        exists && GuardedBasketRead(context, [&] {
            problems.clear();
            return (FileNameExtension(path).Lower() == "pwp" && ImportProjectFile(context, path, &problems)) ||
                   LoadBasketFromFile(context, path, 2, &problems);
        });
    if (!problems.empty())
        wxLogWarning("%s", BasketFileProblemsMessage(path, problems, loaded));
    if (!loaded) {
        if (problems.empty())
            wxLogError("%s", wxString::Format(_("Konnte Warenkorb nicht aus Datei \"%s\" lesen."), path) + "\n" +
                                 TranslatedText("Der Warenkorb bleibt, wie er war."));
        UpdateBasketViews();
        return false;
    }
    if (hadPositions) {
        const int answer = prompts_.askChoice(
            wxString::Format(TranslatedText("Der Warenkorb enthält schon Positionen. Soll der Warenkorb aus \"%s\" "
                                            "ihn ersetzen, oder sollen seine Positionen hinzugefügt werden?"),
                             path),
            TranslatedText("Warenkorb laden"), TranslatedText("Ersetzen"), TranslatedText("Hinzufügen"),
            TranslatedText("Abbrechen"), false);
        if (answer == wxCANCEL) {
            restore();
            UpdateBasketViews();
            return false;
        }
        if (answer == wxNO) {
            const std::optional<ArticlesList> loaded = GetBasketList(context);
            ArticlesList basket = *kept;
            if (loaded)
                for (const ArticlesEntry& entry : loaded->Entries())
                    AddArticleEntry(basket, entry.article, entry.quantity);
            restore();
        }
    }
    UpdatePromotion(true);
    UpdateShippingTypes();
    BasketChanged();
    return true;
}

void MainWin::ReopenAfterConfirmedOrder(const KeptBasketSending& sending, const ArticlesList& sent)
{
    Expr::Context& context = *GetExprContext();
    // A kept basket written before the sent rows left it still holds them.
    const bool holdsSent = KeptBasketUnchangedSince(context, sending);
    if (HasKeptBasket(context)) {
        if (RestoreKeptBasket(context)) {
            if (holdsSent) {
                std::optional<ArticlesList> basket = GetBasketList(context);
                if (basket) {
                    basket->Subtract(sent.Positions());
                    context.SetGlobalValue(context.Intern(u"BASKET"), basket->List());
                }
            }
            UpdatePromotion(true);
            UpdateShippingTypes();
        } else {
            ReportUnreadableFile(KeptBasketPath(context));
        }
    }
    BasketChanged();
    // The note stays until the customer has answered: a start that ends
    // before asks again.
    const wxString reference = sending.reference.empty() ? wxString("--") : sending.reference;
    for (;;) {
        const int answer = prompts_.messageBox(
            wxString::Format(TranslatedText("Der Auftrag des letzten Programmlaufs wurde vom Server bestätigt "
                                            "(Referenznummer %s). Seine Positionen sind nicht mehr im Warenkorb. "
                                            "Möchten Sie sie als Warenkorb speichern?"),
                             reference),
            TranslatedText("Auftrag übermittelt"), wxYES_NO | wxICON_INFORMATION);
        if (answer != wxYES || SaveBasketRows(sent))
            break;
    }
    ForgetConfirmedOrder(context);
}

void MainWin::ReopenKeptBasket()
{
    Expr::Context& context = *GetExprContext();
    const KeptBasketSending sending = ReadKeptBasketSending(context);
    // Every change from now on is kept, the reopened basket included.
    keepingBasket_ = true;
    if (sending.state == KeptBasketSending::kSent && !sending.keptDigest.empty()) {
        if (const std::optional<ArticlesList> sent = ReadConfirmedRows(context)) {
            ReopenAfterConfirmedOrder(sending, *sent);
            return;
        }
    }
    if (!HasKeptBasket(context)) {
        ForgetConfirmedOrder(context);
        return;
    }
    if (!RestoreKeptBasket(context)) {
        // Set aside, so that the next start does not meet it again; its note
        // goes with it.
        ReportUnreadableFile(KeptBasketPath(context));
        ForgetConfirmedOrder(context);
        return;
    }
    UpdatePromotion(true);
    UpdateShippingTypes();
    BasketChanged();
    // A sending of unknown outcome stays noted until the customer has
    // decided: a send of its rows asks first. A confirmed one is told once:
    // the note goes, the basket stays.
    if (sending.state == KeptBasketSending::kMaybeSent) {
        wxLogWarning("%s", TranslatedText("Der Warenkorb des letzten Programmlaufs wurde möglicherweise schon als "
                                          "Auftrag abgeschickt: ob der Auftrag angekommen ist, ist nicht bekannt. "
                                          "Bitte setzen Sie sich mit uns in Verbindung, um seinen Status zu prüfen, "
                                          "bevor Sie ihn noch einmal abschicken."));
        return;
    }
    if (sending.state == KeptBasketSending::kSent)
        wxLogWarning(TranslatedText("Der Warenkorb des letzten Programmlaufs wurde bereits als Auftrag abgeschickt "
                                    "und vom Server bestätigt (Referenznummer %s). Schicken Sie ihn nur ab, wenn Sie "
                                    "dasselbe noch einmal bestellen möchten."),
                     sending.reference.empty() ? wxString("--") : sending.reference);
    ForgetConfirmedOrder(context);
}

void MainWin::OnDropFiles(wxDropFilesEvent& event)
{
    // A dropped basket goes into the basket as one named on the command line
    // does; every other file is taken for a panel file.
    const wxString* files = event.GetFiles();
    for (int i = 0; i < event.GetNumberOfFiles(); ++i) {
        if (FileNameExtension(files[i]).Lower() == "pwb")
            LoadBasketFile(files[i]);
        else
            AddPLWFile(files[i]);
    }
}
