// Saving the basket through the save dialog (the extension added, the
// question before that file is overwritten) and the check before sending
// with incomplete inputs.
#include "MainWinHarness.h"

#include "DialogScript.h"

#include "ui/CheckReportDlg.h"

#include <gtest/gtest.h>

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

} // namespace
