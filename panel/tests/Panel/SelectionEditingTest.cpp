// Editing the selection: moving (also as copies) and repeating it, turning
// with truncation, mirroring, scaling with its refusals, the grips,
// resizing the panel; each one undo step that restores the panel.
#include "CheckedElement.h"
#include "EditingPanel.h"
#include "LogRecorder.h"

#include "Display/GripList.h"
#include "Panel/UndoStep.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// Runs the panel's editing operations on the panel that the base fixture builds and compares
// positions, flags and undo state afterwards. A typical test selects elements, calls one edit,
// checks the result and then undoes it. The selection edits work on whatever is selected at the
// time of the call, so Select has to come first. Where the whole panel must be unchanged or
// restored, Bytes() is taken beforehand and compared. Coordinates are in micrometres.
struct SelectionEditing : PanelTest::EditingPanel {
    void Select(std::initializer_list<Element*> elements) { panel->SetSelection(elements); }
};

// An element that cannot be mirrored.
class Unmirrorable : public PanelTest::TestElement {
public:
    using TestElement::TestElement;
    // Both a mirroring and a rescale that turns the box over depend on this answer: one such
    // element in the selection stops the edit for all of it.
    bool CanMirror() const override { return false; }
};

TEST_F(SelectionEditing, MovePutsTheReferencePointOnThePoint)
{
    Select({first});
    panel->MoveSelection({10000, 20000}, false, true);
    EXPECT_EQ(first->GetPosition(), Point(10000, 20000));
    EXPECT_TRUE(first->GetFlags() & ElementFlags::Changed);
    Select({first, second});
    // With two elements the reference point belongs to the selection as a whole. Moving it by 1000
    // shifts both holes by 1000: first from 10000 to 11000, second from 40000 to 41000.
    const Point centre = panel->GetSelectionRefPoint(false);
    panel->MoveSelection({centre.x + 1000, centre.y}, false, true);
    EXPECT_EQ(first->GetPosition(), Point(11000, 20000));
    EXPECT_EQ(second->GetPosition(), Point(41000, 20000));
    EXPECT_EQ(panel->GetUndoCount(), 2);
    panel->Undo();
    panel->Undo();
    EXPECT_EQ(first->GetPosition(), Point(20000, 20000));
    // Undoing both moves also takes back the Changed flag and the panel's modified state, not just
    // the position.
    EXPECT_FALSE(first->GetFlags() & ElementFlags::Changed);
    EXPECT_FALSE(panel->IsModified());
}

TEST_F(SelectionEditing, MoveWithoutUndoKeepsNoStep)
{
    Select({first});
    // The last argument decides whether an undo step is recorded; the move itself happens either
    // way.
    panel->MoveSelection({1000, 1000}, false, false);
    EXPECT_EQ(first->GetPosition(), Point(1000, 1000));
    EXPECT_EQ(panel->GetUndoCount(), 0);
}

TEST_F(SelectionEditing, RepeatedCopyMoveLaysOutARow)
{
    Select({first});
    // The second argument moves a copy and leaves the original in place. The copy lands 5000 to
    // the right, at 25000, and the repeat applies the same offset to that copy, giving 30000.
    panel->MoveSelection({25000, 20000}, true, true);
    panel->RepeatLastAction();
    std::vector<long> xs;
    // The fixture's second hole lies at the same height, so it is left out by pointer; otherwise
    // its x of 40000 would join the row.
    for (Element* e : TopLevel())
        if (e->GetType() == ElementTypeNumber::Hole && e->GetPosition().y == 20000 && e != second)
            xs.push_back(e->GetPosition().x);
    EXPECT_EQ(xs, (std::vector<long>{20000, 25000, 30000}));
    EXPECT_EQ(first->GetPosition(), Point(20000, 20000));
    ASSERT_EQ(panel->GetSelectionCount(), 1);
    // The newest copy is what stays selected, which is why a repeat continues the row instead of
    // copying the original again.
    Element* last = panel->GetSelection().front();
    EXPECT_EQ(last->GetPosition(), Point(30000, 20000));
    EXPECT_NE(last->GetId(), first->GetId());
    panel->Undo();
    // After the undo this pointer is only looked up in the panel, not followed.
    EXPECT_FALSE(panel->ContainsElement(last));
    EXPECT_EQ(TopLevel().size(), 5u);
}

TEST_F(SelectionEditing, NothingSelectedRepeatsNoMoveOrRotation)
{
    for (const bool rotation : {false, true}) {
        Select({first});
        rotation ? panel->RotateSelection({0, 0}, 90000, false) : panel->MoveSelection({1000, 0}, false, true);
        // An action has just been made, so there is something to repeat but no element to apply it
        // to. The state is taken after this point, because the action itself did change the panel.
        panel->ClearSelection(0);
        const auto before = Bytes();
        const std::int32_t steps = panel->GetUndoCount();
        panel->RepeatLastAction();
        EXPECT_TRUE(Bytes() == before);
        EXPECT_EQ(panel->GetUndoCount(), steps);
    }
}

TEST_F(SelectionEditing, RotationTruncatesTheTurnedOffset)
{
    struct Case {
        Point start;
        std::int32_t angle;
        Point end;
    };
    // Angles are thousandths of a degree. Turning (10000, 0) by 90° about the origin gives (0,
    // 10000); turning (1, 1) by 45° gives (0, 1.41), which is kept as (0, 1).
    const std::vector<Case> cases{{{10000, 0}, 90000, {0, 10000}}, {{1, 1}, 45000, {0, 1}}};
    for (const Case& c : cases) {
        Element* hole = panel->AppendElement(MakeHole(c.start.x, c.start.y));
        const std::int32_t angle = hole->GetAngle();
        Select({hole});
        panel->RotateSelection({0, 0}, c.angle, false);
        EXPECT_EQ(hole->GetPosition(), c.end);
        // The turn is added to the angle the hole already had, so the check is relative to the
        // value read before.
        EXPECT_EQ(hole->GetAngle(), angle + c.angle);
        EXPECT_EQ(panel->GetElementSelection().GetLastAction().Kind, 3);
        panel->Undo();
        EXPECT_EQ(hole->GetPosition(), c.start);
        EXPECT_EQ(hole->GetAngle(), angle);
    }
}

TEST_F(SelectionEditing, MirrorAboutAVerticalAxis)
{
    Select({first});
    // The axis stands at x = 50000, so x becomes 2 × 50000 − 20000 = 80000 while y stays.
    panel->MirrorSelection(50000, true, false);
    EXPECT_EQ(first->GetPosition(), Point(80000, 20000));
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Mirrored);
    Element* fixed = panel->AppendElement(std::make_unique<Unmirrorable>(panel));
    Select({first, fixed});
    // The refusal covers the whole selection: first could be mirrored but stays where it is, and
    // the undo count remains at the one step from before.
    panel->MirrorSelection(0, false, false);
    EXPECT_EQ(panel->GetUndoCount(), 1);
    EXPECT_EQ(first->GetPosition(), Point(80000, 20000));
}

TEST_F(SelectionEditing, SnapToTheGrid)
{
    panel->GetSettings().GridSize = {1000, 1000};
    // Each coordinate goes to the nearest grid line: 10400 down to 10000, 10600 up to 11000. The
    // other hole already lies on the grid at (20000, 20000), so it must not be flagged as changed.
    Element* hole = panel->AppendElement(MakeHole(10400, 10600));
    Select({hole, first});
    panel->SnapSelectionToGrid();
    EXPECT_EQ(hole->GetPosition(), Point(10000, 11000));
    EXPECT_TRUE(hole->GetFlags() & ElementFlags::Changed);
    EXPECT_FALSE(first->GetFlags() & ElementFlags::Changed);
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Repositioned);
    panel->Undo();
    EXPECT_EQ(hole->GetPosition(), Point(10400, 10600));
    EXPECT_FALSE(hole->GetFlags() & ElementFlags::Changed);
}

TEST_F(SelectionEditing, RescaleMovesPositionsByTheRatio)
{
    Select({first, second});
    Point low;
    Point high;
    panel->GetSelectionBounds(low, high, false);
    const auto before = Bytes();
    // The arguments are the corners of the new box. Its width is doubled and its height kept, so
    // the holes' centres, 20000 apart before, end up 40000 apart.
    const MessageList messages = panel->RescaleSelection(low, {low.x + 2 * (high.x - low.x), high.y});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Rescaled);
    EXPECT_EQ(second->GetPosition().x - first->GetPosition().x, 40000);
    panel->Undo();
    EXPECT_TRUE(Bytes() == before);
}

TEST_F(SelectionEditing, RescaleOfABoxWithoutWidthKeepsThatAxis)
{
    Element* above = panel->AppendElement(MakeHole(20000, 40000));
    Select({first, above});
    Point low;
    Point high;
    panel->GetSelectionBounds(low, high, false);
    // Holes keep their size: the selection box is as wide as one hole.
    const long width = high.x - low.x;
    // The target box has the same left and right edges, so x must stay exactly 20000, while half
    // the height brings the upper hole down.
    panel->RescaleSelection(low, {high.x, low.y + (high.y - low.y) / 2});
    EXPECT_EQ(first->GetPosition().x, 20000);
    EXPECT_EQ(above->GetPosition().x, 20000);
    EXPECT_LT(above->GetPosition().y, 40000);
    EXPECT_GT(width, 0);
}

TEST_F(SelectionEditing, MirroringRescaleIsRefusedWhenAnElementCannotMirror)
{
    Element* fixed = panel->AppendElement(std::make_unique<Unmirrorable>(panel));
    fixed->Update();
    Select({first, fixed});
    Point low;
    Point high;
    panel->GetSelectionBounds(low, high, false);
    const auto before = Bytes();
    // The recorder has to exist before the call, since the refusal is told through the log and the
    // returned message list stays empty.
    PanelTest::LogRecorder log;
    // Passing the corners swapped turns the box over in both directions, which amounts to a
    // mirroring.
    EXPECT_TRUE(panel->RescaleSelection(high, low).empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Dieses Skalieren würde die Elemente spiegeln. Die Auswahl "
                                                      "kann aber nicht vollständig gespiegelt werden."}));
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(panel->GetUndoCount(), 0);
}

TEST_F(SelectionEditing, RescaleWithBlockingMessagesIsTakenBack)
{
    auto faulty = std::make_unique<PanelTest::CheckedElement>(panel);
    faulty->SetPosition({10000, 10000});
    faulty->Update();
    // The panel takes ownership, so the element is reached from here on through the pointer that
    // AppendElement returns.
    auto* checked = static_cast<PanelTest::CheckedElement*>(panel->AppendElement(std::move(faulty)));
    checked->raise = {5};
    Select({first, checked});
    Point low;
    Point high;
    panel->GetSelectionBounds(low, high, false);
    const auto before = Bytes();
    const MessageList messages = panel->RescaleSelection(low, {high.x + 10000, high.y});
    // Unlike the refused mirroring, this failure comes back in the list and names the element at
    // fault. The rescale leaves neither a changed panel nor an undo step.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().elementIds, std::vector<std::uint32_t>{checked->GetId()});
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(panel->GetUndoCount(), 0);
}

TEST_F(SelectionEditing, GripsOfTheSelectionBox)
{
    EXPECT_EQ(panel->GetSelectionGrips().Size(), 0u);
    auto scalable = std::make_unique<PanelTest::TestElement>(panel);
    scalable->scalable = true;
    Element* box = panel->AppendElement(std::move(scalable));
    box->Update();
    Select({box});
    // Asks for the grips anew at each call, so it follows the selection made just before.
    const auto directions = [&] {
        std::vector<std::int32_t> found;
        const GripList grips = panel->GetSelectionGrips();
        for (std::size_t i = 0; i < grips.Size(); ++i)
            found.push_back(grips.At(i).Direction);
        return found;
    };
    EXPECT_EQ(directions(), (std::vector<std::int32_t>{2, 4, 6, 8, 1, 3, 5, 7}));
    const GripList grips = panel->GetSelectionGrips();
    // The four edge grips come first in the list, so index 4 is the first corner, direction 1,
    // which sits at the low corner of the box.
    const hvnNode& corner = grips.At(4);
    Point low;
    Point high;
    panel->GetSelectionBounds(low, high, false);
    EXPECT_EQ(corner.Position, low);
    // A corner grip stays on the diagonal (to the micrometre).
    const Point held = corner.ConstrainPoint({low.x - 1000, low.y - 3000});
    // The cross product divided by the diagonal's length is the distance of the held point from
    // the line through both corners; rounding to whole units may leave it off by at most 1.
    const double cross = static_cast<double>(held.x - high.x) * (low.y - high.y) -
                         static_cast<double>(held.y - high.y) * (low.x - high.x);
    EXPECT_LE(std::abs(cross) / std::hypot(low.x - high.x, low.y - high.y), 1.0);
    // A hole scales only proportionally: corners alone.
    Select({first});
    EXPECT_EQ(directions(), (std::vector<std::int32_t>{1, 3, 5, 7}));
}

TEST_F(SelectionEditing, ResizePanelMovesTheElements)
{
    Element* hole = panel->AppendElement(MakeHole(30000, 20000));
    const auto before = Bytes();
    // The new corners give an outline of 80000 × 40000. Elements shift by the low corner, so the
    // hole goes from (30000, 20000) to (20000, 15000).
    const MessageList messages = panel->ResizePanel({10000, 5000}, {90000, 45000});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(outline->GetWidth(), 80000);
    EXPECT_EQ(outline->GetHeight(), 40000);
    EXPECT_EQ(hole->GetPosition(), Point(20000, 15000));
    EXPECT_EQ(panel->GetUndoCount(), 1);
    panel->Undo();
    EXPECT_TRUE(Bytes() == before);
    // The new size and the shifted elements belong to one step, so a single redo has to bring back
    // both.
    panel->Redo();
    EXPECT_EQ(hole->GetPosition(), Point(20000, 15000));
    EXPECT_EQ(outline->GetWidth(), 80000);
}

TEST_F(SelectionEditing, ResizePanelLeavesContourOutlinesAndPanelsWithoutOutline)
{
    outline->SetBorderShape(BorderShape::Contour);
    const auto before = Bytes();
    EXPECT_TRUE(panel->ResizePanel({10000, 5000}, {90000, 45000}).empty());
    EXPECT_TRUE(Bytes() == before);
    // No outline is added to this panel, so there is nothing to resize and the hole must not be
    // shifted either.
    auto bare = PanelTest::MakePanel();
    Element* hole = bare->AppendElement(MakeHole(30000, 20000));
    EXPECT_TRUE(bare->ResizePanel({10000, 5000}, {90000, 45000}).empty());
    EXPECT_EQ(hole->GetPosition(), Point(30000, 20000));
    // The sum covers both panels: a step recorded on either one would make it differ from 0.
    EXPECT_EQ(bare->GetUndoCount() + panel->GetUndoCount(), 0);
}

} // namespace
