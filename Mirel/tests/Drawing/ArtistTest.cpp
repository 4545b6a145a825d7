/*
 * Tests what the Artist base class does before any real output: how Draw sends items to the
 * virtual drawers, how print colours are composed, and how placements are stored. RecordingArtist
 * stands in for a real artist and notes what reaches each drawer, so the tests call Draw and then
 * read its list of calls. The last tests turn to ImageRenderer, with a made-up rasteriser that
 * fills a bitmap with one colour instead of reading a PDF.
 */
#include "Drawing/Artist.h"
#include "Drawing/ImageRenderer.h"
#include "Drawing/PrintColour.h"
#include "DrawingTestSupport.h"
#include "Support/Goof.h"

#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace DrawingTest;

namespace {

// Records which drawer was called with which deformation and attributes.
class RecordingArtist : public Artist {
public:
    // The size 100 x 50 is checked again through GetPageSize in the base placement test.
    RecordingArtist() : Artist(P(100, 50)) {}

    struct Call {
        std::string drawer;
        // Addresses are kept so that a test can tell the caller's own object from a copy. Several
        // tests pass temporaries to Draw, so these pointers may only be compared, and not followed
        // once Draw has returned.
        const Placement* deformation;
        const DrawingAttributes* attributes;
        // Both colours stay 0 for calls that are not paths.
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
        // The colours are copied during the call, because the path handed over need not outlive it
        // when Draw has composed new colours for it.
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
    // Sets the inherited flag that decides whether Draw composes the colours of printable paths or
    // passes them on unchanged.
    void SetPrintAppearance(bool on) { printAppearance_ = on; }
};

// A picture without document bytes and with an empty box is enough here, because the recorder
// never looks into it.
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
    // Unlike the bare empty path above, an empty path wrapped as printable still reaches its
    // drawer. That is why six items give five calls.
    drawing.Append(Printable<FancyPath>(FancyPath({}, FancyPath::Style(), Transformation())));
    // A group is handed over whole, as one call, and not as one call for each picture in it.
    drawing.Append(PrintableGroup<PdfImage>({Image(), Image()}));
    drawing.Append(GraphicalLabel());
    const DrawingAttributes attributes{{"layer", "contour"}};

    RecordingArtist artist;
    artist.Draw(drawing, attributes);

    const std::vector<std::string> expected = {"path", "image", "path", "group", "label"};
    // The loop below indexes both lists, so a differing length has to end the test here.
    ASSERT_EQ(artist.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(artist.calls[i].drawer, expected[i]);
        // Equal addresses show that the drawing's own transformation is passed on by reference.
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
        std::uint8_t againstWhite;
        bool printAppearance;
        // What the stroke must be printed over, and with which coverage.
        std::array<std::uint8_t, 3> seenOver;
        std::uint8_t coverage;
    };
    const std::array<std::uint8_t, 3> red{255, 0, 0};
    const std::array<std::uint8_t, 3> white{255, 255, 255};
    // Coverage is the opacity times 255, rounded to the nearest whole number: 0.5 gives 127.5 and
    // so 128, 0.3 gives 76.5 and so 77. With againstWhite set, the red background is replaced by
    // white.
    const Case cases[] = {
        {1.0, 0, true, red, 255},
        {0.5, 0, true, red, 128}, // round(127.5)
        {0.0, 0, true, red, 0},
        {0.3, 1, true, white, 77}, // printed against white
    };
    for (const Case& c : cases) {
        RecordingArtist artist;
        artist.SetPrintAppearance(c.printAppearance);
        Drawing drawing;
        drawing.Append(
            Printable<FancyPath>(red, c.opacity, 0, c.againstWhite, Styled(Line({0, 0}, {1, 0}), 0xFF000000u)));
        artist.Draw(drawing, {});
        ASSERT_EQ(artist.calls.size(), 1u);
        // The expected value comes from ComposePrintColour itself, so this checks which background
        // and coverage Draw passes in. The function's own results are checked against fixed
        // numbers in the next test.
        EXPECT_EQ(artist.calls[0].stroke, ComposePrintColour(0xFF000000u, c.seenOver, c.coverage, false))
            << c.opacity << " " << int(c.againstWhite);
        // The path was styled without a fill colour, so its fill is the default opaque white. It
        // is composed in the same way as the stroke, without dropping white.
        EXPECT_EQ(artist.calls[0].fill, ComposePrintColour(0xFFFFFFFFu, c.seenOver, c.coverage, false));
    }
    // Without the print appearance the colours stay as they are.
    RecordingArtist plain;
    plain.SetPrintAppearance(false);
    Drawing drawing;
    drawing.Append(Printable<FancyPath>(red, 0.5, 0, 0, Styled(Line({0, 0}, {1, 0}), 0xFF000000u)));
    plain.Draw(drawing, {});
    ASSERT_EQ(plain.calls.size(), 1u);
    EXPECT_EQ(plain.calls[0].stroke, 0xFF000000u);
    EXPECT_EQ(plain.calls[0].fill, 0xFFFFFFFFu);
}

TEST(ArtistTest, ComposePrintColour)
{
    // Colours hold red in the lowest byte and opacity in the highest: 0xFF0000C8 is an opaque red
    // of 200. A dropped white keeps its colour bytes and loses only the opacity, giving
    // 0x00FFFFFF.
    struct Case {
        std::uint32_t colour;
        std::array<std::uint8_t, 3> background;
        std::uint8_t alpha;
        bool dropWhite;
        std::uint32_t expected;
    };
    const std::array<std::uint8_t, 3> white{255, 255, 255};
    const std::array<std::uint8_t, 3> grey{100, 100, 100};
    const Case cases[] = {
        {0x00123456u, grey, 255, false, 0x00123456u},  // transparent stays as it is
        {0xFFFFFFFFu, grey, 255, true, 0x00FFFFFFu},   // white dropped
        {0xFFFFFFFFu, white, 255, false, 0xFFFFFFFFu}, // white printed on white
        {0xFF0000C8u, white, 255, false, 0xFF0000C8u}, // opaque on white: the colour itself
        {0xFF0000C8u, white, 0, false, 0xFFFFFFFFu},   // coverage 0 on white: the background
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposePrintColour(c.colour, c.background, c.alpha, c.dropWhite), c.expected) << std::hex << c.colour;
    // A red ink printed on grey darkens the channels it has no part in.
    const std::uint32_t seen = ComposePrintColour(0xFF0000C8u, grey, 255, false);
    // Shifts of 8 and 16 bits pick out green and blue. Red, at shift 0, is left out because the
    // ink itself contributes to it.
    for (int i = 1; i < 3; ++i)
        EXPECT_LT((seen >> (8 * i)) & 0xFFu, 100u) << i;
}

TEST(ArtistTest, BasePlacementKeepsItsExactInverse)
{
    RecordingArtist artist;
    // Scale 2 and shift (10, 0) take (10, 2) to (30, 4); the stored inverse has to lead back from
    // there.
    artist.SetBasePlacement(Placement(DeformationInfo(1e-10, 0.0, 2.0, 2.0, 0.0), P(10, 0)));
    const P back = artist.GetInversePageTransformation().Apply(P(30, 4));
    EXPECT_NEAR(back.x, 10.0, 1e-12);
    EXPECT_NEAR(back.y, 2.0, 1e-12);
    EXPECT_NEAR(artist.GetPageTransformation().Apply(P(10, 2)).x, 30.0, 1e-12);

    try {
        // A scale of 0 in x has no inverse. The inverse must be worked out before anything is
        // stored, otherwise the check after the catch would find (10, 2) mapped to x = 0 instead
        // of 30.
        artist.SetBasePlacement(Placement(DeformationInfo(1e-10, 0.0, 0.0, 1.0, 0.0), P(0, 0)));
        FAIL() << "a singular placement was taken";
    } catch (const NotAvailableError& error) {
        EXPECT_EQ(error.Message(), "Tried to invert singular matrix!");
    }
    // The failed call changed nothing.
    EXPECT_NEAR(artist.GetPageTransformation().Apply(P(10, 2)).x, 30.0, 1e-12);

    // The page keeps the size given to the constructor, although a base placement with scale 2 is
    // in force.
    const Rect<double, 0u> page = artist.GetPageSize();
    EXPECT_EQ(page.second.x, 100.0);
    EXPECT_EQ(page.second.y, 50.0);
}

TEST(ArtistTest, DeformationKeepsItsKind)
{
    RecordingArtist artist;
    const Placement plain(DeformationInfo(1e-10, 0.0, 2.0, 3.0, 0.0), P(1, 2));
    const Placement composite(CompositeDeformation(1e-10, DeformMatrix(0.0, -1.0, 1.0, 0.0)), P(5, 6));
    artist.SetDeformation(plain);
    // Setting the same deformation again replaces it and does not add to it: (1, 1) goes to y = 3
    // * 1 + 2 = 5, whereas applying it twice would give 3 * 5 + 2 = 17.
    artist.SetDeformation(plain);
    EXPECT_TRUE(std::holds_alternative<DeformationInfo>(artist.GetArtistDeformation().Alternatives()));
    EXPECT_NEAR(artist.GetArtistDeformation().Apply(P(1, 1)).y, 5.0, 1e-12);
    // A composite after a plain one: the stored one is composite, with its
    // matrix and translation.
    artist.SetDeformation(composite);
    // The variant must switch to the composite kind, since a plain deformation was stored just
    // before. Comparing with composite.Apply keeps the test independent of how the matrix is laid
    // out.
    EXPECT_TRUE(std::holds_alternative<CompositeDeformation>(artist.GetArtistDeformation().Alternatives()));
    const P moved = artist.GetArtistDeformation().Apply(P(1, 0));
    EXPECT_NEAR(moved.x, composite.Apply(P(1, 0)).x, 1e-12);
    EXPECT_NEAR(moved.y, composite.Apply(P(1, 0)).y, 1e-12);
}

TEST(ArtistTest, ImageModeKeepsTheLowByte)
{
    struct Renderer : ImageRenderer {
    } renderer;
    // 0x1234 & 0xFF is 0x34; a mode too large for one byte is cut down without an error.
    renderer.SetImageMode(0x1234);
    EXPECT_EQ(renderer.GetImageMode(), 0x34);
}

namespace {

// A rasteriser that renders every page in one colour (red in the low byte).
PdfPageRasterizer Plain(unsigned int colour)
{
    // The colour is captured by value, so the function returned stays valid after this call has
    // ended.
    return [colour](const PdfBuffers::PdfDocument&, std::int32_t, const Rect<double, 0u>&, const Transformation&,
                    Rect<double, 0u>& area, bool, std::int32_t) {
        // The bitmap takes its size from the requested area, rounded to whole pixels, so the size
        // of the result shows which area the renderer asked for.
        const PixelSize size{static_cast<std::int32_t>(std::lround(area.Width())),
                             static_cast<std::int32_t>(std::lround(area.Height()))};
        return BitmapTemplate<unsigned int>(size, colour);
    };
}

// Gives the first pixel as red, green, blue, alpha. The image must hold at least one pixel, as the
// four bytes are read without a check.
std::array<int, 4> FirstPixel(const RenderedImage& image)
{
    return {image.pixels[0], image.pixels[1], image.pixels[2], image.pixels[3]};
}

} // namespace

// Each renderer renders its pictures by the rasteriser it was handed: two
// with different ones give each its own colour, and one without any
// refuses.
TEST(ArtistTest, EachRendererRendersByItsOwnRasterizer)
{
    struct Renderer : ImageRenderer {
    } red, blue, none;
    red.SetPdfPageRasterizer(Plain(0xFF0000FFu));
    blue.SetPdfPageRasterizer(Plain(0xFFFF0000u));
    PdfBuffers::PdfDocument document;
    // The document takes over the array, and size has to match its length. The rasteriser above
    // never reads these bytes; they only make the document count as present.
    document.data.reset(new std::uint8_t[4]{'%', 'P', 'D', 'F'});
    document.size = 4;
    // The shift by (5, 7) moves the picture but leaves its size alone, so the bitmaps are expected
    // to be 30 x 20.
    const Printable<PdfImage> picture(
        PdfImage(document, 1, Rect<double, 0u>(P(0, 0), P(30, 20)), Transformation(P(5, 7))));

    const std::optional<RenderedImage> redImage = red.RenderImage(picture, Placement(), {}, false);
    const std::optional<RenderedImage> blueImage = blue.RenderImage(picture, Placement(), {}, false);
    // RenderImage may return nothing, so both results are checked before they are dereferenced.
    ASSERT_TRUE(redImage && blueImage);
    EXPECT_EQ(FirstPixel(*redImage), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(FirstPixel(*blueImage), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(redImage->width, 30);
    EXPECT_EQ(redImage->height, 20);
    try {
        // A missing rasteriser is reported by an exception, not by an empty result.
        none.RenderImage(picture, Placement(), {}, false);
        ADD_FAILURE() << "rendered without a rasteriser";
    } catch (const NotAvailableError& error) {
        EXPECT_EQ(error.Message(), "ImageRenderer: no PDF page renderer is installed.");
    }
}
