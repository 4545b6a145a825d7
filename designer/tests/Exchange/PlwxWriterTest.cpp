// The exchange file's layout as the writer makes it, byte for byte, and
// its value texts.
#include "ExchangeFiles.h"

#include "Panel/Elements/Group.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Objects/HPGLFile.h"
#include "Paths/Path.h"
#include "TestSettings.h"

#include <clocale>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <wx/txtstrm.h>
#include <wx/wfstream.h>

using namespace ExchangeTest;
using Halvorn::PWCore::Platte;

namespace {

// Returns the lines without their ends. Only the pair CR LF divides, so a lone line feed stays
// inside its line and shows up in the comparison. Text behind the last pair is in no line, which
// is why the position reached must equal the size.
std::vector<std::string> SplitCrLfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the file ends with CR LF";
    return lines;
}

} // namespace

TEST(PlwxWriter, NoPanelsGiveThreeLines)
{
    TempFolder folder;
    ASSERT_TRUE(WritePlwxFile(ToWx(folder / "empty.plwx"), {}));
    // The whole file is compared, so the declaration, the empty root and the final line end are
    // all fixed.
    EXPECT_EQ(ReadBytes(folder / "empty.plwx"), "<?xml version=\"1.0\"?>\r\n<plw>\r\n</plw>\r\n");
}

TEST(PlwxWriter, PanelOptionsLineHoldsTheOptionsInOrder)
{
    TempFolder folder;
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    panel->GetSettings().SerialText = "ABC";
    panel->GetSettings().WireMode = false;
    // Every grid field its own value: a field written from its neighbour
    // shows.
    panel->GetSettings().GridSize = {250, 1000};
    panel->GetSettings().GridOffset = {120, 340};
    panel->GetSettings().GridMinDiff = 6;
    ASSERT_TRUE(WritePlwxFile(ToWx(folder / "options.plwx"), {panel}));
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(folder / "options.plwx"));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "  <Panel>");
    // The panel got the default outline only when read; written, it has none.
    EXPECT_EQ(lines[3], "    <PanelOptions GridSizeX=\"250\" GridSizeY=\"1000\" GridOffsX=\"120\" GridOffsY=\"340\" "
                        "GridMinDiff=\"6\" GridOn=\"false\" GridView=\"false\" ViewOrg=\"true\" WireMode=\"false\" "
                        "CheckEngrave=\"false\" CrossWire=\"true\" Units=\"0\" SNr=\"ABC\" />");
    EXPECT_EQ(lines[4], "  </Panel>");
    EXPECT_EQ(lines[5], "</plw>");
}

TEST(PlwxWriter, GroupStartTagIsFollowedByItsFirstMember)
{
    TempFolder folder;
    auto panel = MakeOutlinedPanel();
    std::vector<std::unique_ptr<Halvorn::PWCore::Element>> holes;
    holes.push_back(std::make_unique<Halvorn::PWCore::Hole>(panel));
    holes.push_back(std::make_unique<Halvorn::PWCore::Hole>(panel));
    // Only the second hole is moved; the order of the members, not their place, decides which one
    // shares the group's line.
    holes[1]->SetPosition({20000, 10000});
    auto group = std::make_unique<Halvorn::PWCore::Group>(panel);
    group->SetMembers(std::move(holes));
    panel->AppendElement(std::move(group));
    auto pocket = std::make_unique<Halvorn::PWCore::Plane>(panel);
    panel->AppendElement(std::move(pocket));
    ASSERT_TRUE(WritePlwxFile(ToWx(folder / "group.plwx"), {panel}));

    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(folder / "group.plwx"));
    // Declaration, root, panel, options and outline make five lines. The group with its first
    // hole, the second hole, the group's end, the pocket and two closing tags make the other six.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[4].rfind("    <Border Flags=\"", 0), 0u) << lines[4];
    EXPECT_EQ(lines[4].substr(lines[4].size() - 3), " />");
    const std::string& start = lines[5];
    EXPECT_EQ(start.rfind("    <Group Flags=\"", 0), 0u) << start;
    // No line end follows the group's start tag, so the first member comes on the same line, still
    // with its own indentation of six blanks. The next member starts a line as usual.
    EXPECT_NE(start.find("\" >      <DrillHole Flags=\""), std::string::npos) << start;
    EXPECT_EQ(lines[6].rfind("      <DrillHole Flags=\"", 0), 0u) << lines[6];
    EXPECT_EQ(lines[7], "    </Group>");
    EXPECT_EQ(lines[8].rfind("    <Cavity Flags=\"", 0), 0u) << lines[8];
    EXPECT_EQ(lines[9], "  </Panel>");
    // A mark would take up the first three bytes, just where the declaration is expected to begin.
    EXPECT_EQ(ReadBytes(folder / "group.plwx").substr(0, 3), "<?x") << "no byte order mark";
}

TEST(PlwxWriter, ValuesAreEscapedSoThatTheyComeBack)
{
    struct Case {
        wxString text;
        wxString written;
    };
    // Line ends and tabs become character references because an XML parser turns the bare
    // characters into blanks within an attribute value. U+0001 and U+FFFF are not allowed in XML
    // 1.0 and are dropped. The bracket ">" may stand as it is, and letters beyond ASCII are not
    // escaped.
    const std::vector<Case> cases = {
        {"5 < 7 & 8", "5 &lt; 7 &amp; 8"},
        {"\"quoted\" >", "&quot;quoted&quot; >"},
        {"a\r\nb\tc", "a&#13;&#10;b&#9;c"},
        {wxString("x") + wxUniChar(0x1) + wxUniChar(0xFFFF) + "y", "xy"},
        {wxString::FromUTF8("Ä°"), wxString::FromUTF8("Ä°")},
        {wxString::FromUTF8("\xE2\x82\xAC \xF0\x9F\x98\x80&"),
         wxString::FromUTF8("\xE2\x82\xAC \xF0\x9F\x98\x80&amp;")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlwxEscapeValue(c.text), c.written) << c.text;
        // The writer's bytes: the same text as UTF-8.
        std::string bytes = "x";
        // The string already holds an "x", which must survive: the function adds to the line being
        // built and does not start it anew.
        AppendPlwxEscapedValue(bytes, c.text);
        EXPECT_EQ(bytes, "x" + std::string(c.written.utf8_str())) << c.text;
    }
    // A slash cannot be part of an XML name, so the key's slash is written as a dot.
    EXPECT_EQ(PlwxAttributeName("Pen12/Color"), "Pen12.Color");
}

TEST(PlwxWriter, UnwritablePathGivesFalse)
{
    TempFolder folder;
    EXPECT_FALSE(WritePlwxFile(ToWx(folder / "missing" / "a.plwx"), {MakeOutlinedPanel()}));
    // Failing must leave nothing behind; the writer does not create the folder it lacks.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(PlwxWriter, PenKeysOfAnHpglEngravingAreXmlNames)
{
    TempFolder folder;
    auto panel = MakeOutlinedPanel();
    auto file = std::make_unique<THPGLFile>();
    // Two pens, so that the keys are seen to carry the pen's number and not just a fixed one.
    for (int pen = 1; pen <= 2; ++pen) {
        Halvorn::Path path(Halvorn::Point<double, 0u>(0, 0));
        path.LineTo({10.0 * pen, 5});
        file->AddPenPaths({path}, pen);
        file->Pens.back()->ComputeCrossPoint();
    }
    file->ComputeBounds();
    file->Name = "plot.plt";
    file->FileId = 1;
    // The panel takes over the file in the next step, so the plain pointer is kept to find its
    // index afterwards. The engraving names its file by that index.
    THPGLFile* raw = file.get();
    panel->GetHPGLFiles().Add(std::move(file));
    auto engraving = std::make_unique<Halvorn::PWCore::HPGLGravur>(panel);
    engraving->SetPropertyInt("File", panel->GetHPGLFiles().IndexOf(raw));
    engraving->Update();
    panel->AppendElement(std::move(engraving));

    const std::filesystem::path path = folder / "pens.plwx";
    ASSERT_TRUE(WritePlwxFile(ToWx(path), {panel}));
    const std::string bytes = ReadBytes(path);
    // The leading blank and the closing equals sign and quote make sure that a whole attribute
    // name is matched, not a part of a longer one.
    for (const char* name : {" Pen1.Tool=\"", " Pen1.Color=\"", " Pen2.Tool=\"", " Pen2.Color=\""})
        EXPECT_NE(bytes.find(name), std::string::npos) << name;
    EXPECT_EQ(bytes.find("Pen1/"), std::string::npos);
    // The exit status is 0 only if xmllint could be run and found the file well-formed.
    EXPECT_EQ(std::system(("xmllint --noout '" + path.string() + "'").c_str()), 0);
}

namespace {

// The element's line as its descriptors give it: each exchanged key's
// GetDisplayText, escaped, after the flags; a group's members after it.
void AppendDescribedLine(std::string& out, const Halvorn::PWCore::Element& element, int indentation)
{
    const std::string tag(PlwxTagOf(element).utf8_str());
    out += std::string(static_cast<std::size_t>(indentation), ' ') + "<" + tag + " Flags=\"" +
           std::to_string(element.GetFlags()) + "\" ";
    const std::vector<wxString> keys = *element.GetPropertyNames(true);
    for (const wxString& key : keys) {
        // Keys from the star on are not exchanged. A key before it for which the element gives no
        // descriptor is left out below, without an empty attribute.
        if (key.StartsWith("*"))
            break;
        if (const auto property = element.GetProperty(key, true))
            out += std::string(PlwxAttributeName(key).utf8_str()) + "=\"" +
                   std::string(PlwxEscapeValue(property->GetDisplayText()).utf8_str()) + "\" ";
    }
    if (const auto* group = dynamic_cast<const Halvorn::PWCore::Group*>(&element)) {
        // No line end here: the first member's line follows directly, as it does in the written
        // file.
        out += ">";
        group->ForEachDirectMember(
            [&](const Halvorn::PWCore::Element& member) { AppendDescribedLine(out, member, indentation + 2); });
        out += std::string(static_cast<std::size_t>(indentation), ' ') + "</" + tag + ">\r\n";
    } else {
        out += "/>\r\n";
    }
}

} // namespace

// Holes whose texts the writer takes from their fields, in a group and
// beside a pocket whose texts come from its descriptors: every line as the
// descriptors give it, in the C and the German number format.
TEST(PlwxWriter, ElementLinesAreThoseOfTheirDescriptors)
{
    using Halvorn::PWCore::Hole;
    auto panel = MakeOutlinedPanel();
    // Unit system 1 shows lengths in inches. One hole is switched to system 0 further down, so
    // both kinds of length text occur in the same file.
    panel->SetUnitSystem(1);
    auto* sunk = static_cast<Hole*>(panel->AppendElement(std::make_unique<Hole>(panel)));
    sunk->SetPosition({12345, 6789});
    sunk->SetCountersunk(1);
    sunk->SetDiameter(3000);
    // The name holds quotes, brackets, an ampersand and a letter beyond ASCII, so the escaping is
    // compared along with the numbers.
    sunk->SetName(wxString::FromUTF8("\"Senk\" <1> & \xC3\xA4"));
    sunk->Update();
    auto* thread = static_cast<Hole*>(panel->AppendElement(std::make_unique<Hole>(panel)));
    // A negative coordinate and one a thousandth off a round value test the sign and the rounding
    // of the length texts.
    thread->SetPosition({-2500, 40001});
    thread->SetThread(1);
    thread->SetDiameter(4005);
    thread->SetUnitSystem(0);
    thread->Update();
    std::vector<std::unique_ptr<Halvorn::PWCore::Element>> members;
    members.push_back(std::make_unique<Hole>(panel));
    members.back()->SetPosition({30000, 20000});
    auto group = std::make_unique<Halvorn::PWCore::Group>(panel);
    group->SetMembers(std::move(members));
    panel->AppendElement(std::move(group));
    panel->AppendElement(std::make_unique<Halvorn::PWCore::Plane>(panel))->SetPosition({45000, 15000});

    TempFolder folder;
    // Copied into a string because a later call of setlocale may overwrite the text that the
    // returned pointer refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // A system without the German locale skips that pass; the C locale is always there.
        if (std::setlocale(LC_NUMERIC, locale) == nullptr)
            continue;
        // Built anew in each pass, so that the descriptors' texts are made under the same number
        // format as the writer's.
        std::string expected;
        for (const Halvorn::PWCore::Element* e = panel->GetFirstElement(); e != nullptr; e = e->GetNext())
            AppendDescribedLine(expected, *e, 4);
        ASSERT_TRUE(WritePlwxFile(ToWx(folder / "lines.plwx"), {panel}));
        const std::string bytes = ReadBytes(folder / "lines.plwx");
        // The comparison runs from the outline to the panel's end tag and so leaves out the
        // options line, which no descriptor describes.
        const std::size_t start = bytes.find("    <Border ");
        const std::size_t end = bytes.find("  </Panel>");
        ASSERT_NE(start, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(bytes.substr(start, end - start), expected) << locale;
        // Guards against both sides being wrong alike: 12345 thousandths are 12.345 mm, and
        // divided by 25.4 that is 0.4860 inches. The decimal sign must be a point under the German
        // format too, and the inch mark is escaped.
        EXPECT_NE(expected.find(" X=\"0.4860 &quot;\" "), std::string::npos) << locale;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}
