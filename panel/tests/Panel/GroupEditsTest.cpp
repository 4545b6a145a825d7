// Editing groups on a panel: the group an element lies in, as the panel
// names it, against a search of the panel's groups after every kind of
// structural edit; the lists every element lies in and its place there,
// the selection and the extents after each structural edit of several
// elements, its undo and its redo; and moves and turns of nested groups
// whose members have distinct x and y, step by step and undone, against the
// places the members' one-by-one updates gave them.
#include "EditingPanel.h"

#include "Panel/PanelElementLists.h"
#include "Panel/UndoStep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// A group by class with the macro object's type number.
struct MacroGroup : Group {
    explicit MacroGroup(std::weak_ptr<ElementPanel> panel) : Group(std::move(panel))
    {
        type_ = ElementTypeNumber::MacroObject;
    }
};

struct GroupEdits : PanelTest::EditingPanel {
    // The group holding the element found by searching the groups of the
    // panel's list, as every lookup went before elements knew their group.
    Element* SearchedParent(const Element* element) const
    {
        for (Element* e = panel->GetFirstElement(); e && e != element; e = e->GetNext())
            if (auto* top = dynamic_cast<Group*>(e))
                if (Group* found = top->FindParentOf(element))
                    return found;
        return nullptr;
    }

    // Every element of the panel, groups included, whose lookup differs
    // from the search; empty when all agree.
    std::string Disagreements() const
    {
        std::string out;
        for (const Element* e : CollectElements(panel.get(), true, true))
            if (panel->FindParentGroup(e) != SearchedParent(e))
                out += std::to_string(e->GetPosition().x) + "," + std::to_string(e->GetPosition().y) + " ";
        return out;
    }

    Element* Member(const Group& of, std::int32_t index) const { return of.GetMember(index); }

    void Select(const std::vector<Element*>& elements) { panel->SetSelection(elements); }

    // An element by its reference point in millimetres: "O" for the
    // outline, "G" for a group, "h" for a hole.
    static std::string Name(const Element& e)
    {
        const char* kind = e.GetType() == ElementTypeNumber::Border  ? "O"
                           : e.GetType() == ElementTypeNumber::Group ? "G"
                                                                     : "h";
        return kind + std::to_string(e.GetPosition().x / 1000) + "," + std::to_string(e.GetPosition().y / 1000);
    }

    // The element, marked "!" when the panel names another group for it
    // than the one whose list holds it, and a group's members in braces.
    void Describe(const Element& e, const Element* holder, std::string& out) const
    {
        out += Name(e);
        if (panel->FindParentGroup(&e) != holder)
            out += "!";
        if (const auto* g = dynamic_cast<const Group*>(&e)) {
            out += "{";
            g->ForEachDirectMember([&](const Element& member) { Describe(member, g, out); });
            out += "}";
        }
        out += " ";
    }

    // The panel's lists as they stand, in order.
    std::string Layout() const
    {
        std::string out;
        for (const Element* e = panel->GetFirstElement(); e; e = e->GetNext())
            Describe(*e, nullptr, out);
        return out;
    }

    std::string Selected() const
    {
        std::string out;
        for (const Element* e : panel->GetSelection())
            out += Name(*e) + " ";
        return out;
    }
};

TEST_F(GroupEdits, TheGroupOfEveryElementIsTheOneTheSearchFinds)
{
    Element* a = Member(*group, 0);
    Element* b = Member(*group, 1);
    EXPECT_EQ(Disagreements(), "");
    // A group inside the group, then the first hole moved into it.
    Select({b, second});
    panel->GroupSelection(true);
    auto* inner = dynamic_cast<Group*>(panel->GetSelection().front());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(panel->FindParentGroup(inner), group);
    EXPECT_EQ(panel->FindParentGroup(second), inner);
    EXPECT_EQ(Disagreements(), "");
    Select({a, first});
    panel->GroupSelection(true);
    Element* third = panel->GetSelection().front();
    EXPECT_EQ(panel->FindParentGroup(first), third);
    EXPECT_EQ(panel->FindParentGroup(third), group);
    EXPECT_EQ(Disagreements(), "");
    // Copies pasted next to them, the inner group dissolved, all undone.
    Select({group});
    std::vector<std::uint8_t> image(static_cast<std::size_t>(panel->GetSaveSize()));
    image.resize(panel->SaveToMemory(image.data(), image.size(), nullptr, false) + 8);
    bool help = false, skipped = false;
    panel->PasteClipboard(image.data(), image.size(), nullptr, help, skipped);
    EXPECT_EQ(Disagreements(), "");
    Select({inner});
    panel->UngroupSelection();
    EXPECT_EQ(panel->FindParentGroup(second), nullptr);
    EXPECT_EQ(Disagreements(), "");
    while (panel->GetUndoCount() > 0) {
        panel->Undo();
        EXPECT_EQ(Disagreements(), "") << panel->GetUndoCount();
    }
    EXPECT_EQ(panel->FindParentGroup(a), group);
    EXPECT_EQ(panel->FindParentGroup(first), nullptr);
}

TEST_F(GroupEdits, AGroupOffThePanelOrInsideAMacroObjectIsNotTheirGroup)
{
    // A group that is not on the panel lends the listed holes for a while,
    // as the macro dialog's passing group does.
    Group passing(panel);
    passing.AddMember(std::unique_ptr<Element>(first));
    passing.AddMember(std::unique_ptr<Element>(Member(*group, 0)));
    EXPECT_EQ(panel->FindParentGroup(first), nullptr);
    EXPECT_EQ(panel->FindParentGroup(Member(*group, 0)), group);
    for (std::unique_ptr<Element>& member : passing.Clear())
        static_cast<void>(member.release());
    EXPECT_EQ(panel->FindParentGroup(Member(*group, 0)), group);
    EXPECT_EQ(Disagreements(), "");

    // The search does not go into a macro object inside a group; a macro
    // object at the top is searched.
    auto macro = std::make_unique<MacroGroup>(panel);
    Group* macroGroup = macro.get();
    Element* inMacro = macro->AddMember(MakeHole(81000, 17000));
    macro->Update();
    group->AddMember(std::move(macro));
    group->Update();
    EXPECT_EQ(panel->FindParentGroup(macroGroup), group);
    EXPECT_EQ(panel->FindParentGroup(inMacro), nullptr);
    EXPECT_EQ(Disagreements(), "");
    std::unique_ptr<Element> out = group->RemoveMember(macroGroup);
    ASSERT_NE(out, nullptr);
    panel->AppendElement(std::move(out));
    EXPECT_EQ(panel->FindParentGroup(inMacro), macroGroup);
    EXPECT_EQ(Disagreements(), "");
}

TEST_F(GroupEdits, ASelectionIsNestedWhenOneOfItsElementsIsNotInTheList)
{
    Element* a = Member(*group, 0);
    const struct {
        const char* name;
        std::vector<Element*> selection;
        bool nested;
    } cases[] = {
        {"none", {}, false},
        {"the last listed", {group}, false},
        {"all listed (the outline and a repeat dropped)", {group, second, first, outline, first}, false},
        {"a member", {a}, true},
        {"listed ones and a member at the end", {first, second, group, a}, true},
    };
    for (const auto& c : cases) {
        Select(c.selection);
        // SetSelection keeps the order given.
        EXPECT_EQ(panel->SelectionHasNestedElements(), c.nested) << c.name;
    }
}

struct StructuralEdit {
    const char* name;
    void (*run)(GroupEdits&);
    const char* lists;
    // The selection after the edit and after its undo.
    const char* selected;
    const char* selectedUndone;
};

// Each edit takes several elements at once, in an order that is not the
// lists' order, out of the panel's list and out of a group.
const StructuralEdit structuralEdits[] = {
    {"delete loose holes and a member, chosen backwards",
     [](GroupEdits& t) {
         t.Select({t.second, t.Member(*t.group, 1), t.first});
         t.panel->DeleteSelection();
     },
     "O0,0 G60,30{h60,30 } h85,12 ", "", "h40,20 h70,30 h20,20 "},
    {"delete the last hole, a member and its group",
     [](GroupEdits& t) {
         t.Select({t.TopLevel().back(), t.Member(*t.group, 0), t.group});
         t.panel->DeleteSelection();
     },
     "O0,0 h20,20 h40,20 ", "", "h85,12 h60,30 G65,30 "},
    {"delete the group, one of its members and the first hole",
     [](GroupEdits& t) {
         t.Select({t.group, t.Member(*t.group, 1), t.first});
         t.panel->DeleteSelection();
     },
     "O0,0 h40,20 h85,12 ", "", "G65,30 h70,30 h20,20 "},
    {"group the group and the first hole",
     [](GroupEdits& t) {
         t.Select({t.group, t.first});
         t.panel->GroupSelection(true);
     },
     "O0,0 h40,20 h85,12 G45,25{G65,30{h60,30 h70,30 } h20,20 } ", "G45,25 ", "G65,30 h20,20 "},
    {"ungroup",
     [](GroupEdits& t) {
         t.Select({t.group});
         t.panel->UngroupSelection();
     },
     "O0,0 h20,20 h40,20 h85,12 h60,30 h70,30 ", "h60,30 h70,30 ", "G65,30 "},
    {"paste copies of the group and the second hole",
     [](GroupEdits& t) {
         t.Select({t.group, t.second});
         std::vector<std::uint8_t> image(static_cast<std::size_t>(t.panel->GetSaveSize()));
         image.resize(t.panel->SaveToMemory(image.data(), image.size(), nullptr, false) + 8);
         bool help = false, skipped = false;
         t.panel->PasteClipboard(image.data(), image.size(), nullptr, help, skipped);
     },
     "O0,0 h20,20 h40,20 G65,30{h60,30 h70,30 } h85,12 G75,40{h70,40 h80,40 } h50,30 ", "G75,40 h50,30 ", ""},
    {"delete everything",
     [](GroupEdits& t) {
         t.panel->SelectAll(false);
         t.panel->DeleteSelection();
     },
     "O0,0 ", "", "h20,20 h40,20 G65,30 h85,12 "},
};

TEST_F(GroupEdits, StructuralEditsOfSeveralElementsKeepListsAndSelectionThroughUndoAndRedo)
{
    // A third loose hole after the group.
    panel->MakeIdsUnique(*panel->AppendElement(MakeHole(85500, 12500, 2400)));
    const std::string start = Layout();
    ASSERT_EQ(start, "O0,0 h20,20 h40,20 G65,30{h60,30 h70,30 } h85,12 ");
    for (const StructuralEdit& edit : structuralEdits) {
        edit.run(*this);
        EXPECT_EQ(Layout(), edit.lists) << edit.name;
        EXPECT_EQ(Selected(), edit.selected) << edit.name;
        panel->Undo();
        EXPECT_EQ(Layout(), start) << "undo " << edit.name;
        EXPECT_EQ(Selected(), edit.selectedUndone) << "undo " << edit.name;
        panel->Redo();
        EXPECT_EQ(Layout(), edit.lists) << "redo " << edit.name;
        panel->Undo();
        EXPECT_EQ(Layout(), start) << "undo again " << edit.name;
    }
}

// Each step on the nested groups (a group holding a hole and a group of a
// hole and a turned group of two holes) and the places after it, as the
// members' one-by-one updates placed them; after a move or turn of the
// inner group on its own, the groups around it take it as it stands (its
// record, their boxes and reference points follow).
struct PlacedStep {
    const char* name;
    void (*run)(GroupEdits&, Group& inner);
    const char* places;
};

const PlacedStep placedSteps[] = {
    {"nudge outer",
     [](GroupEdits& t, Group&) {
         t.Select({t.group});
         const auto at = t.panel->GetSelectionRefPoint(false);
         t.panel->MoveSelection({at.x + 1500, at.y - 700}, false, true);
     },
     "48149,18949 0 [23298,7097 73000,30800 61500,29300 0 48149,18949 0 ] 61500,29300 0 48149,18949 0 [23298,7097 "
     "73000,30800 71500,29300 0 34195,12017 20000 ] 71500,29300 0 34195,12017 20000 [22695,10517 45695,13517 "
     "24195,12017 0 44195,12017 0 ] 24798,8597 20000 43592,15437 20000 "},
    {"turn outer",
     [](GroupEdits& t, Group&) {
         t.Select({t.group});
         t.panel->RotateSelection({33000, 21000}, 30000, false);
     },
     "47144,26798 30000 [22293,14946 71995,38649 60495,37149 0 47144,26798 0 ] 53531,42438 30000 47144,26798 30000 "
     "[22293,14946 71995,38649 70495,37149 0 33190,19866 20000 ] 62191,47438 30000 38525,13818 50000 [27025,12318 "
     "50025,15318 28525,13818 0 48525,13818 0 ] 32097,6158 50000 44953,21478 50000 "},
    {"move inner",
     [](GroupEdits& t, Group& inner) {
         t.Select({&inner});
         const auto at = t.panel->GetSelectionRefPoint(false);
         t.panel->MoveSelection({at.x - 2300, at.y + 900}, false, true);
     },
     "45994,27248 30000 [20372,16361 71616,38134 60116,36634 0 45994,27248 0 ] 53531,42438 30000 45994,27248 30000 "
     "[20372,16361 71616,38134 70116,36634 0 31269,21281 20000 ] 62191,47438 30000 36225,14718 50000 [24725,13218 "
     "47725,16218 26225,14718 0 46225,14718 0 ] 29797,7058 50000 42653,22378 50000 "},
    {"turn inner",
     [](GroupEdits& t, Group& inner) {
         t.Select({&inner});
         t.panel->RotateSelection({61000, 33000}, -45000, false);
     },
     "41392,42079 30000 [19200,34820 63584,49337 52084,36320 0 41392,42079 0 ] 53531,42438 30000 41392,42079 30000 "
     "[19200,34820 63584,49337 62084,36320 0 29763,43611 -25000 ] 62191,47438 30000 30555,37591 5000 [19055,36091 "
     "42055,39091 20555,37591 0 40555,37591 0 ] 20593,36719 5000 40517,38463 5000 "},
    {"nudge outer again",
     [](GroupEdits& t, Group&) {
         t.Select({t.group});
         const auto at = t.panel->GetSelectionRefPoint(false);
         t.panel->MoveSelection({at.x - 4100, at.y + 2600}, false, true);
     },
     "37292,44679 30000 [15100,37420 59484,51937 47984,38920 0 37292,44679 0 ] 49431,45038 30000 37292,44679 30000 "
     "[15100,37420 59484,51937 57984,38920 0 25663,46211 -25000 ] 58091,50038 30000 26455,40191 5000 [14955,38691 "
     "37955,41691 16455,40191 0 36455,40191 0 ] 16493,39319 5000 36417,41063 5000 "},
};

TEST_F(GroupEdits, NestedGroupsMoveAndTurnAsTheirMembersUpdatedOneByOne)
{
    // The two loose holes grouped and turned, then grouped with a member
    // of the group into a group inside it.
    Select({first, second});
    panel->GroupSelection(true);
    auto* inner = dynamic_cast<Group*>(panel->GetSelection().front());
    ASSERT_NE(inner, nullptr);
    Select({inner});
    panel->RotateSelection({52000, 24000}, 20000, false);
    Select({Member(*group, 1), inner});
    panel->GroupSelection(true);
    ASSERT_EQ(panel->FindParentGroup(inner), panel->GetSelection().front());
    std::vector<std::string> before{Places()};
    for (const PlacedStep& step : placedSteps) {
        step.run(*this, *inner);
        EXPECT_EQ(Places(), step.places) << step.name;
        before.push_back(Places());
    }
    before.pop_back();
    for (auto step = std::rbegin(placedSteps); step != std::rend(placedSteps); ++step) {
        panel->Undo();
        EXPECT_EQ(Places(), before.back()) << "undo " << step->name;
        before.pop_back();
    }
}

} // namespace
