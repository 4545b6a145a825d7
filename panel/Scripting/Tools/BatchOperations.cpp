#include "Scripting/Tools/BatchOperations.h"

#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/ToolSchemas.h"

#include <sstream>

namespace Scripting::MCP {

namespace {

CallResult RefusedBatch(const std::string& code, const std::string& error, const std::string& details)
{
    CallResult result;
    result.isError = true;
    result.text = "{\"success\":false,\"errorCode\":\"" + code + "\",\"error\":\"" + EscapeJson(error) + "\"}";
    result.errorCode = code;
    result.details = details;
    return result;
}

// What the arguments hold: the bytes of their texts and their values (every
// object, array, member value and item counted).
struct BatchWork {
    std::size_t textBytes = 0;
    std::size_t values = 0;
};

void AddWork(const rapidjson::Value& value, BatchWork& work)
{
    ++work.values;
    if (value.IsString()) {
        work.textBytes += value.GetStringLength();
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            AddWork(member.value, work);
    } else if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray())
            AddWork(item, work);
    }
}

// The item's arguments checked against the schema text; the message of
// the first failure, or empty.
std::string PreflightMessage(const std::string& schemaText, const std::string& args)
{
    const auto schema = CompileSchema(schemaText);
    if (!schema)
        return "tool schema is invalid";
    rapidjson::Document document;
    std::size_t offset = 0;
    if (!ParseJsonText(args.c_str(), document, &offset))
        return "Invalid arguments JSON: parse error at offset " + std::to_string(offset);
    const auto violation = FindSchemaViolation(*schema, document);
    return violation ? *violation : std::string();
}

// Code and message of an error entry from a refused translation.
std::pair<std::string, std::string> TranslationFailure(const std::string& message)
{
    if (message.rfind("unknown tool:", 0) == 0)
        return {"unknown_tool", message};
    if (auto split = SplitCodePrefix(message))
        return std::move(*split);
    return {"build_error", message};
}

void WriteTranslatedItem(std::ostringstream& program, const BatchItem& item, const std::string& index,
                         const std::string& tool, const std::string& script)
{
    program << "// Batch item " << index << ": " << tool << "\n";
    program << "_lastToolOutput = null;\n";
    program << "try {\n";
    const bool guarded = ToolNeedsFrontpanel(item.tool);
    if (guarded) {
        program << "  if (!HasFrontpanel()) {\n";
        program << "    batchErrors.push({index: " << index << ", tool: \"" << tool
                << "\", errorCode: \"NO_FRONTPANEL\", error: \"No frontpanel open\"});\n";
        program << "  } else {\n";
    }
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            program << "    " << line << "\n";
    program << "    var _r = {index: " << index << ", tool: \"" << tool << "\", success: true};\n";
    program << "    if (_lastToolOutput) { try { _r.output = JSON.parse(_lastToolOutput); } catch(e) {} }\n";
    program << "    batchResults.push(_r);\n";
    if (guarded)
        program << "  }\n";
    program << "} catch (err) {\n";
    program << "  var _bcode = (err && err.errorCode) ? err.errorCode : \"runtime_error\";\n";
    program << "  var _bmsg = (err && err.message) ? err.message : String(err);\n";
    program << "  var _bentry = {index: " << index << ", tool: \"" << tool << "\", errorCode: _bcode, error: _bmsg};\n";
    program << "  if (err && err.structured) { for (var _bk in err.structured) { if (_bk !== 'errorCode' && _bk "
               "!== 'error') _bentry[_bk] = err.structured[_bk]; } }\n";
    program << "  batchErrors.push(_bentry);\n";
    program << "}\n\n";
}

} // namespace

std::string BuildBatchScript(const ScriptBuilder& translate, const std::vector<BatchItem>& items, std::string& error)
{
    if (items.empty()) {
        error = "Empty batch";
        return std::string();
    }
    const std::string count = std::to_string(items.size());
    std::ostringstream program;
    program << "// Batch execution of " << count << " tool calls\n";
    program << "var batchResults = [];\n";
    program << "var batchErrors = [];\n";
    program << "var _origPrint = Print;\n";
    program << "var _lastToolOutput = null;\n";
    program << "Print = function(s) { _lastToolOutput = s; };\n\n";
    for (const BatchItem& item : items) {
        const std::string index = std::to_string(item.index);
        const std::string tool = EscapeJson(item.tool);
        if (item.preflightFailed) {
            program << "// Batch item " << index << ": " << tool << " (preflight error)\n";
            program << "batchErrors.push({index: " << index << ", tool: \"" << tool << "\", errorCode: \""
                    << EscapeJson(item.errorCode) << "\", error: \"" << EscapeJson(item.error) << "\"";
            if (!item.details.empty())
                program << ", details: \"" << EscapeJson(item.details) << "\"";
            program << "});\n\n";
            continue;
        }
        std::string translationError;
        const std::string script = translate(item.tool, item.args, translationError);
        if (!translationError.empty()) {
            const auto [code, message] = TranslationFailure(translationError);
            program << "// Batch item " << index << ": " << tool << " (build-time error)\n";
            program << "batchErrors.push({index: " << index << ", tool: \"" << tool << "\", errorCode: \""
                    << EscapeJson(code) << "\", error: \"" << EscapeJson(message) << "\"});\n\n";
            continue;
        }
        WriteTranslatedItem(program, item, index, tool, script);
    }
    program << "Print = _origPrint;\n";
    program << "var _allFailed = batchResults.length === 0 && batchErrors.length > 0;\n";
    program << "var _partial = batchResults.length > 0 && batchErrors.length > 0;\n";
    program << "Print(JSON.stringify({\n";
    program << "  success: !_allFailed,\n";
    program << "  partial: _partial,\n";
    program << "  batchSize: " << count << ",\n";
    program << "  successful: batchResults.length,\n";
    program << "  failed: batchErrors.length,\n";
    program << "  results: batchResults,\n";
    program << "  errors: batchErrors\n";
    program << "}));\n";
    return program.str();
}

CallResult HandleBatchOperations(const BatchContext& context, const std::string& arguments)
{
    rapidjson::Document document;
    if (!ParseJsonText(arguments.c_str(), document) || !document.IsObject())
        return RefusedBatch("INVALID_BATCH_ARGUMENTS", "Invalid batch arguments", "Invalid batch arguments");
    const auto operations = document.FindMember("operations");
    if (operations == document.MemberEnd() || !operations->value.IsArray())
        return RefusedBatch("INVALID_BATCH_ARGUMENTS", "Missing or invalid operations array",
                            "Missing or invalid 'operations' array");
    // A batch runs as one program, while every other call waits: its size
    // is bounded before anything of it is built.
    BatchWork work;
    for (const rapidjson::Value& operation : operations->value.GetArray())
        if (operation.IsObject())
            if (const auto args = operation.FindMember("args"); args != operation.MemberEnd())
                AddWork(args->value, work);
    if (work.textBytes > MaxBatchTextBytes) {
        const std::string message = "The operations hold " + std::to_string(work.textBytes) +
                                    " bytes of text; a batch takes at most " + std::to_string(MaxBatchTextBytes) +
                                    " bytes of text in all. Split it into smaller batches.";
        return RefusedBatch("INVALID_PARAMETER", message, message);
    }
    if (work.values > MaxBatchValues) {
        const std::string message = "The operations hold " + std::to_string(work.values) +
                                    " values; a batch takes at most " + std::to_string(MaxBatchValues) +
                                    " values in all. Split it into smaller batches.";
        return RefusedBatch("INVALID_PARAMETER", message, message);
    }
    std::vector<BatchItem> items;
    rapidjson::SizeType i = 0;
    for (const rapidjson::Value& operation : operations->value.GetArray()) {
        const rapidjson::Value* tool = nullptr;
        const rapidjson::Value* args = nullptr;
        if (operation.IsObject()) {
            const auto toolMember = operation.FindMember("tool");
            const auto argsMember = operation.FindMember("args");
            if (toolMember != operation.MemberEnd() && argsMember != operation.MemberEnd()) {
                tool = &toolMember->value;
                args = &argsMember->value;
            }
        }
        if (tool == nullptr || !tool->IsString()) {
            const std::string message = "Invalid operation at index " + std::to_string(i);
            return RefusedBatch("INVALID_BATCH_OPERATION", message, message);
        }
        BatchItem item;
        item.index = i;
        item.tool = tool->GetString();
        item.args = WriteJson(*args);
        if (context.toolInputSchemas) {
            const auto schema = context.toolInputSchemas->find(item.tool);
            if (schema != context.toolInputSchemas->end() && !schema->second.empty()) {
                std::string message = PreflightMessage(schema->second, item.args);
                if (!message.empty()) {
                    item.preflightFailed = true;
                    item.errorCode = "INPUT_SCHEMA_VIOLATION";
                    item.error = "Input does not match schema";
                    item.details = std::move(message);
                }
            }
        }
        items.push_back(std::move(item));
        ++i;
    }
    std::string error;
    const ScriptBuilder translate = context.translate ? context.translate : ScriptBuilder(ToolCallToScript);
    const std::string program = BuildBatchScript(translate, items, error);
    if (!error.empty())
        return RefusedBatch("BATCH_BUILD_ERROR", error, error);
    if (!context.executor) {
        CallResult result;
        result.text = "Batch script generated:\n" + program;
        return result;
    }
    return context.executor(program);
}

} // namespace Scripting::MCP
