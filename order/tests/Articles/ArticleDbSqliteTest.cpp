// The SQLite kind of article database over real database files: opening,
// the schema, bound values, lookups, categories, the row print, the two
// built-ins, the printed form and copies that share one connection.
#include "Articles/Article.h"
#include "Articles/ArticleDbSqlite.h"
#include "Articles/ArticleForm.h"

#include "Interpreter/Core/Heap.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"
#include "TextVectors.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Checks the SQLite kind of database against real files, through its C++ methods and through the
// two Lisp built-ins for raw SQL. A new file has no tables, so a test opens it for output and
// calls initialize once before it stores anything; Fresh does both. Inserts, deletes and lookups
// then run as SQL on the open connection, and errors from SQLite come back as exceptions whose
// full text is compared. Copies of a database object use the same connection, so closing one
// closes them all.
Expr::BuiltinTable& SqliteHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterArticleBuiltins(t);
        RegisterArticleDbSqliteBuiltins(t);
        return t;
    }();
    return table;
}

class ArticleDbSqliteTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in{SqliteHost()};
    TestSupport::TempFolder folder;

    ArticleDB_SQLite* Open(const std::string& name, std::int32_t mode)
    {
        return Expr::New<ArticleDB_SQLite>(&in.Context(), wxString::FromUTF8(folder.File(name)), mode);
    }
    // Relies on the folder being new for each test: on an a.db that already has its tables,
    // initialize would throw.
    ArticleDB_SQLite* Fresh()
    {
        ArticleDB_SQLite* db = Open("a.db", ArticleDB_SQLite::kOutput);
        db->initialize();
        return db;
    }
    Article* Make(const std::string& form)
    {
        return AsArticle(in.Context().eval(in.Context().ReadFromString(Expr::FromUtf8(form))));
    }
    // Returns an empty text when nothing is thrown, so a missing error fails the comparison at the
    // caller. It catches Expr::Exn; other exceptions pass through to gtest.
    template <class F>
    static std::string ErrorOf(F&& f)
    {
        try {
            f();
        } catch (const Expr::Exn& e) {
            return Expr::ToUtf8(e.Message());
        }
        return {};
    }
};

TEST_F(ArticleDbSqliteTest, OpeningAndTheSchema)
{
    const std::string missing = folder.File("missing.db");
    // INPUT must not create the file, which the check after this one confirms, while OUTPUT below
    // does.
    EXPECT_EQ(ErrorOf([&] { Open("missing.db", ArticleDB_SQLite::kInput); }),
              "Couldn't open database " + missing + " for reading: unable to open database file");
    EXPECT_FALSE(std::filesystem::exists(missing));

    ArticleDB_SQLite* db = Open("new.db", ArticleDB_SQLite::kOutput);
    EXPECT_TRUE(std::filesystem::exists(folder.File("new.db")));
    // Even clear needs the tables, so it fails between opening and initialize.
    EXPECT_EQ(ErrorOf([&] { db->clear(); }), "SQLite query error: no such table: articles");
    db->initialize();
    // A second initialize fails but leaves the existing tables usable, as the clear after it
    // shows.
    EXPECT_EQ(ErrorOf([&] { db->initialize(); }), "SQLite query error: table articles already exists");
    db->clear();
    EXPECT_TRUE(db->getCategories().empty());
}

TEST_F(ArticleDbSqliteTest, ArticlesAreBoundStoredAndFoundAnew)
{
    ArticleDB_SQLite* db = Fresh();
    // The quote in the id would end an SQL string early if the id were pasted into the statement.
    // As a bound value it needs no escaping, while the hand-written queries below have to double
    // it.
    db->insertArticle(*Make("(article \"O'Brien\" desc-de \"Drehknopf für Achsen\" categories (\"A\" \"B\") "
                            "vendor \"Acme\" price ##3.0000)"));
    db->insertArticle(*Make("(article \"Plain\")"));
    // The categories share one text column, each followed by a space, so A and B are stored as "A
    // B " and an article without any as an empty text. The lookup splits the text again.
    EXPECT_EQ(db->queryText("select categories from articles where article_id = 'O''Brien';"),
              wxString('-', 72) + "\ncategories: A B \n");
    EXPECT_EQ(db->queryText("select categories from articles where article_id = 'Plain';"),
              wxString('-', 72) + "\ncategories: \n");

    Article* first = AsArticle(db->lookupArticle("O'Brien"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->descDe, wxString::FromUTF8("Drehknopf für Achsen"));
    EXPECT_EQ(first->categories, Texts({"A", "B"}));
    // Each lookup builds a new Article from the row, so two results for one id are different
    // objects; the map kind returns the stored one.
    EXPECT_NE(db->lookupArticle("O'Brien"), first);
    EXPECT_EQ(db->lookupArticle("nobody"), nullptr);
    // The whole text is taken as an id, so the condition inside it is not run as SQL and no row
    // matches.
    EXPECT_EQ(db->lookupArticle("' or '1'='1"), nullptr);

    // No key: a second insert is a second row, the delete removes both.
    db->insertArticle(*Make("(article \"Plain\" vendor \"Acme\")"));
    EXPECT_NE(db->lookupArticle("Plain"), nullptr);
    // One entry comes from each row with a vendor, without merging equal ones: O'Brien and the
    // second Plain give Acme twice, and the first Plain has none.
    EXPECT_EQ(db->getVendors(), Texts({"Acme", "Acme"}));
    EXPECT_EQ(db->allArticles().size(), 3u);
    db->deleteArticle("Plain");
    EXPECT_EQ(db->lookupArticle("Plain"), nullptr);
    // The inserts and the delete have already run as SQL, so they leave the changed flag alone.
    EXPECT_FALSE(db->changed);

    // A row with only the vendor column cannot make an article, so the result is empty although
    // O'Brien is still stored with a vendor.
    EXPECT_TRUE(db->queryArticles("select vendor from articles;").empty());
}

TEST_F(ArticleDbSqliteTest, ReadOnlyRefusesWrites)
{
    // The tables are made and the database closed first, so the insert below fails because of the
    // mode and not for want of a table.
    Fresh()->close();
    ArticleDB_SQLite* db = Open("a.db", ArticleDB_SQLite::kInput);
    EXPECT_EQ(ErrorOf([&] { db->insertArticle(*Make("(article \"X\")")); }),
              "Insert article SQLite query error: attempt to write a readonly database");
}

TEST_F(ArticleDbSqliteTest, Categories)
{
    ArticleDB_SQLite* db = Fresh();
    db->insertCategory(wxString::FromUTF8("K'nöpfe"));
    // Nothing keeps category names unique, so the second insert adds a second row, and the delete
    // at the end of the test removes both.
    db->insertCategory(wxString::FromUTF8("K'nöpfe"));
    db->insertCategory("Tasten");
    EXPECT_EQ(db->getCategories(), Texts({"K'nöpfe", "K'nöpfe", "Tasten"}));
    db->setSubcategories("Tasten", Texts({"x", "y"}));
    EXPECT_EQ(db->getSubcategories("Tasten"), Texts({"x", "y"}));
    db->setSubcategories("Tasten", {});
    EXPECT_TRUE(db->getSubcategories("Tasten").empty());
    // Setting subcategories for an unknown category adds no row and gives no error, so the count
    // stays at 3. The map kind would create the category.
    db->setSubcategories("Fehlt", Texts({"x"}));
    EXPECT_EQ(db->getCategories().size(), 3u);

    db->setCategoryNames("Tasten", "Tasten", "Keys", "Touches");
    struct Case {
        const char* text;
        int from, to;
        const char* expected;
    };
    // The three names are numbered 0 to 2 in the order they were set. An unknown text or an index
    // outside that range gives an empty result.
    const Case cases[] = {{"Tasten", 0, 1, "Keys"}, {"Keys", 1, 2, "Touches"}, {"Touches", 2, 0, "Tasten"},
                          {"Nichts", 0, 1, ""},     {"Tasten", 0, 3, ""},      {"Tasten", -1, 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(db->translateCategory(c.text, c.from, c.to), c.expected) << c.text << c.from << c.to;

    db->deleteCategory(wxString::FromUTF8("K'nöpfe"));
    EXPECT_EQ(db->getCategories(), Texts({"Tasten"}));
}

TEST_F(ArticleDbSqliteTest, Builtins)
{
    ArticleDB_SQLite* db = Fresh();
    db->insertArticle(*Make("(article \"O'Brien\")"));
    db->insertArticle(*Make("(article \"Z\" vendor \"Acme\")"));
    // Binds the C++ object itself under a name in capitals, which is how the reader sees db in the
    // scripts.
    in.Context().DefineVariable(u"DB", db, 0);

    EXPECT_EQ(in.Run("(adb-sqlite-exec db \"select article_id, vendor from articles where article_id = 'O''Brien';\")"),
              "NIL");
    // The rows go to the output, not into the result, which is NIL. A heading with 20 equals signs
    // comes first, then a line of 72 dashes before the row.
    EXPECT_EQ(in.TakeOutput(), "SQLite query result:\n" + std::string(20, '=') + "\n" + std::string(72, '-') +
                                   "\narticle_id: O'Brien\nvendor: \n");
    EXPECT_EQ(in.Run("(adb-sqlite-exec db \"update articles set vendor = 'B';\")"), "NIL");
    // A statement that returns no rows prints nothing, not even the heading.
    EXPECT_EQ(in.TakeOutput(), "");

    EXPECT_EQ(in.Run("(adb-sqlite-query-articles db \"select * from articles;\")"),
              "(#<Article O'Brien> #<Article Z>)");
    EXPECT_EQ(in.Run("(adb-sqlite-query-articles db \"select vendor from articles;\")"), "NIL");

    struct Case {
        const char* script;
        const char* error;
    };
    // With both arguments wrong the first one is reported. The last row shows that an SQL error
    // inside the query reaches the script as an ordinary Lisp error.
    const Case cases[] = {
        {"(adb-sqlite-query-articles 5 5)",
         "error: The first parameter to ADB-SQLITE-QUERY-ARTICLES must be an ARTICLE-DB-SQLITE."},
        {"(adb-sqlite-query-articles db 5)",
         "error: The second parameter to ADB-SQLITE-QUERY-ARTICLES must be a query (string)."},
        {"(adb-sqlite-exec 5 \"x\")", "error: The first parameter to ADB-SQLITE-EXEC must be an ARTICLE-DB-SQLITE."},
        {"(adb-sqlite-exec db \"select nosuch from articles;\")", "error: SQLite query error: no such column: nosuch"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in.Run(c.script), c.error) << c.script;
}

TEST_F(ArticleDbSqliteTest, CopiesShareTheConnectionAndSeeItClosed)
{
    ArticleDB_SQLite* db = Fresh();
    auto* copy = AsArticleDbSqlite(in.Context().copy(db));
    ASSERT_NE(copy, nullptr);
    // Written through the copy and read through the original, which works only because both use
    // one connection.
    copy->insertCategory("A");
    EXPECT_EQ(db->getCategories(), Texts({"A"}));

    const std::string printed = Expr::ToUtf8(Expr::WriteToString(db)->text);
    EXPECT_EQ(printed.rfind("#<Article-Database SQLite3 @", 0), 0u) << printed;
    EXPECT_NE(printed.find(": Output, file \"" + folder.File("a.db") + "\">"), std::string::npos) << printed;

    db->close();
    // The copy was never closed itself but must behave as closed too. The messages of
    // getCategories and lookupArticle differ by a word, and both are matched whole.
    for (ArticleDB_SQLite* each : {db, copy}) {
        EXPECT_EQ(ErrorOf([&] { each->getCategories(); }), "Database not open.");
        EXPECT_EQ(ErrorOf([&] { each->lookupArticle("A"); }), "Database is not open.");
        EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(each)->text).rfind("#<Closed Article-Database SQLite3 @", 0), 0u);
        // Closing again is allowed here and does nothing visible, unlike the map kind, which
        // throws.
        each->close();
    }
}

} // namespace
