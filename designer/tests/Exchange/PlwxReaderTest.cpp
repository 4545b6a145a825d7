// The exchange file's reader on small files: what it accepts, what it
// refuses and how it reads the panel options.
#include "ExchangeFiles.h"

#include "Other/UserNotices.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/ElementFlags.h"
#include "RecordedNotices.h"
#include "TestSettings.h"

#include <vector>

using namespace ExchangeTest;
using Halvorn::PWCore::Platte;

namespace {

// What one call of the reader gave back. The panels are held here, so tests can look at them after
// the file they came from is gone.
struct ReadResult {
    bool ok = false;
    wxString error;
    wxString warning;
    PlwxPanels panels;
};

// Goes through a real file, since the reader takes a path. The folder is local and lives until the
// read is over; the result must not depend on it afterwards.
ReadResult ReadText(const std::string& text)
{
    TempFolder folder;
    WriteBytes(folder / "case.plwx", text);
    ReadResult result;
    result.ok = ReadPlwxFile(PanelTest::TestSettings(), ToWx(folder / "case.plwx"), result.error, result.warning,
                             &result.panels);
    return result;
}

// The children become the content of a single panel, so the tests can use panels[0]. The text ends
// in a line feed, which counts where a test cuts characters off its end.
std::string InPanel(const std::string& children)
{
    return "<?xml version=\"1.0\"?>\n<plw><Panel>" + children + "</Panel></plw>\n";
}

} // namespace

TEST(PlwxReader, StructureIsCheckedInAnyLetterCase)
{
    struct Case {
        std::string text;
        bool ok;
        std::string errorStart;
    };
    // A second PanelOptions is refused even when it sits in a group, while a lone one in a group
    // is accepted. A Border inside a group does not count against the panel's own, but two
    // directly in the panel do.
    const std::vector<Case> cases = {
        {"<Plw><PANEL/></Plw>", true, ""},
        {"<plw><panel/><Panel/></plw>", true, ""},
        {"<plw/>", true, ""},
        {"<plw><!-- a note --><Panel> text </Panel></plw>", true, ""},
        {"<plx><Panel/></plx>", false, "Datei "},
        {"<plw><Panels/></plw>", false, "Datei "},
        {InPanel("<PanelOptions/><PanelOptions/>"), false, "Datei "},
        {InPanel("<PanelOptions/><Group><PanelOptions/></Group>"), false, "Datei "},
        {InPanel("<Group><PanelOptions GridSizeX=\"250\"/></Group>"), true, ""},
        {InPanel("<Border/><Border/>"), false, "Datei "},
        {InPanel("<Group><Border/></Group><Border/>"), true, ""},
        {"<plw><Panel>", false, "Konnte XML Dokument "},
        {"", false, "Konnte XML Dokument "},
        // The whole file is well-formed before its structure is looked at.
        {InPanel("<Border/><Border/>") + "<", false, "Konnte XML Dokument "},
        {"<plx><Panel></plx>", false, "Konnte XML Dokument "},
    };
    for (const Case& c : cases) {
        const ReadResult result = ReadText(c.text);
        EXPECT_EQ(result.ok, c.ok) << c.text;
        EXPECT_TRUE(result.error.StartsWith(wxString::FromUTF8(c.errorStart))) << c.text << ": " << result.error;
        // The first letter of the expected start tells the two refusals apart: "Datei ..." is a
        // well-formed file of the wrong structure, "Konnte ..." one that could not be loaded at
        // all. The first ending holds an umlaut and so has to be converted from UTF-8.
        if (!c.ok) {
            EXPECT_TRUE(result.error.EndsWith(c.errorStart[0] == 'D' ? wxString::FromUTF8(" ist keine gültige PLW "
                                                                                          "XML-Datei.")
                                                                     : wxString(" nicht laden.")))
                << result.error;
        }
    }
}

TEST(PlwxReader, PanelOptionsTakeWholeNumbersAndTrueOnly)
{
    struct Case {
        std::string attributes;
        long gridX;
        bool gridOn;
        std::int32_t units;
    };
    // A text that is refused leaves the default in place, 500 for the grid. Leading blanks and a
    // plus sign are accepted, but anything after the digits spoils the number, as "1 000" and
    // "10mm" show, and so does a value beyond 32 bits. Unlike the tags, these attribute names must
    // match in case: "gridsizex" is passed over.
    const std::vector<Case> cases = {
        {"GridSizeX=\" 250\"", 250, false, 0},
        {"GridSizeX=\"1 000\"", 500, false, 0},
        {"GridSizeX=\"10mm\"", 500, false, 0},
        {"GridSizeX=\"+300\"", 300, false, 0},
        {"GridSizeX=\"99999999999\"", 500, false, 0},
        {"gridsizex=\"250\"", 500, false, 0},
        {"GridOn=\"True\"", 500, true, 0},
        {"GridOn=\"yes\"", 500, false, 0},
        {"GridOn=\"1\"", 500, false, 0},
        {"Units=\"1\"", 500, false, 1},
        {"Units=\"abc\"", 500, false, 0},
    };
    for (const Case& c : cases) {
        const ReadResult result = ReadText(InPanel("<PanelOptions " + c.attributes + "/>"));
        ASSERT_TRUE(result.ok) << c.attributes;
        ASSERT_EQ(result.panels.size(), 1u);
        const Halvorn::PWCore::PanelSettings& settings = result.panels[0]->GetSettings();
        EXPECT_EQ(settings.GridSize.x, c.gridX) << c.attributes;
        EXPECT_EQ(settings.GridOn, c.gridOn) << c.attributes;
        EXPECT_EQ(settings.Units, c.units) << c.attributes;
    }
    // The entity in the serial text must arrive as a plain ampersand. WireMode is given as "false"
    // because a new result has to differ from a flag that was merely left on.
    const ReadResult serial = ReadText(InPanel("<PanelOptions SNr=\"A&amp;B\" WireMode=\"false\"/>"));
    ASSERT_TRUE(serial.ok);
    EXPECT_EQ(serial.panels[0]->GetSettings().SerialText, "A&B");
    EXPECT_FALSE(serial.panels[0]->GetSettings().WireMode);
}

TEST(PlwxReader, FlagsReplaceTheWordOnlyForWholeNumbers)
{
    struct Case {
        std::string flags;
        std::int32_t expected;
    };
    // 4294967296 is 2 to the power of 32. It must be refused as a whole, leaving the flags at 0;
    // hexadecimal is no whole number here either.
    const std::vector<Case> cases = {{"0x10", 0}, {"-1", -1}, {"66", 66}, {"4294967296", 0}};
    for (const Case& c : cases) {
        // The outline is written out, so it is the first element and the hole is the one after it.
        const ReadResult result = ReadText(InPanel("<Border/><DrillHole Flags=\"" + c.flags + "\"/>"));
        ASSERT_TRUE(result.ok) << c.flags;
        const Halvorn::PWCore::Element* hole = result.panels[0]->GetFirstElement()->GetNext();
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ(hole->GetFlags(), c.expected) << c.flags;
    }
}

TEST(PlwxReader, UnknownTagsAreWarnedOfWithoutSeparator)
{
    const ReadResult result = ReadText(InPanel("<Foo/><DrillHole/><Bar/>"));
    ASSERT_TRUE(result.ok);
    // Both names are reported in document order, the second message starting right behind the
    // first. An unknown tag costs only its own element, not the file.
    EXPECT_EQ(result.warning, "Nicht erkanntes Element: FooNicht erkanntes Element: Bar");
}

TEST(PlwxReader, NamesBeyondAsciiAreUpperCasedAsTheToolkitDoes)
{
    // U+0131, whose capital may be an ASCII letter, and others.
    for (const char* name : {"dr\xC4\xB1llhole", "\xC3\xA4lot", "Dr\xC3\xAFllHole"}) {
        const ReadResult result = ReadText(InPanel(std::string("<") + name + " X=\"7.50 mm\"/>"));
        ASSERT_TRUE(result.ok) << name << ": " << result.error;
        // The expected answer is asked of the toolkit instead of being fixed, so the test holds
        // whether or not its case mapping turns U+0131 into a plain I.
        const bool hole = wxString::FromUTF8(name).Upper() == "DRILLHOLE";
        // The text has no outline, so the first element is the default one and a recognised hole
        // comes second. If the tag was not recognised there is nothing after the outline and the
        // warning names the tag as it was spelled.
        const Halvorn::PWCore::Element* read = result.panels[0]->GetFirstElement()->GetNext();
        EXPECT_EQ(read != nullptr, hole) << name;
        EXPECT_EQ(result.warning.empty(), hole) << name;
        if (!hole) {
            EXPECT_EQ(result.warning, "Nicht erkanntes Element: " + wxString::FromUTF8(name));
        }
    }
    // An attribute name beyond ASCII matches its key the same way.
    const wxString name = wxString::FromUTF8("\xC4\xB1");
    // The literal is split after the escape because the letters "ec" are hexadecimal digits and
    // would otherwise be taken as part of it.
    const ReadResult attribute = ReadText(InPanel("<DrillHole X=\"7.50 mm\" Ob\xC4\xB1"
                                                  "ectID=\"q\"/>"));
    ASSERT_TRUE(attribute.ok);
    const Halvorn::PWCore::Element* hole = attribute.panels[0]->GetFirstElement()->GetNext();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetProperty("ObjectID", true)->GetDisplayText() == "q", name.Upper() == "I");
}

TEST(PlwxReader, ElementsJoinTheirPanelAndGroupInDocumentOrder)
{
    // The hole is written before the outline on purpose, and the tag and attribute names vary in
    // case.
    const ReadResult result = ReadText(InPanel("<drillhole x=\"10.00 mm\" DIAMETER=\"4.00 mm\"/>"
                                               "<Border Width=\"120.00 mm\"/>"
                                               "<Group><DrillHole X=\"30.00 mm\"/><Group><DrillHole/></Group></Group>"
                                               "<TextEngraving Colour=\"7\"/>"));
    ASSERT_TRUE(result.ok) << result.error;
    const Platte& panel = *result.panels[0];
    // Filling a panel from a file must not leave it marked as changed.
    EXPECT_FALSE(panel.IsModified());
    const Halvorn::PWCore::Element* first = panel.GetFirstElement();
    ASSERT_NE(first, nullptr);
    // The outline comes first in the panel although the file names it second; the other elements
    // keep the file's order.
    EXPECT_EQ(first->GetType(), Halvorn::PWCore::ElementTypeNumber::Border);
    EXPECT_EQ(first->GetProperty("Width", true)->GetDisplayText(), "120.00 mm");
    const Halvorn::PWCore::Element* hole = first->GetNext();
    ASSERT_EQ(hole->GetType(), Halvorn::PWCore::ElementTypeNumber::Hole);
    // Positions are held in thousandths of a millimetre, so 10.00 mm becomes 10000.
    EXPECT_EQ(hole->GetPosition().x, 10000);
    EXPECT_EQ(hole->GetProperty("Diameter", true)->GetDisplayText(), "4.00 mm");
    const auto* group = dynamic_cast<const Halvorn::PWCore::Group*>(hole->GetNext());
    ASSERT_NE(group, nullptr);
    // Two direct members, a hole and the inner group. The full list counts three, because it has
    // the inner group itself as well as the hole inside it.
    EXPECT_EQ(group->GetMemberCount(), 2);
    EXPECT_EQ(group->GetAllMembers(true).size(), 3u);
    EXPECT_EQ(group->GetNext()->GetType(), Halvorn::PWCore::ElementTypeNumber::TextGravur);

    const ReadResult bare = ReadText(InPanel("<DrillHole/>"));
    ASSERT_TRUE(bare.ok);
    EXPECT_EQ(bare.panels[0]->GetFirstElement()->GetType(), Halvorn::PWCore::ElementTypeNumber::Border)
        << "a panel without outline gets the default one";
    EXPECT_NE(bare.panels[0]->GetBorder(), nullptr);
}

TEST(PlwxReader, NothingIsBuiltFromAFileThatIsNotWellFormed)
{
    // The switch is global. It is put back before the first assertion, since a failing ASSERT
    // leaves the test at once and would pass the changed value on to later tests.
    const bool suppressed = SuppressHints;
    const PanelTest::RecordedNotices notices;
    // A reference, not a copy: the list grows while files are read, so the sizes taken below can
    // be subtracted from each other.
    const std::vector<PanelTest::RecordedNotices::Hint>& hints = notices.hints;
    SuppressHints = false;
    const std::string helper = InPanel("<Border/><DrillHole HelpElement=\"true\"/>");
    const ReadResult read = ReadText(helper);
    const std::size_t shownForAGoodFile = hints.size();
    // Eight characters take away the closing plw tag, its line feed and the last bracket of the
    // closing Panel tag. The damage thus lies behind the help element, and a reader that built
    // elements as it went would already have shown the hint.
    const ReadResult broken = ReadText(helper.substr(0, helper.size() - 8));
    const std::size_t shownForABrokenOne = hints.size() - shownForAGoodFile;
    SuppressHints = suppressed;
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_GT(shownForAGoodFile, 0u) << "a help element shows its hint as it is read";
    EXPECT_FALSE(broken.ok);
    EXPECT_TRUE(broken.error.StartsWith("Konnte XML Dokument ")) << broken.error;
    EXPECT_EQ(shownForABrokenOne, 0u);
}

TEST(PlwxReader, EntitiesInContentAreNotExpanded)
{
    // One entity stands in the content and one in an attribute value. Only the second is replaced,
    // giving 12.50 mm or 12500; were the first replaced too, its bare hole would come right after
    // the outline and the position check would fail.
    const ReadResult result = ReadText("<!DOCTYPE plw [<!ENTITY h \"<DrillHole/>\"><!ENTITY x \"12.50 mm\">]>"
                                       "<plw><Panel><Border/>&h;<DrillHole X=\"&x;\"/></Panel></plw>");
    ASSERT_TRUE(result.ok) << result.error;
    const Halvorn::PWCore::Element* hole = result.panels[0]->GetFirstElement()->GetNext();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetPosition().x, 12500);
    EXPECT_EQ(hole->GetNext(), nullptr);
}

TEST(PlwxReader, DeepNestingIsRefused)
{
    std::string deep;
    // Every group is closed again, so the text is well-formed and only its depth can be the reason
    // for the refusal.
    for (int i = 0; i < MaxPlwxGroupDepth + 2; ++i)
        deep += "<Group>";
    for (int i = 0; i < MaxPlwxGroupDepth + 2; ++i)
        deep += "</Group>";
    const ReadResult result = ReadText(InPanel(deep));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.StartsWith("Datei ")) << result.error;

    // Far deeper than any group nesting: refused before it becomes a tree.
    std::string abyss;
    // None of these tags is closed, yet the error is that of a wrong structure and not the loading
    // error that other unclosed tags get. The depth must therefore be judged before the text is
    // parsed as a whole.
    for (int i = 0; i < 300000; ++i)
        abyss += "<a>";
    const ReadResult refused = ReadText(InPanel(abyss));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.StartsWith("Datei ")) << refused.error;

    // A "/>" inside an attribute value closes no level.
    std::string quoted;
    // Both kinds of quotes are used, and each turn really opens one level. Counting the "/>" in
    // either value as an end would keep the depth from growing and let the text through.
    for (int i = 0; i < 300000; ++i)
        quoted += "<a b=\"/>\" c='/>'>";
    const ReadResult alsoRefused = ReadText(InPanel(quoted));
    EXPECT_FALSE(alsoRefused.ok);
    EXPECT_TRUE(alsoRefused.error.StartsWith("Datei ")) << alsoRefused.error;

    // Empty elements and values holding ">" nest nothing.
    std::string flat = "<!-- a comment -->";
    // Counted as levels, 2000 of these would be far too deep. They are unknown tags, which only
    // cause warnings, so the file is still read.
    for (int i = 0; i < 2000; ++i)
        flat += "<Foo Text=\"x > y\"/>";
    const ReadResult unknown = ReadText(InPanel(flat));
    EXPECT_TRUE(unknown.ok) << unknown.error;
}

TEST(PlwxReader, IntegerTextsAreWholeBase10In32Bits)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Blanks are allowed before the number but not after it. The range is tested at its edges:
    // 2147483647 and -2147483648 fit, while 2147483648 is one too many and gives no value instead
    // of wrapping round.
    const std::vector<Case> cases = {
        {"42", 42},         {"  -7", -7},
        {"+5", 5},          {"2147483647", 2147483647},
        {"2147483648", {}}, {"-2147483648", INT32_MIN},
        {"7 ", {}},         {"", {}},
        {"-", {}},          {"0x10", {}},
        {"1e3", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePlwxInteger(c.text), c.value) << c.text;
    EXPECT_TRUE(IsTrueText("tRuE"));
    EXPECT_FALSE(IsTrueText(" true"));
}

TEST(PlwxReader, BooleanValuesAreTrueOrFalseInAnyCase)
{
    struct Case {
        const char* text;
        bool blind;
    };
    for (const Case& c : std::vector<Case>{{"TRUE", true}, {"fAlSe", false}, {"true", true}, {"False", false}}) {
        // The depth is read only for a blind hole: it follows the flag.
        const ReadResult result =
            ReadText(InPanel(std::string("<DrillHole BlindHole=\"") + c.text + "\" Depth=\"1.25 mm\" X=\"7.50 mm\"/>"));
        ASSERT_TRUE(result.ok) << result.error;
        const Halvorn::PWCore::Element* hole = result.panels[0]->GetFirstElement()->GetNext();
        ASSERT_NE(hole, nullptr);
        // The display text is always in small letters, whatever the file's spelling. A hole that
        // is not blind keeps showing 1.00 mm.
        EXPECT_EQ(hole->GetProperty("BlindHole", true)->GetDisplayText(), c.blind ? "true" : "false") << c.text;
        EXPECT_EQ(hole->GetProperty("Depth", true)->GetDisplayText(), c.blind ? "1.25 mm" : "1.00 mm") << c.text;
        EXPECT_EQ(hole->GetPosition().x, 7500);
    }
}
