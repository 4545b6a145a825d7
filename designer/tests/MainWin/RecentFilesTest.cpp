// The recent files: the list, its stored values under "/RecentFiles/", the
// submenu's labels and the main window that keeps all three in step.
#include "Support/MainFrameHarness.h"

#include "MainWin/RecentFiles.h"

#include "dlgOther/Common/CommandIds.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/log.h>
#include <wx/menu.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::Stored;
using TestSupport::TestSettingsStore;

namespace {

wxString Path(int n)
{
    return wxString::Format("/panels/p%d.plw", n);
}

TEST(RecentFiles, AnEntryAddedAgainMovesToTheFrontAndTextsAreComparedExactly)
{
    RecentFiles files;
    files.Add("a.plw");
    files.Add("b.plw");
    files.Add("a.plw");
    files.Add("A.plw");
    files.Add("./b.plw");
    const std::vector<wxString> expected{"./b.plw", "A.plw", "a.plw", "b.plw"};
    EXPECT_EQ(files.Entries(), expected);
    EXPECT_EQ(files.GetFile(RecentFiles::FirstId + 2), "a.plw");
    EXPECT_EQ(files.GetFile(RecentFiles::FirstId + 4), "");
    EXPECT_EQ(files.GetFile(RecentFiles::FirstId - 1), "");
}

TEST(RecentFiles, LoadingStopsAtTheFirstGapAndSavingLeavesWhatLiesBeyondIt)
{
    const TestSettingsStore store;
    SettingsStore->SetPath("/RecentFiles/");
    SettingsStore->Write("File0", "x.plw");
    SettingsStore->Write("File1", "y.plw");
    SettingsStore->Write("File5", "left-over.plw");
    RecentFiles files;
    files.Load(*SettingsStore);
    const std::vector<wxString> expected{"x.plw", "y.plw"};
    EXPECT_EQ(files.Entries(), expected);
    files.Save(*SettingsStore);
    EXPECT_EQ(Stored("/RecentFiles/File5"), "left-over.plw");
    EXPECT_EQ(Stored("/RecentFiles/File2"), "<none>");
}

TEST(RecentFiles, ASavedShorterListDeletesTheOldEntriesUpToTheFirstGap)
{
    const TestSettingsStore store;
    SettingsStore->SetPath("/RecentFiles/");
    for (int k = 0; k < 4; ++k)
        SettingsStore->Write(wxString::Format("File%d", k), Path(k));
    RecentFiles files;
    files.Add("only.plw");
    files.Save(*SettingsStore);
    EXPECT_EQ(Stored("/RecentFiles/File0"), "only.plw");
    for (const char* key : {"/RecentFiles/File1", "/RecentFiles/File2", "/RecentFiles/File3"})
        EXPECT_EQ(Stored(key), "<none>") << key;
}

TEST(RecentFiles, TheMainWindowKeepsTenAndLabelsTheTenthWithItsMnemonicOnTheZero)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame;
    for (int n = 0; n < 11; ++n)
        frame->AddRecentFile(Path(n));

    EXPECT_EQ(frame->GetRecentFiles().Entries().size(), 10u);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Stored(wxString::Format("/RecentFiles/File%d", k)), Path(10 - k).utf8_string()) << k;
    EXPECT_EQ(Stored("/RecentFiles/File10"), "<none>");

    wxMenu* submenu = frame->GetMenuBar()->FindItem(Cmd::RecentFiles)->GetSubMenu();
    ASSERT_EQ(submenu->GetMenuItemCount(), 10u);
    EXPECT_EQ(submenu->FindItemByPosition(0)->GetItemLabel(), "&1: " + Path(10));
    EXPECT_EQ(submenu->FindItemByPosition(0)->GetId(), RecentFiles::FirstId);
    EXPECT_EQ(submenu->FindItemByPosition(9)->GetItemLabel(), "1&0: " + Path(1));
    EXPECT_EQ(submenu->FindItemByPosition(9)->GetId(), RecentFiles::FirstId + 9);
}

TEST(RecentFiles, ANewMainWindowReadsTheStoredListAndAnEntryOpensThroughTheOpenRequest)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    SettingsStore->Write("/RecentFiles/File0", "/nowhere/missing.plw");
    const ShownMainFrame frame;
    wxMenu* submenu = frame->GetMenuBar()->FindItem(Cmd::RecentFiles)->GetSubMenu();
    ASSERT_EQ(submenu->GetMenuItemCount(), 1u);
    EXPECT_EQ(submenu->FindItemByPosition(0)->GetItemLabel(), "&1: /nowhere/missing.plw");

    wxLogNull quiet;
    wxCommandEvent choice(wxEVT_MENU, RecentFiles::FirstId);
    frame->ProcessWindowEvent(choice);
    ASSERT_EQ(frame->opened.size(), 1u);
    EXPECT_EQ(frame->opened[0], "/nowhere/missing.plw");
}

} // namespace
