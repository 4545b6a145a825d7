// The macro databases: picking names, opening, listing categories and
// macros in a tree with the repair of broken trees, and the user category's
// names; on real SQLite files read back with the sqlite3 shell.
#include "MacroFixtures.h"

#include "Macro/AggregateTranslation.h"
#include "Macro/MacroDatabase.h"
#include "Macro/MacroItemData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/treectrl.h>

namespace {

using MacroTest::Sql;
using PanelTest::TestSettings;

// One group of translated names and the name the aggregate should pick from it for a language.
struct PickCase {
    const char* language;
    const char* rows; // VALUES rows of (Lang, Name) in insertion order
    const char* picked;
};

// An empty name counts as missing. With DE wanted, ('DE',''),('FR','X') therefore falls through to
// X, and a group with nothing but an empty name gives an empty text. The two ES cases hold the
// same rows in opposite order: English wins in both, so insertion order matters only once neither
// the wanted language nor English has a name.
const PickCase PickCases[] = {
    {"DE", "('FR','A'),('EN','B'),('DE','C')", "C"},
    {"FR", "('FR','A'),('EN','B'),('DE','C')", "A"},
    {"ES", "('FR','A'),('EN','B'),('DE','C')", "B"},
    {"ES", "('DE','C'),('EN','B'),('FR','A')", "B"},
    {"DE", "('DE',''),('FR','X')", "X"},
    {"DE", "('EN','')", ""},
    {"DE", "('FR','A'),('DE','')", "A"},
};

TEST(AggregateTranslation, PicksTheCurrentLanguageThenEnglishThenTheFirstName)
{
    // The process's record names another language: the aggregate reads the
    // one it is handed.
    const wxString saved = TestSettings().LanguageCode;
    // The settings record is shared by the tests of the process, hence the saved value that is put
    // back at the end.
    TestSettings().LanguageCode = "ZH_CN";
    for (const PickCase& c : PickCases) {
        GlobalSettingsRecord settings;
        settings.LanguageCode = c.language;
        wxSQLite3Database db;
        db.Open(":memory:");
        hvnAggregateTranslation aggregate(settings);
        db.CreateFunction("aggGetTranslation", 2, aggregate);
        db.ExecuteUpdate("CREATE TABLE t (id INTEGER, Lang TEXT, Name TEXT)");
        db.ExecuteUpdate(wxString("INSERT INTO t (Lang, Name) VALUES ") + c.rows);
        // The id column is never filled. GROUP BY treats its NULLs as equal, so all rows of a case
        // form one group and the query returns one row.
        wxSQLite3ResultSet rows = db.ExecuteQuery("SELECT aggGetTranslation(Lang, Name) FROM t GROUP BY id");
        ASSERT_TRUE(rows.NextRow());
        EXPECT_EQ(rows.GetString(0).utf8_string(), c.picked) << c.language << " " << c.rows;
    }
    TestSettings().LanguageCode = saved;
}

// A frame with a tree whose root the listing fills.
struct TreeFixture : MacroTest::ScratchFolder {
    // The frame is created by its member initializer, which runs before this body, so it can
    // already serve as the parent of the tree.
    TreeFixture()
    {
        tree = new wxTreeCtrl(frame, wxID_ANY);
        tree->AddRoot("Root");
    }
    // Destroying the frame also destroys the tree, its child window; the tree needs no deletion of
    // its own.
    ~TreeFixture() override { frame->Destroy(); }

    // The texts of the tree's items, depth by indentation of two blanks.
    std::string Outline() const
    {
        // The root is only the starting point and does not appear in the text. Macros are marked
        // with " *", which tells them from categories of the same name.
        std::string text;
        Walk(tree->GetRootItem(), 0, text);
        return text;
    }
    void Walk(const wxTreeItemId& item, int depth, std::string& text) const
    {
        // The cookie holds the position among the children of one item, so each level of the
        // recursion needs its own.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie)) {
            text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + tree->GetItemText(child).utf8_string();
            if (tree->GetItemImage(child) == MacroTreeImageMacro)
                text += " *";
            text += "\n";
            Walk(child, depth + 1, text);
        }
    }

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "macros");
    wxTreeCtrl* tree = nullptr;
};

using MacroTreeTest = TreeFixture;

TEST_F(MacroTreeTest, ListsTheStandardLibraryInTheCurrentLanguage)
{
    // Macros.pml is opened as a read-only copy, so listing an intact tree has to work without
    // writing.
    MacroDatabase db(TestSettings(), Path(CopyShipped("Macros.pml", "Macros.pml")), true);
    // The second argument decides whether macros are listed below their categories. With the third
    // one true, the returned item is also kept and given by GetTopTreeItem. Items of one level are
    // sorted as text, which puts "Sub-D 9-polig" after "Sub-D 25-polig".
    const wxTreeItemId top = db.SetCategoriesTreeList(*tree, true, true);
    EXPECT_EQ(Outline(), "Lüfter\n"
                         "  Lüfter 40 mm *\n"
                         "  Lüfter 80 mm *\n"
                         "Steckverbinder\n"
                         "  Rundsteckverbinder\n"
                         "    XLR-Einbaubuchse *\n"
                         "  Sub-D\n"
                         "    Sub-D 15-polig *\n"
                         "    Sub-D 25-polig *\n"
                         "    Sub-D 9-polig *\n");
    ASSERT_TRUE(top.IsOk());
    EXPECT_EQ(tree->GetItemText(top), "Steckverbinder");
    EXPECT_EQ(db.GetTopTreeItem(), top);
    // Each listed item carries its id, its kind and a pointer back to the database it came from.
    // The database must therefore outlive any use of that pointer.
    const auto* data = static_cast<hvnMacroItemData*>(tree->GetItemData(top));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->id, 1);
    EXPECT_EQ(data->kind, MacroItemKindCategory);
    EXPECT_EQ(data->database, &db);
    EXPECT_TRUE(log.Errors().empty());

    // The language is changed after the database was opened, and the next listing already follows
    // it.
    TestSettings().LanguageCode = "ZH_CN";
    // Listing adds to what the root holds, so the old items go first. Their data is deleted with
    // them, and the pointer fetched above is invalid from here on.
    tree->DeleteChildren(tree->GetRootItem());
    const wxTreeItemId last = db.SetCategoriesTreeList(*tree, false, false);
    EXPECT_EQ(Outline(), "连接器\n  D型\n  圆形连接器\n风扇\n");
    EXPECT_EQ(tree->GetItemText(last).utf8_string(), "风扇");
}

TEST_F(MacroTreeTest, AMissingFileIsReportedAtOpeningAndAtEachListing)
{
    // Even when opened for writing, a file that does not exist is not created.
    MacroDatabase db(TestSettings(), Path(folder.path() / "none.pml"), false);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "none.pml"));
    ASSERT_EQ(log.Errors().size(), 1u);
    // 14 is SQLite's code for a file that cannot be opened. Searching backwards from position 0
    // tests whether the message begins with this text; the rest of it is left open.
    EXPECT_EQ(
        log.Errors()[0].rfind("Makroelement Datenbankfehler: Makroelemente nicht verfügbar (14: unable to open", 0), 0u)
        << log.Errors()[0];
    // Listing without an open database returns an invalid item, adds nothing to the tree and logs
    // a second error.
    EXPECT_FALSE(db.SetCategoriesTreeList(*tree, true, true).IsOk());
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(Outline(), "");
}

// A set of categories, the tree it should be shown as, and the parents the file should hold
// afterwards. A parent of NULL is printed as nothing, so "1|" is a top category.
struct RepairCase {
    const char* name;
    const char* rows;
    bool readOnly;
    const char* outline;
    const char* parentsAfter;
    std::vector<std::string> errors;
};

const char* const Repaired = "Kategoriebaum war defekt und wurde repariert!";

// A category that cannot be reached from the top is hung under category 1, in the tree and in the
// file. In the loop of 6 and 7 only 7 is moved, which already frees 6 to stay below it. A parent
// without a name is not shown, so its child 4 moves up while the parent keeps its own row. A
// parent with a higher id is merely listed later and must not be taken for a defect. On a
// read-only file the tree is still shown repaired, but the row keeps 99 and the write error is
// logged.
TEST_F(MacroTreeTest, RepairsOrphansAndKeepsCategoriesListedBeforeTheirParents)
{
    const RepairCase cases[] = {
        {"orphan",
         "INSERT INTO Categories VALUES (1, NULL), (5, 99);"
         "INSERT INTO Categories_trns VALUES (1, 'DE', 'Benutzer'), (5, 'DE', 'Waise');",
         false,
         "Benutzer\n  Waise\n",
         "1|\n5|1\n",
         {Repaired}},
        {"parent with a higher id",
         "INSERT INTO Categories VALUES (1, NULL), (2, 10), (10, 1);"
         "INSERT INTO Categories_trns VALUES (1, 'DE', 'Benutzer'), (2, 'DE', 'Kind'), (10, 'DE', 'Eltern');",
         false,
         "Benutzer\n  Eltern\n    Kind\n",
         "1|\n2|10\n10|1\n",
         {}},
        {"parent without a name",
         "INSERT INTO Categories VALUES (1, NULL), (3, 1), (4, 3);"
         "INSERT INTO Categories_trns VALUES (1, 'DE', 'Benutzer'), (4, 'DE', 'Enkel');",
         false,
         "Benutzer\n  Enkel\n",
         "1|\n3|1\n4|1\n",
         {Repaired}},
        {"loop",
         "INSERT INTO Categories VALUES (1, NULL), (6, 7), (7, 6);"
         "INSERT INTO Categories_trns VALUES (1, 'DE', 'Benutzer'), (6, 'DE', 'A'), (7, 'DE', 'B');",
         false,
         "Benutzer\n  B\n    A\n",
         "1|\n6|7\n7|1\n",
         {Repaired}},
        {"read-only",
         "INSERT INTO Categories VALUES (1, NULL), (5, 99);"
         "INSERT INTO Categories_trns VALUES (1, 'DE', 'Benutzer'), (5, 'DE', 'Waise');",
         true,
         "Benutzer\n  Waise\n",
         "1|\n5|99\n",
         {"Makroelement Datenbankfehler: 8: attempt to write a readonly database[8]: attempt to write a readonly "
          "database"}},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = MakeDatabase(std::string("repair-") + c.name + ".pml", c.rows);
        // Takes over the log for this case, so that its errors can be compared as a complete list.
        PanelTest::LogRecorder recorded;
        {
            // The inner block ends the connection before the shell reads the file. The outline is
            // still valid afterwards, since it uses only the texts and images of the items.
            MacroDatabase db(TestSettings(), Path(file), c.readOnly);
            tree->DeleteChildren(tree->GetRootItem());
            db.SetCategoriesTreeList(*tree, false, false);
        }
        EXPECT_EQ(Outline(), c.outline);
        EXPECT_EQ(Sql(file, "SELECT ID, ParentID FROM Categories ORDER BY ID;"), c.parentsAfter);
        EXPECT_EQ(recorded.Errors(), c.errors);
    }
}

TEST_F(MacroTreeTest, MacrosWithoutNamesAreNotListed)
{
    // Macro 1 has no row of names and is left out. Macro 2 has only a French one, which is shown
    // for lack of the current language and English.
    const auto file = MakeDatabase("names.pml", "INSERT INTO Categories VALUES (1, NULL);"
                                                "INSERT INTO Categories_trns VALUES (1, 'EN', 'User');"
                                                "INSERT INTO Objects VALUES (1, 1, 0, x''), (2, 1, 0, x'');"
                                                "INSERT INTO Objects_trns VALUES (2, 'FR', 'Deux');");
    MacroDatabase db(TestSettings(), Path(file), true);
    db.SetCategoriesTreeList(*tree, true, false);
    EXPECT_EQ(Outline(), "User\n  Deux *\n");
    // The listing was asked not to keep a top item, so none is set.
    EXPECT_FALSE(db.GetTopTreeItem().IsOk());
}

TEST_F(MacroTreeTest, AddsTheUserCategorysMissingNamesOnce)
{
    const auto file = CopyShipped("UserMacros.pml", "UserMacros.pml");
    // The shipped file has names in DE, EN and FR only, so ES, ES_MX and ZH_CN are the ones to be
    // added.
    MacroDatabase db(TestSettings(), Path(file), false);
    EXPECT_TRUE(db.IsLanguageMissing("ES"));
    // A code is a value, never part of the statement.
    EXPECT_TRUE(db.IsLanguageMissing("XX' OR '1'='1"));
    // The second call finds every name present; a repeated insert would show up as doubled rows
    // below.
    db.EnsureUserCategoryNames();
    db.EnsureUserCategoryNames();
    EXPECT_FALSE(db.IsLanguageMissing("ZH_CN"));
    EXPECT_EQ(Sql(file, "SELECT idDataset, Lang, Name FROM Categories_trns ORDER BY Lang;"),
              "1|DE|Benutzer\n1|EN|User\n1|ES|Usuario\n1|ES_MX|Usuario\n1|FR|Utilisateur\n1|ZH_CN|用户\n");
}

} // namespace
