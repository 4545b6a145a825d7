// Real canvases on the test display: the grips and the highlight frame
// over the selection, the frames of the order-data bolts, the drag
// feedback of a move, the drops of a node move and of a refused resize,
// the help-element rule after creating, the engraving colours an element
// uses, the 2D display the canvas registers and the measuring line's
// snapping. Pictures of grips and move feedback go to the screenshots.
#include "Support/CanvasWindow.h"

#include "Support/DialogAnswer.h"

#include "Display/CacheRefreshEvent.h"
#include "Display/Display2D.h"
#include "Display/GripList.h"
#include "Display/NodeElement.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementFlags.h"
#include "RecordedNotices.h"
#include "Support/Goof.h"
#include "Support/StoreDialogHost.h"

#include <gtest/gtest.h>

#include <wx/log.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

using namespace CanvasTest;

namespace {

namespace Flags = Halvorn::PWCore::ElementFlags;

// An engraved rectangle or line of the size at the point, appended to the
// panel.
Halvorn::PWCore::GravurItem& AddShape(Halvorn::PWCore::Platte& panel, std::int32_t shape, const Pt& at,
                                      std::int32_t width, std::int32_t height, std::int32_t cornerRadius = 0)
{
    auto item = std::make_unique<Halvorn::PWCore::GravurItem>(panel.shared_from_this());
    item->SetGravurShape(shape);
    item->SetSize(width, height);
    item->SetCornerR(cornerRadius);
    item->SetPosition(at);
    item->Update();
    // After the move the local pointer is empty, so the reference comes from what AppendElement
    // returns. It stays usable as long as the panel keeps the element.
    auto& added = static_cast<Halvorn::PWCore::GravurItem&>(*panel.AppendElement(std::move(item)));
    panel.UpdateExtents(Halvorn::Box());
    return added;
}

// The client pixel of the panel point.
wxPoint ClientPixel(hvnCanvasPlatte& canvas, const Pt& point)
{
    // ToScreen gives the pixel in the whole drawing. CalcScrolledPosition then takes off the
    // scroll offset, which gives the pixel in the window and therefore in its picture.
    const Pt p = canvas.GetPanel()->ToScreen(point);
    return canvas.CalcScrolledPosition(wxPoint(static_cast<int>(p.x), static_cast<int>(p.y)));
}

// The overlays are drawn by inverting, so the expected colour depends on what lies beneath. For
// example, a channel of 200 under white becomes 200 ^ 255 = 55, and the same drawing once more
// brings back 200.
wxColour Xor(const wxColour& a, const wxColour& b)
{
    return wxColour(a.Red() ^ b.Red(), a.Green() ^ b.Green(), a.Blue() ^ b.Blue());
}

TEST(CanvasOverlay, GripsAndHighlightShowOverTheSelectionAndLeaveNothingBehind)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    // At 100 micrometres per pixel the 20 x 10 mm rectangle covers 200 x 100 pixels, enough to
    // keep its grips apart.
    canvas.SetZoomFactor(100.0);
    Halvorn::PWCore::GravurItem& box =
        AddShape(window.Panel(), Halvorn::PWCore::GravurShape::Rectangle, {50000, 25000}, 20000, 10000);
    canvas.RecalcAndRefresh();
    // This picture is the reference for the colours under the grips and the frame, and for the
    // last check that nothing stays behind.
    const wxImage before = window.Paint();
    window.Panel().SelectElement(&box, false, true, false);
    canvas.UpdateSelectionFrame(false);
    ASSERT_NE(canvas.GetGrips(), nullptr);
    // Freely scalable: four edge grips, then four corner grips.
    ASSERT_EQ(canvas.GetGrips()->Size(), 8u);
    const wxImage selected = window.Paint();
    SavePicture(selected, "canvas-grips.png");
    for (std::size_t i = 0; i < canvas.GetGrips()->Size(); ++i) {
        const Pt p = canvas.GetGrips()->At(i).ScreenPoint(window.Panel());
        const wxPoint c = canvas.CalcScrolledPosition(wxPoint(static_cast<int>(p.x), static_cast<int>(p.y)));
        // The filled white marker flips its pixels by white.
        EXPECT_EQ(PixelAt(selected, c.x, c.y), Xor(PixelAt(before, c.x, c.y), *wxWHITE)) << i;
    }
    // The highlighted candidate gets a cyan frame a pixel outside its box.
    ASSERT_GT(window.Panel().HitTest(window.Panel().GetFirstElement(), {50000, 25000}, false, false), 0);
    window.Panel().ClearSelection(0);
    canvas.UpdateSelectionFrame(false);
    EXPECT_EQ(canvas.GetGrips(), nullptr);
    // The index counts in the hit list, which the HitTest above has filled. Without that call
    // there would be no candidate to frame.
    canvas.SetHighlightedElement(0);
    ASSERT_TRUE(canvas.IsHighlightDrawn());
    const wxImage highlighted = window.Paint();
    // The rectangle's centre (50000, 25000) less half its size gives the lower left corner (40000,
    // 20000). The search runs 20 pixels above it, on the left edge and clear of the corner, and
    // tries five columns because rounding may shift the frame by a pixel.
    const wxPoint corner = ClientPixel(canvas, {40000, 20000});
    bool cyan = false;
    for (int dx = -3; dx <= 1; ++dx)
        cyan = cyan || PixelAt(highlighted, corner.x + dx, corner.y - 20) ==
                           Xor(PixelAt(before, corner.x + dx, corner.y - 20), wxColour(0, 255, 255));
    EXPECT_TRUE(cyan);
    // A new view keeps it, in its new place.
    canvas.SetZoomFactor(50.0);
    EXPECT_TRUE(canvas.IsHighlightDrawn());
    // The zoom has to return to its first value, since the last picture is compared with the one
    // taken at 100.
    canvas.SetZoomFactor(100.0);
    canvas.SetHighlightedElement(-1);
    EXPECT_FALSE(canvas.IsHighlightDrawn());
    // An inverted drawing that was removed at the wrong place, or not removed, would show up here
    // as a difference.
    EXPECT_TRUE(Differences(before, window.Paint()).empty());
}

// One order-data setting and whether it must frame the bolt GU30 of 10000 micrometres. The
// selection has the form of the bolt list's keys, id#length.
struct BoltFrameCase {
    int mode;
    const char* selection;
    bool framed;
};

TEST(CanvasOverlay, OrderDataFramesTheBoltsOfTheSelection)
{
    // Only bolt mode together with the exact key frames the bolt. The other rows each spoil one
    // part: the mode, the missing length, a different length, a different id.
    const BoltFrameCase cases[] = {
        {1, "GU30#10000", true},  {0, "GU30#10000", false}, {1, "GU30", false},
        {1, "GU30#12000", false}, {1, "GW30#10000", false},
    };
    for (const BoltFrameCase& c : cases) {
        CanvasWindow window(MakePanel({}));
        hvnCanvasPlatte& canvas = window.Canvas();
        canvas.SetZoomFactor(100.0);
        // The bolt inside a group.
        auto group = std::make_unique<Halvorn::PWCore::Group>(window.Panel().shared_from_this());
        auto bolt = std::make_unique<Halvorn::PWCore::Bolt>(window.Panel().shared_from_this());
        bolt->SetBoltId("GU30");
        bolt->SetLength(10000);
        bolt->SetPosition({50000, 25000});
        bolt->Update();
        group->AddMember(std::move(bolt));
        group->Update();
        window.Panel().AppendElement(std::move(group));
        // The plain picture is taken outside bolt mode, so it cannot contain a frame already.
        canvas.SetProductionHelperMode(0);
        canvas.RecalcAndRefresh();
        const wxImage plain = window.Paint();
        canvas.SetProductionHelperMode(c.mode);
        canvas.SetOrderDataSelection(c.selection);
        const wxImage marked = window.Paint();
        const std::set<std::pair<int, int>> changed = Differences(plain, marked);
        // This covers both outcomes. When no frame is expected the set is empty, and the loop
        // below has nothing to check.
        EXPECT_EQ(!changed.empty(), c.framed) << c.mode << " " << c.selection;
        // Every changed pixel must belong to the frame. Cyan flips green and blue and keeps red,
        // so a white pixel turns into (255, 0, 0).
        for (const auto& [x, y] : changed)
            ASSERT_EQ(PixelAt(marked, x, y), Xor(PixelAt(plain, x, y), wxColour(0, 255, 255))) << c.selection;
    }
}

TEST(CanvasOverlay, MoveFeedbackShowsBeyondFourPixelsOnceAfterRepaints)
{
    CanvasWindow window(MakePanel({{50000, 25000}}));
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.SetZoomFactor(100.0);
    // MakePanel puts the hole behind the panel's own first element.
    Halvorn::PWCore::Element* hole = window.Panel().GetFirstElement()->GetNext();
    window.Panel().SelectElement(hole, false, true, false);
    canvas.UpdateSelectionFrame(false);
    // The reference already contains the selection's marks, so later differences come from the
    // drag feedback alone.
    const wxImage selected = window.Paint();
    // This call gives the start point itself, so no mouse position has to be set first. The later
    // move to (60000, 20000) is an offset of (10000, -5000), which is 100 pixels right and 50
    // down.
    canvas.BeginMoveDrag({50000, 25000});
    // 3 pixels at 100 micrometres per pixel: still a click.
    canvas.UpdateDragFeedback({50300, 25000});
    EXPECT_FALSE(canvas.IsDragFeedbackDrawn());
    EXPECT_TRUE(Differences(selected, window.Paint()).empty());
    canvas.UpdateDragFeedback({60000, 20000});
    ASSERT_TRUE(canvas.IsDragFeedbackDrawn());
    wxImage moving;
    // Inverted feedback drawn a second time over itself would vanish. Painting repeatedly shows
    // that each paint leaves it drawn exactly once.
    for (int i = 0; i < 3; ++i)
        moving = window.Paint();
    SavePicture(moving, "canvas-move-feedback.png");
    // The dotted box of the moved hole (15 pixels round its centre) and,
    // inside it, the hole's outline at the offset.
    const wxPoint target = ClientPixel(canvas, {60000, 20000});
    int box = 0;
    int outline = 0;
    for (const auto& [x, y] : Differences(selected, moving)) {
        // The larger of the two axis distances is constant along a square round the target. A
        // pixel 15 to the right and 4 up has d = 15 and counts for the box, while the hole's
        // outline lies at 12 or less.
        const int d = std::max(std::abs(x - target.x), std::abs(y - target.y));
        box += d >= 14 && d <= 17 ? 1 : 0;
        outline += d <= 12 ? 1 : 0;
    }
    // A square ring 15 pixels from its centre has 8 * 15 = 120 pixels, of which a dotted line sets
    // only some. The limits therefore ask for a clear trace and not for an exact count.
    EXPECT_GT(box, 40);
    EXPECT_GT(outline, 8);
    // DropMacro also finishes an ordinary move: it removes the feedback and applies the offset to
    // the selected hole.
    canvas.DropMacro();
    EXPECT_FALSE(canvas.IsDragFeedbackDrawn());
    EXPECT_EQ(hole->GetPosition(), Pt(60000, 20000));
}

TEST(CanvasOverlay, NodeGripDragMovesTheLinesEnd)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.SetZoomFactor(100.0);
    Halvorn::PWCore::GravurItem& line =
        AddShape(window.Panel(), Halvorn::PWCore::GravurShape::Line, {50000, 25000}, 20000, 0);
    window.Panel().SelectElement(&line, false, true, false);
    canvas.UpdateSelectionFrame(false);
    ASSERT_NE(canvas.GetGrips(), nullptr);
    ASSERT_EQ(canvas.GetGrips()->At(0).Direction, hvnNode::ElementPoint);
    const Pt grip = canvas.GetGrips()->At(0).Position;
    const wxPoint at = ClientPixel(canvas, grip);
    // BeginMoveDrag without a point starts from the last mouse position and picks the kind of move
    // from what lies there. The pointer must therefore be on the grip beforehand, or the line's
    // end would not be the thing dragged.
    canvas.UpdateMousePosition(at.x, at.y);
    canvas.BeginMoveDrag();
    ASSERT_EQ(canvas.GetMoveKind(), hvnCanvasPlatte::NodeMove);
    const Pt target{grip.x - 10000, grip.y + 10000};
    canvas.UpdateDragFeedback(target);
    EXPECT_TRUE(canvas.IsDragFeedbackDrawn());
    // During a node move the first resize point holds the dragged node's new position. The line
    // itself is checked only after the drop.
    EXPECT_EQ(canvas.GetResizeFirst(), target);
    canvas.DropMacro();
    // The nodes are fetched anew after the drop, because the grip's position read earlier is that
    // of the line before the move.
    const std::unique_ptr<std::vector<hvnNodeElement>> nodes = line.GetNodes();
    ASSERT_TRUE(nodes);
    // The line's end lands on the target, up to the rounding of its angle.
    EXPECT_TRUE(std::any_of(nodes->begin(), nodes->end(), [&](const hvnNodeElement& n) {
        return std::abs(n.Position.x - target.x) <= 2 && std::abs(n.Position.y - target.y) <= 2;
    }));
    // The whole drag counts as one step to undo, however many feedback updates it had.
    EXPECT_EQ(window.Panel().GetUndoCount(), 1);
}

// Answers every dialog with OK and keeps the id of each.
class DialogLog : public TestSupport::DialogAnswer {
public:
    DialogLog() : DialogAnswer(wxID_OK) {}
    // The id and title of each dialog in the order of appearance; the length of the list is the
    // number of dialogs.
    std::vector<std::pair<int, wxString>> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        // Both values are copied before the base class answers, so the test can read them once the
        // dialog is closed.
        shown.emplace_back(dialog->GetId(), dialog->GetTitle());
        return DialogAnswer::Enter(dialog);
    }
};

TEST(CanvasOverlay, RefusedGripResizeListsTheElementsInTheErrorDialog)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.SetZoomFactor(100.0);
    // A corner radius of 4 mm needs a height of 8 mm.
    Halvorn::PWCore::GravurItem& box =
        AddShape(window.Panel(), Halvorn::PWCore::GravurShape::Rectangle, {50000, 25000}, 20000, 10000, 4000);
    window.Panel().SelectElement(&box, false, true, false);
    canvas.UpdateSelectionFrame(false);
    ASSERT_NE(canvas.GetGrips(), nullptr);
    // The optional tells a missing grip from one at index 0, and the assertion after the loop
    // stops the test before the index is used.
    std::optional<std::size_t> upper;
    for (std::size_t i = 0; i < canvas.GetGrips()->Size(); ++i)
        if (canvas.GetGrips()->At(i).Direction == 4)
            upper = i;
    ASSERT_TRUE(upper);
    const Pt grip = canvas.GetGrips()->At(*upper).Position;
    // The press has to hit the marker as it is drawn, so it uses ScreenPoint. The expected edge is
    // computed from Position, which need not be the same place.
    const Pt marker = canvas.GetGrips()->At(*upper).ScreenPoint(window.Panel());
    const wxPoint at = canvas.CalcScrolledPosition(wxPoint(static_cast<int>(marker.x), static_cast<int>(marker.y)));
    canvas.UpdateMousePosition(at.x, at.y);
    canvas.BeginMoveDrag();
    ASSERT_EQ(canvas.GetMoveKind(), hvnCanvasPlatte::GripResize);
    // The upper edge 7 mm down: 3 mm high.
    const Pt start = canvas.GetMousePanelPosition();
    canvas.UpdateDragFeedback({start.x, start.y - 7000});
    EXPECT_EQ(canvas.GetResizeSecond().y, grip.y - 7000);
    const std::int32_t height = box.GetHeight();
    // The log must exist before the drop, because the error dialog opens inside DropMacro and
    // needs an answer for the call to return. Two radii of 4 mm do not fit into the new 3 mm, so
    // the height has to stay as it was.
    DialogLog dialogs;
    canvas.DropMacro();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front().first, 10238);
    EXPECT_EQ(box.GetHeight(), height);
}

// The kind of the created element, the two display switches before the rule, and the hint and
// switches expected after it.
struct HelpRuleCase {
    bool helpElement;
    bool showHelp;
    bool onlyHelp;
    int hint; // 0 none
    bool showHelpAfter;
    bool onlyHelpAfter;
};

TEST(CanvasOverlay, CreatedHelpElementSwitchesTheHelpDisplay)
{
    // Only an element that would be invisible changes anything. A help element switches hidden
    // help elements on, and an ordinary one ends the display of help elements alone. The second
    // and fourth rows are already visible, so they give no hint and keep the switches.
    const HelpRuleCase cases[] = {
        {true, false, false, 10002, true, false},
        {true, true, false, 0, true, false},
        {false, true, true, 10004, true, false},
        {false, true, false, 0, true, false},
    };
    for (const HelpRuleCase& c : cases) {
        CanvasWindow window(MakePanel({{50000, 25000}}));
        Halvorn::PWCore::Element* hole = window.Panel().GetFirstElement()->GetNext();
        if (c.helpElement)
            hole->SetFlags(Flags::HelpElement, Flags::HelpElement);
        window.Panel().SetShowHelpElements(c.showHelp);
        window.Panel().SetShowOnlyHelpElements(c.onlyHelp);
        // The recorder starts just before the rule runs, so the hints it holds are those of this
        // call.
        const PanelTest::RecordedNotices notices;
        window.Canvas().ApplyHelpElementRule(*hole);
        // Whole lists are compared, so a hint too many fails as well as a missing one.
        EXPECT_EQ(notices.HintNumbers(), c.hint == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.hint});
        EXPECT_EQ(window.Panel().GetShowHelpElements(), c.showHelpAfter);
        EXPECT_EQ(window.Panel().GetShowOnlyHelpElements(), c.onlyHelpAfter);
    }
}

TEST(CanvasOverlay, EngravingColoursLeaveHelpElementsOutAndEnterGroups)
{
    auto panel = MakePanel({{50000, 25000}});
    const auto engraving = [&panel](std::int32_t colour, bool help) {
        auto element = std::make_unique<Halvorn::PWCore::GravurItem>(panel);
        element->SetColor(colour);
        if (help)
            element->SetFlags(Flags::HelpElement, Flags::HelpElement);
        return element;
    };
    // The group mixes the cases: 4 is a direct member, 6 belongs to a help element and 8 lies one
    // group deeper. The expected {4, 8} needs both the descent into groups and the test for help
    // elements inside them.
    auto group = std::make_unique<Halvorn::PWCore::Group>(panel);
    group->AddMember(engraving(4, false));
    group->AddMember(engraving(6, true));
    auto inner = std::make_unique<Halvorn::PWCore::Group>(panel);
    inner->AddMember(engraving(8, false));
    group->AddMember(std::move(inner));
    struct Case {
        const Halvorn::PWCore::Element* element;
        std::set<int> colours;
    };
    // These two stay in variables because the cases hold plain pointers, which must remain valid
    // until the loop is done.
    const auto plain = engraving(3, false);
    const auto help = engraving(7, true);
    const Case cases[] = {
        {plain.get(), {3}},
        {help.get(), {}},
        {group.get(), {4, 8}},
        {panel->GetFirstElement()->GetNext(), {}},
    };
    for (const Case& c : cases) {
        // The function adds to the set it is given, so each case needs an empty one.
        std::set<int> colours;
        hvnCanvasPlatte::CollectEngravingColours(colours, *c.element);
        EXPECT_EQ(colours, c.colours) << c.element->GetType();
    }
}

TEST(CanvasOverlay, CanvasRegistersItsDisplayAndNamesTheScriptDocument)
{
    auto panel = MakePanel({});
    // The manager is held outside the block so that it outlives the window. Only then can the last
    // line check that the closed canvas has taken its display out of the list.
    std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> view;
    {
        CanvasWindow window(panel, "/tmp/front.plw");
        view = window.Canvas().GetView();
        // The document is named after the file without folder and extension: "/tmp/front.plw"
        // gives "front".
        EXPECT_EQ(view->documentName, "front");
        const auto& displays = view->Displays();
        EXPECT_NE(std::find_if(displays.begin(), displays.end(),
                               [&](const auto& entry) {
                                   return entry.display ==
                                          static_cast<Halvorn::PWCore::Display*>(&window.Canvas().GetDisplay2D());
                               }),
                  displays.end());
        // Ready tiles repaint the window; nothing else changes.
        wxCommandEvent ready(hvnEVT_CACHE_REFRESH);
        window.Canvas().GetEventHandler()->ProcessEvent(ready);
    }
    EXPECT_TRUE(view->Displays().empty());
}

TEST(CanvasOverlay, MeasuringLineStartsAndEndsAtSnapPoints)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.SetZoomFactor(100.0);
    canvas.StartMeasureMode();
    // 10 pixels from the outline's corner (0, 0).
    wxPoint at = ClientPixel(canvas, {-1000, 0});
    canvas.UpdateMousePosition(at.x, at.y);
    // The drag starts at the last mouse position, not at a point passed in, so UpdateMousePosition
    // has to come first. The line begins at the corner found nearby and not at the pointer.
    canvas.BeginDrag(hvnCanvasPlatte::MeasureLine, hvnCanvasPlatte::LineBox, false);
    EXPECT_EQ(canvas.GetMeasuredFirst(), Pt(0, 0));
    // Far from every snap point the line ends at the mouse.
    at = ClientPixel(canvas, {-10000, 30000});
    canvas.UpdateMousePosition(at.x, at.y);
    // DoBox takes the line's end from the last mouse position in the same way, hence the update
    // before each call.
    canvas.DoBox(false, false);
    EXPECT_EQ(canvas.GetMeasuredSecond(), canvas.GetMousePanelPosition());
    EXPECT_TRUE(canvas.IsBoxDrawn());
    // Near the outline's upper-left corner it snaps there.
    at = ClientPixel(canvas, {500, 50500});
    canvas.UpdateMousePosition(at.x, at.y);
    canvas.DoBox(false, false);
    // The pointer is 500 micrometres off in both directions, 5 pixels at this zoom. The end must
    // be the exact corner and not the pointer's position.
    EXPECT_EQ(canvas.GetMeasuredSecond(), Pt(0, 50000));
}

// A canvas whose paint fails with a library error of two texts.
class FailingCanvas : public hvnCanvasPlatte {
public:
    using hvnCanvasPlatte::hvnCanvasPlatte;
    using hvnCanvasPlatte::OnDraw;
    void DrawPanel(wxDC&) override
    {
        // Both texts contain percent signs on purpose. Used as a format string anywhere on their
        // way to the log, they would be changed or would read arguments that do not exist.
        Halvorn::Error error("first %s");
        error.Messages().push_back("second 100%");
        throw error;
    }
};

// Keeps the texts of the errors logged while it is the active target.
class ErrorLog : public wxLog {
public:
    // SetActiveTarget returns the target it replaces, which is kept for the destructor to put
    // back. The object must therefore not outlive the scope in which the errors are expected.
    ErrorLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~ErrorLog() override { wxLog::SetActiveTarget(previous_); }
    std::vector<wxString> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        // Messages of other levels are dropped, and nothing is passed on to the previous target.
        if (level == wxLOG_Error)
            errors.push_back(text);
    }

private:
    wxLog* previous_;
};

TEST(CanvasOverlay, FailedPaintLogsTheErrorsTextsVerbatim)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "failing");
    TestSupport::StoreDialogHost dialogs(nullptr);
    auto* canvas = new FailingCanvas(frame, wxDefaultPosition, wxSize(200, 100),
                                     Halvorn::PWCore::PanelDisplayManager::Create(MakePanel({}), wxString()), dialogs);
    {
        // The block limits the exchanged log target to the paint; the normal one is back before
        // the window is destroyed.
        ErrorLog log;
        wxBitmap bitmap(200, 100, 24);
        // OnDraw is called directly on a bitmap, so the failure happens here and not at some later
        // paint event. The exception must not leave OnDraw, or the test would end at this call.
        wxMemoryDC dc(bitmap);
        canvas->OnDraw(dc);
        wxLog::FlushActive();
        // The two texts form one log entry, joined by a line break, with their percent signs
        // untouched.
        EXPECT_EQ(log.errors, std::vector<wxString>{"first %s\nsecond 100%"});
    }
    // Destroy on a frame only queues its deletion, so Settle runs before the function ends. The
    // canvas was given the local dialog host and should be gone before it.
    frame->Destroy();
    CanvasWindow::Settle();
}

// A canvas that keeps its repaint requests: null for the whole window.
class RecordingCanvas : public hvnCanvasPlatte {
public:
    using hvnCanvasPlatte::hvnCanvasPlatte;
    void Refresh(bool erase, const wxRect* rect) override
    {
        // The rectangle is copied because the pointer need not stay valid after the call. The
        // request is then passed on, so the canvas still repaints as usual.
        repaints.push_back(rect ? std::optional<wxRect>(*rect) : std::nullopt);
        hvnCanvasPlatte::Refresh(erase, rect);
    }
    // This is also false when nothing was requested at all, so a test for a partial repaint has to
    // check the list itself too.
    bool RepaintedWhole() const
    {
        return std::any_of(repaints.begin(), repaints.end(), [](const auto& r) { return !r.has_value(); });
    }
    std::vector<std::optional<wxRect>> repaints;
};

// Whether the grid is shown, the new origin, and whether moving there must repaint the whole
// window.
struct OriginCase {
    bool gridShown;
    Pt origin;
    bool whole;
};

TEST(CanvasOverlay, OriginMovesRepaintTheMarkersOrEverything)
{
    // A shift by whole steps puts the grid back on its own lines: 1000 and 2000 are 2 and 4 steps
    // of 500. 1250 is 2.5 steps and moves every line, which matters only while the grid is shown.
    const OriginCase cases[] = {
        {true, {1000, 2000}, false}, // whole grid steps of 500
        {true, {1250, 0}, true},
        {false, {1250, 0}, false},
    };
    for (const OriginCase& c : cases) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "origin");
        auto panel = MakePanel({});
        panel->GetSettings().GridView = c.gridShown;
        panel->GetSettings().GridSize = {500, 500};
        TestSupport::StoreDialogHost dialogs(nullptr);
        auto* canvas = new RecordingCanvas(frame, wxDefaultPosition, wxSize(600, 400),
                                           Halvorn::PWCore::PanelDisplayManager::Create(panel, wxString()), dialogs);
        frame->Show();
        canvas->SetZoomFactor(100.0);
        CanvasWindow::Settle();
        // Showing the window and setting the zoom request repaints of their own. They are dropped
        // so that only those of SetOrigin are counted.
        canvas->repaints.clear();
        canvas->SetOrigin(c.origin);
        EXPECT_EQ(canvas->RepaintedWhole(), c.whole) << c.origin.x;
        if (!c.whole) {
            // One rectangle clears the marker at the old origin and one draws it at the new. 21
            // pixels are the centre and 10 on each side.
            ASSERT_EQ(canvas->repaints.size(), 2u);
            for (const auto& r : canvas->repaints)
                EXPECT_EQ(r->GetSize(), wxSize(21, 21));
        }
        frame->Destroy();
        CanvasWindow::Settle();
    }
}

TEST(CanvasOverlay, PanelChangeWithASelectionRepaintsOnlyAroundIt)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "changed");
    auto panel = MakePanel({{50000, 25000}});
    TestSupport::StoreDialogHost dialogs(nullptr);
    auto* canvas = new RecordingCanvas(frame, wxDefaultPosition, wxSize(600, 400),
                                       Halvorn::PWCore::PanelDisplayManager::Create(panel, wxString()), dialogs);
    frame->Show();
    canvas->SetZoomFactor(100.0);
    CanvasWindow::Settle();
    canvas->repaints.clear();
    // Without a selection there is nothing to limit the repaint to, so the whole window is
    // expected. This is the counterpart to the second call.
    canvas->PanelChanged(true);
    EXPECT_TRUE(canvas->RepaintedWhole());
    panel->SelectElement(panel->GetFirstElement()->GetNext(), false, true, false);
    canvas->UpdateSelectionFrame(false);
    // Selecting and updating the frame may request repaints too, so the list is emptied again
    // before the call under test.
    canvas->repaints.clear();
    canvas->PanelChanged(true);
    EXPECT_FALSE(canvas->RepaintedWhole());
    // An empty list would pass the check above as well, so this makes sure that the change does
    // repaint something.
    EXPECT_FALSE(canvas->repaints.empty());
    frame->Destroy();
    CanvasWindow::Settle();
}

} // namespace
