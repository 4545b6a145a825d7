// The tool server's JSON-RPC layer: message bodies in, the exact reply
// texts out, on a server with a few tools of its own.
#include "Scripting/McpDispatch.h"
#include "Scripting/McpReplies.h"

#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/Tools/ToolDefinitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Scripting::MCP;

// Without a schema a tool takes whatever arguments it is sent, and tools/list shows its
// inputSchema as {}. The handler may be null, which one case below needs.
ToolDef HandlerTool(const std::string& name, std::function<CallResult(const std::string&)> handler,
                    const std::string& schema = std::string())
{
    ToolDef tool;
    tool.name = name;
    tool.inputSchema = schema;
    tool.annotations = ReadHints;
    tool.handler = std::move(handler);
    return tool;
}

CallResult Text(bool isError, const std::string& text, const std::string& errorCode = std::string(),
                const std::string& details = std::string())
{
    CallResult result;
    result.isError = isError;
    result.text = text;
    result.errorCode = errorCode;
    result.details = details;
    return result;
}

// Builds the server that nearly all tests here share in kind: one tool for each way a call can
// end. Tests choose whether batches are allowed and whether there is a state to read.
std::shared_ptr<Server> MakeServer(bool allowBatch, bool withState)
{
    std::vector<ToolDef> tools;
    // The one tool with an input schema: a value of "n" that is no number, or arguments that are
    // no object, must be refused before the handler runs. Its description holds quotes to show
    // that tools/list escapes them.
    tools.push_back(HandlerTool(
        "echo", [](const std::string& arguments) { return Text(false, arguments); },
        "{\"type\":\"object\",\"properties\":{\"n\":{\"type\":\"number\"}},\"additionalProperties\":false}"));
    tools.back().title = "Echo";
    tools.back().description = "say \"it\"";
    tools.push_back(HandlerTool("say", [](const std::string& arguments) { return Text(false, arguments); }));
    // An empty text is answered as "OK". Neither this tool nor the next gives structured content,
    // since "true" is valid JSON but no object.
    tools.push_back(HandlerTool("empty", [](const std::string&) { return Text(false, ""); }));
    tools.push_back(HandlerTool("truth", [](const std::string&) { return Text(false, "true"); }));
    // With code and details left empty the reply falls back to TOOL_ERROR and uses the text as the
    // details.
    tools.push_back(HandlerTool("fails", [](const std::string& a) { return Text(true, a, "", ""); }));
    // The opposite case: no text but a code, from which the reply makes "Error: K".
    tools.push_back(HandlerTool("coded", [](const std::string&) { return Text(true, "", "K", "D"); }));
    tools.push_back(HandlerTool("throws", [](const std::string&) -> CallResult { throw std::runtime_error("boom"); }));
    // An int is no std::exception, so there is no what() to pass on; the server must still catch
    // it and answer with a fixed text.
    tools.push_back(HandlerTool("throws_int", [](const std::string&) -> CallResult { throw 5; }));
    tools.push_back(HandlerTool("nohandler", nullptr));
    // A failing tool with the reply schema the catalogue publishes, its text
    // the arguments.
    tools.push_back(HandlerTool("published", [](const std::string& a) { return Text(true, a, "P", ""); }));
    // A successful reply must have "created", but the failed calls below have none and are
    // accepted, so the schema made here has to admit an error object as well.
    tools.back().outputSchema = MakeOutputSchema(std::string("{\"type\":\"object\",\"required\":[\"created\"]}"), true);
    // The schemas are compiled once all tools are in the list and before the list is moved into
    // the server.
    CompileToolSchemas(tools, nullptr);
    StateProvider state;
    // The state holds an e with acute accent as two UTF-8 bytes, so that reading it shows whether
    // the reply escapes them.
    if (withState)
        state = [] { return std::optional<std::string>("{\"a\":\"\xC3\xA9\"}"); };
    // The executor is empty because each tool brings a handler of its own or is meant to lack one.
    // The 3 is the largest batch the server takes.
    return std::make_shared<Server>(std::move(tools), ScriptExecutor(), state, allowBatch, 3);
}

std::string Error(const std::string& id, int code, const std::string& message)
{
    // The id is inserted as JSON text, so a string id must come with its quotes and a missing one
    // as null. The message is not escaped here.
    return "{\"jsonrpc\":\"2.0\",\"id\":" + id + ",\"error\":{\"code\":" + std::to_string(code) + ",\"message\":\"" +
           message + "\"}}";
}

std::string Call(const std::string& id, const std::string& text, const std::string& structured, bool isError)
{
    // The text must already be escaped for a JSON string, while the structured content is inserted
    // as it is. An empty one leaves the whole member out.
    return "{\"jsonrpc\":\"2.0\",\"id\":" + id + ",\"result\":{\"content\":[{\"type\":\"text\",\"text\":\"" + text +
           "\"}]" + (structured.empty() ? std::string() : ",\"structuredContent\":" + structured) +
           ",\"isError\":" + (isError ? "true" : "false") + "}}";
}

// The structured content of a failed call that printed no error object.
std::string ErrorData(const std::string& code, const std::string& error, const std::string& details)
{
    // Nothing is escaped here: callers pass the three texts the way they appear inside JSON
    // strings.
    return "{\"success\":false,\"errorCode\":\"" + code + "\",\"error\":\"" + error + "\",\"details\":\"" + details +
           "\"}";
}

std::string ToolsCall(const std::string& name, const std::string& arguments)
{
    // Empty arguments leave the member out altogether, which the server treats as {}: the case of
    // "echo" without arguments gets {} back.
    return "{\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":\"" + name + "\"" +
           (arguments.empty() ? std::string() : ",\"arguments\":" + arguments) + "}}";
}

TEST(McpDispatchTest, BodiesGiveTheirReplies)
{
    const auto server = MakeServer(false, true);
    const std::string long201(201, 'x');
    // Sent as a JSON string this becomes 202 bytes with its quotes, over the limit of 200. The
    // reply keeps the first 197 bytes, which are the opening quote and 196 letters, and adds three
    // dots.
    const std::string long200(200, 'y');
    // A message without an id is a notification and gets no reply, yet one without a method, or
    // "initialize" with bad params, is answered with a null id. The 200000 open brackets must end
    // in a parse error and not exhaust the stack. The body of 32 bytes has 24 of JSON, a zero byte
    // and 7 more: reading ends at the zero byte. Ids are written anew, so 1.50 comes back as 1.5.
    const struct {
        std::string body;
        // An empty string stands for no reply at all.
        std::string reply;
    } cases[] = {
        {"", Error("null", -32700, "Parse error")},
        {"{\"id\":1", Error("null", -32700, "Parse error")},
        {std::string(200000, '['), Error("null", -32700, "Parse error")},
        {"\"x\"", Error("null", -32700, "Invalid JSON-RPC request")},
        {"null", Error("null", -32700, "Invalid JSON-RPC request")},
        {"[]", Error("null", -32600, "Batch requests are disabled")},
        {"{\"method\":\"nope\"}", ""},
        {"{\"method\":\"tools/list\"}", ""},
        {"{\"id\":null,\"method\":\"nope\"}", Error("null", -32601, "Method not found")},
        {"{\"id\":7}", Error("7", -32600, "Invalid Request: missing method")},
        {"{}", Error("null", -32600, "Invalid Request: missing method")},
        {"{\"id\":7,\"method\":3}", Error("7", -32600, "Invalid Request: missing method")},
        {"{\"id\":1.50,\"method\":\"tools/list\",\"params\":[]}", Error("1.5", -32602, "Invalid params")},
        {"{\"method\":\"initialize\",\"params\":[]}", Error("null", -32602, "Invalid params")},
        {"{\"id\":\"a\\\"b\",\"method\":\"nope\"}", Error("\"a\\\"b\"", -32601, "Method not found")},
        {"{\"id\":{\"k\": [1, 2]},\"method\":\"nope\"}", Error("{\"k\":[1,2]}", -32601, "Method not found")},
        {std::string("{\"id\":2,\"method\":\"nope\"}\0garbage", 32), Error("2", -32601, "Method not found")},
        {"{\"id\":1,\"jsonrpc\":\"1.0\",\"method\":\"resources/list\"}",
         "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{\"resources\":[{\"uri\":\"plw://state\",\"name\":\"Frontpanel "
         "State\",\"description\":\"Current PLW document state as JSON\"}]}}"},
        {"{\"id\":1,\"method\":\"tools/call\"}", Error("1", -32602, "Missing params")},
        {"{\"id\":1,\"method\":\"tools/call\",\"params\":{}}", Error("1", -32602, "Missing tool name")},
        {ToolsCall("z", "{}"), Error("1", -32602, "Unknown tool: z")},
        {ToolsCall("nohandler", "{}"), Error("1", -32603, "Tool has no handler")},
        {ToolsCall("echo", ""), Call("1", "{}", "{}", false)},
        {ToolsCall("echo", "{\"n\": 2}"), Call("1", "{\\\"n\\\":2}", "{\"n\":2}", false)},
        // A result not flagged as failed whose text reports a failure is an
        // error reply all the same.
        {ToolsCall("say", R"({"success":false,"errorCode":"E","error":"M"})"),
         Call("1", R"({\"success\":false,\"errorCode\":\"E\",\"error\":\"M\"})",
              R"({"success":false,"errorCode":"E","error":"M"})", true)},
        {ToolsCall("echo", "{\"n\":\"x\"}"),
         Call("1", "Error: input does not match schema",
              ErrorData("INPUT_SCHEMA_VIOLATION", "Error: input does not match schema",
                        "schema path: #/properties/n; keyword: type; document path: #/n"),
              true)},
        {ToolsCall("echo", "null"), Call("1", "Error: input does not match schema",
                                         ErrorData("INPUT_SCHEMA_VIOLATION", "Error: input does not match schema",
                                                   "schema path: #; keyword: type; document path: #"),
                                         true)},
        {ToolsCall("empty", "{}"), Call("1", "OK", "", false)},
        {ToolsCall("truth", "{}"), Call("1", "true", "", false)},
        {ToolsCall("fails", "[1,2]"), Call("1", "[1,2]", ErrorData("TOOL_ERROR", "[1,2]", "[1,2]"), true)},
        {ToolsCall("fails", "\"" + long200 + "\""),
         Call("1", "\\\"" + long200.substr(0, 196) + "...",
              ErrorData("TOOL_ERROR", "\\\"" + long200 + "\\\"", "\\\"" + long200 + "\\\""), true)},
        {ToolsCall("coded", "{}"), Call("1", "Error: K", ErrorData("K", "Error: K", "D"), true)},
        {ToolsCall("throws", "{}"),
         Call("1", "Error: boom", ErrorData("HANDLER_EXCEPTION", "Error: boom", "boom"), true)},
        {ToolsCall("throws_int", "{}"),
         Call("1", "Error: unknown exception in handler",
              ErrorData("HANDLER_EXCEPTION", "Error: unknown exception in handler", "unknown exception"), true)},
        {"{\"id\":1,\"method\":\"resources/read\",\"params\":{\"uri\":\"plw://x\"}}",
         Error("1", -32602, "Unknown resource uri: plw://x")},
        {"{\"id\":1,\"method\":\"resources/read\",\"params\":{}}", Error("1", -32602, "Missing uri")},
        {"{\"id\":1,\"method\":\"resources/read\",\"params\":{\"uri\":\"plw://state\"}}",
         "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{\"contents\":[{\"uri\":\"plw://state\",\"mimeType\":"
         "\"application/json\",\"text\":\"{\\\"a\\\":\\\"\\u00E9\\\"}\"}]}}"},
    };
    // One server answers all the cases in turn. The failure message shows the first 100 bytes of a
    // body, which keeps the very long one readable.
    for (const auto& c : cases)
        EXPECT_EQ(server->HandleMessage(c.body), c.reply) << c.body.substr(0, 100);
    // 200 bytes stay whole, 201 are cut to 197 and "...".
    EXPECT_EQ(server->CallTool("1", "fails", long200),
              Call("1", long200, ErrorData("TOOL_ERROR", long200, long200), true));
    // Only the text for display is cut; the error and the details keep all 201 bytes. These
    // arguments are no JSON, which passes because "fails" has no schema to check them against.
    EXPECT_EQ(server->CallTool("1", "fails", long201),
              Call("1", long201.substr(0, 197) + "...", ErrorData("TOOL_ERROR", long201, long201), true));
    // CallTool takes the arguments as text, so JSON that breaks off can be tried without spoiling
    // a message around it. The text has 5 bytes, so the parser fails at offset 5, its end.
    EXPECT_EQ(server->CallTool("1", "echo", "{\"n\":"),
              Call("1", "Error: invalid arguments JSON",
                   ErrorData("INVALID_ARGUMENTS_JSON", "Error: invalid arguments JSON",
                             "Invalid arguments JSON: parse error at offset 5"),
                   true));
}

TEST(McpDispatchTest, AFailedCallCarriesItsPrintedErrorObjectWhereItsReplySchemaTakesIt)
{
    const auto server = MakeServer(false, false);
    // This hint alone is as long as the limit for the text, so the printed object is certain to be
    // cut there and must come through whole in the structured content.
    const std::string hint(200, 'h');
    const std::string printed = "{\"success\":false,\"errorCode\":\"ELEMENT_NOT_FOUND\",\"error\":\"No 'x'\","
                                "\"lookupKey\":\"x\",\"invalidValue\":[1],\"hint\":\"" +
                                hint + "\"}";
    // The cut is made on the raw text and the escaping follows. The other way round the length
    // would count the backslashes, and the cut could split an escape.
    const std::string shown = EscapeJson(printed.substr(0, 197)) + "...";
    // An error object printed by the tool becomes the structured content, with "success" first and
    // false whatever it said. If it has no errorCode, the code of the call is filled in, here P,
    // and its own error and details stay. In the fallback cases the printed text itself stands,
    // escaped, as both error and details.
    const struct {
        std::string name;
        std::string tool;
        std::string printed;
        std::string structured;
    } cases[] = {
        // Every member in full, though the text is cut at 200 bytes.
        {"whole object", "published", printed, printed},
        {"without a schema", "fails", printed, printed},
        {"success put first", "published", "{\"errorCode\":\"E\",\"error\":\"M\",\"success\":false}",
         "{\"success\":false,\"errorCode\":\"E\",\"error\":\"M\"}"},
        {"success made false", "published", "{\"success\":true,\"errorCode\":\"E\",\"error\":\"M\"}",
         "{\"success\":false,\"errorCode\":\"E\",\"error\":\"M\"}"},
        {"non-ASCII written as escapes", "published",
         "{\"success\":false,\"errorCode\":\"E\",\"error\":\"\xC3\xA9\\n\"}",
         "{\"success\":false,\"errorCode\":\"E\",\"error\":\"\\u00E9\\n\"}"},
        // What the reply schema refuses, or no error object, gives the
        // object of the code, the text and the details.
        {"hint not a text", "published", "{\"success\":false,\"errorCode\":\"E\",\"error\":\"M\",\"hint\":5}",
         ErrorData("P", "{\\\"success\\\":false,\\\"errorCode\\\":\\\"E\\\",\\\"error\\\":\\\"M\\\",\\\"hint\\\":5}",
                   "{\\\"success\\\":false,\\\"errorCode\\\":\\\"E\\\",\\\"error\\\":\\\"M\\\",\\\"hint\\\":5}")},
        {"error code of the call", "published", "{\"error\":\"E\",\"details\":\"D\"}",
         "{\"success\":false,\"errorCode\":\"P\",\"error\":\"E\",\"details\":\"D\"}"},
        {"error an object", "published", "{\"error\":{\"m\":1}}",
         ErrorData("P", "{\\\"error\\\":{\\\"m\\\":1}}", "{\\\"error\\\":{\\\"m\\\":1}}")},
        {"no JSON", "published", "JS Execution failed.",
         ErrorData("P", "JS Execution failed.", "JS Execution failed.")},
    };
    for (const auto& c : cases) {
        const std::string reply = server->CallTool("1", c.tool, c.printed);
        // The search covers the structured content up to the end of the reply, so an extra member
        // behind it would fail; the text in front is left to the full comparison after the loop.
        EXPECT_NE(reply.find(",\"structuredContent\":" + c.structured + ",\"isError\":true}}"), std::string::npos)
            << c.name << "\n"
            << reply;
    }
    EXPECT_EQ(server->CallTool("1", "published", printed), Call("1", shown, printed, true));
}

TEST(McpDispatchTest, RepliesAreAsciiOnOneLine)
{
    const auto server = MakeServer(false, true);
    // The client matches replies by id, so an id may change its spelling but not its value. For
    // the pair: U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower
    // ten, 0x200, give DE00. An id already written with an escape keeps it.
    const struct {
        std::string id;
        std::string echoed;
    } ids[] = {
        {"\"\xC3\xA9\"", "\"\\u00E9\""},
        // Beyond the first plane as a surrogate pair, which the client's own
        // id compares equal to.
        {"\"\xF0\x9F\x98\x80\"", "\"\\uD83D\\uDE00\""},
        {"{\"\xC3\xA9\":[\"\\u00FF\"]}", "{\"\\u00E9\":[\"\\u00FF\"]}"},
        {"-3", "-3"},
    };
    for (const auto& c : ids)
        EXPECT_EQ(server->HandleMessage("{\"id\":" + c.id + ",\"method\":\"ping\"}"),
                  "{\"jsonrpc\":\"2.0\",\"id\":" + c.echoed + ",\"result\":{}}")
            << c.echoed;
    // A message that is no UTF-8 is no JSON text: no id of it is echoed.
    for (const std::string id : {"\"\xFF\xFE\"", "{\"\xC3\xA9\":[\"\xFF\"]}", "\"\xC0\xAF\"", "\"\\uDC00\""})
        EXPECT_EQ(server->HandleMessage("{\"id\":" + id + ",\"method\":\"ping\"}"),
                  "{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"}}")
            << id;
    // Structured content written again: no line feed between tokens, no
    // byte beyond ASCII.
    EXPECT_EQ(server->CallTool("1", "say", "{ \"s\" :\n \"\xC3\xA9\" }"),
              Call("1", "{\\\"s\\\":\\\"\\\\u00E9\\\"}", "{\"s\":\"\\u00E9\"}", false));
    // These three replies carry the longest or least plain texts: the tool list, the instructions
    // with their dashes, and the state with its accented letter.
    for (const std::string& body :
         {std::string("{\"id\":1,\"method\":\"tools/list\"}"), std::string("{\"id\":1,\"method\":\"initialize\"}"),
          std::string("{\"id\":1,\"method\":\"resources/read\",\"params\":{\"uri\":\"plw://state\"}}")}) {
        const std::string reply = server->HandleMessage(body);
        EXPECT_EQ(reply.find_first_of("\r\n"), std::string::npos) << body;
        // Where plain char is signed, a byte from 0x80 up is negative and would pass the
        // comparison without the cast.
        for (const char c : reply)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80) << body;
    }
}

TEST(McpDispatchTest, TheFixedReplies)
{
    const auto server = MakeServer(false, false);
    const std::string initialize = server->HandleMessage("{\"id\":1,\"method\":\"initialize\",\"params\":{}}");
    // rfind with position 0 can match only at the very start, so this checks how the reply begins
    // without spelling out all of the instructions.
    EXPECT_EQ(initialize.rfind("{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{\"capabilities\":{\"tools\":{"
                               "\"listChanged\":false},\"resources\":{\"subscribe\":false,\"listChanged\":false}},"
                               "\"protocolVersion\":\"2025-06-18\",\"serverInfo\":{\"name\":\"PLW-MCP\",\"version\":"
                               "\"1.0.0\",\"description\":\"Platewright Panel Editor MCP server\"},\"instructions\":"
                               "\"Platewright Panel Editor \\u2014 CNC front-panel design (drillholes, cutouts, ",
                               0),
              0u);
    EXPECT_NE(initialize.find("tools mutate it.\\n\\n=== CRITICAL RULES (MANDATORY) ===\\n\\n1. QUERY"),
              std::string::npos);
    const std::string last = "     is an internal CNC unit (typical 10\\u2013100), NOT a multiplier.\"}}";
    EXPECT_EQ(initialize.substr(initialize.size() - last.size()), last);
    // The instructions are kept already escaped: a line break is the two characters backslash and
    // n, which is why the search goes on 2 further. Counting starts at 1 because the last line has
    // no break behind it, so 31 lines mean 30 breaks.
    std::size_t lines = 1;
    for (std::size_t at = InitializeInstructions().find("\\n"); at != std::string::npos;
         at = InitializeInstructions().find("\\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 31u);

    // The cursor is ignored, even as a number: the list still begins with the first tool.
    const std::string list =
        server->HandleMessage("{\"id\":\"l\",\"method\":\"tools/list\",\"params\":{\"cursor\":1}}");
    EXPECT_EQ(
        list.rfind("{\"jsonrpc\":\"2.0\",\"id\":\"l\",\"result\":{\"tools\":[{\"name\":\"echo\",\"title\":\"Echo\","
                   "\"description\":\"say \\\"it\\\"\",\"inputSchema\":{\"type\":\"object\",",
                   0),
        0u);
    // A tool without a title has no "title" member, while an empty description and an empty schema
    // are written out. The four hints are those of ReadHints.
    EXPECT_NE(list.find("{\"name\":\"empty\",\"description\":\"\",\"inputSchema\":{},\"annotations\":{"
                        "\"readOnlyHint\":true,\"destructiveHint\":false,\"idempotentHint\":true,\"openWorldHint\":"
                        "false}}"),
              std::string::npos);
    // Without a state provider the state is not offered in the list, and reading it regardless is
    // an internal error, not an unknown uri.
    EXPECT_EQ(server->HandleMessage("{\"id\":1,\"method\":\"resources/list\"}"),
              "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{\"resources\":[]}}");
    EXPECT_EQ(server->HandleMessage("{\"id\":1,\"method\":\"resources/read\",\"params\":{\"uri\":\"plw://state\"}}"),
              Error("1", -32603, "No state provider"));
    // Here there is a provider but it has no state to give at the moment, which clients can tell
    // from a missing provider by the code: -32004 instead of -32603.
    const auto nothing = std::make_shared<Server>(
        std::vector<ToolDef>(), ScriptExecutor(), [] { return std::optional<std::string>(); }, false, 100);
    EXPECT_EQ(nothing->HandleMessage("{\"id\":1,\"method\":\"resources/read\",\"params\":{\"uri\":\"plw://state\"}}"),
              Error("1", -32004, "State not available"));
}

TEST(McpDispatchTest, BatchesWhereAllowed)
{
    const auto server = MakeServer(true, false);
    // A batch is answered with an array even if it holds nothing but notifications. An entry that
    // is no object gets an error of its own and the next is still handled. Above the limit of 3 no
    // entry is run, but each one gets the error, so four entries give four.
    const struct {
        std::string body;
        std::string reply;
    } cases[] = {
        {"[]", "[]"},
        {"[{\"method\":\"a\"},{\"method\":\"b\"}]", "[]"},
        {"[1,{\"id\":2,\"method\":\"x\"}]",
         "[" + Error("null", -32700, "Parse error") + "," + Error("2", -32601, "Method not found") + "]"},
        {"[1,2,3,4]", "[" + Error("null", -32600, "Batch size exceeds maximum of 3") + "," +
                          Error("null", -32600, "Batch size exceeds maximum of 3") + "," +
                          Error("null", -32600, "Batch size exceeds maximum of 3") + "," +
                          Error("null", -32600, "Batch size exceeds maximum of 3") + "]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(server->HandleMessage(c.body), c.reply) << c.body;
}

} // namespace
