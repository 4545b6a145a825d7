// The grid, unit and production commands on the current panel, and the
// measure values pane.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "MainWin/GridSpacing.h"

#include "dlgOther/Common/CommandIds.h"

#include "Panel/Model/ElementFlags.h"

#include <gtest/gtest.h>

#include <clocale>

#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// Runs the frame's handlers synchronously: ProcessWindowEvent returns only after they have
// finished, so a test can check the panel on the next line without pumping the event loop.
void Command(MainFrame& frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    frame.ProcessWindowEvent(event);
}

TEST(GridSpacing, HalvingRoundsHalvesAwayFromZeroAndDoublingStopsAt32Bits)
{
    // 3 halves to 1.5 and becomes 2; 1 halves to 0.5 and becomes 1 again, so repeated halving ends
    // at 1 and never reaches 0. Only a spacing that is already 0 yields 0.
    const std::pair<long, long> halved[] = {{500, 250}, {3, 2}, {1, 1}, {0, 0}};
    for (const auto& [spacing, half] : halved)
        EXPECT_EQ(HalvedGridSpacing(spacing), half) << spacing;
    // Twice 1073741823 is 2147483646, one below the largest signed 32-bit value, so it is
    // accepted. Twice 1073741824 would be 2147483648, so that spacing comes back unchanged.
    const std::pair<long, long> doubled[] = {{500, 1000}, {1073741823, 2147483646}, {1073741824, 1073741824}};
    for (const auto& [spacing, twice] : doubled)
        EXPECT_EQ(DoubledGridSpacing(spacing), twice) << spacing;
}

TEST(ViewOptions, TheGridCommandsChangeTheCurrentPanelsSpacing)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    // A reference into the panel, not a copy: the checks below see what the commands write.
    Halvorn::PWCore::PanelSettings& settings = canvas->GetPanel()->GetSettings();
    settings.GridSize.x = 500;
    // The odd value shows that the two commands are not exact inverses: 3 becomes 2 and then 4,
    // while 500 comes back to 500.
    settings.GridSize.y = 3;
    Command(*frame.get(), Cmd::HalveGrid);
    EXPECT_EQ(settings.GridSize.x, 250);
    EXPECT_EQ(settings.GridSize.y, 2);
    Command(*frame.get(), Cmd::DoubleGrid);
    EXPECT_EQ(settings.GridSize.x, 500);
    EXPECT_EQ(settings.GridSize.y, 4);

    // Inch comes first so that the millimetre check sees a real change from 1 back to 0, whatever
    // unit the panel started with.
    Command(*frame.get(), Cmd::UnitInch);
    EXPECT_EQ(settings.Units, 1);
    Command(*frame.get(), Cmd::UnitMillimetre);
    EXPECT_EQ(settings.Units, 0);
}

TEST(ViewOptions, AProductionFlagIsSetOnAMixedSelectionThenClearedAndThePriorityGoesToTheOutline)
{
    namespace Flags = Halvorn::PWCore::ElementFlags;
    const TestSettingsStore store;
    const AdminLevel admin(1);
    const ShownMainFrame frame(store);
    auto panel = TestSupport::PanelWithHoles({{10000, 10000}, {20000, 10000}});
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("a.plw", true, panel);
    ASSERT_EQ(canvas, frame->ActiveCanvas());

    // Nothing has been selected by the test at this point, and the priority is read from the
    // border. Masking with Flags::Priority keeps the border's other flags out of the comparison.
    Command(*frame.get(), Cmd::Priority2);
    EXPECT_EQ(panel->GetBorder()->GetFlags() & Flags::Priority, 0x8000);

    Halvorn::PWCore::Element* first = panel->GetBorder()->GetNext();
    Halvorn::PWCore::Element* second = first->GetNext();
    // Only the first hole carries the flag, which makes the selection mixed. Toggling each element
    // on its own would clear the first and set the second; the command has to set both, and clears
    // both only once all of them have it.
    first->SetFlags(Flags::ReverseSide, Flags::ReverseSide);
    panel->SetSelection({first, second});
    Command(*frame.get(), Cmd::ReverseSide);
    EXPECT_EQ(first->GetFlags() & Flags::ReverseSide, Flags::ReverseSide);
    EXPECT_EQ(second->GetFlags() & Flags::ReverseSide, Flags::ReverseSide);
    Command(*frame.get(), Cmd::ReverseSide);
    EXPECT_EQ(first->GetFlags() & Flags::ReverseSide, 0);
    EXPECT_EQ(second->GetFlags() & Flags::ReverseSide, 0);
}

TEST(ViewOptions, TheProductionFlagsNeedAdministratorMode)
{
    namespace Flags = Halvorn::PWCore::ElementFlags;
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    auto panel = TestSupport::PanelWithHoles({});
    frame->AddCanvasPage("a.plw", true, panel);
    // The panel has no holes, so the border is where a change would show. At level 0 the command
    // must leave the flag unset.
    Command(*frame.get(), Cmd::KeepGroup);
    EXPECT_EQ(panel->GetBorder()->GetFlags() & Flags::KeepGroup, 0);
}

// One target point in thousandths of a millimetre and the four texts expected for it: 30000 is
// shown as "30.00".
struct MeasureCase {
    long x, y;
    const char* distance;
    const char* angle;
    const char* dx;
    const char* dy;
};

TEST(MeasureValues, DistanceAngleAndDifferencesInTheDisplayUnit)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    // The expected texts have a decimal point; a numeric locale such as the German one would
    // format them with a comma.
    std::setlocale(LC_NUMERIC, "C");
    const ShownMainFrame frame(store);
    // The first case is a 3-4-5 triangle: the root of 30² + 40² is 50, and the angle whose tangent
    // is 40/30 is 53.13 degrees, shown as 53.1. Straight down gives 270.0 rather than -90.0, and
    // two equal points give an angle of 0.0.
    const MeasureCase cases[] = {
        {30000, 40000, "50.00", "53.1", "30.00", "40.00"},
        {0, -10000, "10.00", "270.0", "0.00", "-10.00"},
        {0, 0, "0.00", "0.0", "0.00", "0.00"},
    };
    wxWindow* pane = wxWindow::FindWindowById(WinId::MeasurePanel, frame.get());
    ASSERT_NE(pane, nullptr);
    std::vector<wxTextCtrl*> values;
    std::vector<wxStaticText*> labels;
    // The fields are told apart only by their order among the pane's children, so the indices
    // below depend on the order in which the pane creates its rows. Four rows give four values and
    // eight static texts, with the unit of row n, counted from 0, at index 2n + 1.
    for (wxWindow* child : pane->GetChildren()) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            values.push_back(text);
        else if (auto* label = dynamic_cast<wxStaticText*>(child))
            labels.push_back(label);
    }
    ASSERT_EQ(values.size(), 4u);
    ASSERT_EQ(labels.size(), 8u);
    for (const MeasureCase& c : cases) {
        Halvorn::Point<long, 3u> to;
        to.x = c.x;
        to.y = c.y;
        // The start is the default point, so the differences equal the target's coordinates. The
        // last argument selects the display unit; 0 is millimetres here.
        frame->UpdateMeasureValues({}, to, 0);
        EXPECT_EQ(values[0]->GetValue(), c.distance);
        EXPECT_EQ(values[1]->GetValue(), c.angle);
        EXPECT_EQ(values[2]->GetValue(), c.dx);
        EXPECT_EQ(values[3]->GetValue(), c.dy);
    }
    // Label, value, unit per row: the units are the second static text of
    // each row.
    EXPECT_EQ(labels[1]->GetLabel(), "mm");
    // Units 1 and 2 both show the inch mark. The angle's row, at index 3, keeps its degree sign
    // when the length unit changes.
    frame->UpdateMeasureValues({}, {}, 1);
    EXPECT_EQ(labels[1]->GetLabel(), "\"");
    EXPECT_EQ(labels[3]->GetLabel(), wxString::FromUTF8("°"));
    frame->UpdateMeasureValues({}, {}, 2);
    EXPECT_EQ(labels[1]->GetLabel(), "\"");
}

} // namespace
