// What a tool call would have shown a person goes into its reply instead:
// real message boxes, questions, dialogs and logged warnings on the test
// display while a BoxCapture lives; the warnings in the replies; and the
// thread and countersink of update_drillhole, which take the size the name
// gives, with no window opening on the way.
#include "McpTestServer.h"
#include "McpToolRuns.h"
#include "TestScriptSession.h"

#include "Scripting/McpBoxCapture.h"
#include "Scripting/McpRunner.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Platte.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/ScriptHost.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

namespace {

using namespace McpTest;
using Scripting::MCP::CallResult;

// Every modal dialog that gets past the capture: the test's own hook,
// registered before it, so asked after it.
class ShownDialogs : public wxModalDialogHook {
public:
    // The base class's destructor takes the hook out again, so it is asked for exactly as long as
    // this object lives.
    ShownDialogs() { Register(); }
    int Enter(wxDialog* dialog) override
    {
        titles.push_back(dialog->GetTitle().utf8_string());
        // Any value but wxID_NONE makes ShowModal return it without opening the dialog, so a box
        // that slips past the capture fails a check on the titles instead of waiting for a click.
        return wxID_CANCEL;
    }
    std::vector<std::string> titles;
};

// The top-level windows there are now.
std::vector<wxWindow*> TopLevelWindows()
{
    // wxTopLevelWindows holds hidden windows too, so comparing a list taken before with one taken
    // after finds a window left behind even if it never became visible. The pointers are compared,
    // not followed.
    std::vector<wxWindow*> windows;
    for (wxWindow* window : wxTopLevelWindows)
        windows.push_back(window);
    return windows;
}

TEST(McpBoxCapture, BoxesQuestionsDialogsAndLoggedMessagesAreAnsweredAndKept)
{
    const ShownDialogs shown;
    const std::vector<wxWindow*> before = TopLevelWindows();
    std::vector<int> answers;
    std::vector<std::string> texts;
    {
        // The capture has a block of its own: its texts must be copied out before the closing
        // brace ends it, and the last box of the test must meet no capture.
        const Scripting::MCP::BoxCapture capture;
        answers.push_back(wxMessageBox("Gespeichert.", "Hinweis", wxOK | wxICON_INFORMATION));
        answers.push_back(wxMessageBox("Ersetzen?", "Frage", wxYES_NO | wxICON_QUESTION));
        answers.push_back(wxMessageBox("Speichern?", "Frage", wxYES_NO | wxCANCEL));
        wxMessageDialog extended(nullptr, "Fehler beim Lesen.", "Fehler");
        extended.SetExtendedMessage("Die Datei ist leer.");
        answers.push_back(extended.ShowModal());
        // For a dialog that is no message box the text is put together from the title and the
        // labels, one per line. The blank label and the hidden one are here to be left out. The
        // dialog owns its labels and deletes them.
        wxDialog custom(nullptr, wxID_ANY, "Meldung");
        new wxStaticText(&custom, wxID_ANY, "Erste Zeile");
        new wxStaticText(&custom, wxID_ANY, "   ");
        (new wxStaticText(&custom, wxID_ANY, "verborgen"))->Hide();
        new wxStaticText(&custom, wxID_ANY, "Zweite Zeile");
        answers.push_back(custom.ShowModal());
        wxLogWarning("Warnung %d", 1);
        wxLogError("Fehler %d", 2);
        wxLogMessage("Nachricht");
        // No text is expected for this one: the list below ends with the message before it.
        wxLogVerbose("nur im Protokoll");
        texts = capture.Texts();
    }
    // wxMessageBox answers with wxOK, wxNO or wxCANCEL, ShowModal with the wxID_ values. A
    // question gets Cancel where the box offers it, otherwise No.
    EXPECT_EQ(answers, (std::vector<int>{wxOK, wxNO, wxCANCEL, wxID_OK, wxID_CANCEL}));
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Gespeichert.",
                         "Ersetzen? (not asked: answered No)",
                         "Speichern? (not asked: answered Cancel)",
                         "Fehler beim Lesen. Die Datei ist leer.",
                         "Meldung\nErste Zeile\nZweite Zeile (not shown: cancelled)",
                         "Warnung 1",
                         "Fehler 2",
                         "Nachricht",
                     }));
    EXPECT_TRUE(shown.titles.empty());
    // The two dialogs built on the stack ended with the block, so a difference here would be a
    // window that the capture or a box left open.
    EXPECT_EQ(TopLevelWindows(), before);
    // Afterwards boxes are shown again (here: reach the test's hook).
    wxMessageBox("Danach", "Hinweis");
    EXPECT_EQ(shown.titles, (std::vector<std::string>{"Hinweis"}));
}

TEST(McpBoxCapture, WarningsGoIntoTheReply)
{
    const std::vector<std::string> two{"a \"b\"", "c"};
    // An object gets the texts in its "warnings" array, behind those already there; a member of
    // that name that is no array (7) is replaced. A reply that is no JSON gets a paragraph of
    // plain text, its quotes unescaped. Without texts the reply stays as it was.
    const struct {
        std::string reply;
        std::vector<std::string> texts;
        std::string expected;
    } cases[] = {
        {R"({"success":true,"n":1})", two, R"({"success":true,"n":1,"warnings":["a \"b\"","c"]})"},
        {R"({"success":true,"warnings":["x"]})", two, R"({"success":true,"warnings":["x","a \"b\"","c"]})"},
        {R"({"success":true,"warnings":7})", {"c"}, R"({"success":true,"warnings":["c"]})"},
        {"JS Execution failed.", two, "JS Execution failed.\n\nWarnings: a \"b\"\nc"},
        {R"({"success":true})", {}, R"({"success":true})"},
    };
    for (const auto& c : cases) {
        // AddWarnings changes the reply in place, so it works on a copy and the case keeps its
        // original for the failure message.
        std::string reply = c.reply;
        Scripting::MCP::AddWarnings(reply, c.texts);
        EXPECT_EQ(reply, c.expected) << c.reply;
    }
}

class DrillHoles : public ::testing::Test {
protected:
    DrillHoles()
    {
        // The tools work on the session's current panel, so it has to be set before a test calls
        // one; the destructor clears it for the next test.
        ScriptTest::Session().SetCurrentHandle(
            std::make_shared<Scripting::Frontpanel>(PanelTest::TestSettings(), "holes", 2, 100, 50, 1, 1));
        panel = ScriptTest::Session().CurrentFrontpanel()->panel;
    }
    ~DrillHoles() override { ScriptTest::Session().ClearCurrentFrontpanel(); }

    // The hole of that name on the panel.
    const Halvorn::PWCore::Hole& Hole(const char* name)
    {
        // The walk does not stop at a match: of several holes with one name the last is taken, and
        // an element of that name that is no hole leaves a null pointer.
        const Halvorn::PWCore::Hole* found = nullptr;
        panel->ForEachElement(
            [&](Halvorn::PWCore::Element& element) {
                if (element.GetName() == name)
                    found = dynamic_cast<const Halvorn::PWCore::Hole*>(&element);
            },
            false);
        if (found == nullptr) {
            ADD_FAILURE() << "no hole " << name;
            // ADD_FAILURE does not leave the function, so a reference must still be returned; the
            // static hole outlives the call, and the test goes on to fail its comparisons.
            static const Halvorn::PWCore::Hole none{std::weak_ptr<Halvorn::PWCore::ElementPanel>()};
            return none;
        }
        return *found;
    }

    std::shared_ptr<Halvorn::PWCore::Platte> panel;
    // Members are built before the constructor's body runs, so this hook is registered before the
    // panel is made and before a tool call can set up a capture.
    const ShownDialogs shown;
};

TEST_F(DrillHoles, AThreadOrCountersinkTakesTheSizeItNamesAndTheReplySaysWhatChanged)
{
    const std::vector<wxWindow*> before = TopLevelWindows();
    for (const char* hole : {"tapped", "sunk", "same", "wide"}) {
        const CallResult added = Tool("add_drill_hole", R"({"x":20,"y":25,"diameter":4.2})");
        ASSERT_FALSE(added.isError) << added.text;
        // At gives the name as JSON text with its quotes, so it goes into the arguments without
        // further ones. The asserts end the test early because the later calls find the holes by
        // these names.
        ASSERT_FALSE(Tool("set_element_name",
                          "{\"element\":" + At(added.text, "/created/name") + ",\"newName\":\"" + hole + "\"}")
                         .isError);
    }
    // "same" gets the 5 mm of the M5 thread it will take, so that only the threading changes;
    // "wide" gets a size far from its later thread.
    ASSERT_FALSE(Tool("update_drillhole", R"({"element":"same","diameter":5})").isError);
    ASSERT_FALSE(Tool("update_drillhole", R"({"element":"wide","diameter":3})").isError);

    const CallResult threaded = Tool("update_drillhole", R"({"element":"tapped","threading":"Metric-M5"})");
    EXPECT_FALSE(threaded.isError) << threaded.text;
    EXPECT_EQ(At(threaded.text, "/updated/changed"), R"(["threading","diameter"])");
    EXPECT_EQ(At(threaded.text, "/updated/specific/diameter"), "5");
    EXPECT_EQ(At(threaded.text, "/updated/specific/threading/pitch"), "0.8");
    EXPECT_EQ(At(threaded.text, "/warnings"),
              "[\"The diameter changed from 4.2 mm to 5 mm, the nominal diameter of Metric-M5; the hole is drilled "
              "at the thread's core diameter.\"]");
    // The tools speak millimetres, the model thousandths of them: 5 mm is 5000 and the pitch of
    // 0.8 mm is 800.
    EXPECT_EQ(Hole("tapped").GetDiameter(), 5000);
    EXPECT_EQ(Hole("tapped").GetPitch(), 800);
    // M5's core diameter: 5 mm less 0.625 pitches over tan 30 degrees.
    EXPECT_EQ(Hole("tapped").GetCoreDiameter(), 4134);

    // A thread of the hole's own size changes nothing else, and says nothing.
    const CallResult same = Tool("update_drillhole", R"({"element":"same","threading":"MetricFine-M5 x 0.5"})");
    EXPECT_EQ(At(same.text, "/updated/changed"), R"(["threading"])");
    EXPECT_EQ(At(same.text, "/warnings"), "<none>");
    EXPECT_EQ(Hole("same").GetPitch(), 500);

    // A size beyond the standard sizes a hole offers becomes free values.
    const CallResult wide = Tool("update_drillhole", "{\"element\":\"wide\",\"threading\":\"UNEF-1-1/8\\\"\"}");
    EXPECT_FALSE(wide.isError) << wide.text;
    // 1 1/8 inch is 1.125 x 25.4 = 28.575 mm. The thread has 18 turns to the inch, so its pitch is
    // 25.4 / 18 = 1.411 mm.
    EXPECT_EQ(Hole("wide").GetDiameter(), 28575);
    EXPECT_EQ(Hole("wide").GetPitch(), 1411);
    EXPECT_TRUE(Hole("wide").IsFreeThread());

    const CallResult sunk = Tool("update_drillhole", R"({"element":"sunk","countersink":"DIN74A-M5"})");
    EXPECT_FALSE(sunk.isError) << sunk.text;
    EXPECT_EQ(Hole("sunk").GetDiameter(), 5000);
    EXPECT_EQ(Hole("sunk").GetHoleDia(), 5300);
    EXPECT_EQ(Hole("sunk").GetConeDia(), 10000);

    EXPECT_TRUE(shown.titles.empty());
    EXPECT_EQ(TopLevelWindows(), before);
}

TEST_F(DrillHoles, WhatAnElementLogsForThePersonIsAWarningOfTheReply)
{
    // Choosing a thread kind alone snaps the hole to the nearest size and
    // says so.
    const wxString metric = Halvorn::PWCore::GetPropertyDisplayName("ThreadList").AfterFirst('\n').BeforeFirst('\n');
    // The second line of the thread list is the kind chosen here. The script prints a JSON object
    // so that the warning arrives as a member of it and not as appended text.
    const CallResult snapped = RunHere("var h = new DrillHole('h', 3.1); frontpanel.AddElement(h, 20, 20);"
                                       "h.SetProperty('Thread', '" +
                                       metric.utf8_string() +
                                       "');"
                                       "Print(JSON.stringify({success: true, diameter: h.Diameter()}));");
    EXPECT_FALSE(snapped.isError) << snapped.text;
    EXPECT_EQ(At(snapped.text, "/diameter"), "3");
    // The expected text goes through the same translation as the program's, so the check does not
    // depend on the language of the loaded catalogue.
    EXPECT_EQ(At(snapped.text, "/warnings/0"),
              "\"" +
                  wxGetTranslation(wxString::FromUTF8("Durchmesser wurde an das nächstmögliche Gewinde angepasst!"))
                      .utf8_string() +
                  "\"");
    EXPECT_TRUE(shown.titles.empty());
}

} // namespace
