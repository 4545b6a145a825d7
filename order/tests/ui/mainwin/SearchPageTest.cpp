// The page "Artikel suchen" on the shipped catalogue and scripts: the
// filters writing into the current search and refilling the levels below,
// the query the scripts receive, a failed search keeping the old result,
// the translated categories, and the remembered searches.
#include "MainWinHarness.h"

#include "DialogScript.h"
#include "LogRecorder.h"

#include "ui/ArticlesView.h"
#include "ui/MemoSearchDlg.h"

#include "Articles/Search.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/combobox.h>
#include <wx/textctrl.h>

namespace {

using MainWinTest::Eval;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::DialogScript;
using TestSupport::Report;

// The list's entries joined by commas, the selected one in brackets.
std::string Entries(wxComboBox* list)
{
    // Nothing is bracketed when the list has no selection, since GetSelection() is then -1 and
    // equals no index. With entries A, B, C and B selected the text is "A,[B],C".
    std::string text;
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        const std::string entry = list->GetString(i).utf8_string();
        text += (i > 0 ? "," : "") + (static_cast<int>(i) == list->GetSelection() ? "[" + entry + "]" : entry);
    }
    return text;
}

// Picks the entry of that text as the user would: the selection and its
// event.
void Pick(wxComboBox* list, const char* entry)
{
    // The match is case-sensitive. A text that is not in the list gives wxNOT_FOUND, which clears
    // the selection and is passed on in the event.
    const int position = list->FindString(wxString::FromUTF8(entry), true);
    list->SetSelection(position);
    // SetSelection() sends no event of its own, so without this one the page's handler would not
    // run and the search would keep its old value. The selection is set first because the event's
    // string is read back from the list.
    wxCommandEvent event(wxEVT_COMBOBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(position);
    event.SetString(list->GetValue());
    list->GetEventHandler()->ProcessEvent(event);
}

// The current search's vendor, three levels and full text.
std::string Fields()
{
    // Reads the application's search, not the widgets, so a report shows what the page's handlers
    // have stored. A filter that is not narrowed reads "*", an empty full text leaves nothing
    // after the last bar.
    const Search& search = wxGetApp().CurrentSearch();
    return (search.vendor + "|" + search.category + "|" + search.category2 + "|" + search.category3 + "|" + search.text)
        .utf8_string();
}

// Puts the text into the field without a text event and presses the button. The filters stay as
// earlier picks left them, so each listing builds on the steps before it.
void ListArticles(MainWin* window, const char* text)
{
    window->Search().GetFullTextField()->ChangeValue(wxString::FromUTF8(text));
    TestSupport::ClickButton(window, MainWin::kListArticlesId);
}

void FiltersAndListing()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Report("start", Entries(window->Search().GetVendorFilter()) + " / " +
                        Entries(window->Search().GetCategoryFilter()) + " / " +
                        Entries(window->Search().GetSubcategoryFilter()) + " / " + Fields());

    // The order matters: picking the category fills the second level, and "Tasten" can be picked
    // only once it is there.
    Pick(window->Search().GetCategoryFilter(), "Bedienelemente");
    Report("category", Fields() + " " + Entries(window->Search().GetSubcategoryFilter()));
    Pick(window->Search().GetSubcategoryFilter(), "Tasten");
    Report("subcategory", Fields() + " " + Entries(window->Search().GetSubsubcategoryFilter()));
    // Another category resets the levels below; "(alle)" stands for "*".
    Pick(window->Search().GetVendorFilter(), "Elma");
    Pick(window->Search().GetCategoryFilter(), "(alle)");
    Report("all", Fields() + " " + Entries(window->Search().GetSubcategoryFilter()));

    // The vendor "Elma" is still set from above, so this query carries both vendor and category.
    Pick(window->Search().GetCategoryFilter(), "Bedienelemente");
    ListArticles(window, "");
    Report("query", Eval("last-search-expr") + " " + Eval("(car searchresult)"));
    // Looks for two articles, of which the expected "KN-16 " admits just the first: the listing
    // must also leave TA-1 out.
    Report("view", std::string(window->GetSearchResultView()->GetPageText().Contains("KN-16") ? "KN-16 " : "") +
                       (window->GetSearchResultView()->GetPageText().Contains("TA-1") ? "TA-1" : ""));
    window->GetNotebook()->ChangeSelection(0);
    MainWinTest::SavePicture(window, "picture", "search-results");

    // A typed "*" reaches the query as the string "*", while an empty field arrives as NIL and an
    // open filter as T.
    ListArticles(window, "*");
    Report("all-text", Eval("last-search-expr"));

    // A query runner that gives no list: logged, the last result stays.
    const wxString shown = window->GetSearchResultView()->GetPageText();
    // The replacement stays for the rest of this child, so a listing that has to succeed must come
    // before this line.
    Eval("(defun exec-query (q db) 5)");
    {
        PanelTest::LogRecorder log;
        ListArticles(window, "knopf");
        std::string errors;
        for (const std::string& error : log.Errors())
            errors += error + "|";
        // The page text is compared with the copy taken before the failing search, so any change
        // to the view shows up as "changed".
        Report("failed", errors + (window->GetSearchResultView()->GetPageText() == shown ? " kept" : " changed"));
    }

    // The lists show the categories in the user's language and give the
    // stored names back.
    Eval("(set language 'english)");
    window->Search().FillCategoryFilter();
    Pick(window->Search().GetCategoryFilter(), "Controls");
    // The list's value is the translated "Controls" while the search holds "Bedienelemente". The
    // text "knopf" is still there because the failed listing had already stored it.
    Report("english", window->Search().GetCategoryFilter()->GetValue().utf8_string() + " " + Fields() + " " +
                          Entries(window->Search().GetSubcategoryFilter()));
}
// Initialised before main() runs, which registers the function under the name that the test below
// passes to Run().
const bool kFiltersAndListing = TestSupport::RegisterChild("SearchFiltersAndListing", FiltersAndListing);

TEST(SearchPageTest, FiltersFillTheSearchAndListingRunsIt)
{
    Installation installation;
    const ChildOutput out = installation.Run("SearchFiltersAndListing");
    // Stops the test when the starting lists differ, as the later expectations build on these
    // entries.
    ASSERT_EQ(out["start"], "[(alle)],Acme,Bossard,Elma,Schurter / [(alle)],Bedienelemente,Befestigung / [(alle)] / "
                            "*|*|*|*|")
        << out.raw;
    EXPECT_EQ(out["category"], "*|Bedienelemente|*|*| [(alle)],Drehknöpfe,Tasten");
    EXPECT_EQ(out["subcategory"], "*|Bedienelemente|Tasten|*| [(alle)]");
    EXPECT_EQ(out["all"], "Elma|*|*|*| [(alle)]");
    // The query's order is vendor, three category levels, full text.
    EXPECT_EQ(out["query"], "(QUERY \"Elma\" \"Bedienelemente\" T T NIL) 2");
    EXPECT_EQ(out["view"], "KN-16 ");
    EXPECT_EQ(out["all-text"], "(QUERY \"Elma\" \"Bedienelemente\" T T \"*\")");
    EXPECT_EQ(out["failed"], "Die Artikelsuche ist fehlgeschlagen.\\n\\nEinzelheiten: MainWin::DoSearch(): Exception "
                             "caught: EXEC-QUERY failed, returned: 5| kept");
    EXPECT_EQ(out["english"], "Controls Elma|Bedienelemente|*|*|knopf [(alle)],Knobs,Keys");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
}

void RememberedSearches()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    OrderApp& app = wxGetApp();
    DialogScript script;
    window->SetPrompts(script.prompts);
    // The answer is queued before the click, because the click opens the dialog that consumes it.
    // The handler types the name and returns the code the dialog ends with.
    const auto remember = [&](const char* name, int end) {
        script.Then<MemoSearchDlg>([name, end](MemoSearchDlg& dialog) {
            dialog.name->SetValue(wxString::FromUTF8(name));
            return end;
        });
        TestSupport::ClickButton(window, MainWin::kRememberSearchId);
    };

    Pick(window->Search().GetVendorFilter(), "Elma");
    window->Search().GetFullTextField()->ChangeValue("knopf");
    // Accepting without a name saves nothing, yet the full text "knopf" reaches the current
    // search.
    remember("", wxID_OK);
    Report("unnamed", Fields() + " " + std::to_string(app.SavedSearches().size()));
    window->Search().GetFullTextField()->ChangeValue("schalter");
    // Cancelling leaves the search at "knopf", although the field already holds "schalter".
    remember("Schalter", wxID_CANCEL);
    Report("cancelled", Fields() + " " + std::to_string(app.SavedSearches().size()));
    remember("Knöpfe", wxID_OK);
    Report("named", Entries(window->Search().GetRememberedSearchList()) + " " +
                        app.SavedSearches().back().vendor.utf8_string() + " " +
                        app.SavedSearches().back().text.utf8_string());

    // Searches kept from earlier: one over the hidden second level, one
    // whose vendor the catalogue no longer has.
    Search keys(&MainWinTest::AppContext());
    // The list's order is name, vendor, three category levels, full text, so this one is named
    // "Tasten" and has "Tasten" as its second level too.
    keys.FromExpr(
        MainWinTest::AppContext().ReadFromString("(\"Tasten\" \"*\" \"Bedienelemente\" \"Tasten\" \"*\" \"kappe\")"));
    Search gone(&MainWinTest::AppContext());
    gone.FromExpr(MainWinTest::AppContext().ReadFromString("(\"Alt\" \"Gone\" \"*\" \"*\" \"*\" \"\")"));
    app.SavedSearches().push_back(keys);
    app.SavedSearches().push_back(gone);
    // The searches were added behind the page's back, so its list is refilled before they can be
    // picked.
    window->Search().FillRememberedSearches(app.SavedSearches());

    Pick(window->Search().GetRememberedSearchList(), "Tasten");
    Report("restored", Fields() + " " + Entries(window->Search().GetVendorFilter()) + " " +
                           Entries(window->Search().GetCategoryFilter()) + " " +
                           Entries(window->Search().GetSubcategoryFilter()) + " '" +
                           window->Search().GetFullTextField()->GetValue().utf8_string() + "' " +
                           Eval("(car searchresult)"));
    Pick(window->Search().GetRememberedSearchList(), "Alt");
    // The search takes over the vendor "Gone", but the filter has no such entry and ends up with
    // no selection, -1.
    Report("vanished", Fields() + " " + std::to_string(window->Search().GetVendorFilter()->GetSelection()));
}
const bool kRememberedSearches = TestSupport::RegisterChild("SearchRemembered", RememberedSearches);

TEST(SearchPageTest, RemembersNamedSearchesAndShowsThemInTheFilters)
{
    Installation installation;
    const ChildOutput out = installation.Run("SearchRemembered");
    ASSERT_EQ(out["unnamed"], "Elma|*|*|*|knopf 0") << out.raw;
    EXPECT_EQ(out["cancelled"], "Elma|*|*|*|knopf 0");
    // No brackets: the new entry is listed but not selected.
    EXPECT_EQ(out["named"], "Knöpfe Elma schalter");
    // Here "*" entries stay: the catalogue keeps "*" as a category once its
    // subcategories were asked for.
    EXPECT_EQ(out["restored"], "*|Bedienelemente|Tasten|*|kappe [(alle)],Acme,Bossard,Elma,Schurter "
                               "(alle),*,[Bedienelemente],Befestigung (alle),Drehknöpfe,[Tasten] 'kappe' 0");
    EXPECT_EQ(out["vanished"], "Gone|*|*|*| -1");
}

// Enter typed into the full-text field lists the articles.
void EnterSearches()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    window->GetNotebook()->ChangeSelection(0);
    wxTextCtrl* field = window->Search().GetFullTextField();
    // The click and the keys are simulated input, so the field has to be on the screen and then
    // hold the focus before anything is typed.
    MainWinTest::WaitFor([&] { return field->IsShownOnScreen(); });
    MainWinTest::ClickOnUntil(field, [&] { return field->HasFocus(); });
    wxUIActionSimulator keys;
    keys.Text("knopf");
    keys.Char(WXK_RETURN);
    // Simulated keys are handled later by the event loop, so the query is awaited before it is
    // reported.
    MainWinTest::WaitFor([&] { return Eval("last-search-expr").find("knopf") != std::string::npos; });
    Report("query", Eval("last-search-expr"));
    Report("view", window->GetSearchResultView()->GetPageText().Contains("KN-16") ? "listed" : "empty");
}
const bool kEnterSearches = TestSupport::RegisterChild("SearchEnter", EnterSearches);

TEST(SearchPageTest, EnterInTheFullTextListsTheArticles)
{
    // Keys go to the focused window of the display: one of the test's own.
    Installation installation;
    // Declared before the run so that the display lives as long as the child uses it. Without an
    // environment entry for it, the child runs with an empty list.
    const MainWinTest::OwnDisplay display;
    std::vector<std::string> environment;
    if (!display.Environment().empty())
        environment.push_back(display.Environment());
    const ChildOutput out = installation.Run("SearchEnter", environment);
    // No filter was picked in this child, so vendor and all three levels are T.
    ASSERT_EQ(out["query"], "(QUERY T T T T \"knopf\")") << out.raw;
    EXPECT_EQ(out["view"], "listed");
}

} // namespace
