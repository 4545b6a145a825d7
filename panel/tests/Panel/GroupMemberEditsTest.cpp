// An element edited on its own inside a turned group (moved, turned, its
// width changed, a member of the inner group of nested groups moved or
// turned, the inner group moved, the inner group's members widened through
// the group, a contour split into parts inside the group), or added to the
// group by a script: the group's next turn keeps it where the edit put it,
// as the same panel saved, opened again and turned places it; the undo of
// the edit brings back every member, record, box and reference point
// exactly, and the group then turns as it did before the edit. A member
// deleted, and put back by the undo, leaves the groups turning as the file
// opened again does.
#include "CaseName.h"
#include "EditingPanel.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/PanelElementLists.h"
#include "Panel/PanelRecords.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/GroupWrapper.h"
#include "Scripting/Facade/ScriptSession.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// The script session the wrappers of the tests serve.
Scripting::ScriptSession& WrapperSession()
{
    static Scripting::ScriptSession session(PanelTest::TestSettings());
    return session;
}

struct GroupMemberEdits : PanelTest::EditingPanel {
    // Three cut-outs of three sizes; two of them grouped and turned, then
    // grouped with the third (and, with a contour, a contour of a file of
    // three contours as its last member), and that group turned. A file
    // read splits such a contour, so the panel opened again has it only
    // once it is split.
    explicit GroupMemberEdits(bool withContour = false)
    {
        Element* a = panel->AppendElement(MakeCutOut(52300, 31700, 6200, 3400));
        Element* b = panel->AppendElement(MakeCutOut(71900, 26400, 4500, 2700));
        Element* c = panel->AppendElement(MakeCutOut(63100, 38200, 2800, 5100));
        auto file = std::make_unique<hvnContour>();
        file->Name = L"/d/members.dxf";
        file->FileId = 5;
        file->Contours = {{PanelTest::RectangleSurface(0, 0, 6, 4), PanelTest::RectangleSurface(9, 1, 12, 8)},
                          {PanelTest::RectangleSurface(15, 2, 22, 5)}};
        file->ComputeBounds();
        auto made = std::make_unique<DXFContour>(panel);
        made->SetFile(
            static_cast<hvnContour*>(panel->GetContourFiles().GetFile(panel->GetContourFiles().Add(std::move(file)))));
        made->SetUnitSystem(0);
        made->SetPosition({57400, 22600});
        made->Update();
        if (withContour)
            contour = panel->AppendElement(std::move(made));
        panel->SetSelection({b, c});
        panel->GroupSelection(true);
        inner = dynamic_cast<Group*>(panel->GetSelection().front());
        panel->RotateSelection({66000, 31000}, 21700, false);
        if (withContour)
            panel->SetSelection({a, inner, contour});
        else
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
        cutOut->SetSize(width, height);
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
    // the turn is undone after. With the contour, whose file the panel
    // holds only in memory, the outer group is read back from its record
    // into the same panel instead, as opening the file reads it.
    void ExpectTurnsAsOpenedAgain(const std::string& when)
    {
        if (contour) {
            ExpectTurnsAsReadBack(when);
            return;
        }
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

    void ExpectTurnsAsReadBack(const std::string& when)
    {
        const std::vector<Element*> one{outer};
        const std::vector<std::uint8_t> image = SaveElementsToMemory(&one, *panel, true, true);
        TCodeRead reader(image.data(), image.size());
        reader.ReadPanelInfo(nullptr);
        panel->GetContourFiles().ResetLoadIndices();
        std::unique_ptr<Element> read = ReadElement(*panel, reader);
        auto* group = dynamic_cast<Group*>(read.get());
        ASSERT_NE(group, nullptr) << when;
        panel->AppendElement(std::move(read));
        ExpectNear(Leaves(*panel, *group), Leaves(*panel, *outer), when + ", read back");
        TurnOuter(*panel, *outer);
        TurnOuter(*panel, *group);
        ExpectNear(Leaves(*panel, *outer), Leaves(*panel, *group), when + ", turned");
        EXPECT_NEAR(outer->GetPosition().x, group->GetPosition().x, 2) << when;
        EXPECT_NEAR(outer->GetPosition().y, group->GetPosition().y, 2) << when;
        panel->Undo();
        panel->Undo();
        panel->UnlinkElement(group);
    }

    Group* inner = nullptr;
    Group* outer = nullptr;
    Element* loose = nullptr;
    Element* nested = nullptr;
    Element* contour = nullptr;
    std::filesystem::path folder;
};

// Each edit is made the way the user makes it, on the one element
// selected inside the groups.
struct MemberEdit {
    const char* name;
    void (*edit)(GroupMemberEdits&);
    // The undo steps the edit makes.
    int steps = 1;
    // Whether the outer group holds the contour.
    bool withContour = false;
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
    {"inner group's members widened through the group",
     [](GroupMemberEdits& t) {
         t.panel->SetSelection({t.inner});
         t.panel->SetSelectionProperty(PropertyInfo(L"Elements/Width", PropertyKind::LengthValue, 8700, L"0", L""));
     }},
    {"contour split into parts inside the group",
     [](GroupMemberEdits& t) { t.panel->MakeDxfContourFromElement(t.contour, false); }, 1, true},
    {"contour split into a group of parts inside the group",
     [](GroupMemberEdits& t) { t.panel->MakeDxfContourFromElement(t.contour, true); }, 3, true},
};

struct EachMemberEdit : GroupMemberEdits, testing::WithParamInterface<MemberEdit> {
    EachMemberEdit() : GroupMemberEdits(GetParam().withContour) {}
};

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
    const auto undo = [&] {
        for (int i = 0; i < GetParam().steps; ++i)
            panel->Undo();
    };
    undo();
    EXPECT_EQ(Places(), before) << "undone";
    for (int i = 0; i < GetParam().steps; ++i)
        panel->Redo();
    EXPECT_EQ(Places(), edited) << "done again";
    undo();
    TurnOuter(*panel, *outer);
    EXPECT_EQ(Places(), turned) << "undone, then the group turned";
}

INSTANTIATE_TEST_SUITE_P(Groups, EachMemberEdit, testing::ValuesIn(memberEdits), PanelTest::CaseName<MemberEdit>);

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

TEST_F(GroupMemberEdits, TheInnerGroupDissolvedAndPutBackTurnsAsTheFileOpenedAgain)
{
    // Its members go to the top level; the undo puts it back at its place
    // in the outer group.
    panel->SetSelection({inner});
    panel->UngroupSelection();
    const std::string dissolved = Places();
    panel->Undo();
    panel->Redo();
    EXPECT_EQ(Places(), dissolved) << "done again";
    ExpectTurnsAsOpenedAgain("inner group dissolved");
    panel->Undo();
    ExpectTurnsAsOpenedAgain("dissolution undone");
}

TEST_F(GroupMemberEdits, AnElementAScriptAddsTurnsAsTheFileOpenedAgain)
{
    // A drill hole of the panel, then a new one, each added to the outer
    // group as a script's Group.AddElement adds it; then the first added
    // is done again after its undo.
    const std::unique_ptr<Scripting::Element> group = Scripting::MakeElementFromElement(WrapperSession(), outer);
    const std::unique_ptr<Scripting::Element> ofPanel = Scripting::MakeElementFromElement(WrapperSession(), first);
    static_cast<Scripting::Group&>(*group).AddElement(*ofPanel);
    const std::string added = Places();
    panel->Undo();
    panel->Redo();
    EXPECT_EQ(Places(), added) << "done again";
    ExpectTurnsAsOpenedAgain("an element of the panel added");
    // Not in the panel, the wrapper takes a copy of it into the group.
    const std::unique_ptr<Hole> hole = MakeHole(46300, 12800);
    const std::unique_ptr<Scripting::Element> fresh = Scripting::MakeElementFromElement(WrapperSession(), hole.get());
    static_cast<Scripting::Group&>(*group).AddElement(*fresh);
    ExpectTurnsAsOpenedAgain("a new element added");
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
