// The recent files: the list, its stored values under "/RecentFiles/", the
// submenu's labels and the main window that keeps all three in step, leaves
// out and takes off what names no file; a folder asked to be opened.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "MainWin/RecentFiles.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"

#include "dlgOther/Common/CommandIds.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/aui/auibook.h>

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sstream.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::Stored;
using TestSupport::TemporaryFolder;
using TestSupport::TestSettingsStore;

namespace {

wxString Path(int n)
{
    return wxString::Format("/panels/p%d.plw", n);
}

// The labels of "&Erneut öffnen" as the menu shows them.
std::vector<std::string> MenuLabels(MainFrame& frame)
{
    std::vector<std::string> labels;
    const wxMenu* submenu = frame.GetMenuBar()->FindItem(Cmd::RecentFiles)->GetSubMenu();
    for (const wxMenuItem* item : submenu->GetMenuItems())
        labels.push_back(item->GetItemLabel().utf8_string());
    return labels;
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
    store->SetPath("/RecentFiles/");
    store->Write("File0", "x.plw");
    store->Write("File1", "y.plw");
    store->Write("File5", "left-over.plw");
    RecentFiles files;
    files.Load(*store);
    const std::vector<wxString> expected{"x.plw", "y.plw"};
    EXPECT_EQ(files.Entries(), expected);
    files.Save(*store);
    EXPECT_EQ(Stored(store, "/RecentFiles/File5"), "left-over.plw");
    EXPECT_EQ(Stored(store, "/RecentFiles/File2"), "<none>");
}

TEST(RecentFiles, ASavedShorterListDeletesTheOldEntriesUpToTheFirstGap)
{
    const TestSettingsStore store;
    store->SetPath("/RecentFiles/");
    for (int k = 0; k < 4; ++k)
        store->Write(wxString::Format("File%d", k), Path(k));
    RecentFiles files;
    files.Add("only.plw");
    files.Save(*store);
    EXPECT_EQ(Stored(store, "/RecentFiles/File0"), "only.plw");
    for (const char* key : {"/RecentFiles/File1", "/RecentFiles/File2", "/RecentFiles/File3"})
        EXPECT_EQ(Stored(store, key), "<none>") << key;
}

TEST(RecentFiles, TheMainWindowKeepsTenAndLabelsTheTenthWithItsMnemonicOnTheZero)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    for (int n = 0; n < 11; ++n)
        frame->AddRecentFile(Path(n));

    EXPECT_EQ(frame->GetRecentFiles().Entries().size(), 10u);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Stored(store, wxString::Format("/RecentFiles/File%d", k)), Path(10 - k).utf8_string()) << k;
    EXPECT_EQ(Stored(store, "/RecentFiles/File10"), "<none>");

    wxMenu* submenu = frame->GetMenuBar()->FindItem(Cmd::RecentFiles)->GetSubMenu();
    ASSERT_EQ(submenu->GetMenuItemCount(), 10u);
    EXPECT_EQ(submenu->FindItemByPosition(0)->GetItemLabel(), "&1: " + Path(10));
    EXPECT_EQ(submenu->FindItemByPosition(0)->GetId(), RecentFiles::FirstId);
    EXPECT_EQ(submenu->FindItemByPosition(9)->GetItemLabel(), "1&0: " + Path(1));
    EXPECT_EQ(submenu->FindItemByPosition(9)->GetId(), RecentFiles::FirstId + 9);
}

// Two programs' main windows in one process, each made on a store of its
// own: each keeps its recent files in its own store and lists the macro
// databases of its own store, none of the other's.
TEST(RecentFiles, TwoMainWindowsKeepThemEachInTheStoreItWasMadeWith)
{
    const TestSettingsStore firstStore;
    const TestSettingsStore secondStore;
    firstStore->Write("/MacroFile/File0", Path(21));
    firstStore->Write("/MacroFile/File0RO", 1L);
    secondStore->Write("/MacroFile/File0", Path(22));
    secondStore->Write("/MacroFile/File0RO", 1L);
    const AdminLevel admin(0);
    const ShownMainFrame first(firstStore);
    const ShownMainFrame second(secondStore);
    first->AddRecentFile(Path(3));
    second->AddRecentFile(Path(4));
    EXPECT_EQ(Stored(firstStore, "/RecentFiles/File0"), Path(3).utf8_string());
    EXPECT_EQ(Stored(firstStore, "/RecentFiles/File1"), "<none>");
    EXPECT_EQ(Stored(secondStore, "/RecentFiles/File0"), Path(4).utf8_string());
    EXPECT_EQ(Stored(secondStore, "/RecentFiles/File1"), "<none>");
    const MacroFileList& firstMacros = *first->MacroFiles();
    const MacroFileList& secondMacros = *second->MacroFiles();
    ASSERT_GE(firstMacros.size(), 1u);
    ASSERT_GE(secondMacros.size(), 1u);
    EXPECT_EQ(firstMacros[0].GetPath(), Path(21));
    EXPECT_EQ(secondMacros[0].GetPath(), Path(22));
}

// The list a new main window shows: what names a file that is there and
// the order references (which the order server resolves), not a file that
// is gone nor a folder named like a panel file; the store keeps them until
// the list next changes. An entry opens through the open request.
TEST(RecentFiles, ANewMainWindowShowsTheStoredFilesThatAreThereAndAnEntryOpensThroughTheOpenRequest)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const TemporaryFolder folder;
    const std::string kept = (folder.path() / "kept.plw").string();
    std::ofstream(kept) << "not read here";
    std::filesystem::create_directory(folder.path() / "folder.plw");
    const std::vector<std::string> stored = {(folder.path() / "gone.plw").string(), kept,
                                             (folder.path() / "folder.plw").string(), "PLW:123456/10",
                                             "plw://PLW:123457/20/"};
    for (std::size_t k = 0; k < stored.size(); ++k)
        store->Write(wxString::Format("/RecentFiles/File%zu", k), wxString::FromUTF8(stored[k]));
    const ShownMainFrame frame(store);
    EXPECT_EQ(MenuLabels(*frame.get()),
              (std::vector<std::string>{"&1: " + kept, "&2: PLW:123456/10", "&3: plw://PLW:123457/20/"}));
    EXPECT_EQ(Stored(store, "/RecentFiles/File0"), stored[0]);

    wxLogNull quiet;
    wxCommandEvent choice(wxEVT_MENU, RecentFiles::FirstId);
    frame->ProcessWindowEvent(choice);
    ASSERT_EQ(frame->opened.size(), 1u);
    EXPECT_EQ(frame->opened[0], kept);
}

// An entry whose file went after the list was shown: choosing it opens
// nothing, says once why (gone, or a folder now) and takes it off the list
// shown and stored.
TEST(RecentFiles, AnEntryThatNamesNoFileAnyMoreSaysSoOnceAndLeavesTheList)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const TemporaryFolder folder;
    const std::string first = (folder.path() / "first.plw").string();
    const std::string second = (folder.path() / "second.plw").string();
    const struct {
        bool becomesFolder;
        std::string error;
    } cases[] = {
        {false, "Die Datei '" + second +
                    "' gibt es nicht mehr.\nDer Eintrag wurde aus der Liste der zuletzt "
                    "geöffneten Dateien genommen."},
        {true, "'" + second +
                   "' ist ein Ordner, keine Frontplattendatei.\nDer Eintrag wurde aus der Liste der "
                   "zuletzt geöffneten Dateien genommen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.becomesFolder ? "folder" : "gone");
        for (const std::string& path : {first, second})
            std::ofstream(path) << "not read here";
        ShownMainFrame frame(store);
        frame->AddRecentFile(wxString::FromUTF8(second));
        frame->AddRecentFile(wxString::FromUTF8(first));
        std::filesystem::remove(second);
        if (c.becomesFolder)
            std::filesystem::create_directory(second);
        const PanelTest::LogRecorder log;
        wxCommandEvent choice(wxEVT_MENU, RecentFiles::FirstId + 1);
        frame->ProcessWindowEvent(choice);
        EXPECT_TRUE(frame->opened.empty());
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(MenuLabels(*frame.get()), std::vector<std::string>{"&1: " + first});
        EXPECT_EQ(Stored(store, "/RecentFiles/File0"), first);
        EXPECT_EQ(Stored(store, "/RecentFiles/File1"), "<none>");
        std::filesystem::remove_all(second);
    }
}

// A folder named like a panel file, however it is asked for (the command
// line and a second start hand it over as an open request, as the open
// dialog does): one error that names it a folder, no page, no load.
TEST(RecentFiles, AFolderAskedToBeOpenedIsNamedAFolder)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const TemporaryFolder folder;
    const std::string path = (folder.path() / "x.plw").string();
    std::filesystem::create_directory(path);
    const ShownMainFrame frame(store);
    const PanelTest::LogRecorder log;
    frame->OpenSelectedPaths(wxArrayString(1, wxString::FromUTF8(path)));
    EXPECT_TRUE(frame->opened.empty());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"'" + path + "' ist ein Ordner, keine Frontplattendatei."});
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 0u);
}

} // namespace
