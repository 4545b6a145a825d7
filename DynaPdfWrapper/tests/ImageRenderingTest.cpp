// The drawing output's image rendering through the page renderer: rasters
// of placed, cropped and translucent PDF page images, and the images the
// SVG and PDF artists write with them.
#include "TestPdfs.h"

#include "Drawing/ArtistPdf.h"
#include "Drawing/ArtistSvg.h"
#include "Drawing/RasterImage.h"
#include "DynaPdfWrapper/ImageRendering.h"
#include "Support/Goof.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <wx/regex.h>
#include <wx/stream.h>
#include <gtest/gtest.h>

using namespace Halvorn;

namespace {

// A 40 x 40 mm page, white, black in its lower left quarter.
PdfBuffers::PdfDocument QuarterPage()
{
    const std::vector<std::uint8_t> bytes = RenderTest::PagePdf(40, 40, {{0, 0, 20, 20}});
    PdfBuffers::PdfDocument document;
    document.data.reset(new std::uint8_t[bytes.size()]);
    std::memcpy(document.data.get(), bytes.data(), bytes.size());
    // The byte count travels with the buffer because a raw array does not know its own length. The
    // crc field is left at its default here; PageDocument below fills it in.
    document.size = bytes.size();
    return document;
}

// An ImageRenderer that is ready to draw PDF pages as soon as it is constructed, so a test can use
// a temporary such as Renderer() for a single call. Without arguments it renders at 72 dots per
// inch with an underlay inset of 1.
class Renderer : public ImageRenderer {
public:
    explicit Renderer(std::int32_t resolution = 72, std::int32_t underlayInset = 1)
        : ImageRenderer(resolution, underlayInset)
    {
        SetPdfPageRasterizer(PdfImageRasterizer());
    }
};

std::array<int, 4> At(const RenderedImage& raster, int column, int row)
{
    // Pixels are four bytes each, stored row by row from the top. In a raster 113 wide, column 20
    // of row 100 starts at byte 4 * (100 * 113 + 20) = 45280. Nothing checks the range, so callers
    // must stay inside the raster.
    const std::uint8_t* p = raster.pixels.data() + 4 * (static_cast<std::size_t>(row) * raster.width + column);
    return {p[0], p[1], p[2], p[3]};
}

// Keeps in memory what an artist writes, so that a test can search the text once the artist is
// done.
class Collecting : public wxOutputStream {
public:
    std::string text;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        text.append(static_cast<const char*>(buffer), size);
        // Reporting the full size tells wxOutputStream that the whole block was taken; a smaller
        // number would count as a short write.
        return size;
    }
};

int RunCommand(const std::string& command)
{
    // std::system returns a wait status, not the exit code, so it has to be unpacked. A command
    // ended by a signal gives -1, and one the shell cannot find gives 127; both fail a comparison
    // with 0.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives each test the quarter-black page and a scratch folder, which is removed with all its
// contents afterwards. The process id in the folder name keeps test processes that run side by
// side from deleting each other's files.
struct ImageRendering : testing::Test {
    ImageRendering() : folder(std::filesystem::temp_directory_path() / ("pw_images_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder);
    }
    ~ImageRendering() override { std::filesystem::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (folder / name).string();
        // The temporary stream is closed at the end of this statement, so the bytes are flushed
        // before the path is handed to an outside program.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path folder;
    PdfBuffers::PdfDocument document = QuarterPage();
};

} // namespace

TEST_F(ImageRendering, RasterOfAPlacedPage)
{
    const Printable<PdfImage> image(PdfImage(document, 1, {}, Transformation(Point<double, 0u>(10, 5))));
    const std::optional<RenderedImage> raster = Renderer().RenderImage(image, Placement(), {}, true);
    ASSERT_TRUE(raster);
    // The 40 mm page placed at (10, 5) covers 10 to 50 mm across and 5 to 45 mm upwards. The
    // second corner is therefore the top right one, and its y is 5 + 40 = 45.
    EXPECT_NEAR(raster->area.first.x, 10.0, 1e-6);
    EXPECT_NEAR(raster->area.second.y, 45.0, 1e-6);
    EXPECT_EQ(raster->width, 113);                                            // 40 mm at 72 dots per inch
    EXPECT_EQ(At(*raster, 20, 100), (std::array<int, 4>{0, 0, 0, 255}));      // the black quarter
    EXPECT_EQ(At(*raster, 90, 20), (std::array<int, 4>{255, 255, 255, 255})); // white paper

    // Half opacity prints the black half strong on the white panel;
    // drop-white leaves the paper out.
    const Printable<PdfImage> faint({255, 255, 255}, 0.5, 1, 0, image.item);
    const std::optional<RenderedImage> dropped = Renderer().RenderImage(faint, Placement(), {}, true);
    ASSERT_TRUE(dropped);
    // The expected colour comes from BlendPrintColor itself, so this checks what the renderer
    // feeds into the blend rather than the blend's formula. Opacity 0.5 is 127.5 of 255, given
    // here as 128.
    const ByteColour halfBlack = BlendPrintColor({0, 0, 0, 255}, {255, 255, 255, 255}, 128, true);
    EXPECT_EQ(At(*dropped, 20, 100), (std::array<int, 4>{halfBlack[0], halfBlack[1], halfBlack[2], halfBlack[3]}));
    EXPECT_EQ(At(*dropped, 90, 20)[3], 0);

    // A clip cuts the rectangle; a crop keeps only part of the page.
    const std::optional<RenderedImage> clipped =
        Renderer().RenderImage(image, Placement(), Rect<double, 0u>({0, 0}, {30, 50}), true);
    ASSERT_TRUE(clipped);
    EXPECT_NEAR(clipped->area.second.x - clipped->area.first.x, 20.0, 0.4);
    // The crop keeps the lower left 20 x 20 mm, exactly the black box, so the middle of the result
    // must be black. On the uncropped page the middle would be the corner where black and white
    // meet.
    const Printable<PdfImage> cropped(PdfImage(document, 1, Rect<double, 0u>({0, 0}, {20, 20}), {}));
    const std::optional<RenderedImage> black = Renderer().RenderImage(cropped, Placement(), {}, true);
    ASSERT_TRUE(black);
    EXPECT_EQ(At(*black, black->width / 2, black->height / 2), (std::array<int, 4>{0, 0, 0, 255}));

    // Nothing for a transparent image or one without bytes.
    EXPECT_FALSE(Renderer().RenderImage(Printable<PdfImage>({0, 0, 0}, 0.0, 0, 0, image.item), Placement(), {}, true));
    EXPECT_FALSE(Renderer().RenderImage(Printable<PdfImage>(PdfImage(PdfBuffers::PdfDocument(), 1, {}, {})),
                                        Placement(), {}, true));
}

TEST_F(ImageRendering, ArtistsWriteTheRenderedImages)
{
    // This drawing is used twice, for the SVG here and for the PDF at the end of the test.
    Drawing drawing;
    drawing.Append(Printable<PdfImage>(PdfImage(document, 1, {}, Transformation(Point<double, 0u>(10, 5)))));

    Collecting svg;
    {
        ArtistSvg artist(&svg, "images.plw", Point<double, 0u>(100, 50));
        artist.SetPdfPageRasterizer(PdfImageRasterizer());
        artist.Draw(drawing, {});
        artist.Finish();
    }
    // Image rows run downwards while the drawing counts upwards, hence the -1 in the matrix and an
    // offset at the image's top left corner: x = 10, y = 5 + 40 = 45. The text is compared
    // literally, including the sign of -0.000000. "iVBOR" is how the PNG signature begins in
    // base64.
    EXPECT_NE(svg.text.find("      <image transform=\"matrix(1.000000 0.000000 -0.000000 -1.000000 10.000000 "
                            "45.000000)\" width=\"40.000\" height=\"40.000\" xlink:href=\"data:image/png;base64,iVBOR"),
              std::string::npos);
    // xmllint ends with 0 only if the text is well-formed XML; --nonet keeps it from fetching
    // anything over the network.
    EXPECT_EQ(RunCommand("xmllint --noout --nonet '" + Write("images.svg", svg.text) + "'"), 0);

    // A group of two images side by side is one image over both.
    Drawing group;
    // The pages cover 0 to 40 and 40 to 80 mm, so the one image expected is 80 mm wide and 40 mm
    // high with its top left corner at (0, 40).
    group.Append(PrintableGroup<PdfImage>({PdfImage(document, 1, {}, Transformation(Point<double, 0u>(0, 0))),
                                           PdfImage(document, 1, {}, Transformation(Point<double, 0u>(40, 0)))}));
    Collecting both;
    {
        ArtistSvg artist(&both, "group.plw", Point<double, 0u>(100, 50));
        artist.SetPdfPageRasterizer(PdfImageRasterizer());
        artist.Draw(group, {});
    }
    EXPECT_NE(both.text.find("\n<image transform=\"matrix(1.000000 0.000000 -0.000000 -1.000000 0.000000 "
                             "40.000000)\" width=\"80.000\" height=\"40.000\""),
              std::string::npos);

    PdfBuffer buffer;
    {
        // Finish is not called on this artist, so the scope matters: the buffer is read only after
        // the artist is destroyed, and qpdf then expects a complete file.
        ArtistPdf artist(buffer, Point<double, 0u>(100, 50), true, 72);
        artist.SetPdfPageRasterizer(PdfImageRasterizer());
        artist.Draw(drawing, {});
    }
    const std::string pdf =
        Write("images.pdf", std::string(reinterpret_cast<const char*>(buffer.data.get()), buffer.size));
    EXPECT_EQ(RunCommand("qpdf --check '" + pdf + "' > /dev/null"), 0);
    const std::string prefix = (folder / "pixel").string();
    // 15 mm from the left, 10 mm up: the black quarter; 40 mm, 40 mm: white.
    for (const auto& [x, y, value] : {std::tuple{42, 113, 0}, std::tuple{113, 28, 255}}) {
        ASSERT_EQ(RunCommand("pdftoppm -r 72 -singlefile -gray -x " + std::to_string(x) + " -y " + std::to_string(y) +
                             " -W 1 -H 1 '" + pdf + "' '" + prefix + "'"),
                  0);
        std::ifstream in(prefix + ".pgm", std::ios::binary);
        const std::string pgm((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(pgm.empty());
        // The cut is a single pixel, so the last byte of the PGM file is its grey value, whatever
        // the header's length. The cast is needed because a signed char would turn 255 into -1.
        EXPECT_NEAR(static_cast<unsigned char>(pgm.back()), value, 8) << x << " " << y;
    }
}

namespace {

PdfBuffers::PdfDocument PageDocument(int width, int height, const std::vector<RenderTest::Box>& boxes)
{
    const std::vector<std::uint8_t> bytes = RenderTest::PagePdf(width, height, boxes);
    PdfBuffers::PdfDocument document;
    document.data.reset(new std::uint8_t[bytes.size()]);
    std::memcpy(document.data.get(), bytes.data(), bytes.size());
    document.size = bytes.size();
    // The checksum covers exactly the bytes copied above.
    document.crc = PdfBuffers::Crc64Of(bytes.data(), bytes.size());
    return document;
}

// The first page of the document, uncropped, with its lower left corner at (x, y). It shares its
// name with the pixel reader above; the argument types choose between them.
Printable<PdfImage> At(const PdfBuffers::PdfDocument& document, double x, double y, double opacity = 1.0)
{
    return Printable<PdfImage>({255, 255, 255}, opacity, false, false,
                               PdfImage(document, 1, {}, Transformation(Point<double, 0u>(x, y))));
}

// A transparent 9 x 9 image with an opaque grey 5 x 5 square in the middle
// and one white pixel at its centre.
RasterImageTemplate<unsigned int> SquareImage()
{
    BitmapTemplate<unsigned int> bitmap(PixelSize{9, 9}, 0u);
    for (int y = 2; y < 7; ++y)
        for (int x = 2; x < 7; ++x)
            bitmap.pixels[y * 9 + x] = PixelOf({100, 100, 100, 255});
    // This has to follow the loop, which also paints the centre grey. With all four bytes 255, the
    // value reads as opaque white in any channel order.
    bitmap.pixels[4 * 9 + 4] = 0xFFFFFFFFu;
    return RasterImageTemplate<unsigned int>(bitmap);
}

} // namespace

TEST_F(ImageRendering, PracticallyTransparentAndClippedPictures)
{
    const PdfBuffers::PdfDocument page = PageDocument(10, 10, {});
    struct Case {
        const char* name;
        double opacity;
        Rect<double, 0u> clip;
        bool drawn;
    };
    const Rect<double, 0u> none;
    // The cases enclose two limits: opacity 0.0005 draws nothing but 0.002 does, and a clip only
    // 0.4 mm wide is ignored instead of cutting the picture to a sliver.
    for (const Case& c : {Case{"faint", 0.0005, none, false}, Case{"barely", 0.002, none, true},
                          Case{"clip elsewhere", 1.0, Rect<double, 0u>({100, 100}, {200, 200}), false},
                          Case{"clip 0.4 wide does not clip", 1.0, Rect<double, 0u>({0, 0}, {0.4, 100}), true}}) {
        const Printable<PdfImage> image = At(page, 0, 0, c.opacity);
        const std::optional<RenderedImage> single = Renderer().RenderImage(image, Placement(), c.clip, true);
        // The group holds the same picture with the same print settings, so both ways of rendering
        // must agree on whether anything is drawn.
        const std::optional<RenderedImage> group =
            Renderer().RenderImageGroup(PrintableGroup<PdfImage>(image, {image.item}), Placement(), c.clip, true);
        EXPECT_EQ(single.has_value(), c.drawn) << c.name;
        EXPECT_EQ(group.has_value(), c.drawn) << c.name;
        if (single) {
            // 10 mm is 28.3 pixels, so 28; a clip of 0.4 mm would have left about one.
            EXPECT_EQ(single->width, 28) << c.name; // 10 mm at 72 dots per inch, not clipped
        }
    }
}

TEST_F(ImageRendering, GroupsAreComposedAtTheirBox)
{
    // A white 10 x 5 mm page and a black 3 x 2 mm page whose box starts 2 mm
    // right of the group's left edge, its top 3 mm below the group's top.
    const PdfBuffers::PdfDocument white = PageDocument(10, 5, {});
    const PdfBuffers::PdfDocument black = PageDocument(3, 2, {{0, 0, 3, 2}});
    const PrintableGroup<PdfImage> group({At(white, 0, 0).item, At(black, 2, 0).item});
    // 254 dots per inch is 10 pixels per millimetre. The black page therefore covers columns 20 to
    // 49, and rows 30 to 49 because its top lies 5 - 2 = 3 mm below the group's. The samples below
    // sit on both sides of its left, top and right edges.
    const std::optional<RenderedImage> composite = Renderer(254).RenderImageGroup(group, Placement(), {}, false);
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->width, 100);
    EXPECT_EQ(composite->height, 50);
    const std::array<int, 4> ink{0, 0, 0, 255}, paper{255, 255, 255, 255};
    EXPECT_EQ(At(*composite, 20, 30), ink);
    EXPECT_EQ(At(*composite, 49, 49), ink);
    EXPECT_EQ(At(*composite, 19, 30), paper);
    EXPECT_EQ(At(*composite, 20, 29), paper);
    EXPECT_EQ(At(*composite, 50, 30), paper);

    // One pixel per unit without a resolution, the sizes rounded.
    const PrintableGroup<PdfImage> cropped({PdfImage(white, 1, Rect<double, 0u>({0, 0}, {10.6, 5.5}), {})});
    const std::optional<RenderedImage> coarse = Renderer(-1).RenderImageGroup(cropped, Placement(), {}, false);
    ASSERT_TRUE(coarse);
    EXPECT_EQ(coarse->width, 11);
    EXPECT_EQ(coarse->height, 6);

    // No picture gives pixels: nothing, though the box has a size.
    const PrintableGroup<PdfImage> blank(
        {PdfImage(PdfBuffers::PdfDocument(), 1, Rect<double, 0u>({0, 0}, {10, 10}), {})});
    EXPECT_FALSE(Renderer().RenderImageGroup(blank, Placement(), {}, true));
}

TEST_F(ImageRendering, GroupsTooLargeAreRefusedBeforeTheAllocation)
{
    // Two 10 mm pictures 1e9 mm apart: a box far beyond the pixel limit,
    // though each picture alone is small.
    const PdfBuffers::PdfDocument page = PageDocument(10, 10, {});
    const PrintableGroup<PdfImage> group({At(page, 0, 0).item, At(page, 1e9, 0).item});
    try {
        Renderer().RenderImageGroup(group, Placement(), {}, false);
        ADD_FAILURE() << "drawn";
    } catch (const Error& error) {
        // At 72 dots per inch the box would be about 2.83e9 pixels wide, more than a signed 32-bit
        // number holds. The size in the message is 2147483647 x 28, so the width stops at the
        // largest such number instead of wrapping round to a small or negative one that would pass
        // the limit.
        EXPECT_EQ(JoinTexts(error, "\n"), "ImageRenderer: raster image to buffer of size 60129542116");
    }
}

TEST(PrintColours, UnderprintInsetAndDropWhite)
{
    const ByteColour red{255, 0, 0, 255}, white{255, 255, 255, 255}, grey{100, 100, 100, 255};
    const unsigned int onRed = PixelOf(BlendPrintColor(grey, red, 255, false));
    const unsigned int onWhite = PixelOf(BlendPrintColor(grey, white, 255, false));
    // If both blends gave the same colour, the counts below could not tell the ring from the
    // inside.
    ASSERT_NE(onRed, onWhite);
    for (const std::int32_t inset : {0, 1}) {
        RasterImageTemplate<unsigned int> image = SquareImage();
        // The group has no pictures: the pixels come from the image, and the group supplies only
        // the print colour and the settings.
        Renderer(72, inset).ApplyPrintColors(image, PrintableGroup<PdfImage>({255, 0, 0}, 1.0, false, true, {}), true);
        int ring = 0, inner = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const unsigned int p = image.bitmap.pixels[y * 9 + x];
                const bool square = x >= 2 && x < 7 && y >= 2 && y < 7;
                if (!square)
                    EXPECT_EQ(p, 0u);
                else if (x == 4 && y == 4)
                    continue;
                else if (inset == 1 && (x == 2 || x == 6 || y == 2 || y == 6))
                    ring += p == onRed;
                else
                    inner += p == onWhite;
            }
        // The 5 x 5 square has 25 pixels, 16 of them on its border. With an inset of 1 the border
        // is blended on red and the 9 inside on white; without an inset all 25 are blended on
        // white. The white centre is skipped, which leaves 8 and 24.
        EXPECT_EQ(ring, inset == 1 ? 16 : 0) << inset;
        EXPECT_EQ(inner, inset == 1 ? 8 : 24) << inset;
    }
    // Without compose the colours stay; white goes only when asked.
    for (const bool dropWhite : {false, true}) {
        RasterImageTemplate<unsigned int> image = SquareImage();
        image.bitmap.pixels[0] = 0x00FF00FFu; // coloured but transparent
        Renderer().ApplyPrintColors(image, PrintableGroup<PdfImage>({255, 0, 0}, 1.0, dropWhite, false, {}), false);
        // A pixel with zero alpha loses its leftover colour as well, whether or not white is
        // dropped.
        EXPECT_EQ(image.bitmap.pixels[0], 0u);
        EXPECT_EQ(image.bitmap.pixels[2 * 9 + 2], PixelOf(grey));
        EXPECT_EQ(image.bitmap.pixels[4 * 9 + 4], dropWhite ? 0u : 0xFFFFFFFFu);
    }
}

TEST_F(ImageRendering, PictureFilesAreNamedByTheirInputsAndReused)
{
    const Printable<PdfImage> image = At(document, 0, 0);
    const std::optional<wxFileName> file = Renderer().RenderImageToFile(folder.string(), image, {}, true, false);
    ASSERT_TRUE(file);
    // The resolution is part of the name, so pictures rendered at different resolutions do not
    // overwrite each other.
    EXPECT_TRUE(wxRegEx("^[0-9A-F]+_72dpi\\.png$").Matches(file->GetFullName())) << file->GetFullName();
    EXPECT_EQ(file->GetPath(), wxString(folder.string()));
    const std::string path = file->GetFullPath().ToStdString();
    const auto read = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // A PNG file starts with a non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(read().substr(1, 3), "PNG");
    // Another opacity is another file.
    EXPECT_NE(Renderer().RenderImageToFile(folder.string(), At(document, 0, 0, 0.5), {}, true, false)->GetFullName(),
              file->GetFullName());
    // Reuse takes the file as it is; without reuse it is written again.
    std::ofstream(path, std::ios::binary) << "kept";
    EXPECT_EQ(Renderer().RenderImageToFile(folder.string(), image, {}, true, true)->GetFullPath(), file->GetFullPath());
    EXPECT_EQ(read(), "kept");
    Renderer().RenderImageToFile(folder.string(), image, {}, true, false);
    EXPECT_EQ(read().substr(1, 3), "PNG");
    // A folder that does not exist: the error names the full path.
    const wxString missing = wxString(folder.string()) + "/missing";
    // The name depends on the image and the settings, not on the folder, so the name from the
    // first call is also the one expected here.
    const wxFileName target(missing, file->GetFullName());
    // The handler checks the message and then throws the error again; without that, EXPECT_THROW
    // would see no exception and fail.
    EXPECT_THROW(
        try { Renderer().RenderImageToFile(missing, image, {}, true, false); } catch (const IOError& e) {
            EXPECT_EQ(e.Message(), "image file \"" + target.GetFullPath() + "\" could not be saved");
            throw;
        },
        IOError);
}
