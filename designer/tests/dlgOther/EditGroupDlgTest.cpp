// The group dialog on a panel with a group of four holes in a row: a member
// picked with a click in the preview and framed red, the step buttons by
// its place, a corner radio leaving the member reference, and OK through
// the edit hook with its picture (dialog-group.png in the screenshot
// folder).
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Elements/EditGroupDlg.h"

#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/ElementProperties.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"

#include <gtest/gtest.h>

#include <wx/radiobut.h>

namespace Gd = GroupDialogId;
namespace Id = ElementDialogId;
using Halvorn::PWCore::Element;
using Halvorn::PWCore::GetPropertyInt;
using Halvorn::PWCore::Group;
using Halvorn::PWCore::Hole;

namespace {

// The hole panel with a group of four 3 mm holes at x = 10, 30, 50, 70 mm,
// y = 35 mm.
struct GroupPanel : TestSupport::HolePanel {
    // The holes are spaced 20000 units apart from 10000, so i = 3 lands at 70000, which is 70 mm.
    // Member order is therefore also left-to-right order, which the step-button tests rely on.
    explicit GroupPanel(int members = 4)
    {
        host.panel = panel;
        std::vector<std::unique_ptr<Element>> holes;
        for (int i = 0; i < members; ++i) {
            auto hole = std::make_unique<Hole>(panel);
            hole->SetUnitSystem(0);
            hole->SetPosition({10000 + 20000 * i, 35000});
            hole->Update();
            holes.push_back(std::move(hole));
        }
        auto made = std::make_unique<Group>(panel);
        made->SetMembers(std::move(holes));
        // The panel takes ownership here; group stays a plain pointer to the appended element and
        // is valid only as long as the panel keeps it.
        group = static_cast<Group*>(panel->AppendElement(std::move(made)));
        group->Update();
    }
    TestSupport::TestDialogHost host;
    Group* group = nullptr;
};

// Because GroupPanel is a base, the panel, host and group exist before the window is built and are
// destroyed after the destructor body has run.
struct GroupDialog : testing::Test, GroupPanel {
    GroupDialog()
        : window(new hvnEditGroupDlg(host, nullptr, 10091, "group", wxDefaultPosition, wxSize(265, 183),
                                     wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)),
          dialog(*window)
    {
        dialog.SetElement(group);
        // Shown, so that the preview has its size.
        dialog.Show();
        dialog.TransferDataToWindow();
        TestSupport::Settle();
    }
    // Destroying a top-level window in wxWidgets only queues its deletion, so events are settled
    // here, while the panel and host the dialog refers to still exist.
    ~GroupDialog() override
    {
        window->Destroy();
        TestSupport::Settle();
    }
    // The copy the dialog edits. Tests read it to see a change before OK; the group on the panel
    // is a separate object.
    Group& Work() { return *static_cast<Group*>(dialog.GetWorkElement()); }
    // A left press in the preview on the centre of the work group's member.
    void ClickMember(int index)
    {
        // The index is zero-based and not checked; with the default panel it must be 0 to 3.
        const Element* member = Work().GetAllMembers(false)[static_cast<std::size_t>(index)];
        const auto pixel = dialog.GetPreviewPanel()->ToScreen(member->GetPosition());
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.m_x = pixel.x;
        press.m_y = pixel.y;
        // The handler is called directly, so the result does not depend on the real pointer or on
        // event delivery. The pixel must be in the preview's own coordinates, which ToScreen
        // supplies.
        dialog.OnPreviewMouse(press);
    }
    bool Enabled(int id) { return dialog.FindWindow(id)->IsEnabled(); }

    // Declared before dialog because members are initialised in declaration order and the
    // reference is bound to *window.
    hvnEditGroupDlg* window;
    hvnEditGroupDlg& dialog;
};

TEST_F(GroupDialog, AMemberClickedInThePreviewBecomesTheFramedReference)
{
    // A reference to one of the group's own points: no member is chosen, so there is nothing to
    // step from and nothing to frame.
    EXPECT_EQ(GetPropertyInt(Work(), "RefPoint"), 2);
    EXPECT_FALSE(Enabled(Gd::Previous));
    EXPECT_FALSE(Enabled(Gd::Next));
    EXPECT_TRUE(dialog.GetReferenceFrame().IsEmpty());
    EXPECT_FALSE(dialog.IsModified());

    ClickMember(2);
    // RefPoint 20 marks a member as the reference and RefObjNo says which one, counted from 0, so
    // 2 is the third hole, at x = 50 mm. Both step buttons are on because it has neighbours on
    // either side.
    EXPECT_EQ(GetPropertyInt(Work(), "RefPoint"), 20);
    EXPECT_EQ(GetPropertyInt(Work(), "RefObjNo"), 2);
    EXPECT_TRUE(TestSupport::ControlOf<wxRadioButton>(dialog, Gd::MemberReference).GetValue());
    EXPECT_TRUE(Enabled(Gd::Previous));
    EXPECT_TRUE(Enabled(Gd::Next));
    EXPECT_TRUE(dialog.IsModified());
    // The frame lies 1 pixel outside the member's box on the left and top
    // and 3 pixels outside on the right and bottom.
    const Element* member = Work().GetAllMembers(false)[2];
    // Taking the reference offset from the position gives the lower left corner of the member's
    // box, whichever point of the member its position describes.
    const auto lowerLeft = dialog.GetPreviewPanel()->ToScreen(
        {member->GetPosition().x - member->GetRefOffset().x, member->GetPosition().y - member->GetRefOffset().y});
    const wxRect frame = dialog.GetReferenceFrame();
    EXPECT_EQ(frame.GetLeft(), lowerLeft.x - 1);
    // GetBottom() is the last row inside the rectangle, so 1 is added to get the edge: y = 10 and
    // height = 5 give 14, and the edge is 15.
    EXPECT_EQ(frame.GetBottom() + 1, lowerLeft.y + 3);
    // The margins of 1 and 3 pixels alone make 4, so a greater width proves that the member itself
    // takes up space in the frame.
    EXPECT_GT(frame.width, 4);
    EXPECT_GT(frame.height, 0);

    // A corner radio leaves the member reference; 20409 restores it.
    auto& centre = TestSupport::ControlOf<wxRadioButton>(dialog, 20403);
    // SetValue() sends no event in wxWidgets, so the radio event has to follow by hand or the
    // dialog would not notice the choice.
    centre.SetValue(true);
    TestSupport::SendFrom(centre, wxEVT_RADIOBUTTON);
    EXPECT_EQ(GetPropertyInt(Work(), "RefPoint"), 2);
    EXPECT_TRUE(dialog.GetReferenceFrame().IsEmpty());
    EXPECT_FALSE(Enabled(Gd::Previous));
    EXPECT_FALSE(Enabled(Gd::Next));
    auto& fromMember = TestSupport::ControlOf<wxRadioButton>(dialog, Gd::MemberReference);
    fromMember.SetValue(true);
    TestSupport::SendFrom(fromMember, wxEVT_RADIOBUTTON);
    // No member was clicked again: the number 2 outlived the switch to the corner and back.
    EXPECT_EQ(GetPropertyInt(Work(), "RefObjNo"), 2);
    EXPECT_FALSE(dialog.GetReferenceFrame().IsEmpty());
}

TEST_F(GroupDialog, TheStepButtonsStopAtBothEnds)
{
    ClickMember(0);
    EXPECT_FALSE(Enabled(Gd::Previous));
    EXPECT_TRUE(Enabled(Gd::Next));
    // Three steps lead from member 0 to member 3, and the other two must have no effect. With
    // wrapping, five steps would end on member 1.
    for (int i = 0; i < 5; ++i)
        TestSupport::Press(dialog, Gd::Next);
    EXPECT_EQ(GetPropertyInt(Work(), "RefObjNo"), 3) << "no wrapping";
    EXPECT_TRUE(Enabled(Gd::Previous));
    EXPECT_FALSE(Enabled(Gd::Next));
    TestSupport::Press(dialog, Gd::Previous);
    EXPECT_EQ(GetPropertyInt(Work(), "RefObjNo"), 2);
    EXPECT_TRUE(Enabled(Gd::Next));
}

TEST_F(GroupDialog, AClickBesideTheMembersChangesNothing)
{
    // Pixel (1, 1) is in the corner of the preview, away from the row of holes.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.m_x = 1;
    press.m_y = 1;
    dialog.OnPreviewMouse(press);
    EXPECT_EQ(GetPropertyInt(Work(), "RefPoint"), 2);
    EXPECT_FALSE(dialog.IsModified());
}

TEST(GroupDialogOnThePanel, OkAfterPickingAMemberMovesTheReferencePoint)
{
    GroupPanel document;
    document.panel->EditHook = [&h = document.host](Halvorn::PWCore::Element& element) {
        return ShowElementDialog(h, element);
    };
    // Set up before EditElement(), which returns only once the dialog has closed; the steps run
    // while it is open.
    TestSupport::ModalRuns runs([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Eigenschaften der Gruppe");
        EXPECT_EQ(TestSupport::ElementDialog(dialog).GetHelpTopic(), "plw_Tools_Assistance_GroupsMacros");
        auto& angle = TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Gd::Angle);
        EXPECT_EQ(angle.GetName(), "DegSpinctrl");
        EXPECT_DOUBLE_EQ(angle.GetIncrement(), 1.0);
        auto& fromMember = TestSupport::ControlOf<wxRadioButton>(dialog, Gd::MemberReference);
        fromMember.SetValue(true);
        // Without a click in the preview the member reference starts at member 0, so the one press
        // of Next below makes it member 1.
        TestSupport::SendFrom(fromMember, wxEVT_RADIOBUTTON);
        TestSupport::Press(dialog, Gd::Next);
        EXPECT_TRUE(TestSupport::KeepDialogPicture(dialog, "dialog-group.png"));
        TestSupport::Press(dialog, Id::Ok);
    });
    document.panel->EditElement(document.group, true);
    // Without this count the test could miss that the dialog never opened and none of the checks
    // in the steps ran.
    ASSERT_EQ(runs.dialogs.size(), 1u);
    EXPECT_EQ(document.panel->GetUndoCount(), 1);
    EXPECT_EQ(GetPropertyInt(*document.group, "RefPoint"), 20);
    EXPECT_EQ(GetPropertyInt(*document.group, "RefObjNo"), 1);
    // Member 1 lies at 10000 + 20000 * 1 = 30000, and the group's position now reports that point.
    // The whole edit counts as a single undo step.
    EXPECT_EQ(document.group->GetPosition(), (Element::Position{30000, 35000}));
}

} // namespace
