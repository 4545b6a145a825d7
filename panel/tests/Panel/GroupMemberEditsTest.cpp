// An element edited on its own inside a turned group (moved, turned, its
// width changed, a member of the inner group of nested groups moved or
// turned, the inner group moved): the group's next turn keeps it where the
// edit put it, as the same panel saved, opened again and turned places it;
// the undo of the edit brings back every member, record, box and reference
// point exactly, and the group then turns as it did before the edit. A
// member deleted, and put back by the undo, leaves the groups turning as
// the file opened again does.
#include "EditingPanel.h"

#include "Panel/Elements/RectHole.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/PanelElementLists.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

struct GroupMemberEdits : PanelTest::EditingPanel {
    GroupMemberEdits()
    {
        // Three cut-outs of three sizes; two of them grouped and turned,
        // then grouped with the third, and that group turned.
        Element* a = panel->AppendElement(MakeCutOut(52300, 31700, 6200, 3400));
        Element* b = panel->AppendElement(MakeCutOut(71900, 26400, 4500, 2700));
        Element* c = panel->AppendElement(MakeCutOut(63100, 38200, 2800, 5100));
        panel->SetSelection({b, c});
        panel->GroupSelection(true);
        inner = dynamic_cast<Group*>(panel->GetSelection().front());
        panel->RotateSelection({66000, 31000}, 21700, false);
        panel->SetSelection({a, inner});
        panel->GroupSelection(true);
        outer = dynamic_cast<Group*>(panel->GetSelection().front());
        panel->RotateSelection({61000, 29000}, 33500, false);
        loose = a;
        nested = b;
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-groupmembers-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder = pattern;
    }
    ~GroupMemberEdits() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::unique_ptr<RectHole> MakeCutOut(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
    {
        auto cutOut = std::make_unique<RectHole>(panel);
        cutOut->Width = width;
        cutOut->Height = height;
        cutOut->SetUnitSystem(0);
        cutOut->SetPosition({x, y});
        cutOut->Update();
        return cutOut;
    }

    // The outer group turned about a point off its members, as the user
    // turns the selected group.
    static void TurnOuter(Platte& on, Group& group)
    {
        on.SetSelection({&group});
        on.RotateSelection({58700, 24300}, 17300, false);
    }

    // The panel saved to a file and opened again, with its outer group.
    std::pair<std::shared_ptr<Platte>, Group*> Reopened() const
    {
        const wxString path = wxString::FromUTF8((folder / "members.plw").string());
        wxString archive = wxString::FromUTF8((folder / "external.zip").string());
        PanelInfoBlock block;
        Platte::FillPanelInfo(*panel, block, false);
        panel->SaveToFile(path, &block, archive, false, false);
        auto reopened = PanelTest::MakePanel();
        PanelInfoBlock back{};
        reopened->LoadFromFile(path, back);
        Group* group = nullptr;
        for (Element* e = reopened->GetFirstElement(); e; e = e->GetNext())
            if (auto* g = dynamic_cast<Group*>(e))
                group = g;
        return {reopened, group};
    }

    // The leaf members' places relative to the outline (a panel opened
    // again has moved everything alike), and their angles.
    static std::vector<std::array<long, 3>> Leaves(const Platte& on, const Group& group)
    {
        const Point origin = on.GetBorder()->GetPosition();
        std::vector<std::array<long, 3>> leaves;
        for (const Element* e : group.GetLeafMembers())
            leaves.push_back({e->GetPosition().x - origin.x, e->GetPosition().y - origin.y, e->GetAngle()});
        return leaves;
    }

    // The leaves agree within the rounding of a turn there and back, which
    // opening the file again applies when it measures the groups anew.
    static void ExpectNear(const std::vector<std::array<long, 3>>& a, const std::vector<std::array<long, 3>>& b,
                           const std::string& when)
    {
        ASSERT_EQ(a.size(), b.size()) << when;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(a[i][0], b[i][0], 2) << when << ", member " << i;
            EXPECT_NEAR(a[i][1], b[i][1], 2) << when << ", member " << i;
            EXPECT_EQ(a[i][2], b[i][2]) << when << ", member " << i;
        }
    }

    // The panel as it stands and the same panel saved and opened again
    // show the members alike, and so they do once both outer groups turn;
    // the turn is undone after.
    void ExpectTurnsAsOpenedAgain(const std::string& when)
    {
        const std::vector<std::array<long, 3>> standing = Leaves(*panel, *outer);
        auto [reopened, group] = Reopened();
        ASSERT_NE(group, nullptr) << when;
        ExpectNear(Leaves(*reopened, *group), standing, when + ", opened again");
        TurnOuter(*panel, *outer);
        TurnOuter(*reopened, *group);
        ExpectNear(Leaves(*panel, *outer), Leaves(*reopened, *group), when + ", turned");
        const Point origin = outline->GetPosition(), reopenedOrigin = reopened->GetBorder()->GetPosition();
        EXPECT_NEAR(outer->GetPosition().x - origin.x, group->GetPosition().x - reopenedOrigin.x, 2) << when;
        EXPECT_NEAR(outer->GetPosition().y - origin.y, group->GetPosition().y - reopenedOrigin.y, 2) << when;
        panel->Undo();
    }

    Group* inner = nullptr;
    Group* outer = nullptr;
    Element* loose = nullptr;
    Element* nested = nullptr;
    std::filesystem::path folder;
};

// Each edit is made the way the user makes it, on the one element
// selected inside the groups.
struct MemberEdit {
    const char* name;
    void (*edit)(GroupMemberEdits&);
};

void MoveSelected(Platte& panel, int dx, int dy)
{
    const auto at = panel.GetSelectionRefPoint(false);
    panel.MoveSelection({static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy}, false, true);
}

const MemberEdit memberEdits[] = {
    {"member moved",
     [](GroupMemberEdits& t) {
         t.panel->SetSelection({t.loose});
         MoveSelected(*t.panel, 1700, -900);
     }},
    {"member turned",
     [](GroupMemberEdits& t) {
         t.panel->SetSelection({t.loose});
         t.panel->RotateSelection({50100, 33900}, 41300, false);
     }},
    {"member's x set in the property pane",
     [](GroupMemberEdits& t) {
         t.panel->SetSelection({t.loose});
         PropertyInfo x = *t.loose->GetProperty("X", true);
         x.SetText("49.37 mm");
         t.panel->SetSelectionProperty(x);
     }},
    {"member grown in the property pane",
     [](GroupMemberEdits& t) {
         t.panel->SetSelection({t.loose});
         t.panel->SetSelectionProperty(PropertyInfo(L"Width", PropertyKind::LengthValue, 9400, L"0", L""));
     }},
    {"member of the inner group moved",
     [](GroupMemberEdits& t) {
         t.panel->SetSelection({t.nested});
         MoveSelected(*t.panel, -1300, 2100);
     }},
    {"member of the inner group turned",
     [](GroupMemberEdits& t) {
         t.panel->SetSelection({t.nested});
         t.panel->RotateSelection({70400, 27900}, -28600, false);
     }},
    {"inner group moved",
     [](GroupMemberEdits& t) {
         t.panel->SetSelection({t.inner});
         MoveSelected(*t.panel, 2600, 1100);
     }},
};

struct EachMemberEdit : GroupMemberEdits, testing::WithParamInterface<MemberEdit> {};

TEST_P(EachMemberEdit, TheGroupsNextTurnKeepsTheEditAsTheFileOpenedAgainDoes)
{
    GetParam().edit(*this);
    ExpectTurnsAsOpenedAgain("edited");
}

TEST_P(EachMemberEdit, TheEditUndoneGivesTheGroupsBackExactly)
{
    const std::string before = Places();
    TurnOuter(*panel, *outer);
    const std::string turned = Places();
    panel->Undo();
    ASSERT_EQ(Places(), before);

    GetParam().edit(*this);
    const std::string edited = Places();
    ASSERT_NE(edited, before);
    panel->Undo();
    EXPECT_EQ(Places(), before) << "undone";
    panel->Redo();
    EXPECT_EQ(Places(), edited) << "done again";
    panel->Undo();
    TurnOuter(*panel, *outer);
    EXPECT_EQ(Places(), turned) << "undone, then the group turned";
}

INSTANTIATE_TEST_SUITE_P(Groups, EachMemberEdit, testing::ValuesIn(memberEdits),
                         [](const testing::TestParamInfo<MemberEdit>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(GroupMemberEdits, AMemberDeletedAndPutBackTurnsAsTheFileOpenedAgain)
{
    // A member of the inner group and one of the outer group, each
    // deleted, the deletions undone one by one and done again.
    panel->SetSelection({nested});
    panel->DeleteSelection();
    ExpectTurnsAsOpenedAgain("member of the inner group deleted");
    panel->SetSelection({loose});
    panel->DeleteSelection();
    ExpectTurnsAsOpenedAgain("members of both groups deleted");
    panel->Undo();
    ExpectTurnsAsOpenedAgain("one deletion undone");
    panel->Undo();
    ExpectTurnsAsOpenedAgain("both deletions undone");
    panel->Redo();
    ExpectTurnsAsOpenedAgain("one deletion done again");
}

TEST_F(GroupMemberEdits, AnEditThatMovesNothingLeavesTheGroupsAsTheyStood)
{
    // A member's property that does not change its place or size.
    const std::string before = Places();
    panel->SetSelection({loose});
    PropertyInfo x = *loose->GetProperty("X", true);
    panel->SetSelectionProperty(x);
    EXPECT_EQ(Places(), before);
}

} // namespace
