// batch_operations: up to 100 tool calls run as one program. The handler
// checks the operations and each item's arguments against its tool's input
// schema; the program runs the items one after another, each in its own try
// block (all items share one variable space), keeps Print's latest text of
// each item as its output, and prints one summary: success, partial,
// batchSize, successful, failed, results, errors.
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"
#include "Scripting/Tools/ToolDefinitions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripting::MCP {

// One operation of a batch.
struct BatchItem {
    std::uint64_t index = 0; // its place in "operations", from 0
    std::string tool;        // the tool name it gives
    std::string args;        // its "args" as compact JSON
    bool preflightFailed = false;
    std::string errorCode; // of a failed pre-validation
    std::string error;
    std::string details;
};

// The most a batch's arguments may hold in all: bytes of text (the strings
// among their values) and values (objects, arrays, their members and
// items).
// Within them a batch ends within a few seconds.
inline constexpr std::size_t MaxBatchTextBytes = 65536;
inline constexpr std::size_t MaxBatchValues = 20000;

// What the batch handler holds: the executor that runs the program (empty:
// the program is only shown), the input schemas of the catalogue, and the
// translation of one call (empty: ToolCallToScript).
struct BatchContext {
    ScriptExecutor executor;
    std::shared_ptr<const ToolInputSchemas> toolInputSchemas;
    ScriptBuilder translate;
};

// The program of the items, each translated by the function; "Empty batch"
// and an empty program for none. A pre-validation failure and a refused
// translation become error entries (the code from the message: unknown_tool
// for "unknown tool:", a code prefix of upper-case letters and underscores,
// else build_error); the statements of a translated item stand indented by
// four blanks, empty lines dropped.
std::string BuildBatchScript(const ScriptBuilder& translate, const std::vector<BatchItem>& items, std::string& error);

// The handler: INVALID_BATCH_ARGUMENTS for a text that is no object or has
// no "operations" array, INVALID_PARAMETER (naming the limit) for
// operations whose arguments hold more than MaxBatchTextBytes of text or
// MaxBatchValues values, INVALID_BATCH_OPERATION for an operation that is
// no object with "tool" (a string) and "args", BATCH_BUILD_ERROR when the
// program cannot be built (each a result with isError set); without
// an executor "Batch script generated:" and a line feed before the program;
// else what the executor gives for it.
CallResult HandleBatchOperations(const BatchContext& context, const std::string& arguments);

} // namespace Scripting::MCP
