#include "TourProgram.h"

#include "CanvasPlatte.h"
#include "MainWin.h"
#include "platewright.h"

#include "Panel/Platte.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/gdicmn.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace fs = std::filesystem;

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

// The canvas's client pixel of the panel point.
wxPoint ClientPixel(hvnCanvasPlatte& canvas, const Halvorn::Point<long, 3u>& point)
{
    const Halvorn::Point<long, 3u> pixel = canvas.GetPanel()->ToScreen(point);
    return canvas.CalcScrolledPosition(wxPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
}

// The mouse event at the client pixel, with the left button held or not,
// handed to the canvas as the toolkit hands it.
void SendMouse(hvnCanvasPlatte& canvas, wxEventType type, const wxPoint& at, bool leftHeld)
{
    wxMouseEvent event(type);
    event.SetEventObject(&canvas);
    event.SetId(canvas.GetId());
    event.m_x = at.x;
    event.m_y = at.y;
    event.m_leftDown = leftHeld;
    canvas.GetEventHandler()->ProcessEvent(event);
}

// The pending work of the program once: queued calls and events, then what
// the toolkit has to do (drawing, sizes, timers) and idle time.
void RunPendingWork()
{
    if (wxTheApp == nullptr)
        return;
    wxTheApp->ProcessPendingEvents();
    TestSupport::Settle();
}

} // namespace

const std::vector<wxString>& FirstStartQuestions()
{
    return questions;
}

bool WaitFor(const std::function<bool()>& done, int milliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    while (!done()) {
        if (wxGetLocalTimeMillis() > end)
            return false;
        RunPendingWork();
        wxMilliSleep(5);
    }
    return true;
}

void Pause(int milliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    do {
        RunPendingWork();
        wxMilliSleep(5);
    } while (wxGetLocalTimeMillis() < end);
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
    road.frame = TheMainFrame;
    ASSERT_NE(road.frame, nullptr) << "the start-up showed no main window";
    ASSERT_TRUE(WaitFor([&] { return road.frame->IsShownOnScreen(); }));
    // The first start asks for the main window maximised; the test display
    // has no window manager to do that, so the window takes the screen as
    // one would give it.
    road.frame->SetSize(wxGetClientDisplayRect());
    Pause(100);
    // The screen's pointer rests in the window's lower right corner, on the
    // status bar: what the display itself reports of it (a motion as a
    // dialog closes under it) never reaches the canvas between the presses
    // and releases of the clicks the steps give it.
    const wxSize size = road.frame->GetClientSize();
    const wxPoint corner(size.x - 1, size.y - 1);
    road.frame->WarpPointer(corner.x, corner.y);
    WaitFor([&] { return wxGetMousePosition() == road.frame->ClientToScreen(corner); }, 2000);
    Pause(30);
}

void EndProgram(Road& road)
{
    if (started) {
        if (TheMainFrame != nullptr) {
            // Whatever the road left open goes without a question.
            while (TheMainFrame->GetNotebook()->GetPageCount() > 0)
                TheMainFrame->ClosePage(TheMainFrame->GetNotebook()->GetPage(0));
            RunPendingWork();
            MenuCommand(*TheMainFrame, wxID_EXIT);
            EXPECT_TRUE(WaitFor([] { return TheMainFrame == nullptr; }, 10000)) << "the main window did not close";
        }
        road.frame = nullptr;
        road.canvas = nullptr;
        RunPendingWork();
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

void MenuCommand(MainFrame& frame, int id)
{
    wxMenuBar* bar = frame.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    wxMenu* menu = nullptr;
    wxMenuItem* item = bar->FindItem(id, &menu);
    ASSERT_NE(item, nullptr) << "the menu bar has no item " << id;
    const std::string label = item->GetItemLabelText().utf8_string();
    // The person opens the menu (and the submenus on the way) first.
    std::vector<wxMenu*> opened;
    for (wxMenu* m = menu; m != nullptr; m = m->GetParent())
        opened.insert(opened.begin(), m);
    for (wxMenu* m : opened) {
        wxMenuEvent open(wxEVT_MENU_OPEN, 0, m);
        open.SetEventObject(m);
        frame.ProcessWindowEvent(open);
    }
    ASSERT_TRUE(item->IsEnabled()) << "the menu item \"" << label << "\" is disabled";
    for (auto m = opened.rbegin(); m != opened.rend(); ++m) {
        wxMenuEvent close(wxEVT_MENU_CLOSE, 0, *m);
        close.SetEventObject(*m);
        frame.ProcessWindowEvent(close);
    }
    if (item->IsCheckable())
        item->Check(!item->IsChecked());
    menu->SendEvent(id, item->IsCheckable() ? static_cast<int>(item->IsChecked()) : -1);
    RunPendingWork();
}

int EntryBeginningWith(wxWindow& dialog, int id, const wxString& text)
{
    auto* box = dynamic_cast<wxComboBox*>(dialog.FindWindow(id));
    if (box == nullptr) {
        ADD_FAILURE() << "no combo box " << id << " in " << dialog.GetLabel().utf8_string();
        return -1;
    }
    wxString entries;
    for (unsigned i = 0; i < box->GetCount(); ++i) {
        if (box->GetString(i).StartsWith(text))
            return static_cast<int>(i);
        entries += " \"" + box->GetString(i) + "\"";
    }
    ADD_FAILURE() << "no entry \"" << text.utf8_string() << "\" in box " << id << " among" << entries.utf8_string();
    return -1;
}

void ClickCanvas(hvnCanvasPlatte& canvas, const Halvorn::Point<long, 3u>& point)
{
    const wxPoint at = ClientPixel(canvas, point);
    SendMouse(canvas, wxEVT_MOTION, at, false);
    RunPendingWork();
    SendMouse(canvas, wxEVT_LEFT_DOWN, at, true);
    RunPendingWork();
    SendMouse(canvas, wxEVT_LEFT_UP, at, false);
    RunPendingWork();
}

} // namespace Tour
