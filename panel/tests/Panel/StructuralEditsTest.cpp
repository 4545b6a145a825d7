// Structural edits and selection tools: deleting back into groups,
// grouping into the first element's group, ungrouping (also nested),
// replacing and converting between holes and pockets in one step, editing
// through the hook, property edits that leave no trace when only tried,
// and selecting by box, type and id.
#include "EditingPanel.h"

#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/UndoStep.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Halvorn::PWCore;

namespace {

// Changes the structure of the fixture's panel by deleting, grouping, ungrouping and converting,
// and checks that undo returns the same elements to the same places. Parent groups, element
// pointers and the panel's bytes are compared, because undo steps refer to elements that later
// steps also use. Other tests cover edits through the hook or a property, and which elements a
// selection call picks. The fixture's group starts with two holes as members.
struct StructuralEdits : PanelTest::EditingPanel {
    // Reads the group as it is now, so an index can mean another element, or none, after an edit.
    // Tests that need a member later keep its pointer first.
    Element* Member(std::int32_t index) const { return group->GetMember(index); }
};

TEST_F(StructuralEdits, DeletedElementsComeBackIntoTheirGroups)
{
    Element* member = Member(1);
    panel->SetSelection({first, member});
    const auto before = Bytes();
    // Keeps the pointers in their order: undo has to put back the same objects at the same places,
    // which equal bytes alone would not prove.
    const std::vector<Element*> topBefore = TopLevel();
    panel->DeleteSelection();
    EXPECT_FALSE(panel->ContainsElement(first));
    EXPECT_FALSE(panel->ContainsElement(member));
    EXPECT_EQ(panel->GetSelectionCount(), 0);
    EXPECT_EQ(group->GetMemberCount(), 1);
    panel->Undo();
    EXPECT_EQ(panel->FindParentGroup(member), group);
    EXPECT_EQ(TopLevel(), topBefore);
    EXPECT_EQ(Member(1), member);
    EXPECT_TRUE(Bytes() == before);
    panel->Redo();
    EXPECT_FALSE(panel->ContainsElement(first));
}

TEST_F(StructuralEdits, GroupingNeedsTwoAndJoinsTheFirstElementsGroup)
{
    panel->SetSelection({first});
    panel->GroupSelection(true);
    // A single element makes no group and leaves no undo step.
    EXPECT_EQ(panel->GetUndoCount(), 0);
    Element* member = Member(0);
    panel->SetSelection({member, first, second});
    panel->GroupSelection(true);
    ASSERT_EQ(panel->GetSelectionCount(), 1);
    Element* made = panel->GetSelection().front();
    // The first selected element lies in the fixture's group, so the new group is made there, and
    // the two holes from the top level move into it.
    EXPECT_EQ(panel->FindParentGroup(made), group);
    EXPECT_EQ(panel->FindParentGroup(first), made);
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Grouped);
    panel->Undo();
    EXPECT_EQ(panel->FindParentGroup(member), group);
    EXPECT_EQ(panel->FindParentGroup(first), nullptr);
}

TEST_F(StructuralEdits, UngroupingANestedGroupPutsItsMembersAtTheTop)
{
    Element* a = Member(0);
    Element* b = Member(1);
    panel->SetSelection({a, b});
    // Grouping both members nests a new group inside the fixture's group, which is the starting
    // point for the ungrouping below.
    panel->GroupSelection(true);
    Element* inner = panel->GetSelection().front();
    panel->SetSelection({inner});
    const auto before = Bytes();
    panel->UngroupSelection();
    // The members do not stop at the outer group: they go right up to the top level and become the
    // selection.
    EXPECT_EQ(panel->FindParentGroup(a), nullptr);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{a, b}));
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Ungrouped);
    panel->Undo();
    EXPECT_EQ(panel->FindParentGroup(a), inner);
    EXPECT_EQ(panel->FindParentGroup(inner), group);
    EXPECT_TRUE(Bytes() == before);
}

TEST_F(StructuralEdits, UngroupAllDissolvesNestedGroups)
{
    panel->SetSelection({Member(0), Member(1)});
    panel->GroupSelection(true);
    panel->SetSelection({group});
    const std::int32_t steps = panel->GetUndoCount();
    panel->UngroupAll(false);
    // Each dissolved group is its own step, one for the outer and one for the nested group, so a
    // single undo does not restore both.
    EXPECT_EQ(panel->GetUndoCount(), steps + 2);
    EXPECT_EQ(panel->GetSelectionCount(), 2);
    for (Element* e : panel->GetSelection()) {
        EXPECT_EQ(e->GetType(), ElementTypeNumber::Hole);
        EXPECT_EQ(panel->FindParentGroup(e), nullptr);
    }
}

TEST_F(StructuralEdits, ConversionsAreOneUndoStep)
{
    // This hole has a thread and cannot become a pocket. It is selected with two plain holes to
    // show that one failure does not stop the others.
    auto threaded = MakeHole(80000, 10000);
    threaded->SetThread(1);
    threaded->SetThreadSize(threaded->IsFreeThread(), 500);
    Element* thread = panel->AppendElement(std::move(threaded));
    panel->SetSelection({first, second, thread});
    const auto before = Bytes();
    const std::vector<ErrorReference> failures = panel->ConvertSelectionToPockets(1000);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].GetElementIds(), std::vector<std::uint32_t>{thread->GetId()});
    // The failure refers to the panel weakly, so it has to be locked before it can be compared.
    EXPECT_EQ(failures[0].GetPanel().lock(), panel);
    // Two holes were replaced, but the user takes both back with one undo.
    EXPECT_EQ(panel->GetUndoCount(), 1);
    std::vector<Plane*> pockets;
    for (Element* e : TopLevel())
        if (auto* pocket = dynamic_cast<Plane*>(e))
            pockets.push_back(pocket);
    ASSERT_EQ(pockets.size(), 2u);
    EXPECT_EQ(pockets[0]->GetPocketDepth(), 1000);
    EXPECT_TRUE(panel->ContainsElement(thread));
    panel->Undo();
    EXPECT_TRUE(Bytes() == before);
    panel->Redo();
    EXPECT_FALSE(panel->ContainsElement(first));
}

TEST_F(StructuralEdits, PocketsBecomeHolesOrCutOutsByShape)
{
    std::vector<Element*> sources;
    // Shape 0 becomes a hole, shape 1 a rectangular cut-out, and shape 2 stays a pocket. The x
    // positions 10000, 30000 and 50000 keep the three apart.
    for (const std::int32_t shape : {0, 1, 2}) {
        auto pocket = std::make_unique<Plane>(panel);
        pocket->SetPocketShape(shape);
        pocket->SetPosition({10000 + 20000 * shape, 40000});
        pocket->Update();
        sources.push_back(panel->AppendElement(std::move(pocket)));
    }
    const std::vector<Element*> made = panel->ConvertPocketsToHoles(sources);
    // Pockets that are not converted get no entry in the result, so its indices need not match
    // those of the sources.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->GetType(), ElementTypeNumber::Hole);
    EXPECT_EQ(made[1]->GetType(), ElementTypeNumber::RectHole);
    EXPECT_TRUE(panel->ContainsElement(sources[2]));
    panel->Undo();
    EXPECT_TRUE(panel->ContainsElement(sources[0]));
    EXPECT_FALSE(panel->ContainsElement(made[0]));
}

TEST_F(StructuralEdits, EditingRecordsAStepOnlyForAChange)
{
    struct Case {
        std::int32_t answer;
        bool emptyHook;
        std::int32_t steps;
    };
    // Only the answer 1 from a hook that is set records a step. The answers 0 and 2 record none,
    // although the hook has already written the diameter, and neither does a panel without a hook.
    const std::vector<Case> cases{{1, false, 1}, {0, false, 0}, {2, false, 0}, {1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        auto fresh = PanelTest::MakePanel();
        Element* hole = fresh->AppendElement(MakeHole(10000, 10000));
        if (!c.emptyHook)
            fresh->EditHook = [&c](Element& e) {
                static_cast<Hole&>(e).SetDiameter(4000);
                return c.answer;
            };
        fresh->EditElement(hole, true);
        EXPECT_EQ(fresh->GetUndoCount(), c.steps);
        EXPECT_EQ(fresh->IsModified(), c.steps > 0);
        EXPECT_EQ((hole->GetFlags() & ElementFlags::Changed) != 0, c.steps > 0);
        if (c.steps) {
            fresh->Undo();
            // 3000 is the diameter MakeHole gave the hole before the hook set 4000.
            EXPECT_EQ(static_cast<Hole*>(hole)->GetDiameter(), 3000);
        }
    }
}

TEST_F(StructuralEdits, PropertyOnTheSelectionIsOneStep)
{
    panel->SetSelection({first, second});
    const auto before = Bytes();
    EXPECT_TRUE(panel->SetSelectionProperty(PropertyInfo(L"Diameter", PropertyKind::LengthValue, 5000, L"0", L"")));
    EXPECT_EQ(static_cast<Hole*>(first)->GetDiameter(), 5000);
    EXPECT_EQ(static_cast<Hole*>(second)->GetDiameter(), 5000);
    // Both holes change through one call, so one undo has to restore both.
    EXPECT_EQ(panel->GetUndoCount(), 1);
    panel->Undo();
    EXPECT_TRUE(Bytes() == before);
}

TEST_F(StructuralEdits, GroupSnapshotKeepsItsMembers)
{
    // The move step names a member: restoring the group must not replace it.
    Element* member = Member(0);
    panel->SetSelection({member});
    // Two steps are stacked: this move from (60000, 30000) to (61000, 31000), then the edit of the
    // group, which changes the diameter from 3000 to 5000.
    panel->MoveSelection({61000, 31000}, false, true);
    const auto moved = Bytes();
    // The hook is called for the group but changes a member, so the group's step has to hold the
    // state of its members too.
    panel->EditHook = [member](Element&) {
        static_cast<Hole*>(member)->SetDiameter(5000);
        member->Update();
        return 1;
    };
    panel->EditElement(group, true);
    panel->Undo();
    // If undo put a copy into the group, the older move step would act on an element no longer in
    // it, and the position checks below would fail.
    EXPECT_EQ(Member(0), member);
    EXPECT_EQ(static_cast<Hole*>(member)->GetDiameter(), 3000);
    EXPECT_TRUE(Bytes() == moved);
    panel->Undo();
    EXPECT_EQ(member->GetPosition(), Point(60000, 30000));
    panel->Redo();
    panel->Redo();
    EXPECT_EQ(member->GetPosition(), Point(61000, 31000));
    EXPECT_EQ(static_cast<Hole*>(member)->GetDiameter(), 5000);
}

TEST_F(StructuralEdits, TriedPropertyLeavesThePanelAsItWas)
{
    panel->SetSelection({first, group});
    const auto before = Bytes();
    // The value is applied for a trial only: bytes, undo count and modified flag must all be as
    // before, also for the members of the selected group.
    panel->TrySelectionProperty(PropertyInfo(L"Diameter", PropertyKind::LengthValue, 90000, L"0", L""));
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(panel->GetUndoCount(), 0);
    EXPECT_FALSE(panel->IsModified());
}

TEST_F(StructuralEdits, CommonPropertiesOfTheSelection)
{
    auto cutOut = std::make_unique<RectHole>(panel);
    cutOut->SetPosition({80000, 10000});
    cutOut->Update();
    Element* rect = panel->AppendElement(std::move(cutOut));
    panel->SetSelection({first, rect});
    const std::optional<PropertyList> common = panel->GetSelectionProperties();
    ASSERT_TRUE(common);
    // A hole and a rectangular cut-out share neither of these sizes, so both are missing from the
    // common list.
    EXPECT_EQ(common->Find(L"Diameter"), nullptr);
    EXPECT_EQ(common->Find(L"Width"), nullptr);
    const PropertyInfo* x = common->Find(L"X");
    ASSERT_NE(x, nullptr);
    // Both elements have an X, but 20000 and 80000 differ, so the property is listed without a
    // value.
    EXPECT_FALSE(x->hasValue);
    panel->ClearSelection(0);
    // With nothing selected there are still properties to show on this panel, but none on a fresh
    // one.
    EXPECT_NE(panel->GetSelectionProperties(), std::nullopt);
    EXPECT_EQ(PanelTest::MakePanel()->GetSelectionProperties(), std::nullopt);
}

TEST_F(StructuralEdits, BoxSelectionDirection)
{
    // The first hole's box is about (18500, 18500)-(21500, 21500).
    struct Case {
        Point from;
        Point to;
        bool selects;
    };
    // Drawn from left to right, the box must enclose the hole: starting at 19000 it cuts the edge
    // at 18500 and selects nothing. Drawn from right to left, touching is enough. The third box
    // encloses the hole completely.
    const std::vector<Case> cases{{{19000, 0}, {30000, 30000}, false},
                                  {{30000, 0}, {19000, 30000}, true},
                                  {{10000, 10000}, {30000, 30000}, true}};
    for (const Case& c : cases) {
        panel->ClearSelection(0);
        EXPECT_EQ(panel->SelectInRect(c.from, c.to, false), c.selects);
        EXPECT_EQ(panel->IsSelected(first), c.selects);
        EXPECT_FALSE(panel->IsSelected(outline));
    }
}

TEST_F(StructuralEdits, GroupingByDepthForCombining)
{
    auto pocket = std::make_unique<Plane>(panel);
    pocket->SetPocketDepth(500);
    pocket->Update();
    Element* shallow = panel->AppendElement(std::move(pocket));
    auto threaded = MakeHole(80000, 10000);
    threaded->SetThread(1);
    Element* thread = panel->AppendElement(std::move(threaded));
    // The hole falls under depth −1 and the pocket under its depth of 500. The threaded hole gets
    // no entry, which leaves two groups.
    const DepthGroups groups = GroupByDepth({first, shallow, thread, group}, false);
    ASSERT_EQ(groups.size(), 2u);
    // The group's key is held already: its holes do not join.
    EXPECT_EQ(groups.at({0, -1}), (std::vector<Element*>{first}));
    EXPECT_EQ(groups.at({0, 500}), (std::vector<Element*>{shallow}));
    // With the group first, its key is still free, so its holes are taken and the later hole joins
    // them. The order of the elements therefore changes the result.
    EXPECT_EQ(GroupByDepth({group, first}, false).at({0, -1}), (std::vector<Element*>{Member(0), Member(1), first}));
    // With 0, a hole and a pocket of another depth cannot be combined, while two plain holes can.
    // With 1, a single hole is enough.
    EXPECT_FALSE(CanCombine({first, shallow}, 0));
    EXPECT_TRUE(CanCombine({first, second}, 0));
    EXPECT_TRUE(CanCombine({first}, 1));
    EXPECT_FALSE(CanCombine({shallow, thread}, 1));
}

TEST_F(StructuralEdits, SelectionByTypeAndId)
{
    panel->SelectByTypes({ElementTypeNumber::Hole}, false);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{first, second}));
    // Without the flag only holes at the top level were found; with it the two inside the group
    // are added, making four.
    panel->SelectByTypes({ElementTypeNumber::Hole}, true);
    EXPECT_EQ(panel->GetSelectionCount(), 4);
    // The earlier selection is replaced, the unknown id is passed over, and the result follows the
    // order of the ids rather than that of the panel.
    panel->SelectByIds({Member(1)->GetId(), 12345u, first->GetId()}, true);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{Member(1), first}));
}

} // namespace
