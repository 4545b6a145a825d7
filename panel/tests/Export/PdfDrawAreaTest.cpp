// The PDF drawing area: its page, what the drawing paints where, the mask
// and output switches, dashes, pattern fills, placed pages of printed
// graphics and the fresh document of CloseDocument. Pages are read back with
// qpdf and rendered with the program's page renderer.
#include "Drawing/PdfDocument.h"
#include "Export/PDF/PdfDrawArea.h"
#include "Export/PDF/PdfPageRaster.h"
#include "Geometry/Deformation.h"
#include "ImportFixtures.h"
#include "Panel/Model/ElementDecoration.h"
#include "Paths/Path.h"
#include "Support/Goof.h"
#include "TestPdfs.h"

#include <wx/image.h>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <array>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

namespace {

using Halvorn::Path;
using PointD = Halvorn::Point<double, 0u>;
using Pixel = std::array<int, 4>;
using P = TDrawArea::Point;

constexpr TDrawArea::Color Red{255, 0, 0, 255};
constexpr TDrawArea::Color Blue{0, 0, 255, 255};
// White with alpha 0: an area given this colour is expected to paint nothing, not white.
constexpr TDrawArea::Color NoColour{255, 255, 255, 0};

std::string OutputPath(const std::string& name)
{
    // The folder is made on every call, which does nothing if it exists, so each test can run
    // alone. Equal names overwrite each other: after a loop over cases only the last file remains.
    const std::filesystem::path folder = std::filesystem::path(PW_TEST_OUTPUT_DIR) / "pdf-draw-area";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

int RunCommand(const std::string& command)
{
    // Compare the result with 0 only; other values are the raw status of the system and not simply
    // the exit code.
    return std::system(command.c_str());
}

// A rendered page: one pixel per millimetre unless asked otherwise.
struct Render {
    // Four bytes per pixel, the top row first, with no padding between rows.
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

    // The pixel at (x, y) millimetres from the page's lower-left corner.
    Pixel At(double x, double y, double perMillimetre = 1.0) const
    {
        // Rows are stored from the top while y runs upwards, hence the flip. At 4 pixels per
        // millimetre a 50 mm page has 200 rows, and (25, 18) is column 100, row 200 - 1 - 72 =
        // 127. The point must lie on the page, and perMillimetre must be the scale the page was
        // rendered with.
        const int column = static_cast<int>(x * perMillimetre);
        const int row = height - 1 - static_cast<int>(y * perMillimetre);
        const std::uint8_t* p = &pixels[4 * (static_cast<std::size_t>(row) * width + column)];
        return {p[0], p[1], p[2], p[3]};
    }
};

Render RenderPage(const std::vector<std::uint8_t>& bytes, double widthMm, double heightMm, double perMm = 1.0)
{
    Render render;
    // Rounded rather than cut off, so that a product just below a whole number does not lose a
    // pixel.
    render.width = static_cast<int>(std::lround(widthMm * perMm));
    render.height = static_cast<int>(std::lround(heightMm * perMm));
    // The buffer starts all zero, which is transparent; the tests read alpha 0 as nothing painted.
    render.pixels.resize(4 * static_cast<std::size_t>(render.width) * render.height);
    Halvorn::RenderPdfPageInto(bytes, render.width, render.height, 4, render.pixels.data());
    return render;
}

// The media box and the content of page 1.
struct PageFacts {
    std::array<double, 4> mediaBox{};
    std::string content;
};

PageFacts ReadPage(const std::vector<std::uint8_t>& bytes)
{
    QPDF pdf;
    // qpdf reads from the caller's bytes without copying them, so they must outlive pdf.
    pdf.processMemoryFile("page", reinterpret_cast<const char*>(bytes.data()), bytes.size());
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(pdf).getAllPages().at(0);
    PageFacts facts;
    const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
    facts.mediaBox = {box.llx, box.lly, box.urx, box.ury};
    // Every stream of the file: the page content and its form XObjects.
    for (QPDFObjectHandle object : pdf.getAllObjects())
        if (object.isStream()) {
            // All filters are undone, so that tests can search the operators and numbers as plain
            // text.
            const auto data = object.getStreamData(qpdf_dl_all);
            facts.content.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        }
    return facts;
}

bool PassesCheck(const std::vector<std::uint8_t>& bytes, const std::string& name)
{
    const std::string file = OutputPath(name);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before qpdf opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // qpdf also exits with a non-zero status for mere warnings, so a page it could repair fails as
    // well.
    return RunCommand("qpdf --check '" + file + "' > /dev/null 2>&1") == 0;
}

// An area on the page (10, 20)-(110, 70) mm, opened with the outline.
struct OpenArea {
    hvnPDFDrawArea area;

    explicit OpenArea(bool margin = false, std::int32_t lineOutput = 1, std::vector<Path> outline = {},
                      bool clip = false)
    {
        // Open creates the document, so the switches and the page rectangle that shape the page
        // are set before it.
        area.lineOutput = lineOutput;
        area.margin = margin;
        area.clipToOutline = clip;
        area.SetPageRect(Halvorn::Rect<double, 0u>({10, 20}, {110, 70}));
        area.Open(0xFFFFFF, outline, Halvorn::Transformation());
    }

    // A square path of the primitives from (x, y) mm with the side.
    void Square(double x, double y, double side, bool fill)
    {
        // The primitives take whole micrometres: 30.5 mm becomes 30500.
        const auto um = [](double mm) { return std::lround(mm * 1000.0); };
        area.BeginPath(fill);
        area.MoveTo(P(um(x), um(y)));
        area.LineTo(P(um(x + side), um(y)));
        area.LineTo(P(um(x + side), um(y + side)));
        area.LineTo(P(um(x), um(y + side)));
        // Back to the start, so that the fourth side is there as well when the path is only
        // stroked.
        area.LineTo(P(um(x), um(y)));
        area.FlushPath();
    }

    // This takes the document out of the area, so call it once and after all drawing. The size
    // fits a page without margin; tests with one render 101 by 51 mm themselves.
    Render Rendered() { return RenderPage(area.TakePageBytes(), 100, 50); }
};

std::vector<Path> SquarePaths(double x, double y, double side)
{
    std::vector<Path> paths;
    paths.emplace_back(Halvorn::Rect<double, 0u>({x, y}, {x + side, y + side}));
    return paths;
}

bool IsColour(const Pixel& p, int r, int g, int b)
{
    // Each channel may be up to 39 off, which leaves room for smoothed edges and rounding. A
    // transparent pixel fails for every colour, so a false result does not tell an empty spot from
    // one of another colour; tests that care look at the alpha too.
    return p[3] > 200 && std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
}

} // namespace

TEST(PdfDrawArea, PageFromTwoCornersInEitherOrder)
{
    // The sizes are in points: 100 mm is 100 / 25.4 * 72 = 283.4645669. The margin adds 0.5 mm on
    // each side, so the width becomes 101 mm or 286.2992126 points. The first case names the same
    // corners in reverse and must give the same page.
    struct Case {
        PointD a, b;
        bool margin;
        double width, height;
    } cases[] = {
        {{110, 70}, {10, 20}, false, 283.4645669, 141.7322834},
        {{10, 20}, {110, 70}, false, 283.4645669, 141.7322834},
        {{10, 20}, {110, 70}, true, 286.2992126, 144.5669291},
    };
    for (const Case& c : cases) {
        hvnPDFDrawArea area;
        area.margin = c.margin;
        area.SetPageRect(Halvorn::Rect<double, 0u>(c.a, c.b));
        EXPECT_EQ(area.GetPDF(), nullptr);
        ASSERT_TRUE(area.Open(0, {}, Halvorn::Transformation()));
        EXPECT_NE(area.GetPDF(), nullptr);
        EXPECT_EQ(area.GetPageWidth(), 100000);
        EXPECT_EQ(area.GetPageHeight(), 50000);
        // Only the outer width includes the margin; GetPageWidth stays that of the rectangle, in
        // micrometres.
        EXPECT_EQ(area.GetPageWidthOut(), c.margin ? 101000 : 100000);
        const std::vector<std::uint8_t> bytes = area.TakePageBytes();
        // Taking the bytes ends the document, and the area holds none afterwards.
        EXPECT_EQ(area.GetPDF(), nullptr);
        const PageFacts facts = ReadPage(bytes);
        EXPECT_NEAR(facts.mediaBox[2] - facts.mediaBox[0], c.width, 1e-4);
        EXPECT_NEAR(facts.mediaBox[3] - facts.mediaBox[1], c.height, 1e-4);
        EXPECT_TRUE(PassesCheck(bytes, "page.pdf"));
    }
}

TEST(PdfDrawArea, DrawingLandsAtItsPanelPosition)
{
    // The page's lower-left corner is the rectangle's (10, 20) mm; with the
    // margin everything moves 0.5 mm in.
    for (const bool margin : {false, true}) {
        OpenArea open(margin);
        open.area.SetFillColor(Red);
        open.area.SetLineColor(Red);
        // On the page this square covers (20, 20)-(30, 30) mm: (25, 25) is its centre, while 18
        // lies 2 mm outside, once to the left and once below.
        open.Square(30, 40, 10, true);
        const std::vector<std::uint8_t> bytes = open.area.TakePageBytes();
        const double shift = margin ? 0.5 : 0.0;
        // At four pixels per millimetre the shift of 0.5 mm is two whole pixels.
        const Render page = RenderPage(bytes, margin ? 101 : 100, margin ? 51 : 50, 4.0);
        EXPECT_TRUE(IsColour(page.At(25 + shift, 25 + shift, 4.0), 255, 0, 0)) << margin;
        EXPECT_EQ(page.At(18 + shift, 25 + shift, 4.0)[3], 0) << margin;
        EXPECT_EQ(page.At(25 + shift, 18 + shift, 4.0)[3], 0) << margin;
        // The page with the margin also goes through pdftoppm, so that a second renderer has to
        // accept it; the file must be written before that.
        if (margin) {
            std::ofstream(OutputPath("square.pdf"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            EXPECT_EQ(RunCommand("pdftoppm -r 72 -png -singlefile '" + OutputPath("square.pdf") + "' '" +
                                 OutputPath("square") + "'"),
                      0);
        }
    }
}

TEST(PdfDrawArea, NumbersKeepTheDecimalPointUnderAGermanLocale)
{
    // Copied into a string because the text setlocale returns may be overwritten by the next call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // A null result leaves the locale as it was, so the test can stop here with nothing to
    // restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale";
    std::atomic<bool> stop = false;
    // Keeps a second thread formatting numbers under the same global locale while the page is
    // built. Its text is not looked at; the page must come out right with it running.
    std::thread formatter([&stop] {
        char text[64];
        for (double v = 0.25; !stop; v += 1.5)
            std::snprintf(text, sizeof text, "%f", v);
    });
    std::vector<std::uint8_t> bytes;
    {
        OpenArea open;
        open.area.SetLineWidth(333);
        open.area.SetDashPattern({3, 2});
        open.area.SetLineStyle(TDrawArea::StyleUserDash);
        open.area.MoveTo(P(12345, 23456));
        open.area.LineTo(P(54321, 65432));
        open.area.FlushPath();
        open.area.DrawPrintable(SquarePaths(20.123, 30.456, 7.777), Halvorn::DeformationInfo(), true);
        bytes = open.area.TakePageBytes();
    }
    // The thread has to end before the locale is put back, because changing the locale while
    // another thread formats is a data race.
    stop = true;
    formatter.join();
    std::setlocale(LC_ALL, before.c_str());
    const PageFacts facts = ReadPage(bytes);
    // A decimal comma would stand between two digits. The next check asks for at least one number
    // with a decimal point; without any fractions this one would prove nothing.
    EXPECT_FALSE(std::regex_search(facts.content, std::regex("[0-9],[0-9]")));
    EXPECT_TRUE(std::regex_search(facts.content, std::regex("[0-9]\\.[0-9]")));
    EXPECT_TRUE(PassesCheck(bytes, "german.pdf"));
}

TEST(PdfDrawArea, DashesAsText)
{
    EXPECT_EQ(DashText({3, 2}), "3 2");
    EXPECT_EQ(DashText({-4, 12, 0}), "-4 12 0");
    EXPECT_EQ(DashText({}), "");

    // The user dashes count only with StyleUserDash: style 101 gives its own 2 2 despite {3, 2},
    // and a solid line has none. The expressions accept a phase written as 0 or 0.0.
    struct Case {
        TDrawArea::DashPattern dashes;
        std::int32_t style;
        const char* dash; // the dash operator's array, or null for none
    } cases[] = {
        {{3, 2}, TDrawArea::StyleUserDash, "\\[ *3 +2 *\\] +0(\\.0)? +d"},
        {{}, TDrawArea::StyleUserDash, nullptr},
        {{3, 2}, 101, "\\[ *2 +2 *\\] +0(\\.0)? +d"},
        {{3, 2}, TDrawArea::StyleSolid, nullptr},
        // cairo cannot dash with these: a solid line, and the page stays
        // usable.
        {{-3, 2}, TDrawArea::StyleUserDash, nullptr},
    };
    for (const Case& c : cases) {
        OpenArea open;
        open.area.SetDashPattern(c.dashes);
        open.area.SetLineStyle(c.style);
        open.area.MoveTo(P(20000, 30000));
        open.area.LineTo(P(60000, 30000));
        open.area.FlushPath();
        const std::vector<std::uint8_t> bytes = open.area.TakePageBytes();
        const std::string content = ReadPage(bytes).content;
        if (c.dash) {
            EXPECT_TRUE(std::regex_search(content, std::regex(c.dash))) << c.dash << "\n" << content;
        } else {
            // The brackets must hold at least one number to match, so an empty array, the PDF way
            // of saying solid, is still allowed.
            EXPECT_FALSE(std::regex_search(content, std::regex("\\[ *[0-9.-]+[^]]*\\] +[0-9.]+ +d"))) << content;
        }
        EXPECT_TRUE(PassesCheck(bytes, "dash.pdf"));
    }
}

TEST(PdfDrawArea, PrintablesHonourTheNoColourWords)
{
    // A filled 20 mm square with a 2 mm line: its centre shows the fill,
    // its edge the line.
    struct Case {
        TDrawArea::Color fill, line;
        bool filled;
        int centreAlpha; // 0: nothing at the centre
        bool edgeBlue;
    } cases[] = {
        {Red, Blue, true, 255, true}, {Red, NoColour, true, 255, false},    {NoColour, Blue, true, 0, true},
        {Red, Blue, false, 0, true},  {NoColour, NoColour, true, 0, false},
    };
    for (const Case& c : cases) {
        OpenArea open;
        open.area.SetFillColor(c.fill);
        open.area.SetLineColor(c.line);
        open.area.SetLineWidth(2000);
        open.area.DrawPrintable(SquarePaths(30, 30, 20), Halvorn::DeformationInfo(), c.filled);
        const Render page = open.Rendered();
        // Page (30, 20) is (40, 40) on the panel, the centre of the square (30, 30)-(50, 50). Its
        // left edge is at page x 20, where the 2 mm line covers 19 to 21, far from the centre.
        const Pixel centre = page.At(30, 20);
        // Only whether something is painted is compared here; the colour is checked just for the
        // cases that have a fill.
        EXPECT_EQ(centre[3] > 0, c.centreAlpha > 0) << int(c.fill[0]) << " " << c.filled;
        if (c.centreAlpha) {
            EXPECT_TRUE(IsColour(centre, 255, 0, 0));
        }
        EXPECT_EQ(IsColour(page.At(20, 20), 0, 0, 255), c.edgeBlue) << int(c.line[2]) << " " << c.filled;
    }
}

TEST(PdfDrawArea, MaskOutputByWeighMode)
{
    // On a mask area (weigh mode, fill colour) give the grey of a filled
    // square (no outline) and of a stroked line; the colours kept stay.
    constexpr TDrawArea::Color Grey{224, 224, 224, 255};
    // In mode 1 the fill colour decides for both: this grey gives white, red gives black. In mode
    // 0 the fill turns white and the line black, whatever the fill colour is.
    struct Case {
        std::int32_t mode;
        TDrawArea::Color fill;
        int fillGrey, lineGrey;
    } cases[] = {
        {1, Grey, 255, 255},
        {1, Red, 0, 0},
        {0, Grey, 255, 0},
        {0, Red, 255, 0},
    };
    for (const Case& c : cases) {
        OpenArea open;
        open.area.colourOutput = false;
        open.area.SetWeighMode(c.mode);
        open.area.SetFillColor(c.fill);
        open.area.SetLineColor(Blue);
        open.area.SetLineWidth(3000);
        open.Square(30, 30, 20, true);
        // The 3 mm line covers x 78.5 to 81.5 on the panel, so page (70, 20), which is panel (80,
        // 40), lies in its middle, well clear of the square that ends at x 50.
        open.area.MoveTo(P(80000, 30000));
        open.area.LineTo(P(80000, 60000));
        open.area.FlushPath();
        EXPECT_EQ(open.area.GetFillColor(), c.fill);
        EXPECT_EQ(open.area.GetLineColor(), Blue);
        const Render page = open.Rendered();
        const int v = c.fillGrey;
        EXPECT_TRUE(IsColour(page.At(30, 20), v, v, v)) << c.mode << " " << int(c.fill[0]);
        const int l = c.lineGrey;
        EXPECT_TRUE(IsColour(page.At(70, 20), l, l, l)) << c.mode << " " << int(c.fill[0]);
    }
}

TEST(PdfDrawArea, WithoutLineOutputOnlyFlaggedEngravingsDraw)
{
    // With lineOutput 0 a line needs both mode 3 and the flag: {0, 3, 0} lacks the flag, {0, 1, 1}
    // the mode. With lineOutput 1 it is drawn without either.
    struct Case {
        std::int32_t lineOutput, mode;
        std::uint8_t flags;
        bool drawn;
    } cases[] = {
        {1, 0, 0, true}, {0, 0, 0, false}, {0, 3, 0, false}, {0, 3, 1, true}, {0, 1, 1, false},
    };
    for (const Case& c : cases) {
        OpenArea open(false, c.lineOutput);
        open.area.SetFlags(c.flags);
        open.area.SetWeighMode(c.mode);
        open.area.SetLineWidth(2000);
        open.area.MoveTo(P(20000, 30000));
        open.area.LineTo(P(60000, 30000));
        open.area.FlushPath();
        // The line at panel y 30 is 2 mm wide and covers page y 9 to 11, so y 10 is its middle.
        EXPECT_EQ(open.Rendered().At(30, 10)[3] > 0, c.drawn) << c.lineOutput << " " << c.mode << " " << int(c.flags);
    }
}

TEST(PdfDrawArea, ArcsCirclesAndRoundedRectangles)
{
    OpenArea open;
    open.area.SetFillColor(Red);
    open.area.SetLineColor(Red);
    // A filled circle of 5 mm around (30, 40).
    open.area.BeginPath(true);
    open.area.Circle(P(30000, 40000), 5000);
    open.area.FlushPath();
    // Half a turn counter-clockwise from (60, 40) around (70, 40), closed
    // and filled: the half disc above the diameter.
    open.area.BeginPath(true);
    open.area.MoveTo(P(80000, 40000));
    // The arc runs from the current point (80, 40) to the first argument (60, 40); the second is
    // the centre, which makes the radius 10 mm. Counter-clockwise it passes over (70, 50), and the
    // fill closes it along y = 40.
    open.area.Arc(P(60000, 40000), P(70000, 40000), 1);
    open.area.FlushPath();
    // An arc whose end is its centre is a line.
    open.area.SetLineWidth(1000);
    open.area.BeginPath(false);
    open.area.MoveTo(P(20000, 25000));
    open.area.Arc(P(50000, 25000), P(50000, 25000), 1);
    open.area.FlushPath();
    // A rounded rectangle.
    open.area.BeginPath(true);
    open.area.Rectangle(P(90000, 30000), P(105000, 45000), 3000);
    open.area.FlushPath();
    // Page coordinates are the panel's less (10, 20) mm.
    const Render page = RenderPage(open.area.TakePageBytes(), 100, 50, 4.0);
    // Takes panel coordinates, so the checks below use the same numbers as the drawing above.
    const auto at = [&](double x, double y) { return page.At(x - 10, y - 20, 4.0); };
    EXPECT_TRUE(IsColour(at(30, 40), 255, 0, 0));
    EXPECT_TRUE(IsColour(at(34, 40), 255, 0, 0));
    // The points at 4 and 6 mm from the centre enclose the radius of 5 mm.
    EXPECT_EQ(at(36, 40)[3], 0);
    // 8 mm above the centre of the half disc, and so inside it; 4 mm below the centre nothing may
    // be painted, or the arc went the wrong way round.
    EXPECT_TRUE(IsColour(at(70, 48), 255, 0, 0));
    EXPECT_EQ(at(70, 36)[3], 0);
    EXPECT_TRUE(IsColour(at(35, 25), 255, 0, 0));
    EXPECT_TRUE(IsColour(at(97, 37), 255, 0, 0));
    // Inside the plain rectangle but outside its rounded corner: with a radius of 3 mm the
    // corner's centre is (93, 33), and this point is about 3.8 mm away from it.
    EXPECT_EQ(at(90.3, 30.3)[3], 0);
}

TEST(PdfDrawArea, NonUniformTransformGoesToThePage)
{
    // x scaled by 2: a 10 mm square from (20, 30) covers x 40-60 mm.
    OpenArea open;
    // The scale counts in thousandths for each axis. On the panel the square's x range 20-30
    // becomes 40-60, on the page 30-50; y keeps its size, 10-20 on the page. So (45, 15) is inside
    // and (25, 15) is not.
    open.area.SetScale(2000, 1000);
    open.area.SetFillColor(Red);
    open.area.SetLineColor(Red);
    open.Square(20, 30, 10, true);
    const Render page = open.Rendered();
    EXPECT_TRUE(IsColour(page.At(45, 15), 255, 0, 0));
    EXPECT_EQ(page.At(25, 15)[3], 0);
}

TEST(PdfDrawArea, PatternFillOnlyAtQuarterTurns)
{
    wxImage blue(8, 8);
    blue.SetRGB(wxRect(0, 0, 8, 8), 0, 0, 255);
    TDrawArea::PatternImages patterns{{100, blue}};
    // Three cases must fall back to the plain fill colour: an angle of 45 degrees, a list whose
    // sole key is 50, and an image under 100 that is not valid.
    struct Case {
        double degrees;
        TDrawArea::PatternImages images;
        bool patterned;
    } cases[] = {
        {0, patterns, true},      {90, patterns, true},           {45, patterns, false},
        {0, {{50, blue}}, false}, {0, {{100, wxImage()}}, false},
    };
    for (const Case& c : cases) {
        OpenArea open;
        open.area.SetColorKey({0, 0, 255, 255});
        open.area.SetFillColor(Red);
        open.area.SetLineColor(NoColour);
        open.area.SetPatternFill(c.images, c.degrees * std::numbers::pi / 180.0);
        open.area.DrawPrintable(SquarePaths(30, 30, 20), Halvorn::DeformationInfo(), true);
        const Pixel centre = open.Rendered().At(30, 20);
        // Patterned means only not red here, whatever colour shows instead. An empty pixel would
        // pass as well, which is why the alpha is checked next.
        EXPECT_EQ(IsColour(centre, 255, 0, 0), !c.patterned) << c.degrees;
        EXPECT_GT(centre[3], 200);
    }
}

TEST(PdfDrawArea, ClipToOutline)
{
    // Clipped to the square (30, 30)-(50, 50) mm: a printable over the
    // whole page paints only inside it; paths of the primitives not at all.
    OpenArea open(false, 1, SquarePaths(30, 30, 20), true);
    open.area.SetFillColor(Red);
    open.area.SetLineColor(NoColour);
    open.area.DrawPrintable(SquarePaths(10, 20, 100), Halvorn::DeformationInfo(), true);
    open.area.SetFillColor(Blue);
    // Lies inside the clip, at (25, 15)-(30, 20) on the page, so it is not the clip that keeps it
    // away. The check at (27, 17) must still find the red below it.
    open.Square(35, 35, 5, true);
    const Render page = open.Rendered();
    EXPECT_TRUE(IsColour(page.At(30, 20), 255, 0, 0));
    EXPECT_TRUE(IsColour(page.At(27, 17), 255, 0, 0));
    EXPECT_EQ(page.At(15, 20)[3], 0);
    EXPECT_EQ(page.At(45, 20)[3], 0);
}

TEST(PdfDrawArea, UnsupportedSegmentThrowsAnError)
{
    OpenArea open;
    Path broken(PointD(20, 30));
    broken.LineTo(PointD(40, 30));
    // Appended straight to the segment list, because a segment without a shape is needed and
    // LineTo makes a proper one.
    broken.Segments().push_back(std::monostate());
    try {
        open.area.EmitPath(broken, Halvorn::Transformation());
        FAIL() << "an empty segment was sent";
    } catch (const Halvorn::Error& error) {
        // The text is part of what is checked, so a change of the message has to be made here too.
        EXPECT_EQ(error.Message(), "Unsupported Surface-Type");
    }
    // The document is still whole.
    EXPECT_TRUE(PassesCheck(open.area.TakePageBytes(), "broken.pdf"));
}

TEST(PdfDrawArea, CloseDocumentStartsAFreshPageOfTheSameSettings)
{
    OpenArea open(true, 1, SquarePaths(30, 30, 20), true);
    open.area.SetFillColor(Red);
    open.area.SetLineColor(NoColour);
    open.area.DrawPrintable(SquarePaths(10, 20, 100), Halvorn::DeformationInfo(), true);
    // Drops what was drawn and opens a new page, so the middle of the clipped square, at (30.5,
    // 20.5) with the margin, must be empty.
    open.area.CloseDocument();
    ASSERT_NE(open.area.GetPDF(), nullptr);
    EXPECT_EQ(open.area.GetPageWidthOut(), 101000);
    Render page = RenderPage(open.area.TakePageBytes(), 101, 51);
    EXPECT_EQ(page.At(30.5, 20.5)[3], 0);

    // The same clip and shift: the printable drawn again lands inside it.
    open.area.CloseDocument();
    open.area.SetFillColor(Red);
    open.area.DrawPrintable(SquarePaths(10, 20, 100), Halvorn::DeformationInfo(), true);
    page = RenderPage(open.area.TakePageBytes(), 101, 51);
    EXPECT_TRUE(IsColour(page.At(30.5, 20.5), 255, 0, 0));
    // On the panel this is (25, 40), outside the clip: the printable covers it, so paint here
    // would mean that the new page had lost its clip.
    EXPECT_EQ(page.At(15.5, 20.5)[3], 0);
}

TEST(PdfDrawArea, SaveToFile)
{
    OpenArea open;
    const std::string file = OutputPath("saved.pdf");
    // A file left by an earlier run would let the check pass even if nothing were saved.
    std::filesystem::remove(file);
    EXPECT_TRUE(open.area.SaveToFile(wxString(file).ToStdWstring()));
    EXPECT_EQ(open.area.GetPDF(), nullptr);
    EXPECT_EQ(RunCommand("qpdf --check '" + file + "' > /dev/null 2>&1"), 0);
    // The first save used up the document, so there is nothing left to write and the call must
    // report failure.
    EXPECT_FALSE(open.area.SaveToFile(wxString(file).ToStdWstring()));
    // Must be harmless when no document is open.
    open.area.DeletePDF();
}

namespace {

// A graphics file of 20 × 10 mm, black over its left half, with the
// placements of pages 2 and 3.
struct GraphicFile {
    Halvorn::PdfDocument document;

    GraphicFile()
    {
        const PanelTest::PdfBytes bytes = PanelTest::PagePdf(20, 10, {{0, 0, 10}});
        document = Halvorn::PdfDocument::Load(Halvorn::MakePdfBuffer(bytes), bytes.size());
        document.SetPlacement(2, Halvorn::PdfPlacement());
        Halvorn::PdfPlacement turned;
        turned.Rotation = std::numbers::pi / 2;
        document.SetPlacement(3, turned);
    }

    Halvorn::PWCore::DecorationGraphic Graphic(std::int32_t page, long offsetX = 0) const
    {
        Halvorn::PWCore::DecorationGraphic graphic;
        // The graphic points to the document in this struct, so the GraphicFile must stay in place
        // and live longer than the graphics made from it.
        graphic.document = &document;
        graphic.page = page;
        // The offset is in micrometres: 5000 moves the graphic 5 mm to the right.
        graphic.placementOffset = Halvorn::Point<long, 3u>(offsetX, 0);
        return graphic;
    }
};

} // namespace

TEST(PdfDrawArea, PrintedGraphicsArePlacedAtTheirPosition)
{
    GraphicFile file;
    OpenArea open(true);
    // Page 2 at (20, 30) mm plus an offset of 5 mm; page 3 (turned) at
    // (70, 25) mm; drawing goes on between and after them.
    open.area.SetFillColor(Red);
    open.area.SetLineColor(Red);
    open.area.PDFPut(file.Graphic(2, 5000), Halvorn::Transformation(PointD(20, 30)), 0, 0);
    open.area.PDFPut(file.Graphic(3), Halvorn::Transformation(PointD(70, 25)), 0, 0);
    open.Square(90, 60, 5, true);
    const std::vector<std::uint8_t> bytes = open.area.TakePageBytes();
    EXPECT_TRUE(PassesCheck(bytes, "placed.pdf"));
    const Render page = RenderPage(bytes, 101, 51, 2.0);
    const auto at = [&](double x, double y) { return page.At(x - 10 + 0.5, y - 20 + 0.5, 2.0); };
    // With the offset the first graphic covers x 25-45 and y 30-40, black up to x 35. So 27 is
    // black and 37 white, while 23 is free; without the offset 23 would be black.
    EXPECT_TRUE(IsColour(at(27, 35), 0, 0, 0));
    EXPECT_TRUE(IsColour(at(37, 35), 255, 255, 255));
    EXPECT_EQ(at(23, 35)[3], 0);
    // Turned a quarter counter-clockwise: the black half now lies at the
    // bottom of a 10 × 20 box.
    EXPECT_TRUE(IsColour(at(75, 30), 0, 0, 0));
    // The turned graphic covers (70, 25)-(80, 45), black up to y 35. Unturned it would be only 10
    // mm high and end at y 35.
    EXPECT_TRUE(IsColour(at(75, 40), 255, 255, 255));
    // The square was drawn after both graphics, so its place and colour show that placing them
    // left the area's own drawing state intact.
    EXPECT_TRUE(IsColour(at(92, 62), 255, 0, 0));
}

TEST(PdfDrawArea, AGraphicThatCannotBeImportedIsReported)
{
    GraphicFile file;
    TestSupport::LogCapture log;
    OpenArea open;
    // Page 5 has no placement: nothing to import.
    open.area.PDFPut(file.Graphic(5), Halvorn::Transformation(PointD(20, 30)), 0, 0);
    // A good graphic after the failed one: there must be exactly one warning, and the failure must
    // not stop later graphics.
    open.area.PDFPut(file.Graphic(2), Halvorn::Transformation(PointD(20, 30)), 0, 0);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0], wxString::FromUTF8("PDF Export Bild: konnte nicht eingefügt werden."));
    // Page (12, 12) is (22, 32) on the panel, in the black half of the second graphic.
    EXPECT_TRUE(IsColour(open.Rendered().At(12, 12), 0, 0, 0));
}

TEST(PdfDrawArea, PlacedPagesStayInsideTheClip)
{
    // Clipped to (30, 30)-(50, 50) mm, a graphic at (20, 35): its black
    // half (x 20-30) lies outside and is cut away, its white half shows.
    GraphicFile file;
    OpenArea open(false, 1, SquarePaths(30, 30, 20), true);
    open.area.PDFPut(file.Graphic(2), Halvorn::Transformation(PointD(20, 35)), 0, 0);
    const std::vector<std::uint8_t> bytes = open.area.TakePageBytes();
    EXPECT_TRUE(PassesCheck(bytes, "clipped.pdf"));
    const Render page = RenderPage(bytes, 100, 50, 2.0);
    // This is (25, 40) on the panel, in the black half but left of the clip; (25, 20) on the page
    // is (35, 40), in the white half and inside the clip.
    EXPECT_EQ(page.At(15, 20, 2.0)[3], 0);
    EXPECT_TRUE(IsColour(page.At(25, 20, 2.0), 255, 255, 255));
}
