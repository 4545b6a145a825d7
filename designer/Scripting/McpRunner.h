// Running tool scripts on the user-interface thread: the connection thread
// of a call queues the script and waits; the user-interface thread runs the
// queued scripts one at a time, in arrival order, from the application's
// main loop only (never in a modal dialog's loop) and never while another
// script runs, reads what each printed, refreshes the document windows and
// fulfils the call's promise.
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace Scripting::MCP {

// The text of every call answered while or after the program shuts down.
inline constexpr const char* ShuttingDownText = "Program is shutting down.";

// Runs the script on the user-interface thread and gives its result; waits
// without a time-out. Called on a connection thread only. Once the calls
// are closed (CloseToolCalls), or without an application object, gives
// isError and ShuttingDownText at once.
CallResult ExecuteJsOnUiThread(const std::string& script);

// Runs the script (UTF-8) on the user-interface thread, the engine's own
// Print put back first, and fulfils the promise exactly once: the printed text ("OK" for none), failed when the
// run failed or printed an error object ("error" a string or an object, or
// "errorCode" a string: errorCode and details "error | details" taken from
// it); a failed run gives "JS Execution failed." with " Error: " and the
// engine's reports and " Output: " and the printed text; a script that does
// not compile gives "ScriptError: " and the compile message. After every
// run that compiled the open documents are refreshed and the active canvas
// gets the focus event.
void RunJsOnUiThread(const std::string& script, const std::shared_ptr<std::promise<CallResult>>& promise);

// The error text of a script that ended in an exception: the prefix, then
// the message, or without one a blank and the error buffer when it holds
// something; then "\nOutput before error: " and the print buffer when it
// holds something. Empties both buffers.
std::string ComposeScriptErrorText(const std::string& prefix, const std::string& message);

// The document state as JSON: the state script run with
// ExecuteJsOnUiThread (so on a connection thread only), its printed text;
// nothing when the run failed (no panel open among them).
std::optional<std::string> ReadStateResource();

// Answers every queued call, and every later one, with isError and
// ShuttingDownText. Called by StopMcpServer on the user-interface thread.
void CloseToolCalls();

} // namespace Scripting::MCP
