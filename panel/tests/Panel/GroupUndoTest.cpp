// The undo of the edits that change what groups hold, made as the user's
// commands and a script make them: deleting elements in and out of groups,
// dissolving a group, grouping, and a script's Group.AddElement. Each undo
// gives back the panel file as it was, every element at its place in its
// group's list or the panel's (so that a group's reference member is the
// same), and each redo the panel as the edit left it; the group turned
// after the undo stands as it did when turned before the edit.
#include "CaseName.h"
#include "EditingPanel.h"

#include "Panel/Model/PropertyInfo.h"
#include "Panel/PanelElementLists.h"
#include "Panel/UndoStep.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/GroupWrapper.h"
#include "Scripting/Facade/ScriptSession.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// The script session the wrappers of the tests serve.
Scripting::ScriptSession& WrapperSession()
{
    static Scripting::ScriptSession session(PanelTest::TestSettings());
    return session;
}

struct GroupUndo : PanelTest::EditingPanel {
    // Beside the panel's two holes and group of two: a group turned by
    // 33.5 degrees of a hole, a group turned by 21.7 degrees of three holes
    // whose reference point is its member 1, and a hole that is its
    // reference point as member 2; a hole after it in the panel's list.
    GroupUndo()
    {
        a = panel->AppendElement(MakeHole(23400, 8700, 2200));
        c = panel->AppendElement(MakeHole(31800, 11300, 2600));
        d = panel->AppendElement(MakeHole(36100, 7900, 3100));
        e = panel->AppendElement(MakeHole(28700, 14600, 1800));
        g = panel->AppendElement(MakeHole(41200, 16400, 2000));
        for (Element* hole : {a, c, d, e, g})
            panel->MakeIdsUnique(*hole);
        panel->SetSelection({c, d, e});
        panel->GroupSelection(true);
        inner = dynamic_cast<Group*>(panel->GetSelection().front());
        ReferToMember(1);
        panel->RotateSelection({33700, 10200}, 21700, false);
        panel->SetSelection({a, inner, g});
        panel->GroupSelection(true);
        outer = dynamic_cast<Group*>(panel->GetSelection().front());
        ReferToMember(2);
        panel->RotateSelection({52000, 19000}, 33500, false);
        tail = panel->AppendElement(MakeHole(88300, 41700, 2400));
        panel->MakeIdsUnique(*tail);
        // Named, so that a script's wrapper of one records no naming step.
        int number = 0;
        for (Element* element : CollectElements(panel.get(), true, true))
            element->SetName(wxString::Format("E%d", ++number));
        panel->ClearSelection(0);
    }

    // The selected group's reference point on its member of that number,
    // set in the property pane.
    void ReferToMember(std::int32_t number)
    {
        panel->SetSelectionProperty(PropertyInfo(L"RefObjNo", PropertyKind::IndexChoice, number, L"", L""));
        panel->SetSelectionProperty(PropertyInfo(L"RefPoint", PropertyKind::IndexChoice, 20, L"", L""));
    }

    // The panel file's bytes as the panel writes them.
    std::vector<std::uint8_t> Image() const
    {
        panel->ClearSelection(0);
        std::vector<std::uint8_t> image(static_cast<std::size_t>(panel->GetSaveSize()));
        image.resize(panel->SaveToMemory(image.data(), image.size(), nullptr, false) + 8);
        return image;
    }

    // The member the group's reference point names.
    static const Element* Reference(const Group& of) { return of.GetMember(of.GetReferenceNumber()); }

    void TurnOuter()
    {
        panel->SetSelection({outer});
        panel->RotateSelection({47300, 21900}, 17300, false);
    }

    Element* a = nullptr;
    Element* c = nullptr;
    Element* d = nullptr;
    Element* e = nullptr;
    Element* g = nullptr;
    Element* tail = nullptr;
    Group* inner = nullptr;
    Group* outer = nullptr;
};

struct GroupChange {
    const char* name;
    void (*edit)(GroupUndo&);
};

void AddedByScript(Group& to, Element& element)
{
    const std::unique_ptr<Scripting::Element> group = Scripting::MakeElementFromElement(WrapperSession(), &to);
    const std::unique_ptr<Scripting::Element> added = Scripting::MakeElementFromElement(WrapperSession(), &element);
    static_cast<Scripting::Group&>(*group).AddElement(*added);
}

const GroupChange groupChanges[] = {
    {"member before the reference member deleted",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.a});
         t.panel->DeleteSelection();
     }},
    {"member of the inner group deleted",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.c});
         t.panel->DeleteSelection();
     }},
    {"members of both groups and a listed element deleted together",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.e, t.second, t.a, t.d});
         t.panel->DeleteSelection();
     }},
    {"inner group deleted",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.inner});
         t.panel->DeleteSelection();
     }},
    {"inner group deleted with one of its members selected after it",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.inner, t.d});
         t.panel->DeleteSelection();
     }},
    {"inner group deleted with one of its members selected before it",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.e, t.inner});
         t.panel->DeleteSelection();
     }},
    {"inner group dissolved",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.inner});
         t.panel->UngroupSelection();
     }},
    {"outer group dissolved",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.outer});
         t.panel->UngroupSelection();
     }},
    {"listed elements grouped",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.tail, t.first});
         t.panel->GroupSelection(true);
     }},
    {"members of two groups grouped",
     [](GroupUndo& t) {
         t.panel->SetSelection({t.d, t.a});
         t.panel->GroupSelection(true);
     }},
    {"listed element added by a script", [](GroupUndo& t) { AddedByScript(*t.outer, *t.first); }},
    {"member of the inner group added to the outer group by a script",
     [](GroupUndo& t) { AddedByScript(*t.outer, *t.c); }},
    {"member of the outer group added to it again by a script", [](GroupUndo& t) { AddedByScript(*t.outer, *t.a); }},
    {"member of another group added to the inner group by a script",
     [](GroupUndo& t) { AddedByScript(*t.inner, *t.group->GetMember(0)); }},
};

struct EachGroupChange : GroupUndo, testing::WithParamInterface<GroupChange> {};

TEST_P(EachGroupChange, UndoGivesThePanelBackAndRedoTheEdit)
{
    const std::vector<std::uint8_t> before = Image();
    const std::string placesBefore = Places();
    const std::vector<Element*> topBefore = TopLevel();
    const Element* innerReference = Reference(*inner);
    const Element* outerReference = Reference(*outer);
    const std::int32_t steps = panel->GetUndoCount();

    GetParam().edit(*this);
    ASSERT_EQ(panel->GetUndoCount(), steps + 1);
    const std::vector<std::uint8_t> edited = Image();
    const std::string placesEdited = Places();
    ASSERT_NE(edited, before);

    for (int round = 0; round < 2; ++round) {
        panel->Undo();
        EXPECT_EQ(TopLevel(), topBefore) << "undone, round " << round;
        EXPECT_EQ(Places(), placesBefore) << "undone, round " << round;
        EXPECT_TRUE(Image() == before) << "undone, round " << round;
        EXPECT_EQ(Reference(*outer), outerReference) << "undone, round " << round;
        EXPECT_EQ(Reference(*inner), innerReference) << "undone, round " << round;
        panel->Redo();
        EXPECT_EQ(Places(), placesEdited) << "done again, round " << round;
        EXPECT_TRUE(Image() == edited) << "done again, round " << round;
    }
}

TEST_P(EachGroupChange, TheGroupTurnedAfterTheUndoStandsAsTurnedBeforeTheEdit)
{
    TurnOuter();
    const std::string turned = Places();
    const std::vector<std::uint8_t> turnedImage = Image();
    panel->Undo();
    GetParam().edit(*this);
    panel->Undo();
    TurnOuter();
    EXPECT_EQ(Places(), turned);
    EXPECT_TRUE(Image() == turnedImage);
}

INSTANTIATE_TEST_SUITE_P(Groups, EachGroupChange, testing::ValuesIn(groupChanges), PanelTest::CaseName<GroupChange>);

TEST_F(GroupUndo, AnElementNewToThePanelAddedByAScriptIsTakenOutByTheUndo)
{
    const std::vector<std::uint8_t> before = Image();
    const std::int32_t steps = panel->GetUndoCount();
    const std::unique_ptr<Hole> hole = MakeHole(45900, 12300, 1700);
    const std::unique_ptr<Scripting::Element> group = Scripting::MakeElementFromElement(WrapperSession(), inner);
    // Not in the panel, the wrapper takes a copy of the hole into the group.
    const std::unique_ptr<Scripting::Element> fresh = Scripting::MakeElementFromElement(WrapperSession(), hole.get());
    static_cast<Scripting::Group&>(*group).AddElement(*fresh);
    Element* joined = fresh->element;
    ASSERT_EQ(panel->FindParentGroup(joined), inner);
    ASSERT_EQ(panel->GetUndoCount(), steps + 1);
    const std::vector<std::uint8_t> added = Image();

    panel->Undo();
    EXPECT_FALSE(panel->ContainsElement(joined));
    EXPECT_TRUE(Image() == before);
    panel->Redo();
    EXPECT_EQ(panel->FindParentGroup(joined), inner);
    EXPECT_TRUE(Image() == added);
}

TEST_F(GroupUndo, AGroupThePanelDoesNotHoldTakesAnElementWithoutStep)
{
    // The element leaves the panel for the group; once the group is gone,
    // every step of the panel still undoes and redoes.
    const std::int32_t steps = panel->GetUndoCount();
    {
        auto passing = std::make_unique<Group>(panel);
        const std::unique_ptr<Scripting::Element> wrapper =
            Scripting::MakeElementFromElement(WrapperSession(), passing.get());
        const std::unique_ptr<Scripting::Element> listed = Scripting::MakeElementFromElement(WrapperSession(), second);
        static_cast<Scripting::Group&>(*wrapper).AddElement(*listed);
        EXPECT_EQ(passing->GetMemberCount(), 1);
        EXPECT_FALSE(panel->ContainsElement(second));
        EXPECT_EQ(panel->GetUndoCount(), steps);
        EXPECT_TRUE(panel->IsModified());
    }
    while (panel->GetUndoCount() > 0)
        panel->Undo();
    while (panel->GetRedoCount() > 0)
        panel->Redo();
    EXPECT_EQ(panel->GetUndoCount(), steps);
}

} // namespace
