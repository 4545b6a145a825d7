/*
 * Answers JSON-RPC messages: text goes in, reply text comes out, and an empty text means that
 * nothing is to be sent. HandleMessage turns a single object or a batch into a list for
 * HandleRequests, which runs them in order through HandleRequest; a tools/call goes on to CallTool
 * and its outcome to ShapeResult. Malformed requests and unknown names become JSON-RPC errors.
 * Arguments that fail the schema, exceptions from a handler and failures that a tool reports
 * become ordinary results with isError set.
 */
#include "Scripting/McpDispatch.h"

#include "Scripting/McpReplies.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/Tools/ToolSchemas.h"

#include "Support/Goof.h"

#include <exception>

namespace Scripting::MCP {

namespace {

// A tools/call result with isError: the text, and the error object as
// structured content.
std::string ToolError(const std::string& id, const std::string& text, const std::string& errorObject)
{
    return MakeToolCallResult(id, text, errorObject, true);
}

// A tool error of the dispatcher itself, the text also the error's message.
std::string ToolError(const std::string& id, const std::string& errorCode, const std::string& details,
                      const std::string& text)
{
    // MakeErrorData takes the text before the details, the reverse of this function's parameters.
    // All are strings, so a swap would still compile.
    return ToolError(id, text, MakeErrorData(errorCode, text, details));
}

std::string MemberString(const rapidjson::Value& object, const char* name)
{
    // The member must exist and be a string; callers test that with HasString first. The length is
    // passed along so that a null character inside the string does not cut it.
    const auto member = object.FindMember(name);
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

bool HasString(const rapidjson::Value& object, const char* name)
{
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsString();
}

// Whether the text is a JSON object whose "success" is false: a reply that
// reports a failure, whatever the flag of its result says.
bool ReportsFailure(const std::string& text)
{
    rapidjson::Document printed;
    if (!ParseJsonText(text.c_str(), printed) || !printed.IsObject())
        return false;
    const auto success = printed.FindMember("success");
    // Only the JSON value false counts; a string "false" or a 0 does not.
    return success != printed.MemberEnd() && success->value.IsFalse();
}

// The error object that a failed call printed, as the structured content of
// its reply: "success" false, the error code when it printed none, then the
// printed members in their order; an object with "success" false and no
// string "error" (a batch whose every item failed) as it is. Nothing when
// the text is no object with a string "error" or "success" false, or when
// the tool's reply schema does not take the object.
std::optional<std::string> PrintedErrorObject(const ToolDef& tool, const std::string& text,
                                              const std::string& errorCode)
{
    rapidjson::Document printed;
    if (!ParseJsonText(text.c_str(), printed) || !printed.IsObject())
        return std::nullopt;
    if (!HasString(printed, "error")) {
        // An object whose "success" is false may lack "error", but it still has to fit the tool's
        // reply schema when there is one.
        if (!ReportsFailure(text) ||
            (tool.compiledOutputSchema && FindSchemaViolation(*tool.compiledOutputSchema, printed)))
            return std::nullopt;
        return WriteAsciiJson(printed);
    }
    rapidjson::Document error(rapidjson::kObjectType);
    rapidjson::Document::AllocatorType& allocator = error.GetAllocator();
    error.AddMember("success", false, allocator);
    // If "errorCode" was printed but is no string, as in {"error":"x","errorCode":5}, the given
    // code is added and the loop below skips the printed one, so the name does not appear twice.
    const bool coded = HasString(printed, "errorCode");
    if (!coded)
        error.AddMember("errorCode", rapidjson::Value(errorCode.c_str(), allocator), allocator);
    // "success" is left out because it was added above as false. The values are copied with the
    // new document's allocator, since a plain rapidjson assignment would move them out of the
    // printed one.
    for (const auto& member : printed.GetObject())
        if (member.name != "success" && (coded || member.name != "errorCode"))
            error.AddMember(rapidjson::Value(member.name, allocator), rapidjson::Value(member.value, allocator),
                            allocator);
    // Checked on the finished object, because the added members count for the schema too.
    if (tool.compiledOutputSchema && FindSchemaViolation(*tool.compiledOutputSchema, error))
        return std::nullopt;
    return WriteAsciiJson(error);
}

std::string ShapeResult(const std::string& id, const ToolDef& tool, const CallResult& result)
{
    // The flag alone is not enough: a tool may return normally and still print "success": false.
    if (result.isError || ReportsFailure(result.text)) {
        const std::string errorCode = result.errorCode.empty() ? std::string("TOOL_ERROR") : result.errorCode;
        const std::string details = result.details.empty() ? result.text : result.details;
        // A failure with neither text nor code gives the code "TOOL_ERROR" and the text "Error:
        // TOOL_ERROR".
        const std::string text = result.text.empty() ? "Error: " + errorCode : result.text;
        std::optional<std::string> errorObject = PrintedErrorObject(tool, text, errorCode);
        if (!errorObject)
            errorObject = MakeErrorData(errorCode, text, details);
        // A text of 250 bytes becomes 197 bytes and "...", 200 in all. The error object was made
        // from the full text, so it does not suffer the cut.
        return ToolError(id, text.size() > 200 ? text.substr(0, 197) + "..." : text, *errorObject);
    }
    // Structured content is written again in ASCII on one line.
    std::string structured;
    // The tool's own structured content comes first, then its text. The first that parses as an
    // object or array is taken; a bare number or string stays plain text.
    for (const std::string* candidate : {&result.structuredContent, &result.text}) {
        rapidjson::Document parsed;
        if (!candidate->empty() && ParseJsonText(candidate->c_str(), parsed) &&
            (parsed.IsObject() || parsed.IsArray())) {
            structured = WriteAsciiJson(parsed);
            break;
        }
    }
    // With structured content the text repeats it, so a client that reads only the text gets the
    // same data.
    const std::string text = !structured.empty() ? structured : !result.text.empty() ? result.text : "OK";
    return MakeToolCallResult(id, text, structured, false);
}

} // namespace

// toolsArray_ is made from tools_, not from the moved-out parameter. Members are initialised in
// the order the class declares them, so tools_ has to be declared first.
Server::Server(std::vector<ToolDef> tools, ScriptExecutor executor, StateProvider stateProvider, bool allowBatch,
               std::size_t maxBatchSize)
    : tools_(std::move(tools)), executor_(std::move(executor)), stateProvider_(std::move(stateProvider)),
      allowBatch_(allowBatch), maxBatchSize_(maxBatchSize), toolsArray_(MakeToolsArray(tools_))
{
}

Server::~Server()
{
    // The body runs before the members are destroyed, so the compiled schemas are released while
    // the tool definitions are otherwise still whole.
    for (ToolDef& tool : tools_) {
        tool.compiledInputSchema.reset();
        tool.compiledOutputSchema.reset();
    }
}

// Gives the id as JSON text, ready to be put into a reply: 7 gives 7, and the string a keeps its
// quotes. Replies without a usable id carry null.
std::string GetRequestIdJson(const rapidjson::Value& request)
{
    if (!request.IsObject())
        return "null";
    const auto id = request.FindMember("id");
    if (id == request.MemberEnd())
        return "null";
    return WriteAsciiJson(id->value);
}

std::string Server::HandleMessage(const std::string& body) const
{
    rapidjson::Document message;
    if (!ParseJsonText(body.c_str(), message))
        return MakeErrorResponse("null", -32700, "Parse error");
    if (message.IsArray()) {
        if (!allowBatch_)
            return MakeErrorResponse("null", -32600, "Batch requests are disabled");
        std::vector<std::string> requests;
        // The elements are written back to text because HandleRequest parses each request on its
        // own; one that is no object gets its error there without stopping the others.
        for (const rapidjson::Value& element : message.GetArray())
            requests.push_back(WriteJson(element));
        return HandleRequests(requests);
    }
    if (message.IsObject()) {
        // A single request takes the batch path and its brackets are removed afterwards: "[{...}]"
        // becomes "{...}". A notification leaves "[]", which becomes the empty text.
        const std::string replies = HandleRequests({body});
        if (replies == "[]")
            return std::string();
        if (replies.size() >= 3 && replies.front() == '[' && replies.back() == ']')
            return replies.substr(1, replies.size() - 2);
        return replies;
    }
    return MakeErrorResponse("null", -32700, "Invalid JSON-RPC request");
}

std::string Server::HandleRequests(const std::vector<std::string>& requests) const
{
    if (requests.empty())
        return "[]";
    std::string joined;
    if (requests.size() > maxBatchSize_) {
        const std::string refusal =
            MakeErrorResponse("null", -32600, "Batch size exceeds maximum of " + std::to_string(maxBatchSize_));
        // An oversized batch is refused as a whole: with a maximum of 2, three requests give three
        // refusals with a null id, and none is run.
        for (std::size_t i = 0; i < requests.size(); ++i)
            joined += (i > 0 ? "," : "") + refusal;
        return "[" + joined + "]";
    }
    for (const std::string& request : requests) {
        const std::string reply = HandleRequest(request);
        // Notifications leave no gap: a request, a notification and a request give two replies
        // with one comma between them.
        if (reply.empty())
            continue;
        if (!joined.empty())
            joined += ',';
        joined += reply;
    }
    return "[" + joined + "]";
}

std::string Server::HandleRequest(const std::string& text) const
{
    rapidjson::Document request;
    if (!ParseJsonText(text.c_str(), request) || !request.IsObject())
        return MakeErrorResponse("null", -32700, "Parse error");
    if (!HasString(request, "method"))
        return MakeErrorResponse(GetRequestIdJson(request), -32600, "Invalid Request: missing method");
    const auto params = request.FindMember("params");
    const bool hasParams = params != request.MemberEnd();
    // "params" may be missing, but when present it must be an object; the positional array form is
    // refused.
    if (hasParams && !params->value.IsObject())
        return MakeErrorResponse(GetRequestIdJson(request), -32602, "Invalid params");
    // Without an "id" this is a notification. Nothing is run for it, whatever its method, and the
    // empty text tells HandleRequests to leave it out.
    if (!request.HasMember("id"))
        return std::string();
    const std::string id = GetRequestIdJson(request);
    const std::string method = MemberString(request, "method");
    if (method == "initialize")
        return MakeInitializeResult(id);
    if (method == "tools/list")
        return MakeToolsListResult(id, toolsArray_);
    if (method == "ping")
        return MakeEmptyResult(id);
    if (method == "tools/call") {
        if (!hasParams)
            return MakeErrorResponse(id, -32602, "Missing params");
        if (!HasString(params->value, "name"))
            return MakeErrorResponse(id, -32602, "Missing tool name");
        // Missing arguments count as an empty object, so the schema check still reports required
        // members that were not given.
        const auto arguments = params->value.FindMember("arguments");
        const std::string argumentText =
            arguments == params->value.MemberEnd() ? std::string("{}") : WriteJson(arguments->value);
        return CallTool(id, MemberString(params->value, "name"), argumentText);
    }
    if (method == "resources/list")
        return MakeResourcesListResult(id, static_cast<bool>(stateProvider_));
    if (method == "resources/read") {
        if (!hasParams)
            return MakeErrorResponse(id, -32602, "Missing params");
        if (!HasString(params->value, "uri"))
            return MakeErrorResponse(id, -32602, "Missing uri");
        return MakeResourceReadResult(id, MemberString(params->value, "uri"));
    }
    return MakeErrorResponse(id, -32601, "Method not found");
}

std::string Server::CallTool(const std::string& id, const std::string& name, const std::string& arguments) const
{
    const ToolDef* tool = nullptr;
    // The first tool with the name wins if two share it.
    for (const ToolDef& candidate : tools_)
        if (candidate.name == name) {
            tool = &candidate;
            break;
        }
    if (tool == nullptr)
        return MakeErrorResponse(id, -32602, "Unknown tool: " + name);
    // A tool without a compiled input schema gets the argument text as it came, so its handler has
    // to do the parsing and checking.
    if (tool->compiledInputSchema) {
        rapidjson::Document parsed;
        std::size_t offset = 0;
        if (!ParseJsonText(arguments.c_str(), parsed, &offset))
            return ToolError(id, "INVALID_ARGUMENTS_JSON",
                             "Invalid arguments JSON: parse error at offset " + std::to_string(offset),
                             "Error: invalid arguments JSON");
        if (const auto violation = FindSchemaViolation(*tool->compiledInputSchema, parsed))
            return ToolError(id, "INPUT_SCHEMA_VIOLATION", *violation, "Error: input does not match schema");
    }
    if (!tool->handler)
        return MakeErrorResponse(id, -32603, "Tool has no handler");
    CallResult result;
    // Whatever the handler throws ends here as a tool error with the code HANDLER_EXCEPTION, so
    // one failing tool does not cost the other requests of a batch their replies.
    try {
        result = tool->handler(arguments);
    } catch (const std::exception& error) {
        return ToolError(id, "HANDLER_EXCEPTION", error.what(), std::string("Error: ") + error.what());
    } catch (const Halvorn::Goof& error) {
        const std::string message = error.Message().utf8_string();
        return ToolError(id, "HANDLER_EXCEPTION", message, "Error: " + message);
    } catch (...) {
        return ToolError(id, "HANDLER_EXCEPTION", "unknown exception", "Error: unknown exception in handler");
    }
    return ShapeResult(id, *tool, result);
}

std::string Server::MakeResourceReadResult(const std::string& id, const std::string& uri) const
{
    if (uri != "plw://state")
        return MakeErrorResponse(id, -32602, "Unknown resource uri: " + uri);
    if (!stateProvider_)
        return MakeErrorResponse(id, -32603, "No state provider");
    // An empty result means that the state cannot be given right now, which has its own code,
    // apart from having no provider at all.
    const std::optional<std::string> state = stateProvider_();
    if (!state)
        return MakeErrorResponse(id, -32004, "State not available");
    return MakeStateReadResult(id, *state);
}

} // namespace Scripting::MCP
