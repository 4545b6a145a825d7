// Loading panels as articles: the message box and the error report through
// a recording reporter, the extended mode, the panel file time, panels the
// panel library cannot read and LOAD-FRONTPANEL.
#include "Articles/Article.h"
#include "Basket/BasketProgram.h"
#include "Basket/PanelBuiltins.h"
#include "Basket/PanelLoading.h"

#include "PanelFixtures.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include "Support/Goof.h"

#include <cmath>
#include <functional>

#include <wx/filename.h>

#include <gtest/gtest.h>

namespace {

using TestSupport::FrontA;
using TestSupport::PanelFactsReader;

// Records what loading reports instead of opening dialogs. Messages and errors go to separate
// lists, so a test can tell a refusal told to the user from a failure sent to the error report.
class RecordingReporter : public PanelLoadReporter {
public:
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::string> errors;

    void ShowMessage(const wxString& message, const wxString& caption) override
    {
        // Both strings are kept as UTF-8, so the tests can compare them, umlauts included, with
        // plain literals.
        messages.emplace_back(message.utf8_str(), caption.utf8_str());
    }
    void ShowError(const Expr::Exn& error) override { errors.push_back(Expr::ToUtf8(error.Message())); }
};

class PanelLoadingTest : public ::testing::Test {
protected:
    PanelLoadingTest() { program.panelLoadReporter = &reporter; }

    // Declared before the program, so it is destroyed after it and the pointer set in the
    // constructor stays valid for the program's whole life.
    RecordingReporter reporter;
    BasketProgram program;
    TestSupport::TempFolder folder;
    // The content is no real panel: the tests register readers that give their facts without
    // opening the file. It has to exist for its name and its modification time. The initializer
    // uses the folder, which must stay declared above.
    std::string path = folder.Write("Front A.plw", "panel");
};

// The text names the file without its folder, although loading is given the full path.
const char* const kRefusal = "Die Frontplatte \"Front A.plw\" kann nicht in den Warenkorb gelegt werden, da sich "
                             "auf ihr Elemente mit Fehlern befinden.\n\nBitte beheben Sie die Fehler im Platewright "
                             "und versuchen Sie es erneut.";

TEST_F(PanelLoadingTest, LoadedPanelCarriesItsFileTime)
{
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);
    PanelFactsReader reader(program, FrontA());
    Article* a = LoadFrontpanel(in.Context(), wxString::FromUTF8(path));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, "Front A");
    ASSERT_TRUE(a->panelFileTime.IsValid());
    // The facts hold no time, so the expected value is taken from the file on disk.
    EXPECT_EQ(a->panelFileTime, wxFileName(wxString::FromUTF8(path)).GetModificationTime());
    EXPECT_TRUE(reporter.messages.empty() && reporter.errors.empty());
    EXPECT_EQ(in.Run("(LOAD-FRONTPANEL \"" + path + "\")"), "#<Article Front A>");
}

TEST_F(PanelLoadingTest, PanelWithErrorsIsRefusedUnlessExtendedMode)
{
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);
    PanelFacts errors = FrontA();
    errors.blocking = true;
    PanelFactsReader reader(program, errors);
    // A refusal shows in two places: the interpreter gets this general error, while the reason
    // goes to the reporter as a message.
    EXPECT_EQ(in.Run("(LOAD-FRONTPANEL \"" + path + "\")"), "error: LOAD-FRONTPANEL couldn't load the panel.");
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].first, kRefusal);
    EXPECT_EQ(reporter.messages[0].second, "Frontplatte öffnen");

    // Set after the interpreter was built and has already refused once, so the same interpreter
    // must follow the changed mode on its next load.
    program.extendedMode = true;
    EXPECT_EQ(in.Run("(LOAD-FRONTPANEL \"" + path + "\")"), "#<Article Front A>");
    // The list was not cleared, so the one entry is still that of the refusal above.
    EXPECT_EQ(reporter.messages.size(), 1u); // the warning is not shown
}

TEST_F(PanelLoadingTest, MissingFileShowsTheLoadError)
{
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);
    // Only the load error is set. Code 1 is the one that gives the reason "Datei nicht gefunden"
    // in the expected message.
    PanelFacts missing;
    missing.loadError = 1;
    PanelFactsReader reader(program, missing);
    const std::string none = folder.File("none.plw");
    EXPECT_EQ(in.Run("(LOAD-FRONTPANEL \"" + none + "\")"), "error: LOAD-FRONTPANEL couldn't load the panel.");
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].first,
              "Platewright konnte Platte nicht öffnen: " + none + ":\nDatei nicht gefunden");
    // An argument of the wrong type gets an error of its own, distinct from that of a panel that
    // fails to load.
    EXPECT_EQ(in.Run("(LOAD-FRONTPANEL 5)"), "error: LOAD-FRONTPANEL expects a string (filename) as first argument.");
}

TEST_F(PanelLoadingTest, TextThatDoesNotEvaluateGoesToTheErrorReport)
{
    // An interpreter without the ARTICLE form cannot evaluate the text.
    Expr::BuiltinTable withoutArticle;
    // With only the panel functions in the table, the facts still become a text, but evaluating it
    // fails on the ARTICLE form.
    RegisterPanelBuiltins(withoutArticle);
    TestSupport::Interpreter in(withoutArticle, program);
    PanelFactsReader reader(program, FrontA());
    // The failure comes back as a null article, not as an exception, and its text goes to the
    // error list rather than a message.
    EXPECT_EQ(LoadFrontpanel(in.Context(), wxString::FromUTF8(path)), nullptr);
    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_NE(reporter.errors[0].find("ARTICLE"), std::string::npos) << reporter.errors[0];
    EXPECT_TRUE(reporter.messages.empty());
}

// What the panel library throws while it reads a file reaches nobody above
// the loading: the panel is not loaded and the user is told why, as for a
// file that does not open.
TEST_F(PanelLoadingTest, ErrorsWhileReadingThePanelAreToldAndLoadNothing)
{
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);
    const std::string opened = "Platewright konnte Platte nicht öffnen: " + path + ":\n";
    // Each case fills exactly one of message and error: a reader that throws is told to the user,
    // a failing evaluation goes to the error report.
    const struct {
        const char* what;
        PanelSource::Reader reader;
        std::string message; // empty: none
        const char* error;   // in the error report; empty: none
    } cases[] = {
        {"fonts missing",
         [](const wxString&) -> PanelFacts {
             // The user is shown the second argument, the advice, after the usual opening line;
             // the first does not appear in the expected message.
             throw Halvorn::IOError("Font-Ordner nicht vorhanden: /opt/pw/Font/", "Bitte installieren Sie neu.");
         },
         opened + "Bitte installieren Sie neu.", ""},
        // A total without a price literal is the evaluation's error.
        {"no price",
         [](const wxString&) {
             PanelFacts facts = FrontA();
             // Reading succeeds here. The failure comes later, when the price that is not a number
             // has to be written as a fixed-point value.
             facts.priceTotal = std::nan("");
             return facts;
         },
         "", "to Fixpoint"},
    };
    for (const auto& c : cases) {
        // The LOAD-FRONTPANEL call closing the previous round reports as well, so both lists must
        // be emptied before counting again.
        reporter.messages.clear();
        reporter.errors.clear();
        program.panels.Register(c.reader);
        EXPECT_EQ(LoadFrontpanel(in.Context(), wxString::FromUTF8(path)), nullptr) << c.what;
        // Asserted rather than expected, because the checks below index the first entry.
        ASSERT_EQ(reporter.messages.size(), c.message.empty() ? 0u : 1u) << c.what;
        if (!c.message.empty()) {
            EXPECT_EQ(reporter.messages[0].first, c.message) << c.what;
            EXPECT_EQ(reporter.messages[0].second, "Frontplatte öffnen") << c.what;
        }
        ASSERT_EQ(reporter.errors.size(), *c.error == '\0' ? 0u : 1u) << c.what;
        if (*c.error != '\0') {
            EXPECT_NE(reporter.errors[0].find(c.error), std::string::npos) << c.what << ": " << reporter.errors[0];
        }
        // The interpreter's function says it loaded nothing.
        EXPECT_EQ(in.Run("(LOAD-FRONTPANEL \"" + path + "\")"), "error: LOAD-FRONTPANEL couldn't load the panel.")
            << c.what;
    }
    // The cases registered their readers directly, without the guard object that would take them
    // out again.
    program.panels.Register({});
}

} // namespace

// Two programs in one process: each interpreter loads with its own
// program's reader, extended mode and reporter.
TEST_F(PanelLoadingTest, EachInterpreterLoadsWithItsOwnProgram)
{
    BasketProgram expert;
    RecordingReporter expertReports;
    expert.panelLoadReporter = &expertReports;
    expert.extendedMode = true;
    PanelFacts errors = FrontA();
    // The two setups differ so that a mix-up shows: this panel loads only in extended mode, while
    // the plain program's reader gives load error 1, which would fail the expert's load.
    errors.blocking = true;
    PanelFactsReader expertReader(expert, errors);
    PanelFacts missing;
    missing.loadError = 1;
    PanelFactsReader plainReader(program, missing);

    TestSupport::Interpreter plain(TestSupport::BasketHost(), program);
    TestSupport::Interpreter expertIn(TestSupport::BasketHost(), expert);
    EXPECT_NE(LoadFrontpanel(expertIn.Context(), wxString::FromUTF8(path)), nullptr);
    EXPECT_EQ(LoadFrontpanel(plain.Context(), wxString::FromUTF8(path)), nullptr);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].first.find("Datei nicht gefunden"), std::string::npos) << reporter.messages[0].first;
    // Empty for two reasons: extended mode accepts the faulty panel without a warning, and the
    // plain program's failure went to its own reporter.
    EXPECT_TRUE(expertReports.messages.empty());
}
