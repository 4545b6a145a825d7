// The panel, selection, scale and service tools without a panel: their
// catalogue entries in the whole tool list, the translations' refusals and
// the texts they write, the fixed guides, and the documentation search on a
// database made in the test and on the shipped one. Their runs on a panel
// are tested with the program's runner in the design program's tests.
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/DocDatabase.h"
#include "Scripting/Tools/DocumentationSearch.h"
#include "Scripting/Tools/PanelToolEntries.h"
#include "Scripting/Tools/ToolCatalogue.h"
#include "Scripting/Tools/ToolDefinitions.h"
#include "Scripting/Tools/ToolGuides.h"
#include "Scripting/Tools/ToolServerState.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <rapidjson/prettywriter.h>
#include <rapidjson/schema.h>
#include <rapidjson/stringbuffer.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Scripting::MCP;
namespace fs = std::filesystem;

rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    // An EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failure the document is returned all the same, so callers that index it rely on the text
    // being valid.
    EXPECT_TRUE(ParseJsonText(text.c_str(), document)) << text;
    return document;
}

// The numbers of the tests' one tool server.
ToolCallNumbers& TestNumbers()
{
    // One counter serves every translation in this process, so the numbers depend on how many
    // calls came before. A test must read the counter and not assume a fixed number.
    static ToolCallNumbers numbers;
    return numbers;
}

std::string Translated(const std::string& tool, const std::string& arguments, std::string& error)
{
    // Clearing first keeps the message of an earlier call from being taken for this one's. A
    // refused translation gives an empty script together with a message in error.
    error.clear();
    return ToolCallToScript(PanelTest::TestSettings(), TestNumbers(), tool, arguments, error);
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(PanelToolEntriesTest, TheWholeCatalogueInItsOrder)
{
    const std::vector<ToolDef> tools =
        BuildToolDefs(std::make_shared<ToolServerState>(), PanelTest::TestSettings(), wxString(), {}, {});
    const auto rows = ToolCatalogueRows();
    // An ASSERT is needed, as the loop and the checks of tools[2] and tools[3] below index the
    // list by position.
    ASSERT_EQ(tools.size(), 68u);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i].name, rows[i].name);
        EXPECT_TRUE(tools[i].compiledInputSchema) << tools[i].name;
        EXPECT_TRUE(tools[i].compiledOutputSchema) << tools[i].name;
        EXPECT_TRUE(tools[i].handler) << tools[i].name;
    }
    // The description is compared byte for byte, including its runs of blanks and the warning
    // signs written as UTF-8 escapes. A change of wording in the catalogue has to be repeated
    // here.
    EXPECT_EQ(tools[2].description,
              " \xE2\x9A\xA0\xEF\xB8\x8F MANDATORY: Call get_usage_rules BEFORE using batch_operations! Executes "
              "multiple operations in a batch (max 100). Perefered over direct tool calls. \n            "
              "\xE2\x9A\xA0\xEF\xB8\x8F STRICT FORMATTING REQUIRED : \n            Tool Names : Use the base name "
              "WITHOUT any MCP or Bridge prefix(e.g., use 'add_drill_hole', NOT 'PLW-MCP.add_drill_hole'). \n      "
              "      Parameter Nesting : All function - specific parameters must be wrapped inside the 'args' object. "
              "\n            Array Structure : The \"operations\" parameter must be a JSON array of objects.");
    // The batch reply's success branch does not ask for success true.
    EXPECT_FALSE(Has(tools[2].outputSchema, "allOf"));
    // The next tool serves as the counterpart: its output schema does hold "allOf", so the check
    // above is not passing merely because the word never occurs.
    EXPECT_TRUE(Has(tools[3].outputSchema, "allOf"));

    // The entry is dereferenced without a check, so only names known to FindPanelToolEntry may be
    // passed; for others it returns null, as the last line of this test shows.
    const auto schema = [](const char* name) { return Parsed(FindPanelToolEntry(name)->inputSchema); };
    const auto select = schema("select_elements");
    // Which arguments are needed is expressed by alternatives: exactly one of elements and box
    // must be there. A plain "required" list could not say this, and it must be absent so that
    // neither is demanded alone.
    EXPECT_FALSE(select.HasMember("required"));
    ASSERT_TRUE(select.HasMember("oneOf"));
    EXPECT_EQ(WriteJson(select["oneOf"]), R"([{"required":["elements"]},{"required":["box"]}])");
    EXPECT_FALSE(schema("check_panel").HasMember("required"));
    // Panel tools and element tools are looked up separately, and neither lookup answers for the
    // other's names.
    EXPECT_EQ(FindElementToolEntry("new_frontpanel"), nullptr);
    EXPECT_EQ(FindPanelToolEntry("add_drill_hole"), nullptr);
}

TEST(PanelToolEntriesTest, SchemasRefuseWhatTheToolsCannotTake)
{
    const std::vector<ToolDef> tools =
        BuildToolDefs(std::make_shared<ToolServerState>(), PanelTest::TestSettings(), wxString(), {}, {});
    // An unknown tool name is reported as a failure of its own. Returning false alone would let a
    // misspelt name pass in every row that expects a refusal.
    const auto valid = [&tools](const std::string& name, const std::string& arguments) {
        for (const ToolDef& tool : tools)
            if (tool.name == name) {
                rapidjson::Document document = Parsed(arguments);
                // A RapidJSON validator carries the state of its run, so each document gets a new
                // one, while the compiled schema is shared.
                rapidjson::SchemaValidator validator(*tool.compiledInputSchema);
                return document.Accept(validator);
            }
        ADD_FAILURE() << name;
        return false;
    };
    std::string many;
    // This makes 101 operations, one more than the batch's maximum of 100. Each is valid by
    // itself, so only their number can be the reason for the refusal.
    for (int i = 0; i < 101; ++i)
        many += std::string(i > 0 ? "," : "") + R"({"tool":"t","args":{}})";
    // Several rows differ in just one point from a valid call: tool 0 and "auto" pass while -1 and
    // "manual" do not, and a thickness of 10 passes while 10.5 does not. Names are matched with
    // their case, so the topic "Scale" is refused. In select_elements, both selectors together are
    // as wrong as none.
    const struct {
        const char* tool;
        std::string arguments;
        bool valid;
    } cases[] = {
        {"batch_operations", "{\"operations\":[" + many + "]}", false},
        {"batch_operations", R"({"operations":[]})", false},
        {"batch_operations", R"({"operations":[{"tool":"t"}]})", false},
        {"batch_operations", R"({"operations":[{"tool":"t","args":{},"x":1}]})", false},
        {"batch_operations", R"({"operations":[{"tool":"t","args":{}}]})", true},
        {"select_elements", R"({"elements":["a"],"box":[0,0,1,1]})", false},
        {"select_elements", R"({})", false},
        {"select_elements", R"({"box":[0,0,1,1],"mode":"add"})", true},
        {"set_element_flags", R"({"element":"a","tool":0})", true},
        {"set_element_flags", R"({"element":"a","tool":"auto"})", true},
        {"set_element_flags", R"({"element":"a","tool":-1})", false},
        {"set_element_flags", R"({"element":"a","tool":"manual"})", false},
        {"check_panel", R"({})", true},
        {"check_panel", R"({"minSeverity":"debug"})", false},
        {"new_frontpanel", R"({"name":"p","thickness":10,"width":10,"height":10})", true},
        {"new_frontpanel", R"({"name":"p","thickness":10.5,"width":10,"height":10})", false},
        {"undo_redo", R"({})", true},
        {"search_documentation", R"({"query":"a","max_results":11})", false},
        {"search_documentation", R"({"query":"a","language":"it"})", false},
        {"get_tool_guide", R"({"topic":"Scale"})", false},
        {"add_scale_linear", R"({"x":1,"y":2,"ticks":1})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valid(c.tool, c.arguments), c.valid) << c.tool << " " << c.arguments;
}

// Translation errors, in a table: the tool, its arguments and the message.
TEST(PanelToolBodiesTest, TranslationErrors)
{
    // The arguments go straight to the translation without passing the schema, so it must refuse
    // by itself even what the schema already excludes, such as a single tick. The scale rows leave
    // out x and y and still get the message about the value they test. Five labels without a tick
    // count fail because the default is 11 ticks, and angles from 0 to 361 span one degree too
    // many. Unknown properties are gathered into one message instead of stopping at the first.
    const struct {
        const char* tool;
        const char* arguments;
        const char* error;
    } cases[] = {
        {"update_panel", R"({"width":5,"colour":1,"x":2})", "unknown properties: colour, x"},
        {"update_panel", R"({"filledIn":true,"printed":true})",
         "filledIn and printed are mutually exclusive border-engraving states; cannot set both to true in one call"},
        {"update_panel", R"({"cornerRadii":[1,2,3]})", "cornerRadii must have 1 or 4 values"},
        {"update_panel", R"({"edgeMachining":{"frontShape":1,"frontDepth":1,"rearShape":"1","rearDepth":1}})",
         "edgeMachining requires numeric frontShape, frontDepth, rearShape, rearDepth"},
        {"save_frontpanel", R"({"filename":"a.txt"})", "INVALID_PARAMETER:filename must end in .plw"},
        {"save_frontpanel", R"({"filename":"/home/u/.bashrc","overwrite":true})",
         "INVALID_PARAMETER:filename must end in .plw"},
        {"find_element", R"({"element":"","name":"Hole1"})",
         "find_element requires 'element' (or legacy 'name') string parameter"},
        {"set_element_name", R"({"element":"a","newName":""})",
         "set_element_name requires a non-empty 'newName' string"},
        {"set_element_flags", R"({"element":"a","tool":"AUTO"})", "tool must be integer or 'auto'"},
        {"select_elements", R"({"elements":["a"],"mode":"toggle"})", "mode must be 'replace' or 'add'"},
        {"select_elements", R"({"box":[0,0,50]})",
         "select_elements requires either 'elements' array or 'box' [x1,y1,x2,y2]"},
        {"select_elements", R"({"box":[0,0,"50",50]})", "box must be an array of 4 numbers [x1,y1,x2,y2]"},
        {"group_elements", R"({"elements":[]})", "group_elements requires non-empty 'elements' array"},
        {"group_elements", R"({"elements":["a",2]})",
         "group_elements: all entries must be strings (element name or ID)"},
        {"add_scale_linear", R"({"ticks":1})", "ticks must be >= 2"},
        {"add_scale_linear", R"({"ticks":1001})", "ticks must be <= 1000"},
        {"add_scale_linear", R"({"ticks":2000000000})", "ticks must be <= 1000"},
        {"add_scale_linear", R"({"subTicks":101})", "subTicks must be <= 100"},
        {"add_scale_linear", R"({"tickEngraver":"engraver_1mm"})",
         "tickEngraver must be one of engraver_0_2mm/0_4mm/0_6mm/0_8mm"},
        {"add_scale_linear", R"({"subTickEngraver":"x"})", "subTickEngraver invalid"},
        {"add_scale_round", R"({"baselineEngraver":""})", "baselineEngraver invalid"},
        {"add_scale_linear", R"({"labels":["a","b","c","d","e"]})", "labels array length must equal ticks"},
        {"add_scale_linear", R"({"ticks":2,"labels":["a","b"],"tickValues":[1]})",
         "tickValues array length must equal ticks"},
        {"add_scale_linear", R"({"length":0})", "length must be positive"},
        {"add_scale_linear", R"({"direction":"north"})", "direction must be one of right/up/left/down"},
        {"add_scale_round", R"({"radius":-1})", "radius must be positive"},
        {"add_scale_round", R"({"startAngle":0,"endAngle":361})", "Angle range exceeds 360 degrees"},
        {"add_scale_round", R"({"tickSide":"both"})", "tickSide must be outer or inner"},
        {"add_scale_linear", R"({"ticks":2,"labels":["a",3]})", "labels[i] must be string"},
        {"add_scale_linear", R"({"ticks":2,"tickValues":[1,"2"]})", "tickValues[i] must be number"},
        {"add_scale_linear", R"({"ticks":1000,"subTicks":100})",
         "INVALID_PARAMETER:the call would do 249104 steps of work (letters and strokes it draws, labels and "
         "elements it makes, values it is given); a call does at most 50000. Ask for less in one call (a shorter "
         "text, fewer ticks, sub-ticks or labels) and make the rest in further calls."},
    };
    for (const auto& c : cases) {
        std::string error;
        // Both halves are checked: a refusal must leave no script that could be run, and it must
        // give the exact message, which is what the caller of the tool gets to read.
        EXPECT_EQ(Translated(c.tool, c.arguments, error), "") << c.tool << " " << c.arguments;
        EXPECT_EQ(error, c.error) << c.tool << " " << c.arguments;
    }
}

// A call's work is counted before it runs: the strokes of a scale of 1000
// ticks with 48 sub-ticks between them, its values and the bytes of its
// unit suffix come to the limit, one byte more is refused; a text of the
// longest an engraving takes stays within it.
TEST(PanelToolBodiesTest, ACallDoesAtMostItsStepsOfWork)
{
    // The 1000 ticks have 999 gaps with 48 sub-ticks each, which is 47952, so there are 48952
    // strokes. With 894 suffix bytes that makes 49846 and leaves 154 of the 50000 steps for the
    // other things counted. The 895th byte brings the sum to 50001. Tick labels are switched off
    // so that their letters do not count.
    const struct {
        std::string tool;
        std::string arguments;
        bool refused;
    } cases[] = {
        {"add_scale_linear",
         R"({"ticks":1000,"subTicks":48,"tickLabel":false,"unitSuffix":")" + std::string(894, 'm') + "\"}", false},
        {"add_scale_linear",
         R"({"ticks":1000,"subTicks":48,"tickLabel":false,"unitSuffix":")" + std::string(895, 'm') + "\"}", true},
        {"add_text", R"({"x":1,"y":2,"text":")" + std::string(32766, 'W') + "\"}", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::string script = Translated(c.tool, c.arguments, error);
        EXPECT_EQ(script.empty(), c.refused) << c.tool << " " << c.arguments.substr(0, 60);
        // rfind with position 0 looks only at the start of the message, so this is a prefix test.
        // It ties the refusal to the exact count of 50001; a call refused for some other reason
        // would not pass.
        EXPECT_EQ(error.rfind("INVALID_PARAMETER:the call would do 50001 steps of work", 0) == 0, c.refused) << error;
    }
}

// What the translations write: texts each script must hold, and must not.
TEST(PanelToolBodiesTest, ScriptsHoldTheirStatements)
{
    // The rows also pin how odd values are treated. One corner radius is used for all four
    // corners, while an origin with one value is dropped. A missing or fractional step count means
    // one undo, 2 means two redos and 0 does nothing. With both elements and box given, the
    // elements win, and the entry 5 is skipped. For scales, 15 decimals become 10, -1 sub-ticks
    // become 0, 5.5 ticks fall back to 11, and a length of 2.718281828 is written as 2.71828.
    const struct {
        const char* tool;
        const char* arguments;
        std::vector<std::string> holds;
        std::vector<std::string> lacks;
    } cases[] = {
        {"new_frontpanel",
         R"({"name":"P","thickness":2,"width":100,"height":50,"material":-3})",
         {"GetAvailableMaterials()", "var fp = NewFrontpanelEx(\"P\", 2, 100, 50, 1, 1);\n",
          "throw Error('Could not add frontpanel to designer');\n"},
         {"var _list = GetAvailableColors"}},
        {"new_frontpanel",
         R"({"name":"P","thickness":2,"width":100,"height":50,"material":2,"matColor":4})",
         {"  var _list = GetAvailableColors(2);\n",
          "throw Error('Invalid material color: \"4\" for material 2. Use get_material_colors({materialNr:2}) to "
          "list valid color IDs.');\n"},
         {}},
        {"update_panel", R"({"cornerRadii":[2]})", {"frontpanel.SetCornerRadii(2, 2, 2, 2);"}, {}},
        {"update_panel", R"({"origin":[5]})", {}, {"SetOrigin"}},
        {"update_panel",
         R"({"filledIn":true,"printed":false})",
         {"frontpanel.SetFilledIn();\nfrontpanel.UnsetPrinted();\n",
          "if (JSON.stringify(_panelAfter.filledIn) !== JSON.stringify(_panelBefore.filledIn)) "
          "_changed.push(\"filledIn\");\n"},
         {}},
        {"update_panel",
         R"({"material":3,"matColor":2})",
         {"frontpanel.SetMaterial(_matWant);", "var _matNr = frontpanel.Material();\n",
          "Use get_material_colors({materialNr: ' + _matNr + '}) to list valid IDs.');\n"},
         {}},
        {"check_panel", "{}", {"_diagRequest: {minSeverity: \"warning\", full: true}"}, {}},
        {"save_frontpanel", R"({"filename":"a.PLW"})", {"SaveFrontpanel(frontpanel, \"a.PLW\", false);\n"}, {}},
        {"get_presets",
         R"({"category":"threading"})",
         {"var presets = GetThreadingPresets();\n",
          "  presets[i].qualifiedName = presets[i].category + '-' + presets[i].name;\n"},
         {}},
        {"get_presets",
         R"({"category":"x'); Print('y"})",
         {"throw Error('Unknown category: x\\'); Print(\\'y. Valid: materials, infill_colors, threading, "
          "countersink, press_nut_types, fonts.');\n",
          "Print(JSON.stringify({success: true, category: \"x'); Print('y\", presets: presets}));\n"},
         {}},
        {"set_infill_color", R"({"element":"a","color":-1})", {"e.SetColor(-1);"}, {"GetInfillColors"}},
        {"undo_redo", "{}", {"for (var i = 0; i < 1; i++) {\n  if (!PanelUndo(frontpanel)) break;\n"}, {"PanelRedo"}},
        {"undo_redo", R"({"steps":2.5})", {"PanelUndo"}, {"PanelRedo"}},
        {"undo_redo", R"({"steps":2})", {"for (var i = 0; i < 2; i++) {\n  if (!PanelRedo(frontpanel)) break;\n"}, {}},
        {"undo_redo", R"({"steps":0})", {"operation: 'none', steps: 0"}, {"PanelUndo", "PanelRedo"}},
        {"set_element_flags",
         R"({"element":"a","tool":3.0})",
         {"var _typeName = e.IsDrillHole()?'DrillHole':", "e.IsGroup()?'Group':e.IsBolt()?'Bolt':",
          "e.IsPrintGraphic()?'PrintGraphic':'Element';\n"},
         {"SetTool", "AutoTool\", \"1\""}},
        {"select_elements",
         R"({"elements":["A",5,"B"],"box":[0,0,1,1]})",
         {"frontpanel.UnselectAll();\nvar _toSelect", "_toSelect.push(\"A\");\n_toSelect.push(\"B\");\nvar _all"},
         {"ElementsInBoundingBox"}},
        {"select_elements",
         R"({"box":[0,0,50,50],"mode":"add"})",
         {"ElementsInBoundingBox(0, 0, 50, 50)"},
         {"UnselectAll"}},
        {"duplicate_element", R"({"element":"a","new_x":20})", {"var _nx = 20;\n", "var _ny = e.Y() + 10;\n"}, {}},
        {"add_scale_linear",
         R"({"x":10,"y":20})",
         {"var _scaleParams = {shape:\"linear\",x:10,y:20,ticks:11,subTicks:0,tickLen:5,subTickLen:3,baseline:true,"
          "tickLabel:true,labelDist:3,tickStartValue:0,tickIncrementValue:1,decimals:0,unitSuffix:\"\",textSize:4,"
          "rotateText:false,scaleColor:null,labelColor:null,tickEngraver:\"engraver_0_2mm\",subTickEngraver:"
          "\"engraver_0_2mm\",baselineEngraver:\"engraver_0_2mm\",length:30,direction:\"right\",flipTicks:false,"
          "baselineRange:[0,30]};\n",
          "if (typeof drawScale !== \"function\") EvalFile(AppScriptPath() + \"/PLW/ScaleLib.pwjs\");\n",
          "NestUndosSince(frontpanel, undoCountBefore);\n", "anchor: 'baseline_start',tickCount: 11,subTickCount: 0"},
         {"GetInfillColors"}},
        {"add_scale_linear",
         R"({"decimals":15,"subTicks":-1,"tickLen":2.718281828,"ticks":5.5,"scaleColor":3})",
         {"decimals:10,", "subTicks:0,", "tickLen:2.71828,", "ticks:11,", "scaleColor:3,labelColor:null",
          "GetInfillColors()", "tickCount: 11,subTickCount: 0"},
         {}},
        {"add_scale_round",
         R"({"startAngle":-30,"endAngle":330,"baselineRange":[10],"ticks":2,"labels":["a","b"],"tickValues":[1,2]})",
         {"shape:\"round\"", "radius:20,startAngle:-30,endAngle:330,tickSide:\"outer\",baselineRange:[-30,330]",
          ",labels:[\"a\",\"b\"]};\n", "anchor: 'circle_center'"},
         {"tickValues:"}},
    };
    // The parts are looked for separately and in no particular order, so a part spanning several
    // statements is what fixes their sequence: UnselectAll before the list of names, for example.
    // A row with an empty list checks nothing on that side. The whole script is printed on failure
    // because the missing part alone seldom tells what was written instead.
    for (const auto& c : cases) {
        std::string error;
        const std::string script = Translated(c.tool, c.arguments, error);
        // This is checked first because a refused call gives an empty script, in which every
        // "lacks" part would be absent for the wrong reason.
        EXPECT_EQ(error, "") << c.tool << " " << c.arguments;
        for (const std::string& part : c.holds)
            EXPECT_TRUE(Has(script, part)) << c.tool << " " << c.arguments << " lacks " << part << "\n" << script;
        for (const std::string& part : c.lacks)
            EXPECT_FALSE(Has(script, part)) << c.tool << " " << c.arguments << " holds " << part << "\n" << script;
    }
}

TEST(PanelToolBodiesTest, GroupsAreNamedAfterTheCall)
{
    std::string error;
    // The counter must be read before the translation, which uses this number for its tag and
    // moves the counter on. Read afterwards, it would name the following call.
    const std::uint32_t next = TestNumbers().calls.load();
    const std::string script = Translated("group_elements", R"({"elements":["a","b"]})", error);
    EXPECT_TRUE(Has(script, "var grp = frontpanel.GroupSelection(\"group_" + CallTag(next) + "\");\n")) << script;
    // A name that is given but empty is passed on as it is; only a missing name is replaced by the
    // one made from the call's number.
    EXPECT_TRUE(Has(Translated("group_elements", R"({"elements":["a"],"name":""})", error),
                    "frontpanel.GroupSelection(\"\");\n"));
}

TEST(ToolGuidesTest, FixedTextsAndTheUnknownTopic)
{
    // The rules do not depend on the arguments, so an array and even text that is not JSON must
    // give the same successful reply. The length in bytes stands in for the full text: an edit of
    // the rules that changes it has to be followed here.
    for (const char* arguments : {"{}", "[1]", "not json"}) {
        const CallResult rules = GetUsageRules(arguments);
        EXPECT_EQ(rules.text.size(), 2495u);
        EXPECT_FALSE(rules.isError);
    }
    const struct {
        const char* arguments;
        std::size_t size;
        unsigned examples;
    } guides[] = {{R"({"topic":"dxf_contour_draw"})", 2126, 3}, {R"({"topic":"scale"})", 2709, 4}};
    for (const auto& g : guides) {
        const CallResult guide = GetToolGuide(g.arguments);
        EXPECT_EQ(guide.text.size(), g.size);
        EXPECT_EQ(guide.errorCode, "");
        const auto document = Parsed(guide.text);
        EXPECT_EQ(document["examples"].Size(), g.examples);
        // Printed again with two-blank indentation, byte for byte.
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        // RapidJSON indents by four blanks unless told otherwise. Parsing keeps the order of the
        // members, so writing the document again can reproduce the guide exactly, and any stray
        // blank or different escape in the fixed text would show.
        writer.SetIndent(' ', 2);
        document.Accept(writer);
        std::string again = buffer.GetString();
        EXPECT_EQ(again, guide.text);
    }
    // A topic in the wrong case, one of the wrong type, a missing one and unreadable JSON all end
    // in the same reply, so a caller needs to handle only one error. The text, the code and the
    // details repeat each other and must agree.
    for (const char* arguments : {R"({"topic":"Scale"})", R"({"topic":1})", "{}", "broken"}) {
        const CallResult unknown = GetToolGuide(arguments);
        EXPECT_TRUE(unknown.isError);
        EXPECT_EQ(unknown.text, R"({"success":false,"errorCode":"UNKNOWN_GUIDE_TOPIC","error":"Unknown guide topic",)"
                                R"("details":"Expected topic dxf_contour_draw or scale"})");
        EXPECT_EQ(unknown.errorCode, "UNKNOWN_GUIDE_TOPIC");
        EXPECT_EQ(unknown.details, "Expected topic dxf_contour_draw or scale");
    }
}

// A documentation database written by the test: the chunks given, with or
// without the full-text table.
void MakeDocDatabase(const fs::path& path, const std::vector<std::vector<std::string>>& chunks, bool withIndex = true)
{
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it, which then goes on
    // without a usable database.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // SQLite allocates the message and leaves it to the caller to free. Without an error it stays
    // null, which sqlite3_free accepts.
    const auto run = [db](const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
    };
    // After the id, the columns stand in the order of a chunk's six texts, so the insert below can
    // bind them by position.
    run("CREATE TABLE doc_chunks (id INTEGER PRIMARY KEY, url TEXT, title TEXT, section TEXT, content TEXT, "
        "language TEXT, breadcrumb TEXT)");
    if (withIndex)
        run("CREATE VIRTUAL TABLE doc_chunks_fts USING fts5(title, section, content, breadcrumb)");
    int id = 0;
    for (const auto& chunk : chunks) {
        // Ids start at 1 and are used again as the rowid of the full-text table. That number is
        // the only link from an indexed text back to its chunk, so the two inserts must use the
        // same one.
        ++id;
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO doc_chunks VALUES (?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
        sqlite3_bind_int(insert, 1, id);
        // SQL parameters count from 1 and the first is the id, so text i goes to parameter i + 2.
        // SQLITE_TRANSIENT makes SQLite take its own copy, and -1 lets it read up to the
        // terminating NUL.
        for (int i = 0; i < 6; ++i)
            sqlite3_bind_text(insert, i + 2, chunk[i].c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
        if (!withIndex)
            continue;
        sqlite3_prepare_v2(db,
                           "INSERT INTO doc_chunks_fts (rowid, title, section, content, breadcrumb) VALUES "
                           "(?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        sqlite3_bind_int(insert, 1, id);
        // These are positions within a chunk: title, section, content and breadcrumb. The url at 0
        // and the language at 4 are not indexed, so a search word cannot match them.
        const int columns[] = {1, 2, 3, 5};
        for (int i = 0; i < 4; ++i)
            sqlite3_bind_text(insert, i + 2, chunk[columns[i]].c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
    }
    // Every statement has been finalized by now. With one still open, sqlite3_close would refuse
    // with SQLITE_BUSY and the file would stay open.
    sqlite3_close(db);
}

// The three chunks of the fixture: url, title, section, content, language,
// breadcrumb.
const std::vector<std::vector<std::string>> fixture = {
    {"de/hole.htm", "Bohrung", "Bohrung", "Eine runde Bohrung durch die Platte.", "de", "Platewright > Bohrung"},
    {"de/engraving.htm", "Gravur", "Farbe", "Die Gravur wird mit Farbe gef\xC3\xBCllt.", "de", "Platewright > Gravur"},
    {"en/hole.htm", "Drill hole", "Bohrung (hole)", "A round hole through the panel.", "en", "Platewright > Hole"},
};

// A folder of the test's own as the INI folder, with the database a tool
// server installs from it, none at first, for as long as it lives.
class DocFolder {
public:
    DocFolder()
    {
        // mkdtemp overwrites the six X in place and returns the same buffer, so the pattern must
        // be a writable string and must live until the path has been copied from it. The random
        // part gives each instance its own folder, even when two exist in one test.
        std::string pattern = (fs::temp_directory_path() / "pw-docs-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~DocFolder()
    {
        // The database is closed before its folder is deleted, so that no connection is left on a
        // removed file.
        documentation_.Close();
        fs::remove_all(path_);
    }
    fs::path File() const { return path_ / "plw_docs.db"; }
    // The folder as the settings keep it (IniPath), ending in "/".
    wxString Folder() const { return wxString::FromUTF8(path_.string() + "/"); }
    // The tests hold their folder as const, yet a search has to be able to install the database it
    // finds; hence the mutable member behind a const accessor.
    InstalledDocDatabase& Documentation() const { return documentation_; }

private:
    fs::path path_;
    mutable InstalledDocDatabase documentation_;
};

TEST(DocumentationSearchTest, WordsAndTheirExpression)
{
    // Hyphens and underscores stay inside a word, other punctuation and blanks separate, and
    // repeated words are kept. Only ASCII letters are lowered, so the capital umlaut remains. Each
    // word is quoted, which keeps FTS5 from reading the hyphen in "d-bohrung" as syntax, and the
    // star makes it match as a prefix. A query without words gives an empty expression, which FTS5
    // would not accept as a query.
    const struct {
        const char* query;
        std::vector<std::string> words;
        const char* expression;
    } cases[] = {
        {"Bohrung", {"bohrung"}, "\"bohrung\"*"},
        {"Gravur, Druckgrafik!", {"gravur", "druckgrafik"}, "\"gravur\"* OR \"druckgrafik\"*"},
        {"D-Bohrung Snap_IN", {"d-bohrung", "snap_in"}, "\"d-bohrung\"* OR \"snap_in\"*"},
        {"\xC3\x84nderung a a", {"\xC3\x84nderung", "a", "a"}, "\"\xC3\x84nderung\"* OR \"a\"* OR \"a\"*"},
        {"?!, .", {}, ""},
        {"   ", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QueryWords(c.query), c.words) << c.query;
        EXPECT_EQ(MatchExpression(c.words), c.expression) << c.query;
    }
    // The limit is the second parameter, or the third after the language.
    const std::string plain = SearchStatement(false);
    const std::string filtered = SearchStatement(true);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '?'), 2);
    EXPECT_TRUE(Has(plain, "bm25(doc_chunks_fts, 2.0, 1.5, 1.0, 0.5) as score"));
    EXPECT_TRUE(Has(plain, "WHERE doc_chunks_fts MATCH ? ORDER BY score LIMIT ?"));
    EXPECT_TRUE(Has(filtered, "MATCH ? AND d.language = ? ORDER BY score LIMIT ?"));
}

TEST(DocumentationSearchTest, ContentsAreShortened)
{
    // The space for one content shrinks with the number of hits: 3000 bytes for one, 2000 for two,
    // 1500 for four. A paragraph break at 2500 is a good enough end and gives "[...]". One at 1200
    // is passed over for the blank at 1200 + 2 + 1797 = 2999, which gives "...". Without either,
    // the cut falls at the limit itself. A text of exactly the limit stays whole.
    const std::string a2500(2500, 'a');
    const struct {
        std::string content;
        std::size_t hits;
        std::string shortened;
    } cases[] = {
        {a2500 + "\n\n" + std::string(2498, 'b'), 1, a2500 + "\n\n[...]"},
        {std::string(1200, 'a') + "\n\n" + std::string(1797, 'b') + " c" + std::string(2000, 'd'), 1,
         std::string(1200, 'a') + "\n\n" + std::string(1797, 'b') + "..."},
        {std::string(3000, 'x'), 1, std::string(3000, 'x')},
        {std::string(3001, 'x'), 1, std::string(3000, 'x') + "..."},
        {std::string(2001, 'x'), 2, std::string(2000, 'x') + "..."},
        {std::string(1501, 'x'), 4, std::string(1500, 'x') + "..."},
        // A cut within a two-byte character moves to its start.
        {std::string(2999, 'x') + "\xC3\xBC" + "yy", 1, std::string(2999, 'x') + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortenContent(c.content, c.hits), c.shortened) << c.content.size();
}

TEST(DocumentationSearchTest, SearchesTheFixture)
{
    const DocFolder folder;
    // The shared fixture is copied, so the chunks added here do not change the counts other tests
    // expect from it.
    std::vector<std::vector<std::string>> chunks = fixture;
    for (int i = 0; i < 5; ++i)
        chunks.push_back({"de/more.htm", "Mehr", "Bohrung " + std::to_string(i), "Noch eine Bohrung.", "de", "x"});
    // The content is 2500 + 2 + 2500 = 5002 bytes, over the limit for a single hit, with its
    // paragraph break late enough to be used as the cut. The search for "Langtext" below therefore
    // ends in "[...]".
    chunks.push_back({"de/long.htm", "Lang", "Langtext", std::string(2500, 'l') + "\n\n" + std::string(2500, 'l'), "de",
                      "Platewright > Langtext"});
    MakeDocDatabase(folder.File(), chunks);

    const auto results = [&folder](const std::string& arguments) {
        const CallResult result = SearchDocumentation(folder.Documentation(), folder.Folder(), arguments);
        EXPECT_FALSE(result.isError) << result.text;
        const auto document = Parsed(result.text);
        // Anything but an object gives -1, a count that no row expects, since reading a member
        // from another kind of value is not allowed in RapidJSON.
        return document.IsObject() ? static_cast<int>(document["result_count"].GetInt()) : -1;
    };
    // Seven chunks hold the word: the German hole, the English one through its section, and the
    // five added from one page. Five come back although eight were asked for, so it is not
    // max_results that bounds this reply; in the next line it is.
    EXPECT_EQ(results(R"({"query":"Bohrung","max_results":8})"), 5);
    EXPECT_EQ(results(R"({"query":"Bohrung","max_results":2})"), 2);
    EXPECT_EQ(results(R"({"query":"Bohrung","language":"en"})"), 1);
    // The words are joined with OR, so the engraving chunk is found although "Druckgrafik" occurs
    // nowhere.
    EXPECT_EQ(results(R"({"query":"Gravur, Druckgrafik!"})"), 1);

    const CallResult one =
        SearchDocumentation(folder.Documentation(), folder.Folder(), R"({"query":"gef\u00fcllt Gravur"})");
    const auto hit = Parsed(one.text);
    EXPECT_EQ(WriteJson(hit["results"][0]["url"]), "\"de/engraving.htm\"");
    // Letters beyond ASCII are written as they are.
    EXPECT_TRUE(Has(one.text, "gef\xC3\xBCllt")) << one.text;
    // The score must be written as a floating-point number, not as an integer or a text.
    EXPECT_TRUE(hit["results"][0]["relevance_score"].IsDouble());

    const CallResult longer = SearchDocumentation(folder.Documentation(), folder.Folder(), R"({"query":"Langtext"})");
    EXPECT_EQ(std::string(Parsed(longer.text)["results"][0]["content"].GetString()),
              std::string(2500, 'l') + "\n\n[...]");

    // A query that is empty or not a string is an error, but one made only of punctuation or
    // blanks is a search without hits. The last row holds an escaped quote: it must neither break
    // the search expression nor the reply, which repeats the query with the quote escaped again.
    const struct {
        const char* arguments;
        bool isError;
        const char* text;
    } replies[] = {
        {"[1]", true, "Invalid search arguments"},
        {R"({"query":""})", true, "Search query is required"},
        {R"({"query":5})", true, "Search query is required"},
        // Without hits the reply is still the object of the reply schema.
        {R"({"query":"?!"})", false, R"({"query":"?!","result_count":0,"results":[]})"},
        {R"({"query":"   "})", false, R"({"query":"   ","result_count":0,"results":[]})"},
        {R"({"query":"Zahn\"rad"})", false, R"({"query":"Zahn\"rad","result_count":0,"results":[]})"},
    };
    for (const auto& r : replies) {
        const CallResult result = SearchDocumentation(folder.Documentation(), folder.Folder(), r.arguments);
        EXPECT_EQ(result.isError, r.isError) << r.arguments;
        EXPECT_EQ(result.text, r.text) << r.arguments;
    }
}

TEST(DocumentationSearchTest, AMissingDatabaseIsLookedForAgain)
{
    const DocFolder folder;
    // The path is built from the folder text by joining, which is why Folder() ends in a slash. It
    // must come out equal to File(), where the tests later put their database.
    const std::string path = DocDatabasePath(folder.Folder());
    EXPECT_EQ(path, folder.File().string());
    const std::string message =
        "Documentation database not found at: " + path + ". Please run the documentation crawler to create plw_docs.db";
    // Whatever the arguments: the database is looked for first.
    for (const char* arguments : {R"({"query":"Bohrung"})", "[1]"}) {
        // Even "[1]", which is refused as invalid once a database is there, gets the message about
        // the missing file. That message appears three times: in the details, in the JSON text
        // and, by its code, in errorCode.
        const CallResult missing = SearchDocumentation(folder.Documentation(), folder.Folder(), arguments);
        EXPECT_TRUE(missing.isError);
        EXPECT_EQ(missing.errorCode, "DOC_DB_NOT_FOUND");
        EXPECT_EQ(missing.details, message);
        EXPECT_EQ(WriteJson(Parsed(missing.text)["error"]), "\"" + message + "\"");
    }
    // The catalogue's tool looks in the folder the catalogue was built with.
    for (const ToolDef& tool :
         BuildToolDefs(std::make_shared<ToolServerState>(), PanelTest::TestSettings(), folder.Folder(), {}, {}))
        if (tool.name == "search_documentation")
            EXPECT_EQ(tool.handler(R"({"query":"Bohrung"})").details, message);
    // A file without the full-text table can be opened but not searched. It is treated like a
    // missing one and must not stay installed, or the complete database that follows would never
    // be looked at.
    MakeDocDatabase(folder.File(), fixture, false);
    EXPECT_EQ(SearchDocumentation(folder.Documentation(), folder.Folder(), R"({"query":"Bohrung"})").errorCode,
              "DOC_DB_NOT_FOUND");
    EXPECT_EQ(folder.Documentation().Get(), nullptr);

    // The old file has to go first, because CREATE TABLE would fail on the doc_chunks table it
    // already holds.
    fs::remove(folder.File());
    MakeDocDatabase(folder.File(), fixture);
    // The same InstalledDocDatabase that failed before succeeds now, so a failure is not
    // remembered and a server needs no restart once the file is there.
    const CallResult found = SearchDocumentation(folder.Documentation(), folder.Folder(), R"({"query":"Bohrung"})");
    EXPECT_EQ(found.errorCode, "");
    // Two of the three chunks match: the German hole, and the English one because its section says
    // "Bohrung (hole)".
    EXPECT_EQ(Parsed(found.text)["result_count"].GetInt(), 2);
    const auto installed = folder.Documentation().Get();
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->ChunkCount(), 3);
    EXPECT_EQ(installed->Languages(), (std::vector<std::string>{"de", "en"}));
    // A second opening keeps the one installed.
    EXPECT_TRUE(folder.Documentation().Install(path));
    EXPECT_EQ(folder.Documentation().Get(), installed);
}

// Two tool servers of one process, each with the database of its own
// configuration folder: a search of one never finds what the other's holds.
TEST(DocumentationSearchTest, EachServerSearchesTheDatabaseItInstalled)
{
    const DocFolder firstFolder;
    const DocFolder secondFolder;
    MakeDocDatabase(firstFolder.File(), fixture);
    MakeDocDatabase(secondFolder.File(), {{"de/gear.htm", "Zahnrad", "Zahnrad", "Ein Zahnrad.", "de", "x"}});
    // The handler is returned out of a list and a server state that are temporary here, so it must
    // itself keep alive what it uses. If the tool were missing, the empty function returned would
    // throw when called.
    const auto searchOf = [](const DocFolder& folder) {
        for (ToolDef& tool :
             BuildToolDefs(std::make_shared<ToolServerState>(), PanelTest::TestSettings(), folder.Folder(), {}, {}))
            if (tool.name == "search_documentation")
                return tool.handler;
        return std::function<CallResult(const std::string&)>();
    };
    // Both handlers exist before the first search. The order of the searches matters: the first
    // server is asked again after the second has opened its database, so a database shared by the
    // process would show up as a hit for "Zahnrad" in the last line.
    const auto first = searchOf(firstFolder);
    const auto second = searchOf(secondFolder);
    const auto count = [](const CallResult& result) { return Parsed(result.text)["result_count"].GetInt(); };
    EXPECT_EQ(count(first(R"({"query":"Bohrung"})")), 2);
    EXPECT_EQ(count(second(R"({"query":"Bohrung"})")), 0);
    EXPECT_EQ(count(second(R"({"query":"Zahnrad"})")), 1);
    EXPECT_EQ(count(first(R"({"query":"Zahnrad"})")), 0);
}

// A damaged copy of the database, kept from fuzzing with its query, whose
// record claims half a gigabyte: the connection's limits keep SQLite from
// allocating it (its own high-water mark stays below 16 MB), and the search
// answers with what it can find.
TEST(DocumentationSearchTest, ADamagedDatabaseIsSearchedWithinItsLimits)
{
    const DocFolder folder;
    // The search opens the file under the name a server expects, and working on a copy leaves the
    // kept file as it is.
    fs::copy_file(PW_TEST_DATA_DIR "/damaged-docs.db", folder.File());
    // The length of 12 is given because the query contains two NUL bytes after its first eight
    // characters; without it the string would end there.
    const std::string kept("Bohru/g \0\0l{", 12);
    for (const std::string& query : {kept, std::string("Bohrung"), std::string("Gravur")}) {
        // Passing 1 resets the mark to the memory in use now, so the reading below shows the peak
        // of this round alone and not that of an earlier test or query.
        sqlite3_memory_highwater(1);
        {
            // The inner block closes this connection before the search below opens the file
            // through its own.
            const DocDatabase database(folder.File().string());
            // Whether the damaged file counts as ready is left open; the memory bound has to hold
            // either way. The two calls cover the statement with a language and the one without,
            // and their hits are not looked at.
            if (database.IsReady()) {
                QueryDocumentation(database, query, "", 10);
                QueryDocumentation(database, query, "de", 3);
            }
        }
        EXPECT_LT(sqlite3_memory_highwater(0), 16 * 1024 * 1024) << query;
        // This goes the whole way through the tool with a fixed, ordinary query. Damage met while
        // reading must not come out as an error, so only the absence of one is checked and not the
        // number of hits.
        const CallResult result =
            SearchDocumentation(folder.Documentation(), folder.Folder(), R"({"query":"Bohrung"})");
        EXPECT_EQ(result.errorCode, "") << query;
        EXPECT_FALSE(result.isError) << query;
    }
}

TEST(DocumentationSearchTest, TheShippedDatabaseKnowsItsHoles)
{
    const DocDatabase shipped(PW_DOCS_DATABASE);
    // This stops the test if the file is missing or has no usable index, since the queries below
    // would then say nothing about its content. The check for empty hits protects hits[0] in the
    // same way.
    ASSERT_TRUE(shipped.IsReady());
    const auto hits = QueryDocumentation(shipped, "Bohrung", "", 5);
    ASSERT_FALSE(hits.empty());
    // Only the best hit is checked, so the test depends on the ranking and not on how many pages
    // the shipped documentation has. The title is searched for the word instead of compared, which
    // leaves room for a longer heading.
    EXPECT_EQ(hits[0].language, "de");
    EXPECT_TRUE(Has(hits[0].title, "Bohrung")) << hits[0].title;
}

} // namespace
