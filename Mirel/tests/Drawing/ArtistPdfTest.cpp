/*
 * Produces PDF files with ArtistPdf and ArtistPdfExporter and judges them with outside tools: qpdf
 * for validity, pdfinfo and pdftotext for facts, and pdftoppm for the colour of single pixels.
 * Drawings are placed in millimetres from the lower left corner, while pixels count from the top
 * left at 72 per inch, so a pixel is about 0.353 mm. The tests cover styles, curves, imported
 * pages, labels and locale. The exporter tests also depend on lifetime, since destroying an
 * exporter can still produce output.
 */
#include "Drawing/ArtistPdf.h"
#include "DrawingTestSupport.h"
#include "Support/Goof.h"

#include <array>
#include <cstring>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace DrawingTest;

namespace {

FancyPath Square(double x, double y, double size, std::uint32_t fill)
{
    FancyPath path = Styled(Path(Rect<double, 0u>({x, y}, {x + size, y + size})), fill);
    // Fill style 0 paints the area; outline and fill get the same colour.
    path.style.FillStyle = 0;
    path.style.FillColor = fill;
    return path;
}

// The finished PDF of the items on a page of the size.
std::string Pdf(const std::vector<DrawingItem>& items, const P& page = P(100, 50), bool rasterise = false)
{
    PdfBuffer buffer;
    {
        // The artist lives in an inner block and the buffer outside it, so the buffer outlasts the
        // artist and is read only after it is gone.
        ArtistPdf artist(buffer, page, rasterise, 72);
        Drawing drawing;
        for (const DrawingItem& item : items)
            drawing.Append(item);
        artist.Draw(drawing, {});
        artist.Finish();
    }
    // The size is passed explicitly because PDF data may contain zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(buffer.data.get()), buffer.size);
}

// The file written into the folder, checked by qpdf.
std::string Checked(const TempFolder& folder, const std::string& name, const std::string& pdf)
{
    const std::string path = (folder / name).string();
    WriteFile(path, pdf);
    // qpdf ends with a code other than 0 for warnings as well as for errors, so even a file it
    // could repair fails here.
    EXPECT_EQ(Run("qpdf --check '" + path + "' > /dev/null 2>&1"), 0) << name;
    return path;
}

// The colour of one pixel of page 1 rendered at 72 dots per inch.
std::array<int, 3> Pixel(const TempFolder& folder, const std::string& pdf, int x, int y)
{
    const std::string prefix = (folder / "pixel").string();
    EXPECT_EQ(Run("pdftoppm -r 72 -singlefile -x " + std::to_string(x) + " -y " + std::to_string(y) + " -W 1 -H 1 '" +
                  pdf + "' '" + prefix + "'"),
              0);
    const std::string ppm = ReadFile(prefix + ".ppm");
    if (ppm.size() < 3)
        return {-1, -1, -1};
    // A binary PPM ends with its pixel data, so for a picture of one pixel the last three bytes
    // are red, green and blue, whatever the header's length. The -1 values above match no colour.
    const std::size_t at = ppm.size() - 3;
    return {static_cast<unsigned char>(ppm[at]), static_cast<unsigned char>(ppm[at + 1]),
            static_cast<unsigned char>(ppm[at + 2])};
}

std::string Output(const std::string& command)
{
    // If the command cannot be started the text stays empty, and a search in it fails the check of
    // the caller.
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        ::pclose(pipe);
    }
    return text;
}

const std::array<int, 3> Red{255, 0, 0}, Blue{0, 0, 255}, White{255, 255, 255};

} // namespace

TEST(ArtistPdfTest, OnePageOfTheSizeWithAFilledSquare)
{
    TempFolder folder;
    const std::string pdf = Checked(folder, "square.pdf", Pdf({Square(10, 10, 20, 0xFF0000FFu)}));
    // 100 mm / 25.4 * 72 = 283.465 points, and 50 mm gives 141.732.
    EXPECT_NE(Output("pdfinfo '" + pdf + "'").find("283.465 x 141.732 pts"), std::string::npos);
    EXPECT_NE(Output("pdfinfo '" + pdf + "'").find("Pages:           1\n"), std::string::npos);
    // Pixel (57, 85) is about 20 mm from the left and 20 mm up, the middle of the square from 10
    // to 30. Column 20 is about 7 mm from the left, outside it.
    EXPECT_EQ(Pixel(folder, pdf, 57, 85), Red);
    EXPECT_EQ(Pixel(folder, pdf, 20, 85), White);
    // The content is not compressed.
    EXPECT_EQ(ReadFile(pdf).find("/FlateDecode"), std::string::npos);
}

TEST(ArtistPdfTest, StylesOfStrokesAndFills)
{
    struct Case {
        double width;
        float dash;
    };
    // The dash depends on the line width, but a thin line of 0.25 and a negative width both get 3.
    for (const Case& c : {Case{0.25, 3.0f}, Case{1.0, 6.0f}, Case{-1.0, 3.0f}})
        EXPECT_EQ(ArtistPdf::DashLength(c.width, PdfPageScale), c.dash) << c.width;

    TempFolder folder;
    // A translucent blue square over a red one; an unpainted path; a dashed line.
    FancyPath over = Square(20, 10, 20, 0x80FF0000u);
    // This green square covers the whole page and is drawn after the other two, so it would hide
    // them if it were painted. Line style 2 and fill style 3 switch off its outline and its area.
    FancyPath none = Square(0, 0, 100, 0xFF00FF00u);
    none.style.LineStyle = 2;
    none.style.FillStyle = 3;
    FancyPath dashed = Styled(Line({0, 45}, {100, 45}), 0xFF000000u, 1);
    dashed.style.lineWidth = 1.0;
    const std::string pdf = Checked(folder, "styles.pdf", Pdf({Square(10, 10, 20, 0xFF0000FFu), over, none, dashed}));
    const std::array<int, 3> mixed = Pixel(folder, pdf, 71, 85); // x 25 mm, y 20 mm
    // Alpha 0x80 is 128 / 255, about 0.502. Blue over red therefore leaves 255 * 0.498 = 127 of
    // red and adds 128 of blue; the tolerance allows for rounding in the renderer.
    EXPECT_NEAR(mixed[0], 127, 3);
    EXPECT_NEAR(mixed[2], 128, 3);
    EXPECT_EQ(Pixel(folder, pdf, 5, 130), White) << "an unpainted path was painted";
    const std::string content = ReadFile(pdf);
    // The dash of 6 computed for width 1.0 above has to arrive in the page content, which can be
    // searched as text because it is not compressed.
    EXPECT_NE(content.find("[ 6] 0 d"), std::string::npos);
}

TEST(ArtistPdfTest, CurvedSegmentsStayOnThePage)
{
    TempFolder folder;
    Path circle(P(60, 25));
    circle.Segments().push_back(Path::SeqCircle(P(50, 25), P(60, 25), Direction::Positive));
    FancyPath disc = Styled(circle, 0xFFFF0000u);
    disc.style.FillStyle = 0;
    disc.style.FillColor = 0xFFFF0000u;
    Path ellipse(P(30, 25));
    ellipse.Segments().push_back(Path::SeqEllipse(0, 0, std::numbers::pi, 10, 5, P(20, 25)));
    const std::string pdf = Checked(
        folder, "curves.pdf", Pdf({disc, Styled(ArcPath({80, 10}, {90, 20}, -std::numbers::pi / 2)), Styled(ellipse)}));
    EXPECT_EQ(Pixel(folder, pdf, 142, 71), Blue); // the disc's centre
    // Row 30 is about 39.4 mm up, while the disc of radius 10 about y = 25 ends at 35.
    EXPECT_EQ(Pixel(folder, pdf, 142, 30), White);

    Path empty(P(0, 0));
    empty.Segments().push_back(std::monostate());
    try {
        Pdf({Styled(empty)});
        FAIL() << "an empty segment was drawn";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), "ArtistPdf: Unsupported curve type");
    }
}

TEST(ArtistPdfTest, ImportedPagesWithCropAndCache)
{
    TempFolder folder;
    // Two source documents of 40 x 40 mm: red on the left half, blue on the right half.
    const std::string left = Pdf({Square(0, 0, 20, 0xFF0000FFu)}, P(40, 40));
    const std::string right = Pdf({Square(20, 0, 20, 0xFFFF0000u)}, P(40, 40));
    auto document = [](const std::string& bytes) {
        PdfBuffers::PdfDocument d;
        // Each document gets its own copy of the bytes and does not depend on the string it was
        // made from.
        d.data.reset(new std::uint8_t[bytes.size()]);
        std::memcpy(d.data.get(), bytes.data(), bytes.size());
        d.size = bytes.size();
        return d;
    };

    PdfBuffer output;
    {
        ArtistPdf artist(output, P(100, 50), false, 72);
        Drawing drawing;
        {
            // The left document placed at (0, 0), twice; its buffer is dropped
            // by the caller afterwards, the writer keeps it.
            const PdfBuffers::PdfDocument red = document(left);
            drawing.Append(Printable<PdfImage>(PdfImage(red, 1, {}, Transformation())));
            drawing.Append(Printable<PdfImage>(PdfImage(red, 1, {}, Transformation(P(0, 0)))));
            artist.Draw(drawing, {});
        }
        // The right document's blue half cropped and placed at (60, 0); a
        // square drawn above everything.
        const PdfBuffers::PdfDocument blue = document(right);
        Drawing second;
        // The crop is 20 mm wide and its left edge lands on x = 60, so blue spans 60 to 80.
        // Placing the uncropped page there instead would put the blue at 80 to 100, which the
        // pixel at 82 mm rules out.
        second.Append(
            Printable<PdfImage>(PdfImage(blue, 1, Rect<double, 0u>({20, 0}, {40, 40}), Transformation(P(60, 0)))));
        second.Append(Square(45, 0, 5, 0xFF000000u));
        artist.Draw(second, {});
        // Missing bytes draw nothing.
        artist.DrawImage(Printable<PdfImage>(PdfImage(PdfBuffers::PdfDocument(), 1, {}, {})), Placement(), {});
        // Bytes that are no PDF, or a page that is not there, are refused.
        for (const auto& [bytes, page] : {std::pair<std::string, int>{"no pdf", 1}, {right, 2}})
            try {
                artist.DrawImage(Printable<PdfImage>(PdfImage(document(bytes), page, {}, {})), Placement(), {});
                FAIL() << "page " << page << " was imported";
            } catch (const Error& error) {
                EXPECT_EQ(error.Message(), "ArtistPdf: Can not open import buffer of requested pdf.");
            }
        // The refused imports must leave the artist usable: the file still has to pass qpdf and
        // show everything drawn before them.
        artist.Finish();
    }
    const std::string pdf =
        Checked(folder, "imported.pdf", std::string(reinterpret_cast<const char*>(output.data.get()), output.size));
    // The imported pages are placed on the artist's one page and do not add pages of their own.
    EXPECT_NE(Output("pdfinfo '" + pdf + "'").find("Pages:           1\n"), std::string::npos);
    EXPECT_EQ(Pixel(folder, pdf, 28, 100), Red);                            // 10 mm, 15 mm up
    EXPECT_EQ(Pixel(folder, pdf, 85, 100), White);                          // 30 mm: the red page's empty half
    EXPECT_EQ(Pixel(folder, pdf, 198, 100), Blue);                          // 70 mm: the cropped blue half
    EXPECT_EQ(Pixel(folder, pdf, 232, 100), White);                         // 82 mm: right of the crop
    EXPECT_EQ(Pixel(folder, pdf, 134, 135), (std::array<int, 3>{0, 0, 0})); // the square above
}

TEST(ArtistPdfTest, LabelsAndTheExporter)
{
    TempFolder folder;
    GraphicalLabel label;
    label.text = "Platewright 42";
    label.font = wxFont(wxFontInfo(5).FaceName("Helvetica"));
    label.position = P(50, 25);
    label.hAlign = 1;
    label.vAlign = 1;
    label.color = 0xFF0000FFu;

    ArtistPdfExporter exporter(P(100, 50));
    Drawing drawing;
    drawing.Append(label);
    exporter.Draw(drawing, {});
    CollectingStream out;
    // WriteTo completes the document itself, so no Finish is needed before it and IsFinished holds
    // afterwards.
    exporter.WriteTo(out);
    EXPECT_TRUE(exporter.IsFinished());
    EXPECT_EQ(out.text.size(), exporter.GetBuffer().size);
    const std::string pdf = Checked(folder, "label.pdf", out.text);
    // The label has to be stored as text and not as outlines, or pdftotext would not find it.
    EXPECT_NE(Output("pdftotext '" + pdf + "' -").find("Platewright 42"), std::string::npos);

    FailingStream full(100);
    ArtistPdfExporter failing(P(10, 10));
    EXPECT_THROW(failing.WriteTo(full), IOError);
}

TEST(ArtistPdfTest, AnExporterDestroyedUnfinishedFinishesIntoItsOwnBuffer)
{
    // The artist's destructor finishes the open document after the
    // exporter's own part is gone: its buffer must still be there.
    {
        // Nothing is compared for this block; it passes if the destructor gets through with the
        // document still open.
        ArtistPdfExporter exporter(P(10, 10));
        Drawing drawing;
        drawing.Append(Square(1, 1, 5, 0xFF0000FFu));
        exporter.Draw(drawing, {});
    }
    CollectingStream out;
    {
        ArtistPdfExporter exporter(out, "panel", P(10, 10));
    }
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // output begins with the PDF signature.
    EXPECT_EQ(out.text.rfind("%PDF-", 0), 0u);
}

TEST(ArtistPdfTest, WrittenToItsOwnOutputTheFileIsNotAppendedAgain)
{
    CollectingStream out;
    std::uint64_t size = 0;
    {
        ArtistPdfExporter exporter(out, "panel", P(10, 10));
        exporter.WriteTo(out);
        // The size is read while the exporter still exists, because the buffer belongs to it.
        size = exporter.GetBuffer().size;
        exporter.Complete();
    }
    EXPECT_GT(size, 0u);
    // The stream was written once by WriteTo; neither Complete nor the destructor may add the same
    // bytes again. The check above keeps two empty results from passing as equal.
    EXPECT_EQ(out.text.size(), size);
}

TEST(ArtistPdfTest, NumbersKeepTheirPointUnderAGermanLocale)
{
    TempFolder folder;
    // Switched before anything is drawn, so the whole file is written under the decimal comma. The
    // fractional positions and the width 0.35 make sure that numbers with a decimal part occur.
    LocaleSwitch german("de_DE.UTF-8");
    FancyPath dashed = Styled(Line({0.5, 45.25}, {99.5, 45.25}), 0xFF000000u, 1);
    dashed.style.lineWidth = 0.35;
    const std::string pdf = Checked(folder, "german.pdf", Pdf({Square(10.5, 10.5, 20, 0xFF0000FFu), dashed}));
    EXPECT_EQ(Pixel(folder, pdf, 57, 85), Red);
}

TEST(ArtistPdfTest, WhatIsDrawnBeforeTheFirstImportedPageStays)
{
    TempFolder folder;
    const std::string source = Pdf({Square(0, 0, 10, 0xFFFF0000u)}, P(20, 20));
    PdfBuffers::PdfDocument blue;
    blue.data.reset(new std::uint8_t[source.size()]);
    std::memcpy(blue.data.get(), source.data(), source.size());
    blue.size = source.size();
    // A red square first, then the blue page at (50, 0), nothing after it.
    PdfBuffer output;
    {
        ArtistPdf artist(output, P(100, 50), false, 72);
        Drawing drawing;
        drawing.Append(Square(10, 10, 20, 0xFF0000FFu));
        // The source page has its blue square in the lower left 10 x 10 mm, so blue covers x from
        // 50 to 60 and y from 0 to 10. The import comes last, so nothing drawn later can cause the
        // red square to be written.
        drawing.Append(Printable<PdfImage>(PdfImage(blue, 1, {}, Transformation(P(50, 0)))));
        artist.Draw(drawing, {});
        artist.Finish();
    }
    const std::string pdf = Checked(folder, "run-then-page.pdf",
                                    std::string(reinterpret_cast<const char*>(output.data.get()), output.size));
    EXPECT_EQ(Pixel(folder, pdf, 57, 85), Red);
    EXPECT_EQ(Pixel(folder, pdf, 155, 130), Blue); // 55 mm, 4 mm up
}
