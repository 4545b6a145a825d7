// The design program's application object: it brings the program up in a
// fixed order (settings, folders and options, language and catalogues, the
// single-instance messaging, the splash image, the main window and the
// hidden price window, the command line, the update check, help, the
// library's hooks, the script engine), reports what escapes the start-up
// or an event handler, takes the administrator's keys on the main window,
// and frees the program's global objects at the end.
#pragma once

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/string.h>

struct DesignerContext;
struct GlobalSettingsRecord;
class InstanceIPC;
class MainFrame;
class wxSplashScreen;

class PlatewrightApp : public wxApp {
public:
    // The application with its context on a settings record of its own.
    PlatewrightApp();
    // The same with its context on the record handed in (a test program's
    // or a benchmark's), which must outlive the application object.
    explicit PlatewrightApp(GlobalSettingsRecord& settings);
    ~PlatewrightApp() override;

    // The toolkit's own start, after which the programs started from here
    // get the toolkit's environment as the user left it
    // (RestoreToolkitEnvironment); false when the toolkit cannot start.
    bool Initialize(int& argc, wxChar** argv) override;
    // The start-up with the process's arguments; an error that escapes it is
    // logged as its report and ends the program. A start that handed its
    // arguments to the running instance goes on to an OnRun that ends at
    // once, so that the program ends with status 0, its job done.
    bool OnInit() override;
    // The event loop; 0 at once after a hand-over.
    int OnRun() override;
    // Frees the global objects in their order, then the toolkit's own exit.
    int OnExit() override;
    // Writes the crash report archive into the user's data folder unless the
    // user cancels its preview.
    void OnFatalException() override;
    // The keys taken wherever the focus is (WindowKeys.h), then the
    // administrator's keys on the main window; -1 for every other event.
    int FilterEvent(wxEvent& event) override;
    // Offers every modified document for saving, then logs the report of
    // the escaping error and ends the event loop (false).
    bool OnExceptionInMainLoop() override;

    // The start-up steps with the arguments (without the program name): true
    // when the program is to run; false when another instance took the
    // arguments. Everything the earlier steps made is freed before false is
    // returned; errors pass on, and OnInit reports them. "--help" never
    // comes here: the entry point prints the usage (UsageStart.h) instead.
    bool StartUp(const std::vector<wxString>& arguments);

    void OnActivateApp(wxActivateEvent& event);

    // The main window; null before the start-up made it and once it is
    // destroyed.
    MainFrame* GetMainFrame() const;
    // The program's context, made with the application object.
    DesignerContext& GetContext() const { return *context_; }
    InstanceIPC* GetMessaging() const { return messaging_.get(); }
    const std::vector<wxString>& Arguments() const { return arguments_; }
    wxSplashScreen* GetSplash() const { return splash_; }

    // Frees what the start-up made, in the exit order: the export workers,
    // help, the settings store, the locale, the messaging object, the tool
    // server, the script engine and its library, the milling engine's
    // registry. Safe to call more than once.
    void ReleaseGlobals();

private:
    // Made with the application object; it outlives the messaging object,
    // which holds its handler.
    std::unique_ptr<DesignerContext> context_;
    std::unique_ptr<InstanceIPC> messaging_;
    std::vector<wxString> arguments_;
    wxSplashScreen* splash_ = nullptr;
    // Whether the start-up handed its arguments to the running instance.
    bool handedOver_ = false;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(PlatewrightApp);
