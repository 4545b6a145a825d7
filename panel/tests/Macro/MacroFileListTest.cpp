// The list of macro databases: its settings, the default databases, the
// user's database made from the template of the resource archive, filling a
// tree, and the emptiness test.
#include "MacroFixtures.h"

#include "Macro/MacroFileList.h"
#include "Other/GlobalSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/treectrl.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace {

using MacroTest::Sql;
using PanelTest::TestSettings;

// Gives each test a settings store of its own in the scratch folder, to be filled before a list is
// made from it. Lists get the store as a plain pointer while the fixture keeps ownership, so it
// outlives the lists of a test body.
struct MacroFileListTest : MacroTest::ScratchFolder {
    MacroFileListTest()
    {
        settingsFile = folder.path() / "settings.conf";
        std::ofstream(settingsFile).close();
        // With the local file flag and no global file name, nothing of the machine's configuration
        // comes in: a test that writes no entry starts from an empty store.
        settings = std::make_unique<wxFileConfig>(wxString(), wxString(), Path(settingsFile), wxString(),
                                                  wxCONFIG_USE_LOCAL_FILE);
    }

    // The resource archive of the data folder with the template as the entry
    // "UserMacros.pml".
    void PackTemplate()
    {
        // Declared before the zip stream and so destroyed after it, since the zip stream writes
        // through this one.
        wxFFileOutputStream file(Path(folder.path() / "rsc.bin"));
        wxZipOutputStream zip(file);
        // An empty entry ahead of the template, so the template has to be found by its name and
        // not by being first.
        zip.PutNextEntry("Images/none.png");
        zip.PutNextEntry("UserMacros.pml");
        wxFFileInputStream source(Path(MacroTest::ShippedData / "UserMacros.pml"));
        zip.Write(source);
        // Closing writes the central directory of the archive, without which the file is no
        // complete zip.
        zip.Close();
    }

    std::filesystem::path settingsFile;
    // Destroyed before the folder, which belongs to the base class: wxFileConfig flushes pending
    // changes in its destructor and needs the folder for that.
    std::unique_ptr<wxFileConfig> settings;
};

TEST_F(MacroFileListTest, ReadsTheSettingsUpToTheFirstGap)
{
    settings->Write("/MacroFile/File0", Path(CopyShipped("Macros.pml", "a.pml")));
    settings->Write("/MacroFile/File0RO", 1L);
    settings->Write("/MacroFile/File1", Path(CopyShipped("UserMacros.pml", "b.pml")));
    // File2 is left out while File3 names a file that exists, so a size of 2 shows that reading
    // ends at the gap and does not step over it.
    settings->Write("/MacroFile/File3", Path(CopyShipped("UserMacros.pml", "d.pml")));
    MacroFileList list(TestSettings(), settings.get());
    ASSERT_EQ(list.size(), 2u);
    // File0RO holds 1; File1 has no RO entry and therefore counts as writable.
    EXPECT_TRUE(list[0].IsReadOnly());
    EXPECT_FALSE(list[1].IsReadOnly());
    wxArrayString names;
    list.GetDisplayNames(names);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], Path(folder.path() / "a.pml") + " (Nur lesen)");
    EXPECT_EQ(names[1], Path(folder.path() / "b.pml"));
}

TEST_F(MacroFileListTest, WithoutSettingsTheStandardLibraryIsReadOnly)
{
    MacroFileList list(TestSettings(), settings.get());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].GetPath(), TestSettings().DataPath + "Macros.pml");
    EXPECT_TRUE(list[0].IsReadOnly());
    // The file is missing: reported once when added, the entry stays.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(MacroFileListTest, SavingReplacesTheWholeGroup)
{
    // The letter gives the number: "a.pml" becomes File0, "b.pml" File1 and "c.pml" File2.
    for (const char* name : {"a.pml", "b.pml", "c.pml"})
        settings->Write(wxString::Format("/MacroFile/File%d", static_cast<int>(name[0] - 'a')),
                        Path(CopyShipped("UserMacros.pml", name)));
    MacroFileList list(TestSettings(), settings.get());
    ASSERT_EQ(list.size(), 3u);
    // Moves c.pml from index 2 to 1. Saving has to renumber it and drop the old File2 as well, or
    // the next start would list c.pml twice.
    list.RemoveAt(1);
    EXPECT_TRUE(list.SaveToConfig(*settings));
    // A second store reads the file while the first is still open, so the values below have
    // reached the disk and are not just pending in memory.
    const wxFileConfig reread(wxString(), wxString(), Path(settingsFile), wxString(), wxCONFIG_USE_LOCAL_FILE);
    EXPECT_EQ(reread.Read("/MacroFile/File0", wxString()), Path(folder.path() / "a.pml"));
    EXPECT_EQ(reread.Read("/MacroFile/File1", wxString()), Path(folder.path() / "c.pml"));
    // The default of -1 tells a missing entry from a stored 0: a writable database gets its RO
    // entry too.
    EXPECT_EQ(reread.ReadLong("/MacroFile/File1RO", -1), 0);
    EXPECT_FALSE(reread.HasEntry("/MacroFile/File2"));
    EXPECT_FALSE(reread.HasEntry("/MacroFile/File2RO"));
}

TEST_F(MacroFileListTest, MakesTheUserDatabaseFromTheTemplate)
{
    // Keeps the standard library from adding its own missing-file error to the log, which is
    // compared as a whole below.
    CopyShipped("Macros.pml", "Macros.pml");
    {
        MacroFileList list(TestSettings(), settings.get());
        list.AddDefaultUserMacros();
        EXPECT_EQ(list.size(), 1u);
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"Fehler: Keine Vorlage zum Erstellen einer Benutzerdatenbank gefunden"});
    }
    PackTemplate();
    MacroFileList list(TestSettings(), settings.get());
    list.AddDefaultUserMacros();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].GetPath(), TestSettings().UserDataPath + "UserMacros.pml");
    EXPECT_FALSE(list[1].IsReadOnly());
    EXPECT_EQ(Sql(folder.path() / "UserMacros.pml", "SELECT Name FROM Categories_trns WHERE Lang='DE';"), "Benutzer\n");
    // A repeated call finds the user database already listed and adds no second entry.
    list.AddDefaultUserMacros();
    EXPECT_EQ(list.size(), 2u);

    // An existing user database is taken as it is.
    Sql(folder.path() / "UserMacros.pml", "UPDATE Categories_trns SET Name='Meine' WHERE Lang='DE';");
    // The store was never saved to, so this list again starts with the standard library alone.
    // Unpacking the template a second time would bring "Benutzer" back in place of "Meine".
    MacroFileList again(TestSettings(), settings.get());
    again.AddDefaultUserMacros();
    EXPECT_EQ(Sql(folder.path() / "UserMacros.pml", "SELECT Name FROM Categories_trns WHERE Lang='DE';"), "Meine\n");
}

TEST_F(MacroFileListTest, TheCategoryPickerSeesOnlyWritableDatabases)
{
    settings->Write("/MacroFile/File0", Path(CopyShipped("Macros.pml", "Macros.pml")));
    settings->Write("/MacroFile/File0RO", 1L);
    const auto user = CopyShipped("UserMacros.pml", "UserMacros.pml");
    settings->Write("/MacroFile/File1", Path(user));
    // A missing file keeps its place in the list and is reported again on filling: the error count
    // is 1 after construction, 2 after the first fill and 3 after the second.
    settings->Write("/MacroFile/File2", Path(folder.path() / "gone.pml"));
    MacroFileList list(TestSettings(), settings.get());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(log.Errors().size(), 1u);

    // The tree is a child of the frame and goes with it in Destroy(), so neither is deleted by
    // hand.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "picker");
    auto* tree = new wxTreeCtrl(frame, wxID_ANY);
    list.FillTree(*tree, false, false, false);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Root");
    // Counts descendants of all depths, so 1 means the user's category alone, with no macros below
    // it and nothing from the read-only library.
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), true), 1u);
    wxTreeItemIdValue cookie;
    EXPECT_EQ(tree->GetItemText(tree->GetFirstChild(tree->GetRootItem(), cookie)), "Benutzer");
    // The picker's fill leaves the database without a top item and its names unchanged at 3 rows;
    // the full fill below sets the item and brings the rows to 6.
    EXPECT_FALSE(list[1].GetTopTreeItem().IsOk());
    EXPECT_EQ(Sql(user, "SELECT COUNT(*) FROM Categories_trns;"), "3\n");
    EXPECT_EQ(log.Errors().size(), 2u);

    // The side bar's fill: every database with its macros, the user
    // category named in every language.
    list.FillTree(*tree, true, true, true);
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), true), 11u);
    EXPECT_TRUE(list[0].GetTopTreeItem().IsOk());
    EXPECT_EQ(tree->GetItemText(list[1].GetTopTreeItem()), "Benutzer");
    EXPECT_EQ(Sql(user, "SELECT COUNT(*) FROM Categories_trns;"), "6\n");
    EXPECT_EQ(log.Errors().size(), 3u);
    frame->Destroy();
}

TEST_F(MacroFileListTest, EmptyDatabases)
{
    std::ofstream(folder.path() / "damaged.pml", std::ios::binary) << "not a database at all, not at all";
    // What counts as empty: a file that is missing or unreadable, and the user template as
    // shipped. Two categories are enough to make a database non-empty, and so is a single macro,
    // even one with a NULL category.
    const struct {
        std::filesystem::path file;
        bool empty;
    } cases[] = {
        {CopyShipped("UserMacros.pml", "user.pml"), true},
        {folder.path() / "missing.pml", true},
        {folder.path() / "damaged.pml", true},
        {MakeDatabase("two.pml", "INSERT INTO Categories VALUES (1, NULL), (2, 1);"), false},
        {MakeDatabase("macro.pml", "INSERT INTO Objects VALUES (1, NULL, 0, x'');"), false},
        {CopyShipped("Macros.pml", "Macros.pml"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMacroDatabaseEmpty(Path(c.file)), c.empty) << c.file;
    // The missing and the damaged file give one warning apiece, in the order of the cases, so the
    // first names missing.pml.
    const auto warnings = log.At(wxLOG_Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("missing.pml"), wxString::npos);
}

TEST_F(MacroFileListTest, TwoListsEachListTheirOwnStoreAndDataFolder)
{
    // Two programs' records and stores side by side in one process: each
    // list is made on its own and lists nothing of the other's.
    GlobalSettingsRecord first = TestSettings();
    // Both records are copies, so changing their DataPath leaves the shared test settings as they
    // are.
    GlobalSettingsRecord second = TestSettings();
    first.DataPath = Path(folder.path() / "first") + "/";
    second.DataPath = Path(folder.path() / "second") + "/";
    std::filesystem::create_directories(folder.path() / "first");
    std::filesystem::create_directories(folder.path() / "second");
    settings->Write("/MacroFile/File0", Path(CopyShipped("UserMacros.pml", "own.pml")));
    settings->Write("/MacroFile/File1", Path(CopyShipped("Macros.pml", "std.pml")));
    wxFileConfig empty(wxString(), wxString(), Path(folder.path() / "empty.conf"), wxString(), wxCONFIG_USE_LOCAL_FILE);
    const MacroFileList stored(first, settings.get());
    const MacroFileList standard(second, &empty);
    // Exactly the two stored files: the standard library is not added to a store that has entries.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].GetPath(), Path(folder.path() / "own.pml"));
    EXPECT_EQ(stored[1].GetPath(), Path(folder.path() / "std.pml"));
    // The store without entries gives the standard library of its own
    // record's data folder.
    ASSERT_EQ(standard.size(), 1u);
    EXPECT_EQ(standard[0].GetPath(), second.DataPath + "Macros.pml");
}

} // namespace
