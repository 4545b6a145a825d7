// The cut-out dialog: the layout of its dimensioned preview for rectangles,
// trapezoids, triangles and windows too small for the texts; the dialog
// through the edit hook on a panel with its triangle, rotation and edge
// shapes kept off the outline copies, values entered and OK pressed; and
// its pictures (dialog-rect-hole-*.png in the screenshot folder).
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Elements/EditRectHoleDlg.h"
#include "dlgOther/Elements/RectHolePreview.h"

#include "Panel/Elements/RectHole.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <wx/image.h>

using Halvorn::PWCore::RectHole;
namespace Rd = RectHoleDialogId;

namespace {

std::shared_ptr<Halvorn::PWCore::Platte> EmptyPanel()
{
    return std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
}

// A cut-out of 40 x 20 mm at (50, 25) mm with the changes, updated.
std::unique_ptr<RectHole> CutOut(const std::shared_ptr<Halvorn::PWCore::Platte>& panel,
                                 const std::function<void(RectHole&)>& change = {})
{
    auto hole = std::make_unique<RectHole>(panel);
    hole->SetUnitSystem(0);
    hole->SetSize(40000, 20000);
    hole->SetCornerR(0);
    hole->SetPosition({50000, 25000});
    if (change)
        change(*hole);
    hole->Update();
    return hole;
}

TEST(RectHolePreview, DimensionsByShape)
{
    struct Case {
        const char* name;
        std::function<void(RectHole&)> change;
        const char* opposite; // the third text
        bool oppositeBracket;
    };
    const Case cases[] = {
        {"rectangle", {}, "", false},
        {"left side at 10 degrees", [](RectHole& h) { h.SetSideAngles(10000, h.GetAngleRight()); }, "43.53", true},
        {"triangle", [](RectHole& h) { h.SetTriangle(true); }, "0.00", false},
    };
    const auto panel = EmptyPanel();
    for (const Case& c : cases) {
        const auto hole = CutOut(panel, c.change);
        const auto layout = LayOutRectHolePreview(*hole, *hole, wxSize(300, 200), wxSize(30, 12));
        ASSERT_TRUE(layout) << c.name;
        EXPECT_TRUE(layout->dimensioned) << c.name;
        EXPECT_EQ(layout->heightText, "20.00") << c.name;
        EXPECT_EQ(layout->widthText, "40.00") << c.name;
        EXPECT_EQ(layout->oppositeText, c.opposite) << c.name;
        EXPECT_EQ(layout->oppositeTextTop.has_value(), c.oppositeBracket) << c.name;
        // The width text below the shape, the opposite one above it.
        EXPECT_EQ(layout->widthTextTop.y, 200 - 12 - 2) << c.name;
        if (layout->oppositeTextTop) {
            EXPECT_EQ(layout->oppositeTextTop->y, 2) << c.name;
        }
        // The full edge (+height/2) lies low: no flip.
        EXPECT_GT(layout->ToDevice({50, 35}).y, layout->ToDevice({50, 15}).y) << c.name;
    }
}

TEST(RectHolePreview, HeightLinePlaces)
{
    const auto panel = EmptyPanel();
    // A rectangle: at the reference point's x, the text centred on it.
    const auto rectangle = CutOut(panel);
    const auto plain = LayOutRectHolePreview(*rectangle, *rectangle, wxSize(300, 200), wxSize(30, 12));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->heightLineX, 0);
    EXPECT_EQ(plain->heightTextCentre, plain->ToDevice({50, 25}));
    // Two pieces of height line and the width bracket.
    EXPECT_EQ(plain->lines.size(), 3u);
    // A triangle: at its apex.
    const auto triangle = CutOut(panel, [](RectHole& h) { h.SetTriangle(true); });
    const auto apex = LayOutRectHolePreview(*triangle, *triangle, wxSize(300, 200), wxSize(30, 12));
    ASSERT_TRUE(apex);
    EXPECT_NEAR(apex->heightLineX, static_cast<double>(triangle->GetBottomLeft().x), 1.0);
    // A parallelogram whose edges share no x range: an extension line, the
    // height line at the opposite edge's near end.
    const auto slanted = CutOut(panel, [](RectHole& h) { h.SetSideAngles(-70000, 70000); });
    const auto leaning = LayOutRectHolePreview(*slanted, *slanted, wxSize(300, 200), wxSize(30, 12));
    ASSERT_TRUE(leaning);
    EXPECT_EQ(leaning->heightLineX, static_cast<double>(slanted->GetBottomRight().x));
    EXPECT_EQ(leaning->lines.size(), 5u);
}

TEST(RectHolePreview, NoRoom)
{
    const auto panel = EmptyPanel();
    const auto hole = CutOut(panel);
    // The height text does not fit: the shapes fill the window less 2 pixels.
    const auto tight = LayOutRectHolePreview(*hole, *hole, wxSize(300, 30), wxSize(30, 12));
    ASSERT_TRUE(tight);
    EXPECT_FALSE(tight->dimensioned);
    EXPECT_DOUBLE_EQ(tight->scale, 28.0 / (hole->GetSize().y / 1000.0));
    EXPECT_TRUE(tight->lines.empty());
    for (const wxSize& size : {wxSize(4, 100), wxSize(100, 4)})
        EXPECT_FALSE(LayOutRectHolePreview(*hole, *hole, size, wxSize(30, 12))) << size.x << " x " << size.y;
}

// The panel of the hole tests with a cut-out of 40 x 20 mm at (50, 25) mm.
struct CutOutPanel : TestSupport::HolePanel {
    CutOutPanel() { cutOut = static_cast<RectHole*>(panel->AppendElement(CutOut(panel))); }
    RectHole* cutOut = nullptr;
};

// Runs the cut-out's dialog through the edit hook with the steps; the
// hook's answer.
int EditCutOut(CutOutPanel& panel, const std::function<void(hvnEditRectHoleDlg&)>& steps,
               const std::string& picture = {})
{
    TestSupport::TestDialogHost host;
    host.panel = panel.panel;
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        auto* cutOutDialog = dynamic_cast<hvnEditRectHoleDlg*>(&dialog);
        ASSERT_NE(cutOutDialog, nullptr);
        steps(*cutOutDialog);
        if (!picture.empty()) {
            TestSupport::Settle();
            dialog.Refresh();
            std::filesystem::create_directories(PW_SCREENSHOT_DIR);
            const std::string path = std::string(PW_SCREENSHOT_DIR) + "/dialog-rect-hole-" + picture + ".png";
            EXPECT_TRUE(TestSupport::SaveWindowPicture(&dialog, path)) << path;
        }
        if (dialog.IsModal())
            TestSupport::Press(dialog, 5100);
    });
    panel.panel->EditHook = [&h = host](Halvorn::PWCore::Element& element) { return ShowElementDialog(h, element); };
    const int answer = ShowElementDialog(host, *panel.cutOut);
    EXPECT_EQ(runs.dialogs.size(), 1u);
    return answer;
}

TEST(RectHoleDialog, ValuesEnteredReachTheCutOut)
{
    CutOutPanel panel;
    EXPECT_EQ(EditCutOut(
                  panel,
                  [](hvnEditRectHoleDlg& dialog) {
                      EXPECT_EQ(dialog.GetId(), 10074);
                      EXPECT_EQ(dialog.GetHelpTopic(), "plw_Elements_Milling_RectCutout");
                      // The width has the focus, unless a window of a test
                      // run beside this one holds the display's focus.
                      if (const wxWindow* focus = wxWindow::FindFocus()) {
                          EXPECT_TRUE(focus == dialog.FindWindow(Rd::Width) ||
                                      focus->GetParent() == dialog.FindWindow(Rd::Width));
                      }
                      TestSupport::EnterNumber(dialog, Rd::Width, 60);
                      TestSupport::EnterNumber(dialog, Rd::AngleLeft, 10);
                      // The nominal copy: without tool and corner radius.
                      EXPECT_EQ(dialog.GetNominalOutline()->GetWidth(), 60000);
                      EXPECT_EQ(dialog.GetNominalOutline()->GetToolDiameter(), 0);
                      EXPECT_EQ(dialog.GetNominalOutline()->GetCornerR(), 0);
                      EXPECT_EQ(dialog.GetMilledOutline()->GetToolDiameter(),
                                dialog.GetWorkElement()->GetToolDiameter());
                  },
                  "trapezoid"),
              1);
    EXPECT_EQ(panel.cutOut->GetWidth(), 60000);
    EXPECT_EQ(panel.cutOut->GetAngleLeft(), 10000);
}

TEST(RectHoleDialog, AMessageShowsWithoutMovingOk)
{
    CutOutPanel panel;
    EditCutOut(panel, [](hvnEditRectHoleDlg& dialog) {
        TestSupport::Settle();
        wxWindow* ok = dialog.FindWindow(5100);
        wxWindow* line = dialog.FindWindow(ElementDialogId::MessageLine);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(line, nullptr);
        ASSERT_FALSE(line->IsShown());
        const wxSize size = dialog.GetSize();
        const wxPoint at = ok->GetScreenPosition();
        // A corner radius larger than half the cut-out cannot be made.
        TestSupport::EnterNumber(dialog, Rd::CornerR, 15);
        TestSupport::Settle();
        EXPECT_TRUE(line->IsShown());
        EXPECT_EQ(dialog.GetSize(), size);
        EXPECT_EQ(ok->GetScreenPosition(), at);
        TestSupport::EnterNumber(dialog, Rd::CornerR, 0);
        TestSupport::Settle();
        EXPECT_FALSE(line->IsShown());
        EXPECT_EQ(ok->GetScreenPosition(), at);
    });
}

TEST(RectHoleDialog, TriangleRotationAndEdgeShapes)
{
    CutOutPanel panel;
    EditCutOut(
        panel,
        [](hvnEditRectHoleDlg& dialog) {
            auto& right = TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Rd::AngleRight);
            EXPECT_TRUE(right.IsEnabled());
            TestSupport::Tick(dialog, Rd::Triangle, true);
            EXPECT_FALSE(right.IsEnabled());
            const auto* work = static_cast<const RectHole*>(dialog.GetWorkElement());
            EXPECT_NE(work->GetAngleRight(), 0);
            EXPECT_NEAR(right.GetValue(), work->GetAngleRight() / 1000.0, 0.01);

            TestSupport::EnterNumber(dialog, Rd::Angle, 30);
            EXPECT_EQ(dialog.GetWorkElement()->GetAngle(), 30000);
            EXPECT_EQ(dialog.GetNominalOutline()->GetAngle(), 0);
            EXPECT_EQ(dialog.GetMilledOutline()->GetAngle(), 0);

            dialog.GetWorkElement()->SetPropertyInt("Bevel/FrontShape", 45);
            dialog.OnValueChanged(0);
            EXPECT_EQ(dialog.GetWorkElement()->GetProperty("Bevel/FrontShape", true)->GetInt(), 45);
            for (const RectHole* copy : {dialog.GetNominalOutline(), dialog.GetMilledOutline()})
                EXPECT_EQ(copy->GetProperty("Bevel/FrontShape", true)->GetInt(), 0);
            // The copies belong to the preview panel, never to the document.
            EXPECT_EQ(dialog.GetNominalOutline()->GetPanel(), dialog.GetPreviewPanel());
        },
        "triangle");
    EXPECT_TRUE(panel.cutOut->IsTriangle());
    EXPECT_EQ(panel.cutOut->GetAngle(), 30000);
    EXPECT_EQ(GetElementList(panel.panel.get(), true, true).size(), 3u);
}

} // namespace
