/*
 * Starts the ordering program, opens its order window and looks after it until exit. OnInit hands
 * the arguments to StartUp, which turns the text from StartUpSteps, or an error it catches, into
 * one of three outcomes: fatal, forwarded to a running instance, or ready. A ready start goes on
 * to OpenOrderWindow, which works with the interpreter context, program record and message channel
 * that the steps left in members. After that a timer watches the basket's files, and event
 * handlers run under a guard that reports errors and lets the event loop go on. OnExit takes the
 * parts down in a fixed order.
 */
#include "ui/OrderApp.h"

#include "ui/DialogPrompts.h"
#include "ui/ExprErrorDialog.h"
#include "ui/InteractionWindow.h"
#include "ui/OrderBuiltins.h"
#include "ui/OrderForm.h"
#include "ui/PanelLoadDialogs.h"
#include "ui/StdStreamAdapter.h"
#include "ui/UploadDlg.h"

#include "Archive/Upload.h"
#include "Articles/ArticleDbBuiltins.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/Paths.h"
#include "Articles/UnreadableFile.h"
#include "Basket/Basket.h"
#include "Basket/BasketWatch.h"
#include "Basket/OrderSettings.h"
#include "Basket/PanelFacts.h"
#include "Basket/PanelFileFacts.h"
#include "Basket/ProfilesFile.h"
#include "Shipping/OrderContext.h"
#include "Shipping/ShippingMaster.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Diagnostics/Report.h"
#include "Interpreter/Text/Text.h"

#include "DynaPdfWrapper/PdfRasterizer.h"
#include "Messaging/InstanceIPC.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Other/Language.h"
#include "PWOrder/Crypto.h"
#include "Support/Goof.h"
#include "UI/HelpController.h"

#include <exception>

#include <wx/config.h>
#include <wx/crt.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

wxIMPLEMENT_APP_NO_MAIN(OrderApp);

wxBEGIN_EVENT_TABLE(OrderApp, wxApp) EVT_MENU(kUploadDone, OrderApp::OnUploadDone)
    EVT_MENU(kUploadFailed, OrderApp::OnUploadFailed) EVT_MENU(kUploadHostUnknown, OrderApp::OnUploadFailed)
        EVT_MENU(kUploadNoConnection, OrderApp::OnUploadFailed) EVT_MENU(kUploadServerError, OrderApp::OnUploadFailed)
            EVT_TIMER(OrderApp::kBasketTimerId, OrderApp::OnBasketTimer) wxEND_EVENT_TABLE()

namespace {

wxString ExnText(const Expr::Exn& error)
{
    return Expr::ToWxString(error.Message());
}

// Takes ownership either way: wxImage keeps a registered handler and deletes it at its own
// clean-up, while a second one of the same name is deleted here. A repeated start in one process
// therefore adds no duplicates.
void AddImageHandler(wxImageHandler* handler)
{
    if (wxImage::FindHandler(handler->GetName()) == nullptr)
        wxImage::AddHandler(handler);
    else
        delete handler;
}

// Clears the flag when it goes, on every way out.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

// Notes whether an error was logged while it lives (the toolkit logs what
// it cannot parse of a settings file); what is logged goes nowhere else.
class ErrorWatch : public wxLog {
public:
    ErrorWatch() : previous_(wxLog::SetActiveTarget(this)) {}
    // The previous target has to come back before this object goes, or wxLog would keep a pointer
    // to a dead watch.
    ~ErrorWatch() override { wxLog::SetActiveTarget(previous_); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    bool Failed() const { return failed_; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        // Graver levels have lower numbers in wxLog, so this takes in errors and fatal errors,
        // while a warning leaves the flag as it is. Once set, the flag stays set.
        failed_ = failed_ || level <= wxLOG_Error;
    }

private:
    wxLog* previous_;
    bool failed_ = false;
};

} // namespace

void ShowFatalStartUpError(const wxString& text)
{
    // wxLogFatalError ends the program, so callers must not count on getting control back.
    wxLogFatalError("%s", text);
}

OrderApp::OrderApp() = default;

// Keeps only the address, which StartUpSteps uses later to build the program record; the settings
// must therefore outlive the application's use of them.
OrderApp::OrderApp(GlobalSettingsRecord& settings) : handedSettings_(&settings)
{
}

// The program record was built on the interpreter context, so it is released while the context
// still exists, whatever the order of the members. The command line lets go of the interpreter
// first for the same reason.
OrderApp::~OrderApp()
{
    commandLine_.SetInterpreter(nullptr);
    program_.reset();
}

OrderApp::StartUpResult OrderApp::StartUp(const std::vector<wxString>& arguments)
{
    StartUpResult result;
    bool forwarded = false;
    try {
        result.fatalText = StartUpSteps(arguments, forwarded);
    } catch (const Expr::Exn& error) {
        result.fatalText = "OrderApp::OnInit(): " + ExnText(error);
    } catch (const Halvorn::Goof& error) {
        result.fatalText = "OrderApp::OnInit(): " + error.Message();
    }
    // A text decides before the flag does: forwarded counts only when no step reported an error.
    // StartUpSteps returns an empty text both when it is ready and when it has forwarded, so the
    // flag is what tells these two apart.
    result.outcome = !result.fatalText.empty() ? StartUpResult::kFatal
                     : forwarded               ? StartUpResult::kForwarded
                                               : StartUpResult::kReady;
    return result;
}

wxString OrderApp::StartUpSteps(const std::vector<wxString>& arguments, bool& forwarded)
{
    arguments_ = arguments;
    SetAppName("Platewright-Order");
    bool extended = false;
    bool noCollection = false;
    for (const wxString& argument : arguments_) {
        // The switches are found at any position among the arguments, and their case matters. The
        // arguments themselves are kept whole, since OpenOrderWindow goes through them again.
        extended = extended || argument == "-X";
        noCollection = noCollection || argument == "-nogc";
    }
    // The interpreter has no memory collector: "-nogc" changes nothing.
    (void)noCollection;

    if (!InitCrypto())
        return "OrderApp::OnInit(): couldn't setup crypto layer.";
    if (!InitUpload())
        return "OrderApp::OnInit(): couldn't setup upload layer.";

    // The start-time files that could not be read, each with the name it
    // was set aside under (empty when it stays), until they are told.
    std::vector<std::pair<wxString, wxString>> startNotices;
    try {
        console_ = nullptr;
        // The adapters get the address of console_, not its value, so they can follow the console
        // as ShowConsole opens it and its closing sets the field back to null.
        stdinAdapter_ = std::make_unique<StdStreamAdapter>(&console_);
        stdoutAdapter_ = std::make_unique<StdStreamAdapter>(&console_);
        stderrAdapter_ = std::make_unique<StdStreamAdapter>(&console_);
        stdin_ = std::make_unique<Expr::Stream>(stdinAdapter_.get(), Expr::Stream::kInput);
        stdout_ = std::make_unique<Expr::Stream>(stdoutAdapter_.get(), Expr::Stream::kOutput);
        stderr_ = std::make_unique<Expr::Stream>(stderrAdapter_.get(), Expr::Stream::kOutput);
        // The program's built-ins, which it hands its interpreter.
        Expr::BuiltinTable builtins;
        RegisterOrderBuiltins(builtins);
        context_ = std::make_unique<Expr::Context>(stdin_.get(), stdout_.get(), stderr_.get(), builtins);
        program_ = handedSettings_ != nullptr ? std::make_unique<OrderContext>(*context_, *handedSettings_)
                                              : std::make_unique<OrderContext>(*context_);
        program_->extendedMode = extended;
        program_->front = this;
        // A reader handed to UsePanelReader before this point was only stored, as there was no
        // program record to register it with.
        program_->panels.Register(panelReader_);
        commandLine_.SetInterpreter(context_.get());
        Expr::Context& context = *context_;
        GlobalSettingsRecord& programSettings = program_->programSettings;
        context.SetVariable(u"PLW-VERSION", Expr::NewInteger(662));
        SetupOrderPaths(context, programSettings);
        // A settings file the toolkit cannot parse is set aside: the program
        // starts with the defaults, and the next start does not meet it.
        bool settingsUnreadable = false;
        {
            // The inner block ends the watch, and with it the redirected log, before the file is
            // set aside and loaded again. Messages from those steps reach the normal log target.
            const ErrorWatch watch;
            program_->settingsStore = LoadGlobalOptions(programSettings);
            settingsUnreadable = watch.Failed();
        }
        if (settingsUnreadable) {
            const wxString settings = UserDataFolderOf("Platewright") + "/Platewright.conf";
            const wxString aside = SetUnreadableFileAside(settings);
            // Replaces the store of the first attempt, which had met the unreadable file.
            program_->settingsStore = LoadGlobalOptions(programSettings);
            startNotices.push_back(std::make_pair(settings, aside));
        }

        // Values 0 to 2 pass unchanged, anything negative becomes -2 and anything from 3 up
        // becomes 1: a stored -1 gives -2, a stored 7 gives 1.
        std::int32_t language = programSettings.Language;
        if (language < 0)
            language = -2;
        else if (language >= 3)
            language = 1;
        program_->locale = InitLanguage(programSettings, language);
        AddProgramCatalogues(program_->locale.get(), {"HalvornLib", "PWLib", "Order"});

        // SITE gets a value for two site codes only. Any other code, an empty one included, ends
        // the start here, before the check for a running instance.
        if (programSettings.Site == "DE01")
            context.SetVariable(u"SITE", context.Intern(u"DURNAT"));
        else if (programSettings.Site == "US01")
            context.SetVariable(u"SITE", context.Intern(u"KESWALD"));
        else
            return wxString::Format("OrderApp::OnInit(): unknown site in GlobalOptions: %s", programSettings.Site);
    } catch (const Expr::Exn& error) {
        return wxString::Format("OrderApp::OnInit(): Exn caught during Lisp context setup: %s", ExnText(error));
    }
    Expr::Context& context = *context_;

    messaging_ = std::make_unique<InstanceIPC>(program_->programSettings.UserDataPath, OrderServiceName,
                                               OrderServiceName, &commandLine_);
    // The other instance gets the arguments and this one stops early: scripts, database, shipping
    // and profiles are not loaded. Members that later steps fill, such as the shipping master,
    // stay empty in a forwarded start.
    if (messaging_->IsAnotherRunning()) {
        messaging_->ProcessCmdLine(arguments_);
        messaging_.reset();
        forwarded = true;
        return wxString();
    }

    try {
        // Loading a script can fail in two ways, with a null result or with an interpreter error,
        // and both become a fatal text. The same holds for init.lisp, which runs after the
        // settings have been loaded.
        if (context.load(wxFileName("autoloads.lisp")) == nullptr)
            return "OrderApp::OnInit(): couldn't load autoloads.lisp, exiting.";
    } catch (const Expr::Exn& error) {
        return wxString::Format("OrderApp::OnInit(): loading autoloads.lisp failed: %s", ExnText(error));
    }
    try {
        LoadSettings(context, program_->programSettings, program_->settingsStore.get(), program_->settings);
    } catch (const Expr::Exn& error) {
        return wxString::Format("OrderApp::OnInit(): loading settings failed: %s", ExnText(error));
    }
    try {
        if (context.load(wxFileName("init.lisp")) == nullptr)
            return "Fatal error: couldn't load init.lisp, exiting.";
    } catch (const Expr::Exn& error) {
        return wxString::Format("OrderApp::OnInit(): loading init.lisp failed: %s", ExnText(error));
    }

    ResetBasket(context);
    currentSearch_.context = &context;
    try {
        // The list is cleared on failure because it may already hold the entries read before the
        // error.
        InitSavedSearches(savedSearches_, context);
    } catch (const Expr::Exn&) {
        // Saved searches that do not read are no reason not to start.
        savedSearches_.clear();
        ReportUnreadableFile(UserFilePath(context, "searches"));
    }

    // A database that cannot be found ends the start, whereas one that is found but does not read
    // is replaced by an empty one below.
    const wxString database = DistribFindFile(context, "articles-db");
    if (database.empty())
        return _("OrderApp::OnInit(): Kann Artikeldatenbank nicht finden.");
    try {
        context.DefineVariable(u"ARTICLE-DB", openArticleDatabase(context, database, 1), 1);
    } catch (const Expr::Exn&) {
        // The installation's catalogue does not read: the program starts with
        // an empty one and takes panels and baskets of panels all the same.
        // It is not the user's file, so it stays where it is.
        context.DefineVariable(u"ARTICLE-DB",
                               Expr::New<ArticleDB_Map>(&context, wxString("/dev/null"), ArticleDB_Map::kInput), 1);
        startNotices.push_back(std::make_pair(database, wxString()));
    }
    // What could not be read is told once the messages speak the user's
    // language.
    for (const auto& [path, aside] : startNotices)
        wxLogWarning("%s", UnreadableFileMessage(path, aside));

    program_->errorReporter = [](const Expr::Exn& error) { ShowExprErrorDialog(error); };
    UsePanelLoadDialogs(*program_);
    program_->shipping = std::make_unique<ShippingMaster>(*program_);
    // Unreadable shipping tables lead to a warning and not to a failed start. The empty second
    // argument says that no file was set aside.
    if (!program_->shipping->UnreadableTables().empty())
        wxLogWarning("%s", UnreadableFileMessage(program_->shipping->UnreadableTables(), wxString()));
    context.SetVariable(u"MANUFACTURING-DAYS", Expr::NewInteger(5));

    if (!EnsureUserFilesExist(context))
        return wxGetTranslation(wxString::FromUTF8("OrderApp::OnInit(): Kann benötigte Dateien nicht anlegen."));
    // A profiles file that does not read is told over the order window,
    // once there is one (unless the program's host tells it its own way).
    if (profileLoadReporter_) {
        program_->profileLoadReporter = profileLoadReporter_;
    } else {
        // Has to be in place before LoadProfiles runs, or its messages would have nowhere to go.
        // It only collects them; ShowStartBoxes shows them and takes this reporter out again.
        program_->profileLoadReporter = [this](const wxString& title, const wxString& text) {
            startBoxes_.push_back(std::make_pair(title, text));
        };
        // Marks the collecting reporter as installed, so that ShowStartBoxes removes this one and
        // leaves a host's own reporter alone.
        holdingStartBoxes_ = true;
    }
    try {
        program_->startupProfileIndex = LoadProfiles(context);
    } catch (const Expr::Exn& error) {
        return wxString::Format("%s\n  [%s]", _("OrderApp::OnInit(): Kann Userprofile nicht initialisieren."),
                                ExnText(error));
    }

    program_->help = std::make_unique<HelpController>(MakeHelpController(program_->programSettings));
    // A static local is initialised once per process, so a second start does not add the archive
    // handler again. wxFileSystem owns the handler from then on.
    static const bool archiveHandler = [] {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        return true;
    }();
    (void)archiveHandler;

    for (const char16_t* name :
         {u"PROMOTION-CODE-VALID", u"PROMOTION-DISCOUNT", u"PROMOTION-DESCRIPTION", u"PROMOTION-FREE-SHIPPING"})
        context.DefineVariable(name, Expr::NIL, 1);

    AddImageHandler(new wxXPMHandler);
    AddImageHandler(new wxPNGHandler);
    AddImageHandler(new wxJPEGHandler);
    AddImageHandler(new wxGIFHandler);

    // The title is translated here, after the catalogues were added, and kept for OpenOrderWindow.
    title_ = program_->programSettings.Country == "US" ? _("Panelhaus Direct: Produkte bestellen")
                                                       : _("Halvorn AG: Produkte bestellen");
    return wxString();
}

// Works before and after the program record exists: an early reader waits in the member until
// StartUpSteps registers it, a later one is registered at once.
void OrderApp::UsePanelReader(PanelSource::Reader reader)
{
    panelReader_ = std::move(reader);
    if (program_ != nullptr)
        program_->panels.Register(panelReader_);
}

bool OrderApp::OpenOrderWindow()
{
    // Without a form factory there is no window; the false return makes OnInit show the held
    // messages by themselves and end the program.
    if (!formFactory_ || program_ == nullptr)
        return false;
    OrderForm* form =
        formFactory_(*program_, nullptr, 10000, title_, wxDefaultPosition, wxSize(900, 700), wxDEFAULT_FRAME_STYLE);
    if (form == nullptr)
        return false;
    // The form has its place and size from its last run, fitted to the
    // screen; its content scrolls where the window is smaller.
    form->GetFrame()->Show();
    // The form is made known before InitForm, so code that runs during its set-up already finds it
    // through the program record and the command line. An interpreter error in that set-up is
    // shown, and the window stays open.
    SetMainWin(form);

    form->InitValidationColours();
    try {
        form->InitForm();
    } catch (const Expr::Exn& error) {
        ShowExprErrorDialog(error);
    }
    ShowStartBoxes(form->GetFrame());

    basketWatchBusy_ = false;
    basketTimer_ = std::make_unique<wxTimer>(this, kBasketTimerId);
    // One shot, which OnBasketTimer arms again after its check. A check that waits on its message
    // box therefore does not gather further ticks meanwhile.
    basketTimer_->StartOnce(kBasketCheckInterval);

    form->ChangeToProfile(program_->startupProfileIndex, false);

    // The user's script runs with the window open and the profile chosen, but before the shipping
    // types are updated and the kept basket is reopened. An error in it is logged and the start
    // goes on.
    const wxString userScript = UserFilePath(*context_, "user.lisp");
    if (wxFileName::FileExists(userScript)) {
        try {
            context_->load(wxFileName(userScript));
        } catch (const Expr::Exn& error) {
            wxLogError("Error loading user.lisp: %s", ExnText(error));
        }
    }

    form->UpdateShippingTypes();
    form->ReopenKeptBasket();
    if (messaging_ != nullptr) {
        // The panel files among the arguments come in as one batch.
        std::size_t panels = 0;
        // The number is announced before the arguments are processed. Case does not matter for the
        // ending: -X a.plw B.PLW counts as 2. With no panel file the batch is not begun, but
        // FinishIntake still runs.
        for (const wxString& argument : arguments_)
            panels += argument.Lower().EndsWith(".plw") ? 1 : 0;
        if (panels > 0)
            form->BeginPanelIntake(panels);
        messaging_->ProcessCmdLine(arguments_);
        form->FinishIntake();
    }
    return true;
}

void OrderApp::ShowStartBoxes(wxWindow* window)
{
    // The boxes move to a local list first, because each message box runs an event loop, and a
    // call made from there must not show them again.
    const std::vector<std::pair<wxString, wxString>> boxes = std::move(startBoxes_);
    startBoxes_.clear();
    // The collecting reporter goes before the first box opens; a later message would otherwise
    // land in a list that has already been shown.
    if (holdingStartBoxes_ && program_ != nullptr)
        program_->profileLoadReporter = nullptr;
    holdingStartBoxes_ = false;
    for (const auto& [title, text] : boxes)
        wxMessageBox(text, title, wxOK | wxICON_WARNING | wxCENTRE, window);
}

bool OrderApp::OnInit()
{
    std::vector<wxString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    // Panel files are evaluated through the panel library, on the program's
    // settings record; none is read before the program context exists.
    UsePanelReader([this](const wxString& path) {
        if (program_ == nullptr) {
            PanelFacts none;
            none.loadError = kNoPanelReader;
            return none;
        }
        return program_->panelFiles.Read(program_->settingsStore.get(), path);
    });
    const StartUpResult result = StartUp(arguments);
    if (result.outcome == StartUpResult::kFatal)
        ShowFatalStartUpError(result.fatalText);
    // Handing the arguments to the running instance is this start's success.
    if (result.outcome == StartUpResult::kForwarded) {
        forwarded_ = true;
        return true;
    }
    if (result.outcome != StartUpResult::kReady)
        return false;
    if (!OpenOrderWindow()) {
        ShowStartBoxes(nullptr);
        wxPrintf("Platewright-Order: the program has started; there is no order window yet.\n");
        // The event loop does not run yet during OnInit, so the request to leave it is queued and
        // takes effect once the loop has started.
        CallAfter([this] { ExitMainLoop(); });
    }
    return true;
}

int OrderApp::OnRun()
{
    // OnInit returns true for a forwarded start, since false would count as a failed one. The
    // event loop is skipped here and the exit code is 0.
    return forwarded_ ? 0 : wxApp::OnRun();
}

int OrderApp::OnExit()
{
    // Stopped first, so that no basket check begins while the parts it uses are taken down.
    if (basketTimer_)
        basketTimer_->Stop();
    // An upload left running when the window went is told to stop; its
    // transfer ends at its next progress report, within about a second.
    if (IsSending() && uploadState_ != nullptr)
        uploadState_->Abort();
    FinishUpload();
    CleanupUpload();
    // No tile job may post into the toolkit once it goes.
    Halvorn::ShutdownPdfRasterizer();
    if (program_) {
        // The settings store and the locale go here, ahead of the program record, which lives
        // until the application object is destroyed.
        program_->settingsStore.reset();
        program_->locale.reset();
    }
    messaging_.reset();
    return wxApp::OnExit();
}

namespace {

// Runs the dispatch; an error that escapes the handler is shown and the
// event loop goes on.
template <typename Dispatch>
void Guarded(Dispatch dispatch)
{
    // The handler for std::exception stands last, so the kinds with a message of their own are
    // matched first even where they derive from it. An exception of another type still passes
    // through.
    try {
        dispatch();
    } catch (const Expr::Exn& error) {
        ShowExprErrorDialog(error);
    } catch (const CipherError& error) {
        wxLogError("%s", WithDetail(TranslatedText("Die Verschlüsselung ist fehlgeschlagen."), error.Message()));
    } catch (const Halvorn::Goof& error) {
        // The developer's words follow the user's, when there are any.
        const wxString sentence = error.CustomerMessage().empty()
                                      ? TranslatedText("Ein unerwarteter Fehler ist aufgetreten.")
                                      : error.CustomerMessage();
        wxLogError("%s", WithDetail(sentence, error.Message()));
    } catch (const std::exception& error) {
        wxLogError("%s", WithDetail(TranslatedText("Ein unerwarteter Fehler ist aufgetreten."),
                                    wxString::FromUTF8(error.what())));
    }
}

} // namespace

void OrderApp::HandleEvent(wxEvtHandler* handler, wxEventFunction func, wxEvent& event) const
{
    // Handlers that are methods, such as those in the event tables, arrive here, so one guard
    // covers them.
    Guarded([&] { wxApp::HandleEvent(handler, func, event); });
}

void OrderApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const
{
    // A method handler comes back through HandleEvent, which guards it.
    if (functor.GetEvtMethod() != nullptr) {
        wxApp::CallEventHandler(handler, functor, event);
        return;
    }
    // Lambdas and other functors without a method pointer do not pass through HandleEvent and need
    // their own guard.
    Guarded([&] { functor(handler, event); });
}

void OrderApp::SetMainWin(OrderForm* form)
{
    // The member, the program record and the command line hold the same form, so a change of form
    // has to go through here to keep them in step.
    mainWin_ = form;
    if (program_ != nullptr)
        program_->shippingForm = form;
    commandLine_.SetForm(form);
}

ShippingMaster* OrderApp::GetShippingMaster() const
{
    // Null until StartUpSteps has built the shipping master, and after a forwarded start, so
    // callers have to test the result.
    return program_ != nullptr ? program_->shipping.get() : nullptr;
}

void OrderApp::OnBasketTimer(wxTimerEvent&)
{
    CheckBasketFiles();
    // Starting it as one shot also ends a continuous run begun by RestartBasketWatch: after that
    // run's first tick the normal check interval applies again.
    if (basketTimer_)
        basketTimer_->StartOnce(kBasketCheckInterval);
}

void OrderApp::CheckBasketFiles()
{
    // The basket that is being sent does not change under the upload.
    if (basketWatchBusy_ || context_ == nullptr || IsSending())
        return;
    // The message box below runs an event loop in which the timer can fire; the flag turns such a
    // nested check away until this one has returned.
    const BusyFlag busy(basketWatchBusy_);
    if (program_ == nullptr || CheckBasketModifs(*context_, program_->programSettings, false) != kBasketModifReload)
        return;
    wxMessageBox(wxGetTranslation(wxString::FromUTF8(
                     "Frontplatten-Dateien im Warenkorb haben sich geändert, die Übersicht wird jetzt aktualisiert.")),
                 _("Warenkorb aktualisieren"), wxOK | wxICON_INFORMATION);
    // The basket is reloaded only after the user has closed the message, and the window is told
    // last, so it shows the new state. Without a window the reload still happens.
    ReloadBasketModifs(*context_, program_->programSettings, false);
    if (mainWin_ != nullptr)
        mainWin_->BasketChanged();
}

void OrderApp::RestartBasketWatch()
{
    // There is no timer before the order window has opened, and then nothing needs restarting.
    // Otherwise the wait begins anew from this call.
    if (!basketTimer_)
        return;
    basketTimer_->Stop();
    basketTimer_->Start(kBasketRestartInterval, wxTIMER_CONTINUOUS);
}

void OrderApp::ShowConsole()
{
    if (console_ != nullptr) {
        console_->Raise();
        return;
    }
    wxWindow* parent = mainWin_ != nullptr ? mainWin_->GetFrame() : nullptr;
    if (context_ == nullptr)
        return;
    // Created with new and not deleted here, because the frame destroys itself when it is closed.
    auto* console = new InteractionWindow(*context_, parent, 10017, _("Lisp-Konsole des Bestellprogramms"),
                                          wxDefaultPosition, wxSize(800, 700));
    console->SetOwnerField(&console_);
    // Set before SetStreams, which already writes pending text, so the stream adapters find the
    // console through this field. Closing the window clears the field, and the next call then
    // builds a new console instead of raising the old one.
    console_ = console;
    console->SetStreams(stdin_.get(), stdout_.get(), stderr_.get());
    console->Show();
}
