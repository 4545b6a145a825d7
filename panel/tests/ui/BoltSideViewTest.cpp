// The bolt dialog's preview on a memory bitmap: the body and the panel band
// filled light grey and outlined, the thread line dashed. The picture is
// kept in the build folder.
#include "TestElement.h"
#include "TestSettings.h"

#include "Display/DrawAreaScreen.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <array>
#include <string>

using namespace Halvorn::PWCore;

namespace {

using Rgb = std::array<int, 3>;

Rgb Pixel(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

bool Dark(const Rgb& p)
{
    return p[0] < 100 && p[1] < 100 && p[2] < 100;
}

TEST(BoltSideView, FillsOutlinesAndDashesTheDrawings)
{
    // The test program's settings with the fixture's bolt catalogue.
    GlobalSettingsRecord settings = PanelTest::TestSettings();
    settings.IniPath = PW_TEST_DATA_DIR "/Bolts";
    auto panel = std::make_shared<Platte>(settings);
    panel->SetDefaultThickness(2000);
    Bolt bolt(panel);
    ASSERT_EQ(bolt.GetBoltId(), "GU30");
    ASSERT_EQ(bolt.GetLength(), 5000);
    ASSERT_EQ(bolt.GetThreadLength(), 4000);

    wxBitmap bitmap(100, 100, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    TDrawAreaScreen area;
    area.AttachDC(&dc);
    // 100 um per pixel; the bolt's foot 20 pixels from the left, 60 from the
    // top. The path texts run y down, so the vertical axis is turned, as the
    // dialog does, to stand the bolt on the panel.
    area.SetViewTransform(TDrawArea::Point(20, 40), TDrawArea::Point(0, 0), 100, 100.0);
    area.SetScale(1000, -1000);
    area.SetLineColor(TDrawArea::Color{0, 0, 0, 255});
    bolt.DrawSideView(area);
    EXPECT_EQ(dc.GetPen().GetWidth(), 2);
    dc.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    image.SaveFile(std::string(PW_TEST_OUTPUT_DIR) + "/bolt_side_view.png", wxBITMAP_TYPE_PNG);

    const Rgb grey{0xEE, 0xEE, 0xEE};
    const Rgb white{255, 255, 255};
    // The body (x 20..60, y 10..60) and the band (x 5..75, y 60..80) are
    // grey inside, with dark edges; outside stays white.
    EXPECT_EQ(Pixel(image, 40, 35), grey);
    EXPECT_EQ(Pixel(image, 40, 70), grey);
    EXPECT_TRUE(Dark(Pixel(image, 20, 35)));
    EXPECT_TRUE(Dark(Pixel(image, 40, 10)));
    EXPECT_TRUE(Dark(Pixel(image, 40, 80)));
    EXPECT_EQ(Pixel(image, 10, 35), white);
    EXPECT_EQ(Pixel(image, 90, 90), white);

    // The thread line at x 80 from y 70 (the depth below the foot) up to
    // y 20: dashes with gaps between them.
    int dark = 0, light = 0;
    for (int y = 22; y <= 68; ++y)
        (Dark(Pixel(image, 80, y)) ? dark : light) += 1;
    EXPECT_GT(dark, 10);
    EXPECT_GT(light, 5);
    EXPECT_EQ(Pixel(image, 80, 10), white);
}

} // namespace
