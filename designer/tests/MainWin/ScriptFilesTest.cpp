// Script files handed to the main window: the "--eval-file=" arguments of
// the start-up wait for the end of the start-up and then run one after the
// other in one paste pad.
#include "Support/MainFrameHarness.h"

#include "Scripting/ScriptPastePad.h"
#include "dlgOther/Common/CommandIds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <wx/textctrl.h>

namespace {

using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

std::string ScriptFile(const std::string& name, const std::string& text)
{
    const std::string path = std::string(PW_SCREENSHOT_DIR) + "/../" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(ScriptFiles, TheStartUpsScriptFilesRunInOnePadAfterTheStartUp)
{
    const TestSettingsStore store;
    const ShownMainFrame frame(store);
    const std::string first = ScriptFile("first.pwjs", "1");
    const std::string second = ScriptFile("second.pwjs", "2\n");
    frame->CmdOpenFile(wxString::FromUTF8("--eval-file=" + first));
    frame->CmdOpenFile("--eval-file=");
    frame->CmdOpenFile(wxString::FromUTF8("--eval-file=" + second));
    EXPECT_EQ(wxWindow::FindWindowById(WinId::PastePad), nullptr);
    ASSERT_EQ(frame->GetPendingScripts().size(), 3u);
    frame->RunPendingScripts();
    EXPECT_TRUE(frame->GetPendingScripts().empty());
    auto* pad = dynamic_cast<ScriptPastePad*>(wxWindow::FindWindowById(WinId::PastePad));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->GetParent(), frame.get());
    EXPECT_EQ(pad->GetEditor()->GetValue(), "2\n\n");
    // Both ran; this test program starts no script engine.
    const wxString output = pad->GetOutput()->GetValue();
    EXPECT_EQ(output.Freq('\n'), 4) << output;
    EXPECT_TRUE(output.StartsWith("Fehler: ")) << output;
    pad->Destroy();
}

TEST(ScriptFiles, AnEmptyScriptPathOpensNoPad)
{
    const TestSettingsStore store;
    const ShownMainFrame frame(store);
    frame->RunPendingScripts();
    frame->EvalScriptFile(wxString());
    EXPECT_EQ(wxWindow::FindWindowById(WinId::PastePad), nullptr);
}

} // namespace
