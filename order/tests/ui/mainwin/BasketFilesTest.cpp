// Saving the basket through the save dialog (the extension added, the
// question before that file is overwritten), panel files added through the
// open dialog, and the check before sending: incomplete inputs, panel files
// changed on disk, unsaved changes in the design program.
#include "MainWinHarness.h"

#include "DesignProgram.h"
#include "DialogScript.h"

#include "ui/CheckReportDlg.h"
#include "ui/UpdatableTextLabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace {

using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::DialogScript;
using TestSupport::Report;

std::string Content(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Saving()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    DialogScript script;
    wxString chosen;
    long style = 0;
    script.prompts.chooseFiles = [&](const wxString&, const wxString&, long dialogStyle) {
        style = dialogStyle;
        wxArrayString paths;
        if (!chosen.empty())
            paths.Add(chosen);
        return paths;
    };
    window->SetPrompts(script.prompts);
    const std::string folder = wxFileName::GetHomeDir().utf8_string() + "/";

    struct Case {
        const char* name;
        const char* file; // the file that must hold the basket afterwards
    };
    for (const Case& c : {Case{"korb", "korb.pwb"}, Case{"korb.txt", "korb.txt"}, Case{"leer.", "leer."}}) {
        chosen = wxString::FromUTF8(folder + c.name);
        const bool saved = window->SaveCurrentBasket();
        Report(std::string("save ") + c.name,
               std::string(saved ? "saved " : "failed ") + (Content(folder + c.file).empty() ? "empty" : "written"));
    }
    Report("overwrite-prompt", (style & wxFD_OVERWRITE_PROMPT) != 0 ? "asks" : "silent");

    // "korb" again: the added extension names an existing file.
    std::ofstream(folder + "korb.pwb") << "old";
    script.answer = wxNO;
    chosen = wxString::FromUTF8(folder + "korb");
    const bool refused = !window->SaveCurrentBasket();
    Report("refused", std::string(refused ? "failed " : "saved ") + Content(folder + "korb.pwb"));
    script.answer = wxYES;
    const bool replaced = window->SaveCurrentBasket();
    Report("replaced",
           std::string(replaced ? "saved " : "failed ") + (Content(folder + "korb.pwb") == "old" ? "old" : "new"));
    std::string messages;
    for (const std::string& message : script.messages)
        messages += message + "|";
    Report("messages", messages);

    // Cancelled: nothing.
    chosen.clear();
    Report("cancelled", window->SaveCurrentBasket() ? "saved" : "failed");

    // Incomplete inputs: only the check's report, then no further look.
    script.messages.clear();
    script.Then<CheckReportDlg>([](CheckReportDlg&) { return wxID_CANCEL; });
    const bool go = window->CheckBasketFiles();
    Report("send-check", std::string(go ? "go " : "stop ") + std::to_string(script.dialogs.size()) + " " +
                             std::to_string(script.messages.size()));
}
const bool kSaving = TestSupport::RegisterChild("BasketSaving", Saving);

TEST(BasketFilesTest, SaveAddsTheExtensionAndAsksBeforeReplacingThatFile)
{
    Installation installation;
    const ChildOutput out = installation.Run("BasketSaving");
    ASSERT_EQ(out["save korb"], "saved written") << out.raw;
    EXPECT_EQ(out["save korb.txt"], "saved written");
    EXPECT_EQ(out["save leer."], "saved written");
    EXPECT_EQ(out["overwrite-prompt"], "asks");
    EXPECT_EQ(out["refused"], "failed old");
    EXPECT_EQ(out["replaced"], "saved new");
    EXPECT_NE(out["messages"].find("korb.pwb\" existiert bereits. Überschreiben?|"), std::string::npos)
        << out["messages"];
    EXPECT_EQ(out["cancelled"], "failed");
    EXPECT_EQ(out["send-check"], "stop 1 0");
}

// Three panel files at once, then the check before sending against the
// test's design program.
void PanelChecks()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    MainWinTest::AskTheTestsDesignProgram();
    DialogScript script;
    const wxString home = wxGetCwd() + "/";
    script.prompts.chooseFiles = [&](const wxString&, const wxString&, long) {
        wxArrayString paths;
        for (const char* name : {"c.plw", "a.plw", "b.plw"})
            paths.Add(home + name);
        return paths;
    };
    window->SetPrompts(script.prompts);
    MainWinTest::FillCompleteProfile(window);
    const auto state = [&](bool go) {
        std::string messages;
        for (const std::string& message : script.messages)
            messages += "|" + message.substr(0, message.find(':'));
        script.messages.clear();
        const std::string text = std::string(go ? "go " : "stop ") + std::to_string(script.dialogs.size()) + messages;
        script.dialogs.clear();
        return text;
    };

    // Adding checks the inputs, without a report.
    TestSupport::ClickButton(window, MainWin::kAddPanelsButtonId);
    Report("added", MainWinTest::Positions() + " " + (window->Check().AreInputsValid() ? "valid " : "invalid ") +
                        std::to_string(script.dialogs.size()));

    // Incomplete inputs: the report, and no question to the design program.
    MainWinTest::Current()->billingAddr.email.clear();
    script.Then<CheckReportDlg>([](CheckReportDlg&) { return wxID_CANCEL; });
    Report("incomplete", state(window->CheckBasketFiles()));
    MainWinTest::FillCompleteProfile(window);
    Report("unchanged", state(window->CheckBasketFiles()));

    // b.plw changed on disk: a new price after the reload.
    Report("amount-before", window->Views().GetSummaryLabels()[2]->GetLabel());
    MainWinTest::ChangeOnDisk(home + "b.plw", "20\n");
    Report("changed", state(window->CheckBasketFiles()));
    Report("amount-after", window->Views().GetSummaryLabels()[2]->GetLabel());
    Report("again", state(window->CheckBasketFiles()));

    // A panel the design program holds with unsaved changes.
    window->Intake().AddPLWFile(home + "dirty.plw");
    Report("unsaved", state(window->CheckBasketFiles()));
    Report("kept", MainWinTest::Positions());
    MainWinTest::EndTheTestsDesignProgram();
}
const bool kPanelChecks = TestSupport::RegisterChild("BasketPanelChecks", PanelChecks);

TEST(BasketFilesTest, AddedPanelsAreCheckedAndChangedOrUnsavedFilesCaughtBeforeSending)
{
    Installation installation;
    for (const char* name : {"a.plw", "b.plw", "c.plw", "dirty.plw"})
        installation.program.Write(std::string("home/") + name, "panel\n");
    MainWinTest::DesignProgram designer(installation);
    const ChildOutput out = installation.Run("BasketPanelChecks", {designer.Environment()});
    // In the dialog's order, the check run once afterwards without report.
    ASSERT_EQ(out["added"], "c:1 a:1 b:1 valid 0") << out.raw;
    EXPECT_EQ(out["incomplete"], "stop 1");
    EXPECT_EQ(out["unchanged"], "go 0");
    EXPECT_EQ(out["changed"], "go 0|Warenkorb aktualisieren");
    EXPECT_EQ(out["amount-before"], "37,50 \xE2\x82\xAC");
    EXPECT_EQ(out["amount-after"], "45,00 \xE2\x82\xAC");
    EXPECT_EQ(out["again"], "go 0");
    EXPECT_EQ(out["unsaved"], "stop 0|Ungespeicherte Frontplatten");
    EXPECT_EQ(out["kept"], "c:1 a:1 b:1 dirty:1");
    // The incomplete check asked nothing; each other one up to the panel
    // that decided.
    EXPECT_EQ(designer.Finished()["asked"], "c.plw a.plw b.plw c.plw a.plw b.plw c.plw a.plw b.plw "
                                            "c.plw a.plw b.plw dirty.plw");
}

} // namespace
