// SHX engraving fonts on small shape files written by the tests: the code
// page, the shape commands as paths and drawings, the measuring, and the
// text loop with its escapes.
#include "ImportFixtures.h"

#include "Font/FontCodePage.h"
#include "Font/ShxFont.h"
#include "Other/GlobalSettings.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using Halvorn::PWCore::DecodeFontText;
using Halvorn::PWCore::EncodeFontText;
using Halvorn::PWCore::FontCodeFromUnicode;
using Point = TDrawArea::Point;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Shape {
    std::uint16_t code;
    std::string name;
    Bytes definition;
    // The name alone, without its zero and definition.
    bool nameOnly = false;
};

std::string Le16(unsigned value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// A shapes file of the shapes, in order.
std::string ShapesFile(const std::vector<Shape>& shapes)
{
    std::string file = "AutoCAD-86 shapes 1.0\r\n\x1a";
    file += Le16(0) + Le16(255) + Le16(static_cast<unsigned>(shapes.size()));
    std::string bodies;
    for (const Shape& shape : shapes) {
        std::string body = shape.name;
        if (!shape.nameOnly) {
            body += '\0';
            body.append(shape.definition.begin(), shape.definition.end());
        }
        file += Le16(shape.code) + Le16(static_cast<unsigned>(body.size()));
        bodies += body;
    }
    return file + bodies;
}

// The font of the issue: "TF", 10 units above; A a line of 4 units, the
// space a pen-up move of 6 units; further shapes as given.
std::unique_ptr<TShxFont> Font(const TestSupport::Scratch& folder, std::vector<Shape> more = {})
{
    std::vector<Shape> shapes{{0, "TF", {10, 2, 0, 0}}, {65, "", {0x40, 0}}, {32, "", {0x02, 0x60, 0}}};
    shapes.insert(shapes.end(), more.begin(), more.end());
    auto font = std::make_unique<TShxFont>(folder.Write("t.shx", ShapesFile(shapes)));
    font->SetHeight(10000);
    font->AdvanceFactor = 1.0;
    font->UpdateMetrics();
    return font;
}

// The start, segment ends and length of each path, in millimetres.
struct Stroke {
    Halvorn::Point<double, 0u> start;
    Halvorn::Point<double, 0u> end;
    double length;
};

std::vector<Stroke> Strokes(const std::vector<Halvorn::Path>& paths)
{
    std::vector<Stroke> strokes;
    for (const Halvorn::Path& path : paths)
        strokes.push_back({path.Start(), path.EndPoint(), path.Length()});
    return strokes;
}

TEST(FontCodePage, MapsOfCodePage850WithTheEuro)
{
    EXPECT_EQ(FontCodeFromUnicode(U'ñ'), 164);
    EXPECT_EQ(FontCodeFromUnicode(U'€'), 255);
    EXPECT_EQ(FontCodeFromUnicode(U'\u00A0'), 255);
    EXPECT_EQ(FontCodeFromUnicode(U'中'), 63);
    EXPECT_EQ(FontCodeFromUnicode(U'A'), 65);
    EXPECT_EQ(DecodeFontText("\xff\xa4"), wxString::FromUTF8("€ñ"));
    EXPECT_EQ(EncodeFontText(wxString::FromUTF8("Ä中€")), "\x8e?\xff");
    EXPECT_EQ(DecodeFontText(""), "");
}

TEST(ShxFont, ReadsTheShapesAndDrawsTheIssueGlyphs)
{
    const TestSupport::Scratch folder;
    const auto font = Font(folder, {{66, "", {0x07, 0x42, 0}}});
    EXPECT_EQ(font->GetShapeCount(), 4);
    EXPECT_FALSE(font->IsBigFont());
    EXPECT_EQ(font->GetFontName(), "TF");
    EXPECT_EQ(font->GetShape(0)->bytes[0], 10);
    EXPECT_EQ(font->GetShape(7), nullptr);
    EXPECT_THROW(font->GlyphIndex(7), Halvorn::KeyError);
    // A number beyond 16 bits is not the shape of its lower 16 bits.
    EXPECT_EQ(font->GlyphIndex(65), 1u);
    EXPECT_THROW(font->GlyphIndex(0x10000 + 65), Halvorn::KeyError);
    EXPECT_EQ(font->SpaceWidth, 6000.0);

    Point end;
    const std::vector<Halvorn::Path> a = font->GetCharPaths('A', Point(0, 0), end);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Start(), (Halvorn::Point<double, 0u>(0, 0)));
    EXPECT_EQ(a[0].EndPoint(), (Halvorn::Point<double, 0u>(4, 0)));
    EXPECT_EQ(end, Point(4000, 0));

    TDrawArea area;
    Point lower;
    Point upper;
    std::int32_t length = 0;
    font->DrawStrMeasured("AA", Point(0, 0), lower, upper, length, area, 3);
    EXPECT_EQ(length, 8000);
    EXPECT_EQ(lower, Point(0, 0));
    EXPECT_EQ(upper, Point(8000, 0));
    EXPECT_EQ(font->GetTextExtent("AAA", area), Point(12000, 0));
    font->DrawStrMeasured("", Point(0, 0), lower, upper, length, area, 3);
    EXPECT_EQ(lower, Point(0, 0));
    EXPECT_EQ(upper, Point(0, 0));
    EXPECT_EQ(length, 0);

    font->SpaceFactor = 2.0;
    font->UpdateMetrics();
    EXPECT_TRUE(font->GetCharPaths(' ', Point(0, 0), end).empty());
    EXPECT_EQ(end, Point(12000, 0));
    font->DrawStr(" A", 0, 0, area, 3);
    EXPECT_EQ(font->PenX, 16000.0);

    // A shape that calls itself ends.
    EXPECT_TRUE(font->GetCharPaths(66, Point(0, 0), end).empty());
    font->DrawStr("B", 0, 0, area, 3);
    // A character the font lacks draws nothing and stays.
    EXPECT_TRUE(font->GetCharPaths('Z', Point(5, 5), end).empty());
    EXPECT_EQ(end, Point(5, 5));
}

struct CommandCase {
    const char* name;
    Bytes definition;
    std::vector<Stroke> strokes; // lengths of 0 are not compared
    Point end;
};

class ShxCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ShxCommands, GiveThePaths)
{
    const TestSupport::Scratch folder;
    const auto font = Font(folder, {{100, "x", GetParam().definition}});
    Point end;
    const std::vector<Stroke> strokes = Strokes(font->GetCharPaths(-100, Point(0, 0), end));
    ASSERT_EQ(strokes.size(), GetParam().strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const Stroke& want = GetParam().strokes[i];
        EXPECT_NEAR(strokes[i].start.x, want.start.x, 1e-9) << i;
        EXPECT_NEAR(strokes[i].start.y, want.start.y, 1e-9) << i;
        EXPECT_NEAR(strokes[i].end.x, want.end.x, 1e-6) << i;
        EXPECT_NEAR(strokes[i].end.y, want.end.y, 1e-6) << i;
        if (want.length > 0) {
            EXPECT_NEAR(strokes[i].length, want.length, 1e-3) << i;
        }
    }
    EXPECT_EQ(end, GetParam().end);
    // Drawn on an area, the glyph reaches the same advance.
    TDrawArea area;
    font->DrawStr("\\100", 0, 0, area, 3);
    EXPECT_EQ(font->PenX, static_cast<double>(GetParam().end.x));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ShxCommands,
    ::testing::Values(
        CommandCase{"VerticalOnlySkipsAVector", {14, 0x40, 0x10, 0}, {{{0, 0}, {1, 0}, 1}}, {1000, 0}},
        CommandCase{
            "VerticalOnlySkipsAFractionalArc", {14, 11, 1, 2, 3, 4, 5, 0x10, 0}, {{{0, 0}, {1, 0}, 1}}, {1000, 0}},
        CommandCase{"PenUpVectorMovesTheStart", {2, 0x10, 1, 0x14, 0}, {{{1, 0}, {1, 1}, 1}}, {1000, 1000}},
        CommandCase{"PopJumpsBack", {5, 0x10, 6, 0x14, 0}, {{{0, 0}, {1, 0}, 1}, {{0, 0}, {0, 1}, 1}}, {0, 1000}},
        CommandCase{"FivePositionsOnTheStack",
                    {5, 0x10, 5, 0x10, 5, 0x10, 5, 0x10, 5, 0x10, 5, 0x10, 6, 6, 6, 6, 6, 6, 0x14, 0},
                    {{{0, 0}, {6, 0}, 6}, {{0, 0}, {0, 1}, 1}},
                    {0, 1000}},
        CommandCase{"BulgeOfMostIsAHalfCircle", {12, 2, 0, 127, 0}, {{{0, 0}, {2, 0}, M_PI}}, {2000, 0}},
        CommandCase{"NegativeBulge", {12, 2, 0, 0x81, 0}, {{{0, 0}, {2, 0}, M_PI}}, {2000, 0}},
        CommandCase{"BulgeZeroIsALine", {13, 2, 0, 0, 0, 2, 0, 0, 0}, {{{0, 0}, {2, 2}, 0}}, {2000, 2000}},
        CommandCase{"SubShapeOfTwoBytes", {7, 0, 0, 65, 0x14, 0}, {{{0, 0}, {4, 0}, 4}}, {4000, 1000}},
        CommandCase{"Displacements", {8, 3, 0xFD, 9, 1, 0, 0, 1, 0, 0, 0}, {{{0, 0}, {4, -2}, 0}}, {4000, -2000}},
        CommandCase{"OctantArc", {10, 1, 0x04, 0}, {{{0, 0}, {-2, 0}, M_PI}}, {-2000, 0}},
        CommandCase{"ClockwiseOctantArc", {10, 1, 0xC4, 0}, {{{0, 0}, {2, 0}, M_PI}}, {2000, 0}},
        CommandCase{
            "DivisorZeroKeepsTheScale", {3, 0, 0x10, 3, 2, 0x10, 4, 4, 0x10, 0}, {{{0, 0}, {3.5, 0}, 3.5}}, {3500, 0}},
        CommandCase{"MissingEndByte", {0x10}, {{{0, 0}, {1, 0}, 1}}, {1000, 0}},
        CommandCase{"ArcCutOffByTheEnd", {0x10, 11, 1, 2}, {{{0, 0}, {1, 0}, 1}}, {1000, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShxFont, FractionalArcAddsItsEndOffset)
{
    // Radius 1 unit, from octant 0 over four octants and a half octant more.
    const TestSupport::Scratch folder;
    const auto font = Font(folder, {{100, "", {11, 0, 128, 0, 1, 0x04, 0}}});
    Point end;
    const std::vector<Halvorn::Path> paths = font->GetCharPaths(-100, Point(0, 0), end);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_NEAR(paths[0].Length(), M_PI * 9.0 / 8.0, 1e-9);
    EXPECT_EQ(end, Point(static_cast<long>(std::trunc(-1000.0 + 1000.0 * std::cos(M_PI * 9.0 / 8.0))),
                         static_cast<long>(std::trunc(1000.0 * std::sin(M_PI * 9.0 / 8.0)))));
}

// A damaged size or spacing moves the pen past the 32-bit range (past even
// the 64-bit one): positions stop at the nearest 32-bit bound.
TEST(ShxFont, PenBeyond32BitsStopsAtTheBound)
{
    constexpr long Max = std::numeric_limits<std::int32_t>::max();
    constexpr long Min = std::numeric_limits<std::int32_t>::min();
    const struct {
        double advance;
        long x;
    } cases[] = {{1e12, Max}, {-1e12, Min}, {1e30, Max}, {-1e30, Min}};
    const TestSupport::Scratch folder;
    const auto font = Font(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.advance);
        font->AdvanceFactor = c.advance;
        Point end;
        ASSERT_EQ(font->GetCharPaths('A', Point(0, 0), end).size(), 1u);
        EXPECT_EQ(end, Point(c.x, 0));
        TDrawArea area;
        font->DrawStr("A", 0, 0, area, 3);
        EXPECT_EQ(area.GetCurrentPoint(), Point(c.x, 0));
    }
}

TEST(ShxFont, DamagedFilesGiveEmptyShapes)
{
    const TestSupport::Scratch folder;
    Point end;
    // No zero after the name: the shape has no definition.
    TShxFont nameless(folder.Write("n.shx", ShapesFile({{0, "TF", {10, 0}}, {65, "AB", {}, true}})));
    ASSERT_NE(nameless.GetShape(65), nullptr);
    EXPECT_TRUE(nameless.GetShape(65)->bytes.empty());
    // Without shape 0 there is no height: nothing is drawn.
    TShxFont headless(folder.Write("h.shx", ShapesFile({{65, "", {0x40, 0}}})));
    headless.SetHeight(10000);
    EXPECT_TRUE(headless.GetCharPaths('A', Point(0, 0), end).empty());
    EXPECT_EQ(headless.GetFontName(), wxString::FromUTF8((folder.path() / "h.shx").string()));
    // A big font whose offset lies past the end.
    std::string big = "AutoCAD-86 bigfont 1.0\r\n\x1a" + std::string(2, '\0') + Le16(2) + std::string(22, '\0');
    big += Le16(0) + Le16(5) + std::string("\x43\x00\x00\x00", 4);
    big += Le16(65) + Le16(3) + std::string("\xff\xff\x00\x00", 4);
    big += std::string("TF\0\x0a\0", 5);
    TShxFont bigFont(folder.Write("b.shx", big));
    EXPECT_TRUE(bigFont.IsBigFont());
    ASSERT_EQ(bigFont.GetShapeCount(), 2);
    EXPECT_EQ(bigFont.GetFontName(), "TF");
    EXPECT_TRUE(bigFont.GetShape(65)->bytes.empty());
    // An index that runs past the end of the file: no shapes at all, not
    // those of the index that fit.
    std::string cut = big;
    cut[27] = 3;
    cut.resize(51 + 2 * 8 + 4);
    TShxFont cutFont(folder.Write("c.shx", cut));
    EXPECT_EQ(cutFont.GetShapeCount(), 0);
    EXPECT_EQ(cutFont.GetFontName(), wxString::FromUTF8((folder.path() / "c.shx").string()));
    // A file that is not there.
    TShxFont missing(wxString::FromUTF8((folder.path() / "none.shx").string()));
    EXPECT_EQ(missing.GetShapeCount(), 0);
}

// Records the glyph codes DrawStr hands on.
class RecordingFont : public TEngraveFont {
public:
    void DrawChar(std::int32_t code) override { codes.push_back(code); }
    unsigned GlyphIndex(std::int32_t) const override { return 0; }
    std::vector<std::int32_t> codes;
};

// A font kind with nothing of its own but the glyph look-up.
class BareFont : public TEngraveFont {
public:
    unsigned GlyphIndex(std::int32_t) const override { return 0; }
};

TEST(DrawStr, AFontKindWithoutGlyphsDrawsNothingAndKeepsThePenAtTheStart)
{
    BareFont font;
    font.PenX = 5.0;
    font.PenY = -3.0;
    TDrawArea area;
    font.DrawStr("AB\\65", 100, 200, area, 3);
    EXPECT_EQ(font.PenX, 0.0);
    EXPECT_EQ(font.PenY, 0.0);
    EXPECT_EQ(font.Area, &area);
    // No outlines, and the caller's next position stays as it was.
    TDrawArea::Point next(7, 9);
    EXPECT_TRUE(font.GetCharPaths('A', TDrawArea::Point(1000, 0), next).empty());
    EXPECT_EQ(next, TDrawArea::Point(7, 9));
}

TEST(DrawStr, EscapesGiveRawGlyphs)
{
    struct Case {
        const char* text;
        std::int32_t digits;
        std::vector<std::int32_t> codes;
    };
    const Case cases[] = {
        {"A\\65B", 3, {65, -65, 66}}, {"A\\65B", 1, {65, -6, 53, 66}}, {"\\\\5", 3, {-92, 53}},
        {"\\x", 3, {-92, 'x'}},       {"a\\", 3, {'a', '\\'}},         {"\\1234567", 10, {-123456, '7'}},
        {"\\65\\5", 3, {-65, '5'}},   {"\\65", 0, {-92, '6', '5'}},
    };
    for (const Case& c : cases) {
        RecordingFont font;
        TDrawArea area;
        TestSupport::LogCapture log;
        font.DrawStr(c.text, 0, 0, area, c.digits);
        EXPECT_EQ(font.codes, c.codes) << c.text << " " << c.digits;
        EXPECT_TRUE(log.warnings.empty()); // not in administrator mode
    }
}

// A suspicious escape gives the warning handed in (a document's, for an
// element in administrator mode) once until it is cleared; none handed in,
// none given; another document's warning is its own.
TEST(DrawStr, SuspiciousEscapeWarnsOncePerDocumentUntilItIsCleared)
{
    TestSupport::LogCapture log;
    RecordingFont font;
    TDrawArea area;
    EscapeWarning document;
    EscapeWarning other;
    font.DrawStr("\\65B", 3, 0, area, 3, &document); // not suspicious
    font.DrawStr("A\\65B", 0, 0, area, 1);           // no warning handed in
    EXPECT_TRUE(log.warnings.empty());
    font.DrawStr("A\\65B", 0, 0, area, 1, &document);
    font.DrawStr("\\\\5", 0, 0, area, 3, &document);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0], SuspiciousEscapeWarning);
    EXPECT_TRUE(document.WasShown());
    EXPECT_FALSE(other.WasShown());
    font.DrawStr("A\\65B", 0, 0, area, 1, &other);
    EXPECT_EQ(log.warnings.size(), 2u);
    // Cleared, as every load clears it, the document's warns once more.
    document.Clear();
    font.DrawStr("A\\65B", 0, 0, area, 1, &document);
    font.DrawStr("A\\65B", 0, 0, area, 1, &document);
    EXPECT_EQ(log.warnings.size(), 3u);
}

} // namespace
