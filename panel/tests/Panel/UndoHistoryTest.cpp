// The undo history: the two lists and their counts, the kinds the main
// window names its commands by, merging, and the modified flag following
// the saved position; each kind of step undone and redone restores the
// panel's bytes, and a step destroyed done or undone frees exactly what it
// holds (the sanitizers watch).
#include "EditingPanel.h"

#include "Panel/Closure.h"
#include "Panel/Elements/Hole.h"
#include "Panel/UndoStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

struct UndoHistory : PanelTest::EditingPanel {
    // A move of the element by 1 mm to the right.
    std::unique_ptr<UndoStep> MoveStep(Element* element)
    {
        auto step = std::make_unique<UndoStep>(element, panel);
        step->Move({1000, 0}, false);
        return step;
    }
    std::unique_ptr<UndoStep> RemoveStep(Element* element)
    {
        auto step = std::make_unique<UndoStep>(element, panel);
        step->RemoveElements();
        return step;
    }
    // release() hands the hole over as a bare pointer. From then on it belongs to the panel while
    // the insertion is done and to the step while it is undone.
    std::unique_ptr<UndoStep> InsertStep(long x)
    {
        auto step = std::make_unique<UndoStep>(MakeHole(x, 10000).release(), panel);
        step->InsertElements(false);
        return step;
    }
};

// Undoing twice takes back the insertion and then the removal, so the removal is next to be redone
// and the insertion waits behind it. The new step empties the redo list. Four elements remain at
// the top level: the second hole is back and the inserted one is gone.
TEST_F(UndoHistory, UndoneStepsWaitInTheRedoListUntilANewStep)
{
    panel->AddUndo(MoveStep(first));
    panel->AddUndo(RemoveStep(second));
    panel->AddUndo(InsertStep(90000));
    panel->Undo();
    panel->Undo();
    EXPECT_EQ(panel->GetUndoCount(), 1);
    EXPECT_EQ(panel->GetRedoCount(), 2);
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Moved);
    EXPECT_EQ(panel->GetUndoHistory().GetRedoKind(), UndoKind::Removed);
    // The undone insertion owns its hole: a new step destroys both.
    panel->AddUndo(MoveStep(first));
    EXPECT_EQ(panel->GetRedoCount(), 0);
    EXPECT_EQ(panel->GetUndoHistory().GetRedoKind(), 0);
    EXPECT_EQ(TopLevel().size(), 4u);
}

// The hole is selected again before Redo() because Undo() has already emptied the selection.
// Neither call may mark the panel as modified, since nothing was changed.
TEST_F(UndoHistory, EmptyListsOnlyClearTheSelection)
{
    panel->SelectElement(first, false, true, true);
    panel->Undo();
    EXPECT_EQ(panel->GetSelectionCount(), 0);
    panel->SelectElement(first, false, true, true);
    panel->Redo();
    EXPECT_EQ(panel->GetSelectionCount(), 0);
    EXPECT_FALSE(panel->IsModified());
}

TEST_F(UndoHistory, ModifiedFollowsTheSavedStep)
{
    struct Listener : Closure<void, bool> {
        void Call(bool modified) override { told.push_back(modified); }
        std::vector<bool> told;
    } listener;
    // The observer is a local object while the panel belongs to the fixture, so it has to be
    // removed before the test ends; otherwise the panel would keep a pointer to a destroyed
    // listener.
    panel->AddObserver(&listener);
    panel->AddUndo(MoveStep(first));
    panel->ClearModified(true);
    panel->AddUndo(MoveStep(second));
    EXPECT_TRUE(panel->IsModified());
    panel->Undo();
    EXPECT_FALSE(panel->IsModified());
    panel->Undo();
    EXPECT_TRUE(panel->IsModified());
    panel->Redo();
    EXPECT_FALSE(panel->IsModified());
    // One entry for each change of the flag, in order: the first move, the save, the second move,
    // undoing back to the save, undoing past it and redoing up to it. Registering the observer
    // reports nothing by itself.
    EXPECT_EQ(listener.told, (std::vector<bool>{true, false, true, false, true, false}));
    panel->RemoveObserver(&listener);
}

// Without a save the empty history itself serves as the saved position, so undoing the one step
// returns to an unmodified panel.
TEST_F(UndoHistory, NeverSavedPanelIsUnmodifiedAtTheStartOfItsHistory)
{
    panel->AddUndo(MoveStep(first));
    panel->Undo();
    EXPECT_FALSE(panel->IsModified());
}

TEST_F(UndoHistory, AChangeOutsideTheHistoryKeepsTheMarkUntilTheNextSave)
{
    // Content that came without an undo step (an imported drawing, a
    // script's change) is not undone: undoing what followed it does not
    // bring back the saved state, neither the empty start nor a save.
    for (const bool savedFirst : {false, true}) {
        SCOPED_TRACE(savedFirst);
        if (savedFirst)
            panel->ClearModified(true);
        panel->SetModified();
        panel->AddUndo(MoveStep(first));
        panel->Undo();
        EXPECT_TRUE(panel->IsModified());
        panel->Redo();
        panel->Undo();
        EXPECT_TRUE(panel->IsModified());
    }
    // A save takes the outside change into the saved state, and from here on the flag follows the
    // history again: one step forward and one back ends unmodified.
    panel->ClearModified(true);
    panel->AddUndo(MoveStep(second));
    panel->Undo();
    EXPECT_FALSE(panel->IsModified());
}

// The save is made at two steps. Undoing one and adding another gives two steps again, but
// different ones, so comparing the counts alone would wrongly report the saved state. The moves
// below go to 1, 0, 1, 2, 1 and 2 steps, passing that count twice.
TEST_F(UndoHistory, SavedStateLostWithTheRedoListStaysLost)
{
    panel->AddUndo(MoveStep(first));
    panel->AddUndo(MoveStep(second));
    panel->ClearModified(true);
    panel->Undo();
    panel->AddUndo(MoveStep(group));
    // Whatever the order, the saved state cannot come back until a save.
    const std::vector<std::function<void()>> moves{[&] { panel->Undo(); }, [&] { panel->Undo(); },
                                                   [&] { panel->Redo(); }, [&] { panel->Redo(); },
                                                   [&] { panel->Undo(); }, [&] { panel->Redo(); }};
    for (const auto& move : moves) {
        move();
        EXPECT_TRUE(panel->IsModified());
    }
    panel->ClearModified(true);
    EXPECT_FALSE(panel->IsModified());
}

// Two moves of 1 mm become one step, which undoes from 12000 to 10000 at once. When the save came
// last, it lies at the end of the merged step and redoing reaches it. When it came between the
// moves, it lies at 11000, inside the merged step, where neither undo nor redo stops, so the panel
// stays modified.
TEST_F(UndoHistory, MergingMovesTheSavedPosition)
{
    struct Case {
        const char* name;
        bool saveBetween; // saved after the first step, else after both
        bool intoEarlier;
        bool modifiedAfterUndoRedo;
    };
    const Case cases[] = {
        {"saved last, merged into the earlier", false, true, false},
        {"saved last, earlier merged into it", false, false, false},
        {"saved between, merged into the earlier", true, true, true},
        {"saved between, earlier merged into it", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own panel, since the steps and the saved position of the case before
        // would otherwise carry over.
        auto fresh = PanelTest::MakePanel();
        Element* hole = fresh->AppendElement(MakeHole(10000, 10000));
        auto move = [&] {
            auto step = std::make_unique<UndoStep>(hole, fresh);
            step->Move({1000, 0}, false);
            fresh->AddUndo(std::move(step));
        };
        move();
        if (c.saveBetween)
            fresh->ClearModified(true);
        move();
        if (!c.saveBetween)
            fresh->ClearModified(true);
        // The earlier step goes first when it is the child.
        EXPECT_EQ(fresh->GetUndoHistory().MergeLastUndoSteps(c.intoEarlier, !c.intoEarlier), 0);
        // A merge with fewer than two steps can answer 0 as well, so it is the count that proves
        // the two steps became one.
        EXPECT_EQ(fresh->GetUndoCount(), 1);
        fresh->Undo();
        EXPECT_EQ(hole->GetPosition().x, 10000);
        EXPECT_TRUE(fresh->IsModified());
        fresh->Redo();
        EXPECT_EQ(hole->GetPosition().x, 12000);
        EXPECT_EQ(fresh->IsModified(), c.modifiedAfterUndoRedo);
    }
}

// With a single step there is nothing to join: the step stays, and the first argument comes back
// as 1 or 0. The answer alone therefore does not tell whether a merge took place.
TEST_F(UndoHistory, MergingOneStepAnswersItsFirstArgument)
{
    panel->AddUndo(MoveStep(first));
    EXPECT_EQ(panel->GetUndoHistory().MergeLastUndoSteps(true, true), 1);
    EXPECT_EQ(panel->GetUndoHistory().MergeLastUndoSteps(false, true), 0);
    EXPECT_EQ(panel->GetUndoCount(), 1);
}

// ClearUndo() drops the steps but leaves the hole where they moved it, so the present state
// becomes the start of a new history. If that state was saved, undoing the next move returns to it
// unmodified. If the save was one move earlier, no step leads back to it any more and the panel
// stays modified.
TEST_F(UndoHistory, ClearingTheHistoryKeepsTheSavedStateOnlyWhenItWasLast)
{
    for (const bool savedLast : {true, false}) {
        SCOPED_TRACE(savedLast ? "saved last" : "saved before the last");
        auto fresh = PanelTest::MakePanel();
        Element* hole = fresh->AppendElement(MakeHole(10000, 10000));
        auto move = [&] {
            auto step = std::make_unique<UndoStep>(hole, fresh);
            step->Move({1000, 0}, false);
            fresh->AddUndo(std::move(step));
        };
        move();
        if (!savedLast)
            fresh->ClearModified(true);
        move();
        if (savedLast)
            fresh->ClearModified(true);
        fresh->GetUndoHistory().ClearUndo();
        move();
        fresh->Undo();
        EXPECT_EQ(fresh->IsModified(), !savedLast);
    }
}

TEST_F(UndoHistory, MergedStepUndoesTrailingFirstAndRedoesItLast)
{
    // A move and a removal of the same hole: undone in the wrong order the
    // removal would put the hole back where it was moved to.
    panel->AddUndo(MoveStep(first));
    panel->AddUndo(RemoveStep(first));
    // The removal becomes the child of the move and runs after it. Undoing goes backwards: the
    // hole is put back at 21000 and then moved to 20000. Redoing moves it first and removes it
    // last.
    panel->GetUndoHistory().MergeLastUndoSteps(true, false);
    panel->Undo();
    EXPECT_TRUE(panel->ContainsElement(first));
    EXPECT_EQ(first->GetPosition().x, 20000);
    panel->Redo();
    EXPECT_FALSE(panel->ContainsElement(first));
    panel->Undo();
    panel->AddUndo(RemoveStep(first));
    panel->GetUndoHistory().MergeLastUndoSteps(false, true);
    panel->Undo();
    EXPECT_TRUE(panel->ContainsElement(first));
}

// Each kind of step: made, undone, redone, undone again, with the panel's
// bytes compared; the panel then destroys the step in the undone state (and
// in the done state when doneAtEnd).
struct KindCase {
    const char* name;
    // Takes the fixture as an argument instead of capturing one, so the same case can be run on a
    // fresh panel each time. The step it returns is not yet in the history; the caller passes it
    // to AddUndo().
    std::function<std::unique_ptr<UndoStep>(UndoHistory&)> make;
    // The kind expected of the step in both lists, as undo kind once it is added and as redo kind
    // once it is undone.
    std::int32_t kind;
};

const std::vector<KindCase>& KindCases()
{
    static const std::vector<KindCase> cases{
        {"inserted",
         [](UndoHistory& t) {
             auto step = std::make_unique<UndoStep>(t.MakeHole(80000, 10000).release(), t.panel);
             step->InsertElements(true);
             return step;
         },
         UndoKind::Inserted},
        {"placed",
         [](UndoHistory& t) {
             auto step = std::make_unique<UndoStep>(t.MakeHole(80000, 10000).release(), t.panel);
             step->InsertPlaced();
             return step;
         },
         UndoKind::Placed},
        {"pasted",
         [](UndoHistory& t) {
             auto step = std::make_unique<UndoStep>(t.MakeHole(80000, 10000).release(), t.panel);
             step->InsertPasted();
             return step;
         },
         UndoKind::Pasted},
        {"moved", [](UndoHistory& t) { return t.MoveStep(t.first); }, UndoKind::Moved},
        {"snapped",
         [](UndoHistory& t) {
             // The first hole stands at 20000, which is no multiple of 7000, so snapping really
             // moves it; on a grid that already fits, the bytes would not change and the test
             // would fail. The grid stays set after the undo, yet the bytes match again, so it is
             // not part of them.
             t.panel->GetSettings().GridSize = {7000, 7000};
             auto step = std::make_unique<UndoStep>(std::vector<Element*>{t.first, t.second}, t.panel);
             step->SnapToGrid();
             return step;
         },
         UndoKind::Repositioned},
        {"moved copies",
         [](UndoHistory& t) {
             auto step = std::make_unique<UndoStep>(std::vector<Element*>{t.first, t.group}, t.panel);
             // With true as the last argument copies are moved, of a hole and of a whole group,
             // and the kind is still Moved. Undoing has to take the copies away again rather than
             // move anything back.
             step->Move({0, 5000}, true);
             return step;
         },
         UndoKind::Moved},
        {"rotated member",
         [](UndoHistory& t) {
             Element* member = t.group->GetMember(0);
             auto step = std::make_unique<UndoStep>(member, t.panel);
             step->Rotate({0, 0}, 90000, false);
             return step;
         },
         UndoKind::Rotated},
        {"mirrored copy",
         [](UndoHistory& t) {
             auto step = std::make_unique<UndoStep>(t.second, t.panel);
             step->Mirror(50000, true, true);
             return step;
         },
         UndoKind::Mirrored},
        {"modified",
         [](UndoHistory& t) {
             auto step = std::make_unique<UndoStep>(t.first, t.panel);
             // The snapshot has to come before the change, since it holds the state that undoing
             // restores. The step does not make this change itself: the diameter is set directly
             // on the hole.
             step->Snapshot();
             static_cast<Hole*>(t.first)->SetDiameter(5000);
             t.first->Update();
             return step;
         },
         UndoKind::Modified},
        {"rescaled",
         [](UndoHistory& t) {
             auto step = std::make_unique<UndoStep>(std::vector<Element*>{t.first, t.second}, t.panel);
             // The first two points lie 20 mm apart and the last two 40 mm, with the starting
             // point in common.
             step->Rescale({20000, 20000}, {40000, 20000}, {20000, 20000}, {60000, 20000});
             return step;
         },
         UndoKind::Rescaled},
        {"removed member and hole",
         [](UndoHistory& t) {
             // One step removes elements from two levels, a member inside the group and a hole at
             // the top. For the bytes to match after undoing, each must return to its own parent
             // and place.
             Element* member = t.group->GetMember(1);
             auto step = std::make_unique<UndoStep>(std::vector<Element*>{member, t.second}, t.panel);
             step->RemoveElements();
             return step;
         },
         UndoKind::Removed},
        {"grouped",
         [](UndoHistory& t) {
             auto step = std::make_unique<UndoStep>(std::vector<Element*>{t.first, t.second}, t.panel);
             step->Group(true, false);
             return step;
         },
         UndoKind::Grouped},
        {"ungrouped",
         [](UndoHistory& t) {
             std::vector<Element*> members;
             // The members are gathered while the group still holds them, because the step is made
             // for them; the group itself is passed to Ungroup() separately.
             t.group->ForEachDirectMember([&](Element& m) { members.push_back(&m); });
             auto step = std::make_unique<UndoStep>(members, t.panel);
             step->Ungroup(t.group);
             return step;
         },
         UndoKind::Ungrouped},
    };
    return cases;
}

TEST_F(UndoHistory, EveryKindRestoresThePanelBytes)
{
    for (const bool doneAtEnd : {false, true})
        for (const KindCase& c : KindCases()) {
            SCOPED_TRACE(std::string(c.name) + (doneAtEnd ? ", destroyed done" : ", destroyed undone"));
            // Every round needs its own fixture, and a class derived from testing::Test can be
            // created only with a TestBody(). Nobody calls SetUp() for such an object, so all it
            // needs must come from its constructors. It is destroyed at the end of the round
            // together with the panel and the step, in the state the round left it.
            struct Fresh : UndoHistory {
                void TestBody() override {}
            } t;
            const auto before = t.Bytes();
            t.panel->AddUndo(c.make(t));
            EXPECT_EQ(t.panel->GetUndoHistory().GetUndoKind(), c.kind);
            const auto after = t.Bytes();
            // Guards the comparisons that follow: if the step changed nothing, undoing would
            // trivially give the same bytes.
            EXPECT_TRUE(after != before);
            t.panel->Undo();
            EXPECT_EQ(t.panel->GetUndoHistory().GetRedoKind(), c.kind);
            EXPECT_TRUE(t.Bytes() == before);
            t.panel->Redo();
            EXPECT_TRUE(t.Bytes() == after);
            if (!doneAtEnd) {
                t.panel->Undo();
                EXPECT_TRUE(t.Bytes() == before);
            }
        }
}

// PrepareToolChange() has to run while the old diameter of 3000 is still set. Undoing exchanges
// the recorded diameter with the current one, so the step then holds 2000 for the redo. It also
// selects the element concerned.
TEST_F(UndoHistory, ToolChangeSwapsTheDiameters)
{
    first->SetToolDiameter(3000);
    auto step = std::make_unique<UndoStep>(first, panel);
    step->PrepareToolChange();
    first->SetToolDiameter(2000);
    panel->AddUndo(std::move(step));
    panel->Undo();
    EXPECT_EQ(first->GetToolDiameter(), 3000);
    EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{first});
    panel->Redo();
    EXPECT_EQ(first->GetToolDiameter(), 2000);
}

TEST_F(UndoHistory, SplitGroupingEmptiesTheSelectionWhenUndone)
{
    auto step = std::make_unique<UndoStep>(std::vector<Element*>{first, second}, panel);
    step->Group(true, false);
    // The kind is replaced after Group(), which by itself leaves the kind Grouped. It governs more
    // than the command's name: undoing a step of this kind leaves nothing selected. The grouping
    // itself is undone and redone as usual.
    step->SetKind(UndoKind::GroupedSelectionReset);
    panel->AddUndo(std::move(step));
    panel->Undo();
    EXPECT_EQ(panel->GetUndoHistory().GetRedoKind(), UndoKind::GroupedSelectionReset);
    EXPECT_EQ(panel->GetSelectionCount(), 0);
    EXPECT_EQ(panel->FindParentGroup(first), nullptr);
    panel->Redo();
    EXPECT_NE(panel->FindParentGroup(first), nullptr);
}

} // namespace
