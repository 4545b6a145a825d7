// The script manager on the test display with the program's script engine,
// in a temporary home with script folders of its own: opening and the two
// views (with pictures), the tree, runs from the editor and the console
// with stop, the console's keys, and loading, saving, creating and the
// questions about changed files, and its size kept under a window manager.
// Message boxes and dialogs are answered through the toolkit's modal hook.
#include "Scripting/ScriptingFrame.h"

#include "Scripting/DesignerScriptSession.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/ScriptCollection.h"
#include "Scripting/ScriptingFrameIds.h"
#include "Scripting/ScriptingFrameSizes.h"

#include "GuiTestSupport.h"
#include "LogRecorder.h"
#include "ScriptFolders.h"
#include "Scripting/ScriptPanels.h"
#include "Support/DialogAnswer.h"
#include "Support/EventLoopRun.h"
#include "UiTestSupport.h"
#include "WindowManager.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Facade/DialogData.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "TestScriptSession.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

namespace {

using TestSupport::ScriptFolders;
namespace fs = std::filesystem;
namespace Id = ScriptManagerIds;

using TestSupport::InEventLoop;

// Answers the go-to-line dialog with the text in its field and OK.
class GotoAnswer : public wxModalDialogHook {
public:
    // The answer holds while the object lives, as the destructor takes the hook out again.
    explicit GotoAnswer(wxString text) : text_(std::move(text)) { Register(); }
    ~GotoAnswer() override { Unregister(); }

protected:
    // Returning a code here answers ShowModal without a window. The caller then reads the field as
    // if the text had been typed.
    int Enter(wxDialog* dialog) override
    {
        if (auto* line = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(Id::GotoLineText)))
            line->SetValue(text_);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    wxString text_;
};

// Answers the rename dialog with the new name and OK.
class RenameAnswer : public wxModalDialogHook {
public:
    explicit RenameAnswer(wxString name) : name_(std::move(name)) { Register(); }
    ~RenameAnswer() override { Unregister(); }

    // The name the dialog offered as the old one; empty until a rename dialog has been answered.
    wxString oldName;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* shown = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(Id::RenameOldName));
        auto* typed = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(Id::RenameNewName));
        // A dialog without the two name fields is cancelled rather than accepted.
        if (shown == nullptr || typed == nullptr)
            return wxID_CANCEL;
        // Read at entry, when the fields are already filled but the dialog has not been shown.
        oldName = shown->GetValue();
        typed->SetValue(name_);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    wxString name_;
};

// Lets the display apply the window's size (it takes a round trip to the X
// server), for at most two seconds.
void SettleSize(wxWindow* window)
{
    for (int i = 0; i < 40; ++i) {
        TestSupport::Settle();
        int width = 0;
        int height = 0;
        gtk_window_get_size(GTK_WINDOW(window->GetHandle()), &width, &height);
        // The window has settled once GTK's size and the toolkit's agree. If they do not within
        // the 40 rounds of 50 ms, the function returns all the same and the caller's checks
        // decide.
        if (wxSize(width, height) == window->GetSize())
            break;
        wxMilliSleep(50);
    }
    // One more pass, so that the layout follows the last change of size.
    TestSupport::Settle();
}

// The width a title bar needs for the window's whole title in bold beside
// its icon and three buttons of at least 32 pixels each.
int TitleBarWidth(const wxTopLevelWindow& window)
{
    const wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
    int width = 0;
    window.GetTextExtent(window.GetTitle(), &width, nullptr, nullptr, nullptr, &bold);
    // Four times 32 covers the icon and the three buttons: a title 170 pixels wide needs 298.
    return width + 4 * 32;
}

// The toolkit owns the window and frame_ just points to it. A test that closes or destroys the
// window sets frame_ to null, as TearDown would otherwise use a window that is gone.
class ScriptManager : public ::testing::Test {
protected:
    void SetUp() override { folders_ = std::make_unique<ScriptFolders>(); }
    void TearDown() override
    {
        if (frame_ != nullptr) {
            // Marks the text as unchanged, so that nothing asks about saving while the window
            // goes.
            frame_->GetEditor()->SetSavePoint();
            frame_->Destroy();
        }
        // Destroy() on a top-level window takes effect later, in the event loop, so the events
        // have to run before the folders go.
        TestSupport::Settle();
        // Last, as this puts the settings back and deletes the home that the window was working
        // on.
        folders_.reset();
    }

    // A shown manager on the folders as they are now.
    void Open()
    {
        // Builds the window directly at 900 by 700, while ScriptingFrame::Open brings up the
        // compact view. Scripts have to be written first, if they are to be listed from the start.
        frame_ =
            new ScriptingFrame(PanelTest::TestSettings(), &ScriptTest::DesignSession(), nullptr, 10324,
                               "Platewright Scripting", wxDefaultPosition, wxSize(900, 700), wxDEFAULT_FRAME_STYLE);
        frame_->Show();
        TestSupport::Settle();
    }

    // The labels below each category, category by category.
    std::vector<std::string> TreeLabels() const
    {
        std::vector<std::string> labels;
        wxTreeCtrl* tree = frame_->GetTree();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId category = tree->GetFirstChild(tree->GetRootItem(), cookie); category.IsOk();
             category = tree->GetNextChild(tree->GetRootItem(), cookie)) {
            labels.push_back(tree->GetItemText(category).utf8_string());
            // The inner walk needs a cookie of its own, or it would disturb the outer walk over
            // the categories.
            wxTreeItemIdValue inner;
            // Items are indented by two blanks, so "  a.pwjs" is a script and "Beispiele" a
            // category in the same flat list.
            for (wxTreeItemId item = tree->GetFirstChild(category, inner); item.IsOk();
                 item = tree->GetNextChild(category, inner))
                labels.push_back("  " + tree->GetItemText(item).utf8_string());
        }
        return labels;
    }

    // The id has to belong to one of the manager's controls; the result of FindWindow is used as
    // it comes.
    bool Enabled(int id) const { return frame_->FindWindow(id)->IsEnabled(); }
    std::string Output() const { return frame_->GetOutput()->GetValue().utf8_string(); }
    std::string Title() const { return frame_->GetTitleLabel()->GetLabel().utf8_string(); }
    std::string Path(const fs::path& path) const { return path.string(); }
    bool Load(const fs::path& path) { return frame_->LoadScript(wxString::FromUTF8(path.string())); }

    // The event goes to the frame and not through the button, so it arrives even when the button
    // is disabled. Tests that care about this check Enabled as well.
    void Click(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(frame_->FindWindow(id));
        frame_->ProcessWindowEvent(click);
    }

    // Sends the key to the console as key-down and, unless consumed, as
    // character; whether the text control's own handling would follow.
    bool ConsoleKey(int code, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        key.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        key.m_altDown = (modifiers & wxMOD_ALT) != 0;
        key.SetEventObject(frame_->GetConsole());
        // Calls the handler directly and the native control does not see the key. A key that is
        // passed on therefore changes no text here.
        frame_->OnConsoleKeyDown(key);
        // Skipped means the handler left the key to the control; false means it dealt with the key
        // itself.
        return key.GetSkipped();
    }

    // Held by pointer, so that SetUp makes the folders and TearDown can end them after the window.
    std::unique_ptr<ScriptFolders> folders_;
    ScriptingFrame* frame_ = nullptr;
};

TEST_F(ScriptManager, OpensCompactAndSwitchesToTheFullView)
{
    fs::create_directories(folders_->User());
    ScriptingFrame::Open(nullptr, PanelTest::TestSettings(), &ScriptTest::DesignSession());
    frame_ = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(10324));
    ASSERT_NE(frame_, nullptr);
    SettleSize(frame_);
    // Kept to show below that a second Open leaves the size alone.
    const wxSize compact = frame_->GetSize();
    EXPECT_EQ(compact.y, 700);
    // The compact width is not a fixed number: it has to leave room for the title in the current
    // font.
    EXPECT_GE(compact.x, TitleBarWidth(*frame_));
    EXPECT_EQ(frame_->FindWindow(Id::ViewButton)->GetLabel(), ">>");
    EXPECT_TRUE(frame_->FindWindow(Id::DescriptionPanel)->IsShown());
    EXPECT_TRUE(TestSupport::SaveWindowPicture(frame_, PW_SCREENSHOT_DIR "/script-manager-compact.png"));
    // With no script loaded there is nothing to run, rename, delete or save, so these buttons
    // start disabled and the editor is read-only.
    for (const int id : {Id::Start, Id::Rename, Id::Delete, Id::Save})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(frame_->GetEditor()->GetReadOnly());
    EXPECT_EQ(frame_->GetEditor()->GetMarginWidth(0), 40);
    EXPECT_EQ(frame_->FindWindow(Id::Reload)->GetLabel(), wxString(wxUniChar(0x21BB)));
    EXPECT_EQ(ScriptTest::DesignSession().DialogParent(), frame_);

    // The window is already there, so this call has to find it instead of making a second one with
    // the same id.
    ScriptingFrame::Open(nullptr, PanelTest::TestSettings(), &ScriptTest::DesignSession());
    EXPECT_EQ(wxWindow::FindWindowById(10324), frame_);
    EXPECT_EQ(frame_->GetSize(), compact) << "raised, not changed";

    // Given to the handler directly, as a click on the view button would do.
    wxCommandEvent toggle(wxEVT_BUTTON, Id::ViewButton);
    frame_->OnButtonToggleEditorClick(toggle);
    SettleSize(frame_);
    EXPECT_EQ(frame_->GetSize().x, 900);
    EXPECT_EQ(dynamic_cast<wxSplitterWindow*>(frame_->FindWindow(Id::MainSplitter))->GetSashPosition(), 230);
    EXPECT_EQ(frame_->FindWindow(Id::ViewButton)->GetLabel(), "<<");
    EXPECT_FALSE(frame_->FindWindow(Id::DescriptionPanel)->IsShown());
    EXPECT_TRUE(TestSupport::SaveWindowPicture(frame_, PW_SCREENSHOT_DIR "/script-manager-full.png"));

    // The session forgets its dialog parent when the window is really gone, so the events have to
    // run before the check.
    frame_->Destroy();
    frame_ = nullptr;
    TestSupport::Settle();
    EXPECT_EQ(ScriptTest::DesignSession().DialogParent(), nullptr) << "a destroyed window is no dialog parent";
}

namespace {

// Answers every script dialog at its entry with the code 7, unshown, and
// keeps the window each was to open over.
class DialogParents : public wxModalDialogHook {
public:
    DialogParents() { Register(); }
    ~DialogParents() override { Unregister(); }
    std::vector<wxWindow*> parents;

protected:
    // Code 7 becomes the result of the dialog without a window, so the callers can check that
    // their answer came from here.
    int Enter(wxDialog* dialog) override
    {
        parents.push_back(dialog->GetParent());
        return 7;
    }
    void Exit(wxDialog*) override {}
};

// Opens the session's manager (null: one without a session), puts it at
// the outer size and place and closes it, as the close box does; its size
// when it opened, or wxDefaultSize when it did not open or close.
wxSize OpenedAndClosedAt(DesignerScriptSession* session, const wxRect& at)
{
    // The window is looked up by id, so no other window with id 10324 may be open when this is
    // called.
    ScriptingFrame::Open(nullptr, PanelTest::TestSettings(), session);
    auto* frame = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(10324));
    if (frame == nullptr)
        return wxDefaultSize;
    SettleSize(frame);
    // Taken before the resize: this is the size the manager chose for itself, while the one set
    // next is the size it is closed at.
    const wxSize opened = frame->GetSize();
    frame->SetSize(at);
    // The new size has to be applied before the close, or the session would keep the old one.
    SettleSize(frame);
    frame->Close();
    // The window goes some time after Close(), so up to 20 rounds of 10 ms are allowed for it.
    for (int i = 0; i < 20 && wxWindow::FindWindowById(10324) != nullptr; ++i) {
        TestSupport::Settle();
        wxMilliSleep(10);
    }
    // A window that is still there gives wxDefaultSize, which the callers compare with a real size
    // and so fail on.
    return wxWindow::FindWindowById(10324) == nullptr ? opened : wxDefaultSize;
}

} // namespace

// Two sessions are open side by side. Parents, sizes and places are checked crosswise, so that a
// value shared between the sessions would show.
TEST_F(ScriptManager, EachSessionKeepsItsOwnDialogParentAndTheSizeItsManagerClosedAt)
{
    fs::create_directories(folders_->User());
    DesignerScriptSession& program = ScriptTest::DesignSession();
    // The program's session is shared with the other tests. Its sizes are saved, reset for a known
    // start and put back at the end.
    const ScriptingFrameSizes programSizes = program.ManagerSizes();
    program.ManagerSizes() = ScriptingFrameSizes();
    DesignerScriptSession other(PanelTest::TestSettings());
    // The second session's dialogs are asked for through its hooks further down, so they have to
    // be installed first.
    InstallScriptHooks(other);

    // A manager of each session: each session's dialogs open over its own.
    Open();
    EXPECT_EQ(program.DialogParent(), frame_);
    EXPECT_EQ(other.DialogParent(), nullptr);
    // Takes any free id, so the lookups for 10324 still find the program's manager.
    auto* otherFrame = new ScriptingFrame(PanelTest::TestSettings(), &other, nullptr, wxID_ANY, "Other Scripting",
                                          wxDefaultPosition, wxSize(900, 700), wxDEFAULT_FRAME_STYLE);
    otherFrame->Show();
    TestSupport::Settle();
    EXPECT_EQ(program.DialogParent(), frame_);
    EXPECT_EQ(other.DialogParent(), otherFrame);
    {
        // Both managers have to be open while this hook lives; it notes the parents in the order
        // of the calls, the other session first.
        const DialogParents shown;
        std::vector<Scripting::Dlgelem> records;
        EXPECT_EQ(other.Hooks().Dialog("Other", records), 7);
        EXPECT_EQ(program.Hooks().Dialog("Program", records), 7);
        EXPECT_EQ(shown.parents, (std::vector<wxWindow*>{otherFrame, frame_}));
    }
    // Both windows have to go before the second half, which looks a manager up by its id and
    // expects a new one.
    otherFrame->Destroy();
    frame_->Destroy();
    frame_ = nullptr;
    TestSupport::Settle();
    EXPECT_EQ(other.DialogParent(), nullptr);
    EXPECT_EQ(program.DialogParent(), nullptr);

    // Each session's next manager opens at the size its own last one was
    // closed at, the other session's first one at the default.
    const wxRect programPlace(40, 30, 420, 520);
    // Size and place differ from the program's in every number, so a mix-up cannot pass unnoticed.
    const wxRect otherPlace(130, 90, 360, 610);
    const wxSize firstOpened = OpenedAndClosedAt(&program, programPlace);
    ASSERT_NE(firstOpened, wxDefaultSize);
    // The sizes were reset above, so this is the default, 700 high.
    EXPECT_EQ(firstOpened.y, 700);
    // The program's manager was closed at 420 by 520 just before. The other session's first one
    // still has to open at the default size.
    EXPECT_EQ(OpenedAndClosedAt(&other, otherPlace), firstOpened) << "nothing of the program's session";
    // Now the kept size applies: 420 by 520 here and 360 by 610 for the other session below.
    EXPECT_EQ(OpenedAndClosedAt(&program, programPlace), programPlace.GetSize());
    EXPECT_EQ(OpenedAndClosedAt(&other, otherPlace), otherPlace.GetSize());
    EXPECT_EQ(program.ManagerSizes().closed.place, programPlace.GetPosition());
    EXPECT_EQ(other.ManagerSizes().closed.place, otherPlace.GetPosition());
    program.ManagerSizes() = programSizes;
}

TEST_F(ScriptManager, WithoutASessionItKeepsItsViewSizesItselfAndNothingForTheNext)
{
    fs::create_directories(folders_->User());
    DesignerScriptSession& program = ScriptTest::DesignSession();
    // Copied before any manager opens, to be compared at the end: a manager without a session must
    // leave the program's sizes as they were.
    const ScriptingFrameSizes::Closed programClosed = program.ManagerSizes().closed;
    wxWindow* const programParent = program.DialogParent();
    // Null means no session, so there is nobody to keep sizes or to be told of a dialog parent.
    ScriptingFrame::Open(nullptr, PanelTest::TestSettings(), nullptr);
    frame_ = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(10324));
    ASSERT_NE(frame_, nullptr);
    SettleSize(frame_);
    EXPECT_EQ(program.DialogParent(), programParent) << "a manager without a session is no session's dialog parent";
    wxCommandEvent toggle(wxEVT_BUTTON, Id::ViewButton);
    frame_->OnButtonToggleEditorClick(toggle);
    SettleSize(frame_);
    // The window itself has to remember the width of the view it is not showing, as there is no
    // session to ask.
    EXPECT_EQ(frame_->GetSize().x, 900) << "the full view's width it kept when it opened compact";
    frame_->Destroy();
    frame_ = nullptr;
    TestSupport::Settle();

    const wxRect closedAt(50, 40, 440, 530);
    const wxSize first = OpenedAndClosedAt(nullptr, closedAt);
    ASSERT_NE(first, wxDefaultSize);
    EXPECT_EQ(first.y, 700);
    // Closed at 440 by 530, yet the next one opens as the first did, as nothing outlives the
    // window.
    EXPECT_EQ(OpenedAndClosedAt(nullptr, closedAt), first) << "nothing kept for the next";
    EXPECT_EQ(program.ManagerSizes().closed.size, programClosed.size);
    EXPECT_EQ(program.ManagerSizes().closed.place, programClosed.place);
}

TEST_F(ScriptManager, ClosedByTheTitleBarItReopensAtAUsableSize)
{
    fs::create_directories(folders_->User());
    std::vector<wxSize> sizes;
    // The first round opens at the default or kept size, the later ones at what the close before
    // them left. Three rounds show a size that would shrink or grow each time.
    for (int round = 0; round < 3; ++round) {
        ScriptingFrame::Open(nullptr, PanelTest::TestSettings(), &ScriptTest::DesignSession());
        frame_ = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(10324));
        ASSERT_NE(frame_, nullptr);
        SettleSize(frame_);
        sizes.push_back(frame_->GetSize());
        // The title bar's close button: the window manager's delete request.
        gtk_window_close(GTK_WINDOW(frame_->GetHandle()));
        for (int i = 0; i < 20 && wxWindow::FindWindowById(10324) != nullptr; ++i) {
            TestSupport::Settle();
            wxMilliSleep(10);
        }
        // An assertion, because Open would just raise a window that is still there and the next
        // size would mean nothing.
        ASSERT_EQ(wxWindow::FindWindowById(10324), nullptr) << "closed";
        frame_ = nullptr;
    }
    for (const wxSize& size : sizes) {
        EXPECT_EQ(size.y, 700);
        EXPECT_EQ(size.x, sizes[0].x);
    }
}

// The shown script manager, framed by the window manager and laid out.
ScriptingFrame* FramedManager()
{
    auto* frame = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(10324));
    if (frame == nullptr)
        return nullptr;
    // Gives null with a failure that names the sizes found, so the caller has to check the pointer
    // before using it.
    if (!TestSupport::WindowManager::WaitForFrame(*frame)) {
        ADD_FAILURE() << "not framed: frame " << TestSupport::WindowManager::FrameRect(*frame).GetSize().y << " client "
                      << TestSupport::WindowManager::ClientRect(*frame).GetSize().y << " shown "
                      << frame->IsShownOnScreen();
        return nullptr;
    }
    SettleSize(frame);
    return frame;
}

TEST_F(ScriptManager, ClosedByTheCloseButtonUnderAWindowManagerItReopensWithItsSize)
{
    using TestSupport::WindowManager;
    fs::create_directories(folders_->User());
    // The window manager runs while this object lives. It is started before the window opens, so
    // that the window is framed from the start.
    const WindowManager manager;
    ScriptingFrame::Open(nullptr, PanelTest::TestSettings(), &ScriptTest::DesignSession());
    frame_ = FramedManager();
    ASSERT_NE(frame_, nullptr);
    const wxSize first = frame_->GetSize();
    EXPECT_EQ(first.y, 700);
    EXPECT_GE(first.x, TitleBarWidth(*frame_));
    EXPECT_TRUE(TestSupport::SaveWindowPicture(frame_, PW_SCREENSHOT_DIR "/script-manager-framed.png"));

    // The user drags the frame's lower right corner 140 pixels right and
    // 90 up.
    const wxRect framed = WindowManager::FrameRect(*frame_);
    // The drag starts one pixel inside the corner, at (-1, -1), and ends at (139, -91), which
    // makes 140 to the right and 90 up.
    WindowManager::DragFromTo(framed.GetBottomRight() - wxPoint(1, 1), framed.GetBottomRight() + wxPoint(139, -91));
    // Waits for the first change of size; the settling after it lets the rest of the drag arrive.
    ASSERT_TRUE(WindowManager::WaitFor([&] { return frame_->GetSize() != first; })) << "not resized";
    SettleSize(frame_);
    const wxSize dragged = frame_->GetSize();
    // A few pixels of tolerance for how the window manager follows the pointer.
    EXPECT_NEAR(dragged.x, first.x + 140, 4);
    EXPECT_NEAR(dragged.y, first.y - 90, 4);

    // The same size twice: the first round shows that the dragged size is kept, the second that
    // opening and closing without a drag does not shift it.
    for (const wxSize& kept : {dragged, dragged}) {
        // The close button at the title bar's right end.
        WindowManager::ClickAt(WindowManager::TitleBarPoint(*frame_, 12));
        ASSERT_TRUE(WindowManager::WaitFor([] { return wxWindow::FindWindowById(10324) == nullptr; })) << "closed";
        frame_ = nullptr;
        ScriptingFrame::Open(nullptr, PanelTest::TestSettings(), &ScriptTest::DesignSession());
        frame_ = FramedManager();
        ASSERT_NE(frame_, nullptr);
        EXPECT_EQ(frame_->GetSize(), kept);
        // A client area at y = 0 would leave the title bar above the screen's edge, where it could
        // not be reached.
        EXPECT_GT(WindowManager::ClientRect(*frame_).y, 0) << "below its title bar";
    }
}

TEST_F(ScriptManager, TheDisabledStartButtonHasTheToolkitsColoursTheEnabledOneIsGreen)
{
    fs::create_directories(folders_->User());
    std::ofstream(folders_->User() / "green.pwjs") << "1;";
    Open();
    auto* start = dynamic_cast<wxButton*>(frame_->FindWindow(Id::Start));
    ASSERT_NE(start, nullptr);
    ASSERT_FALSE(start->IsEnabled()) << "no script loaded";
    // A temporary button gives the toolkit's own colour on this display, so the test does not
    // depend on the theme. It is gone at the end of the statement.
    const wxColour plain = wxButton(frame_, wxID_ANY, "plain").GetBackgroundColour();
    EXPECT_EQ(start->GetBackgroundColour(), plain);
    // Loading enables the button, and the colour has to follow that state.
    ASSERT_TRUE(Load(folders_->User() / "green.pwjs"));
    ASSERT_TRUE(start->IsEnabled());
    EXPECT_EQ(start->GetBackgroundColour(), wxColour(55, 223, 64));
}

// Left out of the tree are notes.txt, a folder without script.pwjs and loose.pwjs, which lies
// directly in the application folder. The extension counts without case, and the bundle below Demo
// appears among the user's scripts and not among the examples.
TEST_F(ScriptManager, TheTreeListsScriptsAndBundlesByCategory)
{
    ScriptFolders::Write(folders_->User() / "b.PWJS", "");
    ScriptFolders::Write(folders_->User() / "A.pwjs", "");
    ScriptFolders::Write(folders_->User() / "c" / "script.pwjs", "");
    ScriptFolders::Write(folders_->User() / "notes.txt", "");
    fs::create_directories(folders_->User() / "empty");
    ScriptFolders::Write(folders_->App() / "Demo" / "demo.pwjs", "");
    ScriptFolders::Write(folders_->App() / "Demo" / "kit" / "script.pwjs", "");
    ScriptFolders::Write(folders_->App() / "PLW" / "plw.pwjs", "");
    ScriptFolders::Write(folders_->App() / "Tests" / "t.pwjs", "");
    ScriptFolders::Write(folders_->App() / "loose.pwjs", "");
    Open();
    EXPECT_EQ(TreeLabels(),
              (std::vector<std::string>{"Benutzerskripte", "  A.pwjs", "  b.PWJS", "  c (bundle)", "  kit (bundle)",
                                        "PLW-Skripte", "  plw.pwjs", "Beispiele", "  demo.pwjs"}));
    // The flag is set for a new window, so the first one has to be gone before.
    frame_->Destroy();
    frame_ = nullptr;
    TestSupport::Settle();

    // With this flag three more categories follow at the end, two of them empty here.
    // ScriptFolders puts the setting back.
    PanelTest::TestSettings().AdminFlags = 0x01;
    Open();
    const std::vector<std::string> labels = TreeLabels();
    // Compares the last four labels only; those before them are covered by the check above.
    EXPECT_EQ(std::vector<std::string>(labels.end() - 4, labels.end()),
              (std::vector<std::string>{"Büro", "Intern", "Tests", "  t.pwjs"}));
}

TEST_F(ScriptManager, AMissingUserFolderIsCreatedPrivate)
{
    // The other tests make this folder themselves; here its absence is the point.
    ASSERT_FALSE(fs::exists(folders_->User()));
    // Nothing is masked while the window opens, so the mode 0700 checked below has to come from
    // the manager.
    const mode_t old = umask(0);
    Open();
    umask(old);
    struct stat status;
    ASSERT_EQ(stat(folders_->User().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(ScriptManager, TheTitleShowsTheScriptWithItsMarks)
{
    ScriptFolders::Write(folders_->App() / "Demo" / "demo.pwjs", "// #en#: demo\nvar a = 1;\n");
    ScriptFolders::Write(folders_->User() / "tool" / "script.pwjs", "1");
    Open();
    EXPECT_EQ(Title(), "--");
    ASSERT_TRUE(Load(folders_->App() / "Demo" / "demo.pwjs"));
    EXPECT_FALSE(frame_->IsScriptEditable());
    EXPECT_EQ(Title(), "demo.pwjs [nur lesen]");
    EXPECT_TRUE(Enabled(Id::Start));
    // An installation script opens read-only, so the editor has to be unlocked by hand to show
    // both marks together.
    frame_->GetEditor()->SetReadOnly(false);
    frame_->GetEditor()->AppendText("x");
    EXPECT_EQ(Title(), "demo.pwjs [verändert] [nur lesen]");
    EXPECT_TRUE(Enabled(Id::Save));
    // Without this the next load would ask about the changed text.
    frame_->GetEditor()->SetSavePoint();

    // The empty last part gives the path a trailing separator, which makes it name the bundle
    // folder; the manager then loads the script.pwjs inside.
    ASSERT_TRUE(Load(folders_->User() / "tool" / ""));
    // A bundle shows the full path of its main script, while a single file shows its name.
    EXPECT_EQ(Title(), Path(folders_->User() / "tool" / "script.pwjs"));
    EXPECT_EQ(frame_->GetCurrentIndex(), 1);
    // The index is a position in GetScriptItems(), so list, index and tree selection have to
    // agree.
    EXPECT_EQ(frame_->GetTree()->GetSelection(), frame_->GetScriptItems()[1]);
    // A rebuild makes new tree items, so the loaded script has to be found again by its path and
    // not by its old item.
    frame_->ReloadScriptList();
    EXPECT_EQ(frame_->GetCurrentIndex(), 1) << "found again after a rebuild";
}

TEST_F(ScriptManager, ConsoleInputsRunAndGoIntoTheHistory)
{
    fs::create_directories(folders_->User());
    Open();
    // Both panes are emptied, so that the comparisons below see just the output of the inputs.
    frame_->GetOutput()->Clear();
    frame_->GetSideOutput()->Clear();
    frame_->SetConsoleInput("1+2");
    // False says that the console used up the Return; passed on, it would put a line break into
    // the text.
    EXPECT_FALSE(ConsoleKey(WXK_RETURN));
    EXPECT_EQ(Output(), "\n[Rückgabewert: 3]\n");
    EXPECT_EQ(frame_->GetSideOutput()->GetValue().utf8_string(), Output());
    // After a run the prompt stands alone again, ready for the next input.
    EXPECT_EQ(frame_->GetConsole()->GetValue(), "> ");
    EXPECT_EQ(frame_->GetHistory().Count(), 1);
    EXPECT_EQ(frame_->GetHistory().Slot(0), "1+2");

    // Blanks alone count as no input, so neither the history nor its first slot changes.
    frame_->SetConsoleInput("   ");
    ConsoleKey(WXK_RETURN);
    EXPECT_EQ(frame_->GetHistory().Count(), 1) << "a blank input runs nothing";

    ScriptFolders::Write(folders_->User() / "a.pwjs", "var a = 1;\nvar b = 2;\nvar c = 3;\n");
    ASSERT_TRUE(Load(folders_->User() / "a.pwjs"));
    // Puts the caret on the third line, so that the jump caused by the error can be seen.
    frame_->GetEditor()->GotoLine(2);
    frame_->GetOutput()->Clear();
    frame_->SetConsoleInput("var = ;");
    ConsoleKey(WXK_RETURN);
    // The engine's own wording follows this prefix, so only the name of the source and the line
    // are compared.
    EXPECT_NE(Output().find("(repl), l.1: "), std::string::npos) << Output();
    EXPECT_EQ(frame_->GetEditor()->GetCurrentLine(), 0);
    wxTextAttr style;
    frame_->GetOutput()->GetStyle(1, style);
    EXPECT_EQ(style.GetTextColour(), wxColour(224, 32, 0));
}

TEST_F(ScriptManager, TheConsoleKeysKeepThePromptWhole)
{
    fs::create_directories(folders_->User());
    Open();
    wxTextCtrl* console = frame_->GetConsole();
    // The prompt "> " takes positions 0 and 1, so the input "abc" runs from 2 to 5. passes tells
    // whether the key is left to the text control: a letter typed in the prompt passes, but the
    // caret is moved to 2 first; Home is used up and stops at 2 instead of 0.
    const struct {
        const char* name;
        long caret;
        int code;
        int modifiers;
        bool passes;
        long caretAfter;
    } cases[] = {
        {"Home after the input", 5, WXK_HOME, wxMOD_NONE, false, 2},
        {"Ctrl+A", 5, 'A', wxMOD_CONTROL, false, 2},
        {"A without Ctrl", 5, 'A', wxMOD_NONE, true, 5},
        {"Backspace at the input's start", 2, WXK_BACK, wxMOD_NONE, false, 2},
        {"Backspace in the input", 3, WXK_BACK, wxMOD_NONE, true, 3},
        {"a letter typed in the prompt", 0, 'x', wxMOD_NONE, true, 2},
        {"Right in the prompt", 1, WXK_RIGHT, wxMOD_NONE, false, 2},
        {"Escape in the prompt", 0, WXK_ESCAPE, wxMOD_NONE, true, 0},
        {"Shift+Return", 5, WXK_RETURN, wxMOD_SHIFT, true, 5},
    };
    for (const auto& c : cases) {
        // Sets text and caret anew for each row, so that the rows do not depend on each other.
        frame_->SetConsoleInput("abc");
        console->SetInsertionPoint(c.caret);
        EXPECT_EQ(ConsoleKey(c.code, c.modifiers), c.passes) << c.name;
        EXPECT_EQ(console->GetInsertionPoint(), c.caretAfter) << c.name;
        // Backspace in the input passes without changing the text, since ConsoleKey does not hand
        // the key on to the control.
        EXPECT_EQ(console->GetValue(), "> abc") << c.name;
    }

    frame_->SetConsoleInput("abcde");
    // The selection covers the prompt and the first three letters. Opening the context menu cuts
    // it back to 2 to 5, so that Cut or Delete cannot take the prompt.
    console->SetSelection(0, 5);
    wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, Id::Console);
    frame_->OnConsoleContextMenu(menu);
    long from = 0;
    long to = 0;
    console->GetSelection(&from, &to);
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 5);
}

TEST_F(ScriptManager, HistoryKeysWalkOverTheLastInputs)
{
    fs::create_directories(folders_->User());
    Open();
    // Every number is run as a script, one more than a hundred, so that the history wraps.
    for (int i = 1; i <= 101; ++i) {
        frame_->SetConsoleInput(wxString::Format("%d", i));
        ConsoleKey(WXK_RETURN);
    }
    std::vector<std::string> shown;
    // More steps up than there are inputs left. The first 99 go from 101 down to 3, the last two
    // have nowhere to go.
    for (int i = 0; i < 101; ++i) {
        ConsoleKey(WXK_UP);
        shown.push_back(frame_->GetConsoleInput().utf8_string());
    }
    EXPECT_EQ(shown.front(), "101");
    // Index 98 is the 99th step: 101 - 98 = 3.
    EXPECT_EQ(shown[98], "3");
    EXPECT_EQ(shown.back(), "3") << "the write slot is never entered from below";
    // One step down from the end gives the next newer input, so the extra steps up have not been
    // counted.
    ConsoleKey(WXK_DOWN);
    EXPECT_EQ(frame_->GetConsoleInput(), "4");
}

// Halt() ends the script early but is no error: what was printed before it stays and the closing
// line reports success.
TEST_F(ScriptManager, AHaltedScriptSucceeds)
{
    ScriptFolders::Write(folders_->User() / "halt.pwjs", "Print('x'); Halt();");
    Open();
    ASSERT_TRUE(Load(folders_->User() / "halt.pwjs"));
    frame_->GetOutput()->Clear();
    frame_->RunSelectedScript();
    EXPECT_EQ(Output(), "Führe Skript halt.pwjs aus...\nx\nSkript erfolgreich beendet.\n");
}

// The endless script can end only by the stop, so the test returning at all shows that events are
// handled during a run.
TEST_F(ScriptManager, StopEndsARunThatRunsInItsOwnFolder)
{
    ScriptFolders::Write(folders_->User() / "loop.pwjs", "for(;;){}");
    ScriptFolders::Write(folders_->User() / "tool" / "script.pwjs", "for(;;){}");
    Open();
    // A single file runs in the folder it lies in, a bundle in the bundle's own folder.
    const struct {
        fs::path load;
        fs::path folder;
    } cases[] = {
        {folders_->User() / "loop.pwjs", folders_->User()},
        {folders_->User() / "tool" / "", folders_->User() / "tool"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(c.load));
        frame_->GetOutput()->Clear();
        const wxString before = wxGetCwd();
        wxString during;
        wxString labelAfterStop;
        // The run needs an event loop around it, as the queued call is delivered through events.
        InEventLoop([&] {
            // Queued before the run starts, because RunSelectedScript returns only after the
            // script has ended.
            wxTheApp->CallAfter([&] {
                during = wxGetCwd();
                EXPECT_EQ(frame_->FindWindow(Id::Start)->GetLabel(), "Stop!");
                // A second run is refused with a message while the first goes on, so the stop
                // below still finds the first one.
                EXPECT_FALSE(frame_->RunScript("1", "(nested)")) << "no run inside a run";
                // The same button starts and stops; during a run its click means stop.
                Click(Id::Start);
                // Read inside the call, so it shows that the label changes with the click and not
                // only when the run has returned.
                labelAfterStop = frame_->FindWindow(Id::Start)->GetLabel();
            });
            frame_->RunSelectedScript();
        });
        EXPECT_EQ(during.utf8_string(), c.folder.string());
        EXPECT_EQ(labelAfterStop, "Start!");
        // The run changes the process's working directory and has to put it back after a stop too.
        EXPECT_EQ(wxGetCwd(), before);
        const std::string output = Output();
        EXPECT_NE(output.find("Es läuft bereits ein Skript.\n"), std::string::npos) << output;
        // A stop is no failure: the run is said to be stopped.
        EXPECT_EQ(output.substr(output.size() - std::string("Skript angehalten.\n").size()), "Skript angehalten.\n");
        EXPECT_EQ(output.find("fehlgeschlagen"), std::string::npos) << output;
        EXPECT_EQ(output.find("Fehler"), std::string::npos) << output;
    }
}

TEST_F(ScriptManager, LoadingShowsTheDescriptionOfTheLanguage)
{
    ScriptFolders::Write(folders_->User() / "d.pwjs", "// #de#: Bohrungen für Grüße\n// #en#: Holes\n// #fr#: Trous\n");
    ScriptFolders::Write(folders_->User() / "none.pwjs", "var a;\n");
    Open();
    // The languages change from row to row on the same file, so the description has to be chosen
    // at each load. A script without a marked line gets a placeholder text.
    const struct {
        std::int32_t language;
        const char* file;
        const char* description;
    } cases[] = {
        {0, "d.pwjs", "Bohrungen für Grüße\n"},
        {2, "d.pwjs", "Trous\n"},
        {1, "d.pwjs", "Holes\n"},
        {0, "none.pwjs", "(Keine Beschreibung)"},
    };
    for (const auto& c : cases) {
        // Has to be set before the load, which is when the description is read.
        PanelTest::TestSettings().Language = c.language;
        ASSERT_TRUE(Load(folders_->User() / c.file));
        EXPECT_EQ(frame_->GetDescription()->GetValue().utf8_string(), c.description) << c.language;
    }
}

// A description longer than its pane shows from its first line, as the
// compact view's narrow pane needs.
TEST_F(ScriptManager, ALongDescriptionShowsFromItsStart)
{
    // Ten marked lines, as many as are searched for a description, make a text taller than the
    // pane.
    std::string text;
    for (int line = 1; line <= 10; ++line)
        text += "// #de#: Zeile " + std::to_string(line) + " der Beschreibung\n";
    ScriptFolders::Write(folders_->User() / "long.pwjs", text);
    PanelTest::TestSettings().Language = 0;
    ScriptingFrame::Open(nullptr, PanelTest::TestSettings(), &ScriptTest::DesignSession());
    frame_ = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(10324));
    ASSERT_NE(frame_, nullptr);
    SettleSize(frame_);
    ASSERT_TRUE(Load(folders_->User() / "long.pwjs"));
    // Gives a delayed scroll time to happen; checked at once, the pane might still stand at the
    // top by chance.
    for (int i = 0; i < 20; ++i) {
        TestSupport::Settle();
        wxMilliSleep(10);
    }
    GtkAdjustment* vertical =
        gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(frame_->GetDescription()->GetHandle()));
    // If the text fitted, the pane could not scroll and the position 0 below would prove nothing.
    ASSERT_GT(gtk_adjustment_get_upper(vertical), gtk_adjustment_get_page_size(vertical)) << "the description fits";
    EXPECT_EQ(gtk_adjustment_get_value(vertical), 0);
}

TEST_F(ScriptManager, NewTakesTheFirstFreeName)
{
    // With 1 and 2 taken the new name gets 3; with only 2 taken it gets 1, so gaps are filled and
    // the highest number is not just counted on.
    const struct {
        std::vector<const char*> present;
        const char* made;
    } cases[] = {
        {{"Unbenannt1.pwjs", "Unbenannt2.pwjs"}, "Unbenannt3.pwjs"},
        {{"Unbenannt2.pwjs"}, "Unbenannt1.pwjs"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folders_->User());
        for (const char* name : c.present)
            ScriptFolders::Write(folders_->User() / name, "x");
        // The second row goes on with the same window, whose list is from the first row. The free
        // name therefore has to be looked up on the disk.
        if (frame_ == nullptr)
            Open();
        Click(Id::New);
        EXPECT_TRUE(fs::exists(folders_->User() / c.made));
        // The file is made at once and empty, so the name is taken before anything is saved.
        EXPECT_EQ(fs::file_size(folders_->User() / c.made), 0u);
        EXPECT_EQ(frame_->GetCurrentScript().GetFullName().utf8_string(), c.made);
        EXPECT_TRUE(frame_->IsScriptEditable());
    }
}

TEST_F(ScriptManager, SaveWritesUtf8AndABundleItsMainScript)
{
    ScriptFolders::Write(folders_->User() / "tool" / "script.pwjs", "old");
    Open();
    ASSERT_TRUE(Load(folders_->User() / "tool" / ""));
    // Letters outside ASCII, so that the bytes in the file depend on the encoding used for
    // writing.
    frame_->GetEditor()->SetText(wxString::FromUTF8("Print('Grüße');\n"));
    EXPECT_TRUE(frame_->SaveScript());
    // Read back as raw bytes and compared with the UTF-8 source text; a byte order mark at the
    // start would fail here.
    EXPECT_EQ(ScriptFolders::Read(folders_->User() / "tool" / "script.pwjs"), "Print('Grüße');\n");
    EXPECT_EQ(frame_->GetCurrentScript().GetFullName(), "script.pwjs");
    // A successful save resets the change mark, and the save button follows it.
    EXPECT_FALSE(frame_->GetEditor()->GetModify());
    EXPECT_FALSE(Enabled(Id::Save));
}

TEST_F(ScriptManager, AFailedSaveKeepsTheChangedText)
{
    ScriptFolders::Write(folders_->User() / "a.pwjs", "old");
    ScriptFolders::Write(folders_->User() / "b.pwjs", "other");
    Open();
    ASSERT_TRUE(Load(folders_->User() / "a.pwjs"));
    frame_->GetEditor()->SetText("new");
    // A folder in the file's place: no one can write it.
    fs::remove(folders_->User() / "a.pwjs");
    // A folder of the same name makes the write fail without relying on permissions, which would
    // not stop a privileged user.
    fs::create_directory(folders_->User() / "a.pwjs");
    PanelTest::LogRecorder log;
    TestSupport::DialogAnswer yes(wxID_YES);
    // The answer is Yes, but the save fails. False tells the caller not to go on, as the text
    // would be lost.
    EXPECT_FALSE(frame_->AskSaveChanges());
    EXPECT_TRUE(frame_->GetEditor()->GetModify());
    // Loading another script asks the same question and is given up for the same reason, so the
    // unsaved text stays in the editor.
    EXPECT_FALSE(Load(folders_->User() / "b.pwjs"));
    EXPECT_EQ(frame_->GetEditor()->GetText(), "new");
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors()[0], "Konnte " + Path(folders_->User() / "a.pwjs") + " nicht speichern.");
}

TEST_F(ScriptManager, TheSaveQuestionNamesTheScriptTextWithoutAFileAsItsTitleDoes)
{
    ScriptFolders::Write(folders_->User() / "a.pwjs", "old");
    ScriptFolders::Write(folders_->User() / "tool" / "script.pwjs", "1");
    // The question names a single file by its file name, a bundle by its folder and a text without
    // a file by the fixed words.
    const struct {
        const char* load; // nothing loaded: text without a file
        const char* question;
    } cases[] = {
        {nullptr, "(Kein Skript) geändert, speichern?"},
        {"a.pwjs", "a.pwjs geändert, speichern?"},
        {"tool/", "tool geändert, speichern?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        // A window for each row, since the row ends by closing it.
        Open();
        if (c.load != nullptr) {
            ASSERT_TRUE(Load(folders_->User() / c.load));
        }
        // Without a loaded script the editor is read-only and would ignore the appended text.
        frame_->GetEditor()->SetReadOnly(false);
        frame_->GetEditor()->AppendText("x");
        // The question of a close, as the title bar's close button asks it.
        TestSupport::DialogAnswer no(wxID_NO);
        // No means the window closes and the change is dropped, so the files are as before for the
        // next row.
        EXPECT_TRUE(frame_->Close());
        TestSupport::Settle();
        frame_ = nullptr;
        // Compares the whole list, so a question asked twice would fail as well.
        EXPECT_EQ(no.messages, std::vector<wxString>{wxString::FromUTF8(c.question)});
        EXPECT_EQ(wxWindow::FindWindowById(10324), nullptr);
    }
}

TEST_F(ScriptManager, AnOutsideChangeIsOfferedAtEachActivationUntilReloaded)
{
    const fs::path file = ScriptFolders::Write(folders_->User() / "a.pwjs", "one");
    Open();
    ASSERT_TRUE(Load(file));
    ScriptFolders::Write(file, "two");
    // The change is recognised by the file's time. Both writes may fall into one tick of the file
    // system's clock, so the time is moved ahead by ten seconds.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(10));
    const std::string question = "a.pwjs wurde extern geändert, neu laden?";
    {
        TestSupport::DialogAnswer no(wxID_NO);
        // The flag false stands for the window losing the focus; the question comes then as well
        // as when it is true, further below.
        wxActivateEvent activate(wxEVT_ACTIVATE, false);
        frame_->ProcessWindowEvent(activate);
        // After No the outside change is still open, so the second event asks again.
        frame_->ProcessWindowEvent(activate);
        ASSERT_EQ(no.messages.size(), 2u);
        EXPECT_EQ(no.messages[1].utf8_string(), question);
        EXPECT_EQ(frame_->GetEditor()->GetText(), "one");
    }
    TestSupport::DialogAnswer yes(wxID_YES);
    wxActivateEvent activate(wxEVT_ACTIVATE, true);
    frame_->ProcessWindowEvent(activate);
    EXPECT_EQ(frame_->GetEditor()->GetText(), "two");
    // The reload has taken over the file's new time, so this event finds no difference and asks
    // nothing.
    frame_->ProcessWindowEvent(activate);
    EXPECT_EQ(yes.messages.size(), 1u) << "asked once more after the reload";
}

TEST_F(ScriptManager, GoToLineReadsTheLeadingNumber)
{
    std::string text;
    // Thirty lines, each with a line break at its end, so the editor also has an empty last line
    // with index 30.
    for (int i = 1; i <= 30; ++i)
        text += "var v" + std::to_string(i) + ";\n";
    ScriptFolders::Write(folders_->User() / "a.pwjs", text);
    Open();
    ASSERT_TRUE(Load(folders_->User() / "a.pwjs"));
    // Lines are typed from 1 and counted from 0 in the editor: "12abc" is read as 12 and gives
    // index 11. Text without a number, zero and negative numbers go to the first line, 999 to the
    // last.
    const struct {
        const char* entry;
        int line;
    } cases[] = {{"12abc", 11}, {"0", 0}, {"x", 0}, {" -3", 0}, {"999", 30}};
    for (const auto& c : cases) {
        // Index 5 is no row's result, so a call that does not move the caret fails.
        frame_->GetEditor()->GotoLine(5);
        GotoAnswer answer(c.entry);
        frame_->OnGotoLine(0);
        EXPECT_EQ(frame_->GetEditor()->GetCurrentLine(), c.line) << c.entry;
    }
}

// The refusal comes before any question, so each click brings exactly one message and the file is
// left alone.
TEST_F(ScriptManager, DeleteAndRenameRefuseInstallationScripts)
{
    ScriptFolders::Write(folders_->App() / "Demo" / "demo.pwjs", "1");
    Open();
    ASSERT_TRUE(Load(folders_->App() / "Demo" / "demo.pwjs"));
    // Answers the two notices, which are modal and would hold the test.
    TestSupport::DialogAnswer ok(wxID_OK);
    Click(Id::Delete);
    Click(Id::Rename);
    ASSERT_EQ(ok.messages.size(), 2u);
    EXPECT_EQ(ok.messages[0].utf8_string(),
              "Das Skript demo.pwjs gehört zur Platewright-Installation und kann nicht entfernt werden.");
    EXPECT_EQ(ok.messages[1].utf8_string(),
              "Das Skript demo.pwjs gehört zur Platewright-Installation und kann nicht umbenannt werden.");
    EXPECT_TRUE(fs::exists(folders_->App() / "Demo" / "demo.pwjs"));
}

TEST_F(ScriptManager, DeletingLoadsTheNextScript)
{
    ScriptFolders::Write(folders_->User() / "a.pwjs", "a");
    ScriptFolders::Write(folders_->User() / "b.pwjs", "b");
    ScriptFolders::Write(folders_->User() / "c.pwjs", "c");
    Open();
    // The middle one of three, so there is a neighbour on each side and the test shows that the
    // one after it is taken.
    ASSERT_TRUE(Load(folders_->User() / "b.pwjs"));
    {
        // Lives just for the deletion; a question asked by the load that follows it would be
        // counted here too.
        TestSupport::DialogAnswer yes(wxID_YES);
        Click(Id::Delete);
        ASSERT_EQ(yes.messages.size(), 1u);
        EXPECT_EQ(yes.messages[0].utf8_string(), "Skript b.pwjs löschen?");
    }
    EXPECT_FALSE(fs::exists(folders_->User() / "b.pwjs"));
    EXPECT_EQ(frame_->GetCurrentScript().GetFullName(), "c.pwjs");
    EXPECT_EQ(frame_->GetEditor()->GetText(), "c");
}

TEST_F(ScriptManager, TheDemoScriptsAreListedAndRunOnTheCurrentPanel)
{
    // Replaces the folder set by the fixture with the program's own scripts. The fixture's
    // ScriptFolders puts the earlier setting back at the end.
    PanelTest::TestSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
    fs::create_directories(folders_->User());
    // The demo scripts work on the current panel, so this has to live until both have run.
    const ScriptTest::CurrentPanel current(ScriptTest::OutlinePanel());
    Open();
    const std::vector<std::string> labels = TreeLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "  holes-and-engraving.pwjs"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "  hole-row-dialog.pwjs"), labels.end());

    const fs::path demo = fs::path(PW_SOURCE_DIR) / "data" / "Scripts" / "Demo";
    // Chooses the English description and has to be set before the load.
    PanelTest::TestSettings().Language = 1;
    ASSERT_TRUE(Load(demo / "holes-and-engraving.pwjs"));
    EXPECT_EQ(frame_->GetDescription()->GetValue().utf8_string(),
              "Puts four mounting holes into the corners of the current panel and engraves its name in the middle.\n");
    frame_->GetOutput()->Clear();
    frame_->RunSelectedScript();
    EXPECT_EQ(Output(),
              "Führe Skript holes-and-engraving.pwjs aus...\n\n[Rückgabewert: 5]\nSkript erfolgreich beendet.\n");

    ASSERT_TRUE(Load(demo / "hole-row-dialog.pwjs"));
    frame_->GetOutput()->Clear();
    // The second script opens a dialog, which is answered with Cancel here instead of being shown.
    TestSupport::DialogAnswer cancel(wxID_CANCEL);
    frame_->RunSelectedScript();
    EXPECT_EQ(cancel.dialogIds.size(), 1u);
    // Cancelling is a normal way through the script, so the run still ends with the line for
    // success.
    EXPECT_EQ(Output().substr(Output().size() - std::string("Skript erfolgreich beendet.\n").size()),
              "Skript erfolgreich beendet.\n")
        << Output();
}

TEST_F(ScriptManager, ACloseRequestDuringARunClosesTheWindowAfterIt)
{
    ScriptFolders::Write(folders_->User() / "loop.pwjs", "for(;;){}");
    Open();
    ASSERT_TRUE(Load(folders_->User() / "loop.pwjs"));
    InEventLoop([&] {
        wxTheApp->CallAfter([&] {
            // While a script runs the close is refused, but it is remembered: after the stop below
            // the window goes without a second request.
            EXPECT_FALSE(frame_->Close());
            // Ends the endless loop, without which the call to RunSelectedScript would not return.
            Click(Id::Start);
        });
        frame_->RunSelectedScript();
    });
    TestSupport::Settle();
    // The window closed itself, so frame_ has to be cleared before TearDown looks at it.
    EXPECT_EQ(wxWindow::FindWindowById(10324), nullptr);
    frame_ = nullptr;
}

TEST_F(ScriptManager, AddCopiesTheFileChosenInTheDialogAndListsIt)
{
    fs::create_directories(folders_->User());
    const fs::path source = ScriptFolders::Write(folders_->Home() / "in" / "tool.pwjs", "1");
    Open();
    // Prepared before the click, because the click does not return until the file dialog has been
    // answered.
    const TestSupport::PendingAnswer answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
        // False means not yet, so the function is asked again later; it may meet the dialog
        // several times before the file is chosen.
        if (!GTK_IS_FILE_CHOOSER(dialog))
            return false;
        // The chooser takes the file once it has read its folder.
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        // The returned name is a copy that the caller has to free, and it is null while nothing is
        // chosen.
        gchar* chosen = gtk_file_chooser_get_filename(chooser);
        const bool ready = chosen != nullptr && source.string() == chosen;
        g_free(chosen);
        if (!ready) {
            // The choice takes effect later, so the file is set and then checked on the next call
            // instead of being accepted at once.
            gtk_file_chooser_set_filename(chooser, source.c_str());
            return false;
        }
        gtk_dialog_response(dialog, GTK_RESPONSE_ACCEPT);
        return true;
    });
    Click(Id::Add);
    EXPECT_EQ(ScriptFolders::Read(folders_->User() / "tool.pwjs"), "1");
    // Label 0 is the category, so the first script stands at index 1.
    EXPECT_EQ(TreeLabels()[1], "  tool.pwjs");
}

TEST_F(ScriptManager, RenameMovesAScriptFileOrABundleFolder)
{
    ScriptFolders::Write(folders_->User() / "a.pwjs", "a");
    ScriptFolders::Write(folders_->User() / "tool" / "script.pwjs", "t");
    Open();
    // The new name is typed without an extension: "b" becomes b.pwjs, while for a bundle the
    // folder is renamed and its main script keeps its name.
    const struct {
        fs::path load;
        const char* newName;
        const char* oldName;
        fs::path moved;
        const char* label;
    } cases[] = {
        {folders_->User() / "a.pwjs", "b", "a", folders_->User() / "b.pwjs", "  b.pwjs"},
        {folders_->User() / "tool" / "", "kit", "tool", folders_->User() / "kit" / "script.pwjs", "  kit (bundle)"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(c.load));
        RenameAnswer answer(c.newName);
        Click(Id::Rename);
        EXPECT_EQ(answer.oldName, c.oldName);
        EXPECT_TRUE(fs::exists(c.moved)) << c.newName;
        // The current script may be held as the file itself or as a path in its folder; either has
        // to point to the new place.
        EXPECT_TRUE(frame_->GetCurrentScript().SameAs(wxFileName(wxString::FromUTF8(c.moved.string()))) ||
                    frame_->GetCurrentScript().GetPath() == wxString::FromUTF8(c.moved.parent_path().string()));
        const std::vector<std::string> labels = TreeLabels();
        EXPECT_NE(std::find(labels.begin(), labels.end(), c.label), labels.end()) << c.label;
    }
    // The old names have to be gone, which tells a rename from a copy.
    EXPECT_FALSE(fs::exists(folders_->User() / "a.pwjs"));
    EXPECT_FALSE(fs::exists(folders_->User() / "tool"));
}

TEST_F(ScriptManager, SelectingATreeItemLoadsItsScript)
{
    ScriptFolders::Write(folders_->User() / "a.pwjs", "first");
    ScriptFolders::Write(folders_->User() / "b.pwjs", "second");
    Open();
    // Selecting the item sends the tree's selection event, and that event loads the script; the
    // test does not call LoadScript.
    frame_->GetTree()->SelectItem(frame_->GetScriptItems()[1]);
    EXPECT_EQ(frame_->GetEditor()->GetText(), "second");
    EXPECT_EQ(frame_->GetCurrentIndex(), 1);
    EXPECT_TRUE(Enabled(Id::Start));
    // Going back shows that loading does not depend on the order of the items.
    frame_->GetTree()->SelectItem(frame_->GetScriptItems()[0]);
    EXPECT_EQ(frame_->GetEditor()->GetText(), "first");
}

TEST_F(ScriptManager, OnePastePadIsOpenedOverTheManagersParent)
{
    fs::create_directories(folders_->User());
    Open();
    Click(Id::PastePadButton);
    // The pad is looked for among all windows by its id.
    wxWindow* pad = wxWindow::FindWindowById(10301);
    ASSERT_NE(pad, nullptr);
    // A second click has to find the open pad; the same pointer shows that no new one took its
    // place.
    Click(Id::PastePadButton);
    EXPECT_EQ(wxWindow::FindWindowById(10301), pad);
    EXPECT_EQ(pad->GetSize(), wxSize(800, 600));
    // The pad is not the manager's child, so it would not go with it and the fixture does not know
    // of it.
    pad->Destroy();
}

TEST_F(ScriptManager, TheOutputPanesAreBoundedAndClearedTogether)
{
    fs::create_directories(folders_->User());
    Open();
    frame_->SetConsoleInput("typed");
    // A pane holding more lines than its bound is emptied before the next
    // append: the output pane keeps 1001 lines, the side pane 101.
    const struct {
        wxTextCtrl* pane;
        int held;
    } panes[] = {{frame_->GetOutput(), 1001}, {frame_->GetSideOutput(), 101}};
    // Both panes are cleared in each round, because AppendOutput writes to the two of them.
    for (const auto& pane : panes) {
        frame_->GetOutput()->Clear();
        frame_->GetSideOutput()->Clear();
        // The numbers 0 to 1000 make 1001 lines for the output pane, 0 to 100 make 101 for the
        // side pane. At that count the first line is still there.
        for (int i = 0; i < pane.held; ++i)
            frame_->AppendOutput(wxString::Format("%d", i));
        EXPECT_TRUE(pane.pane->GetValue().StartsWith("0\n")) << pane.held;
        EXPECT_TRUE(pane.pane->GetValue().EndsWith(wxString::Format("\n%d\n", pane.held - 1))) << pane.held;
        // One line more finds the pane over its bound, so it is emptied first and holds this line
        // alone.
        frame_->AppendOutput("last");
        EXPECT_EQ(pane.pane->GetValue(), "last\n") << pane.held;
    }
    Click(Id::ClearOutput);
    EXPECT_TRUE(frame_->GetOutput()->IsEmpty());
    EXPECT_TRUE(frame_->GetSideOutput()->IsEmpty());
    // Clearing is for the two output panes; an input being typed in the console stays.
    EXPECT_EQ(frame_->GetConsole()->GetValue(), "> typed");
}

TEST_F(ScriptManager, TheEditorKeysRunSaveAndGoToALine)
{
    ScriptFolders::Write(folders_->User() / "a.pwjs", "var a = 1;\nvar b = 2;\nvar c = 3;\n");
    Open();
    ASSERT_TRUE(Load(folders_->User() / "a.pwjs"));
    // Builds a character event and gives it to the editor's handler. The character is the key code
    // itself unless another is passed; the result is true when the key is left to the editor.
    const auto key = [this](int code, int modifiers, wxChar character = 0) {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.m_uniChar = character != 0 ? character : static_cast<wxChar>(code);
        event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        event.m_altDown = (modifiers & wxMOD_ALT) != 0;
        event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        frame_->OnEditorChar(event);
        return event.GetSkipped();
    };
    {
        GotoAnswer answer("3");
        // Alt+G opens the dialog, which the hook answers with 3, so the caret goes to index 2.
        EXPECT_FALSE(key('g', wxMOD_ALT));
        EXPECT_EQ(frame_->GetEditor()->GetCurrentLine(), 2);
        // Back to the first line, so that the next key can be seen to move nothing.
        frame_->GetEditor()->GotoLine(0);
        EXPECT_TRUE(key('g', wxMOD_CONTROL)) << "Ctrl+G is the editor's";
        EXPECT_EQ(frame_->GetEditor()->GetCurrentLine(), 0);
    }
    frame_->GetOutput()->Clear();
    // Shift+F2 runs the loaded script and is used up.
    EXPECT_FALSE(key(WXK_F2, wxMOD_SHIFT));
    EXPECT_EQ(Output(), "Führe Skript a.pwjs aus...\nSkript erfolgreich beendet.\n");

    // Changes the text, so that the save below has something to write and a change mark to reset.
    frame_->GetEditor()->AppendText("// more\n");
    // This code with Ctrl saves: the mark is gone and the appended line is in the file.
    EXPECT_FALSE(key(19, wxMOD_CONTROL));
    EXPECT_FALSE(frame_->GetEditor()->GetModify());
    EXPECT_EQ(ScriptFolders::Read(folders_->User() / "a.pwjs"), "var a = 1;\nvar b = 2;\nvar c = 3;\n// more\n");
    // An ordinary letter passes, or nothing could be typed in the editor.
    EXPECT_TRUE(key('x', wxMOD_NONE));
}

TEST_F(ScriptManager, ExpandingAFolderSelectsTheLoadedScriptAgain)
{
    ScriptFolders::Write(folders_->User() / "a.pwjs", "a");
    ScriptFolders::Write(folders_->User() / "b.pwjs", "b");
    Open();
    wxTreeCtrl* tree = frame_->GetTree();
    wxTreeItemIdValue cookie;
    const wxTreeItemId user = tree->GetFirstChild(tree->GetRootItem(), cookie);
    // Done first without a loaded script, when expanding the category must not select or load
    // anything.
    tree->Collapse(user);
    tree->Expand(user);
    EXPECT_EQ(frame_->GetCurrentIndex(), -1) << "nothing loaded, nothing selected";
    ASSERT_TRUE(Load(folders_->User() / "b.pwjs"));
    // Takes the selection off the loaded script, so that its return after expanding is due to the
    // expanding alone.
    tree->SelectItem(frame_->GetScriptItems()[1], false);
    tree->Collapse(user);
    tree->Expand(user);
    EXPECT_EQ(tree->GetSelection(), frame_->GetScriptItems()[1]);
    // Selecting the item again must leave the loaded text as it is.
    EXPECT_EQ(frame_->GetEditor()->GetText(), "b");
}

} // namespace
