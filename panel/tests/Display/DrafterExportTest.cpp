// The drafter kinds driven by the panel export: a panel with a through hole
// written as PDF by the natural drafter in the outline's colour (a picture beside it in the test
// output) and as DXF by the technical drafter.
#include "Display/Drafter2dNatural.h"
#include "Display/Drafter2dTechnical.h"
#include "Dxf/CadFile.h"
#include "Export/PanelExporter.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "Support/ImageHandlers.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/image.h>

using namespace Halvorn::PWCore;

namespace {

int RunCommand(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::shared_ptr<Platte> PanelWithHole()
{
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(100000, 50000);
    outline->Update();
    outline->SetColorValue(0xFFC0A080u); // alpha, red, green, blue
    auto hole = std::make_unique<Hole>(panel);
    hole->SetDiameter(10000);
    hole->SetPosition({50000, 25000});
    hole->Update();
    panel->AppendElement(std::move(hole));
    return panel;
}

TEST(DrafterExportTest, NaturalPdfShowsTheHoleWhiteOnThePanelColour)
{
    const std::filesystem::path folder = std::filesystem::path(PW_TEST_OUTPUT_DIR) / "drafter_export";
    std::filesystem::create_directories(folder);
    const std::string pdf = (folder / "natural.pdf").string();
    PanelExporter<Halvorn::Drafter2dNatural, Halvorn::ArtistPdfExporter>(PanelWithHole(), pdf,
                                                                         Halvorn::Drafter2dNatural())
        .DoExport();
    ASSERT_EQ(RunCommand("qpdf --check '" + pdf + "' > /dev/null"), 0);
    // 72 dpi: one pixel per point, about 283 x 142 pixels for 100 x 50 mm.
    ASSERT_EQ(RunCommand("pdftoppm -r 72 -png -singlefile '" + pdf + "' '" + (folder / "natural").string() + "'"), 0);
    Halvorn::UseImageHandler(wxBITMAP_TYPE_PNG);
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile((folder / "natural.png").string(), wxBITMAP_TYPE_PNG));
    ASSERT_GE(picture.GetWidth(), 283);
    const auto colour = [&](int x, int y) {
        return std::array<int, 3>{picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)};
    };
    EXPECT_EQ(colour(151, 71), (std::array<int, 3>{255, 255, 255})) << "the through hole";
    EXPECT_EQ(colour(141, 71), (std::array<int, 3>{255, 0, 0})) << "its reference cross";
    EXPECT_EQ(colour(30, 30), (std::array<int, 3>{0xC0, 0xA0, 0x80})) << "the panel";
}

TEST(DrafterExportTest, TechnicalDxfHoldsOutlineHoleAndCross)
{
    const std::filesystem::path folder = std::filesystem::path(PW_TEST_OUTPUT_DIR) / "drafter_export";
    std::filesystem::create_directories(folder);
    const std::string dxf = (folder / "technical.dxf").string();
    PanelExporter<Halvorn::Drafter2dTechnical, Halvorn::ArtistDxf>(PanelWithHole(), dxf, Halvorn::Drafter2dTechnical())
        .DoExport();
    Halvorn::CadFile file(dxf);
    // The outline, the hole (read back as two half circles) and the two
    // arms of the hole's reference cross.
    std::vector<Halvorn::Rect<double, 0u>> boxes;
    for (const auto& shape : file.GetShapes())
        boxes.push_back(shape.BoundingBox());
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_NEAR(boxes[1].Left(), 45.0, 1e-6);
    EXPECT_NEAR(boxes[2].Right(), 55.0, 1e-6);
    EXPECT_NEAR(boxes[3].Left(), 49.25, 1e-6);
    EXPECT_NEAR(boxes[3].Right(), 50.75, 1e-6);
    EXPECT_NEAR(boxes[4].Bottom(), 24.25, 1e-6);
}

} // namespace
