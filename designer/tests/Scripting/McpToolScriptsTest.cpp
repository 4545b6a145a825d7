// Tool scripts run through the program's runner: the wrapper's error
// replies, batches with their summaries (and Print given back after a batch
// that did not reach its end), the state script on a panel made in the
// test, and, over a real loopback socket, the element tools' catalogue and
// the state resource.
#include "McpCurrentPanel.h"
#include "McpTestServer.h"
#include "TestSettings.h"

#include "Scripting/McpRunner.h"

#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/StateScript.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/BatchOperations.h"
#include "Scripting/Tools/ToolCatalogue.h"
#include "Scripting/Tools/ToolDefinitions.h"
#include "Scripting/Tools/ToolScriptWrapper.h"
#include "Scripting/Tools/ToolServerState.h"

#include <gtest/gtest.h>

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
    // Made on the first call and kept until the program ends, so its diagnostic keys and numbers
    // pass from one test to the next in the same process. A test must not count on finding them
    // fresh.
    static Scripting::MCP::ToolServerState state;
    return state;
}

// Runs the script to its end before returning, so one call can build on what the call before left
// in the session.
CallResult RunHere(const std::string& script)
{
    // The runner shares the promise with this function. As the local pointer keeps it alive, a run
    // that never set a value would make get() below wait forever instead of throwing.
    auto promise = std::make_shared<std::promise<CallResult>>();
    auto result = promise->get_future();
    Scripting::MCP::RunJsOnUiThread(&ScriptTest::DesignSession(), script, promise, ToolState().diagnosticKeys);
    return result.get();
}

// The test tool "t" runs the script its argument "body" holds; every other
// name is translated by the program.
std::string TestTranslation(const std::string& name, const std::string& arguments, std::string& error)
{
    // The program's names go through the same record and numbers as the server's calls, so a batch
    // can mix "t" with real tools.
    if (name != "t")
        return Scripting::MCP::ToolCallToScript(PanelTest::TestSettings(), ToolState().numbers, name, arguments, error);
    rapidjson::Document document;
    Scripting::MCP::ParseJsonText(arguments.c_str(), document);
    // Arguments that are no object, or hold no "body", give an empty script and leave the error as
    // it was. A "body" must be a string, since GetString does not convert other types.
    return document.IsObject() && document.HasMember("body") ? document["body"].GetString() : "";
}

// Escaping lets a script with quotes or line ends sit inside a JSON string. Print('one'); becomes
// {"body":"Print('one');"}, and TestTranslation takes the same script out again.
std::string Body(const std::string& script)
{
    return "{\"body\":\"" + Scripting::MCP::EscapeJson(script) + "\"}";
}

// Wraps the script as the body of tool "t" and runs the result. The wrapper puts the tool's name
// into its replies, which is why expected texts read "t failed: ...".
CallResult RunTool(const std::string& script)
{
    std::string error;
    const std::string wrapped = Scripting::MCP::WrapToolScript(TestTranslation, "t", Body(script), error);
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and does not compile
    // in a function that returns one.
    EXPECT_EQ(error, "");
    return RunHere(wrapped);
}

// A panel of 100 x 50 mm as the current script panel for as long as it
// lives.
rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    // A failed parse is reported with the whole text but does not end the test. Callers that go on
    // to index the document rely on the reply having the expected shape.
    EXPECT_TRUE(Scripting::MCP::ParseJsonText(text.c_str(), document)) << text;
    return document;
}

TEST(McpToolScriptsTest, TheWrapperTurnsThrownErrorsIntoReplies)
{
    {
        // No CurrentPanel exists yet. The body would print a success, so the NO_FRONTPANEL reply
        // shows that the wrapper looks for a panel before the body gets to answer.
        const CallResult none = RunTool("Print(JSON.stringify({success:true}));");
        EXPECT_TRUE(none.isError);
        EXPECT_EQ(none.text, R"({"success":false,"errorCode":"NO_FRONTPANEL","error":"No frontpanel open"})");
        EXPECT_EQ(none.errorCode, "NO_FRONTPANEL");
    }
    // Lives to the end of the test, so the scripts below get past the panel check.
    const CurrentPanel panel;
    // An empty errorCode marks a case that succeeds. The last column is what the runner draws from
    // the reply: the error, then " | " and the details if the reply has them. For Error('x') that
    // is "t failed: x\n | x\n", while a thrown string has no line end and gives "t failed: plain |
    // plain".
    const struct {
        std::string body;
        std::string text;
        std::string errorCode;
        std::string details;
    } cases[] = {
        {"Print(JSON.stringify({success:true, n:1}));", R"({"success":true,"n":1})", "", ""},
        {"new HpglEngraving('h', '', 2).PenColor(5);",
         R"({"success":false,"errorCode":"UNSUPPORTED_OPERATION","error":"t is not supported for this element type",)"
         R"("details":"No such property: Pen5/Color","hint":"Try rescale_element (scale by factor), or the )"
         R"(type-specific update_<type> tool."})",
         "UNSUPPORTED_OPERATION", "t is not supported for this element type | No such property: Pen5/Color"},
        {"throw Error('x');",
         R"({"success":false,"errorCode":"TOOL_EXEC_FAILED","error":"t failed: x\n","details":"x\n"})",
         "TOOL_EXEC_FAILED", "t failed: x\n | x\n"},
        {"throw 'plain';",
         R"({"success":false,"errorCode":"TOOL_EXEC_FAILED","error":"t failed: plain","details":"plain"})",
         "TOOL_EXEC_FAILED", "t failed: plain | plain"},
        {Scripting::MCP::ThrowStructuredError("INVALID_PARAMETER", "'bad ' + 'shape'", ", field:\"shape\", n:2"),
         R"({"success":false,"errorCode":"INVALID_PARAMETER","error":"bad shape","field":"shape","n":2})",
         "INVALID_PARAMETER", "bad shape"},
    };
    for (const auto& c : cases) {
        // The cases run one after another in the same session, so a body that changed a global
        // would be felt by those after it.
        const CallResult result = RunTool(c.body);
        EXPECT_EQ(result.text, c.text) << c.body;
        // A case without an error code must not be flagged as an error, and a case with one must
        // be.
        EXPECT_EQ(result.isError, !c.errorCode.empty()) << c.body;
        EXPECT_EQ(result.errorCode, c.errorCode) << c.body;
        EXPECT_EQ(result.details, c.details) << c.body;
    }
    const CallResult missing = RunTool("frontpanel.NoSuchMethod();");
    EXPECT_EQ(missing.errorCode, "TOOL_EXEC_FAILED");
    // The rest of the message is the engine's own wording, so just this part of it is held fast.
    EXPECT_NE(missing.text.find("is not a function"), std::string::npos) << missing.text;
}

TEST(McpToolScriptsTest, TheLookupFindsNamesBeforeIdentifiers)
{
    const CurrentPanel panel;
    ASSERT_FALSE(RunHere("var a = new Rectangle('first', 10, 10); frontpanel.AddElement(a, 20, 20);"
                         "var b = new DrillHole('second', 5); frontpanel.AddElement(b, 60, 20);"
                         "b.SetName(a.IdString());"
                         "var c = new DrillHole('h\\u00e9', 5); frontpanel.AddElement(c, 80, 20);")
                     .isError);
    // The fragment leaves the element it finds in the script variable e, which the appended Print
    // reads. When nothing fits it throws first, the Print is not reached and the wrapper's error
    // reply is the result.
    const auto lookup = [](const std::string& arguments, const char* predicate) {
        rapidjson::Document document = Parsed(arguments);
        // Without a predicate an element of any type is accepted. With one, its name is also what
        // the error reply gives as expectedType.
        const std::string fragment = predicate == nullptr ? Scripting::MCP::ElementLookup(document)
                                                          : Scripting::MCP::ElementLookup(document, predicate);
        return RunTool(fragment + "Print(JSON.stringify({success:true, name:e.Name()}));\n").text;
    };
    // The rectangle's identifier is the drill hole's name: the rectangle,
    // first in the panel, is found by its identifier.
    const CallResult id = RunHere("Print(frontpanel.Elements()[0].IdString());");
    EXPECT_EQ(lookup("{\"element\":\"" + id.text + "\"}", nullptr), R"({"success":true,"name":"first"})");
    // The name does exist, so the reply is about the type and not ELEMENT_NOT_FOUND, and it tells
    // the caller the type found.
    EXPECT_EQ(lookup(R"({"element":"first"})", "IsDrillHole"),
              R"({"success":false,"errorCode":"WRONG_ELEMENT_TYPE","error":"Element \"first\" is Rectangle, )"
              R"(expected IsDrillHole","lookupKey":"first","actualType":"Rectangle","expectedType":"IsDrillHole"})");
    // A name with a letter beyond ASCII reaches the script as an escape.
    EXPECT_EQ(lookup("{\"element\":\"h\xC3\xA9\"}", "IsDrillHole"), "{\"success\":true,\"name\":\"h\xC3\xA9\"}");
    // The key searched for comes back as lookupKey beside the message.
    EXPECT_EQ(
        lookup(R"({"element":"none"})", nullptr),
        R"({"success":false,"errorCode":"ELEMENT_NOT_FOUND","error":"Element not found: none","lookupKey":"none"})");
    // An empty "element" counts as not given, and the "name" member beside it is not taken in its
    // place, though "first" would be found.
    EXPECT_EQ(lookup(R"({"element":"","name":"first"})", nullptr),
              R"({"success":false,"errorCode":"MISSING_PARAMETER","error":"element parameter is required"})");
}

// Builds what a batch needs: the function that runs the joined script, the input schemas by tool
// name, and the translation that knows "t".
Scripting::MCP::BatchContext TestBatch()
{
    auto schemas = std::make_shared<Scripting::MCP::ToolInputSchemas>();
    // The definitions are built around a server state of their own, so ToolState() is not touched.
    // Name and schema are all that is kept of them.
    for (const Scripting::MCP::ToolDef& tool : Scripting::MCP::BuildToolDefs(
             std::make_shared<Scripting::MCP::ToolServerState>(), PanelTest::TestSettings(), wxString(), {}, {}))
        (*schemas)[tool.name] = tool.inputSchema;
    return Scripting::MCP::BatchContext{RunHere, schemas, TestTranslation};
}

// The arguments go in unquoted, so they must already be a complete JSON value. Operation("t",
// "{}") gives {"tool":"t","args":{}}.
std::string Operation(const std::string& tool, const std::string& args)
{
    return "{\"tool\":\"" + tool + "\",\"args\":" + args + "}";
}

TEST(McpToolScriptsTest, BatchesAnswerOneSummary)
{
    const CurrentPanel panel;
    // Joins the operations with commas into one list and answers with the single reply of the
    // whole batch.
    const auto batch = [](const std::vector<std::string>& operations) {
        std::string list;
        for (const std::string& operation : operations)
            list += (list.empty() ? "" : ",") + operation;
        return Scripting::MCP::HandleBatchOperations(TestBatch(), "{\"operations\":[" + list + "]}");
    };
    // Three operations, one refused: the batch goes on, is no error as a whole and is marked
    // partial. The index is the place in the request counted from 0, so the successes keep 1 and
    // 2. 'not json' still counts as a success, but its entry has no output.
    const CallResult mixed =
        batch({Operation("no_such_tool", "{}"), Operation("t", Body("Print(JSON.stringify({success:true, v:[1]}));")),
               Operation("t", Body("Print('not json');"))});
    EXPECT_FALSE(mixed.isError);
    EXPECT_EQ(mixed.text, R"({"success":true,"partial":true,"batchSize":3,"successful":2,"failed":1,)"
                          R"("results":[{"index":1,"tool":"t","success":true,"output":{"success":true,"v":[1]}},)"
                          R"({"index":2,"tool":"t","success":true}],)"
                          R"("errors":[{"index":0,"tool":"no_such_tool","errorCode":"UNKNOWN_TOOL",)"
                          R"("error":"unknown tool: no_such_tool"}]})");

    // The drill hole lacks its diameter and get_state may not be part of a batch, so both are
    // refused. Even with no success the call itself is not flagged as an error; the summary's
    // "success" tells it.
    const CallResult refused = batch({Operation("add_drill_hole", R"({"x":1,"y":2})"), Operation("get_state", "{}")});
    const auto summary = Parsed(refused.text);
    EXPECT_FALSE(refused.isError);
    EXPECT_FALSE(summary["success"].GetBool());
    EXPECT_FALSE(summary["partial"].GetBool());
    const auto& errors = summary["errors"];
    // The indexing below needs both entries, so a wrong count ends the test here.
    ASSERT_EQ(errors.Size(), 2u);
    EXPECT_STREQ(errors[0]["errorCode"].GetString(), "INPUT_SCHEMA_VIOLATION");
    EXPECT_STREQ(errors[0]["error"].GetString(), "Input does not match schema");
    // rfind with position 0 asks whether the text starts with this prefix. What follows the '#' is
    // left open.
    EXPECT_EQ(std::string(errors[0]["details"].GetString()).rfind("schema path: #", 0), 0u);
    EXPECT_STREQ(errors[1]["errorCode"].GetString(), "BATCH_NOT_SUPPORTED");
    EXPECT_STREQ(errors[1]["error"].GetString(), "get_state is not usable inside batch_operations. Call it as a "
                                                 "separate tool call before or after the batch.");

    // The extra members of a structured error are carried into its entry in the summary. A bare
    // string is RUNTIME_ERROR here, while the wrapper of a single tool call reports it as
    // TOOL_EXEC_FAILED.
    const CallResult thrown =
        batch({Operation("t", Body(Scripting::MCP::ThrowStructuredError("INVALID_PRESET", "'no'",
                                                                        ", presetCategory:\"fonts\", invalidValue:3"))),
               Operation("t", Body("throw 'bare';"))});
    EXPECT_EQ(thrown.text, R"({"success":false,"partial":false,"batchSize":2,"successful":0,"failed":2,"results":[],)"
                           R"("errors":[{"index":0,"tool":"t","errorCode":"INVALID_PRESET","error":"no",)"
                           R"("presetCategory":"fonts","invalidValue":3},)"
                           R"({"index":1,"tool":"t","errorCode":"RUNTIME_ERROR","error":"bare"}]})");
}

TEST(McpToolScriptsTest, ABatchEndedEarlyLeavesPrintToTheEngine)
{
    const CurrentPanel panel;
    // Halt() ends the script in the second operation, so the batch does not come to print its
    // summary and the runner reports an error.
    const CallResult stopped =
        Scripting::MCP::HandleBatchOperations(TestBatch(), "{\"operations\":[" + Operation("t", Body("Print('one');")) +
                                                               "," + Operation("t", Body("Halt();")) + "]}");
    EXPECT_TRUE(stopped.isError);
    // Runs in the session the stopped batch used. The reply must arrive whole and without the
    // 'one' of the batch, which needs Print to write to the engine's output again.
    const CallResult after = RunTool("throw Error('after');");
    EXPECT_TRUE(after.isError);
    EXPECT_EQ(after.text,
              R"({"success":false,"errorCode":"TOOL_EXEC_FAILED","error":"t failed: after\n","details":"after\n"})");
    // The same for a script without the wrapper, where nothing else could have put Print back.
    EXPECT_EQ(RunHere("Print('plain');").text, "plain");
}

// The panel of the state tests: a threaded drill hole, D-holes of shape 2
// and 3, a pocket of kind 0, an HPGL engraving with one pen and a DXF
// contour placed by the model's code 4 (top right).
const char* const StatePanelScript =
    "var h = new DrillHole('hole', 5); frontpanel.AddElement(h, 20, 20); h.SetThreading('Metric-M5');"
    "var d2 = new DHole('d2', 2, 6, 4, 4); frontpanel.AddElement(d2, 40, 20);"
    "var d3 = new DHole('d3', 3, 6, 4, 4); frontpanel.AddElement(d3, 60, 20);"
    "var c = new Cavity('pocket'); frontpanel.AddElement(c, 80, 20);"
    "var g = new HpglEngraving('hpgl', '', 2); g.DefinePen(1, 500); g.Start(0, 0).LineTo(5, 5).Finish();"
    "frontpanel.AddElement(g, 20, 40);"
    "var x = new DxfContour('dxf', '', 4); x.Start(0, 0).LineTo(10, 0).LineTo(10, 10).Finish();"
    "frontpanel.AddElement(x, 60, 40);";

TEST(McpToolScriptsTest, TheStateScriptReportsThePanel)
{
    std::string error;
    const std::string state = Scripting::MCP::GetStateScript(error);
    // The state script goes to the runner without the tool wrapper. Its failure therefore comes
    // with the runner's own prefix before the JSON, not as a reply with an errorCode.
    const CallResult none = RunHere(state);
    EXPECT_TRUE(none.isError);
    EXPECT_EQ(none.text, R"(JS Execution failed. Output: {"error":"No frontpanel open"})");

    const CurrentPanel panel;
    const CallResult made = RunHere(StatePanelScript);
    // The checks below index the elements this script adds, so they make no sense if it failed.
    ASSERT_FALSE(made.isError) << made.text;
    const CallResult result = RunHere(state);
    ASSERT_FALSE(result.isError) << result.text;
    const auto document = Parsed(result.text);
    std::vector<std::string> keys;
    for (const auto& member : document.GetObject())
        keys.emplace_back(member.name.GetString());
    // Compared as lists, so the order of the keys counts as well as their names. A key added to or
    // moved in the state script has to be changed here too.
    EXPECT_EQ(keys, (std::vector<std::string>{"doc", "units", "name", "width", "height", "thickness", "material",
                                              "materialColor", "origin", "isModified", "elements", "remark",
                                              "isFilledIn", "isPrinted", "isCustomerMat", "_diagRequest"}));
    EXPECT_TRUE(document["_diagRequest"]["full"].GetBool());
    const auto& elements = document["elements"];
    // The elements come in the order StatePanelScript adds them: 0 is the threaded hole, 1 and 2
    // the D-holes, 3 the pocket, 4 the engraving and 5 the contour.
    ASSERT_EQ(elements.Size(), 6u);
    std::vector<std::string> elementKeys;
    for (const auto& member : elements[0].GetObject())
        elementKeys.emplace_back(member.name.GetString());
    EXPECT_EQ(elementKeys, (std::vector<std::string>{"name", "id", "x", "y", "width", "height", "angle", "reverseSide",
                                                     "boundingBox", "specific", "helpElement", "color", "tool",
                                                     "isAutoTool", "extInfo", "type"}));
    EXPECT_STREQ(elements[0]["type"].GetString(), "DrillHole");
    EXPECT_TRUE(elements[0]["specific"]["hasThreading"].GetBool());
    EXPECT_FALSE(elements[0]["specific"]["hasCountersink"].GetBool());
    // Without a countersink the member is left out altogether, not given as zero or null.
    EXPECT_FALSE(elements[0]["specific"].HasMember("coneAngle"));
    // A shape without a name (the model reads 2 as no choice of its own)
    // stays the number the element gives.
    const CallResult unnamed = RunHere("Print(frontpanel.Elements()[1].Shape());");
    // rapidjson's GetInt asserts on a value that is no integer, so the type is checked first. The
    // expected number is asked from the element itself.
    ASSERT_TRUE(elements[1]["specific"]["shape"].IsInt()) << result.text;
    EXPECT_EQ(std::to_string(elements[1]["specific"]["shape"].GetInt()), unnamed.text);
    EXPECT_STREQ(elements[2]["specific"]["shape"].GetString(), "quadruple");
    EXPECT_STREQ(elements[3]["specific"]["cavityType"].GetString(), "circular");
    EXPECT_STREQ(elements[4]["type"].GetString(), "HpglEngraving");
    ASSERT_TRUE(elements[4]["specific"].HasMember("pens")) << result.text;
    // The script defines this pen as 1, while the state gives 0 as its index.
    EXPECT_EQ(elements[4]["specific"]["pens"][0]["index"].GetInt(), 0);
    EXPECT_STREQ(elements[5]["type"].GetString(), "DxfContour");
    // The contour was made with 4 and the state reports 3, so the state's number is not the one
    // the constructor takes.
    EXPECT_EQ(elements[5]["specific"]["refPoint"].GetInt(), 3);
}

TEST(McpToolScriptsTest, TheCatalogueAndTheStateOverTheSocket)
{
    const TestServer server;
    const CurrentPanel panel;
    ASSERT_FALSE(RunHere(StatePanelScript).isError);
    std::string list;
    std::string state;
    std::string refused;
    std::string added;
    // The client asks while the main loop runs, so that scripts the server hands to the
    // user-interface thread can be carried out. The answers are stored and checked afterwards,
    // because an ASSERT in here would leave just the lambda.
    RunMainLoopWhile([&] {
        Client client(server.Port());
        // A call without an answer becomes an empty text, which fails in the checks below.
        list = client.Ask("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/list\"}").value_or("");
        state = client
                    .Ask("{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"resources/read\",\"params\":{\"uri\":"
                         "\"plw://state\"}}")
                    .value_or("");
        // Threading and countersink together are refused by the tool's input schema.
        refused = client
                      .Ask(ToolCall(3, "update_drillhole",
                                    R"({"element":"hole","threading":"Metric-M5","countersink":"DIN74A-M5"})"))
                      .value_or("");
        // The same tool as in the refused batch, now with its diameter, so it passes the schema
        // and makes the hole.
        added = client.Ask(ToolCall(4, "add_drill_hole", R"({"x":1,"y":2,"diameter":3})")).value_or("");
    });
    const auto listed = Parsed(list);
    const auto& tools = listed["result"]["tools"];
    const auto rows = Scripting::MCP::ToolCatalogueRows();
    // The exact count: a tool added to or taken from the list has to be counted here too.
    ASSERT_EQ(tools.Size(), 68u);
    std::size_t row = 0;
    for (const auto& tool : tools.GetArray()) {
        const std::string name = tool["name"].GetString();
        // The row only moves forward, so the listed tools must follow the catalogue's order, while
        // rows that are not listed are passed over. With rows a, b, c the list a, c ends at row 2.
        // The list c, a finds c at 2, then runs to 3 looking for a and fails.
        while (row < rows.size() && rows[row].name != name)
            ++row;
        ASSERT_LT(row, rows.size()) << name << " out of the catalogue's order";
        EXPECT_EQ(tool["title"].GetString(), rows[row].title);
        // Arguments a tool does not know are thus refused, not ignored.
        EXPECT_TRUE(tool["inputSchema"]["additionalProperties"].IsFalse()) << name;
    }
    EXPECT_STREQ(tools[0]["name"].GetString(), "get_usage_rules");

    const auto read = Parsed(state);
    ASSERT_TRUE(read.HasMember("result")) << state;
    // The state is JSON text inside a JSON string. GetString gives it with the escapes undone, so
    // the searches below use plain quotes.
    const std::string text = read["result"]["contents"][0]["text"].GetString();
    EXPECT_EQ(text.rfind("{\"doc\":\"PLW\",\"units\":\"mm\",\"name\":", 0), 0u) << text;
    EXPECT_NE(text.find("\"refPoint\":3"), std::string::npos);

    EXPECT_NE(refused.find("INPUT_SCHEMA_VIOLATION"), std::string::npos) << refused;
    // This searches the raw answer, where the tool's reply is still a string inside JSON. The
    // backslashes before the quotes are therefore part of the text looked for.
    EXPECT_NE(added.find(R"({\"success\":true,\"created\":{\"type\":\"DrillHole\")"), std::string::npos) << added;
}

} // namespace
