/*
 * Checks the SVG text of ArtistSvg against exact fragments, and some documents also with xmllint.
 * The Svg overload for one path wraps it in a Drawing and hands it to the list overload, which
 * draws each pair, finishes the artist and returns the collected text. Most tests therefore build
 * a drawing, get a string and search it, while the path data test calls PathData directly and the
 * stream test handles the artist itself. The expected strings include spaces and line breaks, so a
 * change of layout in the writer shows up here too.
 */
#include "Drawing/ArtistSvg.h"
#include "DrawingTestSupport.h"
#include "Support/Goof.h"

#include <numbers>
#include <string>

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace DrawingTest;

namespace {

std::string Svg(const std::vector<std::pair<Drawing, DrawingAttributes>>& drawings, const P& page = P(210, 297),
                const wxString& source = "panel.plw")
{
    CollectingStream out;
    // The artist keeps writing to the stream until it is destroyed, so the stream has to be
    // declared first and outlive it.
    ArtistSvg artist(&out, source, page);
    for (const auto& [drawing, attributes] : drawings)
        artist.Draw(drawing, attributes);
    // The return value is copied before the artist's destructor runs. Without this call the
    // closing tags would be missing from it.
    artist.Finish();
    return out.text;
}

std::string Svg(const FancyPath& path, const DrawingAttributes& attributes = {})
{
    Drawing drawing;
    drawing.Append(path);
    return Svg({{drawing, attributes}});
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Whether xmllint reads the document as well-formed XML.
bool WellFormed(const std::string& svg)
{
    TempFolder folder;
    WriteFile(folder / "out.svg", svg);
    // Only exit status 0 counts, so a machine without xmllint gives false as well. With --nonet
    // the DTD named in the document type is not fetched from the network.
    return Run("xmllint --noout --nonet '" + (folder / "out.svg").string() + "' 2>/dev/null") == 0;
}

} // namespace

TEST(ArtistSvgTest, EmptyPageIsAWellFormedDocument)
{
    // Spelling out the vector type selects the list overload, whatever a bare {} could convert to.
    const std::string svg = Svg(std::vector<std::pair<Drawing, DrawingAttributes>>{});
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0 on a match, npos otherwise.
    EXPECT_EQ(
        svg.rfind("<?xml version=\"1.0\" standalone=\"no\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \n", 0),
        0u);
    EXPECT_TRUE(Contains(svg, "<svg width=\"210.000mm\" height=\"297.000mm\" version=\"1.1\"\n"));
    EXPECT_TRUE(Contains(svg, "     viewBox=\"0 0 210.000 297.000\"\n"));
    // The hatch follows the page size: for this page the tile is 297 / 100 = 2.970 and the line
    // below 297 / 1000 = 0.297.
    EXPECT_TRUE(Contains(svg, "<pattern id=\"revside-fill\" x=\"1\" y=\"1\" width=\"2.970\" height=\"2.970\""));
    EXPECT_TRUE(Contains(svg, "style=\"stroke-width:0.297; stroke:black; stroke-dasharray:none;\"/>\n"));
    // Drawing coordinates have y pointing up, SVG has it pointing down. The matrix maps y to 297 -
    // y, so the drawing's origin lands at the bottom left corner.
    EXPECT_TRUE(Contains(svg, "  <g transform=\"matrix(1.000000 0.000000 0.000000 -1.000000 0.000000 297.000000)\"   "
                              "fill-rule=\"evenodd\"\n"));
    EXPECT_TRUE(Contains(svg, "  <desc>This drawing was created with Platewright by exporting the file "
                              "'panel.plw'.</desc>\n"));
    // 14 is the length of the expected ending: 7 characters for the indented group tag and its
    // line break, 7 for the svg tag and its own.
    EXPECT_EQ(svg.substr(svg.size() - 14), "  </g>\n</svg>\n");
    // The search starts after the prologue's definitions. A page that needs no further patterns
    // must not get an empty block at its end.
    EXPECT_EQ(svg.find("<defs>", svg.find("</defs>")), std::string::npos) << "a second definitions block";
    EXPECT_TRUE(WellFormed(svg));
}

TEST(ArtistSvgTest, GroupsCarryAttributesAndTransformations)
{
    struct Case {
        Placement deformation;
        std::string group;
    };
    // A shift of 1e-6 counts as none, a pure shift is written as translate, and the rest as a
    // matrix in SVG's column order. The quarter turn gives cos, sin, -sin, cos = 0, 1, -1, 0 and
    // then the shift, so (1, 0) goes to (1, 3).
    const Case cases[] = {
        {Placement(), "    <g  >\n"},
        {Placement(P(1e-6, 0)), "    <g  >\n"},
        {Placement(P(10, -2.5)), "    <g  transform=\"translate(10.000 -2.500)\">\n"},
        {Placement(DeformationInfo(1e-10, std::numbers::pi / 2, 1, 1, 0), P(1, 2)),
         "    <g  transform=\"matrix(0.000000 1.000000 -1.000000 0.000000 1.000000 2.000000)\">\n"},
    };
    for (const Case& c : cases) {
        Drawing drawing(c.deformation);
        EXPECT_TRUE(Contains(Svg({{drawing, {}}}), c.group + "    </g>\n")) << c.group;
    }
    // Attributes in name order; quotes, angle brackets and ampersands escaped,
    // entities that already stand kept.
    const std::string svg =
        Svg({{Drawing(), {{"plw:visible", "a\"b<c&"}, {"plw.desc", "x &amp; y"}}}}, P(210, 297), "a&b<\"c\".plw");
    // The attributes were passed the other way round; '.' sorts before ':', which puts plw.desc
    // first.
    EXPECT_TRUE(Contains(svg, "    <g plw.desc=\"x &amp; y\" plw:visible=\"a&quot;b&lt;c&amp;\"  >\n"));
    EXPECT_TRUE(Contains(svg, "'a&amp;b&lt;&quot;c&quot;.plw'"));
    EXPECT_TRUE(WellFormed(svg));
}

TEST(ArtistSvgTest, PathData)
{
    Path circle(P(10, 0));
    // A full circle is expected as two half arcs by way of (-10, 0), because SVG leaves out an arc
    // whose end equals its start.
    circle.Segments().push_back(Path::SeqCircle(P(0, 0), P(10, 0), Direction::Positive));
    Path repeated(P(0, 0));
    // The start point and (1, 0) are each given twice; a repeated point must add no line of zero
    // length.
    repeated.AddPolyline({P(0, 0), P(1, 0), P(1, 0), P(1, 2)});
    Path curves(P(0, 0));
    curves.Segments().push_back(Path::SeqBezier2(P(1, 1), P(2, 0)));
    curves.Segments().push_back(Path::SeqBezier3(P(3, 1), P(4, 1), P(5, 0)));
    Path ellipse(P(2, 0));
    ellipse.Segments().push_back(Path::SeqEllipse(0, 0, 2 * std::numbers::pi, 2, 1, P(0, 0)));
    struct Case {
        const char* name;
        Path path;
        std::string data;
    };
    const std::string i = "       ";
    const Case cases[] = {
        {"quarter", ArcPath({10, 0}, {0, 10}, std::numbers::pi / 2),
         i + "M10.000 0.000\n" + i + "A10.000,10.000 0 0,1 0.000,10.000\n"},
        {"clockwise three quarters", ArcPath({10, 0}, {0, 10}, -3 * std::numbers::pi / 2),
         i + "M10.000 0.000\n" + i + "A10.000,10.000 0 1,0 0.000,10.000\n"},
        {"flat", ArcPath({0, 0}, {1, 0}, 1e-7), i + "M0.000 0.000\n" + i + "L1.000 0.000\n"},
        {"circle", circle,
         i + "M10.000 0.000\n" + i + "A10.000,10.000 0 1,0 -10.000,0.000\nA10.000,10.000 0 1,0 10.000,0.000\n"},
        {"repeated points", repeated, i + "M0.000 0.000\n" + i + "L1.000 0.000\n" + i + "L1.000 2.000\n"},
        {"dot", Path(P(5, 5)), i + "M5.000 5.000\n" + i + "L5.001 5.000\n"},
        {"curves", curves,
         i + "M0.000 0.000\n" + i + "Q1.000,1.000 2.000,0.000\n" + i + "C3.000,1.000 4.000,1.000 5.000,0.000\n"},
        {"ellipse", ellipse,
         i + "M2.000 0.000\n" + i + "A2.000,1.000 0.000 1,1 -2.000,0.000\nA2.000,1.000 0.000 1,1 2.000,-0.000\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArtistSvg::PathData(c.path, i), c.data) << c.name;
}

TEST(ArtistSvgTest, StrokesAndFills)
{
    // Colours hold red in the lowest byte, so 0xFF0000FF is written as #ff0000, and 0xFF112233
    // further down as 332211.
    FancyPath path = Styled(Line({0, 0}, {1, 0}), 0xFF0000FFu);
    path.style.FillStyle = 0;
    path.style.FillColor = 0xFF00FF00u;
    // A negative width is a device width: its magnitude 0.5 is written together with
    // non-scaling-stroke. The positive 0.25 below scales with the drawing and goes without that
    // attribute.
    path.style.lineWidth = -0.5;
    EXPECT_TRUE(Contains(Svg(path), "       fill=\"#00ff00\" vector-effect=\"non-scaling-stroke\" stroke=\"#ff0000\" "
                                    "stroke-width=\"0.500\"  />\n"));
    path.style.LineStyle = 1;
    path.style.lineWidth = 0.25;
    EXPECT_TRUE(Contains(Svg(path), "stroke=\"#ff0000\" stroke-width=\"0.250\"  stroke-dasharray=\"2 3\"  />\n"));
    // Line style 2 and fill style 1 switch stroke and fill off; colour and width are then left out
    // although the style still holds them.
    path.style.LineStyle = 2;
    path.style.FillStyle = 1;
    EXPECT_TRUE(Contains(Svg(path), "       fill=\"none\" stroke=\"none\"  />\n"));

    // Reverse-side hatches: one pattern per colour and width; silver uses the prologue's.
    FancyPath hatch = Styled(Line({0, 0}, {1, 0}), 0xFF0000FFu, 4);
    // Line style 4 and fill style 2 select the hatches. A stroke pattern is named by colour and
    // width in thousandths, so 0.1 ends in 100 and 0.25 in 250; a fill pattern is named by colour
    // alone.
    hatch.style.FillStyle = 2;
    hatch.style.FillColor = 0xFFEBEBEBu;
    hatch.style.lineWidth = 0.1;
    FancyPath wider = hatch;
    wider.style.lineWidth = 0.25;
    wider.style.FillColor = 0xFF112233u;
    Drawing drawing;
    drawing.Append(hatch);
    drawing.Append(hatch);
    drawing.Append(wider);
    const std::string svg = Svg({{drawing, {}}});
    EXPECT_TRUE(Contains(svg, "stroke=\"url(#revside-stroke-ff0000-100)\" stroke-width=\"0.100\" "));
    EXPECT_TRUE(Contains(svg, "fill=\"url(#revside-fill-silver)\" "));
    EXPECT_TRUE(Contains(svg, "fill=\"url(#revside-fill-332211)\" "));
    // Patterns collected while drawing stand in the last definitions block. Cutting the text there
    // keeps the prologue's patterns and the references in the paths out of the checks below.
    const std::size_t defs = svg.rfind("  <defs>\n");
    // This must stop the test, because substr throws when given npos.
    ASSERT_NE(defs, std::string::npos);
    const std::string definitions = svg.substr(defs);
    // The hatch was drawn twice; equal first and last positions show that its pattern is not
    // defined a second time.
    EXPECT_EQ(definitions.find("id=\"revside-stroke-ff0000-100\""),
              definitions.rfind("id=\"revside-stroke-ff0000-100\""));
    EXPECT_TRUE(Contains(definitions, "id=\"revside-stroke-ff0000-250\""));
    EXPECT_TRUE(Contains(definitions, "id=\"revside-fill-332211\""));
    EXPECT_FALSE(Contains(definitions, "revside-fill-ebebeb"));
    EXPECT_TRUE(WellFormed(svg));

    for (std::int32_t kind : {3, 5})
        try {
            // The error leaves the helper while its artist is still alive, so the artist's
            // destructor runs during unwinding and must not throw.
            Svg(Styled(Line({0, 0}, {1, 0}), 0xFF000000u, kind));
            FAIL() << "line style " << kind << " was written";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), wxString::Format("ArtistSvg::GetStrokeString: Unknown line style: %d", kind));
        }
}

TEST(ArtistSvgTest, PanelOutlineGetsARadialGradient)
{
    struct Case {
        std::uint32_t fill;
        std::string inner, outer;
    };
    // Black is lightened to 0x36 = 54 in the centre and 0x0d = 13 at the rim. White is already at
    // 255, so both stops stay white. The gradient's id carries the outer colour.
    const Case cases[] = {{0xFF000000u, "363636", "0d0d0d"}, {0xFFFFFFFFu, "ffffff", "ffffff"}};
    for (const Case& c : cases) {
        FancyPath outline = Styled(Line({0, 0}, {1, 0}));
        outline.style.FillStyle = 0;
        outline.style.FillColor = c.fill;
        // The plw.panel attribute belongs to the drawing, not to the path, yet it decides how the
        // path's fill is written.
        const std::string svg = Svg(outline, {{"plw.panel", "true"}});
        EXPECT_TRUE(Contains(svg, "fill=\"url(#gradient-" + c.outer + ")\" "));
        EXPECT_TRUE(Contains(svg, "<stop offset=\"0%\"   stop-color=\"#" + c.inner + "\" />"));
        EXPECT_TRUE(Contains(svg, "<stop offset=\"100%\" stop-color=\"#" + c.outer + "\" />"));
        EXPECT_TRUE(WellFormed(svg));
        // Without the attribute: a plain fill.
        EXPECT_TRUE(Contains(Svg(outline), "fill=\"#" + std::string(c.fill == 0xFF000000u ? "000000" : "ffffff")));
    }
}

TEST(ArtistSvgTest, NumbersKeepTheirPointUnderAGermanLocale)
{
    FancyPath path = Styled(ArcPath({10.5, 0}, {0, 10.5}, std::numbers::pi / 2));
    path.style.lineWidth = 0.25;
    // The reference text has to be made before the locale is switched. With a decimal comma the
    // radii 10.500,10.500 would become 10,500,10,500, which SVG reads as four numbers.
    const std::string plain = Svg(path);
    LocaleSwitch german("de_DE.UTF-8");
    EXPECT_EQ(Svg(path), plain);
    EXPECT_TRUE(Contains(plain, "A10.500,10.500 0 0,1 0.000,10.500"));
}

TEST(ArtistSvgTest, StreamFailuresAreReported)
{
    try {
        ArtistSvg artist(nullptr, "x", P(10, 10));
        FAIL() << "a null stream was taken";
    } catch (const IOError& error) {
        EXPECT_EQ(error.Message(), "Null pointer output stream in ArtistSvg constructor.");
    }
    BrokenStream broken;
    try {
        ArtistSvg artist(&broken, "x", P(10, 10));
        FAIL() << "a broken stream was taken";
    } catch (const IOError& error) {
        EXPECT_EQ(error.Message(), "Invalid output stream in ArtistSvg constructor.");
    }
    FailingStream full(500);
    // The constructor stands outside any try block, so it has to succeed on this stream; the
    // failure must come from Finish.
    ArtistSvg artist(&full, "x", P(10, 10));
    EXPECT_THROW(artist.Finish(), IOError);
    // A Finish that has thrown still counts as done, so the error is reported once and a repeated
    // call stays quiet.
    EXPECT_NO_THROW(artist.Finish());

    // Images without document bytes write nothing; labels never do.
    CollectingStream out;
    {
        ArtistSvg quiet(&out, "x", P(10, 10));
        // Measured after construction, so that only the two draw calls can change the size.
        const std::size_t before = out.text.size();
        quiet.DrawImage(Printable<PdfImage>(PdfImage(PdfBuffers::PdfDocument(), 1, {}, Transformation())), Placement(),
                        {});
        quiet.DrawLabel(GraphicalLabel(), Placement(), {});
        EXPECT_EQ(out.text.size(), before);
    }
    // Finish was never called on this artist: leaving the block destroyed it, and the destructor
    // wrote the closing tags.
    EXPECT_EQ(out.text.substr(out.text.size() - 14), "  </g>\n</svg>\n");
}
