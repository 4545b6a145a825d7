// The dialog of a script run from the script toolbar, with the script
// manager open: the shipped hole row's dialog opens over the main window,
// and after the run the session's dialogs open over the manager again, or
// over none when the manager was closed while the dialog was up.
#include "Support/DialogAnswer.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/ModalRuns.h"
#include "Support/ScratchScriptFolder.h"

#include "MainWin/MainWin.h"
#include "MainWin/ScriptButton.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptingFrame.h"

#include "TestSettings.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include <wx/dialog.h>
#include <wx/event.h>

namespace {

// The command id of the script toolbar's button that runs the script; 0
// for none.
int ButtonOf(const MainFrame& frame, const wxString& script)
{
    for (const auto& [id, button] : frame.GetScriptButtons())
        if (button.script == script)
            return id;
    return 0;
}

} // namespace

TEST(ScriptButtonDialog, OpensOverTheMainWindowAndGivesTheManagerBackUnlessItWasClosed)
{
    const TestSupport::TestSettingsStore store;
    const TestSupport::ScratchScriptFolder scripts;
    std::filesystem::create_directories(scripts.scripts());
    for (const bool closedDuringRun : {false, true}) {
        SCOPED_TRACE(closedDuringRun ? "manager closed during the run" : "manager left open");
        TestSupport::ShownMainFrame frame(store);
        TestSupport::AddPage(*frame.get(), "panel.plw", false);
        frame->UpdateCommandStates();
        const std::shared_ptr<DesignerScriptSession> session = frame->GetScriptSession();
        ASSERT_NE(session, nullptr);
        const int button = ButtonOf(*frame.get(), "Demo/hole-row-dialog.pwjs");
        ASSERT_NE(button, 0) << "the shipped scripts file has the hole row's button";

        auto* manager =
            new ScriptingFrame(PanelTest::TestSettings(), session.get(), frame.get(), 10324, "Platewright Scripting",
                               wxDefaultPosition, wxSize(900, 700), wxDEFAULT_FRAME_STYLE);
        manager->Show();
        TestSupport::Settle();
        ASSERT_EQ(session->DialogParent(), manager);

        wxWindow* dialogParent = nullptr;
        {
            TestSupport::ModalRuns runs([&](wxDialog& dialog) {
                dialogParent = dialog.GetParent();
                if (closedDuringRun) {
                    manager->Close(true);
                    TestSupport::Settle();
                }
            });
            wxCommandEvent click(wxEVT_MENU, button);
            click.SetEventObject(frame.get());
            frame->ProcessWindowEvent(click);
            EXPECT_EQ(runs.dialogs.size(), 1u);
        }
        EXPECT_EQ(dialogParent, frame.get());
        TestSupport::Settle();
        if (closedDuringRun) {
            EXPECT_EQ(wxWindow::FindWindowById(10324), nullptr) << "closed";
            EXPECT_EQ(session->DialogParent(), nullptr) << "a closed manager is no dialog parent";
        } else {
            EXPECT_EQ(session->DialogParent(), manager);
            manager->Destroy();
        }
        TestSupport::Settle();
        EXPECT_EQ(session->DialogParent(), nullptr);
        const TestSupport::DialogAnswer no(wxID_NO);
        EXPECT_TRUE(frame.Close());
    }
}
