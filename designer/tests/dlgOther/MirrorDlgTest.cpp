// The mirror dialog through the canvas's command on a real panel: the axis
// of each choice relative to the origin, the field in inches, the choices
// kept by the window's host for the next opening also after Cancel, and the mirrored copy as
// one undo step; a picture of it.
#include "dlgOther/Tools/MirrorDlg.h"

#include "Support/CanvasWindow.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"

#include "Other/SpinCtrlDbl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <wx/checkbox.h>
#include <wx/radiobut.h>

namespace Md = MirrorDialogId;
using CanvasTest::Pt;

namespace {

// wxRadioButton::SetValue changes the button without sending an event, so the event a click would
// send follows by hand. Without it the dialog would not learn of the new choice.
void Pick(wxWindow& dialog, int id)
{
    auto& button = TestSupport::ControlOf<wxRadioButton>(dialog, id);
    button.SetValue(true);
    TestSupport::SendFrom(button, wxEVT_RADIOBUTTON, 1);
}

// Gives the number in the field, which is in the chosen unit and measured from the origin, unlike
// GetAxisPosition, which answers in micrometres of the panel.
double Shown(wxWindow& dialog)
{
    return TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Md::Position).GetValue();
}

} // namespace

TEST(MirrorDialog, EachAxisChoiceGivesItsPositionFromTheOrigin)
{
    TestSupport::StoreDialogHost host(nullptr);
    hvnMirrorDlg dialog(host, nullptr, 10097, "mirror", wxDefaultPosition, wxSize(177, 113),
                        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // Before the controls' values mean anything the toolkit may update the
    // window: nothing happens.
    hvnMirrorDlg unmade;
    unmade.Update();
    // The first corner holds the larger values on both axes. LowEdge is the smaller x (10001) for
    // Horizontal but the larger y (30000) for Vertical, and HighEdge is the opposite one.
    dialog.SetSelectionBox({20000, 30000}, {10001, 5000});
    dialog.SetPanelSize(100000, 50000);
    // The shown value is the position less the origin, in millimetres: the horizontal panel centre
    // is 100000 / 2 = 50000, and 50000 - 20000 gives 30. The origin's y stays 0, so the vertical
    // rows are the same with or without an origin in x. The selection centre, (10001 + 20000) / 2,
    // loses its half micrometre.
    const struct {
        long originX;
        int direction;
        int axis;
        double shown;
        std::int32_t position;
    } cases[] = {
        {0, Md::Horizontal, Md::LowEdge, 10.001, 10001},   {0, Md::Horizontal, Md::SelectionCentre, 15, 15000},
        {0, Md::Horizontal, Md::HighEdge, 20, 20000},      {20000, Md::Horizontal, Md::PanelCentre, 30, 50000},
        {20000, Md::Vertical, Md::LowEdge, 30, 30000},     {20000, Md::Vertical, Md::HighEdge, 5, 5000},
        {20000, Md::Vertical, Md::PanelCentre, 25, 25000},
    };
    for (const auto& c : cases) {
        dialog.SetOrigin(Halvorn::Point<long, 3u>(c.originX, 0));
        Pick(dialog, c.direction);
        Pick(dialog, c.axis);
        // The tolerance leaves room for a field rounded to two decimals, where 10.001 may read
        // 10.00. The position below must match exactly, so it may not be taken from the rounded
        // field.
        EXPECT_NEAR(Shown(dialog), c.shown, 0.0051) << c.axis;
        EXPECT_EQ(dialog.GetAxisPosition(), c.position) << c.axis;
    }
    // In inches the same axis; a typed value is measured from the origin.
    TestSupport::Choose(dialog, Md::Unit, 1);
    // The axis is still the vertical panel centre of the last row. Choosing the typed position
    // enables the field and keeps that value, 25 mm or about 0.9843 inch.
    Pick(dialog, Md::TypedPosition);
    EXPECT_TRUE(dialog.FindWindow(Md::Position)->IsEnabled());
    EXPECT_NEAR(Shown(dialog), 25 / 25.4, 0.0001);
    TestSupport::EnterNumber(dialog, Md::Position, 2);
    // Two inches are 2 * 25400 = 50800 micrometres, and the origin's y adds nothing.
    EXPECT_EQ(dialog.GetAxisPosition(), 50800);
    Pick(dialog, Md::Horizontal);
    // The typed two inches survive the change of direction, but now count from the origin's x:
    // 20000 + 50800 = 70800.
    EXPECT_EQ(dialog.GetAxisPosition(), 20000 + 50800);
}

TEST(MirrorDialog, TheChoicesOutliveACancelAndOkMirrorsACopy)
{
    CanvasTest::CanvasWindow window(CanvasTest::MakePanel({{10001, 10000}, {20000, 10000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.SelectAll(false);
    const std::int32_t steps = panel.GetUndoCount();
    {
        // The script stands in for the user while the dialog is modal. Its block ends before the
        // next script is made, so the two do not overlap.
        TestSupport::ModalRuns runs([](wxDialog& dialog) {
            Pick(dialog, Md::Horizontal);
            Pick(dialog, Md::SelectionCentre);
            TestSupport::Tick(dialog, Md::Copy, true);
            dialog.EndModal(wxID_CANCEL);
        });
        window.Canvas().MirrorSelectionDialog();
        ASSERT_EQ(runs.dialogs.size(), 1u);
    }
    EXPECT_EQ(panel.GetUndoCount(), steps);
    {
        TestSupport::ModalRuns runs([](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetId(), 10097);
            EXPECT_TRUE(TestSupport::ControlOf<wxRadioButton>(dialog, Md::SelectionCentre).GetValue());
            EXPECT_TRUE(TestSupport::ControlOf<wxCheckBox>(dialog, Md::Copy).GetValue());
            // The field takes input for the typed position; with the selection centre kept from
            // the cancelled run it must be disabled.
            EXPECT_FALSE(dialog.FindWindow(Md::Position)->IsEnabled());
            EXPECT_TRUE(TestSupport::KeepDialogPicture(dialog, "dialog-mirror.png"));
            TestSupport::Press(dialog, wxID_OK);
        });
        window.Canvas().MirrorSelectionDialog();
        ASSERT_EQ(runs.dialogs.size(), 1u);
    }
    std::vector<long> xs;
    // The walk begins behind the panel's first element, which is not one of the holes, so the list
    // holds the two holes and their two copies.
    for (const Halvorn::PWCore::Element* e = panel.GetFirstElement()->GetNext(); e != nullptr; e = e->GetNext())
        xs.push_back(e->GetPosition().x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs.size(), 4u) << "the holes and their mirrored copies";
    EXPECT_EQ(panel.GetSelectionCount(), 2);
    // Compared with the count from before the cancelled run: two new holes, yet a single step.
    EXPECT_EQ(panel.GetUndoCount(), steps + 1);
    // A window of another host starts from the dialog's own choices.
    CanvasTest::CanvasWindow other(CanvasTest::MakePanel({{30000, 20000}}));
    other.Panel().SelectAll(false);
    TestSupport::ModalRuns fresh([](wxDialog& dialog) {
        EXPECT_FALSE(TestSupport::ControlOf<wxRadioButton>(dialog, Md::SelectionCentre).GetValue());
        EXPECT_FALSE(TestSupport::ControlOf<wxCheckBox>(dialog, Md::Copy).GetValue());
        dialog.EndModal(wxID_CANCEL);
    });
    other.Canvas().MirrorSelectionDialog();
    ASSERT_EQ(fresh.dialogs.size(), 1u);
}
