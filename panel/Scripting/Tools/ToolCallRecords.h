// The records that pass between the tool server's protocol layer, its tool
// catalogue and the running of tool scripts: the result of one tool call,
// the four hints of a tool, one tool's record and the two function types
// the catalogue is built with. Plain values; a tool record is made once on
// the server thread and only read afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <rapidjson/schema.h>

namespace Scripting::MCP {

// The result of one tool call, of every tool handler and of the script
// executor. All texts are UTF-8.
struct CallResult {
    bool isError = false;          // the call failed
    std::string text;              // what the script printed, or a composed error text
    std::string structuredContent; // JSON text sent as the reply's structured content; empty for none
    std::string errorCode;         // error code of a failed call; may be empty
    std::string details;           // further error text of a failed call; may be empty
};

// The hints of one tool; made without values: false, true, false, true.
struct ToolAnnotations {
    bool readOnlyHint = false;   // the tool changes nothing
    bool destructiveHint = true; // the tool may destroy something
    bool idempotentHint = false; // repeating the call has no further effect
    bool openWorldHint = true;   // the tool reaches outside the panel document
};

// The four combinations the catalogue uses.
inline constexpr ToolAnnotations PlainHints{false, false, false, false};
inline constexpr ToolAnnotations ReadHints{true, false, true, false};
inline constexpr ToolAnnotations DestructiveHints{false, true, false, false};
inline constexpr ToolAnnotations OpenHints{false, false, false, true};

// Runs a script text and collects what it prints.
using ScriptExecutor = std::function<CallResult(const std::string& script)>;

// The error code of a call that its client withdrew before it ran.
inline constexpr const char* CancelledCode = "CANCELLED";
// Builds the script of a tool call from the tool name and the argument JSON
// text; a non-empty error text (the out-parameter) means that no script was
// built and says why.
using ScriptBuilder =
    std::function<std::string(const std::string& toolName, const std::string& arguments, std::string& error)>;

// One tool of the catalogue.
struct ToolDef {
    std::string name;
    std::string title; // left out of the tool list when empty
    std::string description;
    std::string inputSchema;  // JSON Schema of the argument object; "{}" is published when empty
    std::string outputSchema; // the reply schema; published when not empty
    ToolAnnotations annotations;
    // From the argument JSON text to the call's result.
    std::function<CallResult(const std::string& arguments)> handler;
    // The compiled schemas; absent while the schema text is empty or not yet
    // compiled. The output schema is compiled as a check of its text only.
    std::shared_ptr<const rapidjson::SchemaDocument> compiledInputSchema;
    std::shared_ptr<const rapidjson::SchemaDocument> compiledOutputSchema;
};

} // namespace Scripting::MCP
