// The update check's result in the main window: the thread joined and
// freed, the record freed, a newer version shown in its notice; the system
// holes dialog of the menu command and the tool.
#include "Support/DialogAnswer.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Orders/PLWUpdaterDlg.h"
#include "dlgOther/Orders/UpdaterThread.h"

#include "TestSettings.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/stattext.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// Both tests put an event straight into a shown main frame with ProcessWindowEvent, so the handler
// has finished when the call returns and its effects can be read at once. The first hands over a
// finished check's result, the second sends menu commands while a prepared answer stands in for
// the user.
TEST(Launchers, TheUpdateResultFreesTheCheckAndReportsOnlyANewerVersion)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const bool previous = PanelTest::TestSettings().CheckUpdates;
    PanelTest::TestSettings().CheckUpdates = true;
    for (const bool newer : {false, true}) {
        const ShownMainFrame frame(store);
        // A thread must exist first, or the null expected after the result would prove nothing.
        frame->StartUpdateCheck();
        ASSERT_NE(frame->GetUpdateThread(), nullptr);
        const PanelTest::LogRecorder log;
        wxCommandEvent result(EVT_UPDATE_CHECK_RESULT);
        // A wxCommandEvent does not own its client object, so the frame's handler has to take the
        // record over.
        auto* record = new hvnUpdaterData;
        record->newerVersion = newer;
        // Set in both rounds, so that only the flag decides about the notice; 700 is shown as
        // "7.0.0".
        record->version = 700;
        result.SetClientObject(record);
        frame->ProcessWindowEvent(result);
        EXPECT_EQ(frame->GetUpdateThread(), nullptr);
        EXPECT_EQ(result.GetClientObject(), nullptr);
        hvnPLWUpdaterDlg* notice = nullptr;
        // Closed top-level windows can stay listed until their delayed deletion, hence the
        // IsBeingDeleted test.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = dynamic_cast<hvnPLWUpdaterDlg*>(window); found != nullptr && !found->IsBeingDeleted())
                notice = found;
        EXPECT_EQ(notice != nullptr, newer) << newer;
        if (notice != nullptr) {
            EXPECT_TRUE(notice->IsShown());
            EXPECT_FALSE(notice->IsModal());
            EXPECT_EQ(notice->GetNewVersion()->GetLabel(), "7.0.0");
            notice->Close();
        }
    }
    PanelTest::TestSettings().CheckUpdates = previous;
}

TEST(Launchers, TheSystemHolesCommandAndToolOpenTheirDialog)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    frame->AddCanvasPage("a.plw", true, TestSupport::PanelWithHoles({}));
    const TestSupport::DialogAnswer answer(wxID_CANCEL);
    for (const int id : {Cmd::InsertSystemHoles, Cmd::ToolSystemHoles}) {
        wxCommandEvent command(wxEVT_MENU, id);
        frame->ProcessWindowEvent(command);
    }
    // One entry for each command: a command that opened no dialog, or two, would change the list's
    // length.
    EXPECT_EQ(answer.dialogIds, (std::vector<wxWindowID>{10185, 10185}));
}

} // namespace
