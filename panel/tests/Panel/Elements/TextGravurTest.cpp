// The text engraving: defaults, properties and their height rules, the
// automatic tool, scaling, the font binding, checks, layout and surfaces,
// its record and the serial numbers.
#include "CheckedElement.h"
#include "LogRecorder.h"
#include "RecordPart.h"
#include "TestSettings.h"
#include "TextFonts.h"

#include "IO/ToolTable.h"
#include "Other/GlobalSettings.h"
#include "Other/TextLists.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/ElementDrawInfo.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Platte.h"
#include "RecordedNotices.h"
#include "Surfaces/SurfaceVar.h"
#include "Surfaces/TrackSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using PanelTest::RecordPart;

namespace {

// Each call of Text replaces the engraving before it, so references from an earlier call end
// there. These engravings have no panel and take fonts and settings from the shared test settings;
// tests that need a panel's colours, tools or serial numbers make an element of their own.
struct TextGravurFixture : testing::Test {
    // The font list and its configuration must be in place before an element is made, because the
    // element looks up its font there. The list is built once per process, so later tests reuse
    // it.
    TextGravurFixture() { PanelTest::UseTextFonts(); }

    // A text engraving without panel with the lines, changed by the
    // callable and updated.
    template <class Change>
    TextGravur& Text(const std::vector<wxString>& lines, Change change)
    {
        text = std::make_unique<TextGravur>(std::weak_ptr<Platte>(), nullptr, &PanelTest::TestSettings());
        text->SetLines(lines);
        change(*text);
        text->Update();
        return *text;
    }
    TextGravur& Text(const std::vector<wxString>& lines)
    {
        return Text(lines, [](TextGravur&) {});
    }

    std::vector<std::uint32_t> Messages(TextGravur& t)
    {
        // Clears the messages first, so that checking the same element again reports the new run
        // alone.
        t.ResetMessages();
        return PanelTest::MessageNumbers(t.DoValidate(ToolTable(), false), TextGravurMessageDefs());
    }

    std::unique_ptr<TextGravur> text;
};

ToolInfo Engraver(std::int32_t diameter)
{
    ToolInfo tool;
    tool.Durchmesser = diameter;
    tool.Art = ToolKind::Engraver;
    tool.MaxTiefe = 1000;
    return tool;
}

// Starts from the property the element itself offers, so its kind and unit fit and just the value
// changes. The key must be one the element has, since the optional is dereferenced straight away.
PropertyInfo Value(const TextGravur& t, const wxString& key, std::int32_t value)
{
    PropertyInfo info = *t.GetProperty(key, true);
    info.SetInt(value);
    return info;
}

TEST_F(TextGravurFixture, NewElementHasItsDefaults)
{
    TextGravur& t = Text({});
    // 4233 is 12 point in thousandths of a millimetre (12 / 72 of 25.4 mm). The capital height is
    // 0.7 of it, 2963, and the visible height is that less the tool, 2963 - 200 = 2763. Many
    // height checks below rest on these two steps.
    EXPECT_EQ(t.GetFHeight(), 4233);
    EXPECT_EQ(t.GetCapHeight(), 2963);
    EXPECT_EQ(t.GetOHeight(), 2763);
    EXPECT_EQ(t.GetToolDiameter(), 200);
    // Line distance and width factor are in thousandths: 1200 steps by 1.2 font sizes, and 1000
    // leaves the width alone.
    EXPECT_EQ(t.GetLineDist(), 1200);
    EXPECT_EQ(t.GetXScale(), 1000);
    EXPECT_EQ(t.GetVAlign(), 1);
    EXPECT_TRUE(t.IsAutoTool());
    EXPECT_EQ(t.GetFont(), "TF");
    EXPECT_EQ(t.GetUnitSystem(), 2);
    EXPECT_EQ(t.GetToolClass(), 5);
}

TEST_F(TextGravurFixture, DefaultSizeIsTwelvePointInEveryUnit)
{
    for (const std::int32_t unit : {0, 1, 2}) {
        TextGravur& t = Text({L"A"}, [&](TextGravur& s) {
            s.SetFontSize(9000);
            s.SetToolDiameter(300);
            s.SetUnitSystem(unit);
        });
        // This must undo the 9 mm font size but keep the 0.3 mm tool, which is why the visible
        // height ends at 2963 - 300 = 2663.
        t.SetDefaultSize();
        EXPECT_EQ(t.GetFHeight(), 4233) << unit;
        EXPECT_EQ(t.GetCapHeight(), 2963) << unit;
        EXPECT_EQ(t.GetOHeight(), 2663) << unit;
    }
}

TEST_F(TextGravurFixture, DescriptionCountsTheCharacters)
{
    TextGravur& t = Text({L"AB", wxString::FromUTF8("\xC3\xA4\xF0\x9F\x98\x80")}); // the emoji is two UTF-16 units
    EXPECT_EQ(t.GetCharCount(), 5);
    EXPECT_EQ(t.GetDescription(0), "Text Gravur 5 Zeichen");
    EXPECT_EQ(t.GetDescription(1), "Text Gravur");
    // The export attributes carry the text engraving's own description.
    EXPECT_EQ(t.GetAttributes(AttributeKind::Identification).values.at("plw.desc"), "Text Gravur 5 Zeichen");
}

// The warning of a suspicious escape (a digit right after "\\123") is given
// once per document in administrator mode: a second panel's text warns of
// its own, a text in user mode of nothing.
TEST_F(TextGravurFixture, EscapeWarningIsEachPanelsOwn)
{
    GlobalSettingsRecord admin = PanelTest::TestSettings();
    admin.AdminFlags = AdminModeMask;
    GlobalSettingsRecord user = PanelTest::TestSettings();
    user.AdminFlags = 0;
    const auto first = std::make_shared<Platte>(admin);
    const auto second = std::make_shared<Platte>(admin);
    const auto plain = std::make_shared<Platte>(user);
    PanelTest::LogRecorder log;
    // The engraving is gone when the lambda returns, so the note that the warning was shown has to
    // be kept by the panel. The second call for the first panel relies on that.
    const auto engrave = [](const std::shared_ptr<Platte>& panel) {
        TextGravur text(panel);
        text.SetLines({L"A\\1234"});
        text.Update();
    };
    engrave(first);
    engrave(first);
    EXPECT_TRUE(first->GetEscapeWarning().WasShown());
    EXPECT_FALSE(second->GetEscapeWarning().WasShown());
    EXPECT_EQ(log.At(wxLOG_Warning).size(), 1u);
    engrave(second);
    EXPECT_TRUE(second->GetEscapeWarning().WasShown());
    EXPECT_EQ(log.At(wxLOG_Warning).size(), 2u);
    engrave(plain);
    EXPECT_FALSE(plain->GetEscapeWarning().WasShown());
    EXPECT_EQ(log.At(wxLOG_Warning).size(), 2u);
}

TEST_F(TextGravurFixture, HeightPropertiesKeepTheInvariants)
{
    struct Case {
        const char* key;
        std::int32_t tool, value;
        std::int32_t fHeight, capHeight, oHeight;
    };
    // In the last row 2768 + 200 = 2968 is cut to 2960, a whole multiple of 10. Less the tool that
    // is 2760, and 2960 / 0.7 gives the font size 4229. In the second row font size and capital
    // height stay, and the thicker tool leaves 2963 - 400 = 2563.
    const Case cases[] = {
        {"FHeight", 300, 10000, 10000, 7000, 6700}, // the visible height follows the font size
        {"Tool", 200, 400, 4233, 2963, 2563},       // the visible height stays
        {"OHeight", 200, 2768, 4229, 2960, 2760},   // reduced to whole capital units (10)
    };
    for (const Case& c : cases) {
        TextGravur& t = Text({L"A"}, [&](TextGravur& s) {
            // With the automatic tool on, a property change could choose another cutter and spoil
            // the row's diameter.
            s.SetAutoTool(false);
            s.SetToolDiameter(c.tool);
        });
        t.SetProperty(PropertyInfo(c.key, PropertyKind::IntegerValue, c.value, wxString(), wxString()));
        EXPECT_EQ(t.GetFHeight(), c.fHeight) << c.key;
        EXPECT_EQ(t.GetCapHeight(), c.capHeight) << c.key;
        EXPECT_EQ(t.GetOHeight(), c.oHeight) << c.key;
        // The rule every row must keep: a stroke reaches half the tool beyond its line at top and
        // bottom, so the capital height is the visible height plus one tool diameter.
        EXPECT_EQ(t.GetCapHeight(), t.GetOHeight() + t.GetToolDiameter()) << c.key;
    }
}

TEST_F(TextGravurFixture, SlantIsShownInPercent)
{
    TextGravur& t = Text({L"A"});
    // The property counts in thousandths of a percent and the element in thousandths of the whole,
    // so 15000 becomes 150 and is shown as 15.00.
    t.SetProperty(Value(t, L"Slant", 15000));
    EXPECT_EQ(t.GetSlant(), 150);
    const PropertyInfo shown = *t.GetProperty(L"Slant", true);
    EXPECT_EQ(shown.GetText(false), "15.00");
    EXPECT_EQ(shown.unitOrLabels, "%");
}

TEST_F(TextGravurFixture, TextPropertySplitsAtLineBreaks)
{
    // One empty piece at the end is dropped, an empty line in the middle stays, and an empty text
    // has no lines at all rather than one empty line.
    const struct {
        const wchar_t* text;
        std::vector<wxString> lines;
    } cases[] = {
        {L"AB\n\nBA", {L"AB", L"", L"BA"}},
        {L"AB\n", {L"AB"}},
        {L"", {}},
    };
    for (const auto& c : cases) {
        TextGravur& t = Text({L"x"});
        PropertyInfo info = *t.GetProperty(L"Text", true);
        info.text = c.text;
        t.SetProperty(info);
        EXPECT_EQ(t.GetLines(), c.lines) << c.text;
    }
    TextGravur& t = Text({L"A", L"B"});
    EXPECT_EQ(t.GetProperty(L"Text", true)->text, "A\nB");
}

TEST_F(TextGravurFixture, AutomaticToolOverridesAnExplicitTool)
{
    const auto panel = PanelTest::EngravingPanel(1, 1);
    auto* t = static_cast<TextGravur*>(panel->AppendElement(std::make_unique<TextGravur>(panel)));
    // TA has a tool factor. The default TF has none, so it would choose nothing and the test could
    // not tell an automatic tool from a kept one.
    t->SetFont(L"TA");
    t->Update();
    // The default table's one engraver (0.8 mm) is the smallest there is.
    t->SetProperty(Value(*t, L"FHeight", 4233));
    EXPECT_EQ(t->GetToolDiameter(), 800);
    PropertyInfo tool(L"Tool", PropertyKind::IntegerValue, 300, wxString(), wxString());
    t->SetProperty(tool);
    // The automatic tool is still on, so 300 does not last, and the property is shown read-only.
    EXPECT_EQ(t->GetToolDiameter(), 800);
    EXPECT_TRUE(t->GetProperty(L"Tool", true)->readOnly);
}

TEST_F(TextGravurFixture, AutomaticToolFollowsTheFontFactors)
{
    struct Case {
        const wchar_t* font;
        std::int32_t xScale;
        std::vector<std::int32_t> diameters;
        std::int32_t expected;
    };
    // Factor A gives an upper limit and takes the first engraver within it in table order; factor
    // B gives a lower limit and takes the smallest one from there. In the stretched row 2 x 6.35 =
    // 12.7 is cut to 12, so 7 is too thin and 12 goes before 13. The expected value is an index
    // into the table, -1 for no choice.
    const Case cases[] = {
        {L"TA", 1000, {150, 300}, 0},  // A: the first engraver up to trunc(5 x 4233 / 100) = 211
        {L"TA", 1000, {300, 250}, 1},  // none that small: the smallest
        {L"TB", 1000, {5, 7, 300}, 1}, // B: the smallest from trunc(4233 x 0.15 / 100) = 6
        {L"TB", 2000, {7, 13, 12}, 2}, // stretched twice: from 12
        {L"TF", 1000, {150}, -1},      // a font without factors chooses nothing
    };
    for (const Case& c : cases) {
        TextGravur& t = Text({L"A"}, [&](TextGravur& s) {
            s.SetFont(c.font);
            s.SetXScale(c.xScale);
        });
        std::vector<ToolInfo> tools;
        for (const std::int32_t d : c.diameters)
            tools.push_back(Engraver(d));
        EXPECT_EQ(t.FindAutoTool(ToolTable(tools)), c.expected) << c.font << " " << c.xScale;
    }
}

TEST_F(TextGravurFixture, ScalingPicksTheHeightFactorByTheAngle)
{
    struct Case {
        std::int32_t angle;
        double sx, sy;
        std::int32_t fHeight, xScale, angleAfter;
    };
    // The font size takes one factor and the width factor makes up the difference. In the first
    // row 4233 x 3 = 12699 and 1000 x 2 / 3 = 667. Turned by 90 degrees it is 4233 x 2 = 8466 and
    // 1000 x 3 / 2 = 1500. At 45 degrees 4233 x 2.5 = 10582.5 is rounded to 10583 without
    // stretching.
    const Case cases[] = {
        {0, 2.0, 3.0, 12699, 667, 0},           // height factor sy
        {90000, 2.0, 3.0, 8466, 1500, 90000},   // odd quarter turn: the factors change places
        {180000, 2.0, 3.0, 12699, 667, 180000}, //
        {45000, 2.0, 3.0, 10583, 1000, 45000},  // any other angle: their mean
        {0, 1.0, -1.0, 4233, -1000, 180000},    // negative: mirrored vertically first
    };
    for (const Case& c : cases) {
        TextGravur& t = Text({L"A"}, [&](TextGravur& s) { s.SetAngle(c.angle); });
        t.Scale(c.sx, c.sy);
        EXPECT_EQ(t.GetFHeight(), c.fHeight) << c.angle;
        EXPECT_EQ(t.GetXScale(), c.xScale) << c.angle;
        // Mirroring vertically is the same as a half turn with a negative width factor. That is
        // how the last row gets 180000 and -1000 while its font size stays positive.
        EXPECT_EQ(t.GetAngle(), c.angleAfter) << c.angle;
        EXPECT_EQ(t.GetCapHeight(), t.GetOHeight() + t.GetToolDiameter());
    }
}

TEST_F(TextGravurFixture, UnknownFontFallsBackToTheDefault)
{
    const PanelTest::LogRecorder log;
    TextGravur& t = Text({L"A"}, [](TextGravur& s) { s.SetFont(L"Gone"); });
    EXPECT_EQ(t.GetFont(), "TF");
    // The fallback has replaced the name with TF, so a second Update finds a known font and must
    // not warn again.
    t.Update();
    const std::vector<wxString> warnings = log.At(wxLOG_Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Kann Zeichensatz 'Gone' nicht finden! Verwende Standardzeichensatz.");
}

TEST_F(TextGravurFixture, FontTooSmallForTheToolOutsideAdministratorMode)
{
    EXPECT_EQ(TextGravurMessageDefs()[11].severity, 5);
    const struct {
        std::int32_t tool;
        std::int32_t admin;
        std::vector<std::uint32_t> messages;
    } cases[] = {
        {3000, 0, {11}},  // 3000 x 1.5 > 4233
        {2822, 0, {}},    // 4233: not above
        {3000, 0x4d, {}}, // skipped in administrator mode
    };
    for (const auto& c : cases) {
        const PanelTest::AdminFlagsScope admin(c.admin);
        TextGravur& t = Text({L"A"}, [&](TextGravur& s) { s.SetToolDiameter(c.tool); });
        EXPECT_EQ(Messages(t), c.messages) << c.tool << " " << c.admin;
    }
}

// The test fonts draw "A", "B" and the space only: every other character
// (and an escape of a glyph they lack) is named once, in the order it
// comes, and the text engraves nothing when it has nothing else.
TEST_F(TextGravurFixture, CharactersTheFontCannotDrawAreNamed)
{
    EXPECT_EQ(TextGravurMessageDefs()[12].severity, 4);
    // A character is named in quotes with its code point, the tab by its code alone, and an escape
    // as it was written. Repeats are named once, and after eight names an ellipsis stands for the
    // rest, as in the row of ten letters. The escape with 65 stands for "A", so it passes.
    const struct {
        std::vector<wxString> lines;
        const char* named; // null: no message
        bool engravesNothing;
    } cases[] = {
        {{L"A B"}, nullptr, false},
        {{L"\\65B"}, nullptr, false},
        {{wxString::FromUTF8("A中B")}, "\"中\" (U+4E2D)", false},
        {{wxString::FromUTF8("中A"), wxString::FromUTF8("B中ä")}, "\"中\" (U+4E2D), \"ä\" (U+00E4)", false},
        {{wxString::FromUTF8("öäü")}, "\"ö\" (U+00F6), \"ä\" (U+00E4), \"ü\" (U+00FC)", true},
        {{wxString::FromUTF8("A😀")}, "\"😀\" (U+1F600)", false},
        {{L"A\tB"}, "U+0009", false},
        {{L"\\999"}, "\\999", true},
        {{L"abcdefghij"},
         "\"a\" (U+0061), \"b\" (U+0062), \"c\" (U+0063), \"d\" (U+0064), \"e\" (U+0065), "
         "\"f\" (U+0066), \"g\" (U+0067), \"h\" (U+0068), …",
         true},
        {{}, nullptr, false},
    };
    for (const auto& c : cases) {
        TextGravur& t = Text(c.lines);
        const std::string label = JoinStrings(c.lines, '|').utf8_string();
        t.ResetMessages();
        const MessageList messages = t.DoValidate(ToolTable(), false);
        // The row without lines does not count as engraving nothing; the flag is for a text that
        // has characters but draws none of them.
        EXPECT_EQ(t.EngravesNothing(), c.engravesNothing) << label;
        if (!c.named) {
            EXPECT_EQ(PanelTest::MessageNumbers(messages, TextGravurMessageDefs()), std::vector<std::uint32_t>{})
                << label;
            continue;
        }
        ASSERT_EQ(PanelTest::MessageNumbers(messages, TextGravurMessageDefs()), std::vector<std::uint32_t>{12})
            << label;
        EXPECT_EQ(messages.front().text.utf8_string(),
                  std::string("Fehler: Die Schriftart \"TF\" kann diese Zeichen nicht gravieren: ") + c.named)
            << label;
    }
}

TEST_F(TextGravurFixture, BaseLinesStepByTheLineDistance)
{
    // VAlign 1 with a 0.2 mm tool puts the first base line 100 above the
    // reference point; the box reaches half the tool below the last one.
    const struct {
        std::vector<wxString> lines;
        long bottom;
    } cases[] = {
        {{L"B"}, -100},               // the reference point is always in the box
        {{L"B", L"B"}, -5080},        // [1200 x 4233 / 1000] = 5080
        {{L"B", L"B", L"B"}, -10159}, // [10159.2]
    };
    // The first base line lies at 100 and the box ends 100 below the last one, so two lines give
    // 100 - 5080 - 100 = -5080. The distance is rounded once from the first line: 2 x 5079.6 =
    // 10159.2 gives 10159, while adding the rounded step twice would give 10160.
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.lines).GetTurnedBoundsMin().y, c.bottom) << c.lines.size();
}

TEST_F(TextGravurFixture, EmptyTextHasTheFixedSize)
{
    TextGravur& t = Text({});
    // With no lines there is nothing to measure, so a square of 1 mm centred on the reference
    // point stands in. It gives the element a size without giving it a surface.
    EXPECT_EQ(t.GetSize(), Element::Position(1000, 1000));
    EXPECT_EQ(t.GetRefOffset(), Element::Position(500, 500));
    EXPECT_TRUE(t.GetSurfaces().empty());
}

TEST_F(TextGravurFixture, AlignmentMovesTheLineStart)
{
    for (std::int32_t align : {0, 1, 2}) {
        TextGravur& t = Text({L"AA"}, [&](TextGravur& s) { s.SetAlignment(align, s.GetVAlign()); });
        const TextLine& line = t.GetTextLines()[0];
        // A width of 0 would make the three expected offsets the same, and the test would prove
        // nothing.
        ASSERT_GT(line.Width, 0);
        const std::int32_t expected[] = {0, line.Width / 2, line.Width};
        EXPECT_EQ(line.XOffset, expected[align]) << align;
        // The text lies to the left of the reference point by that much.
        EXPECT_EQ(t.GetTurnedBoundsMin().x, -line.XOffset - 100) << align;
    }
}

TEST_F(TextGravurFixture, SurfacesAreTracksAlongTheStrokes)
{
    TextGravur& t = Text({L"A B", L"\\65"}, [](TextGravur& s) { s.SetToolDiameter(300); });
    const std::vector<Halvorn::SurfaceUnion> surfaces = t.GetSurfaces();
    ASSERT_EQ(surfaces.size(), 3u); // A, B and the escaped A; the space draws nothing
    for (const Halvorn::SurfaceUnion& surface : surfaces) {
        const auto* track = boost::variant2::get_if<Halvorn::TrackSurface>(&surface);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->Width(), 300u);
    }
}

// A code the glyph font lacks draws nothing and leaves the pen: the glyphs
// after it stand where they stand without it (not at the line's start).
TEST_F(TextGravurFixture, MissingGlyphKeepsThePen)
{
    const auto starts = [&](const wxString& text) {
        TextGravur& t = Text({text}, [](TextGravur& s) { s.SetFont(L"TG"); });
        EXPECT_EQ(t.GetFont(), "TG");
        std::vector<Halvorn::Point<double, 0u>> points;
        for (const Halvorn::SurfaceUnion& surface : t.GetSurfaces()) {
            const auto* track = boost::variant2::get_if<Halvorn::TrackSurface>(&surface);
            // ASSERT_NE cannot stand in a lambda that returns a value, because it leaves the
            // function without one. EXPECT_NE records the failure, and the test of the pointer
            // below prevents its use.
            EXPECT_NE(track, nullptr);
            if (track)
                points.push_back(track->Outline().Start());
        }
        return points;
    };
    const auto plain = starts(L"AB");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_GT(plain[1].x, plain[0].x);
    // "A" is 1 mm long and advances 2 mm, so "B" starts to its right. With the unknown "Z" between
    // them "B" has to start at the same place, neither shifted by a blank nor set back.
    EXPECT_EQ(starts(L"AZB"), plain);
}

TEST_F(TextGravurFixture, DecorationAndColourInAPanel)
{
    struct Case {
        std::int32_t engraving;
        EngraveMode mode;
        std::int32_t flags;
        std::vector<std::uint64_t> colours;
    };
    // The last two rows share the flag 0x200. It takes the colour from an engraved text, but a
    // printed one keeps its own, even in a panel that engraves without colour.
    const Case cases[] = {
        {1, EngraveAutomatic, 0, {PanelTest::Black}},      // its own colour
        {0, EngraveAutomatic, 0, {PanelTest::GreyNone}},   // the panel engraves without colour
        {1, EngraveEngrave, 0x200, {PanelTest::GreyNone}}, // the default set by flag
        {0, EngravePrint, 0x200, {PanelTest::Black}},      // printed: always its own
    };
    for (const Case& c : cases) {
        const auto panel = PanelTest::EngravingPanel(1, c.engraving);
        TextGravur t(panel);
        EXPECT_EQ(t.GetColor(), 5); // the light colour on the dark material
        t.SetProperty(Value(t, L"Color", 0));
        EXPECT_EQ(static_cast<std::uint32_t>(t.GetColorRGB()), PanelTest::Black);
        t.SetEngraveType(c.mode, true);
        t.SetFlags(0x200, c.flags);
        EXPECT_EQ(PanelTest::ColourList(t.GetDecoration()), c.colours) << c.engraving << " " << int(c.mode);
    }
}

TEST_F(TextGravurFixture, CopyTakesTheTextAndRebuildsTheRest)
{
    const auto panel = PanelTest::EngravingPanel(1, 1);
    TextGravur& t = Text({L"AB", L"A"}, [](TextGravur& s) {
        s.SetFontSize(6000);
        s.SetFont(L"TB");
        s.SetAlignment(1, s.GetVAlign());
    });
    // The source has no panel and the copy gets one, so line offsets and size have to come out the
    // same from the copy's own layout.
    const std::unique_ptr<Element> copy = CreateElementCopy(t, panel);
    const auto* c = dynamic_cast<const TextGravur*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetLines(), t.GetLines());
    EXPECT_EQ(c->GetFHeight(), 6000);
    EXPECT_EQ(c->GetOHeight(), 4000);
    EXPECT_EQ(c->GetFont(), "TB");
    EXPECT_EQ(c->GetAlign(), 1);
    EXPECT_EQ(c->GetTextLines()[0].XOffset, t.GetTextLines()[0].XOffset);
    EXPECT_EQ(c->GetSize(), t.GetSize());
    EXPECT_FALSE(c->HasLegacyHeights());

    // Without a panel the copy is made for the source's record, in whose
    // fonts it lays out its text.
    const std::unique_ptr<Element> alone = CreateElementCopy(t, {});
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(&alone->GetProgramSettings(), &t.GetProgramSettings());
    EXPECT_EQ(alone->GetSize(), t.GetSize());

    // Read from a record before version 50 the heights await their
    // conversion; a copy does not take that over.
    const Bytes part = RecordPart(t);
    // Reading the current bytes as version 49 is enough to mark the heights. Update is not called
    // on the element, because that is the step that converts them and takes the mark away, as
    // LegacyHeightsAreConvertedOnce shows.
    TCodeRead reader(part.data(), part.size(), 49);
    TextGravur old(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    old.DoLoad(reader, 0);
    ASSERT_TRUE(old.HasLegacyHeights());
    const std::unique_ptr<Element> oldCopy = CreateElementCopy(old, panel);
    EXPECT_FALSE(static_cast<const TextGravur&>(*oldCopy).HasLegacyHeights());
}

TEST_F(TextGravurFixture, ReverseSideShowsTheMirrorHint)
{
    PanelTest::RecordedNotices notices;
    TextGravur& t = Text({L"A"});
    t.SetProperty(PropertyInfo(L"ReverseSide", true, wxString()));
    t.SetProperty(PropertyInfo(L"ReverseSide", false, wxString()));
    EXPECT_EQ(notices.HintNumbers(), std::vector<std::int32_t>{10000});
}

TEST_F(TextGravurFixture, ExportAttributesMarkTheText)
{
    TextGravur& t = Text({L"A"});
    // Kind 2 carries the mark, and kind 3 leaves the key out altogether rather than setting it to
    // false.
    EXPECT_EQ(t.GetAttributes(2).values.count(L"plw.text_engraving"), 1u);
    EXPECT_EQ(t.GetAttributes(2).values.at(L"plw.text_engraving"), "true");
    EXPECT_EQ(t.GetAttributes(3).values.count(L"plw.text_engraving"), 0u);
}

TEST_F(TextGravurFixture, RecordPartSizeAndColourPlaces)
{
    TextGravur& t = Text({L"ABCD"}, [](TextGravur& s) {
        s.SetColor(7);
        s.SetAutoTool(false);
    });
    t.SetFlags(0x100, 0x100);
    EXPECT_EQ(t.DoGetSaveSize(0), 157u); // 135 + "TF" and zero + header and "ABCD" and zero
    for (const bool version70 : {true, false}) {
        const Bytes part = RecordPart(t, 0, version70);
        ASSERT_EQ(part.size(), 157u);
        // The colour has two places. The 32-bit one at byte 129 holds it in both forms; the 16-bit
        // one at byte 119 is filled in the older form and 0 in version 70.
        EXPECT_EQ(GetLittleEndian<std::int16_t>(part.data() + 119), version70 ? 0 : 7);
        EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 129), 7);
        EXPECT_EQ(GetLittleEndian<std::int16_t>(part.data() + 133), 3);
        EXPECT_EQ(std::string(part.begin() + 135, part.begin() + 138), std::string("TF\0", 3));
        // The line's length sits 12 bytes into the header that follows the font name, at 135 + 3 +
        // 12 = 150. It counts the closing zero, hence 5 for four letters.
        EXPECT_EQ(GetLittleEndian<std::int16_t>(part.data() + 150), 5);
        // The bit was set above, but the automatic tool is off, so writing clears it in the record
        // and in the element.
        EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 8) & 0x100, 0);
    }
    EXPECT_EQ(t.GetFlags() & 0x100, 0); // the element keeps the flags written
}

TEST_F(TextGravurFixture, RecordReadsBack)
{
    TextGravur& t = Text({L"AB", L"Zähler €"}, [](TextGravur& s) {
        s.SetFontSize(6000);
        s.SetLineDist(1500);
        s.SetAlignment(2, s.GetVAlign());
        s.SetSlant(120);
        s.SetXScale(-800);
        s.SetAngle(30000);
    });
    const Bytes part = RecordPart(t);
    TCodeRead reader(part.data(), part.size(), 70);
    TextGravur read(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    read.DoLoad(reader, 0);
    // The second line holds an umlaut and a euro sign, whose lengths in bytes and in characters
    // differ, so a mix-up of the two would show here.
    EXPECT_EQ(read.GetLines(), t.GetLines());
    EXPECT_EQ(read.GetFHeight(), 6000);
    EXPECT_EQ(read.GetCapHeight(), 4200);
    EXPECT_EQ(read.GetOHeight(), 4000);
    EXPECT_EQ(read.GetLineDist(), 1500);
    EXPECT_EQ(read.GetAlign(), 2);
    EXPECT_EQ(read.GetVAlign(), 1);
    EXPECT_EQ(read.GetSlant(), 120);
    EXPECT_EQ(read.GetXScale(), -800);
    EXPECT_EQ(read.GetAngle(), 30000);
    EXPECT_EQ(read.GetFont(), "TF");
    EXPECT_TRUE(read.IsAutoTool());
    EXPECT_FALSE(read.HasLegacyHeights());
}

TEST_F(TextGravurFixture, OldRecordsStoreOtherForms)
{
    // The literal is split because the hex escape would otherwise take in the "A" as a further
    // digit.
    TextGravur& t = Text({L"\x84"
                          L"A"});
    Bytes part = RecordPart(t);
    PutLittleEndian<std::int32_t>(part.data() + 13, 2763);
    PutLittleEndian<std::int32_t>(part.data() + 33, 1714);
    // Before version 42 the line is code page 850: 0x84 is "ä".
    const std::size_t text = 135 + 3 + 14;
    // The writer stored this character as two bytes of UTF-8, while the old form has one. The
    // length therefore becomes 3 with the zero, and the part ends one byte earlier.
    part[text] = 0x84;
    part[text + 1] = 'A';
    part[text + 2] = 0;
    PutLittleEndian<std::int16_t>(part.data() + text - 2, 3);
    part.resize(text + 3);
    TCodeRead reader(part.data(), part.size(), 41);
    TextGravur read(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    read.DoLoad(reader, 0);
    EXPECT_EQ(read.GetOHeight(), 2763);
    // Both larger heights follow from the visible height put in at byte 13: 2763 + 200 = 2963, and
    // 2963 / 0.7 = 4233.
    EXPECT_EQ(read.GetCapHeight(), 2963);
    EXPECT_EQ(read.GetFHeight(), 4233);
    EXPECT_EQ(read.GetLineStep(), 1714);
    EXPECT_EQ(read.GetLineDist(), 1119);
    // 2963 is not a whole multiple of 10. That correction is not made while loading, and the mark
    // says that it is still to come.
    EXPECT_TRUE(read.HasLegacyHeights());
    EXPECT_EQ(read.GetLines(), std::vector<wxString>{wxString::FromUTF8("äA")});
}

TEST_F(TextGravurFixture, BadRecordLengthsAreBadData)
{
    const Bytes good = RecordPart(Text({L"AB"}));
    // Both lengths count a closing zero, so "TF" needs 3 at byte 133. The line's length stands
    // behind the font name, at byte 150.
    const struct {
        std::size_t at;
        std::int16_t value;
    } cases[] = {
        {133, 0},           // a font name without length
        {133, 2},           // a font name block without its zero
        {135 + 3 + 12, -1}, // a negative line length
    };
    for (const auto& c : cases) {
        Bytes part = good;
        PutLittleEndian<std::int16_t>(part.data() + c.at, c.value);
        TCodeRead reader(part.data(), part.size(), 70);
        TextGravur read(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
        // A load that accepts the damaged length runs into ADD_FAILURE. An exception of another
        // type is not caught here and fails the test as well.
        try {
            read.DoLoad(reader, 0);
            ADD_FAILURE() << c.at;
        } catch (const TLoadError& error) {
            EXPECT_EQ(error.GetCode(), LoadErrorBadData) << c.at;
        }
    }
}

TEST_F(TextGravurFixture, WriterRefusesLinesTheLengthFieldCannotHold)
{
    // 32766 letters and the closing zero make 32767, the most a signed 16-bit length can hold.
    TextGravur& t = Text({wxString(L'A', 32766)});
    EXPECT_NO_THROW(RecordPart(t));
    // Lines that would not fit never reach the element from a text, but a
    // line of an old record, code page 850, grows when written in UTF-8:
    // 32766 times "ä" is twice as many bytes.
    Bytes part = RecordPart(Text({L"A"}));
    const std::size_t text = 135 + 3 + 14;
    part.resize(text);
    part.insert(part.end(), 32766, 0x84);
    part.push_back(0);
    // In the one-byte form the length just fits. Written anew, each letter takes two bytes, 65532
    // and the zero in all, and the writer has to refuse that rather than store a length that has
    // wrapped.
    PutLittleEndian<std::int16_t>(part.data() + text - 2, 32767);
    TCodeRead reader(part.data(), part.size(), 41);
    TextGravur read(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    read.DoLoad(reader, 0);
    ASSERT_EQ(read.GetLines(), std::vector<wxString>{wxString(L'\u00e4', 32766)});
    EXPECT_THROW(RecordPart(read), Halvorn::ValueError);
}

// The record's limits are checked when a text is set, before anything is
// laid out: its lines count in UTF-8 bytes, the property's last empty line
// does not count, and a refused text leaves the old lines.
TEST_F(TextGravurFixture, TextsBeyondTheRecordAreRefusedBeforeTheyAreTaken)
{
    const auto repeated = [](const wxString& part, int times) {
        wxString text;
        for (int i = 0; i < times; ++i)
            text += part;
        return text;
    };
    const std::string line = "A line of a text engraving is longer than a record can hold";
    const std::string lines = "A text engraving is larger than a record can hold";
    // The euro sign takes three bytes, so 10922 of them make 32766 and one "A" more is too much.
    // 32768 line feeds give 32769 pieces; the last empty one is dropped, which leaves 32768, one
    // above the limit. 32767 lines ended by a line feed just pass.
    const struct {
        std::string name;
        wxString text;
        std::string refusal;
    } cases[] = {
        {"32766 bytes", wxString(L'A', 32766), ""},
        {"32767 bytes", wxString(L'A', 32767), line},
        {"32766 bytes in 10922 characters", wxString(L'\u20AC', 10922), ""},
        {"32767 bytes in 10923 characters", wxString(L'\u20AC', 10922) + "A", line},
        {"a long second line", "x\n" + wxString(L'A', 32767) + "\n", line},
        {"32767 lines and a line feed", repeated("a\n", 32767), ""},
        {"32768 lines", repeated("a\n", 32767) + "a", lines},
        {"32768 empty lines", repeated("\n", 32768), lines},
    };
    for (const auto& c : cases) {
        TextGravur& t = Text({L"old"});
        PropertyInfo info = *t.GetProperty(L"Text", true);
        info.text = c.text;
        std::string refused;
        try {
            TextGravur::CheckTextFitsRecord(c.text);
        } catch (const Halvorn::ValueError& error) {
            refused = error.Message().utf8_string();
        }
        EXPECT_EQ(refused, c.refusal) << c.name;
        if (c.refusal.empty()) {
            EXPECT_NO_THROW(t.SetProperty(info)) << c.name;
            // Writing the accepted text shows that the limits of the check agree with those of the
            // writer.
            EXPECT_NO_THROW(RecordPart(t)) << c.name;
        } else {
            EXPECT_THROW(t.SetProperty(info), Halvorn::ValueError) << c.name;
            EXPECT_EQ(t.GetLines(), std::vector<wxString>{L"old"}) << c.name;
        }
    }
}

TEST_F(TextGravurFixture, LegacyHeightsAreConvertedOnce)
{
    const auto panel = PanelTest::EngravingPanel(1, 1);
    struct Case {
        std::vector<wxString> lines;
        std::int32_t oHeight, lineStep;
        std::int32_t oAfter, capAfter, fAfter, distAfter;
        bool marked;
    };
    // In the first row 2763 + 200 = 2963 is cut to 2960, which gives 2760 and the font size 4229,
    // and the panel is marked because the heights changed. In the second row 2760 + 200 is whole
    // already, so no mark is set. A single line has no distance to keep, and its step of 1500
    // gives way to 1200.
    const Case cases[] = {
        {{L"A", L"B"}, 2763, 1714, 2760, 2960, 4229, 1120, true}, // the absolute line distance kept
        {{L"A"}, 2760, 1500, 2760, 2960, 4229, 1200, false},      // whole units, one line
    };
    for (const Case& c : cases) {
        // The rows share the panel, so the mark left by the first row would otherwise show up in
        // the second.
        panel->SetCorrectedTextEngravings(false);
        TextGravur t(panel);
        t.SetLines(c.lines);
        t.SetAutoTool(false);
        Bytes part = RecordPart(t);
        PutLittleEndian<std::int32_t>(part.data() + 13, c.oHeight);
        PutLittleEndian<std::int32_t>(part.data() + 33, c.lineStep);
        TCodeRead reader(part.data(), part.size(), 45);
        t.DoLoad(reader, 0);
        t.Update();
        EXPECT_FALSE(t.HasLegacyHeights());
        EXPECT_EQ(t.GetOHeight(), c.oAfter);
        EXPECT_EQ(t.GetCapHeight(), c.capAfter);
        EXPECT_EQ(t.GetFHeight(), c.fAfter);
        // 1120 thousandths of 4229 and the 1119 of 4233 in OldRecordsStoreOtherForms both come to
        // about 4.74 mm, so the lines keep their places although the font size shrinks.
        EXPECT_EQ(t.GetLineDist(), c.distAfter);
        EXPECT_EQ(panel->HasCorrectedTextEngravings(), c.marked);
    }
}

TEST_F(TextGravurFixture, PanelReadsItsRecord)
{
    const auto panel = PanelTest::EngravingPanel(1, 1);
    auto* t = static_cast<TextGravur*>(panel->AppendElement(std::make_unique<TextGravur>(panel)));
    t->SetLines({L"AB"});
    t->SetPosition(Element::Position(5000, 7000));
    t->Update();
    std::vector<Element*> elements{t};
    const Bytes image = SaveElementsToMemory(&elements, *panel, true, false);
    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    const std::unique_ptr<Element> read = ReadElement(*panel, reader);
    const auto* copy = dynamic_cast<const TextGravur*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLines(), t->GetLines());
    EXPECT_EQ(copy->GetPosition(), t->GetPosition());
    // No Update is called on the element read, so ReadElement must hand it over already laid out.
    EXPECT_EQ(copy->GetSize(), t->GetSize());
}

TEST_F(TextGravurFixture, PanelFileReadForACopyExpandsItsSerialNumbers)
{
    const auto panel = PanelTest::EngravingPanel(1, 1);
    panel->GetBorder()->SetSerialInfo(L"a=10:1");
    auto* t = static_cast<TextGravur*>(panel->AppendElement(std::make_unique<TextGravur>(panel)));
    t->SetLines({L"\\%a"});
    const std::size_t size = static_cast<std::size_t>(panel->GetSaveSize());
    Bytes image(size);
    panel->SaveToMemory(image.data(), image.size(), nullptr, false);
    for (const std::int32_t copy : {-1, 3}) {
        TCodeRead reader(image.data(), image.size());
        PanelInfoBlock block{};
        // The target starts from the plain test settings, so the serial numbers have to come from
        // the file and be known before the text is expanded. Copy 3 gives 10 + 3 x 1 = 13, and
        // copy -1 leaves the placeholder as it stands.
        const auto target = std::make_shared<Platte>(PanelTest::TestSettings());
        target->ReadElements(reader, block, copy);
        const auto* read = dynamic_cast<const TextGravur*>(target->GetFirstElement()->GetNext());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetLines()[0], copy < 0 ? L"\\%a" : L"13") << copy;
    }
}

TEST_F(TextGravurFixture, SerialPlaceholdersExpandForTheCopy)
{
    struct Case {
        const char* serials;
        const wchar_t* line;
        std::uint32_t copy;
        const wchar_t* expanded;
    };
    // The value is the start plus the copy times the step, with copies counted from 0, so copy 3
    // of "1000:5" is 1015. A missing step counts as 1 and a missing start as 0. The letter must be
    // lower case, and the percent sign needs the backslash before it.
    const Case cases[] = {
        {"a=1000:5", L"\\%05a", 3, L"01015"},
        {"a=1000:5", L"\\%05a", 0, L"01000"},
        {"a=7", L"\\%a", 2, L"9"},
        {" a = 3 : 2 ; bb=1", L"\\%a-\\%a", 1, L"5-5"}, // blanks trimmed, both replaced
        {"a=5:-2", L"\\%+a", 4, L"-3"},                 // counting down
        {"a=2147483647", L"\\%a", 1, L"-2147483648"},   // wraps as 32 bits do
        {"", L"\\%x", 0, L"Not Set"},                   // u to z: no texts
        {"a=1", L"%a \\%A", 0, L"%a \\%A"},             // no placeholders
        {"a", L"\\%a", 9, L"9"},                        // start 0, step 1
    };
    for (const Case& c : cases) {
        TextGravur& t = Text({c.line});
        t.ExpandSerialNumbers(c.copy, ParseKeyValueList(c.serials));
        EXPECT_EQ(t.GetLines(), std::vector<wxString>{c.expanded}) << c.serials << " " << c.line;
    }
}

TEST_F(TextGravurFixture, SerialFieldWidthIsCapped)
{
    TextGravur& t = Text({L"\\%099999999.99999a"});
    t.ExpandSerialNumbers(1, ParseKeyValueList("a=1"));
    // The width asked for is 99999999, which would make a line of that many characters; it is held
    // to 64.
    EXPECT_EQ(t.GetLines()[0].length(), 64u);
}

TEST_F(TextGravurFixture, MissingSerialLetterNamesIt)
{
    TextGravur& t = Text({L"\\%a", L"x\\%b", L"\\%a"});
    try {
        t.ExpandSerialNumbers(2, ParseKeyValueList("a=1"));
        ADD_FAILURE();
    } catch (const Halvorn::Error& error) {
        EXPECT_EQ(error.Message(), wxString::FromUTF8("Element hat unvollständige Seriennummerspezifikation für: b"));
    }
    // The lines are expanded one after another, and a failure does not take back those already
    // done. The first is 1 + 2 x 1 = 3, while the failing line and the one after it keep their
    // placeholders.
    EXPECT_EQ(t.GetLines(), (std::vector<wxString>{L"3", L"x\\%b", L"\\%a"}));
}

TEST_F(TextGravurFixture, PanelExpandsGroupsAndTexts)
{
    const auto panel = PanelTest::EngravingPanel(1, 1);
    panel->GetBorder()->SetSerialInfo(L"n=100:10");
    auto* t = static_cast<TextGravur*>(panel->AppendElement(std::make_unique<TextGravur>(panel)));
    t->SetLines({L"No. \\%n"});
    panel->ExpandSerialNumbers(2);
    // 100 + 2 x 10 = 120, with the settings taken from the border. The characters around the
    // placeholder stay.
    EXPECT_EQ(t->GetLines(), std::vector<wxString>{L"No. 120"});
}

} // namespace
