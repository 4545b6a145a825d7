// The drill hole's cross-section: its margins, its material outlines and its
// dimension labels for holes built here; a window too small to draw in; and
// pictures of the drill-hole dialog with a through hole, a countersunk hole
// and a threaded blind hole (dialog-hole-*.png in the screenshot folder).
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Elements/EditHoleDlg.h"
#include "dlgOther/Elements/HolePreview.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Model/ElementFlags.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/image.h>

using Halvorn::PWCore::Hole;
namespace Hd = HoleDialogId;

namespace {

// One row of the section table. The shape runs on a new hole that already has unit system 0, so a
// row changes only what it needs; a row with an empty shape tests the defaults of a hole.
struct SectionCase {
    const char* name;
    std::function<void(Hole&)> shape;
    // In micrometres, like the lengths given to the hole: 2000 is the 2 mm panel of the first row.
    std::int32_t thickness;
    std::int32_t sideMargin; // 0: not looked at
    // Two where the hole goes right through and parts the material, one where a blind hole leaves
    // a floor that joins both sides.
    std::size_t materialOutlines;
    std::vector<std::string> labels; // among the dimension labels
};

std::vector<std::string> Labels(const HoleSection& section)
{
    std::vector<std::string> labels;
    for (const HoleSection::Dimension& d : section.dimensions)
        labels.push_back(d.text.utf8_string());
    return labels;
}

TEST(HoleSection, MarginsOutlinesAndLabels)
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    // The expected margin is half the diameter: 3000 gives 1500, 10000 gives 5000 and the threaded
    // 4000 gives 2000. A blind hole of 1000 in 3000 leaves a floor of 2000, hence the label 2.00.
    // One of 2000 in 2000 leaves no floor, so it must give the two outlines and labels of a
    // through hole.
    const SectionCase cases[] = {
        {"3 mm through 2 mm", [](Hole&) {}, 2000, 1500, 2, {"3.00", "2.00"}},
        {"10 mm through 2 mm", [](Hole& h) { h.SetDiameter(10000); }, 2000, 5000, 2, {"10.00", "2.00"}},
        {"blind 1 mm in 3 mm", [](Hole& h) { h.SetBlindHole(true, 1000); }, 3000, 1500, 1, {"1.00", "2.00", "3.00"}},
        {"blind as deep as the panel", [](Hole& h) { h.SetBlindHole(true, 2000); }, 2000, 1500, 2, {"3.00", "2.00"}},
        {"threaded blind in inch",
         [](Hole& h) {
             h.SetUnitSystem(1);
             h.SetThread(1);
             h.SetDiameter(4000);
             h.SetBlindHole(true, 3000);
         },
         5000,
         2000,
         1,
         {"0.0200"}},
        {"countersunk DIN 74 A",
         [](Hole& h) {
             h.SetCountersunk(1);
             h.ApplyCountersinkTable();
         },
         3000,
         0,
         2,
         {"90.0°"}},
    };
    for (const SectionCase& c : cases) {
        Hole hole(panel);
        // Set before the shape so that the inch row can override it; Update follows the shape so
        // that the section is laid out from the finished hole.
        hole.SetUnitSystem(0);
        c.shape(hole);
        hole.Update();
        const std::optional<HoleSection> section = LayOutHoleSection(hole, c.thickness, wxSize(200, 200));
        // Ends the test when there is no section, as the checks below dereference it.
        ASSERT_TRUE(section) << c.name;
        if (c.sideMargin != 0) {
            EXPECT_EQ(section->sideMargin, c.sideMargin) << c.name;
        }
        EXPECT_EQ(section->material.size(), c.materialOutlines) << c.name;
        const std::vector<std::string> labels = Labels(*section);
        // The order of the labels and any further labels in the section do not matter.
        for (const std::string& label : c.labels)
            EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << c.name << ": " << label;
    }
}

TEST(HoleSection, ATallPreviewWidensTheMargins)
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    Hole hole(panel);
    hole.SetUnitSystem(0);
    hole.Update();
    // The expected figures count on 100 by 30 pixels of this window for the drawing, 4 less than
    // its size each way.
    const std::optional<HoleSection> section = LayOutHoleSection(hole, 2000, wxSize(104, 34));
    ASSERT_TRUE(section);
    // 3000 micrometres of height over 30 pixels: 100 per pixel, and the
    // strip widened to 100 pixels.
    EXPECT_DOUBLE_EQ(section->scale, 100.0);
    // 100 pixels at 100 micrometres each make 10000. Without the 3000 of the hole 7000 remain,
    // 3500 on either side instead of the 1500 that half the diameter would give.
    EXPECT_EQ(section->width, 10000);
    EXPECT_EQ(section->sideMargin, 3500);
}

TEST(HoleSection, TheReverseSideMirrorsTheSection)
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    Hole front(panel);
    front.SetUnitSystem(0);
    front.Update();
    Hole back(panel);
    back.SetUnitSystem(0);
    back.SetFlags(Halvorn::PWCore::ElementFlags::ReverseSide, Halvorn::PWCore::ElementFlags::ReverseSide);
    back.Update();
    const auto a = LayOutHoleSection(front, 2000, wxSize(200, 150));
    const auto b = LayOutHoleSection(back, 2000, wxSize(200, 150));
    ASSERT_TRUE(a && b);
    // The entry face: at the top in front, at the bottom behind.
    EXPECT_LT(a->ToDevice(0, 2000).y, a->ToDevice(0, 0).y);
    // Device y grows downwards, so the larger value is the lower point on the screen.
    EXPECT_GT(b->ToDevice(0, 2000).y, b->ToDevice(0, 0).y);
    // The first dimension line changes sides with the entry face: 16 is near the top of the 150
    // pixel window, 130 near its bottom.
    EXPECT_EQ(a->dimensions.front().line, 16);
    EXPECT_EQ(b->dimensions.front().line, 130);
}

TEST(HoleSection, NoRoomNoSection)
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    Hole hole(panel);
    hole.Update();
    // One side that is too short is enough to get no section, however long the other one is.
    for (const wxSize& size : {wxSize(4, 100), wxSize(100, 4), wxSize(0, 0)})
        EXPECT_FALSE(LayOutHoleSection(hole, 2000, size)) << size.x << " x " << size.y;
}

// The dialog's picture, as the user sees it, after the steps.
void TakePicture(const std::string& name, const std::function<void(wxDialog&)>& steps)
{
    TestSupport::HolePanel panel;
    TestSupport::TestDialogHost host;
    host.panel = panel.panel;
    // Must exist before the dialog is opened below, because ShowModal blocks and the steps can
    // only run from inside it.
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        steps(dialog);
        std::filesystem::create_directories(PW_SCREENSHOT_DIR);
        const std::string path = std::string(PW_SCREENSHOT_DIR) + "/dialog-hole-" + name + ".png";
        // The material is drawn in its light grey, once the dialog has been
        // laid out and painted anew after the steps, as a person sees it a
        // moment later.
        bool grey = false;
        // Gives up after 20 pictures, with 50 ms between them, so a preview that never shows the
        // grey fails the test instead of hanging it.
        for (int attempt = 0; attempt < 20 && !grey; ++attempt) {
            TestSupport::Settle();
            dialog.Refresh();
            TestSupport::Settle();
            ASSERT_TRUE(TestSupport::SaveWindowPicture(&dialog, path)) << path;
            wxImage image;
            ASSERT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_PNG));
            wxWindow* preview = dialog.FindWindow(5013);
            // The picture starts at the corner of the dialog, so the preview's pixels are found by
            // its offset from there.
            const wxPoint origin = preview->GetScreenPosition() - dialog.GetScreenPosition();
            for (int y = 0; y < preview->GetSize().y && !grey; ++y)
                for (int x = 0; x < preview->GetSize().x && !grey; ++x) {
                    const int px = origin.x + x;
                    const int py = origin.y + y;
                    // The picture can be smaller than the area computed from the window sizes, and
                    // wxImage must not be read outside its bounds.
                    if (px < image.GetWidth() && py < image.GetHeight())
                        grey = image.GetRed(px, py) == 0xEE && image.GetGreen(px, py) == 0xEE &&
                               image.GetBlue(px, py) == 0xEE;
                }
            if (!grey)
                wxMilliSleep(50);
        }
        EXPECT_TRUE(grey) << name;
        TestSupport::Press(dialog, wxID_CANCEL);
    });
    panel.panel->EditHook = [&h = host](Halvorn::PWCore::Element& element) { return ShowElementDialog(h, element); };
    panel.panel->EditElement(panel.hole, true);
    // Also proves that the steps ran: without a dialog none of the checks above would have been
    // reached.
    EXPECT_EQ(runs.dialogs.size(), 1u);
}

TEST(HoleDialogPictures, ThroughCountersunkAndThreadedBlind)
{
    TakePicture("through", [](wxDialog&) {});
    TakePicture("countersunk", [](wxDialog& dialog) { TestSupport::Choose(dialog, Hd::Countersink, 1); });
    // Each call builds its own panel, so the thread and the blind hole start from a fresh hole and
    // not from the countersunk one.
    TakePicture("threaded-blind", [](wxDialog& dialog) {
        TestSupport::Choose(dialog, Hd::Thread, 1);
        TestSupport::Tick(dialog, Hd::BlindHole, true);
    });
}

} // namespace
