/*
 * Runs a list of tool calls as one batch with one combined reply. HandleBatchOperations parses the
 * arguments, holds the whole batch to its limits, checks the items against their tools' schemas
 * and then picks a way to run them. With both executors present, RunPieces sends a small program
 * per item and adds up the replies; otherwise BuildBatchScript joins the items into one program,
 * which is executed or, without an executor, returned as text. Both ways use WriteTranslatedItem,
 * whose output relies on the script variables batchResults, batchErrors and _lastToolOutput being
 * declared before it. A refusal rejects the batch as a whole, while a later failure of an item
 * becomes an entry in the errors list.
 */
#include "Scripting/Tools/BatchOperations.h"

#include "Scripting/ToolScripts/ElementToolArgs.h"
#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/ToolScripts/ToolCallWork.h"
#include "Scripting/Tools/ToolSchemas.h"

#include <sstream>

namespace Scripting::MCP {

namespace {

// The code goes into the JSON as it is, so it must be a plain identifier; only the error text is
// escaped. The details travel in the result's field and do not appear in the text.
CallResult RefusedBatch(const std::string& code, const std::string& error, const std::string& details)
{
    CallResult result;
    result.isError = true;
    result.text = "{\"success\":false,\"errorCode\":\"" + code + "\",\"error\":\"" + EscapeJson(error) + "\"}";
    result.errorCode = code;
    result.details = details;
    return result;
}

// What the duplicate_element items of a batch copy: the bytes of text and
// the steps of work.
struct CopiedWork {
    std::uint64_t textBytes = 0;
    std::uint64_t steps = 0;
};

// What the arguments hold: the bytes of their texts and their values (every
// object, array, member value and item counted).
struct BatchWork {
    // Counts string values only; the names of object members add nothing.
    std::size_t textBytes = 0;
    std::size_t values = 0;
};

// Walks the value recursively and adds to what work already holds, so one BatchWork can sum many
// items. For {"a":"xy","b":[1,2]} it adds 5 values (the object, "xy", the array, 1 and 2) and 2
// bytes of text.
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
    // A schema that does not compile fails the item; it is not run unchecked.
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
    // rfind with position 0 matches at the start only, so this is a prefix test. It comes before
    // the split below, and the message is kept whole, prefix included.
    if (message.rfind("unknown tool:", 0) == 0)
        return {"UNKNOWN_TOOL", message};
    if (auto split = SplitCodePrefix(message))
        return std::move(*split);
    // A message with neither form still needs a code, since every error entry carries one.
    return {"BUILD_ERROR", message};
}

// index and tool are pasted into script text, tool between quotes, so the caller passes tool
// already escaped. The surrounding program must also have replaced Print, or the item's output
// would not reach _lastToolOutput.
void WriteTranslatedItem(std::ostringstream& program, const BatchItem& item, const std::string& index,
                         const std::string& tool, const std::string& script)
{
    program << "// Batch item " << index << ": " << tool << "\n";
    // Cleared for each item; otherwise an item that prints nothing would report the output of the
    // one before it.
    program << "_lastToolOutput = null;\n";
    // The try keeps an exception inside its item: it becomes an entry in batchErrors and the
    // program goes on with the next item.
    program << "try {\n";
    // Asks with the raw name from the item, not with the escaped one used in the script text.
    const bool guarded = ToolNeedsFrontpanel(item.tool);
    if (guarded) {
        // The question is put when the item's turn comes, not when the program is built, so it
        // sees what earlier items of the batch have done.
        program << "  if (!HasFrontpanel()) {\n";
        program << "    batchErrors.push({index: " << index << ", tool: \"" << tool
                << "\", errorCode: \"NO_FRONTPANEL\", error: \"No frontpanel open\"});\n";
        program << "  } else {\n";
    }
    // The script is split only to indent it. Empty lines are dropped, so a script must not depend
    // on them, for instance inside a string that spans lines.
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            program << "    " << line << "\n";
    // Reached only when the item's script did not throw. var may be declared again in the same
    // scope, so repeating _r for each item is fine.
    program << "    var _r = {index: " << index << ", tool: \"" << tool << "\", success: true};\n";
    // Only the last Print of the item counts, as each one overwrites _lastToolOutput. Output that
    // is not JSON makes JSON.parse throw; the inner catch drops it and the item still counts as a
    // success, without an output member.
    program << "    if (_lastToolOutput) { try { _r.output = JSON.parse(_lastToolOutput); } catch(e) {} }\n";
    program << "    batchResults.push(_r);\n";
    if (guarded)
        program << "  }\n";
    program << "} catch (err) {\n";
    // Anything can be thrown in a script, so both the code and the message have a fallback: throw
    // "x" gives RUNTIME_ERROR with the message x.
    program << "  var _bcode = (err && err.errorCode) ? err.errorCode : \"RUNTIME_ERROR\";\n";
    program << "  var _bmsg = (err && err.message) ? err.message : String(err);\n";
    program << "  var _bentry = {index: " << index << ", tool: \"" << tool << "\", errorCode: _bcode, error: _bmsg};\n";
    // Extra fields of a structured error are copied into the entry. errorCode and error are left
    // out so that the values chosen above stay.
    program << "  if (err && err.structured) { for (var _bk in err.structured) { if (_bk !== 'errorCode' && _bk "
               "!== 'error') _bentry[_bk] = err.structured[_bk]; } }\n";
    program << "  batchErrors.push(_bentry);\n";
    program << "}\n\n";
}

// The error entry of an item, as the program writes it.
void AddErrorEntry(rapidjson::Document& summary, rapidjson::Value& errors, const BatchItem& item,
                   const std::string& code, const std::string& error, const std::string& details)
{
    // Strings are copied into the summary's allocator, so the entry does not depend on how long
    // the item or the messages live.
    rapidjson::Document::AllocatorType& allocator = summary.GetAllocator();
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("index", static_cast<std::uint64_t>(item.index), allocator);
    entry.AddMember("tool", rapidjson::Value(item.tool.c_str(), allocator), allocator);
    entry.AddMember("errorCode", rapidjson::Value(code.c_str(), allocator), allocator);
    entry.AddMember("error", rapidjson::Value(error.c_str(), allocator), allocator);
    // Left out when empty, as in the entry BuildBatchScript writes for a preflight failure.
    if (!details.empty())
        entry.AddMember("details", rapidjson::Value(details.c_str(), allocator), allocator);
    // PushBack moves the entry, so errors must be an array built with this same allocator.
    errors.PushBack(entry, allocator);
}

// Appends the items of the member of a piece's printed reply.
void TakeEntries(rapidjson::Document& summary, rapidjson::Value& into, rapidjson::Value& printed, const char* name)
{
    // A missing member is normal: BuildBatchPiece prints only results and errors, so warnings is
    // there only if something else added it to the reply.
    const auto member = printed.FindMember(name);
    if (member == printed.MemberEnd() || !member->value.IsArray())
        return;
    // A deep copy is needed, because printed and its memory are gone at the end of the caller's
    // loop step.
    for (rapidjson::Value& entry : member->value.GetArray())
        into.PushBack(rapidjson::Value(entry, summary.GetAllocator()), summary.GetAllocator());
}

// What the batch's duplicate_element items copy (CopiedWorkScript), asked
// of the panel; nothing when there are none or the question cannot be
// answered.
CopiedWork CopiedWorkOf(const ScriptExecutor& run, const rapidjson::Value& operations)
{
    std::vector<std::string> duplicates;
    for (const rapidjson::Value& operation : operations.GetArray()) {
        if (!operation.IsObject())
            continue;
        const auto tool = operation.FindMember("tool");
        const auto args = operation.FindMember("args");
        // Malformed items are passed over here without a word; HandleBatchOperations refuses them
        // later, when it builds its list.
        if (tool != operation.MemberEnd() && tool->value.IsString() && tool->value == "duplicate_element" &&
            args != operation.MemberEnd() && args->value.IsObject())
            duplicates.push_back(WriteJson(args->value));
    }
    CopiedWork copied;
    if (duplicates.empty() || !run)
        return copied;
    // This runs a script in the panel ahead of the batch. It only measures the elements and
    // reports two sums.
    const CallResult counted = run(CopiedWorkScript(duplicates));
    rapidjson::Document printed;
    if (counted.isError || !ParseJsonText(counted.text.c_str(), printed) || !printed.IsObject())
        return copied;
    const auto text = printed.FindMember("text");
    const auto steps = printed.FindMember("steps");
    // IsUint64 turns down negative and fractional numbers, in which case the field keeps its 0.
    // Each sum is read on its own, so one can be taken without the other.
    if (text != printed.MemberEnd() && text->value.IsUint64())
        copied.textBytes = text->value.GetUint64();
    if (steps != printed.MemberEnd() && steps->value.IsUint64())
        copied.steps = steps->value.GetUint64();
    return copied;
}

// The batch run item by item: each translated item by itself through the
// piece executor, its entries taken from what it printed; the summary
// printed by a last run through the executor, which adds the panel's
// diagnostics.
CallResult RunPieces(const BatchContext& context, const ScriptBuilder& translate, const std::vector<BatchItem>& items)
{
    // The document owns the memory of the three arrays below as well, which is what allows them to
    // be moved into it at the end.
    rapidjson::Document summary(rapidjson::kObjectType);
    rapidjson::Document::AllocatorType& allocator = summary.GetAllocator();
    rapidjson::Value results(rapidjson::kArrayType);
    rapidjson::Value errors(rapidjson::kArrayType);
    rapidjson::Value warnings(rapidjson::kArrayType);
    for (const BatchItem& item : items) {
        // An item that failed its schema check is reported in its turn but neither translated nor
        // run, so errors found here keep the order of the items.
        if (item.preflightFailed) {
            AddErrorEntry(summary, errors, item, item.errorCode, item.error, item.details);
            continue;
        }
        std::string translationError;
        // Each item is translated just before it runs, when the pieces before it have already been
        // executed.
        const std::string script = translate(item.tool, item.args, translationError);
        if (!translationError.empty()) {
            const auto [code, message] = TranslationFailure(translationError);
            AddErrorEntry(summary, errors, item, code, message, std::string());
            continue;
        }
        const CallResult piece = context.pieceExecutor(BuildBatchPiece(item, script));
        // A batch its client cancelled ends where it is, unanswered.
        if (piece.errorCode == CancelledCode)
            return piece;
        rapidjson::Document printed;
        // A reply without results did not come from the end of the piece's program. Its text is
        // then used as the error message, with the executor's code if it gave one.
        if (!ParseJsonText(piece.text.c_str(), printed) || !printed.IsObject() || !printed.HasMember("results")) {
            AddErrorEntry(summary, errors, item, piece.errorCode.empty() ? "RUNTIME_ERROR" : piece.errorCode,
                          piece.text, piece.details);
            continue;
        }
        TakeEntries(summary, results, printed, "results");
        TakeEntries(summary, errors, printed, "errors");
        TakeEntries(summary, warnings, printed, "warnings");
    }
    // With 2 results and 1 error, success and partial are both true; with 0 results and 3 errors,
    // both are false. success therefore means that not everything failed. BuildBatchScript writes
    // the same rule in script form, and the two must stay alike.
    const bool allFailed = results.Empty() && !errors.Empty();
    summary.AddMember("success", !allFailed, allocator);
    summary.AddMember("partial", !results.Empty() && !errors.Empty(), allocator);
    summary.AddMember("batchSize", static_cast<std::uint64_t>(items.size()), allocator);
    // The sizes must be read before results and errors are added below, because AddMember moves
    // the arrays out and leaves null values behind.
    summary.AddMember("successful", results.Size(), allocator);
    summary.AddMember("failed", errors.Size(), allocator);
    summary.AddMember("results", results, allocator);
    summary.AddMember("errors", errors, allocator);
    if (!warnings.Empty())
        summary.AddMember("warnings", warnings, allocator);
    // The summary is JSON inside a script string, so it is escaped once more; without that its
    // first quote would end the string.
    return context.executor("Print(\"" + EscapeJson(WriteJson(summary)) + "\");\n");
}

} // namespace

// Prints an object with results and errors, which is the form RunPieces looks for. The index
// written is the item's place in the whole batch, not 0, so entries of separate pieces can be
// joined without renumbering.
std::string BuildBatchPiece(const BatchItem& item, const std::string& script)
{
    std::ostringstream program;
    program << "var batchResults = [];\n";
    program << "var batchErrors = [];\n";
    program << "var _origPrint = Print;\n";
    program << "var _lastToolOutput = null;\n";
    // Tools report by calling Print. Catching the text here keeps the output of the item out of
    // the reply until it is wrapped in its entry.
    program << "Print = function(s) { _lastToolOutput = s; };\n";
    WriteTranslatedItem(program, item, std::to_string(item.index), EscapeJson(item.tool), script);
    // Must come before the final Print, which would otherwise only fill _lastToolOutput and leave
    // the reply without the entries.
    program << "Print = _origPrint;\n";
    program << "Print(JSON.stringify({results: batchResults, errors: batchErrors}));\n";
    return program.str();
}

// Builds one script that adds up all duplicates: two elements with 10 and 20 bytes of text give
// text 30. An element named twice is counted twice, as it is copied twice.
std::string CopiedWorkScript(const std::vector<std::string>& duplicateArguments)
{
    std::ostringstream script;
    script << CopyWorkFunction() << "var _copied = {text: 0, steps: 0};\n";
    for (const std::string& arguments : duplicateArguments) {
        rapidjson::Document parsed;
        if (!ParseJsonText(arguments.c_str(), parsed) || !parsed.IsObject())
            continue;
        // The lookup leaves the element in e, which _copyWork reads. Each duplicate has its own
        // try, so an element that cannot be found adds nothing and the rest are still counted.
        script << "try {\n"
               << ElementLookup(parsed)
               << "var _w = _copyWork(e); _copied.text += _w.text; _copied.steps += _w.steps;\n} catch (err) {}\n";
    }
    // CopiedWorkOf reads the members text and steps by name, so the names must match there.
    script << "Print(JSON.stringify(_copied));\n";
    return script.str();
}

// error is set for an empty batch only. An item that cannot be translated does not stop the build;
// it becomes a batchErrors.push line in the program.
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
        // Tested before translate is called, so arguments that broke the schema are not turned
        // into script.
        if (item.preflightFailed) {
            program << "// Batch item " << index << ": " << tool << " (preflight error)\n";
            // All texts are escaped, since they may quote what the client sent and stand inside
            // string literals of the program.
            program << "batchErrors.push({index: " << index << ", tool: \"" << tool << "\", errorCode: \""
                    << EscapeJson(item.errorCode) << "\", error: \"" << EscapeJson(item.error) << "\"";
            if (!item.details.empty())
                program << ", details: \"" << EscapeJson(item.details) << "\"";
            program << "});\n\n";
            continue;
        }
        // Declared afresh for each item, so a message from one item cannot mark the next as
        // failed.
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
    // The count is fixed when the program is built, whereas the two numbers below are taken from
    // the lists when it runs.
    program << "  batchSize: " << count << ",\n";
    program << "  successful: batchResults.length,\n";
    program << "  failed: batchErrors.length,\n";
    program << "  results: batchResults,\n";
    program << "  errors: batchErrors\n";
    program << "}));\n";
    return program.str();
}

// The checks run in a fixed order and the first failure is the answer: form, text, pixels, values,
// copied text, steps, then each item. The limits that need only the arguments come before the
// question to the panel, so an oversized batch is refused without running a script.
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
    // Items that are not objects or have no args add nothing here; the loop that builds the items
    // refuses them.
    for (const rapidjson::Value& operation : operations->value.GetArray())
        if (operation.IsObject())
            if (const auto args = operation.FindMember("args"); args != operation.MemberEnd())
                AddWork(args->value, work);
    // The limit itself is still allowed, here and in the checks below; only a larger sum is
    // refused.
    if (work.textBytes > MaxBatchTextBytes) {
        const std::string message = "The operations hold " + std::to_string(work.textBytes) +
                                    " bytes of text; a batch takes at most " + std::to_string(MaxBatchTextBytes) +
                                    " bytes of text in all. Split it into smaller batches.";
        return RefusedBatch("INVALID_PARAMETER", message, message);
    }
    std::uint64_t pixels = 0;
    for (const rapidjson::Value& operation : operations->value.GetArray()) {
        if (!operation.IsObject())
            continue;
        const auto tool = operation.FindMember("tool");
        const auto args = operation.FindMember("args");
        if (tool == operation.MemberEnd() || !tool->value.IsString() || tool->value != "add_graph_file" ||
            args == operation.MemberEnd() || !args->value.IsObject())
            continue;
        const auto path = args->value.FindMember("graphPath");
        // The sum is per item, so a picture loaded by three operations counts three times.
        if (path != args->value.MemberEnd() && path->value.IsString())
            pixels += PicturePixelsOf(path->value.GetString(), PageMember(args->value));
    }
    if (pixels > MaxToolPicturePixels) {
        const std::string message = "The operations load pictures of " + std::to_string(pixels) +
                                    " pixels; a batch loads at most " + std::to_string(MaxToolPicturePixels) +
                                    " pixels in all. Split it into smaller batches.";
        return RefusedBatch("INVALID_PARAMETER", message, message);
    }
    if (work.values > MaxBatchValues) {
        const std::string message = "The operations hold " + std::to_string(work.values) +
                                    " values; a batch takes at most " + std::to_string(MaxBatchValues) +
                                    " values in all. Split it into smaller batches.";
        return RefusedBatch("INVALID_PARAMETER", message, message);
    }
    // What its duplicates copy is asked of the panel, before anything runs.
    const CopiedWork copied =
        CopiedWorkOf(context.pieceExecutor ? context.pieceExecutor : context.executor, operations->value);
    // The batch's own text has already passed the limit, so only the copied part can tip it over.
    // If the limit were 100, a batch holding 60 bytes and copying 50 would reach 110 and be
    // refused.
    if (copied.textBytes > 0 && work.textBytes + copied.textBytes > MaxBatchTextBytes) {
        const std::string message =
            "The operations hold and copy " + std::to_string(work.textBytes + copied.textBytes) + " bytes of text (" +
            std::to_string(copied.textBytes) +
            " of them in the elements duplicate_element copies); a batch takes at most " +
            std::to_string(MaxBatchTextBytes) + " bytes of text in all. Split it into smaller batches.";
        return RefusedBatch("INVALID_PARAMETER", message, message);
    }
    // The work of all its items in all, each of them counted as the call
    // it stands for is, with what its duplicates copy.
    std::uint64_t steps = copied.steps;
    for (const rapidjson::Value& operation : operations->value.GetArray()) {
        if (!operation.IsObject())
            continue;
        const auto tool = operation.FindMember("tool");
        const auto args = operation.FindMember("args");
        // args is passed on whatever its type, unlike in the loops that need an object.
        if (tool != operation.MemberEnd() && tool->value.IsString() && args != operation.MemberEnd())
            steps += ToolCallSteps(tool->value.GetString(), args->value);
    }
    if (steps > MaxBatchSteps) {
        std::string message = "The operations would do " + std::to_string(steps) +
                              " steps of work (letters and strokes they draw, labels and elements they make, "
                              "values they are given";
        // The copied share is named because the client cannot see it in the arguments it sent.
        if (copied.steps > 0)
            message += ", " + std::to_string(copied.steps) + " of them in the elements duplicate_element copies";
        message += "); a batch does at most " + std::to_string(MaxBatchSteps) +
                   " steps in all. Split it into smaller batches.";
        return RefusedBatch("INVALID_PARAMETER", message, message);
    }
    std::vector<BatchItem> items;
    rapidjson::SizeType i = 0;
    for (const rapidjson::Value& operation : operations->value.GetArray()) {
        // Both pointers lead into document and stay null unless the operation has both members, so
        // one test below covers a non-object, a missing tool and missing args.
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
        // A malformed operation refuses the whole batch, even if earlier ones were good; nothing
        // has been run yet. A schema violation, by contrast, fails only its own item.
        if (tool == nullptr || !tool->IsString()) {
            const std::string message = "Invalid operation at index " + std::to_string(i);
            return RefusedBatch("INVALID_BATCH_OPERATION", message, message);
        }
        BatchItem item;
        // Counts from 0 and equals the place in the operations array, since no operation is
        // skipped in this loop.
        item.index = i;
        item.tool = tool->GetString();
        // Written back to text because the schema check and translate both take the arguments as a
        // string.
        item.args = WriteJson(*args);
        if (context.toolInputSchemas) {
            const auto schema = context.toolInputSchemas->find(item.tool);
            // A tool without an entry, or with an empty schema text, goes on to translate without
            // this check.
            if (schema != context.toolInputSchemas->end() && !schema->second.empty()) {
                std::string message = PreflightMessage(schema->second, item.args);
                if (!message.empty()) {
                    // Only marks the item; it stays in the list so that the reply has an error
                    // entry for it and batchSize counts it.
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
    const ScriptBuilder& translate = context.translate;
    // Both executors are needed here: one runs the pieces, the other prints the summary. An empty
    // list goes past this branch so that BuildBatchScript can report it as an empty batch.
    if (context.executor && context.pieceExecutor && !items.empty())
        return RunPieces(context, translate, items);
    const std::string program = BuildBatchScript(translate, items, error);
    if (!error.empty())
        return RefusedBatch("BATCH_BUILD_ERROR", error, error);
    // Without an executor the caller gets the program itself to read or run, and no item has been
    // carried out.
    if (!context.executor) {
        CallResult result;
        result.text = "Batch script generated:\n" + program;
        return result;
    }
    return context.executor(program);
}

} // namespace Scripting::MCP
