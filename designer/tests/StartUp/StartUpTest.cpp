// The start-up, each in a process of its own with a home of its own: the
// usage text of the program itself (with "-l" in the system's language), a
// second instance that hands its arguments to the first and ends without a
// window, a script engine that cannot start because its start-up script is
// missing, the program itself up to its shown main window.
#include "App/DesignerContext.h"
#include "App/platewright.h"
#include "MainWin/MainFrameInterface.h"
#include "MainWin/MainWin.h"

#include "Messaging/InstanceIPC.h"
#include "Scripting/Engine/ScriptEngine.h"

#include "ChildProcess.h"
#include "LogRecorder.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptHost.h"
#include "ShownWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/accel.h>
#include <wx/aui/framemanager.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

namespace fs = std::filesystem;
using TestSupport::ChildOutput;
using TestSupport::Report;

namespace {

std::string Joined(const std::vector<wxString>& texts)
{
    std::string joined;
    for (const wxString& text : texts)
        joined += (joined.empty() ? "" : "|") + text.utf8_string();
    return joined;
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "|") + text;
    return joined;
}

// The questions of a first start (the one-time web-shop question): the
// modal ones, each closed unanswered as it would be shown, with their
// titles; and those shown beside the main window.
class FirstStartQuestions : public wxModalDialogHook {
public:
    FirstStartQuestions() { Register(); }
    ~FirstStartQuestions() override { Unregister(); }
    std::vector<wxString> titles;

    // The titles of the dialogs on the screen that wait for no modal loop.
    static std::vector<wxString> Shown()
    {
        std::vector<wxString> shown;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsShown())
                shown.push_back(dialog->GetTitle());
        return shown;
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        titles.push_back(dialog->GetTitle());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

void ReportWindows()
{
    Report("windows", static_cast<long long>(wxTopLevelWindows.GetCount()));
}

// A first instance that serves until a second one has sent its arguments and
// the closing empty one.
void FirstInstance()
{
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        std::_Exit(3);
    }).detach();
    const PanelTest::LogRecorder log;
    wxLog::AddTraceMask(CommandLineTraceMask);
    const FirstStartQuestions questions;
    Report("started", wxGetApp().StartUp({}) ? "yes" : "no");
    Report("frame", wxGetApp().GetMainFrame() != nullptr && wxGetApp().GetMainFrame()->IsShown() ? "shown" : "none");
    wxGUIEventLoop loop;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (log.At(wxLOG_Trace).size() >= 2)
            loop.Exit();
    });
    poll.Start(50);
    loop.Run();
    std::vector<wxString> received;
    for (wxString text : log.At(wxLOG_Trace)) {
        text.Replace(wxString("(") + CommandLineTraceMask + ") ", wxString(), false);
        received.push_back(text);
    }
    Report("received", Joined(received));
    Report("errors", Joined(log.Errors()));
}
const bool kFirst = TestSupport::RegisterChild("DesignFirstInstance", FirstInstance);

// A second instance with a file argument: it hands it on and ends.
void SecondInstance()
{
    PlatewrightApp& app = wxGetApp();
    Report("started", app.StartUp({"x.plw"}) ? "yes" : "no");
    ReportWindows();
    Report("messaging", app.GetMessaging() == nullptr ? "none" : "kept");
}
const bool kSecond = TestSupport::RegisterChild("DesignSecondInstance", SecondInstance);

// The program's own start in an installation without its start-up script.
void ScriptEngineFails()
{
    const PanelTest::LogRecorder log;
    Report("init", wxGetApp().PlatewrightApp::OnInit() ? "yes" : "no");
    Report("errors", Joined(log.Errors()));
    Report("engine", Scripting::IsScriptEngineStarted(*wxGetApp().GetContext().scriptSession) ? "started" : "none");
}
const bool kScript = TestSupport::RegisterChild("DesignScriptEngineFails", ScriptEngineFails);

// The first start in English: the main window's texts from the catalogue,
// with their accelerators.
void EnglishStart()
{
    const FirstStartQuestions questions;
    Report("started", wxGetApp().StartUp({}) ? "yes" : "no");
    Report("questions", Joined(FirstStartQuestions::Shown()));
    Report("modal", Joined(questions.titles));
    if (wxGetApp().GetMainFrame() == nullptr)
        return;
    // The coordinate-input toolbar comes with the command states of the new
    // page, which follow from the frame's first events: the window as a
    // person sees it once they have run (on a loaded machine that may take
    // some seconds).
    const auto snapShown = [] {
        const wxAuiPaneInfo& snap = wxGetApp().GetMainFrame()->GetAuiManager().GetPane("ToolbarSnap");
        return snap.IsOk() && snap.IsShown() && snap.window != nullptr && snap.window->IsShownOnScreen();
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!snapShown() && std::chrono::steady_clock::now() < until) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    wxMenuBar* bar = wxGetApp().GetMainFrame()->GetMenuBar();
    Report("menus", bar->GetMenuLabelText(0) + "|" + bar->GetMenuLabelText(4));
    const wxMenuItem* item = bar->FindItem(wxID_NEW);
    const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
    Report("new", item->GetItemLabelText() + "|" + (accel ? accel->ToRawString() : wxString("none")));
    Report("title", wxGetApp().GetMainFrame()->GetTitle());
    Report("caption", wxGetApp().GetMainFrame()->GetAuiManager().GetPane("MeasureValues").caption);
    std::vector<wxString> panes;
    std::vector<wxString> toolbars;
    const wxAuiPaneInfoArray& all = wxGetApp().GetMainFrame()->GetAuiManager().GetAllPanes();
    for (size_t i = 0; i < all.GetCount(); ++i)
        if (all[i].IsShown() && all[i].window != nullptr && all[i].window->IsShownOnScreen())
            (all[i].IsToolbar() ? toolbars : panes).push_back(all[i].name);
    Report("panes", Joined(panes));
    Report("toolbars", Joined(toolbars));
}
const bool kEnglish = TestSupport::RegisterChild("DesignEnglishStart", EnglishStart);

// A program folder of the test's own: its resource archive, the standard
// macro library, the shipped start-up scripts (unless left out) and an
// ordering program beside it, so that web-shop mode stays off outside
// administrator mode.
class Installation {
public:
    explicit Installation(bool withScripts = true)
    {
        fs::copy_file(PW_RESOURCES, program.Folder() / "rsc.bin");
        fs::copy_file(fs::path(PW_MACRO_DATA_DIR) / "Macros.pml", program.Folder() / "Macros.pml");
        program.Write("Platewright-Order", "#!/bin/sh\n");
        fs::create_directory_symlink(PW_LOCALES_DIR, program.Folder() / "Locales");
        if (withScripts)
            fs::create_directory_symlink(fs::path(PW_SOURCE_DIR) / "data/Scripts", program.Folder() / "Scripts");
    }
    TestSupport::ProgramFolder program;
};

TEST(StartUp, ASecondInstanceHandsItsArgumentsToTheFirstAndEnds)
{
    const Installation installation;
    ChildOutput first;
    std::thread serving([&] { first = installation.program.RunAtHome("DesignFirstInstance", false); });
    const fs::path socket = installation.program.Folder() / "home/.Platewright/Platewright.ipc";
    for (int i = 0; i < 1500 && !fs::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const ChildOutput second = installation.program.RunAtHome("DesignSecondInstance", false);
    serving.join();
    EXPECT_EQ(second["started"], "no") << second.raw;
    EXPECT_EQ(second["windows"], "0");
    EXPECT_EQ(second["messaging"], "none");
    EXPECT_EQ(first["started"], "yes") << first.raw;
    EXPECT_EQ(first["frame"], "shown");
    EXPECT_EQ(first["received"], "\"x.plw\"|\"\"") << first.raw;
    // The running instance opens what it was handed: no such file here, so
    // its load reports that one file, and nothing else goes wrong.
    EXPECT_NE(first["errors"].find("'x.plw'"), std::string::npos) << first["errors"];
    EXPECT_EQ(first["errors"].find('|'), std::string::npos) << first["errors"];
}

TEST(StartUp, AScriptEngineThatCannotStartEndsTheStartUpWithItsMessage)
{
    const std::string customer =
        "Die Scripting-Engine konnte nicht initialisiert werden. Bitte installieren Sie den Platewright neu.";
    for (const std::string admin : {"0", "1"}) {
        const Installation installation(false);
        const std::string missing = (installation.program.Folder() / "Scripts/init.pwjs").string();
        const std::string errors = admin == "0"
                                       ? customer
                                       : "Exception in init.\\n \\nInternal Message:\\nCouldn't initialize "
                                         "scripting:\\nKonnte " +
                                             missing + " nicht lesen\\n \\n \\nCustomer message : \\n" + customer;
        const ChildOutput out = installation.program.RunAtHome("DesignScriptEngineFails", false,
                                                               {"HVN_PLATEWRIGHT_ADMIN=" + admin, "LANG=de_DE.UTF-8"});
        EXPECT_EQ(out["init"], "no") << out.raw;
        EXPECT_EQ(out["errors"], errors);
        EXPECT_EQ(out["engine"], "none");
    }
}

TEST(StartUp, AnEnglishStartShowsTheWindowInEnglish)
{
    const Installation installation;
    const ChildOutput out = installation.program.RunAtHome("DesignEnglishStart", false, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(out["started"], "yes") << out.raw;
    EXPECT_EQ(out["menus"], "File|Insert");
    EXPECT_EQ(out["new"], "New|Ctrl+N");
    EXPECT_EQ(out["title"], "Platewright");
    EXPECT_EQ(out["caption"], "Measured values");
    EXPECT_EQ(out["panes"], "Macros|Properties|aui_notebook");
    EXPECT_EQ(out["toolbars"], "Toolbar|ToolbarScript|ToolbarSnap");
    // A first start asks the one-time web-shop question, in English too,
    // beside the window: nothing waits for its answer.
    EXPECT_EQ(out["questions"], "Default for your orders");
    EXPECT_EQ(out["modal"], "");
}

// The program itself in the locale (German unless told), with a home of its
// own. Without a display when asked.
TestSupport::ChildResult RunProgram(const std::vector<std::string>& arguments, const std::string& admin,
                                    bool display = true, const std::string& locale = "de_DE.UTF-8")
{
    const fs::path home = fs::temp_directory_path() / ("pw-help-home-" + std::to_string(getpid()));
    fs::create_directories(home);
    std::vector<std::string> environment = {"HOME=" + home.string(),
                                            "XDG_CONFIG_HOME=" + home.string() + "/config",
                                            "LANG=" + locale,
                                            "HVN_PLATEWRIGHT_ADMIN=" + admin,
                                            std::string("LSAN_OPTIONS=suppressions=") + PW_LSAN_SUPPRESSIONS,
                                            "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"};
    if (!display)
        environment.insert(environment.end(), {"DISPLAY", "WAYLAND_DISPLAY"});
    TestSupport::ChildResult result = TestSupport::RunProgram(PW_PROGRAM, arguments, environment);
    fs::remove_all(home);
    return result;
}

TEST(StartUp, TheProgramPrintsItsUsageInTheLocalesCharactersAndEndsWithOrWithoutADisplay)
{
    const std::string userEnd = "Alle übrigen Argumente werden als Dateinamen zum Öffnen behandelt\n\n";
    const std::string adminLine =
        "     -c <Verzeichnis>      .ini-Dateien werden aus <Verzeichnis>/Config/config geladen\n";
    const struct {
        std::vector<std::string> arguments;
        const char* admin;
        bool display;
    } cases[] = {
        {{"--help"}, "0", true}, {{"a.plw", "--help"}, "0", true}, {{"-c", "--help"}, "0", true},
        {{"--help"}, "1", true}, {{"--help"}, "0", false},         {{"--help"}, "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.arguments.front() << " admin " << c.admin << " display " << c.display);
        const TestSupport::ChildResult result = RunProgram(c.arguments, c.admin, c.display);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("Optionen, die nur einen neu gestarteten Platewright beeinflussen\n"),
                  std::string::npos)
            << result.output;
        EXPECT_EQ(result.output.rfind("Platewright\nVersion 6.6.2-2.3504\n\n", 0), 0u) << result.output;
        if (std::string(c.admin) == "0") {
            ASSERT_GE(result.output.size(), userEnd.size());
            EXPECT_EQ(result.output.substr(result.output.size() - userEnd.size()), userEnd);
            EXPECT_EQ(result.output.find(adminLine), std::string::npos);
        } else {
            EXPECT_NE(result.output.find(adminLine), std::string::npos) << result.output;
        }
    }
}

TEST(StartUp, TheUsageWithLIsInTheSystemsLanguage)
{
    const TestSupport::ChildResult result = RunProgram({"-l", "--help"}, "0", false, "en_US.UTF-8");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Options that only affect a newly started Platewright\n"), std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("Optionen"), std::string::npos) << result.output;
}

// The program itself, started as from the desktop with a fresh home, until
// it serves its messaging service, which it sets up once its main window is
// shown; then ended.
struct ShownProgram {
    bool served = false;
    std::vector<std::string> windows;
    std::string libraries;
    // The exit status of a second start with a file, which hands it over.
    int secondExit = -1;
};

ShownProgram StartProgramUntilServed()
{
    const fs::path home = fs::temp_directory_path() / ("pw-start-home-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "config");
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e)
        entries.emplace_back(*e);
    for (const std::string& entry :
         {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(), std::string("LANG=de_DE.UTF-8"),
          std::string("LSAN_OPTIONS=suppressions=") + PW_LSAN_SUPPRESSIONS,
          std::string("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"), std::string("GSETTINGS_BACKEND=memory"),
          std::string("PLATEWRIGHT_MCP_PORT=0")}) {
        const std::string key = entry.substr(0, entry.find('=') + 1);
        std::erase_if(entries, [&](const std::string& e) { return e.rfind(key, 0) == 0; });
        entries.push_back(entry);
    }
    std::erase_if(entries, [](const std::string& e) { return e.rfind("GDK_GL=", 0) == 0; });
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = PW_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ShownProgram shown;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
        const fs::path socket = home / ".Platewright/Platewright.ipc";
        const auto start = std::chrono::steady_clock::now();
        while (!fs::exists(socket) && waitpid(pid, nullptr, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() - start < std::chrono::minutes(2))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        shown.served = fs::exists(socket);
        if (shown.served) {
            shown.windows = StartUpTest::ShownWindowTitles();
            std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
            std::ostringstream text;
            text << maps.rdbuf();
            shown.libraries = text.str();
            std::string file = (home / "keys.plw").string();
            char* second[] = {program.data(), file.data(), nullptr};
            pid_t handing = 0;
            if (posix_spawn(&handing, program.c_str(), &actions, nullptr, second, envp.data()) == 0) {
                int status = 0;
                if (waitpid(handing, &status, 0) == handing && WIFEXITED(status))
                    shown.secondExit = WEXITSTATUS(status);
            }
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    fs::remove_all(home);
    return shown;
}

TEST(StartUp, TheProgramShowsItsMainWindowAndLeavesOpenGlToThe3DViews)
{
    // As on a display just started, where GTK would load the OpenGL driver
    // to choose its visuals.
    StartUpTest::ForgetCachedVisuals();
    const ShownProgram shown = StartProgramUntilServed();
    ASSERT_TRUE(shown.served);
    EXPECT_NE(std::find(shown.windows.begin(), shown.windows.end(), "Platewright"), shown.windows.end())
        << ::testing::PrintToString(shown.windows);
    for (const char* driver : {"libGLX_mesa", "_dri.so"})
        EXPECT_EQ(shown.libraries.find(driver), std::string::npos) << driver;
    // A second start hands its file to the first and ends as a program that
    // did its job does.
    EXPECT_EQ(shown.secondExit, 0);
}

} // namespace
