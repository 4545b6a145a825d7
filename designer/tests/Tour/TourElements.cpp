// Step 2: the elements placed as a person places them: the element's insert
// command of the "Einfügen" menu, a click on the canvas where it goes (with
// the grid's snapping switched on, so that the click lands on whole
// millimetres), its dialog filled and confirmed. A 6.5 mm hole placed too
// close to the lower edge is listed by the error pane until it is moved to a
// good place.
#include "Tour.h"
#include "TourCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"

#include "Support/ElementDialogSteps.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Elements/EditHoleDlg.h"
#include "dlgOther/Elements/EditPlaneDlg.h"
#include "dlgOther/Elements/EditRectHoleDlg.h"
#include "dlgOther/Elements/EditTextGravurDlg.h"
#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/Tools/EditKoordDlg.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/textctrl.h>

using Halvorn::PWCore::Element;
using Pt = Halvorn::Point<long, 3u>;
namespace Id = ElementDialogId;

namespace {

// The panel's elements after the outline, in their order.
std::vector<Element*> PlacedElements(hvnCanvasPlatte& canvas)
{
    std::vector<Element*> placed;
    for (Element* element = canvas.GetPanel()->GetFirstElement(); element != nullptr; element = element->GetNext())
        if (element->GetType() != Halvorn::PWCore::ElementTypeNumber::Border)
            placed.push_back(element);
    return placed;
}

// The insert command, then a click at the point (millimetres), the element's
// dialog filled by the step and confirmed; the new element, or null (the
// test failed then).
Element* Place(Tour::Road& road, int command, double x, double y, const std::function<void(wxDialog&)>& fill)
{
    const std::size_t before = PlacedElements(*road.canvas).size();
    Tour::MenuCommand(*road.frame, command);
    Tour::DialogSteps runs([&fill](wxDialog& dialog) {
        fill(dialog);
        if (dialog.IsModal())
            Tour::PressButton(dialog, Id::Ok);
    });
    Tour::ClickCanvas(*road.canvas, Pt(std::lround(x * 1000), std::lround(y * 1000)));
    EXPECT_EQ(runs.dialogs.size(), 1u) << "the click at (" << x << ", " << y << ") showed no element dialog";
    for (const auto& box : runs.boxes)
        ADD_FAILURE() << "a message box: " << box.utf8_string();
    const std::vector<Element*> after = PlacedElements(*road.canvas);
    if (after.size() != before + 1) {
        ADD_FAILURE() << "the click at (" << x << ", " << y << ") placed " << after.size() - before << " elements";
        return nullptr;
    }
    Element* placed = after.back();
    EXPECT_EQ(placed->GetPosition(), Pt(std::lround(x * 1000), std::lround(y * 1000)))
        << "the element of command " << command << " is not where it was clicked";
    return placed;
}

// The drill-hole dialog: a plain through hole of the diameter.
std::function<void(wxDialog&)> HoleOf(double diameter)
{
    return [diameter](wxDialog& dialog) { TestSupport::EnterNumber(dialog, HoleDialogId::Diameter, diameter); };
}

// The rows of the error pane: the element's column and the message's.
std::vector<std::string> ErrorPaneRows(MainFrame& frame)
{
    std::vector<std::string> rows;
    ErrorListCtrl& list = *frame.GetErrorList();
    for (long row = 0; row < list.GetItemCount(); ++row)
        rows.push_back(list.GetItemText(row, 0).utf8_string() + ": " + list.GetItemText(row, 3).utf8_string());
    return rows;
}

std::string Joined(const std::vector<std::string>& rows)
{
    std::string joined;
    for (const std::string& row : rows)
        joined += "\n  " + row;
    return joined;
}

} // namespace

void Tour::PlaceElements(Road& road)
{
    ASSERT_NE(road.canvas, nullptr) << "no panel to place the elements on";
    // Clicks land on the grid of 0.5 mm.
    MenuCommand(*road.frame, Cmd::SnapToGrid);
    ASSERT_TRUE(road.canvas->GetPanel()->GetSettings().GridOn);

    // Four drill holes of 3.2 mm, 5 mm in from the corners.
    for (const auto& [x, y] : {std::pair{5.0, 5.0}, {155.0, 5.0}, {5.0, 95.0}, {155.0, 95.0}}) {
        auto* hole = dynamic_cast<Halvorn::PWCore::Hole*>(Place(road, Cmd::InsertHole, x, y, HoleOf(3.2)));
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ(hole->GetDiameter(), 3200);
    }
    // A cut-out of 40 x 20 mm with corners of radius 2 mm.
    auto* cutOut =
        dynamic_cast<Halvorn::PWCore::RectHole*>(Place(road, Cmd::InsertRectHole, 40, 65, [](wxDialog& dialog) {
            TestSupport::EnterNumber(dialog, RectHoleDialogId::Width, 40);
            TestSupport::EnterNumber(dialog, RectHoleDialogId::Height, 20);
            TestSupport::EnterNumber(dialog, RectHoleDialogId::CornerR, 2);
        }));
    ASSERT_NE(cutOut, nullptr);
    EXPECT_EQ(cutOut->GetWidth(), 40000);
    EXPECT_EQ(cutOut->GetHeight(), 20000);
    EXPECT_EQ(cutOut->GetCornerR(), 2000);
    // A rectangular pocket of 30 x 15 mm, 1 mm deep.
    auto* pocket = dynamic_cast<Halvorn::PWCore::Plane*>(Place(road, Cmd::InsertPocket, 115, 65, [](wxDialog& dialog) {
        ASSERT_TRUE(ChooseEntry(dialog, PlaneDialogId::Shape, "Rechteck"));
        TestSupport::EnterNumber(dialog, PlaneDialogId::Width, 30);
        TestSupport::EnterNumber(dialog, PlaneDialogId::Height, 15);
        TestSupport::EnterNumber(dialog, PlaneDialogId::Depth, 1);
    }));
    ASSERT_NE(pocket, nullptr);
    EXPECT_EQ(pocket->GetPocketShape(), Halvorn::PWCore::PlaneShape::Rectangle);
    EXPECT_EQ(pocket->GetWidth(), 30000);
    EXPECT_EQ(pocket->GetHeight(), 15000);
    EXPECT_EQ(pocket->GetPocketDepth(), 1000);
    // The text engraving "POWER".
    auto* text = dynamic_cast<Halvorn::PWCore::TextGravur*>(
        Place(road, Cmd::InsertTextEngraving, 40, 25, [&road](wxDialog& dialog) {
            auto& field = TestSupport::ControlOf<wxTextCtrl>(dialog, TextGravurDialogId::Text);
            field.SetFocus();
            field.ChangeValue("POWER");
            field.MarkDirty();
            TestSupport::SendFrom(field, wxEVT_TEXT);
            Picture(road, 2, "text-engraving-dialog", &dialog);
        }));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLines(), std::vector<wxString>{"POWER"});

    // Every element so far is good: the error pane stays hidden.
    road.frame->UpdateCommandStates();
    EXPECT_EQ(road.frame->GetErrorList()->GetItemCount(), 0) << Joined(ErrorPaneRows(*road.frame));

    // A hole of 6.5 mm whose edge comes within 0.75 mm of the panel's lower
    // edge: the error pane shows and lists it.
    auto* close = dynamic_cast<Halvorn::PWCore::Hole*>(Place(road, Cmd::InsertHole, 120, 4, HoleOf(6.5)));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetDiameter(), 6500);
    std::vector<std::string> rows = ErrorPaneRows(*road.frame);
    ASSERT_EQ(rows.size(), 1u) << Joined(rows);
    EXPECT_NE(rows[0].find("Rand"), std::string::npos) << rows[0];
    EXPECT_TRUE(road.frame->GetAuiManager().GetPane("ErrorListCtrl").IsShown());
    Picture(road, 2, "error-pane-hole-too-close");

    // Selected with the selection tool and moved 21 mm up through
    // "Auswahl verschieben", the entry goes.
    MenuCommand(*road.frame, Cmd::SelectionMode);
    ClickCanvas(*road.canvas, Pt(120000, 4000));
    ASSERT_EQ(road.canvas->GetPanel()->GetSelection(), std::vector<Element*>{close});
    {
        DialogSteps move([](wxDialog& dialog) {
            TestSupport::EnterNumber(dialog, KoordDialogId::DY, 21);
            PressButton(dialog, Id::Ok);
        });
        MenuCommand(*road.frame, Cmd::MoveSelection);
        EXPECT_EQ(move.dialogs.size(), 1u) << "no dialog to move the selection";
    }
    EXPECT_EQ(close->GetPosition(), Pt(120000, 25000)) << "the hole did not move";
    rows = ErrorPaneRows(*road.frame);
    EXPECT_TRUE(rows.empty()) << Joined(rows);
    EXPECT_FALSE(road.frame->GetAuiManager().GetPane("ErrorListCtrl").IsShown());
    EXPECT_EQ(PlacedElements(*road.canvas).size(), 8u);
    Picture(road, 2, "elements");
}
