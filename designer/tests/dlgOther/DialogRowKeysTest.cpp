// The element dialogs' rows through the keyboard, as they are made from
// their tables (label first, then the row's controls): a label's key (Alt
// and its underlined letter) reaches the choice of its own row, and Tab
// goes from a field to the unit chooser beside it.
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Elements/EditDHoleDlg.h"
#include "dlgOther/Elements/EditSlotCircleDlg.h"
#include "dlgOther/Elements/EditTextGravurDlg.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "ui/UserInput.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdint>
#include <functional>

namespace Id = ElementDialogId;
namespace Tg = TextGravurDialogId;
namespace Sc = SlotCircleDialogId;
namespace Dh = DHoleDialogId;

namespace {

// Whether the keyboard focus is in the control of the id.
bool FocusIn(int id)
{
    for (wxWindow* window = wxWindow::FindFocus(); window != nullptr; window = window->GetParent())
        if (window->GetId() == id)
            return true;
    return false;
}

// The dialog of a new element of the type, through the panel's edit hook,
// with the steps run in it; cancelled afterwards.
void InNewElementsDialog(std::uint32_t type, const std::function<void(wxDialog&)>& steps)
{
    TestSupport::HolePanel panel;
    TestSupport::TestDialogHost host;
    host.panel = panel.panel;
    panel.panel->EditHook = [&h = host](Halvorn::PWCore::Element& element) { return ShowElementDialog(h, element); };
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        steps(dialog);
        TestSupport::Press(dialog, wxID_CANCEL);
    });
    panel.panel->CreateElement(type, 0, {50000, 25000}, true);
    ASSERT_EQ(runs.dialogs.size(), 1u);
}

TEST(DialogRowKeys, EachLabelsKeyReachesItsOwnRow)
{
    InNewElementsDialog(6, [](wxDialog& dialog) {
        // The tool's choice takes the focus only while it is not chosen
        // automatically.
        TestSupport::Tick(dialog, Id::AutoTool, false);
        ASSERT_TRUE(dialog.FindWindow(Id::Tool)->IsEnabled());
        const struct {
            guint key;
            int id;
        } labels[] = {{GDK_KEY_f, Tg::Color}, {GDK_KEY_r, Tg::Align}, {GDK_KEY_z, Id::Tool}};
        for (const auto& label : labels) {
            TestSupport::PressKey(dialog.FindWindow(wxID_CANCEL), label.key, GDK_MOD1_MASK);
            EXPECT_TRUE(FocusIn(label.id)) << gdk_keyval_name(label.key);
        }
    });
}

TEST(DialogRowKeys, TabGoesFromTheFieldToItsUnit)
{
    const struct {
        std::uint32_t type;
        int field;
    } dialogs[] = {{9, Dh::Diameter}, {11, Sc::InnerR}};
    for (const auto& d : dialogs) {
        InNewElementsDialog(d.type, [&](wxDialog& dialog) {
            // From the field's text over its spin buttons.
            TestSupport::PressKey(dialog.FindWindow(d.field), GDK_KEY_Tab);
            TestSupport::PressKey(wxWindow::FindFocus(), GDK_KEY_Tab);
            EXPECT_TRUE(FocusIn(Id::Unit)) << d.type;
        });
    }
}

} // namespace
