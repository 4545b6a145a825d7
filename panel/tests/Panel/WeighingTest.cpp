// The weighing image: the weighing artist's channel maximum, the measures of
// volume and area, and the panel drawn at about one million pixels.
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Display/ArtistWeight.h"
#include "Display/Drafter2dWeight.h"
#include "Display/WeighingMeasures.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "Panel/WeighingImage.h"
#include "Paths/Path.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Halvorn::PWCore;

namespace {

using Halvorn::Point;

// A closed rectangle path in drawing millimetres.
Halvorn::Path Rectangle(double x1, double y1, double x2, double y2)
{
    Halvorn::Path path({x1, y1});
    path.LineTo({x2, y1});
    path.LineTo({x2, y2});
    path.LineTo({x1, y2});
    path.LineTo({x1, y1});
    return path;
}

Halvorn::Drawing Filled(const Halvorn::Path& path, std::uint32_t fill, std::int32_t fillStyle = 0)
{
    Halvorn::Drawing drawing;
    drawing.Append(
        Halvorn::FancyPath({path}, Halvorn::FancyPath::Style{0, static_cast<std::uint32_t>(fillStyle), 0, fill, 0.1},
                           Halvorn::Transformation()));
    return drawing;
}

const unsigned char* PixelAt(const wxImage& image, int column, int row)
{
    return image.GetData() + 3 * (std::size_t(row) * image.GetWidth() + column);
}

// A 100 x 100 pixel image, drawing coordinates equal to pixels with y up:
// material blue everywhere, a half-thickness pocket on the left half, a
// through cut at the lower left and a shallower pocket overlapping it.
TEST(WeighingArtist, ChannelsKeepTheMaximumAndMeasureVolumeAndArea)
{
    wxImage image(100, 100, true);
    {
        Halvorn::ArtistWeight artist(image);
        artist.Draw(Filled(Rectangle(0, 0, 100, 100), 0x00FF0000u), {});
        artist.Draw(Filled(Rectangle(0, 0, 50, 100), 127), {});
        artist.Draw(Filled(Rectangle(0, 0, 10, 10), 255), {});
        artist.Draw(Filled(Rectangle(5, 5, 20, 20), 60), {});
        artist.Draw(Filled(Rectangle(60, 60, 90, 90), 200, 1), {}); // hatched: ignored
    }
    const unsigned char* corner = PixelAt(image, 2, 97);
    EXPECT_EQ((std::array<int, 3>{corner[0], corner[1], corner[2]}), (std::array<int, 3>{255, 0, 255}))
        << "y up: the lower left corner is the last row";
    const unsigned char* pocket = PixelAt(image, 30, 10);
    EXPECT_EQ((std::array<int, 3>{pocket[0], pocket[1], pocket[2]}), (std::array<int, 3>{127, 0, 255}));
    EXPECT_EQ(PixelAt(image, 70, 30)[0], 0) << "the hatched path painted nothing";

    // 100 through pixels, 4900 pocket pixels keeping 128 of 255, 5000 full.
    const double expected = (4900.0 * 128 + 5000.0 * 255) * 100 * 100 * 2000 / (10000.0 * 255000.0);
    EXPECT_NEAR(Halvorn::MeasureChannelInk(2000, image, {100, 100}, 0, 1, 2), expected, 1e-9);
    EXPECT_NEAR(Halvorn::MeasureChannelArea(image, {100, 100}, 0, 1, 2), 9900.0, 1e-9);
}

TEST(WeighingMeasures, ThroughCutsAndEmptyImagesWeighNothing)
{
    struct Case {
        unsigned char red, green, blue;
        double ink; // per pixel, levels
        bool area;
    };
    const Case cases[] = {
        {100, 100, 255, 55, true}, {200, 100, 255, 0, false}, {128, 127, 255, 0, false},
        {0, 0, 255, 255, true},    {0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.red) << "," << int(c.green) << "," << int(c.blue));
        wxImage pixel(1, 1, true);
        pixel.SetRGB(0, 0, c.red, c.green, c.blue);
        EXPECT_NEAR(Halvorn::MeasureChannelInk(255000, pixel, {1, 1}, 0, 1, 2), c.ink, 1e-9);
        EXPECT_EQ(Halvorn::MeasureChannelArea(pixel, {1, 1}, 0, 1, 2), c.area ? 1.0 : 0.0);
    }
    EXPECT_EQ(Halvorn::MeasureChannelInk(2000, wxImage(), {100, 100}, 0, 1, 2), 0.0);
    EXPECT_EQ(Halvorn::MeasureChannelArea(wxImage(), {100, 100}, 0, 1, 2), 0.0);
}

struct PanelWeighing : testing::Test {
    PanelWeighing() { PanelTest::UseConfiguration(); }

    Border* AddOutline(std::int32_t width, std::int32_t height)
    {
        auto border = std::make_unique<Border>(panel);
        border->Width = width;
        border->Height = height;
        border->Thickness = 2000;
        border->Update();
        return static_cast<Border*>(panel->AppendElement(std::move(border)));
    }

    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
    Halvorn::Drafter2dWeight drafter{2000, Halvorn::DraftOptions::ForWeighing()};
};

TEST_F(PanelWeighing, ImageOfAboutOneMillionPixelsWhateverTheAspect)
{
    struct Case {
        std::int32_t width, height;
        int columns, rows;
    };
    for (const Case& c : {Case{100000, 100000, 1000, 1000}, Case{300000, 100000, 1732, 577}}) {
        SCOPED_TRACE(c.width);
        panel = PanelTest::MakePanel();
        AddOutline(c.width, c.height);
        const WeighingImage weighing = panel->RenderForWeighing(drafter);
        EXPECT_EQ(weighing.image.GetWidth(), c.columns);
        EXPECT_EQ(weighing.image.GetHeight(), c.rows);
        EXPECT_DOUBLE_EQ(weighing.size.x, c.width / 1000.0);
        EXPECT_DOUBLE_EQ(weighing.size.y, c.height / 1000.0);
    }
}

TEST_F(PanelWeighing, ThroughHoleTakesItsAreaAndVolume)
{
    AddOutline(100000, 100000);
    const WeighingImage plain = panel->RenderForWeighing(drafter);
    const double volume = Halvorn::MeasureChannelInk(2000, plain.image, plain.size, 0, 1, 2);
    const double area = Halvorn::MeasureChannelArea(plain.image, plain.size, 0, 1, 2);
    EXPECT_NEAR(volume, 20000, 200) << "100 x 100 x 2 mm, edge pixels may stay unpainted";
    EXPECT_NEAR(area, 10000, 100);

    auto hole = std::make_unique<Hole>(panel);
    hole->Diameter = 20000;
    hole->SetPosition({50000, 50000});
    hole->Update();
    panel->AppendElement(std::move(hole));
    const WeighingImage holed = panel->RenderForWeighing(drafter);
    const double holeArea = std::numbers::pi * 100;
    EXPECT_NEAR(area - Halvorn::MeasureChannelArea(holed.image, holed.size, 0, 1, 2), holeArea, 3);
    EXPECT_NEAR(volume - Halvorn::MeasureChannelInk(2000, holed.image, holed.size, 0, 1, 2), 2 * holeArea, 6);
}

TEST_F(PanelWeighing, OutlineWithoutWidthWeighsNothing)
{
    AddOutline(0, 50000);
    WeighingImage weighing;
    ASSERT_NO_THROW(weighing = panel->RenderForWeighing(drafter));
    EXPECT_FALSE(weighing.image.IsOk());
    EXPECT_EQ(Halvorn::MeasureChannelInk(2000, weighing.image, weighing.size, 0, 1, 2), 0.0);
    EXPECT_EQ(Halvorn::MeasureChannelArea(weighing.image, weighing.size, 0, 1, 2), 0.0);
    const MaterialAreaAndWeight measured = panel->GetMaterialAreaAndWeight();
    EXPECT_EQ(measured.weight, 0);
    EXPECT_EQ(measured.area, 0.0);
}

TEST_F(PanelWeighing, PanelWithoutOutlineIsRefused)
{
    EXPECT_THROW(panel->RenderForWeighing(drafter), Halvorn::ValueError);
}

// An element milled to a depth of its own.
struct Pocket : PanelTest::TestElement {
    using TestElement::TestElement;
    std::int32_t GetDepth() const override { return depth; }
    std::int32_t depth = 0;
};

TEST_F(PanelWeighing, WeightAndMaterialAreaOfThePanel)
{
    Border* outline = AddOutline(100000, 100000);
    outline->StoffValue = 2700;
    // 100 x 100 x 2 mm of 2700 kg/m³: 54 g.
    const MaterialAreaAndWeight plain = panel->GetMaterialAreaAndWeight();
    EXPECT_NEAR(plain.weight, 5400, 54);
    EXPECT_NEAR(plain.area, 10000, 100);
    EXPECT_EQ(panel->GetWeight(), plain.weight);
    EXPECT_EQ(panel->GetMaterialArea(), plain.area);

    auto hole = std::make_unique<Hole>(panel);
    hole->Diameter = 20000;
    hole->SetPosition({50000, 50000});
    hole->Update();
    panel->AppendElement(std::move(hole));
    const MaterialAreaAndWeight holed = panel->GetMaterialAreaAndWeight();
    EXPECT_NEAR(plain.area - holed.area, std::numbers::pi * 100, 3);
    EXPECT_NEAR(plain.weight - holed.weight, std::numbers::pi * 100 * 2 * 2700 * 100 / 1e6, 2);
}

TEST_F(PanelWeighing, DepthsThatCannotBeWeighedAreRefused)
{
    Border* outline = AddOutline(50000, 50000);
    auto pocket = std::make_unique<Pocket>(panel);
    pocket->SetPosition({20000, 20000});
    Pocket* added = static_cast<Pocket*>(panel->AppendElement(std::move(pocket)));
    // -5 µm of 2000 truncates to level 0; -8 µm to -1.
    added->depth = -5;
    EXPECT_NO_THROW(panel->GetWeight());
    added->depth = -8;
    try {
        panel->GetWeight();
        FAIL() << "no error";
    } catch (const Halvorn::Bug& e) {
        EXPECT_EQ(e.Message(), "Drafter2dWeight: Found object with negative depth!");
    }
    // A panel without thickness gives no depth scale.
    added->depth = 100;
    outline->Thickness = 0;
    EXPECT_THROW(panel->GetMaterialArea(), Halvorn::ValueError);
}

} // namespace
