// The canvas's mouse on real canvases: the choice among stacked elements
// and the release that follows it, inserting with a tool by click and by
// typed position, the refusal of a missing snap point, the snap marker
// following the pointer, the origin set by click, and the clicks after a
// change of tool.
#include "Support/CanvasWindow.h"

#include "Support/DialogAnswer.h"
#include "Support/StoreDialogHost.h"
#include "ui/UiTestSupport.h"
#include "ui/UserInput.h"

#include "Other/SpinCtrlDbl.h"
#include "dlgOther/Common/SelectElementDlg.h"
#include "dlgOther/Tools/EditKoordDlg.h"

#include "Panel/Model/ElementFlags.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace {

using CanvasTest::CanvasWindow;
using CanvasTest::MakePanel;
using CanvasTest::Pt;

// The mouse event at the panel point (micrometres) of the canvas.
wxMouseEvent MouseAt(hvnCanvasPlatte& canvas, wxEventType type, const Pt& point, bool shift = false)
{
    const Pt pixel = canvas.GetPanel()->ToScreen(point);
    const wxPoint client = canvas.CalcScrolledPosition(wxPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    wxMouseEvent event(type);
    event.m_x = client.x;
    event.m_y = client.y;
    event.m_shiftDown = shift;
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    event.m_rightDown = type == wxEVT_RIGHT_DOWN;
    return event;
}

void Send(hvnCanvasPlatte& canvas, wxEventType type, const Pt& point, bool shift = false)
{
    wxMouseEvent event = MouseAt(canvas, type, point, shift);
    canvas.OnMouseEvent(event);
}

// The client pixel of the panel point (micrometres) on the canvas.
wxPoint ClientOf(hvnCanvasPlatte& canvas, const Pt& point)
{
    const Pt pixel = canvas.GetPanel()->ToScreen(point);
    return canvas.CalcScrolledPosition(wxPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
}

// Whether every pixel lies within the distance of the centre (both ways).
bool AllNear(const std::set<std::pair<int, int>>& pixels, const wxPoint& centre, int distance)
{
    for (const auto& [x, y] : pixels)
        if (std::abs(x - centre.x) > distance || std::abs(y - centre.y) > distance)
            return false;
    return true;
}

// The program's candidate popup, owned by the window of the canvas as the
// main window owns it, while the test lives.
struct Popup {
    explicit Popup(wxWindow& owner)
        : dialog(new hvnSelectElementDlg(host, &owner, wxID_ANY, "popup", wxDefaultPosition, wxSize(200, 150), 0))
    {
    }
    ~Popup() { dialog->Destroy(); }
    TestSupport::StoreDialogHost host{nullptr};
    hvnSelectElementDlg* dialog;
};

TEST(CanvasMouse, StackedElementsAreChosenInThePopup)
{
    CanvasWindow window(MakePanel({{50000, 25000}, {50000, 25000}, {50000, 25000}}));
    Popup popup(window.Frame());
    hvnCanvasPlatte& canvas = window.Canvas();
    Send(canvas, wxEVT_LEFT_DOWN, {50000, 25000});
    ASSERT_TRUE(canvas.IsCandidateChoiceActive());
    EXPECT_EQ(canvas.GetCandidateCount(), 3);
    EXPECT_TRUE(popup.dialog->IsShown());
    EXPECT_EQ(popup.dialog->GetList()->GetCount(), 3u);
    EXPECT_EQ(canvas.GetHighlightedElement(), 0);
    Send(canvas, wxEVT_RIGHT_DOWN, {50000, 25000});
    Send(canvas, wxEVT_RIGHT_DOWN, {50000, 25000});
    EXPECT_EQ(canvas.GetHighlightedElement(), 2);
    EXPECT_EQ(popup.dialog->GetSelectedRow(), 2);
    EXPECT_TRUE(canvas.IsHighlightDrawn());
    // What the user sees: the highlight frame on the canvas, the popup with
    // its third row chosen.
    CanvasTest::SavePicture(window.Paint(), "canvas-candidate-highlight.png");
    EXPECT_TRUE(
        TestSupport::SaveWindowPicture(popup.dialog, std::string(PW_SCREENSHOT_DIR) + "/canvas-candidate-popup.png"));
    Halvorn::PWCore::Element* third = window.Panel().GetHitList()[2];
    Send(canvas, wxEVT_LEFT_DOWN, {50000, 25000});
    EXPECT_FALSE(canvas.IsCandidateChoiceActive());
    EXPECT_FALSE(popup.dialog->IsShown());
    ASSERT_EQ(window.Panel().GetSelectionCount(), 1);
    EXPECT_EQ(window.Panel().GetSelection().front(), third);
    // The release of the accepting click does nothing.
    Send(canvas, wxEVT_LEFT_UP, {50000, 25000});
    EXPECT_EQ(window.Panel().GetSelection().front(), third);

    // A fourth right click wraps to the first; Esc's cancel leaves the
    // selection.
    Send(canvas, wxEVT_LEFT_DOWN, {50000, 25000}, true);
    ASSERT_TRUE(canvas.IsCandidateChoiceActive());
    for (int i = 0; i < 3; ++i)
        Send(canvas, wxEVT_RIGHT_DOWN, {50000, 25000});
    EXPECT_EQ(canvas.GetHighlightedElement(), 0);
    popup.dialog->Cancel();
    EXPECT_FALSE(canvas.IsCandidateChoiceActive());
    EXPECT_EQ(window.Panel().GetSelection().front(), third);
}

TEST(CanvasMouse, TheReleaseAfterAChoiceLeavesTheBandItsPressBegan)
{
    // Shift and a click on the lone selected hole: the choice of one
    // candidate ends at the press, taking the hole out of the selection, and
    // the press begins a selection box. Its release is the one after the
    // choice: the box stays and follows the pointer.
    CanvasWindow window(MakePanel({{50000, 25000}}));
    window.Panel().GetSettings().CrossWire = false;
    hvnCanvasPlatte& canvas = window.Canvas();
    window.Panel().AddToSelection(window.Panel().GetFirstElement()->GetNext(), true, true);
    canvas.UpdateSelectionFrame(false);
    const wxPoint hole = ClientOf(canvas, {50000, 25000});
    TestSupport::ClickAt(&canvas, hole, GDK_SHIFT_MASK);
    EXPECT_EQ(window.Panel().GetSelectionCount(), 0);
    const wxImage clicked = window.Paint();
    const wxPoint pointer = hole + wxPoint(40, 25);
    TestSupport::MovePointerTo(&canvas, pointer);
    const wxImage moved = window.Paint();
    CanvasTest::SavePicture(moved, "canvas-band-after-choice.png");
    const std::set<std::pair<int, int>> band = CanvasTest::Differences(clicked, moved);
    // The dotted box from the click to the pointer, nothing else.
    ASSERT_FALSE(band.empty());
    EXPECT_TRUE(AllNear(band, hole + wxPoint(20, 12), 24));
}

// Presses the picker's button as the user does.
void PressPicker(hvnSelectElementDlg& picker, int id)
{
    wxWindow* button = picker.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(press);
}

TEST(CanvasMouse, ThePickersListAndButtonsActOnTheHighlight)
{
    CanvasWindow window(MakePanel({{50000, 25000}, {50000, 25000}}));
    Popup popup(window.Frame());
    hvnCanvasPlatte& canvas = window.Canvas();
    Send(canvas, wxEVT_LEFT_DOWN, {50000, 25000});
    ASSERT_TRUE(popup.dialog->IsShown());
    // Two holes are two equal rows; the row is the hit-list index.
    wxListBox& list = *popup.dialog->GetList();
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetString(0), "Bohrung");
    EXPECT_EQ(list.GetString(1), "Bohrung");
    EXPECT_EQ(list.GetId(), SelectElementDialogId::List);
    EXPECT_EQ(list.GetSelection(), 0);
    Send(canvas, wxEVT_RIGHT_DOWN, {50000, 25000});
    EXPECT_EQ(list.GetSelection(), 1);
    // A row chosen in the list moves the highlight.
    list.SetSelection(0);
    wxCommandEvent chosen(wxEVT_LISTBOX, list.GetId());
    chosen.SetEventObject(&list);
    chosen.SetInt(0);
    list.GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(canvas.GetHighlightedElement(), 0);
    Send(canvas, wxEVT_RIGHT_DOWN, {50000, 25000});
    Halvorn::PWCore::Element* second = window.Panel().GetHitList()[1];
    PressPicker(*popup.dialog, wxID_OK);
    EXPECT_FALSE(canvas.IsCandidateChoiceActive());
    EXPECT_FALSE(popup.dialog->IsShown());
    ASSERT_EQ(window.Panel().GetSelectionCount(), 1);
    EXPECT_EQ(window.Panel().GetSelection().front(), second);
    // Cancel leaves the selection.
    Send(canvas, wxEVT_LEFT_DOWN, {50000, 25000}, true);
    ASSERT_TRUE(popup.dialog->IsShown());
    PressPicker(*popup.dialog, wxID_CANCEL);
    EXPECT_FALSE(canvas.IsCandidateChoiceActive());
    EXPECT_FALSE(popup.dialog->IsShown());
    EXPECT_EQ(window.Panel().GetSelection().front(), second);
}

TEST(CanvasMouse, AClosedCanvasLeavesThePickerWithoutCanvas)
{
    CanvasWindow window(MakePanel({{50000, 25000}, {50000, 25000}}));
    Popup popup(window.Frame());
    Send(window.Canvas(), wxEVT_LEFT_DOWN, {50000, 25000});
    ASSERT_TRUE(popup.dialog->IsShown());
    // The canvas closes; its window and the popup stay.
    delete &window.Canvas();
    EXPECT_FALSE(popup.dialog->IsShown());
    EXPECT_EQ(popup.dialog->GetChooser(), nullptr);
    // Its handlers do nothing now (a freed canvas would be reached).
    popup.dialog->Show();
    EXPECT_EQ(popup.dialog->GetList()->GetCount(), 0u);
    PressPicker(*popup.dialog, wxID_OK);
    popup.dialog->Show();
    PressPicker(*popup.dialog, wxID_CANCEL);
    EXPECT_FALSE(popup.dialog->IsShown());
}

TEST(CanvasMouse, PressOnEmptyPanelClearsSelectionAndClickOnSelectionMoves)
{
    CanvasWindow window(MakePanel({{20000, 20000}}));
    hvnCanvasPlatte& canvas = window.Canvas();
    Send(canvas, wxEVT_LEFT_DOWN, {20000, 20000});
    Send(canvas, wxEVT_LEFT_UP, {20000, 20000});
    ASSERT_EQ(window.Panel().GetSelectionCount(), 1);
    // On the selection a press starts moving at once.
    Send(canvas, wxEVT_LEFT_DOWN, {20000, 20000});
    EXPECT_TRUE(canvas.IsMoveDragActive());
    Send(canvas, wxEVT_LEFT_UP, {20000, 20000});
    EXPECT_FALSE(canvas.IsMoveDragActive());
    // Off every element the selection goes and a selection box starts.
    Send(canvas, wxEVT_LEFT_DOWN, {80000, 40000});
    EXPECT_EQ(window.Panel().GetSelectionCount(), 0);
    EXPECT_EQ(canvas.GetBoxKind(), hvnCanvasPlatte::SelectBox);
    Send(canvas, wxEVT_LEFT_UP, {80000, 40000});
    EXPECT_EQ(canvas.GetBoxKind(), hvnCanvasPlatte::NoBox);
}

// Answers the coordinate dialog with the position typed in millimetres.
class TypedPosition : public TestSupport::DialogAnswer {
public:
    TypedPosition(double x, double y) : DialogAnswer(wxID_OK), x_(x), y_(y) {}

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* coordinates = dynamic_cast<hvnEditKoordDlg*>(dialog)) {
            coordinates->TransferDataToWindow();
            for (auto [field, value] : {std::pair{coordinates->GetXField(), x_}, {coordinates->GetYField(), y_}}) {
                field->SetValue(value);
                field->SendChangeEvent();
            }
        }
        return DialogAnswer::Enter(dialog);
    }

private:
    double x_, y_;
};

TEST(CanvasMouse, ToolClickSelectsTheNewElementTypedPositionDoesNot)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    window.Panel().EditHook = [](Halvorn::PWCore::Element&) { return 0; };
    // The slot tool inserts at a click (no size drag).
    canvas.SelectTool(static_cast<int>(Halvorn::PWCore::ElementTypeNumber::SlotCircle), 0);
    Send(canvas, wxEVT_LEFT_DOWN, {30000, 20000});
    ASSERT_EQ(window.Panel().GetSelectionCount(), 1);
    const Halvorn::PWCore::Element* clicked = window.Panel().GetSelection().front();
    EXPECT_EQ(clicked->GetType(), Halvorn::PWCore::ElementTypeNumber::SlotCircle);

    window.Panel().SetOrigin({10000, 5000});
    {
        TypedPosition typed(12, 7);
        canvas.ManualCoordinateEntry();
        ASSERT_EQ(typed.dialogIds, std::vector<wxWindowID>{10092});
    }
    // Relative to the origin; the selection stays the clicked element.
    EXPECT_EQ(canvas.GetLastManualPosition(), Pt(22000, 12000));
    ASSERT_EQ(window.Panel().GetSelectionCount(), 1);
    EXPECT_EQ(window.Panel().GetSelection().front(), clicked);
    const Halvorn::PWCore::Element* last = window.Panel().GetFirstElement();
    while (last->GetNext() != nullptr)
        last = last->GetNext();
    EXPECT_EQ(last->GetPosition(), Pt(22000, 12000));
}

TEST(CanvasMouse, MissingSnapPointRefusesTheInsertion)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    window.Panel().EditHook = [](Halvorn::PWCore::Element&) { return 0; };
    canvas.SelectTool(static_cast<int>(Halvorn::PWCore::ElementTypeNumber::SlotCircle), 0);
    canvas.SetSnapMode(hvnCanvasPlatte::SnapPointInput);
    ASSERT_TRUE(canvas.IsCaptureActive());
    TestSupport::DialogAnswer answer(wxID_OK);
    // Far from the outline's points.
    Send(canvas, wxEVT_LEFT_DOWN, {37000, 19000});
    ASSERT_EQ(answer.messages.size(), 1u);
    EXPECT_EQ(answer.messages[0], wxString::FromUTF8("Konnte keine gültige Position fangen!"));
    EXPECT_EQ(window.Panel().GetFirstElement()->GetNext(), nullptr);
}

TEST(CanvasMouse, TheSnapMarkerMovesWithTheFoundPoint)
{
    CanvasWindow window(MakePanel({{35000, 20000}, {65000, 30000}}));
    window.Panel().GetSettings().CrossWire = false;
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.SetZoomFactor(100.0);
    canvas.StartOriginMode();
    canvas.SetCoordinateInputMode(hvnCanvasPlatte::SnapPointInput);
    ASSERT_TRUE(canvas.IsCaptureActive());
    const wxImage none = window.Paint();
    const wxPoint first = ClientOf(canvas, {35000, 20000});
    const wxPoint second = ClientOf(canvas, {65000, 30000});
    // Both in view, far more than a marker apart.
    const wxRect client(wxPoint(0, 0), canvas.GetClientSize());
    ASSERT_TRUE(client.Contains(first) && client.Contains(second));
    ASSERT_GT(std::abs(first.x - second.x), 120);
    TestSupport::MovePointerTo(&canvas, first + wxPoint(2, 1));
    ASSERT_TRUE(canvas.IsSnapMarkerDrawn());
    const std::set<std::pair<int, int>> atFirst = CanvasTest::Differences(none, window.Paint());
    ASSERT_FALSE(atFirst.empty());
    EXPECT_TRUE(AllNear(atFirst, first, 50));
    // The pointer at the second hole: the marker shows there, and nothing of
    // it stays at the first.
    TestSupport::MovePointerTo(&canvas, second + wxPoint(1, 2));
    const wxImage atSecondPicture = window.Paint();
    CanvasTest::SavePicture(atSecondPicture, "canvas-snap-marker-moved.png");
    const std::set<std::pair<int, int>> atSecond = CanvasTest::Differences(none, atSecondPicture);
    ASSERT_FALSE(atSecond.empty());
    EXPECT_TRUE(AllNear(atSecond, second, 50));
}

TEST(CanvasMouse, OriginClickSetsTheOriginAndReturnsToSelection)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.StartOriginMode();
    Send(canvas, wxEVT_LEFT_DOWN, {40000, 20000});
    const Pt origin = window.Panel().GetSettings().Origin;
    EXPECT_NEAR(origin.x, 40000, 1000);
    EXPECT_NEAR(origin.y, 20000, 1000);
    EXPECT_EQ(canvas.GetTool(), hvnCanvasPlatte::SelectionTool);
}

TEST(CanvasMouse, AToolChangeEndsTheMeasuringLineAndTheNextClicksGoToTheNewTool)
{
    // A measuring line follows the pointer from its first click when the
    // zoom tool is chosen: the line leaves the picture and no measurement
    // runs on; the next click zooms in, and measuring again starts a new
    // line at its first click instead of ending the old one.
    CanvasWindow window(MakePanel({}));
    window.Panel().GetSettings().CrossWire = false;
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.SetZoomFactor(100.0);
    canvas.StartMeasureMode();
    const wxImage before = window.Paint();
    const wxPoint start = ClientOf(canvas, {20000, 15000});
    const wxPoint end = ClientOf(canvas, {35000, 35000});
    TestSupport::ClickAt(&canvas, start);
    TestSupport::MovePointerTo(&canvas, end);
    ASSERT_TRUE(canvas.IsMeasuring());
    ASSERT_FALSE(CanvasTest::Differences(before, window.Paint()).empty());

    canvas.StartZoomMode();
    EXPECT_FALSE(canvas.IsMeasuring());
    const wxImage zoomMode = window.Paint();
    CanvasTest::SavePicture(zoomMode, "canvas-measuring-left-for-zoom.png");
    EXPECT_TRUE(CanvasTest::Differences(before, zoomMode).empty());
    TestSupport::ClickAt(&canvas, end);
    EXPECT_NEAR(canvas.GetZoomFactor(), 50.0, 2.0);

    canvas.StartMeasureMode();
    TestSupport::ClickAt(&canvas, start);
    EXPECT_TRUE(canvas.IsMeasuring());
    EXPECT_EQ(canvas.GetMeasuredFirst(), canvas.GetMousePanelPosition());
}

} // namespace
