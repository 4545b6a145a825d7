// The panel's selection: order and toggling, the clearing modes, the
// reference point and boxes (the group-context box taking in the groups of
// nested elements), priority and flags, and the hit test with its
// help-element filters and the smallest-box choice.
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelVisitors.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Halvorn::PWCore;
using Halvorn::Point;
using PanelTest::MakePanel;
using PanelTest::RectangleSurface;
using PanelTest::TestElement;

namespace {

// Holds one fresh panel per test and the helpers that fill it. The member initializer makes the
// panel before the constructor body calls UseConfiguration, so each element a test adds is made
// after both steps.
struct PanelSelection : testing::Test {
    PanelSelection() { PanelTest::UseConfiguration(); }

    // A test element whose box is w x h mm with its reference point at the
    // lower-left corner, placed at (x, y) micrometres.
    std::unique_ptr<TestElement> MakeBox(std::int32_t x, std::int32_t y, double w, double h, std::int32_t flags = 0)
    {
        // The surfaces are given in millimetres but the position in micrometres. A mask of -1
        // covers every flag bit, so the passed flags replace whatever the element started with.
        auto element = std::make_unique<TestElement>(panel);
        element->surfaces = {RectangleSurface(0, 0, w, h)};
        element->SetFlags(-1, flags);
        element->SetPosition({x, y});
        element->Update();
        return element;
    }
    // Hands the box over to the panel and returns a borrowed pointer to it for the expectations.
    // Update runs a second time here, now that the element belongs to the panel.
    Element* AddBox(std::int32_t x, std::int32_t y, double w, double h, std::int32_t flags = 0)
    {
        Element* e = panel->AppendElement(MakeBox(x, y, w, h, flags));
        e->Update();
        return e;
    }

    std::shared_ptr<Platte> panel = MakePanel();
};

TEST_F(PanelSelection, ToggleRemovesAndKeepsTheOrder)
{
    Element* a = AddBox(0, 0, 1, 1);
    Element* b = AddBox(0, 0, 1, 1);
    Element* c = AddBox(0, 0, 1, 1);
    for (Element* e : {a, b, c})
        panel->SelectElement(e, false, false, false);
    // Selecting b again without toggling is harmless: b is not entered twice and keeps its place
    // between a and c. With the toggle set, the same call takes b out and the others keep their
    // order.
    panel->SelectElement(b, false, true, false);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{a, b, c}));
    panel->SelectElement(b, true, true, false);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{a, c}));
}

TEST_F(PanelSelection, OutlineOnlyWhenAsked)
{
    Element* outline = panel->AppendElement(std::make_unique<Border>(panel));
    Element* a = AddBox(0, 0, 1, 1);
    // Selecting the outline directly leaves the selection empty, and the list given to
    // SetSelection below loses both the outline and the second a. SelectAll(true) is the call that
    // lets it in, behind a, although the outline was appended first.
    panel->SelectElement(outline, false, true, true);
    EXPECT_EQ(panel->GetSelectionCount(), 0);
    panel->SelectAll(false);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{a}));
    panel->SetSelection({outline, a, a});
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{a}));
    panel->SelectAll(true);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{a, outline}));
}

TEST_F(PanelSelection, ClearingModes)
{
    Element* a = AddBox(0, 0, 1, 1);
    Element* b = AddBox(10000, 0, 1, 1);
    Element* help = AddBox(20000, 0, 1, 1, ElementFlags::HelpElement);
    panel->SetSelection({a, b, help});
    // Mode 2 drops the ordinary elements and keeps the help element; mode 1 below does the
    // reverse. Selecting a in between adds it behind help, so both kinds are present again for the
    // second call.
    panel->ClearSelection(2);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{help}));
    panel->SelectElement(a, false, true, false);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{help, a}));
    panel->ClearSelection(1);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{a}));

    Point<long, 3u> first;
    Point<long, 3u> second;
    panel->GetSelectionBounds(first, second, false);
    // Mode 0 leaves the last box readable: the same two corners come back afterwards. The box no
    // longer counts for the inside test, though, since even its own corner is then reported as
    // outside.
    panel->ClearSelection(0);
    Point<long, 3u> after1;
    Point<long, 3u> after2;
    panel->GetSelectionBounds(after1, after2, false);
    EXPECT_EQ(after1, first);
    EXPECT_EQ(after2, second);
    EXPECT_EQ(panel->GetSelectionRefPoint(false), (Point<long, 3u>{0, 0}));
    EXPECT_FALSE(panel->IsInSelectionBox(first));
}

TEST_F(PanelSelection, ReferencePointAndBoxCentreRoundTowardZero)
{
    Element* a = AddBox(10000, 5000, 4, 2);
    panel->SelectElement(a, false, true, false);
    // With false the reference point is the element's own position, with true the centre of the
    // box: 10000 + 4000 / 2 = 12000 and 5000 + 2000 / 2 = 6000. The upper corner (14000, 7000)
    // still belongs to the box, one micrometre further does not.
    EXPECT_EQ(panel->GetSelectionRefPoint(false), (Point<long, 3u>{10000, 5000}));
    EXPECT_EQ(panel->GetSelectionRefPoint(true), (Point<long, 3u>{12000, 6000}));
    EXPECT_TRUE(panel->IsInSelectionBox({14000, 7000}));
    EXPECT_FALSE(panel->IsInSelectionBox({14001, 7000}));

    // A new panel keeps the first box out of the second calculation. This box is 5 x 3
    // micrometres, so its centre (2.5, 1.5) must become (2, 1); rounding halves up would give (3,
    // 2).
    panel = MakePanel();
    Element* odd = AddBox(0, 0, 0.005, 0.003);
    panel->SelectElement(odd, false, true, false);
    EXPECT_EQ(panel->GetSelectionRefPoint(true), (Point<long, 3u>{2, 1}));
}

TEST_F(PanelSelection, GroupContextBoxTakesInTheGroupOfANestedElement)
{
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(MakeBox(0, 0, 2, 2));
    members.push_back(MakeBox(8000, 6000, 2, 2));
    auto* group = static_cast<Group*>(panel->AppendElement(std::make_unique<Group>(panel)));
    group->SetMembers(std::move(members));
    // The first leaf is the 2 x 2 mm box at the origin. Its sibling reaches to 8000 + 2000 = 10000
    // and 6000 + 2000 = 8000, which is where the group's upper corner comes from.
    Element* hole = group->GetLeafMembers().front();
    panel->SelectElement(hole, false, true, false);

    Point<long, 3u> first;
    Point<long, 3u> second;
    panel->GetSelectionBounds(first, second, false);
    EXPECT_EQ(first, (Point<long, 3u>{0, 0}));
    EXPECT_EQ(second, (Point<long, 3u>{2000, 2000}));
    // Asking for the group context widens the box to the whole group but must not touch the
    // selection, which still holds the nested element alone.
    panel->GetSelectionBounds(first, second, true);
    EXPECT_EQ(first, (Point<long, 3u>{0, 0}));
    EXPECT_EQ(second, (Point<long, 3u>{10000, 8000}));
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{hole}));
    EXPECT_TRUE(panel->SelectionHasNestedElements());

    // Plain selection lets a group and its own member be selected together. The two calls resolve
    // this in opposite directions: DeselectAncestors keeps the member, DeselectMembers keeps the
    // group.
    panel->SelectElement(group, false, false, false);
    panel->DeselectAncestors(hole);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{hole}));
    panel->SelectElement(group, false, false, false);
    panel->DeselectMembers(group);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{group}));
}

TEST_F(PanelSelection, SelectByTypeWalksIntoGroupsButNeverTheOutline)
{
    Element* outline = panel->AppendElement(std::make_unique<Border>(panel));
    Element* hole = AddBox(0, 0, 1, 1);
    panel->AppendElement(std::make_unique<TestElement>(panel, 4));
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(MakeBox(5000, 0, 1, 1));
    auto* group = static_cast<Group*>(panel->AppendElement(std::make_unique<Group>(panel)));
    group->SetMembers(std::move(members));
    Element* nested = group->GetLeafMembers().front();

    // The element of type 4 is not among the wanted types and stays out. The nested box is found
    // through its group, and the result follows the panel's order: the free box first, then the
    // nested one.
    panel->ForEachElement(SelectByTypeVisitor{panel.get(), {2, 3}}, false);
    EXPECT_EQ(panel->GetSelection(), (std::vector<Element*>{hole, nested}));
    EXPECT_FALSE(panel->IsSelected(outline));
}

TEST_F(PanelSelection, PriorityAndFlagsOfTheSelectionOrTheOutline)
{
    Element* outline = panel->AppendElement(std::make_unique<Border>(panel));
    Element* a = AddBox(0, 0, 1, 1, 0x8000 | ElementFlags::KeepGroup);
    Element* b = AddBox(0, 0, 1, 1, 0x8000);
    Element* c = AddBox(0, 0, 1, 1, 0xC000);
    // The start value 7 is none of the expected results, so a call that wrote nothing would be
    // noticed.
    std::int32_t priority = 7;
    panel->SetSelection({a, b});
    // The KeepGroup bit, set on a alone, does not disturb the common priority. Once a and c
    // disagree (0x8000 against 0xC000), the output becomes -1 to say there is no common value.
    EXPECT_EQ(panel->GetElementSelection().GetPriority(&priority), 0x8000);
    EXPECT_EQ(priority, 2);
    panel->SetSelection({a, c});
    panel->GetElementSelection().GetPriority(&priority);
    EXPECT_EQ(priority, -1);

    panel->ClearSelection(0);
    // The first argument is the mask and the second the new bits. With nothing selected the change
    // goes to the outline, and the unselected a stays as it was.
    panel->GetElementSelection().SetFlags(ElementFlags::MillAfterwards, ElementFlags::MillAfterwards);
    EXPECT_TRUE(outline->GetFlags() & ElementFlags::MillAfterwards);
    EXPECT_FALSE(a->GetFlags() & ElementFlags::MillAfterwards);
}

TEST_F(PanelSelection, HitTestFiltersHelpElementsAndChoosesTheSmallestBox)
{
    // The click lies in all three boxes, whose areas are 10, 20 and 15 square millimetres. The
    // help element therefore lies between the other two in size.
    Element* area10 = AddBox(0, 0, 5, 2);
    Element* area20 = AddBox(0, 0, 5, 4);
    Element* help = AddBox(0, 0, 5, 3, ElementFlags::HelpElement);
    const Point<long, 3u> click{1000, 1000};

    struct Case {
        bool showHelp;
        bool helpOnly;
        bool single;
        std::vector<Element*> hits;
    };
    for (const Case& c : {Case{true, false, false, {area10, area20, help}}, Case{true, true, false, {help}},
                          Case{false, false, false, {area10, area20}}, Case{true, false, true, {area10}}}) {
        // Both switches are set in each round because the panel is shared by the cases. The hit
        // list is replaced by each test, keeps the panel's order and has as many entries as the
        // returned count.
        panel->SetShowHelpElements(c.showHelp);
        panel->SetShowOnlyHelpElements(c.helpOnly);
        EXPECT_EQ(panel->HitTest(panel->GetFirstElement(), click, c.single, false),
                  static_cast<std::int32_t>(c.hits.size()));
        EXPECT_EQ(panel->GetHitList(), c.hits);
    }
    EXPECT_EQ(panel->HitTest(panel->GetFirstElement(), {9000, 9000}, false, false), 0);
}

TEST_F(PanelSelection, HitTestExpandsGroupsIntoTheirHitMembers)
{
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(MakeBox(0, 0, 2, 2));
    members.push_back(MakeBox(8000, 0, 2, 2));
    auto* group = static_cast<Group*>(panel->AppendElement(std::make_unique<Group>(panel)));
    group->SetMembers(std::move(members));
    // The last argument decides what stands for a hit group: the group itself, or its members
    // under the point. The second member starts 8 mm to the right, so the expanded list leaves it
    // out.
    panel->HitTest(panel->GetFirstElement(), {1000, 1000}, false, false);
    EXPECT_EQ(panel->GetHitList(), (std::vector<Element*>{group}));
    panel->HitTest(panel->GetFirstElement(), {1000, 1000}, false, true);
    EXPECT_EQ(panel->GetHitList(), (std::vector<Element*>{group->GetLeafMembers().front()}));
}

} // namespace
