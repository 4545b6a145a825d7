// The main window: its first start with the pane table (with a picture for
// a person, administrator and not), the title, the remembered folders, the
// close that is refused while an export or a script runs, and the save
// question of a modified page when an error ends the event loop.
#include "Support/DialogAnswer.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "App/platewright.h"
#include "Canvas/CanvasPlatte.h"
#include "MainWin/PdfLibraryCheck.h"
#include "View3D/ExportDialogList.h"
#include "View3D/StepExports.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MessageSuppression.h"
#include "dlgOther/Orders/Change2ShopView.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Support/Goof.h"

#include "LogRecorder.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptHost.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::DialogAnswer;
using TestSupport::ShownMainFrame;
using TestSupport::Stored;
using TestSupport::TestSettingsStore;

namespace {

TEST(MainFrame, TheFirstStartShowsThePaneTableMaximized)
{
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    for (int level : {0, 1}) {
        const TestSettingsStore store;
        const AdminLevel admin(level);
        const ShownMainFrame frame(store);
        SCOPED_TRACE(level);
        EXPECT_TRUE(frame->maximizeAsked);
        EXPECT_TRUE(frame->IsShown());
        EXPECT_EQ(frame->GetId(), 10096);
        wxAuiManager& aui = frame->GetAuiManager();

        const wxAuiPaneInfo& macros = aui.GetPane("Macros");
        EXPECT_TRUE(macros.IsShown());
        EXPECT_EQ(macros.dock_direction, wxAUI_DOCK_RIGHT);
        EXPECT_EQ(macros.best_size.GetWidth(), 150);
        EXPECT_EQ(macros.caption, "Makroelemente");
        const wxAuiPaneInfo& properties = aui.GetPane("Properties");
        EXPECT_TRUE(properties.IsShown());
        EXPECT_EQ(properties.dock_direction, wxAUI_DOCK_LEFT);
        // At least 420 wide, wider where the language's labels and values
        // need it (German: "Werkzeug automatisch wählen" beside "globale
        // Einstellung verwenden").
        EXPECT_GT(properties.best_size.GetWidth(), frame->FromDIP(420));
        EXPECT_EQ(properties.best_size.GetHeight(), frame->FromDIP(200));
        EXPECT_EQ(properties.max_size, properties.best_size);
        // The main toolbar first in the top row, the other two after it.
        int position = -1;
        for (const char* name : {"Toolbar", "ToolbarScript", "ToolbarSnap"}) {
            const wxAuiPaneInfo& pane = aui.GetPane(name);
            EXPECT_TRUE(pane.IsToolbar()) << name;
            EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_TOP) << name;
            EXPECT_EQ(pane.dock_layer, 10) << name;
            EXPECT_EQ(pane.dock_row, 0) << name;
            EXPECT_GT(pane.dock_pos, position) << name;
            position = pane.dock_pos;
        }
        EXPECT_EQ(aui.GetPane("Toolbar").dock_pos, 0);
        EXPECT_TRUE(aui.GetPane("ToolbarScript").IsShown());
        EXPECT_FALSE(aui.GetPane("MeasureValues").IsShown());
        EXPECT_EQ(aui.GetPane("MeasureValues").caption, "Messwerte");
        EXPECT_FALSE(aui.GetPane("ErrorListCtrl").IsShown());
        EXPECT_EQ(aui.GetPane("AuftragsdatenAuiPane").IsShown(), level != 0);
        EXPECT_TRUE(aui.GetPane("aui_notebook").IsShown());
        // The engraving tool keeps its check kind and has its drop-down.
        const wxAuiToolBarItem* engraving = frame->GetMainToolbar()->FindTool(Cmd::ToolEngravingElement);
        ASSERT_NE(engraving, nullptr);
        EXPECT_TRUE(engraving->HasDropDown());
        EXPECT_EQ(engraving->GetKind(), wxITEM_CHECK);

        EXPECT_EQ(frame->GetTitle(), level == 0 ? "Platewright" : "Platewright 6.6.2 b");
        frame->SetFrameTitle("Frontplatte.plw*");
        EXPECT_EQ(frame->GetTitle(),
                  level == 0 ? "Platewright [Frontplatte.plw*]" : "Platewright 6.6.2 b [Frontplatte.plw*]");
        frame->SetFrameTitle(wxString());

        const std::string picture = std::string(PW_SCREENSHOT_DIR) +
                                    (level == 0 ? "/designer-main-window.png" : "/designer-main-window-admin.png");
        EXPECT_TRUE(TestSupport::SaveWindowPicture(frame.get(), picture));
    }
}

TEST(MainFrame, AStoredLayoutThatHidTheScriptToolbarShowsItAgain)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    wxString perspective;
    {
        ShownMainFrame frame(store);
        frame->GetAuiManager().GetPane("ToolbarScript").Hide();
        frame->GetAuiManager().GetPane("Macros").Caption("Macros").Hide();
        frame->GetAuiManager().Update();
        ASSERT_TRUE(frame.Close());
    }
    ASSERT_NE(Stored(store, "/WindowState/Main/Perspective"), "<none>");
    const ShownMainFrame again(store);
    EXPECT_TRUE(again->GetAuiManager().GetPane("ToolbarScript").IsShown());
    EXPECT_FALSE(again->GetAuiManager().GetPane("Macros").IsShown());
    EXPECT_EQ(again->GetAuiManager().GetPane("Macros").caption, "Makroelemente");
}

TEST(MainFrame, RememberedFoldersSurviveAClose)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    store->Write("/Paths/2", "/drawings/");
    store->Write("/Paths/7", "/seven/");
    {
        ShownMainFrame frame(store);
        EXPECT_EQ(frame->RememberedFolders().size(), 2u);
        EXPECT_EQ(frame->RememberedFolders()[7], "/seven/");
        frame->RememberedFolders()[2] = "/other drawings/";
        frame->RememberedFolders()[4] = "/graphics/";
        ASSERT_TRUE(frame.Close());
    }
    EXPECT_EQ(Stored(store, "/Paths/2"), "/other drawings/");
    EXPECT_EQ(Stored(store, "/Paths/4"), "/graphics/");
    EXPECT_EQ(Stored(store, "/Paths/7"), "/seven/");
    EXPECT_NE(Stored(store, "/WindowState/Main/Maximized"), "<none>");
}

TEST(MainFrame, WithoutRememberedFoldersNothingIsWritten)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    {
        ShownMainFrame frame(store);
        EXPECT_TRUE(frame->RememberedFolders().empty());
        ASSERT_TRUE(frame.Close());
    }
    EXPECT_FALSE(store->HasGroup("/Paths"));
}

TEST(MainFrame, AClosingIsRefusedWhileAnExportRunsAndWritesNothing)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    store->Write("/Paths/2", "/drawings/");
    ShownMainFrame frame(store);
    frame->RememberedFolders()[2] = "/changed/";
    // An export of a panel with many holes, still computing when the window
    // is asked to close (some seconds of work; more would only slow the test).
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = TestSupport::PanelWithHoles(TestSupport::HoleRows(60));
    const std::filesystem::path target = std::filesystem::temp_directory_path() / "pw-closing-export.glb";
    std::filesystem::remove(target);
    // The list handed over, as the program's context hands its own, is the
    // one the canvases' exports enter and the close looks at.
    const auto exports = std::make_shared<ExportDialogList>();
    frame->UseExportDialogs(exports);
    Halvorn::PWCore::StepExportHelper::Launch(&frame->ExportDialogs(), frame.get(), panel,
                                              wxString::FromUTF8(target.string()), false);
    ASSERT_EQ(exports->Size(), 1u);
    // The refusal comes before any question and says why: the modified page
    // is neither asked about nor closed.
    AddPage(*frame.get(), "a.plw", true);
    {
        const DialogAnswer no(wxID_NO);
        EXPECT_FALSE(frame.Close());
        EXPECT_EQ(no.messages, std::vector<wxString>{wxString::FromUTF8(
                                   "Platewright kann nicht beendet werden, solange ein 3D-Export läuft. Warten Sie, "
                                   "bis er fertig ist, oder brechen Sie ihn ab.")});
    }
    ASSERT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
    EXPECT_EQ(frame->GetNotebook()->GetPageText(0), "a.plw*");
    EXPECT_EQ(Stored(store, "/Paths/2"), "/drawings/");
    EXPECT_EQ(Stored(store, "/WindowState/Main/Maximized"), "<none>");
    exports->JoinAll();
    EXPECT_TRUE(exports->Empty());
    EXPECT_FALSE(std::filesystem::exists(target));
    {
        const DialogAnswer no(wxID_NO);
        EXPECT_TRUE(frame.Close());
        EXPECT_EQ(no.messages, std::vector<wxString>{wxString::FromUTF8("Änderungen speichern in 'a.plw'?")});
    }
    EXPECT_EQ(Stored(store, "/Paths/2"), "/changed/");
}

TEST(MainFrame, AClosingIsRefusedWhileAScriptRunsBeforeAnyPageIsAsked)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    ShownMainFrame frame(store);
    AddPage(*frame.get(), "a.plw", true);
    frame->GetScriptSession()->SetScriptRunning(true);
    {
        const DialogAnswer no(wxID_NO);
        EXPECT_FALSE(frame.Close());
        EXPECT_EQ(no.messages, std::vector<wxString>{wxString::FromUTF8(
                                   "Platewright kann nicht beendet werden, solange ein Skript läuft. Warten Sie, bis "
                                   "es fertig ist, oder halten Sie es an.")});
    }
    frame->GetScriptSession()->SetScriptRunning(false);
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
    EXPECT_EQ(Stored(store, "/WindowState/Main/Maximized"), "<none>");
}

TEST(MainFrame, ACancelledSaveQuestionKeepsThePageAndTheWindow)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    ShownMainFrame frame(store);
    AddPage(*frame.get(), "kept.plw", true);
    AddPage(*frame.get(), "unchanged.plw", false);
    {
        const DialogAnswer cancel(wxID_CANCEL);
        EXPECT_FALSE(frame.Close());
        ASSERT_EQ(cancel.messages.size(), 1u);
        EXPECT_EQ(cancel.messages[0], wxString::FromUTF8("Änderungen speichern in 'kept.plw'?"));
    }
    // The cancel stops the whole close: the unchanged page stays too.
    ASSERT_EQ(frame->GetNotebook()->GetPageCount(), 2u);
    EXPECT_EQ(frame->GetNotebook()->GetPageText(0), "kept.plw*");
    EXPECT_EQ(frame->GetNotebook()->GetPageText(1), "unchanged.plw");
    EXPECT_EQ(Stored(store, "/WindowState/Main/Maximized"), "<none>");
}

TEST(MainFrame, AnErrorThatEndsTheEventLoopOffersModifiedPagesForSaving)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    ShownMainFrame frame(store);
    AddPage(*frame.get(), "work.plw", true);
    const PanelTest::LogRecorder log;
    const DialogAnswer no(wxID_NO);
    bool goOn = true;
    try {
        throw Halvorn::Error("the handler failed", "Die Aktion ist fehlgeschlagen.");
    } catch (...) {
        goOn = wxGetApp().OnExceptionInMainLoop();
    }
    EXPECT_FALSE(goOn);
    ASSERT_EQ(no.messages.size(), 1u);
    EXPECT_EQ(no.messages[0], wxString::FromUTF8("Änderungen speichern in 'work.plw'?"));
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 0u);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Die Aktion ist fehlgeschlagen."});
}

// The web-shop question on the screen, or null.
wxDialog* ShownWebshopQuestion()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* question = dynamic_cast<Halvorn::PWGui::Change2ShopView*>(window);
            question != nullptr && !question->IsBeingDeleted())
            return question;
    return nullptr;
}

// Outside administrator mode the question is asked while the web shop is
// off, in a window beside the main window that stops nothing: the main
// window takes commands while it is open. Closed with its button, it is
// marked answered and the web shop stays off.
TEST(MainFrame, TheWebshopQuestionIsAskedOnceBesideTheWindowAndMarkedAnswered)
{
    const bool previous = PanelTest::TestSettings().UseWebshop;
    const struct {
        int level;
        bool webshop;
        bool asked;
        bool answered;
    } cases[] = {{0, true, false, true}, {0, false, true, true}, {1, true, false, false}, {1, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << c.webshop);
        const TestSettingsStore store;
        const AdminLevel admin(c.level);
        PanelTest::TestSettings().UseWebshop = c.webshop;
        const ShownMainFrame frame(store);
        const DialogAnswer none(wxID_CANCEL);
        frame->OfferWebshopMode();
        TestSupport::Settle();
        EXPECT_TRUE(none.dialogIds.empty());
        wxDialog* question = ShownWebshopQuestion();
        EXPECT_EQ(question != nullptr, c.asked);
        if (question != nullptr) {
            EXPECT_TRUE(question->IsShown());
            EXPECT_FALSE(question->IsModal());
            EXPECT_FALSE(IsMessageSuppressed(store.get(), "changeToWebshop"));
            // The program goes on: work queued for the event loop runs while
            // the question waits.
            bool ran = false;
            wxTheApp->CallAfter([&ran] { ran = true; });
            TestSupport::Settle();
            EXPECT_TRUE(ran);
            // Asked again while open, it stays one window.
            frame->OfferWebshopMode();
            wxWindow* close = question->FindWindow(wxID_CANCEL);
            ASSERT_NE(close, nullptr);
            wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
            press.SetEventObject(close);
            close->GetEventHandler()->ProcessEvent(press);
            TestSupport::Settle();
            EXPECT_EQ(ShownWebshopQuestion(), nullptr);
        }
        EXPECT_EQ(IsMessageSuppressed(store.get(), "changeToWebshop"), c.answered);
        EXPECT_EQ(PanelTest::TestSettings().UseWebshop, c.webshop);
        // Once answered, it is not asked again.
        frame->OfferWebshopMode();
        EXPECT_EQ(ShownWebshopQuestion() != nullptr, !c.answered && c.asked);
        if (wxWindow* open = ShownWebshopQuestion())
            open->Destroy();
        TestSupport::Settle();
    }
    PanelTest::TestSettings().UseWebshop = previous;
}

TEST(PdfLibraryCheck, ADifferentVersionIsReportedWithBoth)
{
    EXPECT_EQ(PdfLibraryVersionMessage("22.12.0", "22.12.0"), "");
    EXPECT_EQ(
        PdfLibraryVersionMessage("22.12.0", "23.1.0"),
        "Es ist nicht die richtige Version der DynaPDF-Bibliothek geladen.\n(Erwartet: 22.12.0, Geladen: 23.1.0)");
    EXPECT_NE(PdfLibraryVersionMessage("22.12.0", "22.12"), "");
    // The program is built against the library it runs with.
    EXPECT_EQ(PdfLibraryVersionMessage(ExpectedPdfLibraryVersion(), LoadedPdfLibraryVersion()), "");
}

} // namespace
