// Panel and basket files reaching the basket through the main window: the
// program's own arguments, the texts the messaging service delivers,
// dropped files; "--eval=" forms; and the basket page's speed choice and
// emptying the basket.
#include "MainWinHarness.h"
#include "ui/mainwin/CustomerMaterial.h"
#include "ui/mainwin/FileNameExtension.h"

#include "ui/ArticlesView.h"
#include "ui/UpdatableTextLabel.h"

#include "Articles/Article.h"
#include "Articles/Paths.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/PanelFacts.h"

#include "DialogScript.h"
#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/choice.h>
#include <wx/dnd.h>

namespace {

using namespace MainWinTest::ChildWindowTest;

// Joins the texts with "|" and does not escape a "|" inside one. No texts give "", so a report
// that ends in " | " means that nothing was logged or asked. Empty texts at the front leave no
// trace: {"", "x"} gives "x".
std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "|") + text;
    return joined;
}

// Tells whether BASKET holds a panel of customer material. The interpreter's error is turned into
// text here, so that a malformed basket becomes a reported value and does not end the child before
// its remaining reports.
std::string CustomerMaterial()
{
    try {
        return BasketHasCustomerMaterial(MainWinTest::AppContext()) ? "yes" : "no";
    } catch (const Expr::Exn& error) {
        return "error: " + Expr::ToUtf8(error.Message());
    }
}

// The child works in its home, where the test put the files.
wxString WorkAtHome()
{
    // Has to run before the start-up, because "a.plw" and the other bare names are looked up in
    // the working directory. The returned folder ends in "/", so a file name can be appended
    // directly.
    wxSetWorkingDirectory(wxGetenv("HOME"));
    return wxGetCwd() + "/";
}

// Runs in the child process. The steps build on each other: each starts from the basket the one
// before left, so moving or dropping one changes the expected positions of those after it.
void Intake()
{
    const wxString folder = WorkAtHome();
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    if (!MainWinTest::StartUp({"a.plw", "b.PLW"}))
        return;
    // The start-up is done in two halves so that the recorder is in place before the window opens
    // and the command line's files are read; their errors are what "start-errors" reports. It
    // lives on the heap because deliver replaces it for each text.
    PanelTest::LogRecorder* log = new PanelTest::LogRecorder;
    MainWin* window = MainWinTest::OpenWindow();
    if (window == nullptr)
        return;
    Report("from-command-line", Positions());
    Report("start-errors", Joined(log->Errors()));
    Report("basket-view", window->GetBasketView()->GetPageText().Contains("b.PLW") ? "shows b" : "without b");

    OrderCommandLine& commandLine = wxGetApp().GetCommandLine();
    // Hands one text to the command line and gives "positions | errors". A fresh recorder for each
    // text keeps the errors of earlier texts out of the result.
    const auto deliver = [&](const char* text) {
        delete log;
        log = new PanelTest::LogRecorder;
        commandLine.ProcessCmdLine(wxString::FromUTF8(text));
        return Positions() + " | " + Joined(log->Errors());
    };
    // What a text did, then the value of the expression after it.
    const auto deliverAndEval = [&](const char* text, const char* expression) {
        // The text is delivered in a statement of its own because the operands of + may be
        // evaluated in either order; in a single expression the Eval could run before the
        // delivery.
        const std::string done = deliver(text);
        return done + " | " + Eval(expression);
    };
    Report("capital-prefix", deliverAndEval("--EVAL=(defvar x-evaluated t)", "(boundp 'x-evaluated)"));
    Report("empty", deliver(""));
    Report("prefix-only", deliver("--eval="));
    Report("unterminated", deliver("--eval=("));
    // Only the first form is read and run: z is defined as 1, the (set z 2) behind it is ignored,
    // and z still evaluates to 1.
    Report("first-form-only", deliverAndEval("--eval=(defvar z 1) (set z 2)", "z"));
    Report("no-extension", deliver("plw"));
    Report("missing", deliver((folder + "missing.plw").utf8_str()));
    Report("customer-before", CustomerMaterial());

    // Two files dropped together, in the order of the drop.
    auto* files = new wxString[2]{folder + "own.plw", folder + "c.plw"};
    // The event takes over the array and frees it with delete[] in its destructor. The array must
    // therefore come from new[] and must not be freed here.
    wxDropFilesEvent drop(wxEVT_DROP_FILES, 2, files);
    window->GetEventHandler()->ProcessEvent(drop);
    Report("dropped", Positions());
    // A file already in the basket asks before it makes a second row.
    DialogScript script;
    // From here on the window's questions go to the script, which notes each text and gives
    // script.answer. The answer can be changed later without setting the prompts again.
    window->SetPrompts(script.prompts);
    script.answer = wxNO;
    auto* again = new wxString[1]{folder + "c.plw"};
    wxDropFilesEvent dropAgain(wxEVT_DROP_FILES, 1, again);
    window->GetEventHandler()->ProcessEvent(dropAgain);
    Report("dropped-again", Positions() + " | " + Joined(script.messages));
    // Cleared so that "asked-twice" below holds only the questions asked from here on. With the
    // answer now yes, a repeated file gets a second row.
    script.messages.clear();
    script.answer = wxYES;
    Report("customer-after", CustomerMaterial());
    // An empty basket is the list (0). Here a bare 5 stands where an article entry belongs, so the
    // check raises an error instead of answering yes or no.
    Eval("(set basket (list 1 5))");
    Report("malformed", CustomerMaterial());

    // Puts back an empty basket, so that the next a.plw is added without a question and the
    // unreadable k.pwb has one position to leave alone.
    Eval("(set basket (list 0))");
    commandLine.ProcessCmdLine("a.plw");
    Report("not-a-basket", deliver("k.pwb"));
    // An old project file is passed over on a command line and imported by
    // the basket loading (one that holds no order lines gives an empty
    // basket).
    commandLine.ProcessCmdLine("a.plw");
    Report("project-from-command-line", deliver("old.pwp"));
    // One question is expected, the one for the second a.plw. The project file was passed over on
    // the command line and so added none.
    Report("asked-twice", Joined(script.messages));
    // Over a basket with positions the import asks; replacing it empties it.
    const bool projectLoaded = window->Intake().LoadBasketFile("old.pwp");
    // The basket is empty by now, so the positions are "" and the expected text has two blanks in
    // a row: "true " + "" + " | ". The recorder is still the one deliver made for old.pwp, so
    // errors of both attempts would show.
    Report("project-loaded",
           std::string(projectLoaded ? "true " : "false ") + Positions() + " | " + Joined(log->Errors()));
    Report("view-after", window->GetBasketView()->GetPageText().Contains("a.plw") ? "shows a" : "empty");
    delete log;
}
// Initialising this constant registers the body before main runs. The name must be the one the
// test passes to Run.
const bool kIntake = TestSupport::RegisterChild("MainWinIntake", Intake);

TEST(MainWinIntakeTest, ArgumentsTextsAndDropsBecomeBasketPositions)
{
    Installation installation;
    for (const char* name : {"a.plw", "b.PLW", "own.plw", "c.plw"})
        installation.program.Write(std::string("home/") + name, "panel\n");
    installation.program.Write("home/k.pwb", "this is no basket\n");
    installation.program.Write("home/old.pwp", "no order lines\n");
    const ChildOutput out = installation.Run("MainWinIntake");
    // Stops the test at once when the start already went wrong, since the later values depend on
    // it; the child's whole output is shown with the failure.
    ASSERT_EQ(out["from-command-line"], "a:1 b:1") << out.raw;
    EXPECT_EQ(out["start-errors"], "");
    EXPECT_EQ(out["basket-view"], "shows b");

    struct Case {
        const char* key;
        std::string expected;
    };
    const std::string home = installation.program.Path() + "home/";
    // A line break in a reported text arrives as a backslash and an "n", hence the doubled
    // backslashes in the expected texts.
    const Case cases[] = {
        // A prefix in capitals is no prefix: a file name without a usable
        // extension, passed over.
        {"capital-prefix", "a:1 b:1 |  | NIL"},
        {"empty", "a:1 b:1 | "},
        {"prefix-only", "a:1 b:1 | "},
        {"unterminated", "a:1 b:1 | Ein Befehl an das Bestellprogramm konnte nicht ausgeführt werden.\\n\\n"
                         "Einzelheiten: Eine Liste ist nicht abgeschlossen. (ProcessCmdLine: eval error: "
                         "Unterminated list.)"},
        {"first-form-only", "a:1 b:1 |  | 1"},
        {"no-extension", "a:1 b:1 | "},
        {"missing", "a:1 b:1 | Konnte Frontplatte nicht aus Datei '" + home + "missing.plw' laden."},
        {"customer-before", "no"},
        {"dropped", "a:1 b:1 own:1 c:1"},
        {"dropped-again", "a:1 b:1 own:1 c:1 | Frontplatte hinzufügen: Die Frontplatten-Datei \"c.plw\" ist schon im "
                          "Warenkorb. Soll sie ein weiteres Mal hinzugefügt werden?"},
        {"customer-after", "yes"},
        {"malformed", "error: Malformed basket article entry list."},
        // A file that is no basket changes nothing.
        {"not-a-basket", "a:1 | Konnte Warenkorb nicht aus Datei \"k.pwb\" lesen.\\nDer Warenkorb bleibt, wie er war."},
        // Asked again, the customer wants the second row.
        {"project-from-command-line", "a:1 a:1 | "},
        {"asked-twice", "Frontplatte hinzufügen: Die Frontplatten-Datei \"a.plw\" ist schon im Warenkorb. Soll sie "
                        "ein weiteres Mal hinzugefügt werden?"},
        {"project-loaded", "true  | "},
        {"view-after", "empty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(out[c.key], c.expected) << c.key;
}

// A basket file loaded over a basket with positions, through the load
// button: one that cannot be read leaves the basket and the three basket
// views as they were; a good one asks whether it replaces the basket or
// adds its positions, and a cancel changes nothing. A dropped basket file
// lands in the basket.
void BasketOverAFullBasket()
{
    const wxString folder = WorkAtHome();
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Expr::Context& context = MainWinTest::AppContext();
    window->Intake().AddPLWFile(folder + "c.plw");
    window->Intake().AddPLWFile(folder + "d.plw");
    // The good basket file is written by the program itself from c and d, so the test needs no
    // stored file that would have to follow the format.
    SaveBasketToFile(context, folder + "cd.pwb");

    DialogScript script;
    wxString chosen;
    // Stands in for the file dialog. It reads chosen when called, so each case below only has to
    // assign the path before the click.
    script.prompts.chooseFiles = [&](const wxString&, const wxString&, long) {
        wxArrayString paths;
        paths.Add(chosen);
        return paths;
    };
    window->SetPrompts(script.prompts);
    // The panels each basket view lists, by their first letters.
    const auto rows = [&] {
        // Gives one group per view, "-" for a view without any of the panels: a and b in all three
        // views give "ab ab ab". Order and repeated rows do not show here; Positions covers those.
        std::string shown;
        for (ArticlesView* view : {window->GetSmallBasketView(), window->GetBasketView(), window->GetOrderView()}) {
            std::string listed;
            for (const char* name : {"a.plw", "b.plw", "c.plw", "d.plw"})
                if (view->ToText().Contains(name))
                    listed += name[0];
            shown += (shown.empty() ? "" : " ") + (listed.empty() ? std::string("-") : listed);
        }
        return shown;
    };
    struct Case {
        const char* key;
        const char* file;
        int answer; // to the question replace (yes), add (no) or cancel
    };
    for (const Case& c : {Case{"broken", "kaputt.pwb", wxYES}, Case{"cancelled", "cd.pwb", wxCANCEL},
                          Case{"added", "cd.pwb", wxNO}, Case{"replaced", "cd.pwb", wxYES}}) {
        // Each case starts again from a and b, whatever the one before left. Adding the panels
        // also brings the views up to date.
        ResetBasket(context);
        window->Intake().AddPLWFile(folder + "a.plw");
        window->Intake().AddPLWFile(folder + "b.plw");
        script.messages.clear();
        script.answer = c.answer;
        chosen = folder + c.file;
        // Created after the panels are added, so that only messages of the loading itself are
        // recorded.
        PanelTest::LogRecorder log;
        TestSupport::ClickButton(window, MainWin::kLoadBasketButtonId);
        Report(c.key, Positions() + " | " + rows() + " | " + Joined(script.messages) + " | " + Joined(log.Errors()));
    }

    ResetBasket(context);
    // No panel is added after this reset, so the views are refreshed explicitly before the drop.
    window->UpdateBasketViews();
    auto* files = new wxString[1]{folder + "cd.pwb"};
    wxDropFilesEvent drop(wxEVT_DROP_FILES, 1, files);
    window->GetEventHandler()->ProcessEvent(drop);
    Report("dropped", Positions() + " | " + rows());
}
const bool kBasketOverAFullBasket = TestSupport::RegisterChild("MainWinBasketOverAFullBasket", BasketOverAFullBasket);

TEST(MainWinIntakeTest, ABasketFileChangesAFullBasketOnlyAsTheUserSays)
{
    Installation installation;
    for (const char* name : {"a.plw", "b.plw", "c.plw", "d.plw"})
        installation.program.Write(std::string("home/") + name, "panel\n");
    installation.program.Write("home/kaputt.pwb", "kaputt\n");
    const ChildOutput out = installation.Run("MainWinBasketOverAFullBasket");
    const std::string home = installation.program.Path() + "home/";
    const std::string question = "Warenkorb laden: Der Warenkorb enthält schon Positionen. Soll der Warenkorb aus \"" +
                                 home +
                                 "cd.pwb\" ihn ersetzen, oder sollen seine Positionen hinzugefügt werden? "
                                 "[Ersetzen|Hinzufügen|Abbrechen]";
    // The question part is empty although the script would have answered yes: a file that cannot
    // be read is refused before the customer is asked anything.
    ASSERT_EQ(out["broken"], "a:1 b:1 | ab ab ab |  | Konnte Warenkorb nicht aus Datei \"" + home +
                                 "kaputt.pwb\" lesen.\\nDer Warenkorb bleibt, wie er war.")
        << out.raw;
    EXPECT_EQ(out["cancelled"], "a:1 b:1 | ab ab ab | " + question + " | ");
    EXPECT_EQ(out["added"], "a:1 b:1 c:1 d:1 | abcd abcd abcd | " + question + " | ");
    EXPECT_EQ(out["replaced"], "c:1 d:1 | cd cd cd | " + question + " | ");
    EXPECT_EQ(out["dropped"], "c:1 d:1 | cd cd cd");
}

// The speed choice and emptying the basket, answered No and then Yes.
void BasketPage()
{
    WorkAtHome();
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow({"a.plw"});
    if (window == nullptr)
        return;
    wxChoice* speed = window->Basket().GetSpeedChoice();
    // Position 0 comes last, so its 5 days must result from a change back from Express, which had
    // set 1, and cannot be just the value from the start. SetSelection sends no event itself,
    // hence the one built by hand.
    for (int position : {1, 2, 0}) {
        speed->SetSelection(position);
        wxCommandEvent chosen(wxEVT_CHOICE, MainWin::kSpeedChoiceId);
        chosen.SetEventObject(speed);
        chosen.SetInt(position);
        speed->GetEventHandler()->ProcessEvent(chosen);
        Report("days-" + std::to_string(position), Eval("manufacturing-days"));
    }
    Report("speed-labels", speed->GetString(0) + "|" + speed->GetString(1) + "|" + speed->GetString(2));

    // Keeps a second reference to the same list. eq compares identity, so T after No shows that
    // the basket was not even rebuilt, and NIL after Yes that a new list took its place.
    Eval("(defvar basket-before basket)");
    const auto clear = [&](int response) {
        // The watcher is set up before the click and kept in a named object during it, because the
        // question is answered while the click is still being handled.
        const auto answer = TestSupport::WhenGtkDialogShown([response](GtkDialog* dialog) {
            Report("question", MainWinTest::MessageText(dialog));
            return TestSupport::ClickResponse(dialog, response);
        });
        TestSupport::ClickButton(window, MainWin::kClearBasketButtonId);
    };
    clear(GTK_RESPONSE_NO);
    Report("after-no", Eval("(eq basket basket-before)") + " " + Positions());
    clear(GTK_RESPONSE_YES);
    Report("after-yes", Eval("(eq basket basket-before)") + " " + Eval("basket"));
    Report("views-after-yes", window->GetBasketView()->GetPageText().Contains("a.plw") ||
                                      window->GetOrderView()->GetPageText().Contains("a.plw") ||
                                      window->GetSmallBasketView()->GetPageText().Contains("a.plw")
                                  ? "still show a"
                                  : "empty");
    Report("basket-line", window->Views().GetSummaryLabels()[1]->GetLabel());
    window->GetNotebook()->ChangeSelection(1);
    MainWinTest::SavePicture(window, "picture", "basket-emptied");
}
const bool kBasketPage = TestSupport::RegisterChild("MainWinBasketPage", BasketPage);

TEST(MainWinIntakeTest, TheSpeedChoiceSetsTheDaysAndEmptyingAsksFirst)
{
    Installation installation;
    installation.program.Write("home/a.plw", "panel\n");
    const ChildOutput out = installation.Run("MainWinBasketPage");
    ASSERT_EQ(out["days-1"], "3") << out.raw;
    EXPECT_EQ(out["days-2"], "1");
    EXPECT_EQ(out["days-0"], "5");
    // The days in the labels agree with the values above: 3 for Eil, 1 for Express, and for
    // Standard the lower end of 5-8.
    EXPECT_EQ(out["speed-labels"], "Standard (5-8 AT)|Eil (3 AT)|Express (1 AT)");
    EXPECT_EQ(out["question"], "Alle Artikel aus Warenkorb entfernen?");
    EXPECT_EQ(out["after-no"], "T a:1");
    EXPECT_EQ(out["after-yes"], "NIL (0)");
    EXPECT_EQ(out["views-after-yes"], "empty");
    EXPECT_EQ(out["basket-line"], "0 Artikel im Warenkorb");
    // The picture is for a person to look at. Its content is not checked, and a failed save only
    // prints "not saved".
    std::printf("main window emptied basket: %s\n", out["picture"].c_str());
}

TEST(MainWinIntakeTest, TheFileKindIsTheTextAfterTheLastDot)
{
    struct Case {
        const char* path;
        const char* extension;
    };
    // The case of the extension is kept, so "PwB" stays "PwB". A dot in a folder name does not
    // count, and a name that is nothing but ".plw" still has the extension "plw", unlike in
    // std::filesystem.
    const Case cases[] = {
        {"/a/front.plw", "plw"}, {"Korb.PwB", "PwB"}, {".plw", "plw"}, {"/x.y/name", ""},
        {"a.b.pwb", "pwb"},      {"-X", ""},          {"name.", ""},   {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNameExtension(c.path), c.extension) << c.path;
}

} // namespace
