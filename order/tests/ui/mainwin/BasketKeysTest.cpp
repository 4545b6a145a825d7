// The quantity of a basket row by keyboard alone: Tab reaches the row's
// field and its -/+ buttons, + and - and the arrow keys step the count, and
// the row's price and the sums show the new count at once.
#include "MainWinHarness.h"

#include "UserInput.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticlesView.h"
#include "ui/UpdatableTextLabel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <wx/spinbutt.h>
#include <wx/textctrl.h>

namespace {

using MainWinTest::Installation;
using MainWinTest::WidgetsOf;
using TestSupport::ChildOutput;
using TestSupport::Report;

// What has the keyboard focus, by its place in the basket's rows.
std::string FocusName(const std::vector<Action_SpinCtrl*>& fields)
{
    // The focus rests on a part of a spin control, its text field or its button pair, so each row
    // is compared by both parts and never by the control itself.
    wxWindow* focus = wxWindow::FindFocus();
    for (std::size_t row = 0; row < fields.size(); ++row) {
        if (focus == fields[row]->GetTextCtrl())
            return "field " + std::to_string(row + 1);
        if (focus == fields[row]->GetSpinButton())
            return "buttons " + std::to_string(row + 1);
    }
    return focus != nullptr ? "other" : "none";
}

// The counts of the basket's positions and the prices the basket page shows,
// after the focused control: "field 1: 2 1 | 20,00 € 20,00 € | 40,00 €".
std::string Shown(MainWin* window, const std::vector<Action_SpinCtrl*>& fields)
{
    // The counts come from the interpreter's basket and the prices from the widgets, so a row that
    // lags behind its position shows up in the report. The cdr skips the list's head; positions 0
    // and 1 must both exist.
    std::string shown = FocusName(fields) + ": " + MainWinTest::Eval("(nth 2 (nth 0 (cdr basket)))") + " " +
                        MainWinTest::Eval("(nth 2 (nth 1 (cdr basket)))") + " |";
    for (const Updatable_TextLabel* label : window->GetBasketView()->GetLabels())
        shown += " " + label->GetLabel().utf8_string();
    return shown + " | " + window->Views().GetSummaryLabels()[2]->GetLabel().utf8_string();
}

// Lets the window handle a key and the actions it queued.
void Settle()
{
    // At least 300 ms pass in slices of 10 ms. The time is fixed because a key that changes
    // nothing, such as minus at a count of 1, leaves no condition to wait for.
    for (int i = 0; i < 30; ++i) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void BasketKeys()
{
    // The panel paths below are built from the working directory, so it has to be the home folder
    // first.
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    const wxString home = wxGetCwd() + "/";
    window->Intake().AddPLWFile(home + "deckel.plw");
    window->Intake().AddPLWFile(home + "gehaeuse.plw");
    window->ChangePage(1);
    ArticlesView* view = window->GetBasketView();
    MainWinTest::WaitFor([&] { return view->IsShownOnScreen(); });
    // These pointers serve every later report, so a key may change a row's values but must not get
    // the rows rebuilt.
    const std::vector<Action_SpinCtrl*> fields = WidgetsOf<Action_SpinCtrl>(view);
    // The reports read two rows and two positions; with any other number the run ends here and the
    // test's first assertion fails.
    if (fields.size() != 2) {
        Report("fields", std::to_string(fields.size()));
        return;
    }
    // Keys sent to the toplevel's window name no widget: the focused one gets them, so each press
    // depends on where the one before left the focus.
    GtkWidget* top = gtk_widget_get_toplevel(window->GetHandle());
    const auto press = [&](const std::string& name, guint key) {
        TestSupport::Detail::SendKey(gtk_widget_get_window(top), key, static_cast<GdkModifierType>(0));
        Settle();
        Report(name, Shown(window, fields));
    };
    // This first key is addressed to the first row's field, the starting point for the Tab steps.
    TestSupport::PressKey(fields[0]->GetTextCtrl(), GDK_KEY_plus);
    Settle();
    Report("plus", Shown(window, fields));
    press("up", GDK_KEY_Up);
    press("minus", GDK_KEY_minus);
    press("down", GDK_KEY_Down);
    // The count stays at its least.
    press("below", GDK_KEY_KP_Subtract);
    press("tab", GDK_KEY_Tab);
    press("buttons-plus", GDK_KEY_plus);
    press("buttons-up", GDK_KEY_Up);
    press("buttons-minus", GDK_KEY_minus);
    // One more stop, reported as "other", lies between the first row's buttons and the second
    // row's field.
    press("tab-remove", GDK_KEY_Tab);
    press("tab-next", GDK_KEY_Tab);
    press("next-plus", GDK_KEY_KP_Add);
    MainWinTest::SavePicture(window, "picture", "basket-keys");
}
// Registered during static initialisation, under the name that the test passes to Run.
const bool kBasketKeys = TestSupport::RegisterChild("BasketKeys", BasketKeys);

// The expected lines form one chain, each continuing from the counts and focus of the line before.
// With panels at 10 and 20, counts of 3 and 1 give 30 + 20 = 50.
TEST(BasketKeysTest, TabReachesTheQuantityAndItsButtonsAndTheKeysStepIt)
{
    Installation installation;
    installation.program.Write("home/deckel.plw", "10\n");
    installation.program.Write("home/gehaeuse.plw", "20\n");
    const ChildOutput out = installation.Run("BasketKeys");
    const std::string euro = " \xE2\x82\xAC";
    ASSERT_EQ(out["plus"], "field 1: 2 1 | 20,00" + euro + " 20,00" + euro + " | 40,00" + euro) << out.raw;
    EXPECT_EQ(out["up"], "field 1: 3 1 | 30,00" + euro + " 20,00" + euro + " | 50,00" + euro);
    EXPECT_EQ(out["minus"], "field 1: 2 1 | 20,00" + euro + " 20,00" + euro + " | 40,00" + euro);
    EXPECT_EQ(out["down"], "field 1: 1 1 | 10,00" + euro + " 20,00" + euro + " | 30,00" + euro);
    // Equal to the line before: at a count of 1 a further step down changes neither price nor sum.
    EXPECT_EQ(out["below"], "field 1: 1 1 | 10,00" + euro + " 20,00" + euro + " | 30,00" + euro);
    EXPECT_EQ(out["tab"], "buttons 1: 1 1 | 10,00" + euro + " 20,00" + euro + " | 30,00" + euro);
    EXPECT_EQ(out["buttons-plus"], "buttons 1: 2 1 | 20,00" + euro + " 20,00" + euro + " | 40,00" + euro);
    EXPECT_EQ(out["buttons-up"], "buttons 1: 3 1 | 30,00" + euro + " 20,00" + euro + " | 50,00" + euro);
    EXPECT_EQ(out["buttons-minus"], "buttons 1: 2 1 | 20,00" + euro + " 20,00" + euro + " | 40,00" + euro);
    EXPECT_EQ(out["tab-remove"], "other: 2 1 | 20,00" + euro + " 20,00" + euro + " | 40,00" + euro);
    EXPECT_EQ(out["tab-next"], "field 2: 2 1 | 20,00" + euro + " 20,00" + euro + " | 40,00" + euro);
    // Only the second row moves now: 2 × 10 + 2 × 20 = 60.
    EXPECT_EQ(out["next-plus"], "field 2: 2 2 | 20,00" + euro + " 40,00" + euro + " | 60,00" + euro);
}

} // namespace
