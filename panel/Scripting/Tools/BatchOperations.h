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
// the program is only shown), the input schemas of the catalogue, the
// translation of one call (the server's ToolCallToScript with the
// program's settings record; the handler throws Halvorn::Bug without one),
// and the executor of one item's piece of the program, which neither
// refreshes the windows nor reads the panel's diagnostics (empty: the
// program runs at once through executor). With it every item runs by itself, so that the calls of other
// clients are served between two items, and the summary is printed by a
// last run through executor.
struct BatchContext {
    ScriptExecutor executor;
    std::shared_ptr<const ToolInputSchemas> toolInputSchemas;
    ScriptBuilder translate;
    ScriptExecutor pieceExecutor;
};

// The program of the items, each translated by the function; "Empty batch"
// and an empty program for none. A pre-validation failure and a refused
// translation become error entries (the code from the message: UNKNOWN_TOOL
// for "unknown tool:", a code prefix of upper-case letters and underscores,
// else BUILD_ERROR); the statements of a translated item stand indented by
// four blanks, empty lines dropped.
std::string BuildBatchScript(const ScriptBuilder& translate, const std::vector<BatchItem>& items, std::string& error);

// The piece of one translated item: the item as BuildBatchScript writes it,
// then one line printed, {"results":[...],"errors":[...]} with its entry.
std::string BuildBatchPiece(const BatchItem& item, const std::string& script);

// The script that, before anything of a batch runs, prints what its
// duplicate_element items would copy, {"text":<bytes>,"steps":<steps>}:
// the bytes of the texts of the elements they name (their groups' members
// among them) and the steps of work of those copies (_copyWork of
// CopyWorkFunction); elements not found count nothing.
std::string CopiedWorkScript(const std::vector<std::string>& duplicateArguments);

// The handler: INVALID_BATCH_ARGUMENTS for a text that is no object or has
// no "operations" array, INVALID_PARAMETER (naming the limit) for
// operations whose arguments hold more than MaxBatchTextBytes of text
// (together with the texts that its duplicate_element items copy, asked of
// the panel before anything runs) or MaxBatchValues values or pictures of
// more than MaxToolPicturePixels in all or more than MaxBatchSteps steps of
// work (ToolCallSteps of every operation with what its duplicates copy),
// INVALID_BATCH_OPERATION for an operation that is
// no object with "tool" (a string) and "args", BATCH_BUILD_ERROR when the
// program cannot be built (each a result with isError set); without
// an executor "Batch script generated:" and a line feed before the program;
// else what the executor gives for it.
CallResult HandleBatchOperations(const BatchContext& context, const std::string& arguments);

} // namespace Scripting::MCP
