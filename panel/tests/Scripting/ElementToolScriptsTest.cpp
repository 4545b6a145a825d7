// The element tools' calls written as scripts: the statements each add,
// update and drawing tool writes for its arguments, in their order, and the
// arguments refused before any script is made. The runs of these scripts
// on real panels are tested with the program's runner in the design
// program's tests.
#include "ProcessFolder.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Scripting::MCP::ToolCallToScript;

// The outcome of one call. A refused call leaves script empty and its message in error; an
// accepted one leaves error empty.
struct Translation {
    std::string script;
    std::string error;
};

// Translates one tool call without running the script. The numbers are static and count on through
// the tests of a process, so a script's tag depends on the calls before it and no test expects a
// fixed one.
Translation Translate(const std::string& tool, const std::string& arguments)
{
    Translation t;
    // The numbers of the tests' one tool server.
    static Scripting::MCP::ToolCallNumbers numbers;
    t.script = ToolCallToScript(PanelTest::TestSettings(), numbers, tool, arguments, t.error);
    return t;
}

// The lines of the script that begin with the text, in their order.
std::vector<std::string> LinesStarting(const std::string& script, const std::string& start)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < script.size()) {
        // Behind the last line feed end is npos and the count reaches past the text; substr cuts
        // it there, so a last line without a line feed is still taken.
        const std::size_t end = script.find('\n', from);
        const std::string line = script.substr(from, end - from);
        if (line.rfind(start, 0) == 0)
            lines.push_back(line);
        // Leaving has to come before the step below: npos + 1 wraps to 0, and the loop would begin
        // again at the first line and never end.
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    return lines;
}

// Whether the script holds the text as a whole line. The first line has no line feed before it and
// needs a test of its own; a last line that lacks its line feed does not count.
bool HasLine(const std::string& script, const std::string& line)
{
    return script.rfind(line + "\n", 0) == 0 || script.find("\n" + line + "\n") != std::string::npos;
}

// A file of the test's own, removed at the end.
struct TempFile {
    // The process id keeps test processes side by side apart, the running number the files of one
    // process. Nothing is created here: the test writes a file or makes a pipe at the path, and
    // the destructor removes either.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("pw-tool-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    static inline int counter = 0;
    ~TempFile() { std::filesystem::remove(path); }
};

// Looks for statements in the text of the scripts. Conditions decided at the run stay visible as
// written: a bolt of diameter 2.5 gives (2.5<=2.5), and a hole without depth gives if(0>0), so
// that SetBlindHole(0) is not reached.
TEST(AddToolScripts, StatementsOfTheArguments)
{
    // The string "12,5" is written as 12.5. A cavityType outranks type, so circle_in_circle with
    // diameter 9 is made, with 0 for the four values not given. A pen without a tool takes
    // engraver_0_2mm, a path without a pen takes pen 0, and arcToMP ends in 1 without dir but in 0
    // with dir 1.
    const struct {
        const char* tool;
        // Some unfit values of the update tools are passed over, not refused: one trapezoid angle
        // writes no SetTrapezoid, and a bolt type given as the string "2" writes no SetType.
        const char* arguments;
        // An entry ending in a semicolon has to be a whole line. Others, such as the beginning of
        // new DxfContour before its changing tag, may stand anywhere. No entry may be empty, since
        // the loop reads its last character.
        std::vector<std::string> lines;  // whole lines the script holds
        std::vector<std::string> absent; // texts it must not hold
    } cases[] = {
        {"add_drill_hole",
         R"({"x":10,"y":20,"diameter":5})",
         {"if(0>0) e.SetBlindHole(0);", "frontpanel.AddElement(e,10,20);"},
         {}},
        {"add_drill_hole",
         R"({"x":"12,5","y":20,"diameter":5,"depth":3})",
         {"if(3>0) e.SetBlindHole(3);", "frontpanel.AddElement(e,12.5,20);"},
         {}},
        {"add_text",
         R"({"text":"A\"b"})",
         {"e.SetTextSize(5);", "frontpanel.AddElement(e,0,0);", "e.SetVAlignment(valign_baseline);"},
         {"SetAlignment"}},
        {"add_text",
         R"({"alignment":"Center","vAlignment":"center"})",
         {"e.SetVAlignment(valign_center);"},
         {"SetAlignment"}},
        {"add_text",
         R"({"alignment":"right","vAlignment":"top"})",
         {"e.SetAlignment(align_right);"},
         {"SetVAlignment"}},
        {"add_cavity",
         R"({"type":"rectangular","width":20,"height":10,"depth":1})",
         {"c.MakeRectangular(20, 10, 1, 0);", "frontpanel.AddElement(c, 0, 0);"},
         {}},
        {"add_cavity",
         R"({"type":"rectangular","cavityType":"circle_in_circle","diameter":9})",
         {"c.MakeCircleInCircle(9, 0, 0, 0, 0);"},
         {}},
        {"add_bolt", R"({"diameter":2.5})", {"var bt=(2.5<=2.5)?\"GU25\":\"GU30\";"}, {}},
        {"add_line",
         R"({"x1":10,"y1":10,"x2":10,"y2":20,"lineWidth":0.3})",
         {"var _x1 = 10, _y1 = 10;", "e.SetWidth(0.3);", "frontpanel.AddElement(e, (_x1+_x2)/2, (_y1+_y2)/2);"},
         {}},
        {"add_rectangle",
         R"({"width":20,"height":10,"filled":true})",
         {"e.SetAngle(0);", "frontpanel.AddElement(e, 0, 0);"},
         {}},
        {"add_curved_slot", R"({"innerRadius":10,"width":1,"arcLength":90})", {"e.SetAngle(0);"}, {}},
        {"add_dxf_contour_draw",
         R"({"segments":[{"type":"start","x":0,"y":0},{"type":"arcToMP","x":1,"y":1,"mx":0,"my":1},)"
         R"({"type":"arcToMP","x":0,"y":2,"mx":0,"my":1,"dir":1},{"type":"finish"}],"scale":0.35,"refPoint":2,)"
         R"("depth":2})",
         {"var e = new DxfContour(\"dxfc_", "e.ArcToMP(1, 1, 0, 1, 1);", "e.ArcToMP(0, 2, 0, 1, 0);", "e.Finish();"},
         {"SetDepth", "SetAngle"}},
        {"add_hpgl_draw",
         R"({"pens":[{"color":3},{"color":4,"tool":"engraver_0_8mm"}],"paths":[{"segments":[{"type":"start","x":0,)"
         R"("y":0},{"type":"lineTo","x":5,"y":0},{"type":"finish"}]},{"pen":1,"segments":[{"type":"start","x":0,)"
         R"("y":0},{"type":"bezier2To","x":5,"y":0,"cx1":2,"cy1":3},{"type":"finish"}]}],"angle":30,"mirror":true})",
         {"var pen_0 = e.DefinePen(3, engraver_0_2mm);", "var pen_1 = e.DefinePen(4, engraver_0_8mm);",
          "e.ChangePen(pen_0);", "e.ChangePen(pen_1);", "e.Bezier2To(5, 0, 2, 3);"},
         {}},
        {"update_drillhole", R"({"element":"a"})", {"var _changed = [];"}, {"_changed.push(\""}},
        {"update_recthole", R"({"element":"a","trapezoidAngles":[10]})", {}, {"SetTrapezoid"}},
        {"update_recthole",
         R"({"element":"a","trapezoidAngles":[10,20]})",
         {"_ask(\"trapezoidAngles\", function() { return [_props().angleLeft, _props().angleRight]; }, undefined);",
          "e.SetTrapezoid(10, 20);"},
         {}},
        {"update_bolt", R"({"element":"a","type":"2"})", {}, {"SetType"}},
        {"update_print_graphic",
         R"({"element":"a","mirror":0,"scaleX":0.25,"refPoint":4})",
         {"e.SetScaleX(25);", "e.SetRefPoint(2);"},
         {"Mirror\")"}},
        {"update_dxf_contour",
         R"({"element":"a","refPoint":3,"asCavity":false})",
         {"e.SetRefPoint(4);", "e.SetAsCavity(false);"},
         {}},
    };
    for (const auto& c : cases) {
        const Translation t = Translate(c.tool, c.arguments);
        EXPECT_EQ(t.error, "") << c.tool << " " << c.arguments;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(HasLine(t.script, line) || (line.back() != ';' && t.script.find(line) != std::string::npos))
                << c.tool << ": no line " << line << " in\n"
                << t.script;
        // The search covers the whole script, so a bare name such as SetDepth rules out the call
        // with whatever argument: the drawn contour is given depth 2 and must still not write it.
        for (const std::string& text : c.absent)
            EXPECT_EQ(t.script.find(text), std::string::npos) << c.tool << ": " << text << " in\n" << t.script;
    }
}

// The alignment statement has to follow AddElement, and so does the angle of a drawing. The
// alignment's name is looked up at the run by the constants' own values, not by numbers the
// translator writes.
TEST(AddToolScripts, TheTextIsAlignedAfterItsPlacementAndReportedByTheConstants)
{
    const std::string script = Translate("add_text", "{}").script;
    EXPECT_LT(script.find("frontpanel.AddElement"), script.find("e.SetVAlignment"));
    EXPECT_NE(script.find("_va[valign_baseline]='baseline'; _va[valign_center]='center';"), std::string::npos);
    const std::string hpgl = Translate("add_hpgl_draw", R"({"pens":[{"color":1}],"paths":[{"segments":[)"
                                                        R"({"type":"start","x":0,"y":0},{"type":"lineTo","x":1,"y":0},)"
                                                        R"({"type":"finish"}]}],"angle":5})")
                                 .script;
    EXPECT_LT(hpgl.find("frontpanel.AddElement"), hpgl.find("e.SetAngle(5);"));
}

// One counter serves different tools: the tags begin with dh_ and rh_, yet the second number is
// the first plus one. If the first digits were 000a, number would be 10 and the second script
// would have to hold the tag of 11.
TEST(AddToolScripts, ConsecutiveCallsGetConsecutiveTags)
{
    const std::string first = Translate("add_drill_hole", "{}").script;
    const std::string second = Translate("add_rect_hole", "{}").script;
    const std::size_t at = first.find("\"dh_") + 4;
    const unsigned number = std::stoul(first.substr(at, 4), nullptr, 16);
    EXPECT_NE(second.find("\"rh_" + Scripting::MCP::CallTag(number + 1) + "\""), std::string::npos) << second;
}

// Factors become percent: 0.3 gives 30, and 2 with 0.5 gives 200 and 50. Reference points 1, 2 and
// 3 become 1, 3 and 4. The string "2" is not taken as a number here, so the result is the default
// centre, as when none is given.
TEST(AddToolScripts, FileToolsScaleAndReferencePoints)
{
    const TempFile file;
    // The file must exist before the calls, since a path that names no regular file is refused.
    // The unnamed stream closes with the statement, so the text is written by then.
    std::ofstream(file.path) << "IN;";
    const std::string path = file.path.string();
    const struct {
        const char* tool;
        std::string arguments;
        // It begins with the quote that closes the path; the tag and the temporary path before it
        // change from run to run, so the end of the line is compared.
        std::string construction; // the text the construction holds
    } cases[] = {
        // The published centre (4) is the model's 2.
        {"add_hpgl_engraving", R"({"hpglPath":")" + path + R"(","scale":0.3})", "\", 2, 30, -1, false);"},
        {"add_hpgl_engraving", R"({"hpglPath":")" + path + R"(","refPoint":"2"})", "\", 2, 100, -1, false);"},
        {"add_hpgl_engraving", R"({"hpglPath":")" + path + R"(","refPoint":2,"crossFormedBy":1,"engraveCross":true})",
         "\", 3, 100, 1, true);"},
        {"add_dxf_contour", R"({"dxfPath":")" + path + R"(","scale":0.25,"refPoint":1,"depth":1})",
         "\", 1, 25, false);"},
        {"add_graph_file", R"({"graphPath":")" + path + R"(","scaleX":2,"scaleY":0.5,"refPoint":3})",
         "\", 4, 200, 50, 0);"},
    };
    for (const auto& c : cases) {
        const Translation t = Translate(c.tool, c.arguments);
        ASSERT_EQ(t.error, "") << c.arguments;
        const std::vector<std::string> lines = LinesStarting(t.script, "var e = new ");
        ASSERT_EQ(lines.size(), 1u) << t.script;
        EXPECT_EQ(lines[0].substr(lines[0].size() - c.construction.size()), c.construction) << lines[0];
        // None of these cases asks for a cavity, so even the contour given depth 1 writes no
        // SetDepth. The call below sets asCavity and gets it.
        EXPECT_EQ(t.script.find("SetDepth"), std::string::npos);
    }
    const Translation cavity =
        Translate("add_dxf_contour", R"({"dxfPath":")" + path + R"(","asCavity":true,"depth":1.5,"angle":10})");
    EXPECT_TRUE(HasLine(cavity.script, "e.SetDepth(1.5);")) << cavity.script;
    EXPECT_LT(cavity.script.find("e.SetAngle(10);"), cavity.script.find("e.SetDepth(1.5);"));
}

std::string Repeated(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// The messages are compared whole, with their code before the colon where they have one, and the
// script has to stay empty.
TEST(AddToolScripts, RefusedArguments)
{
    const TempFile pipe;
    // A pipe exists but is no regular file. Opening it to read would wait for a writer, so it has
    // to be refused by its kind; /dev/zero, which never ends, is refused the same way.
    ASSERT_EQ(mkfifo(pipe.path.c_str(), 0600), 0);
    const std::string pipePath = pipe.path.string();
    const TempFile regular;
    std::ofstream(regular.path) << "x";
    const std::string regularPath = regular.path.string();
    const std::string cavityText =
        ". Valid: circular, rectangular, rect_in_rect, circle_in_circle, circle_in_rect, rect_in_circle";
    // The shortest list the drawing tools take: start, one path segment, finish. Cases about pens,
    // paths or the reference point use it so that the segments give no cause for refusal.
    const std::string segments3 = R"([{"type":"start","x":0,"y":0},{"type":"lineTo","x":1,"y":0},{"type":"finish"}])";
    // 16383 times the two-byte letter is 32766 bytes, and the W behind it makes 32767, one too
    // many; 16384 times a and a line feed is 32768. Pens count from 0, so with two pens index 2 is
    // out of range. One case is quoted with a tilde because the )" in its tool name would end a
    // plain raw string.
    const struct {
        const char* tool;
        // A pen's tool is written into the script without quotes, as in DefinePen(3,
        // engraver_0_2mm), so a name outside the four constants is refused and does not become a
        // statement. The colour must be an integer: the string "5" is refused, though
        // add_drill_hole takes "12,5" for a coordinate.
        std::string arguments;
        std::string error;
    } cases[] = {
        {"add_cavity", R"({"cavityType":"oval","type":"circular"})", "Invalid cavity type: oval" + cavityText},
        {"add_hpgl_engraving", R"({"hpglPath":")" + regularPath + R"(","refPoint":5})",
         "refPoint must be between 0 and 4 for HpglEngraving"},
        {"add_dxf_contour", R"({"dxfPath":")" + regularPath + R"(","refPoint":-1})",
         "refPoint must be between 0 and 4 for DxfContour"},
        {"add_graph_file", R"({"graphPath":")" + pipePath + R"("})",
         "INVALID_PARAMETER:graphPath must name a regular file of at most 256 MiB"},
        {"add_hpgl_engraving", R"({"hpglPath":"/dev/zero"})",
         "INVALID_PARAMETER:hpglPath must name a regular file of at most 256 MiB"},
        {"add_dxf_contour", R"({"dxfPath":"/no/such/file.dxf"})",
         "INVALID_PARAMETER:dxfPath must name a regular file of at most 256 MiB"},
        {"update_text", R"({"element":"a","color":3,"size":2})", "unknown properties: color"},
        // A text is measured in bytes of UTF-8, its line feeds among them.
        {"add_text", R"({"x":1,"y":1,"text":")" + std::string(32767, 'W') + "\"}",
         "INVALID_PARAMETER:text must hold at most 32766 bytes"},
        {"add_text", R"({"x":1,"y":1,"text":")" + Repeated("\xC3\xA9", 16383) + "W\"}",
         "INVALID_PARAMETER:text must hold at most 32766 bytes"},
        {"update_text", R"({"element":"a","text":")" + Repeated("a\\n", 16384) + "\"}",
         "INVALID_PARAMETER:text must hold at most 32766 bytes"},
        {"update_drillhole", R"({"element":"a","threading":"Metric-M3","countersink":"DIN74A-M3"})",
         "INCOMPATIBLE_OPTIONS:threading and countersink are mutually exclusive on a single drill hole. Pass only one "
         "of: threading, countersink, countersinkParams."},
        {"update_drillhole",
         R"({"element":"a","countersinkParams":{"coneDiameter":6,"drillDiameter":3,"sinkDepth":1}})",
         "countersinkParams requires numeric coneDiameter, drillDiameter, sinkDepth, coneAngle"},
        {"update_bolt", R"({"element":"a","type":100000})",
         "INVALID_PARAMETER:type must be an index of the bolt catalogue"},
        {"update_bolt", R"({"element":"a","type":-1})",
         "INVALID_PARAMETER:type must be an index of the bolt catalogue"},
        {"add_dxf_contour_draw", R"({"segments":[{"type":"start","x":0,"y":0},{"type":"finish"}]})",
         "add_dxf_contour_draw requires 'segments' array with at least 3 entries (start, at least one path segment, "
         "finish)"},
        {"add_dxf_contour_draw", R"({"segments":[{"x":0},{"type":"lineTo","x":1,"y":0},{"type":"finish"}]})",
         "First segment must be of type 'start'"},
        {"add_dxf_contour_draw",
         R"({"segments":[{"type":"start","x":0,"y":0},{"type":"lineTo","x":1,"y":0},)"
         R"({"type":"lineTo","x":1,"y":0}]})",
         "Last segment must be of type 'finish'"},
        {"add_dxf_contour_draw", R"({"refPoint":7,"segments":)" + segments3 + "}", "refPoint must be between 0 and 4"},
        {"add_dxf_contour_draw",
         R"({"segments":[{"type":"start","x":0,"y":0},{"type":"lineTo","x":1,"y":0},)"
         R"({"type":"lineTo","x":1},{"type":"finish"}]})",
         "Segment 2 (lineTo): requires x, y"},
        {"add_dxf_contour_draw",
         R"({"segments":[{"type":"start","x":0,"y":0},{"type":"arcTo","x":1,"y":0},)"
         R"({"type":"finish"}]})",
         "Segment 1: unknown type 'arcTo'"},
        {"add_dxf_contour_draw", R"({"segments":[{"type":"start","x":0,"y":0},5,{"type":"finish"}]})",
         "Segment 1 is not an object"},
        {"add_hpgl_draw", R"({"pens":[],"paths":[{"segments":)" + segments3 + "}]}",
         "add_hpgl_draw requires 'pens' array with at least 1 entry"},
        {"add_hpgl_draw", R"({"pens":[{"color":1}],"paths":{}})",
         "add_hpgl_draw requires 'paths' array with at least 1 entry"},
        {"add_hpgl_draw", R"({"pens":[{"color":"5"}],"paths":[{"segments":)" + segments3 + "}]}",
         "Pen 0 missing 'color' (integer)"},
        {"add_hpgl_draw",
         R"~({"pens":[{"color":5,"tool":"frontpanel.Clear()"}],"paths":[{"segments":)~" + segments3 + "}]}",
         "Pen 0: tool must be one of engraver_0_2mm, engraver_0_4mm, engraver_0_6mm, engraver_0_8mm"},
        {"add_hpgl_draw", R"({"pens":["engraver_0_2mm"],"paths":[{"segments":)" + segments3 + "}]}",
         "Pen 0 is not an object"},
        {"add_hpgl_draw", R"({"pens":[{"color":1},{"color":2}],"paths":[{"pen":2,"segments":)" + segments3 + "}]}",
         "Path 0: pen index 2 out of range"},
        {"add_hpgl_draw", R"({"pens":[{"color":1}],"paths":[{"pen":-1,"segments":)" + segments3 + "}]}",
         "Path 0: pen index -1 out of range"},
        {"add_hpgl_draw", R"({"pens":[{"color":1}],"paths":[{"segments":)" + segments3 + R"(},[]]})",
         "Path 1 is not an object"},
        {"add_hpgl_draw",
         R"({"pens":[{"color":1}],"paths":[{"segments":[{"type":"start","x":0,"y":0},)"
         R"({"type":"bezier3To","x":1,"y":0,"cx1":0,"cy1":0,"cx2":1},{"type":"finish"}]}]})",
         "Path 0 segment 1 (bezier3To): requires x, y, cx1, cy1, cx2, cy2"},
        {"add_hpgl_draw",
         R"({"pens":[{"color":1}],"paths":[{"segments":[{"type":"start","x":0,"y":0},)"
         R"({"type":"lineTo","x":1,"y":0}]}]})",
         "Path 0 requires 'segments' array with at least 3 entries"},
    };
    for (const auto& c : cases) {
        const Translation t = Translate(c.tool, c.arguments);
        // Cut to 200 characters, as some arguments hold texts of more than 32000 bytes that would
        // flood the report.
        EXPECT_EQ(t.error, c.error) << c.tool << " " << c.arguments.substr(0, 200);
        // A refusal at a late segment must not hand back the statements written for the earlier
        // ones.
        EXPECT_EQ(t.script, "") << c.tool << " " << c.arguments.substr(0, 200);
    }
    // The longest text a call may engrave.
    EXPECT_EQ(Translate("add_text", R"({"x":1,"y":1,"text":")" + Repeated("\xC3\xA9", 16383) + "\"}").error, "");
    EXPECT_EQ(Translate("update_text", R"({"element":"a","text":")" + std::string(32766, 'W') + "\"}").error, "");
}

// The order of the changes is the tool's own: pitch comes first in the arguments, yet SetDiameter
// is written before SetPitch.
TEST(UpdateToolScripts, ChangesFollowTheToolsOrder)
{
    const std::string script = Translate("update_drillhole", R"({"pitch":0.5,"element":"a","diameter":4})").script;
    const std::vector<std::string> changes = LinesStarting(script, "e.Set");
    ASSERT_EQ(changes.size(), 2u) << script;
    EXPECT_EQ(changes[0], "e.SetDiameter(4);");
    EXPECT_EQ(changes[1], "e.SetPitch(0.5);");
    // Index 0 is a valid type, not an absent one, and is written as a bolt's id in quotes.
    EXPECT_NE(Translate("update_bolt", R"({"element":"a","type":0})").script.find("e.SetType(\""), std::string::npos);
}

// Index 0 must give AA1 with the first record and BB2 with the second, so a catalogue kept from
// the first would fail in the second round. Index 1 is refused in both, as a single bolt leaves 0
// as the sole index.
TEST(UpdateToolScripts, TheBoltTypeIsAnIndexOfTheCatalogueOfTheRecordHanded)
{
    // Two records whose configuration folders hold catalogues of one bolt
    // each, of other ids.
    static const PanelTest::ProcessFolder folders("pw-tool-bolts-");
    ASSERT_FALSE(folders.path().empty());
    const struct Case {
        const char* folder;
        const char* bolt;
    } cases[] = {{"first", "AA1"}, {"second", "BB2"}};
    for (const Case& c : cases) {
        const std::filesystem::path folder = folders.path() / c.folder;
        std::filesystem::create_directories(folder);
        // One system, one type that names it and one bolt that names the type. The stream closes
        // with the statement, before the translator needs the file.
        std::ofstream(folder / "Bolt.ini")
            << "[System:S]\n[Type:T01X]\nSystem=S\n[Bolt:" << c.bolt << "]\nType=T01X\nLengths=6000\n";
        GlobalSettingsRecord settings = PanelTest::TestSettings();
        settings.IniPath = wxString::FromUTF8(folder.string() + "/");
        Scripting::MCP::ToolCallNumbers numbers;
        std::string error;
        const std::string script =
            ToolCallToScript(settings, numbers, "update_bolt", R"({"element":"a","type":0})", error);
        EXPECT_EQ(error, "") << c.folder;
        EXPECT_NE(script.find("e.SetType(\"" + std::string(c.bolt) + "\");"), std::string::npos) << script;
        ToolCallToScript(settings, numbers, "update_bolt", R"({"element":"a","type":1})", error);
        EXPECT_EQ(error, "INVALID_PARAMETER:type must be an index of the bolt catalogue") << c.folder;
    }
}

} // namespace
