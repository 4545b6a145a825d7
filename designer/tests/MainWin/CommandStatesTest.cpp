// The command state refresh: the menu items, the element context menu and
// the tools without a document, with one and its selection, the labels of
// undo, redo and repeat, printing on customer material, and the refresh
// that a refresh starts.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"

#include "Panel/Elements/Border.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// Reads only what the menu bar holds at the moment. Nothing is recomputed here, so a test that
// changes the panel or its selection has to call UpdateCommandStates before it asks.
bool Enabled(const MainFrame& frame, int id)
{
    return frame.GetMenuBar()->IsEnabled(id);
}

// The context menu keeps items of its own beside the menu bar's, so its state is asked for
// separately. FindItem gives null for an id the menu does not have and the result is used at once,
// so pass only ids that are in the context menu.
bool ContextEnabled(const MainFrame& frame, int id)
{
    return frame.GetElementContextMenu()->FindItem(id)->IsEnabled();
}

TEST(CommandStates, WithoutADocumentOnlyTheDocumentlessCommandsAreOn)
{
    // The order of these three matters: they are destroyed in reverse, so the frame goes first,
    // while the admin level and the settings store it was made with still exist.
    const TestSettingsStore store;
    const AdminLevel admin(1);
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "a.plw", false);
    // The page is opened and closed again, so the states below are those after a document has
    // gone, not those of a window that never had one. No refresh is called by hand: closing has to
    // leave the states right.
    frame->ClosePage(frame->ActiveCanvas());
    EXPECT_EQ(frame->ActiveCanvas(), nullptr);

    // The wx ids are enumerators and the Cmd ids plain ints. The braced list needs one element
    // type, hence int{...} around each wx id. The id streamed after the check tells which command
    // failed.
    for (int id : {int{wxID_CLOSE},
                   int{wxID_CLOSE_ALL},
                   int{wxID_SAVE},
                   int{wxID_SAVEAS},
                   Cmd::Export,
                   int{wxID_PRINT},
                   Cmd::PanelProperties,
                   Cmd::CalculatePrice,
                   int{wxID_UNDO},
                   int{wxID_REDO},
                   Cmd::RepeatAction,
                   int{wxID_CUT},
                   int{wxID_COPY},
                   Cmd::PanelSize,
                   Cmd::SelectionMode,
                   Cmd::SelectByType,
                   Cmd::MoveSelection,
                   Cmd::Group,
                   Cmd::EditSelection,
                   Cmd::ZoomMode,
                   Cmd::View3D,
                   Cmd::Overview,
                   Cmd::ShowReferencePoints,
                   Cmd::SnapToGrid,
                   Cmd::HalveGrid,
                   Cmd::SetOrigin,
                   Cmd::InsertHole,
                   Cmd::EngravingElement,
                   Cmd::InsertPrintedGraphic,
                   Cmd::InsertMacroElement,
                   Cmd::InsertSystemHoles,
                   Cmd::OrderCurrentPanel,
                   Cmd::OrderAllPanels,
                   Cmd::CombineWithOutline,
                   Cmd::ProductionFlags})
        EXPECT_FALSE(Enabled(*frame.get(), id)) << id;
    for (int id : {int{wxID_NEW}, int{wxID_OPEN}, Cmd::AntiAlias, Cmd::Options, int{wxID_EXIT}})
        EXPECT_TRUE(Enabled(*frame.get(), id)) << id;
    // Being disabled is not enough for the items with a check mark: a mark left from the closed
    // document would still show, so it has to be gone too.
    for (int id : {Cmd::ShowReferencePoints, Cmd::OutlineMode, Cmd::ShowHelpElements, Cmd::ShowOnlyHelpElements,
                   Cmd::SnapToGrid, Cmd::ShowGrid})
        EXPECT_FALSE(frame->GetMenuBar()->IsChecked(id)) << id;
    // Compared with the setting instead of a fixed value, since this mark follows the settings and
    // stays meaningful without a document.
    EXPECT_EQ(frame->GetMenuBar()->IsChecked(Cmd::AntiAlias), PanelTest::TestSettings().AntiAlias);
    EXPECT_FALSE(ContextEnabled(*frame.get(), Cmd::MoveSelection));
    // With nothing to undo the label ends after the verb; no colon and no action name follow.
    // FromUTF8 is needed for the umlaut, which a plain narrow literal would have converted by the
    // current locale.
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(wxID_UNDO), wxString::FromUTF8("&Rückgängig\tCtrl+Z"));

    // The toolbar has its own ids and its own enabled and toggled states, so a correct menu says
    // nothing about the tools.
    wxAuiToolBar* tools = frame->GetMainToolbar();
    for (int id : {Cmd::ToolSave, Cmd::ToolPrint, Cmd::ToolSelect, Cmd::ToolHole, Cmd::ToolEngravingElement,
                   Cmd::ToolPrintedGraphic, Cmd::ToolPrice, Cmd::Tool3D})
        EXPECT_FALSE(tools->GetToolEnabled(id)) << id;
    for (int id : {Cmd::ToolNew, Cmd::ToolOpen, Cmd::ToolDxfImport})
        EXPECT_TRUE(tools->GetToolEnabled(id)) << id;
    EXPECT_FALSE(tools->GetToolToggled(Cmd::ToolSelect));
}

TEST(CommandStates, TheSelectionDecidesTheSelectionCommands)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    Halvorn::PWCore::Platte& panel = *canvas->GetPanel();
    // A fresh document: nothing selected, the selection tool on.
    frame->UpdateCommandStates();
    // Copy and EditSelection are on although nothing is selected, while cut, just below, is off.
    // The commands do not share one "has a selection" condition.
    EXPECT_TRUE(Enabled(*frame.get(), wxID_COPY));
    EXPECT_TRUE(Enabled(*frame.get(), Cmd::EditSelection));
    EXPECT_TRUE(Enabled(*frame.get(), Cmd::InsertPrintedGraphic));
    EXPECT_TRUE(Enabled(*frame.get(), wxID_SAVE));
    for (int id : {int{wxID_CUT}, Cmd::MoveSelection, Cmd::Group, Cmd::Ungroup, Cmd::UngroupAll})
        EXPECT_FALSE(Enabled(*frame.get(), id)) << id;
    EXPECT_TRUE(frame->GetMainToolbar()->GetToolToggled(Cmd::ToolSelect));

    // Two top-level elements.
    for (int x : {40000, 60000}) {
        // The panel takes over the unique_ptr; the raw pointer it returns serves only to place the
        // new hole.
        Halvorn::PWCore::Element* hole =
            panel.AppendElement(std::make_unique<Halvorn::PWCore::Hole>(canvas->GetPanel()));
        hole->SetPosition({x, 25000});
        hole->Update();
    }
    const std::vector<Halvorn::PWCore::Element*> holes =
        Halvorn::PWCore::CollectElements(&panel, false, false); // the three holes
    // The page comes with one hole and the loop adds two. This has to be an ASSERT, as holes[0] to
    // holes[2] are indexed further down.
    ASSERT_EQ(holes.size(), 3u);
    panel.SetSelection({holes[0], holes[1]});
    frame->UpdateCommandStates();
    EXPECT_TRUE(Enabled(*frame.get(), Cmd::Group));
    EXPECT_TRUE(ContextEnabled(*frame.get(), Cmd::Group));
    EXPECT_TRUE(Enabled(*frame.get(), wxID_CUT));
    EXPECT_TRUE(ContextEnabled(*frame.get(), Cmd::MoveSelection));
    EXPECT_TRUE(ContextEnabled(*frame.get(), Cmd::ConvertElement));
    // The two conversions run in opposite directions, and for a selection of plain holes only this
    // one is offered.
    EXPECT_TRUE(ContextEnabled(*frame.get(), Cmd::CutoutsToPockets));
    EXPECT_FALSE(ContextEnabled(*frame.get(), Cmd::PocketsToCutouts));

    // One group.
    panel.GroupSelection(true);
    // Grouping replaces the two selected holes by one selected group, so the count falls from 2 to
    // 1. It is asserted because front() on an empty selection would be undefined.
    ASSERT_EQ(panel.GetSelectionCount(), 1);
    Halvorn::PWCore::Element* group = panel.GetSelection().front();
    ASSERT_EQ(group->GetType(), Halvorn::PWCore::ElementTypeNumber::Group);
    panel.SetSelection({group});
    frame->UpdateCommandStates();
    EXPECT_TRUE(Enabled(*frame.get(), Cmd::Ungroup));
    EXPECT_TRUE(Enabled(*frame.get(), Cmd::UngroupAll));
    // A single selected element leaves nothing to group, even when it is a group itself.
    EXPECT_FALSE(Enabled(*frame.get(), Cmd::Group));

    // A member of the group beside a top-level element: nested.
    panel.SetSelection({holes[2], holes[0]});
    // The pointers collected before the grouping are used again, so the test relies on holes[0]
    // being the same object inside the group. The assertion makes sure that the selection really
    // mixes levels before the commands are judged by it.
    ASSERT_TRUE(panel.SelectionHasNestedElements());
    frame->UpdateCommandStates();
    // The refresh must leave the selection alone. With the count still 2, as in the first case
    // where Group was on, it is the nesting that turns Group off here.
    EXPECT_EQ(panel.GetSelectionCount(), 2);
    EXPECT_FALSE(Enabled(*frame.get(), Cmd::Group));
    EXPECT_FALSE(Enabled(*frame.get(), Cmd::UngroupAll));
}

TEST(CommandStates, TheUndoAndRepeatLabelsNameTheLastMove)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    Halvorn::PWCore::Platte& panel = *canvas->GetPanel();
    panel.SetSelection(Halvorn::PWCore::CollectElements(&panel, false, false));
    // The one undoable step of this test; the labels below take their action name from it.
    panel.MoveSelection({30000, 30000}, false, true);
    frame->UpdateCommandStates();
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetLabel(wxID_UNDO), wxString::FromUTF8("&Rückgängig: Verschieben\tCtrl+Z"));
    EXPECT_TRUE(bar->IsEnabled(wxID_UNDO));
    EXPECT_FALSE(bar->IsEnabled(wxID_REDO));
    EXPECT_EQ(bar->GetLabel(wxID_REDO), "&Wiederherstellen\tShift+Ctrl+Z");
    if (panel.GetElementSelection().GetLastAction().Kind != 0) {
        EXPECT_TRUE(bar->IsEnabled(Cmd::RepeatAction));
        EXPECT_EQ(bar->GetLabel(Cmd::RepeatAction), "Wieder&holen: Verschieben\tCtrl+R");
    }

    // One undo empties the undo side, as there was a single move, and the action name passes from
    // the undo label to the redo label.
    panel.Undo();
    frame->UpdateCommandStates();
    EXPECT_FALSE(bar->IsEnabled(wxID_UNDO));
    EXPECT_EQ(bar->GetLabel(wxID_REDO), "&Wiederherstellen: Verschieben\tShift+Ctrl+Z");
}

TEST(CommandStates, CustomerMaterialTakesThePrintedGraphicAway)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    // The state before any change is checked first, so that a command found off later can be put
    // down to the material.
    frame->UpdateCommandStates();
    EXPECT_TRUE(Enabled(*frame.get(), Cmd::InsertPrintedGraphic));
    EXPECT_TRUE(frame->GetMainToolbar()->GetToolEnabled(Cmd::ToolPrintedGraphic));

    canvas->GetPanel()->GetBorder()->SetCustomerMat(true);
    frame->UpdateCommandStates();
    EXPECT_FALSE(Enabled(*frame.get(), Cmd::InsertPrintedGraphic));
    EXPECT_FALSE(frame->GetMainToolbar()->GetToolEnabled(Cmd::ToolPrintedGraphic));

    // A material that cannot be printed on.
    canvas->GetPanel()->GetBorder()->SetCustomerMat(false);
    // The customer flag has just been taken back, so this time the material number alone has to
    // switch the command off.
    canvas->GetPanel()->GetBorder()->SetMaterial(2);
    frame->UpdateCommandStates();
    EXPECT_FALSE(Enabled(*frame.get(), Cmd::InsertPrintedGraphic));
}

TEST(CommandStates, TheProductionFlagsShowTheSelectionsCommonFlags)
{
    const TestSettingsStore store;
    const AdminLevel admin(1);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    Halvorn::PWCore::Platte& panel = *canvas->GetPanel();
    panel.SetSelection(Halvorn::PWCore::CollectElements(&panel, false, false));
    // The arguments come to 0xC040 and 0x8040 and differ only in bit 0x4000. They go to the whole
    // selection, so its elements agree on these flags when the marks are read.
    panel.GetElementSelection().SetFlags(0xC000 | 0x40, 0x8000 | 0x40);
    frame->UpdateCommandStates();
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_TRUE(bar->IsChecked(Cmd::ReverseSide));
    EXPECT_FALSE(bar->IsChecked(Cmd::KeepGroup));
    EXPECT_TRUE(bar->IsChecked(Cmd::Priority2));
    // The same command has a second item in the context menu, whose mark is set apart from the
    // menu bar's.
    EXPECT_TRUE(frame->GetElementContextMenu()->FindItem(Cmd::ReverseSide)->IsChecked());
    EXPECT_TRUE(bar->IsEnabled(Cmd::ProductionFlags));
}

} // namespace
