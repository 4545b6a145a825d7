#include "TourProgram.h"

#include "TourCommands.h"

#include "App/DesignerContext.h"
#include "App/platewright.h"
#include "MainWin/MainWin.h"
#include "Scripting/McpServer.h"

#include <gtest/gtest.h>

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/dialog.h>
#include <wx/gdicmn.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace Tour {
namespace {

std::vector<wxString> questions;

// The questions of a first start, each closed unanswered as a person who
// does not want to decide now closes it; their titles kept.
class QuestionsClosed : public wxModalDialogHook {
public:
    QuestionsClosed() { Register(); }
    ~QuestionsClosed() override { Unregister(); }
    QuestionsClosed(const QuestionsClosed&) = delete;
    QuestionsClosed& operator=(const QuestionsClosed&) = delete;

protected:
    int Enter(wxDialog* dialog) override
    {
        questions.push_back(dialog->GetTitle());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// The last of the modal hooks: a message box that no step's own hook
// answered is one nobody expected. It is answered (so that nothing waits
// for a person) and fails the test with its text. Other dialogs are left to
// the steps that opened them.
class UnexpectedBoxes : public wxModalDialogHook {
public:
    UnexpectedBoxes() { Register(); }
    ~UnexpectedBoxes() override { Unregister(); }
    UnexpectedBoxes(const UnexpectedBoxes&) = delete;
    UnexpectedBoxes& operator=(const UnexpectedBoxes&) = delete;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (box == nullptr)
            return wxID_NONE;
        ADD_FAILURE() << "an unexpected message box \"" << box->GetCaption().utf8_string()
                      << "\": " << box->GetMessage().utf8_string();
        return (box->GetMessageDialogStyle() & wxYES_NO) != 0 ? wxID_NO : wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

std::unique_ptr<UnexpectedBoxes> unexpectedBoxes;
bool started = false;

void SetEnvironment(const char* name, const fs::path& value)
{
    setenv(name, value.c_str(), 1);
}

} // namespace

const std::vector<wxString>& FirstStartQuestions()
{
    return questions;
}

void StartProgram(Road& road)
{
    std::string pattern = (fs::temp_directory_path() / "pw-tour-home-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "no home folder";
    road.home = pattern;
    road.files = road.home / "Frontplatten";
    fs::create_directories(road.files);
    SetEnvironment("HOME", road.home);
    SetEnvironment("XDG_CONFIG_HOME", road.home / ".config");
    SetEnvironment("XDG_DATA_HOME", road.home / ".local/share");
    SetEnvironment("XDG_CACHE_HOME", road.home / ".cache");
    // A person's German desktop, without administrator rights; the tool
    // server on a port the system picks.
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LANGUAGE");
    unsetenv("HVN_PLATEWRIGHT_ADMIN");
    setenv("PLATEWRIGHT_MCP_PORT", "0", 1);
    // GTK's own settings in memory, and no session bus to talk to.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    // As the program's entry point does.
    setenv("GDK_BACKEND", "x11", 0);

    // The program's name is that of this test program, which is built
    // beside it: its start-up finds the installation from there.
    static char name[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", name, sizeof name - 1);
    ASSERT_GT(length, 0);
    name[length] = '\0';
    static char* argv[] = {name, nullptr};
    int argc = 1;
    wxApp::SetInstance(new PlatewrightApp);
    ASSERT_TRUE(wxEntryStart(argc, argv)) << "the toolkit could not start (is there a display?)";
    started = true;
    unexpectedBoxes = std::make_unique<UnexpectedBoxes>();
    {
        const QuestionsClosed closed;
        ASSERT_TRUE(wxTheApp->CallOnInit()) << "the program's start-up failed";
    }
    // A question that waits beside the main window is closed the same way.
    std::vector<wxDialog*> waiting;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window);
            dialog != nullptr && dialog->IsShown() && !dialog->IsModal())
            waiting.push_back(dialog);
    for (wxDialog* dialog : waiting) {
        questions.push_back(dialog->GetTitle());
        dialog->Close();
    }
    road.frame = wxGetApp().GetMainFrame();
    ASSERT_NE(road.frame, nullptr) << "the start-up showed no main window";
    ASSERT_TRUE(WaitFor([&] { return road.frame->IsShownOnScreen(); }));
    // The first start asks for the main window maximised; the test display
    // has no window manager to do that, so the window takes the screen as
    // one would give it.
    road.frame->SetSize(wxGetClientDisplayRect());
    Pause(100ms);
    // The screen's pointer rests in the window's lower right corner, on the
    // status bar: what the display itself reports of it (a motion as a
    // dialog closes under it) never reaches the canvas between the presses
    // and releases of the clicks the steps give it.
    const wxSize size = road.frame->GetClientSize();
    const wxPoint corner(size.x - 1, size.y - 1);
    road.frame->WarpPointer(corner.x, corner.y);
    WaitFor([&] { return wxGetMousePosition() == road.frame->ClientToScreen(corner); }, 2s);
    Pause(30ms);
}

void EndProgram(Road& road)
{
    if (started) {
        if (wxGetApp().GetMainFrame() != nullptr) {
            // Whatever the road left open goes without a question.
            while (wxGetApp().GetMainFrame()->GetNotebook()->GetPageCount() > 0)
                wxGetApp().GetMainFrame()->ClosePage(wxGetApp().GetMainFrame()->GetNotebook()->GetPage(0));
            Pause(0ms);
            MenuCommand(*wxGetApp().GetMainFrame(), wxID_EXIT);
            EXPECT_TRUE(WaitFor([] { return wxGetApp().GetMainFrame() == nullptr; }, 10s))
                << "the main window did not close";
        }
        road.frame = nullptr;
        road.canvas = nullptr;
        Pause(0ms);
        unexpectedBoxes.reset();
        wxTheApp->OnExit();
        wxEntryCleanup();
        started = false;
    }
    if (!road.home.empty()) {
        std::error_code ignored;
        fs::remove_all(road.home, ignored);
    }
}

GlobalSettingsRecord& ProgramSettings()
{
    return wxGetApp().GetContext().settings;
}

fs::path ToolServerPortFile()
{
    return fs::path(ProgramSettings().UserDataPath.utf8_string()) / Scripting::MCP::PortFileName;
}

} // namespace Tour
