// The update check's price date and the update notice on the program's
// record they are handed, another than the test program's: what they read
// and write is that record's, and the test program's stays as it was.
#include "dlgOther/Orders/PLWUpdaterDlg.h"
#include "dlgOther/Orders/UpdaterThread.h"

#include "Other/GlobalSettings.h"

#include "Support/StoreDialogHost.h"
#include "TestSettings.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/stattext.h>

namespace {

using PanelTest::TestSettings;

TEST(UpdateRecord, ThePriceDateGoesIntoTheHandedRecord)
{
    const TestSupport::TestSettingsStore store;
    // A copy taken before the call, against which the test program's record is compared
    // afterwards.
    const GlobalSettingsRecord own = TestSettings();
    GlobalSettingsRecord settings;
    // The record's prices are one day older than the date handed in, 1 against 2 January, which
    // must mark them outdated.
    settings.PriceDate.ParseISODate("2030-01-01");
    wxDateTime date;
    date.ParseISODate("2030-01-02");
    ApplyUpdatePriceDate(settings, store.get(), date);
    EXPECT_TRUE(settings.PricesOutdated);
    EXPECT_TRUE(settings.ActualPriceDate.IsSameDate(date));
    EXPECT_EQ(TestSettings().PricesOutdated, own.PricesOutdated);
    EXPECT_EQ(TestSettings().ActualPriceDate.IsValid(), own.ActualPriceDate.IsValid());
}

TEST(UpdateRecord, TheNoticeShowsAndSwitchesOffTheHandedRecordsCheck)
{
    const TestSupport::TestSettingsStore store;
    TestSupport::StoreDialogHost host(store.get());
    const GlobalSettingsRecord own = TestSettings();
    // The two records differ in this flag, so a visible price notice can only come from the handed
    // one.
    TestSettings().PricesOutdated = false;
    // Both records start with the check on, so whichever is false after closing is the one the
    // dialog wrote to.
    TestSettings().CheckUpdates = true;
    GlobalSettingsRecord settings;
    settings.PricesOutdated = true;
    settings.CheckUpdates = true;
    auto* notice = new hvnPLWUpdaterDlg(host, settings, nullptr, 10252, "Platewright Update", wxDefaultPosition,
                                        wxSize(266, 184), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    notice->ShowUpdate(663, "https://x/dl", "");
    TestSupport::Settle();
    EXPECT_TRUE(notice->GetPriceNotice()->IsShown());
    // SetValue sends no checkbox event, so the dialog has to read the box's state itself by the
    // time it has closed.
    notice->GetDontCheckBox()->SetValue(true);
    notice->Close();
    TestSupport::Settle();
    EXPECT_FALSE(settings.CheckUpdates);
    EXPECT_TRUE(TestSettings().CheckUpdates);
    // The default of -1 would come back if the key were absent, so 0 shows that the switch also
    // reached the store.
    EXPECT_EQ(store->Read("/GlobalOptions/CheckUpdates", -1L), 0L);
    // Puts back the shared record changed above. The checks before it are EXPECTs, which carry on
    // after a failure, so this line is still reached.
    TestSettings() = own;
}

} // namespace
