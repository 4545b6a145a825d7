#include "Drawing/Artist.h"
#include "Drawing/PrintColour.h"
#include "DrawingTestSupport.h"
#include "Support/Goof.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace DrawingTest;

namespace {

// Records which drawer was called with which deformation and attributes.
class RecordingArtist : public Artist {
public:
    RecordingArtist() : Artist(P(100, 50)) {}

    struct Call {
        std::string drawer;
        const Placement* deformation;
        const DrawingAttributes* attributes;
        std::uint32_t stroke = 0;
        std::uint32_t fill = 0;
    };
    std::vector<Call> calls;

    void DrawImage(const Printable<PdfImage>&, const Placement& d, const DrawingAttributes& a) override
    {
        calls.push_back({"image", &d, &a});
    }
    void DrawPath(const FancyPath& path, const Placement& d, const DrawingAttributes& a) override
    {
        calls.push_back({"path", &d, &a, path.style.LineColor, path.style.FillColor});
    }
    void DrawImageGroup(const PrintableGroup<PdfImage>&, const Placement& d, const DrawingAttributes& a) override
    {
        calls.push_back({"group", &d, &a});
    }
    void DrawLabel(const GraphicalLabel&, const Placement& d, const DrawingAttributes& a) override
    {
        calls.push_back({"label", &d, &a});
    }

    using Artist::SetBasePlacement;
    void SetPrintAppearance(bool on) { printAppearance_ = on; }
};

PdfImage Image()
{
    return PdfImage(PdfBuffers::PdfDocument(), 1, Rect<double, 0u>({0, 0}, {0, 0}), Transformation());
}

} // namespace

TEST(ArtistTest, DrawSendsEveryItemToItsDrawerInListOrder)
{
    Drawing drawing(Placement(P(1, 2)));
    drawing.Append(Styled(Line({0, 0}, {1, 0})));
    drawing.Append(FancyPath({}, FancyPath::Style(), Transformation())); // no paths: skipped
    drawing.Append(Printable<PdfImage>(Image()));
    drawing.Append(Printable<FancyPath>(FancyPath({}, FancyPath::Style(), Transformation())));
    drawing.Append(PrintableGroup<PdfImage>({Image(), Image()}));
    drawing.Append(GraphicalLabel());
    const DrawingAttributes attributes{{"layer", "contour"}};

    RecordingArtist artist;
    artist.Draw(drawing, attributes);

    const std::vector<std::string> expected = {"path", "image", "path", "group", "label"};
    ASSERT_EQ(artist.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(artist.calls[i].drawer, expected[i]);
        EXPECT_EQ(artist.calls[i].deformation, &drawing.transformation);
        EXPECT_EQ(artist.calls[i].attributes, &attributes);
    }

    RecordingArtist empty;
    empty.Draw(Drawing(), {});
    EXPECT_TRUE(empty.calls.empty());
}

TEST(ArtistTest, PrintedPathsAreComposedOverTheirBackground)
{
    struct Case {
        double opacity;
        std::array<std::uint8_t, 3> background;
        std::uint8_t whiteBackground;
        bool printAppearance;
        std::uint32_t stroke;
    };
    // A black stroke over a red background: the red channel shows how much
    // of the background comes through.
    const Case cases[] = {
        {1.0, {255, 0, 0}, 0, true, 0xFF000000u},  // alpha 255: black
        {0.5, {255, 0, 0}, 0, true, 0xFF00007Fu},  // alpha 128: 127 of red left
        {0.0, {255, 0, 0}, 0, true, 0xFF0000FFu},  // alpha 0: the background
        {0.0, {255, 0, 0}, 1, true, 0xFFFFFFFFu},  // white background flag
        {0.0, {255, 0, 0}, 0, false, 0xFF000000u}, // no print appearance: as it is
    };
    for (const Case& c : cases) {
        RecordingArtist artist;
        artist.SetPrintAppearance(c.printAppearance);
        Drawing drawing;
        drawing.Append(Printable<FancyPath>(c.background, c.opacity, 0, c.whiteBackground,
                                            Styled(Line({0, 0}, {1, 0}), 0xFF000000u)));
        artist.Draw(drawing, {});
        ASSERT_EQ(artist.calls.size(), 1u);
        EXPECT_EQ(artist.calls[0].stroke, c.stroke) << c.opacity << " " << int(c.whiteBackground);
        // The fill (opaque white) over the background keeps being composed alike.
        EXPECT_EQ(artist.calls[0].fill == 0xFFFFFFFFu, c.opacity == 1.0 || c.whiteBackground || !c.printAppearance);
    }
}

TEST(ArtistTest, ComposePrintColour)
{
    struct Case {
        std::uint32_t colour;
        std::uint8_t alpha;
        bool dropWhite;
        std::uint32_t expected;
    };
    const std::array<std::uint8_t, 3> grey{100, 100, 100};
    const Case cases[] = {
        {0x00123456u, 255, false, 0x00123456u}, // transparent stays as it is
        {0xFFFFFFFFu, 255, true, 0x00FFFFFFu},  // white dropped
        {0xFFFFFFFFu, 255, false, 0xFFFFFFFFu}, // white printed
        {0xFFFEFFFFu, 255, true, 0xFFFEFFFFu},  // nearly white is printed
        {0xFF0000C8u, 255, false, 0xFF0000C8u}, // opaque: the colour itself
        {0x800000C8u, 255, false, 0xFF323296u}, // half its own alpha: halfway to grey
        {0xFF0000C8u, 0, false, 0xFF646464u},   // alpha 0: the background
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposePrintColour(c.colour, grey, c.alpha, c.dropWhite), c.expected) << std::hex << c.colour;
}

TEST(ArtistTest, BasePlacementKeepsItsExactInverse)
{
    RecordingArtist artist;
    artist.SetBasePlacement(Placement(DeformationInfo(1e-10, 0.0, 2.0, 2.0, 0.0), P(10, 0)));
    const P back = artist.GetInversePageTransformation().Apply(P(30, 4));
    EXPECT_NEAR(back.x, 10.0, 1e-12);
    EXPECT_NEAR(back.y, 2.0, 1e-12);
    EXPECT_NEAR(artist.GetPageTransformation().Apply(P(10, 2)).x, 30.0, 1e-12);

    try {
        artist.SetBasePlacement(Placement(DeformationInfo(1e-10, 0.0, 0.0, 1.0, 0.0), P(0, 0)));
        FAIL() << "a singular placement was taken";
    } catch (const NotAvailableError& error) {
        EXPECT_EQ(error.Message(), "Tried to invert singular matrix!");
    }
    // The failed call changed nothing.
    EXPECT_NEAR(artist.GetPageTransformation().Apply(P(10, 2)).x, 30.0, 1e-12);

    const Rect<double, 0u> page = artist.GetPageSize();
    EXPECT_EQ(page.second.x, 100.0);
    EXPECT_EQ(page.second.y, 50.0);
}
