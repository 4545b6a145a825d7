// The notices shown from a thread beside the windows (as the DXF import's
// recognition shows them): the implementation, which opens windows, runs
// on the window thread once it is free, the progress does nothing there
// and no file is chosen; each thread suppresses hints for itself; a box handed over to
// notices that are gone by then is dropped.
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"

#include "RecordedNotices.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(HooksFromAThread, BoxesAndHintsAreShownOnTheWindowThreadLater)
{
    GlobalSettingsRecord settings;
    PanelTest::RecordedNotices notices(settings);
    notices.stopAsked = [](int, int, const wxString&) { return true; };
    notices.chosenFiles.Add("/daten/front.dxf");

    bool updated = true;
    wxArrayString chosen;
    std::thread beside([&] {
        chosen = ChooseFiles(settings, "Datei laden", "/daten", "*.dxf", false, nullptr);
        ShowMessageBox(settings, "Zeichnung", "Import", 0);
        ShowHintMessage(settings, 10007, true, nullptr);
        SuppressHints = true;
        ShowHintMessage(settings, 10008, false, nullptr);
        SuppressHints = false;
        ShowErrorBox(settings, "Fehler beim Import");
        ProgressBegin(settings, "Lade", 0, 0, nullptr);
        updated = ProgressUpdate(settings, 0, 50, "halb");
        ProgressEnd(settings);
    });
    beside.join();
    EXPECT_TRUE(notices.calls.empty());
    EXPECT_FALSE(updated);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(SuppressHints);

    TestSupport::Settle();
    EXPECT_EQ(notices.calls,
              (std::vector<std::string>{"box Zeichnung / Import", "hint 10007 mandatory", "error Fehler beim Import"}));
    for (const std::thread::id thread : notices.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());

    // On the window thread at once, as before.
    notices.calls.clear();
    ShowHintMessage(settings, 10009, false, nullptr);
    EXPECT_TRUE(ProgressUpdate(settings, 0, 10, ""));
    EXPECT_EQ(ChooseFiles(settings, "Datei laden", "/daten", "*.dxf", false, nullptr), notices.chosenFiles);
    EXPECT_EQ(notices.calls, (std::vector<std::string>{"hint 10009", "update 0 10 ", "files Datei laden / /daten"}));
}

TEST(HooksFromAThread, WhatIsHandedToNoticesThatAreGoneIsDropped)
{
    GlobalSettingsRecord settings;
    auto notices = std::make_unique<PanelTest::RecordedNotices>(settings);
    std::thread beside([&] {
        ShowMessageBox(settings, "Zeichnung", "Import", 0);
        ShowHintMessage(settings, 10007, false, nullptr);
        ShowErrorBox(settings, "Fehler beim Import");
    });
    beside.join();
    notices.reset();
    // The calls handed over run now, on notices that are gone.
    TestSupport::Settle();
    EXPECT_EQ(settings.Notices, nullptr);
}

} // namespace
