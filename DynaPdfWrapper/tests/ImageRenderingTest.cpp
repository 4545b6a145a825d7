// The drawing output's image rendering through the page renderer: rasters
// of placed, cropped and translucent PDF page images, and the images the
// SVG and PDF artists write with them.
#include "TestPdfs.h"

#include "Drawing/ArtistPdf.h"
#include "Drawing/ArtistSvg.h"
#include "DynaPdfWrapper/ImageRendering.h"
#include "Support/Goof.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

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
    document.size = bytes.size();
    return document;
}

class Renderer : public ImageRenderer {
public:
    Renderer() : ImageRenderer(72, 1) {}
};

std::array<int, 4> At(const RenderedImage& raster, int column, int row)
{
    const std::uint8_t* p = raster.pixels.data() + 4 * (static_cast<std::size_t>(row) * raster.width + column);
    return {p[0], p[1], p[2], p[3]};
}

class Collecting : public wxOutputStream {
public:
    std::string text;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        text.append(static_cast<const char*>(buffer), size);
        return size;
    }
};

int RunCommand(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ImageRendering : testing::Test {
    ImageRendering() : folder(std::filesystem::temp_directory_path() / ("pw_images_" + std::to_string(::getpid())))
    {
        InstallPdfImageRendering();
        std::filesystem::create_directories(folder);
    }
    ~ImageRendering() override { std::filesystem::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (folder / name).string();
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
    EXPECT_NEAR(raster->area.first.x, 10.0, 1e-6);
    EXPECT_NEAR(raster->area.second.y, 45.0, 1e-6);
    EXPECT_EQ(raster->width, 113);                                            // 40 mm at 72 dots per inch
    EXPECT_EQ(At(*raster, 20, 100), (std::array<int, 4>{0, 0, 0, 255}));      // the black quarter
    EXPECT_EQ(At(*raster, 90, 20), (std::array<int, 4>{255, 255, 255, 255})); // white paper

    // Half opacity halves the alpha; drop-white leaves the paper out.
    const Printable<PdfImage> faint({255, 255, 255}, 0.5, 1, 0, image.item);
    const std::optional<RenderedImage> dropped = Renderer().RenderImage(faint, Placement(), {}, true);
    ASSERT_TRUE(dropped);
    EXPECT_NEAR(At(*dropped, 20, 100)[3], 128, 1);
    EXPECT_EQ(At(*dropped, 90, 20)[3], 0);

    // A clip cuts the rectangle; a crop keeps only part of the page.
    const std::optional<RenderedImage> clipped =
        Renderer().RenderImage(image, Placement(), Rect<double, 0u>({0, 0}, {30, 50}), true);
    ASSERT_TRUE(clipped);
    EXPECT_NEAR(clipped->area.second.x - clipped->area.first.x, 20.0, 0.4);
    const Printable<PdfImage> cropped(PdfImage(document, 1, Rect<double, 0u>({0, 0}, {20, 20}), {}));
    const std::optional<RenderedImage> black = Renderer().RenderImage(cropped, Placement(), {}, true);
    ASSERT_TRUE(black);
    EXPECT_EQ(At(*black, black->width / 2, black->height / 2), (std::array<int, 4>{0, 0, 0, 255}));

    // Nothing for a transparent image or one without bytes.
    EXPECT_FALSE(Renderer().RenderImage(Printable<PdfImage>({0, 0, 0}, 0.0, 0, 0, image.item),
                                        Placement(), {}, true));
    EXPECT_FALSE(Renderer().RenderImage(
        Printable<PdfImage>(PdfImage(PdfBuffers::PdfDocument(), 1, {}, {})), Placement(), {}, true));
}

TEST_F(ImageRendering, ArtistsWriteTheRenderedImages)
{
    Drawing drawing;
    drawing.Append(
        Printable<PdfImage>(PdfImage(document, 1, {}, Transformation(Point<double, 0u>(10, 5)))));

    Collecting svg;
    {
        ArtistSvg artist(&svg, "images.plw", Point<double, 0u>(100, 50));
        artist.Draw(drawing, {});
        artist.Finish();
    }
    EXPECT_NE(svg.text.find("      <image transform=\"matrix(1.000000 0.000000 -0.000000 -1.000000 10.000000 "
                            "45.000000)\" width=\"40.000\" height=\"40.000\" xlink:href=\"data:image/png;base64,iVBOR"),
              std::string::npos);
    EXPECT_EQ(RunCommand("xmllint --noout --nonet '" + Write("images.svg", svg.text) + "'"), 0);

    // A group of two images side by side is one image over both.
    Drawing group;
    group.Append(PrintableGroup<PdfImage>({PdfImage(document, 1, {}, Transformation(Point<double, 0u>(0, 0))),
                                           PdfImage(document, 1, {}, Transformation(Point<double, 0u>(40, 0)))}));
    Collecting both;
    {
        ArtistSvg artist(&both, "group.plw", Point<double, 0u>(100, 50));
        artist.Draw(group, {});
    }
    EXPECT_NE(both.text.find("\n<image transform=\"matrix(1.000000 0.000000 -0.000000 -1.000000 0.000000 "
                             "40.000000)\" width=\"80.000\" height=\"40.000\""),
              std::string::npos);

    PdfBuffer buffer;
    {
        ArtistPdf artist(buffer, Point<double, 0u>(100, 50), true, 72);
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
        EXPECT_NEAR(static_cast<unsigned char>(pgm.back()), value, 8) << x << " " << y;
    }
}
