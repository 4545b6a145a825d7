// How panel files and basket files reach the basket: the command line, a
// second start, the design program and files dropped on the window.
#include "ui/mainwin/FileIntake.h"
#include "ui/mainwin/CustomerMaterial.h"
#include "ui/mainwin/FileNameExtension.h"
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/PanelIntake.h"

#include "Articles/Article.h"
#include "Articles/UnreadableFile.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/BasketRowRules.h"
#include "Basket/GuardedBasketRead.h"
#include "Basket/KeptBasket.h"
#include "Basket/PanelLoading.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include "ui/DialogPrompts.h"

#include <chrono>
#include <optional>
#include <set>
#include <vector>

#include <wx/dnd.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

// A batch of messages ends once none has come for this long.
constexpr int kQuietMilliseconds = 150;
// How long a batch goes before it shows its progress, and how often the
// window draws before that.
constexpr auto kProgressAfter = std::chrono::seconds(1);
constexpr auto kDrawEvery = std::chrono::milliseconds(50);

// The full paths of the panel files that the basket's rows hold.
std::set<wxString> PanelFilesInBasket(Expr::Context& context)
{
    std::set<wxString> paths;
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return paths;
    Expr::Symbol* pathName = context.Intern(u"FRONTPANEL-PATHNAME");
    for (const ArticlesEntry& entry : basket->Entries()) {
        Expr::Object* stored = entry.article != nullptr ? entry.article->GetParameterValue(pathName) : nullptr;
        if (stored != nullptr && Expr::Is(stored, Expr::kStringType))
            paths.insert(wxFileName(Expr::ToWxString(static_cast<Expr::StringObject*>(stored)->text)).GetFullPath());
    }
    return paths;
}

// Lets the window draw what waits to be drawn, and nothing else: no input,
// no timer and no message is handled meanwhile.
void DrawWaitingWindows()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop != nullptr) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        return;
    }
    // Before the main loop runs (the program's own arguments).
    wxGUIEventLoop temporary;
    const wxEventLoopActivator active(&temporary);
    temporary.YieldFor(wxEVT_CATEGORY_UI);
}

} // namespace

FileIntake::FileIntake(MainWin& window) : window_(window)
{
    window_.Bind(wxEVT_DROP_FILES, &FileIntake::OnDropFiles, this);
}

FileIntake::~FileIntake() = default;

bool FileIntake::ProcessCmdLineFile(const wxString& argument)
{
    const wxString extension = FileNameExtension(argument).Lower();
    const wxString path = wxFileName(argument).GetFullPath();
    if (extension == "plw") {
        const bool added = AddPanelToBasket(path);
        if (batch_ && batch_->expected == 0)
            batch_->quiet.StartOnce(kQuietMilliseconds);
        return added;
    }
    FinishIntake();
    if (extension == "pwb")
        return LoadBasketFile(path);
    return false;
}

void FileIntake::BeginPanelIntake(std::size_t expected)
{
    if (batch_)
        return;
    batch_ = std::make_unique<PanelIntake>();
    batch_->expected = expected;
    batch_->inBasket = PanelFilesInBasket(window_.Interpreter());
    // Ended from the event loop, and only the batch whose messages stopped.
    batch_->quiet.Bind(wxEVT_TIMER, [this, batch = batch_.get()](wxTimerEvent&) {
        window_.CallAfter([this, batch] {
            if (batch_.get() == batch)
                FinishIntake();
        });
    });
}

bool FileIntake::AddPanelToBasket(const wxString& path)
{
    BeginPanelIntake(0);
    ++batch_->handled;
    if (batch_->cancelled)
        return false;
    Expr::Context& context = window_.Interpreter();
    const wxString fullPath = wxFileName(path).GetFullPath();
    // The same file twice is most often a second click or drop: the
    // customer says whether a second row is meant.
    if (batch_->inBasket.count(fullPath) != 0 &&
        window_.GetPrompts().messageBox(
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
    AddArticleEntry(context, *basket, panel, 1);
    // A box shown meanwhile (a question, a refused panel) runs the event
    // loop, where a batch of messages may have ended: the row goes into the
    // batch open now.
    BeginPanelIntake(0);
    PanelIntake& intake = *batch_;
    intake.inBasket.insert(fullPath);
    ++intake.added;

    // The window draws while the panels come in; a long batch says how far
    // it is, and its cancel leaves the rest out.
    const auto now = std::chrono::steady_clock::now();
    const bool more = intake.expected == 0 || intake.handled < intake.expected;
    if (intake.progress == nullptr && more && now - intake.start >= kProgressAfter)
        intake.progress =
            std::make_unique<wxProgressDialog>(TranslatedText("Frontplatten hinzufügen"), wxString(),
                                               intake.expected > 0 ? static_cast<int>(intake.expected) : 100, &window_,
                                               wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME);
    if (intake.progress != nullptr && more) {
        const bool goOn =
            intake.expected > 0
                ? intake.progress->Update(
                      static_cast<int>(intake.handled),
                      wxString::Format(TranslatedText("Frontplatten werden in den Warenkorb gelegt: %zu von %zu"),
                                       intake.handled, intake.expected))
                : intake.progress->Pulse(wxString::Format(
                      TranslatedText("Frontplatten werden in den Warenkorb gelegt: %zu"), intake.handled));
        intake.cancelled = !goOn;
    } else if (now - intake.drawn >= kDrawEvery) {
        DrawWaitingWindows();
        intake.drawn = std::chrono::steady_clock::now();
    }
    return true;
}

void FileIntake::FinishIntake()
{
    if (!batch_)
        return;
    const std::unique_ptr<PanelIntake> intake = std::move(batch_);
    intake->quiet.Stop();
    intake->progress.reset();
    if (intake->added == 0)
        return;
    window_.Basket().UpdatePromotion(true);
    window_.UpdateShippingTypes();
    window_.BasketChanged();
}

bool FileIntake::AddPLWFile(const wxString& path)
{
    FinishIntake();
    BeginPanelIntake(1);
    const bool added = AddPanelToBasket(path);
    FinishIntake();
    return added;
}

std::size_t FileIntake::AddPLWFiles(const wxArrayString& paths)
{
    FinishIntake();
    if (paths.empty())
        return 0;
    BeginPanelIntake(paths.size());
    std::size_t added = 0;
    for (const wxString& path : paths)
        added += AddPanelToBasket(path) ? 1 : 0;
    FinishIntake();
    return added;
}

bool FileIntake::LoadBasketFile(const wxString& path)
{
    Expr::Context& context = window_.Interpreter();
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
        window_.UpdateBasketViews();
        return false;
    }
    if (hadPositions) {
        const int answer = window_.GetPrompts().askChoice(
            wxString::Format(TranslatedText("Der Warenkorb enthält schon Positionen. Soll der Warenkorb aus \"%s\" "
                                            "ihn ersetzen, oder sollen seine Positionen hinzugefügt werden?"),
                             path),
            TranslatedText("Warenkorb laden"), TranslatedText("Ersetzen"), TranslatedText("Hinzufügen"),
            TranslatedText("Abbrechen"), false);
        if (answer == wxCANCEL) {
            restore();
            window_.UpdateBasketViews();
            return false;
        }
        if (answer == wxNO) {
            const std::optional<ArticlesList> loaded = GetBasketList(context);
            ArticlesList basket = *kept;
            if (loaded)
                for (const ArticlesEntry& entry : loaded->Entries())
                    AddArticleEntry(context, basket, entry.article, entry.quantity);
            restore();
        }
    }
    window_.Basket().UpdatePromotion(true);
    window_.UpdateShippingTypes();
    window_.BasketChanged();
    return true;
}

void FileIntake::ReopenAfterConfirmedOrder(const KeptBasketSending& sending, const ArticlesList& sent)
{
    Expr::Context& context = window_.Interpreter();
    // A kept basket written before the sent rows left it still holds them.
    const bool holdsSent = KeptBasketUnchangedSince(context, sending);
    if (HasKeptBasket(context)) {
        if (RestoreKeptBasket(context)) {
            if (holdsSent) {
                std::optional<ArticlesList> basket = GetBasketList(context);
                if (basket) {
                    basket->Subtract(context, sent.Positions(context));
                    context.SetGlobalValue(context.Intern(u"BASKET"), basket->List());
                }
            }
            window_.Basket().UpdatePromotion(true);
            window_.UpdateShippingTypes();
        } else {
            ReportUnreadableFile(KeptBasketPath(context));
        }
    }
    window_.BasketChanged();
    // The note stays until the customer has answered: a start that ends
    // before asks again.
    const wxString reference = sending.reference.empty() ? wxString("--") : sending.reference;
    for (;;) {
        const int answer = window_.GetPrompts().messageBox(
            wxString::Format(TranslatedText("Der Auftrag des letzten Programmlaufs wurde vom Server bestätigt "
                                            "(Referenznummer %s). Seine Positionen sind nicht mehr im Warenkorb. "
                                            "Möchten Sie sie als Warenkorb speichern?"),
                             reference),
            TranslatedText("Auftrag übermittelt"), wxYES_NO | wxICON_INFORMATION);
        if (answer != wxYES || window_.SaveBasketRows(sent))
            break;
    }
    ForgetConfirmedOrder(context);
}

void FileIntake::ReopenKeptBasket()
{
    Expr::Context& context = window_.Interpreter();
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
    window_.Basket().UpdatePromotion(true);
    window_.UpdateShippingTypes();
    window_.BasketChanged();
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

void FileIntake::OnDropFiles(wxDropFilesEvent& event)
{
    // A dropped basket goes into the basket as one named on the command line
    // does; every other file is taken for a panel file, the panels between
    // two baskets in one batch.
    const wxString* files = event.GetFiles();
    wxArrayString panels;
    for (int i = 0; i < event.GetNumberOfFiles(); ++i) {
        if (FileNameExtension(files[i]).Lower() == "pwb") {
            AddPLWFiles(panels);
            panels.clear();
            LoadBasketFile(files[i]);
        } else {
            panels.push_back(files[i]);
        }
    }
    AddPLWFiles(panels);
}
