// The panel, selection and scale tools run through the program's runner on
// a panel opened by new_frontpanel in the main window: panels made,
// changed, saved and undone, elements found, selected, grouped and copied,
// scales engraved through the shipped script library; and the whole tool
// list and a scale over a real loopback socket.
#include "McpTestServer.h"
#include "TestScriptSession.h"

#include "Support/MainFrameHarness.h"

#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/McpRunner.h"
#include "Scripting/ScriptHost.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/PanelToolEntries.h"
#include "Scripting/Tools/ToolCatalogue.h"
#include "Scripting/Tools/ToolGuides.h"
#include "Scripting/Tools/ToolServerState.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace McpTest;
using Scripting::MCP::CallResult;

// What the tests' one tool server keeps from call to call.
Scripting::MCP::ToolServerState& ToolState()
{
    // Built on the first call and kept for the whole run, so the call numbers and the diagnostic
    // keys carry over from one test to the next. A test that needs a call number must read it, not
    // count from zero.
    static Scripting::MCP::ToolServerState state;
    return state;
}

// Runs a script through the program's runner and waits for its result. The promise is held here as
// well as by the runner, so a runner that dropped its share without setting a result would leave
// get() waiting forever instead of throwing a broken promise.
CallResult RunHere(const std::string& script)
{
    auto promise = std::make_shared<std::promise<CallResult>>();
    auto result = promise->get_future();
    Scripting::MCP::RunJsOnUiThread(&ScriptTest::DesignSession(), script, promise, ToolState().diagnosticKeys);
    return result.get();
}

// A tool call as the server makes it: translated, wrapped and run.
CallResult Tool(const std::string& name, const std::string& arguments = "{}")
{
    // The builder reports a refusal through this text; an empty one means that the script can run.
    std::string error;
    const std::string script =
        Scripting::MCP::BuildToolScript(PanelTest::TestSettings(), ToolState().numbers, name, arguments, error);
    if (!error.empty()) {
        // Nothing is run for a refused call. Just errorCode and details are filled in, so a test
        // of a refusal at this stage has to look there and not in the reply's text.
        CallResult refused;
        refused.errorCode = "BUILD_ERROR";
        refused.details = error;
        return refused;
    }
    return RunHere(script);
}

// ASSERT_ needs a function returning void, so a text that is no JSON is recorded as a failure with
// its content and the document is returned all the same.
rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    EXPECT_TRUE(Scripting::MCP::ParseJsonText(text.c_str(), document)) << text;
    return document;
}

// A string comes back without quotes, anything else as JSON, so a list of changes can be compared
// as one literal such as ["width","cornerRadii"].
std::string Text(const rapidjson::Value& value)
{
    return value.IsString() ? value.GetString() : Scripting::MCP::WriteJson(value);
}

// A reply without the panel's diagnostics, which the runner adds to every
// call: the members of an object, the appended list of a plain text.
std::string WithoutDiagnostics(const std::string& text)
{
    // A bare number such as 100 is valid JSON but no object, so it takes the plain text way as
    // well. Where no list was appended, find gives npos and the text stays whole.
    rapidjson::Document reply;
    if (!Scripting::MCP::ParseJsonText(text.c_str(), reply) || !reply.IsObject())
        return text.substr(0, text.find("\n\nDiagnostics: "));
    // Removing a name that is absent does nothing. RemoveMember moves the last member into the
    // gap, so the order of the others, which SetUp compares literally, holds as long as the
    // diagnostics stand at the end.
    for (const char* name : {"diagnostics", "diagnosticsSummary", "diagnosticsResolved"})
        reply.RemoveMember(name);
    return Scripting::MCP::WriteJson(reply);
}

// A main window with a panel of 100 x 50 mm that new_frontpanel opened.
struct PanelTools : testing::Test {
    // The order matters: the frame is built from the store, with the admin level already set, and
    // is destroyed before both.
    TestSupport::TestSettingsStore store;
    TestSupport::AdminLevel admin{0};
    TestSupport::ShownMainFrame frame{store};

    // The panel is made by the tool itself, without a material or colour, so the reply also fixes
    // the defaults: 1 for each. A fatal failure here keeps the test's body from running on a
    // missing panel.
    void SetUp() override
    {
        const CallResult made = Tool("new_frontpanel", R"({"name":"tools","thickness":2,"width":100,"height":50})");
        ASSERT_FALSE(made.isError) << made.text;
        ASSERT_EQ(WithoutDiagnostics(made.text),
                  R"({"success":true,"name":"tools","width":100,"height":50,"thickness":2,)"
                  R"("material":1,"matColor":1})");
    }
    // The body of a destructor runs before the members are destroyed, so the session lets go of
    // its panel while the main window still exists.
    ~PanelTools() override { ScriptTest::Session().ClearCurrentFrontpanel(); }

    // The reply of a call that must succeed.
    rapidjson::Document Ok(const std::string& name, const std::string& arguments = "{}")
    {
        const CallResult result = Tool(name, arguments);
        EXPECT_FALSE(result.isError) << name << " " << arguments << ": " << result.text;
        return Parsed(result.text);
    }
    // stoi reads the leading number and stops there, so diagnostics appended to the output need no
    // stripping.
    int UndoCount() { return std::stoi(RunHere("Print(GetPanelUndoCount(frontpanel));").text); }
};

// Does without the fixture because no panel may be open; one left in the shared session by an
// earlier test would spoil the last check.
TEST(McpPanelToolsBare, AColourNotOfferedStopsBeforeAnyPanel)
{
    ScriptTest::Session().ClearCurrentFrontpanel();
    const CallResult refused =
        Tool("new_frontpanel", R"({"name":"p","thickness":2,"width":10,"height":10,"material":10,"matColor":4})");
    EXPECT_TRUE(refused.isError);
    // The reply is JSON and is searched unparsed, so the quotes around the 4 still carry their
    // backslashes.
    EXPECT_NE(refused.text.find("Invalid material color: \\\"4\\\" for material 10. Use "
                                "get_material_colors({materialNr:10}) to list valid color IDs."),
              std::string::npos)
        << refused.text;
    // The colour is checked before the panel is made, so the refusal leaves none behind.
    EXPECT_EQ(RunHere("Print(HasFrontpanel());").text, "false");
}

TEST_F(PanelTools, PanelChangesAreReported)
{
    // A call without arguments changes nothing and serves to read the panel's present values.
    const auto current = Ok("update_panel");
    EXPECT_EQ(Text(current["updated"]["changed"]), "[]");
    EXPECT_EQ(current["updated"]["width"].GetDouble(), 100);

    // The list follows the tool's order, not the caller's: width was given last and is named
    // first. The single value for the origin adds no entry.
    const auto radii = Ok("update_panel", R"({"cornerRadii":[2],"origin":[5],"width":120})");
    EXPECT_EQ(Text(radii["updated"]["changed"]), R"(["width","cornerRadii"])");
    EXPECT_EQ(radii["updated"]["width"].GetDouble(), 120);

    // Both name the one border engraving: printed false, written last,
    // leaves it milled only; it was not printed, so only filledIn changed.
    const auto border = Ok("update_panel", R"({"filledIn":true,"printed":false})");
    EXPECT_EQ(Text(border["updated"]["changed"]), R"(["filledIn"])");
    EXPECT_FALSE(border["updated"]["printed"].GetBool());
    EXPECT_TRUE(Ok("update_panel", R"({"filledIn":true})")["updated"]["filledIn"].GetBool());

    // Three radii are neither one value nor four.
    const CallResult counted = Tool("update_panel", R"({"cornerRadii":[1,2,3]})");
    EXPECT_EQ(counted.details, "cornerRadii must have 1 or 4 values");

    EXPECT_TRUE(Ok("has_frontpanel")["has_frontpanel"].GetBool());
    EXPECT_TRUE(Ok("check_panel")["success"].GetBool());
}

TEST_F(PanelTools, PresetsCarryTheirQualifiedNames)
{
    const auto threads = Ok("get_presets", R"({"category":"threading"})");
    // Looked up by name and not by position, so presets may be added or reordered without breaking
    // the test.
    bool metricM5 = false;
    for (const auto& preset : threads["presets"].GetArray())
        metricM5 = metricM5 || std::string(preset["qualifiedName"].GetString()) == "Metric-M5";
    EXPECT_TRUE(metricM5);
    // A category that is no name of the list stays text: only its error.
    const CallResult unknown = Tool("get_presets", R"({"category":"x'); Print('y"})");
    EXPECT_TRUE(unknown.isError);
    // The category is quoted back letter for letter, with its own quotes and brackets.
    EXPECT_NE(unknown.text.find("Unknown category: x'); Print('y. Valid:"), std::string::npos) << unknown.text;
    EXPECT_EQ(unknown.text.find("\"y\""), std::string::npos) << unknown.text;
}

TEST_F(PanelTools, UndoAndRedoCountTheirSteps)
{
    // The steps of opening the panel go first.
    Ok("undo_redo", R"({"steps":-100})");
    // Asking for more steps than there are is no error: -100 goes back as far as possible, and the
    // counts below start from zero.
    ASSERT_EQ(UndoCount(), 0);
    // Two additions in one script are still two undo steps.
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new DrillHole('a', 3), 10, 10);"
                         "frontpanel.AddElement(new DrillHole('b', 3), 20, 10);")
                     .isError);
    // Negative steps undo and positive ones redo. The reply gives the steps really taken: 3 are
    // asked for, 2 exist, 2 are reported.
    const auto undone = Ok("undo_redo", R"({"steps":-3})");
    EXPECT_STREQ(undone["operation"].GetString(), "undo");
    EXPECT_EQ(undone["steps"].GetInt(), 2);
    const auto redone = Ok("undo_redo", R"({"steps":2})");
    EXPECT_STREQ(redone["operation"].GetString(), "redo");
    EXPECT_EQ(redone["steps"].GetInt(), 2);
    // Without a number one step is undone, so of the two holes just restored one is left.
    const auto byDefault = Ok("undo_redo");
    EXPECT_STREQ(byDefault["operation"].GetString(), "undo");
    EXPECT_EQ(byDefault["steps"].GetInt(), 1);
    EXPECT_EQ(WithoutDiagnostics(RunHere("Print(frontpanel.Elements().length);").text), "1");
}

TEST_F(PanelTools, OnlyPanelFilesAreSaved)
{
    const Folder folder;
    const std::string text = (folder.Path() / "a.txt").string();
    // The extension is refused while the script is built, so nothing runs and no file appears.
    const CallResult refused = Tool("save_frontpanel", "{\"filename\":\"" + text + "\"}");
    EXPECT_EQ(refused.errorCode, "BUILD_ERROR");
    EXPECT_FALSE(std::filesystem::exists(text));
    // The extension counts in capitals too.
    const std::string panel = (folder.Path() / "a.PLW").string();
    const auto saved = Ok("save_frontpanel", "{\"filename\":\"" + panel + "\"}");
    EXPECT_EQ(saved["filename"].GetString(), panel);
    // Loading the file again proves that it holds the panel: 100 is the width given in SetUp.
    const CallResult loaded = RunHere("var p = LoadFrontpanel(\"" + panel + "\", \"again\"); Print(p.Width());");
    EXPECT_EQ(WithoutDiagnostics(loaded.text), "100") << loaded.text;
    // A name beyond the first plane, as bytes or as a surrogate pair, is
    // the name of the file written and of the panel made.
    for (const std::string& name : {std::string("\xF0\x9F\x94\xA9"), std::string("\\ud83d\\udd29")}) {
        // The second name is plain ASCII, a backslash escape that becomes a character when the
        // arguments are read as JSON. Both rounds therefore write the same file, which is why the
        // call asks for overwrite.
        const std::string file = "bolt " + name + ".plw";
        const auto named = Ok("save_frontpanel", R"({"overwrite":true,"filename":")" + folder.Slashed() + file + "\"}");
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "bolt \xF0\x9F\x94\xA9.plw")) << file;
        EXPECT_EQ(Text(named["filename"]), folder.Slashed() + "bolt \xF0\x9F\x94\xA9.plw");
        const auto made = Ok("new_frontpanel", R"({"name":"M5 )" + name + R"(","thickness":2,"width":80,"height":40})");
        EXPECT_EQ(Text(made["name"]), "M5 \xF0\x9F\x94\xA9");
    }
    // The two files are a.PLW and the bolt panel; a third would mean that one spelling of the name
    // had gone to a file of its own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST_F(PanelTools, ElementsAreFoundSelectedAndGrouped)
{
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new DrillHole('A', 3), 10, 10);"
                         "frontpanel.AddElement(new DrillHole('B', 3), 20, 10);"
                         "frontpanel.AddElement(new Rectangle('R', 10, 6), 60, 30);")
                     .isError);
    // An element that does not exist is an answer here, not an error: found is false and the name
    // searched for comes back.
    const auto missing = Ok("find_element", R"({"element":"nothing"})");
    EXPECT_FALSE(missing["found"].GetBool());
    EXPECT_STREQ(missing["lookupKey"].GetString(), "nothing");
    const auto found = Ok("find_element", R"({"element":"A"})");
    EXPECT_STREQ(found["element"]["type"].GetString(), "DrillHole");

    // The 5 is no element's name; it is passed over and not counted, and the call still succeeds.
    const auto selected = Ok("select_elements", R"({"elements":["A",5,"B"]})");
    EXPECT_EQ(selected["count"].GetInt(), 2);
    EXPECT_STREQ(selected["selection"][1]["type"].GetString(), "DrillHole");
    // Elements are selected one after the other, so the call has already replaced A and B by R
    // when it stops at the missing name. The selection is not put back.
    const CallResult stopped = Tool("select_elements", R"({"elements":["R","missing"]})");
    EXPECT_TRUE(stopped.isError);
    EXPECT_NE(stopped.text.find("ELEMENT_NOT_FOUND"), std::string::npos);
    EXPECT_EQ(Ok("get_selection")["count"].GetInt(), 1);
    // The box holds A at 10,10 and B at 20,10 but not R at 60,30. A count of 3 in add mode thus
    // also shows that the one element still selected was R.
    const auto boxed = Ok("select_elements", R"({"box":[0,0,30,20],"mode":"add"})");
    EXPECT_EQ(boxed["count"].GetInt(), 3);
    EXPECT_TRUE(Ok("clear_selection")["success"].GetBool());

    // The name of a group made without one carries the number of its call. The counter is read
    // directly before that call, as any tool call in between would move it on.
    const std::uint32_t next = ToolState().numbers.calls.load();
    const auto grouped = Ok("group_elements", R"({"elements":["A","B"]})");
    EXPECT_EQ(std::string(grouped["grouped"]["name"].GetString()), "group_" + Scripting::MCP::CallTag(next));
    EXPECT_EQ(grouped["grouped"]["count"].GetInt(), 2);
    const std::string group = grouped["grouped"]["name"].GetString();
    EXPECT_STREQ(Ok("get_element_type", "{\"element\":\"" + group + "\"}")["type"].GetString(), "Group");
    const CallResult notAGroup = Tool("ungroup_element", R"({"element":"R"})");
    EXPECT_NE(notAGroup.text.find("WRONG_ELEMENT_TYPE"), std::string::npos);
    EXPECT_TRUE(Ok("ungroup_element", "{\"element\":\"" + group + "\"}")["success"].GetBool());

    // Giving the flag at all is refused for a rectangle, even with the value false.
    const CallResult engraving = Tool("set_element_flags", R"({"element":"R","reverseSide":false})");
    EXPECT_NE(engraving.text.find("REVERSESIDE_NOT_SUPPORTED"), std::string::npos) << engraving.text;
    const auto flags = Ok("set_element_flags", R"({"element":"A","helpElement":true,"extInfo":"x"})");
    EXPECT_EQ(Text(flags["updated"]["changed"]), R"(["helpElement","extInfo"])");
    EXPECT_STREQ(flags["updated"]["type"].GetString(), "DrillHole");
}

TEST_F(PanelTools, ElementsAreTransformedAndCopied)
{
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new Rectangle('R', 10, 6), 40, 30);").isError);
    const auto before = Ok("get_element_bounding_box", R"({"element":"R"})");
    ASSERT_EQ(before["bounding_box"].Size(), 4u);
    const auto mirrored = Ok("mirror_element", R"({"element":"R","axis":"y"})");
    EXPECT_STREQ(mirrored["mirrored"]["axis"].GetString(), "y");
    const auto moved = Ok("move_element", R"({"element":"R","x":50,"y":25})");
    EXPECT_EQ(moved["moved"]["newX"].GetDouble(), 50);
    // set_element_angle sets the angle itself and rotate_element adds to it: 30, then 30 + 15 =
    // 45.
    const auto turned = Ok("set_element_angle", R"({"element":"R","angle":30})");
    EXPECT_NEAR(turned["angle_set"]["new_angle"].GetDouble(), 30, 1e-6);
    const auto rotated = Ok("rotate_element", R"({"element":"R","angle":15})");
    EXPECT_NEAR(rotated["rotated"]["newAngle"].GetDouble(), 45, 1e-6);

    // A coordinate left out is the original's plus 10 mm: the move put R at y 25, so the copy
    // stands at 35.
    const auto copy = Ok("duplicate_element", R"({"element":"R","new_x":20})");
    EXPECT_STREQ(copy["duplicated"]["new_name"].GetString(), "dup_R");
    EXPECT_EQ(copy["duplicated"]["new_x"].GetDouble(), 20);
    EXPECT_EQ(copy["duplicated"]["new_y"].GetDouble(), 35);
    const auto renamed = Ok("set_element_name", R"({"element":"dup_R","newName":"copy"})");
    EXPECT_STREQ(renamed["updated"]["oldName"].GetString(), "dup_R");
    const auto removed = Ok("remove_element", R"({"element":"copy"})");
    EXPECT_STREQ(removed["removed"]["name"].GetString(), "copy");
    EXPECT_EQ(WithoutDiagnostics(RunHere("Print(frontpanel.Elements().length);").text), "1");
}

// A copy is counted before it is made: a group of two long texts would
// make more work than one call may, one of them alone not.
TEST_F(PanelTools, ACopyOfMoreWorkThanACallMayDoIsRefused)
{
    // Two texts of 25,000 letters come to 50,000 steps, and the elements add the 300 that carry
    // the group over the limit. One text alone needs about half of what is allowed.
    const std::string text(25000, 'W');
    std::vector<std::string> texts;
    // The names are taken from the replies because the calls give none, and the group is made from
    // them.
    for (const char* y : {"10", "30"})
        texts.push_back(Ok("add_text", std::string(R"({"x":10,"y":)") + y + R"(,"size":1,"text":")" + text +
                                           R"("})")["created"]["name"]
                            .GetString());
    // Counts the elements that stand directly on the panel, so a group is one whatever it holds.
    const auto names = [] { return WithoutDiagnostics(RunHere("Print(frontpanel.Elements().length);").text); };
    Ok("group_elements", R"({"elements":[")" + texts[0] + R"(",")" + texts[1] + R"("],"name":"G"})");
    ASSERT_EQ(names(), "1");
    const CallResult refused = Tool("duplicate_element", R"({"element":"G"})");
    EXPECT_TRUE(refused.isError);
    const auto reply = Parsed(refused.text);
    EXPECT_STREQ(reply["errorCode"].GetString(), "INVALID_PARAMETER");
    EXPECT_STREQ(reply["error"].GetString(),
                 "the copy would make 50300 steps of work (the elements it copies, their letters and the points of "
                 "their drawings); a call does at "
                 "most 50000. Copy the group's members in smaller parts.");
    EXPECT_EQ(names(), "1");
    // Ungrouping leaves two texts, and the copy of one makes three.
    Ok("ungroup_element", R"({"element":"G"})");
    Ok("duplicate_element", R"({"element":")" + texts[0] + R"("})");
    EXPECT_EQ(names(), "3");
}

TEST_F(PanelTools, ScalesAreOneGroupAndOneUndoStep)
{
    // The steps of opening the panel are already in the count, so the checks below compare with
    // this number.
    const int before = UndoCount();
    const auto scale = Ok("add_scale_linear", R"({"x":10,"y":20,"ticks":5,"subTicks":1})");
    const auto& created = scale["created"];
    EXPECT_STREQ(created["type"].GetString(), "Group");
    EXPECT_STREQ(created["anchor"].GetString(), "baseline_start");
    EXPECT_EQ(created["tickCount"].GetInt(), 5);
    EXPECT_EQ(UndoCount(), before + 1);
    // The labels stand above the ticks (5 mm) and enlarge the box.
    const auto& box = created["boundingBox"];
    ASSERT_EQ(box.Size(), 4u);
    EXPECT_NEAR(box[0].GetDouble(), 10, 3);
    EXPECT_NEAR(box[1].GetDouble(), 20, 1);
    // Ticks alone would end at 20 + 5 = 25 mm; a top beyond 28 shows that the labels are part of
    // the box.
    EXPECT_GT(box[3].GetDouble(), 20 + 5 + 3);
    EXPECT_NEAR(box[2].GetDouble(), 40, 3);
    const std::string name = created["name"].GetString();
    // Six members: one engraving with all the ticks and a text for each of the five labels.
    EXPECT_EQ(
        WithoutDiagnostics(RunHere("var g = frontpanel.FindElement('" + name + "'); Print(g.Elements().length);").text),
        "6");

    // Without labels there is nothing to group, and the scale is a single engraving.
    const auto plain = Ok("add_scale_round", R"({"x":60,"y":25,"radius":15,"tickLabel":false})");
    EXPECT_STREQ(plain["created"]["type"].GetString(), "HpglEngraving");
    EXPECT_STREQ(plain["created"]["anchor"].GetString(), "circle_center");
    const auto& arc = plain["created"]["boundingBox"];
    // The ticks point outward from West over North to East.
    EXPECT_NEAR(arc[0].GetDouble(), 40, 1);
    EXPECT_NEAR(arc[1].GetDouble(), 25, 1);
    EXPECT_NEAR(arc[2].GetDouble(), 80, 1);
    EXPECT_NEAR(arc[3].GetDouble(), 45, 1);
    EXPECT_EQ(UndoCount(), before + 2);
    // One step takes back the whole round scale and leaves the linear one, which counts as one
    // element.
    const auto undone = Ok("undo_redo");
    EXPECT_EQ(undone["steps"].GetInt(), 1);
    EXPECT_EQ(WithoutDiagnostics(RunHere("Print(frontpanel.Elements().length);").text), "1");
}

TEST(McpPanelToolsSocket, TheWholeListAndAScaleOverTheSocket)
{
    const TestServer server;
    // The panel is handed to the session directly, so this test needs no main window.
    ScriptTest::Session().SetCurrentHandle(
        std::make_shared<Scripting::Frontpanel>(PanelTest::TestSettings(), "socket", 2, 100, 50, 1, 1));
    // Declared outside the lambda so that the replies outlive the client; they are checked after
    // the loop has ended. A reply that did not come is an empty text and shows up when it is
    // parsed.
    std::string list;
    std::string scale;
    std::string rules;
    RunMainLoopWhile([&] {
        Client client(server.Port());
        list = client.Ask("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/list\"}").value_or("");
        scale = client.Ask(ToolCall(2, "add_scale_linear", R"({"x":10,"y":10,"tickLabel":false})")).value_or("");
        rules = client.Ask(ToolCall(3, "get_usage_rules")).value_or("");
    });
    // Cleared before the checks, since an ASSERT that fails leaves the test at once and would pass
    // the panel on to the next one.
    ScriptTest::Session().ClearCurrentFrontpanel();
    // One line in ASCII, as a line-based transport needs it.
    EXPECT_EQ(list.find_first_of("\r\n"), std::string::npos);
    // Where char is signed, a byte from 0x80 up is negative and would pass the comparison without
    // the cast.
    EXPECT_TRUE(std::all_of(list.begin(), list.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    const auto listed = Parsed(list);
    const auto& tools = listed["result"]["tools"];
    const auto rows = Scripting::MCP::ToolCatalogueRows();
    // A tool added or removed changes this number. The loop compares by position, so the list has
    // to keep the order of the catalogue's rows.
    ASSERT_EQ(tools.Size(), 68u);
    for (rapidjson::SizeType i = 0; i < tools.Size(); ++i) {
        EXPECT_EQ(tools[i]["name"].GetString(), rows[i].name);
        EXPECT_TRUE(tools[i]["inputSchema"].IsObject()) << rows[i].name;
    }
    // The batch tool is found by its place, the third; a row put in before it moves this index.
    EXPECT_EQ(tools[2]["description"].GetString(), Scripting::MCP::BatchOperationsDescription);

    const auto scaled = Parsed(scale);
    // By default rapidjson asserts on a missing member, so an error reply has to fail the test
    // here before result is read.
    ASSERT_TRUE(scaled.HasMember("result")) << scale;
    EXPECT_FALSE(scaled["result"]["isError"].GetBool()) << scale;
    EXPECT_STREQ(scaled["result"]["structuredContent"]["created"]["type"].GetString(), "HpglEngraving");
    const auto ruled = Parsed(rules);
    // The rules as written, on one line in ASCII.
    const auto shown = Parsed(ruled["result"]["content"][0]["text"].GetString());
    // The text is JSON inside a JSON string and needs a second parse. Comparing documents leaves
    // spacing, escapes and the order of members out of account.
    EXPECT_TRUE(shown == Parsed(Scripting::MCP::GetUsageRules("{}").text));
    EXPECT_TRUE(shown == ruled["result"]["structuredContent"]);
}

} // namespace
