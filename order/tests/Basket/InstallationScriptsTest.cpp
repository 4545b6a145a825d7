// Start-up over a copy of the installation data: the paths, the two start-up
// scripts, the installed catalogue found along DISTRIB-PATH, the user files
// and profiles, a catalogue search through the scripts' query functions,
// and the basket's items for the online shipping query.
#include "Articles/ArticleDbBuiltins.h"
#include "Articles/Paths.h"
#include "Articles/Search.h"
#include "Basket/Basket.h"
#include "Basket/OrderSettings.h"
#include "Basket/ProfilesFile.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"

#include "ChildProcess.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/init.h>

namespace fs = std::filesystem;
using TestSupport::ChildOutput;
using TestSupport::Report;

namespace {

// The ids of the hits in SEARCHRESULT.
const char* const kHitIds = "(mapcar (lambda (e) (article-article-id (nth 1 e))) (cdr searchresult))";

// Runs one catalogue search and reports the ids of its hits under the key. The hits do not come
// back from the search object: kHitIds reads them from the interpreter's global SEARCHRESULT. The
// leading :: names the class, which this function's own name hides here.
void Search(TestSupport::Interpreter& in, const char* key, const wxString& vendor, const wxString& category,
            const wxString& text)
{
    ::Search search(&in.Context());
    search.SetVendor(vendor);
    search.SetCategory(category);
    search.SetText(text);
    // The search runs before its result is read; a failed one reports "failed", so the hits an
    // earlier search left in SEARCHRESULT are never taken for its own.
    Report(key, search.DoSearch() ? in.Run(kHitIds) : std::string("failed"));
}

// Start-up's steps in their order, then what a user of the search page
// would look for.
void StartUp()
{
    // Declared first so that it is destroyed last: the interpreter and the settings store below go
    // while the toolkit is still set up.
    const wxInitializer toolkit;
    TestSupport::Interpreter in(TestSupport::BasketHost());
    Expr::Context& context = in.Context();
    SetupOrderPaths(context, PanelTest::TestSettings());
    const std::unique_ptr<wxConfigBase> store = LoadGlobalOptions(PanelTest::TestSettings());
    // A script that does not load is reported and the run goes on, so the parent can tell which
    // step failed from the values instead of from a missing tail of the output.
    Report("autoloads", context.load(wxFileName("autoloads.lisp")) != nullptr ? "loaded" : "missing");
    OrderSettingsRecord settings;
    LoadSettings(context, PanelTest::TestSettings(), store.get(), settings);
    Report("init", context.load(wxFileName("init.lisp")) != nullptr ? "loaded" : "missing");
    std::vector<::Search> saved;
    InitSavedSearches(saved, context);
    context.DefineVariable(u"ARTICLE-DB", openArticleDatabase(context, DistribFindFile(context, "articles-db"), 1), 1);
    Report("user-files", EnsureUserFilesExist(context) ? "made" : "failed");
    LoadProfiles(context);
    // Five values in one list, so the parent compares them as one text; the order here is the
    // order in the expected string.
    Report("installation", in.Run("(list site currency (mapcar (function car) available-payments)"
                                  " (mapcar (function car) available-credit-cards) promo-substitutions)"));
    Report("profile", in.Run("(list (payment-type) (billing-addr-country))"));
    Report("database", in.Run("article-db"));
    Search(in, "search", "*", "", "knopf");
    Search(in, "vendor", "Bossard", "", "");
    Search(in, "category", "*", "Befestigung", "");
    // The basket's items for the online shipping query.
    ResetBasket(context);
    // Takes its articles from the SEARCHRESULT the category search just left, so no other search
    // may come between. The first hit goes in twice and the second once: with the hits AB-4 and
    // SR-M3 that gives "AB-4:2;SR-M3:1".
    Report("shipping-items", in.Run("(progn (articles-add basket (nth 1 (car (cdr searchresult))) 2)"
                                    " (articles-add basket (nth 1 (car (cdr (cdr searchresult)))) 1)"
                                    " (articles-format-shipping-items-string))"));
}

// The variable is there for its initializer, which registers the function before main runs under
// the name that RunAtHome is given below.
const bool kStartUp = TestSupport::RegisterChild("InstallationStartUp", StartUp);

// The tests here all read the report of a single child run. They only look at it, so their order
// does not matter.
class InstallationScriptsTest : public ::testing::Test {
protected:
    static ChildOutput& Output()
    {
        // A function-local static: the first test that asks copies the data and runs the child,
        // later ones in the same process get the stored result.
        static ChildOutput output = [] {
            TestSupport::ProgramFolder program;
            fs::copy(PW_ORDER_DATA_DIR, program.Folder() / "Order", fs::copy_options::recursive);
            ChildOutput out = program.RunAtHome("InstallationStartUp", false);
            // Looked up by the parent inside the lambda, while the program folder still lives, and
            // added to the child's values so that tests read it like a reported one.
            out.values["profiles-file"] =
                fs::exists(program.Folder() / "home/.Platewright/Order/profiles") ? "yes" : "no";
            return out;
        }();
        return output;
    }
};

TEST_F(InstallationScriptsTest, StartUpScriptsDefineTheInstallation)
{
    const ChildOutput& out = Output();
    // Comes before the values: a child that stopped halfway would otherwise show up as a row of
    // misleading mismatches. The raw output is printed instead.
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    EXPECT_EQ(out["autoloads"], "loaded");
    EXPECT_EQ(out["init"], "loaded");
    EXPECT_EQ(out["user-files"], "made");
    EXPECT_EQ(out["profiles-file"], "yes");
    EXPECT_EQ(out["installation"], "(DURNAT EURO (CC IN PP BE CA) (VISA MASTERCARD) NIL)");
    EXPECT_EQ(out["profile"], "(CC \"DE\")");
    EXPECT_NE(out["database"].find("articles-db"), std::string::npos) << out["database"];
}

TEST_F(InstallationScriptsTest, SearchFindsArticlesByAWordOfTheirName)
{
    const ChildOutput& out = Output();
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    EXPECT_EQ(out["search"], "(\"KN-10\" \"KN-16\")");
    EXPECT_EQ(out["vendor"], "(\"AB-4\" \"SR-M3\")");
    EXPECT_EQ(out["category"], "(\"AB-4\" \"SR-M3\")");
}

TEST_F(InstallationScriptsTest, TheShippingQueryNamesEveryItemWithItsQuantity)
{
    const ChildOutput& out = Output();
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    EXPECT_EQ(out["shipping-items"], "\"AB-4:2;SR-M3:1\"");
}

} // namespace
