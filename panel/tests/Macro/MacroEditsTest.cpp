// The operations on single categories and macros of a macro database and
// the insertion of stored macros into a panel; on real SQLite files read
// back with the sqlite3 shell.
#include "MacroFixtures.h"
#include "TestSettings.h"

#include "Macro/CategoryObject.h"
#include "Macro/MacroDatabase.h"
#include "Macro/MacroObject.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;
using MacroTest::Sql;
using PanelTest::TestSettings;

using MacroEditsTest = MacroTest::ScratchFolder;

// The next id is one more than the highest id below 1000000. With 5 and 1000003 present that is 6,
// as the larger id is ignored; an empty table starts at 1.
TEST_F(MacroEditsTest, NextFreeIdCountsOnlyIdsBelowAMillion)
{
    const struct {
        const char* rows;
        std::int32_t next;
    } cases[] = {
        {"", 1},
        {"INSERT INTO Categories VALUES (5, NULL), (1000003, NULL);", 6},
        {"INSERT INTO Categories VALUES (999999, NULL);", 1000000},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The counter gives each case a database file of its own.
        MacroDatabase db(TestSettings(), Path(MakeDatabase("ids" + std::to_string(n++) + ".pml", c.rows)), true);
        EXPECT_EQ(db.NextFreeId("Categories"), c.next) << c.rows;
    }
}

TEST_F(MacroEditsTest, AnIdThatIsTakenFailsAsADatabaseError)
{
    // 999999 is the highest id that counts, so the next one would be 1000000, which the second row
    // already occupies.
    const auto file = MakeDatabase("taken.pml", "INSERT INTO Categories VALUES (999999, NULL), (1000000, NULL);");
    MacroDatabase db(TestSettings(), Path(file), false);
    TCategoryObject category(TestSettings());
    category.SetPropertyInt("Category", 0);
    category.SetPropertyText("Name", "Neu");
    // An id of -1 asks for a new category, and -1 comes back when saving fails.
    EXPECT_EQ(db.SaveCategory(-1, category), -1);
    ASSERT_EQ(log.Errors().size(), 1u);
    // 19 is SQLite's code for a violated constraint, here the unique id.
    EXPECT_EQ(log.Errors()[0].rfind("Makroelement Datenbankfehler: 19: ", 0), 0u) << log.Errors()[0];
    // The failed save leaves nothing behind: the two prepared categories are still alone and no
    // name was written.
    EXPECT_EQ(Sql(file, "SELECT COUNT(*) FROM Categories; SELECT COUNT(*) FROM Categories_trns;"), "2\n0\n");
}

TEST_F(MacroEditsTest, SavesAndLoadsCategoriesWithTheirNames)
{
    const auto file = CopyShipped("UserMacros.pml", "user.pml");
    MacroDatabase db(TestSettings(), Path(file), false);
    TCategoryObject category(TestSettings());
    category.SetPropertyInt("Category", 1);
    // The plain name is stored under the current language, DE, and the others under the code that
    // follows "Translation" in the property's name.
    category.SetPropertyText("Name", "Frontplatten");
    category.SetPropertyText("TranslationEN/Name", "Front panels");
    // Italian is added as a complete property and is stored and loaded like the other languages.
    category.SetProperty(Halvorn::PWCore::PropertyInfo("TranslationIT/Name", 4, "Pannelli", wxString()));
    const std::int32_t id = db.SaveCategory(-1, category);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(Sql(file, "SELECT ID, ParentID FROM Categories WHERE ID=2;"
                        "SELECT Lang, Name FROM Categories_trns WHERE idDataset=2 ORDER BY Lang;"),
              "2|1\nDE|Frontplatten\nEN|Front panels\nIT|Pannelli\n");

    const std::unique_ptr<TCategoryObject> loaded = db.LoadCategory(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Halvorn::PWCore::GetPropertyInt(*loaded, "Category"), 1);
    EXPECT_EQ(Halvorn::PWCore::GetPropertyText(*loaded, "TranslationIT/Name", false), "Pannelli");

    // Empty names are not stored: a category without any name leaves the
    // trees.
    loaded->SetPropertyText("Name", "");
    loaded->SetPropertyText("TranslationEN/Name", "");
    loaded->SetPropertyText("TranslationIT/Name", "");
    loaded->SetPropertyInt("Category", 0);
    // Saving under an existing id replaces the whole set of names, so the three emptied ones lose
    // their rows. Category 0 is written as a parent of 0, not as NULL.
    EXPECT_EQ(db.SaveCategory(id, *loaded), id);
    EXPECT_EQ(Sql(file, "SELECT ParentID FROM Categories WHERE ID=2;"
                        "SELECT COUNT(*) FROM Categories_trns WHERE idDataset=2;"),
              "0\n0\n");

    // A second, read-only connection to the same file. The single error counted below belongs to
    // it, so the saves before it logged none.
    MacroDatabase readOnly(TestSettings(), Path(file), true);
    EXPECT_EQ(readOnly.SaveCategory(-1, category), -1);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(MacroEditsTest, RenamingChangesTheCurrentLanguageOnly)
{
    const auto file = CopyShipped("UserMacros.pml", "user.pml");
    // A copy, so that the language can be changed without touching the shared record. The database
    // follows later changes to this object, which is declared first and so outlives it.
    GlobalSettingsRecord settings = TestSettings();
    MacroDatabase db(settings, Path(file), false);
    settings.LanguageCode = "DE";
    db.RenameCategory(1, "Eigene");
    // An empty language code falls back to English: the EN name is the one that changes.
    settings.LanguageCode = "";
    db.RenameCategory(1, "Own");
    // The code is a value of the statement, never a part of its text: a
    // quote in it names a language like any other, and renaming twice keeps
    // one name.
    settings.LanguageCode = "X'Y";
    db.RenameCategory(1, "first");
    db.RenameCategory(1, "second");
    EXPECT_EQ(Sql(file, "SELECT Lang, Name FROM Categories_trns ORDER BY Lang;"),
              "DE|Eigene\nEN|Own\nFR|Utilisateur\nX'Y|second\n");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MacroEditsTest, DeletingACategoryRemovesItsWholeBranch)
{
    // Category 2 heads the chain 2, 3, 4, while 9 is its sibling's branch under 1. Macros 1 and 2
    // hang at the two ends of the chain and macro 3 in category 9, so a deletion that stops after
    // one level would leave 4 and macro 2 behind.
    const auto file =
        MakeDatabase("branch.pml", "INSERT INTO Categories VALUES (1, NULL), (2, 1), (3, 2), (4, 3), (9, 1);"
                                   "INSERT INTO Categories_trns VALUES (1,'DE','a'), (2,'DE','b'), (3,'DE','c'),"
                                   " (4,'DE','d'), (9,'DE','keep');"
                                   "INSERT INTO Objects VALUES (1, 2, 0, x''), (2, 4, 0, x''), (3, 9, 0, x'');"
                                   "INSERT INTO Objects_trns VALUES (1,'DE','m1'), (2,'DE','m2'), (3,'DE','m3');");
    MacroDatabase db(TestSettings(), Path(file), false);
    db.DeleteCategory(2, true);
    // The name tables are checked along with the main ones, since names of deleted entries would
    // otherwise remain under ids that can be given out again.
    EXPECT_EQ(Sql(file, "SELECT group_concat(ID) FROM Categories; SELECT group_concat(idDataset) FROM "
                        "Categories_trns; SELECT group_concat(ID) FROM Objects; SELECT group_concat(idDataset) FROM "
                        "Objects_trns;"),
              "1,9\n1,9\n3\n3\n");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MacroEditsTest, AncestryFollowsTheParentChainAndEndsOnLoops)
{
    const auto file =
        MakeDatabase("chain.pml", "INSERT INTO Categories VALUES (1, NULL), (2, 1), (3, 2), (7, 8), (8, 7);");
    MacroDatabase db(TestSettings(), Path(file), true);
    // Ancestor 0 stands for the top: 3 leads over 2 and 1 to a NULL parent and so has it. A
    // category is not its own ancestor, and an unknown one has none. 7 and 8 are each other's
    // parents: asking 7 for 8 succeeds at the first step, and asking it for 1 has to end with
    // false instead of circling.
    const struct {
        std::int32_t category;
        std::int32_t ancestor;
        bool expected;
    } cases[] = {{3, 2, true},  {3, 1, true},   {2, 3, false}, {3, 0, true}, {0, 1, false},
                 {3, 3, false}, {42, 1, false}, {7, 1, false}, {7, 8, true}};
    for (const auto& c : cases)
        EXPECT_EQ(db.HasAncestor(c.category, c.ancestor), c.expected) << c.category << " " << c.ancestor;
}

TEST_F(MacroEditsTest, FindsNamesInAnyLanguageIgnoringTheCaseOfAsciiLetters)
{
    // The rows cover one name each in German, English and French, a name that starts with an
    // umlaut, and a macro outside any category.
    const auto file = MakeDatabase("find.pml", "INSERT INTO Categories VALUES (1, NULL), (2, 1), (3, 1);"
                                               "INSERT INTO Categories_trns VALUES (1,'DE','Oben'), (2,'EN','Front'),"
                                               " (3,'DE','Ärger');"
                                               "INSERT INTO Objects VALUES (1, 2, 0, x''), (2, NULL, 0, x'');"
                                               "INSERT INTO Objects_trns VALUES (1,'FR','Trou'), (2,'DE','Lose');");
    MacroDatabase db(TestSettings(), Path(file), true);
    // The first argument limits the search: -2 looks everywhere, -1 only among entries without a
    // parent, and any other value only directly below that category. "front" is therefore found
    // under 1 but not at the top.
    EXPECT_EQ(db.FindCategoryByName(-2, "FRONT"), 2);
    EXPECT_EQ(db.FindCategoryByName(1, "front"), 2);
    EXPECT_EQ(db.FindCategoryByName(-1, "front"), -1);
    EXPECT_EQ(db.FindCategoryByName(-1, "oben"), 1);
    // Only ASCII letters are folded. "ÄRGER" matches "Ärger" because the umlaut is the same
    // character in both; with a small one the search fails.
    EXPECT_EQ(db.FindCategoryByName(-2, wxString::FromUTF8("ÄRGER")), 3);
    EXPECT_EQ(db.FindCategoryByName(-2, wxString::FromUTF8("ärger")), -1);
    // The quotes are part of the name searched for, so the condition in it matches nothing.
    EXPECT_EQ(db.FindCategoryByName(-2, "x' OR '1'='1"), -1);
    EXPECT_EQ(db.FindObjectByName(2, "TROU"), 1);
    EXPECT_EQ(db.FindObjectByName(-1, "lose"), 2);
    // Macro 1 lies in category 2, so a search limited to macros without a category misses it.
    EXPECT_EQ(db.FindObjectByName(-1, "trou"), -1);
}

// Each test gets a new, empty panel, which makes the first element and the undo count reliable
// signs of what an insertion did.
struct InsertFixture : MacroTest::ScratchFolder {
    std::shared_ptr<Platte> panel = std::make_shared<Platte>(PanelTest::TestSettings());
};

using MacroInsertTest = InsertFixture;

TEST_F(MacroInsertTest, InsertsAMacroByItsPathAtAPointAsOneUndoStep)
{
    MacroDatabase db(TestSettings(), Path(CopyShipped("Macros.pml", "Macros.pml")), true);
    // Set beforehand so that a change made by reading the stored macro into the panel would show
    // after the insertion.
    panel->GetSettings().GraphicsInFile = false;
    const std::int32_t undoBefore = panel->GetUndoCount();
    // Empty parts of the path are skipped, at both ends and between double slashes, and the case
    // of the names is ignored.
    Element* element =
        db.InsertMacroByPath("/Steckverbinder//sub-d/SUB-D 9-polig/", panel, Element::Position(40000, 30000), true);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetType(), 1u);
    EXPECT_EQ(element->GetPosition(), Element::Position(40000, 30000));
    EXPECT_TRUE(element->IsCreated());
    EXPECT_EQ(panel->GetFirstElement(), element);
    EXPECT_EQ(panel->GetUndoCount(), undoBefore + 1);
    EXPECT_FALSE(panel->GetSettings().GraphicsInFile);
    // The cast relies on the type checked above; the element is a group.
    const auto members = static_cast<Halvorn::PWCore::Group*>(element)->GetLeafMembers();
    ASSERT_EQ(members.size(), 3u);
    // The members move along with the group: this one lies 12500 to the right of the given point,
    // 40000 + 12500 = 52500.
    EXPECT_EQ(members[1]->GetPosition(), Element::Position(52500, 30000));

    // An unknown macro, a path that does not begin at a top category and a path without any names
    // all give null. None of them may leave an undo step.
    EXPECT_EQ(db.InsertMacroByPath("Steckverbinder/Sub-D/Sub-D 99-polig", panel, std::nullopt, true), nullptr);
    EXPECT_EQ(db.InsertMacroByPath("Sub-D/Sub-D 9-polig", panel, std::nullopt, true), nullptr);
    EXPECT_EQ(db.InsertMacroByPath("//", panel, std::nullopt, true), nullptr);
    EXPECT_EQ(panel->GetUndoCount(), undoBefore + 1);
}

TEST_F(MacroInsertTest, WithoutInsertTheElementIsTheCallersAndKeepsItsPlace)
{
    MacroDatabase db(TestSettings(), Path(CopyShipped("Macros.pml", "Macros.pml")), true);
    // With the last argument false the element stays out of the panel and has to be deleted by the
    // caller, hence the unique pointer. Without a point it keeps the position it was stored with.
    std::unique_ptr<Element> element(db.InsertMacro(2, panel, std::nullopt, false));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetPosition(), Element::Position(0, 0));
    EXPECT_EQ(panel->GetFirstElement(), nullptr);
    // An unknown id is an ordinary miss: it gives null and logs no error.
    EXPECT_EQ(db.InsertMacro(77, panel, std::nullopt, false), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MacroInsertTest, StoredDataTheReaderRefusesGivesNoneWithAnError)
{
    // Two macros whose data gives no element: one with bytes the reader rejects, one with no bytes
    // at all.
    const auto file = MakeDatabase("bad.pml", "INSERT INTO Objects VALUES (1, NULL, 0, x'50543634ffffffff');"
                                              "INSERT INTO Objects VALUES (2, NULL, 0, x'');");
    MacroDatabase db(TestSettings(), Path(file), true);
    // The reader's refusal does not reach the caller as an exception; it becomes a null pointer
    // and one logged error.
    EXPECT_EQ(db.InsertMacro(1, panel, std::nullopt, true), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(db.InsertMacro(2, panel, std::nullopt, true), nullptr);
    EXPECT_EQ(panel->GetFirstElement(), nullptr);
}

TEST_F(MacroInsertTest, SavesAMacroWithItsContentAndInsertsItAgain)
{
    const auto file = CopyShipped("UserMacros.pml", "user.pml");
    MacroDatabase db(TestSettings(), Path(file), false);
    const std::shared_ptr<Platte> source = std::make_shared<Platte>(PanelTest::TestSettings());
    MacroDatabase shipped(TestSettings(), Path(CopyShipped("Macros.pml", "Macros.pml")), true);
    // Puts a shipped macro into a panel of its own, which then serves as the content to be saved.
    ASSERT_NE(shipped.InsertMacro(4, source, std::nullopt, true), nullptr);
    // The buffer is made a little larger than the announced size and then cut to the number of
    // bytes actually written, so the stored data has no tail of zeros.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(source->GetSaveSize()) + 8);
    bytes.resize(source->SaveToMemory(bytes.data(), bytes.size(), nullptr, false));

    TMacroObject macro(TestSettings());
    macro.SetPropertyInt("Category", 1);
    macro.SetPropertyText("Name", "Meine Buchse");
    // The macro only points to the bytes. The vector must stay alive and unchanged in size until
    // SaveObject has returned.
    macro.objectData = bytes.data();
    macro.objectDataSize = static_cast<std::int32_t>(bytes.size());
    db.SaveObject(-1, macro);
    // The length is compared inside the statement, so the fourth column reads 1 when all bytes
    // were stored.
    EXPECT_EQ(Sql(file, "SELECT ID, Category, Flags, length(ObjectData) = " + std::to_string(bytes.size()) +
                            " FROM Objects; SELECT idDataset, Lang, Name FROM Objects_trns;"),
              "1|1|0|1\n1|DE|Meine Buchse\n");
    Element* again = db.InsertMacroByPath("Benutzer/Meine Buchse", panel, std::nullopt, true);
    ASSERT_NE(again, nullptr);
    // Three members, as in the shipped macro, show that the content survived being saved and read
    // again.
    EXPECT_EQ(static_cast<Halvorn::PWCore::Group*>(again)->GetLeafMembers().size(), 3u);

    const std::unique_ptr<TCategoryObject> info = db.LoadObjectInfo(1);
    ASSERT_NE(info, nullptr);
    // Adds a second name, so that the deletion below has more than one row of names to remove.
    info->SetPropertyText("TranslationEN/Name", "My socket");
    db.UpdateObjectInfo(1, *info);
    db.DeleteObject(1, true);
    EXPECT_EQ(Sql(file, "SELECT COUNT(*) FROM Objects; SELECT COUNT(*) FROM Objects_trns;"), "0\n0\n");
    EXPECT_TRUE(log.Errors().empty());
}

} // namespace
