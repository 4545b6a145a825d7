// Article searches: the filter values handed to the scripts' query
// functions, the search result as an articles list, the caught failures,
// the vendor and category positions, category translation and the
// saved-searches file.
#include "Articles/Article.h"
#include "Articles/ArticleDbBuiltins.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleDbSqlite.h"
#include "Articles/ArticleForm.h"
#include "Articles/Search.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Text/Text.h"
#include "LogRecorder.h"
#include "Support/DatabaseHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using TestSupport::DatabaseHost;

// Exercises a search from its fields to the saved file, with small scripts in place of the real
// query functions. A search turns its fields into arguments for CONSTRUCT-QUERY, stores the query
// in LAST-SEARCH-EXPR, passes it to EXEC-QUERY and stores the hits in SEARCHRESULT; the tests read
// these variables to see how far it got. The vendor and category lists come from ARTICLE-DB, which
// holds a mere symbol until a test opens a catalogue. Expected failures are collected by a log
// recorder that has to exist before the failing call.
std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // An empty file and one that can't be opened both give the empty string.
    text << in.rdbuf();
    return text.str();
}

class SearchTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in{DatabaseHost()};
    TestSupport::TempFolder folder;
    // Holds a pointer to the context of the interpreter above, so it must be declared after it and
    // is destroyed before it.
    Search search{&in.Context()};

    SearchTest()
    {
        // CONSTRUCT-QUERY keeps its arguments in QUERY-ARGUMENTS and returns a list that begins
        // with QUERY and the vendor. EXEC-QUERY ignores query and database and returns whatever
        // HITS holds, so a test chooses the outcome by setting HITS.
        in.Run("(defvar searchresult '(0)) (defvar last-search-expr nil) (defvar query-arguments nil)"
               "(defvar hits nil)"
               "(defun construct-query (v c c2 c3 text)"
               "  (set query-arguments (list v c c2 c3 text)) (list 'query v))"
               "(defun exec-query (q db) hits)"
               "(defvar article-db 'not-a-database)");
    }

    std::string Value(const char* name) { return in.Run(name); }

    // Binds ARTICLE-DB to the catalogue of the map file text.
    void Catalogue(const std::string& text)
    {
        const std::string path = folder.Write("catalogue", text);
        // Replaces the symbol from the constructor; without this call the vendor and category
        // functions log that ARTICLE-DB is no database.
        in.Context().SetVariable(u"ARTICLE-DB", openArticleDatabase(in.Context(), path, 1));
    }
};

TEST_F(SearchTest, FieldsReachTheQueryAndHitsBecomeAnArticlesList)
{
    search.SetVendor("*");
    search.SetCategory("");
    search.SetCategory2("*");
    search.SetCategory3("Knobs");
    search.SetText("*");
    in.Run("(set hits '(a b))");
    ASSERT_TRUE(search.DoSearch());
    // In the vendor and category fields "*" becomes T, the empty string NIL, and other text stays
    // a string. The text field has no such wildcard: its "*" arrives as the string "*".
    EXPECT_EQ(Value("query-arguments"), "(T NIL T \"Knobs\" \"*\")");
    EXPECT_EQ(Value("last-search-expr"), "(QUERY T)");
    // The number of hits comes first, then one entry per hit that starts with its position,
    // counted from 0.
    EXPECT_EQ(Value("searchresult"), "(2 (0 A 1) (1 B 1))");

    Search empty(&in.Context());
    in.Run("(set hits nil)");
    ASSERT_TRUE(empty.DoSearch());
    EXPECT_EQ(Value("query-arguments"), "(NIL NIL NIL NIL NIL)");
    EXPECT_EQ(Value("searchresult"), "(0)");

    // HITS is now the dotted pair (A . X). One element is counted and converted, and the tail X is
    // taken over as it is instead of causing an error.
    in.Run("(set hits (cons 'a 'x))");
    ASSERT_TRUE(empty.DoSearch());
    EXPECT_EQ(Value("searchresult"), "(1 (0 A 1) . X)");
}

TEST_F(SearchTest, FailuresAreCaughtLoggedAndLeaveTheResult)
{
    // An earlier result is put in place, so that each failure can be seen to leave it untouched.
    in.Run("(set searchresult '(1 (0 old 1)))");
    // Definitions stay in force from one case to the next: the third redefines EXEC-QUERY alone
    // and still gets (Q) from the second's CONSTRUCT-QUERY. The last query tells where the search
    // stopped: NIL if no query could be made, the query itself if running it failed.
    const struct {
        const char* setup;
        const char* logged;
        const char* lastQuery;
    } cases[] = {
        {"(defun construct-query (v c c2 c3 text) nil)",
         "Die Artikelsuche ist fehlgeschlagen.\n\nEinzelheiten: MainWin::DoSearch(): Exception caught: CONSTRUCT-QUERY "
         "failed, arguments: (NIL NIL NIL NIL knopf)",
         "NIL"},
        {"(defun construct-query (v c c2 c3 text) (list 'q)) (defun exec-query (q db) 5)",
         "Die Artikelsuche ist fehlgeschlagen.\n\nEinzelheiten: MainWin::DoSearch(): Exception caught: EXEC-QUERY "
         "failed, returned: 5",
         "(Q)"},
        {"(defun exec-query (q db) (error \"no catalogue\"))",
         "Die Artikelsuche ist fehlgeschlagen.\n\nEinzelheiten: MainWin::DoSearch(): Exception caught: no catalogue",
         "(Q)"},
        {"(set last-search-expr nil) (defun construct-query (v c c2 c3 text) (list 'q2))"
         "(defun exec-query (q db) (fopen \"/nonexistent/x\" 'input))",
         nullptr, "(Q2)"},
    };
    for (const auto& c : cases) {
        in.Run("(set last-search-expr nil)");
        in.Run(c.setup);
        search.SetText("knopf");
        // Made anew for each case, so that the count of one message covers this search alone.
        PanelTest::LogRecorder log;
        EXPECT_FALSE(search.DoSearch()) << c.setup;
        ASSERT_EQ(log.Errors().size(), 1u) << c.setup;
        // The last case fails in opening a file and its text is not compared; it must still log
        // one message and keep the old result.
        if (c.logged != nullptr) {
            EXPECT_EQ(log.Errors()[0], c.logged);
        }
        EXPECT_EQ(Value("last-search-expr"), c.lastQuery) << c.setup;
        EXPECT_EQ(Value("searchresult"), "(1 (0 OLD 1))");
    }
}

TEST_F(SearchTest, MissingFunctionsOrCatalogue)
{
    Expr::Context& context = in.Context();
    // A null pointer makes the variable unbound, which is different from giving it the value NIL.
    context.SetGlobalValue(context.Intern(u"ARTICLE-DB"), nullptr);
    PanelTest::LogRecorder log;
    EXPECT_FALSE(search.DoSearch());
    // The query was already built and stored when the missing database was noticed, so ARTICLE-DB
    // is looked up after CONSTRUCT-QUERY has run.
    EXPECT_EQ(Value("last-search-expr"), "(QUERY NIL)");
    // ARTICLE-DB is still unbound here, yet the second message is about the functions: they are
    // checked before the database.
    context.Intern(u"EXEC-QUERY")->function = nullptr;
    EXPECT_FALSE(search.DoSearch());
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Die Artikelsuche ist fehlgeschlagen.\n\nEinzelheiten: MainWin::DoSearch(): "
                                        "Exception caught: ARTICLE-DB is unbound.",
                                        "Die Artikelsuche ist fehlgeschlagen.\n\nEinzelheiten: MainWin::DoSearch(): "
                                        "Exception caught: MainWin::DoSearch(): Couldn't obtain query "
                                        "functions."}));
}

TEST_F(SearchTest, InitializerLists)
{
    Search seven(&in.Context(), in.Context().ReadFromString(wxString("(\"d\" \"v\" \"c\" \"c2\" \"c3\" \"t\" \"x\")")));
    EXPECT_EQ(in.Run("1"), "1");
    // A seventh string is accepted and dropped; six are written back, with the description first
    // and the text last.
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(seven.ToExpr())->text), "(\"d\" \"v\" \"c\" \"c2\" \"c3\" \"t\")");

    Search five(&in.Context());
    try {
        five.FromExpr(in.Context().ReadFromString(wxString("(\"d\" \"v\" \"c\" \"c2\" \"c3\")")));
        ADD_FAILURE() << "five strings accepted";
    } catch (const Expr::EvalError& e) {
        EXPECT_EQ(Expr::ToUtf8(e.Message()),
                  "Search::FromExpr(): invalid search initializer list passed: (d v c c2 c3).");
    }
    // The fields are filled while the list is read, so those before the missing sixth string have
    // been set by the time the exception is thrown. After such a failure the search is not in its
    // former state.
    EXPECT_EQ(five.category3, "c3");
    EXPECT_THROW(Search(&in.Context(), Expr::NIL), Expr::EvalError);
}

TEST_F(SearchTest, PositionsInTheVendorAndCategoryLists)
{
    // The subtree puts Knobs and Keys below Controls, which leaves Controls as the one entry at
    // the top level.
    Catalogue("(article \"1\" vendor \"Acme\" categories (\"Knobs\"))\n"
              "(article \"2\" vendor \"Bolt\" categories (\"Keys\"))\n"
              "'(category-subtree \"Controls\" \"Knobs\" \"Keys\")\n");
    const struct {
        const char* vendor;
        const char* category;
        const char* category2;
        unsigned vendorIndex;
        unsigned categoryIndex;
        unsigned category2Index;
    } cases[] = {
        {"Bolt", "Controls", "Keys", 2, 1, 2},
        {"*", "Controls", "*", 3, 1, 3},
        {"Acme", "", "", 1, 2, 1},
    };
    for (const auto& c : cases) {
        search.SetVendor(c.vendor);
        search.SetCategory(c.category);
        search.SetCategory2(c.category2);
        EXPECT_EQ(search.VendorIndex(), c.vendorIndex) << c.vendor;
        EXPECT_EQ(search.CategoryIndex(), c.categoryIndex) << c.category;
        EXPECT_EQ(search.Category2Index(), c.category2Index) << c.category2;
    }
    // The last case left the category empty, so it is set again. The subcategories keep the order
    // of the subtree and are not sorted.
    search.SetCategory("Controls");
    EXPECT_EQ(search.Category2List(), (std::vector<wxString>{"Knobs", "Keys"}));
}

TEST_F(SearchTest, ListsOfSomethingElseThanACatalogue)
{
    PanelTest::LogRecorder log;
    EXPECT_TRUE(search.Vendors().empty());
    // The vendors are fetched again for the position, which is why the same message is logged
    // twice. The list is empty, hence 1.
    EXPECT_EQ(search.VendorIndex(), 1u);
    EXPECT_TRUE(search.Subcategories("x").empty());
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Can't obtain vendors: ARTICLE-DB is not an article database.",
                                        "Can't obtain vendors: ARTICLE-DB is not an article database.",
                                        "Can't obtain subcategories: ARTICLE-DB is not an article database."}));
}

TEST_F(SearchTest, CategoriesTranslatedInTheUsersLanguage)
{
    Expr::Context& context = in.Context();
    // Uses the catalogue from the data folder, so the expected names depend on the translations in
    // that file. The folder macro must be a string literal for the two parts to join.
    context.SetVariable(u"ARTICLE-DB", openArticleDatabase(context, PW_ORDER_DATA_DIR "/articles-db", 1));
    const struct {
        const char* language;
        const char* name;
        bool toGerman;
        const char* result;
    } cases[] = {
        {"espanolmx", "Knobs", true, "Drehknöpfe"},
        {"francais", "Drehknöpfe", false, "Boutons"},
        {"deutsch", "Drehknöpfe", true, "Drehknöpfe"},
        {"english", "", true, ""},
    };
    for (const auto& c : cases) {
        // The variable is defined again for each case, and the results depend on the new value
        // replacing the last one: "Boutons" needs FRANCAIS in force.
        in.Run(std::string("(defvar language '") + c.language + ")");
        EXPECT_EQ(search.TranslateCat(wxString::FromUTF8(c.name), c.toGerman).utf8_string(), c.result) << c.language;
    }
    PanelTest::LogRecorder log;
    in.Run("(set language nil)");
    // When no translation is possible the name comes back unchanged and the reason is logged; no
    // exception reaches the caller.
    EXPECT_EQ(search.TranslateCat("Knobs", true), "Knobs");
    in.Run("(set language 'english) (set article-db 5)");
    EXPECT_EQ(search.TranslateCat("Knobs", true), "Knobs");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Search::TranslateCat: invalid language setting.",
                                                      "Search::TranslateCat: ARTICLE-DB is not an article database."}));
}

TEST_F(SearchTest, SavedSearchesFile)
{
    std::vector<Search> list;
    Search quoted(&in.Context());
    quoted.description = "say \"hi\" \\ there";
    quoted.vendor = "Acme";
    quoted.text = wxString::FromUTF8("Drehknöpfe");
    list.push_back(quoted);
    list.push_back(Search(&in.Context()));
    const std::string path = folder.File("searches");
    ASSERT_TRUE(SaveSavedSearches(list, in.Context(), path));
    // A search is one list of six strings, and the lists follow each other without a separator.
    // Quotes and backslashes get a backslash in front, and empty fields are written as "", since a
    // list with fewer than six strings could not be read back.
    EXPECT_EQ(Read(path), "(\"say \\\"hi\\\" \\\\ there\" \"Acme\" \"\" \"\" \"\" \"Drehknöpfe\")"
                          "(\"\" \"\" \"\" \"\" \"\" \"\")");

    std::vector<Search> loaded;
    ASSERT_TRUE(LoadSavedSearches(loaded, in.Context(), path));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].description, quoted.description);
    EXPECT_EQ(loaded[0].text, quoted.text);

    // Saving no searches empties the existing file; the two lists written before must not remain.
    ASSERT_TRUE(SaveSavedSearches({}, in.Context(), path));
    EXPECT_EQ(Read(path), "");

    // White space between the lists is allowed. The 42 is no list and makes the load throw, but
    // the two searches before it have already been added to the vector and stay there.
    folder.Write("bad", "(\"a\" \"\" \"\" \"\" \"\" \"\")\n(\"b\" \"\" \"\" \"\" \"\" \"\") 42");
    std::vector<Search> partial;
    EXPECT_THROW(LoadSavedSearches(partial, in.Context(), folder.File("bad")), Expr::EvalError);
    EXPECT_EQ(partial.size(), 2u);

    std::vector<Search> none;
    // A missing file counts as success with nothing loaded, so a caller can't tell it from an
    // empty file by the return value.
    EXPECT_TRUE(LoadSavedSearches(none, in.Context(), folder.File("missing")));
    EXPECT_TRUE(none.empty());

    PanelTest::LogRecorder log;
    EXPECT_FALSE(SaveSavedSearches(list, in.Context(), folder.File("missing-folder/searches")));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(SearchTest, StartUpDefinesAnEmptyResultAndLoadsTheUserFile)
{
    // The file is looked for under the name "searches" in this folder, so the variable has to be
    // defined before the call.
    in.Run("(defvar user-data-dir \"" + folder.Path().string() + "\")");
    folder.Write("searches", "(\"memo\" \"*\" \"\" \"\" \"\" \"knopf\")");
    std::vector<Search> list;
    ASSERT_TRUE(InitSavedSearches(list, in.Context()));
    EXPECT_EQ(Value("searchresult"), "(0)");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].description, "memo");
    // The saved text holds no context; a loaded search gets the one passed to the load.
    EXPECT_EQ(list[0].context, &in.Context());
}

} // namespace
