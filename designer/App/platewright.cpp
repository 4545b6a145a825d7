/*
 * Runs the program from the toolkit's start to its end. Initialize brings up the toolkit, OnInit
 * passes the command line to StartUp, OnRun enters the event loop and OnExit releases what the
 * start made. The state shared by these steps lives in context_, while handedOver_ tells OnInit
 * and OnRun that another instance has taken the arguments. ReleaseGlobals is reached from a
 * hand-over, a failed start and the normal exit, so its order of steps has to suit all three.
 */
#include "App/platewright.h"

#include "App/DesignerContext.h"
#include "App/FailureReports.h"
#include "App/KeyFilter.h"
#include "App/StartOptions.h"
#include "App/StartSettings.h"
#include "App/ToolkitEnvironment.h"
#include "App/WindowKeys.h"
#include "MainWin/CloseRequestsDuringRuns.h"
#include "MainWin/MainFrameInterface.h"
#include "MainWin/MainWin.h"
#include "Price/PriceFrame.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/ScriptHost.h"
#include "View3D/ExportDialogList.h"
#include "dlgOther/Common/ProgramVersion.h"

#include "Scripting/InstallScriptHooks.h"
#include "Scripting/McpServer.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"
#include "dlgOther/View3D/Win3DOptions.h"

#include "DynaPdfWrapper/PdfRasterizer.h"
#include "Messaging/InstanceIPC.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Other/Language.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Support/Goof.h"
#include "UI/HelpController.h"

#include <utility>

#include <wx/config.h>
#include <wx/datetime.h>
#include <wx/debugrpt.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fs_inet.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/splash.h>

// This defines the application's factory and wxGetApp but no main function, so the program's entry
// point has to start the toolkit itself.
wxIMPLEMENT_APP_NO_MAIN(PlatewrightApp);

namespace {

void AddImageHandler(wxImageHandler* handler)
{
    // wxImage takes ownership of a handler that is added. One whose name is already registered is
    // not passed on and has to be deleted here, or it would leak.
    if (wxImage::FindHandler(handler->GetName()) == nullptr)
        wxImage::AddHandler(handler);
    else
        delete handler;
}

template <typename Handler>
void AddFileSystemHandler()
{
    // Each Handler type gets its own instance of the template and so its own flag: the archive and
    // the internet handler are each registered once, however often this is called.
    static bool added = false;
    if (!added) {
        wxFileSystem::AddHandler(new Handler);
        added = true;
    }
}

// The splash image of the production site: the site's own for "US" and
// "CN", else the home site's in the interface language, by the program's
// settings record.
wxString SplashImageName(const GlobalSettingsRecord& settings)
{
    if (settings.Country == "US")
        return "Splash_US.png";
    if (settings.Country == "CN")
        return "Splash_CN.png";
    // A country other than "US" or "CN" with the language code "en" gives "Splash_DE_en.png".
    return "Splash_DE_" + settings.LanguageCode + ".png";
}

} // namespace

PlatewrightApp::PlatewrightApp() : context_(std::make_unique<DesignerContext>())
{
}

PlatewrightApp::PlatewrightApp(GlobalSettingsRecord& settings) : context_(std::make_unique<DesignerContext>(settings))
{
}

PlatewrightApp::~PlatewrightApp() = default;

void PlatewrightApp::OnActivateApp(wxActivateEvent& event)
{
    event.Skip();
}

MainFrame* PlatewrightApp::GetMainFrame() const
{
    return context_->mainFrame.get();
}

bool PlatewrightApp::StartUp(const std::vector<wxString>& commandLine)
{
    context_->UseNotices();

    const StartOptions options = ScanStartOptions(commandLine);
    arguments_ = options.arguments;
    StartStores stores = LoadStartSettings(context_->settings, options);
    context_->settings.ProgramVersion = ProgramVersionWithPlatform();
    // The context takes over both objects before anything uses them, and stores is left with null
    // pointers. The 3D options and the locale set-up below therefore read from the context.
    context_->settingsStore = std::move(stores.settingsStore);
    context_->locale = std::move(stores.locale);
    Halvorn::PWCore::LoadDisplayOptions3D(context_->settingsStore.get(), *context_->displayOptions3D);
    InitLocale(context_->locale.get(), context_->settings);

    SetAppName(_("Platewright"));

    {
        // Log messages are suppressed only until the end of this block; errors from the later
        // steps are shown again.
        const wxLogNull quiet;
        messaging_ = std::make_unique<InstanceIPC>(context_->settings.UserDataPath, "Platewright", DesignServiceName,
                                                   context_->messaging.get());
    }
    // The check comes before any window is made, so a second start passes on its arguments and
    // ends without a splash screen. The flag is what distinguishes this false from a failed start.
    if (messaging_->IsAnotherRunning()) {
        messaging_->ProcessCmdLine(arguments_);
        ReleaseGlobals();
        handedOver_ = true;
        return false;
    }

    AddFileSystemHandler<wxArchiveFSHandler>();
    AddImageHandler(new wxJPEGHandler);
    AddImageHandler(new wxPNGHandler);

    // The splash screen closes and destroys itself after 3000 ms while the start goes on, so
    // nothing here deletes it.
    splash_ = new wxSplashScreen(LoadResourceBitmap(context_->settings, SplashImageName(context_->settings)),
                                 wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, 3000, nullptr, wxID_ANY,
                                 wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxSTAY_ON_TOP);
    // Pending events are handled now so that the splash can be painted before the main window's
    // construction keeps the thread busy.
    wxYield();

    AddImageHandler(new wxXPMHandler);
    AddImageHandler(new wxGIFHandler);

    auto* mainFrame = new MainFrame(context_->settings, context_->settingsStore.get(), nullptr, WinId::MainFrame,
                                    wxString(), wxDefaultPosition, wxSize(900, 600),
                                    wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS, context_->dialogHost.get());
    // From here on GetMainFrame gives the window, and FilterEvent, which got null until now, can
    // take keys. The shared parts are handed over below, before the window is shown.
    context_->mainFrame = mainFrame;
    mainFrame->UseDisplayOptions3D(context_->displayOptions3D);
    mainFrame->UseOpenViews3D(context_->openViews3D);
    mainFrame->UseExportDialogs(context_->exportDialogs);
    mainFrame->UseScriptSession(context_->scriptSession);
    // The tool server starts with the main window, on the program's record,
    // its calls run in the session that now reaches the window's documents.
    context_->toolServer = std::make_unique<Scripting::MCP::ToolServer>(context_->toolServerOptions, context_->settings,
                                                                        context_->scriptSession);
    mainFrame->LoadRememberedFolders();
    mainFrame->Show();
    mainFrame->BecomeTheMainFrame();
    SetTopWindow(mainFrame);
    if (context_->closeRequests == nullptr)
        context_->closeRequests = std::make_unique<CloseRequestWatch>(context_->mainFrame);

    // The main window owns it; its canvases find it there.
    new hvnPriceFrame(mainFrame, WinId::PriceFrame, _("Preisberechnung"), wxDefaultPosition, wxSize(700, 500),
                      wxCAPTION | wxRAISED_BORDER | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
    // With true, a call made while events are already being yielded simply returns instead of
    // raising an assertion.
    Yield(true);

    // The same call serves the hand-over above; here it runs in the first instance, once the main
    // and price windows exist. It gets a copy, so arguments_ stays as it was.
    messaging_->ProcessCmdLine(std::vector<wxString>(arguments_));

    AddFileSystemHandler<wxInternetFSHandler>();
    mainFrame->StartUpdateCheck();
    if (context_->settings.UseWebshop)
        mainFrame->GetWebshop().Advance();
    context_->help = std::make_unique<HelpController>(MakeHelpController(context_->settings));
    // Hints and progress raised up to this point, such as while the command line was processed,
    // were dropped by the notices; later ones are shown.
    context_->notices.ShowHintsAndProgress(*context_->dialogHost);

    InstallScriptHooks(*context_->scriptSession);
    // The scripts' macros are the main window's, none once it is gone.
    context_->scriptSession->Hooks().MacroFiles = [context = context_.get()]() -> MacroFileList* {
        return context->mainFrame ? context->mainFrame->MacroFiles().get() : nullptr;
    };
    try {
        Scripting::InitScriptEngine(*context_->scriptSession);
    } catch (const Scripting::ScriptError& error) {
        // The script error is replaced by one that carries a technical text and a separate one for
        // the user. It leaves StartUp and ends in OnInit, which reports it and releases the
        // globals.
        throw Halvorn::RuntimeError(
            wxString::Format("Couldn't initialize scripting:\n%s\n", Halvorn::JoinTexts(error, "\n")),
            _(wxString::FromUTF8("Die Scripting-Engine konnte nicht initialisiert werden. Bitte installieren Sie den "
                                 "Platewright neu.")));
    }

    mainFrame->RunPendingScripts();
    mainFrame->OfferWebshopMode();
    return true;
}

bool PlatewrightApp::Initialize(int& argc, wxChar** argv)
{
    const bool started = wxApp::Initialize(argc, argv);
    // This runs whether or not the toolkit came up, but not before it has read the variables.
    RestoreToolkitEnvironment();
    return started;
}

bool PlatewrightApp::OnInit()
{
    std::vector<wxString> commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine.push_back(argv[i]);
    try {
        if (StartUp(commandLine))
            return true;
    } catch (...) {
        // The mode comes from the settings record, so an error thrown before the options are
        // loaded is reported by the flags the record held until then.
        wxLogError("%s", InitFailureReport(std::current_exception(), IsAdminMode(context_->settings.AdminFlags)));
        // wxWidgets does not call OnExit after OnInit returned false, so the release has to happen
        // here.
        ReleaseGlobals();
        return false;
    }
    // The toolkit ends a program whose initialisation failed with status
    // 255; a hand-over is none.
    return handedOver_;
}

int PlatewrightApp::OnRun()
{
    // After a hand-over OnInit returned true only to get this far; no main window exists, so the
    // event loop is skipped and the program ends with status 0.
    if (handedOver_)
        return 0;
    return wxApp::OnRun();
}

void PlatewrightApp::ReleaseGlobals()
{
    // On a hand-over this method runs twice, first from StartUp and then from OnExit, so every
    // step has to bear a repeated call and members that were never filled. The export dialogs come
    // first, while settings, locale and script engine still exist.
    context_->exportDialogs->JoinAll();
    // No page tile may be rendered into a toolkit that goes.
    Halvorn::ShutdownPdfRasterizer();
    context_->help.reset();
    context_->settingsStore.reset();
    context_->locale.reset();
    messaging_.reset();
    // The tool server runs its calls in the script session, so it has to go before the engine is
    // shut down.
    context_->toolServer.reset();
    Scripting::ShutdownScriptEngine(*context_->scriptSession);
    Scripting::ShutdownEngineLibrary();
}

int PlatewrightApp::OnExit()
{
    ReleaseGlobals();
    return wxApp::OnExit();
}

bool PlatewrightApp::OnExceptionInMainLoop()
{
    // wxWidgets calls this method from inside its catch block, where the current exception is the
    // one that escaped. The copy keeps it for the report at the end.
    const std::exception_ptr error = std::current_exception();
    // The documents are offered for saving before the program ends.
    if (MainFrame* frame = GetMainFrame()) {
        // Closing the documents can fail in turn. That error is logged on its own and held back
        // here, so that the original one is still reported.
        try {
            frame->CloseAllDocuments(nullptr);
        } catch (...) {
            wxLogError("%s",
                       MainLoopFailureReport(std::current_exception(), IsAdminMode(context_->settings.AdminFlags)));
        }
    }
    wxLogError("%s", MainLoopFailureReport(error, IsAdminMode(context_->settings.AdminFlags)));
    // False makes wxWidgets leave the main loop, which ends the program.
    return false;
}

void PlatewrightApp::OnFatalException()
{
    // The time is taken before the preview, which waits for the user, so the file name tells when
    // the crash was handled and not when the dialog was closed.
    const wxDateTime now = wxDateTime::Now();
    wxDebugReportCompress report;
    report.AddAll(wxDebugReport::Context_Exception);
    wxDebugReportPreviewStd preview;
    // If the user declines the report, no archive is made.
    if (!preview.Show(report))
        return;
    if (!report.Process())
        return;
    // The archive's name is known only once Process has succeeded. The data path is put in front
    // without a separator, and an existing file of the same name is overwritten.
    wxCopyFile(report.GetCompressedFileName(), context_->settings.UserDataPath + CrashReportName(now), true);
}

int PlatewrightApp::FilterEvent(wxEvent& event)
{
    MainFrame* frame = GetMainFrame();
    // The window keys go first, and the administrator's are asked only if those were not taken.
    // Ctrl+Tab in the property pane gives 1 and stops there; for Esc the first filter gives -1 and
    // the second decides. With -1 from both, the event is processed normally.
    const int taken = FilterWindowKeys(event, frame);
    return taken != -1 ? taken : FilterAdminKeys(event, frame, context_->settings);
}

// clang-format off
wxBEGIN_EVENT_TABLE(PlatewrightApp, wxApp)
    EVT_ACTIVATE_APP(PlatewrightApp::OnActivateApp)
wxEND_EVENT_TABLE()
