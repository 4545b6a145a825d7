// The raster export: its size, the white ink of print and view files, and
// the memory path of a raster too large to hold.
#include "ConfiguredPanel.h"
#include "ImportFixtures.h"
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;

namespace {

struct TiffExport : PanelTest::ConfiguredPanel {
    // A printed engraving over (20, 10)-(40, 30) mm, which this element
    // prints white.
    void AddWhitePrint()
    {
        auto print = std::make_unique<PanelTest::TestElement>(panel, ElementTypeNumber::TextGravur);
        print->surfaces = {PanelTest::RectangleSurface(20, 10, 40, 30)};
        print->SetEngraveType(EngravePrint, true);
        panel->AppendElement(std::move(print));
    }
};

// The pixel at (x, y) mm from the panel's lower-left corner.
const std::uint8_t* PixelAt(const std::vector<std::uint8_t>& raster, std::int32_t width, std::int32_t height, double x,
                            double y, std::int32_t dpi)
{
    const auto column = static_cast<std::size_t>(x / 25.4 * dpi);
    const auto row = static_cast<std::size_t>(height - 1 - static_cast<std::int32_t>(y / 25.4 * dpi));
    return &raster[4 * (row * width + column)];
}

TEST_F(TiffExport, SizeFromThePageAndTheResolution)
{
    AddOutline(100000, 50000);
    std::size_t bytes = 0;
    std::int32_t width = 0, height = 0;
    const auto raster = panel->ExportToTIFF(false, false, 300, bytes, width, height);
    ASSERT_TRUE(raster);
    EXPECT_EQ(width, 1181);
    EXPECT_EQ(height, 591);
    EXPECT_EQ(bytes, 1181u * 591u * 4u);
    EXPECT_EQ(raster->size(), bytes);
}

TEST_F(TiffExport, WhiteInkFollowsTheOutlinesWhiteOptions)
{
    // (view, PrintWhite, PrintFloodWhite): the white ink inside the white
    // print and beside it.
    struct Case {
        bool view, printWhite, flood;
        int inkInside, inkOutside;
    } cases[] = {
        {false, false, false, 0, 0},
        {false, true, false, 255, 0},
        {false, false, true, 255, 255},
        {true, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view << c.printWhite << c.flood);
        panel = PanelTest::MakePanel();
        Border* border = AddOutline(100000, 50000);
        border->SetPrintWhite(c.printWhite);
        border->SetPrintFloodWhite(c.flood);
        AddWhitePrint();
        std::size_t bytes = 0;
        std::int32_t width = 0, height = 0;
        const auto raster = panel->ExportToTIFF(c.view, false, 50, bytes, width, height);
        ASSERT_TRUE(raster);
        const std::uint8_t* inside = PixelAt(*raster, width, height, 30, 20, 50);
        EXPECT_EQ(inside[3], c.inkInside);
        // A print file holds the print's white colour; a view file shows
        // the panel, whose drawing covers the print.
        EXPECT_EQ(inside[0], c.view ? 0 : 255);
        EXPECT_EQ(PixelAt(*raster, width, height, 70, 20, 50)[3], c.inkOutside);
    }
}

TEST_F(TiffExport, ARasterTooLargeToHoldIsRefused)
{
    // 3 × 3 m at 1200 dpi: 141,732 pixels a side, far beyond 2^31 bytes.
    AddOutline(3000000, 3000000);
    TestSupport::LogCapture log;
    std::size_t bytes = 1;
    std::int32_t width = 1, height = 1;
    EXPECT_FALSE(panel->ExportToTIFF(false, false, 1200, bytes, width, height));
    EXPECT_EQ(bytes, 0u);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], wxString::FromUTF8("Operation benötigt mehr Speicher als verfügbar ist"));
}

} // namespace
