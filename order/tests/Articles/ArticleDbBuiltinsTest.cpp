// The ADB built-ins over both kinds of database: their argument checks in
// order, the conversions between the kinds, and opening the installed
// catalogue by its first byte.
#include "Articles/Article.h"
#include "Articles/ArticleDbBuiltins.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleDbSqlite.h"
#include "Articles/ArticleForm.h"

#include "Interpreter/Core/Heap.h"
#include "Support/DatabaseHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::DatabaseHost;

// Drives the article database built-ins with short Lisp scripts and compares the printed result or
// error text. A test binds file paths to variables through Path, opens databases on them in one
// Run, and finds the same variables still set in its later Runs. Where a script cannot show a
// result, the test fetches the database object from the interpreter and asks it directly. gtest
// builds a new fixture for each test, so variables, open databases and files do not pass from one
// test to the next.
class ArticleDbBuiltinsTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in{DatabaseHost()};
    TestSupport::TempFolder folder;

    // Binds the name to the text of a path in the folder.
    void Path(const char16_t* name, const std::string& file)
    {
        // The name must be given in capitals, because the reader turns f in a script into F.
        // Binding the path as a value keeps it out of the script text, so a backslash or quote in
        // it needs no escaping.
        in.Context().DefineVariable(name, Expr::NewString(Expr::FromUtf8(folder.File(file))), 0);
    }
};

TEST_F(ArticleDbBuiltinsTest, ArgumentChecksInTheirOrder)
{
    Path(u"F", "m");
    // Run returns the value of the last form, so the closing 1 gives a fixed text to compare, and
    // a failed open shows up as an error text instead.
    ASSERT_EQ(in.Run("(defvar m (adb-open f 'map 'output)) 1"), "1");
    struct Case {
        const char* script;
        const char* result;
    };
    // Calls with several wrong arguments show which check comes first. With 5, 'csv and 'bogus
    // adb-open names the first argument; once that is a string it names the third, and only with a
    // good mode the second. Insert and lookup check their second argument before the database, and
    // the subcategory list is checked before the database too. The last two rows are calls that
    // succeed with NIL.
    const Case cases[] = {
        {"(adb-insert-article 5 5)",
         "error: The second argument to ADB-INSERT-ARTICLE must be an article, not a INTEGER"},
        {"(adb-insert-article 5 (article \"A\"))",
         "error: The first argument to ADB-INSERT-ARTICLE must be an article database, not a INTEGER"},
        {"(adb-open \"f\" 'csv 'bogus)",
         "error: The third argument to ADB-OPEN must be INPUT, OUTPUT or INPUT-OUTPUT, not BOGUS."},
        {"(adb-open 5 'csv 'bogus)", "error: The first argument to ADB-OPEN must be a filename (string), not 5."},
        {"(adb-open \"f\" 'csv 'input)", "error: The second argument to ADB-OPEN must be MAP or SQLITE, not CSV."},
        {"(adb-lookup-article 5 5)", "error: The second argument to ADB-LOOKUP must be a string, not a INTEGER"},
        {"(adb-lookup-article 5 \"A\")",
         "error: The first argument to ADB-LOOKUP must be an article database, not a INTEGER"},
        {"(adb-delete-article m 5)",
         "error: The second argument to ADB-DELETE-ARTICLE must be an article or article id (string), not a INTEGER"},
        {"(adb-set-subcategories-for 5 \"A\" '(\"x\" 5))", "error: Invalid subcategory list: (x 5)"},
        {"(adb-clear 5)", "error: ADB-CLEAR expects an argument of type ARTICLEDB-MAP or ARTICLEDB-SQLITE, not 5."},
        {"(adb-map-rewind 5)", "error: ADB-MAP-REWIND expects an ARTICLE-DB-MAP."},
        {"(adb-map-to-sqlite m m)",
         "error: ADB-MAP-TO-SQLITE expects a map article-db as first argument and an sqlite article-db as second."},
        {"(adb-initialize m)", "NIL"},
        {"(adb-lookup-article m \"none\")", "NIL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in.Run(c.script), c.result) << c.script;
}

TEST_F(ArticleDbBuiltinsTest, ArticlesAndCategoriesThroughTheBuiltins)
{
    Path(u"F", "m");
    ASSERT_EQ(in.Run("(defvar m (adb-open f 'map 'output)) 1"), "1");
    EXPECT_EQ(in.Run("(adb-insert-article m (article \"B\"))"), "#<Article B>");
    EXPECT_EQ(in.Run("(adb-insert-article m (article \"A\"))"), "#<Article A>");
    // Only the id counts: the article passed here is a new object with another name, yet the
    // stored B goes.
    EXPECT_EQ(in.Run("(adb-delete-article m (article \"B\" name-de \"other\"))"), "NIL");
    EXPECT_EQ(in.Run("(adb-map-rewind m) (list (adb-map-getnext m) (adb-map-getnext m))"), "(#<Article A> NIL)");

    // The tail of a dotted list is dropped without an error, so "z" is not stored.
    EXPECT_EQ(in.Run("(adb-set-subcategories-for m \"K\" '(\"x\" \"y\" . \"z\"))"), "NIL");
    EXPECT_EQ(in.Run("(adb-get-subcategories-for m \"K\")"), "(\"x\" \"y\")");
    // The list is checked as a whole before anything is stored, so "q" does not replace "x" and
    // "y".
    EXPECT_EQ(in.Run("(adb-set-subcategories-for m \"K\" '(\"q\" 5))"), "error: Invalid subcategory list: (q 5)");
    EXPECT_EQ(in.Run("(adb-get-subcategories-for m \"K\")"), "(\"x\" \"y\")");
    // Setting nil empties the list but keeps the category, which is why K is still there beside L
    // in the next check.
    EXPECT_EQ(in.Run("(adb-set-subcategories-for m \"K\" nil) (adb-get-subcategories-for m \"K\")"), "NIL");
    EXPECT_EQ(in.Run("(adb-insert-category m \"L\") (adb-get-categories m)"), "(\"K\" \"L\")");
    EXPECT_EQ(in.Run("(adb-delete-category m \"K\") (adb-get-categories m)"), "(\"L\")");
    // A search with rfind from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(in.Run("(adb-insert-category m 5)").rfind("error: ", 0), 0u);
}

TEST_F(ArticleDbBuiltinsTest, ConversionsKeepArticlesAndCategories)
{
    folder.Write("m", "(article \"A\") (article \"B\" vendor \"V\") (article \"C\")\n"
                      "'(category-subtree \"K\" \"x\" \"y\")\n'(category-names \"K\" \"Knobs\" \"Boutons\")\n");
    Path(u"F", "m");
    Path(u"PS", "s.db");
    Path(u"G", "n");
    // The tables must exist before the articles are copied in, so adb-initialize runs ahead of
    // adb-map-to-sqlite. The fourth adb-map-getnext must give NIL, which shows that the round trip
    // added no article.
    const std::string script = "(defvar m (adb-open f 'map 'input))"
                               "(defvar s (adb-open ps 'sqlite 'output))"
                               "(defvar n (adb-open g 'map 'output))"
                               "(adb-initialize s)"
                               "(adb-map-to-sqlite m s)"
                               "(adb-sqlite-to-map s n)"
                               "(list (adb-map-getnext n) (adb-map-getnext n) (adb-map-getnext n) (adb-map-getnext n)"
                               "      (adb-get-subcategories-for n \"K\"))";
    EXPECT_EQ(in.Run(script), "(#<Article A> #<Article B> #<Article C> NIL (\"x\" \"y\"))");
    auto* n = AsArticleDbMap(in.Context().GetVar(u"N"));
    ASSERT_NE(n, nullptr);
    // The numbers pick a name by its place in the category-names list: "K" is 0, "Knobs" 1 and
    // "Boutons" 2.
    EXPECT_EQ(n->translateCategory("K", 0, 2), "Boutons");
    EXPECT_EQ(n->translateCategory("Knobs", 1, 0), "K");
    EXPECT_EQ(in.Run("(adb-sqlite-to-map m n)").rfind("error: ADB-SQLITE-TO-MAP expects", 0), 0u);
}

TEST_F(ArticleDbBuiltinsTest, OpeningTheInstalledCatalogueByItsFirstByte)
{
    // An empty file, an absent file and an empty path have no first byte to judge by, and must all
    // end in the same error.
    for (const char* name : {"empty", "missing", ""}) {
        if (std::string(name) == "empty")
            folder.Write(name, "");
        try {
            openArticleDatabase(in.Context(), wxString::FromUTF8(*name ? folder.File(name) : ""), 1);
            ADD_FAILURE() << name;
        } catch (const Expr::StreamError& e) {
            EXPECT_EQ(Expr::ToUtf8(e.Message()), "Dateifehler") << name;
        }
    }
    {
        ArticleDB_SQLite db(&in.Context(), wxString::FromUTF8(folder.File("s.db")), 2);
        // SQLite writes nothing to a new file until the first change, so without the tables the
        // file would still be empty and fail like the case above.
        db.initialize();
        db.close();
    }
    EXPECT_NE(AsArticleDbSqlite(openArticleDatabase(in.Context(), wxString::FromUTF8(folder.File("s.db")), 1)),
              nullptr);

    ArticleDB_Map* installed = AsArticleDbMap(openArticleDatabase(in.Context(), PW_ORDER_DATA_DIR "/articles-db", 1));
    ASSERT_NE(installed, nullptr);
    // Reading the installed catalogue must give no warning at all, so a duplicate article or a bad
    // category list in it fails here.
    EXPECT_EQ(in.TakeErrors(), "");
    const char* const ids[] = {"AB-4", "GF-1", "KN-10", "KN-16", "SR-M3", "TA-1"};
    // The equal count together with a hit for each id shows that the catalogue holds exactly these
    // six. An article added to the data has to be added here as well.
    EXPECT_EQ(installed->ArticleCount(), std::size(ids));
    for (const char* id : ids) {
        Article* article = installed->lookupArticle(id);
        ASSERT_NE(article, nullptr) << id;
        EXPECT_TRUE(article->valid) << id;
        EXPECT_FALSE(article->nameEn.empty()) << id;
        EXPECT_NE(article->price, nullptr) << id;
    }
    EXPECT_EQ(installed->translateCategory("Tasten", 0, 2), "Touches");
    EXPECT_EQ(installed->getCategories().size(), 2u);
}

} // namespace
