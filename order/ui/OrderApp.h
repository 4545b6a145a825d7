// The application object of the ordering program: it owns the interpreter
// with its three standard streams, the program context (settings, shipping
// master, the profile it starts with), the saved searches
// and the single-instance messaging for the whole run; it brings the
// program up and down, dispatches every event inside a guard, watches the
// basket's panel files and sends the order.
#pragma once

#include "ui/OrderCommandLine.h"
#include "ui/OrderForm.h"
#include "ui/OrderFront.h"

#include "Archive/Order.h"
#include "Articles/Search.h"
#include "Basket/ArticlesList.h"
#include "Basket/KeptBasket.h"
#include "Basket/PanelFacts.h"
#include "Basket/ProfilesFile.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/string.h>
#include <wx/timer.h>

namespace Expr {
class Context;
class Stream;
} // namespace Expr
class InstanceIPC;
class InteractionWindow;
class ShippingMaster;
struct GlobalSettingsRecord;
struct OrderContext;
class StdStreamAdapter;
class UploadDlg;
class UploadState;
class UploadThread;
class wxWindow;

class OrderApp : public wxApp, public OrderFront {
public:
    // What the start-up up to the order window came to.
    struct StartUpResult {
        enum Outcome {
            kReady,     // go on with the order window
            kForwarded, // another instance runs and has the arguments
            kFatal,     // end with the text
        };
        Outcome outcome = kReady;
        wxString fatalText;
    };

    // Event and timer ids of the application object.
    static constexpr int kBasketTimerId = 1;
    static constexpr int kBasketCheckInterval = 15000;  // ms, one shot
    static constexpr int kBasketRestartInterval = 2000; // ms

    // The application, whose program context gets a settings record of its
    // own.
    OrderApp();
    // The same with the program context on the record handed in (a test
    // program's or a benchmark's), which must outlive the application.
    explicit OrderApp(GlobalSettingsRecord& settings);
    ~OrderApp() override;

    // The start-up: fatal failures show the fatal-error box and end the
    // process; a second instance forwards its arguments and ends.
    bool OnInit() override;
    // The event loop; for a second instance, whose arguments went to the
    // running one, none: it ends at once with status 0.
    int OnRun() override;
    int OnExit() override;
    // Dispatches the event; an error that escapes its handler (an
    // interpreter error, a cipher error, a library error, any standard
    // exception) is shown and the event loop goes on.
    void HandleEvent(wxEvtHandler* handler, wxEventFunction func, wxEvent& event) const override;
    // The same for handlers bound with functors, which the toolkit calls
    // without HandleEvent.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;

    // The start-up from the command line through the production site, the
    // single-instance check, the start-up scripts, the article database,
    // shipping, the user files and profiles, the promotion variables and the
    // window title, without showing anything. Every fatal failure comes back
    // as its text.
    StartUpResult StartUp(const std::vector<wxString>& arguments);
    // How the order window is made (start-up takes the order window's;
    // tests may take another). An empty factory: none.
    void SetOrderFormFactory(OrderFormFactory factory) { formFactory_ = std::move(factory); }
    // The rest of the start-up: the order window (when there is a form
    // factory; false without one), its form and profile, the basket
    // watch, "user.lisp" (whose errors are only logged), the shipping
    // choices and the command line.
    bool OpenOrderWindow();
    // The reader of panel files the program context is given at start-up,
    // and at once when it is there already. OnInit gives the panel
    // library's, on the context's record; the tests give their own. An
    // empty reader: none.
    void UsePanelReader(PanelSource::Reader reader);
    // How the program context is to tell a profiles file that does not read
    // at start-up; empty (as at first): the start holds the boxes for the
    // order window.
    void UseProfileLoadReporter(ProfileLoadReporter reporter) { profileLoadReporter_ = std::move(reporter); }

    // The basket watch: one check, the timer re-armed after it.
    void OnBasketTimer(wxTimerEvent& event);
    // Asks the basket whether a panel file changed; when one did, tells the
    // user, reloads the panels and refreshes the views. Nothing while a
    // check runs.
    void CheckBasketFiles();
    // The order window was activated or deactivated: the next check comes in
    // about 2 s.
    void RestartBasketWatch();

    // Opens the interpreter console, or brings the open one to the front.
    void ShowConsole();

    // --- Saved searches ------------------------------------------------------

    // Appends a copy of the current search (texts and context) named name to
    // the saved searches and writes them all to the user file "searches".
    void MemoSearch(const wxString& name);
    // Makes the saved search at the 0-based index current: its texts, its
    // context and its name. An index past the last search changes nothing.
    void RestoreSearch(unsigned index);

    // --- Sending the order ---------------------------------------------------

    // Writes the order archive to path (with ask, to a file the user picks,
    // whose path is written back); true when it was written.
    bool SaveOrder(wxString& path, bool ask, bool encrypt, bool isOrder);
    // A chosen archive name without extension gets "plx2"; when a file of
    // that name exists the user is asked whether to replace it. False when
    // the answer is no.
    static bool ConfirmArchivePath(wxString& path);
    // Writes the encrypted archive to a temporary file and uploads it; an
    // order's kept basket is noted as possibly sent from then on. Nothing
    // while an upload runs: its progress dialog comes to the front.
    void UploadOrder(bool isOrder);
    // Whether the last upload started was an order (else a quotation request).
    bool IsUploadAnOrder() const { return uploadIsOrder_; }
    // Opens the progress dialog and starts the upload of an existing
    // archive, with the customer, language and upload address of the order
    // as it stands. Nothing while an upload runs: its progress dialog comes
    // to the front; nothing but the error when the order cannot be made.
    void StartUploadWithProgress(const wxString& archivePath, bool isOrder) override;
    // Whether an upload runs: from its start until its outcome was handled.
    bool IsSending() const { return uploadThread_ != nullptr; }
    // The window closes while an upload runs: the upload is told to stop and
    // its dialog goes at once, without waiting for the transfer; the kept
    // basket stays noted as possibly sent, and the outcome, should it still
    // come, ends the upload without a message.
    void AbandonUpload();
    // Ends the current upload and releases everything it held. Called once
    // the outcome came, when no upload started, or at the program's end once
    // the upload was told to stop; it never waits for long.
    void FinishUpload();
    // Whether an upload runs or its progress dialog is open; that dialog
    // then comes to the front.
    bool RaiseRunningUpload();
    // The server took the upload. A reference number completes an order:
    // it is noted with the kept basket, and the customer may save the basket
    // before it is emptied; a quotation request keeps the basket. Any other
    // reply cannot be read: the order may have arrived, so the box says so
    // with the reply's first line and the basket stays.
    void OnUploadDone(wxCommandEvent& event);
    // The upload failed. Before the whole request had gone out, the box says
    // that nothing was placed and offers to save the order as an order file
    // or the basket; after it (a time-out, an abort, a broken connection, a
    // failure the server reports with a 5xx status), it says that whether
    // the order arrived is not known. The basket stays.
    void OnUploadFailed(wxCommandEvent& event);
    // The window asks whether to wait for the running upload: an outcome
    // that comes while it asks waits for the answer (EndCloseQuestion).
    void BeginCloseQuestion();
    // The question was answered: without closing, an outcome that came is
    // handled as usual; with closing, the upload is left behind and such an
    // outcome ends it at once (a confirmed order is noted with its rows).
    void EndCloseQuestion(bool closing);
    // Recomputes the promotion variables from the form's promotion code.
    void CheckPromotionCode();

    // --- Accessors -----------------------------------------------------------

    Expr::Context* GetContext() const { return context_.get(); }
    // The program context, made with the interpreter; null before.
    OrderContext* GetProgram() const { return program_.get(); }
    // The program context's shipping master; null before start-up made it.
    ShippingMaster* GetShippingMaster() const;
    OrderForm* GetMainWin() const override { return mainWin_; }
    // Sets the order form (start-up does; tests may).
    void SetMainWin(OrderForm* form);
    Expr::Stream* GetStdin() const { return stdin_.get(); }
    Expr::Stream* GetStdout() const { return stdout_.get(); }
    Expr::Stream* GetStderr() const { return stderr_.get(); }
    InteractionWindow* GetConsole() const { return console_; }
    // The handler of every command line the program receives.
    OrderCommandLine& GetCommandLine() { return commandLine_; }
    InteractionWindow** ConsoleField() { return &console_; }
    std::vector<Search>& SavedSearches() { return savedSearches_; }
    Search& CurrentSearch() { return currentSearch_; }
    const wxString& GetTitleText() const { return title_; }
    const std::vector<wxString>& Arguments() const { return arguments_; }
    UploadThread* GetUploadThread() const { return uploadThread_; }
    UploadDlg* GetUploadDialog() const { return uploadDialog_; }
    wxTimer* GetBasketTimer() const { return basketTimer_.get(); }

private:
    // The order of the basket, the profile and the shipping with the order
    // form's values, made on this thread for the archive and the upload;
    // none without an interpreter and when the business rules fail on it
    // (their error is shown).
    std::optional<Order> CurrentOrder();
    // Writes the order's archive to path; true when it was written, else
    // the failure was shown.
    bool WriteOrderArchive(const wxString& path, const Order& order, bool encrypt, bool isOrder);
    // StartUploadWithProgress with the order made before.
    void StartOrderUpload(const wxString& archivePath, const Order& order, bool isOrder);
    // The arguments went to the instance that runs already.
    bool forwarded_ = false;
    // The boxes of start-up (title and text) that wait for the order window,
    // over which they open.
    std::vector<std::pair<wxString, wxString>> startBoxes_;
    bool holdingStartBoxes_ = false;
    // Shows the waiting start-up boxes over the window (on the screen's
    // middle without one).
    void ShowStartBoxes(wxWindow* window);
    wxString StartUpSteps(const std::vector<wxString>& arguments, bool& forwarded);
    // The basket changed here: it is kept and the window shows it.
    void BasketChangedHere();
    // The order server confirmed the order with the reference: the
    // confirmation is noted with the rows it carried, then those rows leave
    // BASKET (which is kept so).
    void ConfirmOrder(const wxString& reference);
    // The customer keeps the sent rows: they come back into BASKET.
    void KeepSentRows();
    // While an upload runs the order window's contents take no input (hold),
    // and afterwards they are enabled again.
    void HoldFormDuringUpload(bool hold);
    // The outcome of an abandoned upload: ends it without a message (a
    // basket known not to have gone out loses its note); false for the
    // outcome of an upload that was not abandoned.
    bool EndAbandonedUpload(const wxCommandEvent& event);

    std::unique_ptr<StdStreamAdapter> stdinAdapter_;
    std::unique_ptr<StdStreamAdapter> stdoutAdapter_;
    std::unique_ptr<StdStreamAdapter> stderrAdapter_;
    std::unique_ptr<Expr::Stream> stdin_;
    std::unique_ptr<Expr::Stream> stdout_;
    std::unique_ptr<Expr::Stream> stderr_;
    std::unique_ptr<Expr::Context> context_;
    // Over context_, which it outlives not.
    std::unique_ptr<OrderContext> program_;
    // The record handed to the application for its program context; null:
    // the context's own.
    GlobalSettingsRecord* handedSettings_ = nullptr;
    // What the program context is given at start-up (UsePanelReader,
    // UseProfileLoadReporter).
    PanelSource::Reader panelReader_;
    ProfileLoadReporter profileLoadReporter_;
    InteractionWindow* console_ = nullptr;
    std::vector<Search> savedSearches_;
    Search currentSearch_;
    OrderFormFactory formFactory_;
    OrderForm* mainWin_ = nullptr;
    UploadThread* uploadThread_ = nullptr;
    UploadDlg* uploadDialog_ = nullptr;
    std::unique_ptr<wxString> uploadReply_;
    // What the running upload shares with its worker and its dialog (its
    // abort and progress); a fresh one for each upload.
    std::shared_ptr<UploadState> uploadState_;
    wxString uploadFile_;
    // The positions the running upload's archive carries, as they were when
    // it was written.
    std::vector<ArticlesEntry> sentRows_;
    // The note that the running upload's own note replaced (that of an
    // earlier sending of unknown outcome, or none): it comes back when this
    // order is known not to have gone out. Unset while no upload of the
    // basket noted itself.
    std::optional<KeptBasketSending> noteBefore_;
    // The order is known not to have gone out: the note is the one before it.
    void NoteNotSent();
    // The order window's children that the upload disabled.
    std::vector<wxWindow*> heldDuringUpload_;
    // Whether the running upload is an order (else a quotation request).
    bool uploadIsOrder_ = true;
    // The window went during the upload: its outcome ends it silently.
    bool uploadAbandoned_ = false;
    // Whether the window asks whether to wait, and the outcome that came
    // meanwhile.
    bool closeQuestionOpen_ = false;
    std::unique_ptr<wxEvent> deferredOutcome_;
    // Keeps the outcome for later while the close question is open.
    bool DeferOutcome(const wxCommandEvent& event);
    std::unique_ptr<InstanceIPC> messaging_;
    OrderCommandLine commandLine_;
    std::unique_ptr<wxTimer> basketTimer_;
    bool basketWatchBusy_ = false;
    std::vector<wxString> arguments_;
    wxString title_;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(OrderApp);

// The text of the fatal-error box that the start-up shows for a failure.
void ShowFatalStartUpError(const wxString& text);
