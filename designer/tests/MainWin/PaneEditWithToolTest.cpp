// Values typed into the property pane with the keys and Enter, as a person
// does: while an insert tool is still armed (a hole placed with "b" and a
// click, then its X typed) the value typed, twice over, and no dialog; and
// Strg+Tab after a typed value switches the pages as on a page.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/ModalRuns.h"
#include "Support/TypedText.h"

#include "Canvas/CanvasPlatte.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include "UserInput.h"

#include <gtest/gtest.h>

#include <string>

#include <gtk/gtk.h>

#include <wx/propgrid/propgrid.h>

namespace {

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;

// The last element of the panel.
Element* LastElement(const Platte& panel)
{
    Element* last = panel.GetFirstElement();
    while (last != nullptr && last->GetNext() != nullptr)
        last = last->GetNext();
    return last;
}

// Clicks into the row's value as a person does, then types the text and
// Enter where the keyboard's focus then is.
void TypeIntoRow(hvnPanelProperty& pane, const wxString& row, const std::string& text)
{
    wxPropertyGrid* grid = pane.GetGrid();
    wxPGProperty* property = grid->GetPropertyByName(row);
    ASSERT_NE(property, nullptr) << row;
    const wxRect rect = grid->GetPropertyRect(property, property);
    TestSupport::ClickAt(grid, wxPoint(grid->GetSplitterPosition() + 20, rect.y + rect.height / 2));
    // What the cell holds selected, to be typed over.
    GdkWindow* top = gtk_widget_get_window(gtk_widget_get_toplevel(grid->GetHandle()));
    TestSupport::Detail::SendKey(top, GDK_KEY_a, GDK_CONTROL_MASK);
    TestSupport::TypeText(grid, text + "\n");
}

TEST(PaneEditWithTool, AValueTypedWhileAnInsertToolIsArmedIsTheValue)
{
    const TestSupport::TestSettingsStore store;
    const TestSupport::AdminLevel admin(0);
    TestSupport::ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = TestSupport::AddPage(*frame.get(), "keys.plw", false);
    const std::shared_ptr<Platte> panel = canvas->GetPanel();
    TestSupport::Settle();

    TestSupport::PressKey(canvas, GDK_KEY_b);
    ASSERT_EQ(canvas->GetTool(), hvnCanvasPlatte::InsertionTool);
    const wxSize client = canvas->GetClientSize();
    TestSupport::ModalRuns runs;
    TestSupport::ClickAt(canvas, wxPoint(client.x / 2, client.y / 2));
    Element* placed = LastElement(*panel);
    ASSERT_NE(placed, panel->GetFirstElement()->GetNext()) << "no hole placed";
    ASSERT_EQ(panel->GetSelectionCount(), 1);
    EXPECT_EQ(canvas->GetTool(), hvnCanvasPlatte::InsertionTool);
    // The new hole's dialog, confirmed.
    EXPECT_EQ(runs.dialogs.size(), 1u);
    runs.dialogs.clear();

    hvnPanelProperty& pane = *frame->GetPropertyPane();
    for (const auto& [typed, x] : {std::pair<std::string, long>{"300", 300000}, {"250.5", 250500}}) {
        SCOPED_TRACE(typed);
        TypeIntoRow(pane, "X", typed);
        TestSupport::Settle();
        EXPECT_EQ(placed->GetPosition().x, x);
        EXPECT_TRUE(runs.dialogs.empty()) << "a dialog opened";
        EXPECT_TRUE(runs.boxes.empty()) << (runs.boxes.empty() ? "" : runs.boxes[0].message.utf8_string());
    }
}

TEST(PaneEditWithTool, StrgTabAfterAValueTypedInThePaneSwitchesThePages)
{
    const TestSupport::TestSettingsStore store;
    const TestSupport::AdminLevel admin(0);
    TestSupport::ShownMainFrame frame(store);
    hvnCanvasPlatte* first = TestSupport::AddPage(*frame.get(), "first.plw", false);
    hvnCanvasPlatte* second = TestSupport::AddPage(*frame.get(), "second.plw", false);
    TestSupport::Settle();
    ASSERT_EQ(frame->GetShownCanvas(), second);
    const std::shared_ptr<Platte> panel = second->GetPanel();
    Element* hole = panel->GetFirstElement()->GetNext();
    panel->SetSelection({hole});
    second->PanelChanged(false);
    TestSupport::Settle();
    TypeIntoRow(*frame->GetPropertyPane(), "X", "42");
    TestSupport::Settle();
    ASSERT_EQ(hole->GetPosition().x, 42000);
    GdkWindow* top = gtk_widget_get_window(frame->GetHandle());
    for (const auto& [modifiers, shown] :
         {std::pair{GDK_CONTROL_MASK, first}, std::pair{GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK), second}}) {
        TestSupport::Detail::SendKey(top, GDK_KEY_Tab, modifiers);
        TestSupport::Settle();
        EXPECT_EQ(frame->GetShownCanvas(), shown);
    }
}

} // namespace
