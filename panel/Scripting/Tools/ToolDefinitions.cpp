/*
 * Turns the catalogue rows and their entries into the finished tool list of the server.
 * BuildToolDefs walks the rows, gives four names a handler of their own and sends the rest through
 * MakeTool, whose handler chains the script builder and the executor. CompileToolSchemas runs
 * last, because it fills the input schema map that the batch handler already shares and compiles
 * the texts of the complete list. After that, control enters only through the stored handlers,
 * which reach the server state through shared pointers and the settings through a reference.
 */
#include "Scripting/Tools/ToolDefinitions.h"

#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/BatchOperations.h"
#include "Scripting/Tools/DocumentationSearch.h"
#include "Scripting/Tools/ElementToolEntries.h"
#include "Scripting/Tools/PanelToolEntries.h"
#include "Scripting/Tools/ToolCatalogue.h"
#include "Scripting/Tools/ToolGuides.h"
#include "Scripting/Tools/ToolSchemas.h"

#include "Support/Goof.h"

#include <array>
#include <functional>
#include <string_view>

namespace Scripting::MCP {

namespace {

// The enum [false] on "success" keeps this branch apart from a success branch held to true, so
// oneOf finds exactly one match. A reply that fitted both branches would be rejected. Further
// members are admitted, so an error reply may carry more than the ones named here.
constexpr std::string_view ErrorReplySchema =
    "{\"type\":\"object\",\"properties\":{\"success\":{\"enum\":[false]},\"errorCode\":{\"type\":\"string\"},"
    "\"error\":{\"type\":\"string\"},\"details\":{\"type\":\"string\"},\"hint\":{\"type\":\"string\"},"
    "\"field\":{\"type\":\"string\"},\"constraint\":{\"type\":\"string\"},\"providedValue\":{},"
    "\"invalidValue\":{},\"presetCategory\":{\"type\":\"string\"},\"lookupKey\":{\"type\":\"string\"},"
    "\"actualType\":{\"type\":\"string\"},\"expectedType\":{\"type\":\"string\"}},"
    "\"required\":[\"success\",\"errorCode\",\"error\"],\"additionalProperties\":true}";

// The code in the message is dropped, not passed on: "BAD_VALUE: x is too large" is answered with
// errorCode BUILD_ERROR and the message "x is too large". Only the copy inside the JSON text is
// escaped; details keeps the plain message.
CallResult BuildErrorReply(const std::string& error)
{
    const std::string message = RemoveCodePrefix(error);
    CallResult result;
    result.isError = true;
    result.text = "{\"success\":false,\"errorCode\":\"BUILD_ERROR\",\"error\":\"" + EscapeJson(message) + "\"}";
    result.errorCode = "BUILD_ERROR";
    result.details = message;
    return result;
}

// An empty text means that the tool publishes no such schema and gives null without an error. A
// null from CompileSchema for a non-empty text is a failure, and the exception ends the building
// of the whole list.
std::shared_ptr<const rapidjson::SchemaDocument> CompileOrThrow(const std::string& text, const char* what,
                                                                const std::string& name)
{
    if (text.empty())
        return nullptr;
    auto schema = CompileSchema(text);
    if (!schema)
        throw Halvorn::RuntimeError(wxString::FromUTF8(std::string(what) + name));
    return schema;
}

} // namespace

// Works by position, then by character: "UNKNOWN_TOOL: foo" has its colon at 12 and gives
// "UNKNOWN_TOOL" and "foo". "Error: foo" fails at the first lower-case letter, "E2: foo" at the
// digit, and ":foo" because no code precedes the colon.
std::optional<std::pair<std::string, std::string>> SplitCodePrefix(const std::string& message)
{
    const std::size_t colon = message.find(':');
    if (colon == std::string::npos || colon < 1 || colon > 39)
        return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = message[i];
        if (!((c >= 'A' && c <= 'Z') || c == '_'))
            return std::nullopt;
    }
    std::string rest = message.substr(colon + 1);
    // A message such as "CODE:" leaves an empty rest, on which front() must not be called.
    if (!rest.empty() && rest.front() == ' ')
        rest.erase(0, 1);
    return std::make_pair(message.substr(0, colon), std::move(rest));
}

std::string RemoveCodePrefix(const std::string& message)
{
    auto split = SplitCodePrefix(message);
    return split ? std::move(split->second) : message;
}

std::string MakeOutputSchema(const std::optional<std::string>& successSchema, bool requireSuccess)
{
    if (!successSchema || successSchema->empty())
        return std::string();
    std::string branch;
    // The allOf lays the condition over the tool's own schema without changing its text. It limits
    // the value of "success"; whether the member must be present is left to the tool's schema.
    if (requireSuccess)
        branch =
            "{\"allOf\":[" + *successSchema + ",{\"type\":\"object\",\"properties\":{\"success\":{\"enum\":[true]}}}]}";
    else
        branch = *successSchema;
    return "{\"type\":\"object\",\"oneOf\":[" + branch + "," + std::string(ErrorReplySchema) + "]}";
}

ToolDef MakeTool(const std::string& name, const std::string& title, const std::string& description,
                 const std::string& inputSchema, const ToolAnnotations& annotations, const ScriptExecutor& executor,
                 const ScriptBuilder& builder, const std::optional<std::string>& outputSchema)
{
    ToolDef tool;
    tool.name = name;
    tool.title = title;
    tool.description = description;
    tool.inputSchema = inputSchema;
    tool.outputSchema = MakeOutputSchema(outputSchema, true);
    tool.annotations = annotations;
    // The captures are copies because the handler lives on in the list after MakeTool has
    // returned. Success is judged by the error text alone, so a builder reports failure by filling
    // error, whatever script it returns.
    tool.handler = [builder, executor, name](const std::string& arguments) {
        std::string error;
        const std::string script = builder(name, arguments, error);
        if (!error.empty())
            return BuildErrorReply(error);
        if (executor)
            return executor(script);
        CallResult result;
        result.text = "Generated script:\\n" + script;
        return result;
    };
    return tool;
}

// The map is filled in a pass of its own, so it is complete before the first compilation can
// throw. A throw leaves the tools before the failing one with their compiled schemas set.
void CompileToolSchemas(std::vector<ToolDef>& tools, ToolInputSchemas* inputSchemas)
{
    if (inputSchemas != nullptr)
        for (const ToolDef& tool : tools)
            (*inputSchemas)[tool.name] = tool.inputSchema;
    for (ToolDef& tool : tools) {
        tool.compiledInputSchema = CompileOrThrow(tool.inputSchema, "Invalid input schema JSON for tool: ", tool.name);
        tool.compiledOutputSchema =
            CompileOrThrow(tool.outputSchema, "Invalid output schema JSON for tool: ", tool.name);
    }
}

std::vector<ToolDef> BuildToolDefs(const std::shared_ptr<ToolServerState>& state, const GlobalSettingsRecord& settings,
                                   const wxString& configurationFolder, const ScriptExecutor& executor,
                                   const ScriptBuilder& builder, const ScriptExecutor& pieceExecutor,
                                   const ScriptExecutor& readExecutor)
{
    std::vector<ToolDef> tools;
    // Created empty, since the batch handler needs its share before the list exists. The handler
    // sees the contents later through the same pointer, once CompileToolSchemas has filled the
    // map.
    const auto inputSchemas = std::make_shared<ToolInputSchemas>();
    // The four tools with handlers of their own answer without the builder;
    // the batch handler translates its items itself, with the record and
    // the numbers of this server's state.
    const ScriptBuilder translate = [&settings, state](const std::string& tool, const std::string& arguments,
                                                       std::string& error) {
        return ToolCallToScript(settings, state->numbers, tool, arguments, error);
    };
    const BatchContext batch{executor, inputSchemas, translate, pieceExecutor};
    for (const CatalogueRow& row : ToolCatalogueRows()) {
        // The element table is asked first, so its entry wins if both tables hold the name.
        const ToolEntry* entry = FindElementToolEntry(row.name);
        if (entry == nullptr)
            entry = FindPanelToolEntry(row.name);
        if (entry == nullptr)
            continue;
        const std::string name(row.name);
        std::function<CallResult(const std::string&)> handler;
        bool requireSuccess = true;
        if (name == "get_usage_rules")
            handler = GetUsageRules;
        else if (name == "get_tool_guide")
            handler = GetToolGuide;
        else if (name == "search_documentation")
            // A copy of its own for the connection threads.
            handler = [state, folder = configurationFolder.utf8_string()](const std::string& arguments) {
                return SearchDocumentation(state->documentation, wxString::FromUTF8(folder), arguments);
            };
        else if (name == "batch_operations") {
            handler = [batch](const std::string& arguments) { return HandleBatchOperations(batch, arguments); };
            // Leaves the success branch as the entry states it, without forcing "success" to true.
            // Keeping that branch apart from the error reply then rests on the entry's own schema.
            requireSuccess = false;
        }
        // Still empty when none of the four names matched, which marks an ordinary script tool.
        if (!handler) {
            // The && binds before the ?:, so readExecutor is taken only when the hint is set and
            // the executor is not empty. Otherwise a read-only tool also runs through the ordinary
            // executor.
            const ScriptExecutor& runner = row.hints.readOnlyHint && readExecutor ? readExecutor : executor;
            tools.push_back(MakeTool(name, std::string(row.title), entry->description, entry->inputSchema, row.hints,
                                     runner, builder, entry->successSchema));
            continue;
        }
        ToolDef tool;
        tool.name = name;
        tool.title = std::string(row.title);
        tool.description = entry->description;
        tool.inputSchema = entry->inputSchema;
        tool.outputSchema = MakeOutputSchema(entry->successSchema, requireSuccess);
        tool.annotations = row.hints;
        tool.handler = std::move(handler);
        tools.push_back(std::move(tool));
    }
    CompileToolSchemas(tools, inputSchemas.get());
    return tools;
}

// Names not listed count as needing a panel, so a new tool gets the check of WrapToolScript unless
// it is added here.
bool ToolNeedsFrontpanel(const std::string& toolName)
{
    // The size must follow the list: a smaller number does not compile, and a larger one adds
    // empty names that would match an empty tool name.
    static constexpr std::array<std::string_view, 8> withoutPanel{
        "new_frontpanel",  "get_presets",    "get_material_colors", "get_material_thicknesses",
        "get_usage_rules", "get_tool_guide", "has_frontpanel",      "search_documentation"};
    for (std::string_view name : withoutPanel)
        if (toolName == name)
            return false;
    return true;
}

} // namespace Scripting::MCP
