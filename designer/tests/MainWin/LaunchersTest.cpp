// The update check's result in the main window: the thread joined and
// freed, the record freed, a newer version shown in its notice.
#include "MainFrameHarness.h"

#include "dlgOther/PLWUpdaterDlg.h"
#include "dlgOther/UpdaterThread.h"

#include "Other/GlobalSettings.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/stattext.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

TEST(Launchers, TheUpdateResultFreesTheCheckAndReportsOnlyANewerVersion)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const bool previous = GlobalSettings.CheckUpdates;
    GlobalSettings.CheckUpdates = true;
    for (const bool newer : {false, true}) {
        const ShownMainFrame frame;
        frame->StartUpdateCheck();
        ASSERT_NE(frame->GetUpdateThread(), nullptr);
        const PanelTest::LogRecorder log;
        wxCommandEvent result(EVT_UPDATE_CHECK_RESULT);
        auto* record = new hvnUpdaterData;
        record->newerVersion = newer;
        record->version = 700;
        result.SetClientObject(record);
        frame->ProcessWindowEvent(result);
        EXPECT_EQ(frame->GetUpdateThread(), nullptr);
        EXPECT_EQ(result.GetClientObject(), nullptr);
        hvnPLWUpdaterDlg* notice = nullptr;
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
    GlobalSettings.CheckUpdates = previous;
}

} // namespace
