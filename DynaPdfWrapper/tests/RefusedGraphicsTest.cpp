// The graphics whose render was stopped at a bound: noted with the first
// refusal, told once, forgotten with their bytes; their marked placeholder
// (a red frame, its diagonals and the text on white where it fits); the
// raster of a page stopped at its deadline, now or before, is that
// placeholder, the refusal told once; and a file taken in before whose
// facts pass their deadline is noted so, with its page's size.
#include "VectorPdfs.h"
#include "WorkPdfs.h"

#include "Drawing/PdfDocument.h"
#include "DynaPdfWrapper/DynaPdfWrapper.h"
#include "DynaPdfWrapper/PdfFileJobs.h"
#include "DynaPdfWrapper/PdfPlaceholder.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "DynaPdfWrapper/RefusedGraphics.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <wx/log.h>

using namespace Halvorn;

namespace {

using Pixel = std::array<int, 4>;

Pixel At(const std::vector<std::uint32_t>& words, int width, int column, int row)
{
    const std::uint32_t p = words.at(static_cast<std::size_t>(row) * width + column);
    return {int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF), int(p >> 24)};
}

bool IsRed(const Pixel& p)
{
    return p[0] > 150 && p[1] < 60 && p[2] < 60 && p[3] > 200;
}

// The error messages logged while it lives.
struct Errors : wxLog {
    std::vector<wxString> texts;
    wxLog* previous = wxLog::SetActiveTarget(this);
    ~Errors() override { wxLog::SetActiveTarget(previous); }
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error)
            texts.push_back(text);
    }
};

// The placeholder over the whole raster: red in its corners and on both
// diagonals at a quarter, white about its middle where its text has room.
void ExpectPlaceholder(const std::vector<std::uint32_t>& words, int width, int height, bool text)
{
    for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
        EXPECT_TRUE(IsRed(At(words, width, x, y))) << x << ", " << y;
    // On both diagonals a quarter of the way in, give or take a pixel.
    const auto near = [&](int x, int y) {
        bool red = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                red = red || IsRed(At(words, width, x + dx, y + dy));
        return red;
    };
    EXPECT_TRUE(near(width / 4, height / 4));
    EXPECT_TRUE(near(width - 1 - width / 4, height / 4));
    bool white = false, redText = false;
    for (int x = width / 5; x < width - width / 5; ++x) {
        const Pixel p = At(words, width, x, height / 2);
        white = white || (p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255);
        redText = redText || IsRed(p);
    }
    EXPECT_EQ(white, text);
    if (text) {
        EXPECT_TRUE(redText);
    }
}

// A page whose reading runs beyond any deadline of a preview: twenty
// million operators that draw nothing in a stream the budget does not read
// (its entries name it a font program).
std::vector<std::uint8_t> EndlessPage()
{
    std::string content;
    content.reserve(40000000);
    for (int i = 0; i < 20000000; ++i)
        content += "n\n";
    const std::vector<std::uint8_t> page = WorkTest::Pdf("", "");
    std::string text(page.begin(), page.end());
    const std::string stream =
        "<< /Length1 1 /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream";
    const std::size_t at = text.find("4 0 obj\n") + 8;
    text.replace(at, text.find("\nendobj", at) - at, stream);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

Rect<double, 0u> R(double x0, double y0, double x1, double y1)
{
    return Rect<double, 0u>(Point<double, 0u>(x0, y0), Point<double, 0u>(x1, y1));
}

} // namespace

TEST(RefusedGraphics, AreNotedToldOnceAndForgottenWithTheirBytes)
{
    ForgetRefusedGraphics();
    PdfDocument::Buffer first = MakePdfBuffer({1, 2, 3});
    const PdfDocument::Buffer second = MakePdfBuffer({4, 5, 6});
    NoteRefusedGraphic(first, "first refusal");
    NoteRefusedGraphic(first, "second refusal");
    ASSERT_TRUE(RefusalOfGraphic(first));
    EXPECT_EQ(*RefusalOfGraphic(first), "first refusal") << "the first is kept";
    EXPECT_FALSE(RefusalOfGraphic(second));
    EXPECT_FALSE(RefusalOfGraphic(nullptr));
    {
        Errors errors;
        for (int i = 0; i < 3; ++i) {
            TellRefusalOnce(first);
            TellRefusalOnce(second);
        }
        EXPECT_EQ(errors.texts, std::vector<wxString>{"first refusal"});
    }
    // Bytes that are gone are forgotten, also where new bytes take their
    // place (bytes at the same address, held by no one here).
    const std::uint8_t* place = first.get();
    first.reset();
    const PdfDocument::Buffer there(PdfDocument::Buffer(), place);
    EXPECT_FALSE(RefusalOfGraphic(there));
}

TEST(PdfPlaceholder, IsAFrameCrossedWithItsTextWhereItFits)
{
    const struct {
        int width, height;
        bool text;
    } cases[] = {{320, 170, true}, {170, 320, true}, {30, 12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        std::vector<std::uint32_t> words(static_cast<std::size_t>(c.width) * c.height, 0u);
        DrawPdfPlaceholder(words.data(), c.width, c.height);
        ExpectPlaceholder(words, c.width, c.height, c.text);
    }
    EXPECT_EQ(PdfPlaceholderText(), "PDF nicht darstellbar");
}

// The print and export raster of a page stopped at its deadline is its
// placeholder, and so is every later one of the file, at once; the
// refusal is told once.
TEST(RefusedGraphics, ARasterStoppedAtItsDeadlineIsThePlaceholder)
{
    ForgetRefusedGraphics();
    const std::vector<std::uint8_t> bytes = WorkTest::ClipStack(2000, 2000);
    const DynaPdfWrapper slow(VectorTest::Shared(bytes), bytes.size());
    const auto square = VectorTest::PagePdf(10, 5, {{1, 1, 3, 3, 1, 0, 0}});
    const DynaPdfWrapper fast(VectorTest::Shared(square), square.size());
    Errors errors;
    for (int time = 0; time < 2; ++time) {
        Rect<double, 0u> area = R(0, 0, 30, 20);
        const auto start = std::chrono::steady_clock::now();
        const BitmapTemplate<unsigned int> raster =
            slow.RenderToRasterBuffer(1, R(0, 0, 0, 0), Transformation(), area, true, 254);
        SCOPED_TRACE(time);
        ASSERT_EQ(raster.size.x, 300);
        ASSERT_EQ(raster.size.y, 200);
        ExpectPlaceholder(std::vector<std::uint32_t>(raster.pixels.begin(), raster.pixels.end()), 300, 200, true);
        if (time == 1) {
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "stopped anew";
        }
    }
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_TRUE(errors.texts[0].StartsWith(
        wxString::FromUTF8("Die PDF-Datei lässt sich nicht darstellen: ihre Darstellung dauert länger als")))
        << errors.texts[0];
    // Another file is drawn as it is.
    Rect<double, 0u> area = R(0, 0, 10, 5);
    const auto drawn = fast.RenderToRasterBuffer(1, R(0, 0, 0, 0), Transformation(), area, true, 254);
    const std::vector<std::uint32_t> words(drawn.pixels.begin(), drawn.pixels.end());
    EXPECT_EQ(At(words, 100, 25, 25), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(words, 100, 0, 0)[3], 0);
}

// A file taken in before whose facts take longer than their deadline (the
// endless page is read through for its fonts and images) is kept, noted as
// refused naming the bound, with the size of its page of 200 x 200 points
// for its placeholder.
TEST(RefusedGraphics, AFileTakenInBeforeOverABoundIsNotedWithItsPageSize)
{
    ForgetRefusedGraphics();
    const std::vector<std::uint8_t> bytes = EndlessPage();
    const PdfDocument document = LoadPdfDocumentWithin(MakePdfBuffer(bytes), bytes.size());
    EXPECT_EQ(document.GetSize(), bytes.size());
    EXPECT_NEAR(document.PageSize.x, 200 * 25.4 / 72, 0.01);
    EXPECT_NEAR(document.PageSize.y, 200 * 25.4 / 72, 0.01);
    ASSERT_TRUE(RefusalOfGraphic(document.GetBuffer()));
    EXPECT_EQ(*RefusalOfGraphic(document.GetBuffer()),
              OverPdfTimeLimit(PdfWorkBoundsFor(MaxPdfDrawingSteps, 0).deadline).Message());
}
