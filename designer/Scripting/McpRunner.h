// Running tool scripts on the user-interface thread: the connection thread
// of a call queues the script and waits; the user-interface thread runs the
// queued scripts one at a time, in arrival order, from the application's
// main loop only (never in a modal dialog's loop) and never while another
// script runs, reads what each printed, refreshes the document windows and
// fulfils the call's promise. A call never runs while a modal dialog is
// open, and is answered instead when one keeps it waiting too long; a call
// itself never opens one.
#pragma once

#include "Scripting/Tools/Diagnostics.h"
#include "Scripting/Tools/ToolCallRecords.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

class DesignerScriptSession;

namespace Scripting {
class ScriptSession;
}

namespace Scripting::MCP {

// The text of every call answered while or after the program shuts down.
inline constexpr const char* ShuttingDownText = "Program is shutting down.";

// The error code and text of a call that waited its time while a modal
// dialog was open, and never ran.
inline constexpr const char* DialogOpenCode = "DIALOG_OPEN";
inline constexpr const char* DialogOpenText =
    "Platewright is waiting for a dialog to be closed, so the call was not run. Ask the user to close the dialog "
    "in Platewright, then call again.";
// The error code and text of a call whose client withdrew it
// ("notifications/cancelled") before it ran (CancelledCode); it never runs.
inline constexpr const char* CancelledText = "The client cancelled the call before it ran, so it was not run.";

// Set by the connection that a call came on once its client withdraws it.
using CancelFlag = std::shared_ptr<std::atomic<bool>>;

// The flag that the calls handed over on this thread from now on carry
// (none: they cannot be withdrawn).
void SetThreadCancelFlag(CancelFlag flag);

// The script session a call runs in: the one the server was handed, looked
// at on the user-interface thread only; a call whose session is gone is
// answered as at shut-down.
using RunnerSession = std::weak_ptr<DesignerScriptSession>;

// How long a call may wait to run while a modal dialog is open, and how
// often that is looked at.
inline constexpr std::chrono::seconds DialogWaitLimit{30};
inline constexpr std::chrono::milliseconds DialogCheckInterval{250};

// Runs the script in the session on the user-interface thread and gives its
// result. Called on a connection thread only. A call still waiting to run 30 s after it
// came, while a modal dialog is open, is taken out of the queue and gives
// isError with DialogOpenCode and DialogOpenText (it never runs); a call
// whose flag (SetThreadCancelFlag) is set before it runs gives isError with
// CancelledCode and CancelledText and never runs; once it runs, its end is
// waited for without a time-out. Once the calls are closed
// (CloseToolCalls), or without an application object, gives isError and
// ShuttingDownText at once. The call does not run while a script of its
// session runs. The diagnostics are compared with the server's keys, which
// the run replaces; they are kept until the call is answered.
CallResult ExecuteJsOnUiThread(const RunnerSession& session, const std::string& script,
                               DiagnosticKeySet& diagnosticKeys);

// ExecuteJsOnUiThread of one piece of a batch: the run neither refreshes
// the windows nor reads the panel's diagnostics (the batch's last run
// does), so that the diagnostics of the batch are those since its start.
CallResult ExecuteJsPieceOnUiThread(const RunnerSession& session, const std::string& script);

// ExecuteJsOnUiThread of a tool that changes nothing (its readOnlyHint):
// the run leaves the windows as they are (no refresh, no repaint of a
// panel that may hold thousands of elements, no zoom undone, no focus
// event) and only adds the panel's diagnostics, compared with the server's
// keys.
CallResult ExecuteJsReadOnUiThread(const RunnerSession& session, const std::string& script,
                                   DiagnosticKeySet& diagnosticKeys);

// What a run does after the script: a whole call refreshes the windows and
// adds the diagnostics, a read only adds the diagnostics, a batch's piece
// neither.
enum class RunKind {
    Whole,
    Read,
    Piece
};

// Runs the script (UTF-8) on the user-interface thread, the engine's own
// Print put back first, and fulfils the promise exactly once: the printed text ("OK" for none), failed when the
// run failed or printed an error object ("error" a string or an object, or
// "errorCode" a string: errorCode and details "error | details" taken from
// it); a failed run gives "JS Execution failed." with " Error: " and the
// engine's reports and " Output: " and the printed text; a script that does
// not compile gives "ScriptError: " and the compile message. After every
// run that compiled the open documents are refreshed and the active canvas
// gets the focus event. No dialog opens and no logged message waits for a
// box meanwhile: what they would say is added to the reply as its
// "warnings" (BoxCapture, AddWarnings), after the messages that the checks
// of the elements and the panel gave in a run that succeeded
// (GetCheckedMessages), each text once.
// A read (RunKind::Read) is run without the refresh and the focus event, a
// piece of a batch without the diagnostics too. The script runs in the
// session, whose host window's documents are refreshed and give the
// diagnostics; without a session the call gives isError and
// ShuttingDownText. The diagnostics are compared with the server's keys,
// which they replace.
void RunJsOnUiThread(DesignerScriptSession* session, const std::string& script,
                     const std::shared_ptr<std::promise<CallResult>>& promise, DiagnosticKeySet& diagnosticKeys,
                     RunKind kind = RunKind::Whole);

// The error text of a script that ended in an exception: the prefix, then
// the message, or without one a blank and the error buffer when it holds
// something; then "\nOutput before error: " and the print buffer when it
// holds something: the buffers of the session. Empties both.
std::string ComposeScriptErrorText(Scripting::ScriptSession& session, const std::string& prefix,
                                   const std::string& message);

// The document state as JSON: the state script run with
// ExecuteJsReadOnUiThread in the session and the server's keys (so on a
// connection thread only), its printed text; nothing when the run failed (no
// panel open among them).
std::optional<std::string> ReadStateResource(const RunnerSession& session, DiagnosticKeySet& diagnosticKeys);

// Answers every queued call, and every later one, with isError and
// ShuttingDownText. Called by StopMcpServer on the user-interface thread.
void CloseToolCalls();

} // namespace Scripting::MCP
