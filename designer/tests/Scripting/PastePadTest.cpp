// The paste pad on the test display with the program's script engine: what
// a run shows in the output pane and in which style, where the caret goes
// after an error, the bounded output pane, clearing, script files in their
// character sets, and stopping a run.
#include "Scripting/ScriptPastePad.h"
#include "Support/EventLoopRun.h"
#include "TestScriptSession.h"

#include "LogRecorder.h"
#include "UiTestSupport.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/ScriptHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/filename.h>

namespace {

// A shown pad of its own for each test.
class PastePad : public ::testing::Test {
protected:
    void SetUp() override
    {
        pad_ = new ScriptPastePad(&ScriptTest::DesignSession(), nullptr, 10301, "Scripting PastePad (Platewright)",
                                  wxDefaultPosition, wxSize(800, 600),
                                  wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);
        pad_->Show();
        TestSupport::Settle();
    }
    void TearDown() override
    {
        // Destroying a top-level window only queues its deletion until events are handled, so the
        // pad must be let go before the next test makes another with the same id.
        pad_->Destroy();
        TestSupport::Settle();
    }

    std::string Output() const { return pad_->GetOutput()->GetValue().utf8_string(); }
    std::string Editor() const { return pad_->GetEditor()->GetValue().utf8_string(); }

    // The text colour of the output pane at the position.
    wxColour ColourAt(long position) const
    {
        wxTextAttr style;
        pad_->GetOutput()->GetStyle(position, style);
        return style.GetTextColour();
    }

    // A file of the bytes in the test's folder; its path.
    static wxString File(const std::string& name, const std::string& bytes)
    {
        const std::string path = std::string(PW_TEST_OUTPUT_DIR) + "/" + name;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned. Binary mode keeps line ends and byte order marks as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return wxString::FromUTF8(path);
    }

    // Hands the button event straight to the pad, so its handler has finished when this returns.
    // The tests use wxID_OK for the start and stop button and wxID_CANCEL for clearing.
    void Click(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(pad_->FindWindow(id));
        pad_->ProcessWindowEvent(click);
    }

    ScriptPastePad* pad_ = nullptr;
};

using TestSupport::InEventLoop;

const wxColour Black(0, 0, 0);
const wxColour Red(224, 32, 0);

TEST_F(PastePad, ARunShowsItsPrintedTextAndResultThenItsErrors)
{
    const struct {
        const char* script;
        const char* output;
        bool error;
    } cases[] = {
        {"42", "\n[Rückgabewert: 42]\n", false},
        {"Print(\"abc\"); 42", "abc\n\n[Rückgabewert: 42]\n", false},
        {"Print(\"x\"); Halt();", "x\n", false},
        {"throw new Error('kaputt');", "(PastePad), l.1: ", true},
    };
    for (const auto& c : cases) {
        // Output gathers from run to run, so each case needs an empty pane for its comparison.
        pad_->GetOutput()->Clear();
        pad_->RunScript(wxString::FromUTF8(c.script));
        EXPECT_EQ(Editor(), c.script);
        // For an error only the beginning is compared, as the rest is the engine's own wording.
        // rfind from position 0 can match only at the very start, so a result of 0 means "starts
        // with".
        if (c.error)
            EXPECT_EQ(Output().rfind(c.output, 0), 0u) << Output();
        else
            EXPECT_EQ(Output(), c.output) << c.script;
        // Position 1 rather than 0, because the output of the first case begins with a line break;
        // its first visible character is the bracket at 1.
        EXPECT_EQ(ColourAt(1), c.error ? Red : Black) << c.script;
    }
}

TEST_F(PastePad, ACompileErrorIsShownInRedAndTheCaretGoesToItsLine)
{
    pad_->RunScript("var a = 1;\nvar b = 2;\nvar = ;\nvar c = 3;");
    const std::string output = Output();
    const std::string head = "Fehler: Error compiling JS script:\n(PastePad), l.3: ";
    EXPECT_EQ(output.substr(0, head.size()), head);
    EXPECT_EQ(ColourAt(1), Red);
    // The prefix is 37 characters long, so this looks at the "a" of "(PastePad)" and shows that
    // the red reaches into the second line of the message.
    EXPECT_EQ(ColourAt(static_cast<long>(wxString("Fehler: Error compiling JS script:\n(P").length())), Red);
    // The message counts lines from one and XYToPosition counts rows from zero, so l.3 is row 2,
    // here at column 0.
    EXPECT_EQ(pad_->GetEditor()->GetInsertionPoint(), pad_->GetEditor()->XYToPosition(0, 2));
}

TEST_F(PastePad, AnEmptyScriptPaneRunsNothing)
{
    // Text that is already there shows that an empty script neither clears the pane nor adds a
    // result to it.
    pad_->GetOutput()->ChangeValue("before");
    pad_->RunScript(wxString());
    EXPECT_EQ(Output(), "before");
}

TEST_F(PastePad, AFullOutputPaneIsEmptiedBeforeTheNextBlockAndClearEmptiesBothPanes)
{
    wxString lines;
    for (int i = 0; i < 1000; ++i)
        lines << i << "\n";
    pad_->AppendOutput(lines); // 1001 lines with the empty last one
    ASSERT_GT(pad_->GetOutput()->GetNumberOfLines(), 1000);
    // The pane is over its limit when this call comes, so the old lines go first and only the new
    // block is left, with a line break added after it.
    pad_->AppendOutput("next");
    EXPECT_EQ(Output(), "next\n");
    pad_->GetEditor()->ChangeValue("42");
    Click(wxID_CANCEL);
    EXPECT_EQ(Editor(), "");
    EXPECT_EQ(Output(), "");
}

TEST_F(PastePad, ScriptFilesAreReadInTheirCharacterSetLineByLine)
{
    const std::string script = "Print(\"Größe\")";
    std::string utf16 = "\xff\xfe";
    const std::wstring wide = wxString::FromUTF8(script).ToStdWstring();
    // Writes each character as two bytes, low byte first, to match the mark ff fe: "ö" (U+00F6)
    // becomes f6 00. This holds only for characters below U+10000, which the script keeps to.
    for (const wchar_t c : wide)
        utf16 += {static_cast<char>(c & 0xff), static_cast<char>(c >> 8)};
    // The pane gets a line break after every line read, including the empty one after a final
    // break: "1\r\n2\n" is read as "1", "2" and "", giving "1\n2\n\n", and an empty file gives
    // "\n". The Latin-1 literal is split because a hex escape takes in all hex digits after it and
    // would swallow the "e".
    const struct {
        const char* name;
        std::string bytes;
        const char* pane;
    } cases[] = {
        {"utf16.pwjs", utf16, "Print(\"Größe\")\n"},
        {"utf8.pwjs", script, "Print(\"Größe\")\n"},
        {"latin1.pwjs",
         "Print(\"Gr\xf6\xdf"
         "e\")",
         "Print(\"Größe\")\n"},
        {"lines.pwjs", "1\r\n2\n", "1\n2\n\n"},
        {"empty.pwjs", "", "\n"},
    };
    for (const auto& c : cases) {
        pad_->GetOutput()->Clear();
        pad_->EvalFile(File(c.name, c.bytes));
        EXPECT_EQ(Editor(), c.pane) << c.name;
        // Only the scripts that print can show that the characters also reached the engine intact;
        // the other cases check the editor alone.
        if (std::string(c.pane).find("Print") != std::string::npos) {
            EXPECT_EQ(Output().rfind("Größe", 0), 0u) << c.name << ": " << Output();
        }
    }
}

TEST_F(PastePad, AMissingScriptFileIsLoggedAndRunsNothing)
{
    // A script that would give a result if run: the unchanged editor and the empty output together
    // show that the failed read stopped before both steps.
    pad_->GetEditor()->ChangeValue("42");
    const wxString path = wxString::FromUTF8(std::string(PW_TEST_OUTPUT_DIR) + "/missing.pwjs");
    const PanelTest::LogRecorder log;
    pad_->EvalFile(path);
    EXPECT_EQ(Editor(), "42");
    EXPECT_EQ(Output(), "");
    bool reported = false;
    // Looks for the message among all recorded errors, so further entries in the log do not
    // matter.
    for (const std::string& error : log.Errors())
        reported = reported || error == "Kann Skriptdatei " + path.utf8_string() + " nicht öffnen.";
    EXPECT_TRUE(reported);
}

// The test queues its checks before starting an endless script. RunScript does not return until
// the script is stopped, so the checks can run only when the engine lets events through.
TEST_F(PastePad, ARunningScriptIsStoppedByTheStartButtonAndRefusesFurtherRuns)
{
    const wxString file = File("second.pwjs", "Print('second')");
    bool checked = false;
    InEventLoop([&] {
        // Runs inside the endless script's first yield.
        wxTheApp->CallAfter([&] {
            checked = true;
            EXPECT_TRUE(ScriptTest::Session().IsScriptRunning());
            EXPECT_TRUE(pad_->IsRunning());
            EXPECT_EQ(pad_->GetStartButton()->GetLabel(), "Stop!");
            // A second run is refused before its file reaches the editor, which is why the editor
            // still holds the endless script at the end.
            pad_->EvalFile(file);
            // The start button acts as the stop button during a run. Without this click the script
            // would never end and the test would hang.
            Click(wxID_OK);
        });
        pad_->RunScript("for(;;){}");
    });
    // Proves that the queued block, and with it the expectations inside, was really run.
    EXPECT_TRUE(checked);
    // The exact text also shows that the second script printed nothing and that stopping is not
    // reported as an error.
    EXPECT_EQ(Output(), "Es läuft bereits ein Skript.\n\n");
    EXPECT_EQ(Editor(), "for(;;){}");
    EXPECT_EQ(pad_->GetStartButton()->GetLabel(), "&Start!");
    EXPECT_FALSE(pad_->IsRunning());
}

TEST_F(PastePad, ACloseRequestDuringARunClosesThePadAfterIt)
{
    InEventLoop([&] {
        wxTheApp->CallAfter([&] {
            // Close gives false because the request is refused while RunScript is still on the
            // stack; destroying the pad now would take it away from under its own call. The
            // request is remembered and carried out once the click below has ended the script.
            EXPECT_FALSE(pad_->Close());
            Click(wxID_OK);
        });
        pad_->RunScript("for(;;){}");
    });
    TestSupport::Settle();
    // Closed and destroyed: a new pad for the fixture's end.
    EXPECT_EQ(wxWindow::FindWindowById(10301), nullptr);
    // The old pointer no longer refers to a window, and TearDown calls Destroy on pad_ without a
    // check.
    pad_ = new ScriptPastePad(&ScriptTest::DesignSession(), nullptr, 10301, "pad", wxDefaultPosition, wxSize(400, 300),
                              wxCAPTION);
}

} // namespace
