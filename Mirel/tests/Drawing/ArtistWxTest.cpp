// The window artist drawing onto a 200 x 200 memory bitmap through a
// graphics context (under Xvfb); a few pixels are checked and the pictures
// kept in the build folder.
#include "DrawingTestSupport.h"

#include "Drawing/ArtistWx.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/init.h>

using namespace Halvorn;
using DrawingTest::P;

namespace {

constexpr std::uint32_t Red = 0xFF0000FFu;
constexpr std::uint32_t Black = 0xFF000000u;

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
const Rgb WhitePixel{255, 255, 255};
const Rgb RedPixel{255, 0, 0};
const Rgb BlackPixel{0, 0, 0};

Rgb PixelAt(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

Path Square(double x0, double y0, double x1, double y1)
{
    return Path(Rect<double, 0u>(P(x0, y0), P(x1, y1)));
}

FancyPath Styled(std::vector<Path> paths, std::int32_t lineStyle, std::int32_t fillStyle, double lineWidth,
                 std::uint32_t stroke = Black, std::uint32_t fill = Red)
{
    return FancyPath(std::move(paths),
                     FancyPath::Style{static_cast<std::uint32_t>(lineStyle), static_cast<std::uint32_t>(fillStyle),
                                      stroke, fill, lineWidth},
                     Transformation());
}

// The number of rows in the column that are not white.
int InkedRows(const wxImage& image, int x)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        count += PixelAt(image, x, y) == WhitePixel ? 0 : 1;
    return count;
}

class ArtistWxTest : public testing::Test {
public:
    static void SetUpTestSuite()
    {
        if (wxTheApp)
            return;
        setenv("GSETTINGS_BACKEND", "memory", 1);
        wxApp::SetInstance(new wxApp);
        int argc = 1;
        static char name[] = "mirel_drawing_tests";
        static char* argv[] = {name, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, argv) && wxTheApp->CallOnInit()) << "no display for the toolkit";
        wxImage::AddHandler(new wxPNGHandler);
    }

protected:
    // The picture of what draw does with an artist on a white 200 x 200
    // bitmap (anti-aliasing off unless asked), saved under the name.
    static wxImage Draw(const std::string& name, const std::function<void(ArtistWx&)>& draw, bool antiAliased = false)
    {
        wxBitmap bitmap(200, 200, 24);
        {
            wxMemoryDC memory(bitmap);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(memory));
            ArtistWx artist(*context, P(200, 200));
            EXPECT_EQ(artist.GetImageMode(), 1);
            artist.SetRenderMode(antiAliased ? 1 : 0);
            draw(artist);
            context.reset();
            memory.SelectObject(wxNullBitmap);
        }
        wxImage image = bitmap.ConvertToImage();
        image.SaveFile(std::string(PW_TEST_OUTPUT_DIR) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
        return image;
    }

    static void DrawPath(ArtistWx& artist, const FancyPath& path)
    {
        Drawing drawing;
        drawing.Append(path);
        artist.Draw(drawing, {});
    }
};

} // namespace

TEST_F(ArtistWxTest, FillStylesFillEvenOddThenStroke)
{
    // A red square with a square hole: filled (even-odd, the hole left
    // white) for every fill style but 1, which only strokes; also with a
    // transparent pen.
    const struct {
        std::int32_t lineStyle;
        std::int32_t fillStyle;
        Rgb inside;
    } cases[] = {{0, 0, RedPixel}, {2, 0, RedPixel}, {0, 1, WhitePixel}, {0, 3, RedPixel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line style " << c.lineStyle << ", fill style " << c.fillStyle);
        const wxImage image = Draw("artist_wx_fill_" + std::to_string(c.fillStyle), [&](ArtistWx& artist) {
            DrawPath(artist,
                     Styled({Square(50, 50, 150, 150), Square(90, 90, 110, 110)}, c.lineStyle, c.fillStyle, -3.0));
        });
        EXPECT_EQ(PixelAt(image, 70, 70), c.inside);
        EXPECT_EQ(PixelAt(image, 100, 100), WhitePixel);
        EXPECT_EQ(PixelAt(image, 20, 20), WhitePixel);
        EXPECT_EQ(PixelAt(image, 100, 50), c.lineStyle == 2 ? c.inside : BlackPixel);
    }
}

TEST_F(ArtistWxTest, PenWidthsFollowTheArtistDeformation)
{
    // A horizontal line at device row 100.5 under an artist deformation of
    // scale 10: 0.3 mm give 3 pixels, 0.05 mm the minimum of 1, device
    // widths -1 and -5 their magnitude, 0.55 mm truncated to 5.
    const struct {
        double width;
        int pixels;
    } cases[] = {{0.3, 3}, {0.05, 1}, {-1.0, 1}, {-5.0, 5}, {0.55, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line width " << c.width);
        const wxImage image = Draw("artist_wx_pen", [&](ArtistWx& artist) {
            artist.SetDeformation(Placement(DeformationInfo(1e-10, 0.0, 10.0, 10.0, 0.0), P()));
            DrawPath(artist, Styled({DrawingTest::Line(P(1, 9.95), P(19, 9.95))}, 0, 1, c.width));
        });
        EXPECT_EQ(InkedRows(image, 100), c.pixels);
    }
}

TEST_F(ArtistWxTest, ArcsTurnByTheirSweepAndCirclesClose)
{
    // Arcs of radius 50 about (100, 100) from (150, 100): a positive sweep
    // runs counter-clockwise in drawing coordinates, which is clockwise on
    // the device; a full circle is drawn whole.
    // The arc's middle lies at about (135.4, 135.4) or (135.4, 64.6).
    const int q = 135;
    const struct {
        double sweep;
        P end;
        std::array<int, 2> inked;
        std::array<int, 2> blank;
    } cases[] = {{std::numbers::pi / 2, P(100, 150), {q, 200 - q}, {q, q}},
                 {-std::numbers::pi / 2, P(100, 50), {q, q}, {q, 200 - q}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sweep " << c.sweep);
        const wxImage image = Draw("artist_wx_arc", [&](ArtistWx& artist) {
            DrawPath(artist, Styled({DrawingTest::ArcPath(P(150, 100), c.end, c.sweep)}, 0, 1, -3.0));
        });
        EXPECT_NE(PixelAt(image, c.inked[0], c.inked[1]), WhitePixel);
        EXPECT_EQ(PixelAt(image, c.blank[0], c.blank[1]), WhitePixel);
    }
    const wxImage circle = Draw("artist_wx_circle", [&](ArtistWx& artist) {
        Path path(P(150, 100));
        path.AppendAsIs(Path::SeqCircle(P(100, 100), P(150, 100), Direction::Positive));
        DrawPath(artist, Styled({path}, 0, 0, -1.0));
    });
    EXPECT_EQ(PixelAt(circle, 100, 100), RedPixel);
    EXPECT_EQ(PixelAt(circle, 100, 60), RedPixel);
    EXPECT_EQ(PixelAt(circle, 20, 100), WhitePixel);
}

TEST_F(ArtistWxTest, PathsOutsideThePageAreSkipped)
{
    wxBitmap bitmap(200, 200, 24);
    wxMemoryDC memory(bitmap);
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(memory));
    ArtistWx artist(*context, P(200, 200));
    const struct {
        Path path;
        bool drawn;
    } cases[] = {{Square(210, 10, 230, 30), false},
                 {Square(-30, -30, -1, -1), false},
                 {Square(200, 10, 230, 30), true},
                 {Square(-30, 50, 0, 60), true}};
    for (const auto& c : cases) {
        const wxRect2DDouble box = artist.PathToGraphicsPath(c.path, Placement()).GetBox();
        EXPECT_EQ(box.m_width > 0 || box.m_height > 0, c.drawn) << box.m_x << ", " << box.m_y;
    }
    // A path of no length shows as a dot where it starts (y turned over).
    const wxImage dot =
        Draw("artist_wx_dot", [&](ArtistWx& onBitmap) { DrawPath(onBitmap, Styled({Path(P(50, 50))}, 0, 1, -5.0)); });
    EXPECT_EQ(PixelAt(dot, 50, 150), BlackPixel);
    EXPECT_EQ(PixelAt(dot, 50, 50), WhitePixel);
}

TEST_F(ArtistWxTest, AnEmptySegmentIsRefused)
{
    Path path(P(10, 10));
    path.Segments().emplace_back();
    try {
        Draw("artist_wx_refused", [&](ArtistWx& artist) { DrawPath(artist, Styled({path}, 0, 1, -1.0)); });
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(error.Message().find("Unsupported Unipath-Type"), std::string::npos);
    }
}

TEST_F(ArtistWxTest, LabelsAreAlignedByTheirBox)
{
    // "MMMM" anchored at (100, 100): left alignment inks to the right of the
    // anchor, right alignment to its left; top alignment inks below it on
    // the device, bottom alignment above it.
    const struct {
        std::int32_t horizontal;
        std::int32_t vertical;
        bool right;
        bool below;
    } cases[] = {{0, 0, true, true}, {2, 2, false, false}, {2, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.horizontal << ", " << c.vertical);
        GraphicalLabel label;
        label.text = "MMMM";
        label.font = wxFont(wxFontInfo(20).FaceName("Helvetica"));
        label.position = P(100, 100);
        label.hAlign = c.horizontal;
        label.vAlign = c.vertical;
        label.color = Black;
        const wxImage image = Draw("artist_wx_label", [&](ArtistWx& artist) {
            Drawing drawing;
            drawing.Append(label);
            artist.Draw(drawing, {});
        });
        int left = 0, right = 0, above = 0, below = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (PixelAt(image, x, y) != WhitePixel) {
                    (x < 100 ? left : right)++;
                    (y < 100 ? above : below)++;
                }
        EXPECT_GT(c.right ? right : left, 50);
        EXPECT_EQ(c.right ? left : right, 0);
        EXPECT_GT(c.below ? below : above, 50);
        EXPECT_EQ(c.below ? above : below, 0);
    }
}

TEST_F(ArtistWxTest, ImagesAreDrawnWhereTheirRasterLies)
{
    // A page rendered plain blue, placed 40 x 40 at (20, 20): on the device
    // its top-left corner is (20, 140). Without document bytes nothing is
    // drawn.
    const PdfPageRasterizer blueRaster = [](const PdfBuffers::PdfDocument&, std::int32_t, const Rect<double, 0u>&,
                                            const Transformation&, Rect<double, 0u>& area, bool, std::int32_t) {
        const PixelSize size{static_cast<std::int32_t>(std::lround(area.Width())),
                             static_cast<std::int32_t>(std::lround(area.Height()))};
        return BitmapTemplate<unsigned int>(size, 0xFFFF0000u);
    };
    PdfBuffers::PdfDocument document;
    document.data.reset(new std::uint8_t[4]{'%', 'P', 'D', 'F'});
    document.size = 4;
    const PdfImage page(document, 1, Rect<double, 0u>(P(0, 0), P(40, 40)), Transformation(P(20, 20)));
    const PdfImage empty(PdfBuffers::PdfDocument(), 1, Rect<double, 0u>(P(0, 0), P(40, 40)),
                         Transformation(P(120, 120)));
    const wxImage image = Draw("artist_wx_image", [&](ArtistWx& artist) {
        artist.SetPdfPageRasterizer(blueRaster);
        Drawing drawing;
        drawing.Append(Printable<PdfImage>(page));
        drawing.Append(Printable<PdfImage>(empty));
        artist.Draw(drawing, {});
    });
    const Rgb blue{0, 0, 255};
    EXPECT_EQ(PixelAt(image, 40, 160), blue);
    EXPECT_EQ(PixelAt(image, 22, 142), blue);
    EXPECT_EQ(PixelAt(image, 40, 130), WhitePixel);
    EXPECT_EQ(PixelAt(image, 140, 60), WhitePixel);
}
