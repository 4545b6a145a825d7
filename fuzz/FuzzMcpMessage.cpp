// The tool server's messages as a client sends them: the bytes framed as on
// a connection (ReadMessage over memory, the token of browser-borne frames
// fixed), each body handed to the JSON-RPC layer of a server whose tools
// check their arguments against schemas and whose executor runs nothing,
// and each reply framed back. Beside tools of its own the server has the
// program's catalogue with the program's script builder (the translation
// and the wrapper) and a batch_operations tool with the batch handler, so
// that arguments reach the translation and the batches. Every input ends
// where its connection would. Every reply must be ASCII on one line, as a
// line-based transport needs it.
#include "FuzzSettings.h"

#include "Scripting/McpDispatch.h"
#include "Scripting/McpFraming.h"
#include "Scripting/McpServer.h"

#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/BatchOperations.h"
#include "Scripting/Tools/ToolDefinitions.h"
#include "Scripting/Tools/ToolServerState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const std::string Token(64, 'a');

std::shared_ptr<const Scripting::MCP::Server> MakeServer()
{
    using namespace Scripting::MCP;
    const ScriptExecutor executor = [](const std::string& script) {
        CallResult result;
        result.text = script.size() % 2 == 0 ? "{\"success\":true}" : "{\"error\":\"E\",\"details\":\"D\"}";
        result.isError = script.size() % 2 != 0;
        return result;
    };
    const ScriptBuilder builder = [](const std::string& name, const std::string& arguments, std::string& error) {
        if (name == "refused")
            error = "INCOMPATIBLE_OPTIONS:" + arguments;
        return "Print(" + arguments + ");\n";
    };
    std::vector<ToolDef> tools{
        MakeTool("add_drill_hole", "Drill hole", "Adds a hole",
                 "{\"type\":\"object\",\"properties\":{\"x\":{\"type\":\"number\"},\"y\":{\"type\":\"number\"},"
                 "\"diameter\":{\"type\":\"number\",\"minimum\":0.1},\"name\":{\"type\":\"string\",\"maxLength\":"
                 "40},\"kind\":{\"enum\":[\"a\",\"b\"]},\"items\":{\"type\":\"array\",\"items\":{\"type\":"
                 "\"integer\"}}},\"required\":[\"x\",\"y\"],\"additionalProperties\":false}",
                 PlainHints, executor, builder, std::string("{\"type\":\"object\"}")),
        MakeTool("refused", "", "", "{\"type\":\"object\"}", DestructiveHints, executor, builder, std::nullopt),
        MakeTool("shown", "", "", "", ReadHints, ScriptExecutor(), builder, std::nullopt),
    };
    auto schemas = std::make_shared<ToolInputSchemas>();
    // What the fuzzed server keeps from call to call.
    const auto state = std::make_shared<ToolServerState>();
    const ScriptBuilder translate = [state](const std::string& name, const std::string& arguments, std::string& error) {
        return ToolCallToScript(FuzzSupport::FuzzSettings(), state->numbers, name, arguments, error);
    };
    const ScriptBuilder program = [state](const std::string& name, const std::string& arguments, std::string& error) {
        return BuildToolScript(FuzzSupport::FuzzSettings(), state->numbers, name, arguments, error);
    };
    for (ToolDef& tool :
         BuildToolDefs(state, FuzzSupport::FuzzSettings(), FuzzSupport::FuzzSettings().IniPath, executor, program)) {
        (*schemas)[tool.name] = tool.inputSchema;
        if (tool.name != "add_drill_hole")
            tools.push_back(std::move(tool));
    }
    ToolDef batch;
    batch.name = "batch_operations";
    batch.annotations = PlainHints;
    batch.handler = [context = BatchContext{executor, schemas, translate}](const std::string& arguments) {
        return HandleBatchOperations(context, arguments);
    };
    tools.push_back(std::move(batch));
    CompileToolSchemas(tools, nullptr);
    return std::make_shared<const Server>(
        std::move(tools), executor, [] { return std::optional<std::string>("{\"elements\":[]}"); }, false, 100);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::shared_ptr<const Scripting::MCP::Server> server = MakeServer();
    Scripting::MCP::MemoryChannel channel(std::string(reinterpret_cast<const char*>(data), size));
    std::string body;
    while (Scripting::MCP::ReadMessage(channel, body, Token)) {
        const std::string reply = server->HandleMessage(body);
        for (const char c : reply)
            if (static_cast<unsigned char>(c) >= 0x80 || c == '\n' || c == '\r')
                std::abort();
        if (!reply.empty())
            Scripting::MCP::WriteMessage(channel, reply);
    }
    return 0;
}
