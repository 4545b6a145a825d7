// The update check's result in the main window: the thread joined and
// freed, the record freed, a newer version reported while its dialog is
// still to come.
#include "MainFrameHarness.h"

#include "dlgOther/UpdaterThread.h"

#include "Other/GlobalSettings.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <string>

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
        EXPECT_EQ(log.At(wxLOG_Message).size(), newer ? 1u : 0u) << newer;
    }
    GlobalSettings.CheckUpdates = previous;
}

} // namespace
