// A script run from the script manager is one undo step of the page it
// changed, as a person sees it: the shipped hole row of 50 holes, and a
// script that fails after three holes, each taken back whole by one Strg+Z
// typed on the page, the step before the run left in the Edit menu.
#include "Support/DialogAnswer.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/ModalRuns.h"
#include "Support/ScratchScriptFolder.h"
#include "Support/TypedText.h"

#include "Canvas/CanvasPlatte.h"
#include "Scripting/ScriptingFrame.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include "TestSettings.h"
#include "UiTestSupport.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/menu.h>

namespace {

namespace fs = std::filesystem;

std::size_t HoleCount(const Halvorn::PWCore::Platte& panel)
{
    std::size_t holes = 0;
    for (const Halvorn::PWCore::Element* e = panel.GetFirstElement(); e != nullptr; e = e->GetNext())
        if (dynamic_cast<const Halvorn::PWCore::Hole*>(e) != nullptr)
            ++holes;
    return holes;
}

// The Edit menu's undo item as the menu shows it: its label, or "(off)"
// while it is disabled.
std::string UndoItem(MainFrame& frame)
{
    const wxMenuItem* item = frame.GetMenuBar()->FindItem(wxID_UNDO);
    if (item == nullptr)
        return "(none)";
    return item->IsEnabled() ? item->GetItemLabelText().utf8_string() : "(off)";
}

// Types the values into the hole row's fields (count, diameter, spacing, in
// the order the dialog made them) and clicks OK.
void FillHoleRow(wxDialog& dialog, const std::vector<std::string>& values)
{
    std::size_t next = 0;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* field = dynamic_cast<wxSpinCtrlDbl*>(child); field != nullptr && next < values.size())
            TestSupport::TypeText(field->GetTextCtrl(), values[next++] + "\t",
                                  TestSupport::TypingStart::FocusingTheWindow);
    EXPECT_EQ(next, values.size());
    for (wxWindow* child : dialog.GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child); button != nullptr && button->GetLabel() == "OK")
            EXPECT_TRUE(TestSupport::ClickOn(button));
}

} // namespace

TEST(ScriptRunUndo, OneStrgZTakesBackTheWholeRunAlsoOfAFailedOne)
{
    const TestSupport::TestSettingsStore store;
    const TestSupport::ScratchScriptFolder scripts;
    fs::create_directories(scripts.scripts());
    const fs::path failing = scripts.scripts() / "three-then-fail.pwjs";
    std::ofstream(failing) << "for (var i = 0; i < 3; ++i)\n"
                              "    frontpanel.AddElement(new DrillHole('H' + i, 2), 10 + 5 * i, 12);\n"
                              "throw new Error('stopped half-way');\n";
    const struct {
        fs::path script;
        bool succeeds;
        std::size_t added;
    } cases[] = {
        {fs::path(PW_SOURCE_DIR) / "data" / "Scripts" / "Demo" / "hole-row-dialog.pwjs", true, 50},
        {failing, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script.filename().string());
        TestSupport::ShownMainFrame frame(store);
        hvnCanvasPlatte* page = TestSupport::AddPage(*frame.get(), "panel.plw", false);
        const std::shared_ptr<Halvorn::PWCore::Platte> panel = page->GetPanel();
        // One step of the person's own before the run.
        auto* own = new Halvorn::PWCore::Hole(panel);
        own->SetPosition({60000, 30000});
        ASSERT_TRUE(panel->InsertElement(own, false, true, false, true));
        frame->UpdateCommandStates();
        const std::size_t before = HoleCount(*panel);
        const std::string undoBefore = UndoItem(*frame.get());
        ASSERT_NE(undoBefore, "(off)");

        auto* manager =
            new ScriptingFrame(PanelTest::TestSettings(), frame->GetScriptSession().get(), frame.get(), 10324,
                               "Platewright Scripting", wxDefaultPosition, wxSize(900, 700), wxDEFAULT_FRAME_STYLE);
        manager->Show();
        TestSupport::Settle();
        ASSERT_TRUE(manager->LoadScript(wxString::FromUTF8(c.script.string())));
        {
            TestSupport::ModalRuns runs([](wxDialog& dialog) { FillHoleRow(dialog, {"50", "1", "1"}); });
            manager->RunSelectedScript();
        }
        const std::string output = manager->GetOutput()->GetValue().utf8_string();
        EXPECT_EQ(output.find("Skript erfolgreich beendet.") != std::string::npos, c.succeeds) << output;
        ASSERT_EQ(HoleCount(*panel), before + c.added) << output;
        manager->Destroy();
        TestSupport::Settle();

        TestSupport::PressKey(page, GDK_KEY_z, GDK_CONTROL_MASK);
        EXPECT_EQ(HoleCount(*panel), before) << "one Strg+Z";
        EXPECT_EQ(UndoItem(*frame.get()), undoBefore) << "the step before the run is next";
        EXPECT_TRUE(TestSupport::SaveWindowPicture(frame.get(), std::string(PW_SCREENSHOT_DIR "/script-run-undone-") +
                                                                    c.script.stem().string() + ".png"));
        TestSupport::PressKey(page, GDK_KEY_z, GDK_CONTROL_MASK);
        EXPECT_EQ(HoleCount(*panel), before - 1) << "the second Strg+Z takes back the step before the run";
        EXPECT_EQ(UndoItem(*frame.get()), "(off)");
        const TestSupport::DialogAnswer no(wxID_NO);
        EXPECT_TRUE(frame.Close());
    }
}
