// The pane check marks of an opening menu, the plain-key labels while a
// script editor has the focus, and the help-element switches.
#include "Documents.h"
#include "MainFrameHarness.h"

#include "dlgOther/CommandIds.h"

#include <gtest/gtest.h>

#include <wx/menu.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

void Check(MainFrame& frame, int id, bool checked)
{
    frame.GetMenuBar()->Check(id, checked);
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetInt(checked ? 1 : 0);
    frame.ProcessWindowEvent(event);
}

TEST(PanesAndView, AnOpeningMenuChecksThePanesAsTheyAreAndPasteNeedsPanelData)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame;
    AddPage(*frame.get(), "a.plw", false);
    frame->GetAuiManager().GetPane("Properties").Hide();
    frame->GetAuiManager().GetPane("Macros").Show();
    frame->GetMenuBar()->Check(Cmd::TogglePropertyPane, true);
    frame->GetMenuBar()->Check(Cmd::ToggleMacroPane, false);
    frame->GetMenuBar()->Enable(wxID_PASTE, true);
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, frame->GetMenuBar()->GetMenu(0));
    frame->ProcessWindowEvent(open);
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(Cmd::TogglePropertyPane));
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(Cmd::ToggleMacroPane));
    // The test display's clipboard holds no panel data.
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(wxID_PASTE));
}

TEST(PanesAndView, AScriptEditorWithTheFocusTakesThePlainKeysOffTheLabels)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame;
    const wxString label = frame->GetMenuBar()->GetLabel(Cmd::InsertTextEngraving);
    ASSERT_TRUE(label.Contains("\t"));
    frame->SetAcceleratorsWanted(false);
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(Cmd::InsertTextEngraving), wxMenuItem::GetLabelText(label));
    frame->SetAcceleratorsWanted(true);
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(Cmd::InsertTextEngraving), label);
}

TEST(PanesAndView, TheHelpElementSwitchesKeepEachOtherConsistent)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame;
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    Halvorn::PWCore::PanelSettings& settings = canvas->GetPanel()->GetSettings();
    Check(*frame.get(), Cmd::ShowOnlyHelpElements, true);
    EXPECT_TRUE(settings.HelpElementsOnly);
    EXPECT_TRUE(settings.ShowHelpElements);
    Check(*frame.get(), Cmd::ShowHelpElements, false);
    EXPECT_FALSE(settings.ShowHelpElements);
    EXPECT_FALSE(settings.HelpElementsOnly);
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(Cmd::ShowOnlyHelpElements));

    Check(*frame.get(), Cmd::OutlineMode, false);
    EXPECT_FALSE(settings.WireMode);
    Check(*frame.get(), Cmd::OutlineMode, true);
    EXPECT_TRUE(settings.WireMode);
}

} // namespace
