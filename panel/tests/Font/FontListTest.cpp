// The font list of a font folder and the font INI file, the shipped font,
// and the measuring drawing area.
#include "GlyphFontFixture.h"
#include "ImportFixtures.h"

#include "Display/PenPartReplay.h"
#include "Font/FontInfoList.h"
#include "Font/ShxFont.h"
#include "Font/SvgFont.h"
#include "Paths/PenPartList.h"

#include <gtest/gtest.h>

#include <cmath>

using Halvorn::PWCore::FontInfo;
using Halvorn::PWCore::FontInfoList;
using Point = TDrawArea::Point;

namespace {

// The low byte comes first: 65 gives the bytes 41 00 in hex. The value must fit into 16 bits, and
// zero bytes are kept because the string is built from two characters.
std::string Le16(unsigned value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// A shapes file of one glyph ("A", a line of 4 units) and the font name.
std::string OneGlyphFont(const std::string& name)
{
    // The data holds zero bytes, so the literals are given with their lengths; a plain conversion
    // would stop at the first zero.
    const std::string zero = name + '\0' + std::string("\x0a\x00", 2);
    const std::string a = std::string("\0\x40\0", 3);
    // After the signature come the lowest and highest shape number, the count of shapes, a pair of
    // number and data length for each, and then the data in the same order. The lengths must match
    // the data: for "TF" shape 0 has 2 + 1 + 2 = 5 bytes and shape 65 has 3.
    return "AutoCAD-86 shapes 1.0\r\n\x1a" + Le16(0) + Le16(65) + Le16(2) + Le16(0) +
           Le16(static_cast<unsigned>(zero.size())) + Le16(65) + Le16(3) + zero + a;
}

wxString Folder(const TestSupport::Scratch& scratch, const char* name)
{
    // Makes one level only and does not mind a folder that exists already.
    std::filesystem::create_directory(scratch.path() / name);
    return wxString::FromUTF8((scratch.path() / name).string());
}

TEST(FontInfoList, ListsTheFontsOfTheFolderWithTheirValues)
{
    const TestSupport::Scratch scratch;
    const wxString fonts = Folder(scratch, "fonts");
    const wxString config = Folder(scratch, "config");
    scratch.Write("fonts/t.shx", OneGlyphFont("TF"));
    // Files with another ending or with none must be passed over quietly, so the count below stays
    // 1.
    scratch.Write("fonts/n.txt", "no font");
    scratch.Write("fonts/noext", "no font");
    // The section is found by its IDFontName, not by its title "x", and the blanks around the
    // value must not count.
    scratch.Write("config/Schrift.ini", "[x]\nIDFontName= TF \nAutoFraesA=150\n");
    const FontInfoList list(fonts, config);
    ASSERT_EQ(list.Count(), 1);
    const FontInfo& font = list.At(0);
    EXPECT_EQ(font.GetIDFontName(), "TF");
    EXPECT_EQ(font.GetName(), "TF");
    EXPECT_EQ(font.GetDisplayName(), "TF");
    // The file's 150 is read as thousandths, giving 0.15. The next two values are the defaults of
    // keys the section does not have.
    EXPECT_DOUBLE_EQ(font.GetAutoFraesA(), 0.15);
    EXPECT_DOUBLE_EQ(font.GetAutoFraesB(), 0.0);
    EXPECT_DOUBLE_EQ(font.GetDoppelFraesB(), 999999.999);
    EXPECT_EQ(font.GetSpezial(), 0);
    EXPECT_FALSE(font.IsDefault());
    // No section is marked as default, and yet the list has one: its single font.
    EXPECT_EQ(list.GetDefault(), &font);
    EXPECT_EQ(list.FindByName("TF"), &font);
    EXPECT_EQ(list.FindByName("tf"), nullptr);
    ASSERT_NE(font.GetFont(), nullptr);
    EXPECT_THROW(list.At(1), Halvorn::ValueError);
}

TEST(FontInfoList, ListsOwnGlyphFontsByTheirFileName)
{
    const TestSupport::Scratch scratch;
    const wxString fonts = Folder(scratch, "fonts");
    const wxString config = Folder(scratch, "config");
    scratch.Write("fonts/t.shx", OneGlyphFont("TF"));
    scratch.Write(
        "fonts/Glyphs.PWF",
        TestSupport::GlyphFontFile({{'A', 6000000, 0, TestSupport::LineDrawing({0, 0}, {{1000000, 0}})}}).Bytes());
    // The id of this kind of font is its file name without the ending, so the section has to name
    // "Glyphs".
    scratch.Write("config/Schrift.ini", "[x]\nIDFontName=TF\n[g]\nIDFontName=Glyphs\nDefault=1\n");
    const FontInfoList list(fonts, config);
    ASSERT_EQ(list.Count(), 2);
    const FontInfo* glyphs = list.FindByName("Glyphs");
    ASSERT_NE(glyphs, nullptr);
    // The list is sorted by id, and "Glyphs" comes before "TF".
    EXPECT_EQ(&list.At(0), glyphs);
    EXPECT_EQ(list.GetDefault(), glyphs);
    auto* font = dynamic_cast<TSVGFont*>(glyphs->GetFont());
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->LoadGlyph('A'), nullptr);
}

TEST(FontInfoList, SortsByIdAndTakesTheLastDefault)
{
    const TestSupport::Scratch scratch;
    const wxString fonts = Folder(scratch, "fonts");
    const wxString config = Folder(scratch, "config");
    scratch.Write("fonts/c.shx", OneGlyphFont("B"));
    scratch.Write("fonts/a.shx", OneGlyphFont("B"));
    // The ending in capitals must be recognised as well.
    scratch.Write("fonts/b.SHX", OneGlyphFont("A"));
    scratch.Write("config/Schrift.ini", "[one]\nIDFontName=A\nDefault=1\nName=Eins\n"
                                        "[two]\nIDFontName=B\nDefault=1\nSpezial=3\n");
    const FontInfoList list(fonts, config);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(0).GetIDFontName(), "A");
    EXPECT_EQ(list.At(0).GetName(), "Eins");
    // Fonts with the same id follow in the order of their files, a.shx before c.shx, although
    // c.shx was written first. FindByName then gives the first of them.
    EXPECT_TRUE(list.At(1).GetFilePath().EndsWith("a.shx"));
    EXPECT_TRUE(list.At(2).GetFilePath().EndsWith("c.shx"));
    EXPECT_EQ(list.FindByName("B"), &list.At(1));
    // Both sections are marked as default and "B" covers two files, so all three fonts claim it
    // and the last in the sorted list wins.
    EXPECT_EQ(list.GetDefault(), &list.At(2)); // c.shx is listed last
    EXPECT_EQ(list.At(2).GetSpezial(), 3);
}

TEST(FontInfoList, ErrorsOfTheFolderAndOfFontFiles)
{
    const TestSupport::Scratch scratch;
    const wxString fonts = Folder(scratch, "fonts");
    const wxString config = Folder(scratch, "config");
    const wxString missing = wxString::FromUTF8((scratch.path() / "none").string());
    try {
        FontInfoList list(missing, config);
        // Reached only if nothing was thrown. ADD_FAILURE records the failure and lets the test go
        // on to the other cases.
        ADD_FAILURE();
    } catch (const Halvorn::IOError& error) {
        EXPECT_EQ(error.Message(), "Font-Ordner nicht vorhanden: " + missing);
        EXPECT_FALSE(error.CustomerMessage().empty());
    }
    scratch.Write("fonts/t.shx", OneGlyphFont("TF"));
    {
        TestSupport::LogCapture log;
        // The font has no section yet. The failure is both logged, once, and passed on to the
        // caller.
        EXPECT_THROW(FontInfoList(fonts, config), Halvorn::KeyError); // no section
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_TRUE(log.errors[0].StartsWith("Fontfehler: ")) << log.errors[0];
    }
    // The section now exists, but "viel" is not a number.
    scratch.Write("config/Schrift.ini", "[x]\nIDFontName=TF\nAutoFraesB=viel\n");
    EXPECT_THROW(FontInfoList(fonts, config), Halvorn::FormatError);

    FontInfo info;
    // The list skips such files, but loading one directly has to fail with an error of its own.
    for (const char* name : {"n.txt", "noext"}) {
        scratch.Write(std::string("fonts/") + name, "x");
        try {
            info.Load(wxString::FromUTF8((scratch.path() / "fonts" / name).string()));
            ADD_FAILURE() << name;
        } catch (const Halvorn::PWCore::InvalidFontType& error) {
            EXPECT_TRUE(error.Message().StartsWith(wxString::FromUTF8("Ungültiger Schrifttyp: "))) << name;
        }
    }
    try {
        // This path has no ending either, yet the error is another one: a missing file is reported
        // as missing before its type matters.
        info.Load(missing);
        ADD_FAILURE();
    } catch (const Halvorn::NotAvailableError& error) {
        EXPECT_EQ(error.Message(), "Kann Schriftart nicht laden: " + missing);
    }
}

TEST(FontInfoList, SharedListIsBuiltOnceAfterAFailure)
{
    const TestSupport::Scratch scratch;
    const wxString fonts = Folder(scratch, "fonts");
    const wxString config = Folder(scratch, "config");
    // The failed attempt must not get in the way of the next call with proper folders.
    EXPECT_THROW(FontInfoList::Get(wxString::FromUTF8((scratch.path() / "none").string()), config), Halvorn::IOError);
    FontInfoList& list = FontInfoList::Get(fonts, config);
    // A folder without fonts is no error; the list is empty and its default is null.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetDefault(), nullptr);
    EXPECT_EQ(&FontInfoList::Get(fonts, config), &list);
    // Other folders have a list of their own.
    const FontInfoList& shipped = FontInfoList::Get(PW_BUILT_FONT_DIR, PW_SHIPPED_CONFIG_DIR);
    EXPECT_NE(&shipped, &list);
    EXPECT_GT(shipped.Count(), 0);
}

TEST(ShippedFont, EveryPrintableCharacterHasAGlyph)
{
    const FontInfoList list(PW_BUILT_FONT_DIR, PW_SHIPPED_CONFIG_DIR);
    ASSERT_EQ(list.Count(), 2);
    const FontInfo* font = list.GetDefault();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsDefault());
    EXPECT_EQ(font->GetIDFontName(), "PWStroke");
    EXPECT_EQ(font->GetDisplayName(), "Platewright Stroke");
    // A cast to a reference throws if the font is of another type, so the test would fail here.
    auto& shx = dynamic_cast<TShxFont&>(*font->GetFont());
    shx.SetHeight(8000);
    shx.AdvanceFactor = 1.0;
    // Must follow the height and the factor, because the metrics are worked out from them; here
    // the space becomes 6000 wide at a height of 8000.
    shx.UpdateMetrics();
    EXPECT_EQ(shx.SpaceWidth, 6000.0);
    // Printable ASCII without the space, which draws nothing.
    for (std::int32_t c = 33; c <= 126; ++c) {
        Point end;
        const std::vector<Halvorn::Path> paths = shx.GetCharPaths(c, Point(0, 0), end);
        EXPECT_FALSE(paths.empty()) << c;
        // Every character moves the pen as far as a space does: the font has a fixed width.
        EXPECT_EQ(end, Point(6000, 0)) << c;
    }
    TDrawArea area;
    // Two letters move the pen by 12000, but the extent is 10000: the gap after the last letter is
    // not counted.
    EXPECT_EQ(shx.GetTextExtent("HH", area), Point(10000, 8000));
}

// The letters of German, French and Spanish labels and the signs engineers
// engrave, each drawn by both shipped fonts; a letter with an accent is its
// base letter and more.
TEST(ShippedFont, BothFontsDrawTheLettersAndSignsOfLabels)
{
    const FontInfoList list(PW_BUILT_FONT_DIR, PW_SHIPPED_CONFIG_DIR);
    // With a base of 0 the character just needs a drawing of its own and is not compared with a
    // letter.
    const struct {
        char32_t character;
        char32_t base; // 0: none
    } cases[] = {
        {U'ä', U'a'}, {U'ö', U'o'}, {U'ü', U'u'},   {U'Ä', U'A'}, {U'Ö', U'O'}, {U'Ü', U'U'}, {U'é', U'e'},
        {U'è', U'e'}, {U'à', U'a'}, {U'ç', U'c'},   {U'ñ', U'n'}, {U'É', U'E'}, {U'È', U'E'}, {U'À', U'A'},
        {U'Ç', U'C'}, {U'Ñ', U'N'}, {U'Ø', U'O'},   {U'ß', 0},    {U'€', 0},    {U'µ', 0},    {U'±', 0},
        {U'°', 0},    {U'Ω', 0},    {U'\u2126', 0}, {U'²', 0},    {U'³', 0},
    };
    for (const char* id : {"PWStroke", "PWRoman"}) {
        const FontInfo* font = list.FindByName(id);
        ASSERT_NE(font, nullptr) << id;
        TEngraveFont& engraving = *font->GetFont();
        engraving.SetHeight(8000);
        engraving.AdvanceFactor = 1.0;
        engraving.UpdateMetrics();
        const auto paths = [&](char32_t c, Point& end) {
            return engraving.GetCharPaths(static_cast<std::int32_t>(c), Point(0, 0), end);
        };
        for (const auto& c : cases) {
            const auto label = std::string(id) + " U+" + std::to_string(static_cast<unsigned>(c.character));
            EXPECT_TRUE(engraving.HasGlyph(static_cast<std::int32_t>(c.character))) << label;
            Point end;
            const std::vector<Halvorn::Path> drawn = paths(c.character, end);
            EXPECT_FALSE(drawn.empty()) << label;
            EXPECT_GT(end.x, 0) << label;
            if (c.base != 0) {
                Point baseEnd;
                // More paths than the base letter show that the accent is really drawn. The equal
                // end point in the next check means that an accent does not change a letter's
                // width.
                EXPECT_GT(drawn.size(), paths(c.base, baseEnd).size()) << label;
                EXPECT_EQ(end, baseEnd) << label;
            }
        }
        // A letter neither font has: no glyph, nothing drawn, the pen kept
        // (not the question mark in its place).
        for (const char32_t missing : {U'中', U'\u0100', U'\u009F'}) {
            // Starts at a point that is neither zero nor the start (3, 4), so the check below
            // proves that the call sets it to the start.
            Point end(7, 9);
            EXPECT_FALSE(engraving.HasGlyph(static_cast<std::int32_t>(missing)))
                << id << " " << static_cast<unsigned>(missing);
            EXPECT_TRUE(engraving.GetCharPaths(static_cast<std::int32_t>(missing), Point(3, 4), end).empty()) << id;
            EXPECT_EQ(end, Point(3, 4)) << id;
        }
    }
}

TEST(DrawArea, MeasuresLinesAndArcsAndDrawsPenParts)
{
    TDrawArea area;
    area.SetMeasureLength(true);
    area.MoveTo(Point(0, 0));
    area.LineTo(Point(3000, 4000));
    // The sides 3000 and 4000 give the length 5000.
    EXPECT_DOUBLE_EQ(area.GetMeasuredLength(), 5000.0);
    EXPECT_EQ(area.GetExtentMax(), Point(3000, 4000)); // the upper corner
    EXPECT_EQ(area.GetExtentMin(), Point(0, 0));
    // The ends are 2000 apart and the radius is 1000, so the chord is the diameter and the arc
    // adds pi * 1000, about 3142. The check leaves 5 units of room.
    area.ArcTo(Point(3000, 6000), 1000); // a half circle to the left
    EXPECT_NEAR(area.GetMeasuredLength(), 5000.0 + M_PI * 1000.0, 5.0);
    EXPECT_EQ(area.GetCurrentPoint(), Point(3000, 6000));
    area.SetMeasureLength(false);
    // Switching the measuring off also sets the length back to zero.
    EXPECT_EQ(area.GetMeasuredLength(), 0.0);

    area.SetPreOffset(Point(100, 0));
    area.MoveTo(Point(0, 0));
    EXPECT_EQ(area.GetDeviceCurrentPoint(), Point(100, 0));
    area.ArcByAngles(0.0, M_PI, 1000, 1);
    // The arc starts at angle 0, so its centre lies 1000 to the left of the device point (100, 0),
    // at (-900, 0); half a turn ends at -900 - 1000 = -1900.
    EXPECT_EQ(area.GetDeviceCurrentPoint(), Point(-1900, 0));

    Halvorn::PenPartList drawing;
    Halvorn::PenStroke stroke;
    stroke.start = {0, 0};
    stroke.parts = {Halvorn::PenPart(Halvorn::PenLine, {1000, 0}),
                    Halvorn::PenPart(Halvorn::PenArcCentre, {-1000, 0}, {0, 0, 1, 0})};
    drawing.strokes.push_back(stroke);
    TDrawArea pens;
    pens.SetMeasureLength(true);
    // The factor 2 turns the line of 1000 into 2000 and the half circle's radius into 2000, so the
    // length is about 2000 + 6283 = 8283 and x runs from -2000 to 2000.
    DrawPenPartListsScaled(drawing, pens, 2.0);
    EXPECT_NEAR(pens.GetMeasuredLength(), 2000.0 + M_PI * 2000.0, 20.0);
    EXPECT_EQ(pens.GetExtentMax().x, 2000);
    EXPECT_EQ(pens.GetExtentMin().x, -2000);
}

} // namespace
