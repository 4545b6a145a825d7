// The pocket, curved slot and free contour dialogs through the edit hook on
// a panel: what their tables show, hide, enable and refill as the user
// changes shape, unit, pocket switch and file, the values entered reaching
// the element on OK, with their pictures (dialog-pocket-*.png,
// dialog-slot.png, dialog-contour.png in the screenshot folder).
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Elements/EditDXFContourDlg.h"
#include "dlgOther/Elements/EditPlaneDlg.h"
#include "dlgOther/Elements/EditSlotCircleDlg.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Objects/Contour.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "TestElement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <wx/radiobut.h>
#include <wx/stattext.h>

namespace Pl = PlaneDialogId;
namespace Sc = SlotCircleDialogId;
namespace Dc = DXFContourDialogId;
namespace Id = ElementDialogId;

namespace {

// The pocket shapes in the order of the choice.
constexpr int Circular = 0;
// The position in the choice is also the number stored in the element: the pocket test expects
// GetPocketShape to be 1 after choosing this.
constexpr int Rectangular = 1;
constexpr int RectangleInCircle = 5;

// The name goes between "dialog-" and ".png". A picture that cannot be saved fails a check but
// does not stop the steps that follow.
void SavePicture(wxDialog& dialog, const std::string& name)
{
    TestSupport::Settle();
    dialog.Refresh();
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    const std::string path = std::string(PW_SCREENSHOT_DIR) + "/dialog-" + name + ".png";
    EXPECT_TRUE(TestSupport::SaveWindowPicture(&dialog, path)) << path;
}

// Opens the element's dialog through the edit hook on the panel, runs the
// steps in it and presses OK unless they ended it; the hook's answer.
template <class Dialog>
int Edit(TestSupport::HolePanel& panel, Halvorn::PWCore::Element& element, const std::function<void(Dialog&)>& steps)
{
    TestSupport::TestDialogHost host;
    host.panel = panel.panel;
    // Has to be in place before the dialog opens, since ShowElementDialog returns only when the
    // dialog has ended.
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        // Checks that the element was given the dialog class the test expects, before the steps
        // use its members.
        auto* edited = dynamic_cast<Dialog*>(&dialog);
        ASSERT_NE(edited, nullptr);
        steps(*edited);
        // Steps may end the dialog themselves; OK is pressed only while it is still modal.
        if (dialog.IsModal())
            TestSupport::Press(dialog, Id::Ok);
    });
    panel.panel->EditHook = [&h = host](Halvorn::PWCore::Element& element) { return ShowElementDialog(h, element); };
    const int answer = ShowElementDialog(host, element);
    // With no dialog the steps would not have run and their checks would be silently skipped; a
    // second one would run them twice.
    EXPECT_EQ(runs.dialogs.size(), 1u);
    return answer;
}

// The id must exist in the dialog, as the window found is used directly. IsShown tells the
// window's own state: a field counts as shown even if the panel around it is hidden.
bool Shown(wxWindow& dialog, int id)
{
    return dialog.FindWindow(id)->IsShown();
}

// Unlike IsShown, IsEnabled also takes the parents into account, so a field in a disabled panel
// counts as disabled.
bool Enabled(wxWindow& dialog, int id)
{
    return dialog.FindWindow(id)->IsEnabled();
}

// The number as displayed, in the unit chosen in the dialog, and not the micrometres of the
// element.
double NumberIn(wxWindow& dialog, int id)
{
    return TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, id).GetValue();
}

// Hands the element to the panel and returns a plain pointer to it, which the tests use to look at
// the element after the dialog. The panel owns it, so the pointer must not be deleted or outlive
// the panel.
template <class Kind>
Kind* Add(TestSupport::HolePanel& panel, std::unique_ptr<Kind> made)
{
    made->SetUnitSystem(0);
    made->SetPosition({60000, 25000});
    made->Update();
    auto* added = static_cast<Kind*>(panel.panel->AppendElement(std::move(made)));
    // Appending counts as a change; clearing it lets the dialog start on an unmodified panel.
    panel.panel->ClearModified(true);
    return added;
}

} // namespace

TEST(PocketDialog, TheShapeDecidesTheFieldsAndTheDiameterIsTheHeight)
{
    TestSupport::HolePanel panel;
    auto* pocket = Add(panel, std::make_unique<Halvorn::PWCore::Plane>(panel.panel));
    pocket->SetPocketDepth(1000);
    pocket->Update();
    // The checks inside the steps look at the open dialog; those after the call look at the pocket
    // once OK has written the values to it.
    const int answer = Edit<hvnEditPlaneDlg>(panel, *pocket, [](hvnEditPlaneDlg& dialog) {
        EXPECT_EQ(dialog.GetHelpTopic(), "plw_Elements_Milling_Cavity");
        TestSupport::Choose(dialog, Pl::Shape, Circular);
        EXPECT_FALSE(Shown(dialog, Pl::IslandPanel));
        EXPECT_FALSE(Enabled(dialog, Pl::Angle));
        EXPECT_TRUE(Shown(dialog, Pl::Diameter));
        EXPECT_FALSE(Shown(dialog, Pl::Width));
        // Typed while the shape is circular. It must survive two changes of shape and turn up as
        // the height of the rectangle, and later as 20000 in the pocket.
        TestSupport::EnterNumber(dialog, Pl::Diameter, 20);
        TestSupport::Choose(dialog, Pl::Shape, RectangleInCircle);
        EXPECT_TRUE(Shown(dialog, Pl::IslandPanel));
        // Samples the fields of the rectangular island, one caption and one unit label among them;
        // the diameter of a round island has to stay hidden.
        for (int id : {Pl::InnerW, Pl::InnerH, Pl::InnerR, Pl::InnerX, Pl::InnerY, Pl::InnerWLabel, Pl::InnerRUnit})
            EXPECT_TRUE(Shown(dialog, id)) << id;
        EXPECT_FALSE(Shown(dialog, Pl::InnerD));
        EXPECT_FALSE(Shown(dialog, Pl::InnerDLabel));
        EXPECT_TRUE(Enabled(dialog, Pl::Angle));
        SavePicture(dialog, "pocket-rectangle-in-circle");
        TestSupport::Choose(dialog, Pl::Shape, Rectangular);
        EXPECT_FALSE(Shown(dialog, Pl::IslandPanel));
        EXPECT_DOUBLE_EQ(NumberIn(dialog, Pl::Height), 20.0) << "the diameter is the height";
        // Entered in millimetres before the unit goes to inch and back. The pocket must still get
        // exactly 30000, so the round trip may not lose anything.
        TestSupport::EnterNumber(dialog, Pl::Width, 30);
        TestSupport::Choose(dialog, Id::Unit, 1);
        // These are the unit labels of the lengths; the label of the angle is checked separately
        // because it must not change.
        for (int id = 20101; id <= 20108; ++id)
            EXPECT_EQ(dialog.FindWindow(id)->GetLabel(), "Zoll") << id;
        EXPECT_EQ(dialog.FindWindow(Pl::AngleUnit)->GetLabel(), "Grad");
        TestSupport::Choose(dialog, Id::Unit, 0);
        EXPECT_FALSE(Shown(dialog, Pl::MillAfterwards)) << "the material has no coating";
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(pocket->GetPocketShape(), 1);
    EXPECT_EQ(pocket->GetWidth(), 30000);
    EXPECT_EQ(pocket->GetHeight(), 20000);
}

TEST(SlotDialog, ValuesReachTheSlotAndTheUnitRelabelsLengthsOnly)
{
    TestSupport::HolePanel panel;
    auto* slot = Add(panel, std::make_unique<Halvorn::PWCore::SlotCircle>(panel.panel));
    const int answer = Edit<hvnEditSlotCircleDlg>(panel, *slot, [](hvnEditSlotCircleDlg& dialog) {
        EXPECT_EQ(dialog.GetHelpTopic(), "plw_Elements_Engraving_Text");
        TestSupport::EnterNumber(dialog, Sc::InnerR, 10);
        TestSupport::EnterNumber(dialog, Sc::Width, 4);
        // An angle in degrees, stored in thousandths: 90 becomes 90000 in the slot.
        TestSupport::EnterNumber(dialog, Sc::ArcLength, 90);
        TestSupport::Choose(dialog, Id::Unit, 1);
        EXPECT_EQ(dialog.FindWindow(20101)->GetLabel(), "Zoll");
        EXPECT_EQ(dialog.FindWindow(20102)->GetLabel(), "Zoll");
        EXPECT_EQ(dialog.FindWindow(Sc::ArcLengthUnit)->GetLabel(), "Grad");
        // 4 mm are 0.15748 inch. The tolerance leaves room for the decimals the field keeps, while
        // the arc length must stay exactly 90.
        EXPECT_NEAR(NumberIn(dialog, Sc::Width), 4 / 25.4, 1e-4);
        EXPECT_DOUBLE_EQ(NumberIn(dialog, Sc::ArcLength), 90.0);
        // Back to millimetres before OK; the slot is expected to hold exactly 4000 again, not a
        // value rounded in inch.
        TestSupport::Choose(dialog, Id::Unit, 0);
        TestSupport::Tick(dialog, Id::AutoTool, true);
        // With automatic tool choice there is nothing to pick by hand, but edge machining stays
        // available.
        EXPECT_FALSE(Enabled(dialog, Id::Tool));
        EXPECT_TRUE(Enabled(dialog, Id::EdgeMachining));
        SavePicture(dialog, "slot");
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(slot->GetInnerR(), 10000);
    EXPECT_EQ(slot->GetWidth(), 4000);
    EXPECT_EQ(slot->GetArcLength(), 90000);
}

TEST(ContourDialog, ThePocketSwitchTheFileAndTheScale)
{
    TestSupport::HolePanel panel;
    // Adds a drawing of one 20 by 10 rectangle to the panel's files. The bounds are computed after
    // the surface is in, and the raw pointer is taken before the move, since the unique_ptr is
    // empty afterwards.
    const auto addFile = [&](bool cross) {
        auto file = std::make_unique<hvnContour>();
        file->Contours.push_back({PanelTest::RectangleSurface(0, 0, 20, 10)});
        file->HasCross = cross;
        file->ComputeBounds();
        // One more than the files already there, so the two files get the ids 1 and 2; the id is
        // not the position, which starts at 0.
        file->FileId = static_cast<std::uint32_t>(panel.panel->GetContourFiles().GetCount()) + 1;
        file->Name = cross ? "/drawings/with-cross.dxf" : "/drawings/plain.dxf";
        hvnContour* raw = file.get();
        panel.panel->GetContourFiles().Add(std::move(file));
        return raw;
    };
    // The order fixes the positions used below: 0 is the file with the cross, 1 the plain one.
    addFile(true);
    hvnContour* plain = addFile(false);
    auto made = std::make_unique<Halvorn::PWCore::DXFContour>(panel.panel);
    made->SetPropertyInt("DXFFile", 0);
    made->SetPropertyInt("RefPoint", 15);
    auto* contour = Add(panel, std::move(made));
    // The later fallback to the centre proves something only if the contour really starts on the
    // cross.
    ASSERT_EQ(contour->GetRefPoint(), 15);
    const int answer = Edit<hvnEditDXFContourDlg>(panel, *contour, [](hvnEditDXFContourDlg& dialog) {
        EXPECT_EQ(dialog.GetHelpTopic(), "plw_Elements_Milling_DXFCont");
        // These controls belong to the contour milled as a pocket, so they must come and go
        // together with that switch.
        const int hidden[] = {Dc::Depth, Dc::DepthLabel, Id::Unit, Dc::ReverseSide};
        for (int id : hidden)
            EXPECT_FALSE(Shown(dialog, id)) << id;
        TestSupport::Tick(dialog, Dc::AsCavity, true);
        for (int id : hidden)
            EXPECT_TRUE(Shown(dialog, id)) << id;
        // Set only to show that leaving the pocket mode takes it back. The flag is read from the
        // work element, which follows the controls while the dialog is open.
        TestSupport::Tick(dialog, Dc::ReverseSide, true);
        ASSERT_NE(dialog.GetWorkElement()->GetFlags() & Halvorn::PWCore::ElementFlags::ReverseSide, 0u);
        TestSupport::Tick(dialog, Dc::AsCavity, false);
        for (int id : hidden)
            EXPECT_FALSE(Shown(dialog, id)) << id;
        EXPECT_EQ(dialog.GetWorkElement()->GetFlags() & Halvorn::PWCore::ElementFlags::ReverseSide, 0u)
            << "cut through: no rear side";
        EXPECT_TRUE(TestSupport::ControlOf<wxRadioButton>(dialog, Dc::Cross).GetValue());
        // The chosen reference point does not exist in this file, so the dialog must move to the
        // centre by itself; on OK that arrives in the contour as reference point 2 instead of 15.
        TestSupport::Choose(dialog, Dc::File, 1);
        EXPECT_FALSE(Enabled(dialog, Dc::Cross)) << "the file has no cross";
        EXPECT_TRUE(TestSupport::ControlOf<wxRadioButton>(dialog, 20403).GetValue()) << "the centre";
        // A percentage with more decimals than the element keeps: 50.55 % is 505.5 thousandths,
        // and 505 is expected, so the half is dropped and not rounded up.
        TestSupport::EnterNumber(dialog, Dc::Scale, 50.55);
        EXPECT_TRUE(Enabled(dialog, Id::EdgeMachining));
        EXPECT_FALSE(dialog.FindWindow(Id::SizeLabel)->GetLabel().empty());
        SavePicture(dialog, "contour");
    });
    EXPECT_EQ(answer, 1);
    // Compares the pointer kept when the file was added, so the contour must refer to the panel's
    // own file and not to a copy.
    EXPECT_EQ(contour->GetFile(), plain);
    EXPECT_EQ(contour->GetRefPoint(), 2);
    EXPECT_EQ(contour->GetScaleFactor(), 505) << "thousandths of the factor";
    EXPECT_FALSE(contour->IsCavity());
}
