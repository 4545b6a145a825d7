// Groups, bolts and press nuts made by scripts: members added with their
// undo steps, found and listed, the reference point, groups moved with
// every level into another panel, and bolts chosen from the shipped bolt
// list ("GU30" of type "GUPI01", "GW30" of "GUSW01" in another system,
// "AB30", the press nut "MU30").
#include "ScriptPanels.h"

#include "Panel/Elements/Group.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/BoltWrappers.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/GroupWrapper.h"
#include "Scripting/Facade/HoleWrappers.h"
#include "Scripting/Facade/ScriptProperties.h"

#include <gtest/gtest.h>

namespace {

using namespace ScriptTest;

// Runs the call and returns the texts of its ScriptError joined by line breaks, or an empty string
// if nothing was thrown. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Scripting::ScriptError& error) {
        return Halvorn::JoinTexts(error, "\n").utf8_string();
    }
    return std::string();
}

// The handle and the current panel share one panel, so elements created through the session and
// calls through the handle act on the same undo history. The panel has to be declared first,
// because both are built from it.
struct GroupScripts : testing::Test {
    std::shared_ptr<Platte> panel = OutlinePanel();
    CurrentPanel current{panel};
    Scripting::Frontpanel handle{panel, "T"};

    // The cast is to a reference, so a wrapper around anything but a group throws instead of
    // yielding a null pointer.
    Halvorn::PWCore::Group& GroupOf(const Scripting::Group& group) const
    {
        return dynamic_cast<Halvorn::PWCore::Group&>(*group.element);
    }
};

TEST_F(GroupScripts, MembersAreFoundAmongTheDirectOnesByExactName)
{
    const std::int32_t steps = panel->GetUndoCount();
    Scripting::Group group(ScriptTest::Session(), "g");
    EXPECT_EQ(group.Count(), 0);
    // Two holes share the name "a" and differ in diameter, to tell which one a search returns. The
    // third stays outside, as the counterpart for the ownership check at the end.
    Scripting::DrillHole first(ScriptTest::Session(), "a", 3), second(ScriptTest::Session(), "a", 4),
        third(ScriptTest::Session(), "b", 5);
    Scripting::Group inner(ScriptTest::Session(), "inner");
    Scripting::DrillHole deep(ScriptTest::Session(), "deep", 2);
    inner.AddElement(deep);
    for (Scripting::Element* member : std::initializer_list<Scripting::Element*>{&first, &second, &inner})
        group.AddElement(*member);
    EXPECT_EQ(group.Count(), 3);
    // New elements join without steps: none names them when the group goes.
    EXPECT_EQ(panel->GetUndoCount(), steps);
    // Among equal names the member added first is found: diameter 3, not 4.
    EXPECT_EQ(dynamic_cast<Scripting::DrillHole&>(*group.FindElement("a")).Diameter(), 3);
    EXPECT_EQ(group.FindElement("A"), nullptr);
    // The hole is inside the inner group, and the search does not descend into nested groups.
    EXPECT_EQ(group.FindElement("deep"), nullptr);
    const auto members = group.Elements();
    ASSERT_EQ(members.size(), 3u);
    // Members are listed in the order they were added, so the inner group comes last.
    EXPECT_EQ(members[2]->typeCode, Scripting::ScriptElementType::Group);
    // The wrappers no longer own what the groups hold.
    EXPECT_TRUE(first.added && deep.added && inner.added);
    EXPECT_FALSE(third.added);
}

TEST_F(GroupScripts, AnElementOfThePanelMovesIntoTheGroupWithOneStep)
{
    Scripting::Group group(ScriptTest::Session(), "g");
    handle.AddElement(group, 10, 10);
    Scripting::DrillHole hole(ScriptTest::Session(), "h", 3);
    handle.AddElement(hole, 20, 20);
    const std::int32_t steps = panel->GetUndoCount();
    group.AddElement(hole);
    // Leaving the panel's own list and joining the group count as one step, so a single undo
    // covers both.
    EXPECT_EQ(panel->GetUndoCount(), steps + 1);
    EXPECT_EQ(handle.FindElement("h"), nullptr);
    EXPECT_EQ(GroupOf(group).GetLeafMembers().back(), hole.element);
    EXPECT_EQ(handle.Count(), 1);
}

TEST_F(GroupScripts, AnElementOfAnotherPanelIsInsertedFirst)
{
    Scripting::Group group(ScriptTest::Session(), "g");
    handle.AddElement(group, 10, 10);
    Scripting::Frontpanel other(OutlinePanel(), "other");
    Scripting::DrillHole hole(ScriptTest::Session(), "h", 3);
    other.AddElement(hole, 5, 5);
    const std::int32_t steps = panel->GetUndoCount();
    group.AddElement(hole);
    // The hole first has to be inserted into this panel and then moved into the group, which makes
    // two steps where a hole already on the panel needs one.
    EXPECT_EQ(panel->GetUndoCount(), steps + 2);
    EXPECT_EQ(other.Count(), 0);
    EXPECT_EQ(hole.element->GetPanel(), panel);
}

TEST_F(GroupScripts, AGroupIsNeverItsOwnMember)
{
    Scripting::Group outer(ScriptTest::Session(), "outer");
    Scripting::Group inner(ScriptTest::Session(), "inner");
    outer.AddElement(inner);
    // The inner group is already a member of the outer one, so adding the outer to it would close
    // a circle. The next call is the shortest such circle, a group in itself. Both are refused
    // before either count changes.
    EXPECT_EQ(ErrorOf([&] { inner.AddElement(outer); }), "Group.AddElement: element contains the group");
    EXPECT_EQ(ErrorOf([&] { outer.AddElement(outer); }), "Group.AddElement: element contains the group");
    EXPECT_EQ(outer.Count(), 1);
    EXPECT_EQ(inner.Count(), 0);
}

TEST_F(GroupScripts, AGroupWithoutPanelRefusesMembers)
{
    Scripting::DrillHole hole(ScriptTest::Session(), "h", 3);
    std::unique_ptr<Scripting::Group> group;
    {
        // The group is created while this other panel is current and outlives the block. The hole
        // belongs to the fixture's panel, so the error below comes from the group's side.
        const CurrentPanel elsewhere(OutlinePanel());
        group = std::make_unique<Scripting::Group>(ScriptTest::Session(), "g");
    }
    EXPECT_EQ(ErrorOf([&] { group->AddElement(hole); }), "No frontpanel");
    EXPECT_EQ(group->Count(), 0);
    // A refused member stays with its wrapper, which still owns the element.
    EXPECT_FALSE(hole.added);
}

TEST_F(GroupScripts, ReferencePointAndReferenceMember)
{
    Scripting::Group group(ScriptTest::Session(), "g");
    Scripting::DrillHole a(ScriptTest::Session(), "a", 3), b(ScriptTest::Session(), "b", 3),
        c(ScriptTest::Session(), "c", 3), outside(ScriptTest::Session(), "o", 3);
    for (Scripting::Element* member : std::initializer_list<Scripting::Element*>{&a, &b, &c})
        group.AddElement(*member);
    // RefObjNo counts from 0, so the third member is number 2. Choosing a member also sets the
    // reference point to 20.
    EXPECT_TRUE(group.SetRefElement(c));
    EXPECT_EQ(Scripting::GetIntProperty(*group.element, "RefObjNo"), 2);
    EXPECT_EQ(group.RefPoint(), 20);
    // An element outside the group is turned down with false and not with an error.
    EXPECT_FALSE(group.SetRefElement(outside));
    // Setting the point to the value it already has keeps the chosen member.
    group.SetRefPoint(20);
    EXPECT_EQ(Scripting::GetIntProperty(*group.element, "RefObjNo"), 2);
    EXPECT_EQ(ErrorOf([&] { group.SetRefPoint(5); }), "Group: 5 is not a valid RefPoint!");
    group.SetRefPoint(0);
    EXPECT_EQ(group.RefPoint(), 0);
}

TEST_F(GroupScripts, AGroupMovesWithEveryLevel)
{
    auto outer = std::make_unique<Scripting::Group>(ScriptTest::Session(), "outer");
    Scripting::Group inner(ScriptTest::Session(), "inner");
    Scripting::DrillHole top(ScriptTest::Session(), "top", 3), deep(ScriptTest::Session(), "deep", 2);
    // The groups are filled from the inside out before they change panels, so the move has to
    // carry two levels at once.
    inner.AddElement(deep);
    outer->AddElement(inner);
    outer->AddElement(top);
    Scripting::Frontpanel other(OutlinePanel(), "other");
    other.AddElement(*outer, 30, 30);
    EXPECT_EQ(other.Count(), 1);
    // The wrappers made earlier still point to the moved elements, and each of them, the one in
    // the nested group included, reports the new panel.
    for (const Scripting::Element* wrapper : std::initializer_list<const Scripting::Element*>{&inner, &top, &deep})
        EXPECT_EQ(wrapper->element->GetPanel(), other.panel) << wrapper->name;
}

TEST_F(GroupScripts, ScriptsMakeGroupsBoltsAndPressNuts)
{
    // An empty name is replaced by a numbered default for a group, whereas a bolt in the next case
    // keeps it empty.
    EXPECT_EQ(Evaluate("var g = new Group(''); [g.IsGroup(), /^Element[0-9]+$/.test(g.Name())]"), "true,true");
    EXPECT_EQ(Evaluate("var b = new Bolt('', 'GU30', 10); [b.IsBolt(), b.Name() === '']"), "true,true");
    EXPECT_EQ(Evaluate("new PressNut('n', 'MU30').IsPressNut()"), "true");
    // A bolt needs its length as the third argument; a press nut is made without one.
    EXPECT_EQ(Evaluate("try { new Bolt('b', 'GU30'); } catch (x) { x.message }"), "Bolt: called with wrong arguments");
}

TEST_F(GroupScripts, BoltsAndPressNutsFromTheBoltList)
{
    Scripting::Bolt bolt(ScriptTest::Session(), "", "GU30", 10);
    EXPECT_EQ(bolt.element->GetName(), "");
    EXPECT_EQ(bolt.Length(), 10);
    EXPECT_EQ(bolt.Type(), "GU30");
    // The new type belongs to another bolt system, and setting it switches the system along with
    // it.
    bolt.SetType("GW30");
    EXPECT_EQ(bolt.Type(), "GW30");
    EXPECT_EQ(Scripting::GetDisplayProperty(*bolt.element, "BoltSystem"), "SWB");
    bolt.SetType("AB30");
    EXPECT_EQ(bolt.Type(), "AB30");
    bolt.SetLength(15);
    EXPECT_EQ(bolt.Length(), 15);
    // The unknown type is refused without touching the bolt, which still has the type set before.
    EXPECT_EQ(ErrorOf([&] { bolt.SetType("XX"); }), "Bolt: XX: invalid type");
    EXPECT_EQ(bolt.Type(), "AB30");
    const Scripting::PressNut nut(ScriptTest::Session(), "n", "MU30");
    // No length was given for the nut; 1.5 comes with its type.
    EXPECT_EQ(nut.Length(), 1.5);
    EXPECT_EQ(nut.Type(), "MU30");
    // The press nut reports an unknown type with the same "Bolt:" prefix as the bolt.
    EXPECT_EQ(ErrorOf([] { Scripting::PressNut(ScriptTest::Session(), "n", "XX"); }), "Bolt: XX: invalid type");
    EXPECT_EQ(ErrorOf([] { Scripting::Bolt(ScriptTest::Session(), "b", "XX", 10); }), "Bolt: XX: invalid type");
}

} // namespace
