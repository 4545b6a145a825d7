// The edge-machining dialog: the layout of its profile (widths of the
// chamfers, roundings, a blind owner's floor, the drawing widened for wide
// chamfers, no room), and the dialog opened from a cut-out's and a pocket's
// dialog through the edit hook, values chosen, OK and Cancel pressed, with
// its pictures (dialog-bevel-*.png in the screenshot folder).
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Elements/BevelPreview.h"
#include "dlgOther/Elements/EditBevelDlg.h"
#include "dlgOther/Elements/EditPlaneDlg.h"
#include "dlgOther/Elements/EditRectHoleDlg.h"
#include "dlgOther/Elements/ElementDialogTable.h"

#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/Bevel.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace Bv = BevelDialogId;
namespace Id = ElementDialogId;
using Halvorn::PWCore::Bevel;

namespace {

// Indexes of the shape choice: none, the three chamfers, the five
// roundings.
constexpr int Chamfer30 = 1;
constexpr int Chamfer45 = 2;
constexpr int Chamfer60 = 3;
// These are positions in the choice, not the codes stored in the element: position 6 is stored as
// shape 120, position 2 as shape 45.
constexpr int Radius2 = 6; // 2.0 mm

// The panel of the hole tests with a cut-out of 40 x 20 mm and a
// rectangular pocket 1 mm deep.
struct EdgePanel : TestSupport::HolePanel {
    EdgePanel()
    {
        auto hole = std::make_unique<Halvorn::PWCore::RectHole>(panel);
        hole->SetUnitSystem(0);
        // Lengths are in thousandths of a millimetre, so 40000 is 40 mm.
        hole->SetSize(40000, 20000);
        hole->SetPosition({50000, 25000});
        hole->Update();
        // The panel takes over the element and returns a plain pointer, which is cast back to its
        // real type.
        cutOut = static_cast<Halvorn::PWCore::RectHole*>(panel->AppendElement(std::move(hole)));
        auto plane = std::make_unique<Halvorn::PWCore::Plane>(panel);
        plane->SetUnitSystem(0);
        plane->SetPocketShape(1);
        plane->SetSize(20000, 10000);
        plane->SetPocketDepth(1000);
        plane->SetPosition({20000, 35000});
        plane->Update();
        pocket = static_cast<Halvorn::PWCore::Plane*>(panel->AppendElement(std::move(plane)));
        // Starts the tests from an unmodified panel, after all the building steps.
        panel->ClearModified(true);
    }
    // The panel owns both elements; these pointers hold only as long as it does.
    Halvorn::PWCore::RectHole* cutOut = nullptr;
    Halvorn::PWCore::Plane* pocket = nullptr;
};

void SavePicture(wxDialog& dialog, const std::string& name)
{
    // Lets pending layout and paint events run first, so that the picture shows the values just
    // chosen.
    TestSupport::Settle();
    dialog.Refresh();
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    const std::string path = std::string(PW_SCREENSHOT_DIR) + "/dialog-bevel-" + name + ".png";
    EXPECT_TRUE(TestSupport::SaveWindowPicture(&dialog, path)) << path;
}

// The profile of the edge dialog's work copy in its preview window.
std::optional<BevelProfile> ProfileOf(hvnEditBevelDlg& dialog)
{
    // The shape comes from the work copy, which already holds the choices made in the dialog. The
    // element itself changes only with OK, and here it merely leads to the panel and its
    // thickness.
    const auto& work = dynamic_cast<const Bevel&>(*dialog.GetWorkElement());
    const auto panel = Halvorn::PWCore::PanelOf(*dialog.GetElement());
    return LayOutBevelProfile(work, work.GetOwner(), panel->GetThickness(), panel->GetUnitSystem(),
                              dialog.FindWindow(Id::Preview)->GetClientSize());
}

// The texts keep the order of the layout: thickness first, then depth, then the width where there
// is one.
std::vector<wxString> TextsOf(const BevelProfile& profile)
{
    std::vector<wxString> texts;
    for (const BevelProfile::Dimension& dimension : profile.dimensions)
        texts.push_back(dimension.text);
    return texts;
}

// Opens the element's dialog through the edit hook, presses its edge
// machining button and runs the steps in the edge dialog, which ends with
// OK unless the steps end it; the outer dialog ends with OK. The hook's
// answer and whether the outer dialog was marked changed.
struct EdgeRun {
    // -1 means that no dialog has answered yet; OK gives 1 and Cancel 0.
    int answer = -1;
    bool outerChanged = false;
};

EdgeRun EditEdge(EdgePanel& panel, Halvorn::PWCore::Element& element,
                 const std::function<void(hvnEditBevelDlg&)>& steps)
{
    TestSupport::TestDialogHost host;
    host.panel = panel.panel;
    EdgeRun run;
    // Called once for each dialog, nested: pressing the edge button in the outer one opens the
    // edge dialog, whose steps run to the end before that press returns.
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        if (auto* edge = dynamic_cast<hvnEditBevelDlg*>(&dialog)) {
            steps(*edge);
            // Steps that pressed Cancel have already ended the loop, and a second button must not
            // follow.
            if (edge->IsModal())
                TestSupport::Press(*edge, Id::Ok);
            return;
        }
        auto& outer = TestSupport::ElementDialog(dialog);
        TestSupport::Press(outer, Id::EdgeMachining);
        // Read after the edge dialog has closed but before the outer OK, so it shows what the edge
        // dialog alone did to the outer one.
        run.outerChanged = outer.IsModified();
        if (outer.IsModal())
            TestSupport::Press(outer, Id::Ok);
    });
    // The edge button reaches its dialog through this hook, so it is set before the outer dialog
    // opens.
    panel.panel->EditHook = [&h = host](Halvorn::PWCore::Element& element) { return ShowElementDialog(h, element); };
    run.answer = ShowElementDialog(host, element);
    EXPECT_EQ(runs.dialogs.size(), 2u);
    return run;
}

} // namespace

TEST(BevelProfile, WidthsDepthsAndTexts)
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    Halvorn::PWCore::RectHole owner(panel);
    owner.SetUnitSystem(0);
    struct Case {
        const char* name;
        std::int32_t shape;
        std::int32_t depth;
        std::int32_t width;
        std::vector<wxString> texts; // thickness, depth, then the width
    };
    // A chamfer's width is its depth divided by the tangent of its angle: 1000 gives 1732 at 30
    // degrees and 577 at 60. At 45 degrees width equals depth and gets no text of its own, nor
    // does a rounding.
    const Case cases[] = {
        {"none", 0, 0, 0, {"2.50"}},
        {"chamfer 30", 30, 1000, 1732, {"2.50", "1.00", "1.73"}},
        {"chamfer 45", 45, 1000, 1000, {"2.50", "1.00"}},
        {"chamfer 60", 60, 1000, 577, {"2.50", "1.00", "0.58"}},
        {"radius 2", 120, 2000, 2000, {"2.50", "2.00"}},
    };
    for (const Case& c : cases) {
        // The cast gives the null pointer a type, which selects the constructor taking another
        // Bevel.
        Bevel bevel(panel, &owner, static_cast<const Bevel*>(nullptr));
        bevel.SetUnitSystem(0);
        bevel.SetFrontShape(c.shape);
        bevel.SetFrontDepth(c.depth);
        const auto profile = LayOutBevelProfile(bevel, &owner, 2500, 0, wxSize(200, 180));
        ASSERT_TRUE(profile) << c.name;
        EXPECT_EQ(profile->frontWidth, c.width) << c.name;
        EXPECT_EQ(TextsOf(*profile), c.texts) << c.name;
        EXPECT_TRUE(profile->surfaceLines) << c.name;
        // -1 stands for an owner without a floor; a pocket gives its depth here.
        EXPECT_EQ(profile->ownerDepth, -1) << c.name;
    }
}

TEST(BevelProfile, ScaleCutFaceAndNoRoom)
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    Halvorn::PWCore::RectHole owner(panel);
    Bevel bevel(panel, &owner, static_cast<const Bevel*>(nullptr));
    bevel.SetUnitSystem(0);
    // The height decides in a wide window: the drawing widens to fill it.
    const auto wide = LayOutBevelProfile(bevel, &owner, 2500, 0, wxSize(304, 104));
    ASSERT_TRUE(wide);
    // A margin of 4 is taken off each side length, leaving 300 x 100. The thickness 2500 over 100
    // gives a scale of 25, and 300 pixels at that scale make the width 7500.
    EXPECT_DOUBLE_EQ(wide->scale, 25.0);
    EXPECT_EQ(wide->width, 7500);
    EXPECT_EQ(wide->cutFace, 7500 - 1666);
    // A chamfer wider than the panel is thick widens the drawing; in a tall
    // window the width decides.
    bevel.SetFrontShape(30);
    bevel.SetFrontDepth(2000);
    const auto tall = LayOutBevelProfile(bevel, &owner, 2500, 0, wxSize(104, 304));
    ASSERT_TRUE(tall);
    // 2000 divided by the tangent of 30 degrees is 3464, added to the thickness. That is 5964 over
    // the 100 pixels left of 104, a scale of 59.64.
    EXPECT_EQ(tall->width, 2500 + 3464);
    EXPECT_DOUBLE_EQ(tall->scale, (2500 + 3464) / 100.0);
    // Once the margin of 4 is taken off nothing is left in one direction or both, so no profile
    // comes back.
    for (const wxSize& size : {wxSize(4, 100), wxSize(100, 4), wxSize(0, 0)})
        EXPECT_FALSE(LayOutBevelProfile(bevel, &owner, 2500, 0, size)) << size.x << " x " << size.y;
}

TEST(BevelDialog, ChamfersOnACutOutReachItOnlyWithTheCutOutsOk)
{
    EdgePanel panel;
    const EdgeRun run = EditEdge(panel, *panel.cutOut, [](hvnEditBevelDlg& dialog) {
        EXPECT_EQ(dialog.GetHelpTopic(), "plw_Elements_Milling_BevelCurve");
        EXPECT_FALSE(dialog.FindWindow(Bv::FrontDepth)->IsEnabled()) << "no machining: no depth";
        EXPECT_TRUE(dialog.FindWindow(Bv::RearShape)->IsEnabled()) << "the cut-out goes through";
        EXPECT_FALSE(dialog.FindWindow(Bv::OuterContourOnly)->IsShown());
        TestSupport::Choose(dialog, Bv::FrontShape, Chamfer60);
        EXPECT_TRUE(dialog.FindWindow(Bv::FrontDepth)->IsEnabled());
        EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Bv::FrontDepth).GetValue(), 1.0)
            << "a chamfer chosen at depth 0 gets 1 mm";
        auto profile = ProfileOf(dialog);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->frontWidth, 577);
        TestSupport::Choose(dialog, Bv::FrontShape, Chamfer30);
        profile = ProfileOf(dialog);
        ASSERT_TRUE(profile);
        // The depth of 1 mm stays when the angle changes; only the width follows, from 577 to
        // 1732.
        EXPECT_EQ(profile->frontWidth, 1732);
        EXPECT_EQ(TextsOf(*profile).back(), "1.73");
        TestSupport::Choose(dialog, Bv::FrontShape, Radius2);
        // A rounding's radius fixes its depth, so the field shows 2.0 and is locked.
        EXPECT_FALSE(dialog.FindWindow(Bv::FrontDepth)->IsEnabled());
        EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Bv::FrontDepth).GetValue(), 2.0);
        profile = ProfileOf(dialog);
        ASSERT_TRUE(profile);
        EXPECT_EQ(TextsOf(*profile), (std::vector<wxString>{"2.50", "2.00"})) << "no width for a rounding";
        SavePicture(dialog, "cut-out");
    });
    EXPECT_EQ(run.answer, 1);
    EXPECT_TRUE(run.outerChanged);
    // The edge dialog's OK alone only marks the outer dialog as changed; the values are in the
    // cut-out after the outer OK too.
    const Bevel* edge = panel.cutOut->GetBevel();
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->GetFrontShape(), 120);
    EXPECT_EQ(edge->GetFrontDepth(), 2000);
    EXPECT_EQ(edge->GetBackShape(), 0);
}

TEST(BevelDialog, CancelLeavesTheCutOutAndItsDialogUnchanged)
{
    EdgePanel panel;
    const EdgeRun run = EditEdge(panel, *panel.cutOut, [](hvnEditBevelDlg& dialog) {
        TestSupport::Choose(dialog, Bv::FrontShape, Chamfer45);
        TestSupport::Press(dialog, Id::Cancel);
    });
    EXPECT_EQ(run.answer, 0);
    // The outer dialog still ends with OK, but with nothing changed its answer is 0 like a
    // cancelled one.
    EXPECT_FALSE(run.outerChanged);
    EXPECT_EQ(panel.cutOut->GetBevel()->GetFrontShape(), 0);
}

TEST(BevelDialog, APocketsEdgeHasNoRearShapeAndShowsTheFloor)
{
    EdgePanel panel;
    EditEdge(panel, *panel.pocket, [](hvnEditBevelDlg& dialog) {
        EXPECT_FALSE(dialog.FindWindow(Bv::RearShape)->IsEnabled());
        EXPECT_FALSE(dialog.FindWindow(Bv::RearDepth)->IsEnabled());
        EXPECT_FALSE(dialog.FindWindow(Bv::OuterContourOnly)->IsShown()) << "a pocket without island";
        TestSupport::Choose(dialog, Bv::FrontShape, Chamfer45);
        const auto profile = ProfileOf(dialog);
        ASSERT_TRUE(profile);
        // The pocket is 1000 deep in a panel of 2500, so the profile carries that depth for the
        // floor, where the cut-out had -1.
        EXPECT_EQ(profile->ownerDepth, 1000);
        EXPECT_TRUE(profile->surfaceLines);
        SavePicture(dialog, "pocket");
    });
    EXPECT_EQ(panel.pocket->GetBevel()->GetFrontShape(), 45);
}

TEST(BevelDialog, TheOutlinesEdgeHasItsOwnHelpTopic)
{
    TestSupport::HolePanel panel;
    TestSupport::TestDialogHost host;
    host.panel = panel.panel;
    // The dialog is made straight from its table row, without a modal run, because only its topic
    // and work copy are looked at.
    const ElementDialogRow* row = FindElementDialogRow(60);
    ASSERT_NE(row, nullptr);
    hvnEditElementDlg* dialog =
        row->make(host, nullptr, row->id, row->title, wxDefaultPosition, row->size, ElementDialogStyle(*row));
    ASSERT_NE(panel.outline->GetBevel(), nullptr);
    // The element has to be set before the transfer, which fills the controls from it; no modal
    // start does this here.
    dialog->SetElement(panel.outline->GetBevel());
    dialog->TransferDataToWindow();
    EXPECT_EQ(dialog->GetHelpTopic(), "plw_Elements_MainPlate_EdgeProcessing");
    const auto& work = dynamic_cast<const Bevel&>(*dialog->GetWorkElement());
    EXPECT_EQ(work.GetOwner(), panel.outline);
    const auto profile = LayOutBevelProfile(work, work.GetOwner(), 2500, 0, wxSize(200, 200));
    ASSERT_TRUE(profile);
    // Unlike the edges of cut-outs and pockets, the panel's own outline is drawn without surface
    // lines.
    EXPECT_FALSE(profile->surfaceLines);
    dialog->Destroy();
    // Lets the queued deletion happen while the panel and the host, declared above, still exist.
    TestSupport::Settle();
}
