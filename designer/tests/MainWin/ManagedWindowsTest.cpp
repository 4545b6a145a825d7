// The main window and the script manager under a window manager, as a
// person's desktop shows them: the main window restored from its first
// maximised start by the title bar, its quit by the title bar's close button
// with three modified pages and its refusals while an export or a script
// runs (also of Strg+Q typed into the main window), the script
// manager opened by its key, closed by its title bar's close button and
// opened again.
#include "Support/DialogAnswer.h"
#include "Support/Documents.h"
#include "Support/EventLoopRun.h"
#include "Support/MainFrameHarness.h"
#include "Support/NativeBoxClicks.h"
#include "Support/PanelWithHoles.h"
#include "Support/ProgramLanguage.h"
#include "Support/ScratchScriptFolder.h"
#include "WindowManager.h"

#include "MainWin/CloseRequestsDuringRuns.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/ScriptingFrame.h"
#include "Scripting/ScriptingFrameIds.h"
#include "View3D/ExportDialogList.h"
#include "View3D/StepExports.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Orders/Change2ShopView.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptHost.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtk/gtk.h>

#include <wx/aui/auibook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::ProgramLanguage;
using TestSupport::ScratchScriptFolder;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;
using TestSupport::WindowManager;

namespace {

// The script engine of the program's context with its hooks and the shipped
// start-up scripts, as the start-up makes it, for as long as it lives; the
// engine's library ends with it (none starts again in the test program).
class ScriptEngineRunning {
public:
    ScriptEngineRunning() : formerScripts_(PanelTest::TestSettings().AppScriptPath)
    {
        PanelTest::TestSettings().AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        InstallScriptHooks(Session());
        Scripting::InitScriptEngine(Session());
    }
    ~ScriptEngineRunning()
    {
        Scripting::ShutdownScriptEngine(Session());
        Scripting::ShutdownEngineLibrary();
        Session().Hooks() = Scripting::ScriptHooks();
        PanelTest::TestSettings().AppScriptPath = formerScripts_;
    }
    ScriptEngineRunning(const ScriptEngineRunning&) = delete;
    static DesignerScriptSession& Session() { return *wxGetApp().GetContext().scriptSession; }
    ScriptEngineRunning& operator=(const ScriptEngineRunning&) = delete;

private:
    wxString formerScripts_;
};

// An openbox configuration of the test's own: the system's, with a rule
// that puts every new window in the middle of the screen, wherever it asks
// to open, as some window managers place new windows by their own rules;
// removed at the end.
class CentringConfiguration {
public:
    CentringConfiguration()
        : path_(std::filesystem::temp_directory_path() / ("pw-openbox-centre-" + std::to_string(getpid()) + ".xml"))
    {
        std::ifstream in("/etc/xdg/openbox/rc.xml");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::string rule = "<applications><application class=\"*\"><position force=\"yes\"><x>center</x>"
                                 "<y>center</y></position></application>";
        const std::size_t at = text.find("<applications>");
        centres_ = at != std::string::npos;
        if (centres_)
            text.replace(at, std::string("<applications>").size(), rule);
        std::ofstream(path_) << text;
    }
    ~CentringConfiguration() { std::filesystem::remove(path_); }
    std::vector<std::string> Arguments() const { return {"--config-file", path_.string()}; }
    // Whether the rule went in: without it the window manager would not
    // centre anything.
    bool Centres() const { return centres_; }

private:
    std::filesystem::path path_;
    bool centres_ = false;
};

wxTopLevelWindow* ScriptManagerWindow()
{
    return dynamic_cast<wxTopLevelWindow*>(wxWindow::FindWindowById(WinId::ScriptManager));
}

// Strg+J typed into the main window, after a click on its empty document
// area gave it the focus; the script manager it opened, framed, or null.
// A loaded window manager may still be giving a new window the focus when
// the key comes, so a user would click and type again: up to five times,
// each waiting some seconds (a second Strg+J only raises a manager that is
// opening).
wxTopLevelWindow* TypeScriptManagerKey(MainFrame& frame)
{
    const auto opened = [] { return ScriptManagerWindow() != nullptr; };
    for (int attempt = 0; attempt < 5 && !opened(); ++attempt) {
        WindowManager::ClickAt(frame.GetNotebook()->GetScreenRect().GetBottomRight() - wxPoint(40, 40));
        wxUIActionSimulator keys;
        keys.Char('J', wxMOD_CONTROL);
        WindowManager::WaitFor(opened);
    }
    if (!opened())
        return nullptr;
    wxTopLevelWindow* manager = ScriptManagerWindow();
    if (!WindowManager::WaitForFrame(*manager))
        return nullptr;
    // The compact view's size arrives a moment after the window.
    wxSize before;
    WindowManager::WaitFor([&] {
        const bool same = manager->GetSize() == before;
        before = manager->GetSize();
        wxMilliSleep(50);
        return same;
    });
    return manager;
}

} // namespace

TEST(ManagedWindows, RestoringTheFirstMaximisedStartGivesAUsableWindow)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const WindowManager manager;
    ShownMainFrame frame(store);
    ASSERT_TRUE(WindowManager::WaitForFrame(*frame.get()));
    // The maximised state comes a moment before the maximised size.
    ASSERT_TRUE(WindowManager::WaitFor([&] { return frame->IsMaximized() && frame->GetSize().x > 100; }));
    const wxRect screen = wxGetClientDisplayRect();
    EXPECT_GT(frame->GetSize().x, screen.width - 20);

    // A double click on the title bar, as a person restores a window.
    WindowManager::ClickAt(WindowManager::TitleBarPoint(*frame.get(), 300), true);
    ASSERT_TRUE(WindowManager::WaitFor([&] { return !frame->IsMaximized(); })) << "not restored";
    EXPECT_TRUE(WindowManager::WaitUntilStill(*frame.get()));
    const wxRect restored = WindowManager::ClientRect(*frame.get());

    EXPECT_TRUE(WindowManager::SaveScreenPicture(WindowManager::FrameRect(*frame.get()),
                                                 PW_SCREENSHOT_DIR "/designer-main-window-restored.png"));
    EXPECT_GE(restored.width, 1000);
    EXPECT_GE(restored.height, 600);
    EXPECT_TRUE(screen.Contains(WindowManager::FrameRect(*frame.get())));
    // The document area takes most of the window beside the property pane.
    EXPECT_GT(frame->GetNotebook()->GetSize().x, frame->GetPropertyPane()->GetSize().x);
    EXPECT_GT(frame->GetNotebook()->GetSize().y, restored.height / 2);
}

TEST(ManagedWindows, TheScriptManagerClosedByItsCloseButtonReopensWithItsSizeWhereItWas)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ScratchScriptFolder scripts;
    const WindowManager manager;
    ShownMainFrame frame(store);
    ASSERT_TRUE(WindowManager::WaitForFrame(*frame.get()));
    wxTopLevelWindow* scripting = TypeScriptManagerKey(*frame.get());
    ASSERT_NE(scripting, nullptr) << "Strg+J opened no script manager";
    const wxSize opened = scripting->GetSize();
    EXPECT_TRUE(WindowManager::SaveScreenPicture(WindowManager::FrameRect(*scripting),
                                                 PW_SCREENSHOT_DIR "/script-manager-opened.png"));
    EXPECT_GE(opened.x, 300);
    EXPECT_GE(opened.y, 600);
    // Made larger by its lower right corner first, so that the size it
    // keeps is not the one it opens at.
    const wxRect framed = WindowManager::FrameRect(*scripting);
    WindowManager::DragFromTo(framed.GetBottomRight() - wxPoint(1, 1), framed.GetBottomRight() + wxPoint(99, 39));
    ASSERT_TRUE(WindowManager::WaitFor([&] { return scripting->GetSize() != opened; })) << "not resized";
    EXPECT_TRUE(WindowManager::WaitUntilStill(*scripting));
    const wxSize first = scripting->GetSize();
    const wxRect firstFrame = WindowManager::FrameRect(*scripting);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        WindowManager::ClickAt(WindowManager::TitleBarPoint(*scripting, 12));
        ASSERT_TRUE(WindowManager::WaitFor([] { return ScriptManagerWindow() == nullptr; })) << "not closed";
        scripting = TypeScriptManagerKey(*frame.get());
        ASSERT_NE(scripting, nullptr) << "Strg+J opened no script manager again";
        EXPECT_TRUE(WindowManager::WaitUntilStill(*scripting));
        EXPECT_EQ(scripting->GetSize(), first);
        EXPECT_EQ(WindowManager::FrameRect(*scripting), firstFrame) << "not where it was closed";
    }
    EXPECT_TRUE(WindowManager::SaveScreenPicture(WindowManager::FrameRect(*scripting),
                                                 PW_SCREENSHOT_DIR "/script-manager-reopened.png"));
}

TEST(ManagedWindows, CancelInTheSecondPagesQuestionOfTheQuitKeepsAllThreePagesOpen)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const WindowManager manager;
    ShownMainFrame frame(store);
    ASSERT_TRUE(WindowManager::WaitForFrame(*frame.get()));
    for (const char* name : {"first.plw", "second.plw", "third.plw"})
        AddPage(*frame.get(), name, true);
    TestSupport::Settle();
    {
        // "Nein" for the first page, "Abbrechen" for the second.
        TestSupport::NativeBoxClicks clicks({GTK_RESPONSE_NO, GTK_RESPONSE_CANCEL});
        WindowManager::ClickAt(WindowManager::TitleBarPoint(*frame.get(), 12));
        for (int i = 0; i < 200 && clicks.texts.size() < 2; ++i) {
            TestSupport::Settle();
            wxMilliSleep(50);
        }
        // Time for a third question, which must not come.
        for (int i = 0; i < 10; ++i) {
            TestSupport::Settle();
            wxMilliSleep(50);
        }
        EXPECT_EQ(clicks.texts, (std::vector<std::string>{"Änderungen speichern in 'first.plw'?",
                                                          "Änderungen speichern in 'second.plw'?"}));
    }
    ASSERT_TRUE(frame->IsShown());
    std::vector<std::string> tabs;
    for (std::size_t i = 0; i < frame->GetNotebook()->GetPageCount(); ++i)
        tabs.push_back(frame->GetNotebook()->GetPageText(i).utf8_string());
    EXPECT_EQ(tabs, (std::vector<std::string>{"first.plw*", "second.plw*", "third.plw*"}));
    EXPECT_TRUE(WindowManager::SaveScreenPicture(WindowManager::FrameRect(*frame.get()),
                                                 PW_SCREENSHOT_DIR "/designer-quit-cancelled.png"));
    const TestSupport::DialogAnswer no(wxID_NO);
    EXPECT_TRUE(frame.Close());
}

TEST(ManagedWindows, TheCloseButtonWhileAnExportRunsSaysWhyTheProgramStaysOpen)
{
    const struct {
        bool english;
        const char* text;
    } cases[] = {
        {false, "Platewright kann nicht beendet werden, solange ein 3D-Export läuft. Warten Sie, bis er fertig ist, "
                "oder brechen Sie ihn ab."},
        {true, "Platewright cannot quit while a 3D export is running. Wait until it has finished, or cancel it."},
    };
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const WindowManager manager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english ? "English" : "German");
        const ProgramLanguage language(c.english);
        ShownMainFrame frame(store);
        ASSERT_TRUE(WindowManager::WaitForFrame(*frame.get()));
        AddPage(*frame.get(), "panel.plw", true);
        const std::filesystem::path target = std::filesystem::temp_directory_path() / "pw-managed-export.glb";
        std::filesystem::remove(target);
        Halvorn::PWCore::StepExportHelper::Launch(&frame->ExportDialogs(), frame.get(),
                                                  TestSupport::PanelWithHoles(TestSupport::HoleRows(60)),
                                                  wxString::FromUTF8(target.string()), false);
        ASSERT_EQ(frame->ExportDialogs().Size(), 1u);
        {
            TestSupport::NativeBoxClicks clicks({GTK_RESPONSE_OK});
            WindowManager::ClickAt(WindowManager::TitleBarPoint(*frame.get(), 12));
            for (int i = 0; i < 200 && clicks.texts.empty(); ++i) {
                TestSupport::Settle();
                wxMilliSleep(50);
            }
            EXPECT_EQ(clicks.texts, std::vector<std::string>{c.text});
        }
        // The refusal asked nothing about the modified page and closed nothing.
        ASSERT_TRUE(frame->IsShown());
        ASSERT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
        EXPECT_EQ(frame->GetNotebook()->GetPageText(0), "panel.plw*");
        frame->ExportDialogs().JoinAll();
        std::filesystem::remove(target);
        const TestSupport::DialogAnswer no(wxID_NO);
        EXPECT_TRUE(frame.Close());
    }
}

TEST(ManagedWindows, TheCloseButtonAndStrgQDuringAScriptRunSayWhyTheProgramStaysOpen)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ScratchScriptFolder scripts;
    const WindowManager manager;
    wxWeakRef<MainFrame> watched;
    const CloseRequestWatch watch(watched);
    const ScriptEngineRunning engine;
    // The close button of the main window, clicked through the window
    // manager, or Strg+Q typed where the focus is: the script manager's,
    // or the main window's after a click on its title bar, which the
    // window manager makes the active one although the run disabled it.
    enum class Request {
        CloseButton,
        KeyInScriptManager,
        KeyInMainWindow
    };
    for (const Request request : {Request::CloseButton, Request::KeyInScriptManager, Request::KeyInMainWindow}) {
        const bool key = request != Request::CloseButton;
        SCOPED_TRACE(request == Request::CloseButton          ? "close button"
                     : request == Request::KeyInScriptManager ? "Strg+Q in the script manager"
                                                              : "Strg+Q in the main window");
        ShownMainFrame frame(store);
        watched = frame.get();
        ASSERT_TRUE(WindowManager::WaitForFrame(*frame.get()));
        AddPage(*frame.get(), "panel.plw", true);
        auto* scripting = dynamic_cast<ScriptingFrame*>(TypeScriptManagerKey(*frame.get()));
        ASSERT_NE(scripting, nullptr) << "Strg+J opened no script manager";
        const std::filesystem::path loop =
            std::filesystem::path(PanelTest::TestSettings().UserScriptPath.utf8_string()) / "loop.pwjs";
        {
            std::ofstream out(loop);
            out << "for(;;){}";
        }
        scripting->ReloadScriptList();
        ASSERT_TRUE(scripting->LoadScript(wxString::FromUTF8(loop.string())));

        // While the script runs; once the box was answered (or after ten
        // seconds) "Stop!".
        TestSupport::NativeBoxClicks clicks({GTK_RESPONSE_OK});
        const wxPoint closeButton = WindowManager::TitleBarPoint(*frame.get(), 12);
        const wxPoint title = WindowManager::TitleBarPoint(*frame.get(), frame->GetSize().x / 2);
        bool disabledDuringRun = false;
        bool mainWindowActive = false;
        int ticks = 0;
        wxTimer steps;
        steps.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxUIActionSimulator input;
            ++ticks;
            if (ticks == 3) {
                disabledDuringRun = !frame->IsEnabled();
                if (request == Request::CloseButton)
                    input.MouseMove(closeButton);
                else if (request == Request::KeyInMainWindow)
                    input.MouseMove(title);
            } else if (ticks == 4 && request == Request::KeyInMainWindow) {
                input.MouseClick();
            } else if (ticks == 5) {
                mainWindowActive = gtk_window_is_active(GTK_WINDOW(frame->GetHandle())) != FALSE;
                if (key)
                    input.Char('Q', wxMOD_CONTROL);
                else
                    input.MouseClick();
            } else if (ticks > 5 && (!clicks.texts.empty() || ticks > 100)) {
                steps.Stop();
                wxCommandEvent stop(wxEVT_BUTTON, ScriptManagerIds::Start);
                stop.SetEventObject(scripting->FindWindow(ScriptManagerIds::Start));
                scripting->ProcessWindowEvent(stop);
            }
        });
        steps.Start(100);
        TestSupport::InEventLoop([&] { scripting->RunSelectedScript(); });
        steps.Stop();
        TestSupport::Settle();

        EXPECT_TRUE(disabledDuringRun) << "the run disables the main window: "
                                       << scripting->GetOutput()->GetValue().utf8_string();
        if (request == Request::KeyInMainWindow) {
            EXPECT_TRUE(mainWindowActive) << "the click on the title bar left the main window inactive";
        }
        EXPECT_EQ(clicks.texts,
                  std::vector<std::string>{"Platewright kann nicht beendet werden, solange ein Skript läuft. "
                                           "Warten Sie, bis es fertig ist, oder halten Sie es an."});
        ASSERT_TRUE(frame->IsShown());
        ASSERT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
        EXPECT_EQ(frame->GetNotebook()->GetPageText(0), "panel.plw*");
        scripting->Close(true);
        TestSupport::Settle();
        const TestSupport::DialogAnswer no(wxID_NO);
        EXPECT_TRUE(frame.Close());
    }
}

namespace {

// The web-shop question on the screen, or null.
wxTopLevelWindow* ShownWebshopQuestion()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* question = dynamic_cast<Halvorn::PWGui::Change2ShopView*>(window);
            question != nullptr && !question->IsBeingDeleted() && question->IsShown())
            return question;
    return nullptr;
}

} // namespace

// A first start with a file: the page opens, then the web-shop question
// comes beside the main window and keeps the keyboard, so that Enter typed
// answers it rather than opening the page's panel dialog.
TEST(ManagedWindows, TheWebshopQuestionOfAFirstStartWithAFileTakesTheKeys)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const bool webshop = PanelTest::TestSettings().UseWebshop;
    PanelTest::TestSettings().UseWebshop = false;
    const TestSupport::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "keys.plw";
    ASSERT_TRUE(TestSupport::WritePanelFile(*TestSupport::PanelWithHoles({{20000, 20000}}), file));
    const WindowManager manager;
    {
        ShownMainFrame frame(store);
        ASSERT_TRUE(WindowManager::WaitForFrame(*frame.get()));
        const TestSupport::DialogAnswer cancel(wxID_CANCEL);
        // As the start-up opens the command line's files, then asks.
        frame->OpenDocument(wxString::FromUTF8(file.string()), false);
        frame->OfferWebshopMode();
        wxTopLevelWindow* question = ShownWebshopQuestion();
        ASSERT_NE(question, nullptr);
        ASSERT_TRUE(WindowManager::WaitForFrame(*question));
        WindowManager::WaitUntilStill(*question);
        EXPECT_TRUE(WindowManager::WaitFor([&] { return question->IsActive(); })) << "the question is not active";
        wxUIActionSimulator keys;
        keys.Char(WXK_RETURN);
        EXPECT_TRUE(WindowManager::WaitFor([] { return ShownWebshopQuestion() == nullptr; }))
            << "Enter left the question open";
        EXPECT_TRUE(cancel.dialogIds.empty()) << "Enter opened a dialog";
        EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
    }
    PanelTest::TestSettings().UseWebshop = webshop;
}

// The main window restored, put at a place of the screen and closed, as a
// person leaves it, reopens there with its size under the window manager,
// also under one that puts a new window where it likes.
TEST(ManagedWindows, TheMainWindowReopensWhereItWasLeft)
{
    for (const bool centring : {false, true}) {
        SCOPED_TRACE(centring ? "a window manager that centres new windows" : "a window manager");
        const TestSettingsStore store;
        const AdminLevel admin(0);
        const CentringConfiguration configuration;
        ASSERT_TRUE(!centring || configuration.Centres()) << "no <applications> in openbox's rc.xml";
        const WindowManager manager(centring ? configuration.Arguments() : std::vector<std::string>{});
        wxRect left;
        {
            ShownMainFrame frame(store);
            ASSERT_TRUE(WindowManager::WaitForFrame(*frame.get()));
            ASSERT_TRUE(WindowManager::WaitFor([&] { return frame->IsMaximized() && frame->GetSize().x > 100; }));
            WindowManager::ClickAt(WindowManager::TitleBarPoint(*frame.get(), 300), true);
            ASSERT_TRUE(WindowManager::WaitFor([&] { return !frame->IsMaximized(); })) << "not restored";
            WindowManager::WaitUntilStill(*frame.get());
            // Dragged by its title bar to another place, as a person moves it.
            const wxPoint grip = WindowManager::TitleBarPoint(*frame.get(), 400);
            const wxRect restored = WindowManager::FrameRect(*frame.get());
            WindowManager::DragFromTo(grip, grip + wxPoint(30, 40));
            WindowManager::WaitUntilStill(*frame.get());
            left = WindowManager::FrameRect(*frame.get());
            EXPECT_EQ(left.GetPosition(), restored.GetPosition() + wxPoint(30, 40)) << "not moved";
            const TestSupport::DialogAnswer no(wxID_NO);
            ASSERT_TRUE(frame.Close());
        }
        ShownMainFrame again(store);
        ASSERT_TRUE(WindowManager::WaitForFrame(*again.get()));
        WindowManager::WaitUntilStill(*again.get());
        EXPECT_FALSE(again->IsMaximized());
        EXPECT_EQ(WindowManager::FrameRect(*again.get()), left);
    }
}
