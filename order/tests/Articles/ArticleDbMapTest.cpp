// The map kind of article database: reading map files with their warnings
// and errors, the three open modes, the category indexes and names, the
// cursor, saving on close, the printed form and the copy.
#include "Articles/Article.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleForm.h"

#include "Interpreter/Core/Heap.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"
#include "TextVectors.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

// Tests the map kind of database through its C++ methods, on small catalogue files written into a
// temporary folder. The interpreter evaluates the article forms and collects the warnings that
// reading gives, until TakeErrors fetches and clears them. Opening reads the whole file into
// memory, the methods then work on the indexes there, and close writes the file back if something
// changed and the mode allows it. Several tests therefore open the same path a second time to see
// what was really saved.
Expr::BuiltinTable& MapHost()
{
    // The table is filled on the first call and then shared by the interpreters of all tests,
    // which take it by reference, so it has to outlive each of them.
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterArticleBuiltins(t);
        return t;
    }();
    return table;
}

// Two entries are there to cause warnings: the second K-1 replaces the first, and the "Bad" list
// holds a number among its names. What remains is one article and one category. The category lists
// are quoted because the forms in a file are evaluated, and the quote makes the list itself the
// value.
const char* const kFixture = "(article \"K-1\" name-de \"Knopf\")\n"
                             "(article \"K-1\" name-de \"Knopf neu\" vendor \"Acme\")\n"
                             "'(category-subtree \"Knöpfe\" \"Drehknöpfe\" \"Tasten\")\n"
                             "'(category-subtree \"Bad\" \"x\" 5)\n"
                             "'(category-names \"Knöpfe\" \"Knobs\" \"Boutons\")\n";

class ArticleDbMapTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in{MapHost()};
    TestSupport::TempFolder folder;

    // The constructor opens and reads the file, so errors of both steps are thrown from here.
    ArticleDB_Map* Open(const std::string& path, std::int32_t mode)
    {
        return Expr::New<ArticleDB_Map>(&in.Context(), wxString::FromUTF8(path), mode);
    }
    // The message of the error that opening gives; empty when it opens.
    std::string OpenError(const std::string& path, std::int32_t mode)
    {
        // Only a StreamError counts as a failed open; an exception of another type goes on to
        // gtest and fails the test.
        try {
            Open(path, mode);
        } catch (const Expr::StreamError& e) {
            return Expr::ToUtf8(e.Message());
        }
        return {};
    }
    Article* Make(const std::string& form)
    {
        return AsArticle(in.Context().eval(in.Context().ReadFromString(Expr::FromUtf8(form))));
    }
    static std::string Written(Expr::Object* o) { return Expr::ToUtf8(Expr::WriteToString(o)->text); }
    // Walks the database's own cursor from the start and leaves it at the end, so a caller that
    // wants getNext afterwards has to rewind first.
    static std::vector<std::string> Ids(ArticleDB_Map& db)
    {
        std::vector<std::string> ids;
        db.rewind();
        while (Article* a = db.getNext())
            ids.push_back(a->id.utf8_string());
        return ids;
    }
};

TEST_F(ArticleDbMapTest, FixtureReadsWithWarningsAndLaterDefinitionsWin)
{
    const std::string f = folder.Write("f", kFixture);
    ArticleDB_Map* db = Open(f, ArticleDB_Map::kInput);
    const std::string errors = in.TakeErrors();
    EXPECT_NE(errors.find("ArticleDB_Map: Warning: duplicate article \"K-1\" read from file " + f +
                          ", this replaces the existing one.\n"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("Warning: invalid category-subtree: (CATEGORY-SUBTREE Bad x 5), skipping.\n"),
              std::string::npos)
        << errors;

    // The bad list is skipped as a whole: "Bad" does not become a category with just "x" in it.
    EXPECT_EQ(db->getCategories(), Texts({"Knöpfe"}));
    EXPECT_EQ(db->getSubcategories(wxString::FromUTF8("Knöpfe")), Texts({"Drehknöpfe", "Tasten"}));
    EXPECT_EQ(db->translateCategory(wxString::FromUTF8("Knöpfe"), 0, 1), "Knobs");
    EXPECT_EQ(db->translateCategory("Boutons", 2, 0), wxString::FromUTF8("Knöpfe"));
    ASSERT_NE(db->lookupArticle("K-1"), nullptr);
    EXPECT_EQ(db->lookupArticle("K-1")->nameDe, "Knopf neu");
    EXPECT_EQ(db->getVendors(), Texts({"Acme"}));
    // Replacing a duplicate while reading does not count as a change, so it alone gives close
    // nothing to save.
    EXPECT_FALSE(db->changed);

    const std::string printed = Written(db);
    EXPECT_EQ(printed.rfind("#<Article-Database Map @", 0), 0u) << printed;
    const std::string tail = ": 1 articles, Input, file \"" + f + "\">";
    // The text after the @ is not known beforehand, so only the start and the end are compared.
    // The size check comes first because a shorter text would wrap the unsigned subtraction below
    // and make substr throw.
    ASSERT_GE(printed.size(), tail.size());
    EXPECT_EQ(printed.substr(printed.size() - tail.size()), tail) << printed;
}

TEST_F(ArticleDbMapTest, TranslationOfUnknownNamesAndLanguages)
{
    ArticleDB_Map* db = Open(folder.Write("f", kFixture), ArticleDB_Map::kInput);
    struct Case {
        const char* name;
        int from, to;
        const char* expected;
    };
    // "*" stands for itself in any pair of languages. The result is empty for an unknown name, for
    // a name looked up in the wrong language, such as "Knobs" in 0, and for an index outside 0 to
    // 2. "Unbekannt" from 0 to 0 shows that equal languages do not simply echo the name.
    const Case cases[] = {
        {"*", 0, 2, "*"},    {"*", 2, 1, "*"},     {"Knobs", 0, 1, ""}, {"Knobs", 1, 2, "Boutons"},
        {"Knobs", 3, 0, ""}, {"Knobs", -1, 0, ""}, {"Knobs", 1, 3, ""}, {"Unbekannt", 0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db->translateCategory(c.name, c.from, c.to), c.expected) << c.name << " " << c.from << c.to;
}

TEST_F(ArticleDbMapTest, OpenModes)
{
    EXPECT_EQ(OpenError(folder.File("missing"), ArticleDB_Map::kInput),
              "Couldn't open " + folder.File("missing") + " in mode r");

    // INPUT-OUTPUT creates a missing file, where INPUT fails.
    ArticleDB_Map* created = Open(folder.File("new"), ArticleDB_Map::kInputOutput);
    EXPECT_TRUE(std::filesystem::exists(folder.File("new")));
    EXPECT_EQ(created->ArticleCount(), 0u);

    // OUTPUT empties an existing catalogue at once and reads nothing.
    const std::string old = folder.Write("old", kFixture);
    ArticleDB_Map* output = Open(old, ArticleDB_Map::kOutput);
    EXPECT_EQ(output->ArticleCount(), 0u);
    EXPECT_EQ(folder.Read("old"), "");
    // Reading the fixture would have warned about its duplicate, so the silence shows that it was
    // not read.
    EXPECT_EQ(in.TakeErrors(), "");
}

TEST_F(ArticleDbMapTest, MalformedNamesEndTheOpenAndOtherValuesWarn)
{
    // A category-names list needs three names. With two the whole open fails, while a bad
    // category-subtree is only skipped with a warning.
    EXPECT_EQ(OpenError(folder.Write("names", "'(category-names \"A\" \"B\")\n"), ArticleDB_Map::kInput),
              "Malformed CATEGORY-NAMES definition: (CATEGORY-NAMES \"A\" \"B\")");

    const std::string other = folder.Write("other", "(defvar x 1)\n(article \"A\")\n");
    ArticleDB_Map* db = Open(other, ArticleDB_Map::kInput);
    // The form was evaluated, so x is now set. The value of defvar is the symbol X, and that is
    // the object the warning reports before reading goes on to article A.
    EXPECT_EQ(in.Run("x"), "1");
    EXPECT_EQ(in.TakeErrors(), "Warning: unexpected object (type SYMBOL) read from article file " + other +
                                   ":\n          X\n         is being ignored (can read only articles and category "
                                   "lists from an article map file.\n");
    EXPECT_EQ(db->ArticleCount(), 1u);
}

TEST_F(ArticleDbMapTest, CategoryOperations)
{
    ArticleDB_Map* db = Open(folder.Write("f", kFixture), ArticleDB_Map::kInput);

    // Asking for an unknown category makes it one, without a change.
    EXPECT_TRUE(db->getSubcategories("Neu").empty());
    EXPECT_EQ(db->getCategories(), Texts({"Knöpfe", "Neu"}));
    EXPECT_FALSE(db->changed);

    // Inserting a category that already exists empties its list: "Drehknöpfe" and "Tasten" are
    // gone afterwards.
    db->insertCategory(wxString::FromUTF8("Knöpfe"));
    EXPECT_TRUE(db->getSubcategories(wxString::FromUTF8("Knöpfe")).empty());
    EXPECT_TRUE(db->changed);

    // Subcategories keep the order they were given in, "z" before "a", while the category names
    // themselves come out sorted.
    db->setSubcategories("B", Texts({"z", "a"}));
    EXPECT_EQ(db->getSubcategories("B"), Texts({"z", "a"}));
    db->deleteCategory("Neu");
    EXPECT_EQ(db->getCategories(), Texts({"B", "Knöpfe"}));

    // A name shared by a triple: overwriting it is seen under every name.
    db->setCategoryNames("ignored", wxString::FromUTF8("Knöpfe"), "Buttons", "Boutons");
    EXPECT_EQ(db->translateCategory("Boutons", 2, 1), "Buttons");
    EXPECT_EQ(db->translateCategory("Buttons", 1, 0), wxString::FromUTF8("Knöpfe"));
}

TEST_F(ArticleDbMapTest, ArticlesAndCursor)
{
    ArticleDB_Map* db = Open(folder.File("db"), ArticleDB_Map::kOutput);
    Article* b = Make("(article \"B\" vendor \"Zeta\")");
    db->insertArticle(Make("(article \"C\" vendor \"Acme\")"));
    db->insertArticle(b);
    db->insertArticle(Make("(article \"A\" vendor \"Acme\")"));
    // An insert does not replace an article with the same id, unlike a later definition in a file.
    // The first B stays, and with it the vendor Zeta.
    db->insertArticle(Make("(article \"B\" name-de \"neu\")"));
    EXPECT_EQ(db->lookupArticle("B"), b);
    EXPECT_EQ(Ids(*db), (std::vector<std::string>{"A", "B", "C"}));
    // Each vendor is listed once and in sorted order, although two articles name Acme.
    EXPECT_EQ(db->getVendors(), Texts({"Acme", "Zeta"}));

    // Deleting the article at the cursor moves the cursor on.
    db->rewind();
    EXPECT_EQ(db->getNext()->id, "A");
    db->deleteArticle("B");
    EXPECT_EQ(db->getNext()->id, "C");
    EXPECT_EQ(db->getNext(), nullptr);
    // At the end the cursor stays there and keeps giving null until the next rewind.
    EXPECT_EQ(db->getNext(), nullptr);
    db->rewind();
    EXPECT_EQ(db->getNext()->id, "A");

    db->clear();
    EXPECT_EQ(db->getNext(), nullptr);
    EXPECT_TRUE(db->changed);
}

TEST_F(ArticleDbMapTest, CloseSavesAChangedCatalogueThatReadsBack)
{
    const std::string path = folder.Write("f", kFixture);
    ArticleDB_Map* db = Open(path, ArticleDB_Map::kInputOutput);
    // Drops the warnings of the first read, so that the check after reopening sees only those of
    // the second.
    in.TakeErrors();
    db->insertArticle(Make("(article \"Ä-2\" name-en \"Knob\" price ##3.0000)"));
    db->setSubcategories("Tasten", Texts({"Rund"}));
    db->setCategoryNames("", "Tasten", "Keys", "Touches");
    EXPECT_NE(Written(db).find("Input-Output,  changed, "), std::string::npos);
    db->close();
    EXPECT_FALSE(db->isOpen);
    // A close that succeeds empties the database after saving, so its articles can no longer be
    // looked up through this object.
    EXPECT_EQ(db->ArticleCount(), 0u);
    EXPECT_EQ(Written(db).rfind("#<Closed Article-Database Map @", 0), 0u);

    ArticleDB_Map* again = Open(path, ArticleDB_Map::kInput);
    // The saved file holds neither the duplicate nor the bad list, so it reads back without a
    // warning.
    EXPECT_EQ(in.TakeErrors(), "");
    EXPECT_EQ(Ids(*again), (std::vector<std::string>{"K-1", "Ä-2"}));
    EXPECT_EQ(again->lookupArticle("K-1")->nameDe, "Knopf neu");
    EXPECT_EQ(again->lookupArticle(wxString::FromUTF8("Ä-2"))->nameEn, "Knob");
    EXPECT_EQ(again->getCategories(), Texts({"Knöpfe", "Tasten"}));
    EXPECT_EQ(again->getSubcategories("Tasten"), Texts({"Rund"}));
    EXPECT_EQ(again->translateCategory("Touches", 2, 1), "Keys");
    EXPECT_EQ(again->translateCategory("Knobs", 1, 2), "Boutons");

    // A catalogue opened for INPUT is never written, whatever changed.
    again->clear();
    again->close();
    EXPECT_EQ(Ids(*Open(path, ArticleDB_Map::kInput)).size(), 2u);

    // Closing a map database a second time is an error.
    EXPECT_THROW(db->close(), Expr::EvalError);
}

TEST_F(ArticleDbMapTest, FailedSaveReportsAndLeavesTheTargetAlone)
{
    const std::string path = folder.Write("f", kFixture);
    ArticleDB_Map* db = Open(path, ArticleDB_Map::kInputOutput);
    db->insertArticle(Make("(article \"N\")"));
    // The file's place is taken by a folder, which no file can replace.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    // The file inside keeps the folder from being removed as an empty one, and shows afterwards
    // that nothing in it was touched.
    folder.Write("f/keep", "x");
    try {
        db->close();
        FAIL() << "close succeeded";
    } catch (const Expr::StreamError& e) {
        EXPECT_EQ(Expr::ToUtf8(e.Message()), "Couldn't reopen " + path + " in mode w+");
    }
    // After a failed save the database is closed all the same, but it keeps its articles, K-1 and
    // N, where a successful close leaves none.
    EXPECT_FALSE(db->isOpen);
    EXPECT_EQ(db->ArticleCount(), 2u);
    EXPECT_EQ(folder.Read("f/keep"), "x");
    // The folder may hold nothing but f, so a file written on the way to the failed save must have
    // been removed again.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename(), "f") << "left behind";
}

TEST_F(ArticleDbMapTest, CopyHasItsOwnIndexesOverTheSameArticles)
{
    ArticleDB_Map* db = Open(folder.Write("f", kFixture), ArticleDB_Map::kInput);
    auto* copy = AsArticleDbMap(in.Context().copy(db));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, db);
    // The copy points to the same Article objects, so a change made to an article itself shows in
    // both databases. Adding or removing entries, as below, affects only one.
    EXPECT_EQ(copy->lookupArticle("K-1"), db->lookupArticle("K-1"));
    copy->setSubcategories(wxString::FromUTF8("Knöpfe"), {});
    copy->deleteArticle("K-1");
    EXPECT_EQ(db->getSubcategories(wxString::FromUTF8("Knöpfe")).size(), 2u);
    EXPECT_NE(db->lookupArticle("K-1"), nullptr);
    // The category names came along with the copy, not just the articles and lists.
    EXPECT_EQ(copy->translateCategory("Knobs", 1, 0), wxString::FromUTF8("Knöpfe"));
    EXPECT_TRUE(copy->isOpen);
}

} // namespace
