// The pane check marks of an opening menu, the plain-key labels while a
// script editor has the focus, the coordinate-input tools and their keys,
// and the help-element switches.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "Canvas/CanvasPlatte.h"

#include "Scripting/ScriptPastePad.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// Checking a menu item from code sends no event, so the mark is set first and the command then
// sent by hand. That gives a handler the same state whether it reads the item or the event's int.
// ProcessWindowEvent runs synchronously: its effects can be checked on the next line.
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
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "a.plw", false);
    // GetPane returns a reference, so Hide and Show change the manager's own record; without
    // Update the layout stays as it was. The marks and the paste item are then set to the opposite
    // of what is expected below, so only the handler of the opening menu can put them right.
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
    const ShownMainFrame frame(store);
    // Made on the heap with the main window as parent, as wx windows are; it goes through Destroy
    // at the end, not delete.
    auto* pad = new ScriptPastePad(frame->GetScriptSession().get(), frame.get(), WinId::PastePad, "pad",
                                   wxDefaultPosition, wxSize(400, 300), wxDEFAULT_FRAME_STYLE);
    ASSERT_EQ(frame->GetMenuBar()->GetLabel(Cmd::InsertTextEngraving), "&Textgravur\tT");
    // The focus events are sent by hand, so the result does not hang on which window the display
    // gives the focus. An event built this way has an id but no object until one is set.
    wxFocusEvent gained(wxEVT_SET_FOCUS, pad->GetEditor()->GetId());
    gained.SetEventObject(pad->GetEditor());
    pad->GetEditor()->ProcessWindowEvent(gained);
    // Both the key after the tab and the mnemonic's ampersand are gone. A menu key "T" left in the
    // label would be taken as the command before the editor could receive the letter.
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(Cmd::InsertTextEngraving), "Textgravur");
    wxFocusEvent lost(wxEVT_KILL_FOCUS, pad->GetEditor()->GetId());
    lost.SetEventObject(pad->GetEditor());
    pad->GetEditor()->ProcessWindowEvent(lost);
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(Cmd::InsertTextEngraving), "&Textgravur\tT");
    pad->Destroy();
}

TEST(PanesAndView, TheCoordinateInputToolsAndTheirKeysAreThereOnlyWhileAPointIsWanted)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    frame->UpdateCommandStates();
    EXPECT_FALSE(frame->GetAuiManager().GetPane("ToolbarSnap").IsShown()); // no document
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    // The keys are the canvas's: the display's focus may be with another
    // test's window, or with the property pane's grid, which takes them.
    wxFocusEvent focus(wxEVT_SET_FOCUS, canvas->GetId());
    focus.SetEventObject(canvas);
    canvas->ProcessWindowEvent(focus);
    // GetCommand compares key code and modifiers; this event has no modifiers, so only an entry
    // for the plain 3 matches.
    wxKeyEvent three(wxEVT_KEY_DOWN);
    three.m_keyCode = '3';
    // The order counts, as all cases run on one canvas: the tools appear, go away again with type
    // 0 and come back for the origin tool.
    const struct {
        int tool; // the element type; -1 the origin tool
        bool wanted;
    } cases[] = {{3, true}, {0, false}, {-1, true}};
    for (const auto& c : cases) {
        if (c.tool < 0)
            canvas->StartOriginMode();
        else
            canvas->SelectTool(c.tool, 0);
        frame->UpdateCommandStates();
        EXPECT_EQ(frame->GetAuiManager().GetPane("ToolbarSnap").IsShown(), c.wanted) << c.tool;
        const wxAcceleratorTable* table = frame->GetAcceleratorTable();
        if (c.wanted) {
            // Asserted, not expected, because the next line uses the table. Below, a missing table
            // and an empty one both count as "no keys".
            ASSERT_TRUE(table != nullptr && table->IsOk()) << c.tool;
            EXPECT_EQ(table->GetCommand(three), Cmd::SnapReference);
            EXPECT_TRUE(frame->GetSnapToolbar()->GetToolToggled(Cmd::SnapMouse));
        } else {
            EXPECT_FALSE(table != nullptr && table->IsOk()) << c.tool;
        }
    }
    // The property grid with the focus takes the keys back.
    canvas->SelectTool(3, 0);
    frame->UpdateCommandStates();
    // Called after the update for an armed tool 3, so there are keys to take away.
    frame->UpdateSnapAccelerators(false);
    EXPECT_FALSE(frame->GetAcceleratorTable()->IsOk());
    // The last document closed while it placed an element.
    frame->UpdateSnapAccelerators(true);
    // Tool 3 is still selected and the keys are on again, so the close meets both live. The canvas
    // is not used after this; the update that follows has to manage without a page.
    frame->ClosePage(canvas);
    frame->UpdateCommandStates();
    EXPECT_FALSE(frame->GetAuiManager().GetPane("ToolbarSnap").IsShown());
    EXPECT_FALSE(frame->GetAcceleratorTable()->IsOk());
}

// "Only help elements" implies that they are shown. Switching it on sets both flags; switching the
// showing off then clears both, so "only" never remains without "show".
TEST(PanesAndView, TheHelpElementSwitchesKeepEachOtherConsistent)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    Halvorn::PWCore::PanelSettings& settings = canvas->GetPanel()->GetSettings();
    Check(*frame.get(), Cmd::ShowOnlyHelpElements, true);
    EXPECT_TRUE(settings.HelpElementsOnly);
    EXPECT_TRUE(settings.ShowHelpElements);
    Check(*frame.get(), Cmd::ShowHelpElements, false);
    EXPECT_FALSE(settings.ShowHelpElements);
    EXPECT_FALSE(settings.HelpElementsOnly);
    // Check marks only the item it is given, so this other mark must have been cleared by the
    // command's handler.
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(Cmd::ShowOnlyHelpElements));

    // Off comes before on, so that the second step is a real change whatever the setting was at
    // the start.
    Check(*frame.get(), Cmd::OutlineMode, false);
    EXPECT_FALSE(settings.WireMode);
    Check(*frame.get(), Cmd::OutlineMode, true);
    EXPECT_TRUE(settings.WireMode);
}

} // namespace

namespace {

// At the first start's width the property pane shows a panel's labels and
// values whole: each text fits its column.
TEST(PanesAndView, ThePropertyPaneShowsAPanelsLabelsAndValuesWhole)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = TestSupport::AddPage(*frame.get(), "a.plw", false);
    canvas->GetPanel()->SelectElement(canvas->GetPanel()->GetBorder(), false, true, false);
    canvas->UpdatePropertyPane(true);
    TestSupport::Settle();
    wxPropertyGrid* grid = frame->GetPropertyPane()->GetGrid();
    // Measured after Settle, once the layout is done. The splitter parts the two columns: labels
    // have the width left of it, values the client width minus it.
    const int splitter = grid->GetSplitterPosition();
    const int width = grid->GetClientSize().GetWidth();
    int rows = 0;
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
        wxPGProperty* row = *it;
        // Group headings have no value and are not bound to the label column.
        if (row->IsCategory())
            continue;
        ++rows;
        // Labels start right of the margin: with a margin of 16, a label 100 wide needs the
        // splitter at 120 or more.
        const int indent = grid->GetMarginWidth() + 4;
        EXPECT_LE(grid->GetTextExtent(row->GetLabel()).GetWidth() + indent, splitter) << row->GetLabel();
        EXPECT_LE(grid->GetTextExtent(row->GetValueAsString()).GetWidth() + 6, width - splitter)
            << row->GetLabel() << ": " << row->GetValueAsString();
    }
    // Without this, a grid with no rows would pass, as the loop would check nothing.
    EXPECT_GT(rows, 10);
    EXPECT_TRUE(
        TestSupport::SaveWindowPicture(frame.get(), std::string(PW_SCREENSHOT_DIR) + "/designer-property-pane.png"));
}

} // namespace
