// The panel drawn onto device contexts: a 100 x 50 mm outline with a 20 mm
// square cut-out in its middle, at 0.5 mm per pixel on a 200 x 100 bitmap,
// drawn plainly, anti-aliased and as a bitmap. The pictures are kept in
// the build folder.
#include "TestElement.h"
#include "UiTestSupport.h"

#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <array>
#include <functional>
#include <string>

using namespace Halvorn::PWCore;

namespace {

using Rgb = std::array<int, 3>;
const Rgb White{255, 255, 255};

Rgb Pixel(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

struct PanelOnDeviceContext : testing::Test {
    PanelOnDeviceContext()
    {
        auto outline = std::make_unique<PanelTest::TestElement>(panel, 2);
        outline->surfaces = {PanelTest::RectangleSurface(0, 0, 100, 50)};
        panel->AppendElement(std::move(outline));
        auto hole = std::make_unique<PanelTest::TestElement>(panel);
        hole->surfaces = {PanelTest::RectangleSurface(-10, -10, 10, 10)};
        hole->SetPosition({50000, 25000});
        panel->AppendElement(std::move(hole));
        panel->SetViewScale({200, 100}, 0, 0, 500.0);
    }

    // The picture of one drawing onto a white bitmap, saved under the name.
    wxImage Draw(const std::string& name, bool antiAliased, const std::function<void(wxDC&)>& draw)
    {
        return TestSupport::DrawOnWhiteBitmap(PW_TEST_OUTPUT_DIR, name, 200, 100, antiAliased, draw);
    }

    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
};

} // namespace

TEST_F(PanelOnDeviceContext, DrawsTheOutlineAndItsCutOut)
{
    // The outline's top and left edges and the cut-out's frame (pixels 80 to
    // 120 by 30 to 70) are drawn; inside and between them the paper shows.
    const struct {
        const char* name;
        bool antiAliased;
        bool bitmap;
    } cases[] = {{"panel_on_dc", false, false}, {"panel_on_gcdc", true, false}, {"panel_on_bitmap", false, true}};
    for (const auto& c : cases) {
        const wxImage image = Draw(c.name, c.antiAliased, [&](wxDC& dc) {
            if (c.bitmap)
                panel->DrawOnDC2(dc, false, 0, 1.0);
            else
                panel->DrawOnDC(dc, false, 0, true, nullptr);
        });
        EXPECT_NE(Pixel(image, 0, 50), White) << c.name;
        EXPECT_NE(Pixel(image, 100, 0), White) << c.name;
        EXPECT_NE(Pixel(image, 100, 30), White) << c.name;
        EXPECT_NE(Pixel(image, 80, 50), White) << c.name;
        EXPECT_EQ(Pixel(image, 100, 50), White) << c.name;
        EXPECT_EQ(Pixel(image, 40, 50), White) << c.name;
    }
}

TEST_F(PanelOnDeviceContext, DrawsTheReferencePointMarkers)
{
    // The cut-out's reference point (100, 50) gets a red cross of 5 pixels
    // to each side (five times the zoom), drawn over the cut-out's paper.
    const struct {
        const char* name;
        bool antiAliased;
        bool bitmap;
    } cases[] = {{"markers_on_dc", false, false}, {"markers_on_gcdc", true, false}, {"markers_on_bitmap", false, true}};
    for (const auto& c : cases) {
        const wxImage image = Draw(c.name, c.antiAliased, [&](wxDC& dc) {
            if (c.bitmap)
                panel->DrawOnDC2(dc, true, 0, 1.0);
            else
                panel->DrawOnDC(dc, true, 0, true, nullptr);
        });
        for (const auto& [x, y] : {std::pair{103, 50}, std::pair{100, 47}}) {
            const Rgb mark = Pixel(image, x, y);
            EXPECT_GT(mark[0], 150) << c.name << " " << x << "," << y;
            EXPECT_LT(mark[1], 150) << c.name << " " << x << "," << y;
        }
        EXPECT_EQ(Pixel(image, 110, 60), White) << c.name;
    }
}
