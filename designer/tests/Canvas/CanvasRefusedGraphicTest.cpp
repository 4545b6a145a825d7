// A printed graphic taken in before (its file's facts read as a panel file
// reads them, without the check of a new file) whose render passes its
// deadline: 2,000 clipping triangles, each slowing every one of the 2,000
// fills after it. The canvas draws it as its marked
// placeholder, a red frame crossed corner to corner with "PDF nicht
// darstellbar" in its middle (canvas-refused-graphic.png in the
// screenshots), and tells its refusal once however often it paints; the
// raster exports draw the same placeholder and tell nothing more.
#include "Support/CanvasWindow.h"

#include "DynaPdfWrapper/PdfFileJobs.h"
#include "DynaPdfWrapper/RefusedGraphics.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Objects/GraphFiles.h"

#include "CommandOutput.h"
#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/image.h>

using namespace CanvasTest;
namespace fs = std::filesystem;

namespace {

const wxColour PlaceholderRed(204, 0, 0);

// A folder of the test's own, removed at its end.
struct TestFolder {
    TestFolder() : path(fs::temp_directory_path() / ("pw-refused-graphic-" + std::to_string(getpid())))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TestFolder() { fs::remove_all(path); }
    fs::path path;
};

// The smallest rectangle around the pixels of the colour (give or take
// one step of each channel); empty without any.
wxRect AreaOf(const wxImage& image, const wxColour& colour)
{
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const wxColour pixel = PixelAt(image, x, y);
            if (std::abs(pixel.Red() - colour.Red()) > 2 || std::abs(pixel.Green() - colour.Green()) > 2 ||
                std::abs(pixel.Blue() - colour.Blue()) > 2)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

bool IsRed(const wxImage& image, int x, int y)
{
    const wxColour pixel = PixelAt(image, x, y);
    return pixel.Red() > 150 && pixel.Green() < 60 && pixel.Blue() < 60;
}

// The placeholder over the rectangle: red at its corners and along both
// diagonals a quarter of the way in, with ground white around its middle
// (the text's; an export makes the white of a print the panel's).
void ExpectPlaceholder(const wxImage& image, const wxRect& frame, const char* where, bool ground)
{
    SCOPED_TRACE(where);
    ASSERT_GT(frame.width, 40);
    ASSERT_GT(frame.height, 40);
    for (const wxPoint corner :
         {frame.GetTopLeft(), frame.GetTopRight(), frame.GetBottomLeft(), frame.GetBottomRight()})
        EXPECT_TRUE(IsRed(image, corner.x, corner.y)) << corner.x << ", " << corner.y;
    const auto onDiagonal = [&](double share, bool falling) {
        const int x = frame.x + static_cast<int>(share * frame.width);
        const int y = falling ? frame.y + static_cast<int>(share * frame.height)
                              : frame.GetBottom() - static_cast<int>(share * frame.height);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (IsRed(image, x + dx, y + dy))
                    return true;
        return false;
    };
    EXPECT_TRUE(onDiagonal(0.25, true));
    EXPECT_TRUE(onDiagonal(0.25, false));
    if (!ground)
        return;
    const wxPoint middle(frame.x + frame.width / 2, frame.y + frame.height / 2);
    bool white = false;
    int red = 0;
    for (int dx = -frame.width / 3; dx <= frame.width / 3; ++dx) {
        white = white || PixelAt(image, middle.x + dx, middle.y) == *wxWHITE;
        red += IsRed(image, middle.x + dx, middle.y) ? 1 : 0;
    }
    EXPECT_TRUE(white) << "no ground of the text";
    EXPECT_GT(red, 6) << "no text";
}

} // namespace

TEST(CanvasRefusedGraphic, IsDrawnAsItsMarkedPlaceholderAndToldOnce)
{
    Halvorn::ForgetRefusedGraphics();
    TestFolder folder;
    // Any picture first, to make the file; its document is then the slow
    // PDF's as a panel file brings it in.
    wxImage small(20, 20);
    small.SetRGB(wxRect(0, 0, 20, 20), 0, 128, 255);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(small.SaveFile(wxString::FromUTF8((folder.path / "small.png").string()), wxBITMAP_TYPE_PNG));
    std::ifstream in(PW_SOURCE_DIR
                     "/panel/tests/Panel/Objects/data/graphics/bounds/clip-stack-2000-triangles-2000-fills.pdf",
                     std::ios::binary);
    const std::vector<std::uint8_t> slow((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(slow.empty());

    const auto panel = MakePanel({});
    auto file = std::make_unique<hvnGraphFile>(panel.get());
    file->Load(wxString::FromUTF8((folder.path / "small.png").string()));
    file->Document = Halvorn::LoadPdfDocumentWithin(Halvorn::MakePdfBuffer(slow), slow.size());
    ASSERT_GT(file->Document.PageSize.x, 0.0) << "the facts without the preview";
    file->FileId = 1;
    hvnGraphFile* kept = file.get();
    panel->GetGraphFiles().Add(std::move(file));
    auto graphic = std::make_unique<Halvorn::PWCore::GraphItem>(panel);
    graphic->SetPropertyInt("File", panel->GetGraphFiles().IndexOf(kept));
    // At 70 %, 49 mm square, within the panel.
    graphic->SetScale(7000, 7000);
    graphic->SetPosition({25000, 300});
    graphic->Update();
    panel->AppendElement(std::move(graphic));

    const PanelTest::LogRecorder log;
    CanvasWindow window(panel);
    // The render is stopped at its deadline (ten seconds in the
    // sanitizers' build); a generous guard for the machine's load.
    wxImage picture;
    wxRect frame;
    const auto start = std::chrono::steady_clock::now();
    while (frame.IsEmpty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(180)) {
        picture = window.Paint();
        frame = AreaOf(picture, PlaceholderRed);
    }
    SavePicture(picture, "canvas-refused-graphic.png");
    ASSERT_FALSE(frame.IsEmpty()) << "no placeholder";
    ExpectPlaceholder(picture, frame, "canvas", true);
    ASSERT_TRUE(Halvorn::RefusalOfGraphic(kept->Document.GetBuffer()));

    // Painted again and again, and exported as rasters: the same one message.
    for (int i = 0; i < 3; ++i)
        window.Paint();
    hvnCanvasPlatte::ExportChoices choices;
    choices.rasterise = true;
    choices.resolution = 100;
    const wxString raster = wxString::FromUTF8((folder.path / "raster.pdf").string());
    ASSERT_TRUE(window.Canvas().ExportTo(raster, hvnCanvasPlatte::ExportPdf, choices));
    ASSERT_TRUE(window.Canvas().ExportTo(wxString::FromUTF8((folder.path / "raster.tif").string()),
                                         hvnCanvasPlatte::ExportTiff, choices));
    wxLog::FlushActive();
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Die PDF-Datei lässt sich nicht darstellen: ihre Darstellung dauert länger als", 0), 0u)
        << errors[0];

    // The raster export's page shows the placeholder where the graphic is.
    const std::string page = (folder.path / "page").string();
    CommandOutput("pdftoppm -png -r 100 -singlefile '" + (folder.path / "raster.pdf").string() + "' '" + page + "'");
    wxImage exported;
    ASSERT_TRUE(exported.LoadFile(wxString::FromUTF8(page + ".png"), wxBITMAP_TYPE_PNG));
    SavePicture(exported, "canvas-refused-graphic-export.png");
    const wxRect placed = AreaOf(exported, PlaceholderRed);
    ASSERT_FALSE(placed.IsEmpty()) << "no placeholder in the raster export";
    ExpectPlaceholder(exported, placed, "raster export", false);
}
