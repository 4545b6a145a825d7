// The coordinate dialog as the canvas's move, rotate and insert commands
// open it on a real panel: the forms of the point following each other,
// the rows shown by mode, the point and the angle given back, the one
// undo step, and a picture of it.
#include "dlgOther/Tools/EditKoordDlg.h"

#include "Support/CanvasWindow.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"

#include "Other/SpinCtrlDbl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <wx/checkbox.h>
#include <wx/statbox.h>

namespace Kd = KoordDialogId;

namespace {

using CanvasTest::Pt;

// Reads the number as the dialog shows it, in the unit chosen at that moment: millimetres or
// inches, while the panel counts in thousandths of a millimetre.
double Shown(wxWindow& dialog, int id)
{
    return TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, id).GetValue();
}

// Skips the first element, which the tests take as the outline, and lists the rest in panel order.
// The panel must have a first element, as its successor is asked for at once.
std::vector<Pt> PositionsAfterOutline(const Halvorn::PWCore::Platte& panel)
{
    std::vector<Pt> positions;
    for (const Halvorn::PWCore::Element* e = panel.GetFirstElement()->GetNext(); e != nullptr; e = e->GetNext())
        positions.push_back(e->GetPosition());
    return positions;
}

// A wrong count fails the test without ending it. With no element the origin comes back, since
// front() on an empty vector is undefined.
Pt OnlyElementPosition(const Halvorn::PWCore::Platte& panel)
{
    const std::vector<Pt> positions = PositionsAfterOutline(panel);
    EXPECT_EQ(positions.size(), 1u);
    return positions.empty() ? Pt{} : positions.front();
}

} // namespace

TEST(CoordinateDialog, MovingShowsEveryFormAndMovesByTheTypedOffset)
{
    CanvasTest::CanvasWindow window(CanvasTest::MakePanel({{50000, 20000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.SelectAll(false);
    // Taken after the panel is set up, so that only the steps of the dialog's command are counted
    // later.
    const std::int32_t steps = panel.GetUndoCount();
    // The steps have to be in place before the command is called, because they run while its
    // dialog is open.
    TestSupport::ModalRuns runs([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetId(), 10092);
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("Ausgewählte Elemente verschieben"));
        auto& coordinates = dynamic_cast<hvnEditKoordDlg&>(dialog);
        EXPECT_TRUE(coordinates.IsCopyShown());
        EXPECT_FALSE(coordinates.IsRotationShown());
        EXPECT_EQ(coordinates.GetHelpTopic(), "plw_Tools_Actions");
        // Lengths are in millimetres, angles in degrees. The point (50, 20) has the length
        // sqrt(2500 + 400) = 53.85 and the angle atan(20 / 50) = 21.80. With 10 added to x it is
        // (60, 20): sqrt(3600 + 400) = 63.25 and atan(20 / 60) = 18.43.
        const struct {
            int id;
            double before;
            double after;
        } fields[] = {{Kd::X, 50, 60}, {Kd::Y, 20, 20}, {Kd::Length, 53.85, 63.25}, {Kd::Angle, 21.80, 18.43},
                      {Kd::DX, 0, 10}, {Kd::DY, 0, 0},  {Kd::DiffLength, 0, 10},    {Kd::DiffAngle, 0, 0}};
        // The exact comparison with 53.85 holds only because the field gives back its rounded
        // value, not the full root 53.8516...
        for (const auto& field : fields)
            EXPECT_DOUBLE_EQ(Shown(dialog, field.id), field.before) << field.id;
        // One offset is typed and the other forms have to follow from it, while Y, DY and
        // DiffAngle keep their values.
        TestSupport::EnterNumber(dialog, Kd::DX, 10);
        for (const auto& field : fields)
            EXPECT_DOUBLE_EQ(Shown(dialog, field.id), field.after) << field.id;
        EXPECT_TRUE(TestSupport::KeepDialogPicture(dialog, "dialog-coordinates.png"));
        TestSupport::Press(dialog, wxID_OK);
    });
    window.Canvas().MoveSelectionDialog();
    // Without a dialog the expectations in the steps would never run, and the test could not tell.
    ASSERT_EQ(runs.dialogs.size(), 1u);
    EXPECT_EQ(OnlyElementPosition(panel).x, 60000);
    EXPECT_EQ(OnlyElementPosition(panel).y, 20000);
    EXPECT_EQ(panel.GetUndoCount(), steps + 1);
    // A single undo has to take the whole move back.
    panel.Undo();
    EXPECT_EQ(OnlyElementPosition(panel).x, 50000);
}

TEST(CoordinateDialog, TheUnitListShowsInchesAndCancelGivesNothingBack)
{
    CanvasTest::CanvasWindow window(CanvasTest::MakePanel({{50000, 20000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.SelectAll(false);
    TestSupport::ModalRuns runs([](wxDialog& dialog) {
        TestSupport::Choose(dialog, ElementDialogId::Unit, 1);
        // 50 mm / 25.4 = 1.968504 inches, which the field gives back with four decimals.
        EXPECT_DOUBLE_EQ(Shown(dialog, Kd::X), 1.9685);
        EXPECT_EQ(dialog.FindWindow(20105)->GetLabel(), "Zoll");
        // One inch would be 25400 thousandths, so the unchanged 50000 at the end shows that the
        // typed value was dropped.
        TestSupport::EnterNumber(dialog, Kd::X, 1);
        dialog.EndModal(wxID_CANCEL);
    });
    window.Canvas().MoveSelectionDialog();
    EXPECT_EQ(OnlyElementPosition(panel).x, 50000);
}

TEST(CoordinateDialog, RotatingShowsTheAngleRowAndGivesBackThousandths)
{
    CanvasTest::CanvasWindow window(CanvasTest::MakePanel({{50000, 20000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.SelectAll(false);
    {
        // The inner block ends these steps before the next ones are made, so the two are never
        // alive together.
        TestSupport::ModalRuns runs([](wxDialog& dialog) {
            auto& coordinates = dynamic_cast<hvnEditKoordDlg&>(dialog);
            EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("Ausgewählte Elemente drehen"));
            EXPECT_TRUE(coordinates.IsRotationShown());
            coordinates.GetAngleField()->SetValue(22.5);
            coordinates.GetCopyBox()->SetValue(true);
            TestSupport::Press(dialog, wxID_OK);
        });
        window.Canvas().RotateSelectionDialog();
    }
    EXPECT_EQ(PositionsAfterOutline(panel).size(), 2u) << "the hole and its turned copy";
    // The next opening shows the angle confirmed last; turning by 0 without
    // a copy changes nothing.
    const std::int32_t steps = panel.GetUndoCount();
    TestSupport::ModalRuns again([](wxDialog& dialog) {
        auto& coordinates = dynamic_cast<hvnEditKoordDlg&>(dialog);
        // Depends on the OK of the first opening: both the angle and the tick of the copy box are
        // remembered.
        EXPECT_DOUBLE_EQ(coordinates.GetAngleField()->GetValue(), 22.5);
        EXPECT_TRUE(coordinates.GetCopyBox()->GetValue());
        coordinates.GetAngleField()->SetValue(0);
        coordinates.GetCopyBox()->SetValue(false);
        TestSupport::Press(dialog, wxID_OK);
    });
    window.Canvas().RotateSelectionDialog();
    EXPECT_EQ(panel.GetUndoCount(), steps);
}

TEST(CoordinateDialog, TheInsertionPointKeepsTheTitleAndShowsNeitherRow)
{
    TestSupport::StoreDialogHost host(nullptr);
    hvnEditKoordDlg dialog(host, nullptr, 10092, wxGetTranslation("Bezugspunkt festlegen"), wxDefaultPosition,
                           wxSize(266, 184), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    TestSupport::ModalRuns runs([](wxDialog& shown) {
        auto& coordinates = dynamic_cast<hvnEditKoordDlg&>(shown);
        EXPECT_EQ(shown.GetTitle(), "Bezugspunkt festlegen");
        EXPECT_FALSE(coordinates.IsCopyShown());
        EXPECT_FALSE(coordinates.IsRotationShown());
        EXPECT_TRUE(coordinates.GetHelpTopic().empty());
        // The angle is typed while the offset still has no length, and the dialog has to keep it
        // until the length arrives. Then 5 mm at 90 degrees is an offset of (0, 5), which takes
        // (50, 20) to (50, 25).
        TestSupport::EnterNumber(shown, Kd::DiffAngle, 90);
        TestSupport::EnterNumber(shown, Kd::DiffLength, 5);
        TestSupport::Press(shown, wxID_OK);
    });
    Pt position{50000, 20000};
    // The same point is passed twice and holds the answer afterwards.
    ASSERT_TRUE(dialog.AskNewPosition(hvnEditKoordDlg::InsertPosition, position, position, 0, nullptr, nullptr));
    EXPECT_EQ(position.x, 50000);
    EXPECT_EQ(position.y, 25000);
}
